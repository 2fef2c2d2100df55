#include "platform/ui/ComboBox.h"

#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>

#include <limits>

#include "platform/services/QtText.h"
#include "platform/ui/Events.h"

namespace platform {

namespace {
// Qt chooses the first item on its own when one is added; these programs expect no choice until
// one is made, so every change of the list keeps the chosen index where it was.
class ComboItems : public Strings {
public:
    explicit ComboItems(QComboBox* box) : box_(box) {}
    int Count() const override { return box_->count(); }
    std::string Get(int i) const override {
        return i >= 0 && i < Count() ? FromQt(box_->itemText(i)) : std::string();
    }
    void Set(int i, const std::string& t) override {
        if (i >= 0 && i < Count()) box_->setItemText(i, ToQt(t));
    }
    void Insert(int i, const std::string& t) override {
        if (i < 0 || i > Count()) return;
        QSignalBlocker block(box_);
        const int chosen = box_->currentIndex();
        const QString text = box_->isEditable() ? box_->currentText() : QString();
        box_->insertItem(i, ToQt(t));
        box_->setCurrentIndex(chosen < 0 ? -1 : (chosen >= i ? chosen + 1 : chosen));
        if (box_->isEditable() && chosen < 0) box_->setEditText(text);
    }
    void Delete(int i) override {
        if (i < 0 || i >= Count()) return;
        QSignalBlocker block(box_);
        const int chosen = box_->currentIndex();
        box_->removeItem(i);
        box_->setCurrentIndex(chosen == i ? -1 : (chosen > i ? chosen - 1 : chosen));
    }
    void Clear() override {
        QSignalBlocker block(box_);
        box_->clear();
    }

private:
    QComboBox* box_;
};

QComboBox* Box(const Control* c) { return static_cast<QComboBox*>(c->Widget()); }
}  // namespace

ComboBox::ComboBox(Control* parent, ComboStyle style) : Control(parent, new QComboBox) {
    Widget()->resize(145, 24);
    items_ = std::make_unique<ComboItems>(Box(this));
    SetStyle(style);
    QObject::connect(Box(this), &QComboBox::activated, Host(), [this](int) { Fire(OnChange); });
}

ComboBox::~ComboBox() = default;

int ComboBox::ItemIndex() const { return Box(this)->currentIndex(); }

void ComboBox::SetItemIndex(int index) {
    QSignalBlocker block(Box(this));
    Box(this)->setCurrentIndex(index >= 0 && index < Box(this)->count() ? index : -1);
}

std::string ComboBox::Text() const { return FromQt(Box(this)->currentText()); }

void ComboBox::SetText(const std::string& text) {
    QComboBox* box = Box(this);
    if (box->isEditable()) {
        QSignalBlocker block(box);
        box->setEditText(ToQt(text));
    } else {
        SetItemIndex(box->findText(ToQt(text), Qt::MatchExactly));
    }
}

void ComboBox::SetStyle(ComboStyle style) {
    QComboBox* box = Box(this);
    if (style == ComboStyle::DropDown && !box->isEditable()) {
        box->setEditable(true);
        box->setInsertPolicy(QComboBox::NoInsert);
        // What is typed is what is taken: Qt's completer would fill in the rest of the first item
        // that starts with the typed text ("100" becomes "1000") and match items regardless of case.
        box->setCompleter(nullptr);
        // Qt's line edit keeps 32767 characters unless told otherwise: a stored text is held whole.
        box->lineEdit()->setMaxLength(std::numeric_limits<int>::max());
        QObject::connect(box->lineEdit(), &QLineEdit::textEdited, Host(),
                         [this](const QString&) { Fire(OnChange); });
    } else if (style == ComboStyle::DropDownList) {
        box->setEditable(false);
    }
}

void ComboBox::SetDropDownCount(int rows) { Box(this)->setMaxVisibleItems(rows > 0 ? rows : 8); }

void ComboBox::UserSelect(int index) {
    if (!Enabled() || index < 0 || index >= Box(this)->count()) return;
    SetItemIndex(index);
    Fire(OnChange);
}

}  // namespace platform
