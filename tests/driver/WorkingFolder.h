#pragma once

#include <filesystem>
#include <string>

#include "String.h"

// A fresh temporary folder made the current directory for the life of the
// object, as the program reads its files relative to its working directory;
// the previous directory comes back and the folder is removed at the end.
class WorkingFolder {
 public:
  explicit WorkingFolder(const std::string& prefix);
  ~WorkingFolder();
  WorkingFolder(const WorkingFolder&) = delete;
  WorkingFolder& operator=(const WorkingFolder&) = delete;

  // The folder's absolute path, as the system names it in errors.
  String Path() const { return path_.u16string(); }
  // A file's absolute path in this folder, as the system names it in errors.
  String PathOf(const std::string& name) const;
  static void Write(const std::string& name, const std::string& bytes);

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};
