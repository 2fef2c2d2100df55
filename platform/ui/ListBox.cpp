#include "platform/ui/ListBox.h"

#include <QApplication>
#include <QListWidget>
#include <QSignalBlocker>

#include "platform/services/QtText.h"
#include "platform/ui/Events.h"

namespace platform {

namespace {
class ListItems : public Strings {
public:
    explicit ListItems(QListWidget* list) : list_(list) {}
    int Count() const override { return list_->count(); }
    std::string Get(int i) const override {
        return i >= 0 && i < Count() ? FromQt(list_->item(i)->text()) : std::string();
    }
    void Set(int i, const std::string& t) override {
        if (i >= 0 && i < Count()) list_->item(i)->setText(ToQt(t));
    }
    void Insert(int i, const std::string& t) override {
        if (i < 0 || i > Count()) return;
        QSignalBlocker block(list_);
        list_->insertItem(i, ToQt(t));
    }
    void Delete(int i) override {
        if (i < 0 || i >= Count()) return;
        QSignalBlocker block(list_);
        delete list_->takeItem(i);
    }
    void Clear() override {
        QSignalBlocker block(list_);
        list_->clear();
    }

private:
    QListWidget* list_;
};

QListWidget* List(const Control* c) { return static_cast<QListWidget*>(c->Widget()); }
}  // namespace

ListBox::ListBox(Control* parent) : Control(parent, new QListWidget) {
    Widget()->resize(121, 97);
    items_ = std::make_unique<ListItems>(List(this));
    WatchEvents(List(this)->viewport());
    // A click on an item is the user's choice; the double click comes through the mouse events.
    QObject::connect(List(this), &QListWidget::itemClicked, Host(), [this] { Fire(OnClick); });
    // So is moving to another item with the keys (arrows, Page Up/Down, Home, End, a typed letter):
    // a dialog that fills its fields from the chosen item must follow, or its next button would act on
    // an item other than the one its fields show. A change made in code is blocked (SetItemIndex) and
    // a change under a pressed mouse button is a click, told by itemClicked on the release.
    QObject::connect(List(this), &QListWidget::currentRowChanged, Host(), [this](int row) {
        if (row >= 0 && QApplication::mouseButtons() == Qt::NoButton) Fire(OnClick);
    });
    QObject::connect(List(this), &QListWidget::itemDoubleClicked, Host(), [this] { Fire(OnDblClick); });
}

ListBox::~ListBox() = default;

int ListBox::ItemIndex() const { return List(this)->currentRow(); }

void ListBox::SetItemIndex(int index) {
    QSignalBlocker block(List(this));
    List(this)->setCurrentRow(index >= 0 && index < List(this)->count() ? index : -1);
}

void ListBox::UserSelect(int index) {
    if (!Enabled() || index < 0 || index >= List(this)->count()) return;
    SetItemIndex(index);
    Fire(OnClick);
}

}  // namespace platform
