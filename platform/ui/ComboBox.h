#pragma once
// A combo box, a drop-down list or an editable one. Setting ItemIndex in code runs nothing; the
// user's choice runs OnChange (and typing into an editable one does too). An editable one takes
// what is typed as it is: it completes nothing from its items.

#include <functional>
#include <memory>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/Strings.h"

namespace platform {

enum class ComboStyle { DropDownList, DropDown };

class ComboBox : public Control {
public:
    explicit ComboBox(Control* parent, ComboStyle style = ComboStyle::DropDownList);
    ~ComboBox() override;
    Strings& Items() { return *items_; }
    const Strings& Items() const { return *items_; }
    int ItemIndex() const;
    void SetItemIndex(int index);  // -1 or out of range: nothing chosen
    // The chosen item's text, or what was typed into an editable combo.
    std::string Text() const;
    void SetText(const std::string& text);
    void SetStyle(ComboStyle style);
    // Rows shown when the list drops down.
    void SetDropDownCount(int rows);
    // Chooses an item as the user does: OnChange runs.
    void UserSelect(int index);

    std::function<void()> OnChange;

private:
    std::unique_ptr<Strings> items_;
};

}  // namespace platform
