/*
 * Checks ReadFileBytes against the real file system: the message when a file cannot be opened, the
 * refusal of a file held for writing, and the exact bytes of a successful read. Expected messages
 * are put together at run time from the current directory and the system's own error text, so they
 * follow the folder and language the tests run in.
 */
#include <gtest/gtest.h>
#include "WindowsWin32.h"

#include <string>

#include "Exception.h"
#include "File.h"
#include "StringWin32.h"

namespace {

String CurrentDirectory() {
  wchar_t buffer[MAX_PATH];
  const DWORD length = GetCurrentDirectoryW(MAX_PATH, buffer);
  return StringOf(buffer, length);
}

String TempPath(const String& name) {
  wchar_t buffer[MAX_PATH];
  const DWORD length = GetTempPathW(MAX_PATH, buffer);
  // GetTempPathW ends its result with a backslash, so the name can follow directly.
  return StringOf(buffer, length) + name;
}

// The system's text for an error, without its trailing break and period.
String ReasonFor(DWORD code) {
  wchar_t buffer[512];
  DWORD length = FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, code, 0,
                                buffer, 512, nullptr);
  // Testing the length first keeps the loop inside the buffer when the call fails and gives 0.
  while (length > 0 && (buffer[length - 1] == L'\r' || buffer[length - 1] == L'\n' ||
                        buffer[length - 1] == L'.' || buffer[length - 1] == L' '))
    --length;
  return StringOf(buffer, length);
}

String MessageOfLoad(const String& name) {
  try {
    ReadFileBytes(name);
  } catch (const EFOpenError& error) {
    return error.Message();
  }
  // No expected message equals this text, so a load that succeeds by mistake shows up in the
  // comparison.
  return u"(loaded)";
}

// The ASSERT macros need a function that returns void, and a failure leaves this helper, not the
// calling test.
void WriteFileBytes(const String& path, const std::string& bytes) {
  const HANDLE file = CreateFileW(WideOf(path), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL,
                                  nullptr);
  ASSERT_NE(file, INVALID_HANDLE_VALUE);
  DWORD written = 0;
  WriteFile(file, bytes.data(), DWORD(bytes.size()), &written, nullptr);
  CloseHandle(file);
  ASSERT_EQ(written, bytes.size());
}

struct MissingCase {
  const char16_t* name;
  // Starts with the backslash that joins it to the current directory.
  const char16_t* absoluteTail;
  DWORD error;
};

TEST(ReadFileBytes, NameThatCannotBeOpenedGivesItsAbsolutePathAndTheSystemReason) {
  // In the second case the ".." cancels the missing folder before the file is looked up, so the
  // error is about the file; the third keeps the folder and fails on the path.
  const MissingCase cases[] = {
      {u"no-such-file.txt", u"\\no-such-file.txt", ERROR_FILE_NOT_FOUND},
      {u"no-such-folder\\..\\no-such-file.txt", u"\\no-such-file.txt", ERROR_FILE_NOT_FOUND},
      {u"no-such-folder\\t10_uvod.txt", u"\\no-such-folder\\t10_uvod.txt", ERROR_PATH_NOT_FOUND},
  };
  for (const MissingCase& c : cases)
    EXPECT_EQ(MessageOfLoad(c.name),
              u"Cannot open file \"" + CurrentDirectory() + c.absoluteTail + u"\". " + ReasonFor(c.error))
        << StringToUtf8(c.name);
}

TEST(ReadFileBytes, FileHeldOpenForWritingByAnotherHandleIsRefused) {
  const String path = TempPath(u"nahodna-held-open.txt");
  WriteFileBytes(path, "text");
  // Whether the writer lets readers in or not, a reader that does not share
  // with writers is refused.
  for (DWORD writerSharing : {DWORD(0), DWORD(FILE_SHARE_READ)}) {
    const HANDLE writer = CreateFileW(WideOf(path), GENERIC_WRITE, writerSharing, nullptr, OPEN_EXISTING,
                                      FILE_ATTRIBUTE_NORMAL, nullptr);
    ASSERT_NE(writer, INVALID_HANDLE_VALUE);
    EXPECT_EQ(MessageOfLoad(path), u"Cannot open file \"" + path + u"\". " + ReasonFor(ERROR_SHARING_VIOLATION))
        << "writer sharing " << writerSharing;
    // The next round opens the file for writing again, and the read after the loop must succeed
    // once no writer is left.
    CloseHandle(writer);
  }
  EXPECT_EQ(ReadFileBytes(path), "text");
  DeleteFileW(WideOf(path));
}

TEST(ReadFileBytes, ReadsEveryByteUnchangedAndClosesTheFile) {
  const String path = TempPath(u"nahodna-bytes.bin");
  // More than one read's worth, with NUL, CR, LF and Ctrl+Z among the bytes.
  std::string bytes;
  // 7 and 256 share no factor, so each run of 256 bytes holds every value once: i = 1 gives 7, and
  // i = 37 gives 259 % 256 = 3.
  for (int i = 0; i < 200000; ++i) bytes += char(i * 7 % 256);
  WriteFileBytes(path, bytes);

  EXPECT_EQ(ReadFileBytes(path), bytes);
  // Opening with no sharing fails while another handle reads the file, so success shows that
  // ReadFileBytes closed its own.
  const HANDLE exclusive = CreateFileW(WideOf(path), GENERIC_WRITE, 0, nullptr, OPEN_EXISTING,
                                       FILE_ATTRIBUTE_NORMAL, nullptr);
  EXPECT_NE(exclusive, INVALID_HANDLE_VALUE) << "the file is still open";
  CloseHandle(exclusive);
  DeleteFileW(WideOf(path));
}

}  // namespace
