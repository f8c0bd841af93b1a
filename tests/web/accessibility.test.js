// What screen readers find in the page: names, the live region of the
// digit, the chart's description after presses, and an audit by axe-core.

'use strict';

const assert = require('node:assert/strict');
const {after, before, test} = require('node:test');
const {Session} = require('./harness');

let session;
before(async () => { session = await Session.start(); });
after(async () => { await session.stop(); });

// The browser's accessibility tree, flattened to role and name.
async function readerTree(window) {
  const devtools = await window.page.createCDPSession();
  const {nodes} = await devtools.send('Accessibility.getFullAXTree');
  const value = (property) => (property && property.value) || '';
  return nodes.filter((node) => !node.ignored).map((node) => ({
    role: value(node.role),
    name: value(node.name),
    description: value(node.description),
    live: value((node.properties || []).find((p) => p.name === 'live')?.value),
  }));
}

test('the controls are named, the digit is a polite live region and the chart describes its counts', async () => {
  const window = await session.open(session.copySite());
  try {
    for (let press = 0; press < 3; ++press) await window.clickButton();
    const tree = await readerTree(window);
    const find = (role, name) => tree.find((node) => node.role === role && (name === undefined || node.name === name));
    assert.ok(find('textbox', 'Úvod'));
    assert.ok(find('textbox', 'Fragment zdrojového kódu'));
    assert.ok(find('button', 'Vygeneruj náhodné číslo'));
    assert.ok(find('checkbox', 'Zobrazit fragmenty zdrojového kódu'));
    const status = find('status');
    assert.equal(status.live, 'polite');
    const counts = await window.barCounts();
    const chart = find('image', 'Graf četností číslic');
    assert.ok(chart, 'the chart is an image named by its name');
    const described = counts.map((count, d) => `${d}: ${count}`).join(', ');
    assert.ok(chart.description.includes(described), chart.description);
    assert.ok(chart.description.includes('3'), chart.description);
    // Read through aria-describedby, which every engine supports, not the draft aria-description.
    assert.ok((await window.text('#Image1-description')).includes(described));
    assert.equal(await window.text('[aria-description]'), null);
    assert.ok(find('region', 'Náhodná čísla') || find('generic', 'Náhodná čísla'));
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
    // The page's policy admits no script but its own; the audit's is added
    // through the DevTools protocol, past it.
    await window.page.setBypassCSP(true);
    await window.page.reload({waitUntil: 'load'});
    await window.until(() => document.getElementById('Form1') && getComputedStyle(document.getElementById('Form1')).visibility === 'visible');
    await window.page.addScriptTag({path: require.resolve('axe-core/axe.min.js')});
    const results = await window.page.evaluate(() => window.axe.run(document, {resultTypes: ['violations']}));
    const serious = results.violations.filter((v) => v.impact === 'serious' || v.impact === 'critical');
    assert.deepEqual(serious.map((v) => `${v.id}: ${v.help} (${v.nodes.map((n) => n.target).join(' ')})`), []);
  } finally {
    await window.close();
  }
});
