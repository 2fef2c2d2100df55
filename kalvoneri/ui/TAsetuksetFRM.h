#pragma once
// The calculation settings of the energy program: the gain-utilisation parameters a0 and tau0, the
// electricity price and the currency it is shown in (the currency is shown, not edited here).
//
// Usage:
//   auto* dlg = platform::Form::New<TAsetuksetFRM>(owner, 0, data);   // mode 0: the only mode
//   dlg->ShowModal();                                                  // frees itself
//   // then the main window recalculates

#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/ui/DialogFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"

#include <array>

class TAsetuksetFRM : public platform::Form {
public:
    // Mode 0, the calculation settings, is the only one the program opens.
    TAsetuksetFRM(platform::Form* owner, int mode, KaikkiData* data);

    void FormShow();
    void OKnappiClick();
    void CANCELnappiClick();
    void OHJEnappiClick();
    void FormClose(platform::CloseAction& action);
    void ApplyTexts();

    platform::PageControl PageControl1{this};
    platform::TabSheet TabSheet1{&PageControl1};
    platform::Label Label1{&TabSheet1};
    platform::ComboBox ComboBox1{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label Label2{&TabSheet1};
    platform::ComboBox ComboBox2{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label Label3{&TabSheet1};
    platform::ComboBox ComboBox3{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label Label4{&TabSheet1};
    platform::ComboBox HintaYksikkoCB{&TabSheet1, platform::ComboStyle::DropDown};

    platform::Button CANCELnappi{this};
    platform::Button OHJEnappi{this};
    platform::Button OKnappi{this};

private:
    KaikkiData* data_;
    std::array<NumberField, 3> fields_;  // a0, tau0, price
};
