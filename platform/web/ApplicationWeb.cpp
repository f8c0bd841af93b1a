// The application on the web.
//
// [x] the program's file name, which the page hands over as argv[0], for the title
// [x] the browser's event loop delivers the events; the loop is left to it
//     without unwinding main, so the forms and the application live as long
//     as the page

#include <emscripten.h>

#include "Backend.h"

namespace {

class ApplicationDriverWeb final : public TApplicationDriver {
 public:
  explicit ApplicationDriverWeb(String path) : path_(std::move(path)) {}

  String ExecutablePath() const override { return path_; }
  // Leaves main without unwinding it: its objects, the application among
  // them, stay alive while the page's event loop runs the program.
  void RunEventLoop() override { emscripten_exit_with_live_runtime(); }
  // A page's loop ends with the page.
  void QuitEventLoop() override {}

 private:
  String path_;
};

}  // namespace

std::unique_ptr<TApplicationDriver> MakeApplicationDriver(int& argc, char** argv) {
  return std::make_unique<ApplicationDriverWeb>(argc > 0 ? Utf8ToString(argv[0]) : String());
}
