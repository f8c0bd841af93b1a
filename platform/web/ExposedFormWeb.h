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
  // The element that holds the child's description as text, over the
  // child's place and as transparent as a painted part's element: for an
  // image named by aria-describedby, for a windowed control by aria-details
  // (AccessibleWeb.cpp says why).
  TElement description = 0;
};

struct ExposedForm {
  std::shared_ptr<const TAccessibleChildren> children;
  std::vector<PaintedPartProxy> proxies;
  // The live region through which the window's new content is spoken
  // wherever the focus is (SpeakNatively).
  TElement spoken = 0;
};
