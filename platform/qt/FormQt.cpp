#include "FormQt.h"

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include "AccessibleQt.h"
#include "FontQt.h"

TForm::Impl::Impl(const TFormDescription& description) : caption(description.Caption), color(description.Color) {}

void TForm::Impl::AddFocusable(int order, QWidget* widget) {
  widget->setFocusPolicy(Qt::StrongFocus);
  tabOrder.Add(order, widget);
}

namespace {

// The icon's images are compiled into the executable as Qt resources under
// :/icons/, one PNG file for each size. Reading them as PNG, without format
// detection, keeps the image reader from loading every image plugin on the
// system to ask whether it reads PNG too.
QIcon WindowIcon(const String& name) {
  QIcon icon;
  for (const int size : {16, 32}) {
    const QString file = QStringLiteral(":/icons/%1-%2.png").arg(ToQString(name)).arg(size);
    // An executable built without the icon's resources (a test's) shows no icon.
    if (!QFile::exists(file)) continue;
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace

void TForm::ImplDeleter::operator()(Impl* impl) const { delete impl; }

std::unique_ptr<TForm::Impl, TForm::ImplDeleter> TForm::MakeImpl(TForm& form,
                                                                 const TFormDescription& description) {
  InstallFormAccessibility();
  std::unique_ptr<Impl, ImplDeleter> impl(new Impl(description));
  impl->widget = std::make_unique<FormWidget>(impl->color, impl->overlay, impl->tabOrder);
  FormWidget& widget = *impl->widget;
  widget.OnClosed = [&form] { form.Closed(); };
  const TScaling& scaling = form.Scaling();
  widget.setWindowTitle(ToQString(impl->caption));
  if (!description.Icon.empty()) widget.setWindowIcon(WindowIcon(description.Icon));
  widget.setFont(ToQFont(scaling.FormFont()));
  widget.resize(scaling.Length(description.ClientWidth), scaling.Length(description.ClientHeight));
  impl->canvas = std::make_unique<TCanvas>(std::make_unique<TFormCanvasDriver>(widget, impl->overlay));
  return impl;
}

void TForm::FinishBuilding() {
  // No control is preselected, so the first in tab order gets the focus when
  // the window first becomes active.
  if (QWidget* first = impl_->tabOrder.First()) first->setFocus(Qt::OtherFocusReason);
}

TForm::~TForm() = default;

const String& TForm::Caption() const { return impl_->caption; }
int TForm::Width() const { return impl_->widget->OuterSize().width(); }
int TForm::Height() const { return impl_->widget->OuterSize().height(); }
void TForm::SetWidth(int width) { impl_->widget->SetOuterSize(width, std::nullopt); }
void TForm::SetHeight(int height) { impl_->widget->SetOuterSize(std::nullopt, height); }
int TForm::ClientWidth() const { return impl_->widget->width(); }
int TForm::ClientHeight() const { return impl_->widget->height(); }
TColor TForm::Color() const { return impl_->color; }
TCanvas& TForm::Canvas() { return *impl_->canvas; }
void TForm::Show() { impl_->widget->show(); }
void TForm::Close() { impl_->widget->close(); }
bool TForm::Visible() const { return impl_->widget->isVisible(); }
