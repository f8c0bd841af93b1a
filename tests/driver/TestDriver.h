#pragma once

#include <functional>
#include <ostream>
#include <vector>

#include "Color.h"
#include "Control.h"
#include "Form.h"
#include "FormDescription.h"
#include "Object.h"
#include "String.h"

// What a test needs of the backend, done as a user would: keys and clicks go
// through the backend's real event path to the control that would get them,
// and the screen is read back as it shows the window. Each backend
// implements these in tests/driver/<backend>/; tests use nothing else of it.

// The keys a test presses; ShiftTab and ShiftEnter with Shift held.
enum class TKey { Tab, ShiftTab, Space, Enter, ShiftEnter, Escape };

// Presses and releases the key in the control that has the focus (or in
// the active window when none has it), and delivers what follows from it.
void PressKey(TKey key);
// Holds the key down: its first press, then repeats presses that the
// keyboard's auto-repeat makes, then its release; each goes to the control
// that has the focus at that moment.
void HoldKey(TKey key, int repeats);
// The first press of a hold alone, the key left down; RepeatHeldKey gives
// the rest of it.
void PressHeldKey(TKey key);
// The rest of a hold whose first press came before (one that opened a box,
// say): repeats auto-repeated presses, then the release.
void RepeatHeldKey(TKey key, int repeats);
// Types one character into the control that has the focus.
void TypeCharacter(char16_t character);

// Presses and releases a mouse button at a point of the form's client area:
// the press goes to the control standing there, or to the form's surface.
void Click(TForm& form, int x, int y, TMouseButton button = TMouseButton::mbLeft, bool shift = false);
// A double click of the left button there: a click, then a second press
// that the system marks as the double click's.
void DoubleClick(TForm& form, int x, int y);

// Shows the form and waits until it is on screen, active and painted.
void ShowAndActivate(TForm& form);
// Has the whole window repainted, as the window system does when it uncovers it.
void RepaintWindow(TForm& form);
// Whether the form's window still exists and is shown.
bool WindowShown(TForm& form);
// Whether the program has been asked to end: on Win32 a WM_QUIT that the
// driver's message loop met, which would have ended the program's loop; on
// Qt the application closing down (a closed main window shows in
// WindowShown first).
bool QuitRequested();
// Whether the form's window takes input now (no modal box holds it off).
bool AcceptsInput(TForm& form);

// An area of the form's client area as the screen shows it, windowed
// controls included, row by row, in plain colours.
struct TScreenArea {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  std::vector<TColor> Pixels;
  TColor At(int x, int y) const { return Pixels[std::size_t((y - Top) * Width + (x - Left))]; }
  // How many pixels show the colour; a system colour is looked up first.
  int Count(TColor color) const;
};
TScreenArea ReadScreen(TForm& form, int left, int top, int width, int height);
TColor ScreenPixel(TForm& form, int x, int y);

// A place or a size in pixels.
struct TBounds {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  friend bool operator==(const TBounds&, const TBounds&) = default;
  friend std::ostream& operator<<(std::ostream& out, const TBounds& b) {
    return out << "(" << b.Left << ", " << b.Top << ", " << b.Width << " x " << b.Height << ")";
  }
};
// Where a windowed control's window stands, frame included, in the form's
// client pixels; for a label or an image, the place the layer records.
TBounds WindowBounds(TForm& form, TControl& control);
// The window's outer size (frame included) and its client size, as the
// window system has them.
TBounds OuterSize(TForm& form);
TBounds ClientSize(TForm& form);
// The window's title bar text.
String WindowCaption(TForm& form);
// The pixel height of the font a windowed control's window uses.
int ControlFontHeight(TForm& form, TControl& control);
// The size of a text's cell in that font, as the backend measures text.
TBounds TextExtent(const TFont& font, const String& text);

// The text that a windowed control shows, lines joined with CR LF.
String ControlText(TForm& form, TControl& control);
// The name of the description's control that has the keyboard focus, or
// an empty string when none of them has it.
String FocusedControl(TForm& form, const TFormDescription& description);
// Whether part of a memo's text is selected.
bool TextSelected(TForm& form, TControl& memo);
// The first line a memo shows at its top, counted from 0.
int FirstVisibleLine(TForm& form, TControl& memo);
// Scrolls a memo so that its caret is in view, as typing would.
void ScrollToCaret(TForm& form, TControl& memo);

// Delivers events until the condition holds; false if it still does not
// after the limit. The limit only keeps a broken test from hanging.
bool RunUntil(const std::function<bool()>& condition, int limitMs = 5000);
// Delivers events for that long.
void RunFor(int milliseconds);
// Delivers what is waiting now, paints included.
void ProcessEvents();

// The system's reason, as an error message names it, for a missing file
// and for a folder opened as a file.
String MissingFileReason();
String FolderAsFileReason();
