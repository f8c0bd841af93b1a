#pragma once

// Where a face lives on a Linux system: the file that fontconfig chooses for
// a family at a weight, the same file that Qt draws that family from.

#include <optional>
#include <string>

// A face within a font file; a collection holds several, counted from 0.
struct TFaceFile {
  std::string Path;
  int Index = 0;
};

// The file that fontconfig matches the family with at regular or bold
// weight, after its substitutions (Courier New gives Liberation Mono where
// that stands in for it); nothing when it matches no file.
std::optional<TFaceFile> MatchedFaceFile(const std::string& family, bool bold);
