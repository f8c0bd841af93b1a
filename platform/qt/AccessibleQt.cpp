// What screen readers are told, on Qt: AT-SPI through Qt's accessibility.
//
// [x] the form widget is a window (a "frame"), named by its caption
// [x] its labels and images are objects of their own, after its windowed
//     controls among its children: a label named by its digit, an image
//     with its name and description; neither takes the focus
// [x] a windowed control's name and description set on its widget
// [x] name and description changes announced as Qt's change events

#include "AccessibleQt.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <map>
#include <vector>

#include "Accessible.h"
#include "Control.h"
#include "FontQt.h"
#include "FormQt.h"
#include "NativeQt.h"

namespace {

// A label or an image, which the form paints on its own surface. It keeps
// the texts and the place it was last handed, so that it never reaches
// back into a control that may be gone while the form is being destroyed.
class PaintedPartAccessible final : public QAccessibleInterface {
 public:
  PaintedPartAccessible(QWidget* form, QAccessible::Role role) : form_(form), role_(role) {}

  // Takes the control's present texts and place, and the changes of its
  // texts that screen readers are to hear.
  std::vector<QAccessible::Event> Take(const TControl& control) {
    std::vector<QAccessible::Event> changes;
    const QString name = ToQString(AccessibleNameOf(control));
    const QString description = ToQString(control.AccessibleDescription());
    if (name != name_) changes.push_back(QAccessible::NameChanged);
    if (description != description_) changes.push_back(QAccessible::DescriptionChanged);
    name_ = name;
    description_ = description;
    bounds_ = QRect(control.Left(), control.Top(), control.Width(), control.Height());
    return changes;
  }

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
      case QAccessible::Name: return name_;
      case QAccessible::Description: return description_;
      default: return {};
    }
  }
  void setText(QAccessible::Text, const QString&) override {}

  QRect rect() const override {
    if (!form_) return {};
    return QRect(form_->mapToGlobal(bounds_.topLeft()), bounds_.size());
  }
  QAccessible::Role role() const override { return role_; }

  QAccessible::State state() const override {
    QAccessible::State state;
    state.invisible = !form_ || !form_->isVisible();
    state.readOnly = true;
    return state;
  }

 private:
  QPointer<QWidget> form_;
  QAccessible::Role role_;
  QString name_, description_;
  QRect bounds_;
};

// The painted parts of each form widget, in the order of the form's
// description, and the part of each painted control.
std::map<const QWidget*, std::vector<PaintedPartAccessible*>>& PartsOfForms() {
  static std::map<const QWidget*, std::vector<PaintedPartAccessible*>> parts;
  return parts;
}

std::map<const TControl*, PaintedPartAccessible*>& PartOfControls() {
  static std::map<const TControl*, PaintedPartAccessible*> parts;
  return parts;
}

const std::vector<PaintedPartAccessible*>& PartsOf(const QWidget* form) {
  static const std::vector<PaintedPartAccessible*> none;
  const auto found = PartsOfForms().find(form);
  return found == PartsOfForms().end() ? none : found->second;
}

// The form widget: a window whose children are its windowed controls, as
// Qt finds them, followed by its painted parts. A press at a point where a
// windowed control lies over a painted part finds the control first, as
// the mouse does.
class FormAccessible final : public QAccessibleWidget {
 public:
  explicit FormAccessible(QWidget* form) : QAccessibleWidget(form, QAccessible::Window) {}

  int childCount() const override { return QAccessibleWidget::childCount() + int(Parts().size()); }

  QAccessibleInterface* child(int index) const override {
    const int windowed = QAccessibleWidget::childCount();
    if (index < windowed) return QAccessibleWidget::child(index);
    const std::size_t part = std::size_t(index - windowed);
    return part < Parts().size() ? Parts()[part] : nullptr;
  }

  int indexOfChild(const QAccessibleInterface* child) const override {
    const auto& parts = Parts();
    const auto found = std::find(parts.begin(), parts.end(), child);
    if (found == parts.end()) return QAccessibleWidget::indexOfChild(child);
    return QAccessibleWidget::childCount() + int(found - parts.begin());
  }

 private:
  const std::vector<PaintedPartAccessible*>& Parts() const { return PartsOf(widget()); }
};

QAccessibleInterface* FormAccessibleFactory(const QString&, QObject* object) {
  if (auto* form = dynamic_cast<FormWidget*>(object)) return new FormAccessible(form);
  return nullptr;
}

void Announce(PaintedPartAccessible* part, const std::vector<QAccessible::Event>& changes) {
  for (const QAccessible::Event change : changes) {
    QAccessibleEvent event(part, change);
    QAccessible::updateAccessibility(&event);
  }
}

// The painted parts live as long as their form widget; Qt's registry of
// descriptions lets go of them when it goes.
void ForgetPartsWith(QWidget* form) {
  for (PaintedPartAccessible* part : PartsOf(form)) {
    std::erase_if(PartOfControls(), [part](const auto& entry) { return entry.second == part; });
    QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(part));
  }
  PartsOfForms().erase(form);
}

}  // namespace

void InstallFormAccessibility() {
  static const bool installed = [] {
    QAccessible::installFactory(FormAccessibleFactory);
    return true;
  }();
  (void)installed;
}

void ExposeToScreenReaders(TForm& form) {
  QWidget* widget = NativeWidget(form);
  std::vector<PaintedPartAccessible*>& parts = PartsOfForms()[widget];
  for (const auto& component : form.Components()) {
    const TPaintedRole painted = PaintedRoleOf(*component);
    if (painted == TPaintedRole::None) continue;
    const auto* control = static_cast<const TControl*>(component.get());
    const QAccessible::Role role = painted == TPaintedRole::Text ? QAccessible::StaticText : QAccessible::Graphic;
    auto* part = new PaintedPartAccessible(widget, role);
    part->Take(*control);
    QAccessible::registerAccessibleInterface(part);
    parts.push_back(part);
    PartOfControls()[control] = part;
  }
  QObject::connect(widget, &QObject::destroyed, [widget] { ForgetPartsWith(widget); });
}

void AnnounceAccessibleChange(TControl& control) {
  if (QWidget* widget = NativeWidget(control)) {
    // Qt announces each text it is given, changed or not.
    const QString name = ToQString(control.AccessibleName());
    const QString description = ToQString(control.AccessibleDescription());
    if (widget->accessibleName() != name) widget->setAccessibleName(name);
    if (widget->accessibleDescription() != description) widget->setAccessibleDescription(description);
    return;
  }
  const auto found = PartOfControls().find(&control);
  if (found != PartOfControls().end()) Announce(found->second, found->second->Take(control));
}
