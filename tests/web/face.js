// A served TrueType face, read with opentype.js: its Windows metrics, and
// the width of a text as the layer measures it, each character's advance
// at the em size rounded to a whole pixel, with no kerning, as raster text.

'use strict';

const fs = require('node:fs');
const opentype = require('opentype.js');

function readFace(file) {
  const bytes = fs.readFileSync(file);
  return opentype.parse(bytes.buffer.slice(bytes.byteOffset, bytes.byteOffset + bytes.byteLength));
}

// unitsPerEm of head, usWinAscent and usWinDescent of OS/2.
function windowsMetrics(file) {
  const face = readFace(file);
  return {unitsPerEm: face.unitsPerEm, ascent: face.tables.os2.usWinAscent, descent: face.tables.os2.usWinDescent};
}

// textWidth(text, emPixels) of the face in `file`.
function faceMeasure(file) {
  const face = readFace(file);
  return (text, emPixels) => {
    let width = 0;
    for (const character of text) width += Math.round(face.charToGlyph(character).advanceWidth * emPixels / face.unitsPerEm);
    return width;
  };
}

module.exports = {faceMeasure, windowsMetrics};
