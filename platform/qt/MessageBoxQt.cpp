// The error box on Qt: a QMessageBox in a modal loop of its own, which goes
// on delivering timer events and repaints; being application-modal, it holds
// off input to the program's other windows meanwhile. A box raised from its
// loop is the active window's child, on top, and confirmed first.

#include <QApplication>
#include <QKeyEvent>
#include <QMessageBox>

#include "AccessibleQt.h"
#include "AnnouncerQt.h"
#include "Backend.h"
#include "FontQt.h"
#include "HeldKeys.h"

namespace {

// Drops the key presses that the box must not take, on their way to any of
// its widgets, before the OK button or the box itself could act on them.
class BoxKeyFilter final : public QObject {
 public:
  explicit BoxKeyFilter(QMessageBox& box) : box_(box) { QApplication::instance()->installEventFilter(this); }
  ~BoxKeyFilter() override { QApplication::instance()->removeEventFilter(this); }

 protected:
  bool eventFilter(QObject* receiver, QEvent* event) override {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::ShortcutOverride) return false;
    auto* widget = qobject_cast<QWidget*>(receiver);
    if (!widget || widget->window() != &box_) return false;
    return !ErrorBoxTakesKeyPress(static_cast<QKeyEvent*>(event)->isAutoRepeat());
  }

 private:
  QMessageBox& box_;
};

}  // namespace

void ShowErrorBox(const String& text, const String& caption, std::function<void()> confirmed) {
  AnnounceWaitingChanges();
  AnnounceWaitingTexts();
  {
    QMessageBox box(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    const BoxKeyFilter filter(box);
    box.exec();
  }
  confirmed();
}
