#pragma once

// What a backend of the component layer implements: everything below, and
// nothing else. The neutral layer keeps every rule (when a timer runs, what
// a repeated caption does, where a caret may stand, the order of the error
// box and the window); a backend only makes, moves, paints and measures
// natively, and reports what the user did through the callbacks it is given.
//
// Each kind of component reaches its native part through an abstract driver
// declared here, made by the backend's Make…Driver function: a driver class
// that leaves out an operation does not compile. The surfaces that the form
// and the image drivers hand out are TCanvas objects on the backend's
// TCanvasDriver (CanvasDriver.h), which draws by the pixel rules of
// Canvas.h and LinePixels.h. Beyond this list a backend defines only what
// its own parts share, such as TForm::Native(), its form driver's class.

#include <functional>
#include <memory>
#include <optional>

#include "Accessible.h"
#include "Color.h"
#include "Font.h"
#include "Rect.h"
#include "String.h"

class TAccessibleChildren;
class TButton;
class TCanvas;
class TCheckBox;
class TForm;
class TImage;
class TLabel;
class TMemo;
struct TComponentDescription;
struct TFormDescription;

// ---- Form ------------------------------------------------------------------

// A top-level window, made hidden at the description's client size scaled
// to the screen, with its caption, its icon (named by the description) and
// the form's colour as background, at a place the window system chooses.
// It paints the labels and images on its own surface beneath the controls'
// windows, passes presses on them to the part at that point, moves the
// focus by Tab and Shift+Tab in tab order, and calls form.Closed() once its
// window has closed.
class TFormDriver {
 public:
  virtual ~TFormDriver() = default;
  // The outer size, frame included.
  virtual int OuterWidth() const = 0;
  virtual int OuterHeight() const = 0;
  virtual void SetOuterWidth(int width) = 0;
  virtual void SetOuterHeight(int height) = 0;
  virtual int ClientWidth() const = 0;
  virtual int ClientHeight() const = 0;
  // The client surface, drawn on straight away, with the controls' windows
  // cut out; any repaint of an area wipes what was drawn there. A resize
  // repaints only the part that it uncovers: what was drawn on the rest
  // stays until something repaints over it.
  virtual TCanvas& Canvas() = 0;
  // Every component exists: the controls are put in tab order, and no
  // control is preselected, so that the first in tab order gets the focus
  // when the window first becomes active.
  virtual void ControlsBuilt() = 0;
  // The first showing takes the show state the program was started with;
  // the window is painted before the next timer tick.
  virtual void Show() = 0;
  virtual void Close() = 0;
  virtual bool Visible() const = 0;
};
std::unique_ptr<TFormDriver> MakeFormDriver(TForm& form, const TFormDescription& description);

// ---- Label -----------------------------------------------------------------

// A caption painted by the form on its own surface, beneath the controls'
// windows, whenever its area is repainted: the label's bounds filled with
// the form's colour, the caption in the label's font at the top, centred
// or at the left as its alignment says.
class TLabelDriver {
 public:
  virtual ~TLabelDriver() = default;
  // Repaints an area of the form for the label; what the form's canvas
  // drew there is wiped.
  virtual void Repaint(const TRect& area) = 0;
};
std::unique_ptr<TLabelDriver> MakeLabelDriver(TForm& owner, const TLabel& label);

// ---- Image -----------------------------------------------------------------

// A raster of the image's size painted by the form on its own surface,
// unscaled at the image's top-left, whenever its area is repainted. Left,
// right and middle presses on it go to image.MouseDown in the image's
// pixels, the second press of a double click marked Double.
class TImageDriver {
 public:
  virtual ~TImageDriver() = default;
  // The raster's canvas. The raster is created white at the first drawing
  // (see TCanvasDriver); after each drawing the image's area is repainted,
  // without erasing, and the driver's drawn callback runs.
  virtual TCanvas& Canvas() = 0;
  // Whether the raster exists yet.
  virtual bool HasPicture() const = 0;
};
std::unique_ptr<TImageDriver> MakeImageDriver(TForm& owner, TImage& image, std::function<void()> drawn);

// ---- Timer -----------------------------------------------------------------

// A native repeating timer of the user-interface thread. Its ticks come
// through every event loop of the thread, a modal box's included, and never
// interrupt a handler. Once the form is shown, its first paint comes before
// the next tick.
class TTimerDriver {
 public:
  virtual ~TTimerDriver() = default;
  // Ticks every interval milliseconds from now on; a running timer starts over.
  virtual void Start(int interval) = 0;
  // No more ticks, not even one already waiting.
  virtual void Stop() = 0;
};
// A stopped timer of the form that calls tick at each of its ticks.
std::unique_ptr<TTimerDriver> MakeTimerDriver(TForm& owner, std::function<void()> tick);

// ---- Windowed controls -------------------------------------------------------

// A control's native window, a child of the form's: made at the control's
// bounds, in the font its description gives scaled to the screen, with its
// place in the form's tab order, and destroyed with the driver.
class TWinControlDriver {
 public:
  virtual ~TWinControlDriver() = default;
  virtual bool Focused() const = 0;
  virtual void SetFocus() = 0;
};

// A multi-line, word-wrapped, editable text control without scroll bars,
// made empty. Positions count characters of the text with CR LF line breaks.
class TMemoDriver : public TWinControlDriver {
 public:
  // The whole text, lines separated by CR LF.
  virtual String Text() const = 0;
  // Replaces the whole text in one step, with one repaint, the caret at the
  // start and the view at the top. False when the control cannot hold the
  // text, which then keeps what it had.
  virtual bool StoreText(const String& text) = 0;
  virtual int CaretPosition() const = 0;
  // Puts the caret at a position that is never inside a CR LF, and scrolls
  // it into view.
  virtual void PlaceCaret(int position) = 0;
};
std::unique_ptr<TMemoDriver> MakeMemoDriver(TForm& owner, const TMemo& memo, const TComponentDescription& description);

// A push button showing the button's caption, neither default nor cancel:
// a click, or Space while it has the focus, calls clicked; each press of
// Enter while it has the focus calls enterPressed with whether the keyboard
// repeated it (HeldKeys.h), and goes no further.
class TButtonDriver : public TWinControlDriver {};
std::unique_ptr<TButtonDriver> MakeButtonDriver(TForm& owner, const TButton& button,
                                                const TComponentDescription& description,
                                                std::function<void()> clicked,
                                                std::function<void(bool repeated)> enterPressed);

// A two-state check box showing the check box's caption, box on the left,
// made unchecked; a click or Space toggles it.
class TCheckBoxDriver : public TWinControlDriver {
 public:
  virtual bool Checked() const = 0;
  virtual void SetChecked(bool checked) = 0;
};
std::unique_ptr<TCheckBoxDriver> MakeCheckBoxDriver(TForm& owner, const TCheckBox& checkBox,
                                                    const TComponentDescription& description);

// ---- Application -----------------------------------------------------------

// The platform's side of the application object, made once, before any form.
class TApplicationDriver {
 public:
  virtual ~TApplicationDriver() = default;
  // The path of the running program, from which its title is made.
  virtual String ExecutablePath() const = 0;
  // Delivers events. A platform whose main thread can wait returns once
  // QuitEventLoop has been called and the event being handled is done. One
  // whose main thread must go back to the platform for any event (a
  // browser) leaves the loop to it and never returns to its caller, whose
  // objects then live on.
  virtual void RunEventLoop() = 0;
  virtual void QuitEventLoop() = 0;
};
std::unique_ptr<TApplicationDriver> MakeApplicationDriver(int& argc, char** argv);

// A modal error box: the text, the caption, the stop icon and one OK button,
// owned by the active window, or by none before any form is shown. Timer
// ticks keep arriving while it is open. Calls confirmed once the user has
// confirmed it (OK, Enter or Esc); a press of any key reaches it only if
// ErrorBoxTakesKeyPress (HeldKeys.h) says so, which a repeated one never is. A platform whose main thread
// can wait returns only after that; one that cannot returns at once.
// A box raised while another is open is shown at once, on top of it and
// modal to it, as a system's box raised from another box's own loop is:
// the newest is confirmed first, and then the one beneath has the focus.
void ShowErrorBox(const String& text, const String& caption, std::function<void()> confirmed);

// ---- Fonts -------------------------------------------------------------------

// The face of the platform's default user-interface font.
String DefaultFaceName();
// The screen's logical resolution in pixels per inch.
int ScreenPixelsPerInch();
// The height of a text cell in pixels, as the classic raster APIs measure it
// (TextCell.h: the face's Windows ascent plus descent at its em size).
// Layout and scaling rules measure with it.
int TextCellHeight(const TFont& font);
// The advance width of one line of text in that font, in whole pixels.
int TextWidth(const TFont& font, const String& text);

// ---- Screen readers ------------------------------------------------------------

// Makes the children known to the system's accessibility
// interfaces as the children of the form's window, in their order, each
// answering with what it was told last. The backend keeps the children for
// as long as any of its objects may still be asked about them.
void ExposeNatively(TForm& form, std::shared_ptr<const TAccessibleChildren> children);

// Tells screen readers that the child at that index has new texts,
// which it holds already: a change event for each text that changed, and
// for a windowed control its new texts handed to the system's control.
void AnnounceNatively(TForm& form, const TAccessibleChildren& children, std::size_t index,
                      TAccessibleChanges changes);

// Has screen readers say the text now, on behalf of the child at that
// index, whatever has the focus: in place of any text handed over for the
// form before and not yet spoken, and again when it equals the last one.
// The texts handed over while one event is handled (a press's digit, then
// its fragment) are said together, in their order: a later one of them must
// not silence an earlier one.
// It changes nothing on the screen and nothing that the child is named or
// described as.
void SpeakNatively(TForm& form, const TAccessibleChildren& children, std::size_t index, const String& text);

// ---- Colours -----------------------------------------------------------------

// The running desktop's colour of a system colour index, now; none where the
// desktop has no palette at hand or no colour of that index, which the layer
// then gives its classic Windows value or black.
std::optional<TColor> DesktopColor(int index);

// ---- Services the program calls itself -----------------------------------------

// Declared in their own headers, which the program includes, and defined by
// the backend (or by code it shares, as posix/ on Linux):
// - ReadFileBytes (File.h): a whole file read from the working directory;
// - ClockSeed (Clock.h): the clock that seeds the generator;
// - AnsiCodePage and DecodeAnsi (AnsiCodePage.h): the system's code page.
#include "AnsiCodePage.h"
#include "Clock.h"
#include "File.h"
