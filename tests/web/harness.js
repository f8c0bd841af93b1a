// What the web tests share: a copy of the built site for each test, which
// the test may change (a missing text, a text of its own), served by the
// project's own serve command, and Debian's Chromium, headless, driven
// through the DevTools protocol. Keys and mouse buttons go through
// Input.dispatch*Event, which the browser takes as the user's own input.

'use strict';

const {spawn} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const puppeteer = require('puppeteer-core');

const project = path.resolve(__dirname, '..', '..');
const site = process.env.NAHODNA_SITE || path.join(project, 'build-web', 'site');

// The designed places, in client pixels, of what the tests press and read.
const Image1 = {left: 230, top: 224, width: 554, height: 193};
const Button1 = {left: 8, top: 224, width: 216, height: 81};
const CheckBox1 = {left: 8, top: 425, width: 201, height: 17};

class Session {
  // A server for a folder of site copies and one browser for the tests of a file.
  static async start() {
    const session = new Session();
    session.root = fs.mkdtempSync(path.join(os.tmpdir(), 'nahodna-web-'));
    // The serve command wants a page in the folder it serves; the copies
    // of the site are its subfolders.
    fs.writeFileSync(path.join(session.root, 'index.html'), '');
    session.server = spawn('python3', [path.join(project, 'scripts', 'serve-web.py'), session.root, '--port', '0'],
                           {stdio: ['ignore', 'pipe', 'inherit']});
    session.address = await new Promise((resolve, reject) => {
      readline.createInterface({input: session.server.stdout}).once('line', resolve);
      session.server.once('exit', (code) => reject(new Error(`serve-web.py ended with ${code}`)));
    });
    session.browser = await puppeteer.launch({
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      headless: true,
      args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync',
             `--user-data-dir=${fs.mkdtempSync(path.join(os.tmpdir(), 'nahodna-chromium-'))}`],
    });
    session.copies = 0;
    return session;
  }

  async stop() {
    await this.browser.close();
    this.server.kill();
    fs.rmSync(this.root, {recursive: true, force: true});
  }

  // A copy of the site in a folder of its own; `texts` replaces texts by
  // name (bytes or a string in UTF-8), and a null removes one.
  copySite(texts = {}) {
    const name = `site-${++this.copies}`;
    const folder = path.join(this.root, name);
    fs.cpSync(site, folder, {recursive: true});
    for (const [file, bytes] of Object.entries(texts)) {
      if (bytes === null) fs.rmSync(path.join(folder, file));
      else fs.writeFileSync(path.join(folder, file), bytes);
    }
    return {folder, url: `${this.address}${name}/`};
  }

  // Opens the site copy in a fresh browser context, with no cache shared
  // with other tests, and waits for the window (or the error box) to come;
  // `deviceScale` is the screen's device pixels per CSS pixel.
  async open(copy, {expectErrorBox = false, locale = 'cs-CZ', deviceScale = 1} = {}) {
    const context = await this.browser.createBrowserContext();
    const page = await context.newPage();
    // The browser's language, which chooses the code page of unmarked texts.
    const devtools = await page.createCDPSession();
    await devtools.send('Emulation.setUserAgentOverride', {userAgent: await this.browser.userAgent(), acceptLanguage: locale});
    await page.setViewport({width: 900, height: 700, deviceScaleFactor: deviceScale});
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (message) => { if (message.type() === 'error') problems.push(message.text()); });
    await page.goto(copy.url, {waitUntil: 'load'});
    if (expectErrorBox) await page.waitForSelector('dialog.error-box[open]');
    else await page.waitForFunction(() => window.getComputedStyle(document.getElementById('Form1') || document.body).visibility === 'visible' && document.getElementById('Form1'));
    return new Window(page, copy, problems);
  }
}

// The program's window in one page, as a user meets it.
class Window {
  constructor(page, copy, problems) {
    this.page = page;
    this.copy = copy;
    this.problems = problems;
  }

  async close() { await this.page.browserContext().close(); }

  // Where the client area's (x, y) is in the page.
  async at(x, y) {
    const origin = await this.page.evaluate(() => {
      const bounds = document.querySelector('#Form1 .surface').getBoundingClientRect();
      return {x: bounds.left, y: bounds.top};
    });
    return {x: origin.x + x, y: origin.y + y};
  }

  async press(key) { await this.page.keyboard.press(key); }

  async pressShiftTab() {
    await this.page.keyboard.down('Shift');
    await this.page.keyboard.press('Tab');
    await this.page.keyboard.up('Shift');
  }

  async click(x, y, options = {}) {
    const point = await this.at(x, y);
    await this.page.mouse.click(point.x, point.y, options);
  }

  // A press on the chart at its own (x, y), with any mouse button.
  async clickChart(x, y, button = 'left', clickCount = 1) {
    const point = await this.at(Image1.left + x, Image1.top + y);
    await this.page.mouse.click(point.x, point.y, {button, count: clickCount});
  }

  async clickButton() { await this.click(Button1.left + 100, Button1.top + 40); }
  async tickCheckBox() { await this.click(CheckBox1.left + 6, CheckBox1.top + 8); }

  async focused() { return this.page.evaluate(() => document.activeElement && document.activeElement.id); }
  async memo(name) { return this.page.evaluate((id) => document.getElementById(id).value, name); }
  async checked() { return this.page.evaluate(() => document.getElementById('CheckBox1').checked); }
  async digit() { return this.page.evaluate(() => document.getElementById('Label1-reader').textContent); }

  // The surface's pixels in an area of client pixels, as 0xRRGGBB values:
  // for each client pixel, the device pixel of the canvas under its centre,
  // so that a test reads the same client pixels at any device pixel ratio.
  async pixels(left, top, width, height) {
    return this.page.evaluate((l, t, w, h) => {
      const device = (v) => Math.floor((v + 0.5) * window.devicePixelRatio);
      const x0 = device(l), y0 = device(t);
      const across = device(l + w - 1) - x0 + 1, down = device(t + h - 1) - y0 + 1;
      const data = document.querySelector('#Form1 .surface').getContext('2d').getImageData(x0, y0, across, down).data;
      const out = [];
      for (let y = t; y < t + h; ++y) {
        for (let x = l; x < l + w; ++x) {
          const i = ((device(y) - y0) * across + device(x) - x0) * 4;
          out.push(data[i] << 16 | data[i + 1] << 8 | data[i + 2]);
        }
      }
      return out;
    }, left, top, width, height);
  }

  async chartPixel(x, y) { return (await this.pixels(Image1.left + x, Image1.top + y, 1, 1))[0]; }

  // Each digit's count as its bar shows it: a bar of count c is outlined
  // in black from y = 150 - 2c down to the baseline, so its column at the
  // bar's centre, x = 40 + 45d, is black at the top edge, white inside.
  async barCounts() {
    const area = await this.pixels(Image1.left, Image1.top, Image1.width, 150);
    const counts = [];
    for (let digit = 0; digit < 10; ++digit) {
      const x = 40 + 45 * digit;
      let top = 0;
      while (top < 150 && area[top * Image1.width + x] !== 0x000000) ++top;
      counts.push((150 - top) / 2);
    }
    return counts;
  }

  // Waits until the function of the page holds; a broken test then fails
  // instead of hanging.
  async until(predicate, ...args) { await this.page.waitForFunction(predicate, {timeout: 5000}, ...args); }

  async errorBox() {
    return this.page.evaluate(() => {
      const box = document.querySelector('dialog.error-box[open]');
      if (!box) return null;
      return {
        caption: box.querySelector('.caption').textContent,
        text: box.querySelector('p').textContent,
        icon: box.querySelector('img').getAttribute('src'),
        buttons: [...box.querySelectorAll('button')].map((b) => b.textContent),
        focused: document.activeElement && document.activeElement.textContent,
        modal: box.matches(':modal'),
      };
    });
  }

  // Waits until test(pixels) holds for the surface's pixels of an area of
  // client pixels, read as pixels() reads them; fails after 5 seconds.
  async untilPixels(left, top, width, height, test) {
    for (const end = Date.now() + 5000; !test(await this.pixels(left, top, width, height));) {
      if (Date.now() > end) throw new Error(`the pixels at ${left}, ${top} (${width} x ${height}) never matched`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
  }

  // Changes the screen's device pixels per CSS pixel on the open page, as a
  // zoom or a move to another screen does, and returns once the page has
  // rendered a frame at the new ratio. Chromium tells the page's media
  // queries of a new ratio only along with a new viewport size, as a zoom
  // brings, so the viewport is one pixel narrower for a frame meanwhile.
  async setDeviceScale(ratio) {
    const frames = () => this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    await this.page.setViewport({width: 899, height: 700, deviceScaleFactor: ratio});
    await frames();
    await this.page.setViewport({width: 900, height: 700, deviceScaleFactor: ratio});
    await frames();
  }

  // The browser's screenshot of the page's viewport, in device pixels, as PNG bytes.
  async screenshot() { return Buffer.from(await this.page.screenshot({type: 'png'})); }
}

module.exports = {Session, Window, Image1, Button1, CheckBox1, site};
