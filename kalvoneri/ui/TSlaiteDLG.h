#pragma once
// The appliance dialog: adds or changes one electrical appliance of data->appliances: its name,
// its consumption (average power with a usage, or an annual consumption, in total or per floor
// area), count, heat load and space. Values can be copied from the appliance library, whose
// information document can be opened.
//
// The request is the row to change; a negative one (or one beyond the table) adds an appliance in
// the space `space` (0-based, or -1 for the first space). The result is 0 until OK stores the row,
// then 1; a close by the window's close box leaves 0. An accepted row sets
// appliances.lastStoredRow.
//
// Usage:
//   int request = -1;
//   auto* dlg = platform::Form::New<TSlaiteDLG>(owner, data, &request, space);
//   dlg->ShowModal();                                    // frees itself when it closes
//   if (request > 0) ...                                 // stored

#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/ui/DialogFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"

#include <array>
#include <memory>
#include <string>

class QImage;

class TSlaiteDLG : public platform::Form {
public:
    TSlaiteDLG(platform::Form* owner, KaikkiData* data, int* request, int space);
    ~TSlaiteDLG() override;

    void FormShow();
    void OKnappiClick();
    void CANCELnappiClick();
    void FormClose(platform::CloseAction& action);
    void OHJEnappiClick();
    void BTNrakennekirjastoClick();
    void CBkirjastorakenneChange();
    void BTNinfoClick();
    void ComboBox1Change();  // also run by ComboBox3
    void ComboBox2Change();

    void ApplyTexts();
    void FillLibraryCombo();
    void ShowPicture();
    void FitPicture();

    int BasisCode() const { return basisCode_; }

    enum Field { kConsumption, kUsage, kCount, kHeatLoad, kFieldCount };

    platform::PageControl PageControl1{this};
    platform::TabSheet TabSheet1{&PageControl1};
    platform::TabSheet TabSheet2{&PageControl1};

    // Data page
    platform::Label NimiL{&TabSheet1};
    platform::Edit Enimi{&TabSheet1};
    platform::Label TilaL{&TabSheet1};
    platform::ComboBox CBtila{&TabSheet1, platform::ComboStyle::DropDownList};
    platform::ComboBox ComboBox2{&TabSheet1, platform::ComboStyle::DropDownList};  // power basis
    platform::ComboBox CBkulutusteho{&TabSheet1, platform::ComboStyle::DropDown};
    platform::ComboBox ComboBox1{&TabSheet1, platform::ComboStyle::DropDownList};  // usage basis
    platform::ComboBox CBpaallapros{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label MaaraL{&TabSheet1};
    platform::ComboBox CBmaara{&TabSheet1, platform::ComboStyle::DropDown};
    platform::ComboBox ComboBox3{&TabSheet1, platform::ComboStyle::DropDownList};  // heat-load basis
    platform::ComboBox KuormaCB{&TabSheet1, platform::ComboStyle::DropDown};

    // Appliance library
    platform::Label KirjastoL{this};
    platform::Button BTNrakennekirjasto{this};
    platform::Label KirjastoLaiteL{this};
    platform::ComboBox CBkirjastorakenne{this, platform::ComboStyle::DropDownList};
    platform::Button BTNinfo{this};

    // Picture page
    platform::Label KuvanNimiL{&TabSheet2};
    platform::Edit Ekuvannimi{&TabSheet2};
    platform::Panel PANELkuvaalue{&TabSheet2};
    platform::Image Image1{&PANELkuvaalue};

    platform::Button OHJEnappi{this};
    platform::Button CANCELnappi{this};
    platform::Button OKnappi{this};

private:
    bool IsNew() const;
    int ChosenLibraryRow() const;  // -1 when no library entry is chosen
    void FillUsageList(int code);
    void ShowUsage(bool show);

    // The messages of the fields named by a list in place of a label: the list's text at OK.
    platform::Label powerCaption_{this};
    platform::Label usageCaption_{this};
    platform::Label heatCaption_{this};

    KaikkiData* data_;
    SlaiteVektori* appliances_;
    TilaVektori* spaces_;
    SlaiteVektori* library_;
    int* result_;
    int request_;
    int space_;
    int basisCode_ = 0;
    // The usage as the user gave it, kept while the usage basis is switched: each switch converts
    // from it, so that switching back shows the same number and no rounding piles up. It holds
    // while the field shows `shown`, the text the last switch wrote.
    struct UsageOrigin {
        bool valid = false;
        double value = 0.0;
        int code = 0;
        std::string shown;
    } usageOrigin_;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    std::array<NumberField, kFieldCount> fields_;
    KeptNameField name_;  // the row name: a longer stored one is kept while unchanged
};
