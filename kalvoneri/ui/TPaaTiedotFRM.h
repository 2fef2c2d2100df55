#pragma once
// The project settings: in mode 1 the printout texts (the opening text that starts every printout
// and the closing text that ends it), in mode 2 the design conditions of the heating-power
// calculation. Only the page of the mode is shown, but OK checks the fields of both.
//
// Usage:
//   auto* dlg = platform::Form::New<TPaaTiedotFRM>(owner, 2, data);   // design conditions
//   dlg->ShowModal();                                                  // frees itself

#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/ui/DialogFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"

#include <array>

class TPaaTiedotFRM : public platform::Form {
public:
    TPaaTiedotFRM(platform::Form* owner, int mode, KaikkiData* data);

    void FormShow();
    void okBTNClick();
    void PeruutaBTNClick();
    // The user guide, as the main window's help opens it.
    void OhjeBTNClick();
    void FormClose(platform::CloseAction& action);
    void ApplyTexts();
    // Checks every field and stores them: 0 when stored; otherwise the refused field was named in a
    // box, has the focus, and nothing was stored.
    int StoreInput();

    platform::PageControl PageControl1{this};
    platform::TabSheet TabSheet1{&PageControl1};
    platform::TabSheet TabSheet2{&PageControl1};

    // Printout texts
    platform::Label Label1{&TabSheet1};
    platform::Memo Memo1{&TabSheet1};
    platform::Label Label2{&TabSheet1};
    platform::Memo Memo2{&TabSheet1};

    // Design conditions, in the order OK reads them
    platform::Label Label6{&TabSheet2};
    platform::ComboBox ComboBox1{&TabSheet2, platform::ComboStyle::DropDown};  // outdoor temperature
    platform::Label Label3{&TabSheet2};
    platform::ComboBox ComboBox2{&TabSheet2, platform::ComboStyle::DropDown};  // room heating efficiency
    platform::Label Label4{&TabSheet2};
    platform::ComboBox ComboBox3{&TabSheet2, platform::ComboStyle::DropDown};  // supply-air heating efficiency
    platform::Label Label5{&TabSheet2};
    platform::ComboBox ComboBox4{&TabSheet2, platform::ComboStyle::DropDown};  // hot-water heating efficiency
    platform::Label Label7{&TabSheet2};
    platform::ComboBox ComboBox5{&TabSheet2, platform::ComboStyle::DropDown};  // indoor temperature
    platform::Label Label8{&TabSheet2};
    platform::ComboBox ComboBox6{&TabSheet2, platform::ComboStyle::DropDown};  // exhaust-air temperature
    platform::Label Label9{&TabSheet2};
    platform::ComboBox ComboBox7{&TabSheet2, platform::ComboStyle::DropDown};  // circulation power x 1000
    platform::Label Label11{&TabSheet2};
    platform::ComboBox ComboBox8{&TabSheet2, platform::ComboStyle::DropDown};  // hot-water design flow x 1000
    platform::Label Label10{&TabSheet2};
    platform::ComboBox ComboBox9{&TabSheet2, platform::ComboStyle::DropDown};  // cooling efficiency
    platform::Label Label12{&TabSheet2};
    platform::ComboBox ComboBox10{&TabSheet2, platform::ComboStyle::DropDown}; // cooling power ratio

    platform::Button PeruutaBTN{this};
    platform::Button OhjeBTN{this};
    platform::Button okBTN{this};

    enum Field { kOutdoor, kRoomEfficiency, kSupplyEfficiency, kWaterEfficiency, kIndoor, kExhaust,
                 kCirculation, kWaterFlow, kCoolingEfficiency, kCoolingRatio, kFieldCount };

private:
    KaikkiData* data_;
    int mode_;
    std::array<NumberField, kFieldCount> fields_;
    SectionMemo opening_, closing_;  // Memo1 and Memo2 with their sections
};
