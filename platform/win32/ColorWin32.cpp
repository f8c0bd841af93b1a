// Windows' system colours come from GetSysColor at each use,
// so a change of the desktop's colours shows at the next drawing.

#include "WindowsWin32.h"

#include "Backend.h"

std::optional<TColor> DesktopColor(int index) { return TColor(GetSysColor(index)); }
