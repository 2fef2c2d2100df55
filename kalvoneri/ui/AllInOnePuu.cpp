/*
 * Builds the combined model tree and answers the main window's requests on it. FillTree groups
 * each table's rows by space once, then adds nodes depth first, each with its kind, sub-kind and
 * row appended to three parallel arrays. The selected node's entry in those arrays is found later
 * by its absolute index. The add, change, delete and paste requests open a dialog or call a model
 * operation, then refill the tree when the model changed, so the arrays always match the nodes on
 * screen. NodeSpace walks the tree itself to find the selected node's space position.
 */
#include "kalvoneri/ui/AllInOnePuu.h"

#include "kalvoneri/model/ModelEdits.h"
#include "kalvoneri/ui/DialogFields.h"
#include "kalvoneri/ui/TIvSyotto2.h"
#include "kalvoneri/ui/TNoHeatForm.h"
#include "kalvoneri/ui/TRakosaForm.h"
#include "kalvoneri/ui/TSlaiteDLG.h"
#include "platform/core/Numbers.h"

#include <string>
#include <vector>

namespace {

// Heading("X", 3) gives "X (3 kpl)"; the count is the number of rows listed under the heading.
std::string Heading(const char* text, int count) {
    return std::string(text) + " (" + platform::FormatInt(count) + " kpl)";
}

// The row's text in column 0, or an empty name when the table gives none.
std::string RowName(const ZELvektori& table, int row) {
    const char* t = table.GetText(row, 0);
    return t != nullptr ? t : "";
}

// With warn set, the name gets the kWarning prefix, e.g. "(!!!)  Ulkoseinä".
std::string Warned(bool warn, const std::string& name) { return warn ? AllInOnePuu::kWarning + name : name; }

// The rows of a table sorted by the space they belong to, in row order: index 0 holds the rows
// without a space, index s + 1 those of space row s. Rows of a space that does not exist are in
// no list (the tree shows them nowhere).
struct RowsBySpace {
    // One list per space plus one more in front of them for rows without a space, so the index is
    // space + 1.
    std::vector<std::vector<int>> lists;
    RowsBySpace(const ZELvektori& table, int spaceColumn, int spaces, int kindColumn = -1, int kind = 0)
        : lists(static_cast<std::size_t>(spaces) + 1) {
        for (int r = 0; r < table.count; ++r) {
            // A table filtered by kind keeps only rows whose kind column equals `kind`; the
            // ventilation table is split this way into kinds 1 to 3.
            if (kindColumn >= 0 && table.GetInt(r, kindColumn) != kind) continue;
            const int space = table.GetInt(r, spaceColumn);
            // Space -1 goes to lists[0]; with 4 spaces, a space of 4 or -2 fails the range test
            // and the row is dropped.
            if (space >= -1 && space < spaces) lists[static_cast<std::size_t>(space + 1)].push_back(r);
        }
    }
    // Valid only for space -1 to spaces - 1; the callers pass -1 or a listed heated space row.
    const std::vector<int>& Of(int space) const { return lists[static_cast<std::size_t>(space + 1)]; }
};

// Nodes from the first node up to and including `last`, counted per level 0 and 1.
bool CountTo(const platform::TreeNode* node, const platform::TreeNode* last, int level, int& top, int& second) {
    // Counts are taken before the match test, so the node being searched for is counted too.
    if (level == 0) ++top;
    if (level == 1) ++second;
    if (node == last) return true;
    for (int i = 0; i < node->Count(); ++i)
        if (CountTo(node->Item(i), last, level + 1, top, second)) return true;
    return false;
}

}  // namespace

// Every node must be made through Add, so that the arrays grow by exactly one entry per node, in
// the same order as the tree's absolute indices.
platform::TreeNode* AllInOnePuu::Add(platform::TreeView& tree, platform::TreeNode* parent, const std::string& text,
                                     int icon, int kind, int subKind, int row) {
    platform::TreeNode* node = tree.AddChild(parent, text);
    node->SetImageIndex(icon);
    node->SetSelectedIndex(icon);
    kind_.push_back(kind);
    subKind_.push_back(subKind);
    row_.push_back(row);
    return node;
}

// Clears the tree and the arrays, then rebuilds them from data, so any earlier node pointers and
// indices become stale.
int AllInOnePuu::FillTree(platform::Form*, platform::TreeView& tree, KaikkiData& data) {
    const KieliSanasto& v = data.vocabulary;
    const TilaVektori& spaces = data.spaces;
    const RakOsaVektori& components = data.components;
    const IvVektori& ventilation = data.ventilation;
    const SlaiteVektori& appliances = data.appliances;

    kind_.clear();
    subKind_.clear();
    row_.clear();
    // A capacity estimate: six nodes per space, one per row, the two top nodes and ten spare. For
    // 2 spaces, 5 components, 3 ventilation and 1 appliance rows that is 12 + 5 + 2 + 3 + 1 + 10 =
    // 33. It only saves reallocation, it does not limit the node count.
    const std::size_t length = 6 * static_cast<std::size_t>(spaces.count) + components.count + 2 +
                               ventilation.count + appliances.count + 10;
    kind_.reserve(length);
    subKind_.reserve(length);
    row_.reserve(length);
    tree.Clear();

    const RowsBySpace componentRows(components, rakosa::kSpace, spaces.count);
    // Entry t - 1 holds the rows of ventilation kind t; their nodes get kind kComponent + t, i.e.
    // kNatural, kMechanical or kHotWater.
    const RowsBySpace ventilationRows[3] = {
        RowsBySpace(ventilation, iv::kSpace, spaces.count, iv::kKind, 1),
        RowsBySpace(ventilation, iv::kSpace, spaces.count, iv::kKind, 2),
        RowsBySpace(ventilation, iv::kSpace, spaces.count, iv::kKind, 3)};
    const RowsBySpace applianceRows(appliances, slaite::kSpace, spaces.count);

    auto addComponents = [&](platform::TreeNode* heading, int space, bool warn) {
        for (int r : componentRows.Of(space)) {
            const int group = components.GetInt(r, rakosa::kGroup);
            // A window with shading angles whose shading cannot be computed (no shading tables)
            // counts as unshaded: marked like a row that lacks data.
            const bool unshaded = components.GetInt(r, rakosa::kOrientation) > 0 && !data.HasShadingTables() &&
                                  (components.GetDouble(r, rakosa::kOverhangAngle) > 0.0 ||
                                   components.GetDouble(r, rakosa::kSideFinAngle) > 0.0 ||
                                   components.GetDouble(r, rakosa::kHorizonAngle) > 0.0);
            // Written as !(x > 0.0) so that a zero, negative or NaN area or piece count all count
            // as missing.
            const bool missing = !(components.GetDouble(r, rakosa::kArea) > 0.0) ||
                                 components.GetInt(r, rakosa::kTemperatureGroup) < 1 ||
                                 !(components.GetDouble(r, rakosa::kPieces) > 0.0) || unshaded;
            // Components use their group as the sub-kind and group - 1 as the icon.
            Add(tree, heading, Warned(warn && missing, RowName(components, r)), group - 1, kComponent, group, r);
        }
    };
    auto addVentilation = [&](platform::TreeNode* heading, int space, int t, bool warn) {
        for (int r : ventilationRows[t - 1].Of(space)) {
            bool missing = false;
            // Kinds 1 and 2 need a temperature group, kind 2 also an air flow; kind 3 needs only a
            // consumption.
            if (t == 1 || t == 2) missing = ventilation.GetInt(r, iv::kTemperatureGroup) < 1;
            if (t == 2) missing = missing || !(ventilation.GetDouble(r, iv::kAirFlow) > 0.0);
            if (t == 3) missing = !(ventilation.GetDouble(r, iv::kConsumption) > 0.0);
            Add(tree, heading, Warned(warn && missing, RowName(ventilation, r)), t == 3 ? kIconHotWater : kIconVentilation,
                kComponent + t, t, r);
        }
    };
    // Appliance rows are never marked; their sub-kind is the heat-load unit column.
    auto addAppliances = [&](platform::TreeNode* heading, int space) {
        for (int r : applianceRows.Of(space))
            Add(tree, heading, RowName(appliances, r), kIconAppliance, kAppliance,
                appliances.GetInt(r, slaite::kHeatLoadUnit), r);
    };

    const int heated = spaces.CountOfKind(tila::kHeated);
    platform::TreeNode* top = Add(tree, nullptr, Heading(v.Text(371, 1), heated), kIconHeading, kSpace, tila::kHeated, -1);
    // The heated spaces are taken to be the consecutive rows from the first heated one on. With no
    // heated space the loop does not run and the heading says 0.
    const int first = spaces.FindFirstOfKind(tila::kHeated);
    for (int i = 0; i < heated; ++i) {
        const int s = first + i;
        // A space without a positive volume and gross area gets the warning prefix.
        const bool complete = spaces.GetDouble(s, tila::kVolume) > 0.0 && spaces.GetDouble(s, tila::kGrossArea) > 0.0;
        platform::TreeNode* space = Add(tree, top, Warned(!complete, RowName(spaces, s)), kIconSpace, kSpace, tila::kHeated, s);

        // The five headings of a space follow a fixed order: components, ventilation kinds 1 to 3,
        // then appliances. Each is added even when its count is 0, so new rows can be added from
        // it.
        platform::TreeNode* heading = Add(tree, space, Heading(v.Text(371, 3), static_cast<int>(componentRows.Of(s).size())),
                                          kIconHeading, kComponent, -1, -1);
        addComponents(heading, s, true);
        heading->Expand();
        for (int t = 1; t <= 3; ++t) {
            heading = Add(tree, space, Heading(v.Text(371, 3 + t), static_cast<int>(ventilationRows[t - 1].Of(s).size())),
                          kIconHeading, kComponent + t, t, -1);
            addVentilation(heading, s, t, true);
            heading->Expand();
        }
        heading = Add(tree, space, Heading(v.Text(371, 7), static_cast<int>(applianceRows.Of(s).size())), kIconHeading,
                      kAppliance, -1, -1);
        addAppliances(heading, s);
        heading->Expand();
        space->Expand();
    }
    if (heated > 0) top->Expand();

    // Index 0 holds components, 1 to 3 the ventilation kinds and 4 the appliances, all taken from
    // the lists of rows without a space.
    const int withoutSpace[5] = {
        static_cast<int>(componentRows.Of(-1).size()), static_cast<int>(ventilationRows[0].Of(-1).size()),
        static_cast<int>(ventilationRows[1].Of(-1).size()), static_cast<int>(ventilationRows[2].Of(-1).size()),
        static_cast<int>(applianceRows.Of(-1).size())};
    if (withoutSpace[0] + withoutSpace[1] + withoutSpace[2] + withoutSpace[3] + withoutSpace[4] > 0) {
        // The section is added only when some row has no space, and inside it only the headings
        // with rows. Its rows are never marked with a warning.
        platform::TreeNode* rest = Add(tree, nullptr, v.Text(371, 8), kIconWithoutSpace, kNone, -1, -1);
        if (withoutSpace[0] > 0) {
            platform::TreeNode* heading = Add(tree, rest, Heading(v.Text(371, 9), withoutSpace[0]), kIconHeading,
                                              kComponent, -1, -1);
            addComponents(heading, -1, false);
            heading->Expand();
        }
        for (int t = 1; t <= 3; ++t) {
            if (withoutSpace[t] == 0) continue;
            platform::TreeNode* heading = Add(tree, rest, Heading(v.Text(371, 9 + t), withoutSpace[t]), kIconHeading,
                                              kComponent + t, t, -1);
            addVentilation(heading, -1, t, false);
            heading->Expand();
        }
        if (withoutSpace[4] > 0) {
            platform::TreeNode* heading = Add(tree, rest, Heading(v.Text(371, 13), withoutSpace[4]), kIconHeading,
                                              kAppliance, -1, -1);
            addAppliances(heading, -1);
            heading->Expand();
        }
        rest->Expand();
    }
    // Every refill selects the heated-spaces heading, so the earlier selection is not restored.
    tree.SetSelected(top);
    return 0;
}

// Maps the selected node to its array entry through the node's absolute index. This relies on
// FillTree adding each subtree fully before the next sibling. An index outside the arrays gives
// -1.
int AllInOnePuu::Entry(const std::vector<int>& column, const platform::TreeView& tree) const {
    const platform::TreeNode* node = tree.Selected();
    if (node == nullptr) return -1;
    const int index = node->AbsoluteIndex();
    return index >= 0 && index < static_cast<int>(column.size()) ? column[static_cast<std::size_t>(index)] : -1;
}

int AllInOnePuu::NodeKind(const platform::TreeView& tree) const { return Entry(kind_, tree); }
int AllInOnePuu::NodeSubKind(const platform::TreeView& tree) const { return Entry(subKind_, tree); }
int AllInOnePuu::NodeRow(const platform::TreeView& tree) const { return Entry(row_, tree); }

// Counts the level 0 and 1 nodes up to the selection. If the selection lies under the first top
// node, the second-level count less one is its space's position. For a component under the second
// space: top 1, second 2, answer 1. On the heated-spaces heading itself second is 0, so -1. Under
// the rows-without-space node top reaches 2, so -1.
int AllInOnePuu::NodeSpace(const platform::TreeView& tree) const {
    const platform::TreeNode* selected = tree.Selected();
    if (selected == nullptr) return -1;
    int top = 0, second = 0;
    for (int t = 0; t < tree.TopCount(); ++t)
        if (CountTo(tree.Top(t), selected, 0, top, second)) break;
    return top == 1 ? second - 1 : -1;
}

int AllInOnePuu::DoubleClick(platform::Form* owner, platform::TreeView& tree, KaikkiData& data) {
    // Headings have row -1 and open nothing.
    if (tree.Selected() == nullptr || NodeRow(tree) < 0) return 0;
    return ChangeItem(owner, tree, data);
}

int AllInOnePuu::DeleteItem(platform::Form* owner, platform::TreeView& tree, KaikkiData& data, int keep,
                            RepairAnswers* repaired, std::string* told) {
    if (tree.Selected() == nullptr) return 0;
    const int kind = NodeKind(tree), subKind = NodeSubKind(tree), row = NodeRow(tree);
    // On a heading nothing is deleted. The heated-spaces heading still reports kLastHeatedSpace
    // when at most one heated space is left.
    if (row < 0) {
        if (kind == kSpace && subKind == tila::kHeated && data.spaces.CountOfKind(tila::kHeated) <= 1) return tila::kLastHeatedSpace;
        return 0;
    }
    EditOutcome done;
    int result = 101;
    switch (kind) {
        case kSpace:
            // The last heated space is refused before the model is touched.
            if (subKind == tila::kHeated && data.spaces.CountOfKind(tila::kHeated) <= 1) return tila::kLastHeatedSpace;
            done = DeleteSpace(data, row, keep, repaired);
            result = tila::kSpaceDeleted;
            break;
        case kComponent: done = DeleteRow(data, RowTable::kComponents, row); break;
        case kNatural:
        case kMechanical:
        case kHotWater: done = DeleteRow(data, RowTable::kVentilation, row); break;
        case kAppliance:
            done = DeleteRow(data, RowTable::kAppliances, row);
            result = 102;
            break;
        default: return 0;
    }
    // The model's message is passed on even when the deletion was refused.
    if (told != nullptr) *told = done.message;
    if (!done.applied) return 0;
    // The tree is refilled only after a deletion that took effect, so row indices shift only
    // together with the model.
    FillTree(owner, tree, data);
    return result;
}

int AllInOnePuu::CopyPart(platform::Form*, platform::TreeView& tree, KaikkiData& data) {
    if (tree.Selected() == nullptr) return 0;
    data.rowClipboard.Clear();
    // The space comes from the tree's position, not from the row, so rows without a space copy
    // with space -1.
    const int kind = NodeKind(tree), row = NodeRow(tree), space = NodeSpace(tree);
    // A selected row alone (space -2); a heading: the rows of its kind in the node's space.
    const int onlyRow = -2;
    switch (kind) {
        case kSpace:
            // A space copies its own row alone, then every row of the other three codes that lies
            // in its space.
            data.CopyRows(101, row, -1, onlyRow);
            data.CopyRows(401, -1, -1, space);
            data.CopyRows(501, -1, -1, space);
            data.CopyRows(601, -1, -1, space);
            break;
        case kComponent: row < 0 ? data.CopyRows(401, -1, -1, space) : data.CopyRows(401, row, -1, onlyRow); break;
        case kNatural:
        case kMechanical:
        case kHotWater:
            // A ventilation heading passes its kind as kind - kComponent, e.g. kMechanical 5 gives
            // 2, so only rows of that kind in the space are copied.
            row < 0 ? data.CopyRows(501, -1, kind - kComponent, space) : data.CopyRows(501, row, -1, onlyRow);
            break;
        case kAppliance: row < 0 ? data.CopyRows(601, -1, -1, space) : data.CopyRows(601, row, -1, onlyRow); break;
        default: break;
    }
    return 0;
}

int AllInOnePuu::PastePart(platform::Form* owner, platform::TreeView& tree, KaikkiData& data) {
    if (tree.Selected() == nullptr) return 0;
    // A copied space goes in as "<name> (kopio n)" with its rows; rows alone go to the selected space.
    const EditOutcome pasted = PasteCopiedRows(data, NodeSpace(tree), data.vocabulary.Text(372, 1));
    // The outcome's message is shown whether or not the paste took effect.
    TellEditOutcome(data, pasted);
    if (!pasted.applied) return 0;
    FillTree(owner, tree, data);
    return 101;
}

namespace {

// The row dialogs, each for one use; they free themselves when they close. Each answers its result
// integer: 1 (or above 0) when a row was stored.
int RunSpaceDialog(platform::Form* owner, KaikkiData& data, int request) {
    // The dialog writes its answer through the pointer to `request`, which is returned after
    // ShowModal ends.
    platform::Form::New<TNoHeatForm>(owner, &data, &data.spaces, &request, data.currency)->ShowModal();
    return request;
}

int RunVentilationDialog(platform::Form* owner, KaikkiData& data, int request, int space) {
    platform::Form::New<TIvSyotto2>(owner, &data, &data.ventilation, &request, &data.periods, &data.spaces, space)
        ->ShowModal();
    return request;
}

int RunApplianceDialog(platform::Form* owner, KaikkiData& data, int request, int space) {
    platform::Form::New<TSlaiteDLG>(owner, &data, &request, space)->ShowModal();
    return request;
}

}  // namespace

// Add requests pass a negative request, where ChangeItem passes the row itself. The new row's
// space is the selection's position.
int AllInOnePuu::AddItem(platform::Form* owner, platform::TreeView& tree, KaikkiData& data) {
    if (tree.Selected() == nullptr) return 0;
    const int kind = NodeKind(tree), subKind = NodeSubKind(tree), space = NodeSpace(tree);
    int result = 0;
    switch (kind) {
        // -kind is -1 here.
        case kSpace: result = RunSpaceDialog(owner, data, -kind) > 0 ? 102 : 0; break;
        case kComponent:
            // The component dialog answers nothing: the model is recalculated whatever was done.
            platform::Form::New<TRakosaForm>(owner, &data, 1, 1, 0, space)->ShowModal();
            result = 101;
            break;
        case kNatural:
        case kMechanical:
        // -subKind is -1, -2 or -3 for the three ventilation kinds, taken from the heading or row
        // selected. Only an answer of exactly 1 counts as stored.
        case kHotWater: result = RunVentilationDialog(owner, data, -subKind, space) == 1 ? 101 : 0; break;
        case kAppliance: result = RunApplianceDialog(owner, data, -1, space) > 0 ? 102 : 0; break;
        default: break;
    }
    // Results are 0, 101 or 102, so this refills only after a change.
    if (result >= 100) FillTree(owner, tree, data);
    return result;
}

int AllInOnePuu::ChangeItem(platform::Form* owner, platform::TreeView& tree, KaikkiData& data) {
    if (tree.Selected() == nullptr) return 0;
    const int kind = NodeKind(tree), subKind = NodeSubKind(tree), row = NodeRow(tree);
    if (row < 0) return 0;  // a heading
    int result = 0;
    switch (kind) {
        case kSpace: result = RunSpaceDialog(owner, data, row) > 0 ? 102 : 0; break;
        case kComponent:
            platform::Form::New<TRakosaForm>(owner, &data, 2, subKind, row, -1)->ShowModal();
            result = 101;
            break;
        case kNatural:
        case kMechanical:
        case kHotWater: result = RunVentilationDialog(owner, data, row, -1) == 1 ? 101 : 0; break;
        case kAppliance:
            // The appliance dialog opens only for a row inside the appliance table.
            if (row < data.appliances.count) result = RunApplianceDialog(owner, data, row, -1) > 0 ? 102 : 0;
            break;
        default: break;
    }
    if (result > 100) FillTree(owner, tree, data);
    return result;
}
