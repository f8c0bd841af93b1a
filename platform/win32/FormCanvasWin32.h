#pragma once

#include <memory>

#include "CanvasDriver.h"
#include "FormWin32.h"

// The form's own client surface: a DC of the client area taken for each
// drawing call and given back at once, so nothing drawn is kept.
std::unique_ptr<TCanvasDriver> MakeFormCanvasDriver(TForm::Impl& form);
