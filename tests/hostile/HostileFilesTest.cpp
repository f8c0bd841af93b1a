#ifndef _WIN32
#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <numeric>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "DigitChart.h"
#include "Form1Fixture.h"
#include "Memo.h"
#include "TextDecoding.h"

using namespace std::string_literals;

namespace {

// Where a file's text is shown and which event loads it.
enum class Load { AtStartUp, ButtonPress, ChartAbove, ChartBelow };

struct TextFile {
  const char* name;
  Load load;
};

constexpr TextFile kTextFiles[] = {{"t10_uvod.txt", Load::AtStartUp},
                                   {"t10_Butt1.txt", Load::ButtonPress},
                                   {"t10_Img1.txt", Load::ChartAbove},
                                   {"t10_Img1_dole.txt", Load::ChartBelow}};

std::ostream& operator<<(std::ostream& out, const TextFile& file) { return out << file.name; }

std::string RandomBytes() {
  std::mt19937 generator(8);
  std::string bytes(4096, '\0');
  for (char& byte : bytes) byte = char(generator());
  return bytes;
}

void WriteBytes(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// A file in place of a text file that the program must survive: what to put
// there, and either the text the pane then shows, or the failure: the
// system's error of the file's opening or the pane's refusal.
struct HostileCase {
  const char* what;
  void (*make)(const std::string& path);
  std::optional<std::string> text;
  int error = 0;
  const char* refusal = nullptr;
};

std::ostream& operator<<(std::ostream& out, const HostileCase& c) { return out << c.what; }

// The system's reason for an error of a file's opening, as a message names it.
String Reason(int error) {
  if (error == ENOENT) return MissingFileReason();
  if (error == EISDIR) return FolderAsFileReason();
  return Utf8ToString(std::strerror(error));
}

#ifndef _WIN32
// A line longer than a pane holds, and one word that fills many rows.
const std::string kLineOf64MiB(64 << 20, 'x');
const std::string kWordOf1MiB(1 << 20, 'x');
#endif

const HostileCase kHostileCases[] = {
    {"RandomBytes", [](const std::string& path) { WriteBytes(path, RandomBytes()); },
     StringToUtf8(DecodeTextFile(RandomBytes())), 0},
    {"Empty", [](const std::string& path) { WriteBytes(path, ""); }, "", 0},
    {"MarkAlone", [](const std::string& path) { WriteBytes(path, "\xEF\xBB\xBF"); }, "", 0},
#ifndef _WIN32
    // Not under wine: its edit control lays out a line in time quadratic in
    // the line's length, and either file takes it more than five minutes.
    {"LineOf64MiB", [](const std::string& path) { WriteBytes(path, kLineOf64MiB); }, std::nullopt, 0,
     "Text exceeds memo capacity."},
    {"WordOf1MiB", [](const std::string& path) { WriteBytes(path, kWordOf1MiB); }, kWordOf1MiB},
#endif
    {"Directory", [](const std::string& path) { std::filesystem::create_directory(path); }, std::nullopt, EISDIR},
#ifndef _WIN32
    // Kinds of file and permission that only POSIX has.
    {"Unreadable",
     [](const std::string& path) {
       WriteBytes(path, "tajné\n");
       chmod(path.c_str(), 0);
     },
     std::nullopt, EACCES},
    {"SymbolicLinkLoop", [](const std::string& path) { std::filesystem::create_symlink(path, path); },
     std::nullopt, ELOOP},
    {"Fifo", [](const std::string& path) { mkfifo(path.c_str(), 0644); }, std::nullopt, ENXIO},
#endif
};

#ifdef _WIN32
// Windows has no root that reads every file.
class WithoutFileOverride {
 public:
  bool Works() const { return true; }
};
#else
// While it exists, the calling thread reads files as an ordinary user would
// even when the tests run as root: it lays down the capabilities that let
// root read any file. Only this thread is affected, and only for a while.
class WithoutFileOverride {
 public:
  WithoutFileOverride() {
    if (geteuid() != 0) return;
    if (syscall(SYS_capget, &header_, saved_) != 0) return;
    __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
    lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE | 1u << CAP_DAC_READ_SEARCH);
    lowered_ = syscall(SYS_capset, &header_, lowered) == 0;
  }
  ~WithoutFileOverride() {
    if (lowered_) syscall(SYS_capset, &header_, saved_);
  }
  bool Works() const { return geteuid() != 0 || lowered_; }

 private:
  __user_cap_header_struct header_{_LINUX_CAPABILITY_VERSION_3, 0};
  __user_cap_data_struct saved_[2]{};
  bool lowered_ = false;
};
#endif

class HostileFileTest : public Form1Fixture {
 protected:
  static std::string StandardText(const TextFile& file) {
    const std::string bytes = StandardFiles().at(file.name);
    return StringToUtf8(DecodeTextFile(bytes));
  }

  // Runs the event that loads the file: start-up for the introduction,
  // otherwise a press of the button or on the chart.
  void LoadThroughItsEvent(const TextFile& file, const TextFiles& startFiles = StandardFiles()) {
    switch (file.load) {
      case Load::AtStartUp: Start(startFiles); break;
      case Load::ButtonPress: ClickButton(); break;
      case Load::ChartAbove: PressOnImage(100, 10); break;
      case Load::ChartBelow: PressOnImage(100, 180); break;
    }
  }

  std::string PaneText(const TextFile& file) const {
    return StringToUtf8((file.load == Load::AtStartUp ? form->Memo1 : form->Memo2)->Text());
  }

  // Starts the window with the fragments ticked and the file's standard
  // text already shown, so that a failure has something to keep.
  void StartShowing(const TextFile& file) {
    Start(StandardFiles());
    TickCheckBox();
    LoadThroughItsEvent(file);
    ASSERT_EQ(PaneText(file), StandardText(file));
  }

  std::string CannotOpen(const TextFile& file, int error) const {
    return Form1Fixture::CannotOpen(file.name, Reason(error));
  }

  // The program goes on: a press still draws and counts, and a fragment
  // file put back in order shows again.
  void ExpectProgramGoesOn(const TextFile& file) {
    const auto countedPresses = [] { return std::accumulate(std::begin(DigitChart.Counts), std::end(DigitChart.Counts), 0); };
    const int pressesBefore = countedPresses();
    std::filesystem::remove_all(file.name);
    WriteFile(file.name, StandardFiles().at(file.name));
    ClickButton();
    EXPECT_EQ(countedPresses(), pressesBefore + 1);
    if (file.load != Load::AtStartUp) {
      LoadThroughItsEvent(file);
      EXPECT_EQ(PaneText(file), StandardText(file));
    }
  }
};

std::string NameOf(const testing::TestParamInfo<TextFile>& info) {
  std::string name = info.param.name;
  for (char& c : name)
    if (c == '.') c = '_';
  return name;
}

class HostileFileKindTest : public HostileFileTest,
                            public testing::WithParamInterface<std::tuple<TextFile, HostileCase>> {};

TEST_P(HostileFileKindTest, ShowsItsTextOrReportsTheFailureAndKeepsThePane) {
  const auto& [file, hostile] = GetParam();
  WithoutFileOverride asAUser;
  if (hostile.error == EACCES && !asAUser.Works()) GTEST_SKIP() << "root reads every file here";
  const std::string previous = file.load == Load::AtStartUp ? "Memo1" : StandardText(file);
  if (file.load == Load::AtStartUp) {
    TextFiles others = StandardFiles();
    others.erase(file.name);
    hostile.make(file.name);
    LoadThroughItsEvent(file, others);
  } else {
    StartShowing(file);
    std::filesystem::remove(file.name);
    hostile.make(file.name);
    LoadThroughItsEvent(file);
  }
  RunFor(50);
  if (hostile.text) {
    EXPECT_TRUE(errorBoxes.Seen().empty()) << StringToUtf8(errorBoxes.Seen().front().Text);
    EXPECT_TRUE(PaneText(file) == *hostile.text) << "the pane shows the file's text";
  } else {
    ASSERT_EQ(errorBoxes.Seen().size(), 1u);
    EXPECT_EQ(StringToUtf8(errorBoxes.Seen()[0].Text), hostile.refusal ? hostile.refusal : CannotOpen(file, hostile.error));
    EXPECT_EQ(PaneText(file), previous) << "the pane keeps its text";
  }
  ExpectProgramGoesOn(file);
}

INSTANTIATE_TEST_SUITE_P(
    InPlaceOfEachFile, HostileFileKindTest, testing::Combine(testing::ValuesIn(kTextFiles), testing::ValuesIn(kHostileCases)),
    [](const auto& info) {
      return NameOf({std::get<0>(info.param), info.index}) + "_" + std::get<1>(info.param).what;
    });

class ChangingFileTest : public HostileFileTest, public testing::WithParamInterface<TextFile> {};

// The introduction is read once, at start-up; the fragments at every event.
class FragmentFileTest : public ChangingFileTest {};

TEST_P(FragmentFileTest, DeletedBetweenPressesIsReportedThenReplacedIsShown) {
  const TextFile& file = GetParam();
  StartShowing(file);
  std::filesystem::remove(file.name);
  LoadThroughItsEvent(file);
  RunFor(50);
  ASSERT_EQ(errorBoxes.Seen().size(), 1u);
  EXPECT_EQ(StringToUtf8(errorBoxes.Seen()[0].Text), CannotOpen(file, ENOENT));
  EXPECT_EQ(PaneText(file), StandardText(file)) << "the pane keeps its text";

  WriteBytes("replacement.tmp", "\xEF\xBB\xBFNový obsah\n");
  std::filesystem::rename("replacement.tmp", file.name);
  LoadThroughItsEvent(file);
  EXPECT_EQ(PaneText(file), "Nový obsah\r\n");
  EXPECT_EQ(errorBoxes.Seen().size(), 1u);
}

#ifndef _WIN32
// Linux only: Windows refuses to open a file that another program holds
// open for writing, which the Windows tests of File.h check.

// Writes the file again and again from its start while the program loads
// it, until told to stop.
class FileWriter {
 public:
  FileWriter(std::string path, std::string content)
      : path_(std::move(path)), content_(std::move(content)), thread_([this] { Run(); }) {}
  ~FileWriter() {
    stop_ = true;
    thread_.join();
  }

 private:
  void Run() {
    constexpr std::size_t kChunk = 4096;
    while (!stop_) {
      std::ofstream out(path_, std::ios::binary | std::ios::trunc);
      for (std::size_t at = 0; at < content_.size() && !stop_; at += kChunk)
        out.write(content_.data() + at, std::streamsize(std::min(kChunk, content_.size() - at))).flush();
    }
  }

  std::string path_;
  std::string content_;
  std::atomic<bool> stop_{false};
  std::thread thread_;
};

TEST_P(ChangingFileTest, FileBeingWrittenShowsTheStartOfItsText) {
  const TextFile& file = GetParam();
  std::string content;
  for (int line = 1; line <= 20000; ++line) content += "line " + std::to_string(line) + " of the fragment\n";
  const std::string wholeText = StringToUtf8(DecodeTextFile(content));
  const int loads = file.load == Load::AtStartUp ? 1 : 20;
  {
    std::optional<FileWriter> writer;
    if (file.load == Load::AtStartUp) {
      TextFiles others = StandardFiles();
      others.erase(file.name);
      WriteBytes(file.name, "");
      writer.emplace(file.name, content);
      LoadThroughItsEvent(file, others);
    } else {
      StartShowing(file);
      // From here on the file holds some start of the content, at any moment.
      WriteBytes(file.name, "");
      writer.emplace(file.name, content);
    }
    for (int load = 1; load <= loads; ++load) {
      if (file.load != Load::AtStartUp) LoadThroughItsEvent(file);
      const std::string shown = PaneText(file);
      ASSERT_EQ(wholeText.compare(0, shown.size(), shown), 0) << "load " << load << " shows what the file never held: " << shown.substr(0, 80) << " (" << shown.size() << " bytes)";
    }
  }
  EXPECT_TRUE(errorBoxes.Seen().empty());
  ExpectProgramGoesOn(file);
}

INSTANTIATE_TEST_SUITE_P(EachFile, ChangingFileTest, testing::ValuesIn(kTextFiles), NameOf);
#endif
INSTANTIATE_TEST_SUITE_P(EachFragment, FragmentFileTest, testing::ValuesIn(kTextFiles + 1, std::end(kTextFiles)),
                         NameOf);

}  // namespace
