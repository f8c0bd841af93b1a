#pragma once

#include "ActionTable.h"
#include "MonkeyStep.h"
#include "TestDriver.h"

// Where the parts of the window stand, in client pixels, and how large the
// client area is: what the monkey draws its points against.
struct WindowLayout {
  TBounds Client, Button, Chart, CheckBox, Memo1, Memo2, Label;
};

// The window as designed, with its outer size at width x height: the
// parts where the design puts them, the client area that size less the
// design's frame. The desktop monkey and the web monkey draw against this
// same picture, whatever frame each system gives the window, so that a
// seed draws the same steps in both.
WindowLayout DesignLayout(int width, int height);

// Whether the point lies in the bounds, or as far inside them as inset says.
bool Inside(const TBounds& b, int x, int y, int inset = 0);

// The check box's square, which a click toggles on every backend; its
// caption's extent is each system's own.
TBounds CheckBoxSquare(const WindowLayout& layout);

// The monkey's steps, drawn one after the other from a seed by the table
// (actions.txt, which says the order of the draws). It follows the window's
// outer size through the steps it draws, as the steps will set it, so the
// steps depend on the seed alone and not on how a window played them.
class StepGenerator {
 public:
  StepGenerator(std::uint64_t seed, const ActionTable& table) : random_(seed), table_(table) {}

  MonkeyStep Next();

 private:
  SplitMix64 random_;
  const ActionTable& table_;
  int width_ = 800, height_ = 600;
};

// The keys that a held key may be, by index.
TKey HeldKeyOf(int index);
// The keys that an error box may get the rest of a hold of, by index.
TKey BoxKeyOf(int index);
