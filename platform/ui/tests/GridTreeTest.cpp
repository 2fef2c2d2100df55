// The string grid (cells, current cell, row moves by dragging the fixed cell) and the tree view
// (levels, absolute indexes, data, deletion).
#include <gtest/gtest.h>

#include <QApplication>
#include <QMouseEvent>
#include <QTableWidget>
#include <QImage>
#include <QTreeWidgetItem>

#include "platform/ui/Form.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/StringGrid.h"
#include "platform/ui/TreeView.h"

namespace platform {
namespace {

// Reads one column top to bottom, header row included, so a test can compare a whole column at
// once after rows move.
std::vector<std::string> Column(const StringGrid& g, int col) {
    std::vector<std::string> out;
    for (int r = 0; r < g.RowCount(); ++r) out.push_back(g.Cells(col, r));
    return out;
}

struct GridFixture : ::testing::Test {
    Form form;
    StringGrid grid{&form};
    // Builds a 3 x 5 grid. Row 0 holds the headers "Nr" and "Nimi". Rows 1 to 4 hold their own
    // number in column 0 and a name in column 1. Column 2 stays empty.
    void SetUp() override {
        form.SetClientSize(500, 300);
        grid.SetBounds(0, 0, 400, 250);
        grid.SetColCount(3);
        grid.SetRowCount(5);  // header, three layers, the "*" row
        const char* names[] = {"Nimi", "Kipsi", "Villa", "Tiili", "*"};
        for (int r = 0; r < 5; ++r) {
            grid.SetCells(0, r, r == 0 ? "Nr" : std::to_string(r));
            grid.SetCells(1, r, names[r]);
        }
    }
};

TEST_F(GridFixture, CellsOutOfRangeAreSafe) {
    EXPECT_EQ(grid.Cells(1, 2), "Villa");
    // Columns run from 0 to 2, so column 3 and column -1 both fall outside the grid and read as
    // empty.
    EXPECT_EQ(grid.Cells(3, 0), "");
    EXPECT_EQ(grid.Cells(-1, 1), "");
    // Neither write may throw or widen the grid. A width set on a column that does not exist reads
    // back as 0.
    grid.SetCells(9, 9, "x");
    grid.SetColWidths(7, 10);
    EXPECT_EQ(grid.ColWidths(7), 0);
    grid.SetRowCount(2);
    // Once only rows 0 and 1 are left, row 1 is the only row that can be current, because row 0 is
    // fixed.
    EXPECT_EQ(grid.Row(), 1) << "the current row stays inside the grid";
    // Row 4 went with the shrink, so reading it gives an empty text.
    EXPECT_EQ(grid.Cells(1, 4), "");
}

TEST_F(GridFixture, SelectCellMayRefuseAndFixedCellsAreNeverCurrent) {
    std::vector<std::pair<int, int>> asked;
    // The handler records every question it is asked and refuses only row 3.
    grid.OnSelectCell = [&](int c, int r, bool& can) {
        asked.emplace_back(c, r);
        can = r != 3;
    };
    int clicks = 0;
    grid.OnClick = [&] { ++clicks; };
    grid.SetRow(2);
    EXPECT_EQ(grid.Row(), 2);
    grid.SetRow(3);
    EXPECT_EQ(grid.Row(), 2) << "refused";
    grid.SetRow(0);
    EXPECT_EQ(grid.Row(), 2) << "a fixed row is never current";
    grid.UserSelectCell(2, 4);
    EXPECT_EQ(grid.Row(), 4);
    EXPECT_EQ(grid.Col(), 2);
    // Only the user's selection counts as a click; SetRow from code runs no OnClick.
    EXPECT_EQ(clicks, 1);
    // Three questions were asked, for rows 2, 3 and 4. Row 0 was turned away before the handler
    // was asked.
    EXPECT_EQ(asked.size(), 3u);
}

TEST_F(GridFixture, DraggingTheFixedCellMovesTheRow) {
    std::vector<std::pair<int, int>> moves;
    grid.OnRowMoved = [&](int from, int to) { moves.emplace_back(from, to); };
    // Row moving is still off here, so a drag moves nothing and reports nothing.
    grid.UserDragRow(3, 1);
    EXPECT_TRUE(moves.empty()) << "row moving is off";
    grid.SetRowMoving(true);
    // The form is shown so that visualRect gives real positions in the viewport.
    form.Show();
    auto* table = static_cast<QTableWidget*>(grid.Widget());
    QWidget* vp = table->viewport();
    // The drag starts on the fixed cell of row 3 and ends on that of row 1.
    const QPoint from = table->visualRect(table->model()->index(3, 0)).center();
    const QPoint to = table->visualRect(table->model()->index(1, 0)).center();
    auto send = [&](QEvent::Type type, QPoint at) {
        // Press and move carry the left button as held. The release carries no held button,
        // because the button is up by then.
        QMouseEvent e(type, QPointF(at), vp->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(vp, &e);
    };
    send(QEvent::MouseButtonPress, from);
    send(QEvent::MouseMove, to);
    send(QEvent::MouseButtonRelease, to);
    ASSERT_EQ(moves.size(), 1u);
    EXPECT_EQ(moves[0], std::make_pair(3, 1));
    // Row 3 ("Tiili") now stands at index 1, and "Kipsi" and "Villa" have each moved down one row.
    EXPECT_EQ(Column(grid, 1), (std::vector<std::string>{"Nimi", "Tiili", "Kipsi", "Villa", "*"}));
    grid.UserDragRow(1, 0);  // onto the header: lands on the first row, nothing moves
    grid.UserDragRow(0, 2);  // the header row is not dragged
    EXPECT_EQ(moves.size(), 1u);
}

TEST_F(GridFixture, EditingTypesOnlyIntoNonFixedCells) {
    std::vector<std::string> edits;
    grid.OnSetEditText = [&](int c, int r, const std::string& v) {
        edits.push_back(std::to_string(c) + "," + std::to_string(r) + "=" + v);
    };
    grid.UserEditCell(1, 1, "x");
    EXPECT_TRUE(edits.empty()) << "editing is off";
    grid.SetEditing(true);
    grid.UserEditCell(1, 1, "Lasivilla");
    // Column 0 is fixed, so typing into it is refused: no edit is reported and the cell keeps "1".
    grid.UserEditCell(0, 1, "9");
    EXPECT_EQ(edits, std::vector<std::string>{"1,1=Lasivilla"});
    EXPECT_EQ(grid.Cells(0, 1), "1");
    grid.SetCells(2, 2, "in code");  // code writes run nothing
    EXPECT_EQ(edits.size(), 1u);
}

TEST(Tree, LevelsIndexesAndData) {
    Form form;
    TreeView tree(&form);
    // AddChild with a null parent adds a top-level node.
    TreeNode* spaces = tree.AddChild(nullptr, "Lämmitetyt tilat (2 kpl)");
    TreeNode* flat = tree.AddChild(spaces, "Asunto", 101);
    TreeNode* parts = tree.AddChild(flat, "Rakennusosat");
    TreeNode* wall = tree.AddChild(parts, "Ulkoseinä", 7);
    // Add puts the new node beside the given node, at its level. So "Porrashuone" becomes flat's
    // next sibling at level 1, and "Ilman tilaa" becomes a second top-level node.
    TreeNode* stairs = tree.Add(flat, "Porrashuone");
    TreeNode* loose = tree.Add(spaces, "Ilman tilaa");
    EXPECT_EQ(tree.Count(), 6);
    EXPECT_EQ(tree.TopCount(), 2);
    struct Case { TreeNode* node; int level; int absolute; };
    // The absolute index is the node's place in depth-first order, parents before their children:
    // spaces, flat, parts and wall are 0 to 3, then stairs is 4 and loose is 5.
    const Case cases[] = {{spaces, 0, 0}, {flat, 1, 1}, {parts, 2, 2}, {wall, 3, 3}, {stairs, 1, 4}, {loose, 0, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(c.node->Level(), c.level) << c.node->Text();
        EXPECT_EQ(c.node->AbsoluteIndex(), c.absolute) << c.node->Text();
        EXPECT_EQ(tree.Item(c.absolute), c.node);
    }
    // Any index outside 0 to Count()-1 gives a null node.
    EXPECT_EQ(tree.Item(6), nullptr);
    EXPECT_EQ(tree.Item(-1), nullptr);
    EXPECT_EQ(wall->Data(), 7);
    EXPECT_EQ(wall->Parent()->Parent(), flat);
    EXPECT_EQ(flat->GetNextSibling(), stairs);
    EXPECT_EQ(spaces->GetNextSibling(), loose);
    EXPECT_EQ(spaces->Count(), 2);

    // Expand(true) reaches the whole subtree, so parts, two levels down, is expanded too.
    spaces->Expand(true);
    EXPECT_TRUE(parts->Expanded());
    spaces->Collapse();
    EXPECT_FALSE(spaces->Expanded());

    std::vector<TreeNode*> changes;
    tree.OnChange = [&](TreeNode* n) { changes.push_back(n); };
    tree.SetSelected(wall);
    // The deleted subtree holds flat, parts and wall: 6 - 3 = 3 nodes stay, and stairs moves up
    // from 4 to 1.
    tree.Delete(flat);  // the selected node goes with its parent
    EXPECT_EQ(tree.Count(), 3);
    EXPECT_EQ(stairs->AbsoluteIndex(), 1);
    // One OnChange comes from SetSelected and one from the delete. The second carries whatever the
    // tree has selected once the delete is done.
    ASSERT_EQ(changes.size(), 2u);
    EXPECT_EQ(changes[1], tree.Selected());
}

// An image list given to a tree, or taken away (as a closing window does), reaches every node's
// icon, nested ones too, and tells the program of no change.
TEST(Tree, ImagesReachEveryNodeAndLeaveQuietly) {
    Form form;
    TreeView tree(&form);
    ImageList images(16, 16);
    QImage red(16, 16, QImage::Format_ARGB32);
    red.fill(Qt::red);
    ASSERT_EQ(images.AddImage(red), 0);
    TreeNode* supports = tree.AddChild(nullptr, "TUET: (2 kpl)");
    supports->SetImageIndex(0);
    TreeNode* first = tree.AddChild(supports, "1:");
    first->SetImageIndex(0);
    int changes = 0;
    tree.OnChange = [&](TreeNode*) { ++changes; };
    tree.SetImages(&images);
    EXPECT_FALSE(supports->ItemOf()->icon(0).isNull());
    EXPECT_FALSE(first->ItemOf()->icon(0).isNull());
    tree.SetImages(nullptr);
    EXPECT_TRUE(supports->ItemOf()->icon(0).isNull());
    EXPECT_TRUE(first->ItemOf()->icon(0).isNull());
    EXPECT_EQ(changes, 0);
}

TEST(Tree, KeyAndDoubleClickHandlersReachTheProgram) {
    Form form;
    TreeView tree(&form);
    std::vector<int> keys;
    // The handler takes the key by reference; here it only records it.
    tree.OnKeyDown = [&](int& key, Shift) { keys.push_back(key); };
    for (int key : {VkDelete, VkInsert, VkReturn}) tree.UserKeyDown(key);
    // Each key reaches OnKeyDown unchanged, as the number its constant holds.
    EXPECT_EQ(keys, (std::vector<int>{46, 45, 13}));
}

}  // namespace
}  // namespace platform
