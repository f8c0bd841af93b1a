#pragma once

// The faces served with the page as web fonts, with the design values that
// the classic raster APIs measure a text cell by. A browser measures a
// face's lines by other values (the typographic ones where the face asks
// for them, as fonts-wine's Tahoma does), so the cell is computed from
// these; the served Tahoma has those made the same (ServedFace.py).

#include "String.h"

struct TServedFace {
  // The name the program asks for, which is also the face's CSS family.
  const char16_t* Name;
  // head.unitsPerEm, and usWinAscent and usWinDescent of the OS/2 table.
  int UnitsPerEm;
  int WinAscent;
  int WinDescent;
};

// The served face of that name; null for a face the page does not serve.
const TServedFace* ServedFace(const String& name);
