/*
 * Links the controls of exposed forms to the children that screen readers see.
 * ExposeToScreenReaders records each control with its form, child list and index in one
 * process-wide map. AnnounceAccessibleChange and SpeakContent look a control up there and pass the
 * news to the native back end, doing nothing when it has no entry. The map holds bare pointers, so
 * ForgetAccessible has to run before a control is gone.
 */
#include "Accessible.h"

#include <algorithm>
#include <map>

#include "AccessibleChildren.h"
#include "Backend.h"
#include "Control.h"
#include "Image.h"
#include "Label.h"
#include "Memo.h"

String AccessibleNameOf(const TControl& control) {
  if (!control.AccessibleName().empty()) return control.AccessibleName();
  if (const auto* label = dynamic_cast<const TLabel*>(&control)) return label->Caption();
  return {};
}

TPaintedRole PaintedRoleOf(const TComponent& component) {
  if (dynamic_cast<const TLabel*>(&component)) return TPaintedRole::Text;
  if (dynamic_cast<const TImage*>(&component)) return TPaintedRole::Graphic;
  return TPaintedRole::None;
}

namespace {

// Where a control of an exposed form is one of its window's children.
struct Exposed {
  TForm* form;
  std::shared_ptr<TAccessibleChildren> children;
  std::size_t index;
};

// Every control of every exposed form, until the control goes.
std::map<const TControl*, Exposed>& ExposedControls() {
  static std::map<const TControl*, Exposed> exposed;
  return exposed;
}

}  // namespace

void ExposeToScreenReaders(TForm& form) {
  const auto children = std::make_shared<TAccessibleChildren>(form);
  for (std::size_t index = 0; index < children->Count(); ++index)
    ExposedControls()[(*children)[index].Control()] = Exposed{&form, children, index};
  ExposeNatively(form, children);
}

void AnnounceAccessibleChange(TControl& control) {
  const auto found = ExposedControls().find(&control);
  if (found == ExposedControls().end()) return;
  // The copy holds its own share of the child list, so the list outlasts the loop even if the map
  // entry is erased meanwhile.
  const Exposed exposed = found->second;
  // Goes through the whole form, so a change that shows in another child is announced too.
  for (std::size_t index = 0; index < exposed.children->Count(); ++index) {
    TAccessibleChild& child = (*exposed.children)[index];
    if (!child.Control()) continue;
    const TAccessibleChanges changes = child.Take();
    if (changes.Any()) AnnounceNatively(*exposed.form, *exposed.children, index, changes);
  }
}

namespace {

bool IsBlank(const String& line) {
  return std::all_of(line.begin(), line.end(), [](char16_t c) { return c == u' ' || c == u'\t'; });
}

// The first line of a text that holds more than blanks, without the line
// break; empty when there is none.
String FirstNonBlankLine(const String& text) {
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find_first_of(u"\r\n", start);
    if (end == String::npos) end = text.size();
    const String line = text.substr(start, end - start);
    if (!IsBlank(line)) return line;
    // In a CR LF pair the next search starts at the LF and finds an empty line, which counts as
    // blank: for CR LF Ab the starts are 0, 1 and 2, and Ab is returned.
    start = end + 1;
  }
  return {};
}

}  // namespace

// A memo gives its name, a colon and its first non-blank line; if either part is empty, the other
// stands alone without the colon.
String SpokenContentOf(const TControl& control) {
  if (const auto* memo = dynamic_cast<const TMemo*>(&control)) {
    const String line = FirstNonBlankLine(memo->Text());
    const String name = AccessibleNameOf(control);
    if (line.empty()) return name;
    return name.empty() ? line : name + u": " + line;
  }
  return AccessibleNameOf(control);
}

void SpeakContent(TControl& control) {
  if (!control.Announced()) return;
  const auto found = ExposedControls().find(&control);
  if (found == ExposedControls().end()) return;
  const Exposed& exposed = found->second;
  SpeakNatively(*exposed.form, *exposed.children, exposed.index, SpokenContentOf(control));
}

void ForgetAccessible(const TControl& control) {
  const auto found = ExposedControls().find(&control);
  if (found == ExposedControls().end()) return;
  (*found->second.children)[found->second.index].Forget();
  // Only the map entry is erased, not the child's place in the list, so the indexes stored for its
  // siblings still hold.
  ExposedControls().erase(found);
}

void TControl::SetAccessibleName(const String& name) {
  if (name == accessibleName_) return;
  accessibleName_ = name;
  AnnounceAccessibleChange(*this);
}

void TControl::SetAccessibleDescription(std::function<String()> describe) {
  describe_ = std::move(describe);
  AnnounceAccessibleChange(*this);
}
