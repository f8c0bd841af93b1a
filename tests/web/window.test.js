// The window in the browser: its start-up state, the keyboard, the button
// and the chart's bars, and the credit line, with trusted input only.

'use strict';

const assert = require('node:assert/strict');
const {after, before, describe, test} = require('node:test');
const {Session, Image1, CheckBox1} = require('./harness');

const kBtnFace = 0xf0f0f0;

let session;
before(async () => { session = await Session.start(); });
after(async () => { await session?.stop(); });

async function opened(texts) { return session.open(session.copySite(texts)); }

describe('start-up', () => {
  test('the window opens with the introduction, the focus in Memo1 and the chart frame', async () => {
    const window = await opened();
    try {
      assert.equal(await window.focused(), 'Memo1');
      assert.match(await window.memo('Memo1'), /^NÁHODNÁ ČÍSLA – ÚVOD\n/);
      assert.equal(await window.memo('Memo2'), '');
      assert.equal(await window.digit(), '0');
      assert.equal(await window.checked(), false);
      // Both axes, from (20, 150) to (469, 150) and up to (20, 11), and no bar.
      const xAxis = await window.pixels(Image1.left + 20, Image1.top + 150, 450, 1);
      const yAxis = await window.pixels(Image1.left + 20, Image1.top + 11, 1, 140);
      assert.deepEqual([...new Set(xAxis)], [0x000000]);
      assert.deepEqual([...new Set(yAxis)], [0x000000]);
      assert.equal(await window.chartPixel(470, 150), 0xffffff);
      assert.equal(await window.chartPixel(20, 10), 0xffffff);
      assert.deepEqual(await window.barCounts(), [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]);
      // Every digit label has dark pixels in its cell at y = 170.
      for (let digit = 0; digit < 10; ++digit) {
        const cell = await window.pixels(Image1.left + 40 + 45 * digit, Image1.top + 170, 8, 13);
        assert.ok(cell.some((pixel) => pixel < 0x808080), `label ${digit}`);
      }
      // WebKit's WebDriver reports nothing of the console: the page's
      // errors are seen in Chromium and Firefox only.
      if (window.problems !== null) assert.deepEqual(window.problems, []);
    } finally {
      await window.close();
    }
  });

  test('the window is 800 x 600 with its frame, its client area laid out as designed', async () => {
    const window = await opened();
    try {
      const layout = await window.evaluate(() => {
        const form = document.getElementById('Form1');
        const client = form.querySelector('.client');
        const place = (id) => {
          const e = document.getElementById(id).closest('.checkbox') || document.getElementById(id);
          return [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight];
        };
        return {
          outer: [form.offsetWidth, form.offsetHeight],
          client: [client.clientWidth, client.clientHeight],
          title: document.title,
          caption: form.querySelector('.caption').textContent,
          icon: document.querySelector('link[rel=icon]').getAttribute('href'),
          controls: ['Memo1', 'Memo2', 'Button1', 'CheckBox1'].map(place),
        };
      });
      assert.deepEqual(layout.outer, [800, 600]);
      assert.deepEqual(layout.client, [792, 566]);
      assert.equal(layout.title, 'Náhodná čísla');
      assert.equal(layout.caption, 'Náhodná čísla');
      assert.equal(layout.icon, 'nahodna-cisla-16.png');
      assert.deepEqual(layout.controls, [[8, 8, 776, 201], [8, 448, 776, 102], [8, 224, 216, 81], [8, 425, 201, 17]]);
    } finally {
      await window.close();
    }
  });
});

describe('keyboard', () => {
  test('Tab and Shift+Tab go round the four controls and never leave the window', async () => {
    const window = await opened();
    try {
      const forwards = [];
      for (let i = 0; i < 5; ++i) {
        await window.press('Tab');
        forwards.push(await window.focused());
      }
      assert.deepEqual(forwards, ['Memo2', 'Button1', 'CheckBox1', 'Memo1', 'Memo2']);
      const backwards = [];
      for (let i = 0; i < 5; ++i) {
        await window.pressShiftTab();
        backwards.push(await window.focused());
      }
      assert.deepEqual(backwards, ['Memo1', 'CheckBox1', 'Button1', 'Memo2', 'Memo1']);
    } finally {
      await window.close();
    }
  });

  test('Esc does nothing, in a memo or on the button', async () => {
    const window = await opened();
    try {
      const introduction = await window.memo('Memo1');
      await window.press('Escape');
      assert.equal(await window.focused(), 'Memo1');
      assert.equal(await window.memo('Memo1'), introduction);
      await window.press('Tab');
      await window.press('Tab');
      await window.press('Escape');
      assert.equal(await window.focused(), 'Button1');
      assert.deepEqual(await window.barCounts(), [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]);
      assert.equal(await window.evaluate(() => document.querySelector('dialog')), null);
    } finally {
      await window.close();
    }
  });

  test('Space and Enter on the button draw; Enter in a memo breaks the line; Space ticks the box', async () => {
    const window = await opened();
    try {
      await window.press('Tab');
      await window.press('Enter');
      assert.equal(await window.memo('Memo2'), '\n');
      await window.press('Tab');
      await window.press('Space');
      const afterSpace = await window.barCounts();
      assert.equal(afterSpace.reduce((a, b) => a + b), 1);
      await window.press('Enter');
      const afterEnter = await window.barCounts();
      assert.equal(afterEnter.reduce((a, b) => a + b), 2);
      assert.equal(afterEnter[Number(await window.digit())] > 0, true);
      await window.press('Tab');
      await window.press('Space');
      assert.equal(await window.checked(), true);
      await window.press('Enter');
      assert.equal(await window.checked(), true);
      // A press anywhere on the control toggles it, past the end of its caption too.
      await window.click(CheckBox1.left + 195, CheckBox1.top + 8);
      assert.equal(await window.checked(), false);
      assert.equal(await window.focused(), 'CheckBox1');
    } finally {
      await window.close();
    }
  });
});

describe('chart', () => {
  test('every press grows the drawn digit\'s bar by two pixels', async () => {
    const window = await opened();
    try {
      const counts = [0, 0, 0, 0, 0, 0, 0, 0, 0, 0];
      for (let press = 0; press < 25; ++press) {
        await window.clickButton();
        ++counts[Number(await window.digit())];
        assert.deepEqual(await window.barCounts(), counts, `after press ${press + 1}`);
      }
      // The bar of digit d spans x = 35 + 45d to 44 + 45d, outlined, white inside.
      const digit = counts.findIndex((count) => count >= 2);
      if (digit >= 0) {
        const top = 150 - 2 * counts[digit];
        const row = await window.pixels(Image1.left + 34 + 45 * digit, Image1.top + top + 1, 12, 1);
        assert.deepEqual(row, [0xffffff, 0, ...Array(8).fill(0xffffff), 0, 0xffffff]);
      }
    } finally {
      await window.close();
    }
  });
});

describe('the middle button', () => {
  // Chromium on X11 pastes the system's selection, here a word selected in
  // the introduction, into the focused pane when the middle button is let
  // go, over any part of the page.
  test('pressed on the form or the chart, pastes nothing into the pane with the focus', async () => {
    const window = await opened();
    try {
      await window.click(60, 15, {count: 2});
      await window.press('Tab');
      assert.equal(await window.focused(), 'Memo2');
      for (const [x, y] of [[124, 214], [Image1.left + 300, Image1.top + 80]]) {
        await window.click(x, y, {button: 'middle'});
      }
      assert.equal(await window.memo('Memo2'), '');
      assert.equal(await window.focused(), 'Memo2');
    } finally {
      await window.close();
    }
  });
});

describe('credit line', () => {
  test('is typed under the lower pane, one cell of Courier New every tick', async () => {
    const window = await opened();
    try {
      // Ticks 1 to 20 draw at x = 264, 278, ..., 530 and y = 552.
      await window.untilPixels(530, 552, 14, 12, (cell) => cell.some((pixel) => (pixel >> 16) < 0x80));
      const line = await window.pixels(250, 552, 300, 12);
      assert.ok(line.some((pixel) => pixel !== kBtnFace));
      // Nothing of the line lies left of its first cell.
      const left = await window.pixels(240, 552, 24, 12);
      assert.deepEqual([...new Set(left)], [kBtnFace]);
    } finally {
      await window.close();
    }
  });

  test('follows the window\'s size when the learner drags its corner', async () => {
    const window = await opened();
    try {
      const corner = await window.evaluate(() => {
        const bounds = document.getElementById('Form1').getBoundingClientRect();
        return {x: bounds.right - 3, y: bounds.bottom - 3};
      });
      await window.drag(corner, {x: corner.x + 60, y: corner.y + 40});
      const size = await window.evaluate(() => {
        const form = document.getElementById('Form1');
        return [form.offsetWidth, form.offsetHeight];
      });
      assert.deepEqual(size, [860, 640]);
      // Neither the drag nor a press on the frame's edge takes the focus away.
      assert.equal(await window.focused(), 'Memo1');
      await window.pressAt({x: corner.x - 797 + 1, y: corner.y - 300});
      assert.equal(await window.focused(), 'Memo1');
      // At 860 x 640 the line starts at x = 430 - 136 = 294, y = 592.
      await window.untilPixels(294, 592, 14 * 20, 12,
                               (line) => line.some((pixel) => (pixel >> 16) < 0x80 && (pixel >> 8 & 0xff) < 0x80));
      // The controls stay where they were.
      const memo = await window.evaluate(() => {
        const e = document.getElementById('Memo2');
        return [e.offsetLeft, e.offsetTop, e.offsetWidth, e.offsetHeight];
      });
      assert.deepEqual(memo, [8, 448, 776, 102]);
    } finally {
      await window.close();
    }
  });
});
