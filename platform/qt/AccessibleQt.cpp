// What screen readers are told, on Qt: AT-SPI through Qt's accessibility.
//
// [x] the form widget is a window (a "frame"), named by its caption, whose
//     children are the form's in their order (AccessibleChildren.h): its
//     windowed controls' widgets and its painted parts
// [x] a painted part is an object of its own: a label named by its digit,
//     an image with its name and description; neither takes the focus
// [x] a windowed control's name and description set on its widget
// [x] name and description changes announced as Qt's change events, once
//     the form's changes pause, after the texts said for the form
// [x] a point's child found by the layer's rule
// [x] announced texts said whatever has the focus (AnnouncerQt.h)

#include "AccessibleQt.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "Accessible.h"
#include "AnnouncerQt.h"
#include "AccessibleChildren.h"
#include "Backend.h"
#include "Control.h"
#include "FormQt.h"
#include "NativeQt.h"
#include "StringQt.h"

namespace {

// A label or an image, which the form paints on its own surface. It answers
// with what the child was told last, so that it never reaches back into a
// control that may be gone while the form is being destroyed.
//
// The chart also shows its name and description as its one line of text:
// Orca's flat review reads an object's text where it has one and only the
// name of one that has none, and a learner reviewing the window line by
// line is to hear the counts as a seeing one reads them off the bars.
class PaintedPartAccessible final : public QAccessibleInterface, public QAccessibleTextInterface {
 public:
  PaintedPartAccessible(QWidget* form, std::shared_ptr<const TAccessibleChildren> children, std::size_t index)
      : form_(form), children_(std::move(children)), index_(index) {}

  bool isValid() const override { return form_; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return form_ ? form_->window()->windowHandle() : nullptr; }
  QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(form_.data()); }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }

  QString text(QAccessible::Text t) const override {
    switch (t) {
      case QAccessible::Name: return ToQString(Told().Name());
      case QAccessible::Description: return ToQString(Told().Description());
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!form_) return {};
    const TRect bounds = Told().Bounds();
    return QRect(form_->mapToGlobal(QPoint(bounds.Left, bounds.Top)), QSize(bounds.Width(), bounds.Height()));
  }
  QAccessible::Role role() const override {
    return Told().Role() == TPaintedRole::Text ? QAccessible::StaticText : QAccessible::Graphic;
  }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !form_ || !form_->isVisible();
    state.readOnly = true;
    return state;
  }

  void* interface_cast(QAccessible::InterfaceType type) override {
    if (type == QAccessible::TextInterface && Told().Role() == TPaintedRole::Graphic)
      return static_cast<QAccessibleTextInterface*>(this);
    return nullptr;
  }

  // The text: the name, then the description; read only, without a caret
  // or a selection, every character where the whole part is.
  QString text(int start, int end) const override { return Line().mid(start, end - start); }
  int characterCount() const override { return int(Line().size()); }
  // One line: Qt's own answer would look for line breaks by the rectangles.
  QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int* start, int* end) const override {
    if (type != QAccessible::LineBoundary) return QAccessibleTextInterface::textAtOffset(offset, type, start, end);
    *start = 0;
    *end = characterCount();
    return Line();
  }
  QRect characterRect(int) const override { return rect(); }
  int offsetAtPoint(const QPoint&) const override { return 0; }
  void selection(int, int* start, int* end) const override { *start = *end = 0; }
  int selectionCount() const override { return 0; }
  void addSelection(int, int) override {}
  void removeSelection(int) override {}
  void setSelection(int, int, int) override {}
  int cursorPosition() const override { return 0; }
  void setCursorPosition(int) override {}
  void scrollToSubstring(int, int) override {}
  QString attributes(int, int* start, int* end) const override {
    *start = 0;
    *end = characterCount();
    return {};
  }

 private:
  const TAccessibleChild& Told() const { return (*children_)[index_]; }
  QString Line() const {
    const QString description = ToQString(Told().Description());
    const QString name = ToQString(Told().Name());
    return description.isEmpty() ? name : name + QStringLiteral(". ") + description;
  }

  QPointer<QWidget> form_;
  std::shared_ptr<const TAccessibleChildren> children_;
  std::size_t index_;
};

// One child of a form widget: a windowed control's widget, or a painted
// part's object.
struct NativeChild {
  QPointer<QWidget> widget;
  PaintedPartAccessible* part = nullptr;
};

// What a form widget's children are, in their order, and which of their
// changes are still to be told.
struct NativeForm {
  std::shared_ptr<const TAccessibleChildren> children;
  std::vector<NativeChild> natives;
  std::vector<TAccessibleChanges> untold;
  std::unique_ptr<QTimer> quiet;
};

std::map<const QWidget*, NativeForm>& NativeForms() {
  static std::map<const QWidget*, NativeForm> forms;
  return forms;
}

const NativeForm* NativeFormOf(const QWidget* form) {
  const auto found = NativeForms().find(form);
  return found == NativeForms().end() ? nullptr : &found->second;
}

QAccessibleInterface* InterfaceOf(const NativeChild& child) {
  if (child.part) return child.part;
  return child.widget ? QAccessible::queryAccessibleInterface(child.widget.data()) : nullptr;
}

// The form widget: a window whose children are the form's, in their order.
// Until the form has all its components and is exposed, Qt's own view of
// the widget answers.
class FormAccessible final : public QAccessibleWidget {
 public:
  explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

  int childCount() const override {
    const NativeForm* form = NativeFormOf(widget());
    return form ? int(form->natives.size()) : QAccessibleWidget::childCount();
  }

  QAccessibleInterface* child(int index) const override {
    const NativeForm* form = NativeFormOf(widget());
    if (!form) return QAccessibleWidget::child(index);
    return index >= 0 && std::size_t(index) < form->natives.size() ? InterfaceOf(form->natives[std::size_t(index)])
                                                                   : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const NativeForm* form = NativeFormOf(widget());
    if (!form || !child) return QAccessibleWidget::indexOfChild(child);
    const auto found = std::find_if(form->natives.begin(), form->natives.end(), [child](const NativeChild& native) {
      return native.part ? native.part == child : native.widget && native.widget == child->object();
    });
    return found == form->natives.end() ? -1 : int(found - form->natives.begin());
  }

  QAccessibleInterface* childAt(int x, int y) const override {
    const NativeForm* form = NativeFormOf(widget());
    if (!form) return QAccessibleWidget::childAt(x, y);
    const QPoint point = widget()->mapFromGlobal(QPoint(x, y));
    const std::optional<std::size_t> index = form->children->At(point.x(), point.y());
    return index ? InterfaceOf(form->natives[*index]) : nullptr;
  }
};

QAccessibleInterface* FormAccessibleFactory(const QString&, QObject* object) {
  if (auto* form = dynamic_cast<FormWidget*>(object)) return new FormAccessible(form);
  return nullptr;
}

// Sets a widget's description without Qt telling screen readers of it: Qt
// tells a change the moment it is set.
void SetDescriptionUntold(QWidget* widget, const QString& description) {
  const QAccessible::UpdateHandler telling = QAccessible::installUpdateHandler([](QAccessibleEvent*) {});
  widget->setAccessibleDescription(description);
  QAccessible::installUpdateHandler(telling);
}

// Hands a windowed control's texts to its widget, so that it answers with
// them at once; gives whether its description changed, to be told later.
// Qt announces each text it is given, changed or not, hence the checks.
bool HandTexts(QWidget* widget, const TAccessibleChild& child) {
  const QString name = ToQString(child.Name());
  const QString description = ToQString(child.Description());
  if (widget->accessibleName() != name) widget->setAccessibleName(name);
  if (widget->accessibleDescription() == description) return false;
  SetDescriptionUntold(widget, description);
  return true;
}

void Announce(PaintedPartAccessible* part, QAccessible::Event change) {
  QAccessibleEvent event(part, change);
  QAccessible::updateAccessibility(&event);
}

// The painted parts' objects live as long as their form widget; Qt's
// registry of descriptions lets go of them when it goes.
void ForgetNativeForm(QWidget* form) {
  const NativeForm* native = NativeFormOf(form);
  if (!native) return;
  for (const NativeChild& child : native->natives)
    if (child.part) QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(child.part));
  NativeForms().erase(form);
}

// Tells the changes that have waited for the form's changes to pause, the
// painted parts' and the widgets' descriptions, after the texts said for
// the form.
void TellChanges(QWidget* form) {
  const auto found = NativeForms().find(form);
  if (found == NativeForms().end()) return;
  NativeForm& native = found->second;
  const std::vector<TAccessibleChanges> untold = std::exchange(native.untold, {});
  if (untold.empty()) return;
  AnnounceWaitingTexts();
  for (std::size_t index = 0; index < untold.size(); ++index) {
    const NativeChild& child = native.natives[index];
    if (child.widget && untold[index].Description) {
      QAccessibleEvent event(child.widget.data(), QAccessible::DescriptionChanged);
      QAccessible::updateAccessibility(&event);
    }
    if (!child.part) continue;
    if (untold[index].Name) Announce(child.part, QAccessible::NameChanged);
    if (untold[index].Description) Announce(child.part, QAccessible::DescriptionChanged);
  }
}

}  // namespace

void InstallFormAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(FormAccessibleFactory);
    return true;
  }();
  (void)installed;
}

void ExposeNatively(TForm& form, std::shared_ptr<const TAccessibleChildren> children) {
  QWidget* widget = NativeWidget(form);
  NativeForm& native = NativeForms()[widget];
  native.children = children;
  for (std::size_t index = 0; index < children->Count(); ++index) {
    const TAccessibleChild& child = (*children)[index];
    NativeChild& entry = native.natives.emplace_back();
    if (child.Role() == TPaintedRole::None) {
      entry.widget = NativeWidget(*child.Control());
      HandTexts(entry.widget, child);
    } else {
      entry.part = new PaintedPartAccessible(widget, children, index);
      QAccessible::registerAccessibleInterface(entry.part);
    }
  }
  QObject::connect(widget, &QObject::destroyed, [widget] { ForgetNativeForm(widget); });
}

// Each press changes the digit's name, the chart's description and the
// button's. Told at once, while Space is held, their events fill Orca's (43)
// queue past the 50 at which it drops, as a flood, the announcement of an
// object that has no focus: the last digit went unsaid. So the changes are
// told once the form's changes pause, after the digit (AnnouncerQt.h): Orca
// 48 reads out a new description of the focused control whole, the
// button's ten counts, and told first they held back the digit. What the
// parts and the widgets answer when asked is current all along.
void AnnounceNatively(TForm& form, const TAccessibleChildren& children, std::size_t index,
                      TAccessibleChanges changes) {
  QWidget* widget = NativeWidget(form);
  const auto found = NativeForms().find(widget);
  if (found == NativeForms().end()) return;
  NativeForm& native = found->second;
  const NativeChild& child = native.natives[index];
  if (child.widget) {
    changes = {false, HandTexts(child.widget, children[index])};
  } else if (!child.part) {
    return;
  }
  if (!changes.Any()) return;
  native.untold.resize(native.natives.size());
  native.untold[index].Name |= changes.Name;
  native.untold[index].Description |= changes.Description;
  WaitForQuiet(native.quiet, widget, [widget] { TellChanges(widget); });
}

void AnnounceWaitingChanges() {
  for (auto& [widget, native] : NativeForms()) {
    if (native.quiet) native.quiet->stop();
    TellChanges(const_cast<QWidget*>(widget));
  }
}

void SpeakNatively(TForm& form, const TAccessibleChildren&, std::size_t index, const String& text) {
  AnnounceForForm(NativeWidget(form), index, ToQString(text));
}
