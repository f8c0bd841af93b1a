// What screen readers are told, on the web: the browser's accessibility
// tree. The windowed controls are the browser's own and named by ARIA where
// the program names them; the label and the image, which the form paints on
// its canvas, stand in the tree as transparent elements over their places.
//
// [x] the label a polite live region holding its caption, so each new digit is heard
// [x] the image an image named by its name, described by its description
// [x] a windowed control's name set on its element, its description in a
//     hidden element that the control's aria-describedby names
// [x] the page holds the children in the layer's order, which the browser's
//     tree follows

#include <emscripten.h>

#include "Accessible.h"
#include "AccessibleChildren.h"
#include "Backend.h"
#include "Control.h"
#include "ExposedFormWeb.h"
#include "Form.h"
#include "FormWeb.h"
#include "WinControl.h"
#include "WinControlWeb.h"

namespace {

// A hidden element in the client area that describes `described`.
TElement MakeDescription(TElement client, TElement described, const String& name) {
  const TElement description = CreateElement("div", client);
  SetAttribute(description, "id", name + u"-description");
  SetAttribute(description, "hidden", u"");
  SetAttribute(described, "aria-describedby", name + u"-description");
  return description;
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
    proxy.description = MakeDescription(client, proxy.element, name);
  }
  return proxy;
}

void SetOrRemove(TElement element, const char* attribute, const String& value) {
  if (value.empty())
    RemoveAttribute(element, attribute);
  else
    SetAttribute(element, attribute, value);
}

const ControlWindow* WindowOf(const TAccessibleChild& child) {
  auto* windowed = dynamic_cast<TWinControl*>(child.Control());
  return windowed ? dynamic_cast<const ControlWindow*>(&windowed->Driver()) : nullptr;
}

// Hands the child's texts to the element that stands for it. A button or a
// check box without a name of its own keeps its caption's.
void HandTexts(const TAccessibleChild& child, const PaintedPartProxy& proxy) {
  if (const ControlWindow* window = WindowOf(child)) {
    SetOrRemove(window->element, "aria-label", child.Name());
    SetTextContent(proxy.description, child.Description());
    return;
  }
  if (!proxy.element) return;
  PlaceElement(proxy.element, child.Bounds());
  if (proxy.description) {
    SetAttribute(proxy.element, "aria-label", child.Name());
    SetTextContent(proxy.description, child.Description());
  } else {
    SetTextContent(proxy.element, child.Name());
  }
}

}  // namespace

void ExposeNatively(TForm& form, std::shared_ptr<const TAccessibleChildren> children) {
  ExposedForm& exposed = form.Native().exposed;
  exposed.children = children;
  const TElement client = ClientAreaOf(form);
  for (std::size_t index = 0; index < children->Count(); ++index) {
    const TAccessibleChild& child = (*children)[index];
    PaintedPartProxy& proxy = exposed.proxies.emplace_back();
    if (const ControlWindow* window = WindowOf(child)) {
      AppendElement(client, window->outer);  // the page's order becomes the children's
      proxy.description = MakeDescription(client, window->element, child.Control()->Name());
    } else {
      proxy = MakeProxy(client, child.Role(), child.Control()->Name());
    }
    HandTexts(child, proxy);
  }
}

void AnnounceNatively(TForm& form, const TAccessibleChildren& children, std::size_t index, TAccessibleChanges) {
  const ExposedForm& exposed = form.Native().exposed;
  if (index >= exposed.proxies.size()) return;
  HandTexts(children[index], exposed.proxies[index]);
}

// FIXME: nothing is spoken yet.
void SpeakNatively(TForm&, const TAccessibleChildren&, std::size_t, const String&) {}
