#pragma once

#include <optional>
#include <vector>

#include "Color.h"
#include "Component.h"
#include "Font.h"
#include "String.h"

// The stored description of a window: its components with their places,
// texts, fonts, tab order and event bindings. The layer builds the window
// from it; program code changes only sizes, texts and drawings at run time.

enum class TAlignment { taLeftJustify, taCenter };

struct TComponentDescription {
  // The component's kind, as TComponentClass::Memo.
  TComponentFactory Class = nullptr;
  String Name;
  int Left = 0, Top = 0, Width = 0, Height = 0;
  // The caption of a label, button or check box, or the lines of a memo
  // joined with CR LF.
  String Text;
  // Absent: the control uses the form's font.
  std::optional<TFont> Font;
  // -1 for components that never take the focus.
  int TabOrder = -1;
  TAlignment Alignment = TAlignment::taLeftJustify;
  // A timer's interval in milliseconds.
  int Interval = 0;
  // The name of the handler bound to the component's one event (OnClick,
  // OnMouseDown or OnTimer); empty when none is bound.
  String OnEvent;
};

struct TFormDescription {
  String Name;
  String Caption;
  int ClientWidth = 0, ClientHeight = 0;
  TColor Color = clBtnFace;
  TFont Font;
  // The resolution and text height the description was designed at; the
  // layer scales bounds and fonts when the screen measures differently.
  int PixelsPerInch = 96;
  int TextHeight = 13;
  String OnCreate;
  // The name of the program's window icon among its resources; empty for
  // the system's default icon.
  String Icon;
  std::vector<TComponentDescription> Components;
};
