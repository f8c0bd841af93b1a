#pragma once

// Win32 side of the form: the top-level window and what the components need of it.
//
// [x] WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN at a position the system chooses
// [x] built at the description's client size, outer size set afterwards
// [x] clBtnFace background, label and image painted in WM_PAINT
// [x] controls' notifications and image mouse presses dispatched to the components
// [x] the window icon that the description names
// The keyboard focus is in FormKeyboardWin32.cpp, the controls' windows in
// WinControlWin32.cpp.

#include "WindowsWin32.h"

#include <memory>

#include "Backend.h"
#include "Form.h"
#include "FontWin32.h"
#include "PaintedParts.h"
#include "TabOrder.h"

inline RECT ToRECT(const TRect& r) { return RECT{r.Left, r.Top, r.Right, r.Bottom}; }

// Something the form paints on its own surface (a label, an image).
class TSurfacePart : public TPaintedPart {
 public:
  virtual void Paint(HDC dc) = 0;
};

struct TForm::Impl final : TFormDriver {
  Impl(TForm& form, const TFormDescription& description);
  ~Impl() override;

  int OuterWidth() const override;
  int OuterHeight() const override;
  void SetOuterWidth(int width) override;
  void SetOuterHeight(int height) override;
  int ClientWidth() const override;
  int ClientHeight() const override;
  TCanvas& Canvas() override { return *canvas; }
  void ControlsBuilt() override;
  void Show() override;
  void Close() override;
  bool Visible() const override { return hwnd && IsWindowVisible(hwnd); }

  // Repaints an area of the form's surface.
  void Invalidate(const RECT& area, bool erase);

  LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);

  TForm& form;
  HWND hwnd = nullptr;
  String caption;
  TColor color;
  bool everShown = false;
  HWND lastFocus = nullptr;
  int nextControlId = 100;
  TPaintedParts<TSurfacePart> parts;
  TTabOrder<HWND> tabOrder;
  std::unique_ptr<TCanvas> canvas;

 private:
  void Paint();
  void EraseBackground(HDC dc);
  void MouseDown(TMouseButton button, bool isDouble, WPARAM keys, LPARAM position);
  // The focus messages; true when one was handled, with its result.
  bool HandleFocus(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
  bool FocusRemembered();
};

// The form of one of the layer's top-level windows, or null for any other window.
TForm::Impl* FormOf(HWND window);

// A key for the focused control that it handles before the dialog keys
// would (Enter on a push button clicks it); true if it used the key up.
bool KeyForControl(const MSG& message);

// Tab and Shift+Tab move the focus through a form's controls in tab order.
// The dialog keys would do that too, but they select the whole text of an
// edit control they focus, and a memo must keep its caret and selection.
bool MoveFocusOnTab(const MSG& message);

// The client rectangle of a window's child, in the parent's client pixels.
RECT ChildBounds(HWND child);
