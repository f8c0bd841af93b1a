#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "Accessible.h"
#include "PaintedParts.h"
#include "Rect.h"
#include "String.h"

class TControl;
class TForm;

// What screen readers were last told of one control of a form. It outlives
// the control, since a screen reader may still ask while the form goes.
class TAccessibleChild {
 public:
  // Takes the control's present texts and place.
  explicit TAccessibleChild(TControl& control);

  // The control while it exists; null once it has gone.
  TControl* Control() const { return control_; }
  // What kind of painted part it is; None for a windowed control.
  TPaintedRole Role() const { return role_; }
  const String& Name() const { return name_; }
  const String& Description() const { return description_; }
  // Where it stood when last told, in the form's client pixels.
  TRect Bounds() const { return bounds_; }

  // Takes the control's present texts and place again, and says which
  // texts differ from those told before.
  TAccessibleChanges Take();
  void Forget() { control_ = nullptr; }

 private:
  TControl* control_;
  TPaintedRole role_;
  String name_, description_;
  TRect bounds_;
};

// The children of a form's window as screen readers meet them: first the
// windowed controls in the order Tab visits them, then those that Tab
// skips, in the order of the description, then the labels and images that
// the form paints, in the order it paints them. So walking the children
// meets the controls as the keyboard does, and the parts that the keyboard
// never reaches after them.
class TAccessibleChildren {
 public:
  explicit TAccessibleChildren(TForm& form);
  TAccessibleChildren(const TAccessibleChildren&) = delete;
  TAccessibleChildren& operator=(const TAccessibleChildren&) = delete;

  std::size_t Count() const { return children_.size(); }
  const TAccessibleChild& operator[](std::size_t index) const { return *children_[index]; }
  TAccessibleChild& operator[](std::size_t index) { return *children_[index]; }

  // The child a point of the form's client area falls on: a windowed
  // control lies over every painted part, and of the painted parts the one
  // painted last lies on top. None where no child stands.
  std::optional<std::size_t> At(int x, int y) const;

 private:
  std::optional<std::size_t> IndexOf(const TAccessibleChild* child) const;

  std::vector<std::unique_ptr<TAccessibleChild>> children_;
  TPaintedParts<const TAccessibleChild> painted_;
};
