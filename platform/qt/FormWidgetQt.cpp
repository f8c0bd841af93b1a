#include "FormWidgetQt.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWindow>
#include <algorithm>

#include "ColorQt.h"

FormWidget::FormWidget(TColor color, FormOverlay& overlay, const TTabOrder<QWidget*>& tabOrder)
    : color_(color), overlay_(overlay), tabOrder_(tabOrder) {
  // Resizing repaints only what it uncovers, so drawings outside that area
  // stay until something else repaints over them.
  setAttribute(Qt::WA_StaticContents);
  setAttribute(Qt::WA_OpaquePaintEvent);
  setFocusPolicy(Qt::NoFocus);
}

void FormWidget::Invalidate(const QRect& area) {
  overlay_.Wipe(area);
  update(area);
}

void FormWidget::ShowDrawn(const QRect& area) {
  drawnPending_ += area;
  update(area);
}

QMargins FormWidget::FrameMargins() const {
  const QWindow* window = windowHandle();
  return window && isVisible() ? window->frameMargins() : QMargins();
}

void FormWidget::SetOuterSize(std::optional<int> width, std::optional<int> height) {
  if (width) outerWidth_ = width;
  if (height) outerHeight_ = height;
  ApplyOuterSize();
}

void FormWidget::ApplyOuterSize() {
  const QMargins frame = FrameMargins();
  appliedMargins_ = frame;
  const int clientWidth = outerWidth_ ? *outerWidth_ - frame.left() - frame.right() : width();
  const int clientHeight = outerHeight_ ? *outerHeight_ - frame.top() - frame.bottom() : height();
  resize(std::max(clientWidth, 0), std::max(clientHeight, 0));
}

QSize FormWidget::OuterSize() const {
  const QMargins frame = FrameMargins();
  return size().grownBy(frame);
}

void FormWidget::AfterFirstPaint(QObject* context, std::function<void()> action) {
  if (painted_)
    action();
  else
    afterFirstPaint_.emplace_back(context, std::move(action));
}

QImage FormWidget::Grab(const QRect& area) { return grab(area).toImage(); }

// A paint for the screen goes to the window's backing store; one for grab()
// or render() is redirected elsewhere and changes nothing on screen.
bool FormWidget::PaintingOnScreen() const {
  QBackingStore* store = backingStore();
  return store && redirected(nullptr) == store->paintDevice();
}

void FormWidget::paintEvent(QPaintEvent* event) {
  const QRegion area = event->region();
  const bool onScreen = PaintingOnScreen();
  if (onScreen) {
    // Everything repainted for another reason than showing a new drawing
    // loses what the canvas drew there.
    overlay_.Wipe(area - drawnPending_);
    drawnPending_ -= area;
  }
  QPainter painter(this);
  painter.fillRect(event->rect(), ToQColor(color_));
  for (const TSurfacePart* part : parts_.All()) {
    const QRect bounds = ToQRect(part->Bounds());
    if (!area.intersects(bounds)) continue;
    painter.save();
    painter.setClipRect(bounds, Qt::IntersectClip);
    part->Paint(painter);
    painter.restore();
  }
  overlay_.Paint(painter, area);
  painter.end();
  if (onScreen && !painted_) FirstPainted();
}

void FormWidget::FirstPainted() {
  painted_ = true;
  // Queued, so that they run after this paint has reached the screen.
  for (auto& [context, action] : afterFirstPaint_)
    if (context) QMetaObject::invokeMethod(context, std::move(action), Qt::QueuedConnection);
  afterFirstPaint_.clear();
}

void FormWidget::PressPart(QMouseEvent* event, bool isDouble) {
  TMouseButton button;
  switch (event->button()) {
    case Qt::LeftButton: button = TMouseButton::mbLeft; break;
    case Qt::RightButton: button = TMouseButton::mbRight; break;
    case Qt::MiddleButton: button = TMouseButton::mbMiddle; break;
    default: return;
  }
  const Qt::KeyboardModifiers modifiers = event->modifiers();
  TShiftState shift;
  shift.Shift = modifiers.testFlag(Qt::ShiftModifier);
  shift.Ctrl = modifiers.testFlag(Qt::ControlModifier);
  shift.Alt = modifiers.testFlag(Qt::AltModifier);
  shift.Double = isDouble;
  const QPoint position = event->position().toPoint();
  parts_.MouseDown(button, shift, position.x(), position.y());
}

void FormWidget::mousePressEvent(QMouseEvent* event) { PressPart(event, false); }

void FormWidget::mouseDoubleClickEvent(QMouseEvent* event) { PressPart(event, true); }

// The window manager reports its frame only after the window is mapped; the
// outer size asked for is kept by resizing the client area once it does.
void FormWidget::moveEvent(QMoveEvent* event) {
  QWidget::moveEvent(event);
  KeepOuterSize();
}

void FormWidget::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  KeepOuterSize();
}

void FormWidget::KeepOuterSize() {
  if ((outerWidth_ || outerHeight_) && FrameMargins() != appliedMargins_) ApplyOuterSize();
}

void FormWidget::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  // Qt repaints a resized window whole, but what stays inside it has not
  // changed, so only the uncovered part counts as repainted.
  if (isVisible()) drawnPending_ += QRect(QPoint(), event->oldSize().boundedTo(event->size()));
  KeepOuterSize();
}

void FormWidget::closeEvent(QCloseEvent* event) {
  event->accept();
  if (OnClosed) OnClosed();
}

// Tab and Shift+Tab from any control of the form end here: the controls
// pass them up to their window.
bool FormWidget::focusNextPrevChild(bool next) {
  QWidget* target = tabOrder_.Next(focusWidget(), !next);
  if (!target) return false;
  target->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
  return true;
}
