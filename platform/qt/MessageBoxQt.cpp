#include <QApplication>
#include <QMessageBox>

#include "FontQt.h"
#include "MessageBox.h"

// Qt's modal loop goes on delivering timer events and repaints, and the
// application-modal box disables the program's other windows meanwhile.
void ShowErrorBox(const String& text, const String& caption, std::function<void()> closed) {
  QMessageBox box(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Ok,
                  QApplication::activeWindow());
  box.setTextFormat(Qt::PlainText);
  box.setWindowModality(Qt::ApplicationModal);
  box.exec();
  closed();
}
