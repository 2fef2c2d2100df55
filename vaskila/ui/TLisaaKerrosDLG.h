#pragma once
// The layer dialog: enters a new layer of the structure (with the position dialog), changes an
// existing layer and its thermal-bridge part, and browses and maintains the material library.
// The layer index chooses the mode: 0 or more changes that layer (mode 1), -1 enters a new layer
// (mode 2), -2 edits the library (mode 3). Stored values are always W/(m K) and g/(m h Pa); the
// layer grid shows them in the dialog's display units, which go back to the structure (or the
// library) when the dialog closes.
//
// In library mode a file "helpedit.key" in the program folder switches on the maintainer mode:
// the info-file name and help text rows, moving materials, and the material text import and
// export. Library changes are written by "Paluu", before another library is opened and before an
// import; a library whose file is not a ".mab" asks for one first.
//
// Usage (structure page):
//   platform::Form::New<TLisaaKerrosDLG>(this, row - 1, data)->ShowModal();   // frees itself

#include "common/FieldRule.h"
#include "common/ValueRule.h"
#include "platform/services/FileDialogService.h"
#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/StringGrid.h"

#include <limits>
#include <memory>
#include <string>

class KAIKKI_data;
class TKerrosVektori;
class ZELalkio;

class TLisaaKerrosDLG : public platform::Form {
public:
    TLisaaKerrosDLG(platform::Form* owner, int layerIndex, KAIKKI_data* data);
    ~TLisaaKerrosDLG() override;

    void FormShow();
    void FormClose(platform::CloseAction& action);
    void LisaaOrMuutaClick();
    void CheckBox2Click();
    void KSonSuhtOsuusClick();
    void KSonLisaKondClick();
    void ComboBox1Change();
    void ComboBox2Change();
    void TyylinKuvaPaint(platform::PaintSurface& surface);
    void kerrostiedGRIDDblClick() {}

    // Library side.
    void VaihdaKirjastoClick();
    void MatInfoClick();
    void MuutaForLibraryClick();
    void PoistaForLibraryClick();
    void KerrosDLGOKClick();
    void Siirra_alasClick();
    void siirra_ylosClick();
    void TtoBClick();
    void BtoTClick();
    void WmK1Click() { ThermalUnitClick(1); }
    void m2KWvastus1Click() { ThermalUnitClick(2); }
    void gmNhlp1Click() { VapourUnitClick(1); }
    void kgmsPalp1Click() { VapourUnitClick(2); }
    void PAMlukuvastus1Click() { VapourUnitClick(3); }
    void Sdvastus1Click() { VapourUnitClick(4); }
    void Suhdeilmanvastusarvoon1Click() { VapourUnitClick(5); }
    void m2sPakgvastus1Click() { VapourUnitClick(6); }

    void ApplyTexts();
    void InitGrids();
    // kind 1: library row into the layer page, 2: structure row into the layer page, 3: library
    // row into the bridge page (name, conductivity, price and density only).
    void LoadRow(int kind, int row);
    void ShowLayer();
    int ReadLayerGrid();   // 0, or -1 after telling the user which row is wrong
    void ShowBridgeGrid(bool fill);
    int ReadBridgeGrid();  // 0 or -1
    void LoadBridge(int layerIndex);
    // kind 1 replaces library row index, 2 structure row index, 3 inserts into the library at
    // index, 4 adds a new structure layer at the place the user chooses. false when the model
    // refused it (the user has been told why).
    bool StoreRow(int kind, int index);
    void FillLibraryCombo();
    void OpenLibrary();
    void SetThermalUnit(int unit);
    void SetVapourUnit(int unit);
    double ConvertThermal(int fromUnit, int toUnit, double value, double thicknessM) const;
    double ConvertVapour(int fromUnit, int toUnit, double value, double thicknessM) const;

    int Mode() const { return mode_; }
    bool Maintainer() const { return maintainer_ == 1; }
    int LibraryChanged() const { return libraryChanged_; }
    int ThermalUnit() const { return thermalUnit_; }
    int VapourUnit() const { return vapourUnit_; }
    int Style() const { return style_; }

    platform::Panel Panel1{this};
    platform::Label Label1{&Panel1, "Materiaalikirjasto:"};
    platform::Button VaihdaKirjasto{&Panel1};
    platform::Label Label2{&Panel1, "Kirjastomateriaali:"};
    platform::ComboBox ComboBox1{&Panel1};
    platform::Button MatInfo{&Panel1, "Info"};
    platform::Panel Panel2{this};
    platform::Button LisaaOrMuuta{&Panel2, "Lis\xE4\xE4 kerros"};
    platform::Button MuutaForLibrary{&Panel2, "Muuta"};
    platform::Button PoistaForLibrary{&Panel2, "Poista"};
    platform::Button siirra_ylos{&Panel2, "<"};
    platform::Button Siirra_alas{&Panel2, ">"};
    platform::Button KerrosDLGOK{&Panel2, "Paluu"};
    platform::PageControl PageControl1{this};
    platform::TabSheet TabSheet1{&PageControl1, "Rakennekerros"};
    platform::StringGrid kerrostiedGRID{&TabSheet1};
    platform::CheckBox CheckBox2{&TabSheet1, "Kerroksella on kylm\xE4silta"};
    platform::CheckBox CheckBox1{&TabSheet1, "Kerros on mukana laskennassa"};
    platform::Label Label3{&TabSheet1, "Piirrostyyli:"};
    platform::ComboBox ComboBox2{&TabSheet1};
    platform::Panel Panel3{&TabSheet1};
    platform::PaintBox TyylinKuva{&Panel3};
    platform::Button TtoB{&TabSheet1, "Lue CSV:st\xE4"};
    platform::Button BtoT{&TabSheet1, "Muunna CSV:ksi"};
    platform::TabSheet TabSheet2{&PageControl1, "Kylm\xE4silta"};
    platform::CheckBox KSonSuhtOsuus{&TabSheet2, "Suhteellinen osuus"};
    platform::CheckBox KSonLisaKond{&TabSheet2, "Lis\xE4konduktanssi"};
    platform::StringGrid KSarvoGrid{&TabSheet2};

    platform::PopupMenu YksikotPopup;
    platform::MenuItem Lmmnlpisevyysvastus1{YksikotPopup, "L\xE4mm\xF6nl\xE4p\xE4isevyys / -vastus"};
    platform::MenuItem WmK1{Lmmnlpisevyysvastus1, "W/mK (L\xE4p.)"};
    platform::MenuItem m2KWvastus1{Lmmnlpisevyysvastus1, "m2K/W (vastus)"};
    platform::MenuItem Vesihyrynlpvastus1{YksikotPopup, "Vesih\xF6yrynl\xE4p\xE4isevyys / -vastus"};
    platform::MenuItem gmNhlp1{Vesihyrynlpvastus1, "gm/Nh (l\xE4p)"};
    platform::MenuItem kgmsPalp1{Vesihyrynlpvastus1, "kg/msPa (l\xE4p)"};
    platform::MenuItem PAMlukuvastus1{Vesihyrynlpvastus1, "PAM-luku (vastus)"};
    platform::MenuItem Sdvastus1{Vesihyrynlpvastus1, "Sd, vastaava ilmakerros [m]"};
    platform::MenuItem Suhdeilmanvastusarvoon1{Vesihyrynlpvastus1, "Suhde ilman vastusarvoon"};
    platform::MenuItem m2sPakgvastus1{Vesihyrynlpvastus1, "m2sPa/kg (vastus)"};

private:
    // What a value cell was filled with and the exact value behind it: a cell the user left alone
    // gives the value back unrounded.
    struct Shown {
        std::string text;
        double value = 0.0;
        bool set = false;
    };
    enum BridgeField { kShare, kLambda, kPrice, kDensity, kExtra, kCount, kBridgeFields };

    void ThermalUnitClick(int unit);
    void VapourUnitClick(int unit);
    // Rewrites row 3 or 4 from one display unit into another: the converted value, or "?" when
    // the value (or a needed thickness) does not read in its range.
    void ConvertUnitRow(int row, const ValueRule& shownRule, bool needThickness, int fromUnit, int toUnit,
                        double stored, const char* format,
                        double (TLisaaKerrosDLG::*convert)(int, int, double, double) const);
    void SetLayerRowTexts(int row, int section, int labelLine, int unitSection, int unitLine);
    void SetThermalRowTexts(int unit);
    void SetVapourRowTexts(int unit);
    void ShowValue(platform::StringGrid& grid, int row, Shown& shown, const char* format, double value);
    // A value cell as a number its rule takes: the unchanged value by `rule` (the file rule), or the
    // typed one by `typed` (the dialog's rule; by default the field table's typed rule of `rule`).
    bool ReadValue(const platform::StringGrid& grid, int row, const Shown& shown, const ValueRule& rule,
                   double& value) const;
    bool ReadValue(const platform::StringGrid& grid, int row, const Shown& shown, const ValueRule& rule,
                   const ValueRule& typed, double& value) const;
    // The name-like text of a cell: a text the user left as shown stays whole, a typed one is cut
    // to 59 characters as it is typed (and the user told). "" when the field's rule takes it,
    // else what is wrong and what is allowed.
    std::string ReadText(const platform::StringGrid& grid, int row, const Shown& shown, const std::string& full,
                         const TextRule& rule, std::string& text) const;
    // A text its rule refuses: the row's label and the rule's words.
    void Refuse(const platform::StringGrid& grid, int row, int captionLine, const std::string& why);
    // A number that did not read or breaks its rule: what is wrong and what is allowed; `held` is
    // what a value typed in another unit came to (NaN when it was typed as it is held).
    void RefuseNumber(const platform::StringGrid& grid, int row, int captionLine, const ValueRule& rule,
                      double held = std::numeric_limits<double>::quiet_NaN());
    int BridgeRow(BridgeField field) const;
    void SelectAndShow(int item);
    // The library written to its own ".mab" file; asks for a ".mab" name first when its file is
    // another kind. False when the user cancelled or the write failed (the flag then stays).
    bool SaveLibrary();
    std::string DialogFolder() const;
    // The open or save dialog of library and text files, in the library's folder, with the
    // pattern "*.mab" or "*.txt" as its proposed name.
    platform::FileDialogRequest LibraryFileRequest(const char* pattern, bool open) const;
    std::string Text(int section, int line) const;

    KAIKKI_data* data_;
    TKerrosVektori* structure_;
    TKerrosVektori* library_;
    int layerIndex_;
    int mode_;
    int maintainer_ = 2;
    int style_ = 1;
    std::unique_ptr<ZELalkio> layerRow_;
    std::unique_ptr<ZELalkio> bridgeRow_;
    // The layer's bridge part as stored when the dialog opened (none for a new one): what the
    // grid does not show (its style, values of an option that was off and stays off) is kept.
    std::unique_ptr<ZELalkio> storedBridge_;
    int shareOption_ = 1;
    int extraOption_ = 0;
    int& libraryChanged_;  // the data root's mark: it outlives the dialog
    int thermalUnit_ = 1;
    int vapourUnit_ = 1;
    bool settingOptions_ = false;  // check boxes set by ShowBridgeGrid: their handlers keep still

    Shown layerShown_[9];
    // Rows 3 and 4 in unit 1 as the layer was shown, with the thickness cell it was shown with:
    // an untouched cell converts back to exactly the stored value.
    double shownLambda_ = 0.0;
    double shownDelta_ = 0.0;
    std::string fullName_, fullInfo_, fullHelp_;
    Shown bridgeShown_[kBridgeFields];
    std::string fullBridgeName_;
    Shown bridgeNameShown_;
};
