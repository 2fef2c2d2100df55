#pragma once
// The energy-certificate dialog: the data of a certificate (building type, address, issuer and
// orderer, starting data, remarks with proposed measures and their savings, consumption data),
// the ET number and energy class of the whole building or of one heated space, and the export of
// the certificate figures to the separate certificate program through its exchange file.
//
// Texts live in the project texts (section 101 and sections 201-206, 301-307), numbers in the
// parameter table (keys 200-349). The dialog reads them when shown and writes them on OK and
// before an export; Cancel stores nothing.
//
// Usage:
//   auto* dlg = platform::Form::New<TProjektiTiedotFRM>(owner, data);
//   dlg->ShowModal();                  // frees itself when it closes; recalculate afterwards

#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/ui/DialogFields.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/Panel.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

class TProjektiTiedotFRM : public platform::Form {
public:
    TProjektiTiedotFRM(platform::Form* owner, KaikkiData* data);

    void FormShow();
    void okBTNClick();
    void PeruutaBTNClick();
    void FormClose(platform::CloseAction& action);
    void ComboBox41Change();
    void ComboBox1Change();
    void ComboBox2Change();
    void ComboBox2bChange();
    void BitBtn1Click();
    // The user guide, as the main window's help opens it.
    void OhjeBTNClick();
    void ApplyTexts();
    // Checks every field, then writes the dialog into the project: 0, or negative when a field
    // was refused (its message shown, the focus on it, nothing stored).
    int StoreInput();
    // Page layout, group text and class limits of the building type chosen in ComboBox1.
    void ApplyBuildingType();
    // Year values, ET number and class of the chosen space, shown in Label19.
    void UpdateEnergyClass();

    // What UpdateEnergyClass last found, for the export and for tests.
    int ChosenSpace() const { return chosenSpace_; }
    int EnergyClass() const { return energyClass_; }
    int BuildingTypeGroup() const { return group_; }
    double EtNumber() const { return et_; }
    const std::array<double, 12>& ClassLimits() const { return limits_; }
    const std::string& GroupText() const { return groupText_; }

    platform::PageControl PageControl1{this};
    platform::TabSheet TabSheet1{&PageControl1, "Päätiedot"};
    platform::TabSheet TabSheet2{&PageControl1, "Laskennan lähtötiedot"};
    platform::TabSheet TabSheet3{&PageControl1, "Laskennan lähtötiedot"};
    platform::TabSheet TabSheet4{&PageControl1, "Huomiot ja toimenpide-ehdotukset"};
    platform::TabSheet TabSheet11{&PageControl1, "Kulutustiedot"};

    // Main data
    platform::Label Label1{&TabSheet1, "Rakennustyyppi:"};
    platform::ComboBox ComboBox1{&TabSheet1, platform::ComboStyle::DropDownList};
    platform::Label Label5{&TabSheet1, "Osoite:"};
    platform::Edit Edit1{&TabSheet1}, Edit2{&TabSheet1}, Edit3{&TabSheet1};
    platform::Label Label2{&TabSheet1, "Valmistumisvuosi:"};
    platform::Edit Edit4{&TabSheet1};
    platform::Label Label3{&TabSheet1, "Rakennustunnus:"};
    platform::Edit Edit5{&TabSheet1};
    platform::Label Label10{&TabSheet1, "Asuntojen lukumäärä :"};
    platform::Edit Edit6{&TabSheet1};
    platform::Label Label11{&TabSheet1, "Energiatodistus annetaan:"};
    platform::ComboBox ComboBox2{&TabSheet1, platform::ComboStyle::DropDownList};
    platform::Label Label11b{&TabSheet1, "Energiatodistus annetaan:"};
    platform::ComboBox ComboBox2b{&TabSheet1, platform::ComboStyle::DropDownList};
    platform::Label Label12{&TabSheet1, "Todistuksen antaja:"};
    platform::Edit Edit7{&TabSheet1}, Edit8{&TabSheet1}, Edit9{&TabSheet1};
    platform::Label Label14{&TabSheet1, "Todistuksen tilaaja:"};
    platform::Edit Edit11{&TabSheet1}, Edit12{&TabSheet1}, Edit13{&TabSheet1};
    platform::Label Label13{&TabSheet1, "Todistuksen antamispäivä:"};
    platform::Edit Edit14{&TabSheet1};
    platform::Label Label15{&TabSheet1, "Viimeinen voimassaolopäivä:"};
    platform::Edit Edit15{&TabSheet1};

    // Starting data of a small residential building (group 1)
    platform::Label Label4{&TabSheet2, "Huoneistoala:"};
    platform::Edit Edit21{&TabSheet2};
    platform::Label Label6{&TabSheet2, "Henkilömäärä:"};
    platform::Edit Edit22{&TabSheet2};
    platform::CheckBox CheckBox1{&TabSheet2, "Huoneistokohtainen vedenmittaus ja laskutus"};
    platform::Label Label7{&TabSheet2, "Lämmönkehitys:"};
    platform::ComboBox ComboBox21{&TabSheet2, platform::ComboStyle::DropDown};
    platform::CheckBox CheckBox2{&TabSheet2, "Sisältää käyttöveden lämmityksen"};
    platform::Label Label9{&TabSheet2, "Lämmönjakotapa:"};
    platform::ComboBox ComboBox22{&TabSheet2, platform::ComboStyle::DropDown};
    platform::Label Label8{&TabSheet2, "Lämmönvaraajat:"};
    platform::Edit Edit23{&TabSheet2}, Edit24{&TabSheet2}, Edit25{&TabSheet2};
    platform::CheckBox CheckBox3{&TabSheet2, "Lämpimän käyttöveden kiertojohto"};
    platform::CheckBox CheckBox4{&TabSheet2, "Kiertojohtoon on liitetty märkätilojen lämmityslaitteita"};

    // Starting data of the other building types (group above 1)
    platform::CheckBox CheckBox31{&TabSheet3, "Painovoimainen ilmanvaihto"};
    platform::CheckBox CheckBox32{&TabSheet3, "Koneellinen poistoilmanvaihto"};
    platform::CheckBox CheckBox33{&TabSheet3, "Koneellinen tulo- ja poistoilmanvaihto"};
    platform::Label Label16{&TabSheet3, "Lämmönjakotapa:"};
    platform::ComboBox ComboBox31{&TabSheet3, platform::ComboStyle::DropDown};
    platform::CheckBox CheckBox34{&TabSheet3, "ulkoilmaventiilit"};
    platform::CheckBox CheckBox35{&TabSheet3, "tuloilman suodatus"};
    platform::CheckBox CheckBox36{&TabSheet3, "lammontalteenotto"};
    platform::CheckBox CheckBox37{&TabSheet3, "jaahdytys"};
    platform::Label Label51{&TabSheet3, "Lämmitysjärjestelmän tarkastusvuosi:"};
    platform::Edit Edit32{&TabSheet3};
    platform::Label Label52{&TabSheet3, "Ilmanvaihtojärjestelmän tarkastusvuosi:"};
    platform::Edit Edit33{&TabSheet3};
    platform::Label Label53{&TabSheet3, "Jäähdytysjärjestelmän tarkastusvuosi:"};
    platform::Edit Edit34{&TabSheet3};
    platform::Label Label54{&TabSheet3, "Käyttövesijärjestelmän tarkastusvuosi:"};
    platform::Edit Edit35{&TabSheet3};

    // Remarks and proposed measures: five system pages with three measures each, and free notes
    platform::PageControl PageControl2{&TabSheet4};
    platform::TabSheet TabSheet5{&PageControl2, "Ulkoseinät, ovet ja ikkunat"};
    platform::TabSheet TabSheet6{&PageControl2, "Ylä- ja alapohja"};
    platform::TabSheet TabSheet7{&PageControl2, "Lämmitysjärjestelmät"};
    platform::TabSheet TabSheet8{&PageControl2, "Ilmanvaihto"};
    platform::TabSheet TabSheet9{&PageControl2, "Muut järjestelmät"};
    platform::TabSheet TabSheet10{&PageControl2, "Lisämerkintöjä"};
    platform::Memo Memo1{&TabSheet5}, Memo2{&TabSheet6}, Memo3{&TabSheet7}, Memo4{&TabSheet8},
        Memo5{&TabSheet9}, Memo6{&TabSheet10};
    platform::Label Label22{&TabSheet5, "Arvioitu energiansäästö (kWh/vuosi):"};
    platform::Edit Edit51{&TabSheet5}, Edit52{&TabSheet5}, Edit53{&TabSheet5};
    platform::Edit Edit51a{&TabSheet5}, Edit51b{&TabSheet5}, Edit51c{&TabSheet5};
    platform::Edit Edit52a{&TabSheet5}, Edit52b{&TabSheet5}, Edit52c{&TabSheet5};
    platform::Edit Edit53a{&TabSheet5}, Edit53b{&TabSheet5}, Edit53c{&TabSheet5};
    platform::Edit Edit61{&TabSheet6}, Edit62{&TabSheet6}, Edit63{&TabSheet6};
    platform::Edit Edit61a{&TabSheet6}, Edit61b{&TabSheet6}, Edit61c{&TabSheet6};
    platform::Edit Edit62a{&TabSheet6}, Edit62b{&TabSheet6}, Edit62c{&TabSheet6};
    platform::Edit Edit63a{&TabSheet6}, Edit63b{&TabSheet6}, Edit63c{&TabSheet6};
    platform::Edit Edit71{&TabSheet7}, Edit72{&TabSheet7}, Edit73{&TabSheet7};
    platform::Edit Edit71a{&TabSheet7}, Edit71b{&TabSheet7}, Edit71c{&TabSheet7};
    platform::Edit Edit72a{&TabSheet7}, Edit72b{&TabSheet7}, Edit72c{&TabSheet7};
    platform::Edit Edit73a{&TabSheet7}, Edit73b{&TabSheet7}, Edit73c{&TabSheet7};
    platform::Edit Edit81{&TabSheet8}, Edit82{&TabSheet8}, Edit83{&TabSheet8};
    platform::Edit Edit81a{&TabSheet8}, Edit81b{&TabSheet8}, Edit81c{&TabSheet8};
    platform::Edit Edit82a{&TabSheet8}, Edit82b{&TabSheet8}, Edit82c{&TabSheet8};
    platform::Edit Edit83a{&TabSheet8}, Edit83b{&TabSheet8}, Edit83c{&TabSheet8};
    platform::Edit Edit91{&TabSheet9}, Edit92{&TabSheet9}, Edit93{&TabSheet9};
    platform::Edit Edit91a{&TabSheet9}, Edit91b{&TabSheet9}, Edit91c{&TabSheet9};
    platform::Edit Edit92a{&TabSheet9}, Edit92b{&TabSheet9}, Edit92c{&TabSheet9};
    platform::Edit Edit93a{&TabSheet9}, Edit93b{&TabSheet9}, Edit93c{&TabSheet9};

    // Consumption data (shown, not stored)
    platform::PageControl PageControl3{&TabSheet11};
    platform::TabSheet TabSheet12{&PageControl3, "Kulutuksen muuntamistiedot"};
    platform::TabSheet TabSheet13{&PageControl3, "Toteutuneet kulutustiedot"};
    platform::Label Label61{&TabSheet12, "Sijaintipaikkakunta:"};
    platform::ComboBox ComboBox61a{&TabSheet12, platform::ComboStyle::DropDown};
    platform::ComboBox ComboBox61b{&TabSheet12, platform::ComboStyle::DropDown};
    platform::Label Label62{&TabSheet12, "Kulutustiedot on vuodelta:"};
    platform::ComboBox ComboBox62{&TabSheet12, platform::ComboStyle::DropDown};
    platform::Label Label63{&TabSheet12, "Normaalivuoden lämmitystarveluku vertailupaikkakunnalla:"};
    platform::ComboBox ComboBox63{&TabSheet12, platform::ComboStyle::DropDown};
    platform::Label Label64{&TabSheet12, "Tarkasteluvuoden lämmitystarveluku vertailupaikkakunnalla:"};
    platform::ComboBox ComboBox64{&TabSheet12, platform::ComboStyle::DropDown};
    platform::Label Label65{&TabSheet12, "Paikkakuntakohtainen korjauskerroin Jyväskylään k2:"};
    platform::ComboBox ComboBox65{&TabSheet12, platform::ComboStyle::DropDown};
    platform::Label Label66{&TabSheet12, "Lämmöntuottojärjestelmän hyötysuhde:"};
    platform::ComboBox ComboBox66{&TabSheet12, platform::ComboStyle::DropDown};
    platform::Label Label67{&TabSheet12, "Rakennuksen bruttoala:"};
    platform::ComboBox ComboBox67{&TabSheet12, platform::ComboStyle::DropDown};
    platform::Label Label71{&TabSheet13, "Lämmitysenergia [kWh/vuosi]:"};
    platform::Edit KulutusE1{&TabSheet13};
    platform::Label Label72{&TabSheet13, "Lämmitys, toinen energiamuoto [kWh/vuosi]:"};
    platform::Edit KulutusE2{&TabSheet13};
    platform::Label Label73{&TabSheet13, "Kiinteistösähkö [kWh/vuosi]:"};
    platform::Edit KulutusE3{&TabSheet13};
    platform::Label Label74{&TabSheet13, "Kuluttajasähkö [kWh/vuosi]:"};
    platform::Edit KulutusE4{&TabSheet13};
    platform::Label Label75{&TabSheet13, "Jäähdytysenergia [kWh/vuosi]:"};
    platform::Edit KulutusE5{&TabSheet13};
    platform::Label Label76{&TabSheet13, "Vedenkulutus mitattu (1) tai arvioitu (0):"};
    platform::Edit KulutusE6{&TabSheet13};
    platform::Label Label77{&TabSheet13, "Vedenkulutus [m3/vuosi]:"};
    platform::Edit KulutusE7{&TabSheet13};
    platform::ComboBox ComboBox71{&TabSheet13, platform::ComboStyle::DropDown};
    platform::ComboBox ComboBox72{&TabSheet13, platform::ComboStyle::DropDown};
    platform::CheckBox CheckBox5{&TabSheet13, "Sisältää käyttöveden lämmityksen"};
    platform::CheckBox CheckBox6{&TabSheet13, "Sisältää jäähdytyksen"};
    platform::Memo Memo7{&TabSheet13};

    // Bottom panel
    platform::Panel Panel1{this};
    platform::Label Label17{&Panel1, "Laskettava tila:"};
    platform::ComboBox ComboBox41{&Panel1, platform::ComboStyle::DropDownList};
    platform::Label Label18{&Panel1, "ET-luku ja energialuokka:"};
    platform::Label Label19{&Panel1, "999 (Luokka G)"};
    // What the class is: the ET number on the decrees' scales of the E number, an indication.
    platform::Label ClassNote{&Panel1};
    platform::Button BitBtn1{&Panel1};
    platform::Button okBTN{&Panel1};
    platform::Button PeruutaBTN{&Panel1};
    platform::Button OhjeBTN{&Panel1};

    // The remark pages 1-5 in order: page, memo, measure edits, saving edits (measure-major,
    // columns heat, electricity, cooling).
    struct RemarkPage {
        platform::TabSheet* page;
        platform::Memo* memo;
        std::array<platform::Edit*, 3> measures;
        std::array<platform::Edit*, 9> savings;
    };
    std::array<RemarkPage, 5> RemarkPages();

private:
  void LayOut(int width);
  // The pages and the bottom panel, each laid out by its own function.
  struct Columns;
  void LayOutMainData(const Columns& c);
  void LayOutStartingData(const Columns& c);
  void LayOutRemarks(int right);
  void LayOutConsumption();
  void LayOutBottomPanel(int width);
  // Widens the dialog when the most tabs a building type shows at once do not fit side by side.
  void FitTabs();
  void ShowStoredValues();
  bool CheckTexts();
  // Gross area of the chosen space (or of every heated space), m2.
  double GrossArea() const;
  // The items of the export (TProjektiTiedotExport.cpp); what was left out for want of its
  // sections in the file, one line a section ("" when nothing).
  std::string WriteExchangeFile(CSVTiedosto& file);

  KaikkiData* data_;
  int chosenSpace_ = 1;  // 0 the whole building, k the k-th heated space
  int energyClass_ = 1;  // 1..7 = A..G
  int group_ = 1;        // building-type group of the chosen type
  std::array<double, 12> limits_ = {150, 151, 170, 171, 190, 191, 230, 231, 270, 271, 320, 321};
  double et_ = 999.0;                      // kWh per gross m2 and year, rounded up
  std::array<double, 5> yearValues_ = {};  // kWh of rows 733, 600, 728, 734
  std::string groupText_ = " ";

  // The rounded numbers: an unchanged text gives back the stored value.
  NumberField area_;
  NumberField dwellings_;  // shown rounded, like persons_
  NumberField persons_;
  std::array<double, 45> savingsStored_ = {};
  std::array<std::string, 45> savingsShown_;
  std::vector<std::unique_ptr<platform::Label>> captions_;  // the remark pages' fixed captions
  std::array<SectionMemo, 6> remarks_;                      // Memo1 to Memo6 with their sections
};
