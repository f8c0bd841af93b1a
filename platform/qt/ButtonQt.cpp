#include <QKeyEvent>
#include <QPushButton>

#include "Button.h"
#include "ErrorReport.h"
#include "FontQt.h"
#include "FormQt.h"
#include "NativeQt.h"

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

struct TButton::Impl {
  ButtonWidget* widget;
  String caption;
};

TButton::TButton(TForm& owner, const TComponentDescription& d)
    : TControl(d.Name),
      impl_(std::make_unique<Impl>(Impl{new ButtonWidget(owner.Native().widget.get()), d.Text})) {
  TForm::Impl& form = owner.Native();
  const QRect bounds = ToQRect(owner.Scaling().Bounds(d));
  ButtonWidget& button = *impl_->widget;
  button.setGeometry(bounds);
  button.setFont(ToQFont(owner.Scaling().FontOf(d)));
  button.setText(ToQString(d.Text));
  QObject::connect(&button, &QPushButton::clicked, [this] { Click(); });
  form.AddFocusable(d.TabOrder, &button);
  SetBoundsRecord(bounds.x(), bounds.y(), bounds.width(), bounds.height());
}

TButton::~TButton() { delete impl_->widget; }

const String& TButton::Caption() const { return impl_->caption; }
bool TButton::Focused() const { return impl_->widget->hasFocus(); }
void TButton::SetFocus() { impl_->widget->setFocus(Qt::OtherFocusReason); }

void TButton::Click() {
  Dispatch([this] {
    if (OnClick) OnClick(this);
  });
}

QWidget* NativeWidget(TButton& button) { return button.Native().widget; }
