/*
 * Keeps only the caption here; the checked state lives in the native driver and is read there each
 * time.
 */
#include "CheckBox.h"

#include "Backend.h"
#include "FormDescription.h"

TCheckBox::TCheckBox(TForm& owner, const TComponentDescription& description)
    : TWinControl(owner, description), caption_(description.Text) {
  SetDriver(MakeCheckBoxDriver(owner, *this, description));
}

// The cast relies on the constructor having set a check box driver.
TCheckBoxDriver& TCheckBox::CheckBoxDriver() const { return static_cast<TCheckBoxDriver&>(Driver()); }

bool TCheckBox::Checked() const { return CheckBoxDriver().Checked(); }

void TCheckBox::SetChecked(bool checked) { CheckBoxDriver().SetChecked(checked); }
