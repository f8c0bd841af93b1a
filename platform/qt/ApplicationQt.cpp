// The application on Qt.
//
// [x] QApplication with the bundled fonts registered
// [x] the path of the executable, for the title
// [x] the event loop runs until it is asked to quit
// [x] the keyboard's repeats that do nothing dropped before anything sees them

#include <QApplication>
#include <QFile>
#include <fontconfig/fontconfig.h>
#include <thread>

#include "Backend.h"
#include "FontQt.h"
#include "FormQt.h"
#include "KeyRepeatsQt.h"
#include "NativeQt.h"
#include "StringQt.h"

namespace {

// Sees every event before any event filter does, Qt's accessibility
// bridge's among them (KeyRepeatsQt.h).
class Application final : public QApplication {
 public:
  Application(int& argc, char** argv) : QApplication(argc, argv) { KeyRepeats::ReportRepeatsAsPresses(); }

  bool notify(QObject* receiver, QEvent* event) override {
    return repeats_.Drops(*event) || QApplication::notify(receiver, event);
  }

 private:
  KeyRepeats repeats_;
};

class ApplicationDriverQt final : public TApplicationDriver {
 public:
  ApplicationDriverQt(int& argc, char** argv)
      : qapp_(argc, argv), path_(argc > 0 ? FromQString(QFile::decodeName(argv[0])) : String()) {
    fontconfigLoading_.join();
    RegisterBundledFonts();
    // Every window of the program, message boxes included, starts from the
    // form's default face; a text control laid out before its own font is set
    // then needs no engine for the desktop's face.
    QApplication::setFont(ToQFont(DefaultFont()));
    // The loop ends when it is asked to, not when some last window closes.
    QApplication::setQuitOnLastWindowClosed(false);
  }

  String ExecutablePath() const override { return path_; }
  void RunEventLoop() override { QApplication::exec(); }
  void QuitEventLoop() override { QCoreApplication::quit(); }

 private:
  // Reading fontconfig's configuration and font lists is the longest step of
  // the start that has to come before any text is measured; it runs while the
  // application connects to the display, and is done before the first font
  // is asked for.
  std::thread fontconfigLoading_{[] { FcInit(); }};
  Application qapp_;
  String path_;
};

}  // namespace

std::unique_ptr<TApplicationDriver> MakeApplicationDriver(int& argc, char** argv) {
  return std::make_unique<ApplicationDriverQt>(argc, argv);
}

QWidget* NativeWidget(TForm& form) { return form.Native().widget.get(); }
