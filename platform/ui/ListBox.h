#pragma once
// A list box. Setting ItemIndex in code runs nothing; the user's choice runs OnClick.

#include <memory>
#include <string>

#include "platform/ui/Control.h"
#include "platform/ui/Strings.h"

namespace platform {

class ListBox : public Control {
public:
    explicit ListBox(Control* parent);
    ~ListBox() override;
    Strings& Items() { return *items_; }
    const Strings& Items() const { return *items_; }
    int ItemIndex() const;
    void SetItemIndex(int index);
    // Chooses an item as the user does: OnClick runs.
    void UserSelect(int index);

private:
    std::unique_ptr<Strings> items_;
};

}  // namespace platform
