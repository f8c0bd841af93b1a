#pragma once

#include "CheckBox.h"
#include "Memo.h"
#include "String.h"

// Loads the fragment file into the pane, but only while the check box is
// ticked; otherwise neither the pane nor the file system is touched.
void ShowFragment(const TCheckBox& checkBox, TMemo& pane, const String& fragmentFile);
