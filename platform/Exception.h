#pragma once

#include <stdexcept>

#include "String.h"

// An error of the program or the layer. Its message is shown to the user by
// the application's default error report.
class Exception : public std::runtime_error {
 public:
  explicit Exception(String message);
  const String& Message() const { return message_; }

 private:
  String message_;
};

// A file could not be opened or read.
class EFOpenError : public Exception {
 public:
  using Exception::Exception;
};

// A control refused text that it cannot hold.
class EOutOfResources : public Exception {
 public:
  using Exception::Exception;
};

// The message of any exception as the layer's text.
String MessageOf(const std::exception& error);
