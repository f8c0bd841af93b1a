#include "ResidentMemory.h"

#ifdef _WIN32
#include <windows.h>
#include <psapi.h>

long ResidentMemoryKiB() {
  PROCESS_MEMORY_COUNTERS counters{};
  if (!GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof counters)) return -1;
  return long(counters.WorkingSetSize / 1024);
}
#else
#include <fstream>
#include <string>

long ResidentMemoryKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}
#endif
