// What screen readers find in the page: names, the digit's text, the live
// region through which each press is heard, the counts as the browser's
// tree hands them over after presses, and an audit by axe-core.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const {after, before, test} = require('node:test');
const {Session, shown} = require('./harness');

let session;
before(async () => { session = await Session.start(); });
after(async () => { await session?.stop(); });

// The ids of what a screen reader finds under a role and a name, by the
// engine's own computed role and name. ARIA 1.2 names a picture "img",
// which some engines report as its newer synonym "image".
async function found(window, roles, name) {
  for (const role of [roles].flat()) {
    const ids = await window.findAccessible(role, name);
    if (ids.length > 0) return ids;
  }
  return [];
}

test('the controls are named, the digit stands as text and the chart describes its counts', async () => {
  const window = await session.open(session.copySite());
  try {
    for (let press = 0; press < 3; ++press) await window.clickButton();
    assert.deepEqual(await found(window, 'textbox', 'Úvod'), ['Memo1']);
    assert.deepEqual(await found(window, 'textbox', 'Fragment zdrojového kódu'), ['Memo2']);
    assert.deepEqual(await found(window, 'button', 'Vygeneruj náhodné číslo'), ['Button1']);
    assert.deepEqual(await found(window, 'checkbox', 'Zobrazit fragmenty zdrojového kódu'), ['CheckBox1']);
    assert.deepEqual(await found(window, ['img', 'image'], 'Graf četností číslic'), ['Image1-reader']);
    // The digit's text, the live region and the chart's description are
    // read from the attributes that every engine's screen-reader bridge
    // reads them from.
    const reader = await window.evaluate(() => {
      const label = document.getElementById('Label1-reader');
      const chart = document.getElementById('Image1-reader');
      const described = (chart.getAttribute('aria-describedby') || '').split(/\s+/).filter(Boolean);
      const spoken = document.querySelectorAll('#Form1 [aria-live]');
      return {
        text: label.textContent,
        spoken: [...spoken].map((region) => [region.getAttribute('aria-live'), region.getAttribute('aria-atomic')]),
        description: described.map((id) => document.getElementById(id).textContent).join(' '),
        draftDescriptions: document.querySelectorAll('[aria-description]').length,
      };
    });
    // One live region speaks for the window, which screen readers say at
    // once, a newer text in place of an older one.
    assert.deepEqual([reader.text, reader.spoken], [await window.digit(), [['assertive', 'true']]]);
    const counts = await window.barCounts();
    const described = counts.map((count, d) => `${d}: ${count}`).join(', ');
    assert.ok(reader.description.includes(described), reader.description);
    assert.ok(reader.description.includes('3'), reader.description);
    // Descriptions go through aria-describedby, which every engine supports,
    // not the draft aria-description.
    assert.equal(reader.draftDescriptions, 0);
    const form = [...await found(window, 'region', 'Náhodná čísla'), ...await found(window, ['generic', 'group'], 'Náhodná čísla')];
    assert.deepEqual(form, ['Form1']);
  } finally {
    await window.close();
  }
});

test('after every press the digit for screen readers is the one whose bar grew', async () => {
  const window = await session.open(session.copySite());
  try {
    let before = await window.barCounts();
    for (let press = 0; press < 10; ++press) {
      await window.clickButton();
      const counts = await window.barCounts();
      const grown = counts.findIndex((count, digit) => count !== before[digit]);
      assert.equal(await window.digit(), String(grown), `press ${press + 1}`);
      before = counts;
    }
  } finally {
    await window.close();
  }
});

// Records, in the page, the texts that are added to its live regions, as
// screen readers take them: the text of each element or text added inside a
// region whose politeness is not off.
async function recordLiveInsertions(window) {
  await window.evaluate(() => {
    window.nahodnaInserted = [];
    new MutationObserver((records) => {
      for (const record of records) {
        const region = record.target.closest?.('[aria-live]') || record.target.parentElement?.closest('[aria-live]');
        if (!region || region.getAttribute('aria-live') === 'off') continue;
        for (const node of record.addedNodes) window.nahodnaInserted.push(node.textContent.trim());
      }
    }).observe(document.body, {subtree: true, childList: true, characterData: true});
  });
}

// The live regions' insertions since the last call, each press's once its
// event and the page's microtasks are done.
async function takeLiveInsertions(window) {
  return window.evaluate(() => new Promise((done) => setTimeout(() => done(window.nahodnaInserted.splice(0)), 0)));
}

test('every press puts its digit into a live region, also a digit equal to the one before', async () => {
  const window = await session.open(session.copySite());
  try {
    await recordLiveInsertions(window);
    let before = null, repeats = 0;
    // Some 100 presses draw a digit twice in a row all but once in 30 000 runs.
    for (let press = 1; press <= 100 && repeats < 2; ++press) {
      await window.clickButton();
      const digit = await window.digit();
      assert.deepEqual(await takeLiveInsertions(window), [digit], `press ${press}, digit ${digit} after ${before}`);
      if (digit === before) ++repeats;
      before = digit;
    }
    assert.equal(repeats, 2, 'no digit came twice in a row');
  } finally {
    await window.close();
  }
});

// Orca echoes each repeat of a held key, and each echo cuts off what was
// being said: a press by Enter, which draws at the key's first stroke, is
// said once the key is let go, or when no stroke has come for a second (a
// release that the page never sees). The region's change is timed against
// Enter's stroke and release.
test('the digit of a press by Enter is said once the key is let go', async () => {
  const window = await session.open(session.copySite());
  try {
    await window.focus('Button1');
    await recordLiveInsertions(window);
    await window.evaluate(() => {
      window.nahodnaEnter = {};
      window.nahodnaSaid = [];
      for (const type of ['keydown', 'keyup']) {
        addEventListener(type, (event) => { if (event.key === 'Enter') window.nahodnaEnter[type] = event.timeStamp; }, true);
      }
      new MutationObserver(() => window.nahodnaSaid.push(performance.now()))
        .observe(document.querySelector('#Form1 [aria-live]'), {childList: true});
    });
    await window.keyDown('Enter');
    assert.match(await window.digit(), /^\d$/, 'Enter draws at its first stroke');
    await window.keyUp('Enter');
    assert.deepEqual(await takeLiveInsertions(window), [await window.digit()]);
    const {said, enter} = await window.evaluate(() => ({said: window.nahodnaSaid[0], enter: window.nahodnaEnter}));
    assert.ok(said >= enter.keyup || said - enter.keydown >= 1000,
              `said ${Math.round(said - enter.keydown)} ms after Enter went down, ${Math.round(enter.keyup - said)} ms before it was let go`);
  } finally {
    await window.close();
  }
});

test('a new fragment is announced by its first line, the same fragment loaded again not', async () => {
  const window = await session.open(session.copySite());
  try {
    await window.tickCheckBox();
    await recordLiveInsertions(window);
    await window.clickButton();
    const digit = await window.digit();
    assert.deepEqual(await takeLiveInsertions(window), [`${digit}. Fragment zdrojového kódu: ${shown('t10_Butt1.txt').split('\n').find((line) => line.trim())}`]);
    await window.clickButton();
    assert.deepEqual(await takeLiveInsertions(window), [await window.digit()]);
    await window.clickChart(200, 20);
    assert.deepEqual(await takeLiveInsertions(window), [`Fragment zdrojového kódu: ${shown('t10_Img1.txt').split('\n').find((line) => line.trim())}`]);
  } finally {
    await window.close();
  }
});

// The counts as the browser hands them to screen readers, not only as the
// page's elements hold them: a browser may keep a description that it
// computed before.
test('after presses the browser hands over the current counts for the chart and the button', async (t) => {
  if (session.skipWithout(t, 'accessibility tree')) return;
  const window = await session.open(session.copySite());
  try {
    for (let press = 0; press < 4; ++press) {
      await window.clickButton();
      const counts = (await window.barCounts()).map((count, d) => `${d}: ${count}`).join(', ');
      const chart = await window.accessibleNode('Image1-reader');
      assert.ok(chart.description.includes(`${counts}; celkem ${press + 1}`), chart.description);
      // The button's counts are its details, which screen readers read when asked.
      const button = await window.accessibleNode('Button1');
      const details = await window.evaluate((ids) => ids.map((id) => document.getElementById(id).textContent), button.details);
      assert.deepEqual(details, [chart.description]);
    }
  } finally {
    await window.close();
  }
});

test('an audit by axe-core finds no serious or critical violation', async () => {
  const copy = session.copySite();
  const window = await session.open(copy);
  try {
    // The page's policy admits no script but its own; the audit's comes
    // through the engine's automation, which the policy does not govern.
    await window.tab.evaluateSource(fs.readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8'));
    const results = await window.evaluate(() => window.axe.run(document, {resultTypes: ['violations']}));
    const serious = results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
    assert.deepEqual(serious.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target).join(' ')})`), []);
  } finally {
    await window.close();
  }
});
