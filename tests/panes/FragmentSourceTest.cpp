// The teaching texts in data/ quote the program's own code. A code line in
// them is a line indented by four spaces; what follows those four spaces is
// a whole line of a source file in app/, chart/, panes/ or ticker/, with the
// source's own indentation. Consecutive code lines form one block, which
// must stand in the same order, line after line, in one source file. So a
// change to the quoted code fails here until the text is brought along.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "File.h"
#include "FragmentFiles.h"
#include "TextDecoding.h"

namespace {

const std::filesystem::path kRoot = NAHODNA_SOURCE_DIR;
const std::string kCodeMarker = "    ";

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream stream(text);
  for (std::string line; std::getline(stream, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    lines.push_back(line);
  }
  return lines;
}

struct SourceFile {
  std::string name;
  std::vector<std::string> lines;
};

std::vector<SourceFile> ProgramSources() {
  std::vector<SourceFile> sources;
  for (const char* folder : {"app", "chart", "panes", "ticker"})
    for (const auto& entry : std::filesystem::recursive_directory_iterator(kRoot / folder)) {
      const auto extension = entry.path().extension();
      if (extension != ".cpp" && extension != ".h") continue;
      std::ifstream file(entry.path(), std::ios::binary);
      std::stringstream content;
      content << file.rdbuf();
      sources.push_back({entry.path().lexically_relative(kRoot).string(), SplitLines(content.str())});
    }
  return sources;
}

// The text as the program shows it in a pane, as UTF-8 lines.
std::vector<std::string> TextLines(const String& fileName) {
  const String text = DecodeTextFile(ReadFileBytes(Utf8ToString((kRoot / "data").string() + "/") + fileName));
  return SplitLines(StringToUtf8(text));
}

std::vector<std::vector<std::string>> CodeBlocks(const std::vector<std::string>& lines) {
  std::vector<std::vector<std::string>> blocks;
  bool inBlock = false;
  for (const auto& line : lines) {
    const bool code = line.starts_with(kCodeMarker) && line.size() > kCodeMarker.size();
    if (code && !inBlock) blocks.emplace_back();
    if (code) blocks.back().push_back(line.substr(kCodeMarker.size()));
    inBlock = code;
  }
  return blocks;
}

bool Contains(const SourceFile& source, const std::vector<std::string>& block) {
  const auto& lines = source.lines;
  for (std::size_t start = 0; start + block.size() <= lines.size(); ++start)
    if (std::equal(block.begin(), block.end(), lines.begin() + start)) return true;
  return false;
}

TEST(FragmentSource, EveryQuotedBlockStandsInTheSource) {
  const auto sources = ProgramSources();
  ASSERT_FALSE(sources.empty());
  for (const String& file : {IntroFile, ButtonFragmentFile, ChartAboveFragmentFile, ChartBelowFragmentFile}) {
    SCOPED_TRACE(StringToUtf8(file));
    for (const auto& block : CodeBlocks(TextLines(file))) {
      bool found = false;
      for (const auto& source : sources) found = found || Contains(source, block);
      EXPECT_TRUE(found) << "not in any source file, in this order:\n" << testing::PrintToString(block);
    }
  }
}

TEST(FragmentSource, FragmentsShowTheCodeTheyAreAbout) {
  const struct {
    const String& file;
    const char* line;
  } cases[] = {
      {ButtonFragmentFile, "void TForm1::Button1Click(TObject*) {"},
      {ButtonFragmentFile, "int DrawDigit() {"},
      {ButtonFragmentFile, "int Random(int range) {"},
      {ChartAboveFragmentFile, "void DrawBar(TCanvas& canvas) {"},
      {ChartBelowFragmentFile, "void DrawChartFrame(TCanvas& canvas) {"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.file));
    bool shown = false;
    for (const auto& block : CodeBlocks(TextLines(c.file)))
      for (const auto& line : block) shown = shown || line == c.line;
    EXPECT_TRUE(shown) << c.line;
  }
}

// The texts are saved as UTF-8 with a byte-order mark, so that they read the
// same whatever the code page of the machine, and decode whole.
TEST(FragmentSource, TextsAreUtf8WithMark) {
  for (const String& file : {IntroFile, ButtonFragmentFile, ChartAboveFragmentFile, ChartBelowFragmentFile}) {
    SCOPED_TRACE(StringToUtf8(file));
    const std::string bytes = ReadFileBytes(Utf8ToString((kRoot / "data").string() + "/") + file);
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF"));
    // A NUL would hide everything after it.
    EXPECT_EQ(bytes.find('\0'), std::string::npos);
    EXPECT_EQ(DecodeTextFile(bytes).find(u'\uFFFD'), String::npos);
  }
}

}  // namespace
