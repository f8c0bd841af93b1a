// Reads a browser's screenshot with pngjs, as {width, height, at(x, y)},
// at(x, y) being the pixel as 0xRRGGBB, the form the harness's pixel
// readers use.

'use strict';

const {PNG} = require('pngjs');

function decodePng(bytes) {
  const {width, height, data} = PNG.sync.read(Buffer.from(bytes));
  return {
    width,
    height,
    at(x, y) {
      const i = (y * width + x) * 4;
      return data[i] << 16 | data[i + 1] << 8 | data[i + 2];
    },
  };
}

module.exports = {decodePng};
