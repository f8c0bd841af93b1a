#pragma once

// The layer's 16-bit text and the wide strings of the Windows API are the
// same code units; these helpers only change the pointer type.

#include <cstddef>

#include "String.h"

inline const wchar_t* WideOf(const String& text) { return reinterpret_cast<const wchar_t*>(text.c_str()); }

inline String StringOf(const wchar_t* text, std::size_t length) {
  return String(reinterpret_cast<const char16_t*>(text), length);
}
