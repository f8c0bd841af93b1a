#pragma once

#include <set>

class QEvent;

// The keyboard's repeats on Qt, told from new strokes, and those that do
// nothing (HeldKeys.h) kept from the program and from Qt's accessibility
// bridge alike.
//
// Qt's AT-SPI bridge, an application event filter, hands every key to the
// screen reader and waits for its answer before the program gets it; Orca
// echoes each, falls seconds behind the keyboard's 25 repeats a second, and
// its late echoes cut off what the program announces after the key is let
// go (the digit of a held Space). A repeat that does nothing is dropped
// before any event filter sees it, so Orca hears the stroke once, at its
// first press. The bridge installs its filter anew whenever a screen reader
// registers for events, and the filter installed last runs first: only the
// application's notify() comes before it for sure.
class KeyRepeats {
 public:
  // Asks the window system to report a held key's repeats as presses
  // alone (KeyRepeatsX11Qt.cpp), so that a repeat is always told from
  // a new stroke.
  static void ReportRepeatsAsPresses();

  // Whether an event of the window system's is a repeat that does nothing
  // where it goes, to be dropped; keeps track of the keys held down.
  bool Drops(const QEvent& event);

 private:
  // The keys pressed and not let go yet, by their scan code (or Qt's code).
  std::set<int> down_;
};
