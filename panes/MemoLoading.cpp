#include "MemoLoading.h"

#include "File.h"
#include "TextDecoding.h"

void LoadFromFile(TMemo& memo, const String& fileName) {
  const String text = DecodeTextFile(ReadFileBytes(fileName));
  // Setting the same text again would move the caret and the view to the
  // start; a second load of an unchanged file leaves the reader's place.
  if (text == memo.Text()) return;
  memo.SetText(text);
}
