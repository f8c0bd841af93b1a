#pragma once

// Web side of the form: a window standing in the page.
//
// [x] a frame with a caption bar (icon and title) around the client area
// [x] outer size set and read with the frame included; resizable by its corner
//     with a mouse, a finger or a pen
// [x] the form's surface (FormSurfaceWeb.h) under the windowed controls
// [x] tab order by TabOrder; Tab and Shift+Tab go round it and never leave the window
// [x] the first control in tab order focused when the window is shown with none focused

#include <memory>

#include "DomWeb.h"
#include "Backend.h"
#include "ExposedFormWeb.h"
#include "Form.h"
#include "FormSurfaceWeb.h"
#include "TabOrder.h"

struct TForm::Impl final : TFormDriver {
  Impl(TForm& form, const TFormDescription& description);
  ~Impl() override;

  int OuterWidth() const override { return OuterWidthOf(window); }
  int OuterHeight() const override { return OuterHeightOf(window); }
  void SetOuterWidth(int width) override;
  void SetOuterHeight(int height) override;
  int ClientWidth() const override { return InnerWidthOf(client); }
  int ClientHeight() const override { return InnerHeightOf(client); }
  TCanvas& Canvas() override { return *canvas; }
  // No control is preselected: the first in tab order gets the focus when
  // the window is shown (see Show).
  void ControlsBuilt() override {}
  void Show() override;
  void Close() override;
  bool Visible() const override { return shown; }

  // Lets a windowed control take the focus, and a place in the tab order.
  void AddFocusable(int order, TElement element);
  // Tab and Shift+Tab anywhere in the window.
  void MoveFocus(bool backwards);
  // The surface follows the client area's size, after the window's changed.
  void FollowClientSize();

  TForm& form;
  TColor color;
  TElement window = 0;
  TElement client = 0;
  bool shown = false;
  TTabOrder<TElement> tabOrder;
  std::unique_ptr<FormSurface> surface;
  std::unique_ptr<TCanvas> canvas;
  // What screen readers are told of the window (AccessibleWeb.cpp).
  ExposedForm exposed;
};
