// A push button on the web: the page's own <button>, which the browser
// clicks for a press of the mouse, a tap, and Space and Enter while it has
// the focus; a press gives it the focus in every engine. It is no form's
// default button, and Esc does nothing.

#include <emscripten.h>

#include "Backend.h"
#include "Button.h"
#include "FormWeb.h"
#include "WinControlWeb.h"

namespace {

// A held-down Enter repeats its key press, which a desktop button takes as
// one click only.
EM_JS(int, button_create, (int client, void* button), {
  var element = document.createElement('button');
  element.type = 'button';
  element.className = 'button';
  Module.dom.focusOnPress(element, element);
  element.addEventListener('click', function () { _WebButtonClicked(button); });
  element.addEventListener('keydown', function (event) {
    if (event.key === 'Enter' && event.repeat) event.preventDefault();
  });
  Module.dom.get(client).appendChild(element);
  return Module.dom.add(element);
});

class ButtonDriverWeb final : public WindowDriver<TButtonDriver> {
 public:
  ButtonDriverWeb(TForm& owner, const TButton& button, const TComponentDescription& d, std::function<void()> clicked)
      : ButtonDriverWeb(owner, button, d, std::move(clicked), button_create(ClientAreaOf(owner), this)) {}

  void Clicked() { clicked_(); }

 private:
  ButtonDriverWeb(TForm& owner, const TButton& button, const TComponentDescription& d, std::function<void()> clicked,
                  TElement made)
      : TWindowDriver(owner, button, d, made, made), clicked_(std::move(clicked)) {
    SetTextContent(element, button.Caption());
  }

  std::function<void()> clicked_;
};

}  // namespace

// The page's listener calls it with the driver that made the button.
extern "C" EMSCRIPTEN_KEEPALIVE void WebButtonClicked(void* button) { static_cast<ButtonDriverWeb*>(button)->Clicked(); }

std::unique_ptr<TButtonDriver> MakeButtonDriver(TForm& owner, const TButton& button,
                                                const TComponentDescription& description,
                                                std::function<void()> clicked) {
  return std::make_unique<ButtonDriverWeb>(owner, button, description, std::move(clicked));
}
