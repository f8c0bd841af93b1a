#pragma once

class QString;
class QWidget;

// Has screen readers say a text for a form widget now, whatever has the
// focus. The texts handed over while the program handles one event (a
// press: its digit, then its fragment) are said together, in their order;
// they replace whatever of the form was said before and is still being
// spoken.
void AnnounceForForm(QWidget* form, const QString& text);
