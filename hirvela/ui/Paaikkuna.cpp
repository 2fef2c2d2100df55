/*
 * Builds and runs the main window of the timber program. The constructor lays out the structure,
 * load, design, results and printout pages and binds every control event to a member handler, and
 * FormShow, on its first run, opens a project named on the command line. Every handler works on
 * the one HIRVELA_data document held in Data: the structure and load pages edit it through their
 * trees, and a change to the design, results or printout page first solves the calculation model
 * with SolveModel and then rebuilds that page from the document. The updating_ flag is raised
 * while code sets controls itself, so their change handlers neither write back nor rerun the
 * design. Unsaved work is found by comparing the document's project file text with the copy
 * KeepSavedState took after the last open, save or new model.
 */
#include "hirvela/ui/Paaikkuna.h"

#include "common/TextRoutines.h"
#include "hirvela/analysis/Laskentamallisivu.h"
#include "hirvela/analysis/ModelEdits.h"
#include "hirvela/ui/Geometriasivu.h"
#include "hirvela/ui/HirvelaHelp.h"
#include "hirvela/ui/Ktjakywnd.h"
#include "hirvela/ui/Kuormasivu.h"
#include "hirvela/ui/Mitasewnd.h"
#include "hirvela/ui/Mitoitussivu.h"
#include "hirvela/ui/PrintoutTabs.h"
#include "hirvela/ui/Profiilitwnd.h"
#include "hirvela/ui/Projektitiedotwnd.h"
#include "hirvela/ui/RakenneKuvat.h"
#include "hirvela/ui/TextFormat.h"
#include "hirvela/ui/Tuloksetsivu.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/ClipboardPicture.h"
#include "platform/graphics/Metafile.h"
#include "platform/core/StringList.h"
#include "platform/richtext/RichTextQt.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/services/Services.h"
#include "platform/services/WaitCursor.h"
#include "platform/ui/Application.h"

#include <QColor>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <QFont>
#include <QPainter>
#include <QPixmap>

namespace {

using platform::MessageButtons;
using platform::MessageIcon;

// Shows text with a single OK button and the information icon; ErrorBox below differs only in its
// icon.
void Box(const std::string& text, const std::string& caption) {
    platform::Services().Messages().Show(text, caption, MessageButtons::Ok, MessageIcon::Information);
}

// Asked before "Uusi malli" or "Avaa..." replaces a project that has changed since it was last
// opened or saved.
constexpr const char* kUnsavedChangesQuestion =
    "Mallissa on tallentamattomia muutoksia, jotka menetetään. Haluatko jatkaa?";

void ErrorBox(const std::string& text, const std::string& caption) {
    platform::Services().Messages().Show(text, caption, MessageButtons::Ok, MessageIcon::Error);
}

// A save that failed: the writers keep the old file whole, and the user is told which file, why,
// and whether an earlier file of that name is still there as it was.
void NotWritten(const std::string& path) { ErrorBox(platform::WriteFailureMessage(path), "VIRHE"); }

// A save that wrote nothing: a field of the model its rule refuses, or the file that could not be
// written.
void NotSaved(const HIRVELA_data& data, const std::string& path) {
    // With no refused field named, the failure was the write itself, so the general write-failure
    // text for the path is shown instead.
    if (data.saveProblem.empty()) return NotWritten(path);
    ErrorBox("Projektia ei tallennettu tiedostoon\n" + path + "\n\n" + data.saveProblem, "VIRHE");
}

// The logo of the top bar: the program's name on a band of wood colour with a beam and its two
// supports drawn underneath.
QPixmap DrawLogo() {
    // A 150 by 34 pixel band. The name is centred in the top 22 rows, the beam is a 4-pixel bar
    // from x 16 to 133 just under it, and each support is a triangle whose tip touches the beam's
    // underside at x 22 or x 128 and whose base lies on the bottom row.
    QPixmap pixmap(150, 34);
    pixmap.fill(QColor(0xF2, 0xE3, 0xC6));
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0x6B, 0x45, 0x1E));
    QFont font("DejaVu Sans", 11, QFont::Bold);
    p.setFont(font);
    p.drawText(QRect(0, 0, 150, 22), Qt::AlignCenter, "HIRVELA 2.0");
    p.fillRect(QRect(16, 23, 118, 4), QColor(0xB0, 0x7A, 0x3C));
    const QPoint left[3] = {QPoint(22, 27), QPoint(17, 33), QPoint(27, 33)};
    const QPoint right[3] = {QPoint(128, 27), QPoint(123, 33), QPoint(133, 33)};
    p.setBrush(QColor(0x6B, 0x45, 0x1E));
    p.drawPolygon(left, 3);
    p.drawPolygon(right, 3);
    return pixmap;
}

}  // namespace

// The first two command line parameters are kept before anything is built, but the file named by
// the first is only opened in FormShow, once the window is shown. The document is made from the
// program's path, which later gives the folder of the tree images and the fallback start folder of
// the file dialogs.
TpaaikkunaFRM::TpaaikkunaFRM(platform::Form* owner) : Form(owner) {
    platform::Application& app = platform::App();
    if (app.ParamCount() >= 1) CommandLineFile = app.ParamStr(1);
    if (app.ParamCount() >= 2) CommandLineArg2 = app.ParamStr(2);
    Data = std::make_unique<HIRVELA_data>(app.ExeName());

    // The frame is sized and docked first, each page is built and bound next, and the form's own
    // events last; FormCreate then registers the hint handler.
    SetCaption(kTitle);
    SetClientSize(1280, 760);
    SetWindowState(platform::WindowState::Maximized);
    StatusBar1.SetAlign(platform::Dock::Bottom);
    StatusBar1.SetSimplePanel(true);
    Panel1.SetAlign(platform::Dock::Top);
    Panel1.SetHeight(42);
    Label1.SetBounds(10, 13, 110, 18);
    LaskentaNormiCB.SetBounds(125, 9, 290, 24);
    Image1.SetAlign(platform::Dock::Right);
    Image1.SetWidth(160);
    Image1.SetCenter(true);
    Image1.SetPixmap(DrawLogo());
    PageControl1.SetAlign(platform::Dock::Client);
    BuildStructurePage();
    BuildLoadPage();
    BuildDesignPage();
    BuildResultsPage();
    BuildPrintoutPage();

    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
    PageControl1.OnChange = [this] { PageControl1Change(); };
    LaskentaNormiCB.OnChange = [this] { LaskentaNormiCBChange(); };
    Uusimalli1.OnClick = [this] { Uusimalli1Click(); };
    Avaa1.OnClick = [this] { Avaa1Click(); };
    Tallenna1.OnClick = [this] { Tallenna1Click(); };
    Tallennanimell1.OnClick = [this] { Tallennanimell1Click(); };
    Lopeta1.OnClick = [this] { Lopeta1Click(); };
    Ohje1.OnClick = [this] { Ohje1Click(); };
    Poikkileikkaukset1.OnClick = [this] { Poikkileikkaukset1Click(); };
    FormCreate();
}

// The caller passes a temporary that ends with this call, so the lambdas capture the copy p
// instead. Its control references and member pointers name members of this form, so they stay
// valid for as long as the form does.
void TpaaikkunaFRM::BindTreePage(const TreePage& page) {
    const TreePage p = page;
    page.picture.OnPaint = [this, p](platform::PaintSurface& s) { (this->*p.paint)(s); };
    page.add.OnClick = [this, p] { (this->*p.addClick)(); };
    page.remove.OnClick = [this, p] { (this->*p.removeClick)(); };
    page.change.OnClick = [this, p] { (this->*p.changeClick)(); };
    page.tree.OnDblClick = [this, p] { (this->*p.treeDblClick)(); };
    page.tree.OnChange = [this, p](platform::TreeNode* n) { (this->*p.treeChange)(n); };
    page.tree.OnKeyDown = [this, p](int& key, platform::Shift s) { (this->*p.treeKeyDown)(key, s); };
    page.picture.OnMouseMove = [this, p](platform::Shift s, int x, int y) { (this->*p.mouseMove)(s, x, y); };
    page.picture.OnClick = [this, p] { (this->*p.pictureClick)(); };
    page.picture.OnDblClick = [this, p] { (this->*p.pictureDblClick)(); };
}

// The structure page: the tree of supports and hinges beside the member's picture.
void TpaaikkunaFRM::BuildStructurePage() {
    // The column starts 330 pixels wide; Panel4Resize later stretches the buttons and tree to
    // whatever width and height the panel gets.
    Panel4.SetAlign(platform::Dock::Left);
    Panel4.SetWidth(330);
    LisaaNappi_rakenne.SetBounds(8, 8, 150, 27);
    PoistaNappi_rakenne.SetBounds(166, 8, 150, 27);
    MuutaNappi_rakenne.SetBounds(8, 40, 310, 27);
    GeometriaPuu.SetBounds(8, 74, 310, 500);
    GeometriaPuu.SetReadOnly(true);
    // The tree's icons come with the installation; a strip that cannot be read is told at start.
    const std::string treeImages = platform::JoinPath(platform::FolderOf(Data->programPath), kTreeImageFile);
    // AddStrip answers below zero when the strip cannot be read. The message waits in
    // readProblems, and FormShow shows it through ShowReadProblems once the window is up.
    if (ImageList1.AddStrip(treeImages) < 0)
        Data->readProblems.push_back(platform::ReadFailureMessage(treeImages, "Tiedosto ei ole kuva, jonka ohjelma osaa lukea."));
    GeometriaPuu.SetImages(&ImageList1);
    ProjektiInfoBTN.SetBounds(8, 580, 150, 27);
    Panel5.SetAlign(platform::Dock::Client);
    Panel13.SetAlign(platform::Dock::Top);
    Panel13.SetHeight(24);
    Panel13.SetBevel(platform::Bevel::Lowered);
    PaintBox1.SetAlign(platform::Dock::Client);
    PaintBox1.SetColor(0xFFFFFF);
    PaintBox1.SetCursor(platform::Cursor::Cross);

    // Both tree pages are bound through BindTreePage: the same ten events, each routed to this
    // page's own handler.
    BindTreePage({PaintBox1, LisaaNappi_rakenne, PoistaNappi_rakenne, MuutaNappi_rakenne, GeometriaPuu,
                  &TpaaikkunaFRM::PaintBox1Paint, &TpaaikkunaFRM::LisaaNappi_rakenneClick,
                  &TpaaikkunaFRM::PoistaNappi_rakenneClick, &TpaaikkunaFRM::MuutaNappi_rakenneClick,
                  &TpaaikkunaFRM::GeometriaPuuDblClick, &TpaaikkunaFRM::GeometriaPuuChange,
                  &TpaaikkunaFRM::GeometriaPuuKeyDown, &TpaaikkunaFRM::PaintBox1MouseMove,
                  &TpaaikkunaFRM::PaintBox1Click, &TpaaikkunaFRM::PaintBox1DblClick});
    ProjektiInfoBTN.OnClick = [this] { ProjektiInfoBTNClick(); };
    PaintBox1.SetPopupMenu(&RakenneKuvaMenu);
    Kuvaleikepydlle3.OnClick = [this] { Kuvaleikepydlle3Click(); };
    Kuvatiedostoon3.OnClick = [this] { Kuvatiedostoon3Click(); };
    Panel4.OnResize = [this] { Panel4Resize(); };
    // Panel5 and Panel10 both resize through Layout, which places the load page's top bar.
    Panel5.OnResize = [this] { Layout(); };
}

// The load page: the load cases and the tree of loads beside their picture.
void TpaaikkunaFRM::BuildLoadPage() {
    Panel9.SetAlign(platform::Dock::Left);
    Panel9.SetWidth(330);
    Label2.SetBounds(8, 8, 310, 18);
    CBktapaukset.SetBounds(8, 28, 310, 24);
    LisaaNappi_kuorma.SetBounds(8, 58, 150, 27);
    PoistaNappi_kuorma.SetBounds(166, 58, 150, 27);
    MuutaNappi_kuorma.SetBounds(8, 90, 310, 27);
    KuormaPuu.SetBounds(8, 124, 310, 450);
    KuormaPuu.SetReadOnly(true);
    Panel10.SetAlign(platform::Dock::Client);
    Panel11.SetAlign(platform::Dock::Top);
    Panel11.SetHeight(34);
    KTjaKYnappi.SetBounds(5, 4, 250, 26);
    // All three visibility buttons start down, so every kind of load is drawn at first; AllowAllUp
    // lets a button be raised while no other is down.
    for (platform::SpeedButton* b : {&SBpistekuormatONOFF, &SBviivakuormatONOFF, &SBpintakuormatONOFF}) {
        b->SetBounds(0, 4, 26, 26);
        b->SetAllowAllUp(true);
        b->SetDown(true);
    }
    // Each visibility button is a toggle of its own.
    SBpistekuormatONOFF.SetGroupIndex(1);
    SBviivakuormatONOFF.SetGroupIndex(2);
    SBpintakuormatONOFF.SetGroupIndex(3);
    SBpistekuormatONOFF.SetHint("Pistekuormat näkyvissä|Pistekuormat näkyvissä / piilossa");
    SBviivakuormatONOFF.SetHint("Viivakuormat näkyvissä|Viivakuormat näkyvissä / piilossa");
    SBpintakuormatONOFF.SetHint("Pintakuormat näkyvissä|Pintakuormat näkyvissä / piilossa");
    Panel14.SetAlign(platform::Dock::Right);
    Panel14.SetWidth(150);
    Panel14.SetBevel(platform::Bevel::Lowered);
    PaintBox2.SetAlign(platform::Dock::Client);
    PaintBox2.SetColor(0xFFFFFF);
    PaintBox2.SetCursor(platform::Cursor::Cross);

    BindTreePage({PaintBox2, LisaaNappi_kuorma, PoistaNappi_kuorma, MuutaNappi_kuorma, KuormaPuu,
                  &TpaaikkunaFRM::PaintBox2Paint, &TpaaikkunaFRM::LisaaNappi_kuormaClick,
                  &TpaaikkunaFRM::PoistaNappi_kuormaClick, &TpaaikkunaFRM::MuutaNappi_kuormaClick,
                  &TpaaikkunaFRM::KuormaPuuDblClick, &TpaaikkunaFRM::KuormaPuuChange, &TpaaikkunaFRM::KuormaPuuKeyDown,
                  &TpaaikkunaFRM::PaintBox2MouseMove, &TpaaikkunaFRM::PaintBox2Click, &TpaaikkunaFRM::PaintBox2DblClick});
    CBktapaukset.OnChange = [this] { CBktapauksetChange(); };
    SBpistekuormatONOFF.OnClick = [this] { SBpistekuormatONOFFClick(); };
    SBviivakuormatONOFF.OnClick = [this] { SBviivakuormatONOFFClick(); };
    SBpintakuormatONOFF.OnClick = [this] { SBpintakuormatONOFFClick(); };
    KTjaKYnappi.OnClick = [this] { KTjaKYnappiClick(); };
    PaintBox2.SetPopupMenu(&KuormaKuvaMenu);
    Kuvaleikepydlle2.OnClick = [this] { Kuvaleikepydlle2Click(); };
    Kuvatiedostoon2.OnClick = [this] { Kuvatiedostoon2Click(); };
    Panel9.OnResize = [this] { Panel9Resize(); };
    Panel11.OnResize = [this] { Panel11Resize(); };
    Panel10.OnResize = [this] { Layout(); };
}

// The design page: material, section and the checks with their lights.
void TpaaikkunaFRM::BuildDesignPage() {
    Panel16.SetAlign(platform::Dock::Left);
    Panel16.SetWidth(340);
    Panel18.SetAlign(platform::Dock::Top);
    Panel18.SetHeight(104);
    Label3.SetBounds(4, 4, 300, 18);
    MateriaaliCB_mitoitus.SetBounds(4, 22, 330, 24);
    Label4.SetBounds(4, 52, 300, 18);
    KosteusL_mitoitus.SetBounds(4, 70, 330, 24);
    Panel19.SetAlign(platform::Dock::Bottom);
    Panel19.SetHeight(70);
    EtsiBTN_mitoitus.SetBounds(4, 4, 330, 27);
    EdellinenBTN_mitoitus.SetBounds(4, 36, 163, 27);
    SeuraavaBTN_mitoitus.SetBounds(172, 36, 163, 27);
    Panel17.SetAlign(platform::Dock::Client);
    // The section list starts 88 pixels down: Panel17Resize gives it the panel height less 92.
    Label5.SetBounds(4, 2, 300, 18);
    PLkirjastoBTN_mitoitus.SetBounds(4, 19, 330, 26);
    Label6.SetBounds(4, 46, 300, 18);
    PLlistaCB_mitoitus.SetBounds(4, 62, 330, 24);
    PLtiedot_mitoitus.SetBounds(4, 88, 330, 200);
    Panel20.SetAlign(platform::Dock::Client);
    Panel21.SetAlign(platform::Dock::Top);
    Panel21.SetHeight(124);
    // The four checks stand in rows 29 pixels apart from y 6 (6, 35, 64, 93). Buckling and lateral
    // buckling are indented to x 24 because they are only enabled while the stress checks are on;
    // each row's settings button stands at x 300 at the same height.
    int y = 6;
    for (platform::CheckBox* c : {&JannitysCheck, &NurjahdusCheck, &KiepahdusCheck, &SiirtymaCheck}) {
        c->SetBounds(c == &NurjahdusCheck || c == &KiepahdusCheck ? 24 : 8, y, 280, 24);
        y += 29;
    }
    y = 6;
    for (platform::Button* b : {&JannAseBTN, &NurjAseBTN, &KiepAseBTN, &SiirAseBTN}) {
        b->SetBounds(300, y, 110, 25);
        y += 29;
    }
    Panel22.SetAlign(platform::Dock::Top);
    Panel22.SetHeight(36);
    InfoOnOffBTN.SetBounds(6, 5, 40, 26);
    // Group 11 with AllowAllUp makes the information button a toggle of its own; the two tree
    // buttons share group 12, so pressing one raises the other.
    InfoOnOffBTN.SetGroupIndex(11);
    InfoOnOffBTN.SetAllowAllUp(true);
    InfoOnOffBTN.SetHint("Lisätiedot|Lisätiedot mitoituspuussa päälle / pois");
    KaikkiAukiBTN.SetBounds(52, 5, 26, 26);
    KaikkiKiinniBTN.SetBounds(80, 5, 26, 26);
    KaikkiAukiBTN.SetGroupIndex(12);
    KaikkiKiinniBTN.SetGroupIndex(12);
    KaikkiAukiBTN.SetHint("Kaikki auki|Mitoituspuun kaikki haarat auki");
    KaikkiKiinniBTN.SetHint("Kaikki kiinni|Mitoituspuun haarat kiinni");
    TotalValoImage.SetBounds(120, 6, 24, 24);
    TotalValoImage.SetCenter(true);
    TotalKALabel.SetBounds(152, 9, 400, 20);
    // The total utilisation label keeps its own font, only made bold.
    platform::FontSpec bold = TotalKALabel.Font();
    bold.bold = true;
    TotalKALabel.SetFont(bold);
    Panel33.SetAlign(platform::Dock::Client);
    MitoitusTulokset.SetAlign(platform::Dock::Client);
    MitoitusTulokset.SetReadOnly(true);
    // The design tree's lights and the total light are drawn into their image lists here;
    // SetTotalLight(-1) shows the "none" light until the first design run.
    AddDesignLights(&ValotImageList);
    AddTotalLights(&TotalValoImageList);
    MitoitusTulokset.SetImages(&ValotImageList);
    SetTotalLight(-1);

    MateriaaliCB_mitoitus.OnChange = [this] { MateriaaliCB_mitoitusChange(); };
    KosteusL_mitoitus.OnChange = [this] { KosteusL_mitoitusChange(); };
    PLlistaCB_mitoitus.OnChange = [this] { PLlistaCB_mitoitusChange(); };
    SeuraavaBTN_mitoitus.OnClick = [this] { SeuraavaBTN_mitoitusClick(); };
    EdellinenBTN_mitoitus.OnClick = [this] { EdellinenBTN_mitoitusClick(); };
    EtsiBTN_mitoitus.OnClick = [this] { EtsiBTN_mitoitusClick(); };
    JannitysCheck.OnClick = [this] { JannitysCheckClick(); };
    NurjahdusCheck.OnClick = [this] { NurjahdusCheckClick(); };
    KiepahdusCheck.OnClick = [this] { KiepahdusCheckClick(); };
    SiirtymaCheck.OnClick = [this] { SiirtymaCheckClick(); };
    JannAseBTN.OnClick = [this] { JannAseBTNClick(); };
    NurjAseBTN.OnClick = [this] { NurjAseBTNClick(); };
    KiepAseBTN.OnClick = [this] { KiepAseBTNClick(); };
    SiirAseBTN.OnClick = [this] { SiirAseBTNClick(); };
    InfoOnOffBTN.OnClick = [this] { InfoOnOffBTNClick(); };
    KaikkiAukiBTN.OnClick = [this] { KaikkiAukiBTNClick(); };
    KaikkiKiinniBTN.OnClick = [this] { KaikkiKiinniBTNClick(); };
    PLkirjastoBTN_mitoitus.OnClick = [this] { PLkirjastoBTN_mitoitusClick(); };
    Panel17.OnResize = [this] { Panel17Resize(); };
    Panel18.OnResize = [this] { Panel18Resize(); };
    Panel19.OnResize = [this] { Panel19Resize(); };
    Panel21.OnResize = [this] { Panel21Resize(); };
}

// The results page: the result picture, its table and the calculation texts.
void TpaaikkunaFRM::BuildResultsPage() {
    Panel26.SetAlign(platform::Dock::Top);
    Panel26.SetHeight(62);
    Label7.SetBounds(8, 4, 260, 18);
    TuloslajiCB.SetBounds(8, 24, 260, 24);
    Label8.SetBounds(290, 4, 420, 18);
    KTorKYCB.SetBounds(290, 24, 420, 24);
    Image2.SetBounds(724, 2, 58, 58);
    Image2.SetCenter(true);
    // The axes picture is drawn once at 58 by 58, the size of Image2, and never redrawn.
    Image2.SetPixmap(QPixmap::fromImage(SectionAxesPicture(58, 58)));
    Panel27.SetAlign(platform::Dock::Right);
    Panel27.SetWidth(420);
    Panel29.SetAlign(platform::Dock::Top);
    Panel29.SetHeight(58);
    TulosMaksimiRB.SetBounds(8, 4, 300, 24);
    TulosAllRB.SetBounds(8, 30, 300, 24);
    TulosTaulukkoRE.SetAlign(platform::Dock::Client);
    TulosTaulukkoRE.SetReadOnly(true);
    TulosTaulukkoRE.SetWordWrap(false);
    platform::FontSpec tableFont = TulosTaulukkoRE.Font();
    tableFont.sizePt = 8;
    TulosTaulukkoRE.SetFont(tableFont);
    Panel25.SetAlign(platform::Dock::Client);
    Panel23.SetAlign(platform::Dock::Left);
    Panel23.SetWidth(400);
    // Panel23 holds the reaction picture and starts hidden; RefreshResultPage shows it or the
    // diagram panels, Panel24 and Panel29, depending on the chosen quantity.
    Panel23.SetVisible(false);
    TuloskuvaPB.SetAlign(platform::Dock::Client);
    TuloskuvaPB.SetColor(0xFFFFFF);
    Panel24.SetAlign(platform::Dock::Client);
    KayratPB.SetAlign(platform::Dock::Client);
    KayratPB.SetColor(0xFFFFFF);
    MakeResultChart(KayratChart);

    InputMemo.SetAlign(platform::Dock::Left);
    InputMemo.SetWidth(600);
    OutputMemo.SetAlign(platform::Dock::Client);
    LahtotiedostoMEMO.SetAlign(platform::Dock::Client);
    // The three text memos only show text the program writes: read-only, unwrapped, with both
    // scroll bars.
    for (platform::Memo* m : {&InputMemo, &OutputMemo, &LahtotiedostoMEMO}) {
        m->SetReadOnly(true);
        m->SetWordWrap(false);
        m->SetScrollBars(true, true);
    }

    TuloslajiCB.OnChange = [this] { TuloslajiCBChange(); };
    KTorKYCB.OnChange = [this] { KTorKYCBChange(); };
    TulosMaksimiRB.OnClick = [this] { TulosMaksimiRBClick(); };
    TulosAllRB.OnClick = [this] { TulosAllRBClick(); };
    KayratPB.OnPaint = [this](platform::PaintSurface& s) { PaintResultChart(KayratChart, s); };
    TuloskuvaPB.OnPaint = [this](platform::PaintSurface& s) { TuloskuvaPBPaint(s); };
    Panel23.OnResize = [this] { Panel23Resize(); };
    Panel25.OnResize = [this] { Panel25Resize(); };
    KayratPB.SetPopupMenu(&TulosKuvaMenu);
    TuloskuvaPB.SetPopupMenu(&TulosKuvaMenu);
    Kuvaleikepydlle1.OnClick = [this] { Kuvaleikepydlle1Click(); };
    Kuvatiedostoon1.OnClick = [this] { Kuvatiedostoon1Click(); };
}

// The printout page: the parts to print and the printout itself.
void TpaaikkunaFRM::BuildPrintoutPage() {
    Panel30.SetAlign(platform::Dock::Left);
    Panel30.SetWidth(262);
    // Top-down in the order of the printout's parts; the two extras of the design part stand
    // under it, indented.
    int y = 8;
    // All eight boxes share one handler, which reads every box at once. Rows are 26 pixels apart
    // from y 8, so after the loop y is 216, and the font and save buttons stand at 228 and 260.
    for (platform::CheckBox* c : {&TulosPrint0CBOX, &TulosPrint1CBOX, &TulosPrint2CBOX, &TulosPrint4CBOX,
                                  &TulosPrint5CBOX, &TulosPrint3CBOX, &TulosPrint31CBOX, &TulosPrint32CBOX}) {
        c->SetBounds(c == &TulosPrint31CBOX || c == &TulosPrint32CBOX ? 28 : 8, y, 226, 24);
        c->OnClick = [this] { TulosPrint0CBOXClick(); };
        y += 26;
    }
    TulosFontBTN.SetBounds(8, y + 12, 246, 27);
    TallennaTulosBTN.SetBounds(8, y + 44, 246, 27);
    // The five part edits stay hidden: BuildPrintout writes each part into one of them and copies
    // the chosen parts into TulosRichEditAll.
    for (platform::RichEdit* e : {&TulosRichEdit0, &TulosRichEdit1, &TulosRichEdit2, &TulosRichEdit3, &TulosRichEdit4})
        e->SetVisible(false);
    TulosRichEditAll.SetAlign(platform::Dock::Client);
    TulosRichEditAll.SetWordWrap(false);
    // Small enough that the values of the load and reaction tables keep to their tab stops.
    platform::FontSpec printFont = TulosRichEditAll.Font();
    printFont.sizePt = 8;
    TulosRichEditAll.SetFont(printFont);
    TulosFontBTN.OnClick = [this] { TulosFontBTNClick(); };
    TallennaTulosBTN.OnClick = [this] { TallennaTulosBTNClick(); };
}

TpaaikkunaFRM::~TpaaikkunaFRM() {
    // The trees stop referring to the image lists, and the hint handler, whose lambda captures
    // this, is dropped before the form's members are destroyed.
    GeometriaPuu.SetImages(nullptr);
    MitoitusTulokset.SetImages(nullptr);
    platform::App().DropHintHandler(this);
}

void TpaaikkunaFRM::FormCreate() {
    // The handler runs ShowHint whenever the application's hint changes, which keeps the status
    // bar's text in step with the control under the mouse.
    platform::App().SetHintHandler(this, [this] { ShowHint(); });
}

void TpaaikkunaFRM::ShowHint() {
    // The hints are written as a short and a long text joined by "|"; the status bar gets what
    // LongHint takes from the application's current hint.
    StatusBar1.SetSimpleText(platform::Application::LongHint(platform::App().Hint()));
}

void TpaaikkunaFRM::SetTitle(const char* fileName) {
    // A null or empty name shows the bare title, as after a new model; any other name is passed
    // through ShortenPathForDisplay with a limit of 50 and then follows the title after " - ".
    if (fileName == nullptr || fileName[0] == '\0') {
        SetCaption(kTitle);
        return;
    }
    std::string shown = fileName;
    ShortenPathForDisplay(shown, 50);
    SetCaption(std::string(kTitle) + " - " + shown);
}

void TpaaikkunaFRM::RefreshStructurePage() {
    // The tree and the picture both come from the document, so each structure edit is shown by
    // rebuilding the tree and repainting.
    FillStructureTree(this, &GeometriaPuu, Data.get());
    PaintBox1.Repaint();
}

void TpaaikkunaFRM::RefreshLoadPage() {
    // The case list, the load tree and the picture are all rebuilt from the document.
    FillLoadCaseCombo(this, &CBktapaukset, Data.get());
    FillLoadTree(this, &KuormaPuu, Data.get());
    PaintBox2.Repaint();
}

void TpaaikkunaFRM::FormShow() {
    // shown_ lets only the first showing set up the window and read the command-line file; any
    // later showing does nothing.
    if (shown_) return;
    shown_ = true;
    PageControl1.SetActivePage(&RakenneTAB);
    LastPage = &RakenneTAB;
    // The calculation-model and project-file tabs are hidden; their memos are still filled by
    // SolveModel and FillProjectFileMemo.
    LaskentamalliTAB.SetTabVisible(false);
    LahtotiedostoTAB.SetTabVisible(false);
    RefreshStructurePage();
    LaskentaNormiCB.Items().Clear();
    for (const char* name : kDesignCodeNames) LaskentaNormiCB.Items().Add(name);
    // The code is one-based in the document and zero-based in the list: code 2 is item 1.
    LaskentaNormiCB.SetItemIndex(Data->designCode - 1);
    // A project named on the command line: a name of three characters or fewer is passed over; any
    // other is read, and one that cannot be (missing, a folder, damaged) is named with why. The
    // title names the file only when it was read.
    if (CommandLineFile.size() > 3) {
        std::string message;
        // Load answers a code, and Opened tells whether the project was opened from it. A nonzero
        // code that still counts as opened means the project opened with something missing, and
        // message then names it.
        const int e = Data->Load(CommandLineFile.c_str(), &message);
        if (HIRVELA_data::Opened(e)) {
            SetTitle(CommandLineFile.c_str());
            FillProjectFileMemo();
        }
        // The window shows the project it holds before any box about it is shown over it.
        LaskentaNormiCB.SetItemIndex(Data->designCode - 1);
        RefreshStructurePage();
        if (e != 0) ErrorBox(message, "TIEDOSTOVIRHE");
        if (HIRVELA_data::Opened(e)) ShowOpenNotice();
    }
    // The state at startup, loaded or empty, counts as saved, so closing or replacing it unchanged
    // asks nothing about lost work.
    KeepSavedState();
    ShowReadProblems();
}

void TpaaikkunaFRM::ShowOpenNotice() {
    // An empty openNotice shows no box.
    if (!Data->openNotice.empty()) Box(Data->openNotice, "HUOMIO");
}

void TpaaikkunaFRM::ShowReadProblems() {
    // Each list is swapped into a local before its boxes are shown, so the document's lists are
    // empty on return and a later call does not show the same message again.
    std::vector<std::string> problems;
    problems.swap(Data->readProblems);
    for (const std::string& text : problems) ErrorBox(text, "VIRHE");
    // The files that were read, but hold values the dialogs would not take: each told once.
    std::vector<std::string> notices;
    notices.swap(Data->readNotices);
    for (const std::string& text : notices) Box(text, "HUOMIO");
}

int TpaaikkunaFRM::SolveModel() {
    // The wait cursor lasts for the whole method. The model is written out as text and solved from
    // that text; the text and the solver's messages go into InputMemo and OutputMemo whatever the
    // outcome.
    platform::WaitCursor wait;
    platform::StringList input, messages;
    WriteCalculationModel(*Data, input);
    const int result = SolveCalculationModel(*Data, input, messages);
    InputMemo.Lines().Assign(input.Lines());
    OutputMemo.Lines().Assign(messages.Lines());
    // A member without loads is a normal state (a new model, loads reset by a code change): the
    // design and results pages say so themselves. Other failures are shown without the message
    // text's section headers.
    if (result != 0 && Data->loads.count > 0) {
        std::string text;
        for (const std::string& line : messages.Lines())
            if (!CSVTiedosto::IsHeader(line)) text += (text.empty() ? "" : "\n") + line;
        Box(text.empty() ? std::string("Laskentamallin ratkaisu epäonnistui.") : text, "VIRHE");
    }
    // The callers on this page drop the result; the design and results pages rebuild from the
    // document either way.
    return result;
}

void TpaaikkunaFRM::PageControl1Change() {
    // Leaving the structure page runs the support check first. A failure puts the structure page
    // back, so the branch below reads it as the active page and refreshes it instead of the page
    // asked for.
    if (LastPage == &RakenneTAB) {
        std::string message;
        if (CheckSupports(this, &message, Data.get()) < 0) {
            PageControl1.SetActivePage(&RakenneTAB);
            Box(message, "VIRHE");
        }
    }
    platform::TabSheet* page = PageControl1.ActivePage();
    if (page == &RakenneTAB) {
        RefreshStructurePage();
        LastPage = &RakenneTAB;
    } else if (page == &KuormitusTAB) {
        RefreshLoadPage();
        LastPage = &KuormitusTAB;
    } else if (page == &MitoitusTAB) {
        SolveModel();
        RefreshDesignPage();
        LastPage = page;
    } else if (page == &TuloksetTAB) {
        SolveModel();
        RefreshResultPage(true, true);
        LastPage = page;
    } else if (page == &PrintTAB) {
        SolveModel();
        // The boxes run their click handler when set; the cleared switch keeps it from rebuilding
        // the printout once per box.
        Data->printout[0] = 0;
        // Box i stands for printout[i + 1]; the order is that of PrintBoxes, not the order on
        // screen.
        const std::array<platform::CheckBox*, 8> boxes = PrintBoxes();
        for (size_t i = 0; i < boxes.size(); ++i) boxes[i]->SetChecked(Data->printout[i + 1] == 1);
        TulosPrint31CBOX.SetEnabled(TulosPrint3CBOX.Checked());
        TulosPrint32CBOX.SetEnabled(TulosPrint3CBOX.Checked());
        Data->printout[0] = 1;
        // The switch is set again before the printout is built once from all the boxes.
        BuildPrintout();
        LastPage = page;
    }
}

void TpaaikkunaFRM::LaskentaNormiCBChange() {
    // No item, or the code already in force, changes nothing. The index is zero-based, so item 1
    // means code 2.
    const int index = LaskentaNormiCB.ItemIndex();
    if (index < 0 || index + 1 == Data->designCode) return;
    // The change throws the loads and the material choices away: "Peruuta" keeps all of it, and
    // the list shows the code in force again.
    if (platform::Services().Messages().Show(
            "Kuormat nollataan: kuormat poistetaan, kuormitustapaukset ja -yhdistelmät palautetaan uuden normin "
            "oletuksiksi, ja materiaalit ja käyttöluokat palautetaan ensimmäisiksi.\n"
            "\"Peruuta\" säilyttää kaiken ennallaan.",
            "Laskentanormin vaihto:", MessageButtons::OkCancel, platform::MessageIcon::None,
            platform::MessageDefault::Decline) != platform::AnswerOk) {
        LaskentaNormiCB.SetItemIndex(Data->designCode - 1);
        return;
    }
    std::string message;
    // After the change the structure page is shown when its supports fail CheckSupports; otherwise
    // the load page, whose loads were reset.
    platform::TabSheet* page = CheckSupports(this, &message, Data.get()) < 0 ? &RakenneTAB : &KuormitusTAB;
    PageControl1.SetActivePage(page);
    LastPage = page;
    // filling stays 1 while the loads are replaced, so KuormaPuuChange passes over any tree events
    // meanwhile; it is cleared before the load page is refilled.
    Data->loads.filling = 1;
    KuormaVektori defaults(20, 20);
    Data->LoadCaseDefaults(index + 1, defaults);
    const EditOutcome changed = edit::ChangeDesignCode(*Data, index + 1, defaults);
    // Whatever LoadCaseDefaults or the change left in readProblems or readNotices is shown before
    // the outcome of the change.
    ShowReadProblems();
    Data->loads.filling = 0;
    // A refused change leaves the code in force, and the list shows it.
    if (!ShowEditOutcome(changed, platform::MessageIcon::Error)) LaskentaNormiCB.SetItemIndex(Data->designCode - 1);
    if (page == &KuormitusTAB) RefreshLoadPage();
    else RefreshStructurePage();
}

void TpaaikkunaFRM::FormCloseQuery(bool& canClose) {
    // The question says when unsaved work would be lost; "Ei" (and closing the box) keeps the program.
    const bool unsaved = Data->ProjectFileText() != savedState_;
    const std::string question = unsaved ? "Mallissa on tallentamattomia muutoksia, jotka menetetään.\n"
                                           "Haluatko varmasti lopettaa?"
                                         : "Haluatko varmasti lopettaa?";
    canClose = platform::Services().Messages().Show(question, "HUOMIO", MessageButtons::YesNo, MessageIcon::Question,
                                                    platform::MessageDefault::Decline) == platform::AnswerYes;
}

// The document is not released here; Data goes with the form.
void TpaaikkunaFRM::FormClose(platform::CloseAction&) {
    // The pages draw from the document until the window is gone; it is released with the form.
}

void TpaaikkunaFRM::Lopeta1Click() { Close(); }

// ---------------------------------------------------------------------------------------------
// Structure page

void TpaaikkunaFRM::PaintBox1Paint(platform::PaintSurface& surface) { PaintStructure(&PaintBox1, surface, Data.get()); }

// The picture is repainted only when AddStructureItem answers above 100; other answers leave it as
// it is.
void TpaaikkunaFRM::LisaaNappi_rakenneClick() {
    if (AddStructureItem(this, &GeometriaPuu, Data.get()) > 100) PaintBox1.Repaint();
}

void TpaaikkunaFRM::PoistaNappi_rakenneClick() {
    if (DeleteStructureItem(this, &GeometriaPuu, Data.get()) > 100) PaintBox1.Repaint();
}

void TpaaikkunaFRM::MuutaNappi_rakenneClick() {
    if (ChangeStructureItem(this, &GeometriaPuu, Data.get()) > 100) PaintBox1.Repaint();
}

void TpaaikkunaFRM::GeometriaPuuDblClick() {
    if (EditStructureItem(this, &GeometriaPuu, Data.get()) > 100) PaintBox1.Repaint();
}

void TpaaikkunaFRM::GeometriaPuuChange(platform::TreeNode* node) {
    platform::TreeNode* selected = GeometriaPuu.Selected();
    // Only a change to the selected node counts: events while the tree is being filled, for
    // another node, or for a top-level node are passed over.
    if (selected == nullptr || Data->structure.filling != 0 || node != selected || selected->Level() == 0) return;
    const int row = StructureTreeIndex(&GeometriaPuu);
    // StructureTreeIndex may answer -1, which is stored as a selection like any row; lower answers
    // are ignored, and an unchanged row repaints nothing.
    if (row >= -1 && row != Data->structure.selectedRow) {
        Data->structure.selectedRow = row;
        PaintBox1.Repaint();
    }
}

void TpaaikkunaFRM::GeometriaPuuKeyDown(int& key, platform::Shift) {
    // The Delete key acts only when the delete button is enabled, so the keyboard follows the
    // button's rules.
    if (key == platform::VkDelete && PoistaNappi_rakenne.Enabled()) PoistaNappi_rakenneClick();
}

void TpaaikkunaFRM::PaintBox1MouseMove(platform::Shift, int x, int y) {
    // "(?,?)" stays when StructureMouseText gives no text. The point it leaves in structurePoint
    // is what the click handlers test, so a click uses the position of the last mouse move.
    std::string text = "(?,?)";
    StructureMouseText(&PaintBox1, x, y, &text, Data.get(), structurePoint);
    Panel13.SetCaption(text);
}

void TpaaikkunaFRM::PaintBox1Click() {
    // A hit of -1 or above that differs from the selection refreshes the whole page, so the tree
    // shows it too. Focus goes to the tree either way, so the Delete key then acts on the
    // selection.
    const int row = StructureHitTest(Data.get(), structurePoint[0], structurePoint[1]);
    if (row >= -1 && row != Data->structure.selectedRow) {
        Data->structure.selectedRow = row;
        RefreshStructurePage();
    }
    GeometriaPuu.SetFocus();
}

void TpaaikkunaFRM::PaintBox1DblClick() {
    // A miss, below -1, does nothing. Otherwise the hit row is selected and the tree refilled from
    // it before ChangeStructureItem, which is handed the tree; here any answer above 0 repaints.
    const int row = StructureHitTest(Data.get(), structurePoint[0], structurePoint[1]);
    if (row < -1) return;
    Data->structure.selectedRow = row;
    FillStructureTree(this, &GeometriaPuu, Data.get());
    if (ChangeStructureItem(this, &GeometriaPuu, Data.get()) > 0) PaintBox1.Repaint();
}

// ---------------------------------------------------------------------------------------------
// Load page

void TpaaikkunaFRM::PaintBox2Paint(platform::PaintSurface& surface) { PaintLoads(&PaintBox2, surface, Data.get()); }

// The picture is repainted only when AddLoad answers above 100; other answers leave it as it is.
void TpaaikkunaFRM::LisaaNappi_kuormaClick() {
    if (AddLoad(this, &KuormaPuu, Data.get()) > 100) PaintBox2.Repaint();
}

void TpaaikkunaFRM::PoistaNappi_kuormaClick() {
    if (DeleteLoad(this, &KuormaPuu, Data.get()) > 100) PaintBox2.Repaint();
}

void TpaaikkunaFRM::MuutaNappi_kuormaClick() {
    if (ChangeLoad(this, &KuormaPuu, Data.get()) > 100) PaintBox2.Repaint();
}

void TpaaikkunaFRM::KuormaPuuDblClick() {
    if (EditLoad(this, &KuormaPuu, Data.get()) > 100) PaintBox2.Repaint();
}

void TpaaikkunaFRM::KuormaPuuChange(platform::TreeNode* node) {
    platform::TreeNode* selected = KuormaPuu.Selected();
    // Only nodes at level 2 or deeper are taken as loads; filling, other nodes and the upper
    // levels are passed over.
    if (selected == nullptr || Data->loads.filling != 0 || node != selected || selected->Level() < 2) return;
    KuormaVektori& loads = Data->loads;
    // With one case shown, that case is known; with visibleCase -1 it is read from the tree. The
    // node's index is then offset by loads.Find for that case, and the row is taken only if it
    // lies in 0 to count - 1.
    const int loadCase = loads.visibleCase >= 0 ? loads.visibleCase : LoadTreeCase(&KuormaPuu);
    int row = LoadTreeIndex(&KuormaPuu);
    if (loadCase >= 0) row += loads.Find(loadCase, -1);
    if (row >= 0 && row < loads.count && row != loads.selectedRow) {
        loads.selectedRow = row;
        PaintBox2.Repaint();
    }
}

void TpaaikkunaFRM::KuormaPuuKeyDown(int& key, platform::Shift) {
    if (key == platform::VkDelete && PoistaNappi_kuorma.Enabled()) PoistaNappi_kuormaClick();
}

void TpaaikkunaFRM::PaintBox2MouseMove(platform::Shift, int x, int y) {
    std::string text = "(?,?)";
    LoadMouseText(&PaintBox2, x, y, &text, Data.get(), loadPoint);
    Panel14.SetCaption(text);
}

void TpaaikkunaFRM::PaintBox2Click() {
    // Only rows of 0 or above count here: unlike the structure picture, a hit of -1 selects
    // nothing.
    const int row = LoadHitTest(Data.get(), Data->loads.visibleCase, loadPoint[0], loadPoint[1]);
    if (row >= 0 && row != Data->loads.selectedRow) {
        Data->loads.selectedRow = row;
        RefreshLoadPage();
    }
    KuormaPuu.SetFocus();
}

void TpaaikkunaFRM::PaintBox2DblClick() {
    const int row = LoadHitTest(Data.get(), Data->loads.visibleCase, loadPoint[0], loadPoint[1]);
    if (row < 0 || row >= Data->loads.count) return;
    Data->loads.selectedRow = row;
    FillLoadTree(this, &KuormaPuu, Data.get());
    if (ChangeLoad(this, &KuormaPuu, Data.get()) > 100) PaintBox2.Repaint();
}

void TpaaikkunaFRM::CBktapauksetChange() {
    // Item 0 of the case list gives visibleCase -1, for which KuormaPuuChange reads the case from
    // the tree; item n gives case n - 1.
    const int visible = CBktapaukset.ItemIndex() - 1;
    if (visible == Data->loads.visibleCase) return;
    Data->loads.visibleCase = visible;
    RefreshLoadPage();
}

void TpaaikkunaFRM::SBpistekuormatONOFFClick() {
    // The button's state goes to the document as 1 or 0 before the picture is repainted.
    Data->loads.showPoint = SBpistekuormatONOFF.Down() ? 1 : 0;
    PaintBox2.Repaint();
}

void TpaaikkunaFRM::SBviivakuormatONOFFClick() {
    Data->loads.showLine = SBviivakuormatONOFF.Down() ? 1 : 0;
    PaintBox2.Repaint();
}

void TpaaikkunaFRM::SBpintakuormatONOFFClick() {
    Data->loads.showSurface = SBpintakuormatONOFF.Down() ? 1 : 0;
    PaintBox2.Repaint();
}

void TpaaikkunaFRM::KTjaKYnappiClick() {
    // The dialog edits the cases and combinations in the document, so the whole load page is
    // rebuilt after it closes.
    TKTjaKYFRM dialog(this, Data.get());
    dialog.ShowModal();
    RefreshLoadPage();
}

void TpaaikkunaFRM::ProjektiInfoBTNClick() {
    TProjektiTiedotFRM dialog(this, Data.get());
    dialog.ShowModal();
}

// ---------------------------------------------------------------------------------------------
// Design page

void TpaaikkunaFRM::SetTotalLight(int result) {
    // TotalLight turns a design result into the image index: pass, fail, or none for -1.
    TotalValoImageList.GetBitmap(TotalLight(result), TotalValoImage);
    TotalValoImage.Repaint();
}

int TpaaikkunaFRM::RunDesign() {
    // The status bar counts as free when its text is shorter than 2 characters; only then does
    // this method write its wait text and clear it again, so a caller's own text, such as the
    // search's, stays up.
    const bool ownText = StatusBar1.SimpleText().size() < 2;
    if (ownText) StatusBar1.SetSimpleText("Suoritetaan mitoitus, odota hetki...");
    // The tree is hidden while RunDesignChecks rebuilds it and shown again only if it was visible
    // before; a caller that hid it keeps it hidden.
    const bool treeShown = MitoitusTulokset.Visible();
    if (treeShown) MitoitusTulokset.SetVisible(false);
    const int result = RunDesignChecks(this, &MitoitusTulokset, &TotalKALabel, Data.get());
    SetTotalLight(result);
    if (treeShown) MitoitusTulokset.SetVisible(true);
    if (ownText) StatusBar1.SetSimpleText("");
    return result;
}

void TpaaikkunaFRM::ShowDesignSwitches() {
    // Every switch is set from the document under updating_, so none of their click handlers
    // writes back or reruns the design. The enabled states follow the click handlers: buckling,
    // lateral buckling and the stress settings button only with stress checks on, and every other
    // settings button only with its own check on.
    const MitoitusAsetukset& s = Data->settings;
    updating_ = true;
    JannitysCheck.SetChecked(s.stressChecks == 1);
    NurjahdusCheck.SetChecked(s.bucklingChecks == 1);
    KiepahdusCheck.SetChecked(s.lateralBucklingChecks == 1);
    SiirtymaCheck.SetChecked(s.displacementChecks == 1);
    const bool stress = JannitysCheck.Checked();
    JannAseBTN.SetEnabled(stress);
    NurjahdusCheck.SetEnabled(stress);
    KiepahdusCheck.SetEnabled(stress);
    NurjAseBTN.SetEnabled(stress && NurjahdusCheck.Checked());
    KiepAseBTN.SetEnabled(stress && KiepahdusCheck.Checked());
    SiirAseBTN.SetEnabled(SiirtymaCheck.Checked());
    InfoOnOffBTN.SetDown(Data->informationSwitch == 1);
    // The two tree buttons share group 12, so setting one down raises the other.
    if (Data->expandAll == 1) KaikkiAukiBTN.SetDown(true);
    else KaikkiKiinniBTN.SetDown(true);
    updating_ = false;
}

void TpaaikkunaFRM::RefreshDesignPage() {
    // updating_ keeps the combos' change handlers from storing or running the design while they
    // are filled.
    updating_ = true;
    FillMaterialCombo(this, &MateriaaliCB_mitoitus, Data.get());
    FillMoistureClassCombo(this, &KosteusL_mitoitus, Data.get());
    FillSectionCombo(this, &PLlistaCB_mitoitus, Data.get());
    ListSectionInfo(this, &PLtiedot_mitoitus, Data.get());
    updating_ = false;
    // One design run once every list is filled, instead of one per list.
    RunDesign();
    ShowDesignSwitches();
    std::string library = Data->profiles.fileName;
    // A library name longer than 3 characters is shown shortened to 20; otherwise the button reads
    // "?".
    if (library.size() > 3) PLkirjastoBTN_mitoitus.SetCaption(ShortenPathForDisplay(library, 20));
    else PLkirjastoBTN_mitoitus.SetCaption("?");
}

void TpaaikkunaFRM::MateriaaliCB_mitoitusChange() {
    if (updating_ || MateriaaliCB_mitoitus.ItemIndex() < 0) return;
    // The material is kept per design code and one-based: item 0 of the list stores 1 in
    // material[designCode - 1].
    Data->materials.material[Data->designCode - 1] = MateriaaliCB_mitoitus.ItemIndex() + 1;
    ListSectionInfo(this, &PLtiedot_mitoitus, Data.get());
    RunDesign();
}

void TpaaikkunaFRM::KosteusL_mitoitusChange() {
    if (updating_ || KosteusL_mitoitus.ItemIndex() < 0) return;
    // The service class is kept per design code and one-based, like the material.
    Data->materials.serviceClass[Data->designCode - 1] = KosteusL_mitoitus.ItemIndex() + 1;
    RunDesign();
}

void TpaaikkunaFRM::PLlistaCB_mitoitusChange() {
    if (updating_ || PLlistaCB_mitoitus.ItemIndex() < 0) return;
    // activeRow is zero-based, the same as the list index.
    Data->profiles.activeRow = PLlistaCB_mitoitus.ItemIndex();
    ListSectionInfo(this, &PLtiedot_mitoitus, Data.get());
    RunDesign();
}

void TpaaikkunaFRM::SeuraavaBTN_mitoitusClick() {
    const int index = PLlistaCB_mitoitus.ItemIndex();
    // At the last row nothing happens; with no row chosen, -1, the next row is the first.
    if (index >= Data->profiles.count - 1) return;
    Data->profiles.activeRow = index + 1;
    updating_ = true;
    // The list is moved under updating_, so PLlistaCB_mitoitusChange does not run the design a
    // second time.
    PLlistaCB_mitoitus.SetItemIndex(index + 1);
    updating_ = false;
    ListSectionInfo(this, &PLtiedot_mitoitus, Data.get());
    RunDesign();
}

void TpaaikkunaFRM::EdellinenBTN_mitoitusClick() {
    const int index = PLlistaCB_mitoitus.ItemIndex();
    // At the first row, or with none chosen, nothing happens.
    if (index <= 0) return;
    Data->profiles.activeRow = index - 1;
    updating_ = true;
    PLlistaCB_mitoitus.SetItemIndex(index - 1);
    updating_ = false;
    ListSectionInfo(this, &PLtiedot_mitoitus, Data.get());
    RunDesign();
}

void TpaaikkunaFRM::EtsiBTN_mitoitusClick() {
    // The search starts after the row shown and tries each later row in turn, never the rows
    // before it. With the last row shown, or an empty library (from -1, start 0, count 0), there
    // is nothing to try.
    const int from = PLlistaCB_mitoitus.ItemIndex();
    const int start = from + 1;
    if (start >= Data->profiles.count) return;
    platform::WaitCursor wait;
    // The search's status text stays up through every run, since RunDesign writes its own only
    // when the status bar is empty; the tree stays hidden until the search ends because RunDesign
    // only shows it again when it was visible.
    StatusBar1.SetSimpleText("Etsitään kelpaavaa poikkileikkausta, odota hetki...");
    MitoitusTulokset.SetVisible(false);
    int result = 0;
    for (int row = start; row < Data->profiles.count; ++row) {
        Data->profiles.activeRow = row;
        updating_ = true;
        PLlistaCB_mitoitus.SetItemIndex(row);
        updating_ = false;
        ListSectionInfo(this, &PLtiedot_mitoitus, Data.get());
        result = RunDesign();
        // A passing section ends the search; so does one whose checks cannot run.
        if (result != 0) break;
    }
    StatusBar1.SetSimpleText("");
    MitoitusTulokset.SetVisible(true);
    if (result < 0) {
        // Nothing could be checked, so no section was found: the section chosen before stays, and
        // the user is told why (the reason the total gives in brackets).
        const std::string total = TotalKALabel.Caption();
        // The reason is the text between the first " (" and the last ")" of the total label: a
        // caption "X (why)" gives "why". Without both, or with ")" before " (", the reason is
        // empty and the message carries no brackets.
        const std::size_t open = total.find(" ("), close = total.rfind(')');
        const std::string reason =
            open != std::string::npos && close != std::string::npos && close > open ? total.substr(open + 2, close - open - 2) : "";
        // The name is taken before the earlier row is restored, so the message names the section
        // whose checks could not run.
        const std::string name = PLlistaCB_mitoitus.Text();
        Data->profiles.activeRow = from;
        updating_ = true;
        PLlistaCB_mitoitus.SetItemIndex(from);
        updating_ = false;
        ListSectionInfo(this, &PLtiedot_mitoitus, Data.get());
        RunDesign();
        platform::Services().Messages().Show("Sopivaa poikkileikkausta ei voitu etsiä: poikkileikkauksen " + name +
                                                 " mitoitusta ei voitu tarkastaa" +
                                                 (reason.empty() ? std::string() : " (" + reason + ")") + ".",
                                             kNotice, platform::MessageButtons::Ok, platform::MessageIcon::Information);
        return;
    }
    // A result of 0 here means the search reached the last row without a passing section, which
    // stays chosen.
    if (result == 0) {
        platform::Services().Messages().Show("Kelpaavaa poikkileikkausta ei löytynyt!", "Viimeinen poikkileikkaus");
    }
}

void TpaaikkunaFRM::JannitysCheckClick() {
    if (updating_) return;
    // Turning stress checks off disables buckling and lateral buckling with their buttons but
    // leaves their stored settings as they are.
    const bool on = JannitysCheck.Checked();
    NurjahdusCheck.SetEnabled(on);
    KiepahdusCheck.SetEnabled(on);
    JannAseBTN.SetEnabled(on);
    NurjAseBTN.SetEnabled(on && NurjahdusCheck.Checked());
    KiepAseBTN.SetEnabled(on && KiepahdusCheck.Checked());
    Data->settings.stressChecks = on ? 1 : 0;
    RunDesign();
}

void TpaaikkunaFRM::NurjahdusCheckClick() {
    if (updating_) return;
    // A buckling check is stored as on only while stress checks are on too.
    const bool on = NurjahdusCheck.Checked() && JannitysCheck.Checked();
    Data->settings.bucklingChecks = on ? 1 : 0;
    NurjAseBTN.SetEnabled(on);
    RunDesign();
}

void TpaaikkunaFRM::KiepahdusCheckClick() {
    if (updating_) return;
    // A lateral buckling check is stored as on only while stress checks are on too.
    const bool on = KiepahdusCheck.Checked() && JannitysCheck.Checked();
    Data->settings.lateralBucklingChecks = on ? 1 : 0;
    KiepAseBTN.SetEnabled(on);
    RunDesign();
}

void TpaaikkunaFRM::SiirtymaCheckClick() {
    if (updating_) return;
    const bool on = SiirtymaCheck.Checked();
    Data->settings.displacementChecks = on ? 1 : 0;
    SiirAseBTN.SetEnabled(on);
    RunDesign();
}

void TpaaikkunaFRM::JannAseBTNClick() {
    // The settings dialog is opened with 4 here, and with 1, 2 and 3 from the other three buttons;
    // the design is rerun after it closes, whatever was answered.
    TMitAseFRM dialog(this, 4, Data.get());
    dialog.ShowModal();
    RunDesign();
}

void TpaaikkunaFRM::NurjAseBTNClick() {
    TMitAseFRM dialog(this, 1, Data.get());
    dialog.ShowModal();
    RunDesign();
}

void TpaaikkunaFRM::KiepAseBTNClick() {
    TMitAseFRM dialog(this, 2, Data.get());
    dialog.ShowModal();
    RunDesign();
}

void TpaaikkunaFRM::SiirAseBTNClick() {
    TMitAseFRM dialog(this, 3, Data.get());
    dialog.ShowModal();
    RunDesign();
}

void TpaaikkunaFRM::InfoOnOffBTNClick() {
    if (updating_) return;
    // The information switch is stored as 1 or 0, and the design rerun to rebuild the tree.
    Data->informationSwitch = InfoOnOffBTN.Down() ? 1 : 0;
    RunDesign();
}

void TpaaikkunaFRM::KaikkiAukiBTNClick() {
    if (updating_) return;
    Data->expandAll = KaikkiAukiBTN.Down() ? 1 : 0;
    RunDesign();
}

void TpaaikkunaFRM::KaikkiKiinniBTNClick() {
    if (updating_) return;
    // Only a press that leaves this button down sets expandAll to 0; the design is rerun in any
    // case.
    if (KaikkiKiinniBTN.Down()) Data->expandAll = 0;
    RunDesign();
}

void TpaaikkunaFRM::Poikkileikkaukset1Click() {
    // After the library dialog only the page on show is solved and rebuilt; the others rebuild
    // when they are next chosen.
    TProfiilitFRM dialog(this, Data.get());
    dialog.ShowModal();
    if (PageControl1.ActivePage() == &MitoitusTAB) {
        SolveModel();
        RefreshDesignPage();
    } else if (PageControl1.ActivePage() == &TuloksetTAB) {
        SolveModel();
        RefreshResultPage(true, true);
    }
}

void TpaaikkunaFRM::PLkirjastoBTN_mitoitusClick() {
    platform::FileDialogRequest request;
    request.title = "Profiilikirjaston avaus";
    request.filter = "Profiilikirjastot|*.pl1";
    // The dialog starts in the current library's folder when that file exists, else in the
    // program's folder.
    request.initialDir = StartFolder(Data->LibraryPath(Data->profiles.fileName));
    request.mustExist = true;
    if (!platform::Services().FileDialogs().Open(request)) return;
    // A file that cannot be read leaves the library and its active row as they were (the reader's
    // box names the file).
    ProfiiliVektori library(20, 20);
    if (!TProfiilitFRM::ReadLibrary(request.fileName, library)) return;
    // TakeLibrary's outcome is shown through ShowEditOutcome, and only an accepted library
    // refreshes the page.
    if (ShowEditOutcome(edit::TakeLibrary(*Data, library, false), platform::MessageIcon::Error)) RefreshDesignPage();
}

// ---------------------------------------------------------------------------------------------
// Results page

void TpaaikkunaFRM::RefreshResultPage(bool fillQuantities, bool fillCases) {
    // updating_ covers the filling of both lists and the radio buttons, so their handlers do not
    // refresh the page again; it is dropped before the drawing calls.
    updating_ = true;
    if (fillQuantities) FillResultQuantityCombo(this, &TuloslajiCB, Data.get());
    if (fillCases) FillResultCaseCombo(this, &KTorKYCB, Data.get());
    // A diagram quantity shows the chart with its maximum or all-values choice; any other shows
    // the reaction picture, given Panel25's width.
    if (IsDiagramQuantity(this, Data.get())) {
        Panel23.SetVisible(false);
        Panel24.SetVisible(true);
        Panel29.SetVisible(true);
        if (Data->showAllValues == 1) TulosAllRB.SetChecked(true);
        else TulosMaksimiRB.SetChecked(true);
        updating_ = false;
        DrawResultDiagram(this, &KayratChart, &TulosTaulukkoRE, Data.get());
        KayratPB.Repaint();
    } else {
        Panel24.SetVisible(false);
        Panel29.SetVisible(false);
        Panel23.SetVisible(true);
        Panel25Resize();
        updating_ = false;
        WriteReactionTable(this, &TuloskuvaPB, &TulosTaulukkoRE, Data.get());
    }
}

void TpaaikkunaFRM::TuloslajiCBChange() {
    if (updating_) return;
    const int index = TuloslajiCB.ItemIndex();
    // An index below 0, or of 20 or more, is ignored.
    if (index < 0 || index >= 20) return;
    // The list position is turned into a quantity through Data->quantities, so the list and that
    // array must be in the same order; a new quantity refills only the case list.
    Data->chosenQuantity = static_cast<int>(Data->quantities[index]);
    RefreshResultPage(false, true);
}

void TpaaikkunaFRM::KTorKYCBChange() {
    if (updating_) return;
    const int index = KTorKYCB.ItemIndex();
    if (index < 0) return;
    // The entry is stored as the list's zero-based index, and the page is redrawn without
    // refilling either list.
    Data->chosenEntry = index;
    RefreshResultPage(false, false);
}

void TpaaikkunaFRM::TulosMaksimiRBClick() {
    // Acts only when this button is the checked one, and redraws only the diagram.
    if (updating_ || !TulosMaksimiRB.Checked()) return;
    Data->showAllValues = 0;
    DrawResultDiagram(this, &KayratChart, &TulosTaulukkoRE, Data.get());
    KayratPB.Repaint();
}

void TpaaikkunaFRM::TulosAllRBClick() {
    if (updating_ || !TulosAllRB.Checked()) return;
    Data->showAllValues = 1;
    DrawResultDiagram(this, &KayratChart, &TulosTaulukkoRE, Data.get());
    KayratPB.Repaint();
}

void TpaaikkunaFRM::TuloskuvaPBPaint(platform::PaintSurface& surface) {
    // The reaction picture is painted only while it is both chosen and visible.
    if (!IsDiagramQuantity(this, Data.get()) && Panel23.Visible()) PaintReactionPicture(surface, Data.get());
}

void TpaaikkunaFRM::Panel23Resize() {
    if (!IsDiagramQuantity(this, Data.get()) && Panel23.Visible()) TuloskuvaPB.Repaint();
}

void TpaaikkunaFRM::Panel25Resize() {
    // Panel23 takes Panel25's whole width while visible, and only once Panel25 is wider than 50
    // pixels.
    if (Panel23.Visible() && Panel25.Width() > 50) Panel23.SetWidth(Panel25.Width());
}

// ---------------------------------------------------------------------------------------------
// Layout

void TpaaikkunaFRM::Layout() {
    // Layout only places the load page's top bar, whichever panel's resize calls it.
    Panel11Resize();
}

void TpaaikkunaFRM::Panel4Resize() {
    // With width 330 and the add button at x 8: full is 314, half is 157 - 8 = 149, and the delete
    // button goes to x 330 - 8 - 149 = 173.
    const int width = Panel4.Width();
    if (width <= 30) return;
    const int margin = LisaaNappi_rakenne.Left();
    const int full = width - 2 * margin;
    const int half = full / 2 - margin;
    MuutaNappi_rakenne.SetWidth(full);
    LisaaNappi_rakenne.SetWidth(half);
    PoistaNappi_rakenne.SetWidth(half);
    PoistaNappi_rakenne.SetLeft(width - margin - half);
    GeometriaPuu.SetWidth(full);
    // The project texts button stands under the tree at the bottom of the column.
    const int buttonTop = Panel4.Height() - ProjektiInfoBTN.Height() - margin;
    ProjektiInfoBTN.SetTop(buttonTop);
    GeometriaPuu.SetHeight(std::max(50, buttonTop - static_cast<platform::Control&>(GeometriaPuu).Top() - margin));
}

void TpaaikkunaFRM::Panel9Resize() {
    const int width = Panel9.Width();
    if (width <= 30) return;
    const int margin = LisaaNappi_kuorma.Left();
    const int full = width - 2 * margin;
    const int half = full / 2 - margin;
    MuutaNappi_kuorma.SetWidth(full);
    LisaaNappi_kuorma.SetWidth(half);
    PoistaNappi_kuorma.SetWidth(half);
    PoistaNappi_kuorma.SetLeft(width - margin - half);
    CBktapaukset.SetWidth(full);
    KuormaPuu.SetWidth(full);
    // The load tree fills the column to a margin above its bottom, at least 50 pixels high.
    KuormaPuu.SetHeight(std::max(50, Panel9.Height() - static_cast<platform::Control&>(KuormaPuu).Top() - margin));
}

void TpaaikkunaFRM::Panel11Resize() {
    const int width = Panel11.Width();
    if (width <= 30) return;
    // With width 800, Panel14 150 and buttons 26 wide: the surface button goes to x 619, the line
    // button to 591 and the point button to 563.
    const int button = SBpintakuormatONOFF.Width();
    const int surface = width - Panel14.Width() - button - 5;
    SBpintakuormatONOFF.SetLeft(surface);
    SBviivakuormatONOFF.SetLeft(surface - 2 - button);
    SBpistekuormatONOFF.SetLeft(surface - 2 * (2 + button));
    const int room = SBpistekuormatONOFF.Left() - KTjaKYnappi.Left() - 10;
    // The width is capped at 250, and the button keeps its width when the room is 10 or less;
    // under 190 pixels the short caption is shown.
    const int w = std::min(250, room > 10 ? room : KTjaKYnappi.Width());
    KTjaKYnappi.SetWidth(w);
    KTjaKYnappi.SetCaption(w < 190 ? "KT ja KY ..." : "Kuormitustapaukset ja -yhdistelmät...");
}

void TpaaikkunaFRM::Panel17Resize() {
    const int width = Panel17.Width();
    if (width <= 20) return;
    for (platform::Control* c : std::initializer_list<platform::Control*>{&PLkirjastoBTN_mitoitus, &PLlistaCB_mitoitus,
                                                                          &PLtiedot_mitoitus})
        c->SetWidth(width - 8);
    // Below 121 pixels of panel the list keeps its height.
    if (Panel17.Height() > 120) PLtiedot_mitoitus.SetHeight(Panel17.Height() - 92);
}

void TpaaikkunaFRM::Panel18Resize() {
    const int width = Panel18.Width();
    if (width <= 20) return;
    MateriaaliCB_mitoitus.SetWidth(width - 8);
    KosteusL_mitoitus.SetWidth(width - 8);
}

void TpaaikkunaFRM::Panel19Resize() {
    const int width = Panel19.Width();
    if (width <= 20) return;
    EtsiBTN_mitoitus.SetWidth(width - 8);
    // With width 340 each half is 166, and the next button goes to x 171.
    const int half = (width - 8) / 2;
    EdellinenBTN_mitoitus.SetWidth(half);
    SeuraavaBTN_mitoitus.SetWidth(half);
    SeuraavaBTN_mitoitus.SetLeft(EdellinenBTN_mitoitus.Width() + 5);
}

void TpaaikkunaFRM::Panel21Resize() {
    const int width = Panel21.Width();
    if (width <= 150) return;
    // With width 420 and buttons 110 wide, x is min(300, 304) = 300; the indented checks are 16
    // pixels narrower than the others.
    const int x = std::min(300, width - NurjAseBTN.Width() - 6);
    for (platform::Button* b : {&JannAseBTN, &NurjAseBTN, &KiepAseBTN, &SiirAseBTN}) b->SetLeft(x);
    JannitysCheck.SetWidth(x - 8);
    SiirtymaCheck.SetWidth(x - 8);
    NurjahdusCheck.SetWidth(x - 24);
    KiepahdusCheck.SetWidth(x - 24);
}

// ---------------------------------------------------------------------------------------------
// Files

std::string TpaaikkunaFRM::StartFolder(const std::string& path) const {
    // A path longer than 3 characters that exists gives its own folder; any other gives the
    // program's folder.
    const std::string& from = path.size() > 3 && platform::FileExists(path) ? path : Data->programPath;
    return platform::FolderOf(from);
}

void TpaaikkunaFRM::FillProjectFileMemo() {
    platform::StringList lines;
    // The memo shows the lines of the project file text as the document holds them.
    Data->projectText.GetLines(lines);
    LahtotiedostoMEMO.Lines().Assign(lines.Lines());
}

// The saved state is the whole project file text; MayDiscardChanges and FormCloseQuery compare
// against it.
void TpaaikkunaFRM::KeepSavedState() { savedState_ = Data->ProjectFileText(); }

bool TpaaikkunaFRM::MayDiscardChanges() {
    // An unchanged project is replaced without asking; otherwise "Ei" and closing the box both
    // keep it.
    if (Data->ProjectFileText() == savedState_) return true;
    return platform::Services().Messages().Show(kUnsavedChangesQuestion, "HUOMIO", MessageButtons::YesNo,
                                                MessageIcon::Question, platform::MessageDefault::Decline) == platform::AnswerYes;
}

void TpaaikkunaFRM::Uusimalli1Click() {
    // The loads go first and the new code's default cases come next; the structure is reset and
    // the title, memo and file name cleared before the empty model is kept as saved.
    if (!MayDiscardChanges()) return;
    Data->loads.Clear();
    Data->LoadCaseDefaults(Data->designCode);
    ShowReadProblems();
    Data->structure.Reset();
    PageControl1.SetActivePage(&RakenneTAB);
    LastPage = &RakenneTAB;
    RefreshStructurePage();
    SetTitle(nullptr);
    LahtotiedostoMEMO.Lines().Clear();
    Data->projectText.fileName.clear();
    KeepSavedState();
}

void TpaaikkunaFRM::Avaa1Click() {
    if (!MayDiscardChanges()) return;
    platform::FileDialogRequest request;
    request.title = "Lähtötiedoston avaus";
    request.filter = "Lähtötiedostot|*.puu";
    request.initialDir = StartFolder(Data->projectText.fileName);
    request.fileName = "*.puu";
    request.mustExist = true;
    if (!platform::Services().FileDialogs().Open(request)) return;
    std::string message;
    // A project that could not be opened leaves the window as it was, with only the error shown.
    const int e = Data->Load(request.fileName.c_str(), &message);
    if (!HIRVELA_data::Opened(e)) {
        ErrorBox(message, "TIEDOSTOVIRHE");
        return;
    }
    PageControl1.SetActivePage(&RakenneTAB);
    LaskentaNormiCB.SetItemIndex(Data->designCode - 1);
    LastPage = &RakenneTAB;
    RefreshStructurePage();
    SetTitle(request.fileName.c_str());
    FillProjectFileMemo();
    KeepSavedState();
    // Opened whole, but without what the message names: told over the project it opened.
    if (e != 0) ErrorBox(message, "TIEDOSTOVIRHE");
    ShowOpenNotice();
    // What the project opened without (a section library it names) is told once it is open.
    ShowReadProblems();
}

void TpaaikkunaFRM::Tallenna1Click() {
    const std::string path = Data->projectText.fileName;
    // A name of 3 characters or fewer, or a file no longer there, goes through "Tallenna nimellä"
    // instead.
    if (path.size() <= 3 || !platform::FileExists(path)) {
        Tallennanimell1Click();
        return;
    }
    if (Data->Save(path.c_str()) != 0) {
        NotSaved(*Data, path);
        return;
    }
    FillProjectFileMemo();
    KeepSavedState();
}

void TpaaikkunaFRM::Tallennanimell1Click() {
    platform::FileDialogRequest request;
    request.title = "Lähtötiedoston tallennus";
    request.filter = "Lähtötiedostot|*.puu";
    request.filterIndex = 1;
    request.defaultExt = "puu";
    request.initialDir = StartFolder(Data->projectText.fileName);
    request.fileName = "*.puu";
    if (!platform::Services().FileDialogs().Save(request)) return;
    // A failed save keeps the title, the memo and the saved state as they were.
    if (Data->Save(request.fileName.c_str()) != 0) {
        NotSaved(*Data, request.fileName);
        return;
    }
    SetTitle(request.fileName.c_str());
    FillProjectFileMemo();
    KeepSavedState();
}

void TpaaikkunaFRM::Ohje1Click() { HirvelaHelp(100); }

// ---------------------------------------------------------------------------------------------
// Printout

namespace {

// The printout's designed tab stops in points, for its columns of names and values; a column
// whose text is wider in the chosen font moves the stops after it out.
const std::vector<double> kPrintoutTabs{75, 125, 183, 250, 300, 350, 400};

// A single space counts as no text, like an empty string.
bool IsEmptyText(const std::string& text) { return text.empty() || text == " "; }

}  // namespace

std::array<platform::CheckBox*, 8> TpaaikkunaFRM::PrintBoxes() {
    // Box i stands for printout[i + 1]: project, structure, loads, design, two reaction boxes,
    // then the design part's two extras.
    return {&TulosPrint0CBOX, &TulosPrint1CBOX, &TulosPrint2CBOX, &TulosPrint3CBOX,
            &TulosPrint4CBOX, &TulosPrint5CBOX, &TulosPrint31CBOX, &TulosPrint32CBOX};
}

void TpaaikkunaFRM::TulosPrint0CBOXClick() {
    // printout[0] is the switch: while it is 0 the boxes are being set by PageControl1Change, and
    // nothing is read or rebuilt.
    if (Data->printout[0] == 0) return;
    const std::array<platform::CheckBox*, 8> boxes = PrintBoxes();
    for (size_t i = 0; i < boxes.size(); ++i) Data->printout[i + 1] = boxes[i]->Checked() ? 1 : 0;
    TulosPrint31CBOX.SetEnabled(TulosPrint3CBOX.Checked());
    TulosPrint32CBOX.SetEnabled(TulosPrint3CBOX.Checked());
    BuildPrintout();
}

void TpaaikkunaFRM::BuildPrintout() {
    // The printout is cleared and given its designed stops first, so with the switch off it stays
    // empty.
    TulosRichEditAll.Clear();
    TulosRichEditAll.SetTabStops(kPrintoutTabs);
    if (Data->printout[0] == 0) return;
    HIRVELA_data& d = *Data;

    const std::string twin(36, '=');
    // Only lines with text are added, each after its heading and a tab; the free text of
    // projectTexts[3] follows its heading one line at a time.
    std::vector<std::string> project{twin, "PROJEKTITIEDOT:"};
    const char* heads[3] = {"Laskija:\t", "Yhteystiedot:\t", "Kohde:\t"};
    for (int i = 0; i < 3; ++i)
        if (!IsEmptyText(d.projectTexts[i])) project.push_back(heads[i] + d.projectTexts[i]);
    if (!IsEmptyText(d.projectTexts[3])) {
        project.push_back("Muut tiedot:");
        for (const std::string& line : platform::SplitLines(d.projectTexts[3])) project.push_back(line);
    }
    // Every part is written, chosen or not; the choices only decide which parts are copied below.
    TulosRichEdit0.Lines().Assign(project);
    StructureReport(&TulosRichEdit1, Data.get());
    LoadReport(&TulosRichEdit2, Data.get());
    WriteDesignReport(&TulosRichEdit3, Data.get());
    WriteReactionsReport(&TulosRichEdit4, Data.get());

    std::vector<std::string> all;
    auto append = [&all](const platform::RichEdit& part) {
        const std::vector<std::string> lines = part.Lines().ToVector();
        all.insert(all.end(), lines.begin(), lines.end());
    };
    // The project part comes only when a line follows its two heading lines. printout[5] and [6],
    // TulosPrint4CBOX and TulosPrint5CBOX, both bring the reactions part, and printout[4],
    // TulosPrint3CBOX, puts the design part last.
    if (d.printout[1] == 1 && project.size() > 2) append(TulosRichEdit0);
    if (d.printout[2] == 1) append(TulosRichEdit1);
    if (d.printout[3] == 1) append(TulosRichEdit2);
    if (d.printout[5] == 1 || d.printout[6] == 1) append(TulosRichEdit4);
    if (d.printout[4] == 1) append(TulosRichEdit3);
    // With nothing chosen the printout stays empty, with no closing rule.
    if (all.empty()) return;
    all.push_back(twin);
    // The stops are fitted to the lines in the printout's font, starting from the designed ones.
    TulosRichEditAll.SetTabStops(PrintoutTabStops(all, TulosRichEditAll.Font(), kPrintoutTabs));
    // One assignment: the printout is laid out once, not once per line.
    TulosRichEditAll.Lines().Assign(all);
}

void TpaaikkunaFRM::TulosFontBTNClick() {
    // The printout is saved as RTF, whose readers take 1 to 1638 points: a larger size would not
    // come back as chosen.
    static constexpr platform::FontSizes kPrintoutSizes{platform::kRtfMinHalfPoints / 2, platform::kRtfMaxHalfPoints / 2};
    platform::FontSpec font = TulosRichEditAll.Font();
    if (!platform::Services().FontDialog().Choose(font, kPrintoutSizes)) return;
    TulosRichEditAll.SetFont(font);
    BuildPrintout();
}

platform::RichDocument TpaaikkunaFRM::PrintoutDocument() const {
    // The rich edit's document is copied, and its fonts are dropped so that only the one named
    // below is indexed.
    platform::RichDocument rich = platform::FromQTextDocument(*TulosRichEditAll.Document());
    // The lines carry no font of their own: the printout's font is that of the rich edit.
    const platform::FontSpec font = TulosRichEditAll.Font();
    platform::RichFormat format;
    rich.fonts.clear();
    format.font = rich.FontIndex(font.name);
    // RTF sizes are in half points: 8 pt gives 16, and 10.25 pt gives 20.5, rounded to 21.
    format.halfPoints = static_cast<int>(std::lround(font.sizePt * 2.0));
    format.bold = font.bold;
    format.italic = font.italic;
    format.underline = font.underline;
    // The colour is taken as 0xRRGGBB: red from bits 16 to 23, green from 8 to 15, blue from 0 to
    // 7.
    format.color = platform::RichRgb((font.color >> 16) & 0xFF, (font.color >> 8) & 0xFF, font.color & 0xFF);
    for (platform::RichParagraph& p : rich.paragraphs)
        for (platform::RichRun& r : p.runs) r.format = format;
    // Every run carries the same format, and Normalize is run once after.
    rich.Normalize();
    return rich;
}

void TpaaikkunaFRM::TallennaTulosBTNClick() {
    platform::FileDialogRequest request;
    request.initialDir = platform::FolderOf(Data->programPath);
    request.defaultExt = "rtf";
    request.fileName = "*.rtf";
    request.title = "Tulostiedoston tallennus";
    request.filter = "RTF-tiedostot *.rtf|*.rtf|ASCII-tiedostot *.txt|*.txt";
    request.filterIndex = 1;
    if (!platform::Services().FileDialogs().Save(request)) return;
    std::string path = request.fileName;
    // A name without an extension gets the dialog's default one, whichever dialog answered.
    if (platform::ExtensionOf(path).empty()) path += ".rtf";
    const std::string ext = platform::LowerExtensionOf(path);
    // Only .txt and .rtf set the mode; any other extension keeps the mode of the last save and is
    // written in it.
    if (ext == ".txt") TulosRichEditAll.SetPlainText(true);
    else if (ext == ".rtf") TulosRichEditAll.SetPlainText(false);
    const bool saved = TulosRichEditAll.PlainText()
                           ? TulosRichEditAll.SaveToFile(path)
                           : platform::SaveRtf(platform::NativePath(path), PrintoutDocument()) == 0;
    if (!saved) {
        NotWritten(path);
        return;
    }
    if (platform::Services().Messages().Show("Haluatko avata tiedoston editoriin?", "HUOMIO", MessageButtons::YesNo,
                                             MessageIcon::Question) != platform::AnswerYes)
        return;
    // The shell tells the user itself when the file cannot be opened.
    platform::Services().Shell().OpenDocument(path);
}

// ---------------------------------------------------------------------------------------------
// Pictures

namespace {

// The picture to the clipboard as image and SVG.
void CopyToClipboard(const platform::ClipboardPicture& picture) {
    // The image is converted to 32-bit ARGB and copied row by row, width values per row, into one
    // flat vector of width times height pixels.
    const QImage argb = picture.image.convertToFormat(QImage::Format_ARGB32);
    platform::ClipImage image;
    image.width = argb.width();
    image.height = argb.height();
    for (int y = 0; y < image.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        image.argb.insert(image.argb.end(), line, line + image.width);
    }
    platform::Services().Clipboard().SetPicture(image, picture.svg.toStdString());
}

bool AskBitmapFile(platform::FileDialogRequest& request) {
    request.title = "Kuvan tallennus";
    request.fileName = "*.BMP";
    request.filter = "Bittikartta *.bmp|*.bmp";
    request.defaultExt = "bmp";
    request.filterIndex = 1;
    return platform::Services().FileDialogs().Save(request);
}


}  // namespace

bool TpaaikkunaFRM::PictureSize(double ew, double eh, int* width, int* height) {
    // A box of 5 pixels or less, or extents that are not positive, gives no picture. Otherwise the
    // side with room to spare shrinks: for 400 by 300 and extents 10 by 5, sx is 0.025 and sy
    // 0.0167, so the height becomes ceil(5 / 0.025) = 200.
    if (*width <= 5 || *height <= 5 || !(ew > 0) || !(eh > 0)) return false;
    const double sx = ew / *width;
    const double sy = eh / *height;
    if (sy > sx) *width = static_cast<int>(std::ceil(ew / sy));
    else *height = static_cast<int>(std::ceil(eh / sx));
    return *width > 0 && *height > 0;
}

void TpaaikkunaFRM::ExportPicture(bool loads, bool toFile) {
    platform::FileDialogRequest request;
    if (toFile && !AskBitmapFile(request)) return;
    // loads picks the load picture and its extents; otherwise the structure picture.
    platform::PaintBox& box = loads ? PaintBox2 : PaintBox1;
    int width = box.ClientWidth();
    int height = box.ClientHeight();
    double ew = 0.0, eh = 0.0, extents[4];
    if (loads) LoadExtents(Data.get(), 1, extents, &ew, &eh);
    else StructureExtents(Data.get(), 1, extents, &ew, &eh);
    // A picture that cannot be sized is not exported, with no message.
    if (!PictureSize(ew, eh, &width, &height)) return;
    auto draw = [&](platform::Canvas& canvas) {
        if (loads) DrawLoadPicture(&canvas, Data.get(), LoadPicture{width, height, 0});
        else DrawStructure(&canvas, Data.get(), StructurePicture{width, height, 0});
    };
    // The clipboard gets the same drawing as the file, at the same fitted size.
    if (!toFile) {
        CopyToClipboard(platform::MakeClipboardPicture(width, height, draw));
        return;
    }
    platform::Bitmap bitmap(width, height);
    draw(bitmap.GetCanvas());
    if (bitmap.SaveToFile(request.fileName) != 0) NotWritten(request.fileName);
}

void TpaaikkunaFRM::ExportResultPicture(bool toFile) {
    if (IsDiagramQuantity(this, Data.get())) {
        // Each side is at least 1 pixel, so even a hidden chart gives a picture.
        const int width = std::max(1, KayratPB.ClientWidth());
        const int height = std::max(1, KayratPB.ClientHeight());
        auto draw = [&](platform::Canvas& canvas) { KayratChart.Draw(canvas, {0, 0, width, height}); };
        if (!toFile) {
            CopyToClipboard(platform::MakeClipboardPicture(width, height, draw));
            return;
        }
        platform::FileDialogRequest request;
        request.title = "Kuvan tallennus";
        request.fileName = "*.WMF";
        request.filter = "Metafile *.wmf|*.wmf|Enhanced metafile *.emf|*.emf";
        request.defaultExt = "wmf";
        request.filterIndex = 1;
        if (!platform::Services().FileDialogs().Save(request)) return;
        const std::string& path = request.fileName;
        const std::string ext = platform::LowerExtensionOf(path);
        if (ext != ".wmf" && ext != ".emf") {
            // Only the two metafile kinds are written; any other name would hold a file that its
            // extension misnames.
            Box("Kuvaa ei tallennettu: tiedoston tunnisteen pitää olla .wmf tai .emf (" + path + ").", "VIRHE");
            return;
        }
        platform::Metafile picture(width, height);
        draw(picture.GetCanvas());
        // A .wmf name is saved with SaveAsWmf and an .emf name with SaveToFile.
        const int rc = ext == ".wmf" ? picture.SaveAsWmf(path) : picture.SaveToFile(path);
        if (rc != 0) NotWritten(path);
        return;
    }
    const int width = TuloskuvaPB.ClientWidth();
    const int height = TuloskuvaPB.ClientHeight();
    // An empty picture box exports nothing.
    if (width <= 0 || height <= 0) return;
    auto draw = [&](platform::Canvas& canvas) { DrawStructurePicture(&canvas, Data.get(), width, height); };
    if (!toFile) {
        CopyToClipboard(platform::MakeClipboardPicture(width, height, draw));
        return;
    }
    platform::FileDialogRequest request;
    if (!AskBitmapFile(request)) return;
    platform::Bitmap bitmap(width, height);
    draw(bitmap.GetCanvas());
    if (bitmap.SaveToFile(request.fileName) != 0) NotWritten(request.fileName);
}

// The first menu belongs to the results picture, with a clipboard item and a file item.
void TpaaikkunaFRM::Kuvaleikepydlle1Click() { ExportResultPicture(false); }
void TpaaikkunaFRM::Kuvatiedostoon1Click() { ExportResultPicture(true); }

// The second menu belongs to the load picture and the third to the structure picture; each has a
// clipboard item and a file item.
void TpaaikkunaFRM::Kuvaleikepydlle2Click() { ExportPicture(true, false); }
void TpaaikkunaFRM::Kuvatiedostoon2Click() { ExportPicture(true, true); }
void TpaaikkunaFRM::Kuvaleikepydlle3Click() { ExportPicture(false, false); }
void TpaaikkunaFRM::Kuvatiedostoon3Click() { ExportPicture(false, true); }
