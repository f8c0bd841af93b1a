// A push button on the web: the page's own <button>, which the browser
// clicks for a press of the mouse, of Space and of Enter while it has the
// focus; it is no form's default button, and Esc does nothing.

#include <emscripten.h>

#include "Button.h"
#include "FormWeb.h"
#include "WinControlWeb.h"

namespace {

// A held-down Enter repeats its key press, which a desktop button takes as
// one click only.
EM_JS(int, button_create, (int client, TButton* button), {
  var element = document.createElement('button');
  element.type = 'button';
  element.className = 'button';
  element.addEventListener('click', function () { _WebButtonClicked(button); });
  element.addEventListener('keydown', function (event) {
    if (event.key === 'Enter' && event.repeat) event.preventDefault();
  });
  Module.dom.get(client).appendChild(element);
  return Module.dom.add(element);
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void WebButtonClicked(TButton* button) { button->Click(); }

struct TButton::Impl final : TWinControl::Window {
  Impl(TButton& button, TForm& owner, const TComponentDescription& d, TElement element)
      : Window(owner, button, d, element, element) {
    SetTextContent(element, d.Text);
  }
};

TButton::TButton(TForm& owner, const TComponentDescription& d) : TWinControl(owner, d), caption_(d.Text) {
  const TElement element = button_create(ClientAreaOf(owner), this);
  SetWindow(std::unique_ptr<Window, WindowDeleter>(new Impl(*this, owner, d, element)));
}

TButton::Impl& TButton::Native() { return static_cast<Impl&>(NativeWindow()); }
