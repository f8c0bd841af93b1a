#include "WinControl.h"

#include "FormDescription.h"

TWinControl::TWinControl(TForm& owner, const TComponentDescription& description)
    : TControl(owner, description), tabOrder_(description.TabOrder) {}

TWinControl::~TWinControl() = default;
