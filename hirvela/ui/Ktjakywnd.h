#pragma once
// The load cases and combinations dialog of the timber program ("Kuormitustapaukset ja
// -yhdistelmät"): on one page the load cases with their duration classes, on the other the load
// combinations with their kind of check, the factor of every load case and a combination's own
// allowed deflection. Every button writes into the document at once (there is no cancel); the
// dialog closes only while the model has a stress combination and a deflection combination.
//
// Usage:
//   auto* d = platform::Form::New<TKTjaKYFRM>(mainForm, doc);
//   d->ShowModal();                                   // frees itself; refresh the load page after

#include "platform/services/MessageService.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/StringGrid.h"

#include <string>
#include <vector>

class HIRVELA_data;

class TKTjaKYFRM : public platform::Form {
public:
    TKTjaKYFRM(platform::Form* owner, HIRVELA_data* doc);

    void FormShow();
    void OKbuttonClick();
    void FormCloseQuery(bool& canClose);
    void FormClose(platform::CloseAction& action);
    void PageControl1Change();
    void LisaaNappi_KTClick();
    void KTlistaLBClick();
    void PoistaNappi_KTClick();
    void MuutaNappi_KTClick();
    void KYnimiCBChange();
    void Kerroin1BTNClick() { QuickFactor(0); }
    void Kerroin2BTNClick() { QuickFactor(1); }
    void Kerroin3BTNClick() { QuickFactor(2); }
    void Kerroin4BTNClick() { QuickFactor(3); }
    void Kerroin5BTNClick() { QuickFactor(4); }
    void Kerroin6BTNClick() { QuickFactor(5); }
    void Kerroin7BTNClick() { QuickFactor(6); }
    void LisaaNappi_KYClick();
    void PoistaNappi_KYClick();
    void MuutaNappi_KYClick();
    void KYmitoitustapaCBChange();
    void RadioButton1Click();
    void HELPbuttonClick();
    void ShowLoadCases(int index, bool keepList);
    void ShowCombination(int index, bool keepList);

    double quickFactors[7] = {};

    platform::PageControl PageControl1{this};
    platform::TabSheet TabSheet1{&PageControl1, "Kuormitustapaukset"};
    platform::TabSheet TabSheet2{&PageControl1, "Kuormitusyhdistelmät"};

    platform::Label Label1{&TabSheet1, "Kuormitustapauksen nimi:"};
    platform::ComboBox KTnimiCB{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label Label2{&TabSheet1, "Aikaluokka:"};
    platform::ComboBox KTaikaluokkaCB{&TabSheet1, platform::ComboStyle::DropDownList};
    platform::Button LisaaNappi_KT{&TabSheet1, "Lisää uusi"};
    platform::Button PoistaNappi_KT{&TabSheet1, "Poista valittu"};
    platform::Button MuutaNappi_KT{&TabSheet1, "Tallenna muutokset"};
    platform::Label Label3{&TabSheet1, "Olemassa olevat kuormitustapaukset:"};
    platform::ListBox KTlistaLB{&TabSheet1};
    platform::Memo Memo2{&TabSheet1};

    platform::Label Label4{&TabSheet2, "Valittu kuormitusyhdistelmä:"};
    platform::ComboBox KYnimiCB{&TabSheet2, platform::ComboStyle::DropDownList};
    platform::Label Label5{&TabSheet2, "Yhdistelmän mitoitustapa:"};
    platform::ComboBox KYmitoitustapaCB{&TabSheet2, platform::ComboStyle::DropDownList};
    platform::Button LisaaNappi_KY{&TabSheet2, "Lisää uusi KY"};
    platform::Button PoistaNappi_KY{&TabSheet2, "Poista valittu KY"};
    platform::Button MuutaNappi_KY{&TabSheet2, "Tallenna muutokset"};
    platform::Label Label6{&TabSheet2, "Kuormitustapausten kertoimet:"};
    platform::StringGrid StringGrid1{&TabSheet2};
    platform::Button Kerroin1BTN{&TabSheet2};
    platform::Button Kerroin2BTN{&TabSheet2};
    platform::Button Kerroin3BTN{&TabSheet2};
    platform::Button Kerroin4BTN{&TabSheet2};
    platform::Button Kerroin5BTN{&TabSheet2};
    platform::Button Kerroin6BTN{&TabSheet2};
    platform::Button Kerroin7BTN{&TabSheet2};
    platform::Panel Panel3{&TabSheet2};
    platform::RadioButton RadioButton1{&Panel3, "Sallitut siirtymät ovat mitoitussivun asetusten mukaan"};
    platform::RadioButton RadioButton2{&Panel3, "Kuormitusyhdistelmällä on oma sallittu siirtymä [mm]:"};
    platform::ComboBox KYsallUCB{&Panel3, platform::ComboStyle::DropDown};
    platform::Memo Memo3{&TabSheet2};

    platform::Button OKbutton{this, "OK"};
    platform::Button HELPbutton{this, "Ohje"};

private:
    void QuickFactor(int n);
    void Refuse(const std::string& text, const char* caption, platform::MessageIcon icon, platform::Control* focus);
    // The case name as entered: cut to 80 characters.
    std::string EnteredName() const;

    HIRVELA_data* doc_;
    // What the factor cells and the own deflection showed, with the exact values behind them.
    std::vector<std::string> shownFactors_;
    std::vector<double> storedFactors_;
    std::string shownOwnLimit_;
    double storedOwnLimit_ = 0.0;
};
