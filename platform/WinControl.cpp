#include "WinControl.h"

TWinControl::TWinControl(TForm& owner, const TComponentDescription& description) : TControl(owner, description) {}

TWinControl::~TWinControl() = default;
