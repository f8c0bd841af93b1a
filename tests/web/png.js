// Reads a browser's screenshot: a PNG of 8-bit RGB or RGBA, not
// interlaced, which is what the engines' screenshots are. Each pixel comes
// out as 0xRRGGBB, the form the harness's pixel readers use.

'use strict';

const zlib = require('node:zlib');

const kSignature = Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]);

function chunks(png) {
  const found = [];
  for (let at = kSignature.length; at < png.length;) {
    const length = png.readUInt32BE(at);
    found.push({type: png.toString('latin1', at + 4, at + 8), data: png.subarray(at + 8, at + 8 + length)});
    at += 12 + length;
  }
  return found;
}

function paeth(left, up, upLeft) {
  const estimate = left + up - upLeft;
  const toLeft = Math.abs(estimate - left), toUp = Math.abs(estimate - up), toUpLeft = Math.abs(estimate - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return left;
  return toUp <= toUpLeft ? up : upLeft;
}

// Undoes each row's filter in place; `bytes` is the inflated stream.
function unfilter(bytes, stride, height, channels) {
  const rows = [];
  let previous = new Uint8Array(stride);
  for (let y = 0; y < height; ++y) {
    const start = y * (stride + 1);
    const filter = bytes[start];
    const row = bytes.subarray(start + 1, start + 1 + stride);
    for (let i = 0; i < stride; ++i) {
      const left = i >= channels ? row[i - channels] : 0;
      const up = previous[i];
      const upLeft = i >= channels ? previous[i - channels] : 0;
      const predictor = [0, left, up, (left + up) >> 1, paeth(left, up, upLeft)][filter];
      row[i] = (row[i] + predictor) & 0xff;
    }
    rows.push(row);
    previous = row;
  }
  return rows;
}

// The picture as {width, height, at(x, y)}, at(x, y) being 0xRRGGBB.
function decodePng(png) {
  png = Buffer.from(png);
  if (!png.subarray(0, 8).equals(kSignature)) throw new Error('not a PNG');
  const all = chunks(png);
  const header = all.find((chunk) => chunk.type === 'IHDR').data;
  const width = header.readUInt32BE(0), height = header.readUInt32BE(4);
  const depth = header[8], colourType = header[9], interlace = header[12];
  const channels = {2: 3, 6: 4}[colourType];
  if (depth !== 8 || !channels || interlace !== 0) throw new Error(`unsupported PNG: depth ${depth}, type ${colourType}`);
  const stream = zlib.inflateSync(Buffer.concat(all.filter((chunk) => chunk.type === 'IDAT').map((chunk) => chunk.data)));
  const rows = unfilter(stream, width * channels, height, channels);
  return {
    width,
    height,
    at(x, y) {
      const row = rows[y], i = x * channels;
      return row[i] << 16 | row[i + 1] << 8 | row[i + 2];
    },
  };
}

module.exports = {decodePng};
