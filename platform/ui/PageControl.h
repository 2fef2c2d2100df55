#pragma once
// Pages with tabs. Setting the active page in code runs nothing; the user's choice of a tab runs
// OnChange after the page has changed. A tab can be hidden while its page stays in the control.

#include <functional>
#include <string>
#include <vector>

#include "platform/ui/Control.h"

namespace platform {

class PageControl;

class TabSheet : public Control {
public:
    explicit TabSheet(PageControl* pages, const std::string& caption = {});
    ~TabSheet() override;
    std::string Caption() const { return caption_; }
    void SetCaption(const std::string& caption);
    bool TabVisible() const { return tabVisible_; }
    void SetTabVisible(bool visible);
    PageControl* Pages() const { return pages_; }
    int PageIndex() const;

private:
    friend class PageControl;
    PageControl* pages_;
    std::string caption_;
    bool tabVisible_ = true;
};

class PageControl : public Control {
public:
    explicit PageControl(Control* parent);
    int PageCount() const { return static_cast<int>(sheets_.size()); }
    TabSheet* Page(int index) const;
    TabSheet* ActivePage() const;
    void SetActivePage(TabSheet* page);
    int ActivePageIndex() const;
    void SetActivePageIndex(int index);
    // Chooses a page as the user does by its tab: OnChange runs when the page changed.
    void UserSelectPage(TabSheet* page);
    // Pixels the tabs of the visible pages need side by side, each caption whole.
    int TabRowWidth() const;

    std::function<void()> OnChange;

    // For the tab sheets.
    void AddSheet(TabSheet* sheet);
    void RemoveSheet(TabSheet* sheet);
    void Refresh(TabSheet* sheet);
    void Arrange() override;

private:
    std::vector<TabSheet*> sheets_;
};

}  // namespace platform
