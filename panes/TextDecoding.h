#pragma once

#include <string_view>

#include "AnsiCodePage.h"
#include "String.h"

// Decodes the bytes of a text file for a pane. A leading byte-order mark
// chooses the encoding, tested in this order: EF BB BF UTF-8, FF FE UTF-16
// little-endian, FE FF UTF-16 big-endian; the mark is not part of the text.
// Without a mark the bytes go to decodeAnsi, the system's ANSI code page
// unless a caller names another. An invalid UTF-8 sequence becomes U+FFFD,
// and so does a UTF-16 surrogate without its partner; an odd last byte of
// UTF-16 is dropped, the text ends at its first NUL, and every line break
// comes out as CR LF.
String DecodeTextFile(std::string_view bytes, String (*decodeAnsi)(std::string_view) = DecodeAnsi);
