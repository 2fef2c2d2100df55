// Every command of the energy program that writes or reads a file, as one table, each row tried
// against the faults of a disk and of a file: the user must be told which file and why, an
// earlier file must stay byte for byte, no temporary file may be left, and the open project (or,
// for a start file, what the file would have set) must stay as it was.
//
// The commands run in the main window on a copy of the installation's data files, so that a start
// file or a file of the program folder can be damaged without touching the build.
//
// A row holds its command as a suite_test::FileCommand; scripts/check-file-commands.sh fails when a
// file call of the program is run by no row's command.

#include "kalvoneri/ui/DialogFields.h"
#include "kalvoneri/ui/RowDialogs.h"
#include "kalvoneri/ui/TAsetuksetFRM.h"
#include "kalvoneri/ui/TEnerKulForm.h"
#include "kalvoneri/ui/TIvSyotto2.h"
#include "kalvoneri/ui/TLjaKryhmaDLG.h"
#include "kalvoneri/ui/TMainForm.h"
#include "kalvoneri/ui/TNoHeatForm.h"
#include "kalvoneri/ui/TPaaTiedotFRM.h"
#include "kalvoneri/ui/TPohjaMallitFRM.h"
#include "kalvoneri/ui/TSlaiteDLG.h"
#include "kalvoneri/ui/TSunRyhmaDLG.h"
#include "kalvoneri/ui/TProjektiTiedotFRM.h"
#include "kalvoneri/ui/TRakosaForm.h"
#include "kalvoneri/ui/tests/UiFixture.h"
#include "platform/core/Paths.h"
#include "platform/core/tests/FileFaults.h"
#include "platform/ui/tests/FileCommand.h"

#include <cerrno>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using kalvoneri_test::kInstall;
using suite_test::ReadFault;
using suite_test::WriteFault;

class FileCommands : public ::testing::Test {
public:
    void SetUp() override {
        if (!fs::exists(kInstall + "/lang001.dat")) GTEST_SKIP() << "no installation data at " << kInstall;
        fs::create_directories(Folder());
        // The data files only: the programs beside them are large and not read here.
        for (auto it = fs::recursive_directory_iterator(kInstall); it != fs::recursive_directory_iterator(); ++it) {
            const fs::path to = Folder() / fs::relative(it->path(), kInstall);
            if (it->is_directory())
                fs::create_directories(to);
            else if (it->file_size() < 1000000 && (it->status().permissions() & fs::perms::owner_exec) == fs::perms::none)
                fs::copy_file(it->path(), to);
        }
        fs::create_directories(UserFolder());
        platform::App().SetExeName(Program());
        platform::App().SetParams({});
    }
    void TearDown() override {
        platform::testing::ClearWriteFault();
        Close();
        platform::App().ProcessMessages();
    }

    fs::path Folder() const { return scratch.Dir() / "Kalvoneri"; }
    fs::path UserFolder() const { return scratch.Dir() / "omat"; }
    std::string Program() const { return (Folder() / "Kalvoneri").string(); }
    // The bytes of a good file: an installed one, or ("src:...") one of the source tree.
    std::string Installed(const std::string& name) const {
        if (name.rfind("src:", 0) == 0) return suite_test::ReadBytes(fs::path(SUITE_SOURCE_DIR) / name.substr(4));
        return suite_test::ReadBytes(fs::path(kInstall) / name);
    }

    // The main window as the program starts it, without its template offer.
    void Start() {
        form = std::make_unique<TMainForm>(nullptr);
        form->Show();
        form->Timer1.SetEnabled(false);
    }
    void Close() {
        if (!form) return;
        form->OnCloseQuery = nullptr;
        form->Close();
        form.reset();
    }
    KaikkiData& Data() { return *form->data; }

    // The whole project as its file would hold it, written outside the test's folders.
    std::string Image() {
        const std::string name = Data().projectFile.fileName;
        const std::string path = (scratch.Dir() / "image.ene").string();
        EXPECT_EQ(Data().SaveProject(path), 0);
        Data().projectFile.fileName = name;
        return suite_test::ReadBytes(path);
    }
    std::string Messages() const {
        std::string all;
        for (const auto& m : services.messages.shown) all += m.text + "\n--\n";
        return all;
    }

    suite_test::ScratchFolder scratch{"kalvoneri_files"};
    platform::TestServices services;
    std::unique_ptr<TMainForm> form;
};

// Closes every dialog a command may open on its way, as by its close box.
void CloseDialogs(platform::TestServices& services) {
    for (const char* name : {"TAsetuksetFRM", "TPaaTiedotFRM", "TLjaKryhmaDLG", "TSunRyhmaDLG", "TNoHeatForm",
                             "TRakosaForm", "TProjektiTiedotFRM"})
        services.modal.Script(name, [](platform::ModalTarget& t) { t.CloseModal(); });
}

// A command that writes a file: its own name (as the program folder fixes it) or one the user
// chooses in a save dialog, and the command run to write `path`.
struct WriteRow {
    const char* command;
    std::vector<const char*> sites;
    const char* fixedFile;   // in the program folder; nullptr: chosen by the user
    const char* chosenName;  // the name chosen in the dialog
    suite_test::FileCommand<void(FileCommands&, const std::string& path)> run;
    bool rewrites = false;  // the command writes into the file it finds there, and only then
};

// A command that reads a file. `startUp` rows read it while the program starts (no project open
// before); `untold` are faults the row does not report, with the reason in the row's comment.
struct ReadRow {
    const char* command;
    std::vector<const char*> sites;
    const char* fixedFile;   // in the program folder; nullptr: chosen by the user
    const char* goodFile;    // installed file whose bytes are the good file
    bool startUp;
    std::set<ReadFault> untold;
    suite_test::FileCommand<void(FileCommands&, const std::string& path)> run;
    // What the file would have set, read after the command; empty when the row has nothing beyond
    // the project (a failed read must leave it as a fresh start without the file leaves it).
    std::function<std::string(FileCommands&)> state = {};
    bool cutReadInPart = false;  // a cut file's whole sections are read and the rest is told
    // Brings the program to where the command is given, before the project is taken as it was
    // (`path`: where the file will be).
    std::function<void(FileCommands&, const std::string& path)> prepare = {};
};

// The certificate dialog's export, then the dialog closed.
const auto ExportToCertificate = [](FileCommands& t, const std::string&) {
    t.services.modal.Script<TProjektiTiedotFRM>([](TProjektiTiedotFRM& d) {
        d.BitBtn1.Click();
        d.CloseModal();
    });
    t.form->SpeedButton8.Click();
};

// Presses a button of the dialog that `open` shows, then closes the dialog.
template <class Dialog>
void PressIn(FileCommands& t, platform::Button Dialog::*button, const std::function<void()>& open) {
    t.services.modal.Script<Dialog>([button](Dialog& d) {
        (d.*button).Click();
        d.CloseModal();
    });
    open();
}

// Presses a button of the group dialog that a tool bar button opens ("Lämpötila" the temperature
// group's, "Säteily" the radiation group's).
template <class Dialog>
void InGroupDialog(FileCommands& t, platform::Button Dialog::*button, platform::SpeedButton TMainForm::*open) {
    PressIn(t, button, [&t, open] { (t.form.get()->*open).Click(); });
}

// The component dialog (`row` -1: a new component) and the appliance dialog (`request` -1: a new
// appliance), as the model tree opens them.
void ShowComponent(FileCommands& t, int row = -1) {
    platform::Form::New<TRakosaForm>(t.form.get(), t.form->data.get(), row < 0 ? 1 : 2, 1, row < 0 ? 0 : row, 0)
        ->ShowModal();
}
void ShowAppliance(FileCommands& t, int request = -1) {
    platform::Form::New<TSlaiteDLG>(t.form.get(), t.form->data.get(), &request, -1)->ShowModal();
}

const WriteRow kWriteRows[] = {
    {"Tiedosto > Tallenna", {"kalvoneri/model/KaikkiDataProject.cpp:KaikkiData::SaveProject", "kalvoneri/ui/TMainForm.cpp:TMainForm::FileSave"}, nullptr, "talo.ene",
     [](FileCommands& t, const std::string& path) {
         t.Data().projectFile.fileName = path;
         t.form->Tallenna1.Click();
     }},
    {"Tiedosto > Tallenna nimellä", {"kalvoneri/model/KaikkiDataProject.cpp:KaikkiData::SaveProject", "kalvoneri/ui/TMainForm.cpp:TMainForm::FileSaveAs"}, nullptr, "talo.ene",
     [](FileCommands& t, const std::string& path) {
         t.services.files.QueueSave(path);
         t.form->Tallennanimell1.Click();
     }},
    {"Tulokset > Tulosta (kuvaaja, tekstit, tulostuspohja)",
     {"kalvoneri/ui/EnerKulPrint.cpp:SaveRichText", "kalvoneri/ui/EnerKulPrint.cpp:TEnerKulForm::Tulostalaskelmat1Click"},
     "previewer/pict1.bmp", nullptr, [](FileCommands& t, const std::string&) { t.form->results->Tulostalaskelmat1Click(); }},
    {"Energiatodistus > Siirrä tiedot todistukseen",
     {"kalvoneri/ui/TProjektiTiedotExport.cpp:TProjektiTiedotFRM::BitBtn1Click"}, "energiatodistus/tulokset.dat", nullptr,
     ExportToCertificate,
     true},
    {"Lämpötilaryhmä > Tallenna tiedostoon",
     {"kalvoneri/model/TemperatureDatabase.cpp:WriteTemperatureDatabase", "kalvoneri/ui/TLjaKryhmaDLG.cpp:TLjaKryhmaDLG::SaveToDBClick"},
     nullptr,
     "ryhma.csv",
     [](FileCommands& t, const std::string& path) {
         t.services.files.QueueSave(path);
         InGroupDialog(t, &TLjaKryhmaDLG::SaveToDB, &TMainForm::SpeedButton1);
     }},
};

// The program's start: the window is built on the damaged file.
const auto StartProgram = [](FileCommands& t, const std::string&) { t.Start(); };

std::string Rows(ZELvektori& table) {
    std::string out;
    for (int r = 0; r < table.RowCount(); ++r) {
        std::string line;
        table.FormatRow(r, &line, 6);
        out += line + "\n";
    }
    return out;
}

// The template chooser's first template, as the user opens it.
void ChooseFirstTemplate(FileCommands& t) {
    t.services.modal.Script<TPohjaMallitFRM>([](TPohjaMallitFRM& d) { d.Button1.Click(); });
}

// The study model, whose climate zones each have their weather file, as the user chooses it.
void ToStudyModel(FileCommands& t, const std::string&) { t.form->LaskentaMalliCB.UserSelect(1); }

constexpr const char* kLoadZoneWeather = "kalvoneri/ui/TMainForm.cpp:TMainForm::LoadZoneWeather";
constexpr const char* kWeatherDataProblem = "kalvoneri/model/KaikkiData.cpp:KaikkiData::WeatherDataProblem[abi:cxx11]";
constexpr const char* kReadLibraryFile = "kalvoneri/model/KaikkiData.cpp:ReadLibraryFile";
constexpr const char* kChooseLibraryFile = "kalvoneri/ui/RowDialogs.cpp:ChooseLibraryFile";

// Säätiedot > Lataa vyöhykkeen ... oletussäätiedot in the study model.
ReadRow StudyZoneRow(const char* command, const char* handler, const char* file, platform::MenuItem TMainForm::*item) {
    return {command,
            {handler, "kalvoneri/ui/TMainForm.cpp:TMainForm::LoadZoneDefaults", kLoadZoneWeather, kWeatherDataProblem},
            file, file, false, {},
            [item](FileCommands& t, const std::string&) { (t.form.get()->*item).Click(); },
            {}, false, ToStudyModel};
}

// A component (an appliance) whose picture is the file at `path`: the first row of a new model.
void ComponentWithPicture(FileCommands& t, const std::string& path) {
    const char* texts[rakosa::kTexts] = {"Kuvallinen", path.c_str(), "?", "?", "?"};
    const double d[rakosa::kDoubles] = {0.25, 10.0, 0, 0, 1.0};
    const int i[rakosa::kInts] = {2, 0, 1, -1, 0, 0};
    t.Data().components.AddRow(texts, d, i);
}
void ApplianceWithPicture(FileCommands& t, const std::string& path) {
    const char* texts[slaite::kTexts] = {"Kuvallinen", path.c_str(), "?", "?"};
    const double d[slaite::kDoubles] = {100.0, 50.0, 1.0, 0.0};
    const int i[slaite::kInts] = {0, 0, 0};
    t.Data().appliances.AddRow(texts, d, i);
}

const ReadRow kReadRows[] = {
    {"Tiedosto > Avaa",
     {"kalvoneri/model/KaikkiDataProject.cpp:KaikkiData::LoadProject", "kalvoneri/model/KaikkiDataProject.cpp:FindMissingSections",
      "kalvoneri/ui/TMainForm.cpp:TMainForm::ReadProject", "kalvoneri/ui/TMainForm.cpp:TMainForm::FileOpen"},
     nullptr, "mallit/omakotitalo.ene", false, {},
     [](FileCommands& t, const std::string& path) {
         t.services.files.QueueOpen(path);
         t.form->Avaavanha1.Click();
     },
     {}, true},
    {"Tiedosto > Aloita uusi (säätiedot)",
     {"kalvoneri/model/KaikkiData.cpp:ReadWeatherFile", kWeatherDataProblem, "kalvoneri/ui/TMainForm.cpp:TMainForm::FileNew"},
     "Saatiedot_13.dat", "Saatiedot_13.dat", false, {}, [](FileCommands& t, const std::string&) { t.form->Aloitauusi1.Click(); }},
    {"Säätiedot > Lataa vyöhykkeen III oletussäätiedot",
     {"kalvoneri/model/KaikkiData.cpp:ReadWeatherFile", kWeatherDataProblem, kLoadZoneWeather,
      "kalvoneri/ui/TMainForm.cpp:TMainForm::LataavyhykkeenIIIoletusstiedot1Click"},
     "Saatiedot_13.dat", "Saatiedot_13.dat", false, {},
     [](FileCommands& t, const std::string&) { t.form->LataavyhykkeenIIIoletusstiedot1.Click(); }},
    StudyZoneRow("Säätiedot > Lataa vyöhykkeen I oletussäätiedot (energiaselvitys)",
                 "kalvoneri/ui/TMainForm.cpp:TMainForm::LataavyhykkeenIoletusstiedot1Click", "Saatiedot_21.dat",
                 &TMainForm::LataavyhykkeenIoletusstiedot1),
    StudyZoneRow("Säätiedot > Lataa vyöhykkeen II oletussäätiedot (energiaselvitys)",
                 "kalvoneri/ui/TMainForm.cpp:TMainForm::LataavyhykkeenIIoletusstiedot1Click", "Saatiedot_22.dat",
                 &TMainForm::LataavyhykkeenIIoletusstiedot1),
    StudyZoneRow("Säätiedot > Lataa vyöhykkeen IV oletussäätiedot (energiaselvitys)",
                 "kalvoneri/ui/TMainForm.cpp:TMainForm::LataavyhykkeenIVoletusstiedot1Click", "Saatiedot_24.dat",
                 &TMainForm::LataavyhykkeenIVoletusstiedot1),
    // The study model takes its zone's weather data; back in the certificate model the user keeps
    // the data (the question answered no), so that the model is as it was.
    {"Laskentamalli > Energiaselvitys (säätiedot) ja takaisin",
     {"kalvoneri/ui/TMainForm.cpp:TMainForm::LaskentaMalliCBChange", kLoadZoneWeather, kWeatherDataProblem},
     "Saatiedot_23.dat", "Saatiedot_23.dat", false, {},
     [](FileCommands& t, const std::string&) {
         t.form->LaskentaMalliCB.UserSelect(1);
         t.services.messages.QueueAnswer(platform::AnswerNo);
         t.form->LaskentaMalliCB.UserSelect(0);
     }},
    {"Käynnistys: säätiedot",
     {"kalvoneri/model/KaikkiData.cpp:ReadWeatherFile", "kalvoneri/model/KaikkiData.cpp:KaikkiData::NewModel",
      "kalvoneri/model/KaikkiData.cpp:KaikkiData::ResetParameters",
      "kalvoneri/model/KaikkiData.cpp:KaikkiData::LoadWeatherData[abi:cxx11]"},
     "Saatiedot_13.dat", "Saatiedot_13.dat", true, {}, StartProgram,
     [](FileCommands& t) { return Rows(t.Data().radiation); }},
    {"Käynnistys: näytön tekstit", {"kalvoneri/model/KaikkiData.cpp:KaikkiData::LoadProgramFiles"}, "lang001.dat",
     "lang001.dat", true, {}, StartProgram},
    {"Käynnistys: tulosteen tekstit", {"kalvoneri/model/KaikkiData.cpp:KaikkiData::LoadProgramFiles"}, "lang101.dat",
     "lang101.dat", true, {}, StartProgram},
    {"Käynnistys: kuukausijako",
     {"kalvoneri/model/KaikkiData.cpp:KaikkiData::LoadProgramFiles", "kalvoneri/model/TemperatureDatabase.cpp:ReadTemperatureDatabase"},
     "default.kau", "default.kau", true, {}, StartProgram},
    // The template catalogue may be left out of an installation: the chooser names it when it
    // opens empty. A missing shading file is told at start, since windows then count as unshaded.
    {"Käynnistys: mallipohjien luettelo", {"kalvoneri/model/KaikkiData.cpp:KaikkiData::LoadProgramFiles"}, "mallit.dat",
     "mallit.dat", true, {ReadFault::Missing}, StartProgram,
     [](FileCommands& t) { return std::to_string(t.Data().templateCatalogue.lines.Count()); }},
    {"Käynnistys: varjostustaulukot", {"kalvoneri/model/KaikkiData.cpp:KaikkiData::LoadProgramFiles"}, "varjostus.dat",
     "varjostus.dat", true, {}, StartProgram,
     [](FileCommands& t) { return Rows(t.Data().shadingTables); }},
    {"Käynnistys: rakennekirjasto", {"kalvoneri/model/KaikkiData.cpp:ReadLibraryRows", kReadLibraryFile}, "rakenteet.rak",
     "rakenteet.rak", true, {}, StartProgram, [](FileCommands& t) { return Rows(t.Data().structureLibrary); }},
    {"Käynnistys: sähkölaitekirjasto", {"kalvoneri/model/KaikkiData.cpp:ReadLibraryRows", kReadLibraryFile}, "laitteet.sah",
     "laitteet.sah", true, {}, StartProgram, [](FileCommands& t) { return Rows(t.Data().applianceLibrary); }},
    // The icons of the trees come with the installation; a cut picture is told by its header.
    {"Käynnistys: puiden kuvakkeet", {"kalvoneri/ui/TMainForm.cpp:TMainForm::TMainForm"}, "kuvakkeet.bmp", "kuvakkeet.bmp",
     true, {}, StartProgram},
    // The logo may be left out.
    {"Käynnistys: logo", {"kalvoneri/ui/TMainForm.cpp:TMainForm::FormShow"}, "logo1.bmp", "kuvakkeet.bmp", true,
     {ReadFault::Missing}, StartProgram},
    {"Rakenneosa > Rakennekirjasto-painike",
     {"kalvoneri/ui/RowDialogs.cpp:ReadLibrary", "kalvoneri/model/KaikkiData.cpp:ReadLibraryRows", kReadLibraryFile,
      kChooseLibraryFile, "kalvoneri/ui/TRakosaForm.cpp:TRakosaForm::BTNrakennekirjastoClick"},
     nullptr, "rakenteet.rak", false, {},
     [](FileCommands& t, const std::string& path) {
         t.services.files.QueueOpen(path);
         PressIn(t, &TRakosaForm::BTNrakennekirjasto, [&t] { ShowComponent(t); });
     },
     [](FileCommands& t) { return Rows(t.Data().structureLibrary); }},
    {"Rakenneosa > kirjaston rakenteen kuva",
     {"kalvoneri/ui/RowDialogs.cpp:ReadPreviewPicture", "kalvoneri/ui/TRakosaForm.cpp:TRakosaForm::CBkirjastorakenneChange",
      "kalvoneri/ui/TRakosaForm.cpp:TRakosaForm::ShowPicture"},
     nullptr, "kuvakkeet.bmp", false, {},
     [](FileCommands& t, const std::string& path) {
         RakOsaVektori& library = t.Data().structureLibrary;
         const char* texts[rakosa::kTexts] = {"Kuvallinen", path.c_str(), "?", "?", "?"};
         const int row = library.AddRow(texts, nullptr, nullptr);  // rows keep their order by group
         t.services.modal.Script<TRakosaForm>([row](TRakosaForm& d) {
             d.CBkirjastorakenne.UserSelect(row);
             d.CloseModal();
         });
         ShowComponent(t);
     }},
    {"Rakenneosa > Muuta (rakenneosan kuva)",
     {"kalvoneri/ui/RowDialogs.cpp:ReadPreviewPicture", "kalvoneri/ui/TRakosaForm.cpp:TRakosaForm::FormShow",
      "kalvoneri/ui/TRakosaForm.cpp:TRakosaForm::ShowPicture"},
     nullptr, "kuvakkeet.bmp", false, {},
     [](FileCommands& t, const std::string&) {
         t.services.modal.Script<TRakosaForm>([](TRakosaForm& d) { d.CloseModal(); });
         ShowComponent(t, 0);
     },
     {}, false, ComponentWithPicture},
    {"Sähkölaite > Muuta (laitteen kuva)",
     {"kalvoneri/ui/RowDialogs.cpp:ReadPreviewPicture", "kalvoneri/ui/TSlaiteDLG.cpp:TSlaiteDLG::FormShow",
      "kalvoneri/ui/TSlaiteDLG.cpp:TSlaiteDLG::ShowPicture"},
     nullptr, "kuvakkeet.bmp", false, {},
     [](FileCommands& t, const std::string&) {
         t.services.modal.Script<TSlaiteDLG>([](TSlaiteDLG& d) { d.CloseModal(); });
         ShowAppliance(t, 0);
     },
     {}, false, ApplianceWithPicture},
    {"Säteilyryhmä > Hae tiedostosta",
     {"kalvoneri/model/DatabaseLines.cpp:ReadDatabaseLines", "kalvoneri/model/DatabaseLines.h:ReadDatabaseFile",
      "kalvoneri/model/DatabaseLines.h:ReadDatabaseLines", "kalvoneri/model/RadiationDatabase.cpp:ReadRadiationDatabase",
      "kalvoneri/ui/TSunRyhmaDLG.cpp:TSunRyhmaDLG::HaeFromDBClick"},
     nullptr, "src:kalvoneri/model/fuzz/corpus/databases/radiation.sun", false, {},
     [](FileCommands& t, const std::string& path) {
         t.services.files.QueueOpen(path);
         InGroupDialog(t, &TSunRyhmaDLG::HaeFromDB, &TMainForm::SpeedButton2);
     }},
    {"Sähkölaite > Laitekirjasto-painike",
     {"kalvoneri/ui/RowDialogs.cpp:ReadLibrary", kReadLibraryFile, kChooseLibraryFile,
      "kalvoneri/ui/TSlaiteDLG.cpp:TSlaiteDLG::BTNrakennekirjastoClick"},
     nullptr, "laitteet.sah", false, {},
     [](FileCommands& t, const std::string& path) {
         t.services.files.QueueOpen(path);
         PressIn(t, &TSlaiteDLG::BTNrakennekirjasto, [&t] { ShowAppliance(t); });
     },
     [](FileCommands& t) { return Rows(t.Data().applianceLibrary); }},
    {"Tiedosto > Avaa mallipohja",
     {"kalvoneri/model/KaikkiDataProject.cpp:KaikkiData::LoadProject", "kalvoneri/ui/TMainForm.cpp:TMainForm::OpenTemplate",
      "kalvoneri/ui/TMainForm.cpp:TMainForm::Avaamallipohja1Click"},
     "mallit/omakotitalo.ene", "mallit/omakotitalo.ene", false, {},
     [](FileCommands& t, const std::string&) {
         ChooseFirstTemplate(t);
         t.form->Avaamallipohja1.Click();
     },
     {}, true},
    // The chooser the program offers once its window has shown.
    {"Käynnistys: mallipohjan valinta",
     {"kalvoneri/ui/TMainForm.cpp:TMainForm::OpenTemplate", "kalvoneri/ui/TMainForm.cpp:TMainForm::Timer1Timer"},
     "mallit/omakotitalo.ene", "mallit/omakotitalo.ene", false, {},
     [](FileCommands& t, const std::string&) {
         ChooseFirstTemplate(t);
         t.form->Timer1Timer();
     },
     {}, true},
    {"Lämpötilaryhmä > Hae tiedostosta",
     {"kalvoneri/model/DatabaseLines.cpp:ReadDatabaseLines", "kalvoneri/model/DatabaseLines.h:ReadDatabaseFile",
      "kalvoneri/model/DatabaseLines.h:ReadDatabaseLines", "kalvoneri/model/TemperatureDatabase.cpp:ReadTemperatureDatabase",
      "kalvoneri/ui/TLjaKryhmaDLG.cpp:TLjaKryhmaDLG::HaeFromDBClick"},
     nullptr, "default.kau", false, {},
     [](FileCommands& t, const std::string& path) {
         t.services.files.QueueOpen(path);
         InGroupDialog(t, &TLjaKryhmaDLG::HaeFromDB, &TMainForm::SpeedButton1);
     }},
    {"Tulokset > Tulosta (tulostuspohja)", {"kalvoneri/ui/EnerKulPrint.cpp:ReadReportScript"}, "previewer/printout2.dat",
     "previewer/printout2.dat", false, {}, [](FileCommands& t, const std::string&) { t.form->results->Tulostalaskelmat1Click(); }},
    // Without an exchange file the certificate program is started (or said to be missing) as
    // before; a shorter exchange file of an older certificate program is written as far as it goes.
    {"Energiatodistus > Siirrä tiedot todistukseen (siirtotiedosto)",
     {"kalvoneri/ui/TProjektiTiedotExport.cpp:TProjektiTiedotFRM::BitBtn1Click"}, "energiatodistus/tulokset.dat",
     "energiatodistus/tulokset.dat", false, {ReadFault::Missing},
     ExportToCertificate},
    // The information text may be left out of an installation; a cut one is not read (its groups
    // do not close).
    {"Lämmitetty tila (ohjeteksti)",
     {"kalvoneri/ui/TNoHeatForm.cpp:TNoHeatForm::LoadInformation", "kalvoneri/ui/TNoHeatForm.cpp:TNoHeatForm::ApplyTexts",
      "kalvoneri/ui/TNoHeatForm.cpp:TNoHeatForm::FormShow"},
     "tilaohje1.rtf", "tilaohje1.rtf", false, {ReadFault::Missing},
     [](FileCommands& t, const std::string&) {
         t.services.modal.Script<TNoHeatForm>([](TNoHeatForm& d) { d.CloseModal(); });
         t.form->SpeedButton3.Click();
     }},
};

// A document a command opens, a program it starts or a file it removes, with the fault the row
// tries: the user must be told which file and why.
struct OtherRow {
    const char* command;
    std::vector<const char*> sites;
    // Makes the fault; what the message must say (the file and the reason).
    std::function<std::string(FileCommands&)> fault;
    suite_test::FileCommand<void(FileCommands&)> run;
};

std::string MissingManual(FileCommands& t) {
    const std::string manual = platform::JoinPath(t.Folder().string(), t.Data().vocabulary.Text(3101, 1));
    fs::remove(manual);
    return manual + "\n\nTiedostoa ei ole.";
}

// A library of the user's whose one row names a document that is not there, chosen in the dialog
// that the row then shows, and the dialog's Info button pressed.
template <class Dialog>
std::string MissingLibraryDocument(FileCommands& t, ZELvektori& library) {
    library.RecordTable::Clear();
    library.fileName = (t.UserFolder() / "oma.kir").string();
    std::vector<const char*> texts(static_cast<std::size_t>(library.textCount), "?");
    texts[0] = "Lähteellinen";
    texts[2] = "lahteet.pdf";
    texts[3] = "12";
    library.AddRow(texts.data(), nullptr, nullptr);
    t.services.modal.Script<Dialog>([](Dialog& d) {
        d.CBkirjastorakenne.UserSelect(0);
        d.BTNinfo.Click();
        d.CloseModal();
    });
    return (t.UserFolder() / "lahteet.pdf").string() + "\n\nTiedostoa ei ole.";
}

const OtherRow kOtherRows[] = {
    {"Ohje > Ohjelmaohje (ohje puuttuu)", {"kalvoneri/ui/TMainForm.cpp:TMainForm::Ohjelmaohjetiedosto1Click"},
     MissingManual, [](FileCommands& t) { t.form->Ohjelmaohjetiedosto1.Click(); }},
    {"Laskenta-asetukset > Ohje (ohje puuttuu)",
     {"kalvoneri/ui/DialogFields.cpp:OpenManual", "kalvoneri/ui/TAsetuksetFRM.cpp:TAsetuksetFRM::OHJEnappiClick"}, MissingManual,
     [](FileCommands& t) {
         PressIn(t, &TAsetuksetFRM::OHJEnappi, [&t] { platform::Form::New<TAsetuksetFRM>(t.form.get(), 0, t.form->data.get())->ShowModal(); });
     }},
    {"Projektin perustiedot > Ohje (ohje puuttuu)", {"kalvoneri/ui/TPaaTiedotFRM.cpp:TPaaTiedotFRM::OhjeBTNClick"}, MissingManual,
     [](FileCommands& t) {
         PressIn(t, &TPaaTiedotFRM::OhjeBTN, [&t] { platform::Form::New<TPaaTiedotFRM>(t.form.get(), 1, t.form->data.get())->ShowModal(); });
     }},
    {"Energiatodistus > Ohje (ohje puuttuu)", {"kalvoneri/ui/TProjektiTiedotFRM.cpp:TProjektiTiedotFRM::OhjeBTNClick"},
     MissingManual, [](FileCommands& t) { PressIn(t, &TProjektiTiedotFRM::OhjeBTN, [&t] { t.form->SpeedButton8.Click(); }); }},
    {"Lämmitetty tila > Ohje (ohje puuttuu)", {"kalvoneri/ui/TNoHeatForm.cpp:TNoHeatForm::OhjeBTNClick"}, MissingManual,
     [](FileCommands& t) { PressIn(t, &TNoHeatForm::OhjeBTN, [&t] { t.form->SpeedButton3.Click(); }); }},
    {"Ilmanvaihto > Ohje (ohje puuttuu)", {"kalvoneri/ui/TIvSyotto2.cpp:TIvSyotto2::OHJEnappiClick"}, MissingManual,
     [](FileCommands& t) {
         PressIn(t, &TIvSyotto2::OHJEnappi, [&t] {
             KaikkiData& d = t.Data();
             int request = -1;
             platform::Form::New<TIvSyotto2>(t.form.get(), &d, &d.ventilation, &request, &d.periods, &d.spaces, 0)->ShowModal();
         });
     }},
    {"Rakenneosa > Ohje (ohje puuttuu)", {"kalvoneri/ui/TRakosaForm.cpp:TRakosaForm::HELPnappiClick"}, MissingManual,
     [](FileCommands& t) { PressIn(t, &TRakosaForm::HELPnappi, [&t] { ShowComponent(t); }); }},
    {"Sähkölaite > Ohje (ohje puuttuu)", {"kalvoneri/ui/TSlaiteDLG.cpp:TSlaiteDLG::OHJEnappiClick"}, MissingManual,
     [](FileCommands& t) { PressIn(t, &TSlaiteDLG::OHJEnappi, [&t] { ShowAppliance(t); }); }},
    {"Rakenneosa > Info (kirjaston dokumentti puuttuu)",
     {"kalvoneri/ui/RowDialogs.cpp:OpenLibraryDocument", "kalvoneri/ui/TRakosaForm.cpp:TRakosaForm::BTNinfoClick"},
     [](FileCommands& t) { return MissingLibraryDocument<TRakosaForm>(t, t.Data().structureLibrary); },
     [](FileCommands& t) { ShowComponent(t); }},
    {"Sähkölaite > Info (kirjaston dokumentti puuttuu)",
     {"kalvoneri/ui/RowDialogs.cpp:OpenLibraryDocument", "kalvoneri/ui/TSlaiteDLG.cpp:TSlaiteDLG::BTNinfoClick"},
     [](FileCommands& t) { return MissingLibraryDocument<TSlaiteDLG>(t, t.Data().applianceLibrary); },
     [](FileCommands& t) { ShowAppliance(t); }},
    {"Rakenneosa > Vaskila (ohjelma ei käynnisty)", {"kalvoneri/ui/TRakosaForm.cpp:TRakosaForm::VaskilaBTNClick"},
     [](FileCommands& t) {
         fs::create_directories(t.Folder().parent_path() / "Vaskila");
         suite_test::WriteBytes(t.Folder().parent_path() / "Vaskila" / "Vaskila", "ei ohjelma");
         t.services.shell.succeed = false;
         return std::string("Vaskila/Vaskila\n\nTiedosto ei ole käynnistettävä ohjelma.");
     },
     [](FileCommands& t) { PressIn(t, &TRakosaForm::VaskilaBTN, [&t] { ShowComponent(t); }); }},
    // The exchange file is written first; the box says so when the old certificate stays.
    {"Energiatodistus > Siirrä tiedot todistukseen (edellisen todistuksen poisto)",
     {"kalvoneri/ui/TProjektiTiedotExport.cpp:TProjektiTiedotFRM::BitBtn1Click"},
     [](FileCommands& t) {
         const fs::path pdf = t.Folder() / "energiatodistus" / "energiatodistus.pdf";
         fs::remove_all(pdf);
         fs::create_directories(pdf);
         suite_test::WriteBytes(pdf / "lukko", "x");
         return "Tiedostoa ei voitu poistaa:\n" + pdf.string() + "\n\nNimellä on kansio, ei tiedosto.\n\n" +
                FillIn(t.Data().vocabulary.Text(32, 3), (t.Folder() / "energiatodistus" / "tulokset.dat").string());
     },
     [](FileCommands& t) { ExportToCertificate(t, ""); }},
};

TEST_F(FileCommands, EveryDocumentProgramOrRemovalThatFailsIsNamed) {
    for (const OtherRow& row : kOtherRows) {
        SCOPED_TRACE(row.command);
        TearDown();
        fs::remove_all(scratch.Dir());
        SetUp();
        Start();
        CloseDialogs(services);
        services.shell.succeed = true;
        const std::string expected = row.fault(*this);
        services.messages.shown.clear();
        row.run(*this);
        const std::string told = Messages();
        EXPECT_NE(told.find(expected), std::string::npos) << told;
        EXPECT_TRUE(services.shell.opened.empty());
    }
}

// Sets the injected fault of a disk for a file whose place the program fixes; a folder that is a
// file replaces the file's folder by a file.
void InjectFixed(WriteFault fault, const fs::path& path) {
    switch (fault) {
        case WriteFault::FolderIsFile:
            fs::remove_all(path.parent_path());
            suite_test::WriteBytes(path.parent_path(), "not a folder");
            break;
        case WriteFault::ReadOnly: platform::testing::InjectWriteFault(EROFS, -1); break;
        case WriteFault::DiskFull: platform::testing::InjectWriteFault(ENOSPC, 64); break;
        case WriteFault::ReadOnlyFile:
            fs::permissions(path, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            platform::testing::InjectWriteFault(platform::kReadOnlyFile);
            break;
    }
}

TEST_F(FileCommands, EveryWriteTellsTheFileAndWhyAndKeepsWhatWasThere) {
    for (const WriteRow& row : kWriteRows) {
        for (WriteFault fault : suite_test::kWriteFaults) {
            for (bool earlier : {false, true}) {
                if (earlier && fault == WriteFault::FolderIsFile) continue;
                if (row.rewrites && !earlier && fault != WriteFault::FolderIsFile) continue;
                if (suite_test::NeedsEarlierFile(fault) && !earlier) continue;
                SCOPED_TRACE(std::string(row.command) + ", " + suite_test::Name(fault) + (earlier ? ", earlier file" : ""));
                // A fresh program folder for each try: a fault may have replaced one of its folders.
                TearDown();
                fs::remove_all(scratch.Dir());
                SetUp();
                Start();
                CloseDialogs(services);
                services.messages.shown.clear();
                const std::string before = Image();
                // A file the command rewrites is the installed one; any bytes stand for another.
                const std::string installed = row.fixedFile != nullptr ? Installed(row.fixedFile) : std::string();
                const std::string earlierBytes = !earlier ? "" : row.rewrites ? installed : "earlier bytes\n";

                std::string path;
                bool unchanged = false;
                if (row.fixedFile != nullptr) {
                    const fs::path target = Folder() / row.fixedFile;
                    const std::string old = earlierBytes;
                    if (earlier)
                        suite_test::WriteBytes(target, old);
                    else
                        fs::remove(target);
                    InjectFixed(fault, target);
                    path = target.string();
                    row.run(*this, path);
                    platform::testing::ClearWriteFault();
                    unchanged = earlier ? suite_test::ReadBytes(target) == old : !fs::is_regular_file(target);
                } else {
                    suite_test::WriteFaultScope scope(fault, UserFolder(), row.chosenName, earlierBytes);
                    path = scope.Path();
                    row.run(*this, path);
                    platform::testing::ClearWriteFault();
                    unchanged = scope.EarlierFileUnchanged();
                }
                const std::string told = Messages();
                EXPECT_NE(told.find("Tiedostoa ei voitu kirjoittaa:\n" + path), std::string::npos) << told;
                EXPECT_NE(told.find(suite_test::ExpectedWriteReason(fault)), std::string::npos) << told;
                EXPECT_EQ(told.find("ennallaan") != std::string::npos, earlier) << told;
                EXPECT_TRUE(unchanged);
                EXPECT_EQ(suite_test::TemporaryFilesIn(scratch.Dir()), std::vector<std::string>{});
                EXPECT_EQ(Image(), before);
            }
        }
    }
}

TEST_F(FileCommands, EveryReadTellsTheFileAndWhatIsWrongAndChangesNothing) {
    for (const ReadRow& row : kReadRows) {
        // What a good start gives, and what a start without the file gives.
        std::string withoutFile;
        if (row.startUp) {
            fs::remove(Folder() / row.fixedFile);
            Start();
            services.messages.shown.clear();
            withoutFile = row.state ? row.state(*this) : std::string();
            Close();
        }
        for (ReadFault fault : suite_test::kReadFaults) {
            SCOPED_TRACE(std::string(row.command) + ", " + suite_test::Name(fault));
            TearDown();
            fs::remove_all(scratch.Dir());
            SetUp();
            const fs::path folder = row.fixedFile != nullptr ? (Folder() / row.fixedFile).parent_path() : UserFolder();
            const std::string name =
                fs::path(row.fixedFile != nullptr ? row.fixedFile : row.goodFile).filename().string();
            std::string before;
            if (!row.startUp) {
                Start();
                CloseDialogs(services);
                if (row.prepare) row.prepare(*this, (folder / name).string());
                before = Image();
            }
            const std::string stateBefore = !row.startUp && row.state ? row.state(*this) : withoutFile;
            const std::string path = suite_test::MakeReadFault(fault, folder, name, Installed(row.goodFile));
            services.messages.shown.clear();
            row.run(*this, path);
            if (!row.startUp) CloseDialogs(services);

            const std::string told = Messages();
            if (row.untold.count(fault) != 0) {
                EXPECT_EQ(told.find("Tiedostoa ei voitu lukea"), std::string::npos) << told;
            } else if (fault == ReadFault::Cut && row.cutReadInPart) {
                EXPECT_NE(told.find(path), std::string::npos) << told;
                EXPECT_NE(told.find("kesken"), std::string::npos) << told;
                continue;  // the sections that were whole are read
            } else {
                EXPECT_NE(told.find("Tiedostoa ei voitu lukea:\n" + path), std::string::npos) << told;
                const char* words = fault == ReadFault::Missing ? "Tiedostoa ei ole"
                                    : fault == ReadFault::Empty ? "tyhjä"
                                    : fault == ReadFault::Folder ? "kansio"
                                                                 : "";
                EXPECT_NE(told.find(words), std::string::npos) << told;
            }
            if (!row.startUp) {
                EXPECT_EQ(Image(), before);
            }
            if (row.state && row.untold.count(fault) == 0) {
                EXPECT_EQ(row.state(*this), stateBefore);
            }
            EXPECT_EQ(suite_test::TemporaryFilesIn(scratch.Dir()), std::vector<std::string>{});
        }
    }
}

}  // namespace
