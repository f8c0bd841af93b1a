#include "Button.h"
#include "CheckBox.h"
#include "Memo.h"
#include "NativeWin32.h"

HWND NativeWindow(TControl& control) {
  if (auto* memo = dynamic_cast<TMemo*>(&control)) return NativeWindow(*memo);
  if (auto* button = dynamic_cast<TButton*>(&control)) return NativeWindow(*button);
  if (auto* checkBox = dynamic_cast<TCheckBox*>(&control)) return NativeWindow(*checkBox);
  return nullptr;
}
