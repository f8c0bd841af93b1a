/*
 * Loads fragments on demand; errors from LoadFromFile pass to the caller.
 */
#include "ShowFragment.h"

#include "MemoLoading.h"

void ShowFragment(const TCheckBox& checkBox, TMemo& pane, const String& fragmentFile) {
  if (checkBox.Checked()) LoadFromFile(pane, fragmentFile);
}
