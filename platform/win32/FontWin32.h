#pragma once

// GDI side of fonts, shared by the canvases and the controls.
//
// [x] TFont → HFONT by CreateFontW at the font's character height
// [x] the default GUI face: what the system substitutes for "MS Shell Dlg 2"
// [x] text cells measured as GDI measures them (tmHeight = ascent + descent)

#include "WindowsWin32.h"

#include <memory>
#include <type_traits>

#include "Font.h"

struct FontDeleter {
  void operator()(HFONT font) const { DeleteObject(font); }
};
using FontHandle = std::unique_ptr<std::remove_pointer_t<HFONT>, FontDeleter>;

// How glyph edges are drawn: controls follow the desktop's setting, while the
// canvases draw without anti-aliasing so that their pixels are plain colours.
enum class TGlyphEdges { Desktop, Aliased };

// A GDI font: height Font.Height, bold or regular, default character set.
FontHandle CreateFontHandle(const TFont& font, TGlyphEdges edges = TGlyphEdges::Desktop);

// The size of one line of text in that font: its advance width and its cell height.
SIZE MeasureText(const TFont& font, const String& text);
