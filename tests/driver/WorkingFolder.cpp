/*
 * Moves the whole process into a new temporary folder on construction and back on destruction, so
 * objects whose lives overlap must be nested.
 */
#include "WorkingFolder.h"

#include <fstream>
#include <random>
#include <stdexcept>

WorkingFolder::WorkingFolder(const std::string& prefix) : previous_(std::filesystem::current_path()) {
  // A random name, so that tests running at the same time never share one.
  std::random_device random;
  const std::filesystem::path temporary = std::filesystem::temp_directory_path();
  for (int attempt = 0; attempt < 100; ++attempt) {
    const std::filesystem::path candidate = temporary / (prefix + "-" + std::to_string(random()));
    // False means the name is already taken, so another number is tried.
    if (std::filesystem::create_directory(candidate)) {
      path_ = std::filesystem::canonical(candidate);
      std::filesystem::current_path(path_);
      return;
    }
  }
  throw std::runtime_error("no temporary folder");
}

WorkingFolder::~WorkingFolder() {
  // Left first, since Windows does not remove a process's current directory.
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

String WorkingFolder::PathOf(const std::string& name) const {
  return (path_ / name).make_preferred().u16string();
}

void WorkingFolder::Write(const std::string& name, const std::string& bytes) {
  // The relative name lands in the folder only while that is the current directory; binary mode
  // keeps line ends as given.
  std::ofstream(name, std::ios::binary | std::ios::trunc) << bytes;
}
