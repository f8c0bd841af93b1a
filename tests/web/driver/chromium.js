// Chromium (Blink), from Debian's package, headless, through the DevTools
// protocol. Pointer steps become Input.dispatchMouseEvent (a mouse or a
// pen) and Input.dispatchTouchEvent (a finger), which the browser takes as
// the user's own input; the browser's language is set per page.

'use strict';

const {PuppeteerEngine, PuppeteerTab} = require('./puppeteer');

const kButtons = ['left', 'middle', 'right'];
const kButtonBits = {left: 1, right: 2, middle: 4};
// Two presses this close in time and place make a double click, as the
// desktop counts them.
const kDoubleClickMs = 500;
const kDoubleClickPixels = 4;
// The keys whose held-down rest a suite sends, as the protocol names them.
const kHeldKeys = {
  Enter: {key: 'Enter', code: 'Enter', windowsVirtualKeyCode: 13, text: '\r'},
  Space: {key: ' ', code: 'Space', windowsVirtualKeyCode: 32, text: ' '},
  Escape: {key: 'Escape', code: 'Escape', windowsVirtualKeyCode: 27},
};

class ChromiumEngine extends PuppeteerEngine {
  static async launch() {
    // The browser as a user starts it has its sandbox; as root it cannot.
    const sandbox = process.getuid?.() === 0 ? ['--no-sandbox'] : [];
    return new ChromiumEngine(await PuppeteerEngine.launchBrowser({
      executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
      args: [...sandbox, '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
             '--disable-component-update', '--disable-sync'],
    }));
  }

  get name() { return 'chromium'; }
  static cannot() { return null; }

  async open({width, height, scale, locale}) {
    const page = await this.newPage({width, height, scale});
    const devtools = await page.createCDPSession();
    await devtools.send('Emulation.setUserAgentOverride', {userAgent: await this.browser.userAgent(), acceptLanguage: locale});
    return new ChromiumTab(page, devtools);
  }
}

class ChromiumTab extends PuppeteerTab {
  constructor(page, devtools) {
    super(page);
    this.devtools = devtools;
    this.workerSessions = [];
    this.at = {x: 0, y: 0};
    this.held = 0;
    this.lastPress = {time: -Infinity, x: 0, y: 0, count: 0};
    this.touching = false;
  }

  // The DevTools protocol's offline mode, for the page and for each service
  // worker of its browser context: a worker is a target of its own, whose
  // fetches the page's mode does not reach.
  async setOffline(offline) {
    await this.page.setOfflineMode(offline);
    const conditions = {offline, latency: 0, downloadThroughput: -1, uploadThroughput: -1};
    for (const target of this.page.browserContext().targets().filter((t) => t.type() === 'service_worker')) {
      const session = await target.createCDPSession();
      await session.send('Network.enable');
      await session.send('Network.emulateNetworkConditions', conditions);
      this.workerSessions.push(session);
    }
  }

  async pointer(kind, steps) {
    for (const step of steps) {
      if (step.type === 'pause') await new Promise((resolve) => setTimeout(resolve, step.duration));
      else if (kind === 'touch') await this.touch(step);
      else await this.mouse(kind, step);
    }
  }

  async mouse(pointerType, step) {
    if (step.type === 'pointerMove') this.at = {x: step.x, y: step.y};
    // A move names the button held down, as a drag does.
    const held = kButtons.find((name) => this.held & kButtonBits[name]) || 'none';
    const button = step.type === 'pointerMove' ? held : kButtons[step.button || 0];
    if (step.type === 'pointerDown') {
      this.held |= kButtonBits[button];
      this.lastPress = this.countPress();
    }
    if (step.type === 'pointerUp') this.held &= ~kButtonBits[button];
    const type = {pointerMove: 'mouseMoved', pointerDown: 'mousePressed', pointerUp: 'mouseReleased'}[step.type];
    await this.devtools.send('Input.dispatchMouseEvent', {
      type, button, pointerType, ...this.at,
      buttons: this.held | (step.type === 'pointerDown' ? kButtonBits[button] : 0),
      clickCount: step.type === 'pointerMove' ? 0 : this.lastPress.count,
    });
  }

  countPress() {
    const now = Date.now(), last = this.lastPress;
    const near = Math.abs(this.at.x - last.x) <= kDoubleClickPixels && Math.abs(this.at.y - last.y) <= kDoubleClickPixels;
    const count = near && now - last.time <= kDoubleClickMs ? last.count + 1 : 1;
    return {time: now, ...this.at, count};
  }

  // Chromium tells the page's media queries of a new ratio only along with a
  // new viewport size, as a zoom brings, so the viewport is one pixel
  // narrower for a frame meanwhile.
  async setScale(scale) {
    const {width, height} = this.page.viewport();
    await this.page.setViewport({width: width - 1, height, deviceScaleFactor: scale});
    await this.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
    await this.page.setViewport({width, height, deviceScaleFactor: scale});
  }

  async emulateTouchScreen() {
    await this.devtools.send('Emulation.setEmulatedMedia', {features: [{name: 'hover', value: 'none'}, {name: 'pointer', value: 'coarse'}]});
  }

  // Presses that the keyboard repeats and the release, with no first press
  // of their own: the protocol marks each press as repeated or not itself.
  async repeatHeldKey(name, repeats) {
    const {text, ...key} = kHeldKeys[name];
    for (let i = 0; i < repeats; ++i) {
      await this.devtools.send('Input.dispatchKeyEvent', {type: text ? 'keyDown' : 'rawKeyDown', autoRepeat: true, text, ...key});
    }
    await this.devtools.send('Input.dispatchKeyEvent', {type: 'keyUp', ...key});
  }

  // The browser's own accessibility node of the element with that id, as
  // it hands it to screen readers (the DevTools protocol's view of it):
  // its role, name and description, and the ids of its details.
  async accessibleNode(id) {
    const {root} = await this.devtools.send('DOM.getDocument', {depth: 0});
    const {nodeId} = await this.devtools.send('DOM.querySelector', {nodeId: root.nodeId, selector: `#${id}`});
    const {node} = await this.devtools.send('DOM.describeNode', {nodeId});
    const {nodes} = await this.devtools.send('Accessibility.getPartialAXTree', {backendNodeId: node.backendNodeId, fetchRelatives: false});
    const ax = nodes[0];
    const related = (ax.properties || []).find((p) => p.name === 'details')?.value.relatedNodes || [];
    const details = [];
    for (const {backendDOMNodeId} of related) {
      const described = await this.devtools.send('DOM.describeNode', {backendNodeId: backendDOMNodeId});
      const attributes = described.node.attributes || [];
      details.push(attributes[attributes.indexOf('id') + 1]);
    }
    return {role: ax.role?.value, name: ax.name?.value || '', description: ax.description?.value || '', details};
  }

  async heapUsed() {
    await this.devtools.send('HeapProfiler.collectGarbage');
    return (await this.devtools.send('Runtime.getHeapUsage')).usedSize;
  }

  // A finger: the page is told it has a touch screen before the first one.
  async touch(step) {
    if (!this.touching) {
      await this.devtools.send('Emulation.setTouchEmulationEnabled', {enabled: true, maxTouchPoints: 1});
      this.touching = true;
    }
    if (step.type === 'pointerMove') this.at = {x: step.x, y: step.y};
    if (step.type === 'pointerMove' && !this.fingerDown) return;
    if (step.type === 'pointerDown') this.fingerDown = true;
    if (step.type === 'pointerUp') this.fingerDown = false;
    const type = {pointerMove: 'touchMove', pointerDown: 'touchStart', pointerUp: 'touchEnd'}[step.type];
    await this.devtools.send('Input.dispatchTouchEvent', {type, touchPoints: step.type === 'pointerUp' ? [] : [this.at]});
  }
}

module.exports = ChromiumEngine;
