// The page's table of element handles (DomWeb.js), run in node with
// stand-ins for elements: a handle names its own element for as long as the
// layer keeps it, and one kept past its element's removal fails loudly
// instead of reaching whatever element took its place.

'use strict';

const assert = require('node:assert/strict');
const fs = require('node:fs');
const path = require('node:path');
const vm = require('node:vm');
const {describe, test} = require('node:test');

const source = fs.readFileSync(path.join(__dirname, '..', '..', 'platform', 'web', 'DomWeb.js'), 'utf8');

// A fresh table, and elements that know only what the table asks of them.
function table() {
  const context = {Module: {}};
  vm.runInNewContext(source, context);
  return context.Module.dom;
}
function element(name) {
  return {name, removed: false, remove() { this.removed = true; }, getElementsByTagName: () => []};
}

const outlived = /outlived its element/;

describe('element handles', () => {
  test('a handle names its element, and the same element keeps its handle', () => {
    const dom = table();
    const a = element('a'), b = element('b');
    const handleA = dom.add(a), handleB = dom.add(b);
    assert.notEqual(handleA, handleB);
    assert.equal(dom.get(handleA), a);
    assert.equal(dom.add(a), handleA);
    assert.equal(dom.handleOf(b), handleB);
    assert.equal(dom.get(0), null);
  });

  // A removed element's slot is taken by the next one; the handles kept of
  // the removed one must not reach it.
  const stale = [
    {what: 'read', use: (dom, handle) => dom.get(handle)},
    {what: 'removed', use: (dom, handle) => dom.remove(handle)},
    {what: 'forgotten', use: (dom, handle) => dom.forget(handle)},
    {what: 'listened to', use: (dom, handle) => dom.listen(handle, 'click', () => {})},
  ];
  for (const c of stale) {
    test(`a handle kept past its element's removal fails when ${c.what}, with the slot taken again`, () => {
      const dom = table();
      const old = dom.add(element('old'));
      dom.remove(old);
      const next = element('next');
      const handle = dom.add(next);
      assert.throws(() => c.use(dom, old), outlived);
      assert.equal(dom.get(handle), next);
      assert.equal(next.removed, false);
    });
    test(`a handle kept past its element's removal fails when ${c.what}, with the slot still free`, () => {
      const dom = table();
      const old = dom.add(element('old'));
      dom.remove(old);
      assert.throws(() => c.use(dom, old), outlived);
    });
  }

  test('the elements inside a removed one are forgotten with it', () => {
    const dom = table();
    const inner = element('inner');
    const outer = {...element('outer'), getElementsByTagName: () => [inner]};
    const handleOuter = dom.add(outer), handleInner = dom.add(inner);
    dom.remove(handleOuter);
    assert.equal(outer.removed, true);
    assert.throws(() => dom.get(handleInner), outlived);
    assert.equal(dom.handleOf(inner), 0);
  });
});
