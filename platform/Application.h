#pragma once

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "Form.h"
#include "String.h"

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

  // Shows the main form and delivers events until it is closed.
  void Run();

  // The default error report: one modal box with the message (and a final
  // period, see ErrorBoxText), the title as caption, an OK button and the
  // stop icon, owned by the active window.
  void ShowException(const std::exception& error);
  // Runs the action at once when no error box is open, else once the last
  // open one is confirmed: the main form is shown only after a start-up
  // error has been read.
  void WhenNoErrorBox(std::function<void()> action);

  // The executable's file name without folder, cut at its first ".", every
  // character after the first in lower case.
  const String& Title() const { return title_; }

  TForm* MainForm() const { return forms_.empty() ? nullptr : forms_.front().get(); }

  struct Impl;
  Impl& Native() { return *impl_; }
  // Frees the backend's part; defined by the backend, where Impl is complete.
  struct ImplDeleter {
    void operator()(Impl* impl) const;
  };

 private:
  std::unique_ptr<Impl, ImplDeleter> impl_;
  String title_;
  std::vector<std::unique_ptr<TForm>> forms_;
  int openErrorBoxes_ = 0;
  std::vector<std::function<void()>> afterErrorBoxes_;
};

// The one application object, set while it exists.
extern TApplication* Application;
