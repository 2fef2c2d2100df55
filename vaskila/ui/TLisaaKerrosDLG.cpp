/*
 * Edits a layer in one of three modes. In mode 1 it changes structure layer layerIndex and,
 * optionally, that layer's thermal bridge. In mode 2 it adds a new layer to the structure. In mode
 * 3 (layerIndex -2 or no structure) it edits the material library. Values reach the grids through
 * ShowValue and ShowLayer, which remember each shown text with the value behind it. The Read
 * functions then give the stored value back for an untouched cell and parse only what was typed.
 * LisaaOrMuutaClick reads the layer grid (and the bridge grid when the bridge box is checked),
 * then StoreRow writes the row to the library or the structure, asking TKerrosPaikka for the place
 * when a layer is inserted.
 */
#include "vaskila/ui/TLisaaKerrosDLG.h"

#include "common/TextRoutines.h"
#include "common/draw/ZELdraw1.h"
#include "platform/core/Paths.h"
#include "platform/graphics/PainterCanvas.h"
#include "platform/services/MessageService.h"
#include "platform/services/PaintSurface.h"
#include "platform/services/Services.h"
#include "vaskila/model/Edits.h"
#include "vaskila/model/FieldTables.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/ValueRules.h"
#include "vaskila/ui/DialogChecks.h"
#include "vaskila/ui/FileMessages.h"
#include "vaskila/ui/LayerStyle.h"
#include "vaskila/ui/TKerrosPaikka.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>

namespace {

// A conductivity or permeability typed in another unit than the one it is held in.
constexpr ValueRule kTypedPositive{.minimum = 1e-20, .maximum = 1e20};
// The same value converted from a stored one: any positive finite number.
constexpr ValueRule kShownPositive{.minimum = std::numeric_limits<double>::min(),
                                   .maximum = std::numeric_limits<double>::max()};

// Names travel in 59-character fields: a typed text longer than that is cut.
constexpr std::size_t kNameLength = 59;

// Row numbers of kerrostiedGRID below the header row 0. kInfoRow and kHelpRow exist only in
// maintainer mode, when InitGrids gives the grid 9 rows instead of 7. KSarvoGrid uses kNameRow as
// well.
enum LayerRow { kNameRow = 1, kThicknessRow, kThermalRow, kVapourRow, kPriceRow, kDensityRow, kInfoRow, kHelpRow };

// The texts of a row as the table setters take them (null for an absent text).
struct RowTexts {
    // The pointers point into the row itself, so they are valid only while that row lives and its
    // texts are not reset.
    explicit RowTexts(const ZELalkio& row) {
        for (int i = 0; i < 3; ++i) ptr[i] = row.Text(i);
    }
    const char* ptr[3] = {};
};

// Keeps the first kNameLength characters of the string and leaves shorter texts as they are.
std::string Cut(const std::string& text) { return text.size() > kNameLength ? text.substr(0, kNameLength) : text; }

}  // namespace

// layerIndex 0 or more means mode 1 (edit that layer). Any other value means mode 2 (add). -2, or
// a missing structure, means mode 3 (library).
TLisaaKerrosDLG::TLisaaKerrosDLG(platform::Form* owner, int layerIndex, KAIKKI_data* data)
    : Form(owner),
      data_(data),
      structure_(layerIndex == -2 ? nullptr : data->structure.get()),
      library_(data->library.get()),
      layerIndex_(layerIndex),
      mode_(layerIndex >= 0 ? 1 : 2),
      libraryChanged_(data->libraryChanged) {
    if (!structure_) mode_ = 3;
    const std::string folder = data_->ProgramFolder();
    if (mode_ == 3 && !folder.empty() && platform::FileExists(platform::JoinPath(folder, "helpedit.key"))) {
        // Maintainer mode, which shows the info and help rows and the move buttons, is possible
        // only in the library editor, and only when helpedit.key lies in the program folder.
        maintainer_ = 1;
    }
    // Both working rows have the same 3, 5, 3 shape as the text, double and int arrays that
    // LoadRow and LoadBridge fill.
    layerRow_ = std::make_unique<ZELalkio>(3, 5, 3);
    bridgeRow_ = std::make_unique<ZELalkio>(3, 5, 3);
    // The display units come from the structure, or from the library in mode 3. FormClose writes
    // them back to the same table.
    if (const TKerrosVektori* units = structure_ ? structure_ : library_) {
        thermalUnit_ = units->conductivityUnit;
        vapourUnit_ = units->permeabilityUnit;
    }

    SetCaption("Kerrosten lis\xE4ys");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetBorderIcons(false);
    SetPosition(platform::FormPosition::Centered);
    SetClientSize(640, 500);

    Panel1.SetAlign(platform::Dock::Top);
    Panel1.SetHeight(72);
    Label1.SetBounds(10, 12, 140, 20);
    VaihdaKirjasto.SetBounds(150, 7, 480, 27);
    Label2.SetBounds(10, 44, 140, 20);
    ComboBox1.SetBounds(150, 40, 396, 26);
    ComboBox1.SetDropDownCount(20);
    MatInfo.SetBounds(554, 39, 76, 27);

    Panel2.SetAlign(platform::Dock::Bottom);
    Panel2.SetHeight(46);
    LisaaOrMuuta.SetBounds(10, 9, 150, 28);
    MuutaForLibrary.SetBounds(168, 9, 90, 28);
    PoistaForLibrary.SetBounds(266, 9, 90, 28);
    siirra_ylos.SetBounds(364, 9, 36, 28);
    Siirra_alas.SetBounds(404, 9, 36, 28);
    KerrosDLGOK.SetBounds(480, 9, 150, 28);
    PageControl1.SetAlign(platform::Dock::Client);

    // The grid is made tall enough for the 9 rows of maintainer mode. InitGrids sets the real row
    // count.
    kerrostiedGRID.SetBounds(8, 8, 616, 9 * 24 + 6);
    kerrostiedGRID.SetColCount(3);
    kerrostiedGRID.SetRowCount(7);
    kerrostiedGRID.SetFixedCols(2);
    kerrostiedGRID.SetDefaultRowHeight(24);
    kerrostiedGRID.SetEditing(true);
    kerrostiedGRID.SetPopupMenu(&YksikotPopup);
    CheckBox2.SetBounds(8, 238, 300, 24);
    CheckBox1.SetBounds(8, 266, 300, 24);
    CheckBox1.SetChecked(true);
    Label3.SetBounds(330, 242, 100, 20);
    ComboBox2.SetBounds(440, 238, 80, 26);
    Panel3.SetBounds(330, 270, 294, 62);
    Panel3.SetBevel(platform::Bevel::Lowered);
    TyylinKuva.SetAlign(platform::Dock::Client);
    TtoB.SetBounds(8, 300, 150, 28);
    BtoT.SetBounds(166, 300, 150, 28);
    // The maintainer buttons stay hidden until FormShow knows whether maintainer mode is on.
    TtoB.SetVisible(false);
    BtoT.SetVisible(false);

    KSonSuhtOsuus.SetBounds(8, 8, 220, 24);
    KSonLisaKond.SetBounds(240, 8, 220, 24);
    KSarvoGrid.SetBounds(8, 40, 616, 8 * 24 + 6);
    KSarvoGrid.SetColCount(3);
    KSarvoGrid.SetRowCount(2);
    KSarvoGrid.SetFixedCols(2);
    KSarvoGrid.SetDefaultRowHeight(24);
    KSarvoGrid.SetEditing(true);

    LisaaOrMuuta.OnClick = [this] { LisaaOrMuutaClick(); };
    MuutaForLibrary.OnClick = [this] { MuutaForLibraryClick(); };
    PoistaForLibrary.OnClick = [this] { PoistaForLibraryClick(); };
    siirra_ylos.OnClick = [this] { siirra_ylosClick(); };
    Siirra_alas.OnClick = [this] { Siirra_alasClick(); };
    KerrosDLGOK.OnClick = [this] { KerrosDLGOKClick(); };
    VaihdaKirjasto.OnClick = [this] { VaihdaKirjastoClick(); };
    MatInfo.OnClick = [this] { MatInfoClick(); };
    TtoB.OnClick = [this] { TtoBClick(); };
    BtoT.OnClick = [this] { BtoTClick(); };
    CheckBox2.OnClick = [this] { CheckBox2Click(); };
    KSonSuhtOsuus.OnClick = [this] { KSonSuhtOsuusClick(); };
    KSonLisaKond.OnClick = [this] { KSonLisaKondClick(); };
    ComboBox1.OnChange = [this] { ComboBox1Change(); };
    ComboBox2.OnChange = [this] { ComboBox2Change(); };
    TyylinKuva.OnPaint = [this](platform::PaintSurface& s) { TyylinKuvaPaint(s); };
    kerrostiedGRID.OnDblClick = [this] { kerrostiedGRIDDblClick(); };
    // Names, document names and help texts keep kNameLength characters: typed longer, they are cut
    // back at once with a word, so that the cell shows what is stored.
    kerrostiedGRID.OnSetEditText = [this](int col, int row, const std::string&) {
        if (col == 2 && (row == kNameRow || row == kInfoRow || row == kHelpRow))
            LimitTypedCell(kerrostiedGRID, col, row, kNameLength);
    };
    KSarvoGrid.OnSetEditText = [this](int col, int row, const std::string&) {
        if (col == 2 && row == kNameRow) LimitTypedCell(KSarvoGrid, col, row, kNameLength);
    };
    WmK1.OnClick = [this] { WmK1Click(); };
    m2KWvastus1.OnClick = [this] { m2KWvastus1Click(); };
    gmNhlp1.OnClick = [this] { gmNhlp1Click(); };
    kgmsPalp1.OnClick = [this] { kgmsPalp1Click(); };
    PAMlukuvastus1.OnClick = [this] { PAMlukuvastus1Click(); };
    Sdvastus1.OnClick = [this] { Sdvastus1Click(); };
    Suhdeilmanvastusarvoon1.OnClick = [this] { Suhdeilmanvastusarvoon1Click(); };
    m2sPakgvastus1.OnClick = [this] { m2sPakgvastus1Click(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
    // Escape, "Peruuta" or the close box with library edits not written: asked first, and "Ei"
    // keeps the dialog open so that "Paluu" can write them.
    OnCloseQuery = [this](bool& canClose) {
        // The question is asked only in the library editor with unsaved library changes, and never
        // when the dialog closes through an OK result.
        if (mode_ != 3 || libraryChanged_ != 1 || ModalResult() == platform::mrOk) return;
        canClose = platform::Services().Messages().Show(
                       "Materiaalikirjaston muutoksia ei ole tallennettu.\n"
                       "Suljetaanko tallentamatta? Muutokset eiv\xE4t tallennu kirjastotiedostoon.",
                       Text(2003, 2), platform::MessageButtons::YesNo, platform::MessageIcon::Question,
                       platform::MessageDefault::Decline) == platform::AnswerYes;
    };
}

TLisaaKerrosDLG::~TLisaaKerrosDLG() = default;

// Every vocabulary lookup of this dialog goes through here, so it needs a vocabulary to be
// present.
std::string TLisaaKerrosDLG::Text(int section, int line) const { return data_->vocabulary->Text(section, line); }

void TLisaaKerrosDLG::ApplyTexts() {
    const KieliSanasto& v = *data_->vocabulary;
    if (v.HasSection(1101)) {
        SetCaption(v.Text(1101, 1));
        Label1.SetCaption(v.Text(1101, 4));
        Label2.SetCaption(v.Text(1101, 5));
        VaihdaKirjasto.SetCaption(v.Text(1101, 6));
        MatInfo.SetCaption(v.Text(1101, 7));
        TabSheet1.SetCaption(v.Text(1101, 8));
        TabSheet2.SetCaption(v.Text(1101, 9));
        CheckBox1.SetCaption(v.Text(1101, 10));
        CheckBox2.SetCaption(v.Text(1101, 11));
        Label3.SetCaption(v.Text(1101, 12));
        LisaaOrMuuta.SetCaption(v.Text(1101, 13));
        MuutaForLibrary.SetCaption(v.Text(1101, 14));
        PoistaForLibrary.SetCaption(v.Text(1101, 15));
        KerrosDLGOK.SetCaption(v.Text(1101, mode_ == 3 && v.LineCount(1101) > 18 ? 19 : 16));
        KSonSuhtOsuus.SetCaption(v.Text(1101, 17));
        KSonLisaKond.SetCaption(v.Text(1101, 18));
    }
    if (v.HasSection(103)) {
        platform::MenuItem* items[] = {&Lmmnlpisevyysvastus1, &Vesihyrynlpvastus1, &WmK1, &m2KWvastus1,
                                       &gmNhlp1, &kgmsPalp1, &PAMlukuvastus1, &Sdvastus1,
                                       &Suhdeilmanvastusarvoon1, &m2sPakgvastus1};
        for (int i = 0; i < 10; ++i) items[i]->SetCaption(v.Text(103, i + 1));
    }
}

void TLisaaKerrosDLG::FormShow() {
    ApplyTexts();
    FillLibraryCombo();
    // InitGrids must run before LoadRow. It sets the row count that ShowLayer writes into (the
    // info and help rows need 9 rows) and the "?" marks that the loaded values then overwrite.
    InitGrids();
    ShowBridgeGrid(false);
    TabSheet2.SetTabVisible(false);
    if (mode_ == 1) {
        // Mode 1 starts from the structure's own layer.
        LoadRow(2, layerIndex_);
        SetCaption(Text(1101, 2));
        LisaaOrMuuta.SetCaption(Text(1102, 1));
        MuutaForLibrary.SetVisible(false);
        PoistaForLibrary.SetVisible(false);
        if (structure_->HasBridge(layerIndex_)) {
            // Checking the box in code runs its click handler, which shows the bridge page.
            CheckBox2.SetChecked(true);
            TabSheet2.SetTabVisible(true);
            // LoadBridge sets bridgeRow_ and both bridge options, which ShowBridgeGrid(true) needs
            // to pick its rows and values.
            LoadBridge(layerIndex_);
            ShowBridgeGrid(true);
        }
    } else if (mode_ == 2) {
        MuutaForLibrary.SetVisible(false);
        PoistaForLibrary.SetVisible(false);
    } else {
        SetCaption(Text(1101, 3));
        LisaaOrMuuta.SetCaption(Text(1102, 2));
        CheckBox2.SetVisible(false);
        CheckBox1.SetVisible(false);
        LoadRow(1, 0);
        // In the library editor the first material is preselected when the library is not empty.
        if (library_->count > 0) ComboBox1.SetItemIndex(0);
    }
    PageControl1.SetActivePage(&TabSheet1);
    SetThermalUnit(thermalUnit_);
    SetVapourUnit(vapourUnit_);
    const bool maintainer = Maintainer();
    TtoB.SetVisible(maintainer);
    BtoT.SetVisible(maintainer);
    siirra_ylos.SetVisible(maintainer);
    Siirra_alas.SetVisible(maintainer);
}

void TLisaaKerrosDLG::FormClose(platform::CloseAction& action) {
    // The display units chosen here stay with the structure (or the library) for the page.
    if (TKerrosVektori* units = structure_ ? structure_ : library_) {
        units->conductivityUnit = thermalUnit_;
        units->permeabilityUnit = vapourUnit_;
    }
    action = platform::CloseAction::Free;
}

void TLisaaKerrosDLG::SetLayerRowTexts(int row, int section, int labelLine, int unitSection, int unitLine) {
    kerrostiedGRID.SetCells(0, row, Text(section, labelLine));
    kerrostiedGRID.SetCells(1, row, Text(unitSection, unitLine));
}

void TLisaaKerrosDLG::SetThermalRowTexts(int unit) {
    // Units other than 1 and 2 leave the thermal row labels as they were.
    if (unit == 1) SetLayerRowTexts(kThermalRow, 1102, 8, 1102, 13);
    else if (unit == 2) SetLayerRowTexts(kThermalRow, 1105, 1, 1105, 2);
}

void TLisaaKerrosDLG::SetVapourRowTexts(int unit) {
    if (unit == 1) {
        SetLayerRowTexts(kVapourRow, 1102, 9, 1102, 14);
    } else if (unit >= 2 && unit <= 6) {
        SetLayerRowTexts(kVapourRow, 1105, 2 * unit - 1, 1105, 2 * unit);
    } else {
        // An unknown vapour unit blanks the label and unit, so no wrong unit text is shown.
        kerrostiedGRID.SetCells(0, kVapourRow, "");
        kerrostiedGRID.SetCells(1, kVapourRow, "");
    }
}

void TLisaaKerrosDLG::InitGrids() {
    platform::StringGrid* grids[] = {&kerrostiedGRID, &KSarvoGrid};
    for (platform::StringGrid* g : grids) {
        g->SetColWidths(0, 200);
        g->SetColWidths(1, 80);
        // The value column takes what is left after the two label columns: 616 - 290 = 326 for
        // these grids, or 250 when that remainder is not above 200.
        g->SetColWidths(2, g->Width() - 290 > 200 ? g->Width() - 290 : 250);
        g->SetCells(0, 0, Text(1102, 3));
        g->SetCells(1, 0, Text(1102, 4));
        g->SetCells(2, 0, Text(1102, 5));
        g->SetCells(0, kNameRow, Text(1102, 6));
        g->SetCells(1, kNameRow, " ");
        g->SetCells(2, kNameRow, "?");
    }
    // The two extra rows hold the info file name and help text that only maintainer mode shows and
    // reads.
    kerrostiedGRID.SetRowCount(Maintainer() ? 9 : 7);
    SetLayerRowTexts(kThicknessRow, 1102, 7, 1102, 12);
    SetThermalRowTexts(thermalUnit_);
    SetVapourRowTexts(vapourUnit_);
    SetLayerRowTexts(kPriceRow, 1102, 10, 1102, 15);
    SetLayerRowTexts(kDensityRow, 1102, 11, 1102, 16);
    // "?" marks every value not yet given. ShowLayer replaces them when a row is loaded.
    for (int r = kThicknessRow; r <= kDensityRow; ++r) kerrostiedGRID.SetCells(2, r, "?");
    if (Maintainer()) {
        kerrostiedGRID.SetCells(0, kInfoRow, Text(1102, 17));
        kerrostiedGRID.SetCells(1, kInfoRow, " ");
        kerrostiedGRID.SetCells(2, kInfoRow, "");
        kerrostiedGRID.SetCells(0, kHelpRow, Text(1102, 18));
        kerrostiedGRID.SetCells(1, kHelpRow, " ");
        kerrostiedGRID.SetCells(2, kHelpRow, "");
    }
    ComboBox2.Items().Clear();
    for (int s = 1; s <= kLayerStyleCount; ++s) ComboBox2.Items().Add(std::to_string(s));
    // Styles are numbered from 1, so item index style_ - 1 is the current style.
    ComboBox2.SetItemIndex(style_ - 1);
}

// Kind 2 loads from the structure, any other kind from the library. Kind 3 fills the bridge row
// instead of the layer row. A row outside the table, or a missing table, changes nothing.
void TLisaaKerrosDLG::LoadRow(int kind, int row) {
    const TKerrosVektori* source = kind == 2 ? structure_ : library_;
    if (!source || row < 0 || row >= source->count) return;
    std::string name, info, help;
    double v[5] = {};
    int iv[3] = {};
    source->GetLayer(row, &name, v, iv);
    source->GetField(row, TKerrosVektori::kInfoFile, &info, nullptr, nullptr);
    source->GetField(row, TKerrosVektori::kHelpText, &help, nullptr, nullptr);
    // Very short texts count as absent: an info name of up to 3 characters and a help text of up
    // to 1 character are passed as null.
    const char* texts[] = {name.c_str(), info.size() > 3 ? info.c_str() : nullptr,
                           help.size() > 1 ? help.c_str() : nullptr};
    if (kind == 3) {
        // A library material gives the bridge its name, conductivity, price and density; the
        // share, the conductance and the count stay the user's.
        v[TKerrosVektori::kPointConductance] = 0.0;
        v[TKerrosVektori::kBridgeShare] = 0.0;
        iv[TKerrosVektori::kPointCount] = 0;
        bridgeRow_->SetAll(texts, v, iv);
        ShowBridgeGrid(true);
        return;
    }
    // The layer row is filled first, because ShowLayer and the style picture read their values
    // back from it.
    layerRow_->SetAll(texts, v, iv);
    ShowLayer();
    TyylinKuva.Repaint();
}

void TLisaaKerrosDLG::ShowValue(platform::StringGrid& grid, int row, Shown& shown, const char* format,
                                double value) {
    // The exact text and value are kept so that ReadValue can give the value back unchanged while
    // the cell still shows this text.
    shown.text = FormatFitting(format, value);
    shown.value = value;
    shown.set = true;
    grid.SetCells(2, row, shown.text);
}

void TLisaaKerrosDLG::ShowLayer() {
    const ZELalkio& row = *layerRow_;
    const char* name = row.Text(TKerrosVektori::kName);
    fullName_ = name ? name : "";
    // The name cell is marked as shown with its full text, so that ReadText can return fullName_
    // unchanged even when it is longer than a typed name may be.
    layerShown_[kNameRow] = {fullName_, 0.0, true};
    kerrostiedGRID.SetCells(2, kNameRow, fullName_);
    if (Maintainer()) {
        const char* info = row.Text(TKerrosVektori::kInfoFile);
        const char* help = row.Text(TKerrosVektori::kHelpText);
        fullInfo_ = info ? info : "";
        fullHelp_ = help ? help : "";
        layerShown_[kInfoRow] = {fullInfo_, 0.0, true};
        layerShown_[kHelpRow] = {fullHelp_, 0.0, true};
        kerrostiedGRID.SetCells(2, kInfoRow, fullInfo_);
        kerrostiedGRID.SetCells(2, kHelpRow, fullHelp_);
    }
    const double d = row.Double(TKerrosVektori::kThickness);
    shownLambda_ = row.Double(TKerrosVektori::kConductivity);
    shownDelta_ = row.Double(TKerrosVektori::kPermeability);
    // The stored value is in unit 1 and is shown converted into the chosen unit, using the layer
    // thickness in metres: a 200 mm layer passes 0.2.
    const double lambda = thermalUnit_ >= 2 ? ConvertThermal(1, thermalUnit_, shownLambda_, d * 0.001) : shownLambda_;
    const double delta = vapourUnit_ >= 2 ? ConvertVapour(1, vapourUnit_, shownDelta_, d * 0.001) : shownDelta_;
    // Each value goes through ShowValue, so every row keeps the text it was shown with.
    ShowValue(kerrostiedGRID, kThicknessRow, layerShown_[kThicknessRow], "%.2f", d);
    ShowValue(kerrostiedGRID, kThermalRow, layerShown_[kThermalRow], "%.6f", lambda);
    ShowValue(kerrostiedGRID, kVapourRow, layerShown_[kVapourRow], "%E", delta);
    ShowValue(kerrostiedGRID, kPriceRow, layerShown_[kPriceRow], "%.2f", row.Double(TKerrosVektori::kPrice));
    ShowValue(kerrostiedGRID, kDensityRow, layerShown_[kDensityRow], "%.2f", row.Double(TKerrosVektori::kDensity));
    // The style combo follows the loaded row.
    style_ = row.Int(TKerrosVektori::kStyle);
    ComboBox2.SetItemIndex(style_ - 1);
    CheckBox1.SetChecked(row.Int(TKerrosVektori::kIncluded) > 0);
}

bool TLisaaKerrosDLG::ReadValue(const platform::StringGrid& grid, int row, const Shown& shown, const ValueRule& rule,
                                double& value) const {
    return ReadValue(grid, row, shown, rule, vaskila::TypedValueRule(rule), value);
}

bool TLisaaKerrosDLG::ReadValue(const platform::StringGrid& grid, int row, const Shown& shown, const ValueRule& rule,
                                const ValueRule& typed, double& value) const {
    // A value left as shown is the stored one, kept while the file may hold it (a project or a
    // library may bring one beyond the range the dialog takes); a typed one keeps the dialog's rule.
    const std::string text = grid.Cells(2, row);
    // An untouched cell only has to meet the file rule, because its value did not come through
    // parsing.
    if (shown.set && text == shown.text) {
        value = shown.value;
        return rule.Accepts(value);
    }
    // Anything else, including the "?" placeholder, must parse as a number under the typed rule.
    return ReadRuleNumber(text, typed, value);
}

std::string TLisaaKerrosDLG::ReadText(const platform::StringGrid& grid, int row, const Shown& shown,
                                      const std::string& full, const TextRule& rule, std::string& text) const {
    // A stored text left as shown is kept, whatever the file brought (a tab); only a typed text is
    // held to what the dialog takes.
    const std::string cell = grid.Cells(2, row);
    if (shown.set && cell == shown.text) {
        text = full;
        return {};
    }
    text = Cut(cell);
    // An empty text reports no problem, so callers test for emptiness themselves before looking at
    // the problem.
    return text.empty() ? std::string() : TypedTextProblem(rule, text);
}

void TLisaaKerrosDLG::RefuseNumber(const platform::StringGrid& grid, int row, int captionLine, const ValueRule& rule,
                                   double held) {
    // The label comes from column 0 and the offending text from column 2 of the same row.
    const std::string& label = grid.Cells(0, row);
    const std::string& typed = grid.Cells(2, row);
    const ValueRule& typedRule = vaskila::TypedValueRule(rule);
    // A NaN held value gives the plain refusal. A real number also shows the value that was held,
    // such as a converted one.
    platform::Services().Messages().Show(std::isnan(held) ? RefusedNumberText(label, typed, typedRule)
                                                          : RefusedHeldText(label, typed, typedRule, held),
                                         Text(1104, captionLine), platform::MessageButtons::Ok,
                                         platform::MessageIcon::Information);
}

void TLisaaKerrosDLG::Refuse(const platform::StringGrid& grid, int row, int captionLine, const std::string& why) {
    platform::Services().Messages().Show(grid.Cells(0, row) + ": " + why, Text(1104, captionLine),
                                         platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

// Reads the whole layer grid into layerRow_ and returns 0. On the first refusal it shows a message
// and returns -1, leaving layerRow_ as it was.
int TLisaaKerrosDLG::ReadLayerGrid() {
    // The conductivity and permeability typed in another unit are positive numbers here, and are
    // held to their rules once converted below.
    // The file rules themselves (not copies): a typed value is held to the typed rule the field
    // table gives each of them.
    const ValueRule* rules[5] = {&vaskila::kLayerThickness,
                                 thermalUnit_ >= 2 ? &kTypedPositive : &vaskila::kLayerConductivity,
                                 vapourUnit_ >= 2 ? &kTypedPositive : &vaskila::kLayerPermeability, &vaskila::kPrice,
                                 &vaskila::kDensity};
    const int rows[5] = {kThicknessRow, kThermalRow, kVapourRow, kPriceRow, kDensityRow};
    double values[5] = {};
    for (int i = 0; i < 5; ++i) {
        // A value shown in another unit and left as it is goes back as the stored one (below),
        // whatever size the conversion gave it.
        const bool converted = rules[i] == &kTypedPositive;
        // A row shown in another unit accepts any positive finite value when untouched and
        // 1e-20..1e20 when typed. The real field rules are applied after conversion below.
        if (!(converted ? ReadValue(kerrostiedGRID, rows[i], layerShown_[rows[i]], kShownPositive, kTypedPositive, values[i])
                        : ReadValue(kerrostiedGRID, rows[i], layerShown_[rows[i]], *rules[i], values[i]))) {
            // For a converted row the refusal quotes kTypedPositive, the rule the number just
            // failed.
            RefuseNumber(kerrostiedGRID, rows[i], 1, *rules[i]);
            return -1;
        }
    }
    // The integers are the style (combo index + 1), a 0, and 1 or 0 for the inclusion box.
    const int ints[3] = {ComboBox2.ItemIndex() + 1, 0, CheckBox1.Checked() ? 1 : 0};
    std::string name, info, help;
    // A layer name goes to the structure, or in the library editor to the library; both rules
    // keep the same characters.
    const TextRule& nameRule = mode_ == 3 ? vaskila::kMaterialName : vaskila::kLayerName;
    const std::string nameProblem = ReadText(kerrostiedGRID, kNameRow, layerShown_[kNameRow], fullName_, nameRule, name);
    // Empty is tested first, because ReadText reports no problem for an empty text.
    if (name.empty()) {
        platform::Services().Messages().Show(Text(1104, 2), Text(1104, 1), platform::MessageButtons::Ok,
                                             platform::MessageIcon::Information);
        return -1;
    }
    if (!nameProblem.empty()) {
        Refuse(kerrostiedGRID, kNameRow, 1, nameProblem);
        return -1;
    }
    if (Maintainer()) {
        if (std::string why = ReadText(kerrostiedGRID, kInfoRow, layerShown_[kInfoRow], fullInfo_,
                                       vaskila::kInfoFileName, info);
            !why.empty()) {
            Refuse(kerrostiedGRID, kInfoRow, 1, why);
            return -1;
        }
        if (std::string why = ReadText(kerrostiedGRID, kHelpRow, layerShown_[kHelpRow], fullHelp_, vaskila::kHelpText, help);
            !why.empty()) {
            Refuse(kerrostiedGRID, kHelpRow, 1, why);
            return -1;
        }
    }
    const double thicknessM = values[0] * 0.001;
    // A changed thickness changes every conversion, so a conductivity or permeability cell left as
    // shown is then converted again with the new thickness instead of restoring the old stored
    // value.
    const bool sameThickness = kerrostiedGRID.Cells(2, kThicknessRow) == layerShown_[kThicknessRow].text;
    auto untouched = [&](int row) {
        return layerShown_[row].set && kerrostiedGRID.Cells(2, row) == layerShown_[row].text && sameThickness;
    };
    // A value left as shown in another unit goes back as the stored value, not through the rounding
    // of two conversions.
    if (thermalUnit_ >= 2) {
        // Converted back to unit 1 with the thickness just read, in metres.
        values[1] = untouched(kThermalRow) ? shownLambda_ : ConvertThermal(thermalUnit_, 1, values[1], thicknessM);
    }
    if (vapourUnit_ >= 2) {
        values[2] = untouched(kVapourRow) ? shownDelta_ : ConvertVapour(vapourUnit_, 1, values[2], thicknessM);
    }
    // A converted value typed in another unit keeps the dialog's range; one left as shown, the file's.
    auto held = [&](int row, int unit, const ValueRule& rule) -> const ValueRule& {
        // Unit 1, or a value restored as stored, is held to the file rule. A value typed and
        // converted is held to the dialog's narrower rule.
        return unit < 2 || untouched(row) ? rule : vaskila::TypedValueRule(rule);
    };
    if (!held(kThermalRow, thermalUnit_, vaskila::kLayerConductivity).Accepts(values[1])) {
        // Passing the converted value makes the message show the number that was actually tested.
        RefuseNumber(kerrostiedGRID, kThermalRow, 1, vaskila::kLayerConductivity, values[1]);
        return -1;
    }
    if (!held(kVapourRow, vapourUnit_, vaskila::kLayerPermeability).Accepts(values[2])) {
        RefuseNumber(kerrostiedGRID, kVapourRow, 1, vaskila::kLayerPermeability, values[2]);
        return -1;
    }
    // Empty info and help become null, the form the row setter takes for an absent text.
    const char* texts[] = {name.c_str(), info.empty() ? nullptr : info.c_str(), help.empty() ? nullptr : help.c_str()};
    layerRow_->SetAll(texts, values, ints);
    return 0;
}

// Maps a bridge field to its KSarvoGrid row, or returns -1 when the grid does not show it. With
// both options on the fields take rows 2..7 of the 8 rows. With only the share option the four
// share fields take rows 2..5. With only the conductance option its two fields take rows 2 and 3.
int TLisaaKerrosDLG::BridgeRow(BridgeField field) const {
    if (shareOption_ == 1) {
        if (field <= kDensity) return 2 + field;
        return extraOption_ == 1 ? 6 + (field - kExtra) : -1;
    }
    if (field <= kDensity || extraOption_ != 1) return -1;
    return 2 + (field - kExtra);
}

// Rebuilds the bridge grid for the current options. With fill true it also shows the values of
// bridgeRow_. Cells left empty get "?".
void TLisaaKerrosDLG::ShowBridgeGrid(bool fill) {
    // Setting the boxes in code runs their click handlers; they must not move or clear values here.
    settingOptions_ = true;
    KSonSuhtOsuus.SetChecked(shareOption_ == 1);
    KSonLisaKond.SetChecked(extraOption_ == 1);
    settingOptions_ = false;
    // Two fixed rows (header and name), plus 4 rows for the share option and 2 for the conductance
    // option.
    const int rows = shareOption_ == 1 ? (extraOption_ == 1 ? 8 : 6) : (extraOption_ == 1 ? 4 : 2);
    KSarvoGrid.SetRowCount(rows);
    KSarvoGrid.SetCells(0, kNameRow, Text(1102, 6));
    KSarvoGrid.SetCells(1, kNameRow, " ");
    struct Texts {
        int label, unit;
    };
    // The section 1103 label and unit lines of each bridge field, in field order.
    static constexpr Texts kTexts[kBridgeFields] = {{1, 5}, {2, 6}, {3, 7}, {4, 8}, {9, 11}, {10, 12}};
    for (int f = 0; f < kBridgeFields; ++f) {
        const int row = BridgeRow(static_cast<BridgeField>(f));
        if (row < 0) continue;
        KSarvoGrid.SetCells(0, row, Text(1103, kTexts[f].label));
        KSarvoGrid.SetCells(1, row, Text(1103, kTexts[f].unit));
    }
    const ZELalkio& b = *bridgeRow_;
    // A bridge row with no name and no positive share, conductivity or conductance counts as
    // empty, so nothing is copied into the grid.
    const bool hasValues = b.HasText(0) || b.Double(TKerrosVektori::kBridgeConductivity) > 0.0 ||
                           b.Double(TKerrosVektori::kBridgeShare) > 0.0 ||
                           b.Double(TKerrosVektori::kPointConductance) > 0.0;
    if (fill && hasValues) {
        if (const char* name = b.Text(TKerrosVektori::kName)) {
            fullBridgeName_ = name;
            bridgeNameShown_ = {fullBridgeName_, 0.0, true};
            KSarvoGrid.SetCells(2, kNameRow, fullBridgeName_);
        }
        auto show = [&](BridgeField f, const char* format, double value) {
            ShowValue(KSarvoGrid, BridgeRow(f), bridgeShown_[f], format, value);
        };
        if (shareOption_ == 1) {
            const double share = b.Double(TKerrosVektori::kBridgeShare);
            // Only positive values are shown. A zero stays a "?" from the loop below.
            if (share > 0.0) show(kShare, "%.2f", share);
            const double lambda = b.Double(TKerrosVektori::kBridgeConductivity);
            // Price and density are shown only beside a positive conductivity.
            if (lambda > 0.0) {
                show(kLambda, "%.6f", lambda);
                show(kPrice, "%.2f", b.Double(TKerrosVektori::kBridgePrice));
                show(kDensity, "%.2f", b.Double(TKerrosVektori::kBridgeDensity));
            }
        }
        if (extraOption_ == 1) {
            const double extra = b.Double(TKerrosVektori::kPointConductance);
            if (extra > 0.0) show(kExtra, "%.5f", extra);
            const int count = b.Int(TKerrosVektori::kPointCount);
            if (count > 0) {
                const int row = BridgeRow(kCount);
                bridgeShown_[kCount] = {std::to_string(count), static_cast<double>(count), true};
                KSarvoGrid.SetCells(2, row, bridgeShown_[kCount].text);
            }
        }
    }
    // Every value cell still empty after this, including rows just added by an option, is marked
    // "?".
    for (int r = 2; r < rows; ++r) {
        if (KSarvoGrid.Cells(2, r).empty()) KSarvoGrid.SetCells(2, r, "?");
    }
    // The name row is marked only under the share option.
    if (shareOption_ == 1 && KSarvoGrid.Cells(2, kNameRow).empty()) KSarvoGrid.SetCells(2, kNameRow, "?");
}

void TLisaaKerrosDLG::LoadBridge(int layerIndex) {
    if (!structure_ || !structure_->HasBridge(layerIndex)) return;
    std::string name;
    double v[5] = {};
    int iv[3] = {};
    structure_->GetBridge(layerIndex, &name, v, iv);
    const char* texts[] = {name.c_str(), nullptr, nullptr};
    bridgeRow_->SetAll(texts, v, iv);
    // A copy of the bridge as stored, which ReadBridgeGrid uses to keep the fields the grid does
    // not show.
    storedBridge_ = std::make_unique<ZELalkio>(*bridgeRow_);
    // The options follow the stored values: a positive share turns on the share rows and a
    // positive point conductance turns on the conductance rows.
    shareOption_ = v[TKerrosVektori::kBridgeShare] > 0.0 ? 1 : 0;
    extraOption_ = v[TKerrosVektori::kPointConductance] > 0.0 ? 1 : 0;
}

// Reads the rows the options show into bridgeRow_ and returns 0, or shows a message and returns -1
// on the first refusal.
int TLisaaKerrosDLG::ReadBridgeGrid() {
    // A bridge needs at least one of the two options.
    if (shareOption_ != 1 && extraOption_ != 1) {
        platform::Services().Messages().Show(Text(1104, 3), Text(1104, 7));
        return -1;
    }
    struct Field {
        BridgeField field;
        const ValueRule& rule;  // the file rule
    };
    static constexpr Field kFields[] = {{kShare, vaskila::kBridgeShare},
                                        {kLambda, vaskila::kBridgeConductivity},
                                        {kPrice, vaskila::kBridgePrice},
                                        {kDensity, vaskila::kBridgeDensity},
                                        {kExtra, vaskila::kPointConductance},
                                        {kCount, vaskila::kPointCount}};
    double values[kBridgeFields] = {};
    for (const Field& f : kFields) {
        const int row = BridgeRow(f.field);
        if (row < 0) continue;
        // A row the grid shows must be given (0 stands for "not given" only in the file): a value
        // left as shown keeps the file rule, a typed one the dialog's.
        const ValueRule kept = vaskila::Given(f.rule);
        const ValueRule typed = vaskila::Given(vaskila::TypedValueRule(f.rule));
        double& v = values[f.field];
        const Shown& shown = bridgeShown_[f.field];
        // A count typed with decimals is refused by the count's rule, never taken down to a whole one.
        if (!ReadValue(KSarvoGrid, row, shown, kept, typed, v)) {
            // The message quotes the typed rule, which is the range a typed value must meet.
            RefuseNumber(KSarvoGrid, row, 7, typed);
            return -1;
        }
    }
    std::string name;
    const std::string why = ReadText(KSarvoGrid, kNameRow, bridgeNameShown_, fullBridgeName_, vaskila::kBridgeName, name);
    if (name.empty()) {
        platform::Services().Messages().Show(Text(1104, 4), Text(1104, 7));
        return -1;
    }
    if (!why.empty()) {
        Refuse(KSarvoGrid, kNameRow, 7, why);
        return -1;
    }
    const char* texts[] = {name.c_str(), nullptr, nullptr};
    // The numbers go in the order the bridge row holds them. Fields of an option that is off stay
    // 0 unless the stored bridge gives them below.
    double doubles[5] = {values[kExtra], values[kLambda], values[kShare], values[kPrice], values[kDensity]};
    // The point count is the only integer read from the grid.
    int ints[3] = {0, static_cast<int>(values[kCount]), 0};
    // What the grid does not show stays as stored while the user leaves it so: the part's own
    // style, and the values of an option that was off when the dialog opened and still is (a
    // conductivity kept beside a share of 0 is ignored by the calculation, but it is the user's).
    if (const ZELalkio* stored = storedBridge_.get()) {
        ints[TKerrosVektori::kBridgeStyle] = stored->Int(TKerrosVektori::kBridgeStyle);
        ints[2] = stored->Int(2);
        if (shareOption_ != 1 && stored->Double(TKerrosVektori::kBridgeShare) <= 0.0) {
            for (int c : {TKerrosVektori::kBridgeConductivity, TKerrosVektori::kBridgePrice, TKerrosVektori::kBridgeDensity})
                doubles[c] = stored->Double(c);
        }
        if (extraOption_ != 1 && stored->Double(TKerrosVektori::kPointConductance) <= 0.0)
            ints[TKerrosVektori::kPointCount] = stored->Int(TKerrosVektori::kPointCount);
    }
    bridgeRow_->SetAll(texts, doubles, ints);
    return 0;
}

void TLisaaKerrosDLG::CheckBox2Click() {
    // Checking the box shows the bridge page and switches to it. Unchecking only hides the page,
    // and bridgeRow_ keeps its values.
    if (CheckBox2.Checked() && !TabSheet2.TabVisible()) {
        TabSheet2.SetTabVisible(true);
        PageControl1.SetActivePage(&TabSheet2);
    } else if (!CheckBox2.Checked() && TabSheet2.TabVisible()) {
        TabSheet2.SetTabVisible(false);
    }
}

void TLisaaKerrosDLG::KSonSuhtOsuusClick() {
    if (settingOptions_) return;
    if (KSonSuhtOsuus.Checked()) {
        shareOption_ = 1;
    } else {
        // The conductance rows move up into the place of the share rows.
        if (extraOption_ == 1 && KSarvoGrid.RowCount() > 6) {
            KSarvoGrid.SetCells(2, 2, KSarvoGrid.Cells(2, 6));
            KSarvoGrid.SetCells(2, 3, KSarvoGrid.Cells(2, 7));
        } else {
            KSarvoGrid.SetCells(2, 2, "");
            KSarvoGrid.SetCells(2, 3, "");
        }
        // The share rows are cleared, and ShowBridgeGrid then marks any of them still inside the
        // grid with "?".
        KSarvoGrid.SetCells(2, 4, "");
        KSarvoGrid.SetCells(2, 5, "");
        shareOption_ = 0;
    }
    ShowBridgeGrid(false);
}

void TLisaaKerrosDLG::KSonLisaKondClick() {
    if (settingOptions_) return;
    if (KSonLisaKond.Checked()) {
        extraOption_ = 1;
    } else {
        // The conductance rows start at 6 after the share rows, otherwise at 2. They are reset to
        // "?" before the grid is shrunk.
        const int first = shareOption_ == 1 ? 6 : 2;
        KSarvoGrid.SetCells(2, first, "?");
        KSarvoGrid.SetCells(2, first + 1, "?");
        extraOption_ = 0;
    }
    ShowBridgeGrid(false);
}

void TLisaaKerrosDLG::ComboBox1Change() {
    const int item = ComboBox1.ItemIndex();
    if (item < 0 || item >= library_->count) return;
    // The chosen material goes to the bridge when the bridge page is active, otherwise to the
    // layer.
    LoadRow(PageControl1.ActivePage() == &TabSheet2 ? 3 : 1, item);
}

void TLisaaKerrosDLG::ComboBox2Change() {
    const int style = ComboBox2.ItemIndex() + 1;
    // Only a style in 1..99 that differs from the current one causes a repaint.
    if (style >= 1 && style <= 99 && style != style_) {
        style_ = style;
        TyylinKuva.Repaint();
    }
}

void TLisaaKerrosDLG::TyylinKuvaPaint(platform::PaintSurface& surface) {
    // Nothing is drawn without a painter or in a surface of 5 pixels or less in either direction.
    if (!surface.painter || surface.width - 1 <= 4 || surface.height - 1 <= 4) return;
    platform::PainterCanvas canvas(*surface.painter);
    ZELdraw1 draw(&canvas, &canvas);
    int device[4] = {0, 0, surface.width - 1, surface.height - 1};
    // A fixed world of 1100 by 200 units is mapped onto the whole surface, so the sample stretches
    // with the control.
    double world[4] = {0.0, 0.0, 1100.0, 200.0};
    draw.Begin(nullptr, device, world, 0);
    // The band is filled white first, so the style's pattern is drawn on a white background.
    canvas.SetBrushColor(platform::colors::kWhite);
    draw.Band(nullptr, 20.0, 195.0, 1095.0, 195.0, 190.0, 0);
    DrawLayerStyle(draw, nullptr, style_, 20.0, 195.0, 1095.0, 195.0, 190.0, true, 0.2 * 190.0, 0.125 * 190.0);
    draw.End(nullptr);
}

// In the library editor it inserts the material read from the grid after the selected one. In the
// other modes it reads the layer (and the bridge when the box is checked), stores them and closes
// the dialog with OK.
void TLisaaKerrosDLG::LisaaOrMuutaClick() {
    if (mode_ == 3) {
        if (library_->count >= TKerrosVektori::kMaxMaterials) {
            // A full library refuses the insertion before the grid is read.
            ShowLimitReached(MaterialLimitMessage());
            return;
        }
        if (ReadLayerGrid() != 0) return;
        // The new material goes after the selected one. With no selection (index -1) it goes to
        // position 0.
        const int position = ComboBox1.ItemIndex() + 1;
        if (!StoreRow(3, position)) return;
        libraryChanged_ = 1;
        FillLibraryCombo();
        // The new material is selected and shown when the refreshed list reaches its position.
        if (position < ComboBox1.Items().Count()) SelectAndShow(position);
        return;
    }
    if (ReadLayerGrid() != 0) {
        // On a refusal the dialog switches to the page whose value was refused.
        PageControl1.SetActivePage(&TabSheet1);
        return;
    }
    const bool bridged = CheckBox2.Checked();
    if (bridged && ReadBridgeGrid() != 0) {
        PageControl1.SetActivePage(&TabSheet2);
        return;
    }
    if (mode_ == 1) {
        if (!StoreRow(2, layerIndex_)) return;
        // The bridge is stored when the box is checked, or when the layer had a bridge before, in
        // which case null is passed because the box is now unchecked.
        if ((bridged || structure_->HasBridge(layerIndex_)) &&
            !ShowIfRefused(vaskila::StoreBridge(*structure_, layerIndex_, bridged ? bridgeRow_.get() : nullptr),
                           Text(1104, 7)))
            return;
    } else if (!StoreRow(4, 0)) {
        return;
    }
    SetModalResult(platform::mrOk);
}

// Kind 1 updates a library row, kind 2 updates a structure row, kind 3 inserts into the library
// and kind 4 inserts into the structure. It returns false only when the table refuses the row,
// after showing why. An index outside the table returns true without storing.
bool TLisaaKerrosDLG::StoreRow(int kind, int index) {
    const ZELalkio& row = *layerRow_;
    RowTexts t(row);
    // A material holds the price its library file gives back (the file keeps markka).
    std::array<double, TKerrosVektori::kDoubleColumns> values{};
    std::copy_n(row.doubles.data(), values.size(), values.begin());
    if (kind == 1 || kind == 3)
        values[TKerrosVektori::kPrice] = TKerrosVektori::KeptLibraryPrice(values[TKerrosVektori::kPrice], library_->priceRate);
    const bool library = kind == 1 || kind == 3;
    const std::string caption = Text(1104, 1);
    if (kind == 1 || kind == 2) {
        TKerrosVektori* table = kind == 1 ? library_ : structure_;
        // An index outside the table, or a missing table, stores nothing and still returns true.
        if (!table || index < 0 || index >= table->count) return true;
        // The info-file name and help text rows show only in maintainer mode: elsewhere the
        // stored row keeps its own, so that changing a price does not wipe a material's source.
        if (!Maintainer()) {
            t.ptr[TKerrosVektori::kInfoFile] = table->GetText(index, TKerrosVektori::kInfoFile);
            t.ptr[TKerrosVektori::kHelpText] = table->GetText(index, TKerrosVektori::kHelpText);
        }
        const ZELalkio stored(3, TKerrosVektori::kDoubleColumns, 3, t.ptr, values.data(), row.integers.data());
        return ShowIfRefused(vaskila::StoreLayer(*table, index, stored, library), caption);
    }
    const ZELalkio stored(3, TKerrosVektori::kDoubleColumns, 3, t.ptr, values.data(), row.integers.data());
    if (kind == 3) return ShowIfRefused(vaskila::InsertLayer(*library_, index, stored, nullptr, true), caption);
    TKerrosVektori& s = *structure_;
    // The proposal repeats the last choice: the end after an insertion at the end, otherwise the
    // start.
    int position = s.lastInsertionPlace == 2 ? s.count : 0;
    // An empty structure asks nothing and inserts at position 0.
    if (s.count > 0) {
        platform::Form::New<TKerrosPaikka>(this, &position, s.count, data_)->ShowModal();
        // A cancelled place question inserts nothing.
        if (position < 0) return true;
        // Only position 0 counts as the start. Any other place, including one in the middle,
        // counts as the end for the next proposal.
        s.lastInsertionPlace = position == 0 ? 1 : 2;
    }
    // The bridge row goes with the new layer only while the bridge box is checked.
    return ShowIfRefused(vaskila::InsertLayer(s, position, stored, CheckBox2.Checked() ? bridgeRow_.get() : nullptr, false),
                         caption);
}
