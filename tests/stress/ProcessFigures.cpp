#include "ProcessFigures.h"

#include <dirent.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

long ResidentKiB() {
  std::ifstream status("/proc/self/status");
  std::string line;
  while (std::getline(status, line))
    if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
  return -1;
}

int OpenDescriptorCount() {
  DIR* folder = opendir("/proc/self/fd");
  if (!folder) return -1;
  int count = 0;
  while (const dirent* entry = readdir(folder))
    if (entry->d_name[0] != '.') ++count;
  closedir(folder);
  return count - 1;
}

void WriteFigure(const std::string& name, const std::string& line) {
  const std::filesystem::path folder = NAHODNA_FIGURES_DIR;
  std::filesystem::create_directories(folder);
  std::ofstream(folder / (name + ".txt")) << line << '\n';
}

std::string MiBDelta(long kib) {
  char text[32];
  std::snprintf(text, sizeof text, "%+.1f MiB", double(kib) / 1024.0);
  return text;
}
