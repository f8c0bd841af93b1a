// The web build beside the same window written straight in HTML and
// JavaScript (plain/), side by side in one run, each load on a cold cache:
// the time from navigation to the window with its introduction in place
// (the median and the fastest of the runs), and the bytes the server sent
// for it, fonts included, each request listed. The plain page keeps its
// whole TrueType fonts, as a web developer serves them without a build
// step; the web build's compressed copies and font subsets are left out.
//
// With KBITS, each page's network is held to that many kilobits a second
// with 20 ms of latency, as a learner's share of a school's connection.
//
// Usage: node bench/web/compare.js [SITE] [RUNS] [KBITS]   (SITE: build-web/site, RUNS: 10)
// Needs the test driver of tests/web: (cd tests/web && npm ci).

'use strict';

const {spawn} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const project = path.resolve(__dirname, '..', '..');
const puppeteer = require(path.join(project, 'tests', 'web', 'node_modules', 'puppeteer-core'));

const site = path.resolve(process.argv[2] || path.join(project, 'build-web', 'site'));
const runs = Number(process.argv[3] || 10);
const kilobits = Number(process.argv[4] || 0);

// Both pages from one folder: the site as built, and the plain page with the
// same fonts, icon and texts beside it.
function lay(root) {
  fs.cpSync(site, path.join(root, 'layer'), {recursive: true, preserveTimestamps: true});
  const plain = path.join(root, 'plain');
  fs.cpSync(site, plain, {recursive: true, filter: (file) => !/nahodna-cisla\.(js|wasm)$|start\.js$|(fonts|style)\.css$|index\.html$|stop\.svg$|\.(br|gz|woff2)$/.test(file)});
  for (const file of fs.readdirSync(path.join(__dirname, 'plain'))) fs.copyFileSync(path.join(__dirname, 'plain', file), path.join(plain, file));
  fs.writeFileSync(path.join(root, 'index.html'), '');
}

const ready = {
  layer: () => {
    const form = document.getElementById('Form1');
    const memo = document.getElementById('Memo1');
    return form && getComputedStyle(form).visibility === 'visible' && memo.value.startsWith('NÁHODNÁ');
  },
  plain: () => document.getElementById('memo1').value.startsWith('NÁHODNÁ'),
};

async function measure(browser, address, name) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const devtools = await page.createCDPSession();
  await devtools.send('Network.enable');
  await devtools.send('Network.setCacheDisabled', {cacheDisabled: true});
  if (kilobits) {
    const bytesPerSecond = kilobits * 1000 / 8;
    await devtools.send('Network.emulateNetworkConditions',
                        {offline: false, latency: 20, downloadThroughput: bytesPerSecond, uploadThroughput: bytesPerSecond});
  }
  const urls = new Map();
  const requests = [];
  devtools.on('Network.requestWillBeSent', (event) => urls.set(event.requestId, event.request.url));
  devtools.on('Network.loadingFinished', (event) => {
    requests.push({url: new URL(urls.get(event.requestId)).pathname.replace(`/${name}/`, '').split('?')[0] || '(page)', bytes: event.encodedDataLength});
  });
  await page.goto(`${address}${name}/`, {waitUntil: 'domcontentloaded'});
  await page.waitForFunction(ready[name], {polling: 'raf', timeout: 60000});
  const milliseconds = await page.evaluate(() => performance.now());
  // What is still on its way when the window is ready (a font) counts too.
  await page.waitForNetworkIdle({idleTime: 300});
  await context.close();
  return {milliseconds, bytes: requests.reduce((sum, request) => sum + request.bytes, 0), requests};
}

// The web build's warm start: a tab that has opened it once, with its
// service worker and caches, opens it again `runs` times; the requests the
// worker answered are counted apart from those that reached the server.
async function measureWarm(browser, address, runs) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  const url = `${address}layer/`;
  await page.goto(url, {waitUntil: 'domcontentloaded'});
  await page.waitForFunction(ready.layer, {polling: 'raf', timeout: 10000});
  await page.evaluate(() => navigator.serviceWorker.ready.then(() => undefined));
  const devtools = await page.createCDPSession();
  await devtools.send('Network.enable');
  const results = [];
  for (let run = 0; run < runs; ++run) {
    const fromWorker = new Set();
    const counts = {worker: 0, server: 0, bytes: 0};
    const onResponse = (event) => { if (event.response.fromServiceWorker) fromWorker.add(event.requestId); };
    const onFinished = (event) => {
      if (fromWorker.has(event.requestId)) ++counts.worker;
      else { ++counts.server; counts.bytes += event.encodedDataLength; }
    };
    devtools.on('Network.responseReceived', onResponse);
    devtools.on('Network.loadingFinished', onFinished);
    await page.goto(url, {waitUntil: 'domcontentloaded'});
    await page.waitForFunction(ready.layer, {polling: 'raf', timeout: 10000});
    const milliseconds = await page.evaluate(() => performance.now());
    await page.waitForNetworkIdle({idleTime: 300});
    devtools.off('Network.responseReceived', onResponse);
    devtools.off('Network.loadingFinished', onFinished);
    results.push({milliseconds, ...counts});
  }
  await context.close();
  return results;
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

(async () => {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'nahodna-bench-'));
  lay(root);
  const server = spawn('python3', [path.join(project, 'scripts', 'serve-web.py'), root, '--port', '0'], {stdio: ['ignore', 'pipe', 'inherit']});
  const address = await new Promise((resolve) => readline.createInterface({input: server.stdout}).once('line', resolve));
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
    headless: true,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
           '--disable-component-update', '--disable-sync', `--user-data-dir=${fs.mkdtempSync(path.join(os.tmpdir(), 'nahodna-chromium-'))}`],
  });
  const results = {layer: [], plain: []};
  let warm;
  try {
    for (let run = 0; run < runs; ++run)
      for (const name of run % 2 ? ['plain', 'layer'] : ['layer', 'plain']) results[name].push(await measure(browser, address, name));
    warm = await measureWarm(browser, address, runs);
  } finally {
    await browser.close();
    server.kill();
    fs.rmSync(root, {recursive: true, force: true});
  }
  const summary = {};
  for (const name of ['layer', 'plain']) {
    const times = results[name].map((r) => r.milliseconds);
    summary[name] = {ms: median(times), fastest: Math.min(...times), bytes: median(results[name].map((r) => r.bytes))};
  }
  console.log(`runs: ${runs} each, alternating, cold cache${kilobits ? `, ${kilobits} kbit/s and 20 ms latency` : ''}`);
  for (const [name, title] of [['layer', 'web build: '], ['plain', 'plain page:']]) {
    const figures = summary[name];
    console.log(`${title} ${figures.ms.toFixed(1)} ms to the introduction (fastest ${figures.fastest.toFixed(1)} ms), ${figures.bytes} bytes`);
    for (const request of [...results[name][0].requests].sort((a, b) => a.url.localeCompare(b.url)))
      console.log(`    ${String(request.bytes).padStart(7)}  ${request.url}`);
  }
  console.log(`ratio: time ${(summary.layer.ms / summary.plain.ms).toFixed(2)} x, bytes ${(summary.layer.bytes / summary.plain.bytes).toFixed(2)} x`);
  const warmTimes = warm.map((r) => r.milliseconds);
  console.log(`web build, warm start (service worker): ${median(warmTimes).toFixed(1)} ms (fastest ${Math.min(...warmTimes).toFixed(1)} ms), ` +
              `${median(warm.map((r) => r.worker))} requests answered by the worker, ${median(warm.map((r) => r.server))} by the server ` +
              `(${median(warm.map((r) => r.bytes))} bytes)`);
})();
