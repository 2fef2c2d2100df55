/*
 * Builds the demonstration form and its name dialog. The TDemoForm constructor only sets layout,
 * hints and handlers. FormShow runs from OnShow: it writes small pictures into the picture folder,
 * loads them and fills every control, so values appear only after Show. Most handlers only append
 * their name to events, in the order they ran; the rest reach outside through Services()
 * (messages, file dialogs, printer, shell, clipboard, clock), so a test can answer for each. The
 * list box and combo are filled from layers_ once, while the grid is rebuilt from it by FillGrid
 * after every row move.
 */
#include "DemoForm.h"

#include <QColor>
#include <QImage>
#include <QPainter>

#include <cstdio>
#include <filesystem>

#include "platform/services/QtText.h"
#include "platform/services/Services.h"
#include "platform/ui/Application.h"

namespace demo {

using namespace platform;

// OK carries mrOk and Cancel carries mrCancel, so either ends ShowModal with that result unless a
// handler resets it. The dialog's edit takes at most 40 characters.
TNimiDLG::TNimiDLG(Form* owner) : Form(owner) {
    SetCaption("Projektin nimi");
    SetBorderStyle(BorderStyle::Dialog);
    SetBorderIcons(false);
    SetPosition(FormPosition::Centered);
    SetClientSize(300, 110);
    NimiL.SetBounds(12, 14, 60, 20);
    NimiE.SetBounds(80, 12, 200, 24);
    NimiE.SetMaxLength(40);
    okBTN.SetBounds(124, 70, 75, 25);
    okBTN.SetModalResult(mrOk);
    okBTN.SetDefault(true);
    okBTN.OnClick = [this] { okBTNClick(); };
    cancelBTN.SetBounds(205, 70, 75, 25);
    cancelBTN.SetModalResult(mrCancel);
}

// Runs when OK is clicked, on top of the mrOk the button carries. A non-empty name lets that
// result stand. Resetting to mrNone is what keeps the dialog in its modal loop, so the user can
// type again and press OK a second time.
void TNimiDLG::okBTNClick() {
    if (!NimiE.Text().empty()) return;
    // The name is missing: say so and stay open.
    SetModalResult(mrNone);
    Services().Messages().Show("Anna nimi.", "HUOMIO", MessageButtons::Ok, MessageIcon::Information);
}

namespace {
// Draws a size-by-size transparent picture with one rounded square, filled with colour and
// outlined in black, saves it as folder/name and returns that path. The square starts one pixel in
// and is size-3 wide, so for 16 it covers pixels 1 to 14 and its outline stays inside. Qt picks
// the format from the extension, so logo.bmp is written as a bitmap and the others as PNG.
std::string WritePicture(const std::string& folder, const char* name, QColor colour, int size) {
    QImage image(size, size, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setBrush(colour);
    p.setPen(Qt::black);
    p.drawRoundedRect(1, 1, size - 3, size - 3, 3, 3);
    p.end();
    const std::string path = (std::filesystem::path(folder) / name).string();
    image.save(QString::fromStdString(path));
    return path;
}
}  // namespace

TDemoForm::TDemoForm(const std::string& pictureFolder) : pictures_(pictureFolder) {
    SetCaption("Alustan esittely");
    SetClientSize(900, 600);
    SetKeyPreview(true);

    Panel1.SetAlign(Dock::Top);
    Panel1.SetHeight(49);
    Label1.SetBounds(8, 4, 100, 16);
    TapaCB.Items().Add("U-arvo energialaskentaa varten");
    TapaCB.Items().Add("U-arvo ja kosteuskäyttäytyminen");
    // Hints are "short|long". ShowLongHint puts the part after the bar into the status bar's
    // second panel.
    TapaCB.SetHint("Laskentatapa|Valitse, mitä lasketaan");
    TapaCB.OnChange = [this] { events.push_back("TapaCBChange"); };
    // The three speed buttons share group index 1, and SBTNgm3 starts down.
    for (SpeedButton* b : {&SBTNgm3, &SBTNpa, &SBTNrh}) {
        b->SetGroupIndex(1);
        b->SetWidth(50);
    }
    SBTNgm3.SetDown(true);
    SBTNgm3.OnClick = [this] { events.push_back("SBTNgm3Click"); };
    SBTNpa.OnClick = [this] { events.push_back("SBTNpaClick"); };
    SBTNrh.OnClick = [this] { events.push_back("SBTNrhClick"); };
    NimiBTN.OnClick = [this] { NimiBTNClick(); };
    OhjelmaBTN.OnClick = [this] { OhjelmaBTNClick(); };
    // Panel1Resize sets the bounds of TapaCB and the buttons, so they are not placed here. The
    // first test reads TapaCB's width to confirm that the handler ran.
    Panel1.OnResize = [this] { Panel1Resize(); };

    // Panel 0 gets the date in FormShow, and panel 1 gets the long hint.
    StatusBar1.AddPanel(180);
    StatusBar1.AddPanel(50);

    PageControl1.SetAlign(Dock::Client);
    PageControl1.OnChange = [this] { events.push_back("PageControl1Change"); };

    // This NimiE is the form's own edit and allows 200 characters, against the dialog's 40.
    // NimiBTNClick copies text between the two.
    NimiL.SetBounds(12, 14, 110, 20);
    NimiE.SetBounds(130, 12, 220, 24);
    NimiE.SetMaxLength(200);
    NimiE.SetHint("Nimi|Projektin nimi raportteihin");
    NimiE.OnChange = [this] { events.push_back("NimiEChange"); };
    KosteusCheck.SetBounds(12, 48, 200, 20);
    KosteusCheck.OnClick = [this] { events.push_back("KosteusCheckClick"); };
    SisaRB.SetBounds(12, 76, 120, 20);
    UlkoRB.SetBounds(140, 76, 120, 20);
    SisaRB.OnClick = [this] { events.push_back("SisaRBClick"); };
    UlkoRB.OnClick = [this] { events.push_back("UlkoRBClick"); };
    YksikkoRG.SetBounds(12, 108, 200, 100);
    YksikkoRG.Items().Assign({"W/mK", "m²K/W", "Sd [m]"});
    YksikkoRG.OnClick = [this] { events.push_back("YksikkoRGClick"); };
    KerrosLB.SetBounds(380, 12, 200, 196);
    // The list box and combo are filled from layers_ only here, so a later row move changes only
    // the grid.
    KerrosLB.Items().Assign(layers_);
    KerrosLB.OnClick = [this] { events.push_back("KerrosLBClick"); };
    LokiMemo.SetBounds(12, 220, 568, 150);
    MateriaaliL.SetBounds(600, 14, 80, 20);
    MateriaaliCB.SetBounds(600, 36, 220, 24);
    MateriaaliCB.Items().Assign(layers_);
    MateriaaliCB.SetDropDownCount(20);
    // The combo's current text is logged with the event, so a user pick of item 1 logs
    // "MateriaaliCBChange:Mineraalivilla".
    MateriaaliCB.OnChange = [this] { events.push_back("MateriaaliCBChange:" + MateriaaliCB.Text()); };
    LokiMemo.SetScrollBars(true, false);

    KerrosTaulukko.SetAlign(Dock::Left);
    KerrosTaulukko.SetWidth(430);
    // There are four columns: number, material, thickness and lambda. Column 0 is only 30 wide
    // because it holds just the row number. Moved rows are reported to KerrosTaulukkoRowMoved.
    KerrosTaulukko.SetColCount(4);
    KerrosTaulukko.SetColWidths(0, 30);
    KerrosTaulukko.SetColWidths(1, 150);
    KerrosTaulukko.SetRowMoving(true);
    KerrosTaulukko.SetEditing(true);
    KerrosTaulukko.SetHint("Kerrokset|Vedä rivi numerosta uuteen paikkaan");
    KerrosTaulukko.OnRowMoved = [this](int from, int to) { KerrosTaulukkoRowMoved(from, to); };
    KerrosTaulukko.SetPopupMenu(&PopupMenu1);
    Splitter1.SetAlign(Dock::Left);
    Splitter1.SetColor(0x000080);
    HierarkiaPuu.SetAlign(Dock::Client);
    HierarkiaPuu.SetImages(&Kuvakkeet);
    HierarkiaPuu.SetReadOnly(true);
    HierarkiaPuu.SetHideSelection(false);
    // The tree can report a change with no node, and that case is logged as "-".
    HierarkiaPuu.OnChange = [this](TreeNode* node) {
        events.push_back("HierarkiaPuuChange:" + (node ? node->Text() : std::string("-")));
    };
    HierarkiaPuu.OnDblClick = [this] { events.push_back("HierarkiaPuuDblClick"); };
    // Delete on the tree is only recorded. No node is removed.
    HierarkiaPuu.OnKeyDown = [this](int& key, Shift) {
        if (key == VkDelete) events.push_back("HierarkiaPuuDelete");
    };

    Panel3.SetAlign(Dock::Top);
    Panel3.SetHeight(220);
    Panel3.SetBevel(Bevel::None);
    Image1.SetAlign(Dock::Right);
    Image1.SetWidth(140);
    Image1.SetCenter(true);
    Panel13.SetAlign(Dock::Bottom);
    Panel13.SetHeight(22);
    Panel13.SetBevel(Bevel::Lowered);
    RakenneKuva.SetAlign(Dock::Client);
    // Panel13 shows the mouse position in the paint box's own coordinates as "(x,y)".
    RakenneKuva.OnMouseMove = [this](Shift, int x, int y) {
        Panel13.SetCaption("(" + std::to_string(x) + "," + std::to_string(y) + ")");
    };
    RakenneKuva.SetCursor(Cursor::Cross);
    RakenneKuva.SetPopupMenu(&PopupMenu1);
    RakenneKuva.OnPaint = [this](PaintSurface& s) { RakenneKuvaPaint(s); };
    RakenneKuva.OnClick = [this] { events.push_back("RakenneKuvaClick"); };
    RakenneKuva.OnDblClick = [this] { events.push_back("RakenneKuvaDblClick"); };
    RichEdit1.SetAlign(Dock::Client);
    RichEdit1.SetReadOnly(true);
    RichEdit1.SetWordWrap(false);
    RichEdit1.SetTabStops({20, 150, 230});

    Avaa1.OnClick = [this] { Avaa1Click(); };
    Tallenna1.OnClick = [this] { Tallenna1Click(); };
    Tulosta1.OnClick = [this] { Tulosta1Click(); };
    Lopeta1.OnClick = [this] { Close(); };
    // Help goes through App() with context 100, which the test reads back.
    Ohje1.OnClick = [] { App().HelpContext(100); };
    Kopioi1.OnClick = [this] { Kopioi1Click(); };
    Raportti1.OnClick = [this] { Raportti1Click(); };
    Ruudukko1.OnClick = [this] { Ruudukko1.SetChecked(!Ruudukko1.Checked()); };

    // The timer stays off until the last step of FormShow switches it on.
    Timer1.SetEnabled(false);
    Timer1.SetInterval(1000);
    // Because the handler switches the timer off before logging, it runs once per enabling: two
    // ticks give one Timer1Timer.
    Timer1.OnTimer = [this] {
        Timer1.SetEnabled(false);  // one shot
        events.push_back("Timer1Timer");
    };

    OnShow = [this] { FormShow(); };
    // Records each Control key press, noting whether the shift state reports ctrl at that moment.
    OnKeyDown = [this](int& key, Shift shift) {
        if (key == VkControl) events.push_back(shift.ctrl ? "FormKeyDown:Ctrl" : "FormKeyDown:Control");
    };
    // Close goes through this query. Closing goes ahead only on a Yes answer, so No keeps the form
    // visible.
    OnCloseQuery = [this](bool& canClose) {
        canClose = Services().Messages().Show("Lopetetaanko?", "LOPETUS", MessageButtons::YesNo,
                                              MessageIcon::Question) == AnswerYes;
    };
}

// Registers the hint handler, writes and loads the pictures, and then sets values by code. Those
// setters run the handlers of the check box, radio button, radio group and edit, but not those of
// the combo or the page control, as the first test shows.
void TDemoForm::FormShow() {
    events.push_back("FormShow");
    App().SetHintHandler(this, [this] { ShowLongHint(); });
    const QColor colours[] = {QColor(200, 60, 60), QColor(60, 160, 60), QColor(60, 90, 200), QColor(230, 180, 40)};
    const char* names[] = {"tila.png", "rakenne.png", "ilma.png", "laite.png"};
    // The icons are added in this order, so tree image indexes 0, 1 and 2 are the red, green and
    // blue squares.
    for (int i = 0; i < 4; ++i) Kuvakkeet.AddFile(WritePicture(pictures_, names[i], colours[i], 16));
    Image1.LoadFromFile(WritePicture(pictures_, "logo.bmp", QColor(120, 120, 120), 96));
    SBTNgm3.LoadGlyph(WritePicture(pictures_, "glyph.png", QColor(60, 160, 60), 12));

    const Date today = Services().Clock().Today();
    char date[32];
    // Writes day, month and year separated by dots, with no zero padding.
    std::snprintf(date, sizeof date, "%d.%d.%d", today.day, today.month, today.year);
    StatusBar1.SetPanelText(0, std::string("Tänään ") + date);
    TapaCB.SetItemIndex(1);
    YksikkoRG.SetItemIndex(0);
    KosteusCheck.SetChecked(true);
    SisaRB.SetChecked(true);
    NimiE.SetText("Esimerkkiseinä");
    LokiMemo.Lines().Add("Ohjaimet luotu.");
    LokiMemo.Lines().Add("Ääkköset: åäö ÅÄÖ €");
    FillGrid();
    FillTree();
    RichEdit1.Lines().Add("\tKuukausi\tLämpö\tEnergia");
    RichEdit1.Lines().Add("\tTammikuu\t-6.5\t1235 kWh");
    RichEdit1.Lines().Add("\tHelmikuu\t-7.1\t1102 kWh");
    // Finds "Kuukausi" within the first 1000 characters and bolds its 8 letters. The header line
    // starts with a tab, so the word is found after that tab. Moving the selection start back to 0
    // afterwards leaves the caret at the top.
    const int at = RichEdit1.FindText("Kuukausi", 0, 1000);
    RichEdit1.SetSelStart(at);
    RichEdit1.SetSelLength(8);
    RichEdit1.SetSelBold(true);
    RichEdit1.SetSelStart(0);
    // Making the first page active by code does not log PageControl1Change.
    PageControl1.SetActivePage(&TabSheet1);
    Timer1.SetEnabled(true);
}

// Application::LongHint takes the long part of the current application hint, and that part goes
// into panel 1.
void TDemoForm::ShowLongHint() { StatusBar1.SetPanelText(1, Application::LongHint(App().Hint())); }

// Rebuilds the whole grid from layers_. Cells take (column, row). Row 0 is the header. Rows 1 to n
// hold the layers, numbered from 1, with thickness 10*j and lambda 0.040. Row n+1 is a "*" row
// whose cells hold a single space. With four layers that makes 6 rows.
void TDemoForm::FillGrid() {
    const int n = static_cast<int>(layers_.size());
    KerrosTaulukko.SetRowCount(n + 2);
    KerrosTaulukko.SetCells(0, 0, "Nr");
    KerrosTaulukko.SetCells(1, 0, "Materiaali");
    KerrosTaulukko.SetCells(2, 0, "d [mm]");
    KerrosTaulukko.SetCells(3, 0, "lambda");
    for (int j = 1; j <= n; ++j) {
        KerrosTaulukko.SetCells(0, j, std::to_string(j));
        KerrosTaulukko.SetCells(1, j, layers_[static_cast<size_t>(j - 1)]);
        KerrosTaulukko.SetCells(2, j, std::to_string(10 * j));
        KerrosTaulukko.SetCells(3, j, "0.040");
    }
    KerrosTaulukko.SetCells(0, n + 1, "*");
    for (int c = 1; c < 4; ++c) KerrosTaulukko.SetCells(c, n + 1, " ");
}

// Clears the tree and builds a fixed one. It has a root with two spaces under it. Each space holds
// a parts node with two parts, plus a ventilation node. That makes 1 + 2*5 = 11 nodes, using image
// index 0 for spaces, 1 for parts and 2 for ventilation. The root is expanded last and the first
// node is selected.
void TDemoForm::FillTree() {
    HierarkiaPuu.Clear();
    TreeNode* spaces = HierarkiaPuu.AddChild(nullptr, "Lämmitetyt tilat (2 kpl)");
    spaces->SetImageIndex(0);
    for (const char* name : {"Asunto", "Porrashuone"}) {
        TreeNode* space = HierarkiaPuu.AddChild(spaces, name);
        space->SetImageIndex(0);
        TreeNode* parts = HierarkiaPuu.AddChild(space, "Rakennusosat (2 kpl)");
        parts->SetImageIndex(1);
        HierarkiaPuu.AddChild(parts, "Ulkoseinä", 11)->SetImageIndex(1);
        HierarkiaPuu.AddChild(parts, "Yläpohja", 12)->SetImageIndex(1);
        HierarkiaPuu.AddChild(space, "Ilmanvaihto (1 kpl)")->SetImageIndex(2);
        space->Expand(true);
    }
    spaces->Expand();
    HierarkiaPuu.SetSelected(HierarkiaPuu.GetFirstNode());
}

// Grid row k shows layer k. A move from or to row 0 or to the "*" row is out of range: it only
// refills the grid and leaves layers_ unchanged. Dragging row 4 to row 1 takes Tiiliverhous from
// index 3 and inserts it at index 0, giving Tiiliverhous, Kipsilevy, Mineraalivilla, Tuulensuoja.
// The refill then renumbers column 0.
void TDemoForm::KerrosTaulukkoRowMoved(int from, int to) {
    // The model moves the layer and the grid is filled again from it.
    if (from < 1 || to < 1 || from > static_cast<int>(layers_.size()) || to > static_cast<int>(layers_.size()))
        return FillGrid();
    // The name is copied before erase, because erase would invalidate a reference into the vector.
    const std::string moved = layers_[static_cast<size_t>(from - 1)];
    layers_.erase(layers_.begin() + (from - 1));
    layers_.insert(layers_.begin() + (to - 1), moved);
    events.push_back("KerrosTaulukkoRowMoved:" + std::to_string(from) + ">" + std::to_string(to));
    FillGrid();
}

// The dialog lives on the stack for one ShowModal. The name goes in, and comes back only on mrOk,
// so Cancel leaves the form's name unchanged.
void TDemoForm::NimiBTNClick() {
    TNimiDLG dlg(this);
    dlg.NimiE.SetText(NimiE.Text());
    if (dlg.ShowModal() == mrOk) NimiE.SetText(dlg.NimiE.Text());
}

// The filter is written as description|pattern pairs. Open fills r.fileName and returns true when
// a file was chosen. A cancel logs nothing.
void TDemoForm::Avaa1Click() {
    FileDialogRequest r{.title = "Avaa", .filter = "Rakenteet (*.lam)|*.lam|Kaikki|*.*", .defaultExt = "lam",
                        .mustExist = true};
    if (Services().FileDialogs().Open(r)) LokiMemo.Lines().Add("Avattu " + r.fileName);
}

void TDemoForm::Tallenna1Click() {
    // Fields that are not named keep FileDialogRequest's defaults.
    FileDialogRequest r{.title = "Tallenna nimellä", .filter = "Rakenteet (*.lam)|*.lam", .defaultExt = "lam"};
    if (Services().FileDialogs().Save(r)) LokiMemo.Lines().Add("Tallennettu " + r.fileName);
}

// Nothing prints unless a printer is chosen. The job has one page, and its callback draws one line
// of text at the point (dpi, dpi) with the page's painter.
void TDemoForm::Tulosta1Click() {
    if (!Services().Printer().Choose()) return;
    Services().Printer().Print("Alustan esittely", 1, [](PrintPage& page) {
        page.surface->painter->drawText(QPointF(page.dpi, page.dpi), ToQt("Esittelysivu"));
    });
}

// Both paths come from the running program's folder. For /opt/x/App it starts /opt/x/Previewer
// with no arguments, in /opt/x/previewer.
void TDemoForm::OhjelmaBTNClick() {
    const std::filesystem::path folder = std::filesystem::path(App().ExeName()).parent_path();
    Services().Shell().StartProgram((folder / "Previewer").string(), {}, (folder / "previewer").string());
}

// Puts the paint box's current picture on the clipboard, with an SVG text offered alongside it.
void TDemoForm::Kopioi1Click() {
    const ClipImage picture = RakenneKuva.Snapshot();
    Services().Clipboard().SetPicture(picture, "<svg xmlns=\"http://www.w3.org/2000/svg\"/>");
}

void TDemoForm::Raportti1Click() {
    // The written report opens in the desktop's program for its kind.
    const std::filesystem::path report = std::filesystem::path(pictures_) / "raportti.rtf";
    // The report is opened only after RichEdit1 saved it. A failed save ends quietly.
    if (!RichEdit1.SaveToFile(report.string())) return;
    Services().Shell().OpenDocument(report.string());
}

void TDemoForm::Panel1Resize() {
    // The combo takes half of what is left beside the label, the buttons follow it.
    const int w = Panel1.Width();
    // At widths of 40 or less the old bounds stay.
    if (w <= 40) return;
    // For a width of 900, combo is 444 and TapaCB is 334 wide from x 8. The buttons sit at 348,
    // 400 and 452, each 50 wide and 2 apart, so x ends at 504. NimiBTN then goes to 512 and
    // OhjelmaBTN to 608.
    const int combo = (w - 12) / 2;
    TapaCB.SetBounds(8, 20, combo - 110, 24);
    int x = combo - 96;
    for (SpeedButton* b : {&SBTNgm3, &SBTNpa, &SBTNrh}) {
        b->SetBounds(x, 20, 50, 25);
        x += 52;
    }
    NimiBTN.SetBounds(x + 8, 20, 90, 25);
    OhjelmaBTN.SetBounds(x + 104, 20, 90, 25);
}

// Counts each paint for the tests. It then draws four layers from x 20, each 20 pixels in from the
// top and bottom, 20, 120, 15 and 60 wide, so x ends at 235. A red line runs from a third of the
// height at the left to 30 above the bottom at x 235. "Ulko" is drawn to the right of the layers
// and "Sisä" at the top left.
void TDemoForm::RakenneKuvaPaint(PaintSurface& s) {
    ++paints;
    QPainter& p = *s.painter;
    p.fillRect(0, 0, s.width, s.height, Qt::white);
    const QColor fills[] = {QColor(240, 240, 230), QColor(250, 220, 120), QColor(200, 200, 200), QColor(190, 90, 60)};
    const int widths[] = {20, 120, 15, 60};
    int x = 20;
    for (int i = 0; i < 4; ++i) {
        p.fillRect(x, 20, widths[i], s.height - 40, fills[i]);
        p.setPen(Qt::black);
        p.drawRect(x, 20, widths[i], s.height - 40);
        x += widths[i];
    }
    p.setPen(QPen(Qt::red, 2));
    p.drawLine(20, s.height / 3, x, s.height - 30);
    p.drawText(x + 10, 40, ToQt("Ulko"));
    p.drawText(4, 16, ToQt("Sisä"));
}

}  // namespace demo
