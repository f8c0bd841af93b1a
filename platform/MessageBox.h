#pragma once

#include "String.h"

// Shows a modal error box with the stop icon and one OK button, owned by the
// active window, and returns once it is confirmed. Timer ticks keep arriving
// while it is open.
void ShowErrorBox(const String& text, const String& caption);
