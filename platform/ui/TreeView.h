#pragma once
// A tree of texts with levels, pictures from an image list and a number of the program's own on
// each node. Selecting or clearing the selected node, in code or by the user, runs OnChange with
// the new selection (null when none); filling the tree runs nothing, clearing a tree that had a
// selection runs OnChange(nullptr).

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <QTreeWidgetItem>

#include "platform/ui/Control.h"


namespace platform {

class ImageList;
class TreeView;

class TreeNode {
public:
    std::string Text() const;
    void SetText(const std::string& text);
    int Level() const;  // 0 for a top-level node
    int ImageIndex() const { return imageIndex_; }
    void SetImageIndex(int index);
    int SelectedIndex() const { return selectedIndex_; }
    void SetSelectedIndex(int index) { selectedIndex_ = index; }
    std::intptr_t Data() const { return data_; }
    void SetData(std::intptr_t data) { data_ = data; }
    // Position in a depth-first walk from the first top-level node.
    int AbsoluteIndex() const;
    int Index() const;  // among its siblings
    TreeNode* Parent() const;
    int Count() const;
    TreeNode* Item(int index) const;
    TreeNode* GetFirstChild() const { return Item(0); }
    TreeNode* GetNextSibling() const;
    bool HasChildren() const { return Count() > 0; }
    bool Expanded() const;
    void Expand(bool recurse = false);
    void Collapse(bool recurse = false);
    bool Selected() const;
    TreeView* Tree() const { return tree_; }

    // For the tree.
    TreeNode(TreeView* tree, QTreeWidgetItem* item) : tree_(tree), item_(item) {}
    QTreeWidgetItem* ItemOf() const { return item_; }

private:
    TreeView* tree_;
    QTreeWidgetItem* item_;
    int imageIndex_ = -1;
    int selectedIndex_ = -1;
    std::intptr_t data_ = 0;
};

class TreeView : public Control {
public:
    explicit TreeView(Control* parent);
    ~TreeView() override;

    // A new last child of `parent` (null: a new top-level node).
    TreeNode* AddChild(TreeNode* parent, const std::string& text, std::intptr_t data = 0);
    // A new last sibling of `sibling` (null: a new top-level node).
    TreeNode* Add(TreeNode* sibling, const std::string& text, std::intptr_t data = 0);
    // Removes a node with its children; the selection moves as the user would see it.
    void Delete(TreeNode* node);
    void Clear();
    int Count() const;                   // every node
    TreeNode* Item(int absoluteIndex) const;  // null when out of range
    TreeNode* GetFirstNode() const { return Item(0); }
    int TopCount() const;
    TreeNode* Top(int index) const;

    TreeNode* Selected() const;
    void SetSelected(TreeNode* node);
    void FullExpand();
    void FullCollapse();

    void SetImages(ImageList* images);
    ImageList* Images() const { return images_; }
    void SetReadOnly(bool readOnly);
    void SetHideSelection(bool hide);

    // Selects a node as a click does (OnChange when it changed, then OnClick).
    void UserSelect(TreeNode* node);

    std::function<void(TreeNode* node)> OnChange;

    // For the nodes.
    TreeNode* NodeOf(QTreeWidgetItem* item) const;
    void UpdateIcon(TreeNode* node);

private:
    TreeNode* Make(QTreeWidgetItem* item, const std::string& text, std::intptr_t data);
    void Forget(QTreeWidgetItem* item);
    std::unordered_map<QTreeWidgetItem*, std::unique_ptr<TreeNode>> nodes_;
    ImageList* images_ = nullptr;
    TreeNode* lastSelected_ = nullptr;
};

}  // namespace platform
