#include "Accessible.h"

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

void TControl::SetAccessibleName(const String& name) {
  if (name == accessibleName_) return;
  accessibleName_ = name;
  AnnounceAccessibleChange(*this);
}

void TControl::SetAccessibleDescription(std::function<String()> describe) {
  describe_ = std::move(describe);
  AnnounceAccessibleChange(*this);
}
