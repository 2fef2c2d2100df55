#include "vaskila/ui/Tuusilampoform.h"

#include "common/CSVTiedosto.h"
#include "common/KieliSanasto.h"
#include "common/TextRoutines.h"
#include "common/ZELalkio.h"
#include "platform/chart/Chart.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ClipboardPicture.h"
#include "platform/graphics/Metafile.h"
#include "platform/graphics/PainterCanvas.h"
#include "platform/services/ClipboardService.h"
#include "platform/services/FileDialogService.h"
#include "platform/services/HelpService.h"
#include "platform/services/MessageService.h"
#include "platform/services/Services.h"
#include "platform/services/ShellService.h"
#include "platform/ui/Application.h"
#include "vaskila/model/BinaryIO.h"
#include "vaskila/model/Edits.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/OutsideTyped.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"
#include "vaskila/model/Tallennus.h"
#include "vaskila/model/ValueRules.h"
#include "vaskila/ui/DialogChecks.h"
#include "vaskila/ui/FileMessages.h"
#include "vaskila/ui/GridWidths.h"
#include "vaskila/ui/Lisatsivu.h"
#include "vaskila/ui/Ljaksivu.h"
#include "vaskila/ui/Raksivu.h"
#include "vaskila/ui/ResultPicture.h"
#include "vaskila/ui/TAsetuksetFRM.h"
#include "vaskila/ui/TQuickReport1.h"
#include "vaskila/ui/TQuickReport2.h"
#include "vaskila/ui/TTulValDlg.h"
#include "vaskila/ui/Tulossivu.h"

#include <algorithm>
#include <QImage>

#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

namespace {

using platform::MessageButtons;
using platform::MessageIcon;

constexpr int kChartView = 6;
constexpr int kRecentSection = 11;
constexpr int kRecentEntries = 4;

bool HasExtension(const std::string& path, const char* ext) {
    const size_t n = std::char_traits<char>::length(ext);
    if (path.size() < n) return false;
    for (size_t i = 0; i < n; ++i) {
        if (std::tolower(static_cast<unsigned char>(path[path.size() - n + i])) != ext[i]) return false;
    }
    return true;
}

// Folder of a file name, cut at its last separator; "" when it has none.
std::string FolderPart(const std::string& path) {
    const size_t cut = path.find_last_of("\\/");
    return cut == std::string::npos ? std::string() : path.substr(0, cut);
}

// The calculation mode a language file prescribes: line 1 of section 3200 read as an integer (a
// line that is not a number gives 0), 1 without the section.
int VocabularyMode(const KieliSanasto& v) {
    if (v.LineCount(3200) < 1) return 1;
    return static_cast<int>(std::strtol(v.Text(3200, 1), nullptr, 10));
}

double NumberOr(const char* text, double fallback) {
    char* end = nullptr;
    const double v = std::strtod(text, &end);
    return end == text ? fallback : v;
}

void BlankProjectTexts(KAIKKI_data& d) {
    const char* blank[KAIKKI_data::kProjectTexts] = {" ", " ", " ", " ", " "};
    d.projectTexts->SetAll(blank, nullptr, nullptr);
}

platform::ClipImage ClipImageOf(const QImage& source) {
    const QImage image = source.convertToFormat(QImage::Format_ARGB32);
    platform::ClipImage clip;
    clip.width = image.width();
    clip.height = image.height();
    clip.argb.reserve(static_cast<size_t>(clip.width) * clip.height);
    for (int y = 0; y < clip.height; ++y) {
        const auto* line = reinterpret_cast<const std::uint32_t*>(image.constScanLine(y));
        clip.argb.insert(clip.argb.end(), line, line + clip.width);
    }
    return clip;
}

}  // namespace

Tuusilampoform::Tuusilampoform(platform::Form* owner, const std::string& programPath,
                               const std::string& startFile)
    : platform::Form(owner), data_(std::make_unique<KAIKKI_data>(programPath)),
      chart_(std::make_unique<platform::Chart>()) {
    SetCaption("Vaskila");
    // The size it returns to from maximised, and where no window manager maximises it.
    SetClientSize(1024, 700);
    SetWindowState(platform::WindowState::Maximized);
    SetKeyPreview(true);
    LayOut();

    if (!startFile.empty()) data_->startFileName = startFile;
    // A start file that cannot be read leaves the new project; its name stays out of the caption,
    // and the user hears why when the window shows.
    startFileError_ = data_->Initialize();
    if (startFileError_ != 0) {
        rejectedStartFile_ = data_->startFileName;
        data_->startFileName.clear();
    }
    // A project without a file shows the new project's name, as after "Uusi".
    data_->currentFileName = Text(2001, 9);
    std::string display = data_->currentFileName;
    if (!data_->startFileName.empty()) {
        data_->currentFileName = data_->startFileName;
        display = data_->startFileName;
        ShortenPathForDisplay(display, 79);
    }
    SetTitle(display);

    // The first-show sequence runs once: showing the window again must not reset the mode.
    OnShow = [this] {
        if (firstShowDone_) return;
        firstShowDone_ = true;
        FormShow();
    };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    FormCreate();
}

Tuusilampoform::~Tuusilampoform() { platform::App().DropHintHandler(this); }

// ---- Layout ----

void Tuusilampoform::LayOut() {
    using platform::Dock;
    Panel12.SetAlign(Dock::Top);
    Panel12.SetHeight(34);
    Label1.SetBounds(8, 9, 90, 18);
    MitalasketaanCB.SetBounds(100, 5, 620, 24);
    MitalasketaanCB.Items().Add("U-arvon m\xE4\xE4ritys EN832/13790 mukaista energianlaskentaa varten "
                                "(declared/design arvoilla)");
    MitalasketaanCB.Items().Add("U-arvon ja kosteusk\xE4ytt\xE4ytymisen arviointi lamda_n arvoilla");
    StatusBar1.SetAlign(Dock::Bottom);
    // Wide enough for the U value with its unit.
    StatusBar1.AddPanel(220);
    StatusBar1.AddPanel(50);
    PageControl1.SetAlign(Dock::Client);
    LayOutStructurePage();
    LayOutCasePage();
    LayOutResultsPage();
    LayOutProjectTextsPage();
    ConnectCommands();
}

// Buttons on top, the layer grid at the bottom, the data grid on the right, the cross-section in
// the rest.
void Tuusilampoform::LayOutStructurePage() {
    using platform::Dock;
    Panel3.SetAlign(Dock::Top);
    Panel3.SetHeight(36);
    for (platform::Button* b : {&LisaaKerros, &MuutaKerros, &PoistaKerros, &PintaVastus, &LisaaLjaK, &MuutaLjaK,
                                &PoistaLjaK, &HaeFromDB}) {
        b->SetTop(5);
        b->SetHeight(26);
    }
    MuutaKerros.SetEnabled(false);
    PoistaKerros.SetEnabled(false);
    Panel4.SetAlign(Dock::Client);
    KerrosTaulukko.SetAlign(Dock::Bottom);
    KerrosTaulukko.SetHeight(220);
    KerrosTaulukko.SetColCount(9);
    KerrosTaulukko.SetRowCount(2);
    KerrosTaulukko.SetFixedRows(1);
    KerrosTaulukko.SetRowSelect(true);
    KerrosTaulukko.SetRowMoving(true);
    Splitter1.SetAlign(Dock::Bottom);
    Splitter1.SetHeight(4);
    TietojenPaikka.SetAlign(Dock::Right);
    TietojenPaikka.SetWidth(380);
    TietojenPaikka.SetColCount(2);
    TietojenPaikka.SetRowCount(12);
    Splitter2.SetAlign(Dock::Right);
    Splitter2.SetWidth(4);
    RakenneKuva.SetAlign(Dock::Client);
    KerrosTaulukko.SetPopupMenu(&YksikotPopup);
}

void Tuusilampoform::LayOutCasePage() {
    using platform::Dock;
    Panel6.SetAlign(Dock::Top);
    Panel6.SetHeight(36);
    Panel11.SetAlign(Dock::Top);
    Panel11.SetHeight(32);
    KaudenNimiL.SetBounds(8, 8, 120, 18);
    KaudenNimiE.SetBounds(130, 4, 500, 24);
    // A name longer than the field takes typed (a file gave it) is shown whole and may be edited
    // within its length; a longer paste is cut with a word.
    LimitTypedEdit(KaudenNimiE, [this] { return KaudenNimiL.Caption(); }, [this] {
        return std::max<std::size_t>(vaskila::kSetNameTyped.maxLength, setNameLimit_);
    });
    LjaKtaulukko.SetAlign(Dock::Client);
    LjaKtaulukko.SetColCount(7);
    LjaKtaulukko.SetRowCount(2);
    LjaKtaulukko.SetFixedRows(1);
    LjaKtaulukko.SetRowSelect(true);
    LjaKtaulukko.SetRowMoving(true);
    LjaKtaulukko.SetPopupMenu(&TjaKyksikotPopup);
}

// The view and case choice on top, the picture (or the chart) beside the grid.
void Tuusilampoform::LayOutResultsPage() {
    using platform::Dock;
    Panel2.SetAlign(Dock::Top);
    Panel2.SetHeight(36);
    StaticText1.SetBounds(8, 10, 100, 18);
    KuvanSisaltoCB.SetBounds(110, 6, 260, 24);
    StaticText2.SetBounds(384, 10, 110, 18);
    TarkasteluHetkiCB.SetBounds(496, 6, 240, 24);
    for (platform::SpeedButton* b : {&SBTNgm3, &SBTNpa, &SBTNrh}) b->SetGroupIndex(1);
    SBTNgm3.SetBounds(750, 5, 56, 26);
    SBTNpa.SetBounds(808, 5, 56, 26);
    SBTNrh.SetBounds(866, 5, 56, 26);
    SBTNgm3.SetDown(true);
    Panel5.SetAlign(Dock::Client);
    Panel10.SetAlign(Dock::Right);
    Panel10.SetWidth(480);
    StaticText4.SetAlign(Dock::Top);
    StaticText4.SetHeight(22);
    TulosSG.SetAlign(Dock::Client);
    TulosSG.SetColCount(6);  // the node, temperature, two vapour values, RH and condensation
    TulosSG.SetFixedRows(1);
    TulosSG.SetRowSelect(true);
    Splitter3.SetAlign(Dock::Right);
    Splitter3.SetWidth(4);
    TulosKuvaPB.SetAlign(Dock::Client);
    Chart1.SetAlign(Dock::Client);
    Chart1.SetVisible(false);
    TulosKuvaPB.SetPopupMenu(&PopupMenu1);
    Chart1.SetPopupMenu(&PopupMenu1);
    MakeEnergyChart(*chart_);
}

void Tuusilampoform::LayOutProjectTextsPage() {
    using platform::Dock;
    Panel7.SetAlign(Dock::Top);
    Panel7.SetHeight(132);
    LisatietoGrid.SetAlign(Dock::Top);
    LisatietoGrid.SetHeight(104);
    LisatietoGrid.SetColCount(2);
    LisatietoGrid.SetRowCount(4);
    // Every row is a text to type (the first is the building's name), so no row is a header.
    LisatietoGrid.SetFixedRows(0);
    LisatietoGrid.SetRow(0);
    LisatietoGrid.SetEditing(true);
    // A text typed or pasted beyond what the project keeps is mended at once, with a word to the user.
    LisatietoGrid.OnSetEditText = [this](int col, int row, const std::string&) {
        if (col == 1) HoldTypedProjectText(*data_, LisatietoGrid, row);
    };
    StaticText3.SetAlign(Dock::Bottom);
    StaticText3.SetHeight(22);
    LTmuutaMemo.SetAlign(Dock::Client);
    // A free text typed or pasted beyond what the project keeps is cut back at once, with a word.
    LTmuutaMemo.OnChange = [this] { LimitFreeText(*data_, LTmuutaMemo, StaticText3.Caption()); };
}

// The menu commands, buttons and popup items, the grids' and pictures' events and the keys.
void Tuusilampoform::ConnectCommands() {
    Uusi1.OnClick = [this] { Uusi1Click(); };
    Avaa1.OnClick = [this] { Avaa1Click(); };
    Tallenna2.OnClick = [this] { Tallenna2Click(); };
    Tallennanimell1.OnClick = [this] { Tallennanimell1Click(); };
    ViimeisinFile1.OnClick = [this] { ViimeisinFile1Click(); };
    ViimeisinFile2.OnClick = [this] { ViimeisinFile2Click(); };
    ViimeisinFile3.OnClick = [this] { ViimeisinFile3Click(); };
    ViimeisinFile4.OnClick = [this] { ViimeisinFile4Click(); };
    LOPETA2.OnClick = [this] { LOPETA2Click(); };
    Esikatselu1.OnClick = [this] { Esikatselu1Click(); };
    Tulostimelle1.OnClick = [this] { Tulostimelle1Click(); };
    Tekstitiedostoon1.OnClick = [this] { Tekstitiedostoon1Click(); };
    Kuvatiedostoon1.OnClick = [this] { Kuvatiedostoon1Click(); };
    ToClipBoard2.OnClick = [this] { ToClipBoard2Click(); };
    Ohje1.OnClick = [this] { Ohje1Click(); };
    LisaaKerros.OnClick = Liskerros2.OnClick = [this] { LisaaKerrosClick(); };
    MuutaKerros.OnClick = Muutakerros2.OnClick = [this] { MuutaKerrosClick(); };
    KerrosTaulukko.OnDblClick = [this] { MuutaKerrosClick(); };
    PoistaKerros.OnClick = Poistakerros2.OnClick = [this] { PoistaKerrosClick(); };
    PintaVastus.OnClick = Pintavastukset2.OnClick = [this] { PintaVastusClick(); };
    Pintaala2.OnClick = [this] { Pintaala2Click(); };
    Rakenteenkulma1.OnClick = [this] { Rakenteenkulma1Click(); };
    TietojenPaikka.OnDblClick = [this] { TietojenPaikkaDblClick(); };
    LisaaLjaK.OnClick = Lisuusi1.OnClick = [this] { LisaaLjaKClick(); };
    MuutaLjaK.OnClick = Muutaaktiivista1.OnClick = [this] { MuutaLjaKClick(); };
    LjaKtaulukko.OnDblClick = [this] { MuutaLjaKClick(); };
    PoistaLjaK.OnClick = Poistaaktiivinen1.OnClick = [this] { PoistaLjaKClick(); };
    HaeFromDB.OnClick = Haearvottietokannasta1.OnClick = [this] { HaeFromDBClick(); };
    Materiaalitietokannat1.OnClick = [this] { Materiaalitietokannat1Click(); };
    KuvanSisaltoCB.OnChange = [this] { KuvanSisaltoCBChange(); };
    TarkasteluHetkiCB.OnChange = [this] { TarkasteluHetkiCBChange(); };
    MitalasketaanCB.OnChange = [this] { MitalasketaanCBChange(); };
    SBTNgm3.OnClick = [this] { SBTNgm3Click(); };
    SBTNpa.OnClick = [this] { SBTNpaClick(); };
    SBTNrh.OnClick = [this] { SBTNrhClick(); };
    TulosSG.OnSelectCell = [this](int c, int r, bool& can) { TulosSGSelectCell(c, r, can); };
    RakenneKuva.OnPaint = [this](platform::PaintSurface& s) { RakenneKuvaPaint(s); };
    TulosKuvaPB.OnPaint = [this](platform::PaintSurface& s) { TulosKuvaPBPaint(s); };
    Chart1.OnPaint = [this](platform::PaintSurface& s) { Chart1Paint(s); };
    KerrosTaulukko.OnRowMoved = [this](int from, int to) { KerrosTaulukkoRowMoved(from, to); };
    LjaKtaulukko.OnRowMoved = [this](int from, int to) { LjaKtaulukkoRowMoved(from, to); };
    OnKeyDown = [this](int& key, platform::Shift shift) { FormKeyDown(key, shift); };
    OnKeyUp = [this](int& key, platform::Shift shift) { FormKeyUp(key, shift); };
    Panel3.OnResize = [this] { Panel3Resize(); };
    Panel6.OnResize = [this] { Panel6Resize(); };
    Panel11.OnResize = [this] { Panel11Resize(); };
    Panel4.OnResize = [this] { Panel4Resize(); };
    Panel7.OnResize = [this] { Panel7Resize(); };

    Laskentaasetukset1.OnClick = [this] { Laskentaasetukset1Click(); };
    PU_YKS_RH.OnClick = [this] { PU_YKS_RHClick(); };
    PU_YKS_gm3.OnClick = [this] { PU_YKS_gm3Click(); };
    PU_YKS_Pa.OnClick = [this] { PU_YKS_PaClick(); };
    htunti1.OnClick = [this] { htunti1Click(); };
    ssekuntti1.OnClick = [this] { ssekuntti1Click(); };
    dpiv1.OnClick = [this] { dpiv1Click(); };
    WmK1.OnClick = [this] { WmK1Click(); };
    m2KWvastus1.OnClick = [this] { m2KWvastus1Click(); };
    gmNhlp1.OnClick = [this] { gmNhlp1Click(); };
    kgmsPalp1.OnClick = [this] { kgmsPalp1Click(); };
    PAMlukuvastus1.OnClick = [this] { PAMlukuvastus1Click(); };
    Sdvastus1.OnClick = [this] { Sdvastus1Click(); };
    Suhdeilmanvastusarvoon1.OnClick = [this] { Suhdeilmanvastusarvoon1Click(); };
    m2sPakgvastus1.OnClick = [this] { m2sPakgvastus1Click(); };
}

// ---- Start-up ----

std::string Tuusilampoform::Text(int section, int line) const { return data_->vocabulary->Text(section, line); }

void Tuusilampoform::SetTitle(const std::string& name) {
    char line[512];
    std::snprintf(line, sizeof line, "%s %.80s", Text(2001, 1).c_str(), name.c_str());
    SetCaption(line);
}

void Tuusilampoform::FormCreate() {
    platform::App().SetHintHandler(this, [this] { ShowLongHint(); });
}

void Tuusilampoform::ShowLongHint() {
    StatusBar1.SetPanelText(1, platform::Application::LongHint(platform::App().Hint()));
}

void Tuusilampoform::FormShow() {
    KAIKKI_data& d = *data_;
    ApplyTexts();
    InitLjaKGrid(this, LjaKtaulukko, d);
    InitKerrosGrid(this, KerrosTaulukko, d);
    InitResultsPage(this, &KuvanSisaltoCB, &TulosSG, d);
    FillCaseCombo(&TarkasteluHetkiCB, d);
    InitProjectTextsPage(d, LisatietoGrid, LTmuutaMemo);
    FillDataGrid();
    ShowSetName();
    PageControl1.SetActivePage(&TabSheet1);
    SetThermalUnit(d.structure->conductivityUnit);
    SetVapourUnit(d.structure->permeabilityUnit);
    SetLjaKHumidityUnit(d.cases->humidityUnit);
    SetLjaKDurationUnit(d.cases->durationUnit);

    // A project named on the command line keeps its stored mode, as one opened from the menu does;
    // otherwise the language file decides it. The combo is set without the mode handler, so the
    // weights stay as the start file or the defaults left them.
    const bool projectStarted = !d.startFileName.empty() && d.olderFileName.empty();
    const int mode = projectStarted ? d.structure->calculationMode : VocabularyMode(*d.vocabulary);
    d.structure->calculationMode = mode;
    MitalasketaanCB.SetItemIndex(mode);
    ApplyModeControls(mode);
    LoadModeLibrary(mode, false, false);
    RefreshStructure();
    RefreshResults();
    MarkSaved();
    if (!d.startFileProblems.empty()) ShowFileError(StartFileMessage(d.startFileProblems));
    if (!rejectedStartFile_.empty()) {
        const std::string path = std::exchange(rejectedStartFile_, std::string());
        ShowReadError(path, startFileError_, true);
    } else if (!d.startFileName.empty()) {
        ShowOpenNotes(d.startFileName);
    }
    // The library the program started with, once, whichever of the start files gave it.
    if (d.library->count > 0) ShowStoredValuesNotice(vaskila::LibraryOutsideTyped(*d.library), d.library->fileName);
}

void Tuusilampoform::ApplyTexts() {
    const KieliSanasto& v = *data_->vocabulary;
    auto apply = [&](int section, std::initializer_list<std::pair<int, platform::MenuItem*>> items) {
        if (!v.HasSection(section)) return;
        for (const auto& [line, item] : items) item->SetCaption(v.Text(section, line));
    };
    apply(101, {{1, &Vaskila1}, {2, &Avaa1}, {3, &Tallenna2}, {4, &Tallennanimell1}, {5, &LOPETA2},
                {6, &Uusi1}, {7, &Tietokannat1}, {8, &Materiaalitietokannat1}, {10, &Ohje1},
                {11, &SisaUlkotilat}, {12, &Rakenteenkulma1}, {13, &Pintaala2}, {14, &Pintavastukset2},
                {15, &Kerrokset1}, {16, &Liskerros2}, {17, &Muutakerros2}, {18, &Poistakerros2},
                {19, &Lisuusi1}, {20, &Muutaaktiivista1}, {21, &Poistaaktiivinen1}, {22, &Tulosta1},
                {23, &Tulostimelle1}, {24, &Tekstitiedostoon1}, {25, &Haearvottietokannasta1},
                {26, &Esikatselu1}, {27, &Asetukset1}, {28, &Laskentaasetukset1}});
    apply(102, {{2, &ToClipBoard2}, {3, &Kuvatiedostoon1}});
    apply(103, {{1, &Lmmnlpisevyysvastus1}, {2, &Vesihyrynlpvastus1}, {3, &WmK1}, {4, &m2KWvastus1},
                {5, &gmNhlp1}, {6, &kgmsPalp1}, {7, &PAMlukuvastus1}, {8, &Sdvastus1},
                {9, &Suhdeilmanvastusarvoon1}, {10, &m2sPakgvastus1}});
    apply(104, {{1, &KosteudenYks}, {2, &PU_YKS_RH}, {3, &PU_YKS_gm3}, {4, &PU_YKS_Pa}, {5, &Kestonyksikk1},
                {6, &htunti1}, {7, &ssekuntti1}, {8, &dpiv1}});
    if (v.HasSection(200)) {
        Label1.SetCaption(v.Text(200, 1));
        const int index = MitalasketaanCB.ItemIndex();
        MitalasketaanCB.Items().Clear();
        MitalasketaanCB.Items().Add(v.Text(200, 2));
        MitalasketaanCB.Items().Add(v.Text(200, 3));
        MitalasketaanCB.SetItemIndex(index);
    }
    if (v.HasSection(201)) {
        TabSheet1.SetCaption(v.Text(201, 1));
        LisaaKerros.SetCaption(v.Text(201, 2));
        MuutaKerros.SetCaption(v.Text(201, 3));
        PoistaKerros.SetCaption(v.Text(201, 4));
        PintaVastus.SetCaption(v.Text(201, 5));
        LisaaKerros.SetHint(v.Text(201, 6));
        MuutaKerros.SetHint(v.Text(201, 7));
        PoistaKerros.SetHint(v.Text(201, 8));
    }
    if (v.HasSection(301)) {
        TabSheet2.SetCaption(v.Text(301, 1));
        LisaaLjaK.SetCaption(v.Text(301, 2));
        MuutaLjaK.SetCaption(v.Text(301, 3));
        PoistaLjaK.SetCaption(v.Text(301, 4));
        HaeFromDB.SetCaption(v.Text(301, 5));
        KaudenNimiL.SetCaption(v.Text(301, 7));
    }
    if (v.HasSection(401)) {
        TabSheet3.SetCaption(v.Text(401, 1));
        StaticText1.SetCaption(v.Text(401, 2));
        StaticText2.SetCaption(v.Text(401, 3));
    }
    if (v.HasSection(501)) {
        TabSheet4.SetCaption(v.Text(501, 1));
        StaticText3.SetCaption(v.Text(501, 2));
    }
    // Without the mode texts the language offers no mode choice.
    if (v.LineCount(200) < 3) {
        Label1.SetVisible(false);
        MitalasketaanCB.SetVisible(false);
        Panel12.SetVisible(false);
    }
    UpdateRecentFilesMenu();
}

void Tuusilampoform::FormClose(platform::CloseAction& action) {
    platform::App().DropHintHandler(this);
    action = platform::CloseAction::Free;
}

// The close box asks as the exit command does. That unsaved changes are lost (the question's
// second sentence) is said only when there are some.
void Tuusilampoform::FormCloseQuery(bool& canClose) {
    std::string caption = data_->currentFileName;
    ShortenPathForDisplay(caption, 80);
    std::string question = Text(2001, 3);
    const std::size_t end = question.find_first_of("?.!");
    const bool library = data_->libraryChanged != 0;
    if (!HasUnsavedChanges() && !library && end != std::string::npos) question.resize(end + 1);
    // Library edits that could not be written are named as a changed project is: they go with the
    // program.
    if (library) question = "Materiaalikirjaston muutoksia ei ole tallennettu:\n" + data_->library->fileName + "\n\n" + question;
    canClose = platform::Services().Messages().Show(question, caption, MessageButtons::YesNo,
                                                    MessageIcon::Question, platform::MessageDefault::Decline) == platform::AnswerYes;
}

// ---- Project commands ----

void Tuusilampoform::ShowReadError(const std::string& path, int code, bool startsNew) {
    platform::Services().Messages().Show(ProjectReadMessage(path, code, startsNew, data_->readProblem), Text(2001, 5),
                                         MessageButtons::Ok, MessageIcon::Error);
}

void Tuusilampoform::ShowSaveError(const std::string& path, int osError, int code) {
    ShowFileError(SaveFailureMessage(path, osError, code));
}

void Tuusilampoform::ShowFileError(const std::string& text) {
    platform::Services().Messages().Show(text, Text(2001, 5), MessageButtons::Ok, MessageIcon::Error);
}

void Tuusilampoform::ShowOlderFileNotes(const std::string& path) {
    const std::vector<std::string>& notes = data_->structure->readNotes;
    if (data_->olderFileName.empty() || notes.empty()) return;
    std::string caption = path;
    ShortenPathForDisplay(caption, 80);
    platform::Services().Messages().Show(OlderFileNotesMessage(path, notes), caption, MessageButtons::Ok,
                                         MessageIcon::Information);
}

// What an open says after it: what an older file's reader left out, then the one notice of the
// stored values the dialogs would not take as typed (a file brought them; they are kept), named by
// the places of the file's own format. What the project reader took for what the file lacked or
// left unread is said in the same notice.
void Tuusilampoform::ShowOpenNotes(const std::string& path) {
    ShowOlderFileNotes(path);
    const KAIKKI_data& d = *data_;
    const OutsideTypedValues outside = d.olderFileName.empty()
                                           ? vaskila::ProjectOutsideTyped(*d.structure, *d.cases, *d.projectTexts)
                                           : vaskila::OlderProjectOutsideTyped(*d.structure, *d.cases);
    // The layers are named by their records in the file only in what is said at its open.
    data_->structure->fileRows.clear();
    const std::vector<std::string> notes = d.olderFileName.empty() ? d.openNotes : std::vector<std::string>();
    if (notes.empty()) {
        ShowStoredValuesNotice(outside, path);
        return;
    }
    std::string text = ProjectOpenNotesMessage(path, notes);
    if (!outside.Empty()) text += "\n\n" + outside.Notice(path);
    std::string caption = path;
    ShortenPathForDisplay(caption, 80);
    platform::Services().Messages().Show(text, caption, MessageButtons::Ok, MessageIcon::Information);
}

bool Tuusilampoform::PreconditionMet() {
    if (data_->structure->HasIncludedLayers() && data_->cases->count > 0) return true;
    platform::Services().Messages().Show(Text(2001, 14), Text(2001, 5), MessageButtons::Ok, MessageIcon::Error);
    return false;
}

void Tuusilampoform::Uusi1Click() {
    KAIKKI_data& d = *data_;
    if (!MayDiscardChanges()) return;
    // The new project's climate cases come from the installation's default file; without them
    // there is no new project to start, and the open one stays.
    TLjaKvektori defaults(15, 5);
    defaults.vocabulary = d.vocabulary.get();
    CaseFileFault fault;
    const int r = d.ReadDefaultCases(defaults, fault);
    if (r < 0) {
        ShowFileError(CaseFileMessage(d.DefaultCasesPath(), r, fault));
        return;
    }
    d.cases->CopyFrom(defaults);
    d.cases->vocabulary = d.vocabulary.get();
    d.structure->Clear();
    d.olderFileName.clear();
    d.ApplyVocabularyDefaults();
    BlankProjectTexts(d);
    d.currentFileName = Text(2001, 9);
    SetTitle(d.currentFileName);
    FillKerrosGrid(KerrosTaulukko, d);
    FillLjaKGrid(this, LjaKtaulukko, d);
    ShowProjectTexts(d, LisatietoGrid, LTmuutaMemo);
    RefreshStructure();
    RefreshResults();
    SetLjaKHumidityUnit(d.cases->humidityUnit);
    SetLjaKDurationUnit(d.cases->durationUnit);
    ShowSetName();
    MarkSaved();
}

void Tuusilampoform::Avaa1Click() {
    KAIKKI_data& d = *data_;
    std::string folder = d.structure->fileName.size() < 4 ? d.ProgramFolder() : FolderPart(d.structure->fileName);
    platform::FileDialogRequest request;
    request.initialDir = folder;
    request.filterIndex = 1;
    request.filter = Text(2001, 10);
    request.title = Text(2001, 11);
    request.mustExist = true;
    if (!platform::Services().FileDialogs().Open(request)) return;
    const std::string path = request.fileName;
    if (!MayDiscardChanges()) return;

    // The reader is chosen by what the file holds, not by its name.
    const int r = d.OpenProject(path);
    if (r != 0) {
        // The project stays as it was: so do its name and the mode's weights.
        ShowReadError(path, r);
        return;
    }
    if (d.olderFileName.empty()) {
        MitalasketaanCB.SetItemIndex(d.structure->calculationMode);
        AddRecentFile(path);
    }
    d.currentFileName = path;
    std::string display = path;
    SetTitle(ShortenPathForDisplay(display, 79));
    RefreshAfterOpen();
    ShowOpenNotes(path);
}

void Tuusilampoform::RefreshAfterOpen() {
    KAIKKI_data& d = *data_;
    RefreshStructure();
    RefreshResults();
    ShowSetName();
    FillKerrosGrid(KerrosTaulukko, d);
    FillLjaKGrid(this, LjaKtaulukko, d);
    ShowProjectTexts(d, LisatietoGrid, LTmuutaMemo);
    SetLjaKHumidityUnit(d.cases->humidityUnit);
    SetLjaKDurationUnit(d.cases->durationUnit);
    // The opened project's mode, with its views and library; the weights stay as the file holds
    // them, as at a start with the file (the mode's defaults come only with a change of mode).
    ApplyMode(false);
    MarkSaved();
}

void Tuusilampoform::Tallenna2Click() {
    const std::string name = data_->structure->fileName;
    // An older file whose own name ends in ".lam" has no ".lam" beside it to take its project:
    // the user names one.
    if (name.size() < 4 || (name == data_->olderFileName && KAIKKI_data::OlderFileSaveName(name) == name)) {
        Tallennanimell1Click();
        return;
    }
    // Whatever the project holds is saved: one without an included layer or a case opened so,
    // and saves so (only the outputs need something to compute).
    SaveProject(name);
}

void Tuusilampoform::Tallennanimell1Click() {
    platform::FileDialogRequest request;
    request.fileName = "*.LAM";
    request.filter = Text(2001, 12);
    request.filterIndex = 1;
    request.title = Text(2001, 13);
    request.defaultExt = "lam";
    if (platform::Services().FileDialogs().Save(request)) SaveProject(request.fileName);
}

// "?" is what the readers leave for a set without a name (an older file, a file without one):
// the field then stands empty rather than showing a name nobody gave.
// A name longer than the field takes typed (a file gave it) is shown whole and may be edited
// within its length.
void Tuusilampoform::ShowSetName() {
    const std::string& held = data_->cases->setName;
    const std::string name = held == "?" ? std::string() : held;
    setNameLimit_ = name.size();
    KaudenNimiE.SetText(name);
    KaudenNimiE.ShowFromStart();
}

EditOutcome Tuusilampoform::StorePages() {
    KAIKKI_data& d = *data_;
    const EditOutcome texts = StoreProjectTexts(d, LisatietoGrid, LTmuutaMemo);
    // The name as the project holds it stays as it is. The set name is one line: line breaks pasted
    // in become blanks; a tab the file keeps as it is.
    std::string setName = KaudenNimiE.Text();
    if (setName == d.cases->setName) return texts;
    std::replace_if(setName.begin(), setName.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
    const EditOutcome name = vaskila::StoreSetName(*d.cases, setName);
    return texts.applied ? name : texts;
}

std::string Tuusilampoform::PagesImage() {
    // The project as a save would write it, the pages' texts included; the data root keeps its own.
    KAIKKI_data& d = *data_;
    const ZELalkio texts(*d.projectTexts);
    const std::string setName = d.cases->setName;
    StorePages();
    std::string image = d.ProjectImage();
    *d.projectTexts = texts;
    d.cases->setName = setName;
    return image;
}

void Tuusilampoform::MarkSaved() { savedImage_ = PagesImage(); }

bool Tuusilampoform::HasUnsavedChanges() { return PagesImage() != savedImage_; }

bool Tuusilampoform::MayDiscardChanges() {
    if (!HasUnsavedChanges()) return true;
    std::string caption = data_->currentFileName;
    ShortenPathForDisplay(caption, 80);
    return platform::Services().Messages().Show(
               "Projektin muutoksia ei ole tallennettu.\n"
               "Jatketaanko? Tallentamattomat muutokset menetetään.",
               caption, MessageButtons::YesNo, MessageIcon::Question, platform::MessageDefault::Decline) == platform::AnswerYes;
}

bool Tuusilampoform::SaveProject(std::string path) {
    KAIKKI_data& d = *data_;
    // A text the file cannot hold is named, and nothing is written.
    if (!ShowIfRefused(StorePages(), Text(2001, 5))) return false;
    // A project read from an older file is never written over that file (nor over a ".inp" name,
    // the older program's): it goes to a ".lam" file beside it, after a question.
    if (HasExtension(path, ".inp") || (!d.olderFileName.empty() && path == d.olderFileName)) {
        const std::string lam = KAIKKI_data::OlderFileSaveName(path);
        if (lam == path) {
            ShowFileError(path + "\non vanhan muotoinen projektitiedosto, eik\xE4 sen p\xE4\xE4lle tallenneta.\n"
                                 "Tallenna projekti toisella nimell\xE4.");
            return false;
        }
        path = lam;
        // The question in the box itself, not only in its title, which a desktop may not show.
        if (platform::Services().Messages().Show(Text(2001, 21) + "\n\n" + path, Text(2001, 21),
                                                 MessageButtons::OkCancel) !=
            platform::AnswerOk) {
            return false;
        }
        // The new name was never offered in a save dialog: a file there is a different project,
        // replaced only when the user says so.
        if (platform::FileExists(path) &&
            platform::Services().Messages().Show(path + "\non jo olemassa.\nKorvataanko se?", Text(2001, 21),
                                                 MessageButtons::YesNo, MessageIcon::Question,
                                                 platform::MessageDefault::Decline) != platform::AnswerYes) {
            return false;
        }
    }
    const int r = d.SaveProject(path);
    if (r < 0) {
        // The old file stays; the recent list and the caption stay too.
        if (r == -2) ShowFileError(ProjectTooLargeMessage(path, d.ModelProblem()));
        else ShowSaveError(path, LastWriteError(), r);
        return false;
    }
    AddRecentFile(path);
    // The project lives in this file now: the caption and the closing question name it.
    d.currentFileName = path;
    std::string display = path;
    SetTitle(ShortenPathForDisplay(display, 79));
    MarkSaved();
    return true;
}

void Tuusilampoform::AddRecentFile(const std::string& path) {
    CSVTiedosto& list = *data_->recentFiles;
    std::vector<std::string> kept;
    const int n = list.LineCount(kRecentSection);
    for (int i = 1; i <= n; ++i) {
        std::string line = list.Line(kRecentSection, i);
        if (line != path) kept.push_back(line);
    }
    const std::string file = list.fileName;
    list.Clear();
    list.AddSection(kRecentSection);
    list.AppendLine(kRecentSection, path);
    for (size_t i = 0; i < kept.size() && i < kRecentEntries - 1; ++i) list.AppendLine(kRecentSection, kept[i]);
    list.AddSection(999);
    list.fileName = file;
    UpdateRecentFilesMenu();
    // Written back only to the file it was read from: without one at start it lives in memory.
    if (!file.empty() && file != "?" && list.Save(file) != 0) ShowFileError(platform::WriteFailureMessage(file));
}

void Tuusilampoform::UpdateRecentFilesMenu() {
    platform::MenuItem* items[kRecentEntries] = {&ViimeisinFile1, &ViimeisinFile2, &ViimeisinFile3, &ViimeisinFile4};
    const CSVTiedosto& list = *data_->recentFiles;
    const int n = list.LineCount(kRecentSection);
    auto fileNameOf = [&list](int line) {
        std::string name = list.Line(kRecentSection, line);
        return ShortenPathForDisplay(name, -1);
    };
    for (int k = 1; k <= kRecentEntries; ++k) {
        platform::MenuItem* item = items[k - 1];
        if (k <= n) {
            std::string path = list.Line(kRecentSection, k);
            std::string name = fileNameOf(k);
            // Two projects of the same name in different folders are told apart by their paths.
            bool shared = false;
            for (int other = 1; other <= std::min(n, kRecentEntries) && !shared; ++other)
                shared = other != k && fileNameOf(other) == name;
            item->SetCaption(shared ? ShortenPathForDisplay(path, 79) : name);
            item->SetVisible(true);
        } else {
            item->SetCaption(" ");
            item->SetVisible(false);
        }
    }
}

void Tuusilampoform::OpenRecentFromList(int line) {
    if (line > data_->recentFiles->LineCount(kRecentSection)) return;
    OpenRecentProject(data_->recentFiles->Line(kRecentSection, line));
}

void Tuusilampoform::OpenRecentProject(const std::string& path) {
    KAIKKI_data& d = *data_;
    // A file that is gone, or is now a folder, is named before any question about the open work.
    if (const std::string reason = platform::ReadFailureReason(path); !reason.empty()) {
        ShowFileError(ProjectReadMessage(path, -1));
        return;
    }
    if (!MayDiscardChanges()) return;
    const int r = d.OpenProject(path);
    if (r < 0) {
        ShowReadError(path, r);
        return;
    }
    if (d.olderFileName.empty()) MitalasketaanCB.SetItemIndex(d.structure->calculationMode);
    d.currentFileName = path;
    std::string display = path;
    SetTitle(ShortenPathForDisplay(display, 79));
    RefreshAfterOpen();
    ShowOpenNotes(path);
}

void Tuusilampoform::LOPETA2Click() { Close(); }

// ---- Refresh ----

void Tuusilampoform::FillDataGrid() {
    FillStructureDataGrid(TietojenPaikka, *data_);
    // Every quantity and value shows whole.
    for (int col = 0; col < 2; ++col) {
        for (int row = 0; row < TietojenPaikka.RowCount(); ++row) {
            vaskila_ui::WidenToFit(TietojenPaikka, col, TietojenPaikka.Cells(col, row));
        }
    }
}

void Tuusilampoform::RefreshStructure() {
    KAIKKI_data& d = *data_;
    RakenneKuva.Invalidate();
    TulosKuvaPB.Invalidate();
    FillDataGrid();
    FillEnergyChart(chart_.get(), d);
    Chart1.Invalidate();
    ShowResults(&TulosSG, d, &StaticText4);
    SetThermalUnit(d.structure->conductivityUnit);
    SetVapourUnit(d.structure->permeabilityUnit);
    const bool any = d.structure->count > 0;
    MuutaKerros.SetEnabled(any);
    PoistaKerros.SetEnabled(any);
    // The U value in the status bar follows the structure even while its page is hidden.
    const std::string u = d.structure->HasIncludedLayers() ? FormatQuantity(d.structure->UValue(), 3) : "?";
    StatusBar1.SetPanelText(0, Text(2001, 8) + " = " + u + " W/m2K");
}

void Tuusilampoform::RefreshResults() {
    KAIKKI_data& d = *data_;
    FillCaseCombo(&TarkasteluHetkiCB, d);
    TulosKuvaPB.Invalidate();
    FillEnergyChart(chart_.get(), d);
    Chart1.Invalidate();
    ShowResults(&TulosSG, d, &StaticText4);
}

// ---- Page commands ----

void Tuusilampoform::LisaaKerrosClick() {
    PageControl1.SetActivePage(&TabSheet1);
    AddKerros(this, KerrosTaulukko, *data_);
    RefreshStructure();
}

void Tuusilampoform::MuutaKerrosClick() {
    PageControl1.SetActivePage(&TabSheet1);
    EditKerros(this, KerrosTaulukko, *data_);
    RefreshStructure();
}

void Tuusilampoform::PoistaKerrosClick() {
    PageControl1.SetActivePage(&TabSheet1);
    if (platform::Services().Messages().Show(Text(2004, 7), Text(2004, 8), MessageButtons::YesNo,
                                             MessageIcon::Question, platform::MessageDefault::Decline) != platform::AnswerYes) {
        return;
    }
    if (DeleteKerros(this, KerrosTaulukko, *data_) == 1) RefreshStructure();
}

void Tuusilampoform::PintaVastusClick() {
    PageControl1.SetActivePage(&TabSheet1);
    ShowSurfaceResistances(this, TietojenPaikka, *data_, 1);
    RefreshStructure();
}

void Tuusilampoform::Pintaala2Click() {
    PageControl1.SetActivePage(&TabSheet1);
    ShowStructureArea(this, TietojenPaikka, *data_);
    RefreshStructure();
}

void Tuusilampoform::Rakenteenkulma1Click() {
    PageControl1.SetActivePage(&TabSheet1);
    ShowStructureAngle(this, TietojenPaikka, *data_);
    RefreshStructure();
}

void Tuusilampoform::TietojenPaikkaDblClick() {
    const int row = TietojenPaikka.Row();
    if (row == 2 || row == 3) ShowSurfaceResistances(this, TietojenPaikka, *data_, row - 1);
    else if (row == 4) ShowStructureAngle(this, TietojenPaikka, *data_);
    else if (row == 5) ShowStructureArea(this, TietojenPaikka, *data_);
    RefreshStructure();
}

void Tuusilampoform::LisaaLjaKClick() {
    PageControl1.SetActivePage(&TabSheet2);
    AddLjaKCase(this, LjaKtaulukko, *data_);
    RefreshResults();
}

void Tuusilampoform::MuutaLjaKClick() {
    PageControl1.SetActivePage(&TabSheet2);
    EditLjaKCase(this, LjaKtaulukko, *data_);
    RefreshResults();
}

void Tuusilampoform::PoistaLjaKClick() {
    PageControl1.SetActivePage(&TabSheet2);
    TLjaKvektori& cases = *data_->cases;
    const int row = LjaKtaulukko.Row();
    if (row <= 0 || row > cases.count) return;
    if (cases.count == 1) {
        platform::Services().Messages().Show(Text(2001, 4), Text(2001, 5), MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    // Asked first, as for a layer: a case deleted by a slip of the Delete key is not lost.
    std::string name;
    cases.GetCase(row - 1, &name, nullptr);
    if (platform::Services().Messages().Show(
            "Poistetaanko tarkasteluhetki " + std::to_string(row) + " \"" + name + "\"?",
            "Tarkasteluhetken poisto", MessageButtons::YesNo, MessageIcon::Question, platform::MessageDefault::Decline) != platform::AnswerYes) {
        return;
    }
    if (DeleteLjaKCase(this, LjaKtaulukko, *data_) == 1) RefreshResults();
}

void Tuusilampoform::HaeFromDBClick() {
    KAIKKI_data& d = *data_;
    const std::string last = d.cases->fileName;
    platform::FileDialogRequest request;
    request.initialDir = last.size() < 4 ? d.ProgramFolder() : FolderPart(last);
    request.fileName = "*.csv";
    request.filterIndex = 1;
    request.filter = Text(2001, 6);
    request.title = Text(2001, 7);
    request.mustExist = true;
    if (!platform::Services().FileDialogs().Open(request)) return;
    CaseFileFault fault;
    const int r = LoadLjaKCasesFromFile(this, LjaKtaulukko, d, request.fileName, &fault);
    if (r < 0) {
        platform::Services().Messages().Show(CaseFileMessage(request.fileName, r, fault), Text(2001, 5),
                                             MessageButtons::Ok, MessageIcon::Error);
        return;
    }
    RefreshResults();
    ShowSetName();
    // What the import took otherwise than written and the values the dialogs would not take as
    // typed are told in one box.
    std::string told;
    if (!fault.clamped.empty() || !fault.readOtherwise.empty())
        told = ClampedCasesMessage(request.fileName, fault.clamped, fault.readOtherwise);
    if (const OutsideTypedValues outside = vaskila::CaseFileOutsideTyped(*d.cases, fault.caseLines); !outside.Empty())
        told += (told.empty() ? "" : "\n\n") + outside.Notice(request.fileName);
    if (!told.empty())
        platform::Services().Messages().Show(told, Text(2001, 7), MessageButtons::Ok, MessageIcon::Information);
    if (fault.linesLeftOut > 0) {
        platform::Services().Messages().Show(
            LinesLeftOutMessage(request.fileName, TLjaKvektori::kMaxTextFileLines, fault.linesLeftOut, "Tarkasteluhetket"),
            Text(2001, 7), MessageButtons::Ok, MessageIcon::Information);
    }
}

void Tuusilampoform::Materiaalitietokannat1Click() { EditMaterialLibrary(this, *data_); }

// The dialog shows the structure's settings and stores them in the structure on OK.
void Tuusilampoform::Laskentaasetukset1Click() {
    const TKerrosVektori& s = *data_->structure;
    double weights[2] = {s.weightLower, s.weightUpper};
    int arrangement = s.bridgeArrangement;
    platform::Form::New<TAsetuksetFRM>(this, arrangement, weights, data_.get())->ShowModal();
    RefreshStructure();
}

// ---- Views and units ----

void Tuusilampoform::KuvanSisaltoCBChange() {
    TulosKuvaPB.Invalidate();
    const bool chart = KuvanSisaltoCB.ItemIndex() == kChartView;
    for (platform::Control* c : std::initializer_list<platform::Control*>{&TarkasteluHetkiCB, &StaticText2, &SBTNgm3,
                                                                          &SBTNpa, &SBTNrh}) {
        c->SetEnabled(!chart);
    }
    if (chart) {
        Panel10.SetWidth(1);
        TulosKuvaPB.SetVisible(false);
        Chart1.SetVisible(true);
        Splitter3.SetVisible(false);
        FillEnergyChart(chart_.get(), *data_);
        Chart1.Invalidate();
    } else {
        Chart1.SetVisible(false);
        TulosKuvaPB.SetVisible(true);
        if (!Splitter3.Visible()) {
            Splitter3.SetVisible(true);
            Panel10.SetWidth(Panel5.Width() / 2);
        }
        ShowResults(&TulosSG, *data_, &StaticText4);
    }
}

void Tuusilampoform::TarkasteluHetkiCBChange() {
    data_->cases->currentCase = TarkasteluHetkiCB.ItemIndex();
    TulosKuvaPB.Invalidate();
    ShowResults(&TulosSG, *data_, &StaticText4);
}

void Tuusilampoform::RakenneKuvaPaint(platform::PaintSurface& surface) {
    DrawStructure(&RakenneKuva, surface, *data_);
}

void Tuusilampoform::TulosKuvaPBPaint(platform::PaintSurface& surface) {
    if (!surface.painter) return;
    platform::PainterCanvas canvas(*surface.painter);
    DrawResultPicture(canvas, *data_, KuvanSisaltoCB.ItemIndex(), 0, 0, surface.width - 1, surface.height - 1, 1);
}

void Tuusilampoform::Chart1Paint(platform::PaintSurface& surface) {
    if (!surface.painter) return;
    platform::PainterCanvas canvas(*surface.painter);
    DrawEnergyChart(*chart_, canvas, {0, 0, surface.width, surface.height});
}

void Tuusilampoform::SetResultHumidityUnit(int unit) {
    if (data_->resultHumidityUnit == unit) return;
    data_->resultHumidityUnit = unit;
    data_->structure->resultHumidityUnit = unit;
    TulosKuvaPB.Invalidate();
    SetResultGridUnitHeaders(&TulosSG, *data_);
    ShowResults(&TulosSG, *data_, &StaticText4);
}

void Tuusilampoform::TulosSGSelectCell(int, int row, bool& canSelect) {
    canSelect = true;
    TKerrosVektori& s = *data_->structure;
    const int node = s.count == 0 ? -1 : std::min(row - 1, s.count + 2);
    if (node == s.selectedNode) return;
    s.selectedNode = node;
    TulosKuvaPB.Invalidate();
}

void Tuusilampoform::UnitClick(UnitKind kind, int unit) {
    KAIKKI_data& d = *data_;
    switch (kind) {
        case kHumidity:
            if (d.cases->humidityUnit == unit) return;
            SetLjaKHumidityUnit(unit);
            FillLjaKGrid(this, LjaKtaulukko, d);
            break;
        case kDuration:
            if (d.cases->durationUnit == unit) return;
            SetLjaKDurationUnit(unit);
            FillLjaKGrid(this, LjaKtaulukko, d);
            break;
        case kThermal:
            if (d.structure->conductivityUnit != unit) SetThermalUnit(unit);
            break;
        case kVapour:
            if (d.structure->permeabilityUnit != unit) SetVapourUnit(unit);
            break;
    }
}

void Tuusilampoform::CheckUnitItems() {
    auto mark = [](std::initializer_list<platform::MenuItem*> items, int unit) {
        int n = 1;
        for (platform::MenuItem* item : items) item->SetChecked(n++ == unit);
    };
    mark({&PU_YKS_RH, &PU_YKS_gm3, &PU_YKS_Pa}, data_->cases->humidityUnit);
    mark({&htunti1, &ssekuntti1, &dpiv1}, data_->cases->durationUnit);
    mark({&WmK1, &m2KWvastus1}, data_->structure->conductivityUnit);
    mark({&gmNhlp1, &kgmsPalp1, &PAMlukuvastus1, &Sdvastus1, &Suhdeilmanvastusarvoon1, &m2sPakgvastus1},
         data_->structure->permeabilityUnit);
}

void Tuusilampoform::SetLjaKHumidityUnit(int unit) {
    data_->cases->humidityUnit = unit;
    CheckUnitItems();
    SetLjaKGridHeaders(this, LjaKtaulukko, *data_);
}

void Tuusilampoform::SetLjaKDurationUnit(int unit) {
    data_->cases->durationUnit = unit;
    CheckUnitItems();
    SetLjaKGridHeaders(this, LjaKtaulukko, *data_);
}

void Tuusilampoform::SetThermalUnit(int unit) {
    data_->structure->conductivityUnit = unit;
    CheckUnitItems();
    SetKerrosGridHeaders(KerrosTaulukko, *data_);
    FillKerrosGrid(KerrosTaulukko, *data_);
}

void Tuusilampoform::SetVapourUnit(int unit) {
    data_->structure->permeabilityUnit = unit;
    CheckUnitItems();
    SetKerrosGridHeaders(KerrosTaulukko, *data_);
    FillKerrosGrid(KerrosTaulukko, *data_);
}

// Mode 0 shows only the energy chart; the other modes show every view.
void Tuusilampoform::ApplyModeControls(int mode) {
    const bool energyOnly = mode == 0;
    KuvanSisaltoCB.SetItemIndex(energyOnly ? kChartView : 0);
    KuvanSisaltoCB.SetEnabled(!energyOnly);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&TarkasteluHetkiCB, &StaticText2, &SBTNgm3,
                                                                          &SBTNpa, &SBTNrh}) {
        c->SetVisible(!energyOnly);
    }
    KuvanSisaltoCBChange();
}

// The material library of a mode from its folder of the installation, with the weights of the two
// resistance limits when asked; a missing library file keeps the one loaded. With `tell`, a library
// read in place of another file names the stored values the dialogs would not take (the same file
// read again, as at every open of a project, says nothing new).
void Tuusilampoform::LoadModeLibrary(int mode, bool setWeights, bool tell) {
    const KieliSanasto& v = *data_->vocabulary;
    const int section = mode == 0 ? 3201 : 3202;
    std::string folder = mode == 0 ? "lamda_declared" : "lamda_n";
    double lower = 1.0;
    double upper = mode == 0 ? 1.0 : 0.0;
    if (v.LineCount(section) >= 3) {
        folder = v.Text(section, 1);
        lower = NumberOr(v.Text(section, 2), lower);
        upper = NumberOr(v.Text(section, 3), upper);
    }
    const std::string file = platform::JoinPath(data_->ProgramFolder(), folder + "\\materials.mab");
    // A mode without a library file of its own keeps the library in use; one that is there but
    // cannot be read is named, and the library in use stays too.
    if (platform::PathExists(file) &&
        (data_->libraryChanged == 0 || MayDropLibraryEdits(*data_))) {
        // Without a library in use (none read at start), none is said to stay.
        const bool inUse = data_->library->count > 0;
        const bool another = data_->library->fileName != file;
        const int r = data_->library->ReadLibrary(file);
        if (r != 0) {
            ShowFileError(LibraryReadMessage(file, r, data_->library->readProblem, inUse));
        } else {
            data_->libraryChanged = 0;
            if (tell && another) ShowStoredValuesNotice(vaskila::LibraryOutsideTyped(*data_->library), file);
        }
    }
    if (setWeights) {
        data_->structure->weightLower = lower;
        data_->structure->weightUpper = upper;
    }
}

void Tuusilampoform::MitalasketaanCBChange() { ApplyMode(true); }

void Tuusilampoform::ApplyMode(bool setWeights) {
    platform::TabSheet* page = PageControl1.ActivePage();
    const int mode = MitalasketaanCB.ItemIndex();
    data_->structure->calculationMode = mode;
    if (mode == 0 || mode == 1) {
        ApplyModeControls(mode);
        LoadModeLibrary(mode, setWeights, true);
    }
    RakenneKuva.Invalidate();
    TulosKuvaPB.Invalidate();
    RefreshStructure();
    if (page) PageControl1.SetActivePage(page);
}

// ---- Resizing ----

namespace {

// Four buttons across a bar: three of a width w, the last one and a half times as wide.
void SpreadButtons(int barWidth, platform::Control& b1, platform::Control& b2, platform::Control& b3,
                   platform::Control& b4) {
    if (barWidth <= 150) return;
    const int w = (barWidth - 16) * 2 / 9;
    b1.SetLeft(4);
    b1.SetWidth(w);
    b2.SetLeft(w + 6);
    b2.SetWidth(w);
    b3.SetLeft(2 * w + 8);
    b3.SetWidth(w);
    b4.SetLeft(3 * w + 12);
    b4.SetWidth(w * 3 / 2);
}

}  // namespace

void Tuusilampoform::Panel3Resize() { SpreadButtons(Panel3.Width(), LisaaKerros, MuutaKerros, PoistaKerros, PintaVastus); }

void Tuusilampoform::Panel6Resize() { SpreadButtons(Panel6.Width(), LisaaLjaK, MuutaLjaK, PoistaLjaK, HaeFromDB); }

void Tuusilampoform::Panel11Resize() {
    const int w = Panel11.Width();
    if (KaudenNimiE.Left() + 40 < w && w > 40) KaudenNimiE.SetWidth(w - KaudenNimiE.Left() - 8);
}

// Neither the data grid nor the layer grid may crowd out the cross-section.
void Tuusilampoform::Panel4Resize() {
    const int w = Panel4.Width();
    const int h = Panel4.Height();
    // A panel not laid out yet (the window is being built) says nothing about the grids.
    if (w < 100 || h < 100) return;
    if (TietojenPaikka.Width() > 0.9 * w) TietojenPaikka.SetWidth(w / 2);
    if (KerrosTaulukko.Height() > 0.9 * h) KerrosTaulukko.SetHeight(h / 2);
}

void Tuusilampoform::Panel7Resize() {
    const int w = Panel7.Width();
    if (w <= 100) return;
    if (LisatietoGrid.ColWidths(0) + 5 >= w) {
        LisatietoGrid.SetColWidths(0, w / 2);
        LisatietoGrid.SetColWidths(1, w / 2 - 6);
        return;
    }
    if (w > 220) LisatietoGrid.SetColWidths(0, 200);
    // Less the grid's frame, so that no scroll bar hides the texts.
    LisatietoGrid.SetColWidths(1, w - LisatietoGrid.ColWidths(0) - 6);
}

// ---- Output ----

int Tuusilampoform::AskReportChoice() {
    if (MitalasketaanCB.ItemIndex() <= 0) return 0;
    int choice = 1;
    platform::Form::New<TTulValDlg>(this, &choice, data_.get())->ShowModal();
    return choice;
}

void Tuusilampoform::PrintReport(bool preview) {
    KAIKKI_data& d = *data_;
    if (!ShowIfRefused(StoreProjectTexts(d, LisatietoGrid, LTmuutaMemo), Text(2001, 5))) return;
    if (!PreconditionMet()) return;
    const int choice = AskReportChoice();
    if (choice == 0) {
        TQuickReport2 report;
        report.Fill(&d);
        if (preview) report.Preview(this);
        else report.Print();
    } else if (choice >= 1 && choice <= d.cases->count) {
        // No node is marked in a printed picture.
        const int node = d.structure->selectedNode;
        d.structure->selectedNode = -1;
        d.cases->currentCase = choice - 1;
        TQuickReport1 report;
        report.Fill(&d);
        if (preview) report.Preview(this);
        else report.Print();
        d.structure->selectedNode = node;
    }
}

void Tuusilampoform::Tekstitiedostoon1Click() {
    KAIKKI_data& d = *data_;
    if (!ShowIfRefused(StoreProjectTexts(d, LisatietoGrid, LTmuutaMemo), Text(2001, 5))) return;
    if (!PreconditionMet()) return;
    const int choice = AskReportChoice();
    if (choice < 0 || choice > d.cases->count) return;
    platform::FileDialogRequest request;
    request.fileName = "*.TXT";
    request.filter = Text(2001, 15);
    request.filterIndex = 1;
    request.title = Text(2001, 16);
    request.defaultExt = "txt";
    if (!platform::Services().FileDialogs().Save(request)) return;
    int r = 0;
    if (choice == 0) {
        r = WriteUValueTextReport(request.fileName, d);
    } else {
        d.cases->currentCase = choice - 1;
        r = WriteCondensationTextReport(request.fileName, d);
    }
    // A report that was not written opens no editor.
    if (r != 0) {
        ShowSaveError(request.fileName, LastWriteError(), r < 0 ? r : -1);
        return;
    }
    platform::Services().Shell().OpenDocument(request.fileName);
}

void Tuusilampoform::DrawChartInto(platform::Canvas& canvas, int width, int height) {
    // White behind the chart in a picture or on the clipboard.
    chart_->background = platform::colors::kWhite;
    DrawEnergyChart(*chart_, canvas, {0, 0, width, height});
}

// The current result view as the picture box shows it, without a marked node.
std::unique_ptr<platform::Bitmap> Tuusilampoform::ResultBitmap(int colour) {
    KAIKKI_data& d = *data_;
    const int node = d.structure->selectedNode;
    d.structure->selectedNode = -1;
    auto bitmap = std::make_unique<platform::Bitmap>(std::max(1, TulosKuvaPB.ClientWidth()),
                                                     std::max(1, TulosKuvaPB.ClientHeight()));
    DrawResultPicture(bitmap->GetCanvas(), d, KuvanSisaltoCB.ItemIndex(), 0, 0, bitmap->Width() - 1,
                      bitmap->Height() - 1, colour);
    d.structure->selectedNode = node;
    return bitmap;
}

void Tuusilampoform::Kuvatiedostoon1Click() {
    KAIKKI_data& d = *data_;
    platform::FileDialogRequest request;
    request.filterIndex = 1;
    request.title = Text(2001, 20);
    const bool chart = KuvanSisaltoCB.ItemIndex() == kChartView;
    if (chart) {
        request.fileName = "*.WMF";
        request.filter = Text(2001, 18);
        request.defaultExt = "wmf";
    } else {
        request.fileName = "*.BMP";
        request.filter = Text(2001, 19);
        request.defaultExt = "bmp";
    }
    if (!platform::Services().FileDialogs().Save(request)) return;
    const std::string& path = request.fileName;
    int r = 0;
    if (chart) {
        const int w = std::max(1, Chart1.Width());
        const int h = std::max(1, Chart1.Height());
        platform::Metafile picture(w, h);
        DrawChartInto(picture.GetCanvas(), w, h);
        if (HasExtension(path, ".wmf")) {
            r = picture.SaveAsWmf(path);
        } else if (HasExtension(path, ".emf")) {
            r = picture.SaveToFile(path);
        } else {
            // The chart is a drawing: it is written only as one of the two metafile kinds.
            ShowFileError("Kaaviota ei tallennettu:\n" + path +
                          "\n\nKaavio tallennetaan metatiedostoksi: tiedoston nimen on p\xE4\xE4tytt\xE4v\xE4 "
                          "\".wmf\" tai \".emf\".");
            return;
        }
    } else {
        if (d.structure->count == 0) return;
        const auto bitmap = ResultBitmap(1);
        r = bitmap->SaveToFile(path);
    }
    // The picture writers go through the safe writer, which keeps the reason of a failure.
    if (r != 0) ShowSaveError(path, platform::LastWriteError(), r < 0 ? r : -1);
}

void Tuusilampoform::CopyResultPictureToClipboard(int colour) {
    KAIKKI_data& d = *data_;
    if (KuvanSisaltoCB.ItemIndex() == kChartView) {
        const int w = std::max(1, Chart1.Width());
        const int h = std::max(1, Chart1.Height());
        const platform::ClipboardPicture picture =
            platform::MakeClipboardPicture(w, h, [&](platform::Canvas& c) { DrawChartInto(c, w, h); });
        platform::Services().Clipboard().SetPicture(ClipImageOf(picture.image), picture.svg.toStdString());
        return;
    }
    if (d.structure->count == 0) return;
    platform::Services().Clipboard().SetImage(ClipImageOf(ResultBitmap(colour)->Image()));
}

void Tuusilampoform::Ohje1Click() {
    const std::string folder = data_->ProgramFolder();
    const std::string name = Text(3101, 1);
    const std::string file = folder.empty() ? name : platform::JoinPath(folder, name);
    // A manual that is missing is named, as one no viewer opens.
    platform::OpenHelpDocument(file);
}

// ---- Dragging and keys ----

// A row dropped with Control held is copied to the drop row, otherwise moved there. Only what is
// held at the drop counts: a Control key released outside the window leaves nothing behind.
void Tuusilampoform::KerrosTaulukkoRowMoved(int from, int to) {
    KAIKKI_data& d = *data_;
    TKerrosVektori& s = *d.structure;
    const int last = s.count - 1;
    const int a = from - 1;
    const int b = std::min(to - 1, last);
    bool full = false;
    if (a >= 0 && a <= last && b >= 0) {
        d.copyLayerOnMove = KerrosTaulukko.DropShift().ctrl ? 1 : 0;
        // A structure that holds all the layers a project keeps takes no copy.
        full = d.copyLayerOnMove && s.count >= TKerrosVektori::kMaxLayers;
        if (!full) vaskila::MoveLayer(s, a, b, d.copyLayerOnMove == 1);
        d.copyLayerOnMove = 0;
    }
    FillKerrosGrid(KerrosTaulukko, d);
    RefreshStructure();
    if (full) ShowLimitReached(LayerLimitMessage());
}

void Tuusilampoform::LjaKtaulukkoRowMoved(int from, int to) {
    KAIKKI_data& d = *data_;
    TLjaKvektori& c = *d.cases;
    const int last = c.count - 1;
    const int a = from - 1;
    const int b = std::min(to - 1, last);
    bool full = false;
    if (a >= 0 && a <= last && b >= 0) {
        d.copyCaseOnMove = LjaKtaulukko.DropShift().ctrl ? 1 : 0;
        full = d.copyCaseOnMove && c.count >= TLjaKvektori::kMaxCases;
        if (!full) vaskila::MoveCase(c, a, b, d.copyCaseOnMove == 1);
        d.copyCaseOnMove = 0;
    }
    FillLjaKGrid(this, LjaKtaulukko, d);
    RefreshResults();
    if (full) ShowLimitReached(CaseLimitMessage());
}

// Delete removes a layer or a climate case only when its grid itself has the focus: never while
// the set name or a cell is being typed in.
void Tuusilampoform::FormKeyDown(int& key, platform::Shift) {
    if (key != platform::VkDelete) return;
    if (PageControl1.ActivePage() == &TabSheet1 && KerrosTaulukko.Focused()) {
        key = 0;
        PoistaKerrosClick();
    } else if (PageControl1.ActivePage() == &TabSheet2 && LjaKtaulukko.Focused()) {
        key = 0;
        PoistaLjaKClick();
    }
}

void Tuusilampoform::FormKeyUp(int& key, platform::Shift) {
    if (key != platform::VkControl) return;
    data_->copyLayerOnMove = 0;
    data_->copyCaseOnMove = 0;
}
