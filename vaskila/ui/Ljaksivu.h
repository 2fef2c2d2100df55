#pragma once
// The climate-case page of the heat and moisture program's main window, and the dialog that edits
// one case. The page's controls belong to the main window; its handlers call these functions with
// the grid and the data root. Cases are stored in degrees C, % and hours and shown in the case table's
// humidity unit and duration unit.
//
// Grid: row 0 the headers, rows 1..n the cases, a last row "*" for a new case. Columns: number,
// name, outdoor and indoor temperature, outdoor and indoor humidity, duration.
//
// Usage (main window):
//   InitLjaKGrid(this, LjaKtaulukko, data);
//   EditLjaKCase(this, LjaKtaulukko, data);            // double click: dialog on the current row
//   int r = LoadLjaKCasesFromFile(this, LjaKtaulukko, data, path);   // < 0: tell the user

#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/StringGrid.h"

#include <string>

class KAIKKI_data;
struct CaseFileFault;

int InitLjaKGrid(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data);
int SetLjaKGridHeaders(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data);
int FillLjaKGrid(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data);
int AddLjaKCase(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data);
int EditLjaKCase(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data);
// 1 deleted, 0 header or "*" row, -1 the only case (kept), -2 the deletion failed. Asks nothing.
int DeleteLjaKCase(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data);
// Replaces the cases by those of a climate-case text file. A file that does not read whole
// (trial read into a scratch table) answers its negative code and changes nothing, as does one
// without any case (-1); else the
// result of the real read, the cases put back as they were should it fail all the same. `fault`,
// when given, learns the line and field that could not be read (or that the file held no case).
int LoadLjaKCasesFromFile(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data,
                          const std::string& path, CaseFileFault* fault = nullptr);

// Edits case `caseIndex`, or a new case for -1. Made with platform::Form::New it frees itself
// when it closes.
class TKosteusjalampo : public platform::Form {
public:
    TKosteusjalampo(platform::Form* owner, int caseIndex, KAIKKI_data* data);

    void FormShow();
    void ApplyTexts();
    void okBTNClick();
    void PeruutaClick();
    void FormClose(platform::CloseAction& action);

    platform::Label Label1{this, "Nimi:"};
    platform::Label Label2{this, "Ulkol\xE4mp\xF6tila [\xB0" "C]:"};
    platform::Label Label3{this, "Sis\xE4l\xE4mp\xF6tila [\xB0" "C]:"};
    platform::Label Label4{this, "Ulkoilman suhteellinen kosteus [%]:"};
    platform::Label Label5{this, "Sis\xE4ilman suhteellinen kosteus [%]:"};
    platform::Label Label6{this, "Kesto [h]:"};
    platform::Edit Edit1{this};
    platform::Edit Edit2{this};
    platform::Edit Edit3{this};
    platform::Edit Edit4{this};
    platform::Edit Edit5{this};
    platform::Edit Edit6{this};
    platform::Button Peruuta{this, "Peruuta"};
    platform::Button okBTN{this, "OK"};

private:
    KAIKKI_data* data_;
    int caseIndex_;
    // What each value edit was filled with and the stored value behind it: an edit the user left
    // alone gives that value back unrounded.
    std::string shown_[5];
    double stored_[5] = {};
    // The stored name the name edit was filled with: left alone, it is kept as the file gave it.
    std::string shownName_;
};
