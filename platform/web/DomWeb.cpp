/*
 * Hands the backend's work on page elements over to JavaScript. Each C++ function passes plain
 * numbers and pointers to an EM_JS body, which finds the element by its handle in Module.dom and
 * changes or measures it there. Tags and the names of attributes and properties cross as
 * zero-ended UTF-8, attribute values and text as UTF-16 units with their length.
 */
#include "DomWeb.h"

#include <emscripten.h>

namespace {

// With parent 0 the element gets its handle but stands outside the page until it is appended.
EM_JS(int, dom_create, (const char* tag, int parent), {
  var element = document.createElement(UTF8ToString(tag));
  if (parent) Module.dom.get(parent).appendChild(element);
  return Module.dom.add(element);
});

EM_JS(void, dom_append, (int parent, int element), { Module.dom.get(parent).appendChild(Module.dom.get(element)); });

EM_JS(void, dom_remove, (int element), { Module.dom.remove(element); });

EM_JS(void, dom_set_attribute, (int element, const char* name, const char16_t* value, int length), {
  Module.dom.get(element).setAttribute(UTF8ToString(name), Module.dom.text(value, length));
});

EM_JS(void, dom_remove_attribute, (int element, const char* name), {
  Module.dom.get(element).removeAttribute(UTF8ToString(name));
});

// setProperty takes names as CSS spells them, such as "font-kerning", and ignores a value it
// cannot parse, so the earlier one stays.
EM_JS(void, dom_set_style, (int element, const char* property, const char* value), {
  Module.dom.get(element).style.setProperty(UTF8ToString(property), UTF8ToString(value));
});

EM_JS(void, dom_place, (int element, int left, int top, int width, int height), {
  var style = Module.dom.get(element).style;
  style.position = 'absolute';
  style.left = left + 'px';
  style.top = top + 'px';
  style.width = width + 'px';
  style.height = height + 'px';
});

EM_JS(void, dom_set_text, (int element, const char16_t* text, int length), {
  Module.dom.get(element).textContent = Module.dom.text(text, length);
});

// Without preventScroll the browser would scroll the element into view as it takes the focus.
EM_JS(void, dom_focus, (int element), { Module.dom.get(element).focus({preventScroll: true}); });

EM_JS(int, dom_focused, (), { return Module.dom.handleOf(document.activeElement); });

// `which` picks from the list: 0 and 1 are the size with the border, 2 and 3 the size inside it.
EM_JS(int, dom_size, (int element, int which), {
  var e = Module.dom.get(element);
  return [e.offsetWidth, e.offsetHeight, e.clientWidth, e.clientHeight][which];
});

}  // namespace

TElement CreateElement(const char* tag, TElement parent) { return dom_create(tag, parent); }
void AppendElement(TElement parent, TElement element) { dom_append(parent, element); }

// Handle 0 is skipped, so an owner may pass one that was never filled.
void RemoveElement(TElement element) {
  if (element) dom_remove(element);
}

void SetAttribute(TElement element, const char* name, const String& value) {
  dom_set_attribute(element, name, value.data(), int(value.size()));
}
void RemoveAttribute(TElement element, const char* name) { dom_remove_attribute(element, name); }
void SetStyle(TElement element, const char* property, const std::string& value) {
  dom_set_style(element, property, value.c_str());
}
// Bounds from (10, 20) to (110, 45) become left 10px, top 20px, width 100px and height 25px.
void PlaceElement(TElement element, const TRect& b) { dom_place(element, b.Left, b.Top, b.Width(), b.Height()); }
void SetTextContent(TElement element, const String& text) { dom_set_text(element, text.data(), int(text.size())); }

void FocusElement(TElement element) { dom_focus(element); }
TElement FocusedElement() { return dom_focused(); }

int OuterWidthOf(TElement element) { return dom_size(element, 0); }
int OuterHeightOf(TElement element) { return dom_size(element, 1); }
int InnerWidthOf(TElement element) { return dom_size(element, 2); }
int InnerHeightOf(TElement element) { return dom_size(element, 3); }
