// The button on Qt: a QPushButton that is never a default button.
//
// [x] a click or Space raises the click, as on every Qt button
// [x] Enter, only while it has the focus, goes to the layer with its repeat

#include <QKeyEvent>
#include <QPushButton>

#include "Backend.h"
#include "Button.h"
#include "FontQt.h"
#include "FormQt.h"
#include "WinControlQt.h"

namespace {

class ButtonWidget final : public QPushButton {
 public:
  ButtonWidget(QWidget* parent, std::function<void(bool)> enterPressed)
      : QPushButton(parent), enterPressed_(std::move(enterPressed)) {
    setAutoDefault(false);
    setDefault(false);
  }

 protected:
  void keyPressEvent(QKeyEvent* event) override {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
      enterPressed_(event->isAutoRepeat());
      return;
    }
    QPushButton::keyPressEvent(event);
  }

 private:
  std::function<void(bool)> enterPressed_;
};

class ButtonDriverQt final : public WindowDriver<TButtonDriver> {
 public:
  ButtonDriverQt(TForm& owner, const TButton& button, const TComponentDescription& d, std::function<void()> clicked,
                 std::function<void(bool)> enterPressed)
      : TWindowDriver(owner, button, d, new ButtonWidget(owner.Native().widget.get(), std::move(enterPressed))) {
    auto& pushButton = static_cast<ButtonWidget&>(*widget);
    pushButton.setText(ToQString(button.Caption()));
    QObject::connect(&pushButton, &QPushButton::clicked, std::move(clicked));
  }
};

}  // namespace

std::unique_ptr<TButtonDriver> MakeButtonDriver(TForm& owner, const TButton& button,
                                                const TComponentDescription& description,
                                                std::function<void()> clicked,
                                                std::function<void(bool)> enterPressed) {
  return std::make_unique<ButtonDriverQt>(owner, button, description, std::move(clicked), std::move(enterPressed));
}
