// The text panes in the browser: which fragment each press loads, the
// texts' encodings as they come over HTTP, fresh reads, missing files and
// their error box, and markup that must stay text.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, describe, test} = require('node:test');
const {Session, site, shown} = require('./harness');

let session;
before(async () => { session = await Session.start(); });
after(async () => { await session?.stop(); });

describe('fragments', () => {
  const presses = [
    {what: 'the left button on row 150', y: 150, button: 'left', file: 't10_Img1.txt'},
    {what: 'the left button on row 151', y: 151, button: 'left', file: 't10_Img1_dole.txt'},
    {what: 'the right button on row 10', y: 10, button: 'right', file: 't10_Img1.txt'},
    {what: 'the right button on row 151', y: 151, button: 'right', file: 't10_Img1_dole.txt'},
    {what: 'the middle button on row 0', y: 0, button: 'middle', file: 't10_Img1.txt'},
    {what: 'the middle button on row 192', y: 192, button: 'middle', file: 't10_Img1_dole.txt'},
  ];
  for (const press of presses) {
    test(`a press of ${press.what} shows ${press.file}`, async () => {
      const window = await session.open(session.copySite());
      try {
        await window.tickCheckBox();
        await window.clickChart(300, press.y, press.button);
        assert.equal(await window.memo('Memo2'), shown(press.file));
        // No menu, no autoscroll, and the focus stays where it was.
        assert.equal(await window.focused(), 'CheckBox1');
      } finally {
        await window.close();
      }
    });
  }

  test('the button shows its fragment after drawing, at every press', async () => {
    const window = await session.open(session.copySite());
    try {
      const loads = window.countLoads();
      await window.tickCheckBox();
      await window.clickButton();
      assert.equal(await window.memo('Memo2'), shown('t10_Butt1.txt'));
      await window.clickButton();
      assert.equal(loads['t10_Butt1.txt'], 2);
      assert.equal((await window.barCounts()).reduce((a, b) => a + b), 2);
    } finally {
      await window.close();
    }
  });

  test('unticked, no press reads a file, and unticking leaves the last fragment', async () => {
    const window = await session.open(session.copySite());
    try {
      const loads = window.countLoads();
      await window.clickButton();
      await window.clickChart(300, 100);
      assert.deepEqual(loads, {});
      assert.equal(await window.memo('Memo2'), '');
      await window.tickCheckBox();
      assert.equal(await window.memo('Memo2'), '', 'ticking alone shows nothing');
      await window.clickChart(300, 100);
      await window.tickCheckBox();
      assert.equal(await window.checked(), false);
      await window.clickButton();
      await window.clickChart(300, 170);
      assert.equal(await window.memo('Memo2'), shown('t10_Img1.txt'));
      assert.deepEqual(loads, {'t10_Img1.txt': 1});
    } finally {
      await window.close();
    }
  });

  test('a double click loads twice; an edited file shows at its next load', async () => {
    const copy = session.copySite();
    const window = await session.open(copy);
    try {
      const loads = window.countLoads();
      await window.tickCheckBox();
      await window.clickChart(300, 100, 'left', 2);
      await window.until(() => document.getElementById('Memo2').value !== '');
      assert.equal(loads['t10_Img1.txt'], 2);
      // What the learner typed is replaced by the next load.
      await window.focus('Memo2');
      await window.type('x');
      fs.writeFileSync(path.join(copy.folder, 't10_Img1.txt'), '\xEF\xBB\xBFupraveno\r\n', 'latin1');
      await window.clickChart(300, 100);
      assert.equal(await window.memo('Memo2'), 'upraveno\n');
    } finally {
      await window.close();
    }
  });
});

describe('encodings over HTTP', () => {
  // Each as the fragment of the button; the browser's language is Czech,
  // so a file without a mark is read as windows-1250.
  const cases = [
    {what: 'UTF-8 with its mark', bytes: [0xEF, 0xBB, 0xBF, ...Buffer.from('žluťoučký kůň\r\nřádek')], text: 'žluťoučký kůň\nřádek'},
    {what: 'no mark: windows-1250', bytes: [0x9E, 0x6C, 0x75, 0x9D, 0x6F, 0x75, 0xE8, 0x6B, 0xFD], text: 'žluťoučký'},
    {what: 'UTF-8 without its mark, read as windows-1250', bytes: [...Buffer.from('č')], text: 'ÄŤ'},
    {what: 'UTF-16 little-endian', bytes: [0xFF, 0xFE, 0x0D, 0x01, 0x61, 0x00, 0x0A, 0x00], text: 'ča\n'},
    {what: 'UTF-16 big-endian', bytes: [0xFE, 0xFF, 0x01, 0x0D, 0x00, 0x61], text: 'ča'},
    {what: 'a mark alone', bytes: [0xEF, 0xBB, 0xBF], text: ''},
    {what: 'an empty file', bytes: [], text: ''},
    {what: 'a text that ends at NUL', bytes: [0x61, 0x00, 0x62], text: 'a'},
    {what: 'old Mac line ends', bytes: [0x61, 0x0D, 0x62, 0x0D], text: 'a\nb\n'},
    {what: 'an invalid sequence behind the UTF-8 mark', bytes: [0xEF, 0xBB, 0xBF, 0x61, 0xC3, 0x62], text: 'a\uFFFDb'},
    // Private-use characters that windows-1250 bytes never give but
    // x-user-defined does: only the second request tells them apart.
    {what: 'UTF-8 with its mark holding U+F7E1', bytes: [0xEF, 0xBB, 0xBF, ...Buffer.from('a\uF7E1')], text: 'a\uF7E1'},
    {what: 'a line of a mebibyte', bytes: [...Buffer.from('\uFEFF' + 'ř'.repeat(1 << 20))], text: 'ř'.repeat(1 << 20)},
    {what: 'every byte without a mark', bytes: [...Array(256).keys()].filter((b) => b !== 0 && b !== 10 && b !== 13),
     text: null},
  ];
  for (const entry of cases) {
    test(entry.what, async () => {
      const window = await session.open(session.copySite({'t10_Butt1.txt': Buffer.from(entry.bytes)}));
      try {
        await window.tickCheckBox();
        await window.clickButton();
        const text = await window.memo('Memo2');
        if (entry.text !== null) {
          assert.equal(text, entry.text);
        } else {
          assert.equal(text.length, entry.bytes.length);
          assert.equal(text.slice(0, 5), '\u0001\u0002\u0003\u0004\u0005');
          assert.equal(text.slice(-3), 'ý\u0163\u02D9');
        }
      } finally {
        await window.close();
      }
    });
  }
});

test('a file without a mark is read in the code page of the browser\'s language', async () => {
  const window = await session.open(session.copySite({'t10_Butt1.txt': Buffer.from([0x9D, 0xE8])}), {locale: 'en-US'});
  try {
    await window.tickCheckBox();
    await window.clickButton();
    assert.equal(await window.memo('Memo2'), '\u009D\u00E8');
  } finally {
    await window.close();
  }
});

describe('missing files', () => {
  test('a missing fragment: the error box names its address, the digit is drawn all the same', async () => {
    const copy = session.copySite({'t10_Butt1.txt': null});
    const window = await session.open(copy);
    try {
      await window.tickCheckBox();
      await window.focus('Button1');
      await window.press('Enter');
      await window.until(() => !!document.querySelector('dialog.error-box[open]'));
      const box = await window.errorBox();
      assert.equal(box.caption, 'nahodna-cisla');
      assert.equal(box.text, `Cannot open file "${copy.url}t10_Butt1.txt". File not found.`);
      assert.equal(box.icon, 'stop.svg');
      assert.deepEqual(box.buttons, ['OK']);
      assert.equal(box.focused, 'OK');
      assert.equal(box.modal, true);
      assert.equal((await window.barCounts()).reduce((a, b) => a + b), 1);
      assert.equal(await window.memo('Memo2'), '');
      // Tab stays in the box; OK by Enter; the focus goes back to the button.
      await window.press('Tab');
      await window.pressShiftTab();
      assert.equal((await window.errorBox()).focused, 'OK');
      await window.press('Enter');
      assert.equal(await window.errorBox(), null);
      assert.equal(await window.focused(), 'Button1');
    } finally {
      await window.close();
    }
  });

  test('a folder under a fragment\'s name is no file, though the server lists it', async () => {
    const copy = session.copySite({'t10_Img1_dole.txt': null});
    fs.mkdirSync(path.join(copy.folder, 't10_Img1_dole.txt'));
    fs.writeFileSync(path.join(copy.folder, 't10_Img1_dole.txt', 'inside.txt'), 'inside');
    const window = await session.open(copy);
    try {
      await window.tickCheckBox();
      await window.clickChart(300, 151);
      await window.until(() => !!document.querySelector('dialog.error-box[open]'));
      const box = await window.errorBox();
      assert.equal(box.text, `Cannot open file "${copy.url}t10_Img1_dole.txt". Moved to ${new URL(copy.url).pathname}t10_Img1_dole.txt/.`);
      await window.press('Enter');
      assert.equal(await window.memo('Memo2'), '');
    } finally {
      await window.close();
    }
  });

  test('while the box is open the window takes no press and the credit line goes on', async () => {
    const window = await session.open(session.copySite({'t10_Img1.txt': null}));
    try {
      await window.tickCheckBox();
      await window.clickChart(100, 50);
      await window.until(() => !!document.querySelector('dialog.error-box[open]'));
      const line = () => window.pixels(264, 552, 14 * 20, 12);
      const first = await line();
      await new Promise((resolve) => setTimeout(resolve, 400));
      assert.notDeepEqual(await line(), first);
      await window.clickButton();
      assert.equal((await window.barCounts()).reduce((a, b) => a + b), 0);
      assert.equal(await window.evaluate(() => document.querySelectorAll('dialog.error-box').length), 1);
      await window.press('Escape');
      assert.equal(await window.errorBox(), null);
      assert.equal(await window.focused(), 'CheckBox1');
    } finally {
      await window.close();
    }
  });

  test('a missing introduction: the box comes first, then the window with "Memo1" and its chart', async () => {
    const copy = session.copySite({'t10_uvod.txt': null});
    const window = await session.open(copy, {expectErrorBox: true});
    try {
      const box = await window.errorBox();
      assert.equal(box.text, `Cannot open file "${copy.url}t10_uvod.txt". File not found.`);
      assert.equal(await window.evaluate(() => getComputedStyle(document.getElementById('Form1')).visibility), 'hidden');
      await window.clickElement('dialog.error-box button');
      await window.until(() => getComputedStyle(document.getElementById('Form1')).visibility === 'visible');
      assert.equal(await window.memo('Memo1'), 'Memo1');
      assert.equal(await window.focused(), 'Memo1');
      assert.equal(await window.chartPixel(100, 150), 0x000000);
    } finally {
      await window.close();
    }
  });
});

describe('safety', () => {
  test('markup in a text file is shown as text and runs nothing', async () => {
    const markup = '<script>window.ran = 1</script><img src=x onerror="window.ran = 2"><b>tučně</b>';
    const window = await session.open(session.copySite({'t10_uvod.txt': '\uFEFF' + markup, 't10_Butt1.txt': '\uFEFF' + markup}));
    try {
      await window.tickCheckBox();
      await window.clickButton();
      assert.equal(await window.memo('Memo1'), markup);
      assert.equal(await window.memo('Memo2'), markup);
      assert.equal(await window.evaluate(() => window.ran === undefined), true);
      assert.equal(await window.evaluate(() => document.querySelectorAll('#Form1 img, #Form1 b, #Form1 script').length), 1);
    } finally {
      await window.close();
    }
  });
});
