#pragma once

// Qt side of the form: what the components need of it.
//
// [x] the form's widget (FormWidgetQt.h), its title, icon and font
// [x] tab order by TabOrder, first control in it focused on first activation
// [x] the designed client size scaled when the screen measures text differently

#include <memory>

#include "Backend.h"
#include "Form.h"
#include "FormWidgetQt.h"

struct TForm::Impl final : TFormDriver {
  Impl(TForm& form, const TFormDescription& description);

  int OuterWidth() const override { return widget->OuterSize().width(); }
  int OuterHeight() const override { return widget->OuterSize().height(); }
  void SetOuterWidth(int width) override { widget->SetOuterSize(width, std::nullopt); }
  void SetOuterHeight(int height) override { widget->SetOuterSize(std::nullopt, height); }
  int ClientWidth() const override { return widget->width(); }
  int ClientHeight() const override { return widget->height(); }
  TCanvas& Canvas() override { return *canvas; }
  void ControlsBuilt() override;
  void Show() override { widget->show(); }
  void Close() override { widget->close(); }
  bool Visible() const override { return widget->isVisible(); }

  // Lets a windowed control take the focus, and a place in the tab order.
  void AddFocusable(int order, QWidget* widget);

  TTabOrder<QWidget*> tabOrder;
  FormOverlay overlay;
  std::unique_ptr<FormWidget> widget;
  std::unique_ptr<TCanvas> canvas;
};
