#pragma once

#include <string>

#include "String.h"

// Reads all bytes of an existing file, opened by its name relative to the
// current directory, read-only, shared with readers but not with writers,
// and closed again on every path. Throws EFOpenError with the message
// CannotOpenFileMessage gives when it cannot be opened or read.
std::string ReadFileBytes(const String& fileName);

// "Cannot open file "<absolute path>". <system text>", the system text
// stripped of trailing blanks, line breaks and periods.
String CannotOpenFileMessage(const String& absolutePath, const String& systemText);
