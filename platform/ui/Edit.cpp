#include "platform/ui/Edit.h"

#include <QLineEdit>

#include <limits>

#include "platform/services/QtText.h"
#include "platform/ui/Events.h"

namespace platform {

namespace {
QLineEdit* Line(Control* c) { return static_cast<QLineEdit*>(c->Widget()); }
}

namespace {
// Qt's line edit keeps 32767 characters unless told otherwise; a field without a limit of its own
// must hold a stored text whole, so that showing it and saving it again loses nothing.
constexpr int kNoLimit = std::numeric_limits<int>::max();
}  // namespace

Edit::Edit(Control* parent) : Control(parent, new QLineEdit) {
    Widget()->resize(121, 24);
    Line(this)->setMaxLength(kNoLimit);
    QObject::connect(Line(this), &QLineEdit::textChanged, Host(), [this] { Fire(OnChange); });
}

std::string Edit::Text() const { return FromQt(static_cast<QLineEdit*>(Widget())->text()); }

void Edit::SetText(const std::string& text) {
    if (text == Text()) return;
    Line(this)->setText(ToQt(text));  // textChanged runs OnChange
}

void Edit::ShowFromStart() { Line(this)->setCursorPosition(0); }

void Edit::SetMaxLength(int length) {
    maxLength_ = length > 0 ? length : 0;
    Line(this)->setMaxLength(maxLength_ > 0 ? maxLength_ : kNoLimit);
}

bool Edit::ReadOnly() const { return static_cast<QLineEdit*>(Widget())->isReadOnly(); }
void Edit::SetReadOnly(bool readOnly) { Line(this)->setReadOnly(readOnly); }
void Edit::SelectAll() { Line(this)->selectAll(); }

}  // namespace platform
