#pragma once

// A kind's driver on a backend's window of a control (ControlWindow on each
// backend): the focus questions of TWinControlDriver are the window's.
template <class KindDriver, class Window>
class TWindowDriver : public KindDriver, public Window {
 public:
  using Window::Window;
  bool Focused() const override { return Window::HasFocus(); }
  void SetFocus() override { Window::TakeFocus(); }
};
