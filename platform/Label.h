#pragma once

#include <memory>

#include "Control.h"
#include "Font.h"
#include "FormDescription.h"
#include "Rect.h"

class TForm;
class TLabelDriver;

// A caption painted on the form's own surface, beneath the windowed
// controls. It sizes itself to its caption and keeps its left edge; the
// text is centred at the top of its bounds on the form's colour.
class TLabel : public TControl {
 public:
  TLabel(TForm& owner, const TComponentDescription& description);
  ~TLabel() override;

  const String& Caption() const { return caption_; }
  // Changes the caption, resizes the label to it and repaints its old and
  // its new area. The caption it has already changes nothing, so that
  // nothing drawn over the label is wiped for it.
  void SetCaption(const String& caption);
  const TFont& Font() const { return font_; }
  TAlignment Alignment() const { return alignment_; }
  // Where the caption's text cell starts in the form's client pixels: at
  // the top of the bounds, centred in them or at their left edge.
  int CaptionLeft() const;

  TLabelDriver& Driver() const { return *driver_; }

 private:
  void FitToCaption();
  // Repaints the area that the label covered before and the one it covers now.
  void Repaint(const TRect& before);

  String caption_;
  TFont font_;
  TAlignment alignment_;
  // Made once the label knows its bounds.
  std::unique_ptr<TLabelDriver> driver_;
};

namespace TComponentClass {
inline constexpr TComponentFactory Label = BuildComponent<TLabel>;
}
