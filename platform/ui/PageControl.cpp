#include "platform/ui/PageControl.h"

#include <QSignalBlocker>
#include <QTabBar>
#include <QTabWidget>

#include <algorithm>

#include "platform/services/QtText.h"
#include "platform/ui/Events.h"

namespace platform {

namespace {
QTabWidget* Tabs(const Control* c) { return static_cast<QTabWidget*>(c->Widget()); }
}

TabSheet::TabSheet(PageControl* pages, const std::string& caption)
    : Control(pages, new QWidget, false), pages_(pages) {
    caption_ = caption;
    pages_->AddSheet(this);
}

TabSheet::~TabSheet() {
    if (pages_) pages_->RemoveSheet(this);
}

void TabSheet::SetCaption(const std::string& caption) {
    caption_ = caption;
    pages_->Refresh(this);
}

void TabSheet::SetTabVisible(bool visible) {
    tabVisible_ = visible;
    pages_->Refresh(this);
}

int TabSheet::PageIndex() const { return Tabs(pages_)->indexOf(Widget()); }

PageControl::PageControl(Control* parent) : Control(parent, new QTabWidget) {
    Widget()->resize(289, 193);
    QObject::connect(Tabs(this), &QTabWidget::currentChanged, Host(), [this](int) { Fire(OnChange); });
}

void PageControl::AddSheet(TabSheet* sheet) {
    QSignalBlocker block(Tabs(this));
    sheets_.push_back(sheet);
    Tabs(this)->addTab(sheet->Widget(), ToQt(sheet->Caption()));
}

void PageControl::RemoveSheet(TabSheet* sheet) {
    QSignalBlocker block(Tabs(this));
    sheets_.erase(std::remove(sheets_.begin(), sheets_.end(), sheet), sheets_.end());
    const int i = Tabs(this)->indexOf(sheet->Widget());
    if (i >= 0) Tabs(this)->removeTab(i);
}

void PageControl::Refresh(TabSheet* sheet) {
    const int i = Tabs(this)->indexOf(sheet->Widget());
    if (i < 0) return;
    QSignalBlocker block(Tabs(this));
    Tabs(this)->setTabText(i, ToQt(sheet->Caption()));
    Tabs(this)->setTabVisible(i, sheet->TabVisible());
}

TabSheet* PageControl::Page(int index) const {
    return index >= 0 && index < PageCount() ? sheets_[static_cast<size_t>(index)] : nullptr;
}

TabSheet* PageControl::ActivePage() const {
    QWidget* current = Tabs(this)->currentWidget();
    for (TabSheet* s : sheets_)
        if (s->Widget() == current) return s;
    return nullptr;
}

void PageControl::SetActivePage(TabSheet* page) {
    if (!page || page->Pages() != this) return;
    QSignalBlocker block(Tabs(this));
    Tabs(this)->setCurrentWidget(page->Widget());
    page->Arrange();
}

int PageControl::ActivePageIndex() const {
    TabSheet* s = ActivePage();
    return s ? s->PageIndex() : -1;
}

void PageControl::SetActivePageIndex(int index) { SetActivePage(Page(index)); }

void PageControl::UserSelectPage(TabSheet* page) {
    if (!page || page->Pages() != this || !page->TabVisible() || !Enabled()) return;
    Tabs(this)->setCurrentWidget(page->Widget());  // currentChanged runs OnChange
}

int PageControl::TabRowWidth() const { return Tabs(this)->tabBar()->sizeHint().width(); }

void PageControl::Arrange() {
    // The pages take the area under the tabs; done here too so that a form laid out before it is
    // shown has its pages' controls in place.
    QTabWidget* tabs = Tabs(this);
    const int bar = tabs->tabBar()->sizeHint().height();
    const QRect area(0, 0, std::max(0, Width() - 4), std::max(0, Height() - bar - 4));
    for (TabSheet* s : sheets_) {
        if (s->Widget()->size() != area.size()) s->Widget()->resize(area.size());
        s->NoteSize();
    }
}

}  // namespace platform
