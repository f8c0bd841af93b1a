// What the monkey checks after every step, against its model: the window is
// there, the counts add up to the presses, the bars on the screen match the
// counts, the label shows a digit just drawn, the panes hold what was
// loaded and typed, error boxes came for the failed loads only, the focus is
// where the model has it, and the credit line's row holds only the form's
// colour, pure reds and blends of the two.
// The window's state is read in one pass in the page.

'use strict';

const {chartGeometry} = require('./chart-geometry');
const {Image1} = require('./harness');
const {Label1, kWindowed, kCreditRows} = require('./monkey-model');

const kFormColour = 0xF0F0F0;
const kBlack = 0x000000, kWhite = 0xFFFFFF;

class MonkeyFailure extends Error {
  constructor(check, message) {
    super(`${check}: ${message}`);
    this.check = check;
  }
}

function fail(check, message) { throw new MonkeyFailure(check, message); }

// Set up once in the page: the error boxes shown are logged as they come,
// and the panes' expected texts are kept there, so that a long text crosses
// to the page once, not at every check.
function watchPage() {
  window.monkey = {boxes: [], texts: {}};
  new MutationObserver((records) => {
    for (const record of records) {
      for (const node of record.addedNodes) {
        if (node.matches && node.matches('dialog.error-box')) window.monkey.boxes.push(node.querySelector('p').textContent);
      }
    }
  }).observe(document.body, {childList: true});
}

// Runs in the page: the window's state, with the pixels read as the harness
// reads them (the device pixel under each client pixel's centre).
function readWindow(query) {
  const form = document.getElementById('Form1');
  const box = document.querySelector('dialog.error-box[open]');
  const active = document.activeElement;
  const state = {
    shown: !!form && getComputedStyle(form).visibility === 'visible',
    outer: [form.offsetWidth, form.offsetHeight],
    focus: active && box && box.contains(active) ? 'error box' : active && (active.id || active.tagName),
    box: box && box.querySelector('p').textContent,
    boxesShown: window.monkey.boxes.splice(0),
    digit: document.getElementById('Label1-reader').textContent,
    counts: document.getElementById('Image1-description').textContent,
    panes: {},
    elements: document.getElementsByTagName('*').length,
    table: Module.dom.elements.length,
    wasmBytes: Module.HEAPU8.length,
  };
  for (const [id, text] of Object.entries(query.texts)) window.monkey.texts[id] = text;
  for (const id of ['Memo1', 'Memo2']) {
    const expected = window.monkey.texts[id], value = document.getElementById(id).value;
    let kept = 0;
    for (let k = 0; k < value.length && kept < expected.length; ++k) if (value.charCodeAt(k) === expected.charCodeAt(kept)) ++kept;
    state.panes[id] = {length: value.length, kept, expectedLength: expected.length, start: value.slice(0, 60)};
  }
  const surface = form.querySelector('.surface');
  const image = surface.getContext('2d').getImageData(0, 0, surface.width, surface.height);
  // The client pixel's device pixel by the page's own mapping (DevicePixelsWeb.js).
  const device = (v) => Module.devicePixels.under(surface, v);
  const at = (x, y) => {
    const i = (device(y) * image.width + device(x)) * 4;
    return image.data[i] << 16 | image.data[i + 1] << 8 | image.data[i + 2];
  };
  state.columns = query.columns.map(({x, rows}) => rows.map((y) => at(x, y)));
  const foreign = new Set();
  const {top, bottom, right, excluded, allowed} = query.credit;
  for (let y = top; y < bottom; ++y) {
    for (let x = 0; x < right; ++x) {
      if (excluded.some((r) => x >= r.left && x < r.left + r.width && y >= r.top && y < r.top + r.height)) continue;
      const colour = at(x, y);
      // The engine smooths the line's glyphs into the form's colour: a blend
      // of that grey and pure reds (black among them) keeps green equal to
      // blue, and no lighter than the form's.
      const green = colour >> 8 & 0xFF, blue = colour & 0xFF;
      if ((green !== blue || green > (allowed & 0xFF)) && foreign.size < 8) foreign.add(`${colour.toString(16)} at ${x}, ${y}`);
    }
  }
  state.creditForeign = [...foreign];
  return state;
}

// The counts the chart's description tells, digit by digit.
function parseCounts(description) {
  if (!description.startsWith('Četnosti:')) return Array(10).fill(0);
  return [...description.matchAll(/(\d): (\d+)/g)].map((match) => Number(match[2]));
}

// The client rows of the chart's bars to read: visible ones, not on a row
// the credit line may have been drawn on.
function barColumns(model) {
  const {width, height} = model.client;
  const {barLefts, baseline} = chartGeometry();
  const columns = [];
  for (let digit = 0; digit < 10; ++digit) {
    const x = Image1.left + barLefts[digit];
    const rows = [];
    for (let y = Image1.top; y < Image1.top + baseline && y < height; ++y) {
      if (![...model.creditTops].some((top) => y >= top && y < top + kCreditRows)) rows.push(y);
    }
    columns.push({digit, x, rows: x < width ? rows : []});
  }
  return columns;
}

class Checker {
  constructor(window, model, {appUrl}) {
    this.window = window;
    this.model = model;
    this.appUrl = appUrl;
    this.counts = Array(10).fill(0);
    this.sentTexts = {};
  }

  static async watch(window) { await window.evaluate(watchPage); }

  // The panes' expected texts that the page does not have yet.
  textsToSend() {
    const texts = {};
    for (const [id, pane] of Object.entries(this.model.panes)) {
      if (this.sentTexts[id] !== pane.text) texts[id] = this.sentTexts[id] = pane.text;
    }
    return texts;
  }

  async read() {
    const model = this.model;
    this.columns = barColumns(model);
    const top = model.creditTop();
    return this.window.evaluate(readWindow, {
      texts: this.textsToSend(),
      columns: this.columns.map(({x, rows}) => ({x, rows})),
      credit: {
        top, bottom: Math.min(top + kCreditRows, model.client.height), right: model.client.width,
        excluded: [...Object.values(kWindowed), Label1, Image1], allowed: kFormColour,
      },
    });
  }

  // The checks of a step after which no error box is open.
  async afterStep() {
    const state = await this.read();
    this.checkWindow(state);
    this.checkBoxes(state.boxesShown, []);
    if (state.box !== null) fail('error box', `a box is open that no load asked for: ${state.box}`);
    if (state.focus !== this.model.focus) fail('focus', `the focus is on ${state.focus}, not on ${this.model.focus}`);
    return state;
  }

  // The checks while error boxes are open: the first of the failed loads
  // has its box, and nothing has been counted since.
  async whileBoxOpen(files, {justShown}) {
    const state = await this.read();
    this.checkWindow(state);
    if (justShown) this.checkBoxes(state.boxesShown, files);
    else this.checkBoxes(state.boxesShown, []);
    if (state.box === null) fail('error box', `no box is open for the failed load of ${files[0]}`);
    if (state.focus !== 'error box') fail('focus', `the open error box has no focus, ${state.focus} has it`);
    return state;
  }

  boxText(file) { return `Cannot open file "${this.appUrl}${file}". `; }

  checkBoxes(shown, files) {
    const ok = shown.length === files.length && shown.every((text, i) => text.startsWith(this.boxText(files[i])) &&
                                                             /\. .+\.$/.test(text));
    if (!ok) fail('error box', `boxes shown: ${JSON.stringify(shown)}; the failed loads: ${JSON.stringify(files)}`);
  }

  checkWindow(state) {
    const model = this.model;
    if (!state.shown) fail('alive', 'the window is not shown');
    if (state.outer.join('x') !== model.outer.join('x')) fail('alive', `the window is ${state.outer.join('x')}, not ${model.outer.join('x')}`);
    const counts = parseCounts(state.counts);
    const sum = counts.reduce((a, b) => a + b, 0);
    if (sum !== model.presses) fail('counts', `the counts ${counts} add up to ${sum}, not to the ${model.presses} presses`);
    const fell = counts.findIndex((count, digit) => count < this.counts[digit]);
    if (fell >= 0) fail('counts', `the count of ${fell} went down from ${this.counts[fell]} to ${counts[fell]}`);
    this.checkLabel(state.digit, counts);
    this.checkBars(state.columns, counts);
    this.checkPanes(state.panes);
    if (state.creditForeign.length) fail('credit line', `colours in its row neither the form's nor red: ${state.creditForeign.join('; ')}`);
    this.counts = counts;
  }

  // The label shows a digit drawn in this step, or the one it showed.
  checkLabel(digit, counts) {
    const drawn = counts.map((count, d) => count > this.counts[d] ? String(d) : null).filter((d) => d !== null);
    const ok = drawn.length ? drawn.includes(digit) : digit === this.model.digit;
    if (!ok) fail('label', `the label shows ${digit}; drawn now: [${drawn}], shown before: ${this.model.digit}`);
    this.model.digit = digit;
  }

  checkBars(columns, counts) {
    const {baseline, pixelsPerCount} = chartGeometry();
    for (const [index, {digit, rows}] of this.columns.entries()) {
      const top = baseline - pixelsPerCount * counts[digit];
      for (const [k, y] of rows.entries()) {
        const expected = y - Image1.top >= top ? kBlack : kWhite;
        if (columns[index][k] !== expected) {
          fail('bars', `the bar of ${digit} (count ${counts[digit]}) at chart row ${y - Image1.top} is ` +
                       `${columns[index][k].toString(16)}, not ${expected.toString(16)}`);
        }
      }
    }
  }

  checkPanes(panes) {
    for (const [id, read] of Object.entries(panes)) {
      const pane = this.model.panes[id];
      const fewest = pane.text.length + pane.fewest, most = pane.text.length + pane.most;
      if (read.kept !== read.expectedLength || read.length < fewest || read.length > most) {
        fail(id, `it holds ${read.length} units starting ${JSON.stringify(read.start)}, keeping ${read.kept} of the ` +
                 `${read.expectedLength} loaded; expected ${fewest} to ${most} units`);
      }
    }
  }
}

module.exports = {Checker, MonkeyFailure, fail, parseCounts};
