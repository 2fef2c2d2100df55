#pragma once
// The project-texts page of the heat and moisture program's main window: four short texts in a
// two-column grid (labels in column 0) and a free text in a memo. The main window fills it after
// a project is made or opened and stores it before saving or printing.
//
// Usage:
//   InitProjectTextsPage(data, LisatietoGrid, LTmuutaMemo);
//   EditOutcome stored = StoreProjectTexts(data, LisatietoGrid, LTmuutaMemo);   // before SaveProject

#include "common/EditProperty.h"
#include "platform/ui/Memo.h"
#include "platform/ui/StringGrid.h"

#include <cstddef>
#include <string>

class KAIKKI_data;

int InitProjectTextsPage(KAIKKI_data& data, platform::StringGrid& grid, platform::Memo& memo);
int ShowProjectTexts(KAIKKI_data& data, platform::StringGrid& grid, platform::Memo& memo);
// A text shown as the project holds it is kept as it is. Line breaks of a changed short text become
// blanks (a tab is kept) and an empty cell stores a single blank; a changed memo's lines are
// separated by CR LF. Nothing is cut: what is typed is held to ProjectTextLength and LimitFreeText.
// Refused, with its reason, when a text breaks its rule (a letter the file cannot carry): the
// project's texts then stay as they were.
EditOutcome StoreProjectTexts(KAIKKI_data& data, platform::StringGrid& grid, platform::Memo& memo);
// The characters the short text of grid row 0..3 takes typed: its typed rule, or the length of a
// longer text the project holds (a file gave it), which is shown whole and may be edited within it.
std::size_t ProjectTextLength(const KAIKKI_data& data, int row);
// Holds the short text of grid row 0..3 as typed or pasted to what typing takes: line breaks (a
// paste) become blanks and a text beyond ProjectTextLength is cut back, the user told at once,
// naming the field and its rule. true when the cell was changed.
bool HoldTypedProjectText(const KAIKKI_data& data, platform::StringGrid& grid, int row);
// A free text typed or pasted beyond what the page takes (as ProjectTextLength counts) is cut back
// to it at once, and the user is told under the memo's label. A line end counts one character, as
// when a project is read. true when the text was cut.
bool LimitFreeText(const KAIKKI_data& data, platform::Memo& memo, const std::string& label);
