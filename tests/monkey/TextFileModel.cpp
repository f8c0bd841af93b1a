#include "TextFileModel.h"

#include <filesystem>

#include "TestDriver.h"
#include "WorkingFolder.h"

const std::array<const char*, TextFileModel::kFiles> TextFileModel::kNames = {
    "t10_uvod.txt", "t10_Butt1.txt", "t10_Img1.txt", "t10_Img1_dole.txt"};

namespace {

const char16_t* const kStandardTexts[TextFileModel::kFiles] = {
    u"Úvod do náhodných čísel\nDruhý řádek úvodu\n", u"Fragment tlačítka\n", u"Fragment sloupců\n",
    u"Fragment os\n"};

// A line of 1 MiB; under wine, whose edit control lays out a line in time
// quadratic in its length (minutes for 1 MiB), a line of 16 KiB.
#ifdef _WIN32
constexpr std::size_t kLongLine = 16 << 10;
#else
constexpr std::size_t kLongLine = 1 << 20;
#endif

// The UTF-8 bytes of a text of the Basic Multilingual Plane, which is all
// the monkey writes: the encoder of the monkey's own, not the layer's.
std::string Utf8Of(const String& text) {
  std::string bytes;
  for (char16_t c : text) {
    if (c < 0x80) {
      bytes += char(c);
    } else if (c < 0x800) {
      bytes += char(0xC0 | (c >> 6));
      bytes += char(0x80 | (c & 0x3F));
    } else {
      bytes += char(0xE0 | (c >> 12));
      bytes += char(0x80 | ((c >> 6) & 0x3F));
      bytes += char(0x80 | (c & 0x3F));
    }
  }
  return bytes;
}

// Every line break of the text as a pane shows it: CR LF.
String PaneText(const String& says) {
  String text;
  for (char16_t c : says) {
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

// An ASCII text, which reads the same with a mark and in any code page.
TextFileModel::State TextFileModel::Ascii(bool utf8Mark, const std::string& text) {
  return {.utf8Mark = utf8Mark, .bytes = text, .says = String(text.begin(), text.end())};
}

TextFileModel::State TextFileModel::Standard(int file) {
  const String says = kStandardTexts[file];
  return {.utf8Mark = true, .bytes = Utf8Of(says), .says = says};
}

void TextFileModel::Apply(int file, FileChange change) {
  State& state = files_[std::size_t(file)];
  const int edits = state.edits;
  switch (change) {
    case FileChange::Remove: state = State{Kind::Missing}; break;
    case FileChange::Restore: state = Standard(file); break;
    case FileChange::OtherText: {
      const String says = u"Jiný text, " + String(1, char16_t(u'0' + file)) + u"\n";
      state = {.utf8Mark = true, .bytes = Utf8Of(says), .says = says};
      break;
    }
    case FileChange::Empty: state = State{}; break;
    case FileChange::MarkOnly: state = State{.utf8Mark = true}; break;
    // A lead byte without its continuation shows as U+FFFD, and what
    // follows it as itself.
    case FileChange::InvalidUtf8: state = {.utf8Mark = true, .bytes = "\xC3\x28", .says = u"\uFFFD("}; break;
    case FileChange::LongLine: state = Ascii(false, std::string(kLongLine, 'x')); break;
    case FileChange::Folder: state = State{Kind::Folder}; break;
    case FileChange::Edit:
      // An editor saves the whole file anew; a file that is not there is
      // written from its standard text.
      if (state.kind != Kind::Text) state = Standard(file);
      {
        const State edit = Ascii(true, "Edit " + std::to_string(edits + 1) + "\n");
        state.bytes += edit.bytes;
        state.says += edit.says;
      }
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
  WorkingFolder::Write(name, (state.utf8Mark ? "\xEF\xBB\xBF" : "") + state.bytes);
}

TextFileModel::Load TextFileModel::LoadOf(const std::string& name) const {
  for (int file = 0; file < kFiles; ++file) {
    if (name != kNames[std::size_t(file)]) continue;
    const State& state = files_[std::size_t(file)];
    if (state.kind == Kind::Missing) return {true, MissingFileReason(), {}};
    if (state.kind == Kind::Folder) return {true, FolderAsFileReason(), {}};
    return {false, {}, PaneText(state.says)};
  }
  return {true, MissingFileReason(), {}};
}
