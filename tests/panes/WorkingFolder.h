#pragma once

#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>

// A fresh temporary folder made the current directory for the life of the
// object, as the program reads its files relative to its working directory;
// the previous directory comes back and the folder is removed at the end.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& prefix) : previous_(std::filesystem::current_path()) {
    std::string pattern = "/tmp/" + prefix + "-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no temporary folder");
    std::filesystem::current_path(pattern);
    path_ = std::filesystem::current_path().string();
  }
  ~WorkingFolder() {
    std::filesystem::current_path(previous_);
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  // The folder's absolute path, as error messages name it.
  const std::string& Path() const { return path_; }

  static void Write(const std::string& name, const std::string& bytes) {
    std::ofstream(name, std::ios::binary) << bytes;
  }

 private:
  std::filesystem::path previous_;
  std::string path_;
};
