#pragma once

#include <cstddef>
#include <memory>

#include "String.h"

class TAccessibleChildren;
class TComponent;
class TControl;
class TForm;

// What screen readers are told of a form and its controls. The texts are
// the program's; a backend hands them to the system's accessibility
// interfaces, where the form is a window named by its caption, windowed
// controls are the system's own controls, and the labels and images the
// form paints are objects of the form that never take the focus. Which
// children the window has, in which order, what each was last told and
// which child a point falls on is decided once, in AccessibleChildren.h.

// The name screen readers read for a control: the one the program gave it,
// else for a label the caption it shows; else empty, which leaves a button
// or a check box named by its caption.
String AccessibleNameOf(const TControl& control);

// What a screen reader is told a control that the form paints itself is: a
// label's text or an image. None for a windowed control, which the system
// describes itself.
enum class TPaintedRole { None, Text, Graphic };
TPaintedRole PaintedRoleOf(const TComponent& component);

// Which of a control's texts differ from what screen readers were told.
struct TAccessibleChanges {
  bool Name = false, Description = false;
  bool Any() const { return Name || Description; }
};

// Makes the form's controls known to screen readers as the children of its
// window. The form calls it once, when all its components exist.
void ExposeToScreenReaders(TForm& form);

// Takes the present names, descriptions and places of every control of
// the control's form for screen readers, and announces each name or
// description that differs from what they were told before: one control's
// change may change what another tells (a bar drawn on the chart changes
// the counts that the button describes too). Nothing for a control of a
// form that is not exposed yet.
void AnnounceAccessibleChange(TControl& control);

// What screen readers say of an announced control's new content: a
// label's caption; a memo's name and its first line that is not blank, as
// its whole text would take minutes to hear and the rest is found by Tab.
String SpokenContentOf(const TControl& control);

// Has screen readers say an announced control's new content now, in place
// of whatever of its form was handed over before and is not spoken yet, so
// that fast presses leave no queue of stale digits. Said again also when it
// is the same as before: a digit drawn twice is heard twice. Nothing for a
// control that is not announced or of a form that is not exposed yet.
void SpeakContent(TControl& control);

// Lets go of a control that is going: screen readers still asking about it
// get what they were told last, and nothing reaches the control any more.
void ForgetAccessible(const TControl& control);

// The backend hands the children to the system: see Backend.h.
