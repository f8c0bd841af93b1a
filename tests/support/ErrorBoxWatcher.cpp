/*
 * Polls every 20 ms for an active modal message box, relying on the box's own event loop to keep
 * the timer firing.
 */
#include "ErrorBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>

ErrorBoxWatcher::ErrorBoxWatcher() {
  QObject::connect(&timer_, &QTimer::timeout, [this] { Poll(); });
  timer_.start(20);
}

ErrorBoxWatcher::~ErrorBoxWatcher() { timer_.stop(); }

void ErrorBoxWatcher::Poll() {
  auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
  if (!box || !box->isVisible()) return;
  const QWidget* parent = box->parentWidget();
  seen_.push_back({box->text(), box->windowTitle(), box->icon(), int(box->buttons().size()),
                   parent != nullptr && parent->isVisible()});
  // The box is recorded first, so Seen() already includes it during the callback.
  if (WhileOpen) WhileOpen();
  if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
  else box->done(0);
}
