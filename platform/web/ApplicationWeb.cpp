// The application object on the web.
//
// [x] the title from the program's file name, which the page hands over as argv[0]
// [x] the main form shown once no error box is open
// [x] the browser's event loop delivers the events; main never returns, so
//     the forms and the application live as long as the page

#include <emscripten.h>

#include "Application.h"
#include "ErrorReport.h"

struct TApplication::Impl {};

TApplication::TApplication(int& argc, char** argv)
    : impl_(new Impl), title_(ApplicationTitleFrom(argc > 0 ? Utf8ToString(argv[0]) : String())) {
  Application = this;
}

void TApplication::Run() {
  TForm* main = MainForm();
  if (!main) return;
  WhenNoErrorBox([main] { main->Show(); });
  // Leaves main without unwinding it: its objects, this application among
  // them, stay alive while the page's event loop runs the program.
  emscripten_exit_with_live_runtime();
}

void TApplication::ImplDeleter::operator()(Impl* impl) const { delete impl; }
