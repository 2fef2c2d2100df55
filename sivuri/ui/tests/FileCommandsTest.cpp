// Every file the report program reads or writes, in one table: the report script and the command
// files it includes, the pictures and rich texts it draws, the marker of the mode for script
// authors, and the PDF documents it writes (in a batch run and from the PDF command window). Each
// write is tried into a folder that is a file, on a read-only disk, on a full disk and over a
// read-only PDF; each read on a missing, empty, cut and binary file and on a folder. The user
// (standard error in a batch run, a message box for a script author) must be told which file and
// what is wrong, an earlier PDF must stay byte for byte, and no temporary file may be left.
//
// A row holds its command as a suite_test::FileCommand; scripts/check-file-commands.sh fails when a
// file call of the program is run by no row's command. The "<source>:<function>" strings of a row
// name, for the reader, what its command reaches.

#include "UiFolder.h"

#include "platform/core/tests/FileFaults.h"
#include "platform/graphics/Bitmap.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"
#include "platform/ui/tests/FileCommand.h"
#include "sivuri/ui/BatchMessages.h"
#include "sivuri/ui/TSetupFRM.h"
#include "sivuri/ui/TZELpdfcommandsFRM.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// A namespace of its own: the tests of this folder are compiled together.
namespace sivuri_file_commands {
namespace {

namespace fs = std::filesystem;
using suite_test::ReadFault;
using suite_test::WriteFault;

const std::string kEarlierPdf = "%PDF-1.4 the document of an earlier run\n";

// The good files of a print job. A cut script or include ends inside a long text line, so that
// what is left of it is a line that cannot be run.
std::string MainScript(const std::string& pdf) {
    return "[ ==== 100 ==== ]\nosa.dat;OSA\n"
           "[ ==== 201 ==== ]\nPDFBeginDoc(\"" + pdf + "\";1)\n"
           "PDFTextOut(10;20;\"" + std::string(260, 'x') + "\")\n"
           "OSA.Call(10)\nPDFDrawImage(10;30;\"kuva.bmp\")\nPDFDrawRichText(10;60;-1;-1;\"teksti.rtf\")\nPDFEndDoc()\n";
}
const std::string kInclude = "[ ==== 10 ==== ]\nPDFTextOut(10;40;\"" + std::string(120, 'y') + "\")\nz = 1\n";
const std::string kRichText = "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Raportin teksti, joka jatkuu "
                              "pitk\\'e4\\'e4n kappaleena.\\par Toinen kappale.\\par}";
std::string Picture() { return platform::Bitmap(60, 40, 24).ToBmpBytes(); }

// What the user was told: the lines of a batch run, or the message boxes of a script author.
struct Told {
    std::string text;
    int status = 0;
};

// A program folder with every file of the job whole and the scripted services.
class Job {
public:
    Job() {
        platform::App().SetExeName(folder.Program());
        folder.Write("printout.dat", MainScript("tulos.pdf"));
        folder.Write("osa.dat", kInclude);
        suite_test::WriteBytes(folder.Dir() / "kuva.bmp", Picture());
        folder.Write("teksti.rtf", kRichText);
        suite_test::WriteBytes(folder.Dir() / "tulos.pdf", kEarlierPdf);
    }

    Told Batch() {
        TSetupFRM form(nullptr);
        form.Show();
        Told told;
        for (const std::string& p : form.problems) told.text += p + "\n";
        told.status = form.exitStatus;
        return told;
    }

    // "Run commands", then "Show PDF commands" and one of its buttons that write the documents, as a
    // script author.
    Told Interactive(platform::Button TZELpdfcommandsFRM::*render) {
        suite_test::WriteBytes(folder.Dir() / KAIKKI_data::kInteractiveMarker, "");
        TSetupFRM form(nullptr);
        form.Show();
        form.RunCommandsBTN.Click();
        services.modal.Script<TZELpdfcommandsFRM>([render](TZELpdfcommandsFRM& w) { (w.*render).Click(); });
        form.Button1.Click();
        Told told;
        for (const auto& m : services.messages.shown) told.text += m.text + "\n";
        form.Close();
        return told;
    }

    platform::TestServices services;
    UiFolder folder;
};

struct ReadRow {
    const char* command;
    std::vector<const char*> sites;
    const char* file;
    std::function<std::string()> goodBytes;
    // Words of what is wrong, for a missing, empty, cut, binary file and a folder.
    std::vector<const char*> words;
    int status;  // of the batch run when the file could not be read whole
    // The command: a print job's run.
    suite_test::FileCommand<Told(Job&)> run = [](Job& job) { return job.Batch(); };
};

const ReadRow kReads[] = {
    {"Start-up: the report script printout.dat",
     {"sivuri/ui/KAIKKI_data.cpp:KAIKKI_data::LoadStartFiles", "sivuri/script/ZELtulkki.cpp:ZELtulkki::AddFile",
      "sivuri/script/ZELtulkki.cpp:ZELtulkki::LoadMainFile", "sivuri/script/CalcCmdsCSV.cpp:CalcCmdsCSV::Load",
      "sivuri/ui/TSetupFRM.cpp:TSetupFRM::FormShow", "sivuri/ui/TSetupFRM.cpp:TSetupFRM::StartFileProblem[abi:cxx11]",
      "sivuri/script/ZELtulkki.cpp:ZELtulkki::TooLargeReason"},
     "printout.dat",
     [] { return MainScript("tulos.pdf"); },
     {"Tiedostoa ei ole", "Tiedosto on tyhj", "Closing bracket missing", "ei ole tekstitiedosto", "kansio"},
     TSetupFRM::kExitNoScript},
    {"Start-up: a command file the script includes (group 100)",
     {"sivuri/script/ZELtulkki.cpp:ZELtulkki::LoadMainFile", "sivuri/script/ZELtulkki.cpp:ZELtulkki::AddFile",
      "sivuri/script/CalcCmdsCSV.cpp:CalcCmdsCSV::Load", "sivuri/script/ZELtulkki.cpp:ZELtulkki::InIncludeChain",
      "sivuri/script/ZELtulkki.cpp:Canonical"},
     "osa.dat",
     [] { return kInclude; },
     {"no such file", "the file is empty", "Closing bracket missing", "not a text file", "folder"},
     TSetupFRM::kExitScriptError},
    {"PDFDrawImage: a picture",
     {"sivuri/ui/PdfCommandPlayer.cpp:PdfCommandPlayer::DrawPicture", "sivuri/ui/PdfCommandPlayer.cpp:Unreadable"},
     "kuva.bmp",
     Picture,
     {"Picture file missing", "the file is empty", "its pixels are missing", "not a picture", "folder"},
     TSetupFRM::kExitScriptError},
    {"PDFDrawRichText: a rich-text file",
     {"sivuri/ui/PdfCommandPlayer.cpp:PdfCommandPlayer::DrawRichTextFile", "sivuri/ui/PdfCommandPlayer.cpp:HoldsNul"},
     "teksti.rtf",
     [] { return kRichText; },
     {"Rich-text file missing", "the file is empty", "damaged", "not rich text", "folder"},
     TSetupFRM::kExitScriptError},
};

int Index(ReadFault f) {
    switch (f) {
        case ReadFault::Missing: return 0;
        case ReadFault::Empty: return 1;
        case ReadFault::Cut: return 2;
        case ReadFault::Binary: return 3;
        case ReadFault::Folder: return 4;
    }
    return 0;
}

TEST(FileCommands, EveryReadOfAFileThatCannotBeReadIsToldWithTheFileAndWhy) {
    for (const ReadRow& row : kReads) {
        for (ReadFault fault : suite_test::kReadFaults) {
            SCOPED_TRACE(std::string(row.command) + ", " + suite_test::Name(fault));
            Job job;
            const std::string path = suite_test::MakeReadFault(fault, job.folder.Dir(), row.file, row.goodBytes());
            const Told told = row.run(job);
            // A line of the script is named by its file's name; a file by its whole path.
            const bool line = fault == ReadFault::Cut;
            EXPECT_NE(told.text.find(line ? std::string(row.file) : path), std::string::npos) << told.text;
            EXPECT_NE(told.text.find(row.words[static_cast<std::size_t>(Index(fault))]), std::string::npos)
                << told.text;
            const int status = fault == ReadFault::Cut ? TSetupFRM::kExitScriptError : row.status;
            EXPECT_EQ(told.status, status) << told.text;
            EXPECT_TRUE(suite_test::TemporaryFilesIn(job.folder.Dir()).empty());
            // A script that cannot be read writes no document over the earlier one; a script author
            // is told in a message box, a missing script too.
            if (row.status == TSetupFRM::kExitNoScript && fault != ReadFault::Cut) {
                EXPECT_EQ(suite_test::ReadBytes(job.folder.Dir() / "tulos.pdf"), kEarlierPdf);
                suite_test::WriteBytes(job.folder.Dir() / KAIKKI_data::kInteractiveMarker, "");
                TSetupFRM author(nullptr);
                author.Show();
                const std::string shown = job.services.messages.shown.empty() ? "" : job.services.messages.shown[0].text;
                EXPECT_NE(shown.find(path), std::string::npos) << shown;
                EXPECT_NE(shown.find(row.words[static_cast<std::size_t>(Index(fault))]), std::string::npos) << shown;
                author.Close();
            }
        }
    }
}

// The marker of the mode for script authors is only looked for: whatever a file of that name holds,
// it opens that mode (a folder of that name does not), and nothing is said about it.
struct MarkerRow {
    const char* command;
    std::vector<const char*> sites;
    // The command: the program's data made as at start; its mode and how its start file went.
    suite_test::FileCommand<std::pair<int, int>(Job&)> run = [](Job& job) {
        KAIKKI_data data(job.folder.Program());
        return std::make_pair(data.interactive, data.startFile);
    };
};
const MarkerRow kMarker = {"Start-up: the marker XQ_user.dat beside the program",
                           {"sivuri/ui/KAIKKI_data.cpp:KAIKKI_data::LoadStartFiles", "sivuri/main.cpp:main"}};

TEST(FileCommands, TheAuthorsMarkerIsOnlyLookedFor) {
    for (ReadFault fault : suite_test::kReadFaults) {
        SCOPED_TRACE(std::string(kMarker.command) + ", " + suite_test::Name(fault));
        Job job;
        suite_test::MakeReadFault(fault, job.folder.Dir(), KAIKKI_data::kInteractiveMarker, "");
        const auto [interactive, startFile] = kMarker.run(job);
        EXPECT_EQ(interactive, fault == ReadFault::Missing || fault == ReadFault::Folder ? 0 : 1);
        EXPECT_EQ(startFile, KAIKKI_data::kStartFileLoaded);
    }
}

struct WriteRow {
    const char* command;
    std::vector<const char*> sites;
    platform::Button TZELpdfcommandsFRM::*render;  // the PDF command window's button; none: a batch run
    // The command: a print job's run, or the script author's run with the button pressed.
    suite_test::FileCommand<Told(Job&, platform::Button TZELpdfcommandsFRM::*)> run =
        [](Job& job, platform::Button TZELpdfcommandsFRM::*render) { return render ? job.Interactive(render) : job.Batch(); };
};

const WriteRow kWrites[] = {
    {"Batch run: the PDF documents the script writes",
     {"sivuri/ui/PdfCommandPlayer.cpp:PdfCommandPlayer::BeginDocument",
      "sivuri/ui/PdfCommandPlayer.cpp:PdfCommandPlayer::EndOpenDocument", "sivuri/ui/TSetupFRM.cpp:TSetupFRM::RunBatch",
      "sivuri/ui/PdfCommandPlayer.h:(file scope)",
      "sivuri/ui/TZELpdfcommandsFRM.cpp:TZELpdfcommandsFRM::TZELpdfcommandsFRM",
      "sivuri/ui/PdfCommandPlayer.cpp:PdfCommandPlayer::Play", "sivuri/ui/PdfCommandPlayer.cpp:PdfCommandPlayer::PlayRecord",
      "sivuri/ui/PdfCommandPlayer.cpp:PdfCommandPlayer::ArrangePages",
      "sivuri/ui/PdfCommandPlayer.h:PdfCommandPlayer::EndDocument",
      "sivuri/ui/PdfCommandPlayer.cpp:PdfCommandPlayer::ScriptFileAt"},
     nullptr},
    {"Show PDF commands > Create PDF printout",
     {"sivuri/ui/TZELpdfcommandsFRM.cpp:TZELpdfcommandsFRM::Render",
      "sivuri/ui/TZELpdfcommandsFRM.cpp:TZELpdfcommandsFRM::Button2Click", "sivuri/ui/TSetupFRM.cpp:TSetupFRM::Button1Click"},
     &TZELpdfcommandsFRM::Button2},
    {"Show PDF commands > Run commands",
     {"sivuri/ui/TZELpdfcommandsFRM.cpp:TZELpdfcommandsFRM::RunCommandsBTNClick"},
     &TZELpdfcommandsFRM::RunCommandsBTN},
};

// The platform's reason, in the English of the lines that name a document.
const char* EnglishWriteReason(WriteFault f) {
    switch (f) {
        case WriteFault::FolderIsFile: return "is a file, not a folder";
        case WriteFault::ReadOnly: return "the disk is read-only";
        case WriteFault::DiskFull: return "the disk is full";
        case WriteFault::ReadOnlyFile: return "the file is read-only";
    }
    return "?";
}

TEST(FileCommands, EveryWriteThatFailsIsToldWithTheFileAndWhyAndKeepsTheEarlierFile) {
    for (const WriteRow& row : kWrites) {
        for (WriteFault fault : suite_test::kWriteFaults) {
            SCOPED_TRACE(std::string(row.command) + ", " + suite_test::Name(fault));
            Job job;
            // The script is written before the fault is set, which every write would meet.
            const fs::path target = fault == WriteFault::FolderIsFile ? job.folder.Dir() / "kansio" / "raportti.pdf"
                                                                      : job.folder.Dir() / "raportti.pdf";
            job.folder.Write("printout.dat", MainScript(target.string()));
            suite_test::WriteFaultScope scope(fault, job.folder.Dir(), "raportti.pdf", kEarlierPdf);
            ASSERT_EQ(scope.Path(), target.string());
            const Told told = row.run(job, row.render);
            EXPECT_NE(told.text.find(scope.Path()), std::string::npos) << told.text;
            EXPECT_NE(told.text.find(EnglishWriteReason(fault)), std::string::npos) << told.text;
            if (!row.render) {
                EXPECT_EQ(told.status, TSetupFRM::kExitWriteFailed) << told.text;
                // The line that began the document is named too.
                EXPECT_NE(told.text.find("printout.dat, group 201, row 1: "), std::string::npos) << told.text;
            }
            EXPECT_TRUE(scope.EarlierFileUnchanged());
            EXPECT_TRUE(suite_test::TemporaryFilesIn(job.folder.Dir()).empty());
        }
    }
}

// A batch run without a screen opens no document the script asks to open: the shell that stands in
// for the desktop's says which file was not opened (a line of the run), and starts no program.
struct ScreenlessRow {
    const char* command;
    std::vector<const char*> sites;
    // The command: the document opened, then the desktop's opener started, by the shell of a run
    // without a screen; what each answered.
    suite_test::FileCommand<std::pair<bool, bool>(const std::string& pdf, const std::string& folder)> run =
        [](const std::string& pdf, const std::string& folder) {
            // Called as the shell's own, not through the service's slots, so that the code shows them.
            ScreenlessShell shell;
            const bool opened = shell.ScreenlessShell::OpenDocument(pdf);
            return std::make_pair(opened, shell.ScreenlessShell::StartProgram("xdg-open", {pdf}, folder));
        };
};
const ScreenlessRow kScreenlessOpen = {"Batch run without a screen: a document the script asks to open",
                                       {"sivuri/ui/BatchMessages.cpp:ScreenlessShell::OpenDocument",
                                        "sivuri/ui/BatchMessages.cpp:ScreenlessShell::StartProgram",
                                        "sivuri/ui/BatchMessages.h:(file scope)"}};

TEST(FileCommands, ADocumentOpenedWithoutAScreenIsNamed) {
    SCOPED_TRACE(kScreenlessOpen.command);
    Job job;
    const std::string pdf = (job.folder.Dir() / "tulos.pdf").string();
    const auto [opened, started] = kScreenlessOpen.run(pdf, job.folder.Dir().string());
    EXPECT_FALSE(opened);
    ASSERT_EQ(job.services.messages.shown.size(), 1u);
    EXPECT_NE(job.services.messages.shown[0].text.find(pdf), std::string::npos);
    EXPECT_FALSE(started);
    EXPECT_EQ(suite_test::ReadBytes(job.folder.Dir() / "tulos.pdf"), kEarlierPdf);
}

}  // namespace
}  // namespace sivuri_file_commands
