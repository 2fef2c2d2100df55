#include "kalvoneri/ui/TMainForm.h"

#include "common/TextRoutines.h"
#include "kalvoneri/model/ModelEdits.h"
#include "kalvoneri/model/OutsideTyped.h"
#include "kalvoneri/model/ReferenceRepair.h"
#include "kalvoneri/model/ValueRules.h"
#include "kalvoneri/ui/TAsetuksetFRM.h"
#include "kalvoneri/ui/TEnerKulForm.h"
#include "kalvoneri/ui/TNoHeatForm.h"
#include "kalvoneri/ui/TPaaTiedotFRM.h"
#include "kalvoneri/ui/TProjektiTiedotFRM.h"
#include "kalvoneri/ui/TPohjaMallitFRM.h"
#include "kalvoneri/ui/Tarkhetsh.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/StringList.h"
#include "platform/services/Services.h"
#include "platform/services/WaitCursor.h"
#include "platform/ui/Application.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>
#include <vector>

namespace {

constexpr int kKeyEnter = 13;
constexpr int kKeyInsert = 45;
constexpr int kKeyDelete = 46;
constexpr int kDesignOutdoorTemperature = 241;
// Design outdoor temperature of climate zones I to IV, degrees C.
constexpr double kZoneDesignTemperature[] = {-26.0, -29.0, -32.0, -38.0};
// Asked before a command replaces a model that has changes not saved.
constexpr const char* kDropChangesQuestion =
    "Mallissa on tallentamattomia muutoksia, jotka menetetään.\n\nHylätäänkö muutokset?";

bool HasProjectExtension(const std::string& path) {
    const std::size_t dot = path.find_last_of('.');
    if (dot == std::string::npos) return false;
    std::string ext = path.substr(dot);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return ext == ".ene";
}

}  // namespace

TMainForm::TMainForm(platform::Form* owner) : Form(owner) {
    data = std::make_unique<KaikkiData>();
    engine = std::make_unique<TEnergiaLaskenta>();
    engine->SetData(data.get());
    puu = std::make_unique<AllInOnePuu>();
    platform::Application& app = platform::App();
    data->NewModel(app.ExeName());
    // A project named on the command line; one that cannot be read leaves the new model, and the
    // user is told when the window shows rather than finding an empty building without a word. A
    // file of the template folder (as `make run` starts the program) is a template chosen.
    if (app.ParamCount() >= 1 && app.ParamStr(1).size() > 4) {
        const std::string path = app.ParamStr(1);
        if (data->LoadProject(path, nullptr) != 1) {
            rejectedArgument_ = path;
            rejectedReason_ = data->NotReadReason();
        } else {
            if (!data->droppedLines.empty() || !data->missingSections.empty() || !data->olderLayouts.empty() ||
                !data->linesReadAsNumbers.empty() || !data->settingLinesKept.empty() || !data->valuesReadAs.empty() ||
                !data->outsideTyped.Empty())
                argumentNotWhole_ = path;
            if (data->IsTemplateFile(path)) data->StartFromTemplate();
        }
    }

    SetCaption(kTitle);
    SetFormStyle(platform::FormStyle::MdiFrame);
    SetClientSize(1280, 780);
    SetWindowState(platform::WindowState::Maximized);
    StatusLine.SetAlign(platform::Dock::Bottom);
    StatusLine.SetSimplePanel(true);
    SpeedBar.SetAlign(platform::Dock::Top);
    SpeedBar.SetHeight(65);
    // The tool bar from the left: files, the three data buttons, then the settings of the two
    // calculation models; a gap parts the groups.
    struct ToolButton {
        platform::SpeedButton* button;
        const char* caption;
        const char* hint;
        int width, gapAfter;
    };
    const ToolButton toolButtons[] = {
        {&SpeedButton4, "Avaa", "", 70, 4},
        {&SpeedButton6, "Tallenna", "", 70, 12},
        {&SpeedButton1, "Lämpötila", "Lämpötilatiedot", 70, 4},
        {&SpeedButton2, "Säteily", "Säteilytiedot", 70, 4},
        {&SpeedButton3, "Tila", "Lämmitetty tila", 70, 12},
        {&SpeedButton9, nullptr, "Lämmitystehon laskennan asetukset", 48, 4},
        {&SpeedButton8, nullptr, "Energiatodistuksen asetukset ja luonti", 48, 18},
    };
    int x = 8;
    for (const ToolButton& b : toolButtons) {
        b.button->SetBounds(x, 8, b.width, 48);
        if (b.caption != nullptr) b.button->SetCaption(b.caption);
        if (*b.hint != '\0') b.button->SetHint(b.hint);
        x += b.width + b.gapAfter;
    }
    Label1.SetBounds(x, 10, 140, 18);
    LaskentaMalliCB.SetBounds(x, 30, 180, 24);
    LaskentaMalliCB.Items().Add("Energiatodistus");
    LaskentaMalliCB.Items().Add("Energiaselvitys");
    Panel3.SetAlign(platform::Dock::Right);
    Panel3.SetWidth(160);
    Image1.SetAlign(platform::Dock::Client);
    Panel1.SetAlign(platform::Dock::Left);
    // Wide enough for the headings and most row names of the model tree; on a 1024-pixel screen
    // the results window still shows its text and chart whole.
    Panel1.SetWidth(340);
    Splitter1.SetAlign(platform::Dock::Left);
    Panel2.SetAlign(platform::Dock::Top);
    Panel2.SetHeight(82);
    AlkioRyhmaCB.SetBounds(5, 5, 330, 24);
    LisaaNappi.SetBounds(5, 32, 165, 22);
    PoistaNappi.SetBounds(170, 32, 165, 22);
    MuutaNappi.SetBounds(5, 56, 330, 22);
    HierarkiaPuu.SetAlign(platform::Dock::Client);
    HierarkiaPuu.SetReadOnly(true);
    // The tree's icons come with the installation; a strip that cannot be read is told at start.
    const std::string icons = platform::JoinPath(platform::FolderOf(data->programPath), "kuvakkeet.bmp");
    if (kuvakkeet.AddStrip(icons) < 0)
        data->startFileProblems.push_back(platform::ReadFailureMessage(icons, "Tiedosto ei ole kuva, jonka ohjelma osaa lukea."));
    HierarkiaPuu.SetImages(&kuvakkeet);
    RichEdit1.SetVisible(false);
    Timer1.SetEnabled(false);
    Timer1.SetInterval(1000);

    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
    Timer1.OnTimer = [this] { Timer1Timer(); };
    AlkioRyhmaCB.OnChange = [this] { AlkioRyhmaCBChange(); };
    LisaaNappi.OnClick = [this] { LisaaNappiClick(); };
    MuutaNappi.OnClick = [this] { MuutaNappiClick(); };
    PoistaNappi.OnClick = [this] { PoistaNappiClick(); };
    Lis1.OnClick = [this] { LisaaNappiClick(); };
    Muuta1.OnClick = [this] { MuutaNappiClick(); };
    Poista1.OnClick = [this] { PoistaNappiClick(); };
    Kopioiaktiivinenosa1.OnClick = [this] { Kopioiaktiivinenosa1Click(); };
    Liitkopioidutosa1.OnClick = [this] { Liitkopioidutosa1Click(); };
    HierarkiaPuu.OnDblClick = [this] { HierarkiaPuuDblClick(); };
    HierarkiaPuu.OnKeyDown = [this](int& key, platform::Shift s) { HierarkiaPuuKeyDown(key, s); };
    Panel2.OnResize = [this] { Panel2Resize(); };
    Aloitauusi1.OnClick = [this] { FileNew(); };
    Avaamallipohja1.OnClick = [this] { Avaamallipohja1Click(); };
    Avaavanha1.OnClick = [this] { FileOpen(); };
    Tallenna1.OnClick = [this] { FileSave(); };
    Tallennanimell1.OnClick = [this] { FileSaveAs(); };
    Lopeta1.OnClick = [this] { FileExit(); };
    SpeedButton4.OnClick = [this] { FileOpen(); };
    SpeedButton6.OnClick = [this] { FileSave(); };
    SpeedButton1.OnClick = [this] { SpeedButton1Click(); };
    SpeedButton2.OnClick = [this] { SpeedButton2Click(); };
    SpeedButton3.OnClick = [this] { SpeedButton3Click(); };
    SpeedButton9.OnClick = [this] { SpeedButton9Click(); };
    SpeedButton8.OnClick = [this] { Projektintiedot1Click(); };
    LaskentaMalliCB.OnChange = [this] { LaskentaMalliCBChange(); };
    Projektinptiedot1.OnClick = [this] { Projektinptiedot1Click(); };
    LataavyhykkeenIoletusstiedot1.OnClick = [this] { LataavyhykkeenIoletusstiedot1Click(); };
    LataavyhykkeenIIoletusstiedot1.OnClick = [this] { LataavyhykkeenIIoletusstiedot1Click(); };
    LataavyhykkeenIIIoletusstiedot1.OnClick = [this] { LataavyhykkeenIIIoletusstiedot1Click(); };
    LataavyhykkeenIVoletusstiedot1.OnClick = [this] { LataavyhykkeenIVoletusstiedot1Click(); };
    Laskentaasetukset1.OnClick = [this] { Laskentaasetukset1Click(); };
    Tehonlaskennanasetukset1.OnClick = [this] { SpeedButton9Click(); };
    Energiatodistuksenasetukset1.OnClick = [this] { Projektintiedot1Click(); };
    Ohjelmaohjetiedosto1.OnClick = [this] { Ohjelmaohjetiedosto1Click(); };
    Ohjelmaversio1.OnClick = [this] { Ohjelmaversio1Click(); };
    FormCreate();
}

TMainForm::~TMainForm() {
    platform::App().DropHintHandler(this);
    CloseResults();
}

// The results window keeps the project and the engine: it must be gone before they are.
void TMainForm::CloseResults() {
    if (results == nullptr) return;
    TEnerKulForm* window = results;
    results = nullptr;
    window->closing = 1;
    window->Close();
}

void TMainForm::FormCreate() { platform::App().SetHintHandler(this, [this] { ShowHint(); }); }

void TMainForm::ShowHint() { StatusLine.SetSimpleText(platform::Application::LongHint(platform::App().Hint())); }

void TMainForm::FormShow() {
    AlkioRyhmaCB.Items().Clear();
    AlkioRyhmaCB.Items().Add(Text(142, 1));
    AlkioRyhmaCB.Items().Add(Text(142, 2));
    groupTypes[0] = kTemperatureTree;
    groupTypes[1] = kModelTree;
    AlkioRyhmaCB.SetItemIndex(0);
    activeType = kTemperatureTree;
    ShowGroup(activeType);
    if (results == nullptr) {
        results = platform::Form::New<TEnerKulForm>(this, engine.get(), data.get());
        results->Show();
        results->SetWindowState(platform::WindowState::Maximized);
    }
    Recalculate();
    ApplyTexts();
    // The project's name, as every file command leaves it: a new model is "Nimetön".
    UpdateCaption();
    // The logo may be left out of an installation; one that is there and is no picture is told.
    std::string logo = "logo1.bmp";
    if (data->ProgramFilePath(logo, 0, 0) >= 0 && platform::PathExists(logo) &&
        !Image1.LoadFromFile(logo))
        data->startFileProblems.push_back(platform::ReadFailureMessage(logo, "Tiedosto ei ole kuva, jonka ohjelma osaa lukea."));
    ApplyCalculationModel(data->calculationModel);
    TellStartFileProblems();
    if (!rejectedArgument_.empty()) {
        platform::Services().Messages().Show(
            platform::ReadFailureMessage(rejectedArgument_, rejectedReason_, platform::StringList::kReadLimits) +
                "\n\nOhjelma aloittaa uuden mallin.",
            Text(21, 1), platform::MessageButtons::Ok, platform::MessageIcon::Error);
        rejectedArgument_.clear();
    }
    if (!argumentNotWhole_.empty()) {
        TellWhatWasNotRead(argumentNotWhole_);
        argumentNotWhole_.clear();
    }
    MarkSaved();
    Timer1.SetEnabled(true);
}

void TMainForm::Timer1Timer() {
    Timer1.SetEnabled(false);
    OpenTemplate();
}

void TMainForm::OpenTemplate() {
    std::string path;
    platform::Form::New<TPohjaMallitFRM>(this, &path, data.get())->ShowModal();
    if (path.size() < 4) return;
    if (!MayDropChanges(kDropChangesQuestion)) return;
    if (ReadProject(path) != 1) return;
    // A building started from a template is a new project: its certificate is dated as one.
    data->StartFromTemplate();
    SelectGroup(kModelTree);
    Recalculate();
    UpdateCaption();
    MarkSaved();
}

bool TMainForm::MayDropChanges(const std::string& question) {
    if (!HasUnsavedChanges()) return true;
    return platform::Services().Messages().Show(question, Text(21, 1), platform::MessageButtons::YesNo,
                                                platform::MessageIcon::Question,
                                                platform::MessageDefault::Decline) == platform::AnswerYes;
}

// Written as one text: line by line, the control would convert its whole text again for every
// one of a large project's thousands of lines.
void TMainForm::SetLines(const std::vector<const platform::StringList*>& parts) {
    std::string text;
    bool first = true;
    for (const platform::StringList* lines : parts) {
        for (int i = 0; i < lines->Count(); ++i) {
            if (!first) text += '\n';
            text += lines->Get(i);
            first = false;
        }
    }
    RichEdit1.SetText(text);
}

int TMainForm::ReadProject(const std::string& path) {
    platform::StringList log;
    int read = data->LoadProject(path, &log);
    if (read == 1 && !data->missingSections.empty()) {
        data->NewModel(data->programPath);
        log.Clear();
        read = data->LoadProject(path, &log);
        // The file changed between the two reads: the new model stays.
        if (read != 1) data->projectFile.fileName.clear();
    }
    if (read != 1) {
        platform::Services().Messages().Show(platform::ReadFailureMessage(path, data->NotReadReason(),
                                                                          platform::StringList::kReadLimits) +
                                                 "\n\nAvoin malli on ennallaan.",
                                             Text(21, 1), platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return 0;
    }
    SetLines({&log, &data->projectFile.lines});
    TellWhatWasNotRead(path);
    return 1;
}

void TMainForm::TellWhatWasNotRead(const std::string& path) {
    if (data->droppedLines.empty() && data->missingSections.empty() && data->olderLayouts.empty() &&
        data->linesReadAsNumbers.empty() && data->settingLinesKept.empty() && data->valuesReadAs.empty() &&
        data->outsideTyped.Empty())
        return;
    // The parts of the model by the sections of the project file that hold them.
    const auto nameOf = [](int section) { return KaikkiData::PartName(section); };
    std::string text;
    if (!data->droppedLines.empty()) {
        // Each line left out, named by its part, its section's line and what it held.
        text = "Tiedostosta " + path + " jäi lukematta virheellisiä rivejä:\n";
        for (const auto& [section, lines] : data->droppedLines) {
            text += "\n" + nameOf(section) + " (osio " + std::to_string(section) + "):";
            for (const std::string& line : lines) text += "\n  " + line;
        }
        text += "\n\nNämä rivit puuttuvat mallista.";
    }
    if (data->missingSections.size() == 1 && data->missingSections[0] == data->cutSection) {
        // Cut inside its last section: every part is there but the end of that one.
        if (!text.empty()) text += "\n\n";
        text += "Tiedosto " + path + " päättyy kesken: osan \"" + nameOf(data->cutSection) +
                "\" loppu puuttuu.\n\nPuuttuvat tiedot alkavat uuden mallin arvoista tai tyhjinä.";
    } else if (!data->missingSections.empty()) {
        if (!text.empty()) text += "\n\n";
        text += (data->cutSection != 0 ? "Tiedosto " + path + " päättyy kesken. Siitä puuttuvat:\n"
                                       : "Tiedostosta " + path + " puuttuvat:\n");
        std::string previous;
        for (int section : data->missingSections)
            if (const std::string name = nameOf(section); name != previous) {
                text += "\n" + name;
                previous = name;
            }
        text += "\n\nNämä osat alkavat uuden mallin arvoista tai tyhjinä.";
        // The file may end inside the last part it has (sections 1 and 2 are the file's kind).
        if (data->cutSection > 2)
            text += " Myös osa \"" + nameOf(data->cutSection) + "\" voi olla vajaa.";
    }
    if (!text.empty())
        text +=
            " Jos tallennat mallin samalle tiedostolle, ne häviävät siitäkin; tallenna tarvittaessa uudella "
            "nimellä.";
    // One part of the notice: what was read otherwise, line by line, and what to check.
    const auto part = [&text](const std::vector<std::string>& lines, const std::string& heading, const char* check) {
        if (lines.empty()) return;
        if (!text.empty()) text += "\n\n";
        text += heading + "\n";
        for (const std::string& line : lines) text += "\n- " + line;
        text += std::string("\n\n") + check;
    };
    // A setting line without a number reads as the number it begins with, 0 when none.
    part(data->linesReadAsNumbers, "Tiedoston " + path + " asetusriveillä oli muuta kuin luku, ja ne luettiin näin:",
         "Tarkista nämä asetukset.");
    // A settings line the file lacks leaves that setting as the program had it.
    part(data->settingLinesKept,
         "Tiedoston " + path + " asetusosioista puuttuivat nämä rivit, joten niiden asetukset jäivät ohjelmassa jo olleiksi:",
         "Tarkista nämä asetukset. Tallennettaessa ne tallentuvat tiedostoon.");
    // A value outside what its field may mean reads as the program has always read it.
    part(data->valuesReadAs, "Tiedoston " + path + " riveillä oli arvoja, joilla ei ole merkitystä, ja ne luettiin näin:",
         "Tarkista nämä arvot. Tallennettaessa luettu arvo tallentuu tiedostoon.");
    if (!data->outsideTyped.Empty()) {
        // Values a file brought from outside what the dialogs take: opened and kept as they are.
        if (!text.empty()) text += "\n\n";
        text += data->outsideTyped.Notice(path);
    }
    part(data->olderLayouts,
         "Tiedosto " + path + " on ohjelman vanhemman version projekti. Sen riveiltä puuttuivat nämä arvot, ja niiden tilalle otettiin:",
         "Tarkista nämä arvot. Tallennettaessa malli tallentuu nykyisessä muodossa.");
    // An older file read whole is information; lines left out or parts missing are an error.
    const bool lost = !data->droppedLines.empty() || !data->missingSections.empty();
    platform::Services().Messages().Show(text, Text(21, 1), platform::MessageButtons::Ok,
                                         lost ? platform::MessageIcon::Error : platform::MessageIcon::Information);
}

void TMainForm::ShowGroup(int type) {
    if (type == kTemperatureTree) {
        HierarkiaPuu.SetPopupMenu(nullptr);
        Tarkhetsh_FillTree(this, HierarkiaPuu, *data);
    } else if (type == kModelTree) {
        HierarkiaPuu.SetPopupMenu(&PUMforALL);
        puu->FillTree(this, HierarkiaPuu, *data);
    } else {
        HierarkiaPuu.SetPopupMenu(nullptr);
        HierarkiaPuu.Clear();
    }
}

void TMainForm::SelectGroup(int type) {
    activeType = type;
    int index = -1;
    for (int i = 0; i < AlkioRyhmaCB.Items().Count() && i < 10; ++i)
        if (groupTypes[i] == type) index = i;
    if (index >= 0 && index != AlkioRyhmaCB.ItemIndex()) AlkioRyhmaCB.SetItemIndex(index);
    ShowGroup(type);
}

void TMainForm::AlkioRyhmaCBChange() {
    const int index = AlkioRyhmaCB.ItemIndex();
    if (index < 0 || index >= 10) return;
    activeType = groupTypes[index];
    ShowGroup(activeType);
}

void TMainForm::Message(int line) {
    platform::Services().Messages().Show(Text(31, line), Text(21, 1), platform::MessageButtons::Ok,
                                         platform::MessageIcon::Information);
}

void TMainForm::LisaaNappiClick() {
    int r = 0;
    if (activeType == kTemperatureTree) r = Tarkhetsh_AddItem(this, HierarkiaPuu, *data);
    if (activeType == kModelTree) r = puu->AddItem(this, HierarkiaPuu, *data);
    if (r == 101 || r == 102) {
        Recalculate();
        if (activeType == kModelTree) puu->FillTree(this, HierarkiaPuu, *data);
    }
}

// A temperature group change that removed radiation groups: components keep their rows but lose
// the deleted radiation group.
void TMainForm::RepairAfterTemperatureChange(int messageLine) {
    const RepairAnswers repaired = RepairEveryReference(*data, 1);
    data->ResetDeletionMarkers();
    if (repaired.components == kReferenceCleared) Message(messageLine);
}

void TMainForm::MuutaNappiClick() {
    int r = 0;
    if (activeType == kTemperatureTree) {
        r = Tarkhetsh_ChangeItem(this, HierarkiaPuu, *data);
        if (r > 200) RepairAfterTemperatureChange(11);
    } else if (activeType == kModelTree) {
        r = puu->ChangeItem(this, HierarkiaPuu, *data);
    }
    if (r > 100) Recalculate();
}

void TMainForm::HierarkiaPuuDblClick() {
    int r = 0;
    if (activeType == kTemperatureTree) {
        r = Tarkhetsh_DoubleClick(this, HierarkiaPuu, *data);
        if (r > 200) RepairAfterTemperatureChange(2);
    } else if (activeType == kModelTree) {
        r = puu->DoubleClick(this, HierarkiaPuu, *data);
    }
    if (r > 100) Recalculate();
    ShowGroup(activeType);
}

void TMainForm::PoistaNappiClick() {
    int r = 0;
    std::string told;
    RepairAnswers repaired;
    if (activeType == kModelTree) {
        int keep = 1;
        // A space's own rows: deleted with it or kept without a space, as the user answers first.
        // Both answers delete the space, so the question can also be cancelled (or closed) to
        // keep everything as it was.
        if (puu->NodeKind(HierarkiaPuu) == AllInOnePuu::kSpace && puu->NodeRow(HierarkiaPuu) >= 0 &&
            !(puu->NodeSubKind(HierarkiaPuu) == tila::kHeated && data->spaces.CountOfKind(tila::kHeated) <= 1)) {
            const int answer = platform::Services().Messages().Show(Text(31, 5), Text(31, 4),
                                                                    platform::MessageButtons::YesNoCancel,
                                                                    platform::MessageIcon::Question, platform::MessageDefault::Decline);
            if (answer != platform::AnswerYes && answer != platform::AnswerNo) return;
            keep = answer == platform::AnswerYes ? 0 : 1;
        }
        r = puu->DeleteItem(this, HierarkiaPuu, *data, keep, &repaired, &told);
        if (r == -3) Message(3);
        if (r == tila::kSpaceDeleted && keep == 1) {
            if (repaired.components > 100) Message(6);
            if (repaired.ventilation > 100) Message(7);
            if (repaired.appliances > 100) Message(8);
        }
    } else if (activeType == kTemperatureTree) {
        const int temperatureGroups = data->periods.GroupCount();
        r = Tarkhetsh_DeleteItem(this, HierarkiaPuu, *data, &repaired, &told);
        if (r == -1) Message(9);
        // A radiation group's deletion names the rows that lost it, or that none did, in its outcome.
        if (r >= 0 && data->periods.GroupCount() < temperatureGroups &&
            (repaired.components == kReferenceCleared || repaired.ventilation == kReferenceCleared))
            Message(11);
    }
    if (!told.empty())
        platform::Services().Messages().Show(told, Text(21, 1), platform::MessageButtons::Ok,
                                             r >= 0 ? platform::MessageIcon::Information : platform::MessageIcon::Error);
    if (r >= 101) {
        Recalculate();
        if (activeType == kModelTree) puu->FillTree(this, HierarkiaPuu, *data);
    }
}

void TMainForm::HierarkiaPuuKeyDown(int& key, platform::Shift) {
    if (key == kKeyDelete) PoistaNappiClick();
    else if (key == kKeyInsert) LisaaNappiClick();
    else if (key == kKeyEnter) MuutaNappiClick();
}

void TMainForm::Kopioiaktiivinenosa1Click() { puu->CopyPart(this, HierarkiaPuu, *data); }

void TMainForm::Liitkopioidutosa1Click() {
    if (puu->PastePart(this, HierarkiaPuu, *data) == 101) Recalculate();
}

void TMainForm::Panel2Resize() {
    const int w = Panel2.Width();
    if (w <= 10) return;
    AlkioRyhmaCB.SetWidth(w - 10);
    MuutaNappi.SetWidth(w - 10);
    const int half = (w - 10) / 2;
    LisaaNappi.SetWidth(half);
    PoistaNappi.SetWidth(half);
    PoistaNappi.SetLeft(LisaaNappi.Left() + AlkioRyhmaCB.Width() - LisaaNappi.Width());
}

void TMainForm::Recalculate() {
    platform::WaitCursor wait;
    if (data && engine) {
        ++recalculations;
        engine->SetData(data.get());
        engine->Calculate();
        ApplyCalculationModel(data->calculationModel);
    }
    if (results != nullptr) results->RefreshResults(data.get(), engine.get());
}

void TMainForm::ApplyTexts() {
    SetCaption(Text(11, 1));
    platform::MenuItem* fileItems[] = {&Tiedosto, &Aloitauusi1, &Avaamallipohja1, &Avaavanha1,
                                       &Tallenna1, &Tallennanimell1, &Lopeta1};
    for (int i = 0; i < 7; ++i) fileItems[i]->SetCaption(Text(101, i + 1));
    Asetukset1.SetCaption(Text(103, 1));
    Laskentaasetukset1.SetCaption(Text(103, 2));
    Ohje1.SetCaption(Text(104, 1));
    SpeedButton1.SetHint(Text(141, 1));
    SpeedButton2.SetHint(Text(141, 2));
    SpeedButton3.SetHint(Text(141, 3));
    AlkioRyhmaCB.SetHint(Text(141, 6));
    HierarkiaPuu.SetHint(Text(141, 7));
    LisaaNappi.SetCaption(Text(151, 1));
    MuutaNappi.SetCaption(Text(151, 2));
    PoistaNappi.SetCaption(Text(151, 3));
    LisaaNappi.SetHint(Text(141, 8));
    PoistaNappi.SetHint(Text(141, 9));
    MuutaNappi.SetHint(Text(141, 10));
    platform::MenuItem* popupItems[] = {&Kopioiaktiivinenosa1, &Liitkopioidutosa1, &Lis1, &Muuta1, &Poista1};
    for (int i = 0; i < 5; ++i) popupItems[i]->SetCaption(Text(131, i + 1));
}

void TMainForm::UpdateCaption() {
    std::string caption = Text(11, 3) + " ";
    std::string name = ProjectFileName();
    if (name.size() > 3) {
        name = name.substr(0, 255);
        caption += ShortenPathForDisplay(name, 50);
    } else {
        caption += Text(11, 4);  // a project not yet saved: new or from a template
    }
    SetCaption(caption);
}

// The certificate model (0) reckons with zone III only and has no design-power settings; the study
// model (1) has every zone and no certificate.
void TMainForm::ApplyCalculationModel(int model) {
    if (LaskentaMalliCB.ItemIndex() != model) LaskentaMalliCB.SetItemIndex(model);
    const bool certificate = model == 0;
    SpeedButton8.SetEnabled(certificate);
    Energiatodistuksenasetukset1.SetEnabled(certificate);
    SpeedButton9.SetEnabled(!certificate);
    Tehonlaskennanasetukset1.SetEnabled(!certificate);
    LataavyhykkeenIoletusstiedot1.SetEnabled(!certificate);
    LataavyhykkeenIIoletusstiedot1.SetEnabled(!certificate);
    LataavyhykkeenIVoletusstiedot1.SetEnabled(!certificate);
    LataavyhykkeenIIIoletusstiedot1.SetEnabled(true);
}

void TMainForm::FormCloseQuery(bool& canClose) { canClose = MayDropChanges(Text(31, 1)); }

void TMainForm::FormClose(platform::CloseAction&) {
    CloseResults();
    Timer1.SetEnabled(false);
}

bool TMainForm::LoadZoneWeather(int zone, bool check) {
    if (!valuerule::kClimateZone.Accepts(zone)) return false;
    // A weather file that cannot be read changes nothing, the design temperature included; that is
    // told before the group counts, which a model without its weather data never has.
    if (const std::string problem = data->WeatherDataProblem(zone); !problem.empty()) {
        platform::Services().Messages().Show(problem + "\n\nSäätiedot ja mitoituslämpötila jäivät ennalleen.",
                                             Text(21, 1), platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    if (check && !HasDefaultGroupCounts()) {
        platform::Services().Messages().Show("Säätietoja oletusmäärästä poikkeava määrä, vaihda säätiedot yksitellen!",
                                             Text(21, 1));
        return false;
    }
    if (const std::string problem = data->LoadWeatherData(zone); !problem.empty()) {
        // The file changed after the check.
        platform::Services().Messages().Show(problem + "\n\nSäätiedot ja mitoituslämpötila jäivät ennalleen.",
                                             Text(21, 1), platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return false;
    }
    data->parameters.Set(kDesignOutdoorTemperature, kZoneDesignTemperature[zone - 1]);
    SelectGroup(kTemperatureTree);
    Recalculate();
    // Values the weather file brought that the period and radiation dialogs would not take are kept
    // as they are and named.
    OutsideTypedValues outside = GroupOutsideTyped(201, data->periods, 0, data->periods.count, "osan 201 rivi");
    const OutsideTypedValues radiation = GroupOutsideTyped(302, data->radiation, 0, data->radiation.count, "osan 302 rivi");
    for (const OutsideTypedValue& value : radiation.Values()) outside.Add(value);
    if (!outside.Empty()) {
        std::string path = "Saatiedot_" + std::to_string(data->calculationModel + 1) + std::to_string(zone) + ".dat";
        data->ProgramFilePath(path, 1, 0);
        platform::Services().Messages().Show(outside.Notice(path), Text(21, 1), platform::MessageButtons::Ok,
                                             platform::MessageIcon::Information);
    }
    return true;
}

void TMainForm::TellStartFileProblems() {
    if (data->startFileProblems.empty()) return;
    std::string text;
    for (const std::string& problem : data->startFileProblems) text += (text.empty() ? "" : "\n\n") + problem;
    data->startFileProblems.clear();
    // The caption comes from the language file, which may be what is missing.
    const std::string caption = data->vocabulary.LineCount(21) >= 1 ? Text(21, 1) : "Kalvoneri";
    platform::Services().Messages().Show(text, caption, platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

void TMainForm::FileNew() {
    if (!MayDropChanges(kDropChangesQuestion)) return;
    // A new model without its weather data would give wrong figures: the open project stays.
    if (const std::string problem = data->WeatherDataProblem(3); !problem.empty()) {
        platform::Services().Messages().Show(problem + "\n\nUutta mallia ei aloitettu; avoin malli on ennallaan.",
                                             Text(21, 1), platform::MessageButtons::Ok, platform::MessageIcon::Error);
        return;
    }
    data->NewModel(data->programPath);
    TellStartFileProblems();
    LoadZoneWeather(3, false);
    ShowGroup(activeType);
    Recalculate();
    data->projectFile.fileName.clear();
    UpdateCaption();
    MarkSaved();
}

void TMainForm::FileOpen() {
    if (!MayDropChanges(kDropChangesQuestion)) return;
    platform::FileDialogRequest request;
    const std::string current = ProjectFileName();
    if (current.size() < 4) {
        request.initialDir = platform::FolderOf(data->programPath);
        const std::string sub = Text(153, 3);
        if (sub != "?") request.initialDir = platform::JoinPath(request.initialDir, sub);
    } else {
        request.initialDir = platform::FolderOf(current);
    }
    request.title = Text(152, 7);
    request.filter = Text(152, 1);
    request.mustExist = true;
    if (!platform::Services().FileDialogs().Open(request)) return;
    if (!HasProjectExtension(request.fileName)) {
        platform::Services().Messages().Show("Tiedostoformaatti vanha tai tuntematon!!!", Text(21, 1));
        return;
    }
    // A file that cannot be read leaves the open project as it was: the reader has not touched it.
    if (ReadProject(request.fileName) != 1) return;
    // A file of the template folder is a template chosen: the first save asks a name.
    if (data->IsTemplateFile(request.fileName)) data->StartFromTemplate();
    ShowGroup(activeType);
    Recalculate();
    UpdateCaption();
    MarkSaved();
}

// A save that failed: the file, why, and that the file on disk is as it was when there was one.
void TMainForm::TellSaveFailed(const std::string& path) {
    const std::string why = data->savingRefused.empty()
                                ? platform::WriteFailureMessage(path)
                                : "Mallia ei tallennettu tiedostoon " + path + ", koska ohjelma ei avaisi tiedostoa " +
                                      "uudelleen sellaisenaan:\n" + data->savingRefused + ".";
    platform::Services().Messages().Show("Tallennus epäonnistui.\n\n" + why, Text(21, 1),
                                         platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

void TMainForm::FileSave() {
    const std::string name = ProjectFileName();
    if (name.size() < 4) {
        FileSaveAs();
        return;
    }
    if (data->SaveProject(name) != 0) {
        TellSaveFailed(name);
        return;
    }
    MarkSaved();
}

void TMainForm::FileSaveAs() {
    platform::FileDialogRequest request;
    request.title = Text(152, 8);
    request.filter = Text(152, 1);
    request.defaultExt = "ene";
    if (!platform::Services().FileDialogs().Save(request)) return;
    std::string path = request.fileName;
    if (!HasProjectExtension(path)) {
        const std::size_t dot = path.find_last_of('.');
        const std::size_t slash = path.find_last_of("/\\");
        if (dot != std::string::npos && (slash == std::string::npos || dot > slash)) path.erase(dot);
        path += ".ene";
        // The dialog asked about the name it gave, not about this one.
        if (platform::FileExists(path) &&
            platform::Services().Messages().Show("Tiedosto " + path + " on jo olemassa.\n\nKorvataanko se tällä mallilla?",
                                                 Text(152, 8), platform::MessageButtons::YesNo,
                                                 platform::MessageIcon::Question,
                                                 platform::MessageDefault::Decline) != platform::AnswerYes)
            return;
    }
    if (data->SaveProject(path) != 0) {
        TellSaveFailed(path);
        return;
    }
    SetLines({&data->projectFile.lines});
    UpdateCaption();
    MarkSaved();
}

// The question about unsaved work is asked by the window's close (FormCloseQuery).
void TMainForm::FileExit() { Close(); }

void TMainForm::Avaamallipohja1Click() { OpenTemplate(); }

// The settings dialogs free themselves when they close; whatever they stored is recalculated.
void TMainForm::Projektinptiedot1Click() {
    platform::Form::New<TPaaTiedotFRM>(this, 1, data.get())->ShowModal();
    Recalculate();
}

void TMainForm::SpeedButton9Click() {
    platform::Form::New<TPaaTiedotFRM>(this, 2, data.get())->ShowModal();
    Recalculate();
}

void TMainForm::Laskentaasetukset1Click() {
    platform::Form::New<TAsetuksetFRM>(this, 0, data.get())->ShowModal();
    Recalculate();
}

void TMainForm::Projektintiedot1Click() {
    platform::Form::New<TProjektiTiedotFRM>(this, data.get())->ShowModal();
    Recalculate();
}

// A zone's defaults with the group-count check. The zone is kept when only the group counts refused
// the load (the user then changes the data one by one), not when the zone's weather file cannot be
// read: the model's zone stays that of its weather data.
void TMainForm::LoadZoneDefaults(int zone) {
    if (LoadZoneWeather(zone, true) || data->WeatherDataProblem(zone).empty()) data->climateZone = zone;
}

void TMainForm::LataavyhykkeenIoletusstiedot1Click() { LoadZoneDefaults(1); }
void TMainForm::LataavyhykkeenIIoletusstiedot1Click() { LoadZoneDefaults(2); }

// Zone III is the certificate model's only zone: there it loads the data without changing the zone
// the study model keeps.
void TMainForm::LataavyhykkeenIIIoletusstiedot1Click() {
    if (data->calculationModel == 1)
        LoadZoneDefaults(3);
    else
        LoadZoneWeather(3, true);
}

void TMainForm::LataavyhykkeenIVoletusstiedot1Click() { LoadZoneDefaults(4); }

bool TMainForm::HasDefaultGroupCounts() const {
    return data->periods.GroupCount() == kDefaultTemperatureGroups &&
           data->radiation.GroupCount() == kDefaultRadiationGroups;
}

void TMainForm::LaskentaMalliCBChange() {
    const int index = LaskentaMalliCB.ItemIndex();
    if (index < 0 || index > 1) return;
    const int previous = data->calculationModel;
    data->calculationModel = index;
    if (previous == 1 && index == 0) {
        if (platform::Services().Messages().Show("Vaihdetaanko malliin vyöhykkeen III oletussäätiedot?", Text(21, 1),
                                                 platform::MessageButtons::YesNo,
                                                 platform::MessageIcon::Question, platform::MessageDefault::Decline) == platform::AnswerYes)
            LoadZoneWeather(3, true);
        Recalculate();
        return;
    }
    if (previous == 0 && index == 1) {
        if (HasDefaultGroupCounts()) LoadZoneWeather(data->climateZone, true);
        platform::Services().Messages().Show("Varmista että säätiedot vastaavat sijaintipaikkakuntaa", Text(21, 1));
    }
    Recalculate();
}

void TMainForm::SpeedButton1Click() {
    SelectGroup(kTemperatureTree);
    if (data->periods.GroupCount() == 2) Tarkhetsh_EditTemperatureGroup(this, *data, 1);
    ShowGroup(kTemperatureTree);
    Recalculate();
}

void TMainForm::SpeedButton2Click() {
    SelectGroup(kTemperatureTree);
    if (data->radiation.GroupCount() == 0) Tarkhetsh_AddRadiationGroup(*data, Text(143, 2));
    if (data->radiation.GroupCount() == 1) Tarkhetsh_EditRadiationGroup(this, *data, 0);
    ShowGroup(kTemperatureTree);
    Recalculate();
}

void TMainForm::SpeedButton3Click() {
    SelectGroup(kModelTree);
    if (data->spaces.CountOfKind(1) == 1) {
        int request = 0;
        platform::Form::New<TNoHeatForm>(this, data.get(), &data->spaces, &request, data->currency)->ShowModal();
    }
    ShowGroup(kModelTree);
    Recalculate();
}

// The manual beside the program: a PDF opens in the desktop's viewer, an old help file shows the
// manual's contents; a missing file is named.
void TMainForm::Ohjelmaohjetiedosto1Click() {
    const std::string name = Text(3101, 1);
    const std::string folder = platform::FolderOf(data->programPath);
    platform::OpenHelpDocument(folder.empty() ? name : platform::JoinPath(folder, name));
}

void TMainForm::Ohjelmaversio1Click() {
    platform::Services().Messages().Show(Text(10, 2), Text(10, 1));
}
