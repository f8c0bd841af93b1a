#pragma once

#include <cstddef>
#include <functional>
#include <memory>

class QObject;
class QString;
class QTimer;
class QWidget;

// Has screen readers say a text for a child of a form widget now, whatever
// has the focus. The texts handed over while the program handles one event
// (a press: its digit, then its fragment) are said together, in their
// order; they replace whatever of the form was said before and is still
// being spoken.
void AnnounceForForm(QWidget* form, std::size_t child, const QString& text);

// How long the texts wait for a newer press before they are handed to Qt.
// Orca lets go of a notification that comes while its queue of events is
// long (a key held down, fast presses, each key's echo in it): a text handed
// over only once the presses pause is the one that is said, the last digit,
// and the older ones are never handed over.
constexpr int AnnouncerQuietMilliseconds = 150;

// Starts the form's wait for its changes to pause again, made in `quiet` at
// the first call; `tell` runs once they have paused that long.
void WaitForQuiet(std::unique_ptr<QTimer>& quiet, QObject* form, std::function<void()> tell);

// Hands over at once what every form has waiting: an error box about to open
// comes after the digit of the press that opened it, not in its middle.
void AnnounceWaitingTexts();
