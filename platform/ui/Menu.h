#pragma once
// Menus: the main menu of a form, pop-up menus of controls and their items. Items are members of
// the form and name their parent:
//
//     platform::MainMenu MainMenu1{this};
//     platform::MenuItem Tiedosto{MainMenu1, "Tiedosto"};
//     platform::MenuItem Avaa1{Tiedosto, "Avaa..."};
//     platform::MenuItem N1{Tiedosto, "-"};            // "-" is a separator
//
// Setting Checked runs nothing; choosing an item, or Click() in code, runs OnClick.

#include <functional>
#include <string>
#include <vector>
#include <QAction>
#include <QMenu>

class QMenuBar;
class QWidget;

namespace platform {

class Form;
class MenuItem;

class MenuItem {
public:
    MenuItem(class MainMenu& menu, const std::string& caption = {});
    MenuItem(class PopupMenu& menu, const std::string& caption = {});
    MenuItem(MenuItem& parent, const std::string& caption = {});
    ~MenuItem();
    MenuItem(const MenuItem&) = delete;
    MenuItem& operator=(const MenuItem&) = delete;

    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool Visible() const { return visible_; }
    void SetVisible(bool visible);
    bool Checked() const { return checked_; }
    void SetChecked(bool checked);
    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem* Item(int index) const;
    // Runs the item as a choice does (nothing when it is disabled).
    void Click();

    std::function<void()> OnClick;

    // For the menus.
    QAction* Action() const { return action_; }
    QMenu* SubMenu();

private:
    friend class MainMenu;
    friend class PopupMenu;
    void Attach(QWidget* menu, std::vector<MenuItem*>& siblings);
    std::string caption_;
    bool enabled_ = true;
    bool visible_ = true;
    bool checked_ = false;
    QAction* action_ = nullptr;
    QMenu* subMenu_ = nullptr;
    QWidget* container_ = nullptr;
    std::vector<MenuItem*>* siblings_ = nullptr;
    std::vector<MenuItem*> items_;
};

class MainMenu {
public:
    explicit MainMenu(Form* form);
    ~MainMenu();
    MainMenu(const MainMenu&) = delete;
    MainMenu& operator=(const MainMenu&) = delete;
    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem* Item(int index) const;

private:
    friend class MenuItem;
    QMenuBar* bar_;
    std::vector<MenuItem*> items_;
};

class PopupMenu {
public:
    PopupMenu();
    ~PopupMenu();
    PopupMenu(const PopupMenu&) = delete;
    PopupMenu& operator=(const PopupMenu&) = delete;
    int Count() const { return static_cast<int>(items_.size()); }
    MenuItem* Item(int index) const;
    // Shows the menu at a screen position; OnPopup runs first.
    void PopupAt(int x, int y);

    std::function<void()> OnPopup;

private:
    friend class MenuItem;
    QMenu* menu_;
    std::vector<MenuItem*> items_;
};

}  // namespace platform
