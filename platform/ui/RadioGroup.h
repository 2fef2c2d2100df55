#pragma once
// A framed group of radio buttons made from a list of texts. Setting ItemIndex to another item,
// in code or by a click, runs OnClick (the group's buttons click as any radio button does).

#include <memory>
#include <string>
#include <vector>

#include "platform/ui/Control.h"
#include "platform/ui/Strings.h"

class QRadioButton;

namespace platform {

class RadioGroup : public Control {
public:
    explicit RadioGroup(Control* parent, const std::string& caption = {});
    ~RadioGroup() override;
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    Strings& Items() { return *items_; }
    const Strings& Items() const { return *items_; }
    int ItemIndex() const { return index_; }
    void SetItemIndex(int index);
    void UserSelect(int index);

    // For the item list.
    void Rebuild(const std::vector<std::string>& texts);

protected:
    void SizeChanged() override;

private:
    void Place();
    std::string caption_;
    std::unique_ptr<Strings> items_;
    std::vector<QRadioButton*> buttons_;
    int index_ = -1;
};

}  // namespace platform
