// A step as one line of words, the same in both monkeys (the desktop one
// writes and reads it in tests/monkey/StepLine.cpp), so that a run that one
// of them found (a seed's first steps, a shortened failure) can be compared
// with the other's or replayed by it:
//
//   click-anywhere right 312 40 | held-key Enter 3, click-window 10 20 left, wait 40
//
// the action's name, its drawn parameters in the order they are drawn (a
// point as "x y", or "none" where none could be drawn), and after a bar the
// steps played in each error box that the step opens.

'use strict';

const kWithButton = ['other-button-chart', 'click-anywhere'];
const kWithPoint = [
  'click-button', 'click-chart', 'click-check-box', 'double-click-chart', 'double-click-button', 'double-click-anywhere',
  ...kWithButton,
];
// The parameters after the name and the point, in order, of the other actions.
const kParameters = {
  'type-character': ['character'],
  'hold-key': ['key', 'repeats'],
  'resize': ['width', 'height'],
  'wait': ['ms'],
  'change-file': ['file', 'change'],
};
const kBoxParameters = {'held-key': ['key', 'repeats'], 'click-window': ['point', 'button'], 'wait': ['ms']};
const kNumbers = ['repeats', 'width', 'height', 'ms'];

function pointWords(point) { return point ? `${point.x} ${point.y}` : 'none'; }

function boxStepWords(step) {
  return [step.kind, ...kBoxParameters[step.kind].map((name) => (name === 'point' ? pointWords(step.point) : step[name]))].join(' ');
}

function stepLine(step) {
  const words = [step.name];
  if (kWithButton.includes(step.name)) words.push(step.button);
  if (kWithPoint.includes(step.name)) words.push(pointWords(step.point));
  for (const name of kParameters[step.name] || []) words.push(String(step[name]));
  const box = (step.boxSteps || []).map(boxStepWords).join(', ');
  return words.join(' ') + (box ? ` | ${box}` : '');
}

// Takes the parameters named from the words, in order, into `into`.
function readWords(words, names, into, line) {
  for (const name of names) {
    if (words.length === 0) throw new Error(`a step line ends too early: ${line}`);
    if (name === 'point') {
      const first = words.shift();
      into.point = first === 'none' ? null : {x: number(first, line), y: number(words.shift(), line)};
    } else {
      const word = words.shift();
      into[name] = kNumbers.includes(name) ? number(word, line) : word;
    }
  }
  if (words.length) throw new Error(`more words than the step has: ${line}`);
  return into;
}

function number(word, line) {
  if (!/^-?\d+$/.test(word || '')) throw new Error(`not a number in ${line}: ${word}`);
  return Number(word);
}

function parseStepLine(line) {
  const [main, box] = line.split('|');
  const words = main.trim().split(/\s+/);
  const step = {name: words.shift()};
  const names = [
    ...(kWithButton.includes(step.name) ? ['button'] : []), ...(kWithPoint.includes(step.name) ? ['point'] : []),
    ...(kParameters[step.name] || []),
  ];
  readWords(words, names, step, line);
  step.boxSteps = (box || '').split(',').filter((text) => text.trim()).map((text) => {
    const boxWords = text.trim().split(/\s+/);
    const kind = boxWords.shift();
    if (!kBoxParameters[kind]) throw new Error(`no box step is called ${kind}: ${line}`);
    return readWords(boxWords, kBoxParameters[kind], {kind}, line);
  });
  return step;
}

module.exports = {stepLine, parseStepLine};
