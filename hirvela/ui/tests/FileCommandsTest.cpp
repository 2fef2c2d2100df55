// Every command of the timber program that writes or reads a file, in one table, each tried against
// the faults of a disk and of a file: a write into a folder that is a file, onto a read-only disk,
// onto a full disk and over a read-only file; a read of a missing, empty, cut or binary file and of a folder. Each must
// name the file and the reason, leave an earlier file byte for byte, leave no temporary file, and
// leave the open project, and what a data file would have set, as they were.
//
// The program runs from a copy of its installation in a scratch folder, so that the data files it
// reads at start can be damaged there.
//
// A row holds its command as a suite_test::FileCommand; scripts/check-file-commands.sh fails when a
// file call of the program is run by no row's command.
#include "hirvela/ui/Ktjakywnd.h"
#include "hirvela/ui/Kuormatwnd.h"
#include "hirvela/ui/Mitasewnd.h"
#include "hirvela/ui/Paaikkuna.h"
#include "hirvela/ui/Profiilitwnd.h"
#include "hirvela/ui/Projektitiedotwnd.h"
#include "hirvela/ui/Rakennewnd.h"

#include "platform/core/tests/FileFaults.h"
#include "platform/services/QtServices.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/tests/FileCommand.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace file_commands {

namespace fs = std::filesystem;
using suite_test::ReadFault;
using suite_test::WriteFault;

const fs::path kInstalled = fs::path(SUITE_INSTALL_ROOT) / "Hirvela";

// The program started from a copy of its installation, with an optional project argument; Start
// makes the window after the test has damaged what it reads.
struct Program {
    platform::TestServices services;
    fs::path dir;
    std::unique_ptr<TpaaikkunaFRM> form;

    Program() {
        dir = fs::temp_directory_path() / ("hirvela-files-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        // The data beside the program; the executable itself is not run here.
        for (const fs::directory_entry& e : fs::directory_iterator(kInstalled))
            if (e.path().filename() != "Hirvela") fs::copy(e.path(), dir / e.path().filename(), fs::copy_options::recursive);
        platform::App().SetExeName((dir / "Hirvela").string());
        platform::App().SetParams({});
    }
    ~Program() {
        form.reset();
        platform::App().SetParams({});
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
    TpaaikkunaFRM& Start(const std::string& argument = std::string()) {
        if (!argument.empty()) platform::App().SetParams({argument});
        form = std::make_unique<TpaaikkunaFRM>(nullptr);
        form->FormShow();
        return *form;
    }
    HIRVELA_data& Doc() { return *form->Data; }
    std::string File(const std::string& name) const { return (dir / name).string(); }
    // A project with a load, saved in the folder: the bytes of a good project file.
    std::string GoodProject() {
        HIRVELA_data doc((dir / "Hirvela").string());
        doc.loads.AddFromLine("P;0;1;2;1;-1000;0;3000;0");
        const std::string path = File("hyva.puu");
        EXPECT_EQ(doc.Save(path.c_str()), 0);
        return suite_test::ReadBytes(path);
    }
};

// What the user may see of the project and of the data the program read: equal before and after
// a command that failed.
struct Snapshot {
    std::string project, title, library, cases;
    bool materials = false;
    explicit Snapshot(TpaaikkunaFRM& f) : project(f.Data->ProjectFileText()), title(f.Caption()) {
        std::string line;
        for (int r = 0; r < f.Data->profiles.count; ++r) {
            f.Data->profiles.FormatRow(r, &line);
            library += line + "\n";
        }
        for (int r = 0; r < f.Data->loads.cases.count; ++r) {
            f.Data->loads.cases.FormatRow(r, &line);
            cases += line + "\n";
        }
        materials = f.Data->materials.HasTable(3);
    }
    bool operator==(const Snapshot&) const = default;
};

struct Row {
    const char* command;  // as the user knows it
    bool writes;
    std::vector<const char*> sites;  // the places in the code the row covers
    const char* fileName;            // the file in the program's folder that the command writes or reads
    // The command, on a started program, with `path` as the file the user names (or the program
    // reads). A row that damages a file read at start starts the program itself.
    suite_test::FileCommand<void(Program&, const std::string& path)> run;
    // What the open program has before the command (a page, a library), after the file was made.
    std::function<void(Program&, const std::string& path)> prepare = nullptr;
    bool startsItself = false;
    // A write row whose command writes only a file that is not there yet.
    bool newFileOnly = false;
    // The file is shorter than the full disk's first short write: the disk fills at once.
    bool smallFile = false;
    // The command itself changes the project (a code change resets the loads): only what the file
    // would have set is compared.
    bool changesProject = false;
    // Read faults not tried for this command, each with the reason in the row's comment.
    std::vector<ReadFault> untried = {};
    // Read faults that are no fault for this command (a missing file is made or replaced by
    // built-in values, an empty library is one to fill), with what must hold instead.
    std::vector<ReadFault> notFaults = {};
    std::function<void(Program&, const std::string& path)> otherwise = nullptr;
};

std::vector<std::string> Texts(const Program& p) {
    std::vector<std::string> out;
    for (const auto& m : p.services.messages.shown) out.push_back(m.caption + ": " + m.text);
    return out;
}

void ToDesignPage(TpaaikkunaFRM& f, Program& p) {
    p.services.messages.QueueAnswer(platform::AnswerOk);
    f.LaskentaNormiCB.UserSelect(2);
    f.Data->loads.AddFromLine("q;0;2;2;1;-0.4;-0.4;0;6000");
    f.Data->profiles.activeRow = 0;
    f.PageControl1.UserSelectPage(&f.MitoitusTAB);
    p.services.messages.shown.clear();
}

// The library editor with a script; closes it with "Peruuta" when the script leaves it open after
// a failed save (answering that the edits may go).
void LibraryEditor(Program& p, std::function<void(TProfiilitFRM&)> script) {
    p.services.modal.Script<TProfiilitFRM>([&p, script](TProfiilitFRM& d) {
        script(d);
        if (d.ModalResult() == platform::mrNone) {
            if (d.Modified()) p.services.messages.QueueAnswer(platform::AnswerYes);
            d.CANCELbutton.Click();
        }
    });
    p.form->Poikkileikkaukset1.Click();
    platform::App().ProcessMessages();
    // The question that let the edits go belongs to the script, not to the command.
    auto& shown = p.services.messages.shown;
    shown.erase(std::remove_if(shown.begin(), shown.end(),
                               [](const platform::ShownMessage& m) {
                                   return m.text.find("muutokset menetetään") != std::string::npos;
                               }),
                shown.end());
}

// A library of three sections, as a file the program writes.
const char* const kLibrary =
    "// oma kirjasto\n50*100;1;50;100;0;0;0;0;0;0;0;0\n50*150;1;50;150;0;0;0;0;0;0;0;0\n"
    "D 120;2;120;0;0;0;0;0;0;0;0;0\n";

// The good bytes of a file a read row damages.
std::string GoodBytes(Program& p, const std::string& name) {
    const std::string ext = fs::path(name).extension().string();
    if (ext == ".puu") return p.GoodProject();
    if (ext == ".pl1" && name != HIRVELA_data::kLibraryName) return kLibrary;
    // The tables of the codes of 2001 are not installed: a small whole one stands for them.
    if (name == "Sallitut.dat" || name == "Rajatila.dat")
        return "Taulukko\n[ ==== 1 ==== ]\nLyhyt\nPitkä\n[ ==== 11 ==== ]\n1\n2\n3\n[ ==== 21 ==== ]\nA\nB\nC\nD\n"
               "[ ==== 22 ==== ]\n1\n2,9\n11\nx\n[ ==== 31 ==== ]\n1;2;3;4\n5;6;7;8\n9;10;11;12\n13;14;15;16\n"
               "[ ==== 37 ==== ]\n100;200;300;400\n[ ==== 41 ==== ]\n0.5;0.6;0.7\n0.8;0.9;1.0\n"
               "[ ==== 42 ==== ]\n0.25;0.5;0.75\n1;1.25;1.5\n";
    if (name.rfind("KTjaKY", 0) == 0)
        return "[ ==== 301 ==== ]\nOmapaino;0\nHyötykuorma;2\nLumi;3\n"
               "[ ==== 401 ==== ]\nKY1;0;1;0;0.000\nKY1;0;0;0;1.150\nKY1;0;0;1;1.500\nKY1;0;0;2;1.500\n";
    return suite_test::ReadBytes(p.dir / name);
}

void OpenResultsPage(Program& p, platform::PaintBox& box, int width) {
    ToDesignPage(*p.form, p);
    p.form->PageControl1.UserSelectPage(&p.form->TuloksetTAB);
    box.SetAlign(platform::Dock::None);
    box.SetBounds(0, 0, width, 300);
    p.services.messages.shown.clear();
}

// The window of a new load of the kind, with a script run in it before it is cancelled.
void LoadDialog(Program& p, int kind, std::function<void(TKuormatFRM&)> script) {
    p.services.modal.Script<TKuormatFRM>([script](TKuormatFRM& d) {
        script(d);
        d.CANCELbutton.Click();
    });
    platform::Form::New<TKuormatFRM>(p.form.get(), &p.Doc(), 0, -1, kind)->ShowModal();
    platform::App().ProcessMessages();
}

// The window of a new support, with a script run in it before it is cancelled.
void SupportDialog(Program& p, std::function<void(TRakenneFRM&)> script) {
    p.services.modal.Script<TRakenneFRM>([script](TRakenneFRM& d) {
        script(d);
        d.CANCELbutton.Click();
    });
    platform::Form::New<TRakenneFRM>(p.form.get(), -1, 2, &p.Doc())->ShowModal();
    platform::App().ProcessMessages();
}

const std::vector<Row>& Table() {
    auto saveAs = [](Program& p, const std::string& path) {
        p.services.files.QueueSave(path);
        p.form->Tallennanimell1.Click();
    };
    auto printout = [](Program& p, const std::string& path) {
        p.services.files.QueueSave(path);
        p.form->TallennaTulosBTN.Click();
    };
    auto toPrintoutPage = [](Program& p, const std::string&) { p.form->PageControl1.UserSelectPage(&p.form->PrintTAB); };
    auto pictureBox = [](platform::PaintBox& box) {
        box.SetAlign(platform::Dock::None);
        box.SetBounds(0, 0, 400, 300);
    };
    static const std::vector<Row> rows = {
        {.command = "Tiedosto > Tallenna nimellä...",
         .writes = true,
         .sites = {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Tallennanimell1Click",
                   "hirvela/analysis/HirvelaProjectFile.cpp:HIRVELA_data::Save"},
         .fileName = "projekti.puu",
         .run = saveAs},
        {.command = "Tiedosto > Tallenna",
         .writes = true,
         .sites = {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Tallenna1Click"},
         .fileName = "projekti.puu",
         .run =
             [](Program& p, const std::string& path) {
                 // The project was opened from this file; "Tallenna" writes it again, or asks for a
                 // name when the file is not there.
                 p.Doc().projectText.fileName = path;
                 if (!fs::exists(path)) p.services.files.QueueSave(path);
                 p.form->Tallenna1.Click();
             }},
        {.command = "Tulostiedosto > Tallenna tiedostoon... (.rtf)",
         .writes = true,
         .sites = {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::TallennaTulosBTNClick"},
         .fileName = "tuloste.rtf",
         .run = printout,
         .prepare = toPrintoutPage},
        {.command = "Tulostiedosto > Tallenna tiedostoon... (.txt)",
         .writes = true,
         .sites = {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::TallennaTulosBTNClick"},
         .fileName = "tuloste.txt",
         .run = printout,
         .prepare = toPrintoutPage},
        {.command = "Rakenne: Kuva tiedostoon...",
         .writes = true,
         .sites = {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::ExportPicture",
                   "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Kuvatiedostoon3Click"},
         .fileName = "rakenne.bmp",
         .run =
             [](Program& p, const std::string& path) {
                 p.services.files.QueueSave(path);
                 p.form->Kuvatiedostoon3.Click();
             },
         .prepare = [pictureBox](Program& p, const std::string&) { pictureBox(p.form->PaintBox1); }},
        {.command = "Kuormitus: Kuva tiedostoon...",
         .writes = true,
         .sites = {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::ExportPicture",
                   "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Kuvatiedostoon2Click"},
         .fileName = "kuormat.bmp",
         .run =
             [](Program& p, const std::string& path) {
                 p.services.files.QueueSave(path);
                 p.form->Kuvatiedostoon2.Click();
             },
         .prepare =
             [pictureBox](Program& p, const std::string&) {
                 p.Doc().loads.AddFromLine("P;0;1;2;1;-1000;0;3000;0");
                 pictureBox(p.form->PaintBox2);
             }},
        {.command = "Voimasuure- ja siirtymäkäyrät: Kuva tiedostoon... (käyrä .wmf)",
         .writes = true,
         .sites = {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::ExportResultPicture",
                   "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Kuvatiedostoon1Click"},
         .fileName = "kayra.wmf",
         .run =
             [](Program& p, const std::string& path) {
                 p.services.files.QueueSave(path);
                 p.form->Kuvatiedostoon1.Click();
             },
         .prepare = [](Program& p, const std::string&) { OpenResultsPage(p, p.form->KayratPB, 500); }},
        {.command = "Voimasuure- ja siirtymäkäyrät: Kuva tiedostoon... (tukireaktiot .bmp)",
         .writes = true,
         .sites = {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::ExportResultPicture",
                   "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Kuvatiedostoon1Click"},
         .fileName = "reaktiot.bmp",
         .run =
             [](Program& p, const std::string& path) {
                 p.services.files.QueueSave(path);
                 p.form->Kuvatiedostoon1.Click();
             },
         .prepare =
             [](Program& p, const std::string&) {
                 OpenResultsPage(p, p.form->TuloskuvaPB, 400);
                 for (int i = p.form->TuloslajiCB.Items().Count() - 1; i >= 0; --i) {
                     if (static_cast<int>(p.Doc().quantities[i]) >= 100) {
                         p.form->TuloslajiCB.UserSelect(i);
                         break;
                     }
                 }
                 ASSERT_TRUE(p.form->Panel23.Visible());  // the reactions picture, not a chart
             }},
        {.command = "Tietokannat > Poikkileikkaukset...: OK (kirjaston tallennus)",
         .writes = true,
         .sites = {"hirvela/ui/Profiilitwnd.cpp:TProfiilitFRM::WriteCopy",
                   "hirvela/ui/Profiilitwnd.cpp:TProfiilitFRM::FormCloseQuery",
                   "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Poikkileikkaukset1Click"},
         .fileName = "oma.pl1",
         .run =
             [](Program& p, const std::string& path) {
                 LibraryEditor(p, [&path](TProfiilitFRM& d) {
                     // Under a "folder" that is a file there is no library to edit: the editor
                     // then saves a new one there.
                     if (!fs::exists(path)) {
                         d.Button1.Click();
                         return;
                     }
                     d.Edit1.SetText("90*315");
                     d.Parametri1E.SetText("90");
                     d.Parametri2E.SetText("315");
                     d.LisaaNappi.Click();
                     d.OKbutton.Click();
                 });
             },
         .prepare =
             [](Program& p, const std::string& path) {
                 // The editor edits the document's own library, which this file is.
                 if (fs::exists(path)) ASSERT_TRUE(TProfiilitFRM::ReadLibrary(path, p.Doc().profiles));
                 else p.services.files.QueueOpen(path);
             }},
        {.command = "Tietokannat > Poikkileikkaukset...: Aktiivinen poikkileikkauskirjasto (uusi kirjasto)",
         .writes = true,
         .sites = {"hirvela/ui/Profiilitwnd.cpp:TProfiilitFRM::Button1Click"},
         .fileName = "uusi.pl1",
         .run =
             [](Program& p, const std::string& path) {
                 p.services.files.QueueOpen(path);
                 LibraryEditor(p, [](TProfiilitFRM& d) {
                     d.Button1.Click();
                     d.OKbutton.Click();
                 });
             },
         .newFileOnly = true,
         .smallFile = true},

        {.command = "Tiedosto > Avaa...",
         .writes = false,
         .sites = {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Avaa1Click",
                   "hirvela/analysis/HirvelaProjectFile.cpp:HIRVELA_data::Load",
                   "hirvela/analysis/HirvelaProjectFile.cpp:Read", "hirvela/analysis/HirvelaProjectFile.cpp:ReadStructure",
                   "hirvela/analysis/HirvelaProjectFile.cpp:ReadCases", "hirvela/analysis/HirvelaProjectFile.cpp:ReadCombinations",
                   "hirvela/analysis/HirvelaProjectFile.cpp:ReadLoads",
                   "hirvela/analysis/HirvelaProjectFile.cpp:ProjectReader::ReadLibrary"},
         .fileName = "avattava.puu",
         .run =
             [](Program& p, const std::string& path) {
                 p.services.files.QueueOpen(path);
                 p.form->Avaa1.Click();
             }},
        {.command = "Käynnistys projektitiedoston kanssa (Hirvela projekti.puu)",
         .writes = false,
         .sites = {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::FormShow"},
         .fileName = "argumentti.puu",
         .run = [](Program& p, const std::string& path) { p.Start(path); },
         .startsItself = true},
        {.command = "Mitoitus: Poikkileikkauskirjasto...",
         .writes = false,
         .sites = {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::PLkirjastoBTN_mitoitusClick",
                   "hirvela/ui/Profiilitwnd.cpp:TProfiilitFRM::ReadLibrary",
                   "hirvela/analysis/ProfiiliVektori.cpp:ProfiiliVektori::ReadLibraryLines"},
         .fileName = "valittu.pl1",
         .run =
             [](Program& p, const std::string& path) {
                 p.services.files.QueueOpen(path);
                 p.form->PLkirjastoBTN_mitoitus.Click();
             },
         .prepare = [](Program& p, const std::string&) { ToDesignPage(*p.form, p); }},
        {.command = "Tietokannat > Poikkileikkaukset...: Aktiivinen poikkileikkauskirjasto (avaa kirjasto)",
         .writes = false,
         .sites = {"hirvela/ui/Profiilitwnd.cpp:TProfiilitFRM::Button1Click",
                   "hirvela/ui/Profiilitwnd.cpp:TProfiilitFRM::OpenLibrary"},
         .fileName = "avattava.pl1",
         .run =
             [](Program& p, const std::string& path) {
                 p.services.files.QueueOpen(path);
                 LibraryEditor(p, [](TProfiilitFRM& d) {
                     const int rows = d.ListBox1.Items().Count();
                     d.Button1.Click();
                     EXPECT_TRUE(d.ListBox1.Items().Count() == rows || d.ListBox1.Items().Count() <= 1);
                     d.CANCELbutton.Click();
                 });
             },
         // A name that holds nothing is a new library; an empty file is a library to fill.
         .notFaults = {ReadFault::Missing, ReadFault::Empty},
         .otherwise =
             [](Program&, const std::string& path) {
                 const std::string bytes = suite_test::ReadBytes(path);
                 EXPECT_TRUE(bytes.empty() || bytes == "Esimerkki (45*95);1;45;95;0;0;0;0;0;0;0;0\n") << bytes;
             }},
        {.command = "Käynnistys: poikkileikkauskirjasto Sahattu_puutavara.pl1",
         .writes = false,
         .sites = {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::TpaaikkunaFRM",
                   "hirvela/analysis/HIRVELA_data.cpp:HIRVELA_data::HIRVELA_data",
                   "hirvela/analysis/HIRVELA_data.cpp:HIRVELA_data::NewModel",
                   "hirvela/analysis/HIRVELA_data.cpp:HIRVELA_data::ReadLibraryOrFallback",
                   "hirvela/analysis/ProfiiliVektori.cpp:ProfiiliVektori::ReadLibraryFile",
                   "hirvela/analysis/ProfiiliVektori.cpp:ProfiiliVektori::ReadLibraryLines"},
         .fileName = HIRVELA_data::kLibraryName,
         .run =
             [](Program& p, const std::string&) {
                 p.Start();
                 // Without its library the design has the built-in section, nothing from the file.
                 ASSERT_EQ(p.Doc().profiles.count, 1);
                 ProfiiliVektori builtIn(1, 1);
                 builtIn.AddFromLine(ProfiiliVektori::kFallbackRow);
                 std::string line, expected;
                 p.Doc().profiles.FormatRow(0, &line);
                 builtIn.FormatRow(0, &expected);
                 EXPECT_EQ(line, expected);
             },
         .startsItself = true},
        {.command = "Käynnistys: materiaalitaulukko Eurocode.dat",
         .writes = false,
         .sites = {"hirvela/analysis/MateriaaliTiedot.cpp:MateriaaliTiedot::LoadTables",
                   "hirvela/analysis/DataFile.cpp:LoadWholeDataFile"},
         .fileName = "Eurocode.dat",
         .run =
             [](Program& p, const std::string&) {
                 p.Start();
                 EXPECT_FALSE(p.Doc().materials.HasTable(3));  // no values from a damaged table
             },
         .startsItself = true},
        // The tables of the codes of 2001 are optional (not installed); one that is there is read
        // whole or told. A cut one that still ends in whole sections is not told yet.
        {.command = "Käynnistys: sallitut jännitykset Sallitut.dat",
         .writes = false,
         .sites = {"hirvela/analysis/MateriaaliTiedot.cpp:MateriaaliTiedot::LoadTables"},
         .fileName = "Sallitut.dat",
         .run =
             [](Program& p, const std::string&) {
                 p.Start();
                 EXPECT_FALSE(p.Doc().materials.HasTable(1));
             },
         .startsItself = true,
         .untried = {ReadFault::Cut},
         .notFaults = {ReadFault::Missing},
         .otherwise = [](Program&, const std::string&) {}},
        {.command = "Käynnistys: rajatilamitoituksen taulukko Rajatila.dat",
         .writes = false,
         .sites = {"hirvela/analysis/MateriaaliTiedot.cpp:MateriaaliTiedot::LoadTables"},
         .fileName = "Rajatila.dat",
         .run =
             [](Program& p, const std::string&) {
                 p.Start();
                 EXPECT_FALSE(p.Doc().materials.HasTable(2));
             },
         .startsItself = true,
         .untried = {ReadFault::Cut},
         .notFaults = {ReadFault::Missing},
         .otherwise = [](Program&, const std::string&) {}},
        // The load cases of the code in force at start (code 2) and of code 1 on a code change;
        // without a file the code's own cases are used. A file cut inside its last number still
        // reads as a shorter whole one: it cannot be told yet.
        {.command = "Käynnistys: kuormitustapaukset KTjaKY2.dat",
         .writes = false,
         .sites = {"hirvela/analysis/HIRVELA_data.cpp:HIRVELA_data::LoadCaseDefaults"},
         .fileName = "KTjaKY2.dat",
         .run = [](Program& p, const std::string&) { p.Start(); },
         .startsItself = true,
         .untried = {ReadFault::Cut},
         .notFaults = {ReadFault::Missing},
         .otherwise = [](Program&, const std::string&) {}},
        {.command = "Laskentanormin vaihto: kuormitustapaukset KTjaKY1.dat",
         .writes = false,
         .sites = {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::LaskentaNormiCBChange",
                   "hirvela/analysis/HIRVELA_data.cpp:HIRVELA_data::LoadCaseDefaults"},
         .fileName = "KTjaKY1.dat",
         .run =
             [](Program& p, const std::string&) {
                 p.services.messages.QueueAnswer(platform::AnswerOk);
                 p.form->LaskentaNormiCB.UserSelect(0);
                 p.services.messages.shown.erase(p.services.messages.shown.begin());  // the question
             },
         .changesProject = true,
         .untried = {ReadFault::Cut},
         .notFaults = {ReadFault::Missing},
         .otherwise = [](Program&, const std::string&) {}},
        // The icons of the structure tree come with the installation.
        {.command = "Käynnistys: rakennepuun kuvat Rakennepuu.bmp",
         .writes = false,
         .sites = {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::BuildStructurePage"},
         .fileName = "Rakennepuu.bmp",
         .run = [](Program& p, const std::string&) { p.Start(); },
         .startsItself = true},
        {.command = "Laskentanormin vaihto: kuormitustapaukset KTjaKY3.dat",
         .writes = false,
         .sites = {"hirvela/analysis/HIRVELA_data.cpp:HIRVELA_data::LoadCaseDefaults",
                   "hirvela/analysis/DataFile.cpp:LoadWholeDataFile"},
         .fileName = "KTjaKY3.dat",
         .run =
             [](Program& p, const std::string&) {
                 p.services.messages.QueueAnswer(platform::AnswerOk);
                 p.form->LaskentaNormiCB.UserSelect(2);
                 p.services.messages.shown.erase(p.services.messages.shown.begin());  // the question
                 // The code's built-in cases, nothing from the file.
                 KuormaVektori builtIn(20, 20);
                 builtIn.SetDefaults(3);
                 ASSERT_EQ(p.Doc().loads.cases.count, builtIn.cases.count);
                 for (int r = 0; r < builtIn.cases.count; ++r)
                     EXPECT_STREQ(p.Doc().loads.cases.GetText(r, 0), builtIn.cases.GetText(r, 0));
             },
         .changesProject = true,
         // The file is optional: without it the code's own cases are used.
         .notFaults = {ReadFault::Missing},
         .otherwise = [](Program&, const std::string&) {}},
        {.command = "Tiedosto > Uusi malli: kuormitustapaukset KTjaKY2.dat",
         .writes = false,
         .sites = {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Uusimalli1Click"},
         .fileName = "KTjaKY2.dat",
         .run = [](Program& p, const std::string&) { p.form->Uusimalli1.Click(); },
         .changesProject = true,
         .untried = {ReadFault::Cut},
         .notFaults = {ReadFault::Missing},
         .otherwise = [](Program&, const std::string&) {}},
        // The editor opens on the project's section library.
        {.command = "Tietokannat > Poikkileikkaukset...: projektin kirjasto ikkunan avautuessa",
         .writes = false,
         .sites = {"hirvela/ui/Profiilitwnd.cpp:TProfiilitFRM::TProfiilitFRM",
                   "hirvela/ui/Profiilitwnd.cpp:TProfiilitFRM::OpenLibrary",
                   "hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Poikkileikkaukset1Click"},
         .fileName = "projektin.pl1",
         .run = [](Program& p, const std::string&) { LibraryEditor(p, [](TProfiilitFRM&) {}); },
         .prepare = [](Program& p, const std::string&) { p.Doc().profiles.fileName = p.File("projektin.pl1"); },
         // A damaged library is told twice by design: when the editor opens it, and when the
         // document reads its library again on closing (TProfiilitFRM.DamagedLibrariesAreNotRead
         // tries both). An empty one opens to be filled, and the document's read on closing tells it.
         .untried = {ReadFault::Cut, ReadFault::Binary},
         // Without the file the editor starts from the shipped library, whose name its library
         // button shows.
         .notFaults = {ReadFault::Missing, ReadFault::Folder},
         .otherwise = [](Program&, const std::string&) {}},
        // The guide pictures of the windows come with the installation: the one shown when a window
        // opens, and the one a changed choice shows.
        {.command = "Rakenne: tuen ikkunan ohjekuva",
         .writes = false,
         .sites = {"hirvela/ui/TextFormat.cpp:ShowInstalledPicture", "hirvela/ui/TextFormat.cpp:CutBitmap",
                   "hirvela/ui/Rakennewnd.cpp:TRakenneFRM::FormShow", "hirvela/ui/Rakennewnd.cpp:TRakenneFRM::ShowGuidePicture"},
         .fileName = "Rakenneohje1.bmp",
         .run =
             [](Program& p, const std::string&) {
                 SupportDialog(p, [](TRakenneFRM& d) { EXPECT_EQ(d.GuidePictureNumber(), 1); });
             }},
        {.command = "Rakenne: tuen ikkuna: tuen tyypin vaihto (ohjekuva)",
         .writes = false,
         .sites = {"hirvela/ui/Rakennewnd.cpp:TRakenneFRM::ComboBox12Change"},
         .fileName = "Rakenneohje3.bmp",
         .run =
             [](Program& p, const std::string&) {
                 SupportDialog(p, [](TRakenneFRM& d) {
                     d.ComboBox12.UserSelect(2);
                     EXPECT_EQ(d.GuidePictureNumber(), 3);
                 });
             }},
        {.command = "Kuormitus: pistekuorman ikkunan ohjekuva",
         .writes = false,
         .sites = {"hirvela/ui/TextFormat.cpp:ShowInstalledPicture", "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::FormShow",
                   "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::UpdateValueLabels",
                   "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ShowLoadPicture"},
         .fileName = "kuormaohje1.bmp",
         .run =
             [](Program& p, const std::string&) {
                 LoadDialog(p, KuormaVektori::kPoint, [](TKuormatFRM& d) { EXPECT_EQ(d.LoadPictureNumber(), 1); });
             }},
        {.command = "Kuormitus: pistekuorman ikkuna: tyypin ja suunnan vaihto (ohjekuva)",
         .writes = false,
         .sites = {"hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox2Change",
                   "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox3Change"},
         .fileName = "kuormaohje3.bmp",
         .run =
             [](Program& p, const std::string&) {
                 LoadDialog(p, KuormaVektori::kPoint, [](TKuormatFRM& d) {
                     d.ComboBox2.UserSelect(1);  // a moment about Y
                     d.ComboBox3.UserSelect(0);  // about X
                     EXPECT_EQ(d.LoadPictureNumber(), 3);
                 });
             }},
        {.command = "Kuormitus: viivakuorman ikkuna: tyypin, suunnan ja sijoittelun vaihto (ohjekuva)",
         .writes = false,
         .sites = {"hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox12Change",
                   "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox13Change",
                   "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox14Change"},
         .fileName = "kuormaohje33.bmp",
         .run =
             [](Program& p, const std::string&) {
                 LoadDialog(p, KuormaVektori::kLine, [](TKuormatFRM& d) {
                     d.ComboBox12.UserSelect(0);  // a force
                     d.ComboBox13.UserSelect(0);  // along X
                     d.ComboBox14.UserSelect(1);  // per vertical projection
                     EXPECT_EQ(d.LoadPictureNumber(), 33);
                 });
             }},
        {.command = "Kuormitus: pintakuorman ikkuna: tyypin, suunnan ja sijoittelun vaihto (ohjekuva)",
         .writes = false,
         .sites = {"hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox22Change",
                   "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox23Change",
                   "hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::ComboBox24Change"},
         .fileName = "kuormaohje34.bmp",
         .run =
             [](Program& p, const std::string&) {
                 LoadDialog(p, KuormaVektori::kSurface, [](TKuormatFRM& d) {
                     d.ComboBox22.UserSelect(0);  // a force
                     d.ComboBox23.UserSelect(0);  // along X
                     d.ComboBox23.UserSelect(1);  // along Y
                     d.ComboBox24.UserSelect(1);  // per horizontal projection
                     EXPECT_EQ(d.LoadPictureNumber(), 34);
                 });
             }},
    };
    return rows;
}

class FileCommands : public ::testing::TestWithParam<std::size_t> {};

TEST_P(FileCommands, FailuresAreNamedAndChangeNothing) {
    const Row& row = Table()[GetParam()];
    SCOPED_TRACE(row.command);
    if (row.writes) {
        for (const WriteFault fault : suite_test::kWriteFaults) {
            if (suite_test::NeedsEarlierFile(fault) && row.newFileOnly) continue;
            SCOPED_TRACE(suite_test::Name(fault));
            Program p;
            TpaaikkunaFRM& f = p.Start();
            const std::string earlier = fs::path(row.fileName).extension() == ".pl1"
                                            ? std::string(kLibrary)
                                            : std::string("aiempi tiedosto, joka ei saa muuttua\n");
            suite_test::WriteFaultScope scope(fault, p.dir, row.fileName, row.newFileOnly ? std::string() : earlier);
            if (fault == WriteFault::DiskFull && row.smallFile) platform::testing::InjectWriteFault(ENOSPC, 16);
            const bool hadFile = fs::exists(scope.Path());
            if (row.prepare) row.prepare(p, scope.Path());
            const Snapshot before(f);
            row.run(p, scope.Path());
            const std::vector<std::string> texts = Texts(p);
            ASSERT_EQ(texts.size(), 1u) << (texts.empty() ? "" : texts.back());
            EXPECT_EQ(p.services.messages.shown[0].icon, platform::MessageIcon::Error);
            EXPECT_NE(texts[0].find(scope.Path()), std::string::npos) << texts[0];
            EXPECT_NE(texts[0].find(suite_test::ExpectedWriteReason(fault)), std::string::npos) << texts[0];
            // "The earlier file is unchanged" only where there was one.
            EXPECT_EQ(texts[0].find("ennallaan") != std::string::npos, hadFile) << texts[0];
            EXPECT_TRUE(scope.EarlierFileUnchanged());
            EXPECT_EQ(suite_test::TemporaryFilesIn(p.dir), std::vector<std::string>{});
            EXPECT_TRUE(Snapshot(f) == before);
        }
        return;
    }
    for (const ReadFault fault : suite_test::kReadFaults) {
        if (std::find(row.untried.begin(), row.untried.end(), fault) != row.untried.end()) continue;
        SCOPED_TRACE(suite_test::Name(fault));
        Program p;
        const std::string good = GoodBytes(p, row.fileName);
        ASSERT_GT(good.size(), 20u);
        if (!row.startsItself) p.Start();
        std::unique_ptr<Snapshot> before;
        if (!row.startsItself && !row.changesProject) {
            if (row.prepare) row.prepare(p, "");
            before = std::make_unique<Snapshot>(*p.form);
        }
        const std::string path = suite_test::MakeReadFault(fault, p.dir, row.fileName, good);
        row.run(p, path);
        if (std::find(row.notFaults.begin(), row.notFaults.end(), fault) != row.notFaults.end()) {
            EXPECT_EQ(Texts(p), std::vector<std::string>{});
            row.otherwise(p, path);
            continue;
        }
        const std::vector<std::string> texts = Texts(p);
        ASSERT_EQ(texts.size(), 1u) << ::testing::PrintToString(texts);
        EXPECT_EQ(p.services.messages.shown[0].icon, platform::MessageIcon::Error);
        const std::string& text = p.services.messages.shown[0].text;
        const std::string head = "Tiedostoa ei voitu lukea:\n" + path + "\n\n";
        EXPECT_EQ(text.find(head), 0u) << text;
        const char* words = fault == ReadFault::Missing  ? "Tiedostoa ei ole."
                            : fault == ReadFault::Empty  ? "Tiedosto on tyhjä."
                            : fault == ReadFault::Folder ? "Nimellä on kansio, ei tiedosto."
                                                         : "";
        EXPECT_NE(text.find(words, head.size()), std::string::npos) << text;
        EXPECT_GT(text.size(), head.size() + 10) << text;  // a cut or binary file: what is wrong, in words
        if (before) {
            EXPECT_TRUE(Snapshot(*p.form) == *before);
        }
        EXPECT_EQ(p.form->Caption(), "HIRVELA 2.0");
    }
}

INSTANTIATE_TEST_SUITE_P(Table, FileCommands, ::testing::Range<std::size_t>(0, Table().size()));

// "Ohje" of each window opens the manual at the window's page. A manual that is not there, or a
// file under its name that is no PDF, is named with why; nothing is opened and nothing changes.
struct DocumentRow {
    const char* command;
    std::vector<const char*> sites;
    suite_test::FileCommand<void(Program&)> run;
};

// The dialog of type T that `open` shows, with its "Ohje" pressed.
template <class T, class Open>
auto HelpOf(Open open) {
    return [open](Program& p) {
        p.services.modal.Script<T>([](T& d) { d.HELPbutton.Click(); });
        open(p);
        platform::App().ProcessMessages();
    };
}

const std::vector<DocumentRow>& DocumentTable() {
    static const std::vector<DocumentRow> rows = {
        {"Ohje", {"hirvela/ui/Paaikkuna.cpp:TpaaikkunaFRM::Ohje1Click", "hirvela/ui/HirvelaHelp.cpp:HirvelaHelp"},
         [](Program& p) { p.form->Ohje1.Click(); }},
        {"Rakenne: Projektitiedot...: Ohje", {"hirvela/ui/Projektitiedotwnd.cpp:TProjektiTiedotFRM::HELPbuttonClick"},
         HelpOf<TProjektiTiedotFRM>([](Program& p) { p.form->ProjektiInfoBTNClick(); })},
        {"Rakenne: tuen ikkuna: Ohje", {"hirvela/ui/Rakennewnd.cpp:TRakenneFRM::HELPbuttonClick"},
         HelpOf<TRakenneFRM>([](Program& p) { platform::Form::New<TRakenneFRM>(p.form.get(), -1, 2, &p.Doc())->ShowModal(); })},
        {"Kuormitus: Kuormitustapaukset ja -yhdistelmät...: Ohje", {"hirvela/ui/Ktjakywnd.cpp:TKTjaKYFRM::HELPbuttonClick"},
         HelpOf<TKTjaKYFRM>([](Program& p) { p.form->KTjaKYnappiClick(); })},
        {"Kuormitus: kuorman ikkuna: Ohje", {"hirvela/ui/Kuormatwnd.cpp:TKuormatFRM::HELPbuttonClick"},
         HelpOf<TKuormatFRM>([](Program& p) {
             platform::Form::New<TKuormatFRM>(p.form.get(), &p.Doc(), 0, -1, KuormaVektori::kLine)->ShowModal();
         })},
        {"Mitoitus: jännitysten Asetukset...: Ohje", {"hirvela/ui/Mitasewnd.cpp:TMitAseFRM::HELPbuttonClick"},
         HelpOf<TMitAseFRM>([](Program& p) { p.form->JannAseBTNClick(); })},
        {"Tietokannat > Poikkileikkaukset...: Ohje", {"hirvela/ui/Profiilitwnd.cpp:TProfiilitFRM::HELPbuttonClick"},
         HelpOf<TProfiilitFRM>([](Program& p) { p.form->Poikkileikkaukset1.Click(); })},
    };
    return rows;
}

TEST(FileCommandsOfTheirOwn, HelpNamesAManualThatIsNotThere) {
    for (const DocumentRow& row : DocumentTable()) {
        SCOPED_TRACE(row.command);
        Program p;
        p.Start();
        const std::string manual = p.File("Hirvela_20.pdf");
        fs::remove(manual);
        // Through the real help service, which looks for the manual; the recording one comes back
        // after.
        auto help = [&p, &manual, &row] {
            std::unique_ptr<platform::HelpService> recording =
                platform::Services().Install(std::unique_ptr<platform::HelpService>(new platform::PdfHelp));
            platform::Services().Help().SetManual(manual);
            p.services.messages.shown.clear();
            const Snapshot before(*p.form);
            row.run(p);
            EXPECT_TRUE(Snapshot(*p.form) == before);
            platform::Services().Install(std::move(recording));
            return Texts(p);
        };
        const std::vector<std::string> texts = help();
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_NE(texts[0].find(manual + "\n\nTiedostoa ei ole."), std::string::npos) << texts[0];
        EXPECT_TRUE(p.services.shell.opened.empty());
        // A text file under the manual's name is named as no PDF, not handed to the viewer.
        suite_test::WriteBytes(manual, "Tämä on tekstiä.\n");
        const std::vector<std::string> again = help();
        ASSERT_EQ(again.size(), 1u);
        EXPECT_NE(again[0].find(manual + "\n\nTiedosto ei ole PDF-tiedosto."), std::string::npos) << again[0];
        EXPECT_TRUE(p.services.shell.opened.empty());
    }
}

// The section library a project names, read when the project is opened: one that cannot be read is
// named, and the project opens on its own copy of the section.
TEST(FileCommandsOfTheirOwn, AProjectNamingALibraryThatCannotBeReadOpensOnItsOwnSection) {
    SCOPED_TRACE("hirvela/analysis/HirvelaProjectFile.cpp:ReadLibrary");  // the call this test covers
    for (const ReadFault fault : suite_test::kReadFaults) {
        SCOPED_TRACE(suite_test::Name(fault));
        Program p;
        std::string project = p.GoodProject();
        p.Start();
        const std::string library = suite_test::MakeReadFault(fault, p.dir, "nimetty.pl1", kLibrary);
        const std::string header = "[ ==== 801 ==== ]\n";
        const std::size_t at = project.find(header);
        ASSERT_NE(at, std::string::npos);
        const std::size_t first = at + header.size();
        project.replace(first, project.find('\n', first) - first, library);
        suite_test::WriteBytes(p.dir / "nimeava.puu", project);
        p.services.messages.shown.clear();
        suite_test::FileCommand<void(Program&)> open = [](Program& p) {
            p.services.files.QueueOpen(p.File("nimeava.puu"));
            p.form->Avaa1.Click();
        };
        open(p);
        const std::vector<std::string> texts = Texts(p);
        ASSERT_EQ(texts.size(), 1u) << (texts.empty() ? "" : texts.back());
        EXPECT_NE(texts[0].find("Tiedostoa ei voitu lukea:\n" + library + "\n\n"), std::string::npos) << texts[0];
        EXPECT_NE(texts[0].find("projektiin tallennettua poikkileikkausta"), std::string::npos) << texts[0];
        EXPECT_NE(p.form->Caption().find("nimeava.puu"), std::string::npos);
        ASSERT_EQ(p.Doc().profiles.count, 1);
        EXPECT_EQ(p.Doc().profiles.activeRow, 0);
    }
}

// A model holding a value its file cannot keep is not saved ("Tallenna nimellä"): the field is
// named and no file is written.
TEST(FileCommandsOfTheirOwn, AModelWithAFieldTheFileCannotKeepIsNotSavedAndTheFieldIsNamed) {
    Program p;
    p.Start();
    p.Doc().structure.length = 6000.0004;
    p.services.messages.shown.clear();
    p.services.files.QueueSave(p.File("tarkka.puu"));
    p.form->Tallennanimell1.Click();
    const std::vector<std::string> texts = Texts(p);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0], "VIRHE: Projektia ei tallennettu tiedostoon\n" + p.File("tarkka.puu") +
                            "\n\n[ ==== 201 ==== ], rivi 3: sauvan pituus on 6000.0004; sallittu on 1 ... 100000 mm, "
                            "enintään 3 desimaalia");
    EXPECT_FALSE(fs::exists(p.File("tarkka.puu")));
}

}  // namespace file_commands
