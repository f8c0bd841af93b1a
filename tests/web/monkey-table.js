// The table of the monkey's actions and of the changes it makes to the text
// files, with their weights (tests/monkey/actions.txt, which the desktop
// monkey reads too).

'use strict';

const fs = require('node:fs');
const path = require('node:path');

const kTable = path.resolve(__dirname, '..', 'monkey', 'actions.txt');

// Lines "name weight" are actions, lines "file name weight" the changes of
// a file; # starts a comment. A name the monkey does not know is an error,
// so that a new line in the table is never silently left unplayed.
function readTable(knownActions, knownChanges, file = kTable) {
  const table = {actions: [], changes: []};
  for (const [index, line] of fs.readFileSync(file, 'utf8').split('\n').entries()) {
    const words = line.replace(/#.*/, '').trim().split(/\s+/).filter(Boolean);
    if (words.length === 0) continue;
    const isChange = words[0] === 'file';
    const [name, weight] = isChange ? words.slice(1) : words;
    const known = isChange ? knownChanges : knownActions;
    if (!known.includes(name) || !/^\d+$/.test(weight || '') || words.length !== (isChange ? 3 : 2)) {
      throw new Error(`${file}:${index + 1}: not an entry the monkey knows: ${line}`);
    }
    (isChange ? table.changes : table.actions).push({name, weight: Number(weight)});
  }
  return table;
}

module.exports = {readTable};
