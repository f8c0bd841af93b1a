// The error box on the web: a modal <dialog> inside the page, never the
// browser's alert(), which would stop the timers. The page cannot wait for
// it, so ShowErrorBox returns at once and the box reports its confirmation.
//
// [x] caption, stop icon, the message as text and one OK button
// [x] the rest of the page inert while it is open; the timers go on
// [x] Tab stays on OK; OK, Enter and Esc confirm it
// [x] a repeated key press does nothing (HeldKeys.h)
// [x] a box raised while one is open is shown at once, above it in the
//     page's top layer, and is confirmed first; the focus then goes to the
//     box beneath, and after the last back where it was before the first

#include <emscripten.h>

#include <map>

#include "Backend.h"
#include "HeldKeys.h"

namespace {

// What each open box calls once it is confirmed, by the number it was shown with.
std::map<int, std::function<void()>>& OpenBoxes() {
  static std::map<int, std::function<void()>> boxes;
  return boxes;
}

// Each box remembers the element that had the focus when it opened, the OK
// of the box beneath when one was open, and gives the focus back to it.
EM_JS(void, error_box_show, (int number, const char16_t* text, int textLength, const char16_t* caption,
                             int captionLength), {
  var before = document.activeElement;
  var box = document.createElement('dialog');
  var id = 'error-box-' + number;
  box.className = 'error-box';
  box.setAttribute('role', 'alertdialog');
  box.setAttribute('aria-labelledby', id + '-caption');
  box.setAttribute('aria-describedby', id + '-text');
  var bar = document.createElement('div');
  bar.className = 'caption';
  bar.id = id + '-caption';
  bar.textContent = Module.dom.text(caption, captionLength);
  var body = document.createElement('div');
  body.className = 'body';
  var icon = document.createElement('img');
  icon.src = 'stop.svg';
  icon.alt = "";
  icon.width = 32;
  icon.height = 32;
  var message = document.createElement('p');
  message.id = id + '-text';
  message.textContent = Module.dom.text(text, textLength);
  body.append(icon, message);
  var buttons = document.createElement('div');
  buttons.className = 'buttons';
  var ok = document.createElement('button');
  ok.type = 'button';
  ok.textContent = 'OK';
  buttons.append(ok);
  box.append(bar, body, buttons);

  var confirmed = false;
  function confirm() {
    if (confirmed) return;
    confirmed = true;
    box.close();
    box.remove();
    if (before && before !== document.body && before.isConnected) before.focus({preventScroll: true});
    _WebErrorBoxConfirmed(number);
  }
  ok.addEventListener('click', confirm);
  // Esc asks a dialog to cancel; here it confirms, as on the desktop box.
  box.addEventListener('cancel', function (event) {
    event.preventDefault();
    confirm();
  });
  // A repeat's default action (OK by Enter, the dialog's cancel by Esc) is
  // kept from happening too.
  box.addEventListener('keydown', function (event) {
    if (!_WebErrorBoxTakesKeyPress(event.repeat)) {
      event.preventDefault();
    } else if (Module.dom.isTab(event)) {
      event.preventDefault();
      ok.focus();
    } else if (event.key === 'Escape') {
      event.preventDefault();
      confirm();
    }
  });
  box.addEventListener('mousedown', function (event) {
    if (event.target !== ok) event.preventDefault();
  });
  document.body.appendChild(box);
  box.showModal();
  ok.focus();
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE bool WebErrorBoxTakesKeyPress(bool repeated) { return ErrorBoxTakesKeyPress(repeated); }

extern "C" EMSCRIPTEN_KEEPALIVE void WebErrorBoxConfirmed(int number) {
  const auto box = OpenBoxes().find(number);
  if (box == OpenBoxes().end()) return;
  const std::function<void()> confirmed = std::move(box->second);
  OpenBoxes().erase(box);
  if (confirmed) confirmed();
}

void ShowErrorBox(const String& text, const String& caption, std::function<void()> confirmed) {
  static int lastNumber = 0;
  const int number = ++lastNumber;
  OpenBoxes().emplace(number, std::move(confirmed));
  error_box_show(number, text.data(), int(text.size()), caption.data(), int(caption.size()));
}
