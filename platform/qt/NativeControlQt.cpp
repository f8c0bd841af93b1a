/*
 * Finds a control's Qt widget by trying it as a memo, a button and a check box in turn.
 */
#include "Button.h"
#include "CheckBox.h"
#include "Memo.h"
#include "NativeQt.h"

QWidget* NativeWidget(TControl& control) {
  if (auto* memo = dynamic_cast<TMemo*>(&control)) return NativeWidget(*memo);
  if (auto* button = dynamic_cast<TButton*>(&control)) return NativeWidget(*button);
  if (auto* checkBox = dynamic_cast<TCheckBox*>(&control)) return NativeWidget(*checkBox);
  return nullptr;
}
