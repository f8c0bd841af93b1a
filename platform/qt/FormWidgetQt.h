#pragma once

// The form's top-level widget on Qt, which paints the form's own surface.
//
// [x] a plain top-level QWidget, which owns the taskbar entry
// [x] outer size set and read with the window manager's frame included
// [x] label and image painted by the form itself, beneath the child widgets
// [x] an overlay for what the form's canvas draws, wiped by every other repaint
// [x] mouse presses on the painted parts, Tab and Shift+Tab through the tab order

#include <QPointer>
#include <QRegion>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "Color.h"
#include "FormCanvasQt.h"
#include "PaintedParts.h"
#include "TabOrder.h"

class QPainter;

inline QRect ToQRect(const TRect& r) { return QRect(r.Left, r.Top, r.Width(), r.Height()); }

// Something the form widget paints on its own surface (a label, an image).
class TSurfacePart : public TPaintedPart {
 public:
  virtual void Paint(QPainter& painter) const = 0;
};

class FormWidget final : public QWidget {
 public:
  FormWidget(TColor color, FormOverlay& overlay, const TTabOrder<QWidget*>& tabOrder);

  void AddPart(TSurfacePart* part) { parts_.Add(part); }
  void RemovePart(TSurfacePart* part) { parts_.Remove(part); }
  // Repaints an area for a reason of its own (a new caption, a new bar):
  // what the canvas drew there is wiped.
  void Invalidate(const QRect& area);
  // Repaints an area only to show what the canvas has just drawn there.
  void ShowDrawn(const QRect& area);

  // Sets the outer size, frame included; kept while the frame's size is not
  // known yet and applied again once the window manager reports it.
  void SetOuterSize(std::optional<int> width, std::optional<int> height);
  QSize OuterSize() const;

  // Whether the form has been painted on screen since it was first shown.
  bool Painted() const { return painted_; }
  // Runs once after the first paint on screen (at once if that has
  // happened), unless the context object is gone by then.
  void AfterFirstPaint(QObject* context, std::function<void()> action);
  // Renders an area with the child widgets as the screen shows it. Neither
  // this nor any other grab() counts as a repaint of the surface.
  QImage Grab(const QRect& area);

  std::function<void()> OnClosed;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseDoubleClickEvent(QMouseEvent* event) override;
  void moveEvent(QMoveEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool focusNextPrevChild(bool next) override;

 private:
  bool PaintingOnScreen() const;
  QMargins FrameMargins() const;
  void ApplyOuterSize();
  void KeepOuterSize();
  void PressPart(QMouseEvent* event, bool isDouble);
  void FirstPainted();

  TColor color_;
  FormOverlay& overlay_;
  const TTabOrder<QWidget*>& tabOrder_;
  TPaintedParts<TSurfacePart> parts_;
  // Areas asked to repaint only to show new canvas drawings.
  QRegion drawnPending_;
  bool painted_ = false;
  std::vector<std::pair<QPointer<QObject>, std::function<void()>>> afterFirstPaint_;
  std::optional<int> outerWidth_, outerHeight_;
  QMargins appliedMargins_;
};
