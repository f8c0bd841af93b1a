// What screen readers are told, on the web: the browser's accessibility
// tree. The windowed controls are the browser's own and named by ARIA where
// the program names them; the label and the image, which the form paints on
// its canvas, stand in the tree as transparent elements over their places.
//
// [x] the label a polite live region holding its caption, so each new digit is heard
// [x] the image an image named by its name, described by its description
// [x] a windowed control's name and description set on its element

#include <emscripten.h>

#include <map>

#include "Accessible.h"
#include "Control.h"
#include "Form.h"
#include "FormWeb.h"
#include "WinControlWeb.h"

namespace {

struct PaintedPartProxy {
  TElement element = 0;
  // For an image: the element its description is read from.
  TElement description = 0;
};

std::map<const TControl*, PaintedPartProxy>& Proxies() {
  static std::map<const TControl*, PaintedPartProxy> proxies;
  return proxies;
}

PaintedPartProxy MakeProxy(TElement client, TPaintedRole role, const String& name) {
  PaintedPartProxy proxy;
  proxy.element = CreateElement("div", client);
  SetAttribute(proxy.element, "class", u"painted-part");
  SetAttribute(proxy.element, "id", name + u"-reader");
  if (role == TPaintedRole::Text) {
    SetAttribute(proxy.element, "role", u"status");
    SetAttribute(proxy.element, "aria-live", u"polite");
    SetAttribute(proxy.element, "aria-atomic", u"true");
  } else {
    SetAttribute(proxy.element, "role", u"img");
    proxy.description = CreateElement("div", client);
    SetAttribute(proxy.description, "id", name + u"-description");
    SetAttribute(proxy.description, "hidden", u"");
    SetAttribute(proxy.element, "aria-describedby", name + u"-description");
  }
  return proxy;
}

void Update(const TControl& control, const PaintedPartProxy& proxy) {
  PlaceElement(proxy.element, control.Bounds());
  if (proxy.description) {
    SetAttribute(proxy.element, "aria-label", AccessibleNameOf(control));
    SetTextContent(proxy.description, control.AccessibleDescription());
  } else {
    SetTextContent(proxy.element, AccessibleNameOf(control));
  }
}

void SetOrRemove(TElement element, const char* attribute, const String& value) {
  if (value.empty())
    RemoveAttribute(element, attribute);
  else
    SetAttribute(element, attribute, value);
}

}  // namespace

void ExposeToScreenReaders(TForm& form) {
  for (const auto& component : form.Components()) {
    const TPaintedRole role = PaintedRoleOf(*component);
    if (role == TPaintedRole::None) continue;
    const auto& control = static_cast<const TControl&>(*component);
    const PaintedPartProxy proxy = MakeProxy(ClientAreaOf(form), role, control.Name());
    Proxies()[&control] = proxy;
    Update(control, proxy);
  }
}

void AnnounceAccessibleChange(TControl& control) {
  if (auto* windowed = dynamic_cast<TWinControl*>(&control)) {
    // A button or a check box without a name of its own keeps its caption's.
    SetOrRemove(windowed->NativeWindow().element, "aria-label", control.AccessibleName());
    SetOrRemove(windowed->NativeWindow().element, "aria-description", control.AccessibleDescription());
    return;
  }
  const auto proxy = Proxies().find(&control);
  if (proxy != Proxies().end()) Update(control, proxy->second);
}
