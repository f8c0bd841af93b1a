#pragma once

#include "WindowsWin32.h"

#include <vector>

#include "Button.h"
#include "CheckBox.h"
#include "Form.h"
#include "FormWin32.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"

// A small form with one component of each class, built from a description
// whose creation order differs from its tab order (Button1, Memo1, CheckBox1).
class TTestForm : public TForm {
 public:
  struct Press {
    TMouseButton button;
    TShiftState shift;
    int x, y;
  };

  TTestForm();

  HWND Window() { return Native().hwnd; }
  // The window of a windowed control of this form.
  HWND WindowOf(const TControl& control);

  TLabel& Label1 = Find<TLabel>(u"Label1");
  TImage& Image1 = Find<TImage>(u"Image1");
  TMemo& Memo1 = Find<TMemo>(u"Memo1");
  TButton& Button1 = Find<TButton>(u"Button1");
  TCheckBox& CheckBox1 = Find<TCheckBox>(u"CheckBox1");

  int clicks = 0;
  int ticks = 0;
  std::vector<Press> presses;
  // Runs on each tick after the count, when set.
  std::function<void()> onTick;
};
