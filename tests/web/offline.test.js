// The page as an installed app that opens without a network: its web app
// manifest, and its service worker, which keeps the program, the page and
// the fonts, while the texts go to the network first and fall back to the
// copy last fetched only when the network cannot be reached.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, test} = require('node:test');
const {Session, shown, site} = require('./harness');

let session;
before(async () => { session = await Session.start(); });
after(async () => { await session?.stop(); });

test('the manifest names the app, its standalone window, its colours and its icons of 192 and 512 pixels', () => {
  const manifest = JSON.parse(fs.readFileSync(path.join(site, 'manifest.webmanifest'), 'utf8'));
  assert.equal(manifest.name, 'Náhodná čísla');
  assert.equal(manifest.display, 'standalone');
  assert.deepEqual([manifest.background_color, manifest.theme_color], ['#3a6ea5', '#f0f0f0']);
  for (const [icon, size] of manifest.icons.map((icon, k) => [icon, [192, 512][k]])) {
    assert.equal(icon.sizes, `${size}x${size}`);
    const png = fs.readFileSync(path.join(site, icon.src));
    assert.deepEqual([png.readUInt32BE(16), png.readUInt32BE(20)], [size, size], icon.src);
  }
});

// Waits until the page's service worker is active, and so has kept the
// site; fails after 10 seconds.
async function untilKept(window) {
  const active = await window.evaluate(() => Promise.race([navigator.serviceWorker.ready.then(() => true),
                                                         new Promise((resolve) => setTimeout(resolve, 10000, false))]));
  assert.ok(active, 'no service worker became active');
}

test('after a first visit, the page opens offline with its introduction and a fragment fetched before; back online, an edited fragment shows', async (t) => {
  if (session.skipWithout(t, 'offline')) return;
  const copy = session.copySite();
  const window = await session.open(copy);
  try {
    await untilKept(window);
    await window.tickCheckBox();
    await window.clickChart(300, 100);
    assert.equal(await window.memo('Memo2'), shown('t10_Img1.txt'));

    await window.setOffline(true);
    await window.reopen();
    assert.ok((await window.memo('Memo1')).startsWith('NÁHODNÁ ČÍSLA'));
    await window.tickCheckBox();
    await window.clickChart(300, 100);
    assert.equal(await window.memo('Memo2'), shown('t10_Img1.txt'));
    // A fragment never fetched: the usual box, whose reason says why.
    await window.clickChart(300, 170);
    await window.until(() => !!document.querySelector('dialog.error-box[open]'));
    const box = await window.errorBox();
    assert.equal(box.text, `Cannot open file "${copy.url}t10_Img1_dole.txt". The page is offline: its server cannot be reached.`);
    assert.equal(box.icon, 'stop.svg');
    await window.press('Enter');

    await window.setOffline(false);
    fs.writeFileSync(path.join(copy.folder, 't10_Img1.txt'), 'upraveno\r\n');
    await window.clickChart(300, 100);
    assert.equal(await window.memo('Memo2'), 'upraveno\n');
  } finally {
    await window.close();
  }
});

test('a new build replaces the kept program at the next visit with a network', async () => {
  const copy = session.copySite();
  const window = await session.open(copy);
  try {
    await untilKept(window);
    // A new build: another start.js, and so a worker of another version,
    // written later than the first (the server tells a file's time to the
    // second, and a browser asks whether its copy is still the file's).
    const later = new Date(Date.now() + 60000);
    for (const [file, change] of [['start.js', (text) => `${text}\nwindow.secondBuild = true;\n`],
                                  ['sw.js', (text) => text.replace(/const version = '[0-9a-f]+'/, 'const version = \'second\'')]]) {
      const written = path.join(copy.folder, file);
      fs.writeFileSync(written, change(fs.readFileSync(written, 'utf8')));
      fs.utimesSync(written, later, later);
    }
    await window.reopen();
    // The visit finds the new worker, which keeps the new build and drops the old.
    const kept = await window.evaluate(() => new Promise((resolve) => {
      const deadline = Date.now() + 20000;
      const look = () => caches.keys().then((names) => {
        const builds = names.filter((name) => name.startsWith('nahodna-cisla http'));
        if ((builds.length === 1 && builds[0].endsWith(' second')) || Date.now() > deadline) resolve(builds);
        else setTimeout(look, 50);
      });
      look();
    }));
    assert.deepEqual(kept.map((name) => name.split(' ').pop()), ['second']);
    await window.reopen();
    assert.equal(await window.evaluate(() => window.secondBuild === true), true);
  } finally {
    await window.close();
  }
});

// A worker whose install fails (a file it keeps missing on the server) is
// given up by the browser; the page says so in its console rather than
// silently no longer opening offline.
test('a worker that cannot keep the site\'s files is reported in the console', async (t) => {
  const window = await session.open(session.copySite({'stop.svg': null}));
  try {
    if (window.problems === null) return t.skip('the engine\'s automation reports nothing of the page\'s console');
    const reported = () => window.problems.some((problem) => /will not open offline/.test(problem));
    const deadline = Date.now() + 10000;
    while (!reported() && Date.now() < deadline) await new Promise((resolve) => setTimeout(resolve, 50));
    assert.deepEqual(window.problems, ['Náhodná čísla will not open offline: its service worker sw.js could not ' +
                                       'keep the site\u2019s files, one of which may be missing on the server.']);
    assert.equal(await window.evaluate(() => navigator.serviceWorker.getRegistration().then((r) => !!(r && r.active))), false);
  } finally {
    await window.close();
  }
});
