// The form's canvas on GDI.
//
// [x] GetDC of the client area for each call; WS_CLIPCHILDREN leaves the windowed controls out
// [x] the canvas's font and brush used as they stand at each call, text opaque
// [x] nothing kept: the next repaint of an area wipes what was drawn there

#include "FormCanvasWin32.h"

#include "GdiCanvasWin32.h"

namespace {

class TFormCanvasDriver final : public TGdiCanvasDriver {
 public:
  explicit TFormCanvasDriver(TForm::Impl& form) : form_(form) {}

  TColor Pixel(int x, int y) const override {
    if (!form_.hwnd) return clWhite;
    const HDC dc = GetDC(form_.hwnd);
    const COLORREF pixel = GetPixel(dc, x, y);
    ReleaseDC(form_.hwnd, dc);
    return pixel == CLR_INVALID ? clWhite : TColor(pixel);
  }

 protected:
  HDC BeginDrawing() override { return form_.hwnd ? GetDC(form_.hwnd) : nullptr; }
  void EndDrawing(HDC dc) override { ReleaseDC(form_.hwnd, dc); }

 private:
  TForm::Impl& form_;
};

}  // namespace

std::unique_ptr<TCanvasDriver> MakeFormCanvasDriver(TForm::Impl& form) {
  return std::make_unique<TFormCanvasDriver>(form);
}
