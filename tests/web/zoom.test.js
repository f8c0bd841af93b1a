// The window at the screen's device pixel ratios: the digit the canvas
// paints as sharp as the browser's own text beside it, the chart's raster
// on whole device pixels with solid axes, and a zoom change painted anew
// at the new ratio. The pictures are the browser's screenshots, which
// include whatever scaling the browser itself does.

'use strict';

const {describe, test, before, after} = require('node:test');
const assert = require('node:assert/strict');
const {Session, Image1, engineCannot} = require('./harness.js');
const {decodePng} = require('./png.js');

// Below 1 a device pixel lies under more than one client pixel (a zoom out).
const kRatios = [0.75, 1, 1.25, 1.5, 2, 3];
const Label1 = {left: 88, top: 311, width: 52, height: 116};
// Memo1's text, inside its border.
const Memo1Text = {left: 12, top: 12, width: 768, height: 193};
// The chart's axes in its own pixels: along y = 150 from x = 20, and along
// x = 20 up from y = 150; their ends are left out, where the axes meet.
const kAxisY = 150, kAxisX = 20;

let session;
// The chart's raster of a window just opened, read at ratio 1.
let freshChart;

before(async () => {
  session = await Session.start();
  const window = await session.open(session.copySite());
  try {
    freshChart = await chartRaster(window);
  } finally {
    await window.close();
  }
});
after(async () => { await session?.stop(); });

async function chartRaster(window) {
  return window.pixels(Image1.left, Image1.top, Image1.width, Image1.height);
}

// The screenshot, and where a client pixel's device pixels begin in it.
async function screenshot(window, ratio) {
  const picture = decodePng(await window.screenshot());
  const origin = await window.at(0, 0);
  picture.device = (x, y) => ({x: Math.floor((origin.x + x) * ratio), y: Math.floor((origin.y + y) * ratio)});
  return picture;
}

// The device pixels of a line across an axis at a place along it: a solid
// axis is only black and white there, black on the same pixels all along.
function axisCrossings(picture, ratio, along) {
  const crossings = [];
  for (const point of along) {
    const start = picture.device(point.x - 3 * point.dx, point.y - 3 * point.dy);
    const crossing = [];
    for (let i = 0; i < Math.ceil(7 * ratio); ++i)
      crossing.push(picture.at(start.x + i * point.dx, start.y + i * point.dy));
    crossings.push(crossing);
  }
  return crossings;
}

// How many device pixels an edge of dark text on a light ground spans: for
// each grey pixel (neither ground nor ink), the run of grey it is in, along
// its row or its column, whichever is shorter (an edge is crossed the short
// way), averaged. A browser's own text has edges of about one pixel; text
// the browser stretched has edges as wide as the stretch.
function edgeWidth(picture, area) {
  const from = picture.device(area.left, area.top), to = picture.device(area.left + area.width, area.top + area.height);
  const width = to.x - from.x, height = to.y - from.y;
  const lightness = (pixel) => ((pixel >> 16) + (pixel >> 8 & 0xff) + (pixel & 0xff)) / 3;
  const counts = new Map();
  for (let y = from.y; y < to.y; ++y)
    for (let x = from.x; x < to.x; ++x) counts.set(picture.at(x, y), (counts.get(picture.at(x, y)) || 0) + 1);
  const ground = lightness([...counts].sort((a, b) => b[1] - a[1])[0][0]);
  const grey = (x, y) => {
    const l = lightness(picture.at(from.x + x, from.y + y));
    return l < ground - 12 && l > 64;
  };
  // The length of the grey run through each pixel, along x or along y.
  const runs = (along, across, at) => {
    const lengths = new Map();
    for (let j = 0; j < across; ++j) {
      for (let i = 0; i < along;) {
        let end = i;
        while (end < along && grey(...at(end, j))) ++end;
        for (let k = i; k < end; ++k) lengths.set(at(k, j).join(), end - i);
        i = Math.max(end, i + 1);
      }
    }
    return lengths;
  };
  const rows = runs(width, height, (i, j) => [i, j]);
  const columns = runs(height, width, (i, j) => [j, i]);
  assert.ok(rows.size > 0, 'no text in the area');
  let total = 0;
  for (const [pixel, length] of rows) total += Math.min(length, columns.get(pixel));
  return total / rows.size;
}

function assertSolidAxes(picture, ratio) {
  const alongX = [], alongY = [];
  // Between the bars, whose outlines stand on the x axis.
  for (let digit = 0; digit < 10; ++digit) {
    for (const x of [50, 57, 64, 71].map((offset) => 45 * digit + offset))
      if (x < kAxisX + 445) alongX.push({x: Image1.left + x, y: Image1.top + kAxisY, dx: 0, dy: 1});
  }
  for (let y = kAxisY - 5; y > kAxisY - 135; y -= 7) alongY.push({x: Image1.left + kAxisX, y: Image1.top + y, dx: 1, dy: 0});
  for (const [name, along] of [['x axis', alongX], ['y axis', alongY]]) {
    const crossings = axisCrossings(picture, ratio, along);
    const colours = new Set(crossings.flat());
    assert.deepEqual([...colours].sort(), [0x000000, 0xffffff], `${name}: only black and white across it`);
    const black = crossings.map((crossing) => crossing.map((pixel) => (pixel === 0 ? 1 : 0)).join(''));
    assert.equal(new Set(black).size, 1, `${name}: black on the same device pixels all along`);
    const width = black[0].split('').filter((c) => c === '1').length;
    assert.ok(width >= Math.max(1, Math.floor(ratio)) && width <= Math.ceil(ratio), `${name}: ${width} device pixels wide`);
  }
}

// The chart in the screenshot is the raster in its own pixels: at a whole
// ratio each raster pixel is ratio x ratio device pixels of its colour; at
// any ratio no colour shows that the raster does not have.
function assertChartIsRaster(picture, ratio, raster) {
  const origin = picture.device(Image1.left, Image1.top);
  if (Number.isInteger(ratio)) {
    for (let y = 0; y < Image1.height * ratio; ++y) {
      for (let x = 0; x < Image1.width * ratio; ++x) {
        const expected = raster[Math.floor(y / ratio) * Image1.width + Math.floor(x / ratio)];
        const shown = picture.at(origin.x + x, origin.y + y);
        if (shown !== expected) assert.fail(`device pixel ${x}, ${y} of the chart is ${shown.toString(16)}, not ${expected.toString(16)}`);
      }
    }
    return;
  }
  const own = new Set(raster);
  const end = picture.device(Image1.left + Image1.width - 1, Image1.top + Image1.height - 1);
  for (let y = origin.y + 2; y < end.y; ++y) {
    for (let x = origin.x + 2; x < end.x; ++x)
      if (!own.has(picture.at(x, y))) assert.fail(`device pixel ${x}, ${y} shows ${picture.at(x, y).toString(16)}, not in the raster`);
  }
}

// The digit's edges no wider than those of the pane's text beside it. At
// a high ratio that small text is nearly all ink and ground, and edges of
// a pixel and a half are as sharp as the digit's slanted strokes come.
function assertDigitSharp(picture) {
  const digit = edgeWidth(picture, Label1);
  const text = edgeWidth(picture, Memo1Text);
  assert.ok(digit <= Math.max(text, 1.5),
            `the digit's edges span ${digit.toFixed(2)} device pixels, the pane's text's ${text.toFixed(2)}`);
}

describe('the window at a device pixel ratio', () => {
  for (const ratio of kRatios) {
    describe(`of ${ratio}`, {skip: engineCannot(`ratio ${ratio}`) || false}, () => {
      let window, picture;
      before(async () => {
        window = await session.open(session.copySite(), {deviceScale: ratio});
        picture = await screenshot(window, ratio);
      });
      after(async () => { await window.close(); });

      test('shows the chart\'s axes as solid black lines on whole device pixels', () => {
        assertSolidAxes(picture, ratio);
      });

      test('shows the chart\'s raster in its own pixels, each on whole device pixels', () => {
        assertChartIsRaster(picture, ratio, freshChart);
      });

      test('paints the digit as sharp as the pane\'s text', () => {
        assertDigitSharp(picture);
      });

      // Where each client pixel has device pixels of its own.
      if (ratio >= 1) {
        test('reads back the same client pixels as at ratio 1', async () => {
          assert.deepEqual(await chartRaster(window), freshChart);
          assert.deepEqual(await window.barCounts(), [0, 0, 0, 0, 0, 0, 0, 0, 0, 0]);
        });
      }
    });
  }
});

describe('a zoom change', () => {
  test('paints the surface anew at the new ratio, each time', {skip: engineCannot('zoom') || false}, async () => {
    const window = await session.open(session.copySite());
    try {
      for (let press = 0; press < 3; ++press) await window.clickButton();
      const counts = await window.barCounts();
      assert.equal(counts.reduce((a, b) => a + b), 3);
      const chart = await chartRaster(window);
      for (const ratio of [2, 1.5, 3, 0.75, 1]) {
        await window.setDeviceScale(ratio);
        const picture = await screenshot(window, ratio);
        assertSolidAxes(picture, ratio);
        assertChartIsRaster(picture, ratio, chart);
        assertDigitSharp(picture);
        if (ratio >= 1) assert.deepEqual(await window.barCounts(), counts, `at ratio ${ratio}`);
      }
    } finally {
      await window.close();
    }
  });
});
