#pragma once

#include "String.h"

class TComponent;
class TControl;
class TForm;

// What screen readers are told of a form and its controls. The texts are
// the program's; a backend hands them to the system's accessibility
// interfaces, where the form is a window named by its caption, windowed
// controls are the system's own controls, and the labels and images the
// form paints are objects of the form that never take the focus.

// The name screen readers read for a control: the one the program gave it,
// else for a label the caption it shows; else empty, which leaves a button
// or a check box named by its caption.
String AccessibleNameOf(const TControl& control);

// What a screen reader is told a control that the form paints itself is: a
// label's text or an image. None for a windowed control, which the system
// describes itself.
enum class TPaintedRole { None, Text, Graphic };
TPaintedRole PaintedRoleOf(const TComponent& component);

// Backend: makes the form's labels and images known to screen readers, in
// the order of its description. The form calls it once, when all its
// components exist.
void ExposeToScreenReaders(TForm& form);

// Backend: hands screen readers a control's present name, description and
// place, and announces the name or the description where it differs from
// what they were told before.
void AnnounceAccessibleChange(TControl& control);
