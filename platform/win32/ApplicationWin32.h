#pragma once

// Win32 side of the application: the event loop's handling of one message,
// and the hidden window that owns error boxes while no window is active.

#include "WindowsWin32.h"

// Delivers one message as the application's event loop does: Enter on a
// focused push button clicks it, Tab and Shift+Tab move the focus through a
// form's controls, Esc in a form is dropped, everything else goes to its window.
void DeliverMessage(MSG& message);

// The application's hidden top-level window, made on first use; null while
// no application object exists.
HWND ApplicationWindow();
