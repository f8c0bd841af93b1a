#pragma once

#include <functional>
#include <vector>

#include "Button.h"
#include "CheckBox.h"
#include "Form.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"
#include "Timer.h"

// A small window with one component of each class; the form keeps a
// reference to it, so it lives for the whole test run. It is created in
// another order than its tab order (Memo1, Memo2, Button1, CheckBox1), and
// the check box's top overlaps the label's bottom rows, as on the program's
// window.
const TFormDescription& TestFormDescription();

struct MouseDown {
  TMouseButton Button;
  TShiftState Shift;
  int X, Y;
};

class TTestForm : public TForm {
 public:
  explicit TTestForm(const TFormDescription& description = TestFormDescription());

  TMemo& Memo1 = Find<TMemo>(u"Memo1");
  TMemo& Memo2 = Find<TMemo>(u"Memo2");
  TButton& Button1 = Find<TButton>(u"Button1");
  TLabel& Label1 = Find<TLabel>(u"Label1");
  TImage& Image1 = Find<TImage>(u"Image1");
  TCheckBox& CheckBox1 = Find<TCheckBox>(u"CheckBox1");
  TTimer& Timer1 = Find<TTimer>(u"Timer1");

  int Clicks = 0;
  int Ticks = 0;
  std::vector<MouseDown> MouseDowns;
  // Run by the handlers before they count, so that a test can make them fail.
  std::function<void()> OnButtonClick, OnTimerTick;
  // Run by the creation handler, for a description that names one.
  std::function<void()> OnFormCreate;
};
