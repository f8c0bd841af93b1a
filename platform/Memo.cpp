#include "Memo.h"

#include <algorithm>

int CaretPlace(const String& text, int position) {
  const int place = std::clamp(position, 0, int(text.size()));
  const bool insideLineBreak = place > 0 && place < int(text.size()) && text[std::size_t(place) - 1] == u'\r' &&
                               text[std::size_t(place)] == u'\n';
  return insideLineBreak ? place - 1 : place;
}
