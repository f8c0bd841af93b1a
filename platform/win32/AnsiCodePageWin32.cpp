// Windows side of AnsiCodePage.h: the system's own ANSI code page.

#include "WindowsWin32.h"

#include "AnsiCodePage.h"
#include "StringWin32.h"

int AnsiCodePage() { return int(GetACP()); }

String DecodeAnsi(std::string_view bytes) {
  if (bytes.empty()) return String();
  // Without MB_ERR_INVALID_CHARS every byte maps to a character, so no
  // file is refused for its bytes.
  const int length = MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), nullptr, 0);
  String text(std::size_t(length), u'\0');
  MultiByteToWideChar(CP_ACP, 0, bytes.data(), int(bytes.size()), reinterpret_cast<wchar_t*>(text.data()),
                      length);
  return text;
}
