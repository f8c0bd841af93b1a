#include "FormQt.h"

#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QPixmap>

#include "AccessibleQt.h"
#include "FontQt.h"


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

TForm::Impl::Impl(TForm& form, const TFormDescription& description) {
  InstallFormAccessibility();
  widget = std::make_unique<FormWidget>(description.Color, overlay, tabOrder);
  widget->OnClosed = [&form] { form.Closed(); };
  const TScaling& scaling = form.Scaling();
  widget->setWindowTitle(ToQString(description.Caption));
  if (!description.Icon.empty()) widget->setWindowIcon(WindowIcon(description.Icon));
  widget->setFont(ToQFont(scaling.FormFont()));
  widget->resize(scaling.Length(description.ClientWidth), scaling.Length(description.ClientHeight));
  canvas = std::make_unique<TCanvas>(std::make_unique<TFormCanvasDriver>(*widget, overlay));
}

void TForm::Impl::ControlsBuilt() {
  if (QWidget* first = tabOrder.First()) first->setFocus(Qt::OtherFocusReason);
}

std::unique_ptr<TFormDriver> MakeFormDriver(TForm& form, const TFormDescription& description) {
  return std::make_unique<TForm::Impl>(form, description);
}

TForm::Impl& TForm::Native() { return static_cast<Impl&>(*driver_); }
