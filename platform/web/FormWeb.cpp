#include "FormWeb.h"

#include <emscripten.h>

#include <algorithm>

#include "ColorWeb.h"
#include "FontWeb.h"
#include "FormCanvasWeb.h"

namespace {

// The frame: a one-pixel border and three of padding all round, and a
// caption bar of 26 pixels above the client area (style.css draws it).
constexpr int FrameLeft = 4, FrameRight = 4, FrameTop = 30, FrameBottom = 4;

// Tab is taken before the browser's own focus navigation, which would walk
// on to the page and the browser itself. A press on the caption bar or the
// frame leaves the focus where it is, as on the desktop. Resizing by the
// corner reaches the layer through a ResizeObserver. What reaches the
// form's driver ends with the window's element (DomWeb.js).
EM_JS(void, form_listen, (int frame, TForm::Impl* form), {
  var element = Module.dom.get(frame);
  Module.dom.listen(frame, 'keydown', function (event) {
    if (!Module.dom.isTab(event) || event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    _WebFormTab(form, event.shiftKey);
  });
  element.querySelector('.caption').addEventListener('mousedown', function (event) { event.preventDefault(); });
  element.addEventListener('mousedown', function (event) {
    if (event.target === element) event.preventDefault();
  });
  var resizes = new ResizeObserver(function () { _WebFormResized(form); });
  resizes.observe(element);
  Module.dom.whenForgotten(frame, function () { resizes.disconnect(); });
});

// The corner that resizes the window, for a mouse, a finger and a pen
// alike: the window follows the pointer, which the corner holds until it is
// lifted, and its size is set as the browser's own resizing of an element
// sets it (min-width and min-height keep it from vanishing).
EM_JS(void, form_add_size_grip, (int frame), {
  var element = Module.dom.get(frame);
  var grip = document.createElement('div');
  grip.className = 'size-grip';
  grip.setAttribute('aria-hidden', 'true');
  element.appendChild(grip);
  grip.addEventListener('mousedown', function (event) { event.preventDefault(); });
  grip.addEventListener('pointerdown', function (start) {
    if (start.button !== 0) return;
    start.preventDefault();
    grip.setPointerCapture(start.pointerId);
    var width = element.offsetWidth, height = element.offsetHeight;
    function follow(move) {
      if (move.pointerId !== start.pointerId) return;
      element.style.width = Math.round(width + move.clientX - start.clientX) + 'px';
      element.style.height = Math.round(height + move.clientY - start.clientY) + 'px';
    }
    function end(up) {
      if (up.pointerId !== start.pointerId) return;
      grip.removeEventListener('pointermove', follow);
      grip.removeEventListener('pointerup', end);
      grip.removeEventListener('pointercancel', end);
    }
    grip.addEventListener('pointermove', follow);
    grip.addEventListener('pointerup', end);
    grip.addEventListener('pointercancel', end);
  });
});

// The page's place for windows, or its body in a page that has none.
EM_JS(int, form_desktop, (), { return Module.dom.add(document.getElementById('desktop') || document.body); });

void BuildCaptionBar(TElement window, const TFormDescription& description) {
  const TElement bar = CreateElement("div", window);
  SetAttribute(bar, "class", u"caption");
  if (!description.Icon.empty()) {
    const TElement icon = CreateElement("img", bar);
    SetAttribute(icon, "src", description.Icon + u"-16.png");
    SetAttribute(icon, "alt", u"");
    SetAttribute(icon, "width", u"16");
    SetAttribute(icon, "height", u"16");
  }
  const TElement title = CreateElement("span", bar);
  SetTextContent(title, description.Caption);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void WebFormTab(TForm::Impl* form, bool backwards) { form->MoveFocus(backwards); }

extern "C" EMSCRIPTEN_KEEPALIVE void WebFormResized(TForm::Impl* form) { form->FollowClientSize(); }


TForm::Impl::~Impl() {
  canvas.reset();
  surface.reset();
  RemoveElement(window);
}

void TForm::Impl::AddFocusable(int order, TElement element) {
  SetAttribute(element, "tabindex", order < 0 ? u"-1" : u"0");
  tabOrder.Add(order, element);
}

void TForm::Impl::MoveFocus(bool backwards) {
  if (const TElement target = tabOrder.Next(FocusedElement(), backwards)) FocusElement(target);
}

void TForm::Impl::FollowClientSize() {
  if (surface) surface->Resize(InnerWidthOf(client), InnerHeightOf(client));
}

TForm::Impl::Impl(TForm& owner, const TFormDescription& description) : form(owner), color(description.Color) {
  const TScaling& scaling = form.Scaling();
  window = CreateElement("section", form_desktop());
  SetAttribute(window, "class", u"window");
  SetAttribute(window, "id", description.Name);
  SetAttribute(window, "aria-label", description.Caption);
  SetStyle(window, "visibility", "hidden");
  SetStyle(window, "background-color", CssColor(color));
  SetElementFont(window, scaling.FormFont());
  BuildCaptionBar(window, description);
  client = CreateElement("div", window);
  SetAttribute(client, "class", u"client");
  const int clientWidth = scaling.Length(description.ClientWidth);
  const int clientHeight = scaling.Length(description.ClientHeight);
  SetStyle(window, "width", std::to_string(clientWidth + FrameLeft + FrameRight) + "px");
  SetStyle(window, "height", std::to_string(clientHeight + FrameTop + FrameBottom) + "px");
  surface = std::make_unique<FormSurface>(client, color, clientWidth, clientHeight);
  canvas = std::make_unique<TCanvas>(std::make_unique<TFormCanvasDriver>(form, *surface));
  form_add_size_grip(window);
  form_listen(window, this);
}

std::unique_ptr<TFormDriver> MakeFormDriver(TForm& form, const TFormDescription& description) {
  return std::make_unique<TForm::Impl>(form, description);
}

TForm::Impl& TForm::Native() { return static_cast<Impl&>(*driver_); }

void TForm::Impl::SetOuterWidth(int width) {
  SetStyle(window, "width", std::to_string(width) + "px");
  FollowClientSize();
}

void TForm::Impl::SetOuterHeight(int height) {
  SetStyle(window, "height", std::to_string(height) + "px");
  FollowClientSize();
}

void TForm::Impl::Show() {
  SetStyle(window, "visibility", "visible");
  shown = true;
  surface->Repaint({0, 0, surface->Width(), surface->Height()});
  const std::vector<TElement> controls = tabOrder.Controls();
  if (std::find(controls.begin(), controls.end(), FocusedElement()) == controls.end())
    if (const TElement first = tabOrder.First()) FocusElement(first);
}

// A page's window that closes is hidden; the program ends with the page.
void TForm::Impl::Close() {
  SetStyle(window, "visibility", "hidden");
  shown = false;
  form.Closed();
}
