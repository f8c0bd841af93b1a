#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "Canvas.h"
#include "Component.h"
#include "Font.h"
#include "FormDescription.h"
#include "Object.h"
#include "Scaling.h"

class TFormDriver;

// A top-level window built from its stored description. It owns every
// component the description lists, for its whole life.
class TForm : public TComponent {
 public:
  explicit TForm(const TFormDescription& description);
  ~TForm() override;
  TForm(const TForm&) = delete;
  TForm& operator=(const TForm&) = delete;

  const String& Caption() const { return description_.Caption; }
  // The outer size of the window, frame included.
  int Width() const;
  int Height() const;
  void SetWidth(int width);
  void SetHeight(int height);
  int ClientWidth() const;
  int ClientHeight() const;
  const TFont& Font() const { return scaling_.FormFont(); }
  TColor Color() const { return description_.Color; }
  // How the description's bounds and fonts are fitted to this screen.
  const TScaling& Scaling() const { return scaling_; }

  // The window's own client surface, used straight away: nothing drawn on
  // it is kept, and any repaint of an area wipes what was drawn there. The
  // windowed controls are cut out of it; the label and the image are not.
  // Its font starts as a copy of the form's font, its brush is the form's
  // colour, and both keep what they are set to.
  TCanvas& Canvas();

  void Show();
  void Close();
  bool Visible() const;
  // The backend calls it once the form's window has closed, by the user or
  // by Close(). Closing the main form ends the event loop.
  void Closed();

  // The component of that name and class; throws if the description has none.
  template <class T>
  T& Find(const String& name) const {
    for (const auto& component : components_)
      if (component->Name() == name)
        if (auto* found = dynamic_cast<T*>(component.get())) return *found;
    throw std::logic_error("form description lacks a component: " + StringToUtf8(name));
  }

  // Every component, in the order of the description.
  const std::vector<std::unique_ptr<TComponent>>& Components() const { return components_; }

  // Runs the creation handler through the default error report. The
  // application calls it once, after the form is constructed.
  void DoCreate();

  TFormDriver& Driver() const { return *driver_; }
  // The backend's own class of the driver, for the backend's other parts.
  struct Impl;
  Impl& Native();

 protected:
  // Binds the events that the description names to the handlers the form
  // publishes under those names. A timer is armed as its handler is bound.
  void BindEvents(const std::map<String, TEventHandler>& handlers);

 private:
  const TFormDescription& description_;
  TScaling scaling_;
  std::unique_ptr<TFormDriver> driver_;
  std::vector<std::unique_ptr<TComponent>> components_;
  TNotifyEvent onCreate_;
};
