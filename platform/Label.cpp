#include "Label.h"

#include "Accessible.h"
#include "Backend.h"
#include "Form.h"

TLabel::TLabel(TForm& owner, const TComponentDescription& description)
    : TControl(owner, description),
      caption_(description.Text),
      font_(owner.Scaling().FontOf(description)),
      alignment_(description.Alignment) {
  FitToCaption();
  driver_ = MakeLabelDriver(owner, *this);
}

TLabel::~TLabel() = default;

// The label keeps its top-left corner and its height, so the span of the
// two areas is just what they cover together: one repaint for both.
void TLabel::Repaint(const TRect& before) { driver_->Repaint(SpanOf(before, Bounds())); }

void TLabel::SetCaption(const String& caption) {
  if (caption != caption_) {
    const TRect before = Bounds();
    caption_ = caption;
    FitToCaption();
    Repaint(before);
    // A label is named by its caption, so screen readers are told the new one.
    AnnounceAccessibleChange(*this);
  }
  // The same caption set again is news too, when it is announced: a digit
  // drawn twice in a row.
  SpeakContent(*this);
}

int TLabel::CaptionLeft() const {
  if (alignment_ != TAlignment::taCenter) return Left();
  return Left() + (Width() - TextWidth(font_, caption_)) / 2;
}

void TLabel::FitToCaption() { SetBoundsRecord(Left(), Top(), TextWidth(font_, caption_), TextCellHeight(font_)); }
