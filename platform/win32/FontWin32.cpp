/*
 * Makes GDI fonts from layer fonts and measures text with them on a screen DC. MeasureText does
 * the work for TextCellHeight and TextWidth, creating and freeing a font and a DC at each call, so
 * repeated measuring repeats that cost.
 */
#include "FontWin32.h"

#include "Backend.h"
#include "StringWin32.h"

namespace {

// A DC of the screen for measuring, released on every way out.
class ScreenDc {
 public:
  ScreenDc() : dc_(GetDC(nullptr)) {}
  ~ScreenDc() { ReleaseDC(nullptr, dc_); }
  ScreenDc(const ScreenDc&) = delete;
  ScreenDc& operator=(const ScreenDc&) = delete;
  HDC Get() const { return dc_; }

 private:
  HDC dc_;
};

}  // namespace

String DefaultFaceName() {
  wchar_t face[LF_FACESIZE] = {};
  // In bytes, not characters, as RegGetValueW expects. That function also ends the string with a
  // null, which wcslen relies on.
  DWORD size = sizeof face;
  if (RegGetValueW(HKEY_LOCAL_MACHINE, L"SOFTWARE\\Microsoft\\Windows NT\\CurrentVersion\\FontSubstitutes",
                   L"MS Shell Dlg 2", RRF_RT_REG_SZ, nullptr, face, &size) == ERROR_SUCCESS &&
      face[0] != L'\0')
    return StringOf(face, wcslen(face));
  return u"MS Sans Serif";
}

FontHandle CreateFontHandle(const TFont& font, TGlyphEdges edges) {
  const DWORD quality = edges == TGlyphEdges::Aliased ? NONANTIALIASED_QUALITY : DEFAULT_QUALITY;
  return FontHandle(CreateFontW(font.Height, 0, 0, 0, font.Bold ? FW_BOLD : FW_NORMAL, FALSE, FALSE, FALSE,
                                DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS, quality,
                                DEFAULT_PITCH | FF_DONTCARE, WideOf(font.Name)));
}

SIZE MeasureText(const TFont& font, const String& text) {
  ScreenDc screen;
  FontHandle handle = CreateFontHandle(font);
  const HGDIOBJ previous = SelectObject(screen.Get(), handle.get());
  TEXTMETRICW metrics{};
  GetTextMetricsW(screen.Get(), &metrics);
  SIZE size{0, 0};
  // Empty text keeps width 0 but still gets the cell height below, which is what TextCellHeight
  // uses.
  if (!text.empty()) GetTextExtentPoint32W(screen.Get(), WideOf(text), int(text.size()), &size);
  // The font has to leave the DC before its handle deletes it, and handle, declared after screen,
  // is destroyed first.
  SelectObject(screen.Get(), previous);
  size.cy = metrics.tmHeight;
  return size;
}

int ScreenPixelsPerInch() {
  ScreenDc screen;
  return GetDeviceCaps(screen.Get(), LOGPIXELSY);
}

int TextCellHeight(const TFont& font) { return MeasureText(font, String()).cy; }

int TextWidth(const TFont& font, const String& text) { return MeasureText(font, text).cx; }
