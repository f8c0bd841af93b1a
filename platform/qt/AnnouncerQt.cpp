// Texts said for a form whatever has the focus, on Qt through AT-SPI.
//
// From Qt 6.8 on, Qt has the event made for this: an announcement, which
// Orca (46 and later) says as it is, interrupting what it was saying when
// the announcement is assertive.
//
// Before, there is no such event, and the events that Orca would say for a
// control that has no focus do not serve: Qt 6.4's bridge sends a name or
// description change with the object where the new text belongs, so Orca
// has nothing to say, and a text inserted into a pane that has no focus is
// not spoken. What Orca does say of an object that has no focus is a
// notification shown: its role ("notification"), then its name. It leaves
// the role out for a notification inside a status bar, as the status of a
// program's window: so each form has an object of its own for this, a
// status bar with a notification in it, shown anew with each text as its
// name. Neither is among the form's children, so that the window's tree,
// its reading order and its flat review stay as they are, and neither is
// shown: they have no place on the screen. Orca says a notification
// interrupting whatever it was saying, so a newer digit replaces an older
// one that is still being spoken, and fast presses leave no queue.

#include "AnnouncerQt.h"

#include <QAccessible>
#include <QAccessibleInterface>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QtGlobal>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

namespace {

#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)

// An object of the announcer's, with no place on the screen and no focus.
class UnshownAccessible : public QAccessibleInterface {
 public:
  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = true;
    state.readOnly = true;
    return state;
  }
};

class NoteAccessible;

// The status bar that holds the notification; its parent is the form,
// which does not list it among its children.
class StatusAccessible final : public UnshownAccessible {
 public:
  StatusAccessible(QWidget* form, QAccessibleInterface* note) : form_(form), note_(note) {}
  QWindow* window() const override { return form_ ? form_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(form_.data()); }
  QAccessibleInterface* child(int index) const override { return index == 0 ? note_ : nullptr; }
  int childCount() const override { return 1; }
  int indexOfChild(const QAccessibleInterface* child) const override { return child == note_ ? 0 : -1; }
  QString text(QAccessible::Text) const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::StatusBar; }

 private:
  QPointer<QWidget> form_;
  QAccessibleInterface* note_;
};

// The notification, named by the text to be said.
class NoteAccessible final : public UnshownAccessible {
 public:
  explicit NoteAccessible(QWidget* form) : form_(form) {}
  void SetStatus(QAccessibleInterface* status) { status_ = status; }
  void SetName(const QString& name) { name_ = name; }
  QWindow* window() const override { return form_ ? form_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return status_; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QString text(QAccessible::Text t) const override { return t == QAccessible::Name ? name_ : QString(); }
  QAccessible::Role role() const override { return QAccessible::Notification; }

 private:
  QPointer<QWidget> form_;
  QAccessibleInterface* status_ = nullptr;
  QString name_;
};

#endif

// What a form has to say and has not handed to Qt yet, and, before Qt 6.8,
// the objects that say it.
struct Announcer {
  // The texts, each with the index of the child it is said for.
  std::vector<std::pair<std::size_t, QString>> pending;
  // Whether the event being handled has handed over texts already.
  bool inEvent = false;
  std::unique_ptr<QTimer> quiet;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  NoteAccessible* note = nullptr;
  StatusAccessible* status = nullptr;
#endif
};

std::map<const QWidget*, Announcer>& Announcers() {
  static std::map<const QWidget*, Announcer> announcers;
  return announcers;
}

// Qt's registry of accessible objects lets go of them with their form.
void Forget(const QWidget* form) {
  const auto found = Announcers().find(form);
  if (found == Announcers().end()) return;
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(found->second.note));
  QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(found->second.status));
#endif
  Announcers().erase(found);
}

Announcer& AnnouncerOf(QWidget* form) {
  const auto found = Announcers().find(form);
  if (found != Announcers().end()) return found->second;
  Announcer& announcer = Announcers()[form];
#if QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
  announcer.note = new NoteAccessible(form);
  announcer.status = new StatusAccessible(form, announcer.note);
  announcer.note->SetStatus(announcer.status);
  QAccessible::registerAccessibleInterface(announcer.note);
  QAccessible::registerAccessibleInterface(announcer.status);
#endif
  QObject::connect(form, &QObject::destroyed, [form] { Forget(form); });
  return announcer;
}

void Say(QWidget* form, const QString& text) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
  QAccessibleAnnouncementEvent event(form, text);
  // Assertive: Orca interrupts what it is saying, an older digit among it.
  event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
  QAccessible::updateAccessibility(&event);
#else
  Announcer& announcer = AnnouncerOf(form);
  announcer.note->SetName(text);
  QAccessibleEvent event(announcer.note, QAccessible::ObjectShow);
  QAccessible::updateAccessibility(&event);
#endif
}

void SayWaiting(QWidget* form) {
  const auto found = Announcers().find(form);
  if (found == Announcers().end() || found->second.pending.empty()) return;
  QStringList texts;
  for (const auto& waiting : found->second.pending) texts.append(waiting.second);
  found->second.pending.clear();
  const QString said = texts.join(QStringLiteral(". "));
  Say(form, said);
}

// Whether a text for that child waits already: then the new one comes from a
// newer event, though the event loop has not turned between them. Qt's AT-SPI
// bridge holds each key for the screen reader and, when the screen reader is
// late, hands the keys it holds over together, so that two presses are
// handled in one turn: their digits must not be said together.
bool WaitsFor(const Announcer& announcer, std::size_t child) {
  return std::any_of(announcer.pending.begin(), announcer.pending.end(),
                     [child](const auto& waiting) { return waiting.first == child; });
}

}  // namespace

void AnnounceForForm(QWidget* form, std::size_t child, const QString& text) {
  if (!form || text.isEmpty()) return;
  Announcer& announcer = AnnouncerOf(form);
  if (!announcer.inEvent || WaitsFor(announcer, child)) {
    // A newer event: what the older ones left unsaid is stale.
    announcer.pending.clear();
    announcer.inEvent = true;
    QTimer::singleShot(0, form, [form] {
      const auto found = Announcers().find(form);
      if (found != Announcers().end()) found->second.inEvent = false;
    });
  }
  announcer.pending.emplace_back(child, text);
  WaitForQuiet(announcer.quiet, form, [form] { SayWaiting(form); });
}

void WaitForQuiet(std::unique_ptr<QTimer>& quiet, QObject* form, std::function<void()> tell) {
  if (!quiet) {
    quiet = std::make_unique<QTimer>();
    quiet->setSingleShot(true);
    quiet->setInterval(AnnouncerQuietMilliseconds);
    QObject::connect(quiet.get(), &QTimer::timeout, form, std::move(tell));
  }
  quiet->start();
}

void AnnounceWaitingTexts() {
  for (auto& [form, announcer] : Announcers()) {
    if (announcer.quiet) announcer.quiet->stop();
    SayWaiting(const_cast<QWidget*>(form));
  }
}
