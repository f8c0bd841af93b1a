// One seed, one run: the desktop monkey (its tool monkey_steps, given as
// NAHODNA_MONKEY_STEPS_TOOL) and the web monkey draw the same steps from a
// seed, line for line, so that a run found failing in one replays in the
// other by its seed or by its printed lines. Needs no browser.

'use strict';

const assert = require('node:assert/strict');
const {execFileSync} = require('node:child_process');
const {test} = require('node:test');
const {drawnSteps} = require('./monkey');
const {parseStepLine, stepLine} = require('./monkey-step-line');

const kTool = process.env.NAHODNA_MONKEY_STEPS_TOOL;
// Enough steps to meet every action, box step and file change, and windows
// small enough to hide parts of the design, many times over.
const kCount = 2000;
const kSeeds = ['0', '1', '20261217', '18446744073709551615'];

function desktopSteps(seed, count) {
  return execFileSync(kTool, [seed, String(count)], {encoding: 'utf8', maxBuffer: 64 << 20}).trimEnd().split('\n');
}

test('a seed draws the same steps in the desktop monkey as in the web monkey', () => {
  assert.ok(kTool, 'NAHODNA_MONKEY_STEPS_TOOL names no desktop tool');
  for (const seed of kSeeds) {
    const desktop = desktopSteps(seed, kCount);
    const web = drawnSteps(seed, kCount).map(stepLine);
    const first = web.findIndex((line, index) => line !== desktop[index]);
    assert.equal(first === -1 ? null : `step ${first + 1}:\n  web:     ${web[first]}\n  desktop: ${desktop[first]}`, null,
      `seed ${seed}`);
    assert.equal(desktop.length, kCount);
  }
});

test('a step line reads back as the step it was written from', () => {
  for (const step of drawnSteps('7', 500)) assert.deepEqual(parseStepLine(stepLine(step)), step, stepLine(step));
});
