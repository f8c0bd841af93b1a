// Windows side of File.h: the file is opened for reading and shared with
// readers only, so a file that another program holds open for writing is
// refused with the system's own message.

#include "WindowsWin32.h"

#include "Exception.h"
#include "File.h"
#include "StringWin32.h"

namespace {

// Closes the handle on every way out of ReadFileBytes.
class FileHandle {
 public:
  explicit FileHandle(HANDLE handle) : handle_(handle) {}
  ~FileHandle() {
    if (handle_ != INVALID_HANDLE_VALUE) CloseHandle(handle_);
  }
  FileHandle(const FileHandle&) = delete;
  FileHandle& operator=(const FileHandle&) = delete;
  HANDLE Get() const { return handle_; }

 private:
  HANDLE handle_;
};

String AbsolutePath(const String& name) {
  const DWORD size = GetFullPathNameW(WideOf(name), 0, nullptr, nullptr);
  if (size == 0) return name;
  String path(size, u'\0');
  const DWORD length = GetFullPathNameW(WideOf(name), size, reinterpret_cast<wchar_t*>(path.data()), nullptr);
  if (length == 0 || length >= size) return name;
  path.resize(length);
  return path;
}

String SystemText(DWORD errorCode) {
  wchar_t* buffer = nullptr;
  const DWORD length = FormatMessageW(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
      errorCode, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  String text = length ? StringOf(buffer, length) : u"System error " + IntToStr(int(errorCode));
  if (buffer) LocalFree(buffer);
  return text;
}

[[noreturn]] void ThrowCannotOpen(const String& name, DWORD errorCode) {
  throw EFOpenError(CannotOpenFileMessage(AbsolutePath(name), SystemText(errorCode)));
}

}  // namespace

std::string ReadFileBytes(const String& fileName) {
  FileHandle file(CreateFileW(WideOf(fileName), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr));
  if (file.Get() == INVALID_HANDLE_VALUE) ThrowCannotOpen(fileName, GetLastError());

  std::string bytes;
  char buffer[65536];
  for (;;) {
    DWORD read = 0;
    if (!ReadFile(file.Get(), buffer, sizeof buffer, &read, nullptr)) ThrowCannotOpen(fileName, GetLastError());
    if (read == 0) return bytes;
    bytes.append(buffer, read);
  }
}
