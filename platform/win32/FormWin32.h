#pragma once

// Win32 side of the form: the top-level window and what the components need of it.
//
// [x] WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN at a position the system chooses
// [x] built at the description's client size, outer size set afterwards
// [x] clBtnFace background, label and image painted in WM_PAINT
// [x] button clicks, image mouse presses and timer ticks dispatched to the components
// [x] tab order by TabOrder, first control in it focused on first activation
// [x] bounds and fonts scaled when the screen measures text differently

#include "WindowsWin32.h"

#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Form.h"
#include "FontWin32.h"
#include "PaintedParts.h"
#include "TabOrder.h"

inline RECT ToRECT(const TRect& r) { return RECT{r.Left, r.Top, r.Right, r.Bottom}; }

// Something the form paints on its own surface (a label, an image).
class TGraphicPart : public TPaintedPart {
 public:
  virtual void Paint(HDC dc) = 0;
};

struct TForm::Impl {
  Impl(TForm& form, const TFormDescription& description);
  ~Impl();

  // A child window with the description's scaled bounds, the given font and
  // a control id of its own; throws when the system refuses it.
  HWND CreateChild(const wchar_t* windowClass, DWORD style, DWORD exStyle, const TComponentDescription& d,
                   const String& text, HFONT font);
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
  UINT_PTR nextTimerId = 1;
  TPaintedParts<TGraphicPart> graphics;
  TTabOrder<HWND> tabOrder;
  std::map<HWND, std::function<void()>> clickHandlers;
  std::map<UINT_PTR, std::function<void()>> timers;
  std::unique_ptr<TCanvas> canvas;

 private:
  void Paint();
  void EraseBackground(HDC dc);
  void MouseDown(TMouseButton button, bool isDouble, WPARAM keys, LPARAM position);
  bool FocusRemembered();
};

// The form of one of the layer's top-level windows, or null for any other window.
TForm::Impl* FormOf(HWND window);

// Enter on a focused push button clicks it, as the dialog keys of a form
// would only do for a default button; true if the message was used so.
bool ClickButtonOnEnter(const MSG& message);

// Tab and Shift+Tab move the focus through a form's controls in tab order.
// The dialog keys would do that too, but they select the whole text of an
// edit control they focus, and a memo must keep its caret and selection.
bool MoveFocusOnTab(const MSG& message);

// A windowed control's window with the font it was given; destroyed with it.
class TChildWindow {
 public:
  TChildWindow(TForm::Impl& form, const wchar_t* windowClass, DWORD style, DWORD exStyle,
               const TComponentDescription& description, const String& text);
  ~TChildWindow();
  TChildWindow(const TChildWindow&) = delete;
  TChildWindow& operator=(const TChildWindow&) = delete;

  HWND Handle() const { return hwnd_; }
  bool Focused() const { return hwnd_ && GetFocus() == hwnd_; }
  void SetFocus() const { ::SetFocus(hwnd_); }

 private:
  FontHandle font_;
  HWND hwnd_;
};

// The client rectangle of a window's child, in the parent's client pixels.
RECT ChildBounds(HWND child);
