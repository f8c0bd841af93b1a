// The button on Win32: a BS_PUSHBUTTON control, neither default nor cancel.
//
// [x] a click or Space raises the click through BN_CLICKED
// [x] Enter while focused goes to the layer with its repeat, before the dialog keys would take it

#include "Backend.h"
#include "Button.h"
#include "WinControlWin32.h"

namespace {

class ButtonDriverWin32 final : public WindowDriver<TButtonDriver> {
 public:
  ButtonDriverWin32(TForm& owner, const TButton& button, const TComponentDescription& d, std::function<void()> clicked,
                    std::function<void(bool)> enterPressed)
      : TWindowDriver(owner, button, d, L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON, 0, button.Caption()),
        clicked_(std::move(clicked)),
        enterPressed_(std::move(enterPressed)) {}

  void Command(WORD notification) override {
    if (notification == BN_CLICKED) clicked_();
  }

  bool KeyDown(WPARAM key, bool repeated) override {
    if (key != VK_RETURN) return false;
    enterPressed_(repeated);
    return true;
  }

 private:
  std::function<void()> clicked_;
  std::function<void(bool)> enterPressed_;
};

}  // namespace

std::unique_ptr<TButtonDriver> MakeButtonDriver(TForm& owner, const TButton& button,
                                                const TComponentDescription& description,
                                                std::function<void()> clicked,
                                                std::function<void(bool)> enterPressed) {
  return std::make_unique<ButtonDriverWin32>(owner, button, description, std::move(clicked), std::move(enterPressed));
}
