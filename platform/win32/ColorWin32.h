#pragma once

#include "WindowsWin32.h"

#include "Color.h"

// The GDI colour for a layer colour; a system colour is looked up now.
inline COLORREF ToColorRef(TColor color) { return COLORREF(ColorToRGB(color)); }
