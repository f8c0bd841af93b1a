// The part of the Chromium and Firefox adapters that puppeteer-core gives
// both alike: pages in browser contexts of their own, scripts, keys,
// screenshots and the accessibility query. What differs, the pointer input
// and the browser's language, each adapter adds.

'use strict';

const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const puppeteer = require('puppeteer-core');

class PuppeteerEngine {
  constructor(browser) { this.browser = browser; }

  static async launchBrowser(options) {
    return puppeteer.launch({
      headless: true,
      userDataDir: fs.mkdtempSync(path.join(os.tmpdir(), 'nahodna-browser-')),
      ...options,
    });
  }

  async close() { await this.browser.close(); }

  // A page in a context of its own, sharing no cache with other pages.
  async newPage({width, height, scale}, browser = this.browser) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width, height, deviceScaleFactor: scale});
    return page;
  }
}

class PuppeteerTab {
  constructor(page) {
    this.page = page;
    this.problems = [];
    page.on('pageerror', (error) => this.problems.push(error.message));
    page.on('console', (message) => { if (message.type() === 'error') this.problems.push(message.text()); });
  }

  async goto(url) { await this.page.goto(url, {waitUntil: 'load'}); }
  async close() { await this.page.browserContext().close(); }
  async evaluate(fn, ...args) { return this.page.evaluate(fn, ...args); }
  async evaluateSource(source) { await this.page.evaluate(source); }
  async key(type, key) { await (type === 'down' ? this.page.keyboard.down(key) : this.page.keyboard.up(key)); }
  async screenshot() { return Buffer.from(await this.page.screenshot({type: 'png'})); }

  async setScale(scale) {
    const {width, height} = this.page.viewport();
    await this.page.setViewport({width, height, deviceScaleFactor: scale});
  }

  // The ids of the elements whose computed role and accessible name are
  // these, by the engine's own accessibility tree.
  async findAccessible(role, name) {
    const quoted = JSON.stringify(name);
    const found = await this.page.$$(`::-p-aria([name=${quoted}][role="${role}"])`);
    return Promise.all(found.map((element) => element.evaluate((e) => e.id)));
  }
}

module.exports = {PuppeteerEngine, PuppeteerTab};
