#include "platform/ui/SpeedButton.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QToolButton>

#include "platform/services/QtText.h"
#include "platform/ui/Events.h"
#include "platform/ui/Image.h"

namespace platform {

namespace {
QToolButton* Tool(const Control* c) { return static_cast<QToolButton*>(c->Widget()); }
}

SpeedButton::SpeedButton(Control* parent, const std::string& caption) : Control(parent, new QToolButton) {
    Widget()->resize(25, 25);
    Tool(this)->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    Tool(this)->setCheckable(true);
    SetCaption(caption);
    // The button's own toggling is undone: Click decides the state from the group index and AllowAllUp
    // (a plain button never stays down).
    QObject::connect(Tool(this), &QToolButton::clicked, Host(), [this] { Click(); });
}

void SpeedButton::SetCaption(const std::string& caption) {
    caption_ = caption;
    Tool(this)->setText(ToQt(caption));
}

void SpeedButton::SetGroupIndex(int group) {
    group_ = group > 0 ? group : 0;
    if (group_ == 0) SetDown(false);
}

void SpeedButton::SetAllowAllUp(bool allow) { allowAllUp_ = allow; }

void SpeedButton::SetDown(bool down) {
    if (group_ == 0) down = false;
    if (down && Parent()) {
        for (Control* c : Parent()->Children()) {
            auto* other = dynamic_cast<SpeedButton*>(c);
            if (other && other != this && other->group_ == group_ && other->down_) {
                other->down_ = false;
                other->Show();
            }
        }
    }
    down_ = down;
    Show();
}

void SpeedButton::Show() { Tool(this)->setChecked(down_); }

bool SpeedButton::LoadGlyph(const std::string& path) {
    QImage image;
    if (!ReadPictureFile(path, image)) return false;
    Tool(this)->setIcon(QIcon(QPixmap::fromImage(image)));
    return true;
}

void SpeedButton::SetFlat(bool flat) { Tool(this)->setAutoRaise(flat); }

void SpeedButton::Click() {
    if (!Enabled()) {
        Show();
        return;
    }
    DispatchScope scope;
    if (group_ > 0) {
        if (!down_)
            SetDown(true);
        else if (allowAllUp_)
            SetDown(false);
    }
    Show();
    Fire(OnClick);
}

}  // namespace platform
