#pragma once

#include <functional>

#include "String.h"

// The text of an error box: the message, and one "." after it when its last
// character's code is above 0x2E (no period after ".", ",", "-", ")", "!" or
// a blank).
String ErrorBoxText(const String& message);

// The application title for an executable at that path (see TApplication::Title).
String ApplicationTitleFrom(const String& executablePath);

// Runs an event handler; an exception that escapes it ends the handler and
// is shown by the application's default error report, and the program goes on.
void Dispatch(const std::function<void()>& handler);
