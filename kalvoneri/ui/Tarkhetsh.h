#pragma once
// The temperature and radiation tree of the main window: the temperature groups with their
// periods and the radiation groups with their rows, and the main window's add, change, delete and
// double-click requests on them. The tree keeps nothing of its own; a node is found again by
// counting the tree's levels from the first node to the selected one.
//
//   Lämpötilaryhmät (2 kpl)           level 0, icon 12
//     1: Lämmitetty tila 21 °C        level 1, icon 5    group 1 (group 0, the base, is hidden)
//       Tammikuu                      level 2            a period row
//         Sisälämpötila [°C] 21.0     level 3
//   Säteilyryhmät (1 kpl)             level 0, icon 12
//     1: Vantaa                       level 1, icon 8    radiation group 0
//       Tammikuu                      level 2            a radiation row
//         Vaakataso: 10.0 kWh/m2      level 3, nine of them
//
// Usage (main window):
//   Tarkhetsh_FillTree(this, HierarkiaPuu, *data);
//   int code = Tarkhetsh_ChangeItem(this, HierarkiaPuu, *data);   // 102: recalculate
//
// Result codes: 0 nothing changed the results, 102 the model changed, 202 a change that also
// removed radiation groups, -1 the last temperature group cannot be deleted, -2 an edit the model
// refused.

#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/model/ReferenceRepair.h"
#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"

#include <string>

// Tree icons of the image list shared with the combined model tree.
enum TreeIcon { kIconTemperatureGroup = 5, kIconRadiationGroup = 8, kIconHeading = 12 };

int Tarkhetsh_FillTree(platform::Form* owner, platform::TreeView& tree, KaikkiData& data);
int Tarkhetsh_AddItem(platform::Form* owner, platform::TreeView& tree, KaikkiData& data);
int Tarkhetsh_ChangeItem(platform::Form* owner, platform::TreeView& tree, KaikkiData& data);
// Deletes the selected temperature or radiation group through the model operation, which repairs
// every reference to the groups: 102 with the repairs' answers in *repaired and what the user is to
// be told in *told (spaces moved to group 1), -2 when the model refused it (why in *told).
int Tarkhetsh_DeleteItem(platform::Form* owner, platform::TreeView& tree, KaikkiData& data,
                         RepairAnswers* repaired = nullptr, std::string* told = nullptr);
int Tarkhetsh_DoubleClick(platform::Form* owner, platform::TreeView& tree, KaikkiData& data);
// Adds a radiation group named "<prefix> n" (the first free n from 1 to 999) with one row of no
// radiation per period of the base temperature group, through the model; returns its 0-based
// index, or -1 when the model refused it (the user is told why).
int Tarkhetsh_AddRadiationGroup(KaikkiData& data, const std::string& prefix);
// The temperature group dialog for a group (1 and up) and the radiation group dialog for a
// 0-based radiation group, modal; both act on the model at once.
void Tarkhetsh_EditTemperatureGroup(platform::Form* owner, KaikkiData& data, int group);
void Tarkhetsh_EditRadiationGroup(platform::Form* owner, KaikkiData& data, int group);

// Counting from the first node to the selected one (inclusive):
// 1 + the top-level nodes: 2 in the temperature part, 3 in the radiation part, 1 with no selection.
int Tarkhetsh_Subtree(const platform::TreeView& tree);
// The level-1 nodes: a temperature group node's group number in TarkHetVektori.
int Tarkhetsh_GroupNumber(const platform::TreeView& tree);
// The base group's period count plus the level-1 and level-2 nodes: a period node's row (and a
// group node's header row) in TarkHetVektori.
int Tarkhetsh_PeriodRow(const platform::TreeView& tree, const TarkHetVektori& periods);
// After the radiation heading only: the level-1 nodes minus one, the 0-based radiation group.
int Tarkhetsh_RadiationGroupIndex(const platform::TreeView& tree);
// After the radiation heading only: the level-1 and level-2 nodes minus one, the row in
// SateilyVektori of a radiation group or row node.
int Tarkhetsh_RadiationRow(const platform::TreeView& tree);
