#pragma once
// The load dialog of the timber program ("Kuormitustietojen syöttö"): one point, line or surface
// load of a load case with its name, type (force or moment), direction, placement, position and
// characteristic values, beside a guide picture of the chosen direction. Created for one use with
// the document, the load case, the row (-1 a new load) and the kind (1 point, 2 line, 3 surface);
// OK checks every field and writes straight into the load table, then closes; a bad field shows
// its label (or what is wrong) in a "VIRHE" box and keeps the dialog open with nothing stored.
// Values are entered in kN and metres and stored in N and millimetres.
//
// Usage:
//   auto* d = platform::Form::New<TKuormatFRM>(owner, doc, loadCase, -1, 2);   // a new line load
//   d->ShowModal();                                                           // frees itself

#include "hirvela/analysis/ValueRules.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"

#include <set>
#include <string>

class HIRVELA_data;

class TKuormatFRM : public platform::Form {
public:
    TKuormatFRM(platform::Form* owner, HIRVELA_data* doc, int loadCase, int row, int kind);

    void FormShow();
    void OKbuttonClick();
    void CANCELbuttonClick();
    void HELPbuttonClick();
    void FormClose(platform::CloseAction& action);
    void UpdateValueLabels();
    void ShowLoadPicture();
    void FillDirectionList();
    void ComboBox2Change();
    void ComboBox12Change();
    void ComboBox22Change();
    void ComboBox3Change();
    void ComboBox13Change();
    void ComboBox23Change();
    void ComboBox14Change();
    void ComboBox24Change();
    void ComboBox17Change();
    void ComboBox27Change();
    void KopioiPisteKuormatCheckClick();

    // The guide picture number of the shown direction, type and placement (-1 when none is chosen).
    int LoadPictureNumber() const;
    // The file of a load guide picture beside the program ("" when the program path has no folder).
    static std::string LoadPicturePath(const HIRVELA_data& doc, int number);

    platform::PageControl PageControl1{this};
    platform::TabSheet TabSheet1{&PageControl1, "Pistekuormat"};
    platform::TabSheet TabSheet2{&PageControl1, "Viivakuormat"};
    platform::TabSheet TabSheet3{&PageControl1, "Pintakuormat"};

    platform::Label Label1{&TabSheet1, "Kuorman nimi/tunnus:"};
    platform::Edit Edit1{&TabSheet1};
    platform::Label Label2{&TabSheet1, "Kuorman tyyppi:"};
    platform::ComboBox ComboBox2{&TabSheet1, platform::ComboStyle::DropDownList};
    platform::Label Label3{&TabSheet1, "Kuorman suunta:"};
    platform::ComboBox ComboBox3{&TabSheet1, platform::ComboStyle::DropDownList};
    platform::Label Label4{&TabSheet1, "Kuorman paikka x1 [mm]:"};
    platform::ComboBox ComboBox4{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label Label5{&TabSheet1, "Kuorman ominaisarvo F [kN]:"};
    platform::ComboBox ComboBox5{&TabSheet1, platform::ComboStyle::DropDown};
    platform::CheckBox KopioiPisteKuormatCheck{&TabSheet1, "Kopioi pistekuormat jaolla [mm]:"};
    platform::ComboBox ComboBox6{&TabSheet1, platform::ComboStyle::DropDown};

    platform::Label Label11{&TabSheet2, "Kuorman nimi/tunnus:"};
    platform::Edit Edit11{&TabSheet2};
    platform::Label Label12{&TabSheet2, "Kuorman tyyppi:"};
    platform::ComboBox ComboBox12{&TabSheet2, platform::ComboStyle::DropDownList};
    platform::Label Label13{&TabSheet2, "Kuorman suunta:"};
    platform::ComboBox ComboBox13{&TabSheet2, platform::ComboStyle::DropDownList};
    platform::Label Label14{&TabSheet2, "Kuorman sijoittelu:"};
    platform::ComboBox ComboBox14{&TabSheet2, platform::ComboStyle::DropDownList};
    platform::Label Label15{&TabSheet2, "Kuorman alku x1 [mm]:"};
    platform::ComboBox ComboBox15{&TabSheet2, platform::ComboStyle::DropDown};
    platform::Label Label16{&TabSheet2, "Kuorman loppu x2 [mm]:"};
    platform::ComboBox ComboBox16{&TabSheet2, platform::ComboStyle::DropDown};
    platform::Label Label17{&TabSheet2, "Kuorman ominaisarvo Q1 [kN/m]:"};
    platform::ComboBox ComboBox17{&TabSheet2, platform::ComboStyle::DropDown};
    platform::Label Label18{&TabSheet2, "Kuorman ominaisarvo Q2 [kN/m]:"};
    platform::ComboBox ComboBox18{&TabSheet2, platform::ComboStyle::DropDown};

    platform::Label Label21{&TabSheet3, "Kuorman nimi/tunnus:"};
    platform::Edit Edit21{&TabSheet3};
    platform::Label Label22{&TabSheet3, "Kuorman tyyppi:"};
    platform::ComboBox ComboBox22{&TabSheet3, platform::ComboStyle::DropDownList};
    platform::Label Label23{&TabSheet3, "Kuorman suunta:"};
    platform::ComboBox ComboBox23{&TabSheet3, platform::ComboStyle::DropDownList};
    platform::Label Label24{&TabSheet3, "Kuorman sijoittelu:"};
    platform::ComboBox ComboBox24{&TabSheet3, platform::ComboStyle::DropDownList};
    platform::Label Label25{&TabSheet3, "Kuorman alku x1 [mm]:"};
    platform::ComboBox ComboBox25{&TabSheet3, platform::ComboStyle::DropDown};
    platform::Label Label26{&TabSheet3, "Kuorman loppu x2 [mm]:"};
    platform::ComboBox ComboBox26{&TabSheet3, platform::ComboStyle::DropDown};
    platform::Label Label27{&TabSheet3, "Kuorman ominaisarvo Q1 [kN/m2]:"};
    platform::ComboBox ComboBox27{&TabSheet3, platform::ComboStyle::DropDown};
    platform::Label Label28{&TabSheet3, "Kuorman ominaisarvo Q2 [kN/m2]:"};
    platform::ComboBox ComboBox28{&TabSheet3, platform::ComboStyle::DropDown};

    platform::Button OKbutton{this, "OK"};
    platform::Button CANCELbutton{this, "Peruuta"};
    platform::Button HELPbutton{this, "Ohje"};
    platform::Panel KuvaPanel{this};
    platform::Image KuormaKuva{&KuvaPanel};

private:
    std::set<std::string> toldPictures_;  // guide pictures whose failure the user was told of
    // The controls of the page of one kind, so that line and surface loads share their code.
    struct PageControls {
        platform::Edit* name;
        platform::Label* nameLabel;
        platform::ComboBox* type;
        platform::Label* typeLabel;
        platform::ComboBox* direction;
        platform::Label* directionLabel;
        platform::ComboBox* placement;  // null on the point page
        platform::Label* placementLabel;
        platform::ComboBox* x1;
        platform::Label* x1Label;
        platform::ComboBox* x2;  // null on the point page
        platform::Label* x2Label;
        platform::ComboBox* q1;
        platform::Label* q1Label;
        platform::ComboBox* q2;  // null on the point page
        platform::Label* q2Label;
    };
    // A number field as shown: an unchanged text gives back the exact stored value.
    struct Shown {
        std::string text;
        double value = 0.0;
        bool set = false;
    };
    PageControls Page() const;
    // Shows a value in its displayed unit and remembers the text, so that OK can tell it untouched.
    void ShowNumber(platform::ComboBox& box, const char* format, double shownValue, Shown& shown);
    bool ReadNumber(platform::ComboBox& box, const Shown& shown, const std::string& message, double lo, double hi,
                    double* value, bool* unchanged);
    // A field by its value's rule: a value the project file would not keep as typed is refused with
    // what is allowed.
    bool ReadNumber(platform::ComboBox& box, const Shown& shown, const std::string& label, const ValueRule& rule,
                    double* value, bool* unchanged);
    void Refuse(const std::string& text, platform::Control* focus);
    void RebuildPlacementList(int directionIndex);
    // The direction code of the chosen type and direction; 0 when either is unchosen.
    int DirectionCode() const;
    double Factor(bool moment) const;
    bool StorePoint(const std::string& name);
    bool StoreDistributed(const std::string& name);

    HIRVELA_data* doc_;
    int case_;
    int row_;
    int kind_;
    // The stored load's direction, placement and values, and what its fields showed.
    int storedDirection_ = 0;
    int storedPlacement_ = 1;
    Shown x1_, x2_, q1_, q2_;
    double storedX1_ = 0.0, storedX2_ = 0.0, storedQ1_ = 0.0, storedQ2_ = 0.0;
};
