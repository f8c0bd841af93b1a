// The monkey's actions: for each name of the table, how its parameters are
// drawn (as tests/monkey/StepGenerator.cpp draws them: the same draws in
// the same order, against the window as designed at its size then, so that
// a seed names one run in both monkeys), and how it is played
// on the window, telling the model first what it will do. An action is
// recorded as its name and its drawn parameters, so that a run can be
// played again without the generator, as a shortened run is.

'use strict';

const {Image1, Button1, CheckBox1} = require('./harness');
const {kFiles} = require('./monkey-files');
const {Memo1, Memo2, CheckSquare, kWindowed, kDefaultSize, chartFragmentAt, inside, inset} = require('./monkey-model');

// The mouse buttons by index, as both monkeys number them.
const kMouseButtons = ['left', 'right', 'middle'];
const kCharacters = 'abcdefghijklmnopqrstuvwxyz0123456789';
const kHeldKeys = ['Space', 'Enter', 'Escape', 'Tab'];
const kBoxKeys = ['Enter', 'Space', 'Escape'];
const kMaxWaitMs = 250;
const kMaxBoxWaitMs = 100;
const kMaxRepeats = 8;
const kSize = {width: [160, 1000], height: [120, 760]};
// A point drawn under the window's corner is drawn again, a few times.
const kRedraws = 8;
// The moves of the pointer that drags the window's corner.
const kDragMoves = 5;

function drawPoint(random, rect) {
  return {x: rect.left + random.below(rect.width), y: rect.top + random.below(rect.height)};
}

// A point of the visible part of `rect`, or null where the window shows none of it.
function drawIn(random, model, rect) {
  const part = model.visible(rect);
  if (!part) return null;
  for (let tries = 0; tries < kRedraws; ++tries) {
    const point = drawPoint(random, part);
    if (!model.underGrip(point.x, point.y)) return point;
  }
  return null;
}

// Whether a drawn point can still be played: the window may have become
// smaller since it was drawn, in a shortened run.
function playable(model, rect, point) {
  return !!point && inside(rect, point.x, point.y) && !!model.visible(rect) &&
         inside(model.client, point.x, point.y) && !model.underGrip(point.x, point.y);
}

// Where click-anywhere may land, the same on the desktop: not within 4
// pixels of a windowed control's edge, where the control and the form both
// could take it, nor on the check box (or 4 pixels round it) outside its
// square; in a pane a single press of the left button only. A double click
// there would select a word that typing would replace, a middle press
// pastes what the system's selection holds (X11, Wayland) at a moment of
// the system's choosing, and a right one opens the desktop pane's menu.
function landable(model, point, {double = false, button = 'left'} = {}) {
  if (!inside(model.client, point.x, point.y) || model.underGrip(point.x, point.y)) return false;
  for (const rect of Object.values(kWindowed)) {
    if (inside(inset(rect, -4), point.x, point.y) && !inside(inset(rect, 4), point.x, point.y)) return false;
  }
  if (inside(inset(CheckBox1, -4), point.x, point.y) && !inside(CheckSquare, point.x, point.y)) return false;
  const inPane = [Memo1, Memo2].some((memo) => inside(memo, point.x, point.y));
  return !inPane || (!double && button === 'left');
}

function drawLanding(random, model, options) {
  for (let tries = 0; tries < 100; ++tries) {
    const point = drawPoint(random, model.client);
    if (landable(model, point, options)) return point;
  }
  return null;
}

// What a press of the mouse button at a point does, told to the model. A
// windowed control takes the focus from a press of any button, as the
// browser gives it; only the left one presses the button or ticks the box.
function pressAt(model, point, button) {
  if (inside(Button1, point.x, point.y)) {
    model.focus = 'Button1';
    if (button === 'left') model.press();
  } else if (inside(Image1, point.x, point.y)) {
    model.pressChart(point.y);
  } else if (inside(CheckSquare, point.x, point.y)) {
    model.focus = 'CheckBox1';
    if (button === 'left') model.toggle();
  } else {
    for (const memo of ['Memo1', 'Memo2']) if (inside(kWindowed[memo], point.x, point.y)) model.focus = memo;
  }
}

// Whether a press there would fail a load: a double click then becomes a
// single one, since its second press would meet the error box.
function pressFails(model, point, button = 'left') {
  if (inside(Button1, point.x, point.y)) return button === 'left' && model.loadFails('t10_Butt1.txt');
  if (inside(Image1, point.x, point.y)) return model.loadFails(chartFragmentAt(point.y));
  return false;
}

async function clickOnce(window, model, point, button) {
  if (button !== 'left' && window.session.cannot('other buttons')) return;
  pressAt(model, point, button);
  await window.click(point.x, point.y, {button});
}

async function doubleClick(window, model, point) {
  if (pressFails(model, point)) {
    await clickOnce(window, model, point, 'left');
    return;
  }
  pressAt(model, point, 'left');
  pressAt(model, point, 'left');
  await window.click(point.x, point.y, {count: 2});
}

// What a press of Space (a stroke, held or not) does on what has the focus;
// `units` is what it types into a pane.
function space(model, units) {
  if (model.focus === 'Button1') model.press();
  else if (model.focus === 'CheckBox1') model.toggle();
  else model.typed(units);
}

// Enter: a press of the button at its first stroke, a line break in a pane
// for every stroke (one or two units: LF or CR LF, as the engine gives it).
function enter(model, strokes) {
  if (model.focus === 'Button1') model.press();
  else if (model.focus !== 'CheckBox1') model.typed(strokes, 2 * strokes);
}

function targetAction(rect, play) {
  return {
    draw: (random, model) => ({point: drawIn(random, model, rect)}),
    play: async (window, model, {point}) => { if (playable(model, rect, point)) await play(window, model, point); },
  };
}

const kKeyActions = {
  'key-tab': {key: 'Tab', effect: (model) => model.moveFocus(false)},
  'key-shift-tab': {key: 'Tab', shift: true, effect: (model) => model.moveFocus(true)},
  'key-space': {key: 'Space', effect: (model) => space(model, 1)},
  'key-enter': {key: 'Enter', effect: (model) => enter(model, 1)},
  'key-shift-enter': {key: 'Enter', shift: true, effect: (model) => enter(model, 1)},
  'key-escape': {key: 'Escape', effect: () => {}},
};

const kActions = {
  'click-button': targetAction(inset(Button1, 4), (window, model, point) => clickOnce(window, model, point, 'left')),
  'click-chart': targetAction(Image1, (window, model, point) => clickOnce(window, model, point, 'left')),
  'click-check-box': targetAction(CheckSquare, (window, model, point) => clickOnce(window, model, point, 'left')),
  'other-button-chart': {
    draw: (random, model) => ({button: kMouseButtons[1 + random.below(2)], point: drawIn(random, model, Image1)}),
    play: async (window, model, {button, point}) => {
      if (playable(model, Image1, point)) await clickOnce(window, model, point, button);
    },
  },
  'double-click-chart': targetAction(Image1, doubleClick),
  'double-click-button': targetAction(inset(Button1, 4), doubleClick),
  'click-anywhere': {
    draw: (random, model) => {
      const button = kMouseButtons[random.below(3)];
      return {button, point: drawLanding(random, model, {button})};
    },
    play: async (window, model, {button, point}) => {
      if (point && landable(model, point, {button})) await clickOnce(window, model, point, button);
    },
  },
  'double-click-anywhere': {
    draw: (random, model) => ({point: drawLanding(random, model, {double: true})}),
    play: async (window, model, {point}) => {
      if (point && landable(model, point, {double: true})) await doubleClick(window, model, point);
    },
  },
  ...Object.fromEntries(Object.entries(kKeyActions).map(([name, {key, shift, effect}]) => [name, {
    draw: () => ({}),
    play: async (window, model) => {
      effect(model);
      if (shift) await window.keyDown('Shift');
      await window.press(key);
      if (shift) await window.keyUp('Shift');
    },
  }])),
  'type-character': {
    draw: (random) => ({character: kCharacters[random.below(kCharacters.length)]}),
    play: async (window, model, {character}) => {
      if (model.focus !== 'Button1' && model.focus !== 'CheckBox1') model.typed(1);
      await window.press(character);
    },
  },
  'hold-key': {
    draw: (random) => ({key: kHeldKeys[random.below(kHeldKeys.length)], repeats: 1 + random.below(kMaxRepeats)}),
    play: async (window, model, {key, repeats: drawn}) => {
      const repeats = window.session.cannot('key repeats') ? 0 : drawn;
      if (key === 'Space') space(model, 1 + repeats);
      if (key === 'Enter') enter(model, 1 + repeats);
      if (key === 'Tab') model.moveFocus(false, 1 + repeats);
      await window.holdKey(key, repeats);
    },
  },
  'resize': {
    draw: (random) => ({
      width: kSize.width[0] + random.below(kSize.width[1] - kSize.width[0] + 1),
      height: kSize.height[0] + random.below(kSize.height[1] - kSize.height[0] + 1),
    }),
    play: async (window, model, {width, height}) => {
      model.resize(width, height, kDragMoves);
      await window.resizeTo(width, height, kDragMoves);
    },
  },
  'restore-size': {
    draw: () => ({}),
    play: async (window, model) => {
      model.resize(...kDefaultSize, kDragMoves);
      await window.resizeTo(...kDefaultSize, kDragMoves);
    },
  },
  'cover-and-uncover': {
    draw: () => ({}),
    play: async (window, model) => {
      // A page's canvas keeps its pixels when the page is covered; what
      // paints the whole window anew is a change of the screen's pixel
      // ratio, which a zoom or a move to another screen brings.
      if (window.session.cannot('zoom')) return;
      await window.setDeviceScale(2);
      await window.setDeviceScale(1);
      model.repainted();
    },
  },
  'wait': {
    draw: (random) => ({ms: random.below(kMaxWaitMs + 1)}),
    play: async (window, model, {ms}) => { await new Promise((resolve) => setTimeout(resolve, ms)); },
  },
  'change-file': {
    draw: (random, model, table) => ({file: kFiles[random.below(kFiles.length)], change: random.weighted(table.changes).name}),
    play: async (window, model, {file, change}) => { model.files.change(file, change); },
  },
};

// The steps played while an error box is open, each after the other: the
// rest of a key held since before the box opened (its repeats and its
// release), a press of a mouse button on the main window, or a wait. None
// may close the box.
const kBoxSteps = {
  'held-key': {
    draw: (random) => ({key: kBoxKeys[random.below(kBoxKeys.length)], repeats: 1 + random.below(kMaxRepeats)}),
    play: async (window, {key, repeats}) => {
      if (!window.session.cannot('repeats alone')) await window.repeatKeyAlone(key, repeats);
    },
  },
  'click-window': {
    draw: (random, model) => ({point: drawPoint(random, model.client), button: kMouseButtons[random.below(3)]}),
    // Where the box itself lies over the window, the press is not the window's.
    play: async (window, {point, button = 'left'}) => {
      if (button !== 'left' && window.session.cannot('other buttons')) return;
      const at = await window.at(point.x, point.y);
      const onBox = await window.evaluate(({x, y}) => !!document.elementFromPoint(x, y)?.closest('dialog'), at);
      if (!onBox) await window.click(point.x, point.y, {button});
    },
  },
  'wait': {
    draw: (random) => ({ms: random.below(kMaxBoxWaitMs + 1)}),
    play: async (window, {ms}) => { await new Promise((resolve) => setTimeout(resolve, ms)); },
  },
};

// A step: its action and parameters, then the steps for the error boxes it
// may open, drawn whether or not one opens, so that the draws never hang
// on how the page played the step.
function drawAction(random, model, table) {
  const {name} = random.weighted(table.actions);
  const action = {name, ...kActions[name].draw(random, model, table)};
  return {...action, boxSteps: drawBoxSteps(random, model)};
}

function drawBoxSteps(random, model) {
  const steps = [];
  const kinds = Object.keys(kBoxSteps);
  for (let count = random.below(4); count > 0; --count) {
    const kind = kinds[random.below(kinds.length)];
    steps.push({kind, ...kBoxSteps[kind].draw(random, model)});
  }
  return steps;
}

async function playAction(window, model, action) { await kActions[action.name].play(window, model, action); }
async function playBoxStep(window, step) { await kBoxSteps[step.kind].play(window, step); }

module.exports = {kActions, drawAction, playAction, playBoxStep};
