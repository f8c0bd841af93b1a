#pragma once

// What a window holds for screen readers on the web (AccessibleWeb.cpp):
// its accessible children and, by index, the elements that stand for them
// in the browser's tree. The form's driver keeps it, so that it ends with
// the window whose elements it names.

#include <memory>
#include <vector>

#include "DomWeb.h"

class TAccessibleChildren;

// The element that stands for a painted part in the browser's tree.
struct PaintedPartProxy {
  TElement element = 0;
  // For an image, and for a windowed control: the hidden element its
  // description is read from, through aria-describedby, which every engine
  // reads.
  TElement description = 0;
};

struct ExposedForm {
  std::shared_ptr<const TAccessibleChildren> children;
  std::vector<PaintedPartProxy> proxies;
};
