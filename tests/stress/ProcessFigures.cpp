/*
 * Compares two snapshots of the process's open files to find those left open, and formats and
 * saves the figures a stress test reports.
 */
#include "ProcessFigures.h"

#include <dirent.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

std::map<int, std::string> OpenFiles() {
  std::map<int, std::string> open;
  DIR* folder = opendir("/proc/self/fd");
  if (!folder) return open;
  const int own = dirfd(folder);
  while (const dirent* entry = readdir(folder)) {
    if (entry->d_name[0] == '.') continue;
    const int fd = std::atoi(entry->d_name);
    // The folder being listed is itself open and would otherwise be recorded, though it closes
    // below.
    if (fd == own) continue;
    std::error_code error;
    const std::string target =
        std::filesystem::read_symlink(std::string("/proc/self/fd/") + entry->d_name, error).string();
    // A pipe reads as "pipe:[123]" and a failed read as an empty path; neither starts with a
    // slash.
    if (target.rfind('/', 0) == 0) open[fd] = target;
  }
  closedir(folder);
  return open;
}

std::string NewOpenFiles(const std::map<int, std::string>& before, const std::map<int, std::string>& now) {
  std::string lines;
  for (const auto& [fd, target] : now) {
    const auto found = before.find(fd);
    // A descriptor number reused for another path counts as new.
    if (found == before.end() || found->second != target) lines += std::to_string(fd) + " -> " + target + "\n";
  }
  return lines;
}

void WriteFigure(const std::string& name, const std::string& line) {
  const std::filesystem::path folder = NAHODNA_FIGURES_DIR;
  std::filesystem::create_directories(folder);
  // Opening truncates, so a rerun replaces the earlier figure.
  std::ofstream(folder / (name + ".txt")) << line << '\n';
}

std::string MiBDelta(long kib) {
  char text[32];
  std::snprintf(text, sizeof text, "%+.1f MiB", double(kib) / 1024.0);
  return text;
}
