// The window's text as it was designed on Windows: the served Tahoma at its
// size, with neither kerning nor ligatures; a pane's lines broken where the
// layer's measure breaks them; the accents of a pane's first line inside the
// pane; the check box's caption whole. Read from the page and from
// screenshots, so that it holds in any engine.

'use strict';

const assert = require('node:assert/strict');
const path = require('node:path');
const {after, before, describe, test} = require('node:test');
const {Session, site} = require('./harness');
const {decodePng} = require('./png');
const {faceMeasure} = require('./face');

const textWidth = faceMeasure(path.join(site, 'fonts', 'tahoma.ttf'));
// The panes' lines stand one text cell of Tahoma 11px apart.
const lineHeight = 13;

let session;
before(async () => { session = await Session.start(); });
after(async () => { await session?.stop(); });

// A text file as the program reads it best: UTF-8 with its mark, CR LF breaks.
const textFile = (lines) => `\uFEFF${lines.join('\r\n')}\r\n`;

// The content box of an element (its inside without padding), in client pixels.
async function contentBox(window, selector) {
  const box = await window.evaluate((chosen) => {
    const element = document.querySelector(chosen);
    const style = getComputedStyle(element);
    const bounds = element.getBoundingClientRect();
    const left = bounds.left + element.clientLeft + parseFloat(style.paddingLeft);
    const top = bounds.top + element.clientTop + parseFloat(style.paddingTop);
    return {left, top, width: element.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight)};
  }, selector);
  const origin = await window.at(0, 0);
  return {left: Math.round(box.left - origin.x), top: Math.round(box.top - origin.y), width: Math.round(box.width)};
}

// The window's ink as a screenshot shows it: ink(x, y) at client pixels,
// 0 for white up to 255 for black.
async function inkOf(window) {
  const picture = decodePng(await window.screenshot());
  const origin = await window.at(0, 0);
  return (x, y) => {
    const colour = picture.at(Math.round(origin.x + x), Math.round(origin.y + y));
    return 255 - Math.round(((colour >> 16) + (colour >> 8 & 0xff) + (colour & 0xff)) / 3);
  };
}

// The rightmost column from `left` to `right` with ink darker than half in
// rows top..bottom, or null.
function lastInkColumn(ink, left, right, top, bottom) {
  for (let x = right; x >= left; --x)
    for (let y = top; y <= bottom; ++y)
      if (ink(x, y) > 128) return x;
  return null;
}

test('the window\'s controls show the served Tahoma at their design size, without kerning and ligatures', async () => {
  const window = await session.open(session.copySite());
  try {
    const controls = [
      {selector: '#Memo1', size: '11px', weight: '400'},
      {selector: '#Memo2', size: '11px', weight: '400'},
      {selector: 'label[for="CheckBox1"]', size: '11px', weight: '400'},
      {selector: '#Button1', size: '16px', weight: '700'},
    ];
    for (const control of controls) {
      const font = await window.evaluate((selector) => {
        const style = getComputedStyle(document.querySelector(selector));
        return {family: style.fontFamily.replace(/"/g, ''), size: style.fontSize, weight: style.fontWeight,
                kerning: style.fontKerning, ligatures: style.fontVariantLigatures};
      }, control.selector);
      assert.deepEqual(font, {family: 'Tahoma', size: control.size, weight: control.weight, kerning: 'none',
                              ligatures: 'none'}, control.selector);
    }
  } finally {
    await window.close();
  }
});

test('the check box\'s caption stands whole inside the box, as wide as the layer measures it', async () => {
  const window = await session.open(session.copySite());
  try {
    const caption = await window.evaluate(() => {
      const label = document.querySelector('label[for="CheckBox1"]');
      const range = document.createRange();
      range.selectNodeContents(label);
      const text = range.getBoundingClientRect(), outer = label.parentElement.getBoundingClientRect();
      return {text: label.textContent, left: text.left - outer.left, top: outer.top, right: outer.width};
    });
    const box = await contentBox(window, '.checkbox');
    const ink = await inkOf(window);
    const captionLeft = box.left + Math.round(caption.left);
    const last = lastInkColumn(ink, captionLeft, box.left + caption.right + 2, box.top, box.top + 16);
    // The caption's ink ends before the box's last column, where a cut caption would run on.
    assert.ok(last < box.left + caption.right - 1, `caption ink ends at ${last}`);
    const expected = captionLeft + textWidth(caption.text, 11);
    assert.ok(Math.abs(last - expected) <= 3, `caption ink ends at ${last}, the layer's measure at ${expected}`);
  } finally {
    await window.close();
  }
});

describe('a pane\'s first line of capitals with accents keeps them inside the pane', () => {
  // Two alike lines: the first must look as the second, one line lower.
  // They start with two spaces, so that a caret at the start, where the
  // focus leaves it, stands apart from the ink that is compared.
  const line = '  ŘÍČŠŽ ČÁSTÍ ÚŤĚŇ';
  const panes = [
    {pane: 'Memo1', file: 't10_uvod.txt', show: async () => {}},
    {pane: 'Memo2', file: 't10_Butt1.txt', show: async (window) => { await window.tickCheckBox(); await window.clickButton(); }},
  ];
  for (const {pane, file, show} of panes) {
    test(`${pane}, showing ${file}`, async () => {
      const window = await session.open(session.copySite({[file]: textFile([line, line])}));
      try {
        await show(window);
        await window.until((id, text) => document.getElementById(id).value.startsWith(text), pane, line);
        const box = await contentBox(window, `#${pane}`);
        const ink = await inkOf(window);
        const left = box.left + textWidth('  ', 11) - 2, right = box.left + textWidth(line, 11) + 2;
        let accents = 0, above = 0;
        for (let x = left; x <= right; ++x) {
          for (let y = 0; y < lineHeight; ++y) {
            const first = ink(x, box.top + y), second = ink(x, box.top + lineHeight + y);
            assert.ok(Math.abs(first - second) <= 16, `(${x}, ${y}) of the first line: ${first}, of the second: ${second}`);
            if (y < 2) accents = Math.max(accents, first);
          }
          above = Math.max(above, ink(x, box.top - 1));
        }
        assert.ok(accents > 128, 'the accents stand in the first rows of the line\'s cell');
        assert.ok(above < 32, 'no ink above the first line');
      } finally {
        await window.close();
      }
    });
  }
});

test('a pane breaks its lines where the layer\'s measure breaks them', async () => {
  const paragraph = 'Při spuštění programu se semínko nastaví podle hodin počítače, a proto každé spuštění dává ' +
      'jinou řadu číslic. Kdyby program začínal pokaždé se stejným semínkem, dostali bychom pokaždé tytéž ' +
      'číslice ve stejném pořadí. Dobrý generátor dává každou číslici se stejnou pravděpodobností, proto se ' +
      'sloupce po mnoha stisknutích vyrovnávají.';
  const window = await session.open(session.copySite({'t10_uvod.txt': textFile([paragraph])}));
  try {
    await window.until(() => document.getElementById('Memo1').value.startsWith('Při'));
    const box = await contentBox(window, '#Memo1');
    // The lines as the layer fills them, word by word; each break stands
    // well away from the pane's edge, so that an engine's fractions of a
    // pixel cannot move it, while a wider or narrower text would.
    const lines = [];
    let filled = '';
    for (const word of paragraph.split(' ')) {
      const longer = filled ? `${filled} ${word}` : word;
      if (filled && textWidth(longer, 11) > box.width) {
        assert.ok(box.width - textWidth(filled, 11) >= 8 && textWidth(longer, 11) - box.width >= 8, `a clear break before ${word}`);
        lines.push(filled);
        filled = word;
      } else {
        filled = longer;
      }
    }
    lines.push(filled);
    assert.equal(lines.length, 3);
    const ink = await inkOf(window);
    const ends = lines.map((_, i) => lastInkColumn(ink, box.left, box.left + box.width - 1, box.top + lineHeight * i,
                                                   box.top + lineHeight * (i + 1) - 1));
    lines.forEach((text, i) => {
      const expected = box.left + textWidth(text, 11);
      assert.ok(Math.abs(ends[i] - expected) <= 4, `line ${i + 1} ends at ${ends[i]}, the layer's measure at ${expected}`);
    });
    assert.equal(lastInkColumn(ink, box.left, box.left + box.width - 1, box.top + lineHeight * 3, box.top + lineHeight * 4),
                 null, 'no fourth line');
  } finally {
    await window.close();
  }
});
