#include "TextFileModel.h"

#include <filesystem>

#include "TestDriver.h"
#include "WorkingFolder.h"

const std::array<const char*, TextFileModel::kFiles> TextFileModel::kNames = {
    "t10_uvod.txt", "t10_Butt1.txt", "t10_Img1.txt", "t10_Img1_dole.txt"};

namespace {

const char* const kStandardTexts[TextFileModel::kFiles] = {
    "Úvod do náhodných čísel\nDruhý řádek úvodu\n", "Fragment tlačítka\n", "Fragment sloupců\n", "Fragment os\n"};

// A line of 1 MiB; under wine, whose edit control lays out a line in time
// quadratic in its length (minutes for 1 MiB), a line of 16 KiB.
#ifdef _WIN32
constexpr std::size_t kLongLine = 16 << 10;
#else
constexpr std::size_t kLongLine = 1 << 20;
#endif

// Every line break of the body as a pane shows it: CR LF.
String PaneText(const std::string& body) {
  String text;
  for (char16_t c : Utf8ToString(body)) {
    if (c == u'\n') text += u'\r';
    text += c;
  }
  return text;
}

}  // namespace

TextFileModel::TextFileModel() {
  for (int file = 0; file < kFiles; ++file) {
    files_[std::size_t(file)] = Standard(file);
    Write(file);
  }
}

TextFileModel::State TextFileModel::Standard(int file) {
  State state;
  state.utf8Mark = true;
  state.body = kStandardTexts[file];
  return state;
}

void TextFileModel::Apply(int file, FileChange change) {
  State& state = files_[std::size_t(file)];
  const int edits = state.edits;
  switch (change) {
    case FileChange::Remove: state = State{Kind::Missing}; break;
    case FileChange::Restore: state = Standard(file); break;
    case FileChange::OtherText: state = State{Kind::Text, true, "Jiný text, " + std::to_string(file) + "\n"}; break;
    case FileChange::Empty: state = State{}; break;
    case FileChange::MarkOnly: state = State{Kind::Text, true}; break;
    case FileChange::InvalidUtf8: state = State{Kind::Text, true, "\xC3\x28"}; break;
    case FileChange::LongLine: state = State{Kind::Text, false, std::string(kLongLine, 'x')}; break;
    case FileChange::Folder: state = State{Kind::Folder}; break;
    case FileChange::Edit:
      // An editor saves the whole file anew; a file that is not there is
      // written from its standard text.
      if (state.kind != Kind::Text) state = Standard(file);
      // ASCII, which reads the same with a mark and in the code page.
      state.body += "Edit " + std::to_string(edits + 1) + "\n";
      break;
  }
  state.edits = edits + 1;
  Write(file);
}

void TextFileModel::Write(int file) {
  const std::string name = kNames[std::size_t(file)];
  const State& state = files_[std::size_t(file)];
  std::filesystem::remove_all(name);
  if (state.kind == Kind::Folder) std::filesystem::create_directory(name);
  if (state.kind != Kind::Text) return;
  WorkingFolder::Write(name, (state.utf8Mark ? "\xEF\xBB\xBF" : "") + state.body);
}

TextFileModel::Load TextFileModel::LoadOf(const std::string& name) const {
  for (int file = 0; file < kFiles; ++file) {
    if (name != kNames[std::size_t(file)]) continue;
    const State& state = files_[std::size_t(file)];
    if (state.kind == Kind::Missing) return {true, MissingFileReason(), {}};
    if (state.kind == Kind::Folder) return {true, FolderAsFileReason(), {}};
    // A damaged UTF-8 sequence shows as U+FFFD, each of its bytes, as the
    // layer's decoding keeps what is around the damage.
    return {false, {}, PaneText(state.body)};
  }
  return {true, MissingFileReason(), {}};
}
