// WebKitGTK (WebKit, Safari's engine), from Debian's webkit2gtk-driver:
// WebKitWebDriver starts its MiniBrowser for every page, driven by
// WebDriver's standard commands through selenium-webdriver, with input as
// WebDriver actions. The browser takes its language and its device pixel
// ratio (GDK_SCALE, whole numbers only) from its environment, so a driver
// is started for each such pair that a suite asks for. Without a display
// of its own it gets one from Xvfb.

'use strict';

const {execFileSync, spawn} = require('node:child_process');
const fs = require('node:fs');
const net = require('node:net');
const os = require('node:os');
const path = require('node:path');
const {Builder} = require('selenium-webdriver');
const {Command, Name} = require('selenium-webdriver/lib/command');

const kMiniBrowser = process.env.MINIBROWSER || '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';

// WebDriver's code points for the keys the suites press.
const kKeys = {
  Tab: '\uE004', Enter: '\uE007', Escape: '\uE00C', Space: ' ', Shift: '\uE008', Control: '\uE009', Alt: '\uE00A',
  Backspace: '\uE003', ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
};

// A browser that cannot start makes WebKitWebDriver wait for good; a test
// fails instead.
const kStartTimeoutMs = 60000;

function withTimeout(promise, ms, what) {
  let timer;
  const timeout = new Promise((resolve, reject) => { timer = setTimeout(() => reject(new Error(`${what} in ${ms} ms`)), ms); });
  return Promise.race([promise, timeout]).finally(() => clearTimeout(timer));
}

function freePort() {
  return new Promise((resolve, reject) => {
    const server = net.createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

// WebKitGTK takes the browser's language from the C library's locale,
// which must exist: it is compiled from Debian's locale sources (package
// locales) into a folder of the tests' own, which LOCPATH names.
const kLocales = path.join(os.tmpdir(), 'nahodna-locales');

function localeEnvironment(locale) {
  const name = `${locale.replace(/-/g, '_')}.UTF-8`;
  const target = path.join(kLocales, name);
  if (!fs.existsSync(target)) {
    // Compiled into a fresh folder of its own and moved into place whole:
    // two suites side by side would otherwise write one folder at once, and
    // a folder half written by a killed run would pass the check above.
    fs.mkdirSync(kLocales, {recursive: true});
    const fresh = fs.mkdtempSync(path.join(kLocales, `.${name}-`));
    try {
      execFileSync('localedef', ['-i', locale.replace(/-/g, '_'), '-f', 'UTF-8', path.join(fresh, name)]);
      try {
        fs.renameSync(path.join(fresh, name), target);
      } catch (error) {
        // Another suite moved its own copy into place first: that one serves.
        if (!fs.existsSync(target)) throw error;
      }
    } finally {
      fs.rmSync(fresh, {recursive: true, force: true});
    }
  }
  return {LOCPATH: kLocales, LC_ALL: name, LANGUAGE: ''};
}

// One WebKitWebDriver process, with the environment its browsers get.
class DriverProcess {
  static async start(environment) {
    const port = await freePort();
    const process_ = spawn('WebKitWebDriver', [`--port=${port}`], {
      env: {...process.env, ...environment}, stdio: ['ignore', 'ignore', 'inherit'],
    });
    const url = `http://127.0.0.1:${port}`;
    for (let tries = 0; ; ++tries) {
      try {
        if ((await fetch(`${url}/status`)).ok) break;
      } catch (error) {
        if (tries > 100) throw new Error(`WebKitWebDriver did not answer on ${url}: ${error.message}`);
      }
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    return Object.assign(new DriverProcess(), {process: process_, url});
  }

  stop() { this.process.kill(); }
}

// An Xvfb server on a display number that it picks itself, so that suites
// side by side never share one. It is kept from resetting when its last
// client leaves, which would refuse the next page's browser meanwhile.
function startXvfb() {
  return new Promise((resolve, reject) => {
    const server = spawn('Xvfb', ['-displayfd', '3', '-noreset', '-screen', '0', '1280x1024x24', '-nolisten', 'tcp'],
                         {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
    server.once('error', reject);
    server.once('exit', (code) => reject(new Error(`Xvfb ended with ${code}`)));
    let number = '';
    server.stdio[3].on('data', (data) => {
      number += data;
      if (number.includes('\n')) resolve({server, display: `:${number.trim()}`});
    });
  });
}

class WebKitEngine {
  static async launch() {
    const engine = new WebKitEngine();
    if (!process.env.DISPLAY) engine.xvfb = await startXvfb();
    return engine;
  }

  constructor() { this.drivers = new Map(); }
  get name() { return 'webkit'; }

  static cannot(what) {
    if (/^ratio /.test(what) && !Number.isInteger(Number(what.slice(6)))) {
      return 'WebKitGTK takes its device pixel ratio from GDK_SCALE, which is a whole number';
    }
    return {
      'touch': 'WebKitGTK\'s WebDriver gives a touch pointer to the page as a mouse',
      'offline': 'WebDriver has no command that takes the network away from a page',
      'touch screen': 'WebDriver cannot set the media features of a touch screen (hover, pointer)',
      'zoom': 'WebKitGTK keeps the device pixel ratio it was started with, and WebDriver has no zoom',
      'repeats alone': 'WebDriver marks a key press as repeated only after a first press of its own',
      'key repeats': 'WebKitGTK\'s WebDriver sends no press of a key that is already down',
      'accessibility tree': 'WebDriver gives no element\'s computed description or details, only its role and name',
      'other buttons': 'WebKitGTK\'s WebDriver lets a right or middle button go as the left one, which the page then has held for good',
    }[what] || null;
  }

  async close() {
    for (const driver of this.drivers.values()) (await driver).stop();
    if (this.xvfb) this.xvfb.server.kill();
  }

  driverFor(locale, scale) {
    if (!Number.isInteger(scale)) throw new Error(`WebKitGTK takes whole device pixel ratios only, not ${scale}`);
    const key = `${locale} ${scale}`;
    if (!this.drivers.has(key)) {
      const display = this.xvfb ? {DISPLAY: this.xvfb.display} : {};
      // Skia paints on the CPU: the test display has no GPU, and Skia's GPU
      // painting through Mesa's software GL has crashed the web process in
      // the middle of a run (at a resize, a shader it could not build).
      const painting = {WEBKIT_SKIA_ENABLE_CPU_RENDERING: '1'};
      this.drivers.set(key, DriverProcess.start({...display, ...localeEnvironment(locale), ...painting, GDK_SCALE: String(scale)}));
    }
    return this.drivers.get(key);
  }

  async startSession(locale, scale) {
    const driver = await this.driverFor(locale, scale);
    return withTimeout(new Builder().usingServer(driver.url).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': {binary: kMiniBrowser, args: ['--automation']},
    }).build(), kStartTimeoutMs, 'MiniBrowser did not start');
  }

  async open({width, height, scale, locale}) {
    let session;
    try {
      session = await this.startSession(locale, scale);
    } catch (error) {
      // The session of a page whose web process crashed is still open for
      // the driver, which takes one at a time: the page after it gets a new driver.
      if (!/Maximum number of active sessions/.test(error.message)) throw error;
      await this.dropDriver(locale, scale);
      session = await this.startSession(locale, scale);
    }
    const tab = new WebKitTab(session, () => this.dropDriver(locale, scale));
    await tab.fitViewport(width, height);
    return tab;
  }

  // A driver whose session could not be ended (its browser's web process
  // crashed) is stopped; the next page gets a driver of its own.
  async dropDriver(locale, scale) {
    const key = `${locale} ${scale}`;
    const driver = this.drivers.get(key);
    this.drivers.delete(key);
    if (driver) (await driver).stop();
  }
}

class WebKitTab {
  constructor(session, dropDriver) {
    this.session = session;
    this.dropDriver = dropDriver;
    // WebKit's WebDriver reports nothing of the page's console.
    this.problems = null;
  }

  async goto(url) { await this.session.get(url); }
  async close() {
    try {
      await this.session.quit();
    } catch (error) {
      await this.dropDriver();
      throw error;
    }
  }

  // The window is made large enough for a viewport of this size.
  async fitViewport(width, height) {
    const window = this.session.manage().window();
    await window.setRect({width, height});
    const inner = await this.evaluate(() => [innerWidth, innerHeight]);
    await window.setRect({width: 2 * width - inner[0], height: 2 * height - inner[1]});
  }

  // WebDriver waits for a promise that the script returns.
  async evaluate(fn, ...args) {
    try {
      return await this.session.executeScript(`return (${fn}).apply(null, arguments);`, ...args);
    } catch (error) {
      // WebKitWebDriver's words when the page's web process is gone.
      if (error.message === 'Could not parse script result') {
        error.message += ' (the page\'s web process has likely crashed: see the MiniBrowser\'s WARNING above)';
      }
      throw error;
    }
  }

  async evaluateSource(source) { await this.session.executeScript(source); }

  async actions(source) {
    await this.session.execute(new Command(Name.ACTIONS).setParameter('actions', [source]));
  }

  async key(type, key) {
    const value = kKeys[key] || key;
    await this.actions({type: 'key', id: 'keyboard', actions: [{type: type === 'down' ? 'keyDown' : 'keyUp', value}]});
  }

  async pointer(kind, steps) {
    const actions = steps.map((step) => (step.type === 'pointerMove' ? {...step, x: Math.round(step.x), y: Math.round(step.y)} : step));
    await this.actions({type: 'pointer', id: kind, parameters: {pointerType: kind}, actions});
  }

  async screenshot() { return Buffer.from(await this.session.takeScreenshot(), 'base64'); }

  async emulateTouchScreen() { throw new Error(WebKitEngine.cannot('touch screen')); }
  async repeatHeldKey() { throw new Error(WebKitEngine.cannot('repeats alone')); }

  async setScale() { throw new Error(WebKitEngine.cannot('zoom')); }

  // WebDriver's computed role and label of every element with an id.
  async findAccessible(role, name) {
    const found = [];
    for (const element of await this.session.findElements({css: '[id]'})) {
      if ((await element.getAriaRole()) === role && (await element.getAccessibleName()) === name) {
        found.push(await element.getAttribute('id'));
      }
    }
    return found;
  }
}

module.exports = WebKitEngine;
