// Error boxes on Qt: a timer that runs in the box's own modal loop finds
// the active modal QMessageBox, records it and clicks its OK button. A box
// raised meanwhile becomes the active modal one; Qt fires no timer again
// while its own handler runs, so each box being answered has a timer of
// its own that looks for the next.

#include "ErrorBoxWatcher.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>

struct ErrorBoxWatcher::Impl {
  explicit Impl(ErrorBoxWatcher& watcher) : watcher(watcher) { WatchWith(timer); }

  void WatchWith(QTimer& watching) {
    QObject::connect(&watching, &QTimer::timeout, [this] { Poll(); });
    watching.start(20);
  }

  // A box being answered, with the number of its record.
  struct Answering {
    QPointer<QMessageBox> box;
    std::size_t record;
  };

  void Poll() {
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    // A box is answered once it is active, as a user meets it: confirmed
    // before its activation has arrived, the activation would come after
    // it had closed, and take the focus from the window beneath.
    if (!box || !box->isVisible() || Find(box) || QApplication::activeWindow() != box) return;
    const QPointer<QWidget> parent = box->parentWidget();
    // The box stays open while WhileOpen runs its own event loop.
    answering.push_back({box, watcher.Add(Record(*box, parent))});
    if (watcher.WhileOpen) {
      QTimer raisedMeanwhile;
      WatchWith(raisedMeanwhile);
      watcher.WhileOpen();
    }
    answering.pop_back();
    if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
    else box->done(0);
    // A window manager gives the activation back to the window a closed box
    // sat on; the offscreen platform has none, so the watcher does it.
    if (parent && parent->isVisible() && !QApplication::activeWindow())
      QTimer::singleShot(0, parent, [parent] { parent->window()->activateWindow(); });
  }

  SeenBox Record(const QMessageBox& box, const QPointer<QWidget>& parent) const {
    const QString owner = parent && parent->isVisible() ? parent->window()->windowTitle() : QString();
    SeenBox record{Text(box.text()), Text(box.windowTitle()), box.icon() == QMessageBox::Critical,
                   int(box.buttons().size()), Text(owner)};
    record.OwnerBox = parent ? IndexOf(parent->window()) : -1;
    return record;
  }

  const Answering* Find(const QWidget* widget) const {
    for (const Answering& a : answering)
      if (a.box == widget) return &a;
    return nullptr;
  }

  // The index in Seen() of a box being answered, or -1.
  int IndexOf(const QWidget* widget) const {
    const Answering* a = Find(widget);
    return a ? watcher.SeenIndex(a->record) : -1;
  }

  static String Text(const QString& text) {
    return String(reinterpret_cast<const char16_t*>(text.utf16()), std::size_t(text.size()));
  }

  ErrorBoxWatcher& watcher;
  QTimer timer;
  // Outermost first: each further one was raised from the loop of the one before.
  std::vector<Answering> answering;
};

ErrorBoxWatcher::ErrorBoxWatcher() : impl_(std::make_unique<Impl>(*this)) {}
ErrorBoxWatcher::~ErrorBoxWatcher() = default;

int ErrorBoxWatcher::OpenBoxes() const {
  int open = 0;
  for (const QWidget* window : QApplication::topLevelWidgets())
    if (qobject_cast<const QMessageBox*>(window) && window->isVisible()) ++open;
  return open;
}

int ErrorBoxWatcher::FocusedBox() const {
  const QWidget* focus = QApplication::focusWidget();
  return focus && focus->window()->isVisible() ? impl_->IndexOf(focus->window()) : -1;
}

// Offscreen windows have no stacking order of their own: the platform
// raises the window it activates.
int ErrorBoxWatcher::TopBox() const { return impl_->IndexOf(QApplication::activeWindow()); }

bool ErrorBoxWatcher::BoxAcceptsInput(int index) const {
  for (const Impl::Answering& a : impl_->answering)
    if (index >= 0 && SeenIndex(a.record) == index) return a.box && a.box->isVisible() && a.box == QApplication::activeModalWidget();
  return false;
}
