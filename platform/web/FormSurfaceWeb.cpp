#include "FormSurfaceWeb.h"

#include <emscripten.h>

#include <algorithm>

#include "ColorWeb.h"

namespace {

// The canvas keeps to the client area's size, in the screen's own pixels
// (DevicePixelsWeb.js), and is fitted anew when the screen's ratio changes;
// presses of the left, middle and right buttons go to the layer, and none
// of them moves the focus, selects, scrolls, pastes or opens the browser's menu, as
// a press on a desktop window's own surface does none of these. A finger or
// a pen presses as the left button when it touches, and the page then
// neither zooms nor sends the mouse events that follow a touch. What
// reaches the surface ends with its canvas (DomWeb.js).
EM_JS(int, surface_create, (int client, int width, int height, FormSurface* surface), {
  var canvas = document.createElement('canvas');
  canvas.className = 'surface';
  Module.devicePixels.fit(canvas, width, height);
  canvas.setAttribute('aria-hidden', 'true');
  Module.dom.get(client).prepend(canvas);
  Module.devicePixels.place(canvas);
  var handle = Module.dom.add(canvas);
  // Measured from the client area's own corner: the canvas may be moved by
  // a fraction of a pixel to stand on whole device pixels.
  function press(button, event, isDouble) {
    var bounds = canvas.parentElement.getBoundingClientRect();
    _WebSurfaceMouseDown(surface, button, event.shiftKey, event.ctrlKey, event.altKey, isDouble,
                         Math.floor(event.clientX - bounds.left), Math.floor(event.clientY - bounds.top));
  }
  var isDoubleTap = Module.dom.doubleTaps();
  Module.dom.listen(handle, 'pointerdown', function (event) {
    if (event.pointerType === 'mouse' || !event.isPrimary) return;
    event.preventDefault();
    press(0, event, isDoubleTap(event));
  });
  Module.dom.listen(handle, 'mousedown', function (event) {
    event.preventDefault();
    var button = [0, 2, 1][event.button];
    if (button !== undefined) press(button, event, event.detail === 2);
  });
  canvas.addEventListener('contextmenu', function (event) { event.preventDefault(); });
  // Chromium on X11 and Wayland pastes the system's selection into the
  // focused text area when the middle button is let go anywhere.
  Module.dom.listen(handle, 'mouseup', function (event) { if (event.button === 1) event.preventDefault(); });
  Module.dom.whenForgotten(handle, Module.devicePixels.watch(function () { _WebSurfaceRescaled(surface); }));
  return handle;
});

// A canvas loses its pixels when its size changes; what stays inside the
// new size is copied back.
EM_JS(void, surface_resize, (int canvas, int width, int height), {
  var element = Module.dom.get(canvas);
  var kept = document.createElement('canvas');
  kept.width = element.width;
  kept.height = element.height;
  kept.getContext('2d').drawImage(element, 0, 0);
  Module.devicePixels.fit(element, width, height);
  element.getContext('2d').drawImage(kept, 0, 0);
});

EM_JS(void, surface_fit, (int canvas, int width, int height), {
  Module.devicePixels.fit(Module.dom.get(canvas), width, height);
});

EM_JS(void, surface_clip, (int canvas, int left, int top, int width, int height), {
  var element = Module.dom.get(canvas);
  var context = element.getContext('2d');
  context.save();
  context.beginPath();
  context.rect.apply(context, Module.devicePixels.rect(element, left, top, width, height));
  context.clip();
});

EM_JS(void, surface_unclip, (int canvas), { Module.dom.get(canvas).getContext('2d').restore(); });

EM_JS(void, surface_fill, (int canvas, int left, int top, int width, int height, const char* colour), {
  var element = Module.dom.get(canvas);
  var context = element.getContext('2d');
  context.fillStyle = UTF8ToString(colour);
  context.fillRect.apply(context, Module.devicePixels.rect(element, left, top, width, height));
});

// Image data ignores the clip, so the raster, scaled to the device pixels
// it covers, goes through a canvas of its own and is drawn from there.
EM_JS(void, surface_draw_raster, (int canvas, int x, int y, int width, int height, const std::uint32_t* pixels), {
  var element = Module.dom.get(canvas);
  var bytes = new Uint8ClampedArray(HEAPU8.slice(pixels, pixels + width * height * 4).buffer);
  var data = Module.devicePixels.scaled(element, x, y, width, height, bytes);
  var scratch = Module.dom.raster || (Module.dom.raster = document.createElement('canvas'));
  scratch.width = data.width;
  scratch.height = data.height;
  scratch.getContext('2d').putImageData(data, 0, 0);
  var context = element.getContext('2d');
  context.imageSmoothingEnabled = false;
  context.drawImage(scratch, Module.devicePixels.at(element, x), Module.devicePixels.at(element, y));
});

bool Intersect(const TRect& a, const TRect& b) {
  return std::max(a.Left, b.Left) < std::min(a.Right, b.Right) && std::max(a.Top, b.Top) < std::min(a.Bottom, b.Bottom);
}

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void WebSurfaceMouseDown(FormSurface* surface, int button, bool shift, bool ctrl,
                                                        bool alt, bool isDouble, int x, int y) {
  surface->MouseDown(TMouseButton(button), TShiftState{shift, ctrl, alt, isDouble}, x, y);
}

extern "C" EMSCRIPTEN_KEEPALIVE void WebSurfaceRescaled(FormSurface* surface) { surface->Rescale(); }

FormSurface::FormSurface(TElement client, TColor color, int width, int height)
    : canvas_(surface_create(client, width, height, this)), color_(color), width_(width), height_(height) {}

FormSurface::~FormSurface() { RemoveElement(canvas_); }

void FormSurface::Repaint(const TRect& area) {
  SurfaceClip clip(canvas_, area);
  FillCanvas(canvas_, area, color_);
  for (const TSurfacePart* part : parts_.All()) {
    const TRect bounds = part->Bounds();
    if (!Intersect(area, bounds)) continue;
    SurfaceClip partClip(canvas_, bounds);
    part->Paint(canvas_);
  }
}

void FormSurface::Resize(int width, int height) {
  if (width == width_ && height == height_) return;
  const int oldWidth = width_, oldHeight = height_;
  surface_resize(canvas_, width, height);
  width_ = width;
  height_ = height;
  // Only the uncovered strips are painted anew: the right one, then the
  // bottom one under what was there before.
  if (width > oldWidth) Repaint({oldWidth, 0, width, height});
  if (height > oldHeight) Repaint({0, oldHeight, std::min(oldWidth, width), height});
}

// The canvas's pixels are lost with its new backing store; all of it is
// painted anew, as a desktop window is after a change of its screen's scale.
void FormSurface::Rescale() {
  surface_fit(canvas_, width_, height_);
  Repaint({0, 0, width_, height_});
}

SurfaceClip::SurfaceClip(TElement canvas, const TRect& area) : canvas_(canvas) {
  surface_clip(canvas, area.Left, area.Top, area.Width(), area.Height());
}

SurfaceClip::~SurfaceClip() { surface_unclip(canvas_); }

void FillCanvas(TElement canvas, const TRect& area, TColor colour) {
  if (area.Width() <= 0 || area.Height() <= 0) return;
  surface_fill(canvas, area.Left, area.Top, area.Width(), area.Height(), CssColor(colour).c_str());
}

void DrawRaster(TElement canvas, int x, int y, int width, int height, const std::vector<std::uint32_t>& pixels) {
  if (pixels.size() < std::size_t(width) * std::size_t(height) || width <= 0 || height <= 0) return;
  surface_draw_raster(canvas, x, y, width, height, pixels.data());
}
