/*
 * Builds the description of a small window once and turns it into a form that counts what happens
 * to it. The description names its handlers by string and the form's constructor binds functions
 * to the same strings, so the two must change together. Hooks set on the form run inside the
 * handlers, and the counters and recorded mouse presses show which events arrived.
 */
#include "TestForm.h"

const TFormDescription& TestFormDescription() {
  static const TFormDescription description = [] {
    TFormDescription d;
    d.Name = u"TestForm";
    d.Caption = u"Zkušební okno";
    d.ClientWidth = 400;
    d.ClientHeight = 300;
    d.Font = TFont{u"Tahoma", -11, clWindowText, false};
    // The result refers into d.Components, where adding another entry may move the earlier ones,
    // so each component is filled in before the next add.
    auto add = [&d](TComponentFactory type, String name, int left, int top, int width, int height) -> TComponentDescription& {
      TComponentDescription& c = d.Components.emplace_back();
      c.Class = type;
      c.Name = std::move(name);
      c.Left = left, c.Top = top, c.Width = width, c.Height = height;
      return c;
    };
    TComponentDescription& button = add(TComponentClass::Button, u"Button1", 8, 8, 100, 40);
    button.Text = u"Klikni", button.Font = TFont{u"Tahoma", -16, clWindowText, true};
    button.TabOrder = 2, button.OnEvent = u"ButtonClick";
    TComponentDescription& memo2 = add(TComponentClass::Memo, u"Memo2", 240, 80, 150, 60);
    memo2.Text = u"Memo2", memo2.TabOrder = 1;
    TComponentDescription& label = add(TComponentClass::Label, u"Label1", 20, 150, 10, 10);
    label.Text = u"0", label.Font = TFont{u"Tahoma", -96, clWindowText, false};
    label.Alignment = TAlignment::taCenter;
    add(TComponentClass::Image, u"Image1", 120, 150, 100, 80).OnEvent = u"ImageMouseDown";
    TComponentDescription& memo1 = add(TComponentClass::Memo, u"Memo1", 240, 8, 150, 60);
    memo1.Text = u"Memo1", memo1.TabOrder = 0;
    TComponentDescription& checkBox = add(TComponentClass::CheckBox, u"CheckBox1", 8, 260, 150, 17);
    checkBox.Text = u"Zaškrtni", checkBox.TabOrder = 3;
    TComponentDescription& timer = add(TComponentClass::Timer, u"Timer1", 0, 0, 0, 0);
    timer.Interval = 50, timer.OnEvent = u"TimerTick";
    return d;
  }();
  return description;
}

// The base class takes the description first, because the member references are then looked up by
// name; a description passed in place of the default needs the same seven component names.
TTestForm::TTestForm(const TFormDescription& description) : TForm(description) {
  BindEvents({
      {u"FormCreate", TNotifyEvent([this](TObject*) {
         if (OnFormCreate) OnFormCreate();
       })},
      {u"ButtonClick", TNotifyEvent([this](TObject*) {
         if (OnButtonClick) OnButtonClick();
         // Reached only if the hook returned: one that throws leaves the count as it was.
         ++Clicks;
       })},
      {u"TimerTick", TNotifyEvent([this](TObject*) {
         if (OnTimerTick) OnTimerTick();
         ++Ticks;
       })},
      {u"ImageMouseDown", TMouseEvent([this](TObject*, TMouseButton button, TShiftState shift, int x, int y) {
         MouseDowns.push_back({button, shift, x, y});
       })},
  });
}
