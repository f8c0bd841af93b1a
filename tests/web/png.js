// Reads a screenshot: a PNG of 8-bit grey, RGB or RGBA pixels, not
// interlaced, as browsers write them, as a grid of 0xRRGGBB values.

'use strict';

const zlib = require('node:zlib');

const bytesPerPixel = {0: 1, 2: 3, 4: 2, 6: 4};

function paeth(left, up, upLeft) {
  const estimate = left + up - upLeft;
  const toLeft = Math.abs(estimate - left), toUp = Math.abs(estimate - up), toUpLeft = Math.abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

// Undoes each row's filter in place; `data` holds the rows, each after its filter byte.
function unfilter(data, width, height, step) {
  const stride = width * step;
  const rows = [];
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const filter = data[y * (stride + 1)];
    const row = data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let i = 0; i < stride; ++i) {
      const left = i >= step ? row[i - step] : 0, up = previous[i], upLeft = i >= step ? previous[i - step] : 0;
      const predicted = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      row[i] = (row[i] + predicted) & 0xff;
    }
    rows.push(row);
    previous = row;
  }
  return rows;
}

// {width, height, at(x, y)}: the colour of a pixel as 0xRRGGBB, alpha left out.
function decodePng(bytes) {
  const buffer = Buffer.from(bytes);
  let offset = 8, header = null;
  const compressed = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset), type = buffer.toString('latin1', offset + 4, offset + 8);
    const chunk = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') header = {width: chunk.readUInt32BE(0), height: chunk.readUInt32BE(4), depth: chunk[8],
                                   colour: chunk[9], interlace: chunk[12]};
    if (type === 'IDAT') compressed.push(chunk);
    offset += 12 + length;
  }
  const step = bytesPerPixel[header.colour];
  if (header.depth !== 8 || !step || header.interlace) throw new Error('a PNG of another kind');
  const rows = unfilter(zlib.inflateSync(Buffer.concat(compressed)), header.width, header.height, step);
  const grey = header.colour === 0 || header.colour === 4;
  return {
    width: header.width,
    height: header.height,
    at(x, y) {
      const row = rows[y], i = x * step;
      return grey ? row[i] * 0x010101 : row[i] << 16 | row[i + 1] << 8 | row[i + 2];
    },
  };
}

module.exports = {decodePng};
