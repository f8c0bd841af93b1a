#pragma once

#include <cstdint>
#include <exception>
#include <memory>
#include <vector>

#include <functional>

#include "Form.h"
#include "String.h"

class TApplicationDriver;
class TWinControl;

// The application object: platform initialisation, the forms, the event
// loop and the default error report.
class TApplication {
 public:
  // Initialises the platform. Exactly one exists, for the life of main().
  TApplication(int& argc, char** argv);
  ~TApplication();

  void Initialize();
  // When set, the main form owns the program's taskbar button.
  bool MainFormOnTaskBar = false;

  // Creates a form: the reference is assigned before the creation handler
  // runs, so that handler may use it. The first form created is the main one.
  template <class T>
  void CreateForm(T*& reference) {
    auto form = std::make_unique<T>();
    reference = form.get();
    TForm& created = *form;
    forms_.push_back(std::move(form));
    created.DoCreate();
  }

  // Shows the main form, once no error box of the start-up is open any
  // more, and delivers events until it is closed. Where the platform keeps
  // the event loop itself (a browser), it returns to the platform instead.
  void Run();
  // Ends the event loop; the main form's closing calls it.
  void Terminate();

  // The default error report: one modal box with the message (and a final
  // period, see ErrorBoxText), the title as caption, an OK button and the
  // stop icon, owned by the active window. Once it is confirmed the focus
  // goes back to the control that had it. The platform may return before
  // the box is confirmed.
  void ShowException(const std::exception& error);
  // Runs the action once no error box is open: at once when none is.
  void AfterErrorBoxes(std::function<void()> action);

  // The executable's file name without folder, cut at its first ".", every
  // character after the first in lower case.
  const String& Title() const { return title_; }

  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  TApplicationDriver& Driver() { return *driver_; }

 private:
  TWinControl* FocusedControl() const;
  void ErrorBoxConfirmed(TWinControl* focused);

  std::unique_ptr<TApplicationDriver> driver_;
  String title_;
  std::vector<std::unique_ptr<TForm>> forms_;
  int openErrorBoxes_ = 0;
  std::vector<std::function<void()>> afterErrorBoxes_;
};

// The one application object, set while it exists.
extern TApplication* Application;
