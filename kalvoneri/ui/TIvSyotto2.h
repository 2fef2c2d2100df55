#pragma once
// The ventilation and hot-water dialog: adds or changes one row of data->ventilation, of one of
// three kinds, each on its own page: natural ventilation (kind 1), mechanical ventilation (kind 2:
// device type, air flow, running times, fan power, heat recovery and its months, post-heating coil,
// exhaust-air heat pump) and domestic hot water (kind 3).
//
// The request is the row to change, or minus the kind of a new row (-1, -2, -3). The result is 0
// until OK stores the row, then 1; a close by the window's close box leaves 0. The space argument
// is the space of a new row (0-based) or -1. An accepted row sets ventilation.lastStoredRow.
//
// Usage:
//   int request = -2;                                    // a new mechanical ventilation row
//   auto* dlg = platform::Form::New<TIvSyotto2>(owner, data, &data->ventilation, &request,
//                                               &data->periods, &data->spaces, space);
//   dlg->ShowModal();                                    // frees itself when it closes
//   if (request == 1) ...                                // stored

#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/ui/DialogFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"

#include <array>
#include <string>

class TIvSyotto2 : public platform::Form {
public:
    TIvSyotto2(platform::Form* owner, KaikkiData* data, IvVektori* table, int* request, TarkHetVektori* periods,
               TilaVektori* spaces, int space);

    void FormShow();
    void OKnappiClick();
    void CANCELnappiClick();
    void FormClose(platform::CloseAction& action);
    void OHJEnappiClick();
    void ComboBox6Change();
    void CheckBox14Click();
    void ComboBox22Change();
    void ApplyTexts();

    int Kind() const { return kind_; }

    // Number fields, each with its range.
    enum Field {
        kAirChange, kAirFlow, kHoursPerDay, kDaysPerWeek, kRunFactor, kSpecificPower, kEfficiency,
        kWasteAir, kCop, kSetPoint, kRatio, kConsumption, kHotTemperature, kColdTemperature, kHeatLoadShare,
        kFieldCount
    };

    platform::Label NimiL{this};
    platform::Edit Edit21{this};
    platform::Label TilaL{this};
    platform::ComboBox ComboBox22{this, platform::ComboStyle::DropDownList};
    platform::Label LampotilaL{this};
    platform::ComboBox ComboBox23{this, platform::ComboStyle::DropDownList};

    platform::PageControl PageControl1{this};
    platform::TabSheet TabSheet1{&PageControl1};  // mechanical ventilation
    platform::TabSheet TabSheet2{&PageControl1};  // natural ventilation
    platform::TabSheet TabSheet3{&PageControl1};  // domestic hot water

    // Natural ventilation
    platform::Label IlmanvaihtoL{&TabSheet2};
    platform::ComboBox ComboBox11{&TabSheet2, platform::ComboStyle::DropDown};

    // Mechanical ventilation
    platform::Label LaiteL{&TabSheet1};
    platform::ComboBox ComboBox6{&TabSheet1, platform::ComboStyle::DropDownList};
    platform::Label VfL{&TabSheet1};
    platform::Edit Edit1{&TabSheet1};
    platform::Label PaivaL{&TabSheet1};
    platform::ComboBox ComboBox2{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label ViikkoL{&TabSheet1};
    platform::ComboBox ComboBox1{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label KerroinL{&TabSheet1};
    platform::ComboBox ComboBox5{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label TehoL{&TabSheet1};
    platform::Edit Edit2{&TabSheet1};
    platform::Panel Panel2{&TabSheet1};  // heat recovery
    platform::Label HyotysuhdeL{&Panel2};
    platform::Edit Edit4{&Panel2};
    platform::Label KuukaudetL{&Panel2};
    // Heat recovery in use, January to December.
    platform::CheckBox CheckBox2{&Panel2};
    platform::CheckBox CheckBox3{&Panel2};
    platform::CheckBox CheckBox4{&Panel2};
    platform::CheckBox CheckBox5{&Panel2};
    platform::CheckBox CheckBox6{&Panel2};
    platform::CheckBox CheckBox7{&Panel2};
    platform::CheckBox CheckBox8{&Panel2};
    platform::CheckBox CheckBox9{&Panel2};
    platform::CheckBox CheckBox10{&Panel2};
    platform::CheckBox CheckBox11{&Panel2};
    platform::CheckBox CheckBox12{&Panel2};
    platform::CheckBox CheckBox13{&Panel2};
    platform::Panel Panel3{&TabSheet1};  // post-heating coil
    platform::CheckBox CheckBox14{&Panel3};
    platform::Label AsetusarvoL{&Panel3};
    platform::ComboBox ComboBox4{&Panel3, platform::ComboStyle::DropDown};
    platform::Label SuhdeL{&Panel3};
    platform::ComboBox ComboBox3{&Panel3, platform::ComboStyle::DropDown};
    platform::Panel Panel4{&TabSheet1};  // exhaust-air heat pump
    platform::Label JateilmaL{&Panel4};
    platform::ComboBox ComboBox7{&Panel4, platform::ComboStyle::DropDown};
    platform::Label LampokerroinL{&Panel4};
    platform::ComboBox ComboBox8{&Panel4, platform::ComboStyle::DropDown};

    // Domestic hot water
    platform::Label KulutusL{&TabSheet3};
    platform::ComboBox ComboBox31a{&TabSheet3, platform::ComboStyle::DropDown};
    platform::ComboBox ComboBox31b{&TabSheet3, platform::ComboStyle::DropDownList};
    platform::Label KuumaL{&TabSheet3};
    platform::ComboBox ComboBox32{&TabSheet3, platform::ComboStyle::DropDown};
    platform::Label KylmaL{&TabSheet3};
    platform::ComboBox ComboBox33{&TabSheet3, platform::ComboStyle::DropDown};
    platform::Label KuormaL{&TabSheet3};
    platform::ComboBox ComboBox34{&TabSheet3, platform::ComboStyle::DropDown};

    platform::Button OHJEnappi{this};
    platform::Button CANCELnappi{this};
    platform::Button OKnappi{this};

private:
    bool IsNew() const;
    void ApplyPanelRule();
    void SetCoilFieldsEnabled(bool enabled);

    KaikkiData* data_;
    IvVektori* table_;
    int* result_;
    TarkHetVektori* periods_;
    TilaVektori* spaces_;
    int request_;
    int space_;
    int kind_ = iv::kNatural;
    std::array<platform::CheckBox*, 12> months_;
    std::array<NumberField, kFieldCount> fields_;
    KeptNameField name_;  // the row name: a longer stored one is kept while unchanged
};
