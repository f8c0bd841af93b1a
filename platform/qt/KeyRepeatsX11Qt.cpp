// X11's own headers define names (KeyPress, None) that Qt uses, so they
// are kept to this file.

#include <QGuiApplication>

#include "KeyRepeatsQt.h"

#include <X11/XKBlib.h>

// Without this, the X server reports each repeat as a release and a press
// with the same time, and Qt marks both as repeated only when the press has
// been read already as it handles the release: on a busy machine one in
// five was not, and the release clicked the button that a held Space keeps
// down. With XKB's detectable auto-repeat the server reports no release
// until the key is let go, and a press of a key that is down is a repeat.
void KeyRepeats::ReportRepeatsAsPresses() {
  auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
  if (!x11 || !x11->display()) return;
  Bool supported = False;
  XkbSetDetectableAutoRepeat(x11->display(), True, &supported);
}
