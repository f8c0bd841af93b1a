// The error box on Qt: a QMessageBox in a modal loop of its own, which goes
// on delivering timer events and repaints; being application-modal, it holds
// off input to the program's other windows meanwhile.

#include <QApplication>
#include <QMessageBox>

#include "Backend.h"
#include "FontQt.h"

void ShowErrorBox(const String& text, const String& caption, std::function<void()> confirmed) {
  {
    QMessageBox box(QMessageBox::Critical, ToQString(caption), ToQString(text), QMessageBox::Ok,
                    QApplication::activeWindow());
    box.setTextFormat(Qt::PlainText);
    box.setWindowModality(Qt::ApplicationModal);
    box.exec();
  }
  confirmed();
}
