#pragma once

// The windows behind the layer's windowed controls, for the backend's own
// services (screen readers) and for tests. Program code never uses these.

#include "WindowsWin32.h"

class TControl;

// The window of a windowed control; null for a label or an image, which
// the form paints on its own surface.
HWND NativeWindow(TControl& control);
