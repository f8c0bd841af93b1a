#pragma once

// The layer's 16-bit text and Qt's strings are the same code units; these
// helpers copy between the two without converting anything.

#include <QString>

#include "String.h"

inline QString ToQString(const String& text) {
  return QString(reinterpret_cast<const QChar*>(text.data()), qsizetype(text.size()));
}

inline String FromQString(const QString& text) {
  return String(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
}
