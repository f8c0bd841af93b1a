// The site folder as a web server hands it out: its policy, its fonts and
// their licences, the text cells measured by the served face, and a page
// opened from a file.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, test} = require('node:test');
const {Session, site} = require('./harness');
const {windowsMetrics} = require('./face');

let session;
before(async () => { session = await Session.start(); });
after(async () => { await session?.stop(); });

test('the page comes with its policy, runs no inline script, and its faces are loaded', async () => {
  const copy = session.copySite();
  const response = await fetch(copy.url);
  assert.match(response.headers.get('content-security-policy'), /default-src 'self'; script-src 'self' 'wasm-unsafe-eval'/);
  const page = await response.text();
  assert.doesNotMatch(page, /<script(?![^>]*\bsrc=)[^>]*>/);
  assert.doesNotMatch(page, /\son[a-z]+=/);
  const window = await session.open(copy);
  try {
    // Firefox gives a family's name in quotes, as CSS writes it. Each face
    // comes in three subsets (fonts.css): the window's Czech is in the two
    // Latin ones, and the third, of every other script, is never fetched.
    const faces = await window.evaluate(() => [...document.fonts].map((face) => [face.family.replace(/^"|"$/g, ''), face.status]));
    assert.deepEqual(faces.sort(), [['Courier New', 'loaded'], ['Courier New', 'loaded'], ['Courier New', 'unloaded'],
                                    ['Tahoma', 'loaded'], ['Tahoma', 'loaded'], ['Tahoma', 'unloaded']].sort());
    // WebKit's WebDriver reports nothing of the console: the page's
    // errors are seen in Chromium and Firefox only.
    if (window.problems !== null) assert.deepEqual(window.problems, []);
  } finally {
    await window.close();
  }
});

test('the fonts go with their licences and the program\'s own licence', () => {
  for (const file of ['fonts/tahoma.ttf', 'fonts/LiberationMono-Regular.ttf', 'fonts/tahoma-copyright.txt',
                      'fonts/tahoma-changes.txt', 'fonts/LiberationMono-copyright.txt', 'LICENSE'])
    assert.ok(fs.statSync(path.join(site, file)).size > 0, file);
  assert.match(fs.readFileSync(path.join(site, 'fonts', 'LiberationMono-copyright.txt'), 'utf8'), /OFL|Open Font License/);
});

test('the label\'s cell is the served Tahoma\'s Windows ascent and descent at 96 pixels', async () => {
  const tahoma = windowsMetrics(path.join(site, 'fonts', 'tahoma.ttf'));
  const cell = Math.round(tahoma.ascent * 96 / tahoma.unitsPerEm) + Math.round(tahoma.descent * 96 / tahoma.unitsPerEm);
  const window = await session.open(session.copySite());
  try {
    assert.equal(await window.evaluate(() => document.getElementById('Label1-reader').offsetHeight), cell);
  } finally {
    await window.close();
  }
});

test('a page opened from a file says how to serve it', async () => {
  const copy = session.copySite();
  const page = await session.openPage(`file://${copy.folder}/index.html`);
  try {
    const notice = await page.evaluate(() => document.querySelector('.notice').textContent);
    assert.match(notice, /python3 scripts\/serve-web\.py/);
    assert.equal(await page.evaluate(() => document.getElementById('Form1')), null);
  } finally {
    await page.close();
  }
});
