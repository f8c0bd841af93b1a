// Firefox ESR (Gecko), from Debian's package, headless, through WebDriver
// BiDi, which puppeteer-core speaks to it without a driver of its own.
// Pointer steps go to the browser as they are, as WebDriver actions of a
// mouse, a pen or a finger; the browser's language is set per context.

'use strict';

const {PuppeteerEngine, PuppeteerTab} = require('./puppeteer');

class FirefoxEngine extends PuppeteerEngine {
  static async launch() {
    return new FirefoxEngine(await PuppeteerEngine.launchBrowser({
      browser: 'firefox',
      executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
      extraPrefsFirefox: {
        // No connections of its own to anywhere but the test server.
        'app.update.enabled': false,
        'browser.safebrowsing.malware.enabled': false,
        'browser.safebrowsing.phishing.enabled': false,
        'network.captive-portal-service.enabled': false,
        'network.connectivity-service.enabled': false,
      },
    }));
  }

  get name() { return 'firefox'; }

  static cannot(what) {
    return {
      'pen': 'Firefox\'s WebDriver has no pen: its actions refuse pointerType "pen"',
      'offline': 'Firefox\'s WebDriver BiDi here has no offline mode for a page and its service worker',
      'touch screen': 'WebDriver BiDi cannot set the media features of a touch screen (hover, pointer)',
      'repeats alone': 'WebDriver marks a key press as repeated only after a first press of its own',
      'accessibility tree': 'WebDriver BiDi gives no element\'s computed description or details, only its role and name',
    }[what] || null;
  }

  async open({width, height, scale, locale}) {
    const page = await this.newPage({width, height, scale});
    await page.mainFrame().browsingContext.setLocaleOverride(locale);
    return new FirefoxTab(page);
  }
}

class FirefoxTab extends PuppeteerTab {
  async emulateTouchScreen() { throw new Error(FirefoxEngine.cannot('touch screen')); }
  async repeatHeldKey() { throw new Error(FirefoxEngine.cannot('repeats alone')); }

  async pointer(kind, steps) {
    const actions = steps.map((step) => (step.type === 'pointerMove' ? {...step, x: Math.round(step.x), y: Math.round(step.y)} : step));
    await this.page.mainFrame().browsingContext.performActions([
      {type: 'pointer', id: kind, parameters: {pointerType: kind}, actions},
    ]);
  }
}

module.exports = FirefoxEngine;
