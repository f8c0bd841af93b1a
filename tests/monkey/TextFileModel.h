#pragma once

#include <array>
#include <string>

#include "MonkeyStep.h"
#include "String.h"

// The program's four text files as the monkey has left them in the working
// folder, and what a load of each must give: the pane's text, or a failure
// for a file that cannot be opened.
class TextFileModel {
 public:
  static constexpr int kFiles = 4;
  static const std::array<const char*, kFiles> kNames;

  // Writes the standard texts.
  TextFileModel();

  // Changes the file on disk and in the model.
  void Apply(int file, FileChange change);

  struct Load {
    bool Fails = false;
    // The system's reason, when it fails.
    String Reason;
    // The pane's text, with CR LF line breaks, when it does not.
    String Text;
  };
  Load LoadOf(const std::string& name) const;

 private:
  enum class Kind { Text, Missing, Folder };
  // A text file as the monkey wrote it: its bytes after the mark, and what
  // they say, which the monkey knows because it wrote them, so that the
  // program's decoding is checked rather than repeated.
  struct State {
    Kind kind = Kind::Text;
    bool utf8Mark = false;
    std::string bytes;  // UTF-8, or ASCII without a mark
    String says;        // with LF line breaks
    int edits = 0;
  };

  static State Standard(int file);
  // An ASCII text, which reads the same with a mark and in any code page.
  static State Ascii(bool utf8Mark, const std::string& text);
  void Write(int file);

  std::array<State, kFiles> files_;
};
