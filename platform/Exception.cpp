/*
 * Carries an error's text both as UTF-8 and as String.
 */
#include "Exception.h"

// The base is initialised first, so the message is converted before it is moved from.
Exception::Exception(String message)
    : std::runtime_error(StringToUtf8(message)), message_(std::move(message)) {}

String MessageOf(const std::exception& error) {
  if (const auto* ours = dynamic_cast<const Exception*>(&error)) return ours->Message();
  return Utf8ToString(error.what());
}
