/*
 * Reads the process's resident memory in KiB, from the working set counter on Windows and by
 * parsing the process status text elsewhere; either way a figure that cannot be had ends in an
 * exception.
 */
#include "ResidentMemory.h"

#include <cstdlib>
#include <stdexcept>
#include <string>

long VmRssKiB(std::istream& status) {
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmRSS:", 0) != 0) continue;
    // Skips the six characters of the label; strtol passes over the blanks and stops at the unit.
    const char* figure = line.c_str() + 6;
    char* end = nullptr;
    const long kib = std::strtol(figure, &end, 10);
    // An end that has not moved means no digits were read.
    if (end != figure && kib >= 0) return kib;
    break;
  }
  throw std::runtime_error("the process status holds no resident memory figure");
}

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>

long ResidentMemoryKiB() {
  PROCESS_MEMORY_COUNTERS counters{};
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters))
    throw std::runtime_error("GetProcessMemoryInfo failed: the working set cannot be read");
  return long(counters.WorkingSetSize / 1024);
}
#else
#include <fstream>

long ResidentMemoryKiB() {
  std::ifstream status("/proc/self/status");
  if (!status) throw std::runtime_error("/proc/self/status cannot be opened: resident memory cannot be read");
  return VmRssKiB(status);
}
#endif
