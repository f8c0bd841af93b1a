// A served TrueType face's advance widths, read from its file: the width of
// a text as the layer measures it, each character's advance at the em size
// rounded to a whole pixel, with no kerning, as raster text.

'use strict';

const fs = require('node:fs');

// A table's offset in the font file, by its tag.
function table(font, tag) {
  const count = font.readUInt16BE(4);
  for (let i = 0; i < count; ++i) {
    const entry = 12 + 16 * i;
    if (font.toString('latin1', entry, entry + 4) === tag) return font.readUInt32BE(entry + 8);
  }
  throw new Error(`no ${tag} table`);
}

// The glyph of a character by the Unicode BMP subtable (platform 3,
// encoding 1, format 4).
function glyphLookup(font) {
  const cmap = table(font, 'cmap');
  let subtable = -1;
  for (let i = 0; i < font.readUInt16BE(cmap + 2); ++i) {
    const record = cmap + 4 + 8 * i;
    if (font.readUInt16BE(record) === 3 && font.readUInt16BE(record + 2) === 1)
      subtable = cmap + font.readUInt32BE(record + 4);
  }
  if (subtable < 0 || font.readUInt16BE(subtable) !== 4) throw new Error('no Unicode subtable of format 4');
  const segments = font.readUInt16BE(subtable + 6) / 2;
  const ends = subtable + 14, starts = ends + 2 * segments + 2, deltas = starts + 2 * segments;
  const ranges = deltas + 2 * segments;
  return (code) => {
    for (let i = 0; i < segments; ++i) {
      if (code > font.readUInt16BE(ends + 2 * i)) continue;
      const start = font.readUInt16BE(starts + 2 * i);
      if (code < start) return 0;
      const delta = font.readUInt16BE(deltas + 2 * i), range = font.readUInt16BE(ranges + 2 * i);
      if (range === 0) return (code + delta) & 0xffff;
      const glyph = font.readUInt16BE(ranges + 2 * i + range + 2 * (code - start));
      return glyph === 0 ? 0 : (glyph + delta) & 0xffff;
    }
    return 0;
  };
}

// textWidth(text, emPixels) of the face in `file`.
function faceMeasure(file) {
  const font = fs.readFileSync(file);
  const unitsPerEm = font.readUInt16BE(table(font, 'head') + 18);
  const longMetrics = font.readUInt16BE(table(font, 'hhea') + 34);
  const hmtx = table(font, 'hmtx');
  const glyphOf = glyphLookup(font);
  const advance = (glyph) => font.readUInt16BE(hmtx + 4 * Math.min(glyph, longMetrics - 1));
  return (text, emPixels) => {
    let width = 0;
    for (const character of text) width += Math.round(advance(glyphOf(character.codePointAt(0))) * emPixels / unitsPerEm);
    return width;
  };
}

module.exports = {faceMeasure};
