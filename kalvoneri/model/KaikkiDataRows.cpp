// The row clipboard of the model trees (copy and paste of spaces, components, ventilation rows and
// appliances, also between projects) and the renumbering of references after a space was inserted
// or a space or group deleted.

#include "kalvoneri/model/KaikkiData.h"

#include "kalvoneri/model/ReferenceRepair.h"

#include <string>

namespace {

// The table of a clipboard group and the columns that hold a row's kind and space (-1: the row's
// own index, for spaces).
struct ClipboardGroup {
    ZELvektori* table = nullptr;
    int kindColumn = 0;
    int spaceColumn = -1;
};

ClipboardGroup GroupOf(KaikkiData& data, int group) {
    switch (group) {
        case 101: return {&data.spaces, 0, -1};
        case 401: return {&data.components, rakosa::kGroup, rakosa::kSpace};
        case 501: return {&data.ventilation, iv::kKind, iv::kSpace};
        case 601: return {&data.appliances, slaite::kHeatLoadUnit, slaite::kSpace};
        default: return {};
    }
}

}  // namespace

void KaikkiData::CopyRows(int group, int row, int kind, int space) {
    const ClipboardGroup g = GroupOf(*this, group);
    if (!g.table || g.table->count <= 0) return;
    rowClipboard.AddSection(group);
    for (int i = 0; i < g.table->count; ++i) {
        const ZELalkio& r = *g.table->Row(i);
        const int kindValue = r.Int(g.kindColumn);
        const int spaceValue = g.spaceColumn < 0 ? i : r.Int(g.spaceColumn);
        const bool kindMatches = kind < 0 || kindValue == kind;
        const bool take = space < -1 ? (row >= 0 ? i == row : kindMatches) : spaceValue == space && kindMatches;
        if (!take) continue;
        rowClipboard.AppendLine(group, RowLine(*g.table, i));
    }
}

void KaikkiData::PasteRows(int group, int space) {
    if (group == 101) return;  // a space is pasted by the model tree, which renames it
    const ClipboardGroup g = GroupOf(*this, group);
    if (!g.table) return;
    const int n = rowClipboard.LineCount(group);
    for (int i = 1; i <= n; ++i) {
        const int r = g.table->AddFromLine(rowClipboard.Line(group, i));
        if (r >= 0 && space >= -1) g.table->SetRowField(r, g.spaceColumn, nullptr, nullptr, &space);
    }
}

void KaikkiData::RenumberReferences(int keep) { RepairEveryReference(*this, keep); }
