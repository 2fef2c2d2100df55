// Every command of the energy program that writes or reads a file, as one table, each row tried
// against the faults of a disk and of a file: the user must be told which file and why, an
// earlier file must stay byte for byte, no temporary file may be left, and the open project (or,
// for a start file, what the file would have set) must stay as it was.
//
// The commands run in the main window on a copy of the installation's data files, so that a start
// file or a file of the program folder can be damaged without touching the build.

#include "kalvoneri/ui/DialogFields.h"
#include "kalvoneri/ui/RowDialogs.h"
#include "kalvoneri/ui/TEnerKulForm.h"
#include "kalvoneri/ui/TLjaKryhmaDLG.h"
#include "kalvoneri/ui/TMainForm.h"
#include "kalvoneri/ui/TNoHeatForm.h"
#include "kalvoneri/ui/TPohjaMallitFRM.h"
#include "kalvoneri/ui/TSlaiteDLG.h"
#include "kalvoneri/ui/TSunRyhmaDLG.h"
#include "kalvoneri/ui/TProjektiTiedotFRM.h"
#include "kalvoneri/ui/TRakosaForm.h"
#include "kalvoneri/ui/tests/UiFixture.h"
#include "platform/core/Paths.h"
#include "platform/core/tests/FileFaults.h"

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
    std::function<void(FileCommands&, const std::string& path)> run;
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
    std::function<void(FileCommands&, const std::string& path)> run;
    // What the file would have set, read after the command; empty when the row has nothing beyond
    // the project (a failed read must leave it as a fresh start without the file leaves it).
    std::function<std::string(FileCommands&)> state = {};
    bool cutReadInPart = false;  // a cut file's whole sections are read and the rest is told
};

// The certificate dialog's export, then the dialog closed.
void ExportToCertificate(FileCommands& t, const std::string&) {
    t.services.modal.Script<TProjektiTiedotFRM>([](TProjektiTiedotFRM& d) {
        d.BitBtn1.Click();
        d.CloseModal();
    });
    t.form->SpeedButton8.Click();
}

// Presses a button of the group dialog that a tool bar button opens ("Lämpötila" the temperature
// group's, "Säteily" the radiation group's), then closes the dialog.
template <class Dialog>
void InGroupDialog(FileCommands& t, platform::Button Dialog::*button, platform::SpeedButton TMainForm::*open) {
    t.services.modal.Script<Dialog>([button](Dialog& d) {
        (d.*button).Click();
        d.CloseModal();
    });
    (t.form.get()->*open).Click();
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
    {"Lämpötilaryhmä > Tallenna tiedostoon", {"kalvoneri/model/TemperatureDatabase.cpp:WriteTemperatureDatabase"}, nullptr,
     "ryhma.csv",
     [](FileCommands& t, const std::string& path) {
         t.services.files.QueueSave(path);
         InGroupDialog(t, &TLjaKryhmaDLG::SaveToDB, &TMainForm::SpeedButton1);
     }},
};

// The program's start: the window is built on the damaged file.
void StartProgram(FileCommands& t, const std::string&) { t.Start(); }

std::string Rows(ZELvektori& table) {
    std::string out;
    for (int r = 0; r < table.RowCount(); ++r) {
        std::string line;
        table.FormatRow(r, &line, 6);
        out += line + "\n";
    }
    return out;
}

const ReadRow kReadRows[] = {
    {"Tiedosto > Avaa", {"kalvoneri/model/KaikkiDataProject.cpp:KaikkiData::LoadProject", "kalvoneri/ui/TMainForm.cpp:TMainForm::ReadProject"}, nullptr, "mallit/omakotitalo.ene",
     false, {},
     [](FileCommands& t, const std::string& path) {
         t.services.files.QueueOpen(path);
         t.form->Avaavanha1.Click();
     },
     {}, true},
    {"Tiedosto > Aloita uusi (säätiedot)", {"kalvoneri/model/KaikkiData.cpp:ReadWeatherFile"}, "Saatiedot_13.dat",
     "Saatiedot_13.dat", false, {}, [](FileCommands& t, const std::string&) { t.form->Aloitauusi1.Click(); }},
    {"Säätiedot > Lataa vyöhykkeen III oletussäätiedot", {"kalvoneri/model/KaikkiData.cpp:ReadWeatherFile"},
     "Saatiedot_13.dat", "Saatiedot_13.dat", false, {},
     [](FileCommands& t, const std::string&) { t.form->LataavyhykkeenIIIoletusstiedot1.Click(); }},
    {"Käynnistys: säätiedot", {"kalvoneri/model/KaikkiData.cpp:ReadWeatherFile"}, "Saatiedot_13.dat",
     "Saatiedot_13.dat", true, {}, StartProgram,
     [](FileCommands& t) { return Rows(t.Data().radiation); }},
    {"Käynnistys: näytön tekstit", {"kalvoneri/model/KaikkiData.cpp:KaikkiData::LoadProgramFiles"}, "lang001.dat",
     "lang001.dat", true, {}, StartProgram},
    {"Käynnistys: tulosteen tekstit", {"kalvoneri/model/KaikkiData.cpp:KaikkiData::LoadProgramFiles"}, "lang101.dat",
     "lang101.dat", true, {}, StartProgram},
    {"Käynnistys: kuukausijako", {"kalvoneri/model/KaikkiData.cpp:KaikkiData::LoadProgramFiles"}, "default.kau",
     "default.kau", true, {}, StartProgram},
    // The template catalogue may be left out of an installation: the chooser names it when it
    // opens empty. A missing shading file is told at start, since windows then count as unshaded.
    {"Käynnistys: mallipohjien luettelo", {"kalvoneri/model/KaikkiData.cpp:KaikkiData::LoadProgramFiles"}, "mallit.dat",
     "mallit.dat", true, {ReadFault::Missing}, StartProgram,
     [](FileCommands& t) { return std::to_string(t.Data().templateCatalogue.lines.Count()); }},
    {"Käynnistys: varjostustaulukot", {"kalvoneri/model/KaikkiData.cpp:KaikkiData::LoadProgramFiles"}, "varjostus.dat",
     "varjostus.dat", true, {}, StartProgram,
     [](FileCommands& t) { return Rows(t.Data().shadingTables); }},
    {"Käynnistys: rakennekirjasto", {"kalvoneri/model/KaikkiData.cpp:ReadLibraryRows"}, "rakenteet.rak", "rakenteet.rak",
     true, {}, StartProgram, [](FileCommands& t) { return Rows(t.Data().structureLibrary); }},
    {"Käynnistys: sähkölaitekirjasto", {"kalvoneri/model/KaikkiData.cpp:ReadLibraryRows"}, "laitteet.sah", "laitteet.sah",
     true, {}, StartProgram, [](FileCommands& t) { return Rows(t.Data().applianceLibrary); }},
    // The icons of the trees come with the installation; a cut picture is told by its header.
    {"Käynnistys: puiden kuvakkeet", {"kalvoneri/ui/TMainForm.cpp:TMainForm::TMainForm"}, "kuvakkeet.bmp", "kuvakkeet.bmp",
     true, {}, StartProgram},
    // The logo may be left out.
    {"Käynnistys: logo", {"kalvoneri/ui/TMainForm.cpp:TMainForm::FormShow"}, "logo1.bmp", "kuvakkeet.bmp", true,
     {ReadFault::Missing}, StartProgram},
    {"Rakenneosa > Rakennekirjasto-painike", {"kalvoneri/ui/RowDialogs.cpp:ReadLibrary", "kalvoneri/model/KaikkiData.cpp:ReadLibraryRows"},
     nullptr, "rakenteet.rak", false, {},
     [](FileCommands& t, const std::string& path) {
         t.services.files.QueueOpen(path);
         t.services.modal.Script<TRakosaForm>([](TRakosaForm& d) {
             d.BTNrakennekirjasto.Click();
             d.CloseModal();
         });
         platform::Form::New<TRakosaForm>(t.form.get(), t.form->data.get(), 1, 1, 0, 0)->ShowModal();
     },
     [](FileCommands& t) { return Rows(t.Data().structureLibrary); }},
    {"Rakenneosa > kirjaston rakenteen kuva", {"kalvoneri/ui/RowDialogs.cpp:ReadPreviewPicture"}, nullptr, "kuvakkeet.bmp",
     false, {},
     [](FileCommands& t, const std::string& path) {
         RakOsaVektori& library = t.Data().structureLibrary;
         const char* texts[rakosa::kTexts] = {"Kuvallinen", path.c_str(), "?", "?", "?"};
         const int row = library.AddRow(texts, nullptr, nullptr);  // rows keep their order by group
         t.services.modal.Script<TRakosaForm>([row](TRakosaForm& d) {
             d.CBkirjastorakenne.UserSelect(row);
             d.CloseModal();
         });
         platform::Form::New<TRakosaForm>(t.form.get(), t.form->data.get(), 1, 1, 0, 0)->ShowModal();
     }},
    {"Säteilyryhmä > Hae tiedostosta", {"kalvoneri/model/DatabaseLines.cpp:ReadDatabaseLines", "kalvoneri/model/DatabaseLines.h:ReadDatabaseFile", "kalvoneri/model/DatabaseLines.h:ReadDatabaseLines"}, nullptr,
     "src:kalvoneri/model/fuzz/corpus/databases/radiation.sun", false, {},
     [](FileCommands& t, const std::string& path) {
         t.services.files.QueueOpen(path);
         InGroupDialog(t, &TSunRyhmaDLG::HaeFromDB, &TMainForm::SpeedButton2);
     }},
    {"Sähkölaite > Laitekirjasto-painike", {"kalvoneri/ui/RowDialogs.cpp:ReadLibrary"}, nullptr, "laitteet.sah", false, {},
     [](FileCommands& t, const std::string& path) {
         t.services.files.QueueOpen(path);
         t.services.modal.Script<TSlaiteDLG>([](TSlaiteDLG& d) {
             d.BTNrakennekirjasto.Click();
             d.CloseModal();
         });
         int request = -1;
         platform::Form::New<TSlaiteDLG>(t.form.get(), t.form->data.get(), &request, -1)->ShowModal();
     },
     [](FileCommands& t) { return Rows(t.Data().applianceLibrary); }},
    {"Tiedosto > Avaa mallipohja", {"kalvoneri/model/KaikkiDataProject.cpp:KaikkiData::LoadProject"},
     "mallit/omakotitalo.ene", "mallit/omakotitalo.ene", false, {},
     [](FileCommands& t, const std::string&) {
         t.services.modal.Script<TPohjaMallitFRM>([](TPohjaMallitFRM& d) { d.Button1.Click(); });
         t.form->Avaamallipohja1.Click();
     },
     {}, true},
    {"Lämpötilaryhmä > Hae tiedostosta", {"kalvoneri/model/DatabaseLines.cpp:ReadDatabaseLines", "kalvoneri/model/DatabaseLines.h:ReadDatabaseFile", "kalvoneri/model/DatabaseLines.h:ReadDatabaseLines"}, nullptr, "default.kau",
     false, {},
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
    {"Lämmitetty tila (ohjeteksti)", {"kalvoneri/ui/TNoHeatForm.cpp:TNoHeatForm::LoadInformation"}, "tilaohje1.rtf",
     "tilaohje1.rtf", false, {ReadFault::Missing},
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
    std::function<void(FileCommands&)> run;
};

std::string MissingManual(FileCommands& t) {
    const std::string manual = platform::JoinPath(t.Folder().string(), t.Data().vocabulary.Text(3101, 1));
    fs::remove(manual);
    return manual + "\n\nTiedostoa ei ole.";
}

const OtherRow kOtherRows[] = {
    {"Ohje > Ohjelmaohje (ohje puuttuu)", {"kalvoneri/ui/TMainForm.cpp:TMainForm::Ohjelmaohjetiedosto1Click"},
     MissingManual, [](FileCommands& t) { t.form->Ohjelmaohjetiedosto1.Click(); }},
    {"Ikkunan Ohje-painike (ohje puuttuu)", {"kalvoneri/ui/DialogFields.cpp:OpenManual"}, MissingManual,
     [](FileCommands& t) { OpenManual(t.Data(), 71); }},
    {"Rakenneosa, sähkölaite > Info (kirjaston dokumentti puuttuu)", {"kalvoneri/ui/RowDialogs.cpp:OpenLibraryDocument"},
     [](FileCommands&) { return std::string("lahteet.pdf\n\nTiedostoa ei ole."); },
     [](FileCommands& t) { OpenLibraryDocument((t.UserFolder() / "oma.rak").string(), "lahteet.pdf", "12"); }},
    {"Rakenneosa > Vaskila (ohjelma ei käynnisty)", {"kalvoneri/ui/TRakosaForm.cpp:TRakosaForm::VaskilaBTNClick"},
     [](FileCommands& t) {
         fs::create_directories(t.Folder().parent_path() / "Vaskila");
         suite_test::WriteBytes(t.Folder().parent_path() / "Vaskila" / "Vaskila", "ei ohjelma");
         t.services.shell.succeed = false;
         return std::string("Vaskila/Vaskila\n\nTiedosto ei ole käynnistettävä ohjelma.");
     },
     [](FileCommands& t) {
         t.services.modal.Script<TRakosaForm>([](TRakosaForm& d) {
             d.VaskilaBTN.Click();
             d.CloseModal();
         });
         platform::Form::New<TRakosaForm>(t.form.get(), t.form->data.get(), 1, 1, 0, 0)->ShowModal();
     }},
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
    }
}

TEST_F(FileCommands, EveryWriteTellsTheFileAndWhyAndKeepsWhatWasThere) {
    for (const WriteRow& row : kWriteRows) {
        for (WriteFault fault : suite_test::kWriteFaults) {
            for (bool earlier : {false, true}) {
                if (earlier && fault == WriteFault::FolderIsFile) continue;
                if (row.rewrites && !earlier && fault != WriteFault::FolderIsFile) continue;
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
