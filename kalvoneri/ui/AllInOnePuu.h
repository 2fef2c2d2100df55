#pragma once
// The combined model tree of the main window: every heated space with its building components,
// its ventilation and hot-water rows and its appliances, then the rows that belong to no space;
// and the main window's add, change, delete, double-click, copy and paste requests on it.
//
//   Lämmitetyt tilat (2 kpl)              kind 1, icon 12
//     Asunnot                             kind 1, row = space row, icon 6
//       Rakenneosat (3 kpl)               kind 3, icon 12
//         Ulkoseinä                       kind 3, sub-kind = group, icon = group - 1
//       Painovoimainen ilmanvaihto (0 kpl)  kind 4 ... hot water kind 6, appliances kind 7
//   Osat ilman tilaa                      kind -1, icon 14
//     Rakenneosat (1 kpl)                 kind 3, rows without a space under it
//
// A row whose key values are missing is shown with the prefix "(!!!)  ". The tree remembers, for
// every node in the order it was added (the node's absolute index), what it stands for; every
// request that changes the model refills the tree before it returns.
//
// Result codes: 0 nothing changed, 101 or 102 the model changed (recalculate), 111 a space was
// deleted (its references repaired; recalculate), -3 the last heated space cannot be deleted.
//
// Usage (main window):
//   AllInOnePuu puu;
//   puu.FillTree(this, HierarkiaPuu, *data);
//   int code = puu.DeleteItem(this, HierarkiaPuu, *data);

#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/model/ReferenceRepair.h"
#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"

#include <string>
#include <vector>

class AllInOnePuu {
public:
    // Node kinds.
    enum Kind { kNone = -1, kSpace = 1, kComponent = 3, kNatural = 4, kMechanical = 5, kHotWater = 6, kAppliance = 7 };
    // Icons of the image list `kuvakkeet`; a component's icon is its group - 1.
    enum Icon { kIconSpace = 6, kIconVentilation = 7, kIconAppliance = 10, kIconHeading = 12, kIconHotWater = 13,
                kIconWithoutSpace = 14 };
    static constexpr const char* kWarning = "(!!!)  ";

    int FillTree(platform::Form* owner, platform::TreeView& tree, KaikkiData& data);
    int AddItem(platform::Form* owner, platform::TreeView& tree, KaikkiData& data);
    int ChangeItem(platform::Form* owner, platform::TreeView& tree, KaikkiData& data);
    // Deletes the selected row or space through the model operations. A space's components,
    // ventilation rows and appliances are kept without a space (keep 1) or deleted (keep 0); the
    // repairs' answers go to *repaired, what the user is to be told to *told (also why the model
    // refused the deletion, which answers 0).
    int DeleteItem(platform::Form* owner, platform::TreeView& tree, KaikkiData& data, int keep = 1,
                   RepairAnswers* repaired = nullptr, std::string* told = nullptr);
    int DoubleClick(platform::Form* owner, platform::TreeView& tree, KaikkiData& data);
    // Puts the selection into the project's row clipboard (emptied first); 0.
    int CopyPart(platform::Form* owner, platform::TreeView& tree, KaikkiData& data);
    // Adds the clipboard's rows to the selected space (a copied space as a new space with its
    // rows, renamed "<name> (kopio n)"); 101, or 0 with nothing selected.
    int PastePart(platform::Form* owner, platform::TreeView& tree, KaikkiData& data);

    // What the selected node stands for; -1 for no selection or a node the tree did not add.
    int NodeKind(const platform::TreeView& tree) const;
    int NodeSubKind(const platform::TreeView& tree) const;
    int NodeRow(const platform::TreeView& tree) const;
    // The 0-based position among the listed spaces of the selected node's space: the space index
    // of new, copied and pasted rows. -1 under the heading of rows without a space, on the heading
    // of heated spaces and with no selection.
    int NodeSpace(const platform::TreeView& tree) const;
    // Nodes described (the length of the three arrays).
    int Length() const { return static_cast<int>(kind_.size()); }

private:
    int Entry(const std::vector<int>& column, const platform::TreeView& tree) const;
    platform::TreeNode* Add(platform::TreeView& tree, platform::TreeNode* parent, const std::string& text, int icon,
                            int kind, int subKind, int row);

    std::vector<int> kind_;
    std::vector<int> subKind_;
    std::vector<int> row_;
};
