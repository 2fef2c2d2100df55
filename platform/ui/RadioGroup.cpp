#include "platform/ui/RadioGroup.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QSignalBlocker>

#include <algorithm>

#include "platform/services/QtText.h"
#include "platform/ui/Events.h"

namespace platform {

namespace {
// The texts live here; the buttons are rebuilt from them on every change.
class GroupItems : public Strings {
public:
    explicit GroupItems(RadioGroup* group) : group_(group) {}
    int Count() const override { return static_cast<int>(texts_.size()); }
    std::string Get(int i) const override {
        return i >= 0 && i < Count() ? texts_[static_cast<size_t>(i)] : std::string();
    }
    void Set(int i, const std::string& t) override {
        if (i < 0 || i >= Count()) return;
        texts_[static_cast<size_t>(i)] = t;
        group_->Rebuild(texts_);
    }
    void Insert(int i, const std::string& t) override {
        if (i < 0 || i > Count()) return;
        texts_.insert(texts_.begin() + i, t);
        group_->Rebuild(texts_);
    }
    void Delete(int i) override {
        if (i < 0 || i >= Count()) return;
        texts_.erase(texts_.begin() + i);
        group_->Rebuild(texts_);
    }
    void Clear() override {
        texts_.clear();
        group_->Rebuild(texts_);
    }

private:
    RadioGroup* group_;
    std::vector<std::string> texts_;
};
}  // namespace

RadioGroup::RadioGroup(Control* parent, const std::string& caption) : Control(parent, new QGroupBox) {
    Widget()->resize(185, 105);
    items_ = std::make_unique<GroupItems>(this);
    SetCaption(caption);
}

RadioGroup::~RadioGroup() = default;

void RadioGroup::SetCaption(const std::string& caption) {
    caption_ = caption;
    static_cast<QGroupBox*>(Widget())->setTitle(ToQt(caption));
}

void RadioGroup::Rebuild(const std::vector<std::string>& texts) {
    for (QRadioButton* b : buttons_) delete b;
    buttons_.clear();
    for (size_t i = 0; i < texts.size(); ++i) {
        auto* b = new QRadioButton(ToQt(texts[i]), Widget());
        b->show();
        const int index = static_cast<int>(i);
        QObject::connect(b, &QRadioButton::clicked, Host(), [this, index] { UserSelect(index); });
        buttons_.push_back(b);
    }
    if (index_ >= static_cast<int>(buttons_.size())) index_ = -1;
    if (index_ >= 0) buttons_[static_cast<size_t>(index_)]->setChecked(true);
    Place();
}

void RadioGroup::Place() {
    const int top = 20, row = 22;
    for (size_t i = 0; i < buttons_.size(); ++i)
        buttons_[i]->setGeometry(8, top + static_cast<int>(i) * row, std::max(20, Width() - 16), row);
}

void RadioGroup::SizeChanged() {
    Place();
    Fire(OnResize);
}

void RadioGroup::SetItemIndex(int index) {
    if (index < -1 || index >= static_cast<int>(buttons_.size()) || index == index_) return;
    index_ = index;
    for (size_t i = 0; i < buttons_.size(); ++i) {
        QRadioButton* b = buttons_[i];
        b->setAutoExclusive(false);
        b->setChecked(static_cast<int>(i) == index);
        b->setAutoExclusive(true);
    }
    if (index >= 0) Fire(OnClick);
}

void RadioGroup::UserSelect(int index) {
    if (!Enabled()) return;
    SetItemIndex(index);
}

}  // namespace platform
