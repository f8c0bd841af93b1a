#include <QCheckBox>

#include "CheckBox.h"
#include "FontQt.h"
#include "FormQt.h"
#include "NativeQt.h"

struct TCheckBox::Impl {
  QCheckBox* widget;
  String caption;
};

TCheckBox::TCheckBox(TForm& owner, const TComponentDescription& d)
    : TControl(d.Name),
      impl_(std::make_unique<Impl>(Impl{new QCheckBox(owner.Native().widget.get()), d.Text})) {
  TForm::Impl& form = owner.Native();
  const QRect bounds = ToQRect(owner.Scaling().Bounds(d));
  QCheckBox& box = *impl_->widget;
  box.setGeometry(bounds);
  box.setFont(ToQFont(owner.Scaling().FontOf(d)));
  box.setText(ToQString(d.Text));
  box.setTristate(false);
  box.setChecked(false);
  form.AddFocusable(d.TabOrder, &box);
  SetBoundsRecord(bounds.x(), bounds.y(), bounds.width(), bounds.height());
}

TCheckBox::~TCheckBox() { delete impl_->widget; }

const String& TCheckBox::Caption() const { return impl_->caption; }
bool TCheckBox::Checked() const { return impl_->widget->isChecked(); }
void TCheckBox::SetChecked(bool checked) { impl_->widget->setChecked(checked); }
bool TCheckBox::Focused() const { return impl_->widget->hasFocus(); }
void TCheckBox::SetFocus() { impl_->widget->setFocus(Qt::OtherFocusReason); }

QWidget* NativeWidget(TCheckBox& checkBox) { return checkBox.Native().widget; }
