// Windows side of Color.h: system colours come from GetSysColor at each use,
// so a change of the desktop's colours shows at the next drawing.

#include "WindowsWin32.h"

#include "Color.h"

TColor ColorToRGB(TColor color) {
  if (IsSystemColor(color)) return TColor(GetSysColor(int(color & ~SystemColorFlag)));
  return color;
}
