// The page's side of the web backend's element handles (see DomWeb.h).
// Included in the program's script ahead of the compiled code.
//
// An element is in the table from when the layer makes it, or first asks
// for it, until the layer removes it from the page: then it, and every
// element inside it, leaves the table, its slot is free for the next, and
// whatever was made to end with it (the listeners that call the layer's
// drivers, a resize observer) ends, so that nothing calls a driver that is
// gone, nor keeps its elements alive.
//
// The layer may keep a handle after its element has gone (the tab order,
// the screen reader's proxies hold handles of their own), and the slot may
// hold another element by then. A handle is therefore its slot and the
// slot's generation, which grows each time the slot is freed: a handle that
// outlived its element throws, instead of reaching the element that took
// its slot. The generation wraps after 2048 uses of one slot, which keeps
// every handle a positive 32-bit integer.
Module.dom = {
  elements: [null],
  // Each slot's generation, which the handle of its next element carries.
  generations: [0],
  // The slots of forgotten elements, taken again before the table grows.
  free: [],
  slots: 1 << 20,

  add: function (element) {
    if (!element) return 0;
    if (element.nahodnaHandle) return element.nahodnaHandle;
    var slot = this.free.length ? this.free.pop() : this.elements.length;
    this.elements[slot] = element;
    this.generations[slot] = this.generations[slot] || 0;
    element.nahodnaHandle = this.generations[slot] * this.slots + slot;
    return element.nahodnaHandle;
  },

  // The element of the handle; null for 0, which stands for no element.
  get: function (handle) {
    if (!handle) return null;
    var element = this.elements[handle % this.slots];
    if (!element || element.nahodnaHandle !== handle) throw new Error('The element handle ' + handle + ' outlived its element');
    return element;
  },

  // The element's handle, or 0 for an element that is not in the table.
  handleOf: function (element) { return (element && element.nahodnaHandle) || 0; },

  // Runs `end` when the element of that handle is forgotten.
  whenForgotten: function (handle, end) {
    var element = this.get(handle);
    (element.nahodnaEnds = element.nahodnaEnds || []).push(end);
  },

  // A listener of the element of that handle, for as long as it is in the table.
  listen: function (handle, type, listener) {
    var element = this.get(handle);
    element.addEventListener(type, listener);
    this.whenForgotten(handle, function () { element.removeEventListener(type, listener); });
  },

  // Takes the element out of the page and forgets it.
  remove: function (handle) {
    this.get(handle).remove();
    this.forget(handle);
  },

  forget: function (handle) {
    var element = this.get(handle);
    var inside = element.getElementsByTagName('*');
    for (var i = 0; i < inside.length; ++i) if (inside[i].nahodnaHandle) this.release(inside[i]);
    this.release(element);
  },

  release: function (element) {
    (element.nahodnaEnds || []).forEach(function (end) { end(); });
    delete element.nahodnaEnds;
    var slot = element.nahodnaHandle % this.slots;
    this.elements[slot] = null;
    this.generations[slot] = (this.generations[slot] + 1) % 2048;
    this.free.push(slot);
    delete element.nahodnaHandle;
  },

  // Whether a key press is Tab. WebKitGTK names Shift+Tab by the keysym
  // that GTK gives it, which has no key name, so the key's place tells.
  isTab: function (event) { return event.key === 'Tab' || (event.key === 'Unidentified' && event.code === 'Tab'); },

  // The layer's UTF-16 units at pointer as a JavaScript string, taken in
  // slices so that a long text stays within the engine's argument limit.
  text: function (pointer, length) {
    var start = pointer >> 1, parts = [];
    for (var i = 0; i < length; i += 8192)
      parts.push(String.fromCharCode.apply(null, HEAPU16.subarray(start + i, start + Math.min(length, i + 8192))));
    return parts.join('');
  },

  // Writes a string's UTF-16 units at pointer, where the layer made room.
  copyText: function (text, pointer) {
    var start = pointer >> 1;
    for (var i = 0; i < text.length; ++i) HEAPU16[start + i] = text.charCodeAt(i);
  },

  // A file's bytes as the layer gets them from a synchronous read
  // (FileWeb.cpp): a browser decodes a text behind a byte-order mark by that
  // mark, which the read gives as UTF-8 behind a UTF-8 mark; any other
  // text's bytes are the file's own.
  asRead: function (bytes) {
    var marks = [['utf-8', [0xEF, 0xBB, 0xBF]], ['utf-16le', [0xFF, 0xFE]], ['utf-16be', [0xFE, 0xFF]]];
    for (var m = 0; m < marks.length; ++m) {
      var mark = marks[m][1];
      if (bytes.length < mark.length || !mark.every(function (b, k) { return bytes[k] === b; })) continue;
      var utf8 = new TextEncoder().encode(new TextDecoder(marks[m][0], {ignoreBOM: true}).decode(bytes.subarray(mark.length)));
      var read = new Uint8Array(utf8.length + 3);
      read.set([0xEF, 0xBB, 0xBF]);
      read.set(utf8, 3);
      return read;
    }
    return bytes;
  },

  // Tells a finger's or a pen's double tap, since event.detail counts taps
  // differently in each engine: a tap within 500 ms, the desktop's usual
  // double-click time, and 8 pixels of the one before is the double one (a
  // fingertip lands less exactly than a mouse, whose box is 4 pixels). The
  // tap after it starts anew, as a third click does on the desktop.
  doubleTaps: function () {
    var last = null;
    return function (event) {
      var isDouble = last !== null && event.timeStamp - last.time <= 500 &&
                     Math.abs(event.clientX - last.x) <= 8 && Math.abs(event.clientY - last.y) <= 8;
      last = isDouble ? null : {time: event.timeStamp, x: event.clientX, y: event.clientY};
      return isDouble;
    };
  },

  // A Space let go on the control of that handle clicks it, as the
  // browser's own button and check box do while the control shows itself
  // pressed (:active). Chromium, though, ends that pressed state when the
  // press that a tap shows (for at least 150 ms) ends, and a Space pressed
  // meanwhile would be let go with no click: the page clicks the control
  // itself then, in place of the browser. A press or release whose default
  // the page prevented clicks nothing.
  spaceClicks: function (handle) {
    var control = this.get(handle), pressed = null;
    this.listen(handle, 'keydown', function (event) { if (event.key === ' ' && !event.repeat) pressed = event; });
    this.listen(handle, 'blur', function () { pressed = null; });
    this.listen(handle, 'keyup', function (event) {
      var down = pressed;
      if (event.key !== ' ' || !down) return;
      pressed = null;
      if (down.defaultPrevented || event.defaultPrevented || control.matches(':active')) return;
      event.preventDefault();
      control.click();
    });
  },

  // A press of the left button, a finger or a pen on `target` gives
  // `control` the focus, as on the desktop, without the focus ring that the
  // keyboard shows. Safari, and Firefox on macOS, leave a clicked button or
  // check box unfocused, and WebKit even takes the focus away once the press
  // is handled: the click that follows gives it back, before anything else
  // that the click does (an error box takes the focus from there).
  focusOnPress: function (target, control) {
    function focus() {
      if (document.activeElement !== control) control.focus({preventScroll: true, focusVisible: false});
    }
    target.addEventListener('mousedown', function (event) { if (event.button === 0) focus(); });
    target.addEventListener('click', focus);
  },
};
