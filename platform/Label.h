#pragma once

#include <memory>

#include "Control.h"
#include "Font.h"

class TForm;
struct TComponentDescription;

// A caption painted on the form's own surface, beneath the windowed
// controls. It sizes itself to its caption and keeps its left edge; the
// text is centred at the top of its bounds on the form's colour.
class TLabel : public TControl {
 public:
  TLabel(TForm& owner, const TComponentDescription& description);
  ~TLabel() override;

  const String& Caption() const;
  // Changes the caption, resizes the label to it and repaints its area.
  void SetCaption(const String& caption);
  const TFont& Font() const;

  struct Impl;
  Impl& Native() { return *impl_; }

 private:
  std::unique_ptr<Impl> impl_;
};
