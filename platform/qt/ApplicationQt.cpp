// The application object on Qt.
//
// [x] QApplication with the bundled fonts registered
// [x] the title from the executable's name
// [x] the main form, a plain top-level widget, owns the taskbar entry
// [x] the event loop runs until the main form closes
// [x] the default error report as one modal box

#include <QApplication>
#include <QFile>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "Application.h"
#include "ErrorReport.h"
#include "Exception.h"
#include "FontQt.h"
#include "FormQt.h"
#include "MessageBox.h"
#include "NativeQt.h"

struct TApplication::Impl {
  Impl(int& argc, char** argv) : qapp(argc, argv) { fontconfigLoading.join(); }
  // Reading fontconfig's configuration and font lists is the longest step of
  // the start that has to come before any text is measured; it runs while the
  // application connects to the display, and is done before the first font
  // is asked for.
  std::thread fontconfigLoading{[] { FcInit(); }};
  QApplication qapp;
};

TApplication::TApplication(int& argc, char** argv)
    : impl_(new Impl(argc, argv)),
      title_(ApplicationTitleFrom(argc > 0 ? FromQString(QFile::decodeName(argv[0])) : String())) {
  RegisterBundledFonts();
  // Every window of the program, message boxes included, starts from the
  // form's default face; a text control laid out before its own font is set
  // then needs no engine for the desktop's face.
  QApplication::setFont(ToQFont(DefaultFont()));
  // The loop ends when the main form closes, not when some last window does.
  QApplication::setQuitOnLastWindowClosed(false);
  Application = this;
}

void TApplication::Run() {
  TForm* main = MainForm();
  if (!main) return;
  main->Native().widget->OnClosed = [] { QCoreApplication::quit(); };
  main->Show();
  QApplication::exec();
}

QWidget* NativeWidget(TForm& form) { return form.Native().widget.get(); }

void TApplication::ImplDeleter::operator()(Impl* impl) const { delete impl; }
