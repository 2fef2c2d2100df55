// The temperature and radiation tree: what it shows, how the counting functions find a node's
// row, and the change, delete and add requests as tables of selection -> result and model.

#include "kalvoneri/ui/Tarkhetsh.h"
#include "kalvoneri/ui/TKosteusjalampo.h"
#include "kalvoneri/ui/TLjaKryhmaDLG.h"
#include "kalvoneri/ui/TSateily1DLG.h"
#include "kalvoneri/ui/TSunRyhmaDLG.h"
#include "platform/core/Numbers.h"
#include "UiFixture.h"

#include <array>
#include <vector>

using kalvoneri_test::TreeHost;
using kalvoneri_test::UiTest;

namespace {

// Every row of a table as one text, to see that nothing else changed.
std::vector<std::string> Rows(const ZELvektori& table) {
    std::vector<std::string> rows;
    for (int r = 0; r < table.count; ++r) {
        const char* t = table.GetText(r, 0);
        std::string row = t != nullptr ? t : "(null)";
        for (int d = 0; d < table.doubleCount; ++d) row += ";" + platform::FormatShortest(table.GetDouble(r, d));
        for (int i = 0; i < table.intCount; ++i) row += ";" + platform::FormatInt(table.GetInt(r, i));
        rows.push_back(row);
    }
    return rows;
}

class Tree : public UiTest {
protected:
    // The shipped new model (the base group and group 1, one radiation group), with a second
    // temperature group and a second radiation group.
    void SetUp() override {
        UiTest::SetUp();
        if (IsSkipped()) return;
        data.periods.CopyBaseGroup("Toinen ryhmä");
        CopyRadiationGroup(0, "Toinen säteily");
        Fill();
    }
    void Fill() { Tarkhetsh_FillTree(&host, host.HierarkiaPuu, data); }
    void CopyRadiationGroup(int group, const char* name) {
        SateilyVektori& r = data.radiation;
        const int header = r.GroupHeaderRow(group), n = r.GroupRowCount(group);
        const double headerValues[10] = {-1.0};
        const int none = -1;
        const char* t[] = {name};
        r.AddRow(t, headerValues, &none);
        for (int i = 1; i <= n; ++i) {
            std::string rowName;
            double values[10];
            r.GetRow(header + i, &rowName, values);
            const char* rt[] = {rowName.c_str()};
            r.AddRow(rt, values, &none);
        }
    }
    platform::TreeView& tree() { return host.HierarkiaPuu; }
    TreeHost host;
};

}  // namespace

TEST_F(Tree, ShowsTheGroupsTheirPeriodsAndTheRadiationInTheDisplayUnit) {
    const TarkHetVektori& periods = data.periods;
    ASSERT_EQ(periods.GroupCount(), 3);
    ASSERT_EQ(periods.PeriodCount(0), 12);
    data.radiationUnit = 2;
    const double stored = 36.0;
    data.radiation.SetRowField(data.radiation.GroupHeaderRow(1) + 1, 1, nullptr, &stored, nullptr);
    Fill();

    ASSERT_EQ(tree().TopCount(), 2);
    platform::TreeNode* heading = tree().Top(0);
    EXPECT_EQ(heading->Text(), Text(201, 1) + " (2 " + Text(201, 2) + ")");
    EXPECT_EQ(heading->ImageIndex(), kIconHeading);
    EXPECT_TRUE(heading->Expanded());
    ASSERT_EQ(heading->Count(), 2);
    for (int g = 1; g <= 2; ++g) {
        platform::TreeNode* group = heading->Item(g - 1);
        EXPECT_EQ(group->Text(), platform::FormatInt(g) + ": " + periods.GetText(periods.GroupHeaderIndex(g), 0));
        EXPECT_EQ(group->ImageIndex(), kIconTemperatureGroup);
        ASSERT_EQ(group->Count(), 12);
        for (int p = 0; p < 12; ++p) {
            platform::TreeNode* period = group->Item(p);
            const int row = periods.GroupHeaderIndex(g) + p + 1;
            EXPECT_EQ(period->Text(), periods.GetText(row, 0));
            EXPECT_EQ(period->ImageIndex(), -1);
            ASSERT_EQ(period->Count(), 2);
            EXPECT_EQ(period->Item(0)->Text(), Text(201, 3) + " " + platform::FormatFixed(periods.GetDouble(row, 1), 1));
            EXPECT_EQ(period->Item(1)->Text(), Text(201, 4) + " " + platform::FormatFixed(periods.GetDouble(row, 2), 1));
        }
    }

    platform::TreeNode* sun = tree().Top(1);
    EXPECT_EQ(sun->Text(), Text(201, 5) + " (2 " + Text(201, 6) + ")");
    EXPECT_EQ(sun->ImageIndex(), kIconHeading);
    ASSERT_EQ(sun->Count(), 2);
    EXPECT_EQ(sun->Item(1)->Text(), "2: Toinen säteily");
    EXPECT_EQ(sun->Item(1)->ImageIndex(), kIconRadiationGroup);
    ASSERT_EQ(sun->Item(1)->Count(), 12);
    platform::TreeNode* january = sun->Item(1)->Item(0);
    ASSERT_EQ(january->Count(), 9);
    const std::array<int, 9> order = {1, 4, 6, 5, 7, 2, 8, 3, 9};
    for (int i = 0; i < 9; ++i) {
        const std::string name = data.radiation.orientationNames[order[i] - 1];
        EXPECT_EQ(january->Item(i)->Text().substr(0, name.size() + 2), name + ": ");
    }
    EXPECT_EQ(january->Item(0)->Text(), data.radiation.orientationNames[0] + ": 10.0 kWh/m2");

    data.radiationUnit = 1;
    Fill();
    EXPECT_EQ(tree().Top(1)->Item(1)->Item(0)->Item(0)->Text(), data.radiation.orientationNames[0] + ": 36.0 MJ/m2");
    EXPECT_EQ(tree().Selected(), nullptr);
}

TEST_F(Tree, CountingFunctionsFindTheSelectedNodesRow) {
    const int h2 = data.periods.GroupHeaderIndex(2);
    const int s1 = data.radiation.GroupHeaderRow(1);
    struct Case {
        std::vector<int> path;
        int subtree, group, periodRow, radiationGroup, radiationRow;
    };
    // -9: not looked at for that kind of node.
    const std::vector<Case> cases = {
        {{}, 1, 0, -9, -9, -9},
        {{0}, 2, 0, -9, -9, -9},
        {{0, 0}, 2, 1, data.periods.GroupHeaderIndex(1), -9, -9},
        {{0, 1}, 2, 2, h2, -9, -9},
        {{0, 1, 2}, 2, 2, h2 + 3, -9, -9},
        {{0, 1, 2, 1}, 2, 2, h2 + 3, -9, -9},
        {{1}, 3, -9, -9, -1, -1},
        {{1, 0}, 3, -9, -9, 0, 0},
        {{1, 1}, 3, -9, -9, 1, s1},
        {{1, 1, 4}, 3, -9, -9, 1, s1 + 5},
        {{1, 1, 4, 8}, 3, -9, -9, 1, s1 + 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.path));
        platform::TreeNode* node = nullptr;
        for (int i : c.path) node = node == nullptr ? tree().Top(i) : node->Item(i);
        tree().SetSelected(node);
        EXPECT_EQ(Tarkhetsh_Subtree(tree()), c.subtree);
        if (c.group != -9) { EXPECT_EQ(Tarkhetsh_GroupNumber(tree()), c.group); }
        if (c.periodRow != -9) { EXPECT_EQ(Tarkhetsh_PeriodRow(tree(), data.periods), c.periodRow); }
        if (c.radiationGroup != -9) { EXPECT_EQ(Tarkhetsh_RadiationGroupIndex(tree()), c.radiationGroup); }
        if (c.radiationRow != -9) { EXPECT_EQ(Tarkhetsh_RadiationRow(tree()), c.radiationRow); }
    }
}

TEST_F(Tree, APeriodEditRewritesOnlyItsOwnRowAlsoWithAFourPeriodBase) {
    for (int basePeriods : {12, 4}) {
        SCOPED_TRACE(basePeriods);
        if (basePeriods == 4) {
            // A base of four periods (a ".kau" of seasons), groups 1 and 2 aligned to it.
            TarkHetVektori& p = data.periods;
            for (int g = 0; g <= 2; ++g)
                while (p.PeriodCount(g) > 4) p.DeleteRow(p.GroupHeaderIndex(g) + 1);
            p.deletedGroup = -1;
            Fill();
        }
        const int row = data.periods.GroupHeaderIndex(2) + 3;
        std::vector<std::string> before = Rows(data.periods);
        tree().SetSelected(tree().Top(0)->Item(1)->Item(2));
        services.modal.Script<TKosteusjalampo>([](TKosteusjalampo& d) {
            EXPECT_FALSE(d.Edit6.Enabled());
            d.Edit2.SetText("-33");
            d.okBTN.Click();
        });
        EXPECT_EQ(Tarkhetsh_ChangeItem(&host, tree(), data), 102);
        EXPECT_EQ(data.periods.GetDouble(row, tarkhet::kOutdoor), -33.0);
        std::vector<std::string> after = Rows(data.periods);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t r = 0; r < after.size(); ++r)
            if (static_cast<int>(r) != row) { EXPECT_EQ(after[r], before[r]) << "row " << r; }
        // The tree is refilled and shows the new value.
        EXPECT_EQ(tree().Top(0)->Item(1)->Item(2)->Item(1)->Text(), Text(201, 4) + " -33.0");
    }
}

TEST_F(Tree, ChangeRequestsByNode) {
    struct Case {
        std::vector<int> path;
        int result;
        const char* dialog;  // the dialog shown, or "" for none
    };
    services.modal.Script<TLjaKryhmaDLG>([](TLjaKryhmaDLG& d) { d.OKnappi.Click(); });
    services.modal.Script<TSunRyhmaDLG>([](TSunRyhmaDLG& d) { d.OKnappi.Click(); });
    services.modal.Script<TKosteusjalampo>([](TKosteusjalampo& d) { d.Peruuta.Click(); });
    services.modal.Script<TSateily1DLG>([](TSateily1DLG& d) {
        d.Edit3.SetText("10");
        d.okBTN.Click();
    });
    data.radiationUnit = 2;
    const std::vector<Case> cases = {
        {{}, 0, ""},
        {{0}, 0, ""},
        {{0, 1}, 102, "TLjaKryhmaDLG"},
        {{0, 1, 0}, 0, "TKosteusjalampo"},  // cancelled: nothing changes
        {{0, 1, 0, 0}, 0, ""},
        {{1}, 0, ""},
        {{1, 0}, 102, "TSunRyhmaDLG"},
        {{1, 1, 0}, 102, "TSateily1DLG"},
        {{1, 1, 0, 3}, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.path));
        Fill();
        platform::TreeNode* node = nullptr;
        for (int i : c.path) node = node == nullptr ? tree().Top(i) : node->Item(i);
        tree().SetSelected(node);
        const std::vector<std::string> periodsBefore = Rows(data.periods);
        services.modal.shown.clear();
        EXPECT_EQ(Tarkhetsh_DoubleClick(&host, tree(), data), c.result);
        EXPECT_EQ(services.modal.shown, std::string(c.dialog).empty() ? std::vector<std::string>{}
                                                                      : std::vector<std::string>{c.dialog});
        if (std::string(c.dialog) == "TKosteusjalampo") { EXPECT_EQ(Rows(data.periods), periodsBefore); }
    }
    // The radiation row change stored 10 kWh/m2 as 36 MJ/m2.
    EXPECT_DOUBLE_EQ(data.radiation.GetDouble(data.radiation.GroupHeaderRow(1) + 1, 1), 36.0);
}

TEST_F(Tree, DeleteRequests) {
    // The second of two temperature groups goes, its references repaired and the marker reset by
    // the model operation; the last one stays.
    tree().SetSelected(tree().Top(0)->Item(1));
    EXPECT_EQ(Tarkhetsh_DeleteItem(&host, tree(), data), 102);
    EXPECT_EQ(data.periods.deletedGroup, -1);
    EXPECT_EQ(data.periods.GroupCount(), 2);
    tree().SetSelected(tree().Top(0)->Item(0));
    EXPECT_EQ(Tarkhetsh_DeleteItem(&host, tree(), data), -1);
    EXPECT_EQ(data.periods.GroupCount(), 2);
    // Periods and headings are not deleted.
    tree().SetSelected(tree().Top(0)->Item(0)->Item(0));
    EXPECT_EQ(Tarkhetsh_DeleteItem(&host, tree(), data), 0);
    tree().SetSelected(tree().Top(1));
    EXPECT_EQ(Tarkhetsh_DeleteItem(&host, tree(), data), 0);
    // Radiation groups can all go, the last one too.
    for (int left = 2; left >= 1; --left) {
        tree().SetSelected(tree().Top(1)->Item(left - 1));
        EXPECT_EQ(Tarkhetsh_DeleteItem(&host, tree(), data), 102);
        EXPECT_EQ(data.radiation.deletedGroup, -1);
        EXPECT_EQ(data.radiation.GroupCount(), left - 1);
    }
    EXPECT_EQ(tree().Top(1)->Count(), 0);
    EXPECT_EQ(tree().Top(1)->Text(), Text(201, 5) + " (0 " + Text(201, 6) + ")");
}

TEST_F(Tree, NewGroupsTakeTheFirstFreeNumber) {
    services.modal.Script<TLjaKryhmaDLG>([](TLjaKryhmaDLG& d) { d.OKnappi.Click(); });
    services.modal.Script<TSunRyhmaDLG>([](TSunRyhmaDLG& d) { d.OKnappi.Click(); });
    const std::string temperatureName = Text(202, 2), radiationName = Text(202, 4);
    data.periods.CopyBaseGroup((temperatureName + " 1").c_str());
    CopyRadiationGroup(0, (radiationName + " 1").c_str());
    CopyRadiationGroup(0, (radiationName + " 2").c_str());
    Fill();

    tree().SetSelected(tree().Top(0));
    EXPECT_EQ(Tarkhetsh_AddItem(&host, tree(), data), 0);
    const int g = data.periods.GroupCount() - 1;
    EXPECT_EQ(std::string(data.periods.GetText(data.periods.GroupHeaderIndex(g), 0)), temperatureName + " 2");
    EXPECT_EQ(data.periods.PeriodCount(g), 12);

    tree().SetSelected(tree().Top(1)->Item(0));
    EXPECT_EQ(Tarkhetsh_AddItem(&host, tree(), data), 0);
    const SateilyVektori& r = data.radiation;
    const int b = r.GroupCount() - 1;
    const int header = r.GroupHeaderRow(b);
    EXPECT_EQ(std::string(r.GetText(header, 0)), radiationName + " 3");
    ASSERT_EQ(r.GroupRowCount(b), 12);
    EXPECT_EQ(r.Row(header)->IntCount(), 1);
    const int base = data.periods.GroupHeaderIndex(0);
    for (int p = 1; p <= 12; ++p) {
        EXPECT_EQ(std::string(r.GetText(header + p, 0)), data.periods.GetText(base + p, 0));
        EXPECT_EQ(r.GetDouble(header + p, 0), data.periods.GetDouble(base + p, 0));
        for (int c = 1; c <= 9; ++c) EXPECT_EQ(r.GetDouble(header + p, c), 0.0);
    }
    // A period node adds nothing.
    tree().SetSelected(tree().Top(0)->Item(0)->Item(0));
    services.modal.shown.clear();
    EXPECT_EQ(Tarkhetsh_AddItem(&host, tree(), data), 0);
    EXPECT_TRUE(services.modal.shown.empty());
}
