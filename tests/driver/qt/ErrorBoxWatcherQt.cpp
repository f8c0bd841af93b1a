// Error boxes on Qt: a timer that runs in the box's own modal loop finds
// the active modal QMessageBox, records it and clicks its OK button.

#include "ErrorBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

struct ErrorBoxWatcher::Impl {
  explicit Impl(ErrorBoxWatcher& watcher) : watcher(watcher) {
    QObject::connect(&timer, &QTimer::timeout, [this] { Poll(); });
    timer.start(20);
  }

  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box is answered once it is active, as a user meets it: confirmed
    // before its activation has arrived, the activation would come after
    // it had closed, and take the focus from the window beneath.
    if (!box || !box->isVisible() || box == answering || QApplication::activeWindow() != box) return;
    const QPointer<QWidget> parent = box->parentWidget();
    const QString owner = parent && parent->isVisible() ? parent->window()->windowTitle() : QString();
    watcher.seen_.push_back({Text(box->text()), Text(box->windowTitle()), box->icon() == QMessageBox::Critical,
                             int(box->buttons().size()), Text(owner)});
    // The box stays open while WhileOpen runs its own event loop.
    answering = box;
    if (watcher.WhileOpen) watcher.WhileOpen();
    answering = nullptr;
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    else box->done(0);
    // A window manager gives the activation back to the window a closed box
    // sat on; the offscreen platform has none, so the watcher does it.
    if (parent && parent->isVisible() && !QApplication::activeWindow())
      QTimer::singleShot(0, parent, [parent] { parent->window()->activateWindow(); });
  }

  static String Text(const QString& text) {
    return String(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
  }

  ErrorBoxWatcher& watcher;
  QTimer timer;
  QMessageBox* answering = nullptr;
};

ErrorBoxWatcher::ErrorBoxWatcher() : impl_(std::make_unique<Impl>(*this)) {}
ErrorBoxWatcher::~ErrorBoxWatcher() = default;
