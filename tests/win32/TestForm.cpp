/*
 * Builds a small form from a description made in code and records what its events deliver. The
 * constructor hands the description to TForm, then binds handlers under the same names that the
 * components carry in OnEvent. The handlers count or store what they get, so a test reads the
 * outcome from the form's public fields.
 */
#include "TestForm.h"

#include "FormDescription.h"
#include "Timer.h"

namespace {

const TFormDescription& Description() {
  static const TFormDescription description = [] {
    TFormDescription d;
    d.Name = u"TestForm";
    d.Caption = u"Zkušební okno";
    d.ClientWidth = 400;
    d.ClientHeight = 300;
    d.Font = TFont{u"Tahoma", -11, clWindowText, false};
    auto add = [&](TComponentFactory kind, const char16_t* name, int left, int top, int width, int height) {
      TComponentDescription c;
      c.Class = kind;
      c.Name = name;
      c.Left = left;
      c.Top = top;
      c.Width = width;
      c.Height = height;
      d.Components.push_back(c);
      // This points into the vector, and the next push_back may move its elements, so each caller
      // sets its fields before adding another component.
      return &d.Components.back();
    };
    auto* label = add(TComponentClass::Label, u"Label1", 20, 200, 10, 10);
    label->Text = u"0";
    label->Font = TFont{u"Tahoma", -48, clWindowText, false};
    label->Alignment = TAlignment::taCenter;
    add(TComponentClass::Image, u"Image1", 200, 150, 100, 60)->OnEvent = u"ImageMouseDown";
    auto* memo = add(TComponentClass::Memo, u"Memo1", 8, 8, 384, 80);
    memo->Text = u"Memo1";
    memo->TabOrder = 1;
    auto* button = add(TComponentClass::Button, u"Button1", 8, 100, 120, 40);
    button->Text = u"Klikni";
    button->TabOrder = 0;
    button->OnEvent = u"ButtonClick";
    auto* check = add(TComponentClass::CheckBox, u"CheckBox1", 8, 150, 150, 17);
    check->Text = u"Zaškrtni";
    check->TabOrder = 2;
    auto* timer = add(TComponentClass::Timer, u"Timer1", 0, 0, 0, 0);
    timer->Interval = 20;
    timer->OnEvent = u"Tick";
    return d;
  }();
  return description;
}

}  // namespace

TTestForm::TTestForm() : TForm(Description()) {
  BindEvents({
      {u"ButtonClick", TNotifyEvent([this](TObject*) { ++clicks; })},
      {u"ImageMouseDown", TMouseEvent([this](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
         presses.push_back({button, shift, x, y});
       })},
      {u"Tick", TNotifyEvent([this](TObject*) {
         ++ticks;
         if (onTick) onTick();
       })},
  });
}

HWND TTestForm::WindowOf(const TControl& control) {
  // The child window standing at the control's place.
  for (HWND child = GetWindow(Window(), GW_CHILD); child;
       child = GetWindow(child, GW_HWNDNEXT)) {
    const RECT bounds = ChildBounds(child);
    // Only the top left corner is compared, not the size: Button1 is the child at 8, 100. If two
    // child windows shared a corner, the first in the Z order would be returned.
    if (bounds.left == control.Left() && bounds.top == control.Top()) return child;
  }
  return nullptr;
}
