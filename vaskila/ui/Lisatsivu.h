#pragma once
// The project-texts page of the heat and moisture program's main window: four short texts in a
// two-column grid (labels in column 0) and a free text in a memo. The main window fills it after
// a project is made or opened and stores it before saving or printing.
//
// Usage:
//   InitProjectTextsPage(data, LisatietoGrid, LTmuutaMemo);
//   StoreProjectTexts(data, LisatietoGrid, LTmuutaMemo);   // before SaveProject

#include "platform/ui/Memo.h"
#include "platform/ui/StringGrid.h"

#include <cstddef>
#include <string>

class KAIKKI_data;

int InitProjectTextsPage(KAIKKI_data& data, platform::StringGrid& grid, platform::Memo& memo);
int ShowProjectTexts(KAIKKI_data& data, platform::StringGrid& grid, platform::Memo& memo);
// Each text keeps the characters of KAIKKI_data::kProjectTextLimits; line breaks and TABs of the
// short texts become blanks and an empty cell stores a single blank. The memo's lines are
// separated by CR LF.
int StoreProjectTexts(KAIKKI_data& data, platform::StringGrid& grid, platform::Memo& memo);
// The characters the short text of grid row 0..3 keeps.
std::size_t ProjectTextLength(int row);
// A free text typed or pasted beyond what the project keeps is cut back to it at once, and the
// user is told under the memo's label. A line end counts one character, as when a project is read.
// true when the text was cut.
bool LimitFreeText(platform::Memo& memo, const std::string& label);
