// Every command of the heat and moisture program that writes or reads a file, and every file it
// reads at start, in one table. Each write is tried into a folder that is a file, on a read-only
// disk, on a full disk and over a read-only file; each read on a missing, empty, cut and binary file and on a folder. The
// user must be told which file and why, an earlier file must stay byte for byte, no temporary file
// may be left, and the project (or what the file would have set) must stay as it was.
//
// A row holds its command as a suite_test::FileCommand; scripts/check-file-commands.sh fails when a
// file call of the program is run by no row's command. The "<source>:<function>" strings of a row
// name, for the reader, what its command reaches.

#include "common/CSVTiedosto.h"
#include "common/ProgramProfile.h"
#include "platform/core/tests/FileFaults.h"
#include "platform/core/tests/TestFiles.h"
#include "platform/report/ReportPreview.h"
#include "platform/services/TestServices.h"
#include "platform/ui/tests/FileCommand.h"
#include "vaskila/model/BinaryIO.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"
#include "vaskila/ui/TAsetuksetFRM.h"
#include "vaskila/ui/TLisaaKerrosDLG.h"
#include "vaskila/ui/TPintavastuksetFRM.h"
#include "vaskila/ui/TTulValDlg.h"
#include "vaskila/ui/Tuusilampoform.h"
#include "vaskila/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

// A namespace of its own: the tests of this folder are compiled together.
namespace vaskila_file_commands {
namespace {

namespace fs = std::filesystem;
using suite_test::ReadFault;
using suite_test::WriteFault;

constexpr std::initializer_list<int> kSections = {101, 102, 103, 104, 200,  201,  211,  212,  221,  231,
                                                  301, 311, 401, 411, 501,  1101, 1102, 1103, 1104, 1105,
                                                  1201, 1301, 1401, 1501, 2001, 2003, 2004, 2101, 3001, 3002,
                                                  3101, 3102};

// Each row's bench: a program folder of its own with every start file whole, a project open in
// the main window (one layer, one case, saved), the scripted services.
class Bench {
public:
    Bench() : folder_("vaskila_files") {
        WriteFiles();
        Start(Path("projekti.lam"));
    }

    std::string Path(const std::string& name) const { return (folder_.Dir() / name).string(); }
    const fs::path& Dir() const { return folder_.Dir(); }

    void Start(const std::string& startFile) {
        window.reset();
        window = std::make_unique<Tuusilampoform>(nullptr, Path("Vaskila"), startFile);
        window->Show();
    }
    Tuusilampoform& W() { return *window; }
    KAIKKI_data& D() { return window->Data(); }

    // The good bytes of each file the table reads.
    static std::string ProjectBytes(const std::string& programPath) {
        KAIKKI_data d(programPath);
        const char* layer[] = {"Villa", nullptr, nullptr};
        const double values[] = {100.0, 0.04, 7.2e-4, 12.5, 30.0};
        const int ints[] = {3, 0, 1};
        d.structure->AddRow(layer, values, ints);
        const char* caseName[] = {"Talvi"};
        const double climate[] = {-10.0, 20.0, 80.0, 50.0, 1440.0};
        d.cases->AddRow(caseName, climate, nullptr);
        d.cases->setName = "Talvikausi";
        return d.ProjectImage();
    }
    // An older project file: one period, one layer, no bridges.
    static std::string LegacyBytes() {
        ByteWriter block;
        for (double v : {-5.0, 21.0, 85.0, 35.0, 0.04, 0.13}) block.F64(v);
        block.I16(1);
        block.I16(1);
        block.I16(3);
        for (double v : {150.0, 0.04, 7.2e-4}) block.F64(v);
        block.I16(6);
        block.Raw(std::string("Villa\0", 6));
        ByteWriter file;
        file.I32(11001);
        file.I32(100);
        file.I32(static_cast<std::int32_t>(block.Size()));
        file.Raw(block.Bytes());
        file.I32(0);
        file.I32(0);
        return file.Bytes();
    }
    static std::string CasesBytes() { return vuitest::DefaultCasesText(); }
    static TKerrosVektori& FillLibrary(TKerrosVektori& lib) {
        const char* a[] = {"Betoni", nullptr, nullptr};
        const double av[] = {200.0, 1.7, 5.142857e-6, 110.0, 2400.0};
        const char* b[] = {"Mineraalivilla", nullptr, nullptr};
        const double bv[] = {100.0, 0.037, 7.2e-4, 61.2345, 30.0};
        const int ints[] = {3, 0, 1};
        lib.AddRow(a, av, ints);
        lib.AddRow(b, bv, ints);
        return lib;
    }
    std::string LibraryBytes() const {
        TKerrosVektori lib(40, 20);
        const std::string path = Path("tmp-kirjasto.mab");
        EXPECT_EQ(FillLibrary(lib).WriteLibrary(path.c_str()), 0);
        std::string bytes = suite_test::ReadBytes(path);
        fs::remove(path);
        return bytes;
    }
    std::string LibraryTextBytes() const {
        TKerrosVektori lib(40, 20);
        const std::string path = Path("tmp-kirjasto.txt");
        EXPECT_EQ(FillLibrary(lib).ExportLibraryText(path), 0);
        std::string bytes = suite_test::ReadBytes(path);
        fs::remove(path);
        return bytes;
    }
    static std::string SaturationBytes() {
        std::string text;
        for (int i = 0; i < TKerrosVektori::kSaturationEntries; ++i) text += std::to_string(0.1 + i * 0.5) + "\n";
        return text;
    }
    std::string RecentBytes() const {
        return "[ ==== 11 ==== ]\n" + Path("aiempi.lam") + "\n[ ==== 999 ==== ]\n";
    }
    static std::string LanguageBytes() {
        std::string text = "Test vocabulary\n";
        for (int section : vuitest::StartSections(KAIKKI_data::kMainSections, kSections)) {
            text += "[ ==== " + std::to_string(section) + " ==== ]\n";
            for (int line = 1; line <= 30; ++line) {
                std::string t = vuitest::StartValue(section, line);
                if (t.empty()) t = vuitest::Id(section, line);
                if (section == 2001 && line == 2) t = "ilmasto.csv";
                if (section == 3002 && line == 2) t = "kirjasto.mab";
                if (section == 3002 && line == 3) t = "kyllastys.dat";
                if (section == 3101 && line == 1) t = "Vaskila.pdf";
                text += t + "\n";
            }
        }
        return text;
    }

    platform::TestServices services;
    std::unique_ptr<Tuusilampoform> window;

private:
    void WriteFiles() {
        suite_test::WriteBytes(Dir() / "lang001.dat", LanguageBytes());
        vuitest::WriteSecondLanguageFile(Dir() / "lang101.dat");
        suite_test::WriteBytes(Dir() / "ilmasto.csv", CasesBytes());
        suite_test::WriteBytes(Dir() / "kirjasto.mab", LibraryBytes());
        suite_test::WriteBytes(Dir() / "kyllastys.dat", SaturationBytes());
        suite_test::WriteBytes(Dir() / "lastfiles.dat", RecentBytes());
        suite_test::WriteBytes(Dir() / "helpedit.key", "");  // the library's text commands are shown
        suite_test::WriteBytes(Dir() / "projekti.lam", ProjectBytes(Path("Vaskila")));
        suite_test::WriteBytes(Dir() / "toinen.lam", ProjectBytes(Path("Vaskila")));
        fs::create_directories(Dir() / "kohde");
    }

    ProgramScope scope_{Program::Vaskila};
    suite_test::ScratchFolder folder_;
};

std::string LibraryState(KAIKKI_data& d) {
    std::string names = d.library->fileName;
    for (int i = 0; i < d.library->count; ++i) names += std::string("|") + d.library->GetText(i, 0);
    return names;
}

// What a failed command must leave as it was: the project with its numbers (the file image holds
// the key figures), its name, the library, the saturation table, the recent list, the texts.
std::string Everything(Bench& b) {
    KAIKKI_data& d = b.D();
    std::string state = d.ProjectImage() + "|" + b.W().Caption() + "|" + d.currentFileName + "|" + LibraryState(d);
    state += d.structure->HasSaturationTable() ? "|kyllastys" : "|kaava";
    for (int i = 1; i <= d.recentFiles->LineCount(11); ++i) state += std::string("|") + d.recentFiles->Line(11, i);
    state += "|" + d.recentFiles->fileName + "|" + std::to_string(d.vocabulary->mainLines.Count()) + "|" +
             std::to_string(d.vocabulary->secondLines.Count());
    return state;
}
std::string ProjectOnly(Bench& b) { return b.D().ProjectImage() + "|" + b.W().Caption(); }
std::string LibraryOnly(Bench& b) { return LibraryState(b.D()); }

// The library dialog in library mode, run by a script.
void RunLibraryDialog(Bench& b, std::function<void(TLisaaKerrosDLG&)> script) {
    b.services.modal.Script<TLisaaKerrosDLG>(std::move(script));
    b.W().Materiaalitietokannat1Click();
}
void DeleteFirstAndReturn(TLisaaKerrosDLG& d) {
    d.ComboBox1.UserSelect(0);
    d.PoistaForLibrary.Click();
    d.KerrosDLGOK.Click();
}

enum class Kind { Write, Read };
// Where the file lies: chosen by the user, the program's own (in its folder), or the program's own
// read at start, when the run starts the program again.
enum class Where { Chosen, Program, ProgramAtStart };

struct Row {
    const char* command;  // as the user knows it
    Kind kind;
    std::vector<const char*> sites;
    // The file: written or read in a folder of its own, or at this name in the program folder,
    // where the command does not choose it.
    const char* fileName;
    Where where = Where::Chosen;
    std::function<std::string(Bench&)> goodBytes;        // reads: the file when whole
    std::function<std::string(Bench&)> earlier;          // writes: an earlier file of that name
    suite_test::FileCommand<void(Bench&, const std::string&)> run;  // the command on that file
    std::function<std::string(Bench&)> state = Everything;
    // Faults the command takes as designed, with the reason; nothing is checked for them.
    std::map<ReadFault, const char*> designed = {};
};

const char* const kOptional = "the recent list is kept in its file only when the file is there at start";

const auto RestartWithoutStartFile = [](Bench& b, const std::string&) { b.Start(""); };

std::vector<Row> Table() {
    return {
        {"Projekti > Tallenna nimell\xE4", Kind::Write,
         {"vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::SaveProject", "vaskila/model/KAIKKI_data.cpp:KAIKKI_data::SaveProject",
          "vaskila/model/BinaryIO.cpp:WriteFileAtomically", "vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::Tallennanimell1Click"},
         "projekti.lam", Where::Chosen, nullptr, [](Bench& b) { return Bench::ProjectBytes(b.Path("Vaskila")) + "aiempi"; },
         [](Bench& b, const std::string& path) {
             b.services.files.QueueSave(path);
             b.W().Tallennanimell1Click();
         }},
        {"Projekti > Tallenna", Kind::Write,
         {"vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::Tallenna2Click"}, "projekti.lam", Where::Chosen, nullptr,
         [](Bench&) { return std::string("aiempi projekti"); },
         [](Bench& b, const std::string& path) {
             b.D().structure->fileName = path;
             b.W().Tallenna2Click();
         }},
        {"Tulosta > Tekstitiedostoon", Kind::Write,
         {"vaskila/model/Tallennus.cpp:WriteReport", "vaskila/model/Tallennus.cpp:WriteUValueTextReport",
          "vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::Tekstitiedostoon1Click"},
         "raportti.txt", Where::Chosen, nullptr, [](Bench&) { return std::string("aiempi raportti\n"); },
         [](Bench& b, const std::string& path) {
             b.W().MitalasketaanCB.SetItemIndex(0);  // the energy sheet: no report choice to make
             b.services.files.QueueSave(path);
             b.W().Tekstitiedostoon1Click();
         }},
        {"Tulosta > Tekstitiedostoon (tarkasteluhetken l\xE4mp\xF6tila ja kosteus)", Kind::Write,
         {"vaskila/model/Tallennus.cpp:WriteCondensationTextReport"}, "kosteus.txt", Where::Chosen, nullptr,
         [](Bench&) { return std::string("aiempi raportti\n"); },
         [](Bench& b, const std::string& path) {
             b.W().MitalasketaanCB.SetItemIndex(1);  // the report of one climate case, chosen in a dialog
             b.services.modal.Script<TTulValDlg>([](TTulValDlg& d) { d.Button1.Click(); });
             b.services.files.QueueSave(path);
             b.W().Tekstitiedostoon1Click();
         }},
        {"Tulosta > Esikatselu > Tallenna PDF-tiedostoksi", Kind::Write,
         {"vaskila/ui/QuickReportBase.cpp:QuickReportBase::Preview", "vaskila/ui/Tuusilampoform.h:Tuusilampoform::Esikatselu1Click"},
         "raportti.pdf", Where::Chosen, nullptr,
         [](Bench&) { return std::string("%PDF-1.4 aiempi raportti\n"); },
         [](Bench& b, const std::string& path) {
             b.W().MitalasketaanCB.SetItemIndex(0);  // the energy sheet: no report choice to make
             b.services.modal.Script<platform::ReportPreview>([](platform::ReportPreview& p) { p.PdfClick(); });
             b.services.files.QueueSave(path);
             b.W().Esikatselu1Click();
         }},
        {"Kuva tiedostoon (tuloskuva)", Kind::Write,
         {"vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::Kuvatiedostoon1Click"}, "kuva.bmp", Where::Chosen, nullptr,
         [](Bench&) { return std::string("BM aiempi kuva"); },
         [](Bench& b, const std::string& path) {
             b.services.files.QueueSave(path);
             b.W().Kuvatiedostoon1Click();
         }},
        {"Kuva tiedostoon (energiakaavio)", Kind::Write,
         {"vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::Kuvatiedostoon1Click"}, "kaavio.wmf", Where::Chosen, nullptr,
         [](Bench&) { return std::string("aiempi kaavio"); },
         [](Bench& b, const std::string& path) {
             b.W().KuvanSisaltoCB.SetItemIndex(6);
             b.W().KuvanSisaltoCBChange();
             b.services.files.QueueSave(path);
             b.W().Kuvatiedostoon1Click();
         }},
        {"Materiaalikirjasto > Paluu (muutokset kirjastoon)", Kind::Write,
         {"vaskila/model/TKerrosVektoriFiles.cpp:TKerrosVektori::WriteLibrary",
          "vaskila/ui/TLisaaKerrosDLGLibrary.cpp:TLisaaKerrosDLG::SaveLibrary",
          "vaskila/ui/TLisaaKerrosDLGLibrary.cpp:TLisaaKerrosDLG::KerrosDLGOKClick"},
         "kirjasto.mab", Where::Chosen, nullptr, [](Bench& b) { return b.LibraryBytes(); },
         [](Bench& b, const std::string& path) {
             b.D().library->fileName = path;
             RunLibraryDialog(b, DeleteFirstAndReturn);
             EXPECT_EQ(b.D().library->fileName, path);
         },
         ProjectOnly},
        {"Materiaalikirjasto > Paluu (kirjasto uudella nimell\xE4)", Kind::Write,
         {"vaskila/ui/TLisaaKerrosDLGLibrary.cpp:TLisaaKerrosDLG::SaveLibrary"}, "uusi.mab", Where::Chosen, nullptr,
         [](Bench&) { return std::string("aiempi kirjasto"); },
         [](Bench& b, const std::string& path) {
             // After a text import the library is named by its text file: the save asks for a name.
             b.D().library->fileName = b.Path("kirjasto.txt");
             b.services.files.QueueSave(path);
             RunLibraryDialog(b, DeleteFirstAndReturn);
             // A library that was not written keeps its name.
             EXPECT_EQ(b.D().library->fileName, b.Path("kirjasto.txt"));
         },
         ProjectOnly},
        {"Materiaalikirjasto > Muunna CSV:ksi", Kind::Write,
         {"vaskila/model/TKerrosVektoriFiles.cpp:TKerrosVektori::ExportLibraryText",
          "vaskila/ui/TLisaaKerrosDLGLibrary.cpp:TLisaaKerrosDLG::BtoTClick"},
         "kirjasto.txt", Where::Chosen, nullptr,
         [](Bench&) { return std::string("aiempi teksti\n"); },
         [](Bench& b, const std::string& path) {
             b.services.files.QueueSave(path);
             RunLibraryDialog(b, [](TLisaaKerrosDLG& d) { d.BtoT.Click(); });
         }},
        {"Viimeksi k\xE4ytetyt tiedostot (luettelo kirjoitetaan avattaessa)", Kind::Write,
         {"vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::AddRecentFile"}, "lastfiles.dat", Where::Chosen, nullptr,
         [](Bench& b) { return b.RecentBytes(); },
         [](Bench& b, const std::string& path) {
             b.D().recentFiles->fileName = path;
             b.services.files.QueueOpen(b.Path("toinen.lam"));
             b.W().Avaa1Click();
         },
         LibraryOnly},  // the project is opened: that is the command

        {"Projekti > Avaa (.lam)", Kind::Read,
         {"vaskila/model/KAIKKI_data.cpp:KAIKKI_data::ParseOwnBlocks", "vaskila/model/BinaryIO.cpp:BinaryReader::Load",
          "vaskila/model/KAIKKI_data.cpp:KAIKKI_data::LoadProject", "vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::Avaa1Click",
          "vaskila/model/KAIKKI_data.cpp:KAIKKI_data::OpenProject",
          "vaskila/model/KAIKKI_data.cpp:KAIKKI_data::IsOlderProjectFile",
          "vaskila/model/TKerrosVektoriFiles.cpp:TKerrosVektori::ReadBinaryFile",
          "vaskila/model/TLjaKvektoriFiles.cpp:TLjaKvektori::ReadBinaryFile",
          "vaskila/model/TKerrosVektoriFiles.cpp:TKerrosVektori::ReadFromSaveFile",
          "vaskila/model/TLjaKvektoriFiles.cpp:TLjaKvektori::ReadFromSaveFile",
          "vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::RefreshAfterOpen"},
         "avattava.lam", Where::Chosen, [](Bench& b) { return Bench::ProjectBytes(b.Path("Vaskila")); }, nullptr,
         [](Bench& b, const std::string& path) {
             b.services.files.QueueOpen(path);
             b.W().Avaa1Click();
         }},
        {"Projekti > Avaa (vanha projekti)", Kind::Read,
         {"vaskila/model/TKerrosVektoriFiles.cpp:TKerrosVektori::ReadBinaryFile",
          "vaskila/model/KAIKKI_data.cpp:KAIKKI_data::ImportLegacyProject",
          "vaskila/model/TKerrosVektoriFiles.cpp:TKerrosVektori::ImportLegacyFile",
          "vaskila/model/TLjaKvektoriFiles.cpp:TLjaKvektori::ImportLegacyFile"},
         "vanha.inp", Where::Chosen,
         [](Bench&) { return Bench::LegacyBytes(); }, nullptr,
         [](Bench& b, const std::string& path) {
             b.services.files.QueueOpen(path);
             b.W().Avaa1Click();
         }},
        {"Viimeksi k\xE4ytetyt tiedostot (valikon nelj\xE4 tiedostoa)", Kind::Read,
         {"vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::OpenRecentProject",
          "vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::OpenRecentFromList",
          "vaskila/ui/Tuusilampoform.h:Tuusilampoform::ViimeisinFile1Click",
          "vaskila/ui/Tuusilampoform.h:Tuusilampoform::ViimeisinFile2Click",
          "vaskila/ui/Tuusilampoform.h:Tuusilampoform::ViimeisinFile3Click",
          "vaskila/ui/Tuusilampoform.h:Tuusilampoform::ViimeisinFile4Click"},
         "viimeisin.lam", Where::Chosen, [](Bench& b) { return Bench::ProjectBytes(b.Path("Vaskila")); }, nullptr,
         [](Bench& b, const std::string& path) {
             // The file is opened from each of the menu's four places in turn: a newer file put
             // first moves it one place down.
             b.W().AddRecentFile(path);
             const char* newer[] = {"uudempi1.lam", "uudempi2.lam", "uudempi3.lam"};
             int place = 0;
             for (auto click : {&Tuusilampoform::ViimeisinFile1Click, &Tuusilampoform::ViimeisinFile2Click,
                                &Tuusilampoform::ViimeisinFile3Click, &Tuusilampoform::ViimeisinFile4Click}) {
                 (b.W().*click)();
                 if (place < 3) b.W().AddRecentFile(b.Path(newer[place++]));
             }
         },
         ProjectOnly},
        {"K\xE4ynnistys projektilla (komentorivi)", Kind::Read,
         // The program's main makes the main window on its first argument, as the run does.
         {"vaskila/model/KAIKKI_data.cpp:KAIKKI_data::Initialize", "vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::Tuusilampoform",
          "vaskila/main.cpp:main"},
         "alku.lam", Where::ProgramAtStart,
         [](Bench& b) { return Bench::ProjectBytes(b.Path("Vaskila")); }, nullptr,
         [](Bench& b, const std::string& path) { b.Start(path); }},
        {"Tarkasteluhetket > Hae tiedostosta", Kind::Read,
         {"vaskila/ui/Ljaksivu.cpp:LoadLjaKCasesFromFile", "vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::HaeFromDBClick", "vaskila/model/TLjaKvektori.cpp:TLjaKvektori::ReadTextFile",
          "vaskila/model/TLjaKvektori.cpp:TLjaKvektori::ReadFileText"},
         "ilmastot.csv", Where::Chosen, [](Bench&) { return Bench::CasesBytes(); }, nullptr,
         [](Bench& b, const std::string& path) {
             b.services.files.QueueOpen(path);
             b.W().HaeFromDBClick();
         }},
        {"Projekti > Uusi (oletustarkasteluhetket)", Kind::Read,
         {"vaskila/model/KAIKKI_data.cpp:KAIKKI_data::ReadDefaultCases",
          "vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::Uusi1Click"},
         "ilmasto.csv", Where::Program, [](Bench&) { return Bench::CasesBytes(); }, nullptr,
         [](Bench& b, const std::string&) { b.W().Uusi1Click(); }},
        {"Materiaalikirjasto > Vaihda kirjasto", Kind::Read,
         {"vaskila/model/TKerrosVektoriFiles.cpp:TKerrosVektori::ReadLibrary",
          "vaskila/ui/TLisaaKerrosDLGLibrary.cpp:TLisaaKerrosDLG::OpenLibrary",
          "vaskila/ui/TLisaaKerrosDLGLibrary.cpp:TLisaaKerrosDLG::VaihdaKirjastoClick"},
         "muu.mab", Where::Chosen, [](Bench& b) { return b.LibraryBytes(); }, nullptr,
         [](Bench& b, const std::string& path) {
             b.services.files.QueueOpen(path);
             RunLibraryDialog(b, [](TLisaaKerrosDLG& d) { d.VaihdaKirjasto.Click(); });
         }},
        {"Materiaalikirjasto > Lue CSV:st\xE4", Kind::Read,
         {"vaskila/model/TKerrosVektoriFiles.cpp:TKerrosVektori::ImportLibraryText",
          "vaskila/ui/TLisaaKerrosDLGLibrary.cpp:TLisaaKerrosDLG::TtoBClick",
          "vaskila/model/ChunkedLineReader.cpp:ChunkedLineReader::Open",
          "vaskila/model/ChunkedLineReader.cpp:ChunkedLineReader::Next",
          "vaskila/model/ChunkedLineReader.cpp:ChunkedLineReader::Close",
          "vaskila/model/ChunkedLineReader.cpp:ChunkedLineReader::~ChunkedLineReader",
          "vaskila/model/ChunkedLineReader.cpp:ChunkedLineReader::CountRemainingLines"},
         "kirjasto.txt", Where::Chosen, [](Bench& b) { return b.LibraryTextBytes(); }, nullptr,
         [](Bench& b, const std::string& path) {
             b.services.files.QueueOpen(path);
             RunLibraryDialog(b, [&b](TLisaaKerrosDLG& d) {
                 d.TtoB.Click();
                 // Imported materials are not in a library file yet: closing asks first.
                 if (d.LibraryChanged() == 1) b.services.messages.QueueAnswer(platform::AnswerYes);
             });
         }},
        {"Laskentatapa (laskentatavan materiaalikirjasto)", Kind::Read,
         {"vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::LoadModeLibrary",
          "vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::MitalasketaanCBChange"},
         "lamda_declared/materials.mab", Where::Program,
         [](Bench& b) { return b.LibraryBytes(); }, nullptr,
         [](Bench& b, const std::string&) {
             b.W().MitalasketaanCB.SetItemIndex(0);
             b.W().MitalasketaanCBChange();
         },
         LibraryOnly,  // the mode and its weights change: that is the command
         {{ReadFault::Missing, "a mode without a library file of its own keeps the library in use"}}},

        {"K\xE4ynnistys: kielitiedosto", Kind::Read, {"vaskila/model/KAIKKI_data.cpp:KAIKKI_data::LoadStartFiles"},
         "lang001.dat", Where::ProgramAtStart, [](Bench&) { return Bench::LanguageBytes(); }, nullptr, RestartWithoutStartFile,
         Everything},
        {"K\xE4ynnistys: tulosteiden kielitiedosto", Kind::Read,
         {"vaskila/model/KAIKKI_data.cpp:KAIKKI_data::LoadStartFiles"}, "lang101.dat", Where::ProgramAtStart,
         [](Bench& b) { return suite_test::ReadBytes(b.Dir() / "lang101.dat"); }, nullptr, RestartWithoutStartFile,
         Everything},
        {"K\xE4ynnistys: oletustarkasteluhetket", Kind::Read, {"vaskila/model/KAIKKI_data.cpp:KAIKKI_data::LoadStartFiles"},
         "ilmasto.csv", Where::ProgramAtStart, [](Bench&) { return Bench::CasesBytes(); }, nullptr, RestartWithoutStartFile},
        {"K\xE4ynnistys: materiaalikirjasto", Kind::Read, {"vaskila/model/KAIKKI_data.cpp:KAIKKI_data::LoadStartFiles"},
         "kirjasto.mab", Where::ProgramAtStart, [](Bench& b) { return b.LibraryBytes(); }, nullptr, RestartWithoutStartFile},
        {"K\xE4ynnistys: kyll\xE4stystaulukko", Kind::Read,
         {"vaskila/model/TKerrosVektoriMoisture.cpp:TKerrosVektori::ReadSaturationTable"}, "kyllastys.dat", Where::ProgramAtStart,
         [](Bench&) { return Bench::SaturationBytes(); }, nullptr, RestartWithoutStartFile},
        {"K\xE4ynnistys: viimeksi k\xE4ytetyt tiedostot", Kind::Read,
         {"vaskila/model/KAIKKI_data.cpp:KAIKKI_data::LoadStartFiles"}, "lastfiles.dat", Where::ProgramAtStart,
         [](Bench& b) { return b.RecentBytes(); }, nullptr, RestartWithoutStartFile, Everything,
         {{ReadFault::Missing, kOptional}}},
        // The window, when it first shows, reads the library of the mode the language file sets.
        {"K\xE4ynnistys: laskentatavan materiaalikirjasto", Kind::Read,
         {"vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::FormShow"}, "lamda_n/materials.mab", Where::ProgramAtStart,
         [](Bench& b) { return b.LibraryBytes(); }, nullptr, RestartWithoutStartFile, Everything,
         {{ReadFault::Missing, "a mode without a library file of its own keeps the library read at start"}}},
    };
}

// Documents the commands open: one that is not there is named, and nothing else changes.
struct DocumentRow {
    const char* command;
    std::vector<const char*> sites;
    const char* fileName;  // in the program folder
    suite_test::FileCommand<void(Bench&)> run;
};

std::vector<DocumentRow> DocumentTable() {
    return {
        {"Ohje", {"vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::Ohje1Click"}, "Vaskila.pdf",
         [](Bench& b) { b.W().Ohje1Click(); }},
        {"Laskenta-asetukset > Ohje",
         {"vaskila/ui/ManualHelp.cpp:OpenManualAt", "vaskila/ui/TAsetuksetFRM.cpp:TAsetuksetFRM::ohjeBTNClick"},
         "Vaskila.pdf",
         [](Bench& b) {
             b.services.modal.Script<TAsetuksetFRM>([](TAsetuksetFRM& d) { d.ohjeBTN.Click(); });
             b.W().Laskentaasetukset1Click();
         }},
        {"Pintavastukset > Ohje",
         {"vaskila/ui/ManualHelp.cpp:OpenManualAt", "vaskila/ui/TPintavastuksetFRM.cpp:TPintavastuksetFRM::Button3Click"},
         "Vaskila.pdf",
         [](Bench& b) {
             b.services.modal.Script<TPintavastuksetFRM>([](TPintavastuksetFRM& d) { d.Button3.Click(); });
             b.W().PintaVastusClick();
         }},
        {"Materiaalikirjasto > Info (aineen l\xE4hdetiedosto)",
         {"vaskila/ui/TLisaaKerrosDLGLibrary.cpp:TLisaaKerrosDLG::MatInfoClick"}, "lahteet.pdf",
         [](Bench& b) {
             RunLibraryDialog(b, [](TLisaaKerrosDLG& d) {
                 d.ComboBox1.UserSelect(d.ComboBox1.Items().IndexOf("Aine"));
                 d.MatInfo.Click();
             });
         }},
    };
}


bool AnyMessageHas(const platform::ScriptedMessages& messages, const std::string& a, const std::string& b) {
    for (const platform::ShownMessage& m : messages.shown)
        if (m.text.find(a) != std::string::npos && m.text.find(b) != std::string::npos) return true;
    return false;
}

std::string AllMessages(const platform::ScriptedMessages& messages) {
    std::string all;
    for (const platform::ShownMessage& m : messages.shown) all += "[" + m.text + "]\n";
    return all;
}

// Printing goes through the printer service; a print to a file is written by the platform's
// printer, whose faults are tried in platform/services/tests/PrintToFileTest.cpp. The program's
// part is to hand its pages to the printer.
const std::vector<const char*> kPrintSites = {"vaskila/ui/QuickReportBase.cpp:QuickReportBase::Print",
                                              "vaskila/ui/Tuusilampoform.cpp:Tuusilampoform::PrintReport",
                                              "vaskila/ui/Tuusilampoform.h:Tuusilampoform::Tulostimelle1Click"};

TEST(FileCommands, TulostimellePrintsThroughThePrinterService) {
    Bench b;
    suite_test::FileCommand<void(Bench&)> print = [](Bench& b) {
        b.W().MitalasketaanCB.SetItemIndex(0);  // the energy sheet: no report choice to make
        b.services.printer.QueueChoice(true);
        b.W().Tulostimelle1Click();
    };
    print(b);
    EXPECT_EQ(b.services.printer.titles.size(), 1u);
    EXPECT_FALSE(b.services.printer.pages.empty());
    EXPECT_TRUE(b.services.messages.shown.empty()) << AllMessages(b.services.messages);
}

// What a read message must say of each fault; for a cut or binary file, what the reader found.
std::string ReadReason(ReadFault fault) {
    switch (fault) {
        case ReadFault::Missing: return "Tiedostoa ei ole.";
        case ReadFault::Empty: return "Tiedosto on tyhj\xE4.";
        case ReadFault::Folder: return "Nimell\xE4 on kansio, ei tiedosto.";
        default: return "\n\n";
    }
}

TEST(FileCommands, EveryWriteFailsWithItsReasonAndLeavesEverythingAsItWas) {
    for (const Row& row : Table()) {
        if (row.kind != Kind::Write) continue;
        for (WriteFault fault : suite_test::kWriteFaults) {
            SCOPED_TRACE(std::string(row.command) + ", " + suite_test::Name(fault));
            Bench b;
            const fs::path target = b.Dir() / "kohde";
            const std::string before = row.state(b);
            {
                suite_test::WriteFaultScope scope(fault, target, row.fileName, row.earlier(b));
                b.services.messages.shown.clear();
                row.run(b, scope.Path());
                EXPECT_TRUE(AnyMessageHas(b.services.messages, scope.Path(), suite_test::ExpectedWriteReason(fault)))
                    << AllMessages(b.services.messages);
                EXPECT_TRUE(scope.EarlierFileUnchanged());
            }
            EXPECT_TRUE(suite_test::TemporaryFilesIn(b.Dir()).empty());
            EXPECT_EQ(row.state(b), before);
        }
    }
}

TEST(FileCommands, EveryReadOfABadFileIsNamedAndChangesNothing) {
    for (const Row& row : Table()) {
        if (row.kind != Kind::Read) continue;
        for (ReadFault fault : suite_test::kReadFaults) {
            if (row.designed.count(fault)) continue;
            SCOPED_TRACE(std::string(row.command) + ", " + suite_test::Name(fault));
            Bench b;
            const fs::path where = row.where == Where::Chosen ? b.Dir() / "kohde" : b.Dir();
            fs::create_directories((where / row.fileName).parent_path());
            // Start files: what a start without the file leaves is what a bad file must leave.
            std::string before;
            if (row.where == Where::ProgramAtStart) {
                std::error_code ec;
                fs::remove_all(where / row.fileName, ec);
                row.run(b, (where / row.fileName).string());
                before = row.state(b);
            } else {
                before = row.state(b);
            }
            const std::string path = suite_test::MakeReadFault(fault, where, row.fileName, row.goodBytes(b));
            b.services.messages.shown.clear();
            row.run(b, path);
            EXPECT_TRUE(AnyMessageHas(b.services.messages, path + "\n\n", ReadReason(fault)))
                << AllMessages(b.services.messages);
            EXPECT_EQ(row.state(b), before);
        }
    }
}

TEST(FileCommands, EveryDocumentThatIsNotThereIsNamedAndChangesNothing) {
    for (const DocumentRow& row : DocumentTable()) {
        SCOPED_TRACE(row.command);
        Bench b;
        // A material whose source document is the missing one.
        const char* texts[] = {"Aine", "lahteet.pdf", "Ohje"};
        const double values[] = {100.0, 0.04, 7.2e-4, 12.5, 30.0};
        const int ints[] = {3, 0, 1};
        b.D().library->AddRow(texts, values, ints);
        const std::string path = b.Path(row.fileName);
        fs::remove(path);
        const std::string before = Everything(b);
        b.services.messages.shown.clear();
        row.run(b);
        EXPECT_TRUE(AnyMessageHas(b.services.messages, path + "\n\n", "Tiedostoa ei ole."))
            << AllMessages(b.services.messages);
        EXPECT_TRUE(b.services.shell.opened.empty());
        EXPECT_EQ(Everything(b), before);
    }
}

// The good file of every read row reads without a word: the faults above are the files' own.
TEST(FileCommands, EveryReadOfAGoodFileIsQuiet) {
    for (const Row& row : Table()) {
        if (row.kind != Kind::Read) continue;
        SCOPED_TRACE(row.command);
        Bench b;
        const fs::path where = row.where == Where::Chosen ? b.Dir() / "kohde" : b.Dir();
        fs::create_directories((where / row.fileName).parent_path());
        suite_test::WriteBytes(where / row.fileName, row.goodBytes(b));
        b.services.messages.shown.clear();
        const std::string path = (where / row.fileName).string();
        row.run(b, path);
        EXPECT_FALSE(AnyMessageHas(b.services.messages, path, "")) << AllMessages(b.services.messages);
    }
}

}  // namespace
}  // namespace vaskila_file_commands
