// The page while the program loads, and when it cannot start: the window's
// place says that it loads, and a notice in Czech and English names what
// stopped the program and what helps.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const {after, before, test} = require('node:test');
const {Session, site} = require('./harness');

let session;
before(async () => { session = await Session.start(); });
after(async () => { await session?.stop(); });

const page = fs.readFileSync(path.join(site, 'index.html'), 'utf8');
const program = fs.readFileSync(path.join(site, 'nahodna-cisla.wasm'));

// The page with one piece of it replaced, which must be there.
function pageWith(text, replacement) {
  assert.ok(page.includes(text), text);
  return page.replace(text, replacement);
}

test('the window\'s place says that the program loads, until the window stands there', async () => {
  const window = await session.open(session.copySite(), {holdWasm: true});
  try {
    assert.equal(await window.text('.window-place'), 'Načítá se…');
    assert.equal(await window.text('#Form1'), null);
    const place = await Promise.all(['left', 'top', 'width', 'height'].map((p) => window.styleOf('loading', p)));
    await window.releaseWasm();
    assert.equal(await window.text('.window-place'), null);
    const shown = await Promise.all(['left', 'top'].map((p) => window.styleOf('Form1', p)));
    assert.deepEqual(place, [...shown, ...(await window.outerSize()).map((length) => `${length}px`)]);
    assert.equal(await window.text('.notice'), null);
  } finally {
    await window.close();
  }
});

const failures = [
  {
    what: 'the .wasm is missing',
    texts: {'nahodna-cisla.wasm': null},
    says: [/Server neposlal soubor programu nahodna-cisla\.wasm: HTTP 404/, /did not send the program’s file nahodna-cisla\.wasm: HTTP 404/,
           /celou složku site/, /whole site folder/],
  },
  {
    // The server types a file by its name, so the page names one that it sends as text.
    what: 'the .wasm comes as text/plain',
    texts: {'nahodna-cisla.wasm': null, 'nahodna-cisla.wasm.txt': program,
            'index.html': pageWith('href="nahodna-cisla.wasm"', 'href="nahodna-cisla.wasm.txt"')},
    says: [/jako text\/plain, ne jako application\/wasm/, /as text\/plain, not as application\/wasm/,
           /typ application\/wasm/, /the type application\/wasm/],
  },
  {
    what: 'the .wasm is no program',
    texts: {'nahodna-cisla.wasm': '<!DOCTYPE html><p>Not here</p>'},
    says: [/nahodna-cisla\.wasm není platný program/, /nahodna-cisla\.wasm is not a valid program/],
  },
  {
    what: 'the policy forbids WebAssembly',
    texts: {'index.html': pageWith("script-src 'self' 'wasm-unsafe-eval'", "script-src 'self'")},
    says: [/Zásady zabezpečení obsahu \(Content-Security-Policy\) nedovolily/, /Content-Security-Policy did not allow/,
           /'wasm-unsafe-eval'/],
  },
  {
    what: 'the browser has no WebAssembly',
    texts: {'no-webassembly.js': 'delete globalThis.WebAssembly;\n',
            'index.html': pageWith('<script src="start.js"', '<script src="no-webassembly.js"></script>\n<script src="start.js"')},
    says: [/Prohlížeč nespouští WebAssembly/, /does not run WebAssembly/, /současný prohlížeč/, /A current browser/],
  },
  {
    what: 'the program\'s script is missing',
    texts: {'nahodna-cisla.js': null},
    says: [/Server neposlal soubor programu nahodna-cisla\.js: HTTP 404/, /did not send the program’s file nahodna-cisla\.js: HTTP 404/],
  },
];

for (const failure of failures) {
  test(`when ${failure.what}, a notice says so in Czech and English, and no window comes`, async () => {
    const window = await session.open(session.copySite(failure.texts), {expectNotice: true});
    try {
      const notice = await window.text('.notice');
      assert.match(notice, /^Náhodná čísla se nepodařilo spustit\./);
      assert.match(notice, /Náhodná čísla could not start\./);
      for (const words of failure.says) assert.match(notice, words);
      assert.equal(await window.text('.window-place'), null);
      assert.equal(await window.text('#Form1'), null);
    } finally {
      await window.close();
    }
  });
}
