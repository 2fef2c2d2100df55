#include "platform/ui/Menu.h"

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include <algorithm>

#include "platform/services/QtText.h"
#include "platform/ui/Events.h"
#include "platform/ui/Form.h"

namespace platform {

MenuItem::MenuItem(MainMenu& menu, const std::string& caption) : caption_(caption) {
    Attach(menu.bar_, menu.items_);
}

MenuItem::MenuItem(PopupMenu& menu, const std::string& caption) : caption_(caption) {
    Attach(menu.menu_, menu.items_);
}

MenuItem::MenuItem(MenuItem& parent, const std::string& caption) : caption_(caption) {
    Attach(parent.SubMenu(), parent.items_);
}

void MenuItem::Attach(QWidget* menu, std::vector<MenuItem*>& siblings) {
    container_ = menu;
    siblings_ = &siblings;
    siblings.push_back(this);
    action_ = new QAction;  // owned here, whatever happens to the menu
    SetCaption(caption_);
    menu->addAction(action_);
    QObject::connect(action_, &QAction::triggered, action_, [this] { Click(); });
}

MenuItem::~MenuItem() {
    for (MenuItem* child : items_) child->siblings_ = nullptr;
    if (siblings_) siblings_->erase(std::remove(siblings_->begin(), siblings_->end(), this), siblings_->end());
    delete action_;
    delete subMenu_;
    (void)container_;
}

QMenu* MenuItem::SubMenu() {
    if (!subMenu_) {
        subMenu_ = new QMenu;
        action_->setMenu(subMenu_);
    }
    return subMenu_;
}

void MenuItem::SetCaption(const std::string& caption) {
    caption_ = caption;
    // "-" is a separator line; its text would be drawn beside the line.
    action_->setSeparator(caption == "-");
    action_->setText(caption == "-" ? QString() : ToQt(caption));
}

void MenuItem::SetEnabled(bool enabled) {
    enabled_ = enabled;
    action_->setEnabled(enabled);
}

void MenuItem::SetVisible(bool visible) {
    visible_ = visible;
    action_->setVisible(visible);
}

void MenuItem::SetChecked(bool checked) {
    checked_ = checked;
    action_->setCheckable(checked || action_->isCheckable());
    action_->setChecked(checked);
}

MenuItem* MenuItem::Item(int index) const {
    return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)] : nullptr;
}

void MenuItem::Click() {
    // A checkable action flips itself when chosen; the item keeps its own state.
    action_->setChecked(checked_);
    if (!enabled_ || caption_ == "-") return;
    Fire(OnClick);
}

MainMenu::MainMenu(Form* form) : bar_(new QMenuBar(form->Widget())) { form->SetMenuBar(bar_); }

MainMenu::~MainMenu() {
    for (MenuItem* item : items_) item->siblings_ = nullptr;
}

MenuItem* MainMenu::Item(int index) const {
    return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)] : nullptr;
}

PopupMenu::PopupMenu() : menu_(new QMenu) {}

PopupMenu::~PopupMenu() {
    for (MenuItem* item : items_) item->siblings_ = nullptr;
    delete menu_;
}

MenuItem* PopupMenu::Item(int index) const {
    return index >= 0 && index < Count() ? items_[static_cast<size_t>(index)] : nullptr;
}

void PopupMenu::PopupAt(int x, int y) {
    Fire(OnPopup);
    menu_->popup(QPoint(x, y));
}

}  // namespace platform
