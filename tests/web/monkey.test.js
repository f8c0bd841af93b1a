// The web monkey in CI: a run of random steps from a fixed seed (or
// NAHODNA_MONKEY_SEED, with NAHODNA_MONKEY_STEPS steps; or the step lines
// of the file NAHODNA_MONKEY_REPLAY, a run that the desktop monkey printed,
// say), every step checked against the model, and with NAHODNA_MONKEY_LOG
// each step's line written to that file; the runs it once found failing,
// kept as plain cases; and its generator and table, which the desktop
// monkey shares.

'use strict';

const assert = require('node:assert/strict');
const {after, before, describe, test} = require('node:test');
const {Session} = require('./harness');
const {SplitMix64} = require('./monkey-random');
const {decode} = require('./monkey-files');
const {replay, runMonkey, table} = require('./monkey');
const {parseStepLine} = require('./monkey-step-line');
const fs = require('node:fs');

const kSeed = process.env.NAHODNA_MONKEY_SEED || '20261217';
const kSteps = Number(process.env.NAHODNA_MONKEY_STEPS || 3000);
const kReplay = process.env.NAHODNA_MONKEY_REPLAY;
const kRecorded = kReplay &&
  fs.readFileSync(kReplay, 'utf8').split('\n').filter((line) => line.trim()).map(parseStepLine);
// Every this many steps the page's memory is printed (bench/web/monkey-long.sh).
const kProgress = Number(process.env.NAHODNA_MONKEY_PROGRESS || 0);

// Runs the monkey once found failing, each its shortest list of steps.
const kKeptRuns = [
  {
    what: 'typing into a pane of a window made small leaves the client area where it was under the frame',
    steps: [
      {name: 'resize', width: 167, height: 262},
      {name: 'click-anywhere', button: 'left', point: {x: 20, y: 182}},
      {name: 'key-space'},
      {name: 'click-anywhere', button: 'left', point: {x: 116, y: 50}},
    ],
  },
];

describe('the generator and the table', () => {
  test('splitmix64 gives the published outputs, and draws below n by the modulo', () => {
    const random = new SplitMix64(1234567);
    assert.deepEqual([1, 2, 3].map(() => random.next()), [6457827717110365317n, 3203168211198807973n, 9817491932198370423n]);
    const seeded = new SplitMix64(0);
    assert.equal(seeded.below(1000), Number(0xE220A8397B1DCDAFn % 1000n));
  });

  test('every line of the table is an action or a change the monkey plays', () => {
    const {actions, changes} = table();
    assert.ok(actions.length > 0 && changes.length > 0);
    assert.ok([...actions, ...changes].every((entry) => entry.weight > 0));
  });

  test('a file\'s bytes decode as the program decodes them', () => {
    const cases = [
      {what: 'a mark and UTF-8', bytes: [0xEF, 0xBB, 0xBF, 0xC5, 0x99, 0x0D, 0x0A, 0x61], text: 'ř\na'},
      {what: 'invalid UTF-8 after a mark', bytes: [0xEF, 0xBB, 0xBF, 0xC3, 0x28], text: '\uFFFD('},
      {what: 'a mark alone', bytes: [0xEF, 0xBB, 0xBF], text: ''},
      {what: 'UTF-16 LE', bytes: [0xFF, 0xFE, 0x59, 0x01, 0x0D, 0x00], text: 'ř\n'},
      {what: 'windows-1250 with a lone CR', bytes: [0xF8, 0x0D, 0x62], text: 'ř\nb'},
    ];
    for (const {what, bytes, text} of cases) assert.equal(decode(Buffer.from(bytes)), text, what);
  });
});

describe('the monkey', () => {
  let session;
  before(async () => { session = await Session.start(); });
  after(async () => { await session?.stop(); });

  const what = kRecorded ? `the ${kRecorded.length} steps of ${kReplay}` : `${kSteps} random steps from seed ${kSeed}`;
  test(`${what}, each as the model expects`, {timeout: 3 * 60 * 60 * 1000}, async () => {
    console.log(kRecorded ? `monkey: ${what}` : `monkey seed ${kSeed}, ${kSteps} steps (NAHODNA_MONKEY_SEED, NAHODNA_MONKEY_STEPS)`);
    const memory = await runMonkey(session, {
      seed: kSeed, count: kSteps, recorded: kRecorded, logFile: process.env.NAHODNA_MONKEY_LOG, progress: kProgress,
    });
    console.log(`memory after the warm-up ${JSON.stringify(memory.warmUp)}, at the end ${JSON.stringify(memory.end)}`);
  });

  for (const {what, steps} of kKeptRuns) {
    test(what, async () => {
      const outcome = await replay(session, steps);
      assert.equal(outcome && outcome.error.message, null);
    });
  }
});
