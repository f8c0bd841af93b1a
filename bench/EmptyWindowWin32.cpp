// The baselines for the Windows start-up benchmark: a bare Win32 window of
// the program's outer size, with nothing in it; with --text, the same window
// with one line of text in a static control sized to it before the window
// shows, the least that any window showing text has to do.
//
// Built with COMMON_CONTROLS, the executable carries the program's manifest
// and loads version 6 of the common controls at start, as the program does;
// with --controls it then holds the program's kinds of control too: two
// multi-line edits, a push button and a check box, in the form's font. That
// is the least any window with these controls has to do.
#include <windows.h>

#ifdef COMMON_CONTROLS
#include <commctrl.h>
#endif

#include <cwchar>

namespace {

LRESULT CALLBACK WindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
  if (message == WM_DESTROY) {
    PostQuitMessage(0);
    return 0;
  }
  return DefWindowProcW(window, message, wParam, lParam);
}

void AddTextLine(HWND window, HINSTANCE instance) {
  const wchar_t text[] = L"Náhodná čísla";
  HFONT font = static_cast<HFONT>(GetStockObject(DEFAULT_GUI_FONT));
  HDC dc = GetDC(window);
  SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, text, int(std::wcslen(text)), &size);
  ReleaseDC(window, dc);
  HWND label = CreateWindowExW(0, L"STATIC", text, WS_CHILD | WS_VISIBLE, 8, 8, size.cx, size.cy, window,
                               nullptr, instance, nullptr);
  SendMessageW(label, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

#ifdef COMMON_CONTROLS
void AddControls(HWND window, HINSTANCE instance) {
  struct Control {
    const wchar_t* windowClass;
    const wchar_t* text;
    DWORD style;
    DWORD exStyle;
    RECT bounds;
  };
  constexpr DWORD kEdit = WS_TABSTOP | ES_MULTILINE | ES_WANTRETURN | ES_AUTOVSCROLL;
  const Control controls[] = {
      {L"EDIT", L"Memo1", kEdit, WS_EX_CLIENTEDGE, {8, 8, 784, 209}},
      {L"EDIT", L"Memo2", kEdit, WS_EX_CLIENTEDGE, {8, 448, 784, 550}},
      {L"BUTTON", L"Button1", WS_TABSTOP | BS_PUSHBUTTON, 0, {8, 224, 224, 305}},
      {L"BUTTON", L"CheckBox1", WS_TABSTOP | BS_AUTOCHECKBOX, 0, {8, 425, 209, 442}},
  };
  const HFONT font = CreateFontW(-11, 0, 0, 0, FW_NORMAL, FALSE, FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS,
                                 CLIP_DEFAULT_PRECIS, DEFAULT_QUALITY, DEFAULT_PITCH, L"Tahoma");
  for (const Control& c : controls) {
    HWND control = CreateWindowExW(c.exStyle, c.windowClass, c.text, WS_CHILD | WS_VISIBLE | c.style,
                                   c.bounds.left, c.bounds.top, c.bounds.right - c.bounds.left,
                                   c.bounds.bottom - c.bounds.top, window, nullptr, instance, nullptr);
    SendMessageW(control, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
  }
}
#endif

}  // namespace

int WINAPI wWinMain(HINSTANCE instance, HINSTANCE, PWSTR, int show) {
#ifdef COMMON_CONTROLS
  INITCOMMONCONTROLSEX commonControls{sizeof commonControls, ICC_STANDARD_CLASSES};
  InitCommonControlsEx(&commonControls);
#endif
  WNDCLASSW windowClass{};
  windowClass.lpfnWndProc = WindowProcedure;
  windowClass.hInstance = instance;
  windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512));
  windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
  windowClass.lpszClassName = L"Baseline";
  RegisterClassW(&windowClass);
  HWND window = CreateWindowExW(0, L"Baseline", L"Baseline", WS_OVERLAPPEDWINDOW, CW_USEDEFAULT,
                                CW_USEDEFAULT, 800, 600, nullptr, nullptr, instance, nullptr);
  if (std::wcsstr(GetCommandLineW(), L"--text")) AddTextLine(window, instance);
#ifdef COMMON_CONTROLS
  if (std::wcsstr(GetCommandLineW(), L"--controls")) AddControls(window, instance);
#endif
  ShowWindow(window, show);
  UpdateWindow(window);
  MSG message;
  while (GetMessageW(&message, nullptr, 0, 0) > 0) {
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
  return 0;
}
