#pragma once
// The design settings dialog of the timber program ("Mitoitusasetukset"), opened on one of its
// four pages: buckling (1), lateral-torsional buckling (2), allowed displacements (3) and the
// partial safety or raising factor of the stress check (4). OK checks every field of the page and
// writes them all into the design settings (page 4 into the material tables) by the model's edit,
// then closes; a bad field shows its label in a "VIRHE" box, and a page that would leave a project
// that does not open again (a fixed buckling length of 0 in use) the reason, and nothing of the
// page is written. A field the user did not change writes its stored value back exactly.
//
// Usage:
//   auto* d = platform::Form::New<TMitAseFRM>(mainForm, 3, doc);   // the displacement page
//   d->ShowModal();                                                // frees itself; design again

#include "hirvela/analysis/ValueRules.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioButton.h"

#include <string>

class HIRVELA_data;

class TMitAseFRM : public platform::Form {
public:
    TMitAseFRM(platform::Form* owner, int page, HIRVELA_data* doc);

    void FormShow();
    void OKbuttonClick();
    void CANCELbuttonClick();
    void FormClose(platform::CloseAction& action);
    void YnurjKerroinRBClick();
    void YnurjPituusRBClick();
    void ZnurjKerroinRBClick();
    void ZnurjPituusRBClick();
    void KiepahdusTuentaVali1RBClick();
    void HELPbuttonClick();
    // 0 when every field of the page is valid, negative after the first invalid one (its box
    // shown); with store set and all valid, the page is written into the document, or -1 when
    // the edit refused it (its box shown).
    int StorePage(int page, int store);

    platform::PageControl PageControl1{this};
    platform::TabSheet TabSheet1{&PageControl1, "Nurjahdusasetukset"};
    platform::TabSheet TabSheet2{&PageControl1, "Kiepahdusasetukset"};
    platform::TabSheet TabSheet3{&PageControl1, "Sallitut siirtymät"};
    platform::TabSheet TabSheet4{&PageControl1, "Jännitystarkastelu"};

    // Page 1: one panel per axis.
    platform::Panel PanelY{&TabSheet1};
    platform::CheckBox YnurjCheck{&PanelY, "y-akselin suuntainen nurjahdus:"};
    platform::Label EpakYLabel{&PanelY, "Epäkeskisyys:"};
    platform::ComboBox EpakYCB{&PanelY, platform::ComboStyle::DropDownList};
    platform::RadioButton YnurjKerroinRB{
        &PanelY, "Ohjelma käyttää nurjahduspituutena aukkopituuksia kerrottuna alla olevalla kertoimella:"};
    platform::Label NurjKerrYLabel{&PanelY, "Kerroin:"};
    platform::ComboBox NurjKerrYCB{&PanelY, platform::ComboStyle::DropDown};
    platform::RadioButton YnurjPituusRB{&PanelY, "Ohjelma käyttää alla olevaa nurjahduspituutta:"};
    platform::Label LcYLabel{&PanelY, "Nurjahduspituus Lc [mm]:"};
    platform::ComboBox LcYCB{&PanelY, platform::ComboStyle::DropDown};
    platform::Panel PanelZ{&TabSheet1};
    platform::CheckBox ZnurjCheck{&PanelZ, "z-akselin suuntainen nurjahdus:"};
    platform::Label EpakZLabel{&PanelZ, "Epäkeskisyys:"};
    platform::ComboBox EpakZCB{&PanelZ, platform::ComboStyle::DropDownList};
    platform::RadioButton ZnurjKerroinRB{
        &PanelZ, "Ohjelma käyttää nurjahduspituutena aukkopituuksia kerrottuna alla olevalla kertoimella:"};
    platform::Label NurjKerrZLabel{&PanelZ, "Kerroin:"};
    platform::ComboBox NurjKerrZCB{&PanelZ, platform::ComboStyle::DropDown};
    platform::RadioButton ZnurjPituusRB{&PanelZ, "Ohjelma käyttää alla olevaa nurjahduspituutta:"};
    platform::Label LcZLabel{&PanelZ, "Nurjahduspituus Lc [mm]:"};
    platform::ComboBox LcZCB{&PanelZ, platform::ComboStyle::DropDown};

    // Page 2.
    platform::RadioButton KiepahdusTuentaVali1RB{
        &TabSheet2, "Käyttäjä määrittelee kiertymisen estävien sivutukien välimatkan Lk (alla):"};
    platform::Label LkLabel{&TabSheet2, "Lk [mm]:"};
    platform::ComboBox LkCB{&TabSheet2, platform::ComboStyle::DropDown};
    platform::RadioButton KiepahdusTuentaVali2RB{
        &TabSheet2, "Ohjelma käyttää aukkomittoja kiertymisen estävien tukien välimatkoina"};
    platform::Label Label8{&TabSheet2, "Kiepahduksen kuormituksen tyypista riippuva kerroin:"};
    platform::Label Label9{&TabSheet2, "k_k1:"};
    platform::ComboBox Kk1CB{&TabSheet2, platform::ComboStyle::DropDown};
    platform::Label Label10{&TabSheet2, "(RakMK B10, s. 8)"};

    // Page 3: per direction the three criteria, relative and absolute, and the cantilever factor.
    platform::Panel PanelY3{&TabSheet3};
    platform::Label YsuuntaLabel{&PanelY3, "y-suunta (paikalliskoordinaatisto):"};
    platform::Label YsuhtLabel{&PanelY3, "Suhteellinen:"};
    platform::Label YabsLabel{&PanelY3, "Absoluuttinen [mm]:"};
    platform::Label UehtoL1{&PanelY3};
    platform::ComboBox Ylperehto1CB{&PanelY3, platform::ComboStyle::DropDownList};
    platform::ComboBox Yabsoluuttinen1CB{&PanelY3, platform::ComboStyle::DropDown};
    platform::Label UehtoL2{&PanelY3};
    platform::ComboBox Ylperehto2CB{&PanelY3, platform::ComboStyle::DropDownList};
    platform::ComboBox Yabsoluuttinen2CB{&PanelY3, platform::ComboStyle::DropDown};
    platform::Label UehtoL3{&PanelY3};
    platform::ComboBox Ylperehto3CB{&PanelY3, platform::ComboStyle::DropDownList};
    platform::ComboBox Yabsoluuttinen3CB{&PanelY3, platform::ComboStyle::DropDown};
    platform::Panel PanelZ3{&TabSheet3};
    platform::Label ZsuuntaLabel{&PanelZ3, "z-suunta (paikalliskoordinaatisto):"};
    platform::Label ZsuhtLabel{&PanelZ3, "Suhteellinen:"};
    platform::Label ZabsLabel{&PanelZ3, "Absoluuttinen [mm]:"};
    platform::Label UehtoL11{&PanelZ3};
    platform::ComboBox Zlperehto1CB{&PanelZ3, platform::ComboStyle::DropDownList};
    platform::ComboBox Zabsoluuttinen1CB{&PanelZ3, platform::ComboStyle::DropDown};
    platform::Label UehtoL12{&PanelZ3};
    platform::ComboBox Zlperehto2CB{&PanelZ3, platform::ComboStyle::DropDownList};
    platform::ComboBox Zabsoluuttinen2CB{&PanelZ3, platform::ComboStyle::DropDown};
    platform::Label UehtoL13{&PanelZ3};
    platform::ComboBox Zlperehto3CB{&PanelZ3, platform::ComboStyle::DropDownList};
    platform::ComboBox Zabsoluuttinen3CB{&PanelZ3, platform::ComboStyle::DropDown};
    platform::Label UlokeKerroinLabel{&TabSheet3, "Ulokkeiden sallitun siirtymän (suhteellisen) korotuskerroin:"};
    platform::ComboBox UlokeKerroinCB{&TabSheet3, platform::ComboStyle::DropDown};

    // Page 4.
    platform::Label OsaVarmuusLabel{&TabSheet4, "Osavarmuuskerroin (jännitystarkastelu):"};
    platform::ComboBox OsaVarmuusCB{&TabSheet4, platform::ComboStyle::DropDown};

    platform::Button OKbutton{this, "OK"};
    platform::Button CANCELbutton{this, "Peruuta"};
    platform::Button HELPbutton{this, "Ohje"};

private:
    // A number field as shown: an unchanged text gives back the exact stored value.
    struct Shown {
        std::string text;
        double value = 0.0;
    };
    // A list of divisors as shown: an untouched list gives back the stored divisor.
    struct ShownList {
        int index = -1;
        double value = 0.0;
    };
    void ShowNumber(platform::ComboBox& box, const char* format, double value, Shown& shown);
    void ShowDivisor(platform::ComboBox& box, double divisor, int firstItemDivisor, ShownList& shown);
    void ShowAbsolute(platform::ComboBox& box, double value, Shown& shown);
    bool ReadNumber(platform::ComboBox& box, const Shown& shown, const std::string& message, const ValueRule& rule,
                    double* value);
    bool ReadAbsolute(platform::ComboBox& box, const Shown& shown, const std::string& message, double* value);
    // The divisor of a list: the stored one when untouched; 0 and false when nothing is chosen.
    bool ReadDivisor(const platform::ComboBox& box, const ShownList& shown, int firstItemDivisor, double* value);
    void Refuse(const std::string& text, platform::Control* focus);
    // Enables the factor or the fixed length of an axis; fills the chosen field when setText.
    void AxisRadioClick(platform::Label& factorLabel, platform::ComboBox& factorCB, platform::Label& lengthLabel,
                        platform::ComboBox& lengthCB, bool factor, bool setText);

    HIRVELA_data* doc_;
    int page_;
    Shown yFactor_, zFactor_, yLength_, zLength_, lk_, kk_, cantilever_, gamma_;
    Shown absolute_[2][3];
    ShownList yEcc_, zEcc_;
    ShownList relative_[2][3];
};
