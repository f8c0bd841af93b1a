#pragma once

#include <string>

#include "MonkeyStep.h"

// A step as one line of words, the same in both monkeys, so that a run
// that one of them found (a seed's first steps, a shortened failure) can be
// compared with the other's or replayed by it:
//
//   click-anywhere right 312 40 | held-key Enter 3, click-window 10 20 left, wait 40
//
// the action's name, its drawn parameters in the order they are drawn (a
// point as "x y", or "none" where none could be drawn), and after a bar the
// steps played in each error box that the step opens.
std::string StepLine(const MonkeyStep& step);
// The step a line names; throws std::invalid_argument on a line that names none.
MonkeyStep ParseStepLine(const std::string& line);
