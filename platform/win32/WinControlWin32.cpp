/*
 * Creates and destroys the child window behind a control. The constructor makes the font, then the
 * window, stores its own address as a window property and enters the window in the form's tab
 * order. Of reads that property back.
 */
#include "WinControlWin32.h"

#include <stdexcept>

#include "Control.h"
#include "Form.h"
#include "FormWin32.h"
#include "StringWin32.h"

namespace {

// The window property that leads from a control's window back to it.
constexpr const wchar_t* kControlProperty = L"LayerControl";

HWND CreateChild(TForm::Impl& form, const TControl& control, const TComponentDescription& d,
                 const wchar_t* windowClass, DWORD style, DWORD exStyle, const String& text, HFONT font) {
  const TRect bounds = control.Bounds();
  // For a child window the menu argument is its control id: 100 for the form's first control, then
  // 101.
  const HWND child = CreateWindowExW(exStyle, windowClass, WideOf(text), WS_CHILD | WS_VISIBLE | style,
                                     bounds.Left, bounds.Top, bounds.Width(), bounds.Height(), form.hwnd,
                                     reinterpret_cast<HMENU>(INT_PTR(form.nextControlId++)),
                                     GetModuleHandleW(nullptr), nullptr);
  if (!child) throw std::runtime_error("cannot create a control: " + StringToUtf8(d.Name));
  SendMessageW(child, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  return child;
}

}  // namespace

// The font is declared before hwnd, so it exists when CreateChild sends it and outlives the
// window.
ControlWindow::ControlWindow(TForm& owner, const TControl& control, const TComponentDescription& d,
                             const wchar_t* windowClass, DWORD style, DWORD exStyle, const String& text)
    : font(CreateFontHandle(owner.Scaling().FontOf(d))),
      hwnd(CreateChild(owner.Native(), control, d, windowClass, style, exStyle, text, font.get())) {
  SetPropW(hwnd, kControlProperty, this);
  owner.Native().tabOrder.Add(d.TabOrder, hwnd);
}

ControlWindow::~ControlWindow() {
  // Destroying the form's window destroys its children too, so this one may already be gone.
  if (!IsWindow(hwnd)) return;
  RemovePropW(hwnd, kControlProperty);
  DestroyWindow(hwnd);
}

ControlWindow* ControlWindow::Of(HWND window) {
  return window ? static_cast<ControlWindow*>(GetPropW(window, kControlProperty)) : nullptr;
}
