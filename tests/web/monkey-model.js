// What the monkey expects of the window: the places of its parts, and the
// state that its actions lead to (presses, the check box, the focus, the
// panes' texts, the size, the rows the credit line may have been drawn on).

'use strict';

const {chartGeometry} = require('./chart-geometry');
const {Image1, Button1, CheckBox1} = require('./harness');

const Memo1 = {left: 8, top: 8, width: 776, height: 201};
const Memo2 = {left: 8, top: 448, width: 776, height: 102};
const Label1 = {left: 88, top: 311, width: 52, height: 116};
// The part of the check box that a press toggles wherever the design puts it.
const CheckSquare = {left: CheckBox1.left + 2, top: CheckBox1.top + 2, width: 11, height: 13};
const kWindowed = {Memo1, Memo2, Button1, CheckBox1};
const kTabOrder = ['Memo1', 'Memo2', 'Button1', 'CheckBox1'];
// The frame round the client area, and the window's corner that resizes
// it: 20 x 20 pixels inside the window's border, over the client area's
// last 17 x 17.
const kFrame = {width: 8, height: 34};
const kGripInside = 17;
// The credit line's cells are 13 rows high, from the outer height less 48.
const kCreditRows = 13;
const kCreditAbove = 48;
const kDefaultSize = [800, 600];

function inside(rect, x, y) {
  return x >= rect.left && x < rect.left + rect.width && y >= rect.top && y < rect.top + rect.height;
}

function inset(rect, by) {
  return {left: rect.left + by, top: rect.top + by, width: rect.width - 2 * by, height: rect.height - 2 * by};
}

function intersection(a, b) {
  const left = Math.max(a.left, b.left), top = Math.max(a.top, b.top);
  const right = Math.min(a.left + a.width, b.left + b.width), bottom = Math.min(a.top + a.height, b.top + b.height);
  return right > left && bottom > top ? {left, top, width: right - left, height: bottom - top} : null;
}

// The fragment that a press on the chart at page row Y loads: the bars'
// own down to the baseline row, the axis labels' below it.
function chartFragmentAt(y) {
  return y - Image1.top <= chartGeometry().baseline ? 't10_Img1.txt' : 't10_Img1_dole.txt';
}

// A text pane's expected text: the last text loaded into it, which it keeps
// as a subsequence, and between `fewest` and `most` units typed since.
function paneHolding(text) { return {text, fewest: 0, most: 0}; }

class Model {
  constructor(files, introduction, digit) {
    this.files = files;
    this.presses = 0;
    this.checked = false;
    this.focus = 'Memo1';
    this.outer = [...kDefaultSize];
    this.panes = {Memo1: paneHolding(introduction), Memo2: paneHolding('')};
    this.digit = digit;
    this.creditTops = new Set([this.creditTop()]);
    // The loads that fail during the step being played, in order.
    this.failedLoads = [];
  }

  get client() { return {left: 0, top: 0, width: this.outer[0] - kFrame.width, height: this.outer[1] - kFrame.height}; }

  creditTop() { return this.outer[1] - kCreditAbove; }

  // The part of a rectangle that the window shows and that is not under its corner.
  visible(rect) { return intersection(rect, this.client); }

  underGrip(x, y) {
    const {width, height} = this.client;
    return x >= width - kGripInside && y >= height - kGripInside;
  }

  // Whether the step's loads have failed so far: the input after a failed
  // one would meet the error box.
  get boxOpen() { return this.failedLoads.length > 0; }

  press() {
    ++this.presses;
    if (this.checked) this.load('t10_Butt1.txt');
  }

  pressChart(y) {
    if (this.checked) this.load(chartFragmentAt(y));
  }

  // Whether a load of the file fails when the check box is as it is.
  loadFails(file) { return this.checked && !!this.files.load(file).fails; }

  load(file) {
    const loaded = this.files.load(file);
    if (loaded.fails) this.failedLoads.push(file);
    else this.panes.Memo2 = paneHolding(loaded.text);
  }

  toggle() { this.checked = !this.checked; }

  typed(fewest, most = fewest) {
    const pane = this.panes[this.focus];
    if (!pane) return;
    pane.fewest += fewest;
    pane.most += most;
  }

  moveFocus(backwards, times = 1) {
    for (let i = 0; i < times; ++i) {
      const at = kTabOrder.indexOf(this.focus);
      this.focus = kTabOrder[(at + (backwards ? kTabOrder.length - 1 : 1)) % kTabOrder.length];
    }
  }

  // The corner is dragged in a few moves, and the timer may tick at any
  // height that the window passes through on the way (to within a pixel
  // of where the pointer was, as the engine rounds it).
  resize(width, height, moves = 1) {
    const from = this.outer[1];
    for (let move = 1; move <= moves; ++move) {
      const passed = Math.round(from + (height - from) * move / moves);
      for (const near of [passed - 1, passed, passed + 1]) this.creditTops.add(near - kCreditAbove);
    }
    this.outer = [width, height];
    this.creditTops.add(this.creditTop());
  }

  repainted() { this.creditTops = new Set([this.creditTop()]); }
}

module.exports = {
  Model, Memo1, Memo2, Label1, CheckSquare, kWindowed, kDefaultSize, kCreditRows, chartFragmentAt, inside, inset,
  intersection,
};
