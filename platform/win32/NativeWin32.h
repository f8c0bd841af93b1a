#pragma once

// The windows behind the layer's windowed controls, for the backend's own
// services (screen readers) and for tests. Program code never uses these.

#include "WindowsWin32.h"

class TButton;
class TCheckBox;
class TControl;
class TMemo;

HWND NativeWindow(TMemo& memo);
HWND NativeWindow(TButton& button);
HWND NativeWindow(TCheckBox& checkBox);
// The window of a windowed control; null for a label or an image, which
// the form paints on its own surface.
HWND NativeWindow(TControl& control);
