#pragma once

#include "Memo.h"
#include "String.h"

// Replaces the text of the pane with the content of the named text file,
// read afresh from the current directory (see DecodeTextFile for the
// encodings). When the file cannot be read the pane is not touched and
// EFOpenError is thrown. When the file's text equals the pane's, the pane
// is left as it is, caret and scroll position included.
void LoadFromFile(TMemo& memo, const String& fileName);
