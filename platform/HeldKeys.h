#pragma once

// What a key held down does. A keyboard repeats the press of a held key
// until it is let go; every control of the layer acts once per stroke and
// never on the repeats:
// - Enter clicks a focused button at its first press only;
// - Space clicks a button, or toggles a check box, when it is let go: the
//   systems' own controls do this already, their repeats only keep them down;
// - an open error box takes no repeated press of any key at all, not only
//   of its own keys (Enter and Space for OK, Esc), so that a key held since
//   before the box opened (the Enter whose click opened it, say) cannot
//   confirm it before it has been read, and a held Tab or arrow key does
//   nothing in it either.
// A backend tells, for each press of such a key, whether the keyboard
// repeated it, and leaves the press to the control only when it acts.

// Whether a press of Enter on a focused button clicks it.
inline bool EnterClicks(bool repeated) { return !repeated; }

// Whether an open error box takes the press of a key, whichever key it is.
inline bool ErrorBoxTakesKeyPress(bool repeated) { return !repeated; }
