#pragma once
// The space dialog: adds one space (a heated space, kind 1, or another space, kind 2) or changes
// one, with its volumes, area, internal gains, heating, hot-water and cooling systems and the
// temperature group its components and ventilation use by default. Three pages: main data,
// system losses, cooling.
//
// The request is the row of the space to change, or minus the kind of a new space (-1 or -2). The
// result is 0 until OK stores the row, then 1. A new space sets spaces.insertedRow to its row, so
// that the caller can renumber the references of the rows behind it.
//
// Usage:
//   int request = -1;                                    // a new heated space
//   auto* dlg = platform::Form::New<TNoHeatForm>(owner, data, &data->spaces, &request, data->currency);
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
#include "platform/ui/RichEdit.h"

#include <array>
#include <string>

class TNoHeatForm : public platform::Form {
public:
    TNoHeatForm(platform::Form* owner, KaikkiData* data, TilaVektori* spaces, int* request,
                const std::string& currency);

    void FormShow();
    void okBTNClick();
    void PeruutaBTNClick();
    void FormClose(platform::CloseAction& action);
    void OhjeBTNClick();
    void CheckBox1Click();
    void ApplyTexts();

    // Fields in the order OK checks them.
    enum Field {
        kBuildingVolume, kAirVolume, kGrossArea, kOccupants, kHeatCapacity, kN50, kEfficiency, kPrice,
        kHeatGeneration, kHeatOther, kHeatStorage, kWaterGeneration, kWaterCirculation, kWaterStorage,
        kHeatShare, kWaterShare, kCoolEfficiency, kSetPoint, kCop, kFieldCount
    };

    platform::Label NameL{this};
    platform::Edit NoHeatNameE{this};
    platform::PageControl PageControl1{this};
    platform::TabSheet TabSheet1{&PageControl1};
    platform::TabSheet TabSheet2{&PageControl1};
    platform::TabSheet TabSheet3{&PageControl1};

    // Main data
    platform::Label RakenneTilavuusL{&TabSheet1};
    platform::Edit RakenneTilavuusE{&TabSheet1};
    platform::Label NoHeatm3L{&TabSheet1};
    platform::Edit NoHeatm3E{&TabSheet1};
    platform::Label PintaAlam2L{&TabSheet1};
    platform::Edit PintaAlam2E{&TabSheet1};
    platform::Label SisaTehoL{&TabSheet1};
    platform::ComboBox SisaTehoCB{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label LampokasiteettiL{&TabSheet1};
    platform::ComboBox LampokasiteettiCB{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label N50L{&TabSheet1};
    platform::ComboBox ComboBox1{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label HyotysuhdeL{&TabSheet1};
    platform::ComboBox HyotysuhdeCB{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label EnergianHintaL{&TabSheet1};
    platform::Edit EnergianHintaE{&TabSheet1};
    platform::Label RyhmaL{&TabSheet1};
    platform::ComboBox ComboBox23{&TabSheet1, platform::ComboStyle::DropDownList};
    platform::RichEdit RichEdit1{&TabSheet1};

    // Losses of the heating and hot-water systems
    platform::Label Qkehitys1L{&TabSheet2};
    platform::ComboBox Qkehitys1E{&TabSheet2, platform::ComboStyle::DropDown};
    platform::Label Qkehitys2L{&TabSheet2};
    platform::ComboBox Qkehitys2E{&TabSheet2, platform::ComboStyle::DropDown};
    platform::Label Qkehitys3L{&TabSheet2};
    platform::ComboBox Qkehitys3E{&TabSheet2, platform::ComboStyle::DropDown};
    platform::Label Qvesi1L{&TabSheet2};
    platform::ComboBox Qvesi1E{&TabSheet2, platform::ComboStyle::DropDown};
    platform::Label Qvesi2L{&TabSheet2};
    platform::ComboBox Qvesi2E{&TabSheet2, platform::ComboStyle::DropDown};
    platform::Label Qvesi3L{&TabSheet2};
    platform::ComboBox Qvesi3E{&TabSheet2, platform::ComboStyle::DropDown};
    platform::Label Kuorma1L{&TabSheet2};
    platform::ComboBox Kuorma1CB{&TabSheet2, platform::ComboStyle::DropDown};
    platform::Label Kuorma2L{&TabSheet2};
    platform::ComboBox Kuorma2CB{&TabSheet2, platform::ComboStyle::DropDown};
    platform::RichEdit RichEdit2{&TabSheet2};

    // Cooling
    platform::CheckBox CheckBox1{&TabSheet3};
    platform::Label Jaahdytys1L{&TabSheet3};
    platform::ComboBox ComboBox31{&TabSheet3, platform::ComboStyle::DropDown};
    platform::Label Jaahdytys2L{&TabSheet3};
    platform::ComboBox ComboBox32{&TabSheet3, platform::ComboStyle::DropDown};
    platform::Label Jaahdytys3L{&TabSheet3};
    platform::ComboBox ComboBox33{&TabSheet3, platform::ComboStyle::DropDown};

    platform::Button PeruutaBTN{this};
    platform::Button OhjeBTN{this};
    platform::Button okBTN{this};

private:
    bool IsNew() const;
    void LoadInformation(platform::RichEdit& edit, int line);

    KaikkiData* data_;
    TilaVektori* spaces_;
    int* result_;
    int request_;
    int kind_;
    std::string currency_;
    std::array<NumberField, kFieldCount> fields_;
    KeptNameField name_;  // the row name: a longer stored one is kept while unchanged
};
