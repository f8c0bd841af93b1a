// What screen readers are told, on the web: the browser's accessibility
// tree. The windowed controls are the browser's own and named by ARIA where
// the program names them; the label and the image, which the form paints on
// its canvas, stand in the tree as transparent elements over their places.
//
// [x] the label a transparent element holding its caption as text, which a
//     screen reader's reading mode reads as the label's line
// [x] the image an image named by its name, described by its description,
//     which also stands as text over the image for the reading mode
// [x] a windowed control's name set on its element, its description as its
//     details (aria-details): read when asked for, not at every change
// [x] new content spoken wherever the focus is, through one live region of
//     the window, a newer text in place of an older one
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

// Says the text through the window's live region. Texts handed over while
// one event of the page is handled are said together, in their order (a
// press shows a digit and a fragment); a later event's replace them, so
// that fast presses leave no queue of stale digits: the region is
// assertive, which screen readers say at once, dropping what they had left
// to say of it.
//
// Each text comes in a new line element, so that the browser reports an
// insertion even when the text is the same as before (a digit drawn
// twice). Orca drops an insertion whose text equals the last one it took
// into its queue, as a duplicate, and in Chromium it goes by the inserted
// text alone. A line therefore begins with a run of no-break spaces, one
// longer than the line before's, up to fifteen and then none again: screen
// readers trim them before they speak. Two lines apart was not enough:
// lines replaced before Orca got to them never reach its queue (fast
// presses), and the last digit then equalled the one it took last, and
// went unsaid. The region empties itself after a while, so that the
// reading mode does not meet old news at the window's end.
EM_JS(void, spoken_say, (int region, const char16_t* text, int length), {
  var element = Module.dom.get(region);
  if (!element.nahodnaEventOpen) {
    element.nahodnaTexts = [];
    element.nahodnaEventOpen = true;
    queueMicrotask(function () {
      element.nahodnaEventOpen = false;
      element.nahodnaSay();
    });
  }
  element.nahodnaTexts.push(Module.dom.text(text, length));
});

// What the region has to say waits while a key is held down. Orca echoes
// every repeat of a held key and each echo cuts off what was being said, so
// that the digit of a press by a held Enter (which presses at its first
// stroke) was never heard; said once the key is let go, it comes after the
// last echo. A key whose release the page never sees (the screen reader
// takes some) holds nothing for longer than a second after its last stroke:
// a held key repeats many times a second.
EM_JS(void, spoken_prepare, (int region), {
  var element = Module.dom.get(region);
  var held = new Set();
  var lastStroke = 0;
  var giveUp = 0;
  element.nahodnaSay = function () {
    if (!element.nahodnaTexts || (held.size && performance.now() - lastStroke < 1000)) return;
    var line = document.createElement('div');
    element.nahodnaLines = ((element.nahodnaLines || 0) + 1) % 16;
    line.textContent = '\u00a0'.repeat(element.nahodnaLines) + element.nahodnaTexts.join('. ');
    delete element.nahodnaTexts;
    element.replaceChildren(line);
    clearTimeout(element.nahodnaEmptying);
    element.nahodnaEmptying = setTimeout(function () { element.replaceChildren(); }, 5000);
  };
  function down(event) {
    held.add(event.code || event.key);
    lastStroke = performance.now();
    clearTimeout(giveUp);
    giveUp = setTimeout(element.nahodnaSay, 1050);
  }
  function up(event) {
    held.delete(event.code || event.key);
    element.nahodnaSay();
  }
  function lost() {
    held.clear();
    element.nahodnaSay();
  }
  window.addEventListener('keydown', down, true);
  window.addEventListener('keyup', up, true);
  window.addEventListener('blur', lost);
  Module.dom.whenForgotten(region, function () {
    clearTimeout(giveUp);
    window.removeEventListener('keydown', down, true);
    window.removeEventListener('keyup', up, true);
    window.removeEventListener('blur', lost);
  });
});

TElement MakeSpokenRegion(TElement client) {
  const TElement region = CreateElement("div", client);
  SetAttribute(region, "class", u"spoken");
  SetAttribute(region, "aria-live", u"assertive");
  SetAttribute(region, "aria-atomic", u"true");
  spoken_prepare(region);
  return region;
}

// The element in the client area that holds the description of the child
// called `name` as text, where screen readers' reading modes meet it.
TElement MakeDescription(TElement client, const String& name) {
  const TElement description = CreateElement("div", client);
  SetAttribute(description, "id", name + u"-description");
  SetAttribute(description, "class", u"painted-part");
  return description;
}

PaintedPartProxy MakeProxy(TElement client, TPaintedRole role, const String& name) {
  PaintedPartProxy proxy;
  proxy.element = CreateElement("div", client);
  SetAttribute(proxy.element, "class", u"painted-part");
  SetAttribute(proxy.element, "id", name + u"-reader");
  if (role != TPaintedRole::Text) {
    SetAttribute(proxy.element, "role", u"img");
    proxy.description = MakeDescription(client, name);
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

String DescriptionId(const TAccessibleChild& child) { return child.Control()->Name() + u"-description"; }

// A windowed control's description is its details, which screen readers
// read when asked (Orca's "where am I"). As aria-describedby, Chromium
// would tell every change of it at once, and Orca says a new description
// of the focused control as soon as it is told: the button's counts, read
// out after every press.
void HandDescription(const TAccessibleChild& child, TElement element, TElement description) {
  PlaceElement(description, child.Bounds());
  SetTextContent(description, child.Description());
  SetOrRemove(element, "aria-details", child.Description().empty() ? String() : DescriptionId(child));
}

// An image's description goes through aria-describedby, which every engine
// reads. The reference is set anew with each text: Chromium does not always
// compute a description again when only its element's text changes, and
// then keeps handing screen readers the first one.
void DescribeImage(const TAccessibleChild& child, const PaintedPartProxy& proxy) {
  PlaceElement(proxy.description, child.Bounds());
  SetTextContent(proxy.description, child.Description());
  RemoveAttribute(proxy.element, "aria-describedby");
  SetAttribute(proxy.element, "aria-describedby", DescriptionId(child));
}

// Hands the child's texts to the element that stands for it. A button or a
// check box without a name of its own keeps its caption's.
void HandTexts(const TAccessibleChild& child, const PaintedPartProxy& proxy) {
  if (const ControlWindow* window = WindowOf(child)) {
    SetOrRemove(window->element, "aria-label", child.Name());
    HandDescription(child, window->element, proxy.description);
    return;
  }
  if (!proxy.element) return;
  PlaceElement(proxy.element, child.Bounds());
  if (proxy.description) {
    SetAttribute(proxy.element, "aria-label", child.Name());
    DescribeImage(child, proxy);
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
      proxy.description = MakeDescription(client, child.Control()->Name());
    } else {
      proxy = MakeProxy(client, child.Role(), child.Control()->Name());
    }
    HandTexts(child, proxy);
  }
  exposed.spoken = MakeSpokenRegion(client);
}

void AnnounceNatively(TForm& form, const TAccessibleChildren& children, std::size_t index, TAccessibleChanges) {
  const ExposedForm& exposed = form.Native().exposed;
  if (index >= exposed.proxies.size()) return;
  HandTexts(children[index], exposed.proxies[index]);
}

void SpeakNatively(TForm& form, const TAccessibleChildren&, std::size_t, const String& text) {
  const ExposedForm& exposed = form.Native().exposed;
  if (exposed.spoken && !text.empty()) spoken_say(exposed.spoken, text.data(), int(text.size()));
}
