#pragma once

// <windows.h> for the backend and its tests, without the macro that would
// rename the canvas's own TextOut to TextOutW wherever both are seen.
#include <windows.h>
#undef TextOut
