/*
 * Builds a form's list of children once from its components, and finds which of them a point falls
 * on. Each child keeps its own copy of the texts and place last taken from its control, so reading
 * those needs no control. Painted children are also registered by pointer in a second collection,
 * which settles hits among them.
 */
#include "AccessibleChildren.h"

#include <algorithm>

#include "Control.h"
#include "Form.h"
#include "TabOrder.h"
#include "WinControl.h"

TAccessibleChild::TAccessibleChild(TControl& control) : control_(&control), role_(PaintedRoleOf(control)) { Take(); }

// Needs a control that still exists: after Forget the pointer is null and must not be used here.
TAccessibleChanges TAccessibleChild::Take() {
  const String name = AccessibleNameOf(*control_);
  const String description = control_->AccessibleDescription();
  // Compared before the stored texts are overwritten, or no change would ever show.
  const TAccessibleChanges changes{name != name_, description != description_};
  name_ = name;
  description_ = description;
  bounds_ = control_->Bounds();
  return changes;
}

namespace {

// The form's windowed controls: those that Tab visits, in its order, then
// those it skips, in the order of the description.
std::vector<TControl*> WindowedInTabOrder(const TForm& form) {
  TTabOrder<TControl*> tabOrder;
  std::vector<TControl*> skipped;
  for (const auto& component : form.Components())
    if (auto* windowed = dynamic_cast<TWinControl*>(component.get())) {
      // A negative tab order, such as -1, marks a control that Tab skips.
      if (windowed->TabOrder() < 0)
        skipped.push_back(windowed);
      else
        tabOrder.Add(windowed->TabOrder(), windowed);
    }
  std::vector<TControl*> controls = tabOrder.Controls();
  controls.insert(controls.end(), skipped.begin(), skipped.end());
  return controls;
}

}  // namespace

TAccessibleChildren::TAccessibleChildren(TForm& form) {
  for (TControl* windowed : WindowedInTabOrder(form))
    children_.push_back(std::make_unique<TAccessibleChild>(*windowed));
  // The form paints its labels and images in the order of its description.
  for (const auto& component : form.Components())
    if (PaintedRoleOf(*component) != TPaintedRole::None) {
      children_.push_back(std::make_unique<TAccessibleChild>(static_cast<TControl&>(*component)));
      // The pointer stays valid while the vector grows, since each child is a separate heap
      // object.
      painted_.Add(children_.back().get());
    }
}

std::optional<std::size_t> TAccessibleChildren::At(int x, int y) const {
  for (std::size_t index = 0; index < children_.size(); ++index)
    if (children_[index]->Role() == TPaintedRole::None && children_[index]->Bounds().Contains(x, y)) return index;
  return IndexOf(painted_.At(x, y));
}

// A null child matches no entry, so a miss among the painted parts becomes an empty result.
std::optional<std::size_t> TAccessibleChildren::IndexOf(const TAccessibleChild* child) const {
  const auto found = std::find_if(children_.begin(), children_.end(),
                                  [child](const auto& entry) { return entry.get() == child; });
  if (found == children_.end()) return std::nullopt;
  return std::size_t(found - children_.begin());
}
