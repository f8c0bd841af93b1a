// The four text files of the monkey's copy of the site, which it changes
// between actions as a teacher would, and what a load of each gives: the
// text a pane then shows, or that the load fails.

'use strict';

const fs = require('node:fs');
const path = require('node:path');

const kFiles = ['t10_uvod.txt', 't10_Butt1.txt', 't10_Img1.txt', 't10_Img1_dole.txt'];
const kChanges = ['remove', 'restore', 'other-text', 'empty', 'mark-only', 'invalid-utf8', 'long-line', 'folder', 'edit'];
const kMark = Buffer.from([0xEF, 0xBB, 0xBF]);

// A file's bytes as the program decodes them, with its line breaks as a
// text area gives them (LF). A damaged sequence of UTF-8 shows as U+FFFD,
// as the browser replaces it before the program sees the text. The page's
// language is Czech, whose code page is windows-1250.
function decode(bytes) {
  const starts = (...mark) => mark.every((byte, i) => bytes[i] === byte);
  let text;
  if (starts(0xEF, 0xBB, 0xBF)) {
    text = new TextDecoder('utf-8', {ignoreBOM: true}).decode(bytes.subarray(3));
  } else if (starts(0xFF, 0xFE)) {
    text = new TextDecoder('utf-16le', {ignoreBOM: true}).decode(bytes.subarray(2));
  } else if (starts(0xFE, 0xFF)) {
    text = new TextDecoder('utf-16be', {ignoreBOM: true}).decode(bytes.subarray(2));
  } else {
    text = new TextDecoder('windows-1250').decode(bytes);
  }
  return text.replace(/\r\n|\r|\n/g, '\n');
}

class TextFiles {
  // The files as the copy in `folder` has them now, which are the standard ones.
  constructor(folder) {
    this.folder = folder;
    this.standard = {};
    this.state = {};
    for (const name of kFiles) {
      this.standard[name] = fs.readFileSync(path.join(folder, name));
      this.state[name] = {bytes: this.standard[name]};
    }
    this.edits = 0;
  }

  // What a load of the file gives: {text} or {fails: true}.
  load(name) {
    const state = this.state[name];
    return state.bytes ? {text: decode(state.bytes)} : {fails: true};
  }

  change(name, change) {
    const bytes = this.bytesAfter(name, change);
    if (bytes === undefined) return;
    const file = path.join(this.folder, name);
    fs.rmSync(file, {recursive: true, force: true});
    if (bytes === 'folder') {
      fs.mkdirSync(file);
      this.state[name] = {folder: true};
    } else if (bytes === null) {
      this.state[name] = {missing: true};
    } else {
      fs.writeFileSync(file, bytes);
      this.state[name] = {bytes};
    }
  }

  // The file's new bytes, null for none, 'folder' for a folder, or
  // undefined where the change leaves it as it is.
  bytesAfter(name, change) {
    const number = ++this.edits;
    switch (change) {
      case 'remove': return null;
      case 'restore': return this.standard[name];
      case 'other-text':
        return Buffer.concat([kMark, Buffer.from(`Jiný text č. ${number}\r\nŘádek druhý: ${name}\r\n`)]);
      case 'empty': return Buffer.alloc(0);
      case 'mark-only': return kMark;
      case 'invalid-utf8': return Buffer.concat([kMark, Buffer.from([0xC3, 0x28])]);
      case 'long-line': return Buffer.alloc(1 << 20, 'x');
      case 'folder': return 'folder';
      case 'edit': return this.edited(name, number);
      default: throw new Error(`no such change of a file: ${change}`);
    }
  }

  // A line appended, as an editor saves it: after a line break of its own
  // where the text does not end with one. A file that is not there, or is a
  // folder, no editor opens.
  edited(name, number) {
    const {bytes} = this.state[name];
    if (!bytes) return undefined;
    const ended = bytes.length === 0 || bytes[bytes.length - 1] === 0x0A;
    return Buffer.concat([bytes, Buffer.from(`${ended ? '' : '\r\n'}Upraveno ${number}.\r\n`)]);
  }
}

module.exports = {TextFiles, decode, kFiles, kChanges};
