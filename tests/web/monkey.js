// The web monkey: random steps of a user and of a teacher on the program's
// page, drawn from a seed by the table the desktop monkey plays too, each
// checked against a model of what it should do (monkey-checks.js). A run
// that fails is shortened by halving: fresh runs of the recorded steps,
// with halves of them left out while the same check still fails, until no
// step can go (or its time is up); the shortest run is printed, to be kept
// as a plain test.

'use strict';

const fs = require('node:fs');
const {SplitMix64} = require('./monkey-random');
const {readTable} = require('./monkey-table');
const {TextFiles, kChanges} = require('./monkey-files');
const {Model, kDefaultSize} = require('./monkey-model');
const {stepLine} = require('./monkey-step-line');
const {kActions, drawAction, playAction, playBoxStep} = require('./monkey-actions');
const {Checker, MonkeyFailure, fail} = require('./monkey-checks');

// Room in the page for the window at its largest, 1000 x 760, at 16, 16.
const kViewport = {width: 1100, height: 840};
// Memory may differ between two moments by what the panes hold (a line of
// a mebibyte, say), not by what the steps leave behind.
const kHeapSlackBytes = 8 << 20;
const kHeapSlackShare = 0.5;
const kElementSlack = 8;

// What an engine's automation may be unable to give, and the steps that then do nothing.
const kEngineLimits = {
  'zoom': 'cover-and-uncover (a change of the pixel ratio)',
  'key repeats': 'the repeats of hold-key',
  'repeats alone': 'the held keys while a box is open',
  'other buttons': 'presses of the right and the middle button',
};

function table() { return readTable(Object.keys(kActions), kChanges); }

class MonkeyRun {
  static async open(session) {
    const run = new MonkeyRun();
    run.session = session;
    run.copy = session.copySite();
    run.window = await session.open(run.copy, kViewport);
    run.files = new TextFiles(run.copy.folder);
    await Checker.watch(run.window);
    run.model = new Model(run.files, run.files.load('t10_uvod.txt').text, await run.window.digit());
    run.checker = new Checker(run.window, run.model, {appUrl: run.copy.url});
    run.steps = [];
    await run.checker.afterStep();
    return run;
  }

  async close() { await this.window.close(); }

  // Plays one step and checks it; a failure is thrown as a MonkeyFailure.
  async play(step) {
    this.steps.push(step);
    this.model.failedLoads = [];
    await playAction(this.window, this.model, step);
    const failed = this.model.failedLoads;
    if (failed.length === 0) return this.checker.afterStep();
    await this.untilBox(failed[0]);
    await this.checker.whileBoxOpen(failed, {justShown: true});
    for (const boxStep of step.boxSteps || []) {
      await playBoxStep(this.window, boxStep);
      await this.checker.whileBoxOpen(failed, {justShown: false});
    }
    for (let confirmed = 1; confirmed < failed.length; ++confirmed) await this.window.confirmErrorBox();
    await this.window.confirmErrorBox();
    return this.checker.afterStep();
  }

  async untilBox(file) {
    try {
      await this.window.until(() => !!document.querySelector('dialog.error-box[open]'));
    } catch {
      fail('error box', `no box came for the failed load of ${file}`);
    }
  }

  async memory() {
    const state = await this.checker.read();
    return {heap: await this.window.heapUsed(), elements: state.elements, table: state.table, wasmBytes: state.wasmBytes};
  }
}

// Replays recorded steps in a fresh window: the failure, or null.
async function replay(session, steps) {
  const run = await MonkeyRun.open(session);
  try {
    for (const [index, step] of steps.entries()) {
      try {
        await run.play(structuredClone(step));
      } catch (error) {
        return {error, index};
      }
    }
    return null;
  } finally {
    await run.close();
  }
}

// The shortest list of steps found that still fails the same check:
// halves, then quarters, ... of the list left out in turn, each removal
// kept where the failure stays. `budget` bounds the replays, `minutes` their time.
async function shrink(session, steps, check, {budget = 150, minutes = 15, log = console.log} = {}) {
  let shortest = steps;
  let replays = 0;
  const end = Date.now() + minutes * 60 * 1000;
  const more = () => replays < budget && Date.now() < end;
  for (let chunk = Math.ceil(shortest.length / 2); chunk >= 1 && more(); chunk = chunk === 1 ? 0 : Math.ceil(chunk / 2)) {
    for (let start = 0; start < shortest.length && more();) {
      const candidate = [...shortest.slice(0, start), ...shortest.slice(start + chunk)];
      const outcome = candidate.length ? (++replays, await replay(session, candidate)) : null;
      if (outcome && outcome.error instanceof MonkeyFailure && outcome.error.check === check) {
        shortest = candidate.slice(0, outcome.index + 1);
        log(`  ${shortest.length} steps still fail`);
      } else {
        start += chunk;
      }
    }
  }
  return shortest;
}

// The first `count` steps that `seed` draws, with the window's size
// followed through them as playing them sets it: the steps of a run.
function drawnSteps(seed, count) {
  const random = new SplitMix64(seed);
  const rules = table();
  const model = new Model(null, '', null);
  const steps = [];
  for (let index = 0; index < count; ++index) {
    const step = drawAction(random, model, rules);
    if (step.name === 'resize') model.resize(step.width, step.height);
    if (step.name === 'restore-size') model.resize(...kDefaultSize);
    steps.push(step);
  }
  return steps;
}

// A run of `count` steps from `seed`, or of the steps `recorded` (a run that
// the desktop monkey printed, say); returns its memory at the warm-up step
// and at the end, or throws with the seed, the step, the failure and the
// shortest run that shows it. With `logFile`, each step's line is written
// there as it is played.
async function runMonkey(session, {seed, count, recorded, logFile, warmUp, progress, log = console.log}) {
  if (recorded) count = recorded.length;
  warmUp ??= Math.min(300, Math.floor(count / 2));
  if (logFile) fs.writeFileSync(logFile, '');
  for (const [what, played] of Object.entries(kEngineLimits)) {
    const why = session.cannot(what);
    if (why) log(`in this engine the monkey plays ${played} as nothing: ${why}`);
  }
  const random = new SplitMix64(seed);
  const rules = table();
  const run = await MonkeyRun.open(session);
  let memory = {};
  let failure = null;
  try {
    for (let index = 0; index < count && !failure; ++index) {
      const step = recorded ? structuredClone(recorded[index]) : drawAction(random, run.model, rules);
      if (logFile) fs.appendFileSync(logFile, `${stepLine(step)}\n`);
      try {
        await run.play(step);
      } catch (error) {
        failure = {error, index};
      }
      if (!failure && index + 1 === warmUp) memory.warmUp = await run.memory();
      if (progress && (index + 1) % progress === 0) log(`step ${index + 1}: ${JSON.stringify(await run.memory())}`);
    }
    if (!failure) memory.end = await run.memory();
  } finally {
    await run.close();
  }
  if (failure) await report(session, seed, run.steps, failure, log);
  if (memory.warmUp) checkMemory(memory);
  return memory;
}

async function report(session, seed, steps, {error, index}, log) {
  log(`monkey seed ${seed} failed at step ${index + 1} (${steps[index].name}): ${error.message}`);
  if (!(error instanceof MonkeyFailure)) throw error;
  // A failure that a fresh replay does not show again hung on the moment
  // of a step (a tick of the timer, say); its last steps are printed.
  const again = await replay(session, steps);
  if (!(again && again.error instanceof MonkeyFailure && again.error.check === error.check)) {
    log(`a replay of the run does not fail so (${again ? again.error.message : 'it passes'}); its last steps:\n` +
        steps.slice(-20).map((step) => JSON.stringify(step)).join(',\n'));
    throw new Error(`monkey seed ${seed} step ${index + 1}: ${error.message} (not shown again by a replay)`);
  }
  log('shortening the run...');
  const shortest = await shrink(session, steps.slice(0, again.index + 1), error.check, {log});
  log(`the shortest run, ${shortest.length} steps:\n${shortest.map((step) => JSON.stringify(step)).join(',\n')}`);
  log(`the same run as step lines, for NAHODNA_MONKEY_REPLAY here or on the desktop:\n${shortest.map(stepLine).join('\n')}`);
  throw new Error(`monkey seed ${seed} step ${index + 1}: ${error.message} (shortest run above, ${shortest.length} steps)`);
}

function checkMemory({warmUp, end}) {
  if (end.elements > warmUp.elements + kElementSlack) throw new Error(`page elements grew from ${warmUp.elements} to ${end.elements}`);
  if (end.table > warmUp.table + kElementSlack) throw new Error(`the layer's element table grew from ${warmUp.table} to ${end.table}`);
  if (warmUp.heap !== null && end.heap > warmUp.heap * (1 + kHeapSlackShare) + kHeapSlackBytes) {
    throw new Error(`the JavaScript heap grew from ${warmUp.heap} to ${end.heap} bytes`);
  }
}

module.exports = {runMonkey, replay, shrink, drawnSteps, MonkeyRun, table};
