/*
 * Checks that a file is read whole and unchanged, and that a name that cannot be read throws
 * EFOpenError with the full path and the system's reason. The tests create their files, links and
 * pipes by relative name in the temporary folder held by folder_, and ErrorFor turns the exception
 * into text to compare. The last test counts open descriptors around good and failed reads.
 */
#include "File.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <string>

#include "Exception.h"
#include "WorkingFolder.h"

using namespace std::string_literals;

namespace {

// The count includes the entries "." and ".." and the descriptor that opendir itself holds. That
// excess is the same each time, so only a comparison of two counts means anything.
int OpenDescriptorCount() {
  int count = 0;
  if (DIR* dir = opendir("/proc/self/fd")) {
    while (readdir(dir)) ++count;
    closedir(dir);
  }
  return count;
}

// Each test runs in a fresh temporary directory, made the current one, as
// the program reads its files relative to its working directory.
class ReadFileBytesTest : public testing::Test {
 protected:
  // Runs after the members are constructed, so folder_ is already the current directory and "sub"
  // is made inside it.
  void SetUp() override {
    ASSERT_EQ(mkdir("sub", 0755), 0);
  }
  static void Write(const std::string& name, const std::string& bytes) { WorkingFolder::Write(name, bytes); }
  // The message ReadFileBytes throws for the name.
  static std::string ErrorFor(const String& name) {
    try {
      ReadFileBytes(name);
    } catch (const EFOpenError& error) {
      return StringToUtf8(error.Message());
    }
    return "no error";
  }

  WorkingFolder folder_{"panes-read"};
  // Must stay below folder_, since members are initialised in order of declaration and this one
  // reads the folder's path.
  const std::string directory_ = StringToUtf8(folder_.Path());
};

TEST_F(ReadFileBytesTest, ReadsEveryByteOfTheFile) {
  // The s suffix keeps the literal's full length past the NUL: 11 bytes, then 100000 more. The
  // mark and the CR LF must come back as they are, since decoding is a separate step.
  const std::string bytes = "\xEF\xBB\xBFline\r\n\0\xFF"s + std::string(100000, 'x');
  Write("sample.txt", bytes);
  EXPECT_EQ(ReadFileBytes(u"sample.txt"), bytes);
  Write("sub/empty.txt", "");
  EXPECT_EQ(ReadFileBytes(u"sub/empty.txt"), "");
}

TEST_F(ReadFileBytesTest, ReadsTheNameRelativeToTheCurrentDirectory) {
  Write("sub/here.txt", "sub");
  // Needs no undoing, because the destructor of folder_ goes back to the previous directory by its
  // absolute path.
  ASSERT_EQ(chdir("sub"), 0);
  EXPECT_EQ(ReadFileBytes(u"here.txt"), "sub");
}

TEST_F(ReadFileBytesTest, NonAsciiFileName) {
  Write("úvod.txt", "ok");
  EXPECT_EQ(ReadFileBytes(u"úvod.txt"), "ok");
}

TEST_F(ReadFileBytesTest, FailureMessageNamesTheAbsolutePathAndTheReason) {
  ASSERT_EQ(symlink("nowhere.txt", "dangling.txt"), 0);
  ASSERT_EQ(mkfifo("pipe.txt", 0644), 0);
  // The path in the message is absolute with "." and ".." resolved, so "sub/../t10_uvod.txt" is
  // reported directly under the folder. A dangling link is named itself, not its target.
  const struct {
    String name;
    std::string message;
  } cases[] = {
      {u"t10_uvod.txt", "Cannot open file \"" + directory_ + "/t10_uvod.txt\". No such file or directory"},
      {u"sub/../t10_uvod.txt", "Cannot open file \"" + directory_ + "/t10_uvod.txt\". No such file or directory"},
      {u"./sub/x/y.txt", "Cannot open file \"" + directory_ + "/sub/x/y.txt\". No such file or directory"},
      {u"dangling.txt", "Cannot open file \"" + directory_ + "/dangling.txt\". No such file or directory"},
      {u"sub", "Cannot open file \"" + directory_ + "/sub\". Is a directory"},
      {u"pipe.txt", "Cannot open file \"" + directory_ + "/pipe.txt\". No such device or address"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(StringToUtf8(c.name));
    EXPECT_EQ(ErrorFor(c.name), c.message);
  }
}

TEST_F(ReadFileBytesTest, UnreadableFileFails) {
  if (geteuid() == 0) GTEST_SKIP() << "root reads files whatever their mode";
  Write("secret.txt", "x");
  // Mode 0 does not hinder the clean-up, as removing a file needs write permission on its folder,
  // not on the file.
  ASSERT_EQ(chmod("secret.txt", 0), 0);
  EXPECT_EQ(ErrorFor(u"secret.txt"), "Cannot open file \"" + directory_ + "/secret.txt\". Permission denied");
}

// A FIFO with a writer would block a plain read for as long as the writer
// stays silent; the load must refuse it instead of hanging the program.
TEST_F(ReadFileBytesTest, FifoWithSilentWriterDoesNotHang) {
  ASSERT_EQ(mkfifo("pipe.txt", 0644), 0);
  // Linux opens a FIFO for reading and writing at once, without waiting for another process, so
  // the test is its own silent writer. It must stay open until the read has been tried.
  const int writer = open("pipe.txt", O_RDWR);
  ASSERT_GE(writer, 0);
  EXPECT_THROW(ReadFileBytes(u"pipe.txt"), EFOpenError);
  close(writer);
}

TEST_F(ReadFileBytesTest, LeavesNoDescriptorOpen) {
  Write("sample.txt", "text");
  ASSERT_EQ(mkfifo("pipe.txt", 0644), 0);
  const int before = OpenDescriptorCount();
  // One name that reads well and three that fail in different ways, since each way out must close
  // what it opened. Whether the read throws is not checked here.
  for (const String name : {u"sample.txt", u"missing.txt", u"sub", u"pipe.txt"}) {
    try {
      ReadFileBytes(name);
    } catch (const EFOpenError&) {
    }
    EXPECT_EQ(OpenDescriptorCount(), before) << StringToUtf8(name);
  }
}

}  // namespace
