// What the web tests share: a copy of the built site for each test, which
// the test may change (a missing text, a text of its own), served by the
// project's own serve command, and one browser engine (driver/engines.js),
// chosen by NAHODNA_BROWSER, in which every suite runs unchanged. Keys and
// pointers go through the engine's own automation, which the browser takes
// as the user's own input.

'use strict';

const {spawn} = require('node:child_process');
const fs = require('node:fs');
const os = require('node:os');
const path = require('node:path');
const readline = require('node:readline');
const {chartGeometry} = require('./chart-geometry');
const {engineCannot, launchEngine} = require('./driver/engines');
const {Gate} = require('./gate');

const project = path.resolve(__dirname, '..', '..');
const site = process.env.NAHODNA_SITE || path.join(project, 'build-web', 'site');

// The designed places, in client pixels, of what the tests press and read.
const Image1 = {left: 230, top: 224, width: 554, height: 193};
const Button1 = {left: 8, top: 224, width: 216, height: 81};
const CheckBox1 = {left: 8, top: 425, width: 201, height: 17};

// Whether the window of that id is shown: the page's condition for a ready window.
function formShown(id) {
  const form = document.getElementById(id);
  return !!form && getComputedStyle(form).visibility === 'visible';
}

// What a pane shows of one of the site's UTF-8 files with its mark: the
// text, with LF line breaks, as a text area gives it.
function shown(file) {
  return fs.readFileSync(path.join(site, file), 'utf8').replace(/^\uFEFF/, '').replace(/\r\n?/g, '\n');
}

class Session {
  // A server for a folder of site copies and one browser engine for the tests of a file.
  static async start() {
    const session = new Session();
    session.root = fs.mkdtempSync(path.join(os.tmpdir(), 'nahodna-web-'));
    // The serve command wants a page in the folder it serves; the copies
    // of the site are its subfolders.
    fs.writeFileSync(path.join(session.root, 'index.html'), '');
    session.server = spawn('python3', [path.join(project, 'scripts', 'serve-web.py'), session.root, '--port', '0',
                                       '--log-requests'],
                           {stdio: ['ignore', 'pipe', 'inherit']});
    session.requestListeners = new Set();
    const lines = readline.createInterface({input: session.server.stdout});
    session.address = await new Promise((resolve, reject) => {
      lines.once('line', resolve);
      session.server.once('exit', (code) => reject(new Error(`serve-web.py ended with ${code}`)));
    });
    lines.on('line', (line) => { for (const listener of session.requestListeners) listener(line); });
    // An engine that cannot start (a driver that does not load on this
    // node, a browser too old for it) fails the suite at once: the server
    // left running would keep node waiting until the test's time is up.
    try {
      session.engine = await launchEngine();
    } catch (error) {
      session.server.kill();
      fs.rmSync(session.root, {recursive: true, force: true});
      throw new Error(`The ${process.env.NAHODNA_BROWSER || 'chromium'} engine did not start: ${error.message}`, {cause: error});
    }
    session.copies = 0;
    return session;
  }

  // Why this engine cannot give the input a case needs ('touch', 'pen',
  // 'touch screen'), or null if it can.
  cannot(what) { return engineCannot(what); }

  // Skips the test `t` in an engine that cannot give one of these inputs,
  // with the engine's reason, and says whether it did.
  skipWithout(t, ...inputs) {
    for (const what of inputs) {
      const why = this.cannot(what);
      if (why) {
        t.skip(why);
        return true;
      }
    }
    return false;
  }

  async stop() {
    await this.engine.close();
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
    return {folder, name, url: `${this.address}${name}/`};
  }

  // A fresh page of the engine, with no cache shared with other tests, at
  // an address; `locale` is the browser's language, which chooses the code
  // page of unmarked texts, `scale` its device pixel ratio.
  async openPage(url, {locale = 'cs-CZ', scale = 1, width = 900, height = 700} = {}) {
    const tab = await this.engine.open({width, height, scale, locale});
    await tab.goto(url);
    return tab;
  }

  // Opens the site copy and waits for the window (or the error box) to come.
  // With expectNotice it waits for the page's notice instead; with holdWasm
  // the program's .wasm is held back until the window's releaseWasm(), and
  // it waits for the window's place. `deviceScale` is the screen's device
  // pixels per CSS pixel. `page` is another page of the copy than its
  // index, whose window has the id `form`.
  async open(copy, {expectErrorBox = false, expectNotice = false, holdWasm = false, deviceScale = 1, page = '',
                    form = 'Form1', ...options} = {}) {
    const gate = holdWasm ? await Gate.start(this.address, (url) => url.endsWith('.wasm')) : null;
    const url = (gate ? `${gate.address}${copy.name}/` : copy.url) + page;
    const window = new Window(await this.openPage(url, {scale: deviceScale, ...options}), copy, this);
    window.form = form;
    window.gate = gate;
    if (holdWasm) await window.untilStarted(() => !!document.querySelector('.window-place'));
    else if (expectErrorBox) await window.untilStarted(() => !!document.querySelector('dialog.error-box[open]'));
    else if (expectNotice) await window.untilStarted(() => !!document.querySelector('.notice'));
    else await window.untilShown();
    return window;
  }
}


// The program's window in one page, as a user meets it.
class Window {
  constructor(tab, copy, session) {
    this.tab = tab;
    this.copy = copy;
    this.session = session;
  }

  // The page's errors and console errors so far, or null where the engine
  // reports none (WebKit's WebDriver has no console).
  get problems() { return this.tab.problems; }

  async close() {
    for (const listener of this.listeners || []) this.session.requestListeners.delete(listener);
    await this.tab.close();
    if (this.gate) await this.gate.stop();
  }

  async evaluate(fn, ...args) { return this.tab.evaluate(fn, ...args); }

  // Counts the requests for each file of this copy that the page makes
  // from now on, by the file's name, as the server sees them.
  countRequests(counted = () => true) {
    const counts = {};
    const prefix = `/${this.copy.name}/`;
    const listener = (line) => {
      if (!line.startsWith(prefix)) return;
      const name = decodeURIComponent(line.slice(prefix.length).split('?')[0]);
      if (counted(name)) counts[name] = (counts[name] || 0) + 1;
    };
    this.session.requestListeners.add(listener);
    (this.listeners ||= []).push(listener);
    return counts;
  }

  // The same for the text files alone.
  countLoads() { return this.countRequests((name) => name.endsWith('.txt')); }

  // Where the client area's (x, y) is in the page.
  async at(x, y) {
    const origin = await this.evaluate((form) => {
      const bounds = document.querySelector(`#${form} .surface`).getBoundingClientRect();
      return {x: bounds.left, y: bounds.top};
    }, this.form);
    return {x: origin.x + x, y: origin.y + y};
  }

  // Where the centre of the first element that the selector finds is in the page.
  async centreOf(selector) {
    return this.evaluate((s) => {
      const bounds = document.querySelector(s).getBoundingClientRect();
      return {x: bounds.left + bounds.width / 2, y: bounds.top + bounds.height / 2};
    }, selector);
  }

  async keyDown(key) { await this.tab.key('down', key); }
  async keyUp(key) { await this.tab.key('up', key); }

  async press(key) {
    await this.keyDown(key);
    await this.keyUp(key);
  }

  // A key held down while the keyboard repeats its press `repeats` times,
  // then let go. Only in an engine that can repeat a key ('key repeats').
  async holdKey(key, repeats) {
    await this.keyDown(key);
    await this.repeatHeldKey(key, repeats);
  }

  // The rest of a hold whose first press came before: the keyboard's
  // repeats of the key that is down, then its release.
  async repeatHeldKey(key, repeats) {
    for (let i = 0; i < repeats; ++i) await this.keyDown(key);
    await this.keyUp(key);
  }

  async pressShiftTab() {
    await this.keyDown('Shift');
    await this.press('Tab');
    await this.keyUp('Shift');
  }

  // Types a text key by key, as a user at the keyboard.
  async type(text) { for (const character of text) await this.press(character); }

  // Moves the focus the way a script of the page would, not the user.
  async focus(id) { await this.evaluate((i) => document.getElementById(i).focus(), id); }

  // A pointer of one kind ('mouse', 'pen' or 'touch') through steps of
  // WebDriver's actions, at page coordinates.
  async pointer(kind, steps) { await this.tab.pointer(kind, steps); }

  // Presses at a page point: `count` presses of a mouse button (0 left,
  // 1 middle, 2 right), or taps of a pen or a finger.
  async pressAt(point, {button = 0, count = 1, kind = 'mouse'} = {}) {
    const steps = [{type: 'pointerMove', x: point.x, y: point.y}];
    for (let i = 0; i < count; ++i) steps.push({type: 'pointerDown', button}, {type: 'pointerUp', button});
    await this.pointer(kind, steps);
  }

  // Drags a pointer from one page point to another in a few steps.
  async drag(from, to, {kind = 'mouse', steps = 5} = {}) {
    const moves = [];
    for (let i = 1; i <= steps; ++i) {
      moves.push({type: 'pointerMove', x: from.x + (to.x - from.x) * i / steps, y: from.y + (to.y - from.y) * i / steps});
    }
    await this.pointer(kind, [{type: 'pointerMove', ...from}, {type: 'pointerDown', button: 0}, ...moves,
                              {type: 'pointerUp', button: 0}]);
  }

  static buttonNumber(button) { return {left: 0, middle: 1, right: 2}[button]; }

  // A press at the client area's (x, y), with any mouse button, or a tap.
  async click(x, y, {button = 'left', count = 1, kind = 'mouse'} = {}) {
    await this.pressAt(await this.at(x, y), {button: Window.buttonNumber(button), count, kind});
  }

  async clickElement(selector, options = {}) {
    await this.pressAt(await this.centreOf(selector), options);
  }

  // A press on the chart at its own (x, y), with any mouse button.
  async clickChart(x, y, button = 'left', clickCount = 1) {
    await this.click(Image1.left + x, Image1.top + y, {button, count: clickCount});
  }

  async clickButton() { await this.click(Button1.left + 100, Button1.top + 40); }
  async tickCheckBox() { await this.click(CheckBox1.left + 6, CheckBox1.top + 8); }

  async focused() { return this.evaluate(() => document.activeElement && document.activeElement.id); }
  async memo(name) { return this.evaluate((id) => document.getElementById(id).value, name); }
  async checked() { return this.evaluate(() => document.getElementById('CheckBox1').checked); }
  async digit() { return this.evaluate(() => document.getElementById('Label1-reader').textContent); }

  // The browser's screenshot of the page's viewport, in device pixels, as PNG bytes.
  async screenshot() { return this.tab.screenshot(); }

  // The ids of the elements that a screen reader finds with this role and name.
  async findAccessible(role, name) { return this.tab.findAccessible(role, name); }

  // The browser's accessibility node of the element with that id, as
  // screen readers get it; where session.cannot('accessibility tree').
  async accessibleNode(id) { return this.tab.accessibleNode(id); }

  // The surface's pixels in an area of client pixels, as 0xRRGGBB values:
  // for each client pixel, the device pixel of the canvas under its centre,
  // so that a test reads the same client pixels at any device pixel ratio.
  // The page's own mapping (DevicePixelsWeb.js) says which that is, at the
  // ratio the canvas was fitted to, which a zoom changes only once the
  // surface is fitted anew.
  async pixels(left, top, width, height) {
    return this.evaluate((form, l, t, w, h) => {
      const canvas = document.querySelector(`#${form} .surface`);
      const device = (v) => Module.devicePixels.under(canvas, v);
      const x0 = device(l), y0 = device(t);
      const across = device(l + w - 1) - x0 + 1, down = device(t + h - 1) - y0 + 1;
      const data = canvas.getContext('2d').getImageData(x0, y0, across, down).data;
      const out = [];
      for (let y = t; y < t + h; ++y) {
        for (let x = l; x < l + w; ++x) {
          const i = ((device(y) - y0) * across + device(x) - x0) * 4;
          out.push(data[i] << 16 | data[i + 1] << 8 | data[i + 2]);
        }
      }
      return out;
    }, this.form, left, top, width, height);
  }

  async chartPixel(x, y) { return (await this.pixels(Image1.left + x, Image1.top + y, 1, 1))[0]; }

  // Each digit's count as its bar shows it: a bar is outlined in black, so
  // its left edge is black from its top down to the baseline, its top
  // rising by pixelsPerCount a count (the chart's own placing of its bars).
  async barCounts() {
    const {barLefts, baseline, pixelsPerCount} = chartGeometry();
    const area = await this.pixels(Image1.left, Image1.top, Image1.width, baseline);
    return barLefts.map((x) => {
      let top = 0;
      while (top < baseline && area[top * Image1.width + x] !== 0x000000) ++top;
      return (baseline - top) / pixelsPerCount;
    });
  }

  // Waits until the function of the page holds; a broken test then fails
  // instead of hanging.
  async until(predicate, ...args) { await this.untilWithin(5000, predicate, ...args); }

  // The same, for as long as a page's start may take: the load of the page,
  // its fonts and the program and the program's compiling take a browser on
  // a busy machine far longer than the effect of one step.
  async untilStarted(predicate, ...args) { await this.untilWithin(60000, predicate, ...args); }

  async untilWithin(milliseconds, predicate, ...args) {
    // The answer is made a boolean in the page: an element, say, does not
    // cross every engine's protocol as something true.
    const holds = new Function('...args', `return !!(${predicate})(...args);`);
    const deadline = Date.now() + milliseconds;
    while (!(await this.evaluate(holds, ...args))) {
      if (Date.now() > deadline) throw new Error(`timed out waiting for ${predicate}`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  // The error box on top, which the user reads and confirms, or null when none is open.
  async errorBox() {
    const boxes = await this.errorBoxes();
    return boxes.length ? boxes[boxes.length - 1] : null;
  }

  // Every open error box, from the first opened to the one on top: each
  // box's texts, whether it is modal and whether it has the focus (`focused`
  // is the text of the page's focused element, as long as that is in the box).
  async errorBoxes() {
    return this.evaluate(() => [...document.querySelectorAll('dialog.error-box[open]')].map((box) => ({
      caption: box.querySelector('.caption').textContent,
      text: box.querySelector('p').textContent,
      icon: box.querySelector('img').getAttribute('src'),
      buttons: [...box.querySelectorAll('button')].map((b) => b.textContent),
      // The box itself holds the focus for its one button, which it shows as focused.
      focused: document.activeElement === box ? box.querySelector('button').textContent
        : box.contains(document.activeElement) ? document.activeElement.textContent : null,
      modal: box.matches(':modal'),
    })));
  }

  // The elements of the page, and the entries of the layer's table of the
  // elements it reaches, as many as hold an element and as many as there are.
  async elementCounts() {
    return this.evaluate(() => ({
      page: document.getElementsByTagName('*').length,
      table: Module.dom.elements.filter(Boolean).length,
      slots: Module.dom.elements.length,
    }));
  }

  // Waits until the program's window is shown.
  async untilShown() { await this.untilStarted(formShown, this.form); }

  // Lets the .wasm held back by open's holdWasm go on, and waits for the window.
  async releaseWasm() {
    this.gate.release();
    await this.untilShown();
  }

  // A finger's tap at the client area's (x, y): touch start and end there.
  async tap(x, y) { await this.click(x, y, {kind: 'touch'}); }

  // Two taps at the client area's (x, y), one straight after the other.
  async doubleTap(x, y) { await this.click(x, y, {kind: 'touch', count: 2}); }

  // A pen's tip put down and lifted at the client area's (x, y).
  async pen(x, y) { await this.click(x, y, {kind: 'pen'}); }

  // A finger put down at the client area's (x, y), moved in five steps to (toX, toY), and lifted.
  async touchDrag(x, y, toX, toY) { await this.drag(await this.at(x, y), await this.at(toX, toY), {kind: 'touch'}); }

  // The mouse's left button pressed at the client area's (x, y), moved in five steps to (toX, toY), and released.
  async mouseDrag(x, y, toX, toY) { await this.drag(await this.at(x, y), await this.at(toX, toY)); }

  // A finger put down at the client area's (x, y) and left there.
  async touchDown(x, y) {
    const point = await this.at(x, y);
    await this.pointer('touch', [{type: 'pointerMove', ...point}, {type: 'pointerDown', button: 0}]);
  }

  // The finger put down by touchDown lifted.
  async touchUp() { await this.pointer('touch', [{type: 'pointerUp', button: 0}]); }

  // From now on the page is a touch screen's: no pointer that hovers, a coarse one.
  async asTouchScreen() { await this.tab.emulateTouchScreen(); }

  // The computed value of a CSS property of the element with that id.
  async styleOf(id, property) {
    return this.evaluate((i, p) => window.getComputedStyle(document.getElementById(i)).getPropertyValue(p), id, property);
  }

  // The window's outer size, [width, height], frame included.
  async outerSize() {
    return this.evaluate(() => [document.getElementById('Form1').offsetWidth, document.getElementById('Form1').offsetHeight]);
  }

  // The text of the first element the selector finds, or null when none does.
  async text(selector) {
    return this.evaluate((s) => { const e = document.querySelector(s); return e && e.textContent; }, selector);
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
  // rendered a frame at the new ratio.
  async setDeviceScale(ratio) {
    await this.tab.setScale(ratio);
    await this.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  }

  // Takes the network away from the page and its service workers (true),
  // as from a machine with no connection, or gives it back (false).
  async setOffline(offline) { await this.tab.setOffline(offline); }

  // Opens the copy's address anew in the same tab, as a next visit does,
  // with its service worker and caches kept, and waits for the window.
  async reopen() {
    await this.tab.goto(this.copy.url);
    await this.untilShown();
  }

  // Presses marked as the keyboard's repeats of a key that this page never
  // saw go down (its first press went to what was there before, such as the
  // window beneath a box), then its release; where the engine cannot,
  // session.cannot('repeats alone').
  async repeatKeyAlone(key, repeats) { await this.tab.repeatHeldKey(key, repeats); }

  // The window's outer size made width x height by a drag of its corner,
  // in `moves` moves of the pointer.
  async resizeTo(width, height, moves = 5) {
    const corner = await this.evaluate(() => {
      const form = document.getElementById('Form1'), bounds = form.getBoundingClientRect();
      return {x: Math.round(bounds.right) - 3, y: Math.round(bounds.bottom) - 3, width: form.offsetWidth, height: form.offsetHeight};
    });
    await this.drag(corner, {x: corner.x + width - corner.width, y: corner.y + height - corner.height}, {steps: moves});
    // The canvas follows the new size by a ResizeObserver, before the next frame.
    await this.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  }

  // The open error box's OK pressed with the mouse.
  async confirmErrorBox() { await this.clickElement('dialog.error-box[open] button'); }

  // The bytes of the page's JavaScript heap in use after a garbage
  // collection, or null where the engine does not tell.
  async heapUsed() { return this.tab.heapUsed ? this.tab.heapUsed() : null; }
}

module.exports = {Session, Window, Image1, Button1, CheckBox1, site, shown, engineCannot};
