// The button on Win32: a BS_PUSHBUTTON control, neither default nor cancel.
//
// [x] a click or Space raises OnClick through BN_CLICKED
// [x] Enter while focused clicks it, before the dialog keys would take it

#include "Button.h"

#include "FormDescription.h"
#include "WinControlWin32.h"

struct TButton::Impl final : TWinControl::Window {
  Impl(TButton& button, TForm& owner, const TComponentDescription& d)
      : Window(owner, button, d, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0), button(button) {}

  void Command(WORD notification) override {
    if (notification == BN_CLICKED) button.Click();
  }

  bool KeyDown(WPARAM key) override {
    if (key != VK_RETURN) return false;
    button.Click();
    return true;
  }

  TButton& button;
};

TButton::TButton(TForm& owner, const TComponentDescription& d) : TWinControl(owner, d), caption_(d.Text) {
  SetWindow(std::unique_ptr<Window, WindowDeleter>(new Impl(*this, owner, d)));
}

TButton::Impl& TButton::Native() { return static_cast<Impl&>(NativeWindow()); }
