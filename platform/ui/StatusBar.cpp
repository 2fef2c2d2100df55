#include "platform/ui/StatusBar.h"

#include <QFrame>
#include <QLabel>

#include <algorithm>

#include "platform/services/QtText.h"
#include "platform/ui/Events.h"

namespace platform {

StatusBar::StatusBar(Control* parent) : Control(parent, new QFrame) {
    Widget()->resize(200, 20);
    simpleLabel_ = new QLabel(Widget());
    simpleLabel_->hide();
    SetAlign(Dock::Bottom);
}

void StatusBar::SetSimplePanel(bool simple) {
    simple_ = simple;
    Layout();
}

void StatusBar::SetSimpleText(const std::string& text) {
    simpleText_ = text;
    simpleLabel_->setText(ToQt(text));
}

int StatusBar::AddPanel(int width) {
    auto* label = new QLabel(Widget());
    label->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panels_.push_back({label, width > 0 ? width : 50, {}});
    Layout();
    return PanelCount() - 1;
}

std::string StatusBar::PanelText(int index) const {
    if (index < 0 || index >= PanelCount()) return {};
    return panels_[static_cast<size_t>(index)].text;
}

void StatusBar::SetPanelText(int index, const std::string& text) {
    if (index < 0 || index >= PanelCount()) return;
    PanelData& p = panels_[static_cast<size_t>(index)];
    p.text = text;
    p.label->setText(ToQt(text));
}

int StatusBar::PanelWidth(int index) const {
    if (index < 0 || index >= PanelCount()) return 0;
    return panels_[static_cast<size_t>(index)].width;
}

void StatusBar::SizeChanged() {
    Layout();
    Fire(OnResize);
}

void StatusBar::Layout() {
    const int h = Height();
    const bool simple = simple_ || panels_.empty();
    simpleLabel_->setVisible(simple);
    simpleLabel_->setGeometry(2, 0, Width() - 4, h);
    int x = 0;
    for (size_t i = 0; i < panels_.size(); ++i) {
        PanelData& p = panels_[i];
        p.label->setVisible(!simple);
        const int w = i + 1 == panels_.size() ? std::max(p.width, Width() - x) : p.width;
        p.label->setGeometry(x, 0, w, h);
        x += w;
    }
}

}  // namespace platform
