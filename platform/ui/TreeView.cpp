#include "platform/ui/TreeView.h"

#include <QHeaderView>
#include <QSignalBlocker>
#include <QTreeWidget>

#include <functional>

#include "platform/services/QtText.h"
#include "platform/ui/Events.h"
#include "platform/ui/ImageList.h"

namespace platform {

namespace {
QTreeWidget* QtTree(const Control* c) { return static_cast<QTreeWidget*>(c->Widget()); }

// Calls f for every item in depth-first order until it answers true.
bool Walk(QTreeWidget* tree, const std::function<bool(QTreeWidgetItem*)>& f) {
    std::function<bool(QTreeWidgetItem*)> visit = [&](QTreeWidgetItem* item) {
        if (f(item)) return true;
        for (int i = 0; i < item->childCount(); ++i)
            if (visit(item->child(i))) return true;
        return false;
    };
    for (int i = 0; i < tree->topLevelItemCount(); ++i)
        if (visit(tree->topLevelItem(i))) return true;
    return false;
}
}  // namespace

std::string TreeNode::Text() const { return FromQt(item_->text(0)); }
void TreeNode::SetText(const std::string& text) { item_->setText(0, ToQt(text)); }

int TreeNode::Level() const {
    int level = 0;
    for (QTreeWidgetItem* p = item_->parent(); p; p = p->parent()) ++level;
    return level;
}

void TreeNode::SetImageIndex(int index) {
    imageIndex_ = index;
    tree_->UpdateIcon(this);
}

int TreeNode::AbsoluteIndex() const {
    int n = 0, found = -1;
    Walk(QtTree(tree_), [&](QTreeWidgetItem* item) {
        if (item == item_) {
            found = n;
            return true;
        }
        ++n;
        return false;
    });
    return found;
}

int TreeNode::Index() const {
    QTreeWidgetItem* p = item_->parent();
    return p ? p->indexOfChild(item_) : QtTree(tree_)->indexOfTopLevelItem(item_);
}

TreeNode* TreeNode::Parent() const { return tree_->NodeOf(item_->parent()); }
int TreeNode::Count() const { return item_->childCount(); }

TreeNode* TreeNode::Item(int index) const {
    return index >= 0 && index < Count() ? tree_->NodeOf(item_->child(index)) : nullptr;
}

TreeNode* TreeNode::GetNextSibling() const {
    const int i = Index() + 1;
    QTreeWidgetItem* p = item_->parent();
    if (p) return i < p->childCount() ? tree_->NodeOf(p->child(i)) : nullptr;
    return tree_->Top(i);
}

bool TreeNode::Expanded() const { return item_->isExpanded(); }

void TreeNode::Expand(bool recurse) {
    item_->setExpanded(true);
    if (recurse)
        for (int i = 0; i < Count(); ++i) Item(i)->Expand(true);
}

void TreeNode::Collapse(bool recurse) {
    item_->setExpanded(false);
    if (recurse)
        for (int i = 0; i < Count(); ++i) Item(i)->Collapse(true);
}

bool TreeNode::Selected() const { return tree_->Selected() == this; }

TreeView::TreeView(Control* parent) : Control(parent, new QTreeWidget) {
    QTreeWidget* t = QtTree(this);
    Widget()->resize(121, 97);
    t->setHeaderHidden(true);
    t->setColumnCount(1);
    t->setSelectionMode(QAbstractItemView::SingleSelection);
    t->setEditTriggers(QAbstractItemView::NoEditTriggers);
    SetMouseClicks(true);
    WatchEvents(t->viewport());
    QObject::connect(t, &QTreeWidget::currentItemChanged, Host(), [this](QTreeWidgetItem* now, QTreeWidgetItem*) {
        TreeNode* node = NodeOf(now);
        if (node == lastSelected_) return;
        lastSelected_ = node;
        Fire(OnChange, node);
    });
}

TreeView::~TreeView() {
    QSignalBlocker block(QtTree(this));
    QtTree(this)->clear();
    nodes_.clear();
}

TreeNode* TreeView::Make(QTreeWidgetItem* item, const std::string& text, std::intptr_t data) {
    auto node = std::make_unique<TreeNode>(this, item);
    TreeNode* raw = node.get();
    nodes_[item] = std::move(node);
    item->setText(0, ToQt(text));
    raw->SetData(data);
    return raw;
}

TreeNode* TreeView::AddChild(TreeNode* parent, const std::string& text, std::intptr_t data) {
    QSignalBlocker block(QtTree(this));
    QTreeWidgetItem* item = parent && parent->Tree() == this ? new QTreeWidgetItem(parent->ItemOf())
                                                             : new QTreeWidgetItem(QtTree(this));
    return Make(item, text, data);
}

TreeNode* TreeView::Add(TreeNode* sibling, const std::string& text, std::intptr_t data) {
    return AddChild(sibling && sibling->Tree() == this ? sibling->Parent() : nullptr, text, data);
}

void TreeView::Forget(QTreeWidgetItem* item) {
    for (int i = 0; i < item->childCount(); ++i) Forget(item->child(i));
    if (lastSelected_ && lastSelected_->ItemOf() == item) lastSelected_ = nullptr;
    nodes_.erase(item);
}

void TreeView::Delete(TreeNode* node) {
    if (!node || node->Tree() != this) return;
    QTreeWidgetItem* item = node->ItemOf();
    bool selectionGoes = false;
    for (QTreeWidgetItem* s = QtTree(this)->currentItem(); s; s = s->parent())
        if (s == item) selectionGoes = true;
    {
        QSignalBlocker block(QtTree(this));
        Forget(item);
        delete item;
    }
    // Deleting the selected node moves the selection; tell about it as any change.
    TreeNode* now = NodeOf(QtTree(this)->currentItem());
    if (selectionGoes || now != lastSelected_) {
        lastSelected_ = now;
        Fire(OnChange, now);
    }
}

void TreeView::Clear() {
    const bool hadSelection = Selected() != nullptr;
    {
        QSignalBlocker block(QtTree(this));
        QtTree(this)->clear();
        nodes_.clear();
        lastSelected_ = nullptr;
    }
    if (hadSelection) Fire(OnChange, static_cast<TreeNode*>(nullptr));
}

int TreeView::Count() const { return static_cast<int>(nodes_.size()); }

TreeNode* TreeView::Item(int absoluteIndex) const {
    if (absoluteIndex < 0 || absoluteIndex >= Count()) return nullptr;
    int n = 0;
    QTreeWidgetItem* found = nullptr;
    Walk(QtTree(this), [&](QTreeWidgetItem* item) {
        if (n++ == absoluteIndex) {
            found = item;
            return true;
        }
        return false;
    });
    return NodeOf(found);
}

int TreeView::TopCount() const { return QtTree(this)->topLevelItemCount(); }

TreeNode* TreeView::Top(int index) const {
    return index >= 0 && index < TopCount() ? NodeOf(QtTree(this)->topLevelItem(index)) : nullptr;
}

TreeNode* TreeView::NodeOf(QTreeWidgetItem* item) const {
    if (!item) return nullptr;
    auto it = nodes_.find(item);
    return it == nodes_.end() ? nullptr : it->second.get();
}

TreeNode* TreeView::Selected() const { return NodeOf(QtTree(this)->currentItem()); }

void TreeView::SetSelected(TreeNode* node) {
    if (node && node->Tree() != this) return;
    {
        QSignalBlocker block(QtTree(this));
        QtTree(this)->setCurrentItem(node ? node->ItemOf() : nullptr);
        if (!node) QtTree(this)->clearSelection();
    }
    if (node == lastSelected_) return;
    lastSelected_ = node;
    Fire(OnChange, node);
}

void TreeView::FullExpand() { QtTree(this)->expandAll(); }
void TreeView::FullCollapse() { QtTree(this)->collapseAll(); }

void TreeView::SetImages(ImageList* images) {
    images_ = images;
    QTreeWidget* tree = QtTree(this);
    if (images_) tree->setIconSize(QSize(images_->Width(), images_->Height()));
    {
        // Each icon's change would have the view look its row up among all rows, which makes a
        // tree of many nodes cost time in the square of them (a window closing over 60 000
        // supports froze for seconds): the icons change quietly, and the view is drawn once.
        QSignalBlocker quiet(tree->model());
        for (auto& [item, node] : nodes_) UpdateIcon(node.get());
    }
    tree->viewport()->update();
}

void TreeView::UpdateIcon(TreeNode* node) {
    node->ItemOf()->setIcon(0, images_ ? images_->Icon(node->ImageIndex()) : QIcon());
}

void TreeView::SetReadOnly(bool readOnly) {
    QtTree(this)->setEditTriggers(readOnly ? QAbstractItemView::NoEditTriggers
                                           : QAbstractItemView::EditKeyPressed);
}

void TreeView::SetHideSelection(bool hide) {
    QPalette p = QtTree(this)->palette();
    if (!hide) p.setColor(QPalette::Inactive, QPalette::Highlight, p.color(QPalette::Active, QPalette::Highlight));
    QtTree(this)->setPalette(p);
}

void TreeView::UserSelect(TreeNode* node) {
    if (!Enabled() || !node || node->Tree() != this) return;
    DispatchScope scope;
    SetSelected(node);
    Fire(OnClick);
}

}  // namespace platform
