#pragma once

#include <istream>

// The memory the process holds in RAM now, in KiB, as the system counts
// it: VmRSS on Linux, the working set on Windows. Throws std::runtime_error
// when the system does not tell, so that a check of memory never passes on
// a figure that could not be read.
long ResidentMemoryKiB();

// The VmRSS figure of a Linux process status text (/proc/PID/status), in
// KiB; throws std::runtime_error when the text holds no such figure.
long VmRssKiB(std::istream& status);
