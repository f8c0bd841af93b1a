#pragma once

// The Qt objects behind the layer's components, for tests and tools that
// drive the backend directly. Program code never uses these.

class QTimer;
class QWidget;
class TControl;
class TForm;
class TTimer;

QWidget* NativeWidget(TForm& form);
// The widget of a windowed control; null for a label or an image, which
// the form paints on its own surface.
QWidget* NativeWidget(TControl& control);
QTimer* NativeTimer(TTimer& timer);
