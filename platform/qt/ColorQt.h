#pragma once

#include <QColor>

#include "Color.h"

// The Qt colour for a layer colour; system colours are looked up in the
// application's current palette at the time of the call.
QColor ToQColor(TColor color);
