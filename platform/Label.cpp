#include "Label.h"

#include "Accessible.h"
#include "Form.h"

TLabel::TLabel(TForm& owner, const TComponentDescription& description)
    : TControl(owner, description),
      caption_(description.Text),
      font_(owner.Scaling().FontOf(description)),
      alignment_(description.Alignment) {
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
