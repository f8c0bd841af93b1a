#pragma once

#include <memory>

#include "WinControl.h"

class TForm;
class TMemoDriver;
struct TComponentDescription;

// A multi-line, word-wrapped, editable text pane without scroll bars. Enter
// inserts a line break, Tab moves the focus on; the selection is hidden
// while the pane has no focus, and focusing it selects nothing.
class TMemo : public TWinControl {
 public:
  TMemo(TForm& owner, const TComponentDescription& description);

  // The whole text, lines separated by CR LF. It starts as the description's.
  String Text() const;
  // Replaces the whole text in one step, the caret at the start and the view
  // scrolled to the top; the pane is repainted once. Line breaks are CR LF.
  // Throws EOutOfResources ("Text exceeds memo capacity") if the pane cannot
  // hold the text; the pane then keeps what it had. An announced memo has
  // screen readers say a new text that is not empty (SpeakContent).
  void SetText(const String& text);
  // The caret's position, in characters from the start of Text().
  int SelStart() const;
  // Puts the caret where CaretPlace puts that position, and scrolls it into view.
  void SetSelStart(int position);

  TMemoDriver& MemoDriver() const;
};

// Where a caret asked for at a position of a memo's text stands: within the
// text, and never between the CR and the LF of a line break, where it
// stands at the end of the line instead.
int CaretPlace(const String& text, int position);

namespace TComponentClass {
inline constexpr TComponentFactory Memo = BuildComponent<TMemo>;
}
