#pragma once

#include <string_view>

#include "String.h"

// The system's ANSI code page, as a Windows code page number (1250, 1252, …).
int AnsiCodePage();

// Decodes bytes in the system's ANSI code page; every byte is accepted.
String DecodeAnsi(std::string_view bytes);

// Decodes bytes in the given Windows single-byte code page (874, 1250 to
// 1258), whatever the system's own is; every byte is accepted. A byte the
// code page leaves undefined becomes the code point of the same number.
// Throws std::runtime_error for any other code page.
String DecodeCodePage(int codePage, std::string_view bytes);
