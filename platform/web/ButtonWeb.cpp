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

// Enter goes to the layer with its repeat and does not click the element
// itself; Space clicks it when let go, as the browser does. The listeners
// that reach the driver end with the element (DomWeb.js).
EM_JS(int, button_create, (int client, void* button), {
  var element = document.createElement('button');
  element.type = 'button';
  element.className = 'button';
  Module.dom.get(client).appendChild(element);
  var handle = Module.dom.add(element);
  Module.dom.focusOnPress(element, element);
  Module.dom.listen(handle, 'click', function () { _WebButtonClicked(button); });
  Module.dom.spaceClicks(handle);
  Module.dom.listen(handle, 'keydown', function (event) {
    if (event.key !== 'Enter') return;
    event.preventDefault();
    _WebButtonEnterPressed(button, event.repeat ? 1 : 0);
  });
  return handle;
});

class ButtonDriverWeb final : public WindowDriver<TButtonDriver> {
 public:
  ButtonDriverWeb(TForm& owner, const TButton& button, const TComponentDescription& d, std::function<void()> clicked,
                  std::function<void(bool)> enterPressed)
      : ButtonDriverWeb(owner, button, d, std::move(clicked), std::move(enterPressed),
                        button_create(ClientAreaOf(owner), this)) {}

  void Clicked() { clicked_(); }
  void EnterPressed(bool repeated) { enterPressed_(repeated); }

 private:
  ButtonDriverWeb(TForm& owner, const TButton& button, const TComponentDescription& d, std::function<void()> clicked,
                  std::function<void(bool)> enterPressed, TElement made)
      : TWindowDriver(owner, button, d, made, made),
        clicked_(std::move(clicked)),
        enterPressed_(std::move(enterPressed)) {
    SetTextContent(element, button.Caption());
  }

  std::function<void()> clicked_;
  std::function<void(bool)> enterPressed_;
};

}  // namespace

// The page's listeners call them with the driver that made the button.
extern "C" EMSCRIPTEN_KEEPALIVE void WebButtonClicked(void* button) { static_cast<ButtonDriverWeb*>(button)->Clicked(); }
extern "C" EMSCRIPTEN_KEEPALIVE void WebButtonEnterPressed(void* button, int repeated) {
  static_cast<ButtonDriverWeb*>(button)->EnterPressed(repeated != 0);
}

std::unique_ptr<TButtonDriver> MakeButtonDriver(TForm& owner, const TButton& button,
                                                const TComponentDescription& description,
                                                std::function<void()> clicked,
                                                std::function<void(bool)> enterPressed) {
  return std::make_unique<ButtonDriverWeb>(owner, button, description, std::move(clicked), std::move(enterPressed));
}
