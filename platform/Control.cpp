/*
 * Fixes a control's first bounds in screen-scaled pixels, and ends its accessibility after the
 * derived destructors have run.
 */
#include "Control.h"

#include "Accessible.h"
#include "Form.h"

TControl::TControl(TForm& owner, const TComponentDescription& description) : TComponent(description.Name) {
  const TRect bounds = owner.Scaling().Bounds(description);
  SetBoundsRecord(bounds.Left, bounds.Top, bounds.Width(), bounds.Height());
}

TControl::~TControl() { ForgetAccessible(*this); }
