// The program shell: start files, the batch run with its exit statuses, and the interactive mode.

#include "AllocationLimit.h"
#include "UiFolder.h"

#include "platform/graphics/tests/AllocationCap.h"

#include "platform/core/tests/AsOtherUser.h"

#include "platform/core/SafeFile.h"
#include "platform/core/StringList.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"
#include "sivuri/ui/TSetupFRM.h"
#include "sivuri/ui/TZELpdfcommandsFRM.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

#include <sys/stat.h>
#include <unistd.h>

namespace {

constexpr const char* kGoodScript =
    "// raportti\n"
    "[ ==== 201 ==== ]\nPDFBeginDoc(\"tulos.pdf\";1)\nPDFTextOut(10;10;\"Hei\")\nPDFEndDoc()\n";

// The program as if installed in the folder; the arguments are kept and change nothing.
class Shell : public ::testing::Test {
protected:
    void SetUp() override {
        platform::App().SetExeName(folder.Program());
        platform::App().SetParams({"-x", "ignored"});
    }
    void TearDown() override { platform::App().SetParams({}); }
    bool Written(const char* name) const { return std::filesystem::is_regular_file(folder.Dir() / name); }

    platform::TestServices services;
    UiFolder folder;
};

TEST_F(Shell, BatchRunWritesTheDocumentAndCloses) {
    folder.Write("printout.dat", kGoodScript);
    TSetupFRM form(nullptr);
    EXPECT_EQ(form.firstArgument, "-x");
    EXPECT_EQ(form.secondArgument, "ignored");
    ASSERT_NE(form.Data(), nullptr);
    EXPECT_EQ(form.Data()->interactive, 0);
    form.Show();  // the whole job runs in the first showing
    EXPECT_EQ(form.exitStatus, TSetupFRM::kExitOk);
    EXPECT_TRUE(form.problems.empty());
    EXPECT_TRUE(Written("tulos.pdf"));
    EXPECT_EQ(form.Data(), nullptr);  // closed: the data root is gone
    EXPECT_FALSE(form.Visible());
    // Nobody sees the window of a batch run: the script text and the trace are not loaded into it.
    EXPECT_EQ(form.SetupMemo.Lines().Count(), 0);
    EXPECT_EQ(form.CommandsMemo.Lines().Count(), 0);
}

TEST_F(Shell, BatchRunsThatCannotDoTheirJobSaySoAndFail) {
    const struct {
        const char* script;  // nullptr: no printout.dat
        int status;
        bool written;
    } cases[] = {
        {nullptr, TSetupFRM::kExitNoScript, false},
        {"[ ==== 201 ==== ]\nPDFBeginDoc(\"tulos.pdf\";1)\nCall(300)\n[ ==== 300 ==== ]\nx = 1\nCall(300)\n",
         TSetupFRM::kExitRowLimit, false},
        {"[ ==== 201 ==== ]\nPDFBeginDoc(\"tulos.pdf\";1)\nPDFTextOt(1;1;\"x\")\nPDFEndDoc()\n",
         TSetupFRM::kExitScriptError, true},
        {"[ ==== 201 ==== ]\nPDFBeginDoc(\"kansio\";1)\nPDFEndDoc()\n", TSetupFRM::kExitWriteFailed, false},
        // The script itself under a document's name: refused, the script kept.
        {"[ ==== 201 ==== ]\nPDFBeginDoc(\"printout.dat\";1)\nPDFTextOut(1;1;\"x\")\nPDFEndDoc()\n",
         TSetupFRM::kExitWriteFailed, false},
        {"[ ==== 201 ==== ]\nx = 1\n", TSetupFRM::kExitNoDocument, false},
        // A script that wrote no document says so in its status, also when it passed lines over.
        {"[ ==== 201 ==== ]\nPDFTextOt(1;1;\"x\")\n", TSetupFRM::kExitNoDocument, false},
    };
    for (const auto& c : cases) {
        UiFolder f;
        platform::App().SetExeName(f.Program());
        std::filesystem::create_directories(f.Dir() / "kansio");
        if (c.script) f.Write("printout.dat", c.script);
        TSetupFRM form(nullptr);
        form.Show();
        EXPECT_EQ(form.exitStatus, c.status) << (c.script ? c.script : "no script");
        ASSERT_FALSE(form.problems.empty());
        if (c.status == TSetupFRM::kExitScriptError) {
            EXPECT_EQ(form.problems,
                      std::vector<std::string>{
                          "printout.dat, group 201, row 2: Unknown function; line: PDFTextOt(1;1;\"x\")"});
        }
        EXPECT_EQ(std::filesystem::is_regular_file(f.Dir() / "tulos.pdf"), c.written)
            << (c.script ? c.script : "no script");
        if (c.script) {
            EXPECT_EQ(UiFolder::Read(f.Path("printout.dat")), c.script);
        }
    }
}

// A document refused is named before the lines it leaves without a document, so that the first
// line a reader sees is the cause.
TEST_F(Shell, ARefusedDocumentIsNamedBeforeTheLinesItCauses) {
    folder.Write("tulos.pdf", "ei pdf\n");
    folder.Write("printout.dat", "[ ==== 201 ==== ]\nPDFBeginDoc(\"tulos.pdf\";1)\nPDFTextOut(1;1;\"x\")\nPDFEndDoc()\n");
    TSetupFRM form(nullptr);
    form.Show();
    EXPECT_EQ(form.exitStatus, TSetupFRM::kExitWriteFailed);
    ASSERT_GE(form.problems.size(), 2u);
    EXPECT_NE(form.problems[0].find("Document refused"), std::string::npos) << form.problems[0];
    EXPECT_EQ(UiFolder::Read(folder.Path("tulos.pdf")), "ei pdf\n");
}

// A document over an earlier PDF that the user may not write is refused by name with status 5,
// and the earlier PDF stays, though the folder would let anyone replace it. The run is made as a
// user without the right, since root may write any file.
TEST_F(Shell, AReadOnlyDocumentIsRefusedAndKept) {
    const std::string earlier = "%PDF-1.4 toisen k\xe4ytt\xe4j\xe4n tuloste\n";
    folder.Write("printout.dat", kGoodScript);
    folder.Write("tulos.pdf", earlier);
    ASSERT_EQ(::chmod(folder.Path("tulos.pdf").c_str(), 0444), 0);
    ASSERT_EQ(::chmod(folder.Dir().c_str(), 0777), 0);
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const int status = suite_test::AsUnprivilegedUser([&] {
        TSetupFRM form(nullptr);
        form.Show();
        for (const std::string& line : form.problems) {
            const std::string text = line + "\n";
            if (::write(told[1], text.data(), text.size()) != static_cast<ssize_t>(text.size())) return 98;
        }
        return form.exitStatus;
    });
    ::close(told[1]);
    std::string lines;
    char buffer[4096];
    for (ssize_t n; (n = ::read(told[0], buffer, sizeof buffer)) > 0;) lines.append(buffer, static_cast<std::size_t>(n));
    ::close(told[0]);
    EXPECT_EQ(status, TSetupFRM::kExitWriteFailed) << lines;
    EXPECT_NE(lines.find("Document cannot be written: " + folder.Path("tulos.pdf") + " (the file is read-only"),
              std::string::npos)
        << lines;
    EXPECT_NE(lines.find("the earlier file is unchanged"), std::string::npos) << lines;
    EXPECT_EQ(UiFolder::Read(folder.Path("tulos.pdf")), earlier);
    for (const auto& entry : std::filesystem::directory_iterator(folder.Dir()))
        EXPECT_FALSE(platform::IsTemporaryFileName(entry.path().filename().string())) << entry.path();
}

// A line of standard error quotes the script line it names; control bytes in it are shown by
// number, so that a script cannot drive the terminal that reads the lines.
TEST_F(Shell, ControlBytesOfAQuotedLineReachStandardErrorAsNumbers) {
    folder.Write("printout.dat", "[ ==== 201 ==== ]\nPDFBeginDoc(\"tulos.pdf\";1)\n"
                                 "PDFTextOut(10;10;\"\x1B]0;x\x07\x1B[2J \x81\tz\")\nPDFEndDoc()\n");
    TSetupFRM form(nullptr);
    testing::internal::CaptureStderr();
    form.Show();
    const std::string errors = testing::internal::GetCapturedStderr();
    EXPECT_EQ(form.exitStatus, TSetupFRM::kExitScriptError);
    EXPECT_NE(errors.find("<0x1B>]0;x<0x07><0x1B>[2J <0x81>\tz"), std::string::npos) << errors;
    EXPECT_EQ(errors.find('\x1B'), std::string::npos) << errors;
}

// A script or an include larger than a command file may be, in bytes or in lines, is told so at
// every way in (the print job, the setup window of a script author, an include), with the file and
// the limit, not called no text.
TEST_F(Shell, FilesTooLargeAreToldWithTheFileAndTheLimit) {
    std::string manyLines;
    manyLines.reserve(2 * (platform::StringList::kMaxLines + 1));
    for (std::size_t i = 0; i <= platform::StringList::kMaxLines; ++i) manyLines += "x\n";
    // The script that cannot be read is told in the platform's Finnish message; an include in the
    // English line that names its place.
    constexpr const char* kBytes = "Tiedosto on liian suuri (40 MB): suurin luettava on 32 MB.";
    constexpr const char* kLines = "Tiedosto on liian suuri (2 000 001 riviä): suurin luettava on 2 000 000 riviä.";
    constexpr const char* kIncludeBytes = "the file is too large (40 MB): at most 32 MB are read";
    constexpr const char* kIncludeLines = "the file is too large (2,000,001 lines): at most 2,000,000 lines are read";
    const struct {
        const char* way;
        bool author;   // the setup window of a script author, else the print job
        bool include;  // the large file is included by a good script, else it is the script
        const char* reason;
        int status;
    } cases[] = {
        {"print job, script of 40 MB", false, false, kBytes, TSetupFRM::kExitNoScript},
        {"print job, script of 2 000 001 lines", false, false, kLines, TSetupFRM::kExitNoScript},
        {"setup window, script of 40 MB", true, false, kBytes, TSetupFRM::kExitOk},
        {"setup window, script of 2 000 001 lines", true, false, kLines, TSetupFRM::kExitOk},
        {"print job, include of 40 MB", false, true, kIncludeBytes, TSetupFRM::kExitScriptError},
        {"print job, include of 2 000 001 lines", false, true, kIncludeLines, TSetupFRM::kExitScriptError},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.way);
        UiFolder f;
        platform::App().SetExeName(f.Program());
        services.messages.shown.clear();
        const std::string large = c.include ? "osa.dat" : "printout.dat";
        if (c.include) f.Write("printout.dat", std::string("[ ==== 100 ==== ]\nosa.dat;OSA\n") + kGoodScript);
        if (c.author) f.Write("XQ_user.dat", "");
        if (c.reason == kLines || c.reason == kIncludeLines) {
            f.Write(large, manyLines);
        } else {
            f.Write(large, kGoodScript);
            std::filesystem::resize_file(f.Dir() / large, std::uintmax_t{40} << 20);
        }
        TSetupFRM form(nullptr);
        form.Show();
        std::string text;
        for (const std::string& p : form.problems) text += p + "\n";
        for (const auto& m : services.messages.shown) text += m.text + "\n";
        EXPECT_NE(text.find(f.Path(large)), std::string::npos) << text;
        EXPECT_NE(text.find(c.reason), std::string::npos) << text;
        EXPECT_EQ(form.exitStatus, c.status) << text;
        if (c.author) form.Close();
    }
}

// A run stopped by the row limit keeps the documents that ended before the stop, whole; the one
// open at the stop is not written, and an older file under its name (the last print's) is kept as it was.
TEST_F(Shell, RowLimitWritesTheDocumentsEndedBeforeIt) {
    if (!HasTool("qpdf") || !HasTool("pdftotext")) GTEST_SKIP() << "qpdf or poppler-utils not installed";
    folder.Write("kesken.pdf", "%PDF-1.4 an earlier run's document\n");
    folder.Write("printout.dat",
                 "[ ==== 201 ==== ]\n"
                 "PDFBeginDoc(\"eka.pdf\";1)\nPDFTextOut(10;10;\"Ensimmainen\")\nPDFEndDoc()\n"
                 "PDFBeginDoc(\"toka.pdf\";1)\nPDFTextOut(10;10;\"Toinen\")\nPDFNewPage()\n"
                 "PDFTextOut(10;10;\"Toisen jatko\")\nPDFEndDoc()\n"
                 "PDFBeginDoc(\"kesken.pdf\";1)\nPDFTextOut(10;10;\"Kesken\")\nCall(300)\nPDFEndDoc()\n"
                 "[ ==== 300 ==== ]\nx = 1\nCall(300)\n");
    TSetupFRM form(nullptr);
    form.Show();
    EXPECT_EQ(form.exitStatus, TSetupFRM::kExitRowLimit);
    ASSERT_EQ(form.problems.size(), 2u);
    // The stop names the row it ran last: one of the endless group's two.
    EXPECT_EQ(form.problems[0].rfind("the script stopped after 3000 executed rows, the last at printout.dat, group 300, row ", 0),
              0u)
        << form.problems[0];
    EXPECT_NE(form.problems[1].find("kesken.pdf was ended: it was not written"), std::string::npos);
    EXPECT_EQ(UiFolder::Read(folder.Path("kesken.pdf")), "%PDF-1.4 an earlier run's document\n");
    const struct {
        const char* name;
        const char* text;
    } whole[] = {{"eka.pdf", "Ensimmainen"}, {"toka.pdf", "Toisen jatko"}};
    for (const auto& w : whole) {
        const std::string pdf = folder.Path(w.name);
        ASSERT_TRUE(Written(w.name)) << w.name;
        EXPECT_EQ(RunTool("qpdf --check '" + pdf + "'"), 0) << w.name;
        std::string text;
        EXPECT_EQ(RunTool("pdftotext '" + pdf + "' -", &text), 0);
        EXPECT_NE(text.find(w.text), std::string::npos) << w.name << ": " << text;
    }
}

// Memory that runs out inside a batch run, while the script runs or while its documents are drawn,
// ends the run at once: the line named, the documents ended before it written, status 8.
TEST_F(Shell, AFailureInsideEndsTheBatchRunAtItsLine) {
    const std::string before = "[ ==== 101 ==== ]\nstring s = \"x\"\n[ ==== 201 ==== ]\n"
                               "PDFBeginDoc(\"eka.pdf\";1)\nPDFTextOut(10;10;\"Eka\")\nPDFEndDoc()\n"
                               "PDFBeginDoc(\"toka.pdf\";1)\nPDFTextOut(10;10;\"Toka\")\n";
    const struct {
        const char* name;
        std::string script;
        const char* named;  // the problem that names where the run stopped
        std::size_t largest = 4 << 20;  // the largest block memory still gives
    } cases[] = {
        {"the script", before + "while(1)\n{\ns = s + s\n}\nPDFEndDoc()\n",
         "printout.dat, group 201, row 8: Run stopped: out of memory; line: s = s + s"},
        {"the drawing", before + "PDFDrawRichText(0;20;-1;-1;\"iso.rtf\";1)\nPDFEndDoc()\n",
         "printout.dat, group 201, row 6: Run stopped: out of memory; line: PDFDrawRichText(0;20;-1;-1;\"iso.rtf\";1)"},
        // A right-aligned text of 1 M characters "€" in 1 pt, ending a kilometre off the paper, all
        // of which could reach it: drawn when its document ends, its conversion for the window
        // system (3 bytes a character) no longer fits.
        {"the document's end",
         "[ ==== 101 ==== ]\nstring s = \"€\"\nint i = 0\n" + before.substr(before.find("[ ==== 201")) +
             "PDFSetFontSize(1)\nPDFSetTextAlignment(3)\nwhile(i < 20)\n{\ns = s + s\ni = i + 1\n}\n"
             "PDFTextOut(999990;30;s)\nPDFEndDoc()\n",
         "printout.dat, group 201, row 14: Run stopped: out of memory; line: PDFEndDoc()", 5 << 19},
    };
    for (const auto& c : cases) {
        UiFolder f;
        platform::App().SetExeName(f.Program());
        f.Write("printout.dat", c.script);
        f.Write("iso.rtf", "{\\rtf1 " + std::string(6 << 20, 'a') + "}");
        f.Write("toka.pdf", "%PDF-1.4 an earlier run's document\n");
        TSetupFRM form(nullptr);
        {
            AllocationLimit limit(c.largest);
            form.Show();
        }
        EXPECT_EQ(form.exitStatus, TSetupFRM::kExitFailed) << c.name;
        EXPECT_EQ(form.Data(), nullptr) << c.name << ": the run did not end";
        EXPECT_NE(std::find(form.problems.begin(), form.problems.end(), c.named), form.problems.end())
            << c.name << ": " << ::testing::PrintToString(form.problems);
        EXPECT_TRUE(std::filesystem::is_regular_file(f.Dir() / "eka.pdf")) << c.name;
        EXPECT_EQ(UiFolder::Read(f.Path("toka.pdf")), "%PDF-1.4 an earlier run's document\n") << c.name;
        for (const auto& entry : std::filesystem::directory_iterator(f.Dir()))
            EXPECT_FALSE(platform::IsTemporaryFileName(entry.path().filename().string()))
                << c.name << ": " << entry.path() << " left behind";
    }
}

// A run that would record more text for its documents than any report holds stops at that line as
// one whose memory runs out: status 8, the line named, the document ended before it written, the
// one open then neither drawn nor written (an earlier file of its name kept).
TEST_F(Shell, TextRecordedPastItsBoundEndsTheBatchRunAtItsLine) {
    folder.Write("toka.pdf", "%PDF-1.4 an earlier run's document\n");
    folder.Write("printout.dat", "[ ==== 101 ==== ]\nstring s = \"" + std::string(1000, 'x') +
                                     "\"\nint i = 0\n[ ==== 201 ==== ]\n"
                                     "PDFBeginDoc(\"eka.pdf\";1)\nPDFTextOut(10;10;\"Eka\")\nPDFEndDoc()\n"
                                     "PDFBeginDoc(\"toka.pdf\";1)\nwhile(i < 8)\n{\ns = s + s\ni = i + 1\n}\n"
                                     "while(1)\nPDFTextOut(10;10;s)\n");
    TSetupFRM form(nullptr);
    ASSERT_NE(form.Data(), nullptr);
    form.Data()->interpreter->maxRecordedTextBytes = std::size_t{1} << 20;
    form.Show();
    EXPECT_EQ(form.exitStatus, TSetupFRM::kExitFailed);
    const std::string named = "printout.dat, group 201, row 11: Run stopped: the texts recorded for the documents "
                              "would pass 1 MB in all, more than any report holds; line: PDFTextOut(10;10;s)";
    EXPECT_NE(std::find(form.problems.begin(), form.problems.end(), named), form.problems.end())
        << ::testing::PrintToString(form.problems);
    EXPECT_TRUE(Written("eka.pdf"));
    EXPECT_EQ(UiFolder::Read(folder.Path("toka.pdf")), "%PDF-1.4 an earlier run's document\n");
}

// Memory that cannot hold a picture while it is read or made ready to draw ends the batch run as
// memory running out anywhere does: status 8, the line named, the documents ended before it
// written. The picture is not called damaged, and not left out of the document without a word.
TEST_F(Shell, APictureMemoryCannotHoldEndsTheBatchRunAtItsLine) {
    if (!suite_test::UnderAllocationCap()) {
        if (!suite_test::kAllocationCapAvailable) GTEST_SKIP() << suite_test::kNoAllocationCap;
        EXPECT_EQ(suite_test::RunUnderAllocationCap(24), 0);
        return;
    }
    // 3000 x 3000 pixels need 36 MB in memory: a 24-bit file's read fails, an 8-bit file reads in
    // 9 MB and its conversion fails. (Writing a PDF takes a block of 16 MB.)
    for (const int bits : {24, 8}) {
        UiFolder f;
        platform::App().SetExeName(f.Program());
        suite_test::WriteGreyBmp(f.Path("iso.bmp"), 3000, 3000, bits);
        suite_test::WriteGreyBmp(f.Path("pieni.bmp"), 20, 20, bits);
        f.Write("printout.dat", "[ ==== 201 ==== ]\n"
                                "PDFBeginDoc(\"eka.pdf\";1)\nPDFDrawImage(10;10;\"pieni.bmp\";1)\nPDFEndDoc()\n"
                                "PDFBeginDoc(\"toka.pdf\";1)\nPDFDrawImage(10;10;\"iso.bmp\";1)\nPDFEndDoc()\n");
        TSetupFRM form(nullptr);
        form.Show();
        EXPECT_EQ(form.exitStatus, TSetupFRM::kExitFailed) << bits;
        ASSERT_FALSE(form.problems.empty()) << bits;
        EXPECT_EQ(form.problems[0], "printout.dat, group 201, row 5: Run stopped: out of memory; line: "
                                    "PDFDrawImage(10;10;\"iso.bmp\";1)")
            << bits;
        EXPECT_TRUE(std::filesystem::is_regular_file(f.Dir() / "eka.pdf")) << bits;
        EXPECT_FALSE(std::filesystem::exists(f.Dir() / "toka.pdf")) << bits;
    }
}

// A script author whose run runs out of memory is told so, and the program goes on.
TEST_F(Shell, AFailureInsideIsToldToTheScriptAuthor) {
    folder.Write("printout.dat", "[ ==== 101 ==== ]\nstring s = \"x\"\n[ ==== 201 ==== ]\n"
                                 "while(1)\n{\ns = s + s\n}\n");
    folder.Write("XQ_user.dat", "");
    TSetupFRM form(nullptr);
    form.Show();
    {
        AllocationLimit limit(8 << 20);
        form.RunCommandsBTN.Click();
    }
    ASSERT_EQ(services.messages.shown.size(), 1u);
    const std::string stopped = "printout.dat, group 201, row 3: Run stopped: out of memory; line: s = s + s";
    EXPECT_NE(services.messages.shown[0].text.find(stopped), std::string::npos) << services.messages.shown[0].text;
    // The stopped run leaves nothing behind: the text it kept doubling is gone from the variables
    // and from the trace, whose lines are cut as row lines are; the trace shows in the window.
    const std::vector<std::string> trace = form.CommandsMemo.Lines().ToVector();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "ERROR: " + stopped), trace.end());
    for (const std::string& line : trace) EXPECT_LE(line.size(), 203u);
    EXPECT_EQ(form.Data()->interpreter->variables.ValueText(0), "\"x\"");
    EXPECT_TRUE(form.Visible());
    form.LoadDataBTN.Click();
    EXPECT_EQ(form.SetupMemo.Lines().Count(), 7);
    form.QuitBTN.Click();
    EXPECT_EQ(form.Data(), nullptr);
}

// A run stopped in the setup window by memory running out leaves nothing of its own behind: with
// memory as full as the run left it, "Create PDF printout" writes the document the run ended
// before the stop, and only the one cut off is left unwritten.
TEST_F(Shell, ARunStoppedInTheSetupWindowLeavesNothingBehind) {
    folder.Write("printout.dat", "[ ==== 101 ==== ]\nstring s = \"x\"\nint i = 0\n[ ==== 201 ==== ]\n"
                                 "PDFBeginDoc(\"eka.pdf\";1)\nPDFTextOut(10;10;\"Eka\")\nPDFEndDoc()\n"
                                 "PDFBeginDoc(\"toka.pdf\";1)\nPDFTextOut(10;10;\"Toka\")\n"
                                 "while(i < 40)\n{\ns = s + s\ni = i + 1\n}\nPDFTextOut(10;20;s)\nPDFEndDoc()\n");
    folder.Write("XQ_user.dat", "");
    // The last print's document of the cut one's name is the user's: it stays as it was.
    const std::string earlier = "%PDF-1.4\nedellinen tuloste\n";
    folder.Write("toka.pdf", earlier);
    TSetupFRM form(nullptr);
    form.Show();
    AllocationLimit full(std::numeric_limits<std::size_t>::max(), std::size_t{48} << 20);
    form.RunCommandsBTN.Click();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("Run stopped: out of memory; line: s = s + s"), std::string::npos)
        << services.messages.shown[0].text;
    EXPECT_EQ(form.Data()->interpreter->variables.ValueText(0), "\"x\"");
    services.messages.shown.clear();
    services.modal.Script<TZELpdfcommandsFRM>([](TZELpdfcommandsFRM& w) { w.Button2.Click(); });
    form.Button1.Click();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, TZELpdfcommandsFRM::CutDocumentText(folder.Path("toka.pdf")) + "\n");
    EXPECT_TRUE(platform::BeginsAsPdf(folder.Path("eka.pdf")));
    EXPECT_EQ(suite_test::ScratchFolder::Read(folder.Path("toka.pdf")), earlier);
    form.Close();
}

TEST_F(Shell, InteractiveModeWaitsAndRunsOnRequest) {
    folder.Write("printout.dat", kGoodScript);
    folder.Write("XQ_user.dat", "");
    TSetupFRM form(nullptr);
    ASSERT_EQ(form.Data()->interactive, 1);
    form.Show();
    EXPECT_TRUE(form.Visible());
    EXPECT_FALSE(Written("tulos.pdf"));
    form.RunCommandsBTN.Click();
    form.RunCommandsBTN.Click();  // the lists keep what the first run recorded
    EXPECT_EQ(form.Data()->interpreter->pdfCommands.count, 6);
    services.modal.Script<TZELpdfcommandsFRM>([](TZELpdfcommandsFRM& w) {
        w.Button1.Click();
        EXPECT_EQ(w.CommandsMemo.Lines().Count(), 6);
        w.Button2.Click();  // "Create PDF printout": render, then close
    });
    form.Button1.Click();
    EXPECT_EQ(services.modal.shown.size(), 1u);
    EXPECT_TRUE(Written("tulos.pdf"));
    // The setup shows the loaded lines (comments gone), the commands page the trace.
    EXPECT_EQ(form.SetupMemo.Lines().Get(0), "[ ==== 201 ==== ]");
    EXPECT_TRUE(form.SetupMemo.ReadOnly());  // a run reads the file, not what is typed here
    EXPECT_EQ(form.CommandsMemo.Lines().Get(0), "[ ==== 101 ==== ]");
    EXPECT_EQ(form.CommandsMemo.Lines().Get(1), "DEBUGGER STARTED\tCommand group = 201");
    form.LoadDataBTN.Click();
    EXPECT_EQ(form.SetupMemo.Lines().Count(), 4);
    form.QuitBTN.Click();
    EXPECT_EQ(form.Data(), nullptr);
}

TEST_F(Shell, InteractiveRenderFailuresAreShown) {
    std::filesystem::create_directories(folder.Dir() / "kansio");
    folder.Write(
        "printout.dat",
        "[ ==== 201 ==== ]\nPDFBeginDoc(\"kansio\";1)\nPDFDrawImage(0;0;\"puuttuu.bmp\";1)\nPDFEndDoc()\n");
    folder.Write("XQ_user.dat", "");
    TSetupFRM form(nullptr);
    form.Show();
    form.RunCommandsBTN.Click();
    services.modal.Script<TZELpdfcommandsFRM>([](TZELpdfcommandsFRM& w) { w.RunCommandsBTN.Click(); });
    form.Button1.Click();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    // A failed write: the file and that a folder has its name.
    EXPECT_NE(services.messages.shown[0].text.find("Document cannot be written: " + folder.Path("kansio") +
                                                   " (a folder has that name)"),
              std::string::npos)
        << services.messages.shown[0].text;
    // The picture that had no document to go to is named in the box and, by its row, in the trace.
    const std::string missing =
        "printout.dat, group 201, row 2: Drawn while no document is open (the last PDFBeginDoc was refused): it "
        "is in no PDF; line: PDFDrawImage(0;0;\"puuttuu.bmp\";1)";
    EXPECT_NE(services.messages.shown[0].text.find(missing), std::string::npos)
        << services.messages.shown[0].text;
    const std::vector<std::string> trace = form.CommandsMemo.Lines().ToVector();
    EXPECT_NE(std::find(trace.begin(), trace.end(), "ERROR: " + missing), trace.end());
    form.Close();
}

// A run cut at the row limit in the setup window says so at once, and again first when its
// documents are drawn: the document it never began is explained by the cut.
TEST_F(Shell, InteractiveRunCutAtTheRowLimitIsTold) {
    folder.Write("printout.dat", "[ ==== 201 ==== ]\nCall(300)\nPDFBeginDoc(\"ok.pdf\";1)\nPDFEndDoc()\n"
                                 "[ ==== 300 ==== ]\nPDFTextOut(10;10;\"ennen\")\nCall(300)\n");
    folder.Write("XQ_user.dat", "");
    TSetupFRM form(nullptr);
    form.Show();
    form.RunCommandsBTN.Click();
    const std::string cut = "the script stopped after 3000 executed rows, the last at printout.dat, group 300, row ";
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text.rfind("The script run stopped before its end:\n" + cut, 0), 0u)
        << services.messages.shown[0].text;
    services.messages.shown.clear();
    services.modal.Script<TZELpdfcommandsFRM>([](TZELpdfcommandsFRM& w) { w.Button2.Click(); });
    form.Button1.Click();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text.rfind(cut, 0), 0u) << services.messages.shown[0].text.substr(0, 300);
    EXPECT_NE(services.messages.shown[0].text.find("; the rows after it were not run\n"), std::string::npos);
    EXPECT_FALSE(Written("ok.pdf"));
    form.Close();
}

TEST_F(Shell, MissingScriptInInteractiveMode) {
    folder.Write("XQ_user.dat", "");
    TSetupFRM form(nullptr);
    form.Show();
    EXPECT_EQ(form.SetupMemo.Lines().Count(), 0);
    // The author is told which script is missing; the window waits.
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find(folder.Path("printout.dat")), std::string::npos);
    EXPECT_NE(services.messages.shown[0].text.find("Tiedostoa ei ole"), std::string::npos) << services.messages.shown[0].text;
    EXPECT_TRUE(form.Visible());
    form.RunCommandsBTN.Click();
    EXPECT_EQ(form.CommandsMemo.Lines().ToVector(),
              (std::vector<std::string>{"[ ==== 101 ==== ]", "DEBUGGER STARTED\tCommand group = 201",
                                        "DEBUGGER END"}));
    EXPECT_EQ(form.exitStatus, TSetupFRM::kExitOk);  // nothing is reported in interactive mode
    form.Close();
}

TEST(KAIKKI_data, StartFilesAreLookedForBesideTheProgram) {
    UiFolder f;
    f.Write("printout.dat", kGoodScript);
    KAIKKI_data data(f.Program());
    EXPECT_EQ(data.startFile, KAIKKI_data::kStartFileLoaded);
    EXPECT_EQ(data.interactive, 0);
    EXPECT_EQ(data.interpreter->fileCount, 1);

    KAIKKI_data bare("Previewer");  // no folder: neither file is looked for
    EXPECT_EQ(bare.startFile, KAIKKI_data::kNoStartFile);
    EXPECT_EQ(bare.interpreter->fileCount, 0);
}

}  // namespace

