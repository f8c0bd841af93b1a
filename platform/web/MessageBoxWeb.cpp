// The error box on the web: a modal <dialog> inside the page, never the
// browser's alert(), which would stop the timers. The page cannot wait for
// it, so ShowErrorBox returns at once and the box reports its confirmation.
//
// [x] caption, stop icon, the message as text and one OK button
// [x] the rest of the page inert while it is open; the timers go on
// [x] Tab stays on OK; OK, Enter and Esc confirm it
// [x] the focus goes back where it was before the box opened
// [x] boxes raised while one is open follow it, one at a time

#include <emscripten.h>

#include <deque>

#include "Backend.h"

namespace {

struct PendingBox {
  String text;
  String caption;
  std::function<void()> closed;
};

// The box shown now is the first; the others wait for it.
std::deque<PendingBox>& Boxes() {
  static std::deque<PendingBox> boxes;
  return boxes;
}

EM_JS(void, error_box_show, (const char16_t* text, int textLength, const char16_t* caption, int captionLength), {
  var before = document.activeElement;
  var box = document.createElement('dialog');
  box.className = 'error-box';
  box.setAttribute('role', 'alertdialog');
  box.setAttribute('aria-labelledby', 'error-box-caption');
  box.setAttribute('aria-describedby', 'error-box-text');
  var bar = document.createElement('div');
  bar.className = 'caption';
  bar.id = 'error-box-caption';
  bar.textContent = Module.dom.text(caption, captionLength);
  var body = document.createElement('div');
  body.className = 'body';
  var icon = document.createElement('img');
  icon.src = 'stop.svg';
  icon.alt = "";
  icon.width = 32;
  icon.height = 32;
  var message = document.createElement('p');
  message.id = 'error-box-text';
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
    _WebErrorBoxConfirmed();
  }
  ok.addEventListener('click', confirm);
  // Esc asks a dialog to cancel; here it confirms, as on the desktop box.
  box.addEventListener('cancel', function (event) {
    event.preventDefault();
    confirm();
  });
  box.addEventListener('keydown', function (event) {
    if (event.key === 'Tab') {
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

void ShowFirst() {
  const PendingBox& box = Boxes().front();
  error_box_show(box.text.data(), int(box.text.size()), box.caption.data(), int(box.caption.size()));
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void WebErrorBoxConfirmed() {
  std::function<void()> closed = std::move(Boxes().front().closed);
  Boxes().pop_front();
  if (closed) closed();
  if (!Boxes().empty()) ShowFirst();
}

void ShowErrorBox(const String& text, const String& caption, std::function<void()> closed) {
  Boxes().push_back({text, caption, std::move(closed)});
  if (Boxes().size() == 1) ShowFirst();
}
