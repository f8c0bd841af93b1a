#pragma once

#include <functional>

#include "Component.h"
#include "Rect.h"

// A component with a place on the form, in the form's client pixels. The
// place is fixed to the form's top-left corner: resizing the form moves and
// resizes no control.
class TControl : public TComponent {
 public:
  // Stands where the description puts it, scaled to the owner's screen.
  TControl(TForm& owner, const TComponentDescription& description);
  // Lets screen readers go of it (ForgetAccessible in Accessible.h).
  ~TControl() override;

  int Left() const { return left_; }
  int Top() const { return top_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  TRect Bounds() const { return {left_, top_, left_ + width_, top_ + height_}; }

  // What screen readers are told of the control beyond what it shows (see
  // Accessible.h). The name is empty until the program sets one; setting a
  // new one announces it. The description is what the function the program
  // gives returns, asked again whenever the control's content changes (an
  // image's drawing, say); empty without one.
  const String& AccessibleName() const { return accessibleName_; }
  String AccessibleDescription() const { return describe_ ? describe_() : String(); }
  void SetAccessibleName(const String& name);
  void SetAccessibleDescription(std::function<String()> describe);
  // Whether screen readers say the control's new content as it comes,
  // wherever the focus is (SpeakContent in Accessible.h). Off until the
  // program turns it on.
  bool Announced() const { return announced_; }
  void SetAnnounced(bool announced) { announced_ = announced; }

 protected:
  // A control that sizes itself to its content records its new size here.
  void SetBoundsRecord(int left, int top, int width, int height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
  }

 private:
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  String accessibleName_;
  std::function<String()> describe_;
  bool announced_ = false;
};
