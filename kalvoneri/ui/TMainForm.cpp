#include "kalvoneri/ui/TMainForm.h"

#include "common/TextRoutines.h"
#include "kalvoneri/model/ReferenceRepair.h"
#include "kalvoneri/ui/TEnerKulForm.h"
#include "kalvoneri/ui/TPohjaMallitFRM.h"
#include "kalvoneri/ui/Tarkhetsh.h"
#include "platform/core/Paths.h"
#include "platform/core/StringList.h"
#include "platform/services/Services.h"
#include "platform/ui/Application.h"

#include <algorithm>
#include <cctype>
#include <filesystem>

namespace {

constexpr int kKeyEnter = 13;
constexpr int kKeyInsert = 45;
constexpr int kKeyDelete = 46;
constexpr int kDesignOutdoorTemperature = 241;
// Design outdoor temperature of climate zones I to IV, degrees C.
constexpr double kZoneDesignTemperature[] = {-26.0, -29.0, -32.0, -38.0};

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
    if (app.ParamCount() >= 1 && app.ParamStr(1).size() > 4) data->LoadProject(app.ParamStr(1), nullptr);

    SetCaption(kTitle);
    SetFormStyle(platform::FormStyle::MdiFrame);
    SetClientSize(1280, 780);
    SetWindowState(platform::WindowState::Maximized);
    StatusLine.SetAlign(platform::Dock::Bottom);
    StatusLine.SetSimplePanel(true);
    SpeedBar.SetAlign(platform::Dock::Top);
    SpeedBar.SetHeight(65);
    SpeedButton4.SetBounds(8, 8, 70, 48);
    SpeedButton4.SetCaption("Avaa");
    SpeedButton6.SetBounds(82, 8, 70, 48);
    SpeedButton6.SetCaption("Tallenna");
    Label1.SetBounds(170, 10, 140, 18);
    LaskentaMalliCB.SetBounds(170, 30, 180, 24);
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
    kuvakkeet.AddStrip(platform::JoinPath(platform::FolderOf(data->programPath), "kuvakkeet.bmp"));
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
    Avaamallipohja1.OnClick = [this] { OpenTemplate(); };
    Avaavanha1.OnClick = [this] { FileOpen(); };
    Tallenna1.OnClick = [this] { FileSave(); };
    Tallennanimell1.OnClick = [this] { FileSaveAs(); };
    Lopeta1.OnClick = [this] { FileExit(); };
    SpeedButton4.OnClick = [this] { FileOpen(); };
    SpeedButton6.OnClick = [this] { FileSave(); };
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
    std::string logo = "logo1.bmp";
    if (data->ProgramFilePath(logo, 0, 1) == 1) Image1.LoadFromFile(logo);
    ApplyCalculationModel(data->calculationModel);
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
    if (ReadProject(path) != 1) {
        FileNew();
        return;
    }
    SelectGroup(kModelTree);
    Recalculate();
    data->projectFile.fileName.clear();
    UpdateCaption();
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
    RichEdit1.Lines().Clear();
    platform::StringList log;
    const int result = data->LoadProject(path, &log);
    if (result == 1) SetLines({&log, &data->projectFile.lines});
    else SetLines({&log});
    return result;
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
    if (r >= 100 && data->spaces.insertedRow >= 0) {
        data->RenumberReferences(1);
        data->spaces.insertedRow = -1;
    }
    if (r == 101 || r == 102) {
        Recalculate();
        if (activeType == kModelTree) puu->FillTree(this, HierarkiaPuu, *data);
    }
}

// A temperature group change that removed radiation groups: components keep their rows but lose
// the deleted radiation group.
void TMainForm::RepairAfterTemperatureChange(int messageLine) {
    const int repaired = Rakosash_RepairReferences(*data, 1);
    data->ResetDeletionMarkers();
    if (repaired == 101) Message(messageLine);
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
    if (activeType == kModelTree) {
        r = puu->DeleteItem(this, HierarkiaPuu, *data);
        if (r == -3) Message(3);
        if (r == 111) {
            const int answer = platform::Services().Messages().Show(Text(31, 5), Text(31, 4),
                                                                    platform::MessageButtons::YesNo,
                                                                    platform::MessageIcon::Question);
            const int keep = answer == platform::AnswerYes ? 0 : 1;
            const int a = Rakosash_RepairReferences(*data, keep);
            const int b = Ilmastointish_RepairReferences(*data, keep);
            const int c = Slaitesh_RepairReferences(*data, keep);
            data->ResetDeletionMarkers();
            if (keep == 1) {
                if (a > 100) Message(6);
                if (b > 100) Message(7);
                if (c > 100) Message(8);
                puu->FillTree(this, HierarkiaPuu, *data);
            }
        }
    } else if (activeType == kTemperatureTree) {
        r = Tarkhetsh_DeleteItem(this, HierarkiaPuu, *data);
        if (r == -1) Message(9);
        if (r >= 0) {
            const int a = Rakosash_RepairReferences(*data, 1);
            const int b = Ilmastointish_RepairReferences(*data, 1);
            data->ResetDeletionMarkers();
            if (a == 101 || b == 101) Message(11);
        }
    }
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
    }
    SetCaption(caption);
}

void TMainForm::ApplyCalculationModel(int model) {
    if (LaskentaMalliCB.ItemIndex() != model) LaskentaMalliCB.SetItemIndex(model);
}

void TMainForm::FormCloseQuery(bool& canClose) {
    canClose = platform::Services().Messages().Show(Text(31, 1), Text(21, 1), platform::MessageButtons::YesNo,
                                                    platform::MessageIcon::Question) == platform::AnswerYes;
}

void TMainForm::FormClose(platform::CloseAction&) {
    CloseResults();
    Timer1.SetEnabled(false);
}

void TMainForm::LoadZoneWeather(int zone, bool check) {
    if (zone < 1 || zone > 4) return;
    if (check && (data->periods.GroupCount() != kDefaultTemperatureGroups ||
                  data->radiation.GroupCount() != kDefaultRadiationGroups)) {
        platform::Services().Messages().Show("Säätietoja oletusmäärästä poikkeava määrä, vaihda säätiedot yksitellen!",
                                             Text(21, 1));
        return;
    }
    data->LoadWeatherData(zone);
    data->parameters.Set(kDesignOutdoorTemperature, kZoneDesignTemperature[zone - 1]);
    SelectGroup(kTemperatureTree);
    Recalculate();
}

void TMainForm::FileNew() {
    data->NewModel(data->programPath);
    LoadZoneWeather(3, false);
    ShowGroup(activeType);
    Recalculate();
    data->projectFile.fileName.clear();
    UpdateCaption();
}

void TMainForm::FileOpen() {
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
    const std::string unknown = "Tiedostoformaatti vanha tai tuntematon!!!";
    if (!HasProjectExtension(request.fileName)) {
        platform::Services().Messages().Show(unknown, Text(21, 1));
        return;
    }
    if (ReadProject(request.fileName) == 1) {
        ShowGroup(activeType);
        Recalculate();
        UpdateCaption();
        return;
    }
    platform::Services().Messages().Show(unknown, Text(21, 1));
    FileNew();
}

void TMainForm::FileSave() {
    const std::string name = ProjectFileName();
    if (name.size() < 4) {
        FileSaveAs();
        return;
    }
    if (data->SaveProject(name) != 0)
        platform::Services().Messages().Show("Tiedostoon " + name + " ei voitu kirjoittaa; tiedosto on ennallaan.",
                                             Text(21, 1), platform::MessageButtons::Ok,
                                             platform::MessageIcon::Error);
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
    }
    if (data->SaveProject(path) != 0) {
        platform::Services().Messages().Show("Tiedostoon " + path + " ei voitu kirjoittaa; tiedosto on ennallaan.",
                                             Text(21, 1), platform::MessageButtons::Ok,
                                             platform::MessageIcon::Error);
        return;
    }
    SetLines({&data->projectFile.lines});
    UpdateCaption();
}

// The close question is asked by the window's close (FormCloseQuery).
void TMainForm::FileExit() { Close(); }

void TMainForm::Avaamallipohja1Click() { OpenTemplate(); }
void TMainForm::Projektinptiedot1Click() {}
void TMainForm::SpeedButton9Click() {}
void TMainForm::Laskentaasetukset1Click() {}
void TMainForm::Projektintiedot1Click() {}
void TMainForm::LataavyhykkeenIoletusstiedot1Click() {}
void TMainForm::LataavyhykkeenIIoletusstiedot1Click() {}
void TMainForm::LataavyhykkeenIIIoletusstiedot1Click() {}
void TMainForm::LataavyhykkeenIVoletusstiedot1Click() {}
void TMainForm::LaskentaMalliCBChange() {}
void TMainForm::SpeedButton1Click() {}
void TMainForm::SpeedButton2Click() {}
void TMainForm::SpeedButton3Click() {}
void TMainForm::Ohjelmaohjetiedosto1Click() {}
void TMainForm::Ohjelmaversio1Click() {}
