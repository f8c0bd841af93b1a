#pragma once

#include <functional>

// Delivers messages as the application's event loop does until the
// condition holds; false if it still does not hold after a generous wait.
bool PumpUntil(const std::function<bool()>& done);

// Delivers every message that is waiting now, paints included.
void PumpPending();
