// The test driver on Win32: keys and mouse buttons posted to the window
// that has the focus or stands at the point, delivered through the
// application's own DeliverMessage; the screen read back from the form's
// window, children included.

#include "TestDriver.h"

#include "WindowsWin32.h"

#include <cstdint>
#include <cwchar>

#include "ApplicationWin32.h"
#include "FontWin32.h"
#include "FormWin32.h"
#include "NativeWin32.h"
#include "StringWin32.h"

namespace {

// The window of a windowed control; null for a label or an image, which
// the form paints itself.
HWND WindowOf(TForm&, TControl& control) { return NativeWindow(control); }

// Set once a WM_QUIT arrives, which would have ended the program's loop.
bool quitSeen = false;

// The top-level window of a message box (the system's dialog class).
bool InMessageBox(HWND window) {
  const HWND root = window ? GetAncestor(window, GA_ROOT) : nullptr;
  wchar_t className[8];
  return root && GetClassNameW(root, className, 8) && wcscmp(className, L"#32770") == 0;
}

// A test that waits while a message box is open runs in place of the box's
// own loop, so it handles the box's messages as that loop does: the
// thread's message filters first, then the dialog keys. That the box's own
// loop hands its keys to the program's filter is checked apart, with keys
// that only that loop handles (tests/win32/HeldKeyInBoxLoopTest.cpp).
bool DeliveredAsMessageBoxLoop(MSG& message) {
  if (!InMessageBox(message.hwnd)) return false;
  if (CallMsgFilterW(&message, MSGF_DIALOGBOX)) return true;
  return IsDialogMessageW(GetAncestor(message.hwnd, GA_ROOT), &message);
}

void DeliverWaiting() {
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (message.message == WM_QUIT) quitSeen = true;
    if (!DeliveredAsMessageBoxLoop(message)) DeliverMessage(message);
  }
}

// Holds Shift in this thread's keyboard state, which the layer and the
// system read with GetKeyState, for the life of the object.
class ShiftHeld {
 public:
  explicit ShiftHeld(bool held) : held_(held) {
    if (held_) Set(0x80);
  }
  ~ShiftHeld() {
    if (held_) Set(0);
  }

 private:
  static void Set(BYTE state) {
    BYTE keys[256];
    GetKeyboardState(keys);
    keys[VK_SHIFT] = keys[VK_LSHIFT] = state;
    SetKeyboardState(keys);
  }
  bool held_;
};

HWND KeyTarget() {
  if (HWND focus = GetFocus()) return focus;
  return GetActiveWindow();
}

struct Win32Key {
  WORD code;
  bool shift;
};

Win32Key Win32KeyOf(TKey key) {
  switch (key) {
    case TKey::Tab: return {VK_TAB, false};
    case TKey::ShiftTab: return {VK_TAB, true};
    case TKey::Space: return {VK_SPACE, false};
    case TKey::Enter: return {VK_RETURN, false};
    case TKey::ShiftEnter: return {VK_RETURN, true};
    case TKey::Escape: return {VK_ESCAPE, false};
  }
  return {VK_ESCAPE, false};
}

LPARAM ScanCodeOf(WORD key) { return LPARAM(MapVirtualKeyW(key, MAPVK_VK_TO_VSC)) << 16; }

// A press goes to the window focused then; bit 30 marks the keyboard's
// repeat of a key that is already down. The application's loop translates
// the press into its character.
void PostKeyDown(TKey key, bool repeated) {
  const Win32Key k = Win32KeyOf(key);
  const ShiftHeld holding(k.shift);
  const LPARAM flags = ScanCodeOf(k.code) | 1 | (repeated ? LPARAM(1) << 30 : 0);
  if (HWND target = KeyTarget()) PostMessageW(target, WM_KEYDOWN, k.code, flags);
  ProcessEvents();
}

// The release comes up at the window focused then, as a keyboard's would.
void PostKeyUp(TKey key) {
  const Win32Key k = Win32KeyOf(key);
  const ShiftHeld holding(k.shift);
  if (HWND target = KeyTarget()) PostMessageW(target, WM_KEYUP, k.code, ScanCodeOf(k.code) | 1 | LPARAM(0xC0000000));
  ProcessEvents();
}

struct ButtonMessages {
  UINT down, up, doubleClick;
  WPARAM held;
};

ButtonMessages MessagesOf(TMouseButton button) {
  switch (button) {
    case TMouseButton::mbLeft: return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, MK_LBUTTON};
    case TMouseButton::mbRight: return {WM_RBUTTONDOWN, WM_RBUTTONUP, WM_RBUTTONDBLCLK, MK_RBUTTON};
    case TMouseButton::mbMiddle: return {WM_MBUTTONDOWN, WM_MBUTTONUP, WM_MBUTTONDBLCLK, MK_MBUTTON};
  }
  return {WM_LBUTTONDOWN, WM_LBUTTONUP, WM_LBUTTONDBLCLK, MK_LBUTTON};
}

// The window standing at a point of the form's client area, and the point
// in that window's client pixels.
std::pair<HWND, LPARAM> WindowAt(TForm& form, int x, int y) {
  const HWND window = form.Native().hwnd;
  HWND target = ChildWindowFromPointEx(window, POINT{x, y}, CWP_SKIPINVISIBLE);
  if (!target) target = window;
  POINT point{x, y};
  MapWindowPoints(window, target, &point, 1);
  return {target, MAKELPARAM(point.x, point.y)};
}

String SystemReason(DWORD error) {
  wchar_t* buffer = nullptr;
  const DWORD length =
      FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                     nullptr, error, 0, reinterpret_cast<wchar_t*>(&buffer), 0, nullptr);
  String text = StringOf(buffer, length);
  if (buffer) LocalFree(buffer);
  // An error message names the reason without its final period and line break.
  while (!text.empty() && (text.back() == u'.' || text.back() == u' ' || text.back() == u'\r' || text.back() == u'\n'))
    text.pop_back();
  return text;
}

}  // namespace

void PressKey(TKey key) { HoldKey(key, 0); }

void HoldKey(TKey key, int repeats) {
  PressHeldKey(key);
  RepeatHeldKey(key, repeats);
}

void PressHeldKey(TKey key) { PostKeyDown(key, false); }

void RepeatHeldKey(TKey key, int repeats) {
  for (int i = 0; i < repeats; ++i) PostKeyDown(key, true);
  PostKeyUp(key);
}

void TypeCharacter(char16_t character) {
  if (HWND target = KeyTarget()) PostMessageW(target, WM_CHAR, WPARAM(character), 1);
  ProcessEvents();
}

namespace {

// The system routes no mouse input to a window that a modal box has
// disabled; a posted message would still reach it.
bool TakesMouseInput(HWND window) { return IsWindowEnabled(GetAncestor(window, GA_ROOT)) && IsWindowEnabled(window); }

}  // namespace

void Click(TForm& form, int x, int y, TMouseButton button, bool shift) {
  const auto [target, point] = WindowAt(form, x, y);
  if (!TakesMouseInput(target)) return;
  const ButtonMessages messages = MessagesOf(button);
  const WPARAM keys = shift ? MK_SHIFT : 0;
  PostMessageW(target, messages.down, keys | messages.held, point);
  PostMessageW(target, messages.up, keys, point);
  ProcessEvents();
}

void DoubleClick(TForm& form, int x, int y) {
  const auto [target, point] = WindowAt(form, x, y);
  if (!TakesMouseInput(target)) return;
  PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, point);
  PostMessageW(target, WM_LBUTTONUP, 0, point);
  PostMessageW(target, WM_LBUTTONDBLCLK, MK_LBUTTON, point);
  PostMessageW(target, WM_LBUTTONUP, 0, point);
  ProcessEvents();
}

void ShowAndActivate(TForm& form) {
  form.Show();
  const HWND window = form.Native().hwnd;
  RunUntil([&] { return GetActiveWindow() == window; });
  RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
  ProcessEvents();
}

bool WindowShown(TForm& form) {
  const HWND window = form.Native().hwnd;
  return window && IsWindow(window) && IsWindowVisible(window);
}

bool QuitRequested() { return quitSeen; }

bool AcceptsInput(TForm& form) {
  const HWND window = form.Native().hwnd;
  return window && IsWindowEnabled(window);
}

TScreenArea ReadScreen(TForm& form, int left, int top, int width, int height) {
  TScreenArea area{left, top, width, height, {}};
  area.Pixels.resize(std::size_t(width * height));
  const HWND window = form.Native().hwnd;
  // Not clipped to the form's own surface: the children show as they are.
  const HDC screen = GetDCEx(window, nullptr, DCX_CACHE | DCX_CLIPSIBLINGS);
  const HDC memory = CreateCompatibleDC(screen);
  BITMAPINFO info{};
  info.bmiHeader = {sizeof(BITMAPINFOHEADER), width, -height, 1, 32, BI_RGB, 0, 0, 0, 0, 0};
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(memory, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  const HGDIOBJ previous = SelectObject(memory, bitmap);
  BitBlt(memory, 0, 0, width, height, screen, left, top, SRCCOPY);
  GdiFlush();
  const auto* pixels = static_cast<const std::uint32_t*>(bits);
  for (std::size_t i = 0; i < area.Pixels.size(); ++i)
    area.Pixels[i] = RGBColor(int(pixels[i] >> 16 & 0xFF), int(pixels[i] >> 8 & 0xFF), int(pixels[i] & 0xFF));
  SelectObject(memory, previous);
  DeleteObject(bitmap);
  DeleteDC(memory);
  ReleaseDC(window, screen);
  return area;
}

String ControlText(TForm& form, TControl& control) {
  const HWND window = WindowOf(form, control);
  if (!window) return String();
  std::wstring text(std::size_t(GetWindowTextLengthW(window)) + 1, L'\0');
  const int length = GetWindowTextW(window, text.data(), int(text.size()));
  return StringOf(text.data(), std::size_t(length));
}

String FocusedControl(TForm& form, const TFormDescription& description) {
  const HWND focus = GetFocus();
  if (!focus) return String();
  for (const TComponentDescription& component : description.Components) {
    if (component.TabOrder < 0) continue;
    if (WindowOf(form, form.Find<TControl>(component.Name)) == focus) return component.Name;
  }
  return String();
}

bool TextSelected(TForm& form, TControl& memo) {
  DWORD start = 0, end = 0;
  SendMessageW(WindowOf(form, memo), EM_GETSEL, WPARAM(&start), LPARAM(&end));
  return start != end;
}

int FirstVisibleLine(TForm& form, TControl& memo) {
  return int(SendMessageW(WindowOf(form, memo), EM_GETFIRSTVISIBLELINE, 0, 0));
}

void ScrollToCaret(TForm& form, TControl& memo) { SendMessageW(WindowOf(form, memo), EM_SCROLLCARET, 0, 0); }

bool RunUntil(const std::function<bool()>& condition, int limitMs) {
  const ULONGLONG giveUp = GetTickCount64() + ULONGLONG(limitMs);
  while (!condition()) {
    if (GetTickCount64() > giveUp) return false;
    MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    DeliverWaiting();
  }
  return true;
}

void RunFor(int milliseconds) {
  const ULONGLONG until = GetTickCount64() + ULONGLONG(milliseconds);
  RunUntil([&] { return GetTickCount64() >= until; }, milliseconds + 1000);
}

void ProcessEvents() {
  DeliverWaiting();
  // A second round for what the first round's messages posted.
  DeliverWaiting();
}

String MissingFileReason() { return SystemReason(ERROR_FILE_NOT_FOUND); }
String FolderAsFileReason() { return SystemReason(ERROR_ACCESS_DENIED); }

TBounds WindowBounds(TForm& form, TControl& control) {
  if (HWND window = WindowOf(form, control)) {
    const RECT r = ChildBounds(window);
    return {r.left, r.top, r.right - r.left, r.bottom - r.top};
  }
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

TBounds OuterSize(TForm& form) {
  RECT r;
  GetWindowRect(form.Native().hwnd, &r);
  return {0, 0, r.right - r.left, r.bottom - r.top};
}

TBounds ClientSize(TForm& form) {
  RECT r;
  GetClientRect(form.Native().hwnd, &r);
  return {0, 0, r.right, r.bottom};
}

String WindowCaption(TForm& form) {
  wchar_t buffer[256];
  return StringOf(buffer, std::size_t(GetWindowTextW(form.Native().hwnd, buffer, 256)));
}

int ControlFontHeight(TForm& form, TControl& control) {
  const auto font = reinterpret_cast<HFONT>(SendMessageW(WindowOf(form, control), WM_GETFONT, 0, 0));
  LOGFONTW description{};
  GetObjectW(font, sizeof description, &description);
  return description.lfHeight < 0 ? -description.lfHeight : description.lfHeight;
}

TBounds TextExtent(const TFont& font, const String& text) {
  const SIZE size = MeasureText(font, text);
  return {0, 0, size.cx, size.cy};
}

void RepaintWindow(TForm& form) {
  RedrawWindow(form.Native().hwnd, nullptr, nullptr, RDW_ERASE | RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
}
