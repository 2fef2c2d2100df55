#pragma once
// The main window of the heat and moisture program: the calculation-mode choice on top, the four
// pages (structure, climate cases, results, project texts), the status bar with the U value and
// the long hint, the main menu and the pop-ups of the result picture and the two grids. The window
// owns the data root; everything the pages show is read from it again after every change.
//
// Usage (the program's main):
//   Tuusilampoform form(nullptr, app.ExeName(), app.ParamStr(1));
//   app.Run(form);

#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "common/EditProperty.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Splitter.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/StringGrid.h"
#include "platform/ui/Button.h"

#include <memory>
#include <string>

class KAIKKI_data;
namespace platform {
class Bitmap;
class Canvas;
class Chart;
}

class Tuusilampoform : public platform::Form {
public:
    // programPath: the executable's full path (its folder holds the installation's files);
    // startFile: the project named on the command line, "" for none.
    Tuusilampoform(platform::Form* owner, const std::string& programPath, const std::string& startFile);
    ~Tuusilampoform() override;

    void FormCreate();
    void ShowLongHint();
    void FormShow();
    void ApplyTexts();
    void FormClose(platform::CloseAction& action);
    void FormCloseQuery(bool& canClose);

    // Project commands.
    void Uusi1Click();
    void Avaa1Click();
    void Tallenna2Click();
    void Tallennanimell1Click();
    void ViimeisinFile1Click() { OpenRecentFromList(1); }
    void ViimeisinFile2Click() { OpenRecentFromList(2); }
    void ViimeisinFile3Click() { OpenRecentFromList(3); }
    void ViimeisinFile4Click() { OpenRecentFromList(4); }
    void LOPETA2Click();
    void Esikatselu1Click() { PrintReport(true); }
    void Tulostimelle1Click() { PrintReport(false); }
    void Tekstitiedostoon1Click();
    void Kuvatiedostoon1Click();
    void ToClipBoard2Click() { CopyResultPictureToClipboard(1); }
    void Ohje1Click();
    void CopyResultPictureToClipboard(int colour);
    // Stores the pages and writes the project; false when nothing was written.
    bool SaveProject(std::string path);
    void AddRecentFile(const std::string& path);
    void UpdateRecentFilesMenu();
    void OpenRecentProject(const std::string& path);

    // Refresh after a change of the structure or of the climate cases.
    void RefreshStructure();
    void RefreshResults();

    // Page commands.
    void LisaaKerrosClick();
    void MuutaKerrosClick();
    void PoistaKerrosClick();
    void PintaVastusClick();
    void Pintaala2Click();
    void Rakenteenkulma1Click();
    void TietojenPaikkaDblClick();
    void LisaaLjaKClick();
    void MuutaLjaKClick();
    void PoistaLjaKClick();
    void HaeFromDBClick();
    void Materiaalitietokannat1Click();
    void Laskentaasetukset1Click();

    // Views and units.
    void KuvanSisaltoCBChange();
    void TarkasteluHetkiCBChange();
    void TulosKuvaPBPaint(platform::PaintSurface& surface);
    void RakenneKuvaPaint(platform::PaintSurface& surface);
    void Chart1Paint(platform::PaintSurface& surface);
    void SBTNgm3Click() { SetResultHumidityUnit(1); }
    void SBTNpaClick() { SetResultHumidityUnit(2); }
    void SBTNrhClick() { SetResultHumidityUnit(3); }
    void TulosSGSelectCell(int col, int row, bool& canSelect);
    // Display-unit menu items: each sets its unit unless it is already the current one.
    void PU_YKS_RHClick() { UnitClick(kHumidity, 1); }
    void PU_YKS_gm3Click() { UnitClick(kHumidity, 2); }
    void PU_YKS_PaClick() { UnitClick(kHumidity, 3); }
    void htunti1Click() { UnitClick(kDuration, 1); }
    void ssekuntti1Click() { UnitClick(kDuration, 2); }
    void dpiv1Click() { UnitClick(kDuration, 3); }
    void WmK1Click() { UnitClick(kThermal, 1); }
    void m2KWvastus1Click() { UnitClick(kThermal, 2); }
    void gmNhlp1Click() { UnitClick(kVapour, 1); }
    void kgmsPalp1Click() { UnitClick(kVapour, 2); }
    void PAMlukuvastus1Click() { UnitClick(kVapour, 3); }
    void Sdvastus1Click() { UnitClick(kVapour, 4); }
    void Suhdeilmanvastusarvoon1Click() { UnitClick(kVapour, 5); }
    void m2sPakgvastus1Click() { UnitClick(kVapour, 6); }
    void SetLjaKHumidityUnit(int unit);
    void SetLjaKDurationUnit(int unit);
    void SetThermalUnit(int unit);
    void SetVapourUnit(int unit);
    void MitalasketaanCBChange();
    void KerrosTaulukkoRowMoved(int from, int to);
    void LjaKtaulukkoRowMoved(int from, int to);
    void FormKeyDown(int& key, platform::Shift shift);
    void FormKeyUp(int& key, platform::Shift shift);
    void Panel3Resize();
    void Panel6Resize();
    void Panel11Resize();
    void Panel4Resize();
    void Panel7Resize();

    KAIKKI_data& Data() { return *data_; }
    std::string StatusText(int panel) const { return StatusBar1.PanelText(panel); }

    platform::MainMenu MainMenu1{this};
    platform::MenuItem Vaskila1{MainMenu1, "Tiedosto"};
    platform::MenuItem Uusi1{Vaskila1, "Uusi"};
    platform::MenuItem Avaa1{Vaskila1, "Avaa..."};
    platform::MenuItem Tallenna2{Vaskila1, "Tallenna"};
    platform::MenuItem Tallennanimell1{Vaskila1, "Tallenna nimell\xE4..."};
    platform::MenuItem Tulosta1{Vaskila1, "Tulostus"};
    platform::MenuItem LOPETA2{Vaskila1, "LOPETA"};
    platform::MenuItem N1{Vaskila1, "-"};
    platform::MenuItem ViimeisinFile1{Vaskila1, " "};
    platform::MenuItem ViimeisinFile2{Vaskila1, " "};
    platform::MenuItem ViimeisinFile3{Vaskila1, " "};
    platform::MenuItem ViimeisinFile4{Vaskila1, " "};
    platform::MenuItem Esikatselu1{Tulosta1, "Esikatselu..."};
    platform::MenuItem Tulostimelle1{Tulosta1, "Tulostimelle..."};
    platform::MenuItem Tekstitiedostoon1{Tulosta1, "Teksti-tiedostoon..."};
    platform::MenuItem Kerrokset1{MainMenu1, "Rakennetiedot"};
    platform::MenuItem Liskerros2{Kerrokset1, "Lis\xE4\xE4 kerros"};
    platform::MenuItem Muutakerros2{Kerrokset1, "Muuta kerrosta"};
    platform::MenuItem Poistakerros2{Kerrokset1, "Poista kerros"};
    platform::MenuItem Pintavastukset2{Kerrokset1, "Pintavastukset"};
    platform::MenuItem Pintaala2{Kerrokset1, "Pinta-ala"};
    platform::MenuItem Rakenteenkulma1{Kerrokset1, "Rakenteen kulma"};
    platform::MenuItem SisaUlkotilat{MainMenu1, "Sis\xE4/ulkotilat"};
    platform::MenuItem Lisuusi1{SisaUlkotilat, "Lis\xE4\xE4 uusi"};
    platform::MenuItem Muutaaktiivista1{SisaUlkotilat, "Muuta aktiivista"};
    platform::MenuItem Poistaaktiivinen1{SisaUlkotilat, "Poista aktiivinen"};
    platform::MenuItem Haearvottietokannasta1{SisaUlkotilat, "Hae arvot tiedostosta..."};
    platform::MenuItem Asetukset1{MainMenu1, "Asetukset"};
    platform::MenuItem Laskentaasetukset1{Asetukset1, "Laskenta-asetukset..."};
    platform::MenuItem Tietokannat1{MainMenu1, "Tietokannat"};
    platform::MenuItem Materiaalitietokannat1{Tietokannat1, "Materiaalitietokanta..."};
    platform::MenuItem Ohje1{MainMenu1, "Ohje"};

    platform::PopupMenu PopupMenu1;
    platform::MenuItem ToClipBoard2{PopupMenu1, "Leikep\xF6yd\xE4lle"};
    platform::MenuItem Kuvatiedostoon1{PopupMenu1, "Kuvatiedostoon..."};

    platform::PopupMenu YksikotPopup;
    platform::MenuItem Lmmnlpisevyysvastus1{YksikotPopup, "L\xE4mm\xF6nl\xE4p\xE4isevyys/vastus"};
    platform::MenuItem Vesihyrynlpvastus1{YksikotPopup, "Vesih\xF6yryn l\xE4p\xE4isevyys/vastus"};
    platform::MenuItem WmK1{Lmmnlpisevyysvastus1, "W/(m K)"};
    platform::MenuItem m2KWvastus1{Lmmnlpisevyysvastus1, "m2K/W (vastus)"};
    platform::MenuItem gmNhlp1{Vesihyrynlpvastus1, "g/(m h Pa)"};
    platform::MenuItem kgmsPalp1{Vesihyrynlpvastus1, "kg/(m s Pa)"};
    platform::MenuItem PAMlukuvastus1{Vesihyrynlpvastus1, "PAM-luku (vastus)"};
    platform::MenuItem Sdvastus1{Vesihyrynlpvastus1, "Sd (vastus)"};
    platform::MenuItem Suhdeilmanvastusarvoon1{Vesihyrynlpvastus1, "Suhde ilman vastusarvoon"};
    platform::MenuItem m2sPakgvastus1{Vesihyrynlpvastus1, "m2 s Pa/kg (vastus)"};

    platform::PopupMenu TjaKyksikotPopup;
    platform::MenuItem KosteudenYks{TjaKyksikotPopup, "Kosteuden yksikk\xF6"};
    platform::MenuItem PU_YKS_RH{KosteudenYks, "RH %"};
    platform::MenuItem PU_YKS_gm3{KosteudenYks, "g/m3"};
    platform::MenuItem PU_YKS_Pa{KosteudenYks, "Pa"};
    platform::MenuItem Kestonyksikk1{TjaKyksikotPopup, "Keston yksikk\xF6"};
    platform::MenuItem htunti1{Kestonyksikk1, "h (tunti)"};
    platform::MenuItem ssekuntti1{Kestonyksikk1, "s (sekuntti)"};
    platform::MenuItem dpiv1{Kestonyksikk1, "d (p\xE4iv\xE4)"};

    platform::Panel Panel12{this};
    platform::Label Label1{&Panel12, "Laskenta:"};
    platform::ComboBox MitalasketaanCB{&Panel12};
    platform::StatusBar StatusBar1{this};
    platform::PageControl PageControl1{this};

    platform::TabSheet TabSheet1{&PageControl1, "Rakennetiedot"};
    platform::Panel Panel3{&TabSheet1};
    platform::Button LisaaKerros{&Panel3, "Lis\xE4\xE4"};
    platform::Button MuutaKerros{&Panel3, "Muuta"};
    platform::Button PoistaKerros{&Panel3, "Poista"};
    platform::Button PintaVastus{&Panel3, "Pintavastukset"};
    platform::Panel Panel4{&TabSheet1};
    platform::StringGrid KerrosTaulukko{&Panel4};
    platform::Splitter Splitter1{&Panel4};
    platform::StringGrid TietojenPaikka{&Panel4};
    platform::Splitter Splitter2{&Panel4};
    platform::PaintBox RakenneKuva{&Panel4};

    platform::TabSheet TabSheet2{&PageControl1, "L\xE4mp\xF6tilat ja kosteudet"};
    platform::Panel Panel6{&TabSheet2};
    platform::Button LisaaLjaK{&Panel6, "Lis\xE4\xE4"};
    platform::Button MuutaLjaK{&Panel6, "Muuta"};
    platform::Button PoistaLjaK{&Panel6, "Poista"};
    platform::Button HaeFromDB{&Panel6, "Hae tiedostosta..."};
    platform::Panel Panel11{&TabSheet2};
    platform::Label KaudenNimiL{&Panel11, "Nimi:"};
    platform::Edit KaudenNimiE{&Panel11};
    platform::StringGrid LjaKtaulukko{&TabSheet2};

    platform::TabSheet TabSheet3{&PageControl1, "Tulokset"};
    platform::Panel Panel2{&TabSheet3};
    platform::Label StaticText1{&Panel2, "Kuva:"};
    platform::ComboBox KuvanSisaltoCB{&Panel2};
    platform::Label StaticText2{&Panel2, "Tarkasteluhetki:"};
    platform::ComboBox TarkasteluHetkiCB{&Panel2};
    platform::SpeedButton SBTNgm3{&Panel2, "g/m3"};
    platform::SpeedButton SBTNpa{&Panel2, "Pa"};
    platform::SpeedButton SBTNrh{&Panel2, "RH %"};
    platform::Panel Panel5{&TabSheet3};
    platform::Panel Panel10{&Panel5};
    platform::Label StaticText4{&Panel10, " "};
    platform::StringGrid TulosSG{&Panel10};
    platform::Splitter Splitter3{&Panel5};
    platform::PaintBox TulosKuvaPB{&Panel5};
    platform::PaintBox Chart1{&Panel5};

    platform::TabSheet TabSheet4{&PageControl1, "Lis\xE4tiedot"};
    platform::Panel Panel7{&TabSheet4};
    platform::StringGrid LisatietoGrid{&Panel7};
    platform::Label StaticText3{&Panel7, "Muuta:"};
    platform::Memo LTmuutaMemo{&TabSheet4};

private:
    enum UnitKind { kHumidity, kDuration, kThermal, kVapour };
    void UnitClick(UnitKind kind, int unit);
    std::string Text(int section, int line) const;
    void SetTitle(const std::string& name);
    // A file that was not written: the file, the reason by the system's error number, the code.
    void ShowSaveError(const std::string& path, int osError, int code);
    // A project or older-format file that could not be read: the file, what is wrong, the code.
    void ShowReadError(const std::string& path, int code, bool startsNew = false);
    bool PreconditionMet();
    void ShowSetName();
    // The texts page and the set name into the data root, as a save takes them.
    // The set name and the project texts from the page into the project; refused (and the project
    // left as it was) when one breaks its rule.
    EditOutcome StorePages();
    std::string PagesImage();
    // The project as it stands is the one saved (or opened, or new): nothing unsaved.
    void MarkSaved();
    // true when nothing unsaved would be lost, or the user agrees to lose it.
    bool MayDiscardChanges();
    // True when the project differs from what was last saved or opened.
    bool HasUnsavedChanges();
    void ShowFileError(const std::string& text);
    // After an older file opened: what its reader left out or replaced, when anything.
    void ShowOlderFileNotes(const std::string& path);
    void ShowOpenNotes(const std::string& path);
    void RefreshAfterOpen();
    void OpenRecentFromList(int line);
    void SetResultHumidityUnit(int unit);
    void ApplyModeControls(int mode);
    // The combo's mode: its views, its library and, when asked, its weights of the two limits.
    void ApplyMode(bool setWeights);
    void LoadModeLibrary(int mode, bool setWeights, bool tell);
    void CheckUnitItems();
    // The window's controls placed and connected: the mode bar and the status bar, then each page,
    // then the commands.
    void LayOut();
    void LayOutStructurePage();
    void LayOutCasePage();
    void LayOutResultsPage();
    void LayOutProjectTextsPage();
    void ConnectCommands();
    void PrintReport(bool preview);
    // What to print or write: 0 the energy sheet, k the report of case k, -1 nothing.
    int AskReportChoice();
    void DrawChartInto(platform::Canvas& canvas, int width, int height);
    std::unique_ptr<platform::Bitmap> ResultBitmap(int colour);
    void FillDataGrid();

    std::unique_ptr<KAIKKI_data> data_;
    std::unique_ptr<platform::Chart> chart_;
    bool firstShowDone_ = false;
    std::string rejectedStartFile_;  // the start file that could not be read, until it is reported
    std::size_t setNameLimit_ = 0;   // the set name as the project holds it: the field takes its length
    int startFileError_ = 0;
    std::string savedImage_;  // the project file's bytes as last saved, opened or begun
};
