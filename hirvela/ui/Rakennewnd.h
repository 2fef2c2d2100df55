#pragma once
// The structure dialog of the timber program ("Rakennetietojen syöttö"): the member (tab 1), one
// support (tab 2) or one hinge (tab 3), with a guide picture of what is being entered. Created
// for one use with the document, the row (-1 a new support or hinge, or the member) and the tab;
// OK checks every field and writes straight into the document, then closes; a bad field shows its
// label in a "VIRHE" box and keeps the dialog open with nothing stored.
//
// Usage:
//   auto* d = platform::Form::New<TRakenneFRM>(owner, -1, 2, doc);   // a new support
//   d->ShowModal();                                                  // frees itself on closing

#include "hirvela/analysis/ValueRules.h"
#include "platform/services/MessageService.h"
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
#include <vector>

class HIRVELA_data;

class TRakenneFRM : public platform::Form {
public:
    TRakenneFRM(platform::Form* owner, int row, int tab, HIRVELA_data* doc);

    void FormShow();
    void OKbuttonClick();
    void CANCELbuttonClick();
    void HELPbuttonClick();
    void CheckBox1Click();
    void ComboBox12Change();
    void ShowGuidePicture();
    void FormClose(platform::CloseAction& action);

    // The file of a guide picture beside the program ("" when the program path has no folder).
    static std::string GuidePicturePath(const HIRVELA_data& doc, int number);
    // The guide picture number of the current tab and support type.
    int GuidePictureNumber() const;

    platform::PageControl PageControl1{this};
    platform::TabSheet TabSheet1{&PageControl1, "Palkki / pilari"};
    platform::TabSheet TabSheet2{&PageControl1, "Tuki"};
    platform::TabSheet TabSheet3{&PageControl1, "Nivel (Z-akselin ympäri)"};

    platform::Label Label1{&TabSheet1, "Nimi/tunnus:"};
    platform::Edit Edit1{&TabSheet1};
    platform::Label Label2{&TabSheet1, "Pituus L [mm]:"};
    platform::ComboBox ComboBox2{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label Label3{&TabSheet1, "Suuntakulma alfa [aste]:"};
    platform::ComboBox ComboBox3{&TabSheet1, platform::ComboStyle::DropDown};
    platform::Label Label5{&TabSheet1, "Pintakuormien kerääntymisleveys [mm]:"};
    platform::ComboBox ComboBox5{&TabSheet1, platform::ComboStyle::DropDown};
    platform::CheckBox CheckBox1{&TabSheet1, "Rakenne on harja / pulpettipalkki"};
    platform::Label Label4{&TabSheet1, "Harja/pulpettipalkin harjan paikka x [mm]:"};
    platform::ComboBox ComboBox4{&TabSheet1, platform::ComboStyle::DropDown};

    platform::Label Label11{&TabSheet2, "Tuen nimi:"};
    platform::Edit Edit11{&TabSheet2};
    platform::Label Label12{&TabSheet2, "Tuen tyyppi:"};
    platform::ComboBox ComboBox12{&TabSheet2, platform::ComboStyle::DropDownList};
    platform::Label Label13{&TabSheet2, "Tuen paikka x1 [mm]:"};
    platform::ComboBox ComboBox13{&TabSheet2, platform::ComboStyle::DropDown};

    platform::Label Label21{&TabSheet3, "Nivelen nimi:"};
    platform::Edit Edit21{&TabSheet3};
    platform::Label Label22{&TabSheet3, "Nivelen paikka x1 [mm]:"};
    platform::ComboBox ComboBox22{&TabSheet3, platform::ComboStyle::DropDown};

    platform::Button OKbutton{this, "OK"};
    platform::Button CANCELbutton{this, "Peruuta"};
    platform::Button HELPbutton{this, "Ohje"};
    platform::Panel KuvaPanel{this};
    platform::Image RakenneKuva{&KuvaPanel};

private:
    std::set<std::string> toldPictures_;  // guide pictures whose failure the user was told of
    // A number field as shown: an unchanged text gives back the exact stored value.
    struct Shown {
        std::string text;
        double value = 0.0;
    };
    void ShowNumber(platform::ComboBox& box, const char* format, double value, Shown& shown);
    // Reads a field within [lo, hi]; on failure the field's label in a "VIRHE" box and the focus.
    bool ReadNumber(platform::ComboBox& box, const Shown& shown, const platform::Label& label, double lo, double hi,
                    double* value);
    // The same for a value the project file stores, by the rule its reader checks.
    bool ReadNumber(platform::ComboBox& box, const Shown& shown, const platform::Label& label, const ValueRule& rule,
                    double* value);
    // The name as stored: cut to 59 characters, empty made " "; false (with the box) when the
    // project file could not carry it.
    bool ReadName(const platform::Edit& edit, const platform::Label& label, std::string* name);
    // The member's name: the stored one while the user leaves it, else one line of at most 59
    // characters (';' is kept: the name is a line of its own in the file).
    bool ReadMemberName(std::string* name);
    void Refuse(const std::string& text, platform::MessageIcon icon, platform::Control* focus);
    bool StoreMember();
    bool StoreSupport();
    bool StoreHinge();

    HIRVELA_data* doc_;
    int row_;
    int tab_;
    Shown length_, angle_, ridge_, width_, supportX_, hingeX_;
};
