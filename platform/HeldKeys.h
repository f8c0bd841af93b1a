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

// Where the presses of a held key go.
enum class THeldKeyPlace { Button, CheckBox, ErrorBox, Elsewhere };

// Whether a repeated press of a key does anything where it goes, by the
// rules above: Space and Enter repeat nothing on a button or a check box,
// and no key repeats anything in an open error box. Elsewhere (Tab, the
// arrows and the letters in a pane) every repeat acts. A backend may keep
// a repeat that does nothing from the system's accessibility layer as well:
// a screen reader then echoes the stroke once instead of every repeat.
inline bool RepeatActs(bool spaceOrEnter, THeldKeyPlace place) {
  switch (place) {
    case THeldKeyPlace::ErrorBox: return false;
    case THeldKeyPlace::Button:
    case THeldKeyPlace::CheckBox: return !spaceOrEnter;
    case THeldKeyPlace::Elsewhere: return true;
  }
  return true;
}
