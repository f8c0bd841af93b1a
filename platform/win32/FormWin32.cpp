/*
 * Creates a form's window and carries its messages to the form's parts, controls and owner.
 * FormProc finds the Impl stored with the window, and Handle offers each message to the focus code
 * before its own cases and the system's default. The member hwnd marks the window's life: it is
 * set at WM_NCCREATE and cleared at WM_NCDESTROY. Without it sizes read as 0, and showing,
 * resizing and closing do nothing.
 */
#include "FormWin32.h"

#include <commctrl.h>
#include <windowsx.h>

#include <algorithm>
#include <stdexcept>

#include "Application.h"
#include "ColorWin32.h"
#include "FormCanvasWin32.h"
#include "WinControlWin32.h"
#include "StringWin32.h"

namespace {

// Used both to compute the outer size and to create the window; if the two differed, the client
// area would come out at the wrong size.
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;
constexpr DWORD kFormExStyle = 0;

LRESULT CALLBACK FormProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam) {
  // CreateWindowExW sends messages before it returns, and Handle needs hwnd for them, so it is
  // stored here. Messages that come before this one find no Impl and get the system's handling.
  if (message == WM_NCCREATE) {
    auto* impl = static_cast<TForm::Impl*>(reinterpret_cast<CREATESTRUCTW*>(lParam)->lpCreateParams);
    impl->hwnd = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(impl));
  }
  if (auto* impl = reinterpret_cast<TForm::Impl*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA)))
    return impl->Handle(message, wParam, lParam);
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

// One size of the window icon that the description names, from the
// executable's resources; the system's default icon when the description
// names none or the executable lacks it. Shared icons are never freed.
HICON WindowIcon(const String& name, int size) {
  const HANDLE icon = name.empty() ? nullptr
                                   : LoadImageW(GetModuleHandleW(nullptr), WideOf(name), IMAGE_ICON, size, size,
                                                LR_DEFAULTCOLOR | LR_SHARED);
  return icon ? static_cast<HICON>(icon) : LoadIconW(nullptr, IDI_APPLICATION);
}

ATOM FormClass() {
  // A static local, so the class is registered once, at the first call, whether that comes from
  // creating a form or from FormOf.
  static const ATOM atom = [] {
    // The manifest asks for version 6 of the common controls; loading them
    // makes their BUTTON and EDIT classes the ones the form creates.
    INITCOMMONCONTROLSEX controls{sizeof controls, ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    // No CS_HREDRAW/CS_VREDRAW: resizing repaints only what is uncovered, so
    // what the canvas drew elsewhere stays.
    windowClass.style = CS_DBLCLKS;
    windowClass.lpfnWndProc = FormProc;
    windowClass.hInstance = GetModuleHandleW(nullptr);
    windowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
    windowClass.lpszClassName = L"LayerForm";
    return RegisterClassExW(&windowClass);
  }();
  return atom;
}

TShiftState ShiftOf(WPARAM keys, bool isDouble) {
  TShiftState shift;
  shift.Shift = (keys & MK_SHIFT) != 0;
  shift.Ctrl = (keys & MK_CONTROL) != 0;
  // A mouse message's key flags do not include Alt, so it is read from the keyboard state.
  shift.Alt = GetKeyState(VK_MENU) < 0;
  shift.Double = isDouble;
  return shift;
}

bool Overlaps(const TRect& a, const RECT& b) {
  RECT common;
  const RECT first = ToRECT(a);
  // False for rectangles that merely touch: right and bottom edges are exclusive, so one ending at
  // x = 10 does not overlap one starting at 10.
  return IntersectRect(&common, &first, &b) != FALSE;
}

}  // namespace

TForm::Impl::Impl(TForm& owner, const TFormDescription& description)
    : form(owner), caption(description.Caption), color(description.Color) {
  const TScaling& scaling = owner.Scaling();
  // Starts as the scaled client area and is grown outward by the frame, so left and top turn
  // negative. With a frame of 8 at the sides and bottom and 31 at the top, 400 by 300 becomes (-8,
  // -31, 408, 308), a window of 416 by 339.
  RECT outer{0, 0, scaling.Length(description.ClientWidth), scaling.Length(description.ClientHeight)};
  AdjustWindowRectEx(&outer, kFormStyle, FALSE, kFormExStyle);
  // The result is not needed, since FormProc has set hwnd by now; a failed creation leaves it
  // null. The window stays hidden until Show.
  CreateWindowExW(kFormExStyle, MAKEINTATOM(FormClass()), WideOf(caption), kFormStyle, CW_USEDEFAULT,
                  CW_USEDEFAULT, outer.right - outer.left, outer.bottom - outer.top, nullptr, nullptr,
                  GetModuleHandleW(nullptr), this);
  if (!hwnd) throw std::runtime_error("cannot create the form's window");
  SendMessageW(hwnd, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(WindowIcon(description.Icon, 32)));
  SendMessageW(hwnd, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(WindowIcon(description.Icon, 16)));

  canvas = std::make_unique<TCanvas>(MakeFormCanvasDriver(*this));
}

TForm::Impl::~Impl() {
  // Sends WM_DESTROY and WM_NCDESTROY before returning, so form.Closed() runs inside this
  // destructor while the members still exist. A window closed earlier has left hwnd null.
  if (hwnd) DestroyWindow(hwnd);
}

void TForm::Impl::Invalidate(const RECT& area, bool erase) {
  if (hwnd) InvalidateRect(hwnd, &area, erase);
}

void TForm::Impl::EraseBackground(HDC dc) {
  RECT client;
  GetClientRect(hwnd, &client);
  // Made anew at each erase, so a system colour is looked up again each time.
  const HBRUSH brush = CreateSolidBrush(ToColorRef(color));
  FillRect(dc, &client, brush);
  DeleteObject(brush);
}

void TForm::Impl::Paint() {
  PAINTSTRUCT paint;
  // Marks the area as painted, without which WM_PAINT would keep coming, and has a pending
  // background erase done before the parts draw. Parts later in the list draw over earlier ones.
  const HDC dc = BeginPaint(hwnd, &paint);
  for (TSurfacePart* part : parts.All())
    if (Overlaps(part->Bounds(), paint.rcPaint)) part->Paint(dc);
  EndPaint(hwnd, &paint);
}

void TForm::Impl::MouseDown(TMouseButton button, bool isDouble, WPARAM keys, LPARAM position) {
  // These macros keep the sign that LOWORD would lose: a low word of 0xFFFF is x = -1, not 65535.
  parts.MouseDown(button, ShiftOf(keys, isDouble), GET_X_LPARAM(position), GET_Y_LPARAM(position));
}

LRESULT TForm::Impl::Handle(UINT message, WPARAM wParam, LPARAM lParam) {
  // Comes first so that a focus message the form has dealt with does not also get the system's
  // handling.
  if (LRESULT result = 0; HandleFocus(message, wParam, lParam, result)) return result;
  switch (message) {
    case WM_ERASEBKGND:
      EraseBackground(reinterpret_cast<HDC>(wParam));
      return 1;
    case WM_PAINT:
      Paint();
      return 0;
    case WM_COMMAND:
      // A control's notification goes back to the control.
      if (ControlWindow* control = ControlWindow::Of(reinterpret_cast<HWND>(lParam)))
        control->Command(HIWORD(wParam));
      return 0;
    // With CS_DBLCLKS the second press of a double click arrives as a DBLCLK message in place of a
    // DOWN, so a double click gives two MouseDown calls, the second with Double set.
    case WM_LBUTTONDOWN: MouseDown(TMouseButton::mbLeft, false, wParam, lParam); return 0;
    case WM_LBUTTONDBLCLK: MouseDown(TMouseButton::mbLeft, true, wParam, lParam); return 0;
    case WM_RBUTTONDOWN: MouseDown(TMouseButton::mbRight, false, wParam, lParam); return 0;
    case WM_RBUTTONDBLCLK: MouseDown(TMouseButton::mbRight, true, wParam, lParam); return 0;
    case WM_MBUTTONDOWN: MouseDown(TMouseButton::mbMiddle, false, wParam, lParam); return 0;
    case WM_MBUTTONDBLCLK: MouseDown(TMouseButton::mbMiddle, true, wParam, lParam); return 0;
    case WM_DESTROY:
      // The window and its controls still exist here. The Impl has to outlive this call, as
      // WM_NCDESTROY is still to come.
      form.Closed();
      return 0;
    case WM_NCDESTROY:
      // The last message of the window: from here on neither FormProc nor FormOf can reach the
      // Impl through it.
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      hwnd = nullptr;
      return 0;
  }
  return DefWindowProcW(hwnd, message, wParam, lParam);
}

RECT ChildBounds(HWND child) {
  RECT bounds{};
  GetWindowRect(child, &bounds);
  // Converts both corners from screen to parent coordinates: a child at (150, 230) in a parent
  // whose client area starts at (100, 200) gets (50, 30).
  MapWindowPoints(HWND_DESKTOP, GetParent(child), reinterpret_cast<POINT*>(&bounds), 2);
  return bounds;
}

TForm::Impl* FormOf(HWND window) {
  // The class is checked first because another kind of window may keep something else in its user
  // data. The result is also null for a form whose window is being destroyed and has cleared it.
  if (!window || GetClassLongPtrW(window, GCW_ATOM) != FormClass()) return nullptr;
  return reinterpret_cast<TForm::Impl*>(GetWindowLongPtrW(window, GWLP_USERDATA));
}

// The driver's members.

std::unique_ptr<TFormDriver> MakeFormDriver(TForm& form, const TFormDescription& description) {
  return std::make_unique<TForm::Impl>(form, description);
}

// The cast relies on driver_ coming from MakeFormDriver, which makes an Impl.
TForm::Impl& TForm::Native() { return static_cast<Impl&>(*driver_); }

namespace {

RECT WindowBounds(HWND hwnd) {
  RECT bounds{};
  if (hwnd) GetWindowRect(hwnd, &bounds);
  return bounds;
}

RECT ClientBounds(HWND hwnd) {
  RECT bounds{};
  if (hwnd) GetClientRect(hwnd, &bounds);
  return bounds;
}

void SetOuterSize(HWND hwnd, int width, int height) {
  if (!hwnd) return;
  // Setting the size it has already would still send a round of window
  // messages, for nothing.
  const RECT now = WindowBounds(hwnd);
  if (now.right - now.left == width && now.bottom - now.top == height) return;
  SetWindowPos(hwnd, nullptr, 0, 0, width, height, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

}  // namespace

int TForm::Impl::OuterWidth() const {
  const RECT r = WindowBounds(hwnd);
  return r.right - r.left;
}

int TForm::Impl::OuterHeight() const {
  const RECT r = WindowBounds(hwnd);
  return r.bottom - r.top;
}

// The other dimension is read back from the window, so it stays as it is.
void TForm::Impl::SetOuterWidth(int width) { SetOuterSize(hwnd, width, OuterHeight()); }

void TForm::Impl::SetOuterHeight(int height) { SetOuterSize(hwnd, OuterWidth(), height); }

// A client rectangle starts at (0, 0), so its right and bottom are the width and height.
int TForm::Impl::ClientWidth() const { return ClientBounds(hwnd).right; }

int TForm::Impl::ClientHeight() const { return ClientBounds(hwnd).bottom; }

void TForm::Impl::Show() {
  if (!hwnd) return;
  // The first showing takes the show state the program was started with.
  ShowWindow(hwnd, everShown ? SW_SHOW : SW_SHOWDEFAULT);
  // Paints now instead of when the message queue runs empty.
  UpdateWindow(hwnd);
  everShown = true;
}

void TForm::Impl::Close() {
  // Handle leaves WM_CLOSE to the system, which destroys the window. As the message is sent, not
  // posted, form.Closed() has run by the time this returns.
  if (hwnd) SendMessageW(hwnd, WM_CLOSE, 0, 0);
}
