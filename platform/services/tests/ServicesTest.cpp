// The seams: filter translation, the scripted doubles' rules and the help fallback.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileDialog>
#include <QTimer>
#include <unistd.h>

#include "platform/core/Patience.h"
#include "platform/core/SafeFile.h"
#include "platform/core/tests/TestFiles.h"
#include "platform/services/QtServices.h"
#include "platform/services/ScriptedServices.h"
#include "platform/services/Services.h"
#include "platform/services/TestServices.h"

namespace platform {
namespace {

TEST(FileFilter, TranslatesPairsAndDropsAnIncompleteTail) {
    struct Case { const char* in; const char* out; };
    const Case cases[] = {
        {"Projektit|*.lam", "Projektit (*.lam)"},
        {"Tekstit|*.txt;*.csv|Kaikki|*.*", "Tekstit (*.txt *.csv);;Kaikki (*.*)"},
        {"Rikki|*.a|Yksin", "Rikki (*.a)"},
        {"Projektit (*.lam)|*.lam|Kaikki (*.txt)|*.*", "Projektit (*.lam);;Kaikki (*.txt) (*.*)"},
        {"", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(ToQtFilter(c.in), c.out) << c.in;
}

struct Recorder {
    std::vector<std::string> calls;
    UnscriptedHandler Handler() {
        return [this](const std::string& what) { calls.push_back(what); };
    }
};

TEST(ScriptedMessages, OkBoxesPassQuestionsNeedAnswers) {
    Recorder r;
    ScriptedMessages m(r.Handler());
    EXPECT_EQ(m.Show("Tallennettu", "HUOMIO", MessageButtons::Ok, MessageIcon::Information), AnswerOk);
    m.QueueAnswer(AnswerYes);
    EXPECT_EQ(m.Show("Poistetaanko?", "HUOMIO", MessageButtons::YesNo, MessageIcon::Question), AnswerYes);
    EXPECT_TRUE(r.calls.empty());
    // No answer left: the test fails at once, naming the question, and the code sees "No".
    EXPECT_EQ(m.Show("Lopetetaanko?", "LOPETUS", MessageButtons::YesNo, MessageIcon::Question), AnswerNo);
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_NE(r.calls[0].find("Lopetetaanko?"), std::string::npos);
    ASSERT_EQ(m.shown.size(), 3u);
    EXPECT_EQ(m.shown[1].caption, "HUOMIO");
}

TEST(ScriptedFileDialogs, AnswersInOrderAndRecordsRequests) {
    Recorder r;
    ScriptedFileDialogs f(r.Handler());
    f.QueueOpen("/tmp/a.lam", 2);
    f.QueueCancel();
    FileDialogRequest req{.title = "Avaa", .filter = "A|*.lam|B|*.*", .fileName = "x"};
    EXPECT_TRUE(f.Open(req));
    EXPECT_EQ(req.fileName, "/tmp/a.lam");
    EXPECT_EQ(req.filterIndex, 2);
    EXPECT_FALSE(f.Save(req));
    EXPECT_FALSE(f.Open(req));
    EXPECT_EQ(r.calls.size(), 1u);
    EXPECT_EQ(f.requests.size(), 3u);
    EXPECT_EQ(f.requests[0].title, "Avaa");
}

struct FakeForm : ModalTarget {
    int result = 0;
    bool closed = false;
    std::string ModalClassName() const override { return ClassNameOf(typeid(*this)); }
    std::string ModalCaption() const override { return "Kerrosten lisäys"; }
    int RunModalLoop() override { return result; }
    int CurrentModalResult() const override { return result; }
    void CloseModal() override {
        closed = true;
        result = 2;
    }
};

TEST(ScriptedModal, RunsTheScriptOfTheClassAndClosesWhatItLeavesOpen) {
    Recorder r;
    ScriptedModal modal(r.Handler());
    modal.Script<FakeForm>([](FakeForm& f) { f.result = 1; });
    FakeForm f;
    EXPECT_EQ(modal.Run(f), 1);
    EXPECT_FALSE(f.closed);
    modal.Script<FakeForm>([](FakeForm&) {});
    FakeForm g;
    EXPECT_EQ(modal.Run(g), 2);
    EXPECT_TRUE(g.closed);
    EXPECT_TRUE(r.calls.empty());
    EXPECT_EQ(modal.shown, (std::vector<std::string>{"FakeForm", "FakeForm"}));
}

TEST(ScriptedModal, UnscriptedFormFailsWithClassAndCaption) {
    Recorder r;
    ScriptedModal modal(r.Handler());
    FakeForm f;
    EXPECT_EQ(modal.Run(f), 2);
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_NE(r.calls[0].find("FakeForm"), std::string::npos);
    EXPECT_NE(r.calls[0].find("Kerrosten lisäys"), std::string::npos);
}

TEST(ScriptedFontDialog, AnswersInOrderAndACancelKeepsTheFont) {
    Recorder r;
    ScriptedFontDialog dialog(r.Handler());
    FontSpec chosen{.name = "Courier New", .sizePt = 10.0, .bold = true};
    dialog.QueueFont(chosen);
    dialog.QueueCancel();
    FontSpec font;
    const FontSizes sizes{1, 72};
    EXPECT_TRUE(dialog.Choose(font, sizes));
    EXPECT_EQ(font, chosen);
    EXPECT_FALSE(dialog.Choose(font, sizes));
    EXPECT_EQ(font, chosen);
    EXPECT_TRUE(r.calls.empty());
    // Unscripted: reported with the font it started from, answered as cancelled.
    EXPECT_FALSE(dialog.Choose(font, sizes));
    ASSERT_EQ(r.calls.size(), 1u);
    EXPECT_NE(r.calls[0].find("Courier New"), std::string::npos);
    ASSERT_EQ(dialog.shownWith.size(), 3u);
    EXPECT_EQ(dialog.shownWith[0], FontSpec{});
    EXPECT_EQ(dialog.shownWith[1], chosen);
}

TEST(TypeName, DropsNamespaces) {
    EXPECT_EQ(ClassNameOf(typeid(FakeForm)), "FakeForm");
    EXPECT_EQ(ClassNameOf(typeid(ScriptedModal)), "ScriptedModal");
}

TEST(Help, OpensThePdfManualOrSaysItIsMissing) {
    TestServices services;
    const auto pdf = std::filesystem::temp_directory_path() / "services_test_manual.pdf";
    std::ofstream(pdf) << "%PDF-1.4\n";
    PdfHelp help;
    help.SetManual(pdf.string());
    EXPECT_TRUE(help.Context(120));
    ASSERT_EQ(services.shell.opened.size(), 1u);
    EXPECT_EQ(services.shell.opened[0], pdf.string());
    std::filesystem::remove(pdf);
    EXPECT_FALSE(help.Contents());
    EXPECT_EQ(services.shell.opened.size(), 1u);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, "Ohje ei ole käytettävissä.\n" + ReadFailureMessage(pdf.string()));
    EXPECT_NE(services.messages.shown[0].text.find("Tiedostoa ei ole."), std::string::npos);

    // A manual that is there but cannot be shown: the shell tells that, help adds nothing.
    std::ofstream(pdf) << "%PDF-1.4\n";
    services.shell.succeed = false;
    EXPECT_FALSE(help.Contents());
    EXPECT_EQ(services.shell.opened.size(), 2u);
    EXPECT_EQ(services.messages.shown.size(), 1u);
    std::filesystem::remove(pdf);
}

// Every program's help goes through one routine: a PDF that is there opens, an old help file opens
// the PDF of its name at its context with the program's manual put back, and a document that is
// missing or no PDF is named with the reason.
TEST(Help, DocumentsOpenOrAreNamedWithTheReason) {
    TestServices services;
    suite_test::ScratchFolder folder("services_test_help");
    const std::string pdf = folder.Write("lahteet.pdf", "%PDF-1.4\n");
    const std::string text = folder.Write("lahteet.txt", "teksti\n");
    services.help.SetManual("ohjelma.pdf");

    EXPECT_TRUE(OpenHelpDocument(pdf));
    EXPECT_EQ(services.shell.opened, std::vector<std::string>{pdf});
    EXPECT_TRUE(OpenHelpDocument(folder.File("lahteet.hlp"), 12));
    ASSERT_EQ(services.help.requests.size(), 1u);
    EXPECT_EQ(services.help.requests[0].context, 12);
    EXPECT_EQ(services.help.requests[0].manual, folder.File("lahteet.pdf"));
    EXPECT_EQ(services.help.Manual(), "ohjelma.pdf");
    EXPECT_TRUE(services.messages.shown.empty());

    const std::pair<std::string, std::string> named[] = {
        {folder.File("puuttuu.pdf"), "Tiedostoa ei ole."},
        {text, "Ohjeen pit\xe4\xe4 olla PDF-tiedosto."},
        {folder.Dir().string(), "kansio"},
    };
    for (const auto& [path, reason] : named) {
        SCOPED_TRACE(path);
        services.messages.shown.clear();
        EXPECT_FALSE(OpenHelpDocument(path));
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_NE(services.messages.shown[0].text.find(path + "\n\n"), std::string::npos) << services.messages.shown[0].text;
        EXPECT_NE(services.messages.shown[0].text.find(reason), std::string::npos) << services.messages.shown[0].text;
    }
    EXPECT_EQ(services.shell.opened.size(), 1u);
}

// A program that could not be started is named with why: missing, a folder, not a program.
TEST(Shell, AProgramThatDoesNotStartIsNamedWithTheReason) {
    suite_test::ScratchFolder folder("services_test_start");
    const std::string plain = folder.Write("ohjelma", "ei ohjelma");
    const std::string runnable = folder.Write("ajettava", "#!/bin/sh\n");
    std::filesystem::permissions(runnable, std::filesystem::perms::owner_all);
    const std::pair<std::string, std::string> cases[] = {
        {folder.File("puuttuu"), "Tiedostoa ei ole."},
        {folder.Dir().string(), "kansio"},
        {plain, "Tiedosto ei ole k\xe4ynnistett\xe4v\xe4 ohjelma."},
        {runnable, "Ohjelma ei k\xe4ynnistynyt."},
    };
    for (const auto& [program, reason] : cases) {
        const std::string message = StartFailureMessage(program);
        EXPECT_EQ(message.find("Ohjelmaa ei voitu k\xe4ynnist\xe4\xe4:\n" + program + "\n\n"), 0u) << message;
        EXPECT_NE(message.find(reason), std::string::npos) << message;
    }
}

// The save dialog asks before it replaces a file unless its caller says otherwise.
// The file list reads the start of a file only where there is something to read: a file that
// reports no size may never end (/proc/kmsg), and the dialog would wait on it for good.
TEST(FileDialog, TellsTypesByContentOnlyForFilesWithContent) {
    suite_test::ScratchFolder folder("services_test_types");
    const auto info = [](const std::string& path) { return QFileInfo(QString::fromStdString(path)); };
    EXPECT_EQ(FileListTypeMatch(info(folder.Write("tyhja", ""))), QMimeDatabase::MatchExtension);
    EXPECT_EQ(FileListTypeMatch(info(folder.Write("teksti", "[ ==== 101 ==== ]\n"))), QMimeDatabase::MatchDefault);
    EXPECT_EQ(FileListTypeMatch(info(folder.Dir().string())), QMimeDatabase::MatchExtension);
}

TEST(FileDialog, AsksBeforeReplacingByDefault) {
    QFileDialog dialog;
    ConfigureFileDialog(dialog, FileDialogRequest{}, true);
    EXPECT_FALSE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
    FileDialogRequest ownFile;
    ownFile.overwritePrompt = false;
    ConfigureFileDialog(dialog, ownFile, true);
    EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
}

// The desktop's opener is a stand-in xdg-open on PATH that writes down its argument and ends with
// the status a test gives it.
class DocumentOpener : public ::testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("services_test_opener_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_ / "bin");
        document_ = (dir_ / "raportti.pdf").string();
        std::ofstream(document_) << "%PDF-1.4\n";
        oldPath_ = qgetenv("PATH");
        qputenv("PATH", (dir_ / "bin").string().c_str());
    }
    void TearDown() override {
        qputenv("PATH", oldPath_);
        std::filesystem::remove_all(dir_);
    }
    void InstallOpener(int status) {
        const auto opener = dir_ / "bin" / "xdg-open";
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > '" << (dir_ / "opened").string() << "'\nexit "
                              << status << "\n";
        std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    }
    std::string Opened() const {
        std::ifstream in(dir_ / "opened");
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    // Lets the opener end and its report arrive, as a program does when it ends.
    static void Finish() {
        WaitForDocumentOpeners(20000);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    std::filesystem::path dir_;
    std::string document_;
    QByteArray oldPath_;
};

TEST_F(DocumentOpener, HandsTheFileToTheDesktopAndTellsEveryFailureWithItsPath) {
    TestServices services;
    QtShell shell(true);
    struct Case {
        const char* what;
        int opener;  // exit status of xdg-open; -1: no xdg-open on PATH
        bool missingFile;
        bool answer;
        const char* told;  // part of the message, empty: none
    };
    const Case cases[] = {
        {"the opener shows it", 0, false, true, ""},
        {"no viewer for the type", 3, false, true, "ei ole ohjelmaa"},
        {"the opener fails otherwise", 4, false, true, "virheeseen 4"},
        {"no opener installed", -1, false, false, "xdg-open ei löydy"},
        {"the file is gone", 0, true, false, "tiedostoa ei ole"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::filesystem::remove(dir_ / "bin" / "xdg-open");
        std::filesystem::remove(dir_ / "opened");
        if (c.opener >= 0) InstallOpener(c.opener);
        const std::string path = c.missingFile ? (dir_ / "poistettu.pdf").string() : document_;
        services.messages.shown.clear();
        EXPECT_EQ(shell.OpenDocument(path), c.answer);
        Finish();
        if (c.answer) {
            EXPECT_EQ(Opened(), path);
        }
        if (*c.told == 0) {
            EXPECT_TRUE(services.messages.shown.empty());
        } else {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_NE(services.messages.shown[0].text.find(path), std::string::npos);
            EXPECT_NE(services.messages.shown[0].text.find(c.told), std::string::npos) << services.messages.shown[0].text;
            EXPECT_EQ(services.messages.shown[0].icon, MessageIcon::Error);
        }
    }
}

TEST_F(DocumentOpener, OpensNothingWhereNobodySeesTheWindows) {
    TestServices services;
    InstallOpener(0);
    EXPECT_FALSE(QtShell().OpenDocument(document_));
    Finish();
    EXPECT_FALSE(std::filesystem::exists(dir_ / "opened"));
    EXPECT_TRUE(services.messages.shown.empty());
}

// A watched program's end reaches the caller with its status and what it wrote on standard error,
// so that a caller can tell the user what a program running on its own could not do.
TEST(WatchedProgram, ReportsStatusAndStandardError) {
    struct Case {
        const char* script;
        int status;
        std::string errors;
    };
    const Case cases[] = {
        {"exit 0", 0, ""},
        {"echo 'rivi 7: tuntematon' >&2; echo ohi; exit 4", 4, "rivi 7: tuntematon\n"},
        {"kill -9 $$", -1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        // The report of the end quits the event loop that waits for it; only a report that never
        // comes waits the time of a busy machine (Patience), and fails.
        struct End {
            bool ended = false;
            int status = 99;
            std::string errors;
            QEventLoop loop;
        };
        const auto end = std::make_shared<End>();
        ASSERT_TRUE(QtShell().StartWatchedProgram("/bin/sh", {"-c", c.script}, "", [end](int s, const std::string& e) {
            end->ended = true;
            end->status = s;
            end->errors = e;
            end->loop.quit();
        }));
        Patience patience(10000);
        QTimer giveUp;
        QObject::connect(&giveUp, &QTimer::timeout, &end->loop, [&] {
            if (patience.Over()) end->loop.quit();
        });
        giveUp.start(100);
        if (!end->ended) end->loop.exec();
        ASSERT_TRUE(end->ended) << "the program's end was not reported";
        EXPECT_EQ(end->status, c.status);
        EXPECT_EQ(end->errors, c.errors);
    }
}

TEST(Registry, TestServicesReplaceAndRestore) {
    ClockService* before = &Services().Clock();
    {
        TestServices services;
        services.clock.today = Date{2026, 12, 14};
        EXPECT_EQ(Services().Clock().Today().day, 14);
        Services().Shell().StartProgram("/opt/x/Previewer", {"a b", "; rm"}, "/opt/x");
        ASSERT_EQ(services.shell.started.size(), 1u);
        EXPECT_EQ(services.shell.started[0].arguments[1], "; rm");
    }
    EXPECT_EQ(&Services().Clock(), before);
    FontDialogService* fontsBefore = &Services().FontDialog();
    {
        TestServices services;
        services.fonts.QueueFont(FontSpec{.name = "Arial"});
        FontSpec font;
        EXPECT_TRUE(Services().FontDialog().Choose(font, FontSizes{1, 72}));
        EXPECT_EQ(font.name, "Arial");
    }
    EXPECT_EQ(&Services().FontDialog(), fontsBefore);
}

TEST(RecordingPrinter, DrawsEveryPageAtA4Size) {
    Recorder r;
    RecordingPrinter printer(r.Handler());
    int calls = 0;
    EXPECT_TRUE(printer.Print("Raportti", 2, [&](PrintPage& p) {
        ++calls;
        EXPECT_EQ(p.number, calls);
        EXPECT_NE(p.surface, nullptr);
    }));
    EXPECT_EQ(calls, 2);
    ASSERT_EQ(printer.pages.size(), 2u);
    EXPECT_EQ(printer.pages[0].width, 794);
    EXPECT_FALSE(printer.Choose());
    EXPECT_EQ(r.calls.size(), 1u);
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(RealServicesDeathTest, DialogsWithoutADisplayStopAtOnce) {
    ASSERT_TRUE(NoPersonCanAnswer()) << "the tests run offscreen";
    EXPECT_DEATH(QtMessages().Show("Poistetaanko?", "HUOMIO", MessageButtons::YesNo, MessageIcon::Question),
                 "Poistetaanko");
    FileDialogRequest r{.title = "Avaa projekti"};
    EXPECT_DEATH(QtFileDialogs().Open(r), "Avaa projekti");
    FontSpec font{.name = "Liberation Mono"};
    EXPECT_DEATH(QtFontDialog().Choose(font, FontSizes{1, 72}), "font dialog.*Liberation Mono");
}

}  // namespace
}  // namespace platform
