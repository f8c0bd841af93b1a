#pragma once

#include <string>

#include "Color.h"

// A colour as CSS writes it, "#rrggbb"; a system colour is looked up first.
std::string CssColor(TColor color);
