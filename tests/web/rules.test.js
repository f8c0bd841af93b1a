// What a held key does, in what order error boxes raised while one is open
// come and go, and that the page's elements and the layer's table of them
// end with what they belong to. The boxes that come while one is open need
// a window of the suite's own (rules-page/RulesPage.cpp), copied into the
// site copy beside the program's page.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, describe, test} = require('node:test');
const {Session, site} = require('./harness');

const rulesPage = process.env.NAHODNA_RULES_PAGE || path.join(site, '..', 'tests', 'web', 'rules-page');

let session;
before(async () => { session = await Session.start(); });
after(async () => { await session?.stop(); });

// The presses that the program's chart counts.
async function presses(window) { return (await window.barCounts()).reduce((a, b) => a + b); }

async function openRulesPage() {
  const copy = session.copySite();
  fs.cpSync(rulesPage, copy.folder, {recursive: true});
  return session.open(copy, {page: 'rules-page.html', form: 'TestForm'});
}

async function untilBoxes(window, count) {
  await window.until((n) => document.querySelectorAll('dialog.error-box[open]').length === n, count);
}

describe('held keys', () => {
  const holds = [
    {key: 'Enter', on: 'Button1', presses: 1, checked: false},
    {key: ' ', on: 'Button1', presses: 1, checked: false},
    {key: ' ', on: 'CheckBox1', presses: 0, checked: true},
  ];
  for (const hold of holds) {
    test(`${JSON.stringify(hold.key)} held on ${hold.on} with 5 repeats acts once`, async (t) => {
      if (session.skipWithout(t, 'key repeats')) return;
      const window = await session.open(session.copySite());
      try {
        await window.focus(hold.on);
        await window.holdKey(hold.key, 5);
        assert.equal(await presses(window), hold.presses);
        assert.equal(await window.checked(), hold.checked);
        assert.equal(await window.focused(), hold.on);
      } finally {
        await window.close();
      }
    });
  }

  test('a box opened by the first press of a held Enter stays open through the repeats; a new press confirms it', async (t) => {
    if (session.skipWithout(t, 'key repeats')) return;
    const copy = session.copySite({'t10_Butt1.txt': null});
    const window = await session.open(copy);
    try {
      await window.tickCheckBox();
      await window.focus('Button1');
      await window.keyDown('Enter');
      await untilBoxes(window, 1);
      await window.repeatHeldKey('Enter', 5);
      const box = await window.errorBox();
      assert.equal(box.text, `Cannot open file "${copy.url}t10_Butt1.txt". File not found.`);
      assert.equal(box.focused, 'OK');
      assert.equal(await presses(window), 1);
      await window.press('Enter');
      assert.equal(await window.errorBox(), null);
      assert.equal(await window.focused(), 'Button1');
      assert.equal(await presses(window), 1);
    } finally {
      await window.close();
    }
  });

  test('held Esc and Space reach no open box until pressed anew', async (t) => {
    if (session.skipWithout(t, 'key repeats')) return;
    const window = await session.open(session.copySite({'t10_Img1.txt': null}));
    try {
      await window.tickCheckBox();
      for (const key of ['Escape', ' ']) {
        await window.keyDown(key);
        await window.clickChart(100, 50);
        await untilBoxes(window, 1);
        await window.repeatHeldKey(key, 4);
        assert.equal((await window.errorBox()).focused, 'OK', `after ${JSON.stringify(key)} held`);
        await window.press(key);
        assert.equal(await window.errorBox(), null, `after ${JSON.stringify(key)} pressed`);
        assert.equal(await window.focused(), 'CheckBox1');
      }
    } finally {
      await window.close();
    }
  });
});

describe('boxes raised while one is open', () => {
  test('the newest is on top and confirmed first; the focus goes to the one beneath, then back to the button', async () => {
    const window = await openRulesPage();
    try {
      await window.focus('Button1');
      await window.press('Enter');
      await untilBoxes(window, 2);
      const [beneath, top] = await window.errorBoxes();
      assert.equal(beneath.text, 'Stisk 1.');
      assert.equal(top.text, 'Tik po stisku 1.');
      assert.equal(top.focused, 'OK');
      assert.equal(beneath.focused, null);
      // Each box is named by its own caption; its text is read as the box's
      // own, not again as a description.
      assert.deepEqual(await window.evaluate(() => [...document.querySelectorAll('dialog.error-box[open]')].map((box) =>
        [box.contains(document.getElementById(box.getAttribute('aria-labelledby'))), box.hasAttribute('aria-describedby')])),
      [[true, false], [true, false]]);
      // The box on top is the one hit at its own centre; the one beneath takes no press.
      assert.equal(await window.evaluate(() => {
        const boxes = document.querySelectorAll('dialog.error-box[open]');
        const bounds = boxes[1].getBoundingClientRect();
        return boxes[1].contains(document.elementFromPoint(bounds.left + bounds.width / 2, bounds.top + bounds.height / 2));
      }), true);
      // The window beneath takes no press meanwhile.
      await window.click(30, 20);
      assert.equal((await window.errorBoxes()).length, 2);

      await window.press('Enter');
      const rest = await window.errorBoxes();
      assert.deepEqual(rest.map((box) => [box.text, box.focused]), [['Stisk 1.', 'OK']]);
      await window.press('Enter');
      assert.deepEqual(await window.errorBoxes(), []);
      assert.equal(await window.focused(), 'Button1');
      assert.equal(await window.evaluate(() => Module._RulesPagePresses()), 1);
      // A confirmed box leaves the page itself a moment later.
      await window.until(() => document.querySelectorAll('dialog').length === 0);
    } finally {
      await window.close();
    }
  });

  test('a box raised while the last one is confirmed is shown once and confirmed once', async () => {
    const window = await openRulesPage();
    try {
      await window.evaluate(() => Module._RulesPageTickFollowsPress(false));
      await window.focus('Button1');
      await window.press('Enter');
      await untilBoxes(window, 1);
      await window.evaluate(() => Module._RulesPageRaiseWhenConfirmed());
      await window.press('Enter');
      await untilBoxes(window, 1);
      assert.deepEqual((await window.errorBoxes()).map((box) => [box.text, box.focused]), [['Po potvrzení.', 'OK']]);
      await window.until(() => document.querySelectorAll('dialog').length === 1);
      await window.press('Escape');
      assert.deepEqual(await window.errorBoxes(), []);
      assert.equal(await window.focused(), 'Button1');
      // The layer counts no box as open any more: a new press opens one.
      await window.press('Enter');
      await untilBoxes(window, 1);
      assert.equal((await window.errorBox()).text, 'Stisk 2.');
      if (window.problems) assert.deepEqual(window.problems, []);
    } finally {
      await window.close();
    }
  });
});

describe('element lifetimes', () => {
  // Two stacked boxes opened and confirmed, and the main window used.
  async function useWindow(window) {
    await window.focus('Button1');
    await window.press('Enter');
    await untilBoxes(window, 2);
    await window.press('Enter');
    await window.press('Escape');
    await untilBoxes(window, 0);
    await window.focus('Memo1');
    await window.type('ab');
    await window.press('Tab');
  }

  test('boxes that come and go and a window that is used leave as many elements as before', async () => {
    const window = await openRulesPage();
    try {
      await useWindow(window);
      const settled = await window.elementCounts();
      for (let round = 0; round < 4; ++round) await useWindow(window);
      assert.deepEqual(await window.elementCounts(), settled);
    } finally {
      await window.close();
    }
  });

  test('a destroyed window leaves nothing in the table, and its old elements call nothing', async () => {
    const window = await openRulesPage();
    try {
      // The page's resize observers, counted as they start and stop watching.
      await window.evaluate(() => {
        const Observer = window.ResizeObserver;
        window.watching = new Set();
        window.ResizeObserver = class extends Observer {
          observe(element) { window.watching.add(this); super.observe(element); }
          disconnect() { window.watching.delete(this); super.disconnect(); }
        };
      });
      const before = await window.elementCounts();
      let slots = 0;
      for (let round = 0; round < 3; ++round) {
        await window.evaluate(() => Module._RulesPageBuildSpare());
        await window.clickElement('#SpareForm .button');
        await window.evaluate((digit) => Module._RulesPageSpareCaption(digit), round + 5);
        assert.equal(await window.text('#SpareForm #Label1-reader'), String(round + 5));
        await window.evaluate(() => {
          const spare = document.getElementById('SpareForm');
          window.stale = {button: spare.querySelector('.button'), surface: spare.querySelector('.surface'), window: spare};
        });
        await window.evaluate(() => Module._RulesPageDropSpare());
        assert.equal(await window.evaluate(() => window.watching.size), 0, 'resize observers after a drop');
        // Presses on the destroyed window's elements, as if the user could still reach them.
        await window.evaluate(() => {
          window.stale.button.click();
          window.stale.button.dispatchEvent(new KeyboardEvent('keydown', {key: 'Enter', bubbles: true}));
          window.stale.window.dispatchEvent(new KeyboardEvent('keydown', {key: 'Tab', bubbles: true}));
          window.stale.surface.dispatchEvent(new MouseEvent('mousedown', {bubbles: true, clientX: 150, clientY: 200}));
          window.stale = null;
        });
        assert.equal(await window.evaluate(() => Module._RulesPageSparePresses()), round + 1);
        // The first spare window's slots are taken again by the next.
        const counts = await window.elementCounts();
        assert.deepEqual([counts.page, counts.table], [before.page, before.table]);
        if (round === 0) slots = counts.slots;
        assert.equal(counts.slots, slots);
      }
      if (window.problems) assert.deepEqual(window.problems, []);
    } finally {
      await window.close();
    }
  });
});
