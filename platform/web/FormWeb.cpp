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
// on to the page and the browser itself. Resizing by the corner reaches the
// layer through a ResizeObserver.
EM_JS(void, form_listen, (int frame, TForm::Impl* form), {
  var element = Module.dom.get(frame);
  element.addEventListener('keydown', function (event) {
    if (event.key !== 'Tab' || event.ctrlKey || event.altKey || event.metaKey) return;
    event.preventDefault();
    _WebFormTab(form, event.shiftKey);
  });
  // A press on the caption bar leaves the focus where it is, as on the
  // desktop. One on the frame is the browser's, which resizes by the corner
  // and takes the focus away meanwhile; it goes back once the press ends.
  element.querySelector('.caption').addEventListener('mousedown', function (event) { event.preventDefault(); });
  element.addEventListener('mousedown', function (event) {
    if (event.target !== element) return;
    var kept = document.activeElement;
    window.addEventListener('mouseup', function () {
      if (kept && kept !== document.body && kept.isConnected) kept.focus({preventScroll: true});
    }, {once: true, capture: true});
  });
  new ResizeObserver(function () { _WebFormResized(form); }).observe(element);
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

TForm::Impl::Impl(const TFormDescription& description) : caption(description.Caption), color(description.Color) {}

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

void TForm::ImplDeleter::operator()(Impl* impl) const { delete impl; }

std::unique_ptr<TForm::Impl, TForm::ImplDeleter> TForm::MakeImpl(TForm& form, const TFormDescription& description) {
  std::unique_ptr<Impl, ImplDeleter> impl(new Impl(description));
  const TScaling& scaling = form.Scaling();
  impl->window = CreateElement("section", form_desktop());
  SetAttribute(impl->window, "class", u"window");
  SetAttribute(impl->window, "id", description.Name);
  SetAttribute(impl->window, "aria-label", description.Caption);
  SetStyle(impl->window, "visibility", "hidden");
  SetStyle(impl->window, "background-color", CssColor(impl->color));
  SetStyle(impl->window, "font", CssFont(scaling.FormFont()));
  BuildCaptionBar(impl->window, description);
  impl->client = CreateElement("div", impl->window);
  SetAttribute(impl->client, "class", u"client");
  const int clientWidth = scaling.Length(description.ClientWidth);
  const int clientHeight = scaling.Length(description.ClientHeight);
  SetStyle(impl->window, "width", std::to_string(clientWidth + FrameLeft + FrameRight) + "px");
  SetStyle(impl->window, "height", std::to_string(clientHeight + FrameTop + FrameBottom) + "px");
  impl->surface = std::make_unique<FormSurface>(impl->client, impl->color, clientWidth, clientHeight);
  impl->canvas = std::make_unique<TCanvas>(std::make_unique<TFormCanvasDriver>(form, *impl->surface));
  impl->canvas->Font = scaling.FormFont();
  impl->canvas->Brush.Color = impl->color;
  form_listen(impl->window, impl.get());
  return impl;
}

// No control is preselected: the first in tab order gets the focus when
// the window is shown (see Show).
void TForm::FinishBuilding() {}

TForm::~TForm() = default;

const String& TForm::Caption() const { return impl_->caption; }
int TForm::Width() const { return OuterWidthOf(impl_->window); }
int TForm::Height() const { return OuterHeightOf(impl_->window); }

void TForm::SetWidth(int width) {
  SetStyle(impl_->window, "width", std::to_string(width) + "px");
  impl_->FollowClientSize();
}

void TForm::SetHeight(int height) {
  SetStyle(impl_->window, "height", std::to_string(height) + "px");
  impl_->FollowClientSize();
}

int TForm::ClientWidth() const { return InnerWidthOf(impl_->client); }
int TForm::ClientHeight() const { return InnerHeightOf(impl_->client); }
TColor TForm::Color() const { return impl_->color; }
TCanvas& TForm::Canvas() { return *impl_->canvas; }

void TForm::Show() {
  SetStyle(impl_->window, "visibility", "visible");
  impl_->shown = true;
  impl_->surface->Repaint({0, 0, impl_->surface->Width(), impl_->surface->Height()});
  const std::vector<TElement> controls = impl_->tabOrder.Controls();
  if (std::find(controls.begin(), controls.end(), FocusedElement()) == controls.end())
    if (const TElement first = impl_->tabOrder.First()) FocusElement(first);
}

void TForm::Close() {
  SetStyle(impl_->window, "visibility", "hidden");
  impl_->shown = false;
}

bool TForm::Visible() const { return impl_->shown; }
