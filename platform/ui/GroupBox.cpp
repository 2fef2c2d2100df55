#include "platform/ui/GroupBox.h"

#include <QGroupBox>

#include "platform/services/QtText.h"

namespace platform {

GroupBox::GroupBox(Control* parent, const std::string& caption) : Control(parent, new QGroupBox) {
    Widget()->resize(185, 105);
    SetCaption(caption);
}

void GroupBox::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QGroupBox*>(Widget())->setTitle(ToQt(caption));
}

}  // namespace platform
