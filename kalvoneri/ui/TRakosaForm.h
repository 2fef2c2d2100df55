#pragma once
// The building-component dialog: adds one component (wall, roof, floor, window, door ...) to a
// space or changes one, with its U value, area, count, group, space and temperature group, and for
// windows the solar and shading data. Values can be copied from the structure library, whose
// structure picture is previewed on the second page, whose information document can be opened,
// and whose structure file can be opened in the heat and moisture program.
//
// Mode 1 adds a component under the space `space` (0-based, or -1 for the first space); mode 2
// changes row `row` of data->components (its group then comes from the row). The dialog returns
// nothing: the caller recalculates after every use. An accepted row sets
// data->components.lastStoredRow.
//
// Usage:
//   auto* dlg = platform::Form::New<TRakosaForm>(owner, data, 1, 1, 0, space);
//   dlg->ShowModal();                                    // frees itself when it closes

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
#include <vector>

class QImage;

class TRakosaForm : public platform::Form {
public:
    TRakosaForm(platform::Form* owner, KaikkiData* data, int mode, int group, int row, int space);
    ~TRakosaForm() override;

    void FormShow();
    void OKnappiClick();
    void CANCELnappiClick();
    void FormClose(platform::CloseAction& action);
    void RakosaRyhmaCBChange();
    void SisatilaCBChange();
    void BTNrakennekirjastoClick();
    void CBkirjastorakenneChange();
    void BTNinfoClick();
    void VaskilaBTNClick();
    void HELPnappiClick();
    void PANELkuvaalueResize();

    void ApplyTexts();
    void ShowPicture();
    void FitPicture();
    void ResetPicture();
    void FillLibraryCombo();

    // The heat and moisture program as this dialog starts it (vocabulary 183/9 in the program
    // folder, or 183/10 alone when the program has no folder).
    std::string VaskilaProgram() const;
    // Natural size of the picture now shown (the placeholder's when there is none).
    int PictureWidth() const { return pictureWidth_; }
    int PictureHeight() const { return pictureHeight_; }

    // Fields in the order OK checks them.
    enum Field {
        kU, kArea, kCount, kG, kFrame, kHorizon, kOverhang, kSide, kCurtain1,
        kFieldCount = kCurtain1 + 12
    };

    platform::PageControl PageControl1{this};
    platform::TabSheet TabSheet1{&PageControl1};
    platform::TabSheet TabSheet2{&PageControl1};

    // Data page
    platform::Label NimiL{&TabSheet1};
    platform::Edit Edit1{&TabSheet1};
    platform::Label RyhmaL{&TabSheet1};
    platform::ComboBox RakosaRyhmaCB{&TabSheet1, platform::ComboStyle::DropDownList};
    platform::Label TilaL{&TabSheet1};
    platform::ComboBox SisatilaCB{&TabSheet1, platform::ComboStyle::DropDownList};
    platform::Label LampotilaL{&TabSheet1};
    platform::ComboBox LampotilatCB{&TabSheet1, platform::ComboStyle::DropDownList};
    platform::Label UarvoL{&TabSheet1};
    platform::Edit Edit2{&TabSheet1};
    platform::Label AlaL{&TabSheet1};
    platform::Edit Edit3{&TabSheet1};
    platform::Label MaaraL{&TabSheet1};
    platform::ComboBox ComboBox1{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label GarvoL{&TabSheet1};
    platform::ComboBox ComboBox2{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label KarmiL{&TabSheet1};
    platform::ComboBox ComboBox3{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label HorisonttiL{&TabSheet1};
    platform::ComboBox ComboBox4{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label YlavarjoL{&TabSheet1};
    platform::ComboBox ComboBox5{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label SivuvarjoL{&TabSheet1};
    platform::ComboBox ComboBox6{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label SateilyL{&TabSheet1};
    platform::ComboBox SunJaSuuntaCB{&TabSheet1, platform::ComboStyle::DropDownList};
    platform::Panel Panel6{&TabSheet1};
    platform::Label VerhoL{&Panel6};
    // Curtain factors of January to December.
    platform::Edit Edit21{&Panel6};
    platform::Edit Edit22{&Panel6};
    platform::Edit Edit23{&Panel6};
    platform::Edit Edit24{&Panel6};
    platform::Edit Edit25{&Panel6};
    platform::Edit Edit26{&Panel6};
    platform::Edit Edit27{&Panel6};
    platform::Edit Edit28{&Panel6};
    platform::Edit Edit29{&Panel6};
    platform::Edit Edit30{&Panel6};
    platform::Edit Edit31{&Panel6};
    platform::Edit Edit32{&Panel6};

    // Structure library
    platform::Label KirjastoL{this};
    platform::Button BTNrakennekirjasto{this};
    platform::Label KirjastoRakenneL{this};
    platform::ComboBox CBkirjastorakenne{this, platform::ComboStyle::DropDownList};
    platform::Button BTNinfo{this};
    platform::Button VaskilaBTN{this};

    // Picture page
    platform::Label KuvanNimiL{&TabSheet2};
    platform::Edit Ekuvannimi{&TabSheet2};
    platform::Panel PANELkuvaalue{&TabSheet2};
    platform::Image Image1{&PANELkuvaalue};
    platform::Image Image2{&TabSheet2};

    platform::Button HELPnappi{this};
    platform::Button CANCELnappi{this};
    platform::Button OKnappi{this};

private:
    int ChosenLibraryRow() const;  // -1 when no library entry is chosen
    void ShowWindowFields(bool show);
    void SetTemperatureListEnabled(bool enabled);
    void ShowImage(const QImage& image);

    KaikkiData* data_;
    RakOsaVektori* components_;
    TarkHetVektori* periods_;
    TilaVektori* spaces_;
    RakOsaVektori* library_;
    SateilyVektori* radiation_;
    int mode_;
    int group_;
    int row_;
    int space_;
    int lastSpace_ = 0;
    int pictureWidth_ = 0;
    int pictureHeight_ = 0;
    std::array<platform::Edit*, 12> curtains_;
    std::vector<std::unique_ptr<platform::Label>> monthLabels_;
    std::array<NumberField, kFieldCount> fields_;
    KeptNameField name_;  // the row name: a longer stored one is kept while unchanged
};
