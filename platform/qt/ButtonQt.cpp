#include <QKeyEvent>
#include <QPushButton>

#include "Button.h"
#include "FontQt.h"
#include "FormQt.h"
#include "WinControlQt.h"

namespace {

// A push button that is never a default button: Space clicks it as on every
// Qt button, and Enter clicks it too, but only while it has the focus.
class ButtonWidget final : public QPushButton {
 public:
  explicit ButtonWidget(QWidget* parent) : QPushButton(parent) {
    setAutoDefault(false);
    setDefault(false);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && !event->isAutoRepeat()) {
      click();
      return;
    }
    QPushButton::keyPressEvent(event);
  }
};

}  // namespace

struct TButton::Impl final : TWinControl::Window {
  Impl(TButton& button, TForm& owner, const TComponentDescription& d)
      : Window(owner, button, d, new ButtonWidget(owner.Native().widget.get())) {
    auto& widget = static_cast<ButtonWidget&>(*this->widget);
    widget.setText(ToQString(d.Text));
    QObject::connect(&widget, &QPushButton::clicked, [&button] { button.Click(); });
  }
};

TButton::TButton(TForm& owner, const TComponentDescription& d) : TWinControl(owner, d), caption_(d.Text) {
  SetWindow(std::unique_ptr<Window, WindowDeleter>(new Impl(*this, owner, d)));
}

TButton::Impl& TButton::Native() { return static_cast<Impl&>(NativeWindow()); }
