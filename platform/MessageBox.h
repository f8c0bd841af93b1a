#pragma once

#include <functional>

#include "String.h"

// Shows a modal error box with the stop icon and one OK button, owned by the
// active window; `closed` runs once the box is confirmed. A backend whose
// event loop can wait in the box runs it before returning; one that cannot
// (the browser's) shows the box, returns at once and runs it when the box is
// confirmed. Timer ticks keep arriving while it is open.
void ShowErrorBox(const String& text, const String& caption, std::function<void()> closed);
