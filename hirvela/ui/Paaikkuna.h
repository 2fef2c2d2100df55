#pragma once
// The main window of the timber program: it owns the document, shows it on its pages (structure,
// loads, design, result diagrams, the calculation model, the project file's lines and the
// printout), rebuilds and solves the calculation model when a page that needs results is entered,
// and runs the file commands. The page functions of Geometriasivu and Kuormasivu do the work of
// their pages; this form routes the events to them and repaints on their results.
//
// Usage (the program's main):
//   TpaaikkunaFRM form(nullptr);            // takes the command-line arguments of the application
//   platform::App().Run(form);

#include "hirvela/analysis/HIRVELA_data.h"
#include "platform/chart/Chart.h"
#include "platform/richtext/RichDocument.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/TreeView.h"

#include <array>
#include <memory>
#include <string>

class TpaaikkunaFRM : public platform::Form {
public:
    static constexpr const char* kTitle = "HIRVELA 2.0";

    explicit TpaaikkunaFRM(platform::Form* owner);
    ~TpaaikkunaFRM() override;

    std::unique_ptr<HIRVELA_data> Data;
    platform::TabSheet* LastPage = nullptr;
    std::string CommandLineFile;
    std::string CommandLineArg2;

    void RefreshStructurePage();
    void RefreshLoadPage();
    void RefreshDesignPage();
    // Fills the quantity list and/or the case list when asked, then shows the chosen quantity:
    // a diagram with its value table, or the reaction table beside the structure picture.
    void RefreshResultPage(bool fillQuantities, bool fillCases);
    // 1 when the active section passes, 0 when it fails, -1 when a requested check could not run.
    int RunDesign();
    void SetTitle(const char* fileName);
    void ShowHint();

    // Form events.
    void FormCreate();
    // Shows, one box each, what the document could not read of the program's own data files.
    void ShowReadProblems();
    // What the project just opened brought that the dialogs would not have made, in one notice.
    void ShowOpenNotice();
    void FormShow();
    void PageControl1Change();
    void LaskentaNormiCBChange();
    void FormCloseQuery(bool& canClose);
    void FormClose(platform::CloseAction& action);
    void Lopeta1Click();

    // Structure page.
    void PaintBox1Paint(platform::PaintSurface& surface);
    void LisaaNappi_rakenneClick();
    void PoistaNappi_rakenneClick();
    void MuutaNappi_rakenneClick();
    void GeometriaPuuDblClick();
    void GeometriaPuuChange(platform::TreeNode* node);
    void GeometriaPuuKeyDown(int& key, platform::Shift shift);
    void PaintBox1MouseMove(platform::Shift shift, int x, int y);
    void PaintBox1Click();
    void PaintBox1DblClick();

    // Load page.
    void PaintBox2Paint(platform::PaintSurface& surface);
    void LisaaNappi_kuormaClick();
    void PoistaNappi_kuormaClick();
    void MuutaNappi_kuormaClick();
    void KuormaPuuDblClick();
    void KuormaPuuChange(platform::TreeNode* node);
    void KuormaPuuKeyDown(int& key, platform::Shift shift);
    void PaintBox2MouseMove(platform::Shift shift, int x, int y);
    void PaintBox2Click();
    void PaintBox2DblClick();
    void CBktapauksetChange();
    void SBpistekuormatONOFFClick();
    void SBviivakuormatONOFFClick();
    void SBpintakuormatONOFFClick();
    void KTjaKYnappiClick();
    void ProjektiInfoBTNClick();

    // Design page.
    void MateriaaliCB_mitoitusChange();
    void KosteusL_mitoitusChange();
    void PLlistaCB_mitoitusChange();
    void SeuraavaBTN_mitoitusClick();
    void EdellinenBTN_mitoitusClick();
    void EtsiBTN_mitoitusClick();
    void JannitysCheckClick();
    void NurjahdusCheckClick();
    void KiepahdusCheckClick();
    void SiirtymaCheckClick();
    void JannAseBTNClick();
    void NurjAseBTNClick();
    void KiepAseBTNClick();
    void SiirAseBTNClick();
    void InfoOnOffBTNClick();
    void KaikkiAukiBTNClick();
    void KaikkiKiinniBTNClick();
    void Poikkileikkaukset1Click();
    void PLkirjastoBTN_mitoitusClick();

    // Results page.
    void TuloslajiCBChange();
    void KTorKYCBChange();
    void TulosMaksimiRBClick();
    void TulosAllRBClick();
    void TuloskuvaPBPaint(platform::PaintSurface& surface);
    void Panel23Resize();
    void Panel25Resize();

    // Layout of the two page columns and the load page's button bar.
    void Panel4Resize();
    void Panel9Resize();
    void Panel11Resize();
    // Layout of the design page: section choice, material and class, section walk, check switches.
    void Panel17Resize();
    void Panel18Resize();
    void Panel19Resize();
    void Panel21Resize();

    // Printout page. The eight print switches share one click handler; BuildPrintout assembles
    // the chosen parts into TulosRichEditAll (rebuilt from scratch, so hand edits do not last).
    void TulosPrint0CBOXClick();
    void TulosFontBTNClick();
    void TallennaTulosBTNClick();
    void BuildPrintout();

    // File commands.
    void Uusimalli1Click();
    void Avaa1Click();
    void Tallenna1Click();
    void Tallennanimell1Click();
    void Ohje1Click();

    // Picture of the results page: the chart as a metafile, or the reaction picture as a bitmap.
    void Kuvaleikepydlle1Click();
    void Kuvatiedostoon1Click();
    // Pictures of the load page (2) and the structure page (3): clipboard or bitmap file.
    void Kuvaleikepydlle2Click();
    void Kuvatiedostoon2Click();
    void Kuvaleikepydlle3Click();
    void Kuvatiedostoon3Click();
    // The bitmap size of a drawing whose world box is ew x eh exported from a paint box of
    // width x height pixels: one side as the box, the other by the drawing's proportions. false
    // (nothing to produce) when the box is 5 pixels or less either way.
    static bool PictureSize(double ew, double eh, int* width, int* height);

    // The mouse points of the two pictures in model coordinates, kept for the click handlers.
    double structurePoint[2] = {0.0, 0.0};
    double loadPoint[2] = {0.0, 0.0};

    // Controls, parents first.
    platform::MainMenu MainMenu1{this};
    platform::MenuItem Tiedosto1{MainMenu1, "Tiedosto"};
    platform::MenuItem Uusimalli1{Tiedosto1, "Uusi malli"};
    platform::MenuItem Avaa1{Tiedosto1, "Avaa..."};
    platform::MenuItem Tallenna1{Tiedosto1, "Tallenna"};
    platform::MenuItem Tallennanimell1{Tiedosto1, "Tallenna nimellä..."};
    platform::MenuItem N1{Tiedosto1, "-"};
    platform::MenuItem Lopeta1{Tiedosto1, "Lopeta"};
    platform::MenuItem Tietokannat1{MainMenu1, "Tietokannat"};
    platform::MenuItem Poikkileikkaukset1{Tietokannat1, "Poikkileikkaukset..."};
    platform::MenuItem Ohje1{MainMenu1, "Ohje"};

    platform::StatusBar StatusBar1{this};
    platform::Panel Panel1{this};
    platform::Label Label1{&Panel1, "Laskentanormi:"};
    platform::ComboBox LaskentaNormiCB{&Panel1};
    platform::Image Image1{&Panel1};
    platform::PageControl PageControl1{this};

    platform::TabSheet RakenneTAB{&PageControl1, "Rakenne"};
    platform::TabSheet KuormitusTAB{&PageControl1, "Kuormitus"};
    platform::TabSheet MitoitusTAB{&PageControl1, "Mitoitus"};
    platform::TabSheet TuloksetTAB{&PageControl1, "Voimasuure ja siirtymäkäyrät"};
    platform::TabSheet LaskentamalliTAB{&PageControl1, "Laskentamalli"};
    platform::TabSheet LahtotiedostoTAB{&PageControl1, "Lähtötiedosto"};
    platform::TabSheet PrintTAB{&PageControl1, "Tulostiedosto"};

    // Structure page: commands and tree on the left, mouse position and picture on the right.
    platform::Panel Panel4{&RakenneTAB};
    platform::Button LisaaNappi_rakenne{&Panel4, "Lisää"};
    platform::Button PoistaNappi_rakenne{&Panel4, "Poista"};
    platform::Button MuutaNappi_rakenne{&Panel4, "Muuta aktiivista"};
    platform::TreeView GeometriaPuu{&Panel4};
    platform::Button ProjektiInfoBTN{&Panel4, "Projektitiedot..."};
    platform::Panel Panel5{&RakenneTAB};
    platform::Panel Panel13{&Panel5, "(?,?)"};
    platform::PaintBox PaintBox1{&Panel5};

    // Load page.
    platform::Panel Panel9{&KuormitusTAB};
    platform::Label Label2{&Panel9, "Näkyvät kuormitustapaukset:"};
    platform::ComboBox CBktapaukset{&Panel9};
    platform::Button LisaaNappi_kuorma{&Panel9, "Lisää"};
    platform::Button PoistaNappi_kuorma{&Panel9, "Poista"};
    platform::Button MuutaNappi_kuorma{&Panel9, "Muuta aktiivista"};
    platform::TreeView KuormaPuu{&Panel9};
    platform::Panel Panel10{&KuormitusTAB};
    platform::Panel Panel11{&Panel10};
    platform::Button KTjaKYnappi{&Panel11, "Kuormitustapaukset ja -yhdistelmät..."};
    platform::SpeedButton SBpistekuormatONOFF{&Panel11, "P"};
    platform::SpeedButton SBviivakuormatONOFF{&Panel11, "q"};
    platform::SpeedButton SBpintakuormatONOFF{&Panel11, "p"};
    platform::Panel Panel14{&Panel11, "(?,?)"};
    platform::PaintBox PaintBox2{&Panel10};

    // Design page: choices of material, class and section on the left, checks and results on the
    // right.
    platform::Panel Panel16{&MitoitusTAB};
    platform::Panel Panel18{&Panel16};
    platform::Label Label3{&Panel18, "Materiaali:"};
    platform::ComboBox MateriaaliCB_mitoitus{&Panel18};
    platform::Label Label4{&Panel18, "Kosteus-/käyttöluokka:"};
    platform::ComboBox KosteusL_mitoitus{&Panel18};
    platform::Panel Panel19{&Panel16};
    platform::Button EtsiBTN_mitoitus{&Panel19, "Etsi seuraava sopiva"};
    platform::Button EdellinenBTN_mitoitus{&Panel19, "Edellinen"};
    platform::Button SeuraavaBTN_mitoitus{&Panel19, "Seuraava"};
    platform::Panel Panel17{&Panel16};
    platform::Label Label5{&Panel17, "Poikkileikkauskirjasto:"};
    platform::Button PLkirjastoBTN_mitoitus{&Panel17, "?"};
    platform::Label Label6{&Panel17, "Poikkileikkaus:"};
    platform::ComboBox PLlistaCB_mitoitus{&Panel17};
    platform::ListBox PLtiedot_mitoitus{&Panel17};
    platform::Panel Panel20{&MitoitusTAB};
    platform::Panel Panel21{&Panel20};
    platform::CheckBox JannitysCheck{&Panel21, "Jännitystarkastelu"};
    platform::CheckBox NurjahdusCheck{&Panel21, "Nurjahdustarkastelu"};
    platform::CheckBox KiepahdusCheck{&Panel21, "Kiepahdustarkastelu"};
    platform::CheckBox SiirtymaCheck{&Panel21, "Siirtymätarkastelu"};
    platform::Button JannAseBTN{&Panel21, "Asetukset..."};
    platform::Button NurjAseBTN{&Panel21, "Asetukset..."};
    platform::Button KiepAseBTN{&Panel21, "Asetukset..."};
    platform::Button SiirAseBTN{&Panel21, "Asetukset..."};
    platform::Panel Panel22{&Panel20};
    platform::SpeedButton InfoOnOffBTN{&Panel22, "Info"};
    platform::SpeedButton KaikkiAukiBTN{&Panel22, "+"};
    platform::SpeedButton KaikkiKiinniBTN{&Panel22, "-"};
    platform::Image TotalValoImage{&Panel22};
    platform::Label TotalKALabel{&Panel22, "Kokonaiskäyttöaste = ? % "};
    platform::Panel Panel33{&Panel20, "LASKENTA KÄYNNISSÄ, ODOTA!"};
    platform::TreeView MitoitusTulokset{&Panel33};

    // Results page: the two choices on top, the value table with the show-all switch at the
    // bottom, and between them the chart (Panel24) or, for reactions, the structure picture
    // (Panel23), both inside Panel25.
    platform::Panel Panel26{&TuloksetTAB};
    platform::Label Label7{&Panel26, "Tarkasteltava tulos:"};
    platform::ComboBox TuloslajiCB{&Panel26};
    platform::Label Label8{&Panel26, "Kuormitusyhdistelmä/-tapaus:"};
    platform::ComboBox KTorKYCB{&Panel26};
    platform::Image Image2{&Panel26};  // the section's y and z axes, to read the diagrams by
    platform::Panel Panel27{&TuloksetTAB};  // table column on the right
    platform::Panel Panel29{&Panel27};
    platform::RadioButton TulosMaksimiRB{&Panel29, "Näytä vain maksimiarvot"};
    platform::RadioButton TulosAllRB{&Panel29, "Näytä kaikki arvot"};
    platform::RichEdit TulosTaulukkoRE{&Panel27};
    platform::Panel Panel25{&TuloksetTAB};
    platform::Panel Panel24{&Panel25};
    platform::PaintBox KayratPB{&Panel24};
    platform::Panel Panel23{&Panel25};
    platform::PaintBox TuloskuvaPB{&Panel23};
    platform::Chart KayratChart;

    platform::Memo InputMemo{&LaskentamalliTAB};
    platform::Memo OutputMemo{&LaskentamalliTAB};
    platform::Memo LahtotiedostoMEMO{&LahtotiedostoTAB};

    // Printout page: the parts to print and the two commands on the left, the printout beside
    // them. The parts are written into the hidden rich edits first and copied from there.
    platform::Panel Panel30{&PrintTAB};
    platform::CheckBox TulosPrint0CBOX{&Panel30, "Projektitiedot"};
    platform::CheckBox TulosPrint1CBOX{&Panel30, "Rakennetiedot"};
    platform::CheckBox TulosPrint2CBOX{&Panel30, "Kuormitustiedot"};
    platform::CheckBox TulosPrint4CBOX{&Panel30, "Tukireaktiot (KY)"};
    platform::CheckBox TulosPrint5CBOX{&Panel30, "Tukireaktiot (KT)"};
    platform::CheckBox TulosPrint3CBOX{&Panel30, "Mitoitustiedot"};
    platform::CheckBox TulosPrint31CBOX{&Panel30, "Nurjahdus/kiepahduskert."};
    platform::CheckBox TulosPrint32CBOX{&Panel30, "Materiaalin laskenta-arvot"};
    platform::Button TulosFontBTN{&Panel30, "Tulostuksen kirjasinlaji/fontti..."};
    platform::Button TallennaTulosBTN{&Panel30, "Tallenna tiedostoon..."};
    platform::RichEdit TulosRichEdit0{&PrintTAB};
    platform::RichEdit TulosRichEdit1{&PrintTAB};
    platform::RichEdit TulosRichEdit2{&PrintTAB};
    platform::RichEdit TulosRichEdit3{&PrintTAB};
    platform::RichEdit TulosRichEdit4{&PrintTAB};
    platform::RichEdit TulosRichEditAll{&PrintTAB};

    platform::PopupMenu RakenneKuvaMenu;
    platform::MenuItem Kuvaleikepydlle3{RakenneKuvaMenu, "Kuva leikepöydälle"};
    platform::MenuItem Kuvatiedostoon3{RakenneKuvaMenu, "Kuva tiedostoon..."};
    platform::PopupMenu TulosKuvaMenu;
    platform::MenuItem Kuvaleikepydlle1{TulosKuvaMenu, "Kuva leikepöydälle..."};
    platform::MenuItem Kuvatiedostoon1{TulosKuvaMenu, "Kuva tiedostoon..."};
    platform::PopupMenu KuormaKuvaMenu;
    platform::MenuItem Kuvaleikepydlle2{KuormaKuvaMenu, "Kuva leikepöydälle"};
    platform::MenuItem Kuvatiedostoon2{KuormaKuvaMenu, "Kuva tiedostoon..."};

    platform::ImageList ImageList1;
    platform::ImageList ValotImageList;
    platform::ImageList TotalValoImageList{24, 24};

private:
    // The folder a file dialog starts in: that of the file when it exists, else the program's.
    std::string StartFolder(const std::string& path) const;
    // Writes and solves the calculation model; on failure its messages are shown once.
    int SolveModel();
    void FillProjectFileMemo();
    // The project as it was last started, opened or saved, and the question before a command
    // throws away changes made since: true when there are none or the user lets them go.
    void KeepSavedState();
    bool MayDiscardChanges();
    void Layout();
    // The constructor's parts: each page's controls placed and its handlers bound.
    // A page of rows in a tree beside their picture (structure, loads): its controls and the
    // handlers of its picture, its add, delete and change buttons and its tree.
    struct TreePage {
        platform::PaintBox& picture;
        platform::Button &add, &remove, &change;
        platform::TreeView& tree;
        void (TpaaikkunaFRM::*paint)(platform::PaintSurface&);
        void (TpaaikkunaFRM::*addClick)();
        void (TpaaikkunaFRM::*removeClick)();
        void (TpaaikkunaFRM::*changeClick)();
        void (TpaaikkunaFRM::*treeDblClick)();
        void (TpaaikkunaFRM::*treeChange)(platform::TreeNode*);
        void (TpaaikkunaFRM::*treeKeyDown)(int&, platform::Shift);
        void (TpaaikkunaFRM::*mouseMove)(platform::Shift, int, int);
        void (TpaaikkunaFRM::*pictureClick)();
        void (TpaaikkunaFRM::*pictureDblClick)();
    };
    void BindTreePage(const TreePage& page);
    void BuildStructurePage();
    void BuildLoadPage();
    void BuildDesignPage();
    void BuildResultsPage();
    void BuildPrintoutPage();
    void ShowDesignSwitches();
    void SetTotalLight(int result);
    void ExportPicture(bool loads, bool toFile);
    void ExportResultPicture(bool toFile);
    // The print check boxes in the order of the document's printout switches 1 to 8.
    std::array<platform::CheckBox*, 8> PrintBoxes();
    // The printout as rich text in the font chosen for it, with its tab stops.
    platform::RichDocument PrintoutDocument() const;
    bool updating_ = false;
    bool shown_ = false;
    std::string savedState_;
};
