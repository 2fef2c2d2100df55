// The combined model tree: what it shows for a small model, what each node stands for, and the
// delete, copy and paste requests and the dialogs that add, change and double-click open, as tables
// of selection -> result and model.

#include "kalvoneri/ui/AllInOnePuu.h"
#include "kalvoneri/ui/TIvSyotto2.h"
#include "kalvoneri/ui/TNoHeatForm.h"
#include "kalvoneri/ui/TRakosaForm.h"
#include "kalvoneri/ui/TSlaiteDLG.h"
#include "platform/core/Numbers.h"
#include "UiFixture.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

using kalvoneri_test::TreeHost;
using kalvoneri_test::UiTest;

namespace {

// Fixture for the combined model tree. SetUp rebuilds four model tables into a fixed small model.
// The helpers add rows, fill the host's tree, reach nodes by child positions, and flatten the tree
// and the model into string lists for comparison.
class Puu : public UiTest {
protected:
    // Two heated spaces (the second without volume), a component of each space (the second with a
    // count of 0), mechanical ventilation without air flow in the first, hot water and an
    // appliance, and one component without a space.
    void SetUp() override {
        UiTest::SetUp();
        // When the base fixture skips, the tables are left as they are and no rows are added.
        if (IsSkipped()) return;
        // The qualified call runs RecordTable's own Clear, bypassing any override in the table's
        // type. The same form is used everywhere in these tests.
        data.spaces.RecordTable::Clear();
        data.components.RecordTable::Clear();
        data.ventilation.RecordTable::Clear();
        data.appliances.RecordTable::Clear();
        // Spaces get rows 0 and 1 in this order. Component, ventilation and appliance rows refer
        // to them by that index, and -1 places the floor component among the rows without a space.
        AddSpace("Asunnot", 750.0, 300.0);
        AddSpace("Porras", 0.0, 40.0);
        AddComponent("Ulkoseinä", 2, 0, 1, 120.0, 1.0);
        AddComponent("Ikkuna", 4, 1, 1, 2.0, 0.0);
        AddComponent("Alapohja", 3, -1, 0, 0.0, 0.0);
        AddVentilation("Tulo-poisto", iv::kMechanical, 0, 1, 0.0);
        AddVentilation("Käyttövesi", iv::kHotWater, 1, 1, 0.4);
        AddAppliance("Valaistus", 0, 2);
    }

    // All other doubles stay zero. The kind is the single int of the row, and it is what Names
    // shows after "@" for a space, e.g. "Asunnot@1".
    void AddSpace(const char* name, double volume, double area, int kind = tila::kHeated) {
        double d[tila::kDoubles] = {};
        d[tila::kVolume] = volume;
        d[tila::kGrossArea] = area;
        d[tila::kTemperatureGroup] = 1.0;
        // Values the space dialog accepts unchanged.
        d[tila::kLeakageN50] = 4.0;
        d[tila::kHeatingEfficiency] = 1.0;
        d[tila::kCoolingEfficiency] = -0.7;
        d[tila::kCoolingSetPoint] = 23.0;
        d[tila::kCoolingCop] = 3.0;
        const char* t[] = {name};
        data.spaces.AddRow(t, d, &kind);
    }
    void AddComponent(const char* name, int group, int space, int temperatureGroup, double area, double pieces) {
        const char* t[rakosa::kTexts] = {name, "?", "?", "?", "?"};
        double d[rakosa::kDoubles] = {};
        d[rakosa::kU] = 0.17;
        d[rakosa::kArea] = area;
        d[rakosa::kPieces] = pieces;
        // Int layout of a component row: group, space, temperature group, then -1, 0, 0.
        const int i[rakosa::kInts] = {group, space, temperatureGroup, -1, 0, 0};
        data.components.AddRow(t, d, i);
    }
    void AddVentilation(const char* name, int kind, int space, int temperatureGroup, double value) {
        const char* t[iv::kTexts] = {name, "?"};
        double d[iv::kDoubles] = {};
        // Only mechanical ventilation stores the value as air flow. Any other kind writes it into
        // column 0, e.g. the hot water's 0.4.
        d[kind == iv::kMechanical ? iv::kAirFlow : 0] = value;
        const int i[iv::kInts] = {kind, space, temperatureGroup, 0};
        data.ventilation.AddRow(t, d, i);
    }
    void AddAppliance(const char* name, int space, int unit) {
        const char* t[slaite::kTexts] = {name, "?", "?", "?"};
        const double d[slaite::kDoubles] = {100.0, 50.0, 1.0, 100.0};
        const int i[slaite::kInts] = {space, unit, 0};
        data.appliances.AddRow(t, d, i);
    }

    platform::TreeView& tree() { return host.HierarkiaPuu; }
    // Returns FillTree's own code. The tests expect 0 from a fill.
    int Fill() { return puu.FillTree(&host, tree(), data); }
    // The node at a path of child positions from a top-level node.
    platform::TreeNode* At(const std::vector<int>& path) {
        // The first position picks a top-level node and each later one a child. Example: {0, 1, 3,
        // 0} goes top 0, then Porras, then its hot-water heading, then Käyttövesi. The walk stops
        // early if a step yields null.
        auto it = path.begin();
        platform::TreeNode* node = tree().Top(*it++);
        for (; node != nullptr && it != path.end(); ++it) node = node->Item(*it);
        return node;
    }
    void Select(const std::vector<int>& path) {
        platform::TreeNode* node = At(path);
        // A failing ASSERT here returns only from Select. The calling test goes on with the
        // previous selection, with the failure already recorded.
        ASSERT_NE(node, nullptr);
        tree().SetSelected(node);
    }
    // Every node: level, icon, text, expanded.
    std::vector<std::string> Dump() {
        std::vector<std::string> out;
        // Depth-first, each node before its children. The indent is two spaces per level, and " +"
        // marks an expanded node. For example, "    12 Rakenneosat (1 kpl) +" is a level-2 node
        // with icon 12.
        std::function<void(platform::TreeNode*)> walk = [&](platform::TreeNode* n) {
            out.push_back(std::string(2 * n->Level(), ' ') + platform::FormatInt(n->ImageIndex()) + " " + n->Text() +
                          (n->Expanded() ? " +" : ""));
            for (int i = 0; i < n->Count(); ++i) walk(n->Item(i));
        };
        for (int t = 0; t < tree().TopCount(); ++t) walk(tree().Top(t));
        return out;
    }
    std::vector<std::string> Names(const ZELvektori& table, int intColumn) {
        std::vector<std::string> out;
        for (int r = 0; r < table.count; ++r)
            out.push_back(std::string(table.GetText(r, 0)) + "@" + platform::FormatInt(table.GetInt(r, intColumn)));
        return out;
    }
    std::vector<std::string> Model() {
        // Spaces are listed with their kind; components, ventilation and appliances with their
        // space. Table order is kept, so comparing two snapshots also catches reordered or
        // renumbered references.
        std::vector<std::string> all = Names(data.spaces, 0);
        for (auto part : {Names(data.components, rakosa::kSpace), Names(data.ventilation, iv::kSpace),
                          Names(data.appliances, slaite::kSpace)})
            all.insert(all.end(), part.begin(), part.end());
        return all;
    }

    TreeHost host;
    AllInOnePuu puu;
};

}  // namespace

TEST_F(Puu, ShowsTheSpacesWithTheirRowsAndTheRowsWithoutASpace) {
    EXPECT_EQ(Fill(), 0);
    const std::vector<std::string> expected = {
        "12 Lämmitetyt tilat (2 kpl) +",
        "  6 Asunnot +",
        "    12 Rakenneosat (1 kpl) +",
        "      1 Ulkoseinä",
        "    12 Painovoimainen ilmanvaihto (0 kpl) +",
        "    12 Koneellinen ilmanvaihto (1 kpl) +",
        "      7 (!!!)  Tulo-poisto",
        "    12 Lämmin käyttövesi (0 kpl) +",
        "    12 Sähkölaitteet (1 kpl) +",
        "      10 Valaistus",
        "  6 (!!!)  Porras +",
        "    12 Rakenneosat (1 kpl) +",
        "      3 (!!!)  Ikkuna",
        "    12 Painovoimainen ilmanvaihto (0 kpl) +",
        "    12 Koneellinen ilmanvaihto (0 kpl) +",
        "    12 Lämmin käyttövesi (1 kpl) +",
        "      13 Käyttövesi",
        "    12 Sähkölaitteet (0 kpl) +",
        "14 Osat ilman tilaa +",
        "  12 Rakenneosat (1 kpl) +",
        "    2 Alapohja",
    };
    // The (!!!) prefixes fall on the space without volume, the component with a count of 0, and
    // the ventilation without air flow. The component without a space appears only under the
    // second top-level node.
    EXPECT_EQ(Dump(), expected);
    EXPECT_EQ(puu.Length(), tree().Count());
    // A fill leaves the first top-level node selected.
    EXPECT_EQ(tree().Selected(), tree().Top(0));

    // What the nodes stand for: kind, sub-kind, row and space.
    struct Case {
        std::vector<int> path;
        int kind, subKind, row, space;
    };
    // Headings report row -1. A component node's sub-kind equals the group it was added with: 2
    // for Ulkoseinä, 4 for Ikkuna, 3 for Alapohja. Nodes under the second top-level node report
    // space -1.
    const std::vector<Case> cases = {
        {{0}, 1, 1, -1, -1},       {{0, 1}, 1, 1, 1, 1},      {{0, 0, 0}, 3, -1, -1, 0},
        {{0, 0, 0, 0}, 3, 2, 0, 0}, {{0, 0, 2, 0}, 5, 2, 0, 0}, {{0, 0, 4}, 7, -1, -1, 0},
        {{0, 0, 4, 0}, 7, 2, 0, 0}, {{0, 1, 0, 0}, 3, 4, 2, 1}, {{0, 1, 3, 0}, 6, 3, 1, 1},
        {{1}, -1, -1, -1, -1},     {{1, 0}, 3, -1, -1, -1},   {{1, 0, 0}, 3, 3, 1, -1},
    };
    for (const Case& c : cases) {
        Select(c.path);
        SCOPED_TRACE(tree().Selected()->Text());
        EXPECT_EQ(puu.NodeKind(tree()), c.kind);
        EXPECT_EQ(puu.NodeSubKind(tree()), c.subKind);
        EXPECT_EQ(puu.NodeRow(tree()), c.row);
        EXPECT_EQ(puu.NodeSpace(tree()), c.space);
    }
    // With nothing selected, every query answers -1.
    tree().SetSelected(nullptr);
    EXPECT_EQ(puu.NodeKind(tree()), -1);
    EXPECT_EQ(puu.NodeRow(tree()), -1);
    EXPECT_EQ(puu.NodeSpace(tree()), -1);
}

// A window with shading angles is marked when the shading tables are missing: its shading cannot be
// computed and it counts as unshaded. Without angles, or with the tables, there is nothing to mark.
TEST_F(Puu, AShadedWindowIsMarkedWhenItsShadingCannotBeComputed) {
    // Precondition: the fixture's model starts with shading tables. Clearing them below is what
    // makes the marker appear.
    ASSERT_TRUE(data.HasShadingTables());
    AddComponent("Eteläikkuna", 4, 0, 1, 2.0, 1.0);
    const int window = data.components.count - 1;
    const int south = 5;
    data.components.SetRowField(window, rakosa::kOrientation, nullptr, nullptr, &south);
    // Refills and looks for the exact level-3 line, with icon 3 and the marker. Any other indent
    // or icon counts as not shown.
    auto shown = [&] {
        Fill();
        const auto lines = Dump();
        return std::find(lines.begin(), lines.end(), "      3 (!!!)  Eteläikkuna") != lines.end();
    };
    EXPECT_FALSE(shown());
    // An overhang angle alone still leaves the window unmarked while the tables exist.
    data.components.Row(window)->SetDouble(rakosa::kOverhangAngle, 30.0);
    EXPECT_FALSE(shown());
    data.shadingTables.Clear();
    EXPECT_TRUE(shown());
    // With the angle back at zero, the missing tables no longer mark the window.
    data.components.Row(window)->SetDouble(rakosa::kOverhangAngle, 0.0);
    EXPECT_FALSE(shown());
}

TEST_F(Puu, FillsWithoutCrashWhenRowsReferToSpacesOrGroupsThatDoNotExist) {
    // Space 7, space -5, group 99, group -3, ventilation kind 7 and appliance space 42 all point
    // past or below anything that exists.
    AddComponent("Kadonnut", 9, 7, 99, 1.0, 1.0);
    AddComponent("Negatiivinen", 0, -5, -3, 1.0, 1.0);
    AddVentilation("Outo", 7, 0, 1, 1.0);
    AddAppliance("Ei tilaa", 42, -1);
    // Only space 0 remains. SetUp's rows in space 0 now belong to Ainoa, and every other reference
    // dangles.
    data.spaces.RecordTable::Clear();
    AddSpace("Ainoa", 1.0, 1.0);
    EXPECT_EQ(Fill(), 0);
    // Only the space's own rows and the rows without a space are listed.
    EXPECT_EQ(tree().Top(0)->Item(0)->Item(0)->Count(), 1);
    EXPECT_EQ(tree().Top(1)->Item(0)->Text(), "Rakenneosat (1 kpl)");
    data.spaces.RecordTable::Clear();
    EXPECT_EQ(Fill(), 0);
    EXPECT_EQ(tree().Top(0)->Text(), "Lämmitetyt tilat (0 kpl)");
    // With no spaces at all, the heading reads 0 and is left collapsed.
    EXPECT_FALSE(tree().Top(0)->Expanded());
}

TEST_F(Puu, DeleteRemovesTheSelectedRowOrRefusesTheLastHeatedSpace) {
    struct Case {
        const char* what;
        std::vector<int> path;
        int result;
        std::vector<std::string> model;  // empty: unchanged
    };
    Fill();
    const std::vector<std::string> before = Model();
    // The expected model after a deletion is the snapshot taken before, minus the one deleted
    // entry.
    auto without = [&](const std::string& line) {
        std::vector<std::string> m = before;
        std::erase(m, line);
        return m;
    };
    const std::vector<Case> cases = {
        {"heading of heated spaces", {0}, 0, {}},
        {"component heading", {0, 0, 0}, 0, {}},
        {"rows without a space", {1}, 0, {}},
        {"component", {0, 0, 0, 0}, 101, without("Ulkoseinä@0")},
        {"ventilation", {0, 0, 2, 0}, 101, without("Tulo-poisto@0")},
        {"hot water", {0, 1, 3, 0}, 101, without("Käyttövesi@1")},
        {"appliance", {0, 0, 4, 0}, 102, without("Valaistus@0")},
        {"component without a space", {1, 0, 0}, 101, without("Alapohja@-1")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each deletion changes the tables, so SetUp rebuilds the same model before the next case.
        SetUp();
        Fill();
        Select(c.path);
        EXPECT_EQ(puu.DeleteItem(&host, tree(), data), c.result);
        EXPECT_EQ(Model(), c.model.empty() ? before : c.model);
        EXPECT_EQ(puu.Length(), tree().Count());
    }
    // A space goes with its references repaired (its rows kept without a space) and the markers
    // reset; then the last one stays.
    SetUp();
    Fill();
    Select({0, 1});
    // Deleting a space answers 111. The table's deletedRow marker is back at -1 afterwards.
    EXPECT_EQ(puu.DeleteItem(&host, tree(), data), 111);
    EXPECT_EQ(data.spaces.deletedRow, -1);
    EXPECT_EQ(data.spaces.count, 1);
    EXPECT_EQ(tree().Top(0)->Text(), "Lämmitetyt tilat (1 kpl)");
    // With one space left, both its node and the heading above it answer -3, and the space stays.
    for (auto path : {std::vector<int>{0, 0}, std::vector<int>{0}}) {
        Select(path);
        EXPECT_EQ(puu.DeleteItem(&host, tree(), data), -3);
        EXPECT_EQ(data.spaces.count, 1);
    }
    tree().SetSelected(nullptr);
    EXPECT_EQ(puu.DeleteItem(&host, tree(), data), 0);
}

// The renamed first space is copied and pasted twice. The copies go after the heated spaces and
// before Kellari, which moves from row 2 to row 4. The tests below check that its component's
// space reference moves with it.
TEST_F(Puu, CopiedSpacePastesAsNumberedCopiesWithItsRows) {
    // A space of kind 2 after the heated ones, with a component: its reference must follow it.
    data.spaces.SetRowField(0, 0, "Tila", nullptr, nullptr);
    AddSpace("Kellari", 100.0, 40.0, tila::kOther);
    AddComponent("Kellarin seinä", 2, 2, 1, 10.0, 1.0);
    Fill();
    Select({0, 0});
    EXPECT_EQ(puu.CopyPart(&host, tree(), data), 0);
    for (int copy = 1; copy <= 2; ++copy) {
        // Pasting on Porras's component heading still pastes a whole space, because the clipboard
        // holds one.
        Select({0, 1, 0});
        EXPECT_EQ(puu.PastePart(&host, tree(), data), 101);
    }
    // Like deletedRow on deletion, insertedRow is back at -1 after pasting.
    EXPECT_EQ(data.spaces.insertedRow, -1);
    EXPECT_EQ(Names(data.spaces, 0),
              (std::vector<std::string>{"Tila@1", "Porras@1", "Tila (kopio 1)@1", "Tila (kopio 2)@1", "Kellari@2"}));
    const std::vector<std::string> components = Names(data.components, rakosa::kSpace);
    // Ulkoseinä stays in space 0 and gains one copy in each new space, 2 and 3. Kellari's wall now
    // refers to row 4.
    for (const char* row : {"Ulkoseinä@0", "Ulkoseinä@2", "Ulkoseinä@3", "Kellarin seinä@4"})
        EXPECT_EQ(std::count(components.begin(), components.end(), row), 1) << row;
    const std::vector<std::string> ventilation = Names(data.ventilation, iv::kSpace);
    EXPECT_EQ(std::count(ventilation.begin(), ventilation.end(), "Tulo-poisto@3"), 1);
    const std::vector<std::string> appliances = Names(data.appliances, slaite::kSpace);
    EXPECT_EQ(appliances, (std::vector<std::string>{"Valaistus@0", "Valaistus@2", "Valaistus@3"}));
    EXPECT_EQ(tree().Top(0)->Text(), "Lämmitetyt tilat (4 kpl)");
    EXPECT_EQ(tree().Top(0)->Item(3)->Text(), "Tila (kopio 2)");
    EXPECT_EQ(tree().Top(0)->Item(3)->Item(0)->Text(), "Rakenneosat (1 kpl)");
}

TEST_F(Puu, CopiedRowsPasteIntoTheSpaceOfTheSelectedNode) {
    struct Case {
        const char* what;
        std::vector<int> copy, pasteAt;
        std::vector<std::string> added;
    };
    // The target space comes from the node pasted on, not from the kind of its heading. A
    // component lands in space 1 from its mechanical-ventilation heading, and hot water pasted
    // under the rows without a space gets space -1. Copying an empty heading adds nothing, yet the
    // paste still answers 101.
    const std::vector<Case> cases = {
        {"a component into another space", {0, 0, 0, 0}, {0, 1, 2}, {"Ulkoseinä@1"}},
        {"the components of a space", {0, 1, 0}, {0, 0, 0, 0}, {"Ikkuna@0"}},
        {"hot water under no space", {0, 1, 3, 0}, {1, 0}, {"Käyttövesi@-1"}},
        {"an appliance heading into the same space", {0, 0, 4}, {0, 0}, {"Valaistus@0"}},
        {"an empty heading", {0, 0, 1}, {0, 0}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SetUp();
        Fill();
        std::vector<std::string> expected = Model();
        expected.insert(expected.end(), c.added.begin(), c.added.end());
        // Both sides are sorted, so only which rows exist is compared, not where a paste inserted
        // them.
        std::sort(expected.begin(), expected.end());
        Select(c.copy);
        puu.CopyPart(&host, tree(), data);
        Select(c.pasteAt);
        EXPECT_EQ(puu.PastePart(&host, tree(), data), 101);
        std::vector<std::string> model = Model();
        std::sort(model.begin(), model.end());
        EXPECT_EQ(model, expected);
    }
}

TEST_F(Puu, RefusedSpaceLinePutsItsRowsIntoTheSelectedSpace) {
    Fill();
    // The clipboard is filled by hand. A line under code 101 whose text does not paste as a space
    // comes first, then a line under 401 holding component row 0.
    data.rowClipboard.Clear();
    data.rowClipboard.AppendLine(101, "rikki");
    data.rowClipboard.AppendLine(401, KaikkiData::RowLine(data.components, 0));
    Select({0, 1});
    EXPECT_EQ(puu.PastePart(&host, tree(), data), 101);
    // The space count stays at 2 and the component still lands in the selected space, giving space
    // 1 a second component.
    EXPECT_EQ(data.spaces.count, 2);
    EXPECT_EQ(data.components.CountInSpace(1, -1), 2);
}

TEST_F(Puu, SpaceDialogFromAddChangeAndDoubleClick) {
    Fill();
    // Headings open nothing on a double click; an unscripted dialog would fail the test.
    for (auto path : {std::vector<int>{0}, std::vector<int>{0, 0, 0}, std::vector<int>{1}}) {
        Select(path);
        EXPECT_EQ(puu.DoubleClick(&host, tree(), data), 0);
        EXPECT_EQ(puu.ChangeItem(&host, tree(), data), 0);
    }
    tree().SetSelected(nullptr);
    EXPECT_EQ(puu.AddItem(&host, tree(), data), 0);
    EXPECT_TRUE(services.modal.shown.empty());

    int shownRequest = 0;
    services.modal.Script<TNoHeatForm>([&](TNoHeatForm& d) {
        // Records which space the dialog was opened for and then cancels. The result is -1 when
        // the name field holds Text(252, 4), and otherwise the row found under that name.
        shownRequest = d.NoHeatNameE.Text() == Text(252, 4) ? -1 : data.spaces.FindByName(d.NoHeatNameE.Text().c_str());
        d.PeruutaBTN.Click();
    });
    Select({0});
    EXPECT_EQ(puu.AddItem(&host, tree(), data), 0);
    EXPECT_EQ(shownRequest, -1);
    Select({0, 1});
    EXPECT_EQ(puu.DoubleClick(&host, tree(), data), 0);
    EXPECT_EQ(shownRequest, 1);

    auto store = [&](const char* name) {
        // The name is captured by value. The script runs later, inside AddItem or ChangeItem,
        // after store has returned, so a reference to the parameter would dangle.
        services.modal.Script<TNoHeatForm>([&, name](TNoHeatForm& d) {
            d.NoHeatNameE.SetText(name);
            d.RakenneTilavuusE.SetText("10");
            d.NoHeatm3E.SetText("10");
            d.PintaAlam2E.SetText("5");
            d.okBTN.Click();
        });
    };
    store("Uusi");
    Select({0});
    // An accepted space answers 102 and refills the tree with the new space as row 2.
    EXPECT_EQ(puu.AddItem(&host, tree(), data), 102);
    EXPECT_EQ(tree().Top(0)->Text(), "Lämmitetyt tilat (3 kpl)");
    EXPECT_EQ(tree().Top(0)->Item(2)->Text(), "Uusi");
    store("Porrashuone");
    Select({0, 1});
    EXPECT_EQ(puu.ChangeItem(&host, tree(), data), 102);
    EXPECT_EQ(tree().Top(0)->Item(1)->Text(), "Porrashuone");  // volume given: no warning now
}

TEST_F(Puu, RowDialogsFromAddChangeAndDoubleClickAnswerTheirCodesAfterCancel) {
    enum Request { kAdd, kChange, kDouble };
    struct Case {
        const char* what;
        std::vector<int> path;
        Request request;
        const char* dialog;  // null: none opens
        int result;          // the component dialog answers nothing: 101 also after cancel
    };
    const std::vector<Case> cases = {
        {"add on the component heading", {0, 0, 0}, kAdd, "TRakosaForm", 101},
        {"add on a component", {0, 1, 0, 0}, kAdd, "TRakosaForm", 101},
        {"change a component", {0, 0, 0, 0}, kChange, "TRakosaForm", 101},
        {"double-click a component without a space", {1, 0, 0}, kDouble, "TRakosaForm", 101},
        {"add on the ventilation heading", {0, 0, 1}, kAdd, "TIvSyotto2", 0},
        {"change ventilation", {0, 0, 2, 0}, kChange, "TIvSyotto2", 0},
        {"double-click hot water", {0, 1, 3, 0}, kDouble, "TIvSyotto2", 0},
        {"add on the appliance heading", {0, 1, 4}, kAdd, "TSlaiteDLG", 0},
        {"change an appliance", {0, 0, 4, 0}, kChange, "TSlaiteDLG", 0},
        {"add on the rows without a space", {1}, kAdd, nullptr, 0},
        {"change the component heading", {0, 0, 0}, kChange, nullptr, 0},
        {"double-click the appliance heading", {0, 0, 4}, kDouble, nullptr, 0},
    };
    services.modal.Script<TRakosaForm>([](TRakosaForm& d) { d.CANCELnappi.Click(); });
    services.modal.Script<TIvSyotto2>([](TIvSyotto2& d) { d.CANCELnappi.Click(); });
    services.modal.Script<TSlaiteDLG>([](TSlaiteDLG& d) { d.CANCELnappi.Click(); });
    // The cases share one model without a new SetUp. Cancelling must leave it unchanged, and the
    // snapshot check below enforces that.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Fill();
        const std::vector<std::string> before = Model();
        Select(c.path);
        // Cleared per case, so only the dialog of this request is recorded.
        services.modal.shown.clear();
        const int result = c.request == kAdd      ? puu.AddItem(&host, tree(), data)
                           : c.request == kChange ? puu.ChangeItem(&host, tree(), data)
                                                  : puu.DoubleClick(&host, tree(), data);
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(services.modal.shown,
                  c.dialog ? std::vector<std::string>{c.dialog} : std::vector<std::string>{});
        EXPECT_EQ(Model(), before);
        // A code above 100 refilled the tree, which selects its first node.
        if (result > 100) {
            EXPECT_EQ(tree().Selected(), tree().Top(0));
        }
    }
}

TEST_F(Puu, RowDialogsStoreIntoTheSpaceOfTheSelectedNode) {
    struct Case {
        const char* what;
        std::vector<int> path;
        bool add;
        int result;
        std::function<int()> count;  // rows of the selected space after the request
        int expected;
    };
    const std::vector<Case> cases = {
        {"a new component in the second space", {0, 1, 0}, true, 101,
         [&] { return data.components.CountInSpace(1, -1); }, 2},
        {"new natural ventilation in the second space", {0, 1, 1}, true, 101,
         [&] { return data.ventilation.CountInSpace(1, iv::kNatural); }, 1},
        {"a new appliance in the second space", {0, 1, 4}, true, 102,
         [&] { return data.appliances.CountInSpace(1); }, 1},
        {"changed hot water", {0, 1, 3, 0}, false, 101,
         [&] { return data.ventilation.CountInSpace(1, iv::kHotWater); }, 1},
        {"a changed appliance", {0, 0, 4, 0}, false, 102, [&] { return data.appliances.CountInSpace(0); }, 1},
    };
    // The component dialog gets a name, and Edit2 and Edit3 are filled before OK. The ventilation
    // and appliance dialogs accept what they are opened with.
    services.modal.Script<TRakosaForm>([](TRakosaForm& d) {
        d.Edit1.SetText("Yläpohja");
        d.Edit2.SetText("0.09");
        d.Edit3.SetText("100");
        d.OKnappi.Click();
    });
    services.modal.Script<TIvSyotto2>([](TIvSyotto2& d) { d.OKnappi.Click(); });
    services.modal.Script<TSlaiteDLG>([](TSlaiteDLG& d) { d.OKnappi.Click(); });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case stores a row, so the model is rebuilt first to keep the expected counts fixed.
        SetUp();
        Fill();
        Select(c.path);
        services.messages.shown.clear();
        EXPECT_EQ(c.add ? puu.AddItem(&host, tree(), data) : puu.ChangeItem(&host, tree(), data), c.result);
        // A stored row must come without any message box.
        EXPECT_TRUE(services.messages.shown.empty());
        EXPECT_EQ(c.count(), c.expected);
        EXPECT_EQ(puu.Length(), tree().Count());
    }
}
