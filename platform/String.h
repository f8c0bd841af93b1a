#pragma once

#include <string>
#include <string_view>

// Text in the component layer is a string of 16-bit characters, as on the
// desktop the program was designed for. Literals are written u"...".
using String = std::u16string;

// Converts between the layer's text and UTF-8, for messages that come from
// the C++ library (std::exception::what) and for file names handed to POSIX.
String Utf8ToString(std::string_view utf8);
std::string StringToUtf8(std::u16string_view text);

// The decimal text of an integer, as "-12" or "7".
String IntToStr(int value);
