// The test driver on Qt: QTest's key and mouse events to the widget that
// has the focus or stands at the point, the screen read back by grabbing
// the window as the offscreen platform paints it.

#include "Backend.h"
#include "TestDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QWidget>
#include <cerrno>
#include <cstring>

#include "FontQt.h"
#include "NativeQt.h"

namespace {

QWidget* KeyTarget() {
  if (QWidget* focus = QApplication::focusWidget()) return focus;
  return QApplication::activeWindow();
}

Qt::MouseButton QtButton(TMouseButton button) {
  switch (button) {
    case TMouseButton::mbLeft: return Qt::LeftButton;
    case TMouseButton::mbRight: return Qt::RightButton;
    case TMouseButton::mbMiddle: return Qt::MiddleButton;
  }
  return Qt::LeftButton;
}

// The widget standing at a point of the form's client area, and the point
// in that widget's own pixels.
std::pair<QWidget*, QPoint> WidgetAt(TForm& form, int x, int y) {
  QWidget* window = NativeWidget(form);
  QWidget* target = window->childAt(x, y);
  if (!target) target = window;
  return {target, target->mapFrom(window, QPoint(x, y))};
}

QPlainTextEdit* MemoWidget(TControl& memo) { return qobject_cast<QPlainTextEdit*>(NativeWidget(memo)); }

String SystemReason(int error) { return Utf8ToString(std::strerror(error)); }

}  // namespace

void PressKey(TKey key) {
  QWidget* target = KeyTarget();
  if (!target) return;
  switch (key) {
    case TKey::Tab: QTest::keyClick(target, Qt::Key_Tab); break;
    case TKey::ShiftTab: QTest::keyClick(target, Qt::Key_Backtab, Qt::ShiftModifier); break;
    case TKey::Space: QTest::keyClick(target, Qt::Key_Space); break;
    case TKey::Enter: QTest::keyClick(target, Qt::Key_Return); break;
    case TKey::ShiftEnter: QTest::keyClick(target, Qt::Key_Return, Qt::ShiftModifier); break;
    case TKey::Escape: QTest::keyClick(target, Qt::Key_Escape); break;
  }
  QCoreApplication::processEvents();
}

namespace {

struct QtKey {
  int code;
  Qt::KeyboardModifiers modifiers;
  QString text;
};

QtKey QtKeyOf(TKey key) {
  switch (key) {
    case TKey::Tab: return {Qt::Key_Tab, Qt::NoModifier, "\t"};
    case TKey::ShiftTab: return {Qt::Key_Backtab, Qt::ShiftModifier, "\t"};
    case TKey::Space: return {Qt::Key_Space, Qt::NoModifier, " "};
    case TKey::Enter: return {Qt::Key_Return, Qt::NoModifier, "\r"};
    case TKey::ShiftEnter: return {Qt::Key_Return, Qt::ShiftModifier, "\r"};
    case TKey::Escape: return {Qt::Key_Escape, Qt::NoModifier, "\x1b"};
  }
  return {Qt::Key_Escape, Qt::NoModifier, "\x1b"};
}

// One key event to the widget with the focus then, marked repeated as the
// keyboard's auto-repeat marks its presses.
void SendKeyEvent(QEvent::Type type, TKey key, bool repeated) {
  QWidget* target = KeyTarget();
  if (!target) return;
  const QtKey k = QtKeyOf(key);
  QKeyEvent event(type, k.code, k.modifiers, k.text, repeated);
  QCoreApplication::sendEvent(target, &event);
  QCoreApplication::processEvents();
}

}  // namespace

void HoldKey(TKey key, int repeats) {
  PressHeldKey(key);
  RepeatHeldKey(key, repeats);
}

void PressHeldKey(TKey key) { SendKeyEvent(QEvent::KeyPress, key, false); }

void RepeatHeldKey(TKey key, int repeats) {
  for (int i = 0; i < repeats; ++i) SendKeyEvent(QEvent::KeyPress, key, true);
  SendKeyEvent(QEvent::KeyRelease, key, false);
}

void TypeCharacter(char16_t character) {
  // A key without a key code of its own, carrying the character as its text.
  if (QWidget* target = KeyTarget())
    QTest::sendKeyEvent(QTest::Click, target, Qt::Key_unknown, QString(QChar(character)), Qt::NoModifier);
  QCoreApplication::processEvents();
}

namespace {

// A window system routes no mouse input to a window that a modal box
// blocks; QTest's events, sent straight to a widget, would still reach it.
bool TakesMouseInput(QWidget* target) {
  QWidget* modal = QApplication::activeModalWidget();
  return !modal || modal == target->window() || modal->isAncestorOf(target);
}

}  // namespace

void Click(TForm& form, int x, int y, TMouseButton button, bool shift) {
  const auto [target, point] = WidgetAt(form, x, y);
  if (!TakesMouseInput(target)) return;
  // QTest delivers the press and release at once; the storm tests decide
  // themselves how often the event loop turns.
  QTest::mouseClick(target, QtButton(button), shift ? Qt::ShiftModifier : Qt::NoModifier, point);
}

void DoubleClick(TForm& form, int x, int y) {
  const auto [target, point] = WidgetAt(form, x, y);
  if (!TakesMouseInput(target)) return;
  // QTest's double click is the second press alone, marked as a double
  // click; the release that ends it, as a mouse's, is the driver's (without
  // it a button stays down and the second click never comes).
  QTest::mouseClick(target, Qt::LeftButton, {}, point);
  QTest::mouseDClick(target, Qt::LeftButton, {}, point);
  QTest::mouseRelease(target, Qt::LeftButton, {}, point);
}

void ShowAndActivate(TForm& form) {
  form.Show();
  QWidget* widget = NativeWidget(form);
  widget->activateWindow();
  (void)QTest::qWaitForWindowExposed(widget);
  (void)QTest::qWaitForWindowActive(widget);
  QCoreApplication::processEvents();
}

bool WindowShown(TForm& form) {
  QWidget* widget = NativeWidget(form);
  return widget && widget->isVisible();
}

bool QuitRequested() { return QCoreApplication::closingDown(); }

bool AcceptsInput(TForm& form) {
  QWidget* widget = NativeWidget(form);
  return widget && widget->isEnabled() && !QApplication::activeModalWidget();
}

TScreenArea ReadScreen(TForm& form, int left, int top, int width, int height) {
  const QImage shown =
      NativeWidget(form)->grab(QRect(left, top, width, height)).toImage().convertToFormat(QImage::Format_RGB32);
  TScreenArea area{left, top, width, height, {}};
  area.Pixels.reserve(std::size_t(width * height));
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const QRgb pixel = x < shown.width() && y < shown.height() ? shown.pixel(x, y) : 0;
      area.Pixels.push_back(RGBColor(qRed(pixel), qGreen(pixel), qBlue(pixel)));
    }
  return area;
}

String ControlText(TForm&, TControl& control) {
  QWidget* widget = NativeWidget(control);
  if (auto* memo = qobject_cast<QPlainTextEdit*>(widget)) {
    String text = FromQString(memo->toPlainText());
    String joined;
    for (char16_t c : text) {
      if (c == u'\n' || c == u'\u2029') joined += u"\r\n";
      else joined += c;
    }
    return joined;
  }
  if (auto* button = qobject_cast<QAbstractButton*>(widget)) return FromQString(button->text());
  return String();
}

String FocusedControl(TForm& form, const TFormDescription& description) {
  QWidget* focus = QApplication::focusWidget();
  if (!focus) return String();
  for (const TComponentDescription& component : description.Components) {
    if (component.TabOrder < 0) continue;
    if (NativeWidget(form.Find<TControl>(component.Name)) == focus) return component.Name;
  }
  return String();
}

bool TextSelected(TForm&, TControl& memo) { return MemoWidget(memo)->textCursor().hasSelection(); }

int FirstVisibleLine(TForm&, TControl& memo) { return MemoWidget(memo)->verticalScrollBar()->value(); }

void ScrollToCaret(TForm&, TControl& memo) { MemoWidget(memo)->ensureCursorVisible(); }

bool RunUntil(const std::function<bool()>& condition, int limitMs) {
  QElapsedTimer clock;
  clock.start();
  while (!condition()) {
    if (clock.elapsed() > limitMs) return false;
    QTest::qWait(10);
  }
  return true;
}

void RunFor(int milliseconds) { QTest::qWait(milliseconds); }

void ProcessEvents() {
  QCoreApplication::processEvents();
  QCoreApplication::sendPostedEvents();
  QCoreApplication::processEvents();
}

String MissingFileReason() { return SystemReason(ENOENT); }
String FolderAsFileReason() { return SystemReason(EISDIR); }

TBounds WindowBounds(TForm&, TControl& control) {
  if (QWidget* widget = NativeWidget(control)) {
    const QRect r = widget->geometry();
    return {r.x(), r.y(), r.width(), r.height()};
  }
  return {control.Left(), control.Top(), control.Width(), control.Height()};
}

TBounds OuterSize(TForm& form) {
  const QSize size = NativeWidget(form)->frameGeometry().size();
  return {0, 0, size.width(), size.height()};
}

TBounds ClientSize(TForm& form) {
  const QSize size = NativeWidget(form)->size();
  return {0, 0, size.width(), size.height()};
}

String WindowCaption(TForm& form) { return FromQString(NativeWidget(form)->windowTitle()); }

int ControlFontHeight(TForm&, TControl& control) { return NativeWidget(control)->font().pixelSize(); }

TBounds TextExtent(const TFont& font, const String& text) {
  return {0, 0, TextWidth(font, text), MeasureTextCell(font).Height()};
}

void RepaintWindow(TForm& form) {
  NativeWidget(form)->update();
  QCoreApplication::processEvents();
}
