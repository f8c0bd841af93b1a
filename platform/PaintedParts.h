#pragma once

#include <algorithm>
#include <vector>

#include "Object.h"
#include "Rect.h"

// What a form paints on its own surface instead of giving it a window of
// its own: a label, an image. A part may answer mouse presses there.
class TPaintedPart {
 public:
  virtual ~TPaintedPart() = default;
  // Where it stands, in the form's client pixels.
  virtual TRect Bounds() const = 0;
  // A press inside Bounds(), with X and Y in the part's own pixels.
  virtual void MouseDown(TMouseButton, TShiftState, int /*X*/, int /*Y*/) {}
};

// The painted parts of one form in the order they were added, which is the
// order they are painted in: a later part lies on top of an earlier one.
// Part is the backend's kind of painted part, which knows how to paint.
template <class Part>
class TPaintedParts {
 public:
  void Add(Part* part) { parts_.push_back(part); }
  void Remove(Part* part) { std::erase(parts_, part); }
  const std::vector<Part*>& All() const { return parts_; }

  // The topmost part at a point of the client area; null where there is none.
  Part* At(int x, int y) const {
    for (auto part = parts_.rbegin(); part != parts_.rend(); ++part)
      if ((*part)->Bounds().Contains(x, y)) return *part;
    return nullptr;
  }

  // Hands a mouse press at a point of the client area to the topmost part
  // there, in the part's own pixels. A press where no part stands is lost.
  void MouseDown(TMouseButton button, TShiftState shift, int x, int y) const {
    Part* part = At(x, y);
    if (!part) return;
    const TRect bounds = part->Bounds();
    part->MouseDown(button, shift, x - bounds.Left, y - bounds.Top);
  }

 private:
  std::vector<Part*> parts_;
};
