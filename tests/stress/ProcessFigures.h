#pragma once

#include <map>
#include <string>

// What the process holds, as the kernel counts it.

// Descriptors open on files of the file system, each with its path, as
// /proc/self/fd lists them. Pipes, sockets and event descriptors are left
// out: Qt's pooled worker threads open and close those as they come and go.
std::map<int, std::string> OpenFiles();

// The entries of now that were not in before, one "fd -> path" a line.
std::string NewOpenFiles(const std::map<int, std::string>& before, const std::map<int, std::string>& now);

// Writes one line of figures under the build folder's figures/ as
// <name>.txt, for the test command to print at its end.
void WriteFigure(const std::string& name, const std::string& line);

// A KiB difference as "+0.2 MiB" or "-0.1 MiB".
std::string MiBDelta(long kib);
