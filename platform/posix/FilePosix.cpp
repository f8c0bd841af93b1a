// POSIX side of File.h: ReadFileBytes on POSIX calls, for the Qt backend on Linux.

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "Exception.h"
#include "File.h"

namespace {

// Closes the descriptor on every way out of ReadFileBytes.
class FileDescriptor {
 public:
  explicit FileDescriptor(int fd) : fd_(fd) {}
  ~FileDescriptor() {
    if (fd_ >= 0) close(fd_);
  }
  FileDescriptor(const FileDescriptor&) = delete;
  FileDescriptor& operator=(const FileDescriptor&) = delete;
  int Get() const { return fd_; }

 private:
  int fd_;
};

// The name expanded against the current directory and normalised by its
// text alone, as the Windows full-path expansion does: "a/../b" becomes
// "b", and symbolic links are not followed.
String AbsolutePath(const std::string& name) {
  std::error_code error;
  const std::filesystem::path absolute = std::filesystem::absolute(name, error);
  if (error) return Utf8ToString(name);
  return Utf8ToString(absolute.lexically_normal().string());
}

[[noreturn]] void ThrowCannotOpen(const std::string& name, int errorCode) {
  throw EFOpenError(CannotOpenFileMessage(AbsolutePath(name), Utf8ToString(std::strerror(errorCode))));
}

}  // namespace

std::string ReadFileBytes(const String& fileName) {
  const std::string name = StringToUtf8(fileName);
  // Non-blocking, so that a FIFO under the name cannot hang the program;
  // anything but a regular file is refused below.
  FileDescriptor file(open(name.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK));
  if (file.Get() < 0) ThrowCannotOpen(name, errno);

  struct stat status {};
  if (fstat(file.Get(), &status) != 0) ThrowCannotOpen(name, errno);
  if (S_ISDIR(status.st_mode)) ThrowCannotOpen(name, EISDIR);
  // A FIFO, socket or device is no text file; ENXIO is what open() itself
  // reports for special files it cannot open.
  if (!S_ISREG(status.st_mode)) ThrowCannotOpen(name, ENXIO);

  // The size is a hint only: the file may grow or shrink while it is read,
  // so reading goes on until the end of the file.
  std::string bytes(static_cast<std::size_t>(status.st_size) + 1, '\0');
  std::size_t filled = 0;
  for (;;) {
    if (filled == bytes.size()) bytes.resize(bytes.size() * 2);
    const ssize_t got = read(file.Get(), bytes.data() + filled, bytes.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) ThrowCannotOpen(name, errno);
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  bytes.resize(filled);
  return bytes;
}
