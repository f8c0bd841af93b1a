#pragma once

#include "ActionTable.h"
#include "MonkeyStep.h"
#include "TestDriver.h"

// Where the parts of the window stand, in client pixels, and how large the
// client area is now: what the monkey draws its points against.
struct WindowLayout {
  TBounds Client, Button, Chart, CheckBox, Memo1, Memo2, Label;
};

// Whether the point lies in the bounds, or as far inside them as inset says.
bool Inside(const TBounds& b, int x, int y, int inset = 0);

// The check box's square, which a click toggles on every backend; its
// caption's extent is each system's own.
TBounds CheckBoxSquare(const WindowLayout& layout);

// Draws the next step from the table and the generator.
MonkeyStep DrawStep(SplitMix64& generator, const ActionTable& table, const WindowLayout& layout);

// The keys that a held key may be, by index.
TKey HeldKeyOf(int index);
// The keys that an error box may get the rest of a hold of, by index.
TKey BoxKeyOf(int index);
