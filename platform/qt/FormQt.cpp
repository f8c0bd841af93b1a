#include "FormQt.h"

#include <QBackingStore>
#include <QCloseEvent>
#include <QFile>
#include <QIcon>
#include <QImageReader>
#include <QMouseEvent>
#include <QPixmap>
#include <QPainter>
#include <QWindow>
#include <algorithm>

#include "AccessibleQt.h"
#include "ColorQt.h"
#include "FontQt.h"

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
  for (const SurfaceItem* item : items_.All()) {
    const QRect bounds = ToQRect(item->Bounds());
    if (!area.intersects(bounds)) continue;
    painter.save();
    painter.setClipRect(bounds, Qt::IntersectClip);
    item->Paint(painter);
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

void FormWidget::PressItem(QMouseEvent* event, bool isDouble) {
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
  items_.MouseDown(button, shift, position.x(), position.y());
}

void FormWidget::mousePressEvent(QMouseEvent* event) { PressItem(event, false); }

void FormWidget::mouseDoubleClickEvent(QMouseEvent* event) { PressItem(event, true); }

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

TForm::Impl::Impl(const TFormDescription& description) : caption(description.Caption), color(description.Color) {}

void TForm::Impl::AddFocusable(int order, QWidget* widget) {
  widget->setFocusPolicy(Qt::StrongFocus);
  tabOrder.Add(order, widget);
}

namespace {

// The icon's images are compiled into the executable as Qt resources under
// :/icons/, one PNG file for each size. Reading them as PNG, without format
// detection, keeps the image reader from loading every image plugin on the
// system to ask whether it reads PNG too.
QIcon WindowIcon(const String& name) {
  QIcon icon;
  for (const int size : {16, 32}) {
    const QString file = QStringLiteral(":/icons/%1-%2.png").arg(ToQString(name)).arg(size);
    // An executable built without the icon's resources (a test's) shows no icon.
    if (!QFile::exists(file)) continue;
    QImageReader reader(file, "png");
    reader.setAutoDetectImageFormat(false);
    icon.addPixmap(QPixmap::fromImage(reader.read()));
  }
  return icon;
}

}  // namespace

void TForm::ImplDeleter::operator()(Impl* impl) const { delete impl; }

std::unique_ptr<TForm::Impl, TForm::ImplDeleter> TForm::MakeImpl(TForm& form,
                                                                 const TFormDescription& description) {
  InstallFormAccessibility();
  std::unique_ptr<Impl, ImplDeleter> impl(new Impl(description));
  impl->widget = std::make_unique<FormWidget>(impl->color, impl->overlay, impl->tabOrder);
  FormWidget& widget = *impl->widget;
  const TScaling& scaling = form.Scaling();
  widget.setWindowTitle(ToQString(impl->caption));
  if (!description.Icon.empty()) widget.setWindowIcon(WindowIcon(description.Icon));
  widget.setFont(ToQFont(scaling.FormFont()));
  widget.resize(scaling.Length(description.ClientWidth), scaling.Length(description.ClientHeight));
  impl->canvas = std::make_unique<TCanvas>(std::make_unique<FormCanvasDriverQt>(widget, impl->overlay));
  impl->canvas->Font = scaling.FormFont();
  impl->canvas->Brush.Color = impl->color;
  return impl;
}

void TForm::FinishBuilding() {
  // No control is preselected, so the first in tab order gets the focus when
  // the window first becomes active.
  if (QWidget* first = impl_->tabOrder.First()) first->setFocus(Qt::OtherFocusReason);
}

TForm::~TForm() = default;

const String& TForm::Caption() const { return impl_->caption; }
int TForm::Width() const { return impl_->widget->OuterSize().width(); }
int TForm::Height() const { return impl_->widget->OuterSize().height(); }
void TForm::SetWidth(int width) { impl_->widget->SetOuterSize(width, std::nullopt); }
void TForm::SetHeight(int height) { impl_->widget->SetOuterSize(std::nullopt, height); }
int TForm::ClientWidth() const { return impl_->widget->width(); }
int TForm::ClientHeight() const { return impl_->widget->height(); }
TColor TForm::Color() const { return impl_->color; }
TCanvas& TForm::Canvas() { return *impl_->canvas; }
void TForm::Show() { impl_->widget->show(); }
void TForm::Close() { impl_->widget->close(); }
bool TForm::Visible() const { return impl_->widget->isVisible(); }
