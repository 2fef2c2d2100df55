// The main window on the laid-out installation: start-up with and without a project argument, the
// page change and its support check, the design-code change, the closing question and the file
// commands; everything a person answers goes through the scripted services.
#include "hirvela/ui/Paaikkuna.h"

#include "hirvela/ui/PrintoutTabs.h"
#include "hirvela/ui/Profiilitwnd.h"
#include "hirvela/ui/Tuloksetsivu.h"
#include "hirvela/ui/tests/HirvelaUiTestSupport.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/StringList.h"
#include "platform/richtext/RtfReader.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <QAbstractTextDocumentLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>

#include <sys/resource.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

namespace {

namespace fs = std::filesystem;

const std::string kInstalledProgram = std::string(SUITE_INSTALL_ROOT) + "/Hirvela/Hirvela";

// A load of a case over [x1, x2] of the member: type 1 point, 2 line; downwards in y.
void AddLoad(HIRVELA_data& doc, int loadCase, int type, double q, double x1, double x2, const char* name = "q") {
    const char* texts[] = {name};
    const int ints[] = {loadCase, type, 2, 1};
    const double values[] = {q, type == 1 ? 0.0 : q, x1, x2};
    doc.loads.AddRow(texts, values, ints);
}

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

struct Window {
    platform::TestServices services;
    fs::path dir;
    std::unique_ptr<TpaaikkunaFRM> form;

    explicit Window(std::vector<std::string> params = {}) {
        dir = fs::temp_directory_path() / ("hirvela-main-" + std::to_string(::getpid()) + "-" +
                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        for (std::string& p : params) {
            if (p.rfind("@", 0) == 0) p = (dir / p.substr(1)).string();
        }
        platform::App().SetExeName(kInstalledProgram);
        platform::App().SetParams(params);
    }
    // Made after the files a test puts in the folder.
    TpaaikkunaFRM& Open() {
        form = std::make_unique<TpaaikkunaFRM>(nullptr);
        form->FormShow();
        return *form;
    }
    ~Window() {
        form.reset();
        platform::App().SetParams({});
        fs::remove_all(dir);
    }
    std::string File(const char* name) const { return (dir / name).string(); }
    // Saves the project in the folder through "Tallenna nimellä..."; the file's path.
    std::string SaveAs(const char* name) {
        const std::string path = File(name);
        services.files.QueueSave(path);
        form->Tallennanimell1.Click();
        return path;
    }
};

TEST(MainWindow, StartsOnTheStructurePageOfANewDocument) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    EXPECT_EQ(f.Caption(), "HIRVELA 2.0");
    EXPECT_EQ(f.PageControl1.ActivePage(), &f.RakenneTAB);
    EXPECT_EQ(f.LastPage, &f.RakenneTAB);
    EXPECT_FALSE(f.LaskentamalliTAB.TabVisible());
    EXPECT_FALSE(f.LahtotiedostoTAB.TabVisible());
    EXPECT_EQ(f.LaskentaNormiCB.ItemIndex(), 1);
    EXPECT_EQ(f.LaskentaNormiCB.Text(), "RakMk B10 rajatilamitoitus (2001)");
    EXPECT_GT(f.GeometriaPuu.Count(), 0);
    EXPECT_TRUE(w.services.messages.shown.empty());
}

TEST(MainWindow, ArgumentsThatNameNoProjectAreIgnoredOrReported) {
    {  // too short: nothing read, nothing said
        for (const char* arg : {"a.p"}) {
            Window w({arg});
            TpaaikkunaFRM& f = w.Open();
            EXPECT_EQ(f.Caption(), "HIRVELA 2.0") << arg;
            EXPECT_TRUE(w.services.messages.shown.empty()) << arg;
        }
    }
    for (const char* arg : {"@damaged.puu", "@", "@missing.puu"}) {  // damaged, a folder, missing: one box
        Window w({arg});
        std::ofstream(w.File("damaged.puu")) << "no project here\n";
        TpaaikkunaFRM& f = w.Open();
        ASSERT_EQ(w.services.messages.shown.size(), 1u) << arg;
        EXPECT_EQ(w.services.messages.shown[0].caption, "TIEDOSTOVIRHE") << arg;
        EXPECT_EQ(f.Caption(), "HIRVELA 2.0");  // the title names only a file that was read
        EXPECT_EQ(f.Data->structure.count, 2);  // the default member stays
        EXPECT_TRUE(f.Data->projectText.fileName.empty());
    }
}

// A project of many loads opens whole, as the format holds any count of rows. A file that cannot be
// read says so.
TEST(MainWindow, ArgumentsThatNameProjectsTooLargeOrUnreadable) {
    {
        Window w({"@kuormat.puu"});
        {
            HIRVELA_data doc(kInstalledProgram);
            doc.designCode = 3;
            doc.LoadCaseDefaults(3);
            for (int i = 0; i < 5001; ++i) AddLoad(doc, i % 6, 1, -100.0, 1.0 + i, 0, "P");
            ASSERT_EQ(doc.Save(w.File("kuormat.puu").c_str()), 0);
        }
        TpaaikkunaFRM& f = w.Open();
        EXPECT_TRUE(w.services.messages.shown.empty()) << huitest::Boxes(w.services.messages).front();
        EXPECT_EQ(f.Data->loads.count, 5001);
        EXPECT_NE(f.Caption().find("kuormat.puu"), std::string::npos);
        f.PageControl1.UserSelectPage(&f.KuormitusTAB);
        EXPECT_GT(f.KuormaPuu.Count(), 5001);
        EXPECT_TRUE(w.services.messages.shown.empty()) << huitest::Boxes(w.services.messages).front();
    }
    // Reading the process's own memory file at offset 0 fails (EIO) even for root, who can read
    // every file that permissions alone would hide.
    Window w({"/proc/self/mem"});
    TpaaikkunaFRM& f = w.Open();
    ASSERT_EQ(w.services.messages.shown.size(), 1u);
    EXPECT_EQ(w.services.messages.shown[0].caption, "TIEDOSTOVIRHE");
    EXPECT_EQ(f.Caption(), "HIRVELA 2.0");
    EXPECT_EQ(f.Data->structure.count, 2);
}

TEST(MainWindow, AProjectArgumentOpensIt) {
    Window w({"@palkki.puu"});
    {
        HIRVELA_data doc(kInstalledProgram);
        doc.designCode = 3;
        doc.LoadCaseDefaults(3);
        ASSERT_EQ(doc.Save(w.File("palkki.puu").c_str()), 0);
    }
    TpaaikkunaFRM& f = w.Open();
    EXPECT_TRUE(w.services.messages.shown.empty());
    EXPECT_EQ(f.Caption().rfind("HIRVELA 2.0 - ", 0), 0u);
    EXPECT_EQ(f.LaskentaNormiCB.ItemIndex(), 2);
    EXPECT_GT(f.LahtotiedostoMEMO.Lines().Count(), 0);
}

TEST(MainWindow, LeavingTheStructurePageNeedsASupportedMember) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    while (f.Data->structure.count > 0) f.Data->structure.DeleteRow(0);
    f.PageControl1.UserSelectPage(&f.KuormitusTAB);
    ASSERT_EQ(w.services.messages.shown.size(), 1u);
    EXPECT_EQ(w.services.messages.shown[0].caption, "VIRHE");
    EXPECT_EQ(f.PageControl1.ActivePage(), &f.RakenneTAB);
    EXPECT_EQ(f.InputMemo.Lines().Count(), 0);
}

TEST(MainWindow, EnteringTheDesignPageSolvesTheModel) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    AddLoad(*f.Data, 0, 1, -1000, 3000, 0, "P");
    f.PageControl1.UserSelectPage(&f.MitoitusTAB);
    EXPECT_TRUE(w.services.messages.shown.empty()) << huitest::Boxes(w.services.messages).front();
    EXPECT_EQ(f.Data->solved, 1);
    EXPECT_GT(f.InputMemo.Lines().Count(), 0);
    EXPECT_EQ(f.LastPage, &f.MitoitusTAB);
}

TEST(MainWindow, AModelThatDoesNotSolveShowsItsMessagesOnce) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    AddLoad(*f.Data, 0, 1, -1000, 90000, 0, "kaukana");
    f.PageControl1.UserSelectPage(&f.TuloksetTAB);
    ASSERT_EQ(w.services.messages.shown.size(), 1u);
    EXPECT_EQ(w.services.messages.shown[0].caption, "VIRHE");
    EXPECT_FALSE(w.services.messages.shown[0].text.empty());
    EXPECT_GT(f.OutputMemo.Lines().Count(), 0);
}

// A member without loads is a normal state: no box on entering the design page or after the
// section library editor; the page says why nothing was checked.
TEST(MainWindow, AModelWithoutLoadsShowsNoBox) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    ASSERT_EQ(f.Data->loads.count, 0);
    f.PageControl1.UserSelectPage(&f.MitoitusTAB);
    EXPECT_TRUE(w.services.messages.shown.empty()) << huitest::Boxes(w.services.messages).front();
    EXPECT_EQ(f.TotalKALabel.Caption(), "Kokonaiskäyttöaste = ? % (Kuormia ei ole)");
    w.services.modal.Script<TProfiilitFRM>([](TProfiilitFRM& d) { d.Close(); });
    f.Poikkileikkaukset1.Click();
    EXPECT_TRUE(w.services.messages.shown.empty()) << huitest::Boxes(w.services.messages).front();
}

TEST(MainWindow, ChangingTheDesignCodeResetsLoadsCasesAndMaterialsUnlessCancelled) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    AddLoad(*f.Data, 0, 1, -1000, 3000, 0, "P");
    f.Data->materials.material[2] = 3;
    f.Data->materials.serviceClass[1] = 2;
    f.LaskentaNormiCB.UserSelect(1);  // the same code: nothing
    EXPECT_TRUE(w.services.messages.shown.empty());
    EXPECT_EQ(f.Data->loads.count, 1);

    // "Peruuta": code, loads and material kept, and the list shows the code in force.
    w.services.messages.QueueAnswer(platform::AnswerCancel);
    f.LaskentaNormiCB.UserSelect(2);
    ASSERT_EQ(w.services.messages.shown.size(), 1u);
    EXPECT_EQ(w.services.messages.shown[0].text.rfind("Kuormat nollataan: ", 0), 0u);
    EXPECT_NE(w.services.messages.shown[0].text.find("materiaalit"), std::string::npos);
    EXPECT_NE(w.services.messages.shown[0].text.find("\"Peruuta\" säilyttää kaiken ennallaan."), std::string::npos);
    EXPECT_EQ(w.services.messages.shown[0].caption, "Laskentanormin vaihto:");
    EXPECT_EQ(w.services.messages.shown[0].buttons, platform::MessageButtons::OkCancel);
    EXPECT_EQ(f.Data->designCode, 2);
    EXPECT_EQ(f.LaskentaNormiCB.ItemIndex(), 1);
    EXPECT_EQ(f.Data->loads.count, 1);
    EXPECT_EQ(f.Data->materials.material[2], 3);
    EXPECT_EQ(f.Data->materials.serviceClass[1], 2);
    EXPECT_EQ(f.PageControl1.ActivePage(), &f.RakenneTAB);

    w.services.messages.QueueAnswer(platform::AnswerOk);
    f.LaskentaNormiCB.UserSelect(2);
    ASSERT_EQ(w.services.messages.shown.size(), 2u);
    EXPECT_EQ(f.Data->designCode, 3);
    EXPECT_EQ(f.Data->loads.count, 0);
    EXPECT_EQ(f.Data->loads.cases.count, 6);
    EXPECT_EQ(f.Data->materials.material[2], 1);
    EXPECT_EQ(f.Data->materials.serviceClass[1], 1);
    EXPECT_EQ(f.PageControl1.ActivePage(), &f.KuormitusTAB);
    EXPECT_EQ(f.LastPage, &f.KuormitusTAB);
    EXPECT_GT(f.KuormaPuu.Count(), 0);
}

// The closing question says when unsaved work would be lost; "Ei" and closing the box keep the
// window.
TEST(MainWindow, NoToTheClosingQuestionKeepsTheWindow) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    bool canClose = true;
    w.services.messages.QueueAnswer(platform::AnswerNo);
    f.FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(w.services.messages.shown.back().text, "Haluatko varmasti lopettaa?");
    EXPECT_EQ(w.services.messages.shown.back().caption, "HUOMIO");
    w.services.messages.QueueAnswer(platform::AnswerCancel);
    f.FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);

    AddLoad(*f.Data, 0, 1, -1000, 3000, 0);
    w.services.messages.QueueAnswer(platform::AnswerNo);
    f.FormCloseQuery(canClose);
    EXPECT_FALSE(canClose);
    EXPECT_EQ(w.services.messages.shown.back().text,
              "Mallissa on tallentamattomia muutoksia, jotka menetetään.\nHaluatko varmasti lopettaa?");
    w.services.messages.QueueAnswer(platform::AnswerYes);
    f.FormCloseQuery(canClose);
    EXPECT_TRUE(canClose);
}

TEST(MainWindow, SaveAsksForANameUntilTheProjectHasAFile) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    const std::string first = w.File("eka.puu");
    w.services.files.QueueSave(first);
    f.Tallenna1.Click();
    ASSERT_EQ(w.services.files.requests.size(), 1u);
    EXPECT_EQ(w.services.files.requests[0].title, "Lähtötiedoston tallennus");
    EXPECT_EQ(w.services.files.requests[0].defaultExt, "puu");
    EXPECT_EQ(w.services.files.requests[0].initialDir, std::string(SUITE_INSTALL_ROOT) + "/Hirvela");
    ASSERT_TRUE(platform::FileExists(first));
    EXPECT_GT(f.LahtotiedostoMEMO.Lines().Count(), 0);
    EXPECT_NE(f.Caption().find("eka.puu"), std::string::npos);

    f.Tallenna1.Click();  // the file exists: written without a question
    EXPECT_EQ(w.services.files.requests.size(), 1u);

    fs::remove(first);  // deleted behind the program's back: asks again
    w.services.files.QueueCancel();
    f.Tallenna1.Click();
    ASSERT_EQ(w.services.files.requests.size(), 2u);
    EXPECT_EQ(w.services.files.requests[1].initialDir, std::string(SUITE_INSTALL_ROOT) + "/Hirvela");
}

TEST(MainWindow, NewModelForgetsTheFileSoTheOldOneIsNotOverwritten) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    const std::string first = w.SaveAs("eka.puu");
    const std::string before = ReadFile(first);
    f.Data->structure.selectedRow = 0;
    f.Uusimalli1.Click();
    EXPECT_EQ(f.Caption(), "HIRVELA 2.0");
    EXPECT_EQ(f.LahtotiedostoMEMO.Lines().Count(), 0);
    EXPECT_EQ(f.PageControl1.ActivePage(), &f.RakenneTAB);
    w.services.files.QueueCancel();
    f.Tallenna1.Click();
    ASSERT_EQ(w.services.files.requests.size(), 2u);
    EXPECT_EQ(w.services.files.requests[1].initialDir, std::string(SUITE_INSTALL_ROOT) + "/Hirvela");
    EXPECT_EQ(ReadFile(first), before);
}

int UnsavedQuestions(const platform::TestServices& services) {
    int n = 0;
    for (const platform::ShownMessage& m : services.messages.shown)
        n += m.caption == "HUOMIO" && m.buttons == platform::MessageButtons::YesNo;
    return n;
}

TEST(MainWindow, NewAndOpenAskBeforeUnsavedChangesAreLost) {
    // Visiting every page of an unchanged project, the shipped example or a new one, changes
    // nothing that is saved: no question.
    {
        Window example({std::string(SUITE_INSTALL_ROOT) + "/Hirvela/esimerkit/Valipohjan_palkki.puu"});
        TpaaikkunaFRM& f = example.Open();
        ASSERT_GT(f.Data->loads.count, 0);
        for (platform::TabSheet* page : {&f.MitoitusTAB, &f.TuloksetTAB, &f.PrintTAB, &f.RakenneTAB})
            f.PageControl1.UserSelectPage(page);
        f.Uusimalli1.Click();
        EXPECT_EQ(UnsavedQuestions(example.services), 0);
    }
    Window w;
    TpaaikkunaFRM& f = w.Open();
    auto questions = [&] { return UnsavedQuestions(w.services); };
    for (platform::TabSheet* page : {&f.MitoitusTAB, &f.TuloksetTAB, &f.PrintTAB, &f.RakenneTAB})
        f.PageControl1.UserSelectPage(page);
    f.Uusimalli1.Click();
    EXPECT_EQ(questions(), 0);

    // A load added: "Ei" keeps it, before "Avaa..." opens any dialog too; "Kyllä" lets it go.
    AddLoad(*f.Data, 0, 1, -1000, 3000, 0, "P");
    w.services.messages.QueueAnswer(platform::AnswerNo);
    f.Uusimalli1.Click();
    w.services.messages.QueueAnswer(platform::AnswerNo);
    f.Avaa1.Click();
    EXPECT_EQ(questions(), 2);
    EXPECT_EQ(w.services.messages.shown.back().icon, platform::MessageIcon::Question);
    EXPECT_TRUE(w.services.files.requests.empty());
    EXPECT_EQ(f.Data->loads.count, 1);
    w.services.messages.QueueAnswer(platform::AnswerYes);
    f.Uusimalli1.Click();
    EXPECT_EQ(f.Data->loads.count, 0);

    // Saved work is not asked about; a project text typed after the save is.
    AddLoad(*f.Data, 0, 1, -1000, 3000, 0, "P");
    const std::string file = w.SaveAs("eka.puu");
    w.services.files.QueueOpen(file);
    f.Avaa1.Click();
    EXPECT_EQ(questions(), 3);
    ASSERT_EQ(f.Data->SetProjectText(0, "Laskija"), 0);
    w.services.messages.QueueAnswer(platform::AnswerYes);
    w.services.files.QueueOpen(file);
    f.Avaa1.Click();
    EXPECT_EQ(questions(), 4);
    EXPECT_EQ(f.Data->projectTexts[0], " ");
    EXPECT_EQ(f.Data->loads.count, 1);
}

TEST(MainWindow, AFailedOpenKeepsTheProjectItsTitleAndItsFile) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    const std::string first = w.File("eka.puu");
    const std::string bad = w.File("rikki.puu");
    std::ofstream(bad) << "[1]\nrikki\n";
    const std::string badBefore = ReadFile(bad);
    w.services.files.QueueSave(first);
    f.Tallennanimell1.Click();
    const std::string title = f.Caption();
    const int lines = f.LahtotiedostoMEMO.Lines().Count();

    w.services.files.QueueOpen(bad);
    f.Avaa1.Click();
    EXPECT_EQ(w.services.files.requests.back().title, "Lähtötiedoston avaus");
    EXPECT_EQ(w.services.files.requests.back().initialDir, w.dir.string());  // the project's folder
    ASSERT_EQ(w.services.messages.shown.size(), 1u);
    EXPECT_EQ(w.services.messages.shown[0].caption, "TIEDOSTOVIRHE");
    EXPECT_EQ(f.Caption(), title);
    EXPECT_EQ(f.LahtotiedostoMEMO.Lines().Count(), lines);

    f.Data->structure.Reset();
    f.Tallenna1.Click();  // writes the earlier project's file, never the failed one
    EXPECT_EQ(w.services.files.requests.size(), 2u);
    EXPECT_EQ(ReadFile(bad), badBefore);
    EXPECT_EQ(f.Data->projectText.fileName, first);
}

TEST(MainWindow, ASaveThatCannotWriteSaysSoAndKeepsTheTitle) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    w.services.files.QueueSave(w.File("no/such/folder/x.puu"));
    f.Tallennanimell1.Click();
    ASSERT_EQ(w.services.messages.shown.size(), 1u);
    EXPECT_EQ(w.services.messages.shown[0].caption, "VIRHE");
    EXPECT_NE(w.services.messages.shown[0].text.find("x.puu"), std::string::npos);
    EXPECT_EQ(f.Caption(), "HIRVELA 2.0");
    EXPECT_TRUE(f.Data->projectText.fileName.empty());
}

// A target that cannot be a file (here a folder of that name, as tests run with every right): a box
// names it, and the folder and what it holds are as they were, with nothing left beside them.
TEST(MainWindow, ASaveOntoAFolderSaysSoAndChangesNothing) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    const fs::path folder = w.dir / "kansio.puu";
    fs::create_directories(folder);
    std::ofstream(folder / "muistio.txt") << "ennallaan\n";
    w.services.files.QueueSave(folder.string());
    f.Tallennanimell1.Click();
    ASSERT_EQ(w.services.messages.shown.size(), 1u);
    EXPECT_EQ(w.services.messages.shown[0].caption, "VIRHE");
    EXPECT_NE(w.services.messages.shown[0].text.find(folder.string()), std::string::npos);
    EXPECT_TRUE(fs::is_directory(folder));
    EXPECT_EQ(ReadFile(folder / "muistio.txt"), "ennallaan\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(w.dir), fs::directory_iterator()), 1);
    EXPECT_EQ(f.Caption(), "HIRVELA 2.0");
    EXPECT_TRUE(f.Data->projectText.fileName.empty());
}

// Runs `save` with every file write limited to `bytes`: a write that fails part-way, as on a full
// disk, which root cannot be kept from otherwise. The signals of such a write are ignored as the
// program ignores them from its start.
void WithFileSizeLimit(rlim_t bytes, const std::function<void()>& save) {
    rlimit old{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &old), 0);
    const rlimit small{bytes, old.rlim_max};
    platform::IgnoreWriteSignals();
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    save();
    ::setrlimit(RLIMIT_FSIZE, &old);
}

// A write that fails part-way (a file-size limit stands in for a full disk, which root cannot be
// kept from otherwise): a box names the file, which keeps its earlier project whole.
TEST(MainWindow, ASaveThatFailsPartWayKeepsTheProjectFileWhole) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    const std::string file = w.SaveAs("eka.puu");
    const std::string before = ReadFile(file);
    ASSERT_GT(before.size(), 200u);
    for (int i = 0; i < 20; ++i) AddLoad(*f.Data, 0, 1, -1000, 100.0 * (i + 1), 0, "P");

    WithFileSizeLimit(100, [&] { f.Tallenna1.Click(); });

    ASSERT_EQ(w.services.messages.shown.size(), 1u);
    EXPECT_EQ(w.services.messages.shown[0].caption, "VIRHE");
    EXPECT_NE(w.services.messages.shown[0].text.find(file), std::string::npos);
    EXPECT_EQ(ReadFile(file), before);
    EXPECT_EQ(std::distance(fs::directory_iterator(w.dir), fs::directory_iterator()), 1);
}

TEST(MainWindow, TitleShortensLongPaths) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    f.SetTitle("/home/insinoori/projektit/2026/kohde/rakennusosat/palkit/valipohjan_palkki.puu");
    EXPECT_EQ(f.Caption(), "HIRVELA 2.0 - /ho.../valipohjan_palkki.puu");
    f.SetTitle(nullptr);
    EXPECT_EQ(f.Caption(), "HIRVELA 2.0");
}

TEST(MainWindow, HelpOpensTheGuideAtTheMainContext) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    f.Ohje1.Click();
    ASSERT_EQ(w.services.help.requests.size(), 1u);
}

}  // namespace

namespace {

// A 6000 mm beam under code 3 with a line load of the first case over its whole length, on the
// design page with the first (smallest) section of the shipped library active.
struct DesignWindow : Window {
    TpaaikkunaFRM& f;
    DesignWindow() : f(Open()) {
        services.messages.QueueAnswer(platform::AnswerOk);
        f.LaskentaNormiCB.UserSelect(2);
        services.messages.shown.clear();
        AddLoad(*f.Data, 0, 2, -0.4, 0, 6000, "q");
        f.Data->profiles.activeRow = 0;
        f.PageControl1.UserSelectPage(&f.MitoitusTAB);
    }
};

TEST(MainWindowDesign, EnteringFillsTheChoicesAndTheChecks) {
    DesignWindow w;
    TpaaikkunaFRM& f = w.f;
    EXPECT_TRUE(w.services.messages.shown.empty()) << huitest::Boxes(w.services.messages).front();
    EXPECT_GT(f.MateriaaliCB_mitoitus.Items().Count(), 0);
    EXPECT_GT(f.KosteusL_mitoitus.Items().Count(), 0);
    EXPECT_EQ(f.PLlistaCB_mitoitus.ItemIndex(), 0);
    EXPECT_GT(f.PLtiedot_mitoitus.Items().Count(), 0);
    EXPECT_GT(f.MitoitusTulokset.Count(), 0);
    EXPECT_TRUE(f.MitoitusTulokset.Visible());
    EXPECT_EQ(f.TotalKALabel.Caption().rfind("Kokonaiskäyttöaste = ", 0), 0u);
    EXPECT_NE(f.TotalKALabel.Caption().find('%'), std::string::npos);
    EXPECT_NE(f.PLkirjastoBTN_mitoitus.Caption(), "?");
    EXPECT_TRUE(f.StatusBar1.SimpleText().empty());
}

TEST(MainWindowDesign, PreviousNextAndSearchWalkTheLibrary) {
    DesignWindow w;
    TpaaikkunaFRM& f = w.f;
    f.EdellinenBTN_mitoitus.Click();  // on the first row: nothing
    EXPECT_EQ(f.Data->profiles.activeRow, 0);
    f.SeuraavaBTN_mitoitus.Click();
    EXPECT_EQ(f.Data->profiles.activeRow, 1);
    EXPECT_EQ(f.PLlistaCB_mitoitus.ItemIndex(), 1);
    f.EdellinenBTN_mitoitus.Click();
    EXPECT_EQ(f.Data->profiles.activeRow, 0);

    f.Data->settings.lateralBucklingChecks = 0;  // a joist held by its floor
    ASSERT_EQ(f.RunDesign(), 0);  // the smallest section does not carry the load
    f.EtsiBTN_mitoitus.Click();
    const int found = f.Data->profiles.activeRow;
    EXPECT_GT(found, 0);
    EXPECT_EQ(f.PLlistaCB_mitoitus.ItemIndex(), found);
    EXPECT_EQ(f.RunDesign(), 1);
    EXPECT_TRUE(w.services.messages.shown.empty());
    EXPECT_TRUE(f.MitoitusTulokset.Visible());
    EXPECT_TRUE(f.StatusBar1.SimpleText().empty());

    const int last = f.Data->profiles.count - 1;
    f.PLlistaCB_mitoitus.UserSelect(last);
    EXPECT_EQ(f.Data->profiles.activeRow, last);
    f.SeuraavaBTN_mitoitus.Click();  // on the last row: nothing
    f.EtsiBTN_mitoitus.Click();
    EXPECT_EQ(f.Data->profiles.activeRow, last);
    EXPECT_TRUE(w.services.messages.shown.empty());
}

TEST(MainWindowDesign, ASearchWithoutAPassingSectionEndsOnTheLastWithABox) {
    DesignWindow w;
    TpaaikkunaFRM& f = w.f;
    f.Data->loads.DeleteRow(0);  // a load far beyond every section
    AddLoad(*f.Data, 0, 2, -2000.0, 0, 6000, "q");
    f.PageControl1.UserSelectPage(&f.KuormitusTAB);
    f.PageControl1.UserSelectPage(&f.MitoitusTAB);
    f.EtsiBTN_mitoitus.Click();
    EXPECT_EQ(f.Data->profiles.activeRow, f.Data->profiles.count - 1);
    ASSERT_EQ(w.services.messages.shown.size(), 1u);
    EXPECT_EQ(w.services.messages.shown[0].text, "Kelpaavaa poikkileikkausta ei löytynyt!");
    EXPECT_EQ(w.services.messages.shown[0].caption, "Viimeinen poikkileikkaus");
}

TEST(MainWindowDesign, ControlsFollowTheWidthOfTheirPanels) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    const int page = f.MitoitusTAB.ClientWidth();
    ASSERT_GT(page, 800);
    // A wide left column leaves the check panel about 350 pixels, so the settings buttons move in
    // from 300; a narrow column leaves it wide and they stop at 300.
    for (int column : {page - 350, 301}) {
        f.Panel16.SetWidth(column);
        ASSERT_EQ(f.Panel17.Width(), column);
        for (const platform::Control* c : std::initializer_list<const platform::Control*>{
                 &f.PLkirjastoBTN_mitoitus, &f.PLlistaCB_mitoitus, &f.PLtiedot_mitoitus, &f.MateriaaliCB_mitoitus,
                 &f.KosteusL_mitoitus, &f.EtsiBTN_mitoitus})
            EXPECT_EQ(c->Width(), column - 8) << column;
        EXPECT_EQ(f.PLtiedot_mitoitus.Height(), f.Panel17.Height() - 92);
        EXPECT_EQ(f.EdellinenBTN_mitoitus.Width(), (column - 8) / 2);
        EXPECT_EQ(f.SeuraavaBTN_mitoitus.Width(), (column - 8) / 2);
        EXPECT_EQ(f.SeuraavaBTN_mitoitus.Left(), (column - 8) / 2 + 5);
        const int x = std::min(300, f.Panel21.Width() - f.NurjAseBTN.Width() - 6);
        EXPECT_EQ(x < 300, column > 301) << f.Panel21.Width();
        for (const platform::Button* b : {&f.JannAseBTN, &f.NurjAseBTN, &f.KiepAseBTN, &f.SiirAseBTN})
            EXPECT_EQ(b->Left(), x);
        EXPECT_EQ(f.JannitysCheck.Width(), x - 8);
        EXPECT_EQ(f.SiirtymaCheck.Width(), x - 8);
        EXPECT_EQ(f.NurjahdusCheck.Width(), x - 24);
        EXPECT_EQ(f.KiepahdusCheck.Width(), x - 24);
    }
    // A column of 20 pixels or less is left as it was.
    const int before = f.EtsiBTN_mitoitus.Width();
    f.Panel16.SetWidth(20);
    EXPECT_EQ(f.EtsiBTN_mitoitus.Width(), before);
}

// A model that does not solve: one box on entering, the total stays "?" with no light, and the
// search stops on the next section, whose checks cannot run, without claiming the last was reached.
TEST(MainWindowDesign, AModelThatDoesNotSolveLeavesTheTotalOpenAndStopsTheSearch) {
    DesignWindow w;
    TpaaikkunaFRM& f = w.f;
    f.PageControl1.UserSelectPage(&f.KuormitusTAB);
    AddLoad(*f.Data, 0, 1, -1000, 90000, 0, "kaukana");
    w.services.messages.shown.clear();
    f.PageControl1.UserSelectPage(&f.MitoitusTAB);
    ASSERT_EQ(w.services.messages.shown.size(), 1u);
    EXPECT_EQ(w.services.messages.shown[0].caption, "VIRHE");
    // The solver's message without the section headers of its message text.
    EXPECT_EQ(w.services.messages.shown[0].text, "Kuorman paikka sauvan ulkopuolella (kuorma 1)");
    EXPECT_EQ(f.TotalKALabel.Caption(), "Kokonaiskäyttöaste = ? % (Laskentamallia ei ole ratkaistu)");
    const QImage shown = static_cast<QLabel*>(f.TotalValoImage.Widget())->pixmap().toImage();
    EXPECT_EQ(shown, f.TotalValoImageList.Pixmap(0).toImage());
    EXPECT_EQ(f.RunDesign(), -1);

    // A search that can check nothing finds nothing: the section stays, and the box says why.
    f.EtsiBTN_mitoitus.Click();
    EXPECT_EQ(f.Data->profiles.activeRow, 0);
    EXPECT_EQ(f.PLlistaCB_mitoitus.ItemIndex(), 0);
    ASSERT_EQ(w.services.messages.shown.size(), 2u) << huitest::Boxes(w.services.messages).back();
    EXPECT_EQ(w.services.messages.shown[1].text,
              "Sopivaa poikkileikkausta ei voitu etsiä: poikkileikkauksen " + f.PLlistaCB_mitoitus.Items().Get(1) +
                  " mitoitusta ei voitu tarkastaa (Laskentamallia ei ole ratkaistu).");
    EXPECT_EQ(f.TotalKALabel.Caption(), "Kokonaiskäyttöaste = ? % (Laskentamallia ei ole ratkaistu)");
    EXPECT_TRUE(f.MitoitusTulokset.Visible());
}

TEST(MainWindowDesign, StressSwitchControlsItsGroup) {
    DesignWindow w;
    TpaaikkunaFRM& f = w.f;
    f.Data->settings.bucklingChecks = 1;
    f.JannitysCheck.UserClick();
    EXPECT_EQ(f.Data->settings.stressChecks, 0);
    EXPECT_EQ(f.Data->settings.bucklingChecks, 1);  // kept
    for (const platform::Control* c :
         std::initializer_list<const platform::Control*>{&f.NurjahdusCheck, &f.KiepahdusCheck, &f.JannAseBTN, &f.NurjAseBTN, &f.KiepAseBTN})
        EXPECT_FALSE(c->Enabled());
    f.JannitysCheck.UserClick();
    EXPECT_EQ(f.Data->settings.stressChecks, 1);
    EXPECT_TRUE(f.NurjahdusCheck.Enabled());
    EXPECT_TRUE(f.JannAseBTN.Enabled());
    f.SiirtymaCheck.UserClick();
    EXPECT_EQ(f.Data->settings.displacementChecks, 0);
    EXPECT_FALSE(f.SiirAseBTN.Enabled());
}

}  // namespace

namespace {

TEST(MainWindowPictures, BitmapKeepsTheBoxSizeOneWayAndTheDrawingsProportions) {
    struct Case {
        double ew, eh;
        int w, h, wantW, wantH;
        bool made;
    };
    for (const Case c : {Case{2000, 1000, 400, 400, 400, 200, true}, Case{1000, 2000, 400, 400, 200, 400, true},
                         Case{2000, 1000, 5, 400, 5, 400, false}, Case{2000, 1000, 400, 5, 400, 5, false}}) {
        int w = c.w, h = c.h;
        EXPECT_EQ(TpaaikkunaFRM::PictureSize(c.ew, c.eh, &w, &h), c.made) << c.w << "x" << c.h;
        if (c.made) {
            EXPECT_EQ(w, c.wantW);
            EXPECT_EQ(h, c.wantH);
        }
    }
}

TEST(MainWindowPictures, StructureAndLoadPicturesGoToFileAndClipboard) {
    Window w;
    TpaaikkunaFRM& f = w.Open();
    AddLoad(*f.Data, 0, 1, -1000, 3000, 0, "P");
    struct Page {
        platform::PaintBox& box;
        platform::MenuItem& toFile;
        platform::MenuItem& toClipboard;
        const char* file;
    };
    for (const Page& p : {Page{f.PaintBox1, f.Kuvatiedostoon3, f.Kuvaleikepydlle3, "rakenne.png"},
                          Page{f.PaintBox2, f.Kuvatiedostoon2, f.Kuvaleikepydlle2, "kuormat.png"}}) {
        p.box.SetAlign(platform::Dock::None);
        p.box.SetBounds(0, 0, 400, 400);
        const std::string file = w.File(p.file);  // saved as a bitmap whatever the extension
        w.services.files.QueueSave(file);
        p.toFile.Click();
        EXPECT_EQ(w.services.files.requests.back().title, "Kuvan tallennus");
        EXPECT_EQ(ReadFile(file).substr(0, 2), "BM") << p.file;
        w.services.clipboard.image = {};
        p.toClipboard.Click();
        EXPECT_EQ(w.services.clipboard.image.width, 400) << p.file;
        EXPECT_FALSE(w.services.clipboard.svg.empty()) << p.file;
    }
    EXPECT_TRUE(w.services.messages.shown.empty());
}

}  // namespace

namespace {

// The design window moved on to the results page.
struct ResultsWindow : DesignWindow {
    ResultsWindow() {
        f.PageControl1.UserSelectPage(&f.TuloksetTAB);
        f.KayratPB.SetAlign(platform::Dock::None);
        f.KayratPB.SetBounds(0, 0, 500, 300);
        f.TuloskuvaPB.SetAlign(platform::Dock::None);
        f.TuloskuvaPB.SetBounds(0, 0, 400, 300);
    }
    int ItemOf(int code) const {
        for (int i = 0; i < f.TuloslajiCB.Items().Count(); ++i)
            if (static_cast<int>(f.Data->quantities[i]) == code) return i;
        return -1;
    }
};

TEST(MainWindowResults, QuantityChoiceSwitchesBetweenDiagramAndReactions) {
    ResultsWindow w;
    TpaaikkunaFRM& f = w.f;
    EXPECT_TRUE(w.services.messages.shown.empty()) << huitest::Boxes(w.services.messages).front();
    EXPECT_EQ(f.LastPage, &f.TuloksetTAB);
    ASSERT_GT(f.TuloslajiCB.Items().Count(), 0);
    EXPECT_LT(f.Data->chosenQuantity, 100);
    EXPECT_TRUE(f.Panel24.Visible());
    EXPECT_TRUE(f.Panel29.Visible());
    EXPECT_FALSE(f.Panel23.Visible());
    EXPECT_TRUE(f.TulosMaksimiRB.Checked());
    const std::string extremes = f.TulosTaulukkoRE.Text();
    EXPECT_FALSE(extremes.empty());

    f.TulosAllRB.UserClick();
    EXPECT_EQ(f.Data->showAllValues, 1);
    EXPECT_GT(f.TulosTaulukkoRE.Text().size(), extremes.size());
    f.TulosMaksimiRB.UserClick();
    EXPECT_EQ(f.Data->showAllValues, 0);
    EXPECT_EQ(f.TulosTaulukkoRE.Text(), extremes);

    const int reactions = w.ItemOf(kReactionsByCase);
    ASSERT_GE(reactions, 0);
    f.TuloslajiCB.UserSelect(reactions);
    EXPECT_EQ(f.Data->chosenQuantity, kReactionsByCase);
    EXPECT_TRUE(f.Panel23.Visible());
    EXPECT_FALSE(f.Panel24.Visible());
    EXPECT_FALSE(f.Panel29.Visible());
    ASSERT_GT(f.KTorKYCB.Items().Count(), 0);
    const std::string firstCase = f.TulosTaulukkoRE.Text();
    EXPECT_FALSE(firstCase.empty());
    f.KTorKYCB.UserSelect(f.KTorKYCB.Items().Count() - 1);
    EXPECT_EQ(f.Data->chosenEntry, f.KTorKYCB.Items().Count() - 1);
    EXPECT_TRUE(w.services.messages.shown.empty());
}

TEST(MainWindowResults, ChartPictureIsWrittenOnlyAsAMetafileItsNameNames) {
    ResultsWindow w;
    TpaaikkunaFRM& f = w.f;
    for (const char* name : {"kayra.wmf", "kayra.EMF", "kayra.png"}) {
        w.services.messages.shown.clear();
        const std::string file = w.File(name);
        w.services.files.QueueSave(file);
        f.Kuvatiedostoon1.Click();
        EXPECT_EQ(w.services.files.requests.back().filter, "Metafile *.wmf|*.wmf|Enhanced metafile *.emf|*.emf");
        if (std::string(name).ends_with(".png")) {  // not a metafile's name: nothing written, a box says so
            EXPECT_FALSE(fs::exists(file));
            ASSERT_EQ(w.services.messages.shown.size(), 1u);
            EXPECT_EQ(w.services.messages.shown[0].caption, "VIRHE");
            EXPECT_NE(w.services.messages.shown[0].text.find(file), std::string::npos);
        } else {
            EXPECT_TRUE(w.services.messages.shown.empty()) << name;
            EXPECT_GT(fs::file_size(file), 100u) << name;
        }
    }
    // Placeable WMF key 0x9AC6CDD7; EMF header record of type 1.
    EXPECT_EQ(ReadFile(w.File("kayra.wmf")).substr(0, 4), std::string("\xD7\xCD\xC6\x9A"));
    EXPECT_EQ(ReadFile(w.File("kayra.EMF")).substr(0, 4), std::string("\x01\0\0\0", 4));
    f.Kuvaleikepydlle1.Click();
    EXPECT_EQ(w.services.clipboard.image.width, 500);
    EXPECT_FALSE(w.services.clipboard.svg.empty());

    // Reactions: the structure picture as a bitmap.
    f.TuloslajiCB.UserSelect(w.ItemOf(kReactionsByCombination));
    w.services.files.QueueSave(w.File("tuet.bmp"));
    f.Kuvatiedostoon1.Click();
    EXPECT_EQ(w.services.files.requests.back().filter, "Bittikartta *.bmp|*.bmp");
    EXPECT_EQ(ReadFile(w.File("tuet.bmp")).substr(0, 2), "BM");
    f.Kuvaleikepydlle1.Click();
    EXPECT_EQ(w.services.clipboard.image.width, 400);
}

TEST(MainWindowDesign, LibraryButtonReadsAFileAndKeepsTheLibraryWhenItCannot) {
    DesignWindow w;
    TpaaikkunaFRM& f = w.f;
    f.SeuraavaBTN_mitoitus.Click();
    const int rows = f.Data->profiles.count;
    const std::string before = f.Data->profiles.fileName;
    ASSERT_GT(rows, 2);

    std::ofstream(w.File("rikki.pl1")) << "48*198;suorakaide;48;198;0;0;0;0;0;0;0;0\n";
    for (const char* bad : {"puuttuu.pl1", "liian_iso.pl1", "rikki.pl1"}) {
        if (std::string(bad) == "liian_iso.pl1") {
            std::ofstream out(w.File(bad));
            const std::string line = "50*100;1;50;100;0;0;0;0;0;0;0;0\n";
            for (std::size_t n = 0; n < 2 * 1024 * 1024 / line.size(); ++n) out << line;
        }
        w.services.messages.shown.clear();
        w.services.files.QueueOpen(w.File(bad));
        f.PLkirjastoBTN_mitoitus.Click();
        ASSERT_EQ(w.services.messages.shown.size(), 1u) << bad;
        EXPECT_EQ(w.services.messages.shown[0].caption, "VIRHE");
        EXPECT_NE(w.services.messages.shown[0].text.find(w.File(bad)), std::string::npos);
        EXPECT_EQ(f.Data->profiles.count, rows);
        EXPECT_EQ(f.Data->profiles.activeRow, 1);
        EXPECT_EQ(f.Data->profiles.fileName, before);
    }

    std::ofstream(w.File("oma.pl1")) << "45*95;1;45;95;0;0;0;0;0;0;0;0\n45*145;1;45;145;0;0;0;0;0;0;0;0\n";
    w.services.messages.shown.clear();
    w.services.files.QueueOpen(w.File("oma.pl1"));
    f.PLkirjastoBTN_mitoitus.Click();
    EXPECT_TRUE(w.services.messages.shown.empty());
    EXPECT_EQ(w.services.files.requests.back().filter, "Profiilikirjastot|*.pl1");
    EXPECT_EQ(f.Data->profiles.count, 2);
    EXPECT_EQ(f.Data->profiles.activeRow, 0);
    EXPECT_EQ(f.PLlistaCB_mitoitus.Items().Count(), 2);
    EXPECT_NE(f.PLkirjastoBTN_mitoitus.Caption(), "?");
}

// ---------------------------------------------------------------------------------------------
// Printout page

int IndexOf(const std::vector<std::string>& lines, const std::string& line) {
    const auto it = std::find(lines.begin(), lines.end(), line);
    return it == lines.end() ? -1 : static_cast<int>(it - lines.begin());
}

// The window on its printout page for the default member with one line load.
struct PrintoutWindow : Window {
    TpaaikkunaFRM& f;
    PrintoutWindow() : f(Open()) {
        AddLoad(*f.Data, 0, 2, -1.0, 0, 6000, "Omapaino");
        f.PageControl1.UserSelectPage(&f.PrintTAB);
    }
    std::vector<std::string> Lines() const { return f.TulosRichEditAll.Lines().ToVector(); }
    // Saves the printout under `name` in the test folder and answers the editor question.
    void Save(const std::string& name, int answer = platform::AnswerNo) {
        services.files.QueueSave(File(name.c_str()));
        services.messages.QueueAnswer(answer);
        f.TallennaTulosBTN.Click();
    }
};

TEST(MainWindowPrintout, PartsFollowTheirSwitchesInPrintoutOrder) {
    PrintoutWindow w;
    TpaaikkunaFRM& f = w.f;
    EXPECT_TRUE(w.services.messages.shown.empty());
    EXPECT_EQ(f.LastPage, &f.PrintTAB);
    // A new document prints everything but the two design extras, and the boxes show that.
    const std::array<bool, 8> expected = {true, true, true, true, true, true, false, false};
    const platform::CheckBox* boxes[8] = {&f.TulosPrint0CBOX, &f.TulosPrint1CBOX, &f.TulosPrint2CBOX,
                                          &f.TulosPrint3CBOX, &f.TulosPrint4CBOX, &f.TulosPrint5CBOX,
                                          &f.TulosPrint31CBOX, &f.TulosPrint32CBOX};
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ(boxes[i]->Checked(), expected[static_cast<size_t>(i)]) << i;
        EXPECT_EQ(f.Data->printout[i + 1], expected[static_cast<size_t>(i)] ? 1 : 0) << i;
    }
    EXPECT_TRUE(f.TulosPrint31CBOX.Enabled());
    // The designed stops, moved out only where a column's text needs it.
    const std::vector<double> designed = {75, 125, 183, 250, 300, 350, 400};
    const std::vector<double> stops = f.TulosRichEditAll.TabStops();
    ASSERT_GE(stops.size(), designed.size());
    for (size_t i = 0; i < designed.size(); ++i) EXPECT_GE(stops[i], designed[i]) << i;

    // Project texts of one blank print no project block; a three-line fourth text prints as
    // "Muut tiedot:" and its three lines.
    std::vector<std::string> lines = w.Lines();
    EXPECT_EQ(IndexOf(lines, "PROJEKTITIEDOT:"), -1);
    f.Data->projectTexts[0] = "Matti Meikäläinen";
    f.Data->projectTexts[3] = "rivi 1\nrivi 2\nrivi 3";
    f.TulosPrint0CBOX.UserClick();
    f.TulosPrint0CBOX.UserClick();
    lines = w.Lines();
    const std::string twin(36, '=');
    const int project = IndexOf(lines, "PROJEKTITIEDOT:");
    ASSERT_EQ(project, 1);
    EXPECT_EQ(lines[0], twin);
    EXPECT_EQ(lines[2], "Laskija:\tMatti Meikäläinen");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 3, lines.begin() + 7),
              (std::vector<std::string>{"Muut tiedot:", "rivi 1", "rivi 2", "rivi 3"}));
    // Project, structure, loads, reactions, design, closing line.
    const int order[] = {project, IndexOf(lines, "RAKENNETIEDOT:"), IndexOf(lines, "KUORMITUSTIEDOT:"),
                         IndexOf(lines, "TUKIREAKTIOT, KUORMITUSYHDISTELMÄT:"),
                         IndexOf(lines, "TUKIREAKTIOT, KUORMITUSTAPAUKSET:"), IndexOf(lines, "MITOITUS:")};
    for (size_t i = 1; i < std::size(order); ++i) EXPECT_GT(order[i], order[i - 1]) << i;
    EXPECT_EQ(lines.back(), twin);

    // The design part off: its lines go and its two extras are disabled.
    f.TulosPrint3CBOX.UserClick();
    EXPECT_EQ(f.Data->printout[4], 0);
    EXPECT_FALSE(f.TulosPrint31CBOX.Enabled());
    EXPECT_FALSE(f.TulosPrint32CBOX.Enabled());
    EXPECT_EQ(IndexOf(w.Lines(), "MITOITUS:"), -1);

    // All off: nothing at all, not even the closing line; the switches stay for the next visit.
    for (platform::CheckBox* b : {&f.TulosPrint0CBOX, &f.TulosPrint1CBOX, &f.TulosPrint2CBOX, &f.TulosPrint4CBOX,
                                  &f.TulosPrint5CBOX})
        b->UserClick();
    EXPECT_EQ(f.TulosRichEditAll.Text(), "");
    f.PageControl1.UserSelectPage(&f.RakenneTAB);
    f.PageControl1.UserSelectPage(&f.PrintTAB);
    EXPECT_FALSE(f.TulosPrint1CBOX.Checked());
    EXPECT_EQ(f.TulosRichEditAll.Text(), "");

    // Only the project part on, with every text empty or one blank: nothing is printed.
    f.Data->projectTexts[0] = "";
    f.Data->projectTexts[3] = " ";
    f.TulosPrint0CBOX.UserClick();
    EXPECT_EQ(f.Data->printout[1], 1);
    EXPECT_EQ(f.TulosRichEditAll.Text(), "");
}

// Checks the printout as the edit lays it out: the field after a line's k-th tab begins at the
// k-th stop, and the text before that tab ends at least the column gap before it.
void ExpectEveryFieldInItsColumn(const platform::RichEdit& edit) {
    std::unique_ptr<QTextDocument> doc(edit.Document()->clone());
    doc->setTextWidth(-1);  // one layout line per paragraph
    doc->documentLayout()->documentSize();
    const std::vector<double> stops = edit.TabStops();
    constexpr double kPixelsPerPoint = 96.0 / 72.0;
    int checked = 0;
    for (QTextBlock b = doc->begin(); b.isValid(); b = b.next()) {
        const QString text = b.text();
        ASSERT_EQ(b.layout()->lineCount(), 1) << text.toStdString();
        const QTextLine line = b.layout()->lineAt(0);
        for (int i = 0, k = 0; i < text.size(); ++i) {
            if (text[i] != u'\t') continue;
            ASSERT_LT(static_cast<size_t>(k), stops.size()) << text.toStdString();
            const double end = line.cursorToX(i) / kPixelsPerPoint;
            const double next = line.cursorToX(i + 1) / kPixelsPerPoint;
            EXPECT_NEAR(next, stops[static_cast<size_t>(k)], 1.0) << text.toStdString() << ", tab " << k;
            EXPECT_GE(stops[static_cast<size_t>(k)] - end, kPrintoutColumnGap - 1.0)
                << text.toStdString() << ", tab " << k;
            ++k, ++checked;
        }
    }
    EXPECT_GT(checked, 50);
}

// The printout of a member with a surface load under the design code whose material values
// include the long label "E 0,mean (siirtymä):", in the default font and in a wide bold one.
TEST(MainWindowPrintout, EveryValueSitsInItsColumn) {
    PrintoutWindow w;
    TpaaikkunaFRM& f = w.f;
    w.services.messages.QueueAnswer(platform::AnswerOk);
    f.LaskentaNormiCB.UserSelect(2);  // the code that prints its material values
    AddLoad(*f.Data, 0, KuormaVektori::kLine, -1.0, 0, 6000, "Omapaino");
    AddLoad(*f.Data, 1, KuormaVektori::kSurface, -0.0005, 0, 6000, "Pintakuorma");
    f.PageControl1.UserSelectPage(&f.PrintTAB);
    const std::vector<std::string> lines = w.Lines();
    ASSERT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.rfind("E 0,mean (siirtymä):\t", 0) == 0; }),
              lines.end());
    ASSERT_NE(std::find_if(lines.begin(), lines.end(),
                           [](const std::string& l) { return l.find("-0.500 kN/m2\t-0.500 kN/m2") != std::string::npos; }),
              lines.end());
    ExpectEveryFieldInItsColumn(f.TulosRichEditAll);
    w.services.fonts.QueueFont(platform::FontSpec{.name = "DejaVu Serif", .sizePt = 14, .bold = true});
    f.TulosFontBTN.Click();
    ExpectEveryFieldInItsColumn(f.TulosRichEditAll);
}

TEST(MainWindowPrintout, TheNameChoosesPlainTextOrRtf) {
    PrintoutWindow w;
    TpaaikkunaFRM& f = w.f;
    // ".TXT" turns to plain text, which another extension keeps; a name without an extension is
    // saved as ".rtf", in RTF; ".Rtf" turns back to RTF too, which another extension keeps.
    const struct { const char* name; const char* file; bool rtf; } cases[] = {
        {"a.TXT", "a.TXT", false}, {"b.doc", "b.doc", false}, {"e", "e.rtf", true},
        {"c.txt", "c.txt", false}, {"d.Rtf", "d.Rtf", true},  {"g.doc", "g.doc", true},
    };
    for (const auto& c : cases) {
        w.Save(c.name);
        const std::string written = ReadFile(w.dir / c.file);
        EXPECT_EQ(written.rfind("{\\rtf", 0) == 0, c.rtf) << c.name;
        if (!c.rtf) {
            EXPECT_EQ(written, f.TulosRichEditAll.Lines().Text()) << c.name;
        }
    }
    EXPECT_FALSE(fs::exists(w.dir / "e"));
    const platform::FileDialogRequest& r = w.services.files.requests.front();
    EXPECT_EQ(r.title, "Tulostiedoston tallennus");
    EXPECT_EQ(r.filter, "RTF-tiedostot *.rtf|*.rtf|ASCII-tiedostot *.txt|*.txt");
    EXPECT_EQ(r.defaultExt, "rtf");
    EXPECT_EQ(r.fileName, "*.rtf");
    EXPECT_EQ(r.initialDir, platform::FolderOf(kInstalledProgram));
    EXPECT_TRUE(w.services.shell.opened.empty());
    // Yes to the question opens the file once, without waiting for it.
    w.Save("f.txt", platform::AnswerYes);
    EXPECT_EQ(w.services.shell.opened, (std::vector<std::string>{w.File("f.txt")}));
}

TEST(MainWindowPrintout, TheChosenFontShowsAndTravelsInTheRtfWithTheTabStops) {
    PrintoutWindow w;
    TpaaikkunaFRM& f = w.f;
    const platform::FontSpec before = f.TulosRichEditAll.Font();
    w.services.fonts.QueueCancel();
    f.TulosFontBTN.Click();
    EXPECT_EQ(f.TulosRichEditAll.Font(), before);
    const platform::FontSpec mono{.name = "Liberation Mono", .sizePt = 11, .bold = true};
    w.services.fonts.QueueFont(mono);
    f.TulosFontBTN.Click();
    ASSERT_EQ(w.services.fonts.shownWith.size(), 2u);
    EXPECT_EQ(w.services.fonts.shownWith[1], before);
    EXPECT_EQ(f.TulosRichEditAll.Font(), mono);
    ASSERT_GT(IndexOf(w.Lines(), "RAKENNETIEDOT:"), 0);

    w.Save("tuloste.rtf");
    platform::RichDocument rich;
    ASSERT_EQ(platform::LoadRtf(w.dir / "tuloste.rtf", rich), platform::kRtfOk);
    std::vector<std::string> read = rich.Lines();
    // The document's final line break reads back as an empty last paragraph.
    if (!read.empty() && read.back().empty()) read.pop_back();
    EXPECT_EQ(read, w.Lines());
    const std::vector<int> tabs = platform::TabStopsFromPoints(f.TulosRichEditAll.TabStops());
    for (const platform::RichParagraph& p : rich.paragraphs) {
        EXPECT_EQ(p.tabStops, tabs);
        for (const platform::RichRun& r : p.runs) {
            EXPECT_EQ(rich.fonts[static_cast<size_t>(r.format.font)], "Liberation Mono");
            EXPECT_EQ(r.format.halfPoints, 22);
            EXPECT_TRUE(r.format.bold);
        }
    }

    // The dialog takes the sizes the RTF carries; the largest comes back from the file as chosen.
    EXPECT_EQ(w.services.fonts.sizesGiven.back(), (platform::FontSizes{1, 1638}));
    w.services.fonts.QueueFont(platform::FontSpec{.name = "Liberation Mono", .sizePt = 1638});
    f.TulosFontBTN.Click();
    w.Save("suuri.rtf");
    ASSERT_EQ(platform::LoadRtf(w.dir / "suuri.rtf", rich), platform::kRtfOk);
    ASSERT_FALSE(rich.paragraphs.empty());
    ASSERT_FALSE(rich.paragraphs[0].runs.empty());
    EXPECT_EQ(rich.paragraphs[0].runs[0].format.PointSize(), 1638.0);
}

TEST(MainWindowPrintout, ASaveThatCannotWriteNamesTheFileKeepsItWholeAndAsksNothingMore) {
    PrintoutWindow w;
    std::ofstream(w.File("kansio")) << "ei kansio";
    // Into a "folder" that is a file; over an earlier printout of either form, failing part-way.
    const struct { const char* name; bool earlier; } cases[] = {
        {"kansio/tulos.rtf", false}, {"tulos.rtf", true}, {"tulos.txt", true}};
    for (const auto& c : cases) {
        std::string before;
        if (c.earlier) {
            w.Save(c.name);
            before = ReadFile(w.dir / c.name);
            ASSERT_GT(before.size(), 1000u) << c.name;
        }
        w.services.messages.shown.clear();
        w.services.files.QueueSave(w.File(c.name));
        WithFileSizeLimit(c.earlier ? 100 : RLIM_INFINITY, [&] { w.f.TallennaTulosBTN.Click(); });
        ASSERT_EQ(w.services.messages.shown.size(), 1u) << c.name;
        EXPECT_EQ(w.services.messages.shown[0].caption, "VIRHE");
        EXPECT_NE(w.services.messages.shown[0].text.find(w.File(c.name)), std::string::npos);
        if (c.earlier) {
            EXPECT_EQ(ReadFile(w.dir / c.name), before) << c.name;
        }
    }
    EXPECT_EQ(ReadFile(w.dir / "kansio"), "ei kansio");
    // Nothing half-written is left beside them.
    EXPECT_EQ(std::distance(fs::directory_iterator(w.dir), fs::directory_iterator()), 3);
    EXPECT_TRUE(w.services.shell.opened.empty());
}

}  // namespace
