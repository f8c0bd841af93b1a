#include "KeyRepeatsQt.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QMessageBox>
#include <QPushButton>

#include "HeldKeys.h"

namespace {

THeldKeyPlace PlaceOfKeys() {
  if (qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) return THeldKeyPlace::ErrorBox;
  QWidget* focus = QApplication::focusWidget();
  if (qobject_cast<QCheckBox*>(focus)) return THeldKeyPlace::CheckBox;
  if (qobject_cast<QPushButton*>(focus)) return THeldKeyPlace::Button;
  return THeldKeyPlace::Elsewhere;
}

bool IsSpaceOrEnter(const QKeyEvent& key) {
  return key.key() == Qt::Key_Space || key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter;
}

}  // namespace

bool KeyRepeats::Drops(const QEvent& event) {
  // Keys let go while another program has the keyboard are never reported.
  if (event.type() == QEvent::ApplicationDeactivate) down_.clear();
  const bool press = event.type() == QEvent::KeyPress;
  if ((!press && event.type() != QEvent::KeyRelease) || !event.spontaneous()) return false;
  const auto& key = static_cast<const QKeyEvent&>(event);
  const int id = key.nativeScanCode() ? static_cast<int>(key.nativeScanCode()) : key.key();
  bool repeated = key.isAutoRepeat();
  if (press)
    repeated = !down_.insert(id).second || repeated;
  else if (!repeated)
    down_.erase(id);
  // A release that Qt marks as a repeat is half of one, where the window
  // system reports repeats as releases and presses.
  return repeated && !RepeatActs(IsSpaceOrEnter(key), PlaceOfKeys());
}
