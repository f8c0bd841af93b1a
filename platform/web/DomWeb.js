// The page's side of the web backend's element handles (see DomWeb.h).
// Included in the program's script ahead of the compiled code.
Module.dom = {
  elements: [null],

  add: function (element) {
    if (!element) return 0;
    if (element.nahodnaHandle) return element.nahodnaHandle;
    this.elements.push(element);
    element.nahodnaHandle = this.elements.length - 1;
    return element.nahodnaHandle;
  },

  get: function (handle) { return this.elements[handle]; },

  forget: function (handle) { this.elements[handle] = null; },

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
};
