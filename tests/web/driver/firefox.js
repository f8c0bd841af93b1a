// Firefox ESR (Gecko), from Debian's package, headless, through WebDriver
// BiDi, which puppeteer-core speaks to it without a driver of its own.
// Pointer steps go to the browser as they are, as WebDriver actions of a
// mouse, a pen or a finger. The browser's language is a preference, set
// when it starts, so a browser is started for each language that a suite
// asks for: BiDi's locale override of a context is newer than the
// puppeteer-core that still runs on Debian 12's node.

'use strict';

const {PuppeteerEngine, PuppeteerTab} = require('./puppeteer');

const kFirstLocale = 'cs-CZ';

function launchFirefox(locale) {
  return PuppeteerEngine.launchBrowser({
    browser: 'firefox',
    executablePath: process.env.FIREFOX || '/usr/bin/firefox-esr',
    extraPrefsFirefox: {
      // navigator.language, which chooses the code page of a text without a mark.
      'intl.accept_languages': locale,
      // No connections of its own to anywhere but the test server.
      'app.update.enabled': false,
      'browser.safebrowsing.malware.enabled': false,
      'browser.safebrowsing.phishing.enabled': false,
      'network.captive-portal-service.enabled': false,
      'network.connectivity-service.enabled': false,
    },
  });
}

class FirefoxEngine extends PuppeteerEngine {
  constructor(browser) {
    super(browser);
    this.browsers = new Map([[kFirstLocale, Promise.resolve(browser)]]);
  }

  // The first browser starts at once, so that one that cannot start fails
  // the suite before its first case.
  static async launch() { return new FirefoxEngine(await launchFirefox(kFirstLocale)); }

  async close() {
    const browsers = await Promise.allSettled(this.browsers.values());
    await Promise.all(browsers.filter((b) => b.status === 'fulfilled').map((b) => b.value.close()));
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
    if (!this.browsers.has(locale)) this.browsers.set(locale, launchFirefox(locale));
    const browser = await this.browsers.get(locale);
    try {
      return new FirefoxTab(await this.newPage({width, height, scale}, browser));
    } catch (error) {
      // A Firefox older than its driver lacks BiDi commands that the driver
      // sends for every page (a Debian release's main suite alone has such a one).
      if (!/unknown command/.test(error.message)) throw error;
      throw new Error(`${await browser.version()} lacks a WebDriver BiDi command that the test driver needs ` +
                      `(${error.message}): install the firefox-esr of the release's -security suite`, {cause: error});
    }
  }
}

class FirefoxTab extends PuppeteerTab {
  // WebDriver's space is the character itself: puppeteer-core's BiDi
  // keyboard knows no key by the name Space.
  async key(type, key) { await super.key(type, key === 'Space' ? ' ' : key); }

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
