#include "Accessible.h"

#include <map>

#include "AccessibleChildren.h"
#include "Backend.h"
#include "Control.h"
#include "Image.h"
#include "Label.h"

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
  const Exposed& exposed = found->second;
  const TAccessibleChanges changes = (*exposed.children)[exposed.index].Take();
  if (changes.Any()) AnnounceNatively(*exposed.form, *exposed.children, exposed.index, changes);
}

void ForgetAccessible(const TControl& control) {
  const auto found = ExposedControls().find(&control);
  if (found == ExposedControls().end()) return;
  (*found->second.children)[found->second.index].Forget();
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
