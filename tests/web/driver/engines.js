// The browser engines that every suite runs in, each behind one small
// adapter with the same operations, so that a case is written once:
//
//   engine.open({width, height, scale, locale}) -> a tab, in a fresh context
//   engine.close()
//   tab.goto(url), tab.close()
//   tab.evaluate(fn, ...args)        runs fn in the page, returns its result
//   tab.evaluateSource(text)         runs a script's text in the page
//   tab.key('down' | 'up', key)      trusted key input, by key name; a 'down'
//                                    of a key that is down is the keyboard's repeat
//   tab.pointer(kind, steps)         trusted 'mouse', 'pen' or 'touch' input:
//                                    WebDriver's pointerMove (viewport x, y),
//                                    pointerDown / pointerUp (button) and pause
//   tab.screenshot()                 the viewport as PNG bytes
//   tab.setScale(ratio)              a new device pixel ratio, as a zoom does
//   tab.emulateTouchScreen()         the page's media from now on a touch screen's:
//                                    no hovering pointer, a coarse one
//   tab.findAccessible(role, name)   ids of elements with that computed role and name
//   tab.problems                     the page's errors, or null where the engine tells none
//   tab.repeatHeldKey(key, repeats)  repeated presses of Enter, Space or Escape with no
//                                    first press, and the release (not where the
//                                    engine 'repeats alone' cannot)
//   tab.heapUsed()                   optional: the JavaScript heap in use after a
//                                    garbage collection, in bytes
//   tab.accessibleNode(id)           the browser's accessibility node of an element as
//                                    screen readers get it: {role, name, description,
//                                    details (ids)} (not where the engine's 'accessibility
//                                    tree' cannot be read)
//   Engine.cannot(what)              why the engine or its automation cannot give
//                                    'touch' or 'pen' input, a 'touch screen', a
//                                    'zoom' of an open page, a 'ratio R' at all,
//                                    'key repeats' of a key held down, key
//                                    'repeats alone', mouse 'other buttons'
//                                    than the left one or its 'accessibility tree',
//                                    or null if it can
//
// NAHODNA_BROWSER names the engine: chromium (the default), firefox or webkit.

'use strict';

const adapters = {
  chromium: () => require('./chromium'),
  firefox: () => require('./firefox'),
  webkit: () => require('./webkit'),
};

function engineName() { return process.env.NAHODNA_BROWSER || 'chromium'; }

async function launchEngine(name = engineName()) {
  if (!adapters[name]) throw new Error(`NAHODNA_BROWSER is '${name}'; the engines are ${Object.keys(adapters).join(', ')}`);
  return adapters[name]().launch();
}

// What the engine that NAHODNA_BROWSER names cannot do (see above), known
// before it starts, so that a case can be skipped with the reason.
function engineCannot(what) { return adapters[engineName()]().cannot(what); }

module.exports = {launchEngine, engineCannot};
