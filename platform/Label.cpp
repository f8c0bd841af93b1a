#include "Label.h"

#include "Accessible.h"
#include "Form.h"

TLabel::TLabel(TForm& owner, const TComponentDescription& description)
    : TControl(description.Name),
      caption_(description.Text),
      font_(owner.Scaling().FontOf(description)),
      alignment_(description.Alignment) {
  const TRect designed = owner.Scaling().Bounds(description);
  SetBoundsRecord(designed.Left, designed.Top, designed.Width(), designed.Height());
  FitToCaption();
  impl_ = MakeImpl(*this, owner);
}

void TLabel::SetCaption(const String& caption) {
  if (caption == caption_) return;
  const TRect before = Bounds();
  caption_ = caption;
  FitToCaption();
  Repaint(before);
  // A label is named by its caption, so screen readers hear the new one.
  AnnounceAccessibleChange(*this);
}

void TLabel::FitToCaption() { SetBoundsRecord(Left(), Top(), TextWidth(font_, caption_), TextCellHeight(font_)); }
