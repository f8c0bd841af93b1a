// A finger, a pen and the mouse on the window: presses on the chart, taps on
// the button and the check box, the focus a press gives them, the corner
// that resizes the window, and no hover colour left behind by a tap.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const {after, before, describe, test} = require('node:test');
const {Session, Image1, Button1, CheckBox1, site, shown} = require('./harness');

let session;
before(async () => { session = await Session.start(); });
after(async () => { await session?.stop(); });

const drawn = async (window) => (await window.barCounts()).reduce((a, b) => a + b);

describe('chart', () => {
  const presses = [
    {what: 'a finger\'s tap on row 100', y: 100, file: 't10_Img1.txt', input: 'touch', press: (w, x, y) => w.tap(x, y)},
    {what: 'a finger\'s tap on row 170', y: 170, file: 't10_Img1_dole.txt', input: 'touch', press: (w, x, y) => w.tap(x, y)},
    {what: 'a pen on row 100', y: 100, file: 't10_Img1.txt', input: 'pen', press: (w, x, y) => w.pen(x, y)},
    {what: 'a pen on row 170', y: 170, file: 't10_Img1_dole.txt', input: 'pen', press: (w, x, y) => w.pen(x, y)},
  ];
  for (const press of presses) {
    test(`${press.what} is one press there, which shows ${press.file}`, async (t) => {
      if (session.skipWithout(t, press.input)) return;
      const window = await session.open(session.copySite());
      try {
        await window.tickCheckBox();
        const loads = window.countLoads();
        await press.press(window, Image1.left + 300, Image1.top + press.y);
        await window.until(() => document.getElementById('Memo2').value !== '');
        assert.equal(await window.memo('Memo2'), shown(press.file));
        // The mouse events that follow a touch press nothing more.
        await window.tickCheckBox();
        await window.tickCheckBox();
        assert.deepEqual(loads, {[press.file]: 1});
        assert.equal(await window.focused(), 'CheckBox1');
      } finally {
        await window.close();
      }
    });
  }

  test('a finger presses when it touches, before it is lifted', async (t) => {
    if (session.skipWithout(t, 'touch')) return;
    const window = await session.open(session.copySite());
    try {
      await window.tickCheckBox();
      const loads = window.countLoads();
      await window.touchDown(Image1.left + 300, Image1.top + 170);
      await window.until(() => document.getElementById('Memo2').value !== '');
      await window.touchUp();
      assert.equal(await window.memo('Memo2'), shown('t10_Img1_dole.txt'));
      await window.tickCheckBox();
      await window.tickCheckBox();
      assert.deepEqual(loads, {'t10_Img1_dole.txt': 1});
    } finally {
      await window.close();
    }
  });

  test('a double tap is two presses', async (t) => {
    if (session.skipWithout(t, 'touch')) return;
    const window = await session.open(session.copySite());
    try {
      await window.tickCheckBox();
      const loads = window.countLoads();
      await window.doubleTap(Image1.left + 300, Image1.top + 100);
      await window.until(() => document.getElementById('Memo2').value !== '');
      await window.tickCheckBox();
      await window.tickCheckBox();
      assert.deepEqual(loads, {'t10_Img1.txt': 2});
    } finally {
      await window.close();
    }
  });
});

// The rule that marks a tap as the second of a double tap, on the page's
// own side of the element handles (DomWeb.js), with taps of its own timing.
describe('double tap rule', () => {
  const context = {Module: {}};
  vm.runInNewContext(fs.readFileSync(path.join(__dirname, '..', '..', 'platform', 'web', 'DomWeb.js'), 'utf8'), context);
  const cases = [
    {what: 'two taps at one place', taps: [[0, 10, 10], [200, 10, 10]], doubles: [false, true]},
    {what: 'the second 500 ms after the first', taps: [[0, 10, 10], [500, 10, 10]], doubles: [false, true]},
    {what: 'the second later than 500 ms', taps: [[0, 10, 10], [501, 10, 10]], doubles: [false, false]},
    {what: 'the second 8 pixels off each way', taps: [[0, 10, 10], [100, 18, 2]], doubles: [false, true]},
    {what: 'the second 9 pixels off', taps: [[0, 10, 10], [100, 19, 10]], doubles: [false, false]},
    {what: 'three taps: the third starts anew', taps: [[0, 10, 10], [100, 10, 10], [200, 10, 10], [300, 10, 10]],
     doubles: [false, true, false, true]},
    {what: 'a late tap starts anew', taps: [[0, 10, 10], [900, 10, 10], [1000, 10, 10]], doubles: [false, false, true]},
  ];
  for (const c of cases) {
    test(c.what, () => {
      const isDoubleTap = context.Module.dom.doubleTaps();
      assert.deepEqual(c.taps.map(([timeStamp, clientX, clientY]) => isDoubleTap({timeStamp, clientX, clientY})), c.doubles);
    });
  }
});

describe('button and check box', () => {
  const presses = [
    {what: 'a tap', input: 'touch', press: (w, x, y) => w.tap(x, y)},
    {what: 'a click', press: (w, x, y) => w.click(x, y)},
    {what: 'a pen', input: 'pen', press: (w, x, y) => w.pen(x, y)},
  ];
  for (const press of presses) {
    test(`${press.what} draws and ticks, and gives the focus that Space then uses`, async (t) => {
      if (press.input && session.skipWithout(t, press.input)) return;
      const window = await session.open(session.copySite());
      try {
        await press.press(window, Button1.left + 100, Button1.top + 40);
        assert.equal(await drawn(window), 1);
        assert.equal(await window.focused(), 'Button1');
        await window.press('Space');
        assert.equal(await drawn(window), 2);
        // On the box and on its caption.
        await press.press(window, CheckBox1.left + 6, CheckBox1.top + 8);
        assert.equal(await window.checked(), true);
        assert.equal(await window.focused(), 'CheckBox1');
        await window.press('Space');
        assert.equal(await window.checked(), false);
        await press.press(window, Button1.left + 100, Button1.top + 40);
        await press.press(window, CheckBox1.left + 120, CheckBox1.top + 8);
        assert.equal(await window.checked(), true);
        assert.equal(await window.focused(), 'CheckBox1');
      } finally {
        await window.close();
      }
    });
  }

  // Chromium shows a tap's press for at least 150 ms and then ends the
  // control's pressed state, with which the browser's click at the release
  // of a Space pressed meanwhile was lost. The Space is held as a person's
  // press lasts, so that the tap's press ends while it is down.
  const quickSpaces = [
    {what: 'the button draws', x: Button1.left + 100, y: Button1.top + 40, after: (w) => drawn(w), expected: 2},
    {what: 'the check box toggles', x: CheckBox1.left + 6, y: CheckBox1.top + 8, after: (w) => w.checked(), expected: false},
  ];
  for (const c of quickSpaces) {
    test(`a Space held from straight after a tap: ${c.what} again`, async (t) => {
      if (session.skipWithout(t, 'touch')) return;
      const window = await session.open(session.copySite());
      try {
        await window.tap(c.x, c.y);
        await window.keyDown('Space');
        await new Promise((resolve) => setTimeout(resolve, 300));
        await window.keyUp('Space');
        assert.equal(await c.after(window), c.expected);
      } finally {
        await window.close();
      }
    });
  }

  test('the error box hands the focus back to the clicked button, on which Space draws again', async () => {
    const window = await session.open(session.copySite({'t10_Butt1.txt': null}));
    try {
      await window.tickCheckBox();
      await window.clickButton();
      await window.until(() => document.querySelector('dialog.error-box[open]'));
      await window.press('Enter');
      assert.equal(await window.errorBox(), null);
      assert.equal(await window.focused(), 'Button1');
      await window.press('Space');
      assert.equal(await drawn(window), 2);
    } finally {
      await window.close();
    }
  });

  test('after a tap on a touch screen the button keeps its own colour', async (t) => {
    if (session.skipWithout(t, 'touch', 'touch screen')) return;
    const window = await session.open(session.copySite());
    try {
      await window.asTouchScreen();
      const colour = await window.styleOf('Button1', 'background-color');
      await window.tap(Button1.left + 100, Button1.top + 40);
      assert.equal(await drawn(window), 1);
      // The pressed look lasts a moment past the tap.
      await window.until(() => !document.getElementById('Button1').matches(':active'));
      assert.equal(await window.styleOf('Button1', 'background-color'), colour);
    } finally {
      await window.close();
    }
  });
});

describe('the window\'s corner', () => {
  // The corner's point 3 pixels inside the frame, in client pixels: the
  // client area starts 4 pixels right of the window's left edge and 30
  // below its top, and the window is 800 x 600.
  const corner = {x: 800 - 4 - 3, y: 600 - 30 - 3};
  const drags = [
    {what: 'a finger', input: 'touch', drag: (w, x, y, toX, toY) => w.touchDrag(x, y, toX, toY), press: (w, x, y) => w.tap(x, y)},
    {what: 'the mouse', drag: (w, x, y, toX, toY) => w.mouseDrag(x, y, toX, toY), press: (w, x, y) => w.click(x, y)},
  ];
  for (const drag of drags) {
    test(`${drag.what} resizes the window by it, the focus staying where it was`, async (t) => {
      if (drag.input && session.skipWithout(t, drag.input)) return;
      const window = await session.open(session.copySite());
      try {
        await drag.drag(window, corner.x, corner.y, corner.x + 60, corner.y + 40);
        assert.deepEqual(await window.outerSize(), [860, 640]);
        assert.equal(await window.focused(), 'Memo1');
        // Nor does a press on the frame's left edge take it.
        await drag.press(window, -3, 300);
        assert.equal(await window.focused(), 'Memo1');
        // The surface follows: at 860 x 640 the credit line starts at x = 294, y = 592.
        await window.until(() => {
          const data = document.querySelector('#Form1 .surface').getContext('2d').getImageData(294, 592, 14 * 20, 12).data;
          for (let i = 0; i < data.length; i += 4) if (data[i] < 0x80 && data[i + 1] < 0x80) return true;
          return false;
        });
        // Back smaller than the window's least size, which holds.
        await drag.drag(window, corner.x + 60, corner.y + 40, corner.x - 760, corner.y - 600);
        assert.deepEqual(await window.outerSize(), [120, 60]);
      } finally {
        await window.close();
      }
    });
  }
});
