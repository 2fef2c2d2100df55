#pragma once
// The calculation settings of the total thermal resistance: the weights of its lower and upper
// limit and how the thermal bridges of different layers lie to each other, with a picture of each
// arrangement. The dialog shows the values it is handed; OK stores them in the data root's structure
// (vaskila::StoreCalculationSettings) and in the variables handed in, only when both weights read in
// 0..100 and are not both zero.
//
// Usage (main window):
//   double weights[2] = {s.weightLower, s.weightUpper};
//   int arrangement = s.bridgeArrangement;
//   platform::Form::New<TAsetuksetFRM>(this, arrangement, weights, data)->ShowModal();

#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Label.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioButton.h"

#include <string>

class KAIKKI_data;
class QImage;

// The picture of bridge arrangement 1 (in series), 2 (at different places) or 3 (crossing by
// their shares) in the given size.
QImage DrawBridgeArrangement(int arrangement, int width, int height);

class TAsetuksetFRM : public platform::Form {
public:
    TAsetuksetFRM(platform::Form* owner, int& arrangement, double (&weights)[2], KAIKKI_data* data);

    void FormShow();
    void okBTNClick();
    void PeruutaBTNClick();
    void ohjeBTNClick();
    void FormClose(platform::CloseAction& action);
    void ApplyTexts();
    void ShowBridgePicture(int index);
    void RadioButton1Click();
    void RadioButton2Click();
    void RadioButton3Click();

    platform::Panel Panel1{this};
    platform::Button ohjeBTN{&Panel1, "Ohje"};
    platform::Button PeruutaBTN{&Panel1, "Peruuta"};
    platform::Button okBTN{&Panel1, "OK"};
    platform::Panel Panel2{this};
    platform::GroupBox GroupBox1{&Panel2, "Kokonaislämmönvastuksen laskenta (kylmäsiltojen yhteydessä):"};
    platform::Label Label1{&GroupBox1, "alalikiarvon painotuskerroin:"};
    platform::ComboBox CBAlalikiArvo{&GroupBox1, platform::ComboStyle::DropDown};
    platform::Label Label2{&GroupBox1, "yllikiarvon painotuskerroin:"};
    platform::ComboBox CBYlalikiArvo{&GroupBox1, platform::ComboStyle::DropDown};
    platform::GroupBox GroupBox2{&Panel2, "Kylmäsiltojen huomiointi laskennassa:"};
    platform::RadioButton RadioButton1{&GroupBox2, "Kylmäsillat mahdollisimman samoilla kohdilla (peräkkäin)"};
    platform::RadioButton RadioButton2{&GroupBox2, "Kylmäsillat ovat täysin eri kohdilla toisiinsa nähden"};
    platform::RadioButton RadioButton3{&GroupBox2,
                                       "Kylmäsillat risteävät suhteellisien osuuksiensa mukaan myös toisiaan"};
    platform::Panel Panel3{&GroupBox2};
    platform::Image Image1{&Panel3};
    platform::ImageList ImageList1{126, 91};

    // The picture Image1 shows: 0..2, -1 before any.
    int ShownPicture() const { return shownPicture_; }

private:
    KAIKKI_data* data_;
    int& arrangement_;
    double (&weights_)[2];
    std::string shown_[2];
    int shownPicture_ = -1;
};
