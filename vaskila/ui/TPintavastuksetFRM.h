#pragma once
// The structure's surface resistances, U correction with its explanation, angle, area and the side
// of the inside. OK stores them in the structure when every number reads in its range; a field the
// user left as shown keeps its stored value unrounded.
//
// Usage (structure page):
//   platform::Form::New<TPintavastuksetFRM>(this, 3, data)->ShowModal();   // cursor in the angle

#include "platform/ui/Button.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/RadioButton.h"

#include <string>

class KAIKKI_data;

class TPintavastuksetFRM : public platform::Form {
public:
    // field: 1 Rse, 2 Rsi, 3 angle, 4 area, 5 DeltaU gets the focus; other values none.
    TPintavastuksetFRM(platform::Form* owner, int field, KAIKKI_data* data);

    void FormShow();
    void Button2Click();
    void Button1Click();
    void Button3Click();
    void FormClose(platform::CloseAction& action);
    void ApplyTexts();

    platform::GroupBox GroupBox1{this, "Pintavastukset:"};
    platform::Label Label1{&GroupBox1, "Ulkopinnan lämmönvastus [m2K/W]:"};
    platform::Edit Edit1{&GroupBox1};
    platform::Label Label2{&GroupBox1, "Sisäpinnan lämmönvastus [m2K/W]:"};
    platform::Edit Edit2{&GroupBox1};
    platform::GroupBox GroupBox2{this, "Korjaustermi kokonaislämmönläpäisevyyteen:"};
    platform::Label Label11{&GroupBox2, "DeltaK [W/m2K]:"};
    platform::Edit Edit11{&GroupBox2};
    platform::Label Label12{&GroupBox2, "Selite:"};
    platform::Edit Edit12{&GroupBox2};
    platform::GroupBox GroupBox3{this, "Kulma, pinta-ala ja sisätilan paikka:"};
    platform::Label Label3{&GroupBox3, "Rakenteen kulma (0-90 astetta):"};
    platform::Edit Edit3{&GroupBox3};
    platform::Label Label4{&GroupBox3, "Rakenteen kokonaispinta-ala [m2]:"};
    platform::Edit Edit4{&GroupBox3};
    platform::RadioButton RadioButton1{&GroupBox3, "Sisätila (+) oikealla / alhaalla"};
    platform::RadioButton RadioButton2{&GroupBox3, "Sisätila (+) vasemmalla / ylhäällä"};
    platform::Button Button1{this, "Peruuta"};
    platform::Button Button3{this, "Ohje"};
    platform::Button Button2{this, "OK"};

private:
    int InsideFlag(int stored) const;
    KAIKKI_data* data_;
    int field_;
    std::string shown_[5];
    double stored_[5] = {};
    std::string shownExplanation_;  // the explanation as the dialog showed it
};
