/*
 * Builds the file error text, with the end of the system's reason trimmed.
 */
#include "File.h"

String CannotOpenFileMessage(const String& absolutePath, const String& systemText) {
  String reason = systemText;
  // "Access denied.\r\n" becomes "Access denied"; a reason made only of these characters becomes
  // empty.
  while (!reason.empty() && (reason.back() == u' ' || reason.back() == u'\t' || reason.back() == u'\r' ||
                             reason.back() == u'\n' || reason.back() == u'.'))
    reason.pop_back();
  return u"Cannot open file \"" + absolutePath + u"\". " + reason;
}
