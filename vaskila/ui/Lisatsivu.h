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

class KAIKKI_data;

int InitProjectTextsPage(KAIKKI_data& data, platform::StringGrid& grid, platform::Memo& memo);
int ShowProjectTexts(KAIKKI_data& data, platform::StringGrid& grid, platform::Memo& memo);
// Texts 0..2 keep 50 characters and text 3 keeps 20; line breaks and TABs become blanks and an
// empty cell stores a single blank. The memo is kept whole, its lines separated by CR LF.
int StoreProjectTexts(KAIKKI_data& data, platform::StringGrid& grid, platform::Memo& memo);
// The characters the short text of grid row 0..3 keeps.
std::size_t ProjectTextLength(int row);
