#pragma once

#include <string>

// What the process holds, as the kernel counts it.

// Resident memory (VmRSS) in KiB.
long ResidentKiB();

// Open file descriptors, as entries of /proc/self/fd; the descriptor that
// reads the folder itself is not counted.
int OpenDescriptorCount();

// Writes one line of figures under the build folder's figures/ as
// <name>.txt, for the test command to print at its end.
void WriteFigure(const std::string& name, const std::string& line);

// A KiB difference as "+0.2 MiB" or "-0.1 MiB".
std::string MiBDelta(long kib);
