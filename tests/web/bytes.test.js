// What the page fetches, and how the server sends it: of the two faces only
// the subsets that the window's texts draw, a subset of another script when
// a text needs it, and the compressed copy of a file that a browser accepts.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const http = require('node:http');
const path = require('node:path');
const zlib = require('node:zlib');
const {after, before, test} = require('node:test');
const {Session} = require('./harness');

let session;
before(async () => { session = await Session.start(); });
after(async () => { await session?.stop(); });

// The font files that the page has fetched so far, by name.
async function fontsFetched(window) {
  return window.evaluate(() => performance.getEntriesByType('resource')
    .map((entry) => new URL(entry.name).pathname.split('/').pop())
    .filter((name) => /\.(woff2|ttf)$/.test(name))
    .sort());
}

test('the window\'s Czech fetches the two Latin subsets of each face and no other font file', async () => {
  const window = await session.open(session.copySite());
  try {
    assert.deepEqual(await fontsFetched(window), ['LiberationMono-Regular-latin-ext.woff2', 'LiberationMono-Regular-latin.woff2',
                                                  'tahoma-latin-ext.woff2', 'tahoma-latin.woff2']);
  } finally {
    await window.close();
  }
});

test('a Cyrillic word in a teacher\'s text shows in the served Tahoma, from its subset of other scripts', async () => {
  const window = await session.open(session.copySite({'t10_uvod.txt': '\ufeffÚvod: Жизнь и числа'}));
  try {
    await window.until(() => performance.getEntriesByType('resource').some((entry) => entry.name.endsWith('/tahoma-other.woff2')));
    await window.until(() => document.fonts.check('11px "Tahoma"', 'Ж'));
    assert.ok(!(await fontsFetched(window)).some((name) => name.endsWith('.ttf')));
  } finally {
    await window.close();
  }
});

// One answer of the server, its body as sent.
function get(url, acceptEncoding) {
  return new Promise((resolve, reject) => {
    http.get(url, {headers: {'Accept-Encoding': acceptEncoding}}, (response) => {
      const parts = [];
      response.on('data', (part) => parts.push(part));
      response.on('end', () => resolve({headers: response.headers, body: Buffer.concat(parts)}));
    }).on('error', reject);
  });
}

const decoders = {br: zlib.brotliDecompressSync, gzip: zlib.gunzipSync, none: (body) => body};

test('the server sends the compressed copy that a browser accepts, and the file itself where there is none or it is older', async (t) => {
  // The compressed copies as the build leaves them, written after their
  // files; style.css is edited after its copies, which are then stale.
  const copy = session.copySite();
  const built = new Date(Date.now() + 60000);
  for (const file of fs.readdirSync(copy.folder).filter((name) => /\.(br|gz)$/.test(name)))
    fs.utimesSync(path.join(copy.folder, file), built, built);
  const edited = new Date(Date.now() + 120000);
  fs.writeFileSync(path.join(copy.folder, 'style.css'), 'body { color: red; }\n');
  fs.utimesSync(path.join(copy.folder, 'style.css'), edited, edited);
  const cases = [
    {file: 'nahodna-cisla.wasm', accept: 'gzip, deflate, br', encoding: 'br', type: 'application/wasm'},
    {file: 'nahodna-cisla.js', accept: 'gzip', encoding: 'gzip', type: 'text/javascript'},
    {file: '', accept: 'br', encoding: 'br', type: 'text/html', bytesOf: 'index.html'},
    {file: 'start.js', accept: 'identity', encoding: 'none', type: 'text/javascript'},
    {file: 't10_uvod.txt', accept: 'gzip, br', encoding: 'none', type: 'text/plain'},
    {file: 'style.css', accept: 'gzip, br', encoding: 'none', type: 'text/css'},
  ];
  for (const {file, accept, encoding, type, bytesOf = file} of cases) {
    await t.test(`${file || '(the page)'} for ${accept}`, async () => {
      const {headers, body} = await get(`${copy.url}${file}`, accept);
      assert.equal(headers['content-encoding'] || 'none', encoding);
      assert.equal(headers['content-type'].split(';')[0], type);
      assert.deepEqual(decoders[encoding](body), fs.readFileSync(path.join(copy.folder, bytesOf)));
    });
  }
});
