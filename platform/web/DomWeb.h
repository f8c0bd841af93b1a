#pragma once

// The page's elements as the web backend reaches them: a handle names an
// element of the table that the page's side keeps (DomWeb.js), and one used
// after its element was removed throws there, whatever now holds its place;
// text crosses as the layer's own UTF-16 units, so nothing is lost between
// a String and the DOM.

#include <string>

#include "Rect.h"
#include "String.h"

// 0 stands for no element.
using TElement = int;

// Makes an element of that tag as the last child of `parent`.
TElement CreateElement(const char* tag, TElement parent);
// Moves an element of the page to the end of `parent`'s children.
void AppendElement(TElement parent, TElement element);
// Takes the element out of the page and forgets its handle and those of
// the elements inside it, whose listeners then end.
void RemoveElement(TElement element);

void SetAttribute(TElement element, const char* name, const String& value);
void RemoveAttribute(TElement element, const char* name);
void SetStyle(TElement element, const char* property, const std::string& value);
// Puts an absolutely placed element at these bounds of its parent.
void PlaceElement(TElement element, const TRect& bounds);
// The element's text as text, never as markup.
void SetTextContent(TElement element, const String& text);

void FocusElement(TElement element);
// The element that has the keyboard focus; 0 when the page itself has it,
// or an element that the layer never made (an error box's button).
TElement FocusedElement();

// The element's size with its border, and the size of its inside.
int OuterWidthOf(TElement element);
int OuterHeightOf(TElement element);
int InnerWidthOf(TElement element);
int InnerHeightOf(TElement element);
