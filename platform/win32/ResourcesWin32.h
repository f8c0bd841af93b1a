#pragma once

// Resource ids of the program's resource file, shared with the code.

// The window icon, 16 × 16 and 32 × 32 at 32 bits per pixel.
#define IDI_NAHODNA 1
