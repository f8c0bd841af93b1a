/*
 * Implements the text pane over a backend driver that holds the text and the caret. The memo
 * itself keeps no copy, so each read asks the driver. Caret positions pass through CaretPlace
 * before they reach it.
 */
#include "Memo.h"

#include <algorithm>

#include "Accessible.h"
#include "Backend.h"
#include "Exception.h"
#include "FormDescription.h"

TMemo::TMemo(TForm& owner, const TComponentDescription& description) : TWinControl(owner, description) {
  // The driver must be set before SetText, which reads and stores through it.
  SetDriver(MakeMemoDriver(owner, *this, description));
  SetText(description.Text);
}

// The cast is unchecked and relies on the constructor having installed a memo driver.
TMemoDriver& TMemo::MemoDriver() const { return static_cast<TMemoDriver&>(Driver()); }

String TMemo::Text() const { return MemoDriver().Text(); }

void TMemo::SetText(const String& text) {
  const String before = Text();
  if (!MemoDriver().StoreText(text)) throw EOutOfResources(u"Text exceeds memo capacity");
  // An emptied pane has nothing to be heard, and the text it already held
  // (the same fragment loaded again) is no news.
  if (!text.empty() && Text() != before) SpeakContent(*this);
}

int TMemo::SelStart() const { return MemoDriver().CaretPosition(); }

void TMemo::SetSelStart(int position) { MemoDriver().PlaceCaret(CaretPlace(Text(), position)); }

int CaretPlace(const String& text, int position) {
  const int place = std::clamp(position, 0, int(text.size()));
  // In "a\r\nb", position 2 falls between CR and LF and becomes 1; position 9 is clamped to 4.
  const bool insideLineBreak = place > 0 && place < int(text.size()) && text[std::size_t(place) - 1] == u'\r' &&
                               text[std::size_t(place)] == u'\n';
  return insideLineBreak ? place - 1 : place;
}
