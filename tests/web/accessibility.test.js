// What screen readers find in the page: names, the live region of the
// digit, the chart's description after presses, and an audit by axe-core.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const {after, before, test} = require('node:test');
const {Session} = require('./harness');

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

test('the controls are named, the digit is a polite live region and the chart describes its counts', async () => {
  const window = await session.open(session.copySite());
  try {
    for (let press = 0; press < 3; ++press) await window.clickButton();
    assert.deepEqual(await found(window, 'textbox', 'Úvod'), ['Memo1']);
    assert.deepEqual(await found(window, 'textbox', 'Fragment zdrojového kódu'), ['Memo2']);
    assert.deepEqual(await found(window, 'button', 'Vygeneruj náhodné číslo'), ['Button1']);
    assert.deepEqual(await found(window, 'checkbox', 'Zobrazit fragmenty zdrojového kódu'), ['CheckBox1']);
    assert.deepEqual(await found(window, ['img', 'image'], 'Graf četností číslic'), ['Image1-reader']);
    // The live region and the chart's description are read from the
    // attributes that every engine's screen-reader bridge reads them from.
    const reader = await window.evaluate(() => {
      const label = document.getElementById('Label1-reader');
      const chart = document.getElementById('Image1-reader');
      const described = (chart.getAttribute('aria-describedby') || '').split(/\s+/).filter(Boolean);
      return {
        role: label.getAttribute('role'),
        live: label.getAttribute('aria-live'),
        text: label.textContent,
        description: described.map((id) => document.getElementById(id).textContent).join(' '),
        draftDescriptions: document.querySelectorAll('[aria-description]').length,
      };
    });
    assert.deepEqual([reader.role, reader.live, reader.text], ['status', 'polite', await window.digit()]);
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

test('after every press the live region holds the digit whose bar grew', async () => {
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
