#pragma once
// Asks what to print, preview or write as a text report: the energy calculation of all climate
// cases, or the temperature and humidity calculation of one chosen case. The caller's choice holds,
// after the modal loop, 0 for the energy calculation, k (1-based) for climate case k, or -1: any
// close without OK (Cancel, Escape, the window manager) gives -1.
//
// Usage:
//   int choice = 1;
//   platform::Form::New<TTulValDlg>(this, &choice, data)->ShowModal();
//   if (choice == 0) ...energy sheet...; else if (choice > 0) ...report of case choice - 1...

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioButton.h"

class KAIKKI_data;
class TLjaKvektori;

class TTulValDlg : public platform::Form {
public:
    TTulValDlg(platform::Form* owner, int* choice, KAIKKI_data* data);

    void FormShow();
    void FormClose(platform::CloseAction& action);
    void ApplyTexts();
    void RadioButton1Click();
    void RadioButton2Click();
    void Button1Click();
    void Button2Click();

    platform::RadioButton RadioButton2{this, "Energiankulutuslaskelmat"};
    platform::RadioButton RadioButton1{this, "L\xE4mp\xF6tila- ja kosteuslaskelmat"};
    platform::Label Label1{this, "Tulostettava tarkasteluhetki:"};
    platform::ComboBox ComboBox1{this};
    platform::Button Button1{this, "OK"};
    platform::Button Button2{this, "Peruuta"};

private:
    KAIKKI_data* data_;
    TLjaKvektori* cases_;
    int* choice_;
    // 1 energy calculation of all cases, 2 one climate case.
    int kind_ = 2;
    bool accepted_ = false;
};
