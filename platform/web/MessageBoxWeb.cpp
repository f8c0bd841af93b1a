// The error box on the web: a modal <dialog> inside the page, never the
// browser's alert(), which would stop the timers. The page cannot wait for
// it, so ShowErrorBox returns at once and the box reports its confirmation.
//
// [x] caption, stop icon, the message as text and one OK button
// [x] the rest of the page inert while it is open; the timers go on
// [x] the box itself holds the focus and shows OK as the focused button;
//     Tab stays there; OK, Enter, Space and Esc confirm it
// [x] a repeated key press does nothing (HeldKeys.h)
// [x] a box raised while one is open is shown at once, above it in the
//     page's top layer, and is confirmed first; the focus then goes to the
//     box beneath, and after the last back where it was before the first
//
// Why the box, not its OK, has the focus: a screen reader (Orca) that is
// on an object which then leaves the page takes the next focused control
// without a word, so after OK the learner would not hear where the focus
// went back to; a dialog that leaves is not so treated. Focused, the dialog
// is read once: its caption, which names it, and its text. It is a
// "dialog", not an "alertdialog": Chromium reports each move of the box
// into the page's top layer as an addition, and Orca reads an alert at
// each. Nor does it name its text as its description, which screen
// readers would read a second time after the dialog's own text.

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

// Each box remembers the element that had the focus when it opened, the box
// beneath when one was open, and gives the focus back to it.
EM_JS(void, error_box_show, (int number, const char16_t* text, int textLength, const char16_t* caption,
                             int captionLength), {
  var before = document.activeElement;
  var box = document.createElement('dialog');
  var id = 'error-box-' + number;
  box.className = 'error-box';
  box.tabIndex = -1;
  box.setAttribute('role', 'dialog');
  box.setAttribute('aria-labelledby', id + '-caption');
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
    // The box goes from view and the page takes input again at once, but
    // the box stays in the page, unseen and no longer modal, until the
    // browser has told screen readers where the focus went back to (two
    // frames on): Firefox tells a box's removal before the focus, and Orca
    // then takes the focused control without a word. Its open attribute
    // shows it again, not modal, without the focusing steps of show();
    // removed, it gives the focus nowhere.
    box.className = 'error-box-leaving';
    box.close();
    box.open = true;
    if (before && before !== document.body && before.isConnected) before.focus({preventScroll: true});
    requestAnimationFrame(function () {
      requestAnimationFrame(function () { box.remove(); });
    });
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
      box.focus();
    } else if (event.key === 'Enter' || event.key === 'Escape') {
      event.preventDefault();
      confirm();
    } else if (event.key === ' ') {
      // As on a button, Space confirms as it is let go, so that its
      // release does not reach the control that gets the focus back.
      event.preventDefault();
      spaceDown = true;
    }
  });
  var spaceDown = false;
  box.addEventListener('keyup', function (event) {
    if (event.key !== ' ' || !spaceDown) return;
    event.preventDefault();
    confirm();
  });
  box.addEventListener('blur', function () { spaceDown = false; });
  // A press anywhere in the box, OK included, leaves the focus on the box.
  box.addEventListener('mousedown', function (event) {
    event.preventDefault();
  });
  document.body.appendChild(box);
  box.showModal();
  box.focus();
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
