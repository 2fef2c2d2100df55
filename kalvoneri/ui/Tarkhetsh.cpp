/*
 * Builds the main window's temperature and radiation tree from the model's period and radiation
 * tables, and turns the tree's add, change, delete and double-click requests into dialogs and
 * model edits. The tree holds no links to the model: each lookup walks the nodes depth-first from
 * a top-level node to the selected one and counts the nodes on each level, and those counts give
 * the group or row. Every successful edit ends with Tarkhetsh_FillTree, which clears the tree. For
 * that reason a group number or row is read from the selection before the tree is refilled, never
 * after.
 */
#include "kalvoneri/ui/Tarkhetsh.h"

#include "kalvoneri/model/ModelEdits.h"
#include "kalvoneri/ui/DialogFields.h"
#include "kalvoneri/ui/TKosteusjalampo.h"
#include "kalvoneri/ui/TLjaKryhmaDLG.h"
#include "kalvoneri/ui/TSateily1DLG.h"
#include "kalvoneri/ui/TSunRyhmaDLG.h"
#include "platform/core/Numbers.h"

namespace {

// Nodes per level from the first node (or the first node of top-level node `fromTop`) up to and
// including `last`, in the tree's depth-first order.
struct LevelCounts {
    // Counts for levels 0 to 3; any deeper node would be walked but not counted.
    int level[4] = {0, 0, 0, 0};
    bool reached = false;
};

// Counts the node at its level before testing it, so the selected node itself is included. A true
// result stops every level of the recursion at once.
bool CountInto(const platform::TreeNode* node, const platform::TreeNode* last, int level, LevelCounts& counts) {
    if (level < 4) ++counts.level[level];
    if (node == last) return counts.reached = true;
    for (int i = 0; i < node->Count(); ++i)
        if (CountInto(node->Item(i), last, level + 1, counts)) return true;
    return false;
}

// With fromTop 1 the walk starts at the radiation heading, so the temperature part adds nothing to
// the counts. A null target gives all zeros.
LevelCounts CountTo(const platform::TreeView& tree, const platform::TreeNode* last, int fromTop) {
    LevelCounts counts;
    if (last == nullptr) return counts;
    for (int t = fromTop; t < tree.TopCount(); ++t)
        if (CountInto(tree.Top(t), last, 0, counts)) break;
    return counts;
}

// The selected node's part of the tree (0 temperature, 1 radiation) and level; false with none.
bool Where(const platform::TreeView& tree, int& part, int& level) {
    const platform::TreeNode* node = tree.Selected();
    if (node == nullptr) return false;
    // Subtree is 2 under the temperature heading and 3 under the radiation heading, so subtracting
    // 2 gives part 0 or part 1.
    part = Tarkhetsh_Subtree(tree) - 2;
    level = node->Level();
    return part == 0 || part == 1;
}

// Heading text such as "Lämpötilaryhmät (2 kpl)", taken from vocabulary section 201.
std::string HeadingText(const KieliSanasto& v, int nameLine, int count, int unitLine) {
    return std::string(v.Text(201, nameLine)) + " (" + platform::FormatInt(count) + " " + v.Text(201, unitLine) + ")";
}

platform::TreeNode* AddNode(platform::TreeView& tree, platform::TreeNode* parent, const std::string& text, int icon) {
    platform::TreeNode* node = tree.AddChild(parent, text);
    // Period nodes and value nodes pass -1, which leaves the node's default image.
    if (icon >= 0) {
        node->SetImageIndex(icon);
        node->SetSelectedIndex(icon);
    }
    return node;
}

std::string GroupRowName(const ZELvektori& table, int row) {
    // A null text from the table becomes an empty string, so it can be concatenated.
    const char* t = table.GetText(row, 0);
    return t != nullptr ? t : "";
}

// "<prefix> n" with the first n from 1 to 999 that `taken` does not know (999 when all are).
template <class Taken>
std::string FreeGroupName(const std::string& prefix, Taken taken) {
    std::string name;
    for (int n = 1; n <= 999; ++n) {
        name = prefix + " " + platform::FormatInt(n);
        if (!taken(name)) break;
    }
    return name;
}

}  // namespace

int Tarkhetsh_FillTree(platform::Form*, platform::TreeView& tree, KaikkiData& data) {
    const KieliSanasto& v = data.vocabulary;
    const TarkHetVektori& periods = data.periods;
    const SateilyVektori& radiation = data.radiation;
    tree.Clear();

    // Group 0 is the hidden base group, so it is left out of the heading's count.
    const int groups = periods.GroupCount() - 1;
    platform::TreeNode* heading = AddNode(tree, nullptr, HeadingText(v, 1, groups, 2), kIconHeading);
    platform::TreeNode* group = nullptr;
    // Starting at -1 makes the base header header 0, which gets no node. The check at the null
    // group below then skips the base group's periods.
    int header = -1;
    for (int row = 0; row < periods.count; ++row) {
        if (periods.IsHeader(row)) {
            ++header;
            group = header >= 1 ? AddNode(tree, heading,
                                          platform::FormatInt(header) + ": " + GroupRowName(periods, row),
                                          kIconTemperatureGroup)
                                : nullptr;
            continue;
        }
        if (group == nullptr) continue;
        platform::TreeNode* period = AddNode(tree, group, GroupRowName(periods, row), -1);
        AddNode(tree, period, std::string(v.Text(201, 3)) + " " + platform::FormatFixed(periods.GetDouble(row, tarkhet::kIndoor), 1), -1);
        AddNode(tree, period, std::string(v.Text(201, 4)) + " " + platform::FormatFixed(periods.GetDouble(row, tarkhet::kOutdoor), 1), -1);
    }

    const int radiationGroups = radiation.GroupCount();
    platform::TreeNode* sunHeading = AddNode(tree, nullptr, HeadingText(v, 5, radiationGroups, 6), kIconHeading);
    // Stored radiation is divided by this factor, so the values show in the project's radiation
    // unit.
    const double factor = RadiationFactor(data);
    const std::string unit = RadiationUnit(data);
    group = nullptr;
    // Every radiation group is shown. The labels start at 1, while the group indexes used
    // elsewhere start at 0.
    header = 0;
    for (int row = 0; row < radiation.count; ++row) {
        if (radiation.IsHeader(row)) {
            ++header;
            group =
                AddNode(tree, sunHeading, platform::FormatInt(header) + ": " + GroupRowName(radiation, row),
                        kIconRadiationGroup);
            continue;
        }
        if (group == nullptr) continue;
        platform::TreeNode* period = AddNode(tree, group, GroupRowName(radiation, row), -1);
        // Data columns are 1-based, which is why the orientation name is read at column - 1.
        for (int column : kOrientationOrder)
            AddNode(tree, period,
                    radiation.orientationNames[column - 1] + ": " +
                        platform::FormatFixed(radiation.GetDouble(row, column) / factor, 1) + " " + unit,
                    -1);
    }

    // Only a heading that has groups is expanded.
    if (groups > 0) heading->Expand();
    if (radiationGroups > 0) sunHeading->Expand();
    return 0;
}

int Tarkhetsh_Subtree(const platform::TreeView& tree) {
    return 1 + CountTo(tree, tree.Selected(), 0).level[0];
}

// Group 0 has no node, so the nth level-1 node is group n. A period node gives the number of the
// group it belongs to.
int Tarkhetsh_GroupNumber(const platform::TreeView& tree) {
    return CountTo(tree, tree.Selected(), 0).level[1];
}

int Tarkhetsh_PeriodRow(const platform::TreeView& tree, const TarkHetVektori& periods) {
    // The hidden base group fills the rows before the first shown group: its header and periods.
    const LevelCounts c = CountTo(tree, tree.Selected(), 0);
    // For example, if the base group has 12 periods it fills rows 0 to 12. Group 1's node then
    // gives 12 + 1 + 0 = 13 (its header row), and that group's second period gives 12 + 1 + 2 =
    // 15.
    return periods.PeriodCount(0) + c.level[1] + c.level[2];
}

int Tarkhetsh_RadiationGroupIndex(const platform::TreeView& tree) {
    return CountTo(tree, tree.Selected(), 1).level[1] - 1;
}

int Tarkhetsh_RadiationRow(const platform::TreeView& tree) {
    const LevelCounts c = CountTo(tree, tree.Selected(), 1);
    // For example, if radiation group 1 has k rows, the first row of group 2 counts 2 level-1
    // nodes and k + 1 level-2 nodes, giving 2 + k + 1 - 1 = k + 2. That matches the table: header
    // 0, rows 1 to k, header k + 1, then row k + 2.
    return c.level[1] + c.level[2] - 1;
}

void Tarkhetsh_EditTemperatureGroup(platform::Form* owner, KaikkiData& data, int group) {
    auto* dlg = platform::Form::New<TLjaKryhmaDLG>(owner, &data);
    dlg->SetGroup(&data.periods, group, &data.radiation);
    dlg->ShowModal();
}

void Tarkhetsh_EditRadiationGroup(platform::Form* owner, KaikkiData& data, int group) {
    auto* dlg = platform::Form::New<TSunRyhmaDLG>(owner, &data);
    dlg->SetData(&data.radiation, &data.periods, group);
    dlg->ShowModal();
}

int Tarkhetsh_AddRadiationGroup(KaikkiData& data, const std::string& prefix) {
    SateilyVektori& radiation = data.radiation;
    // A name is taken when any radiation group already has it.
    const std::string name = FreeGroupName(prefix, [&](const std::string& n) {
        return radiation.FindGroup(n.c_str()) >= 0;
    });
    int group = -1;
    // The user is told the outcome whether or not it was applied. The group stays -1 unless the
    // model sets it.
    TellEditOutcome(data, AddRadiationGroup(data, name, &group));
    return group;
}

int Tarkhetsh_AddItem(platform::Form* owner, platform::TreeView& tree, KaikkiData& data) {
    int part = 0, level = 0;
    // Adding works only from a heading or group node; a period or value node is ignored.
    if (!Where(tree, part, level) || level > 1) return 0;
    const KieliSanasto& v = data.vocabulary;
    if (part == 0) {
        TarkHetVektori& periods = data.periods;
        const std::string name = FreeGroupName(v.Text(202, 2), [&](const std::string& n) {
            return periods.FindGroupByName(n.c_str()) >= 0;
        });
        int group = -1;
        // When the model refuses the new group, the user is told why and no dialog opens.
        if (const EditOutcome added = AddTemperatureGroup(data, name, &group); !added.applied) {
            TellEditOutcome(data, added);
            return 0;
        }
        Tarkhetsh_EditTemperatureGroup(owner, data, group);
    } else {
        if (const int added = Tarkhetsh_AddRadiationGroup(data, v.Text(202, 4)); added >= 0)
            Tarkhetsh_EditRadiationGroup(owner, data, added);
    }
    // The tree is refilled after the dialog closes, so the new group and any edits to it appear.
    Tarkhetsh_FillTree(owner, tree, data);
    return 0;
}

int Tarkhetsh_ChangeItem(platform::Form* owner, platform::TreeView& tree, KaikkiData& data) {
    int part = 0, level = 0;
    if (!Where(tree, part, level)) return 0;
    platform::TreeNode* node = tree.Selected();
    const std::string cancel = CancelMarker(data.vocabulary);

    if (part == 0 && level == 1) {
        // Read before the refill, which clears the tree and its selection.
        const int g = Tarkhetsh_GroupNumber(tree);
        const int radiationGroups = data.radiation.GroupCount();
        node->Collapse();
        Tarkhetsh_EditTemperatureGroup(owner, data, g);
        Tarkhetsh_FillTree(owner, tree, data);
        // The temperature group dialog can remove radiation groups. Comparing the group count
        // before and after the dialog is what picks 202 over 102.
        return data.radiation.GroupCount() < radiationGroups ? 202 : 102;
    }
    if (part == 0 && level == 2) {
        TarkHetVektori& periods = data.periods;
        const int p = Tarkhetsh_PeriodRow(tree, periods);
        // Rejects a row outside the table and a header row; neither has period values.
        if (p < 0 || p >= periods.count || periods.IsHeader(p)) return 0;
        std::string name;
        double buffer[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
        periods.GetPeriod(p, &name, buffer);
        auto* dlg = platform::Form::New<TKosteusjalampo>(owner, 0, buffer, &name, &data);
        dlg->ShowModal();
        // The dialog writes the cancel marker into the name when it is cancelled.
        if (name == cancel) return 0;
        if (const EditOutcome set = SetPeriodRow(data, p, name, buffer); !set.applied) {
            TellEditOutcome(data, set);
            return 0;
        }
        Tarkhetsh_FillTree(owner, tree, data);
        return 102;
    }
    if (part == 1 && level == 1) {
        const int b = Tarkhetsh_RadiationGroupIndex(tree);
        if (b < 0) return 0;
        node->Collapse();
        Tarkhetsh_EditRadiationGroup(owner, data, b);
        Tarkhetsh_FillTree(owner, tree, data);
        return 102;
    }
    if (part == 1 && level == 2) {
        SateilyVektori& radiation = data.radiation;
        const int b = Tarkhetsh_RadiationRow(tree);
        if (b < 0 || b >= radiation.count || radiation.IsHeader(b)) return 0;
        std::string name;
        // The buffer starts at zero and holds one row's values for the row dialog.
        double buffer[sateily::kDoubles] = {};
        radiation.GetRow(b, &name, buffer);
        auto* dlg = platform::Form::New<TSateily1DLG>(owner, &radiation, 0, buffer, &name, &data);
        dlg->ShowModal();
        if (name == cancel) return 0;
        // Only the values are passed to the model; the returned name is used just to detect a
        // cancel.
        if (const EditOutcome set = SetRadiationRow(data, b, buffer); !set.applied) {
            TellEditOutcome(data, set);
            return 0;
        }
        Tarkhetsh_FillTree(owner, tree, data);
        return 102;
    }
    return 0;
}

int Tarkhetsh_DoubleClick(platform::Form* owner, platform::TreeView& tree, KaikkiData& data) {
    // A double-click acts exactly like Change.
    return Tarkhetsh_ChangeItem(owner, tree, data);
}

int Tarkhetsh_DeleteItem(platform::Form* owner, platform::TreeView& tree, KaikkiData& data, RepairAnswers* repaired,
                         std::string* told) {
    int part = 0, level = 0;
    // Only group nodes (level 1) can be deleted.
    if (!Where(tree, part, level) || level != 1) return 0;
    EditOutcome done;
    if (part == 0) {
        // Fewer than 3 groups means the base group plus one shown group, and that last shown group
        // must stay.
        if (data.periods.GroupCount() < 3) return -1;
        const int g = Tarkhetsh_GroupNumber(tree);
        // Group 0 is the base group and is never deleted from here.
        if (g < 1) return 0;
        done = DeleteTemperatureGroup(data, g, repaired);
    } else {
        if (data.radiation.GroupCount() < 1) return 0;
        const int b = Tarkhetsh_RadiationGroupIndex(tree);
        if (b < 0) return 0;
        done = DeleteRadiationGroup(data, b, repaired);
    }
    // The model's message is handed back even when the edit is refused.
    if (told != nullptr) *told = done.message;
    // A refused delete leaves the tree as it was; it is not refilled.
    if (!done.applied) return -2;
    Tarkhetsh_FillTree(owner, tree, data);
    return 102;
}
