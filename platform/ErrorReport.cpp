#include "ErrorReport.h"

#include <exception>

#include "Application.h"

String ErrorBoxText(const String& message) {
  if (!message.empty() && message.back() > u'.') return message + u".";
  return message;
}

namespace {

char16_t LowerLatin(char16_t c) {
  if ((c >= u'A' && c <= u'Z') || (c >= 0xC0 && c <= 0xDE && c != 0xD7)) return c + 0x20;
  const bool evenUpper = (c >= 0x100 && c <= 0x137 && c != 0x130) || (c >= 0x14A && c <= 0x177);
  const bool oddUpper = (c >= 0x139 && c <= 0x148) || (c >= 0x179 && c <= 0x17E);
  if ((evenUpper && c % 2 == 0) || (oddUpper && c % 2 == 1)) return c + 1;
  return c;
}

}  // namespace

String ApplicationTitleFrom(const String& executablePath) {
  const std::size_t folderEnd = executablePath.find_last_of(u"/\\");
  String name = executablePath.substr(folderEnd == String::npos ? 0 : folderEnd + 1);
  name = name.substr(0, name.find(u'.'));
  // Lower-cases ASCII, Latin-1 and Latin Extended-A letters, which covers
  // the names a Czech user gives an executable; the first character keeps its case.
  for (std::size_t i = 1; i < name.size(); ++i) name[i] = LowerLatin(name[i]);
  return name;
}

void Dispatch(const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    if (Application) Application->ShowException(error);
    else throw;
  }
}
