// The report program in its batch mode, started as the energy program's print job starts it: in
// its "previewer" folder, without arguments, on a real X screen. A script's faulty lines are named
// on standard error and the rest of the PDF is written; long lines, strike-out, rich-text tables,
// tabs in a line of text and a script saved as UTF-8 are printed whole; and a PDF the desktop
// cannot open never keeps the run waiting for a person. In the mode for script authors the same lines are named in the trace.

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <iterator>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/realwindow/RealWindow.h"

namespace {

using realwindow::Program;
using realwindow::Screen;

// The report program with the job's files written beside it (bytes as given).
Program StartBatch(const std::vector<std::pair<std::string, std::string>>& files) {
    return Program::Start(realwindow::InstallRoot() + "/Kalvoneri/previewer", "Previewer", {}, "sivuri",
                          [&files](const std::string& folder) {
                              for (const auto& [name, bytes] : files)
                                  std::ofstream(std::filesystem::path(folder) / name, std::ios::binary)
                                      << bytes;
                          });
}

// The lines the program itself wrote on standard error ("Previewer: ..."); Qt's own notes aside.
std::vector<std::string> ReportedLines(const Program& p) {
    std::vector<std::string> lines;
    std::istringstream in(p.Output());
    for (std::string line; std::getline(in, line);)
        if (line.rfind("Previewer: ", 0) == 0) lines.push_back(line);
    return lines;
}

// Renders the PDF's pages as PNG pictures beside the journey's screenshots, to be looked at.
void RenderPages(const std::string& pdf, const std::string& name) {
    const std::string prefix = realwindow::ScreenshotRoot() + "/sivuri/" + name;
    std::filesystem::create_directories(std::filesystem::path(prefix).parent_path());
    const pid_t pid = ::fork();
    if (pid == 0) {
        ::execlp("pdftoppm", "pdftoppm", "-png", "-r", "70", pdf.c_str(), prefix.c_str(),
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(pid, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "pdftoppm could not render " << pdf;
}

// Whether a line of the text holds the cells in order, each apart from the one before it by two or
// more blanks only, as pdftotext -layout shows cells that stand in their own columns.
bool CellsApart(const std::string& text, const std::vector<std::string>& cells) {
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        std::size_t at = line.find(cells.front());
        bool apart = at != std::string::npos;
        for (std::size_t i = 1; apart && i < cells.size(); ++i) {
            const std::size_t end = at + cells[i - 1].size();
            at = line.find(cells[i], end);
            apart = at != std::string::npos && at >= end + 2 && line.find_first_not_of(' ', end) == at;
        }
        if (apart) return true;
    }
    return false;
}

std::string Utf8(const char8_t* text) { return reinterpret_cast<const char*>(text); }

TEST(BatchRunJourney, FaultyLinesAreNamedOnStandardErrorAndTheRestOfThePdfIsWritten) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartBatch({{"printout.dat",
                             "[ ==== 201 ==== ]\n"
                             "PDFBeginDoc(\"virheet.pdf\";1)\n"
                             "PDFTextOut(0;0;\"Ennen virheita\")\n"
                             "x = (2+3\n"
                             "PDFTextOut(0;10;\"Arvo \" + 5)\n"
                             "y = 1/0\n"
                             "PDFTextOutt(0;20;\"kirjoitusvirhe\")\n"
                             "PDFDrawImage(0;30;50;50;\"puuttuu.bmp\";1)\n"
                             "PDFDrawRichText(0;90;-1;120;\"puuttuu.rtf\";1)\n"
                             "PDFTextOut(0;130;\"Virheiden jalkeen\")\n"
                             "PDFEndDoc()\n"}});
    EXPECT_TRUE(p.Exits(4, 30000)) << "script faults end the run with status 4";

    // One line for each faulty line, naming file, group and row, and nothing for the good ones.
    const std::vector<std::string> lines = ReportedLines(p);
    ASSERT_EQ(lines.size(), 6u) << p.Output();
    const char* expected[] = {"row 3: Expression does not evaluate; line: x = (2+3",
                              "row 4: Arguments do not evaluate; line: PDFTextOut(0;10;\"Arvo \" + 5)",
                              "row 5: Expression does not evaluate; line: y = 1/0",
                              "row 6: Unknown function; line: PDFTextOutt(0;20;\"kirjoitusvirhe\")",
                              "row 7: Picture file missing: ",
                              "row 8: Rich-text file missing: "};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        EXPECT_EQ(lines[i].rfind("Previewer: printout.dat, group 201, " + std::string(expected[i]), 0), 0u)
            << lines[i];
    }
    EXPECT_NE(lines[4].find("puuttuu.bmp; line: PDFDrawImage("), std::string::npos) << lines[4];

    const std::string pdf = p.Folder() + "/virheet.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << p.Output();
    const std::string text = realwindow::PdfText(pdf);
    EXPECT_NE(text.find("Ennen virheita"), std::string::npos) << text;
    EXPECT_NE(text.find("Virheiden jalkeen"), std::string::npos) << text;
    RenderPages(pdf, "batch-faulty-lines");
}

TEST(BatchRunJourney, LongLinesStrikeOutTablesAndUtf8ScriptsArePrintedWhole) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    std::string words;
    for (int i = 1; i <= 42; ++i) words += "sana" + std::to_string(i) + " ";
    const std::string longLine = "PDFTextOut(0;20;\"" + words + "LOPPU\")";
    ASSERT_GT(longLine.size(), 300u);
    // The script as a Linux editor saves it: UTF-8.
    const std::string script = Utf8(
                                   u8"[ ==== 201 ==== ]\n"
                                   u8"PDFBeginDoc(\"raportti.pdf\";1)\n"
                                   u8"PDFSetFontSize(14)\n"
                                   u8"PDFTextOut(0;0;\"Lämpöhäviöt ja rakenne\")\n"
                                   u8"PDFSetFontSize(10)\n"
                                   u8"PDFSetFontStyle(0;0;0;1)\n"
                                   u8"PDFTextOut(0;10;\"Yliviivattu rivi\")\n"
                                   u8"PDFSetFontStyle(0;0;0;0)\n"
                                   u8"PDFBeginPara()\n") +
                               longLine + "\n" +
                               Utf8(
                                   u8"PDFEndPara()\n"
                                   u8"PDFTextOut(0;42;\"Sarake 1\tSarake 2\")\n"
                                   u8"PDFDrawRichText(0;50;-1;120;\"taulukko.rtf\";1)\n"
                                   u8"PDFEndDoc()\n");
    const std::string table =
        "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\fs20 Rakennekerrokset\\par\n"
        "\\trowd\\trgaph108\\trleft-108\\cellx3000\\cellx4500\\cellx6500\\cellx8500\n"
        "\\pard\\intbl\\b Kerros\\cell d (mm)\\cell lambda (W/mK)\\cell R (m\\'b2K/W)\\b0\\cell\\row\n"
        "\\pard\\intbl Kipsilevy\\cell 13\\cell 0,25\\cell 0,052\\cell\\row\n"
        "\\pard\\intbl Mineraalivilla\\cell 150\\cell 0,037\\cell 4,054\\cell\\row\n"
        "\\pard Taulukon j\\'e4lkeen\\par}\n";
    Program p = StartBatch({{"printout.dat", script}, {"taulukko.rtf", table}});
    EXPECT_TRUE(p.Exits(0, 30000));
    EXPECT_TRUE(ReportedLines(p).empty()) << "a script without faults writes nothing on standard error\n"
                                          << p.Output();

    const std::string pdf = p.Folder() + "/raportti.pdf";
    ASSERT_TRUE(std::filesystem::exists(pdf)) << p.Output();
    const std::string text = realwindow::PdfText(pdf);
    EXPECT_NE(text.find(Utf8(u8"Lämpöhäviöt ja rakenne")), std::string::npos) << text;
    EXPECT_NE(text.find("Yliviivattu rivi"), std::string::npos) << text;
    // The whole long line, wrapped in its paragraph: its first and last words are there.
    EXPECT_NE(text.find("sana1 "), std::string::npos) << text;
    EXPECT_NE(text.find("LOPPU"), std::string::npos) << text;
    // A tab in a line of text goes to the next stop, as in a paragraph: both texts are printed.
    EXPECT_TRUE(CellsApart(text, {"Sarake 1", "Sarake 2"})) << text;
    // Each cell in its column, apart from its neighbours, the rows one under another.
    EXPECT_TRUE(CellsApart(text, {"Kipsilevy", "13", "0,25", "0,052"})) << text;
    EXPECT_TRUE(CellsApart(text, {"Mineraalivilla", "150", "0,037", "4,054"})) << text;
    EXPECT_LT(text.find("Kipsilevy"), text.find("Mineraalivilla"));
    EXPECT_NE(text.find(Utf8(u8"Taulukon jälkeen")), std::string::npos) << text;
    RenderPages(pdf, "batch-long-line-strike-table");
}

TEST(BatchRunJourney, APdfTheDesktopCannotOpenNeverKeepsTheRunWaiting) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartBatch({{"printout.dat",
                             "[ ==== 201 ==== ]\n"
                             "PDFBeginDoc(\"avattava.pdf\";1)\n"
                             "PDFTextOut(0;0;\"Avataan\")\n"
                             "PDFOpenAfterCreate(1)\n"
                             "PDFEndDoc()\n"}});
    // The virtual screen has no PDF viewer: the run ends by itself, with no box to answer.
    // Ending by itself, the run waited for no box.
    EXPECT_TRUE(p.Exits(0, 30000)) << "the run did not end by itself";
    EXPECT_TRUE(std::filesystem::exists(p.Folder() + "/avattava.pdf"));
    // What could not be opened is one line on standard error that names the file.
    const std::vector<std::string> lines = ReportedLines(p);
    ASSERT_EQ(lines.size(), 1u) << p.Output();
    EXPECT_NE(lines[0].find("avattava.pdf"), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find("ei voitu avata"), std::string::npos) << lines[0];
}

TEST(BatchRunJourney, AScriptAuthorSeesEachFaultyLineInTheTrace) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartBatch({{"printout.dat",
                             "[ ==== 201 ==== ]\n"
                             "PDFBeginDoc(\"tekija.pdf\";1)\n"
                             "PDFTextOutt(0;0;\"kirjoitusvirhe\")\n"
                             "PDFDrawImage(0;10;\"puuttuu.bmp\";1)\n"
                             "PDFEndDoc()\n"},
                            {"XQ_user.dat", ""}});
    ASSERT_TRUE(p.WaitWindow("Sivuri")) << p.Output();
    ASSERT_TRUE(p.Click("Sivuri", "button", "Run commands"));
    ASSERT_TRUE(p.SelectTab("Sivuri", "Commands"));
    EXPECT_TRUE(p.WaitFor("Sivuri", "text",
                          "~ERROR: printout.dat, group 201, row 2: Unknown function; line: PDFTextOutt(", 5000))
        << p.Describe();
    p.Shot("author-trace-unknown-function", "Sivuri");

    // The picture is found missing when the document is made: the box names its line, and so does
    // the trace afterwards.
    ASSERT_TRUE(p.Click("Sivuri", "button", "Show PDF commands"));
    ASSERT_TRUE(p.WaitWindow("ZELpdfcommandsFRM"));
    ASSERT_TRUE(p.Click("ZELpdfcommandsFRM", "button", "Create PDF printout"));
    ASSERT_TRUE(p.WaitFor("", "label", "~row 3: Picture file missing", 10000)) << p.Describe();
    p.Shot("author-missing-picture-box");
    ASSERT_TRUE(p.Click("", "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone("ZELpdfcommandsFRM")) << p.Describe();
    EXPECT_TRUE(
        p.WaitFor("Sivuri", "text", "~ERROR: printout.dat, group 201, row 3: Picture file missing", 5000))
        << p.Describe();
    EXPECT_TRUE(std::filesystem::exists(p.Folder() + "/tekija.pdf"));
    p.Shot("author-trace-after-render", "Sivuri");
    ASSERT_TRUE(p.Click("Sivuri", "button", "Quit"));
    EXPECT_TRUE(p.Exits());
}

// The demonstration job shipped in the installation (Kalvoneri/previewer/demo), run as the energy
// program's print job runs: whole, it prints without a line passed over, its chart picture
// included; without the picture its line is named.
TEST(BatchRunJourney, TheDemonstrationJobPrintsWhole) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    const std::filesystem::path demo = std::filesystem::path(realwindow::InstallRoot()) / "Kalvoneri/previewer/demo";
    for (const bool whole : {true, false}) {
        Program p = Program::Start(realwindow::InstallRoot() + "/Kalvoneri/previewer", "Previewer", {}, "sivuri",
                                   [&demo, whole](const std::string& folder) {
                                       for (const auto& entry : std::filesystem::directory_iterator(demo))
                                           std::filesystem::copy_file(entry.path(),
                                                                      std::filesystem::path(folder) / entry.path().filename(),
                                                                      std::filesystem::copy_options::overwrite_existing);
                                       if (!whole) std::filesystem::remove(std::filesystem::path(folder) / "pict1.bmp");
                                   });
        const std::string pdf = p.Folder() + "/energiaselvitys.pdf";
        if (!whole) {
            EXPECT_TRUE(p.Exits(4, 30000));
            const std::vector<std::string> lines = ReportedLines(p);
            ASSERT_EQ(lines.size(), 1u) << p.Output();
            EXPECT_NE(lines[0].find("group 500, row 7: Picture file missing: " + p.Folder() + "/pict1.bmp"),
                      std::string::npos)
                << lines[0];
            continue;
        }
        EXPECT_TRUE(p.Exits(0, 30000)) << p.Output();
        EXPECT_TRUE(ReportedLines(p).empty()) << p.Output();
        const std::string text = realwindow::PdfText(pdf);
        // The caption numbers the chart, whose own title names what it shows.
        EXPECT_NE(text.find("Kuva 1."), std::string::npos) << text;
        // The chart is the one picture of the document.
        std::string images;
        if (FILE* list = ::popen(("pdfimages -list '" + pdf + "'").c_str(), "r")) {
            char buffer[4096];
            for (std::size_t n; (n = std::fread(buffer, 1, sizeof buffer, list)) > 0;) images.append(buffer, n);
            ::pclose(list);
        }
        EXPECT_EQ(std::count(images.begin(), images.end(), '\n'), 3) << images;
        EXPECT_NE(images.find(" 600 "), std::string::npos) << images;
        RenderPages(pdf, "batch-demonstration");
    }
}

// What a script gets wrong before or beside its commands is named too, and nothing is drawn for
// it: an include that is not there (where it is declared), a letter that Windows-1252 lacks, a
// condition lacking an operand, a text whose place does not evaluate. A line of a quarter of a
// megabyte is evaluated in moments.
TEST(BatchRunJourney, LinesThatLoadOrDrawWrongAreNamedAndLongLinesStayFast) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    std::string sum = "1";
    while (sum.size() < 256 * 1024) sum += "+1";
    const std::string script = "[ ==== 100 ==== ]\npuuttuu.dat;P\n[ ==== 101 ==== ]\ndouble x = 1\n"
                               "[ ==== 201 ==== ]\nPDFBeginDoc(\"merkit.pdf\";1)\n" +
                               Utf8(u8"PDFTextOut(0;0;\"Lämmönjohtavuus λ ≤ 0,04\")\n") +
                               "if(x >)\nPDFTextOut(1/0;10;\"EI PIIRRETA\")\nn = " + sum +
                               "\nPDFTextOut(0;20;\"Summa \"+FTOS(n;0))\nPDFTextOut(1e308;30;\"KAUKANA\")\n"
                               "PDFTextOut(42949722.96;30;\"KIERTAA\")\nPDFDrawLine(1e308;1e308;10;10)\nPDFEndDoc()\n";
    Program p = StartBatch({{"printout.dat", script}});
    // In moments: within 20 s of an idle machine, and 20 s of the processor however busy it is.
    EXPECT_TRUE(platform::WaitUntil([&p] { return !p.Running(); }, 20000, 20)) << "the run took long";
    EXPECT_TRUE(p.Exits(4, 30000));
    EXPECT_LT(p.CpuSeconds(), 20.0);
    const std::vector<std::string> lines = ReportedLines(p);
    const char* expected[] = {
        "printout.dat, group 100, row 1: Included file cannot be read: ",
        "printout.dat, group 201, row 2: Characters that Windows-1252 lacks print as ?; line: PDFTextOut(0;0;",
        "printout.dat, group 201, row 3: Condition lacks an operand; line: if(x >)",
        "printout.dat, group 201, row 4: Arguments do not evaluate; line: PDFTextOut(1/0;10;",
        "printout.dat, group 201, row 7: Position or size too far outside the page; line: PDFTextOut(1e308;30;",
        "printout.dat, group 201, row 8: Position or size too far outside the page; line: PDFTextOut(42949722.96;30;",
        "printout.dat, group 201, row 9: Position or size too far outside the page; line: PDFDrawLine(1e308;1e308;10;10)",
    };
    ASSERT_EQ(lines.size(), std::size(expected)) << p.Output();
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(lines[i].rfind("Previewer: " + std::string(expected[i]), 0), 0u) << lines[i];
    EXPECT_NE(lines[0].find("puuttuu.dat"), std::string::npos) << lines[0];
    const std::string text = realwindow::PdfText(p.Folder() + "/merkit.pdf");
    EXPECT_NE(text.find("Summa " + std::to_string((sum.size() + 1) / 2)), std::string::npos) << text;
    EXPECT_EQ(text.find("EI PIIRRETA"), std::string::npos) << text;
    EXPECT_EQ(text.find("KAUKANA"), std::string::npos) << text;
    EXPECT_EQ(text.find("KIERTAA"), std::string::npos) << text;
    RenderPages(p.Folder() + "/merkit.pdf", "batch-far-positions");
}

// A print job started under a file-size limit (a shell's `ulimit -f`, a batch system) smaller than
// its document: the document is named as not written, with the limit as the reason, the earlier
// file of its name stays as it was without a temporary file beside it, the next document is
// written, and the run ends with the status of a document not written.
TEST(BatchRunJourney, ADocumentPastAFileSizeLimitIsNamedAndTheRunGoesOn) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    std::string script = "[ ==== 201 ==== ]\nPDFBeginDoc(\"iso.pdf\")\n";
    for (int page = 1; page <= 40; ++page)
        script += "PDFTextOut(20;20;\"Sivu " + std::to_string(page) + " raportista, joka ei mahdu\")\nPDFNewPage()\n";
    script += "PDFEndDoc()\nPDFBeginDoc(\"pieni.pdf\")\nPDFTextOut(20;20;\"Mahtuu\")\nPDFEndDoc()\n";
    const std::string older = "%PDF-1.4\n% edellinen tuloste\n";
    const realwindow::FileSizeLimited limited("Previewer", 16 * 1024, [&](const std::string& folder) {
        std::ofstream(std::filesystem::path(folder) / "printout.dat", std::ios::binary) << script;
        std::ofstream(std::filesystem::path(folder) / "iso.pdf", std::ios::binary) << older;
    });
    Program p = Program::Start(realwindow::InstallRoot() + "/Kalvoneri/previewer", limited.exe, {}, "sivuri",
                               limited.prepare);
    EXPECT_TRUE(p.Exits(5, 60000)) << "a document past the limit ends the run with status 5";

    const std::vector<std::string> lines = ReportedLines(p);
    ASSERT_EQ(lines.size(), 1u) << p.Output();
    EXPECT_EQ(lines[0], "Previewer: printout.dat, group 201, row 1: Document cannot be written: " + p.Folder() +
                            "/iso.pdf (the file would be larger than the system lets this program write (a file-size "
                            "limit)); nothing was written, the earlier file is unchanged; line: PDFBeginDoc(\"iso.pdf\")");
    std::ifstream in(p.Folder() + "/iso.pdf", std::ios::binary);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()), older);
    EXPECT_NE(realwindow::PdfText(p.Folder() + "/pieni.pdf").find("Mahtuu"), std::string::npos);
    for (const auto& entry : std::filesystem::directory_iterator(p.Folder()))
        EXPECT_EQ(entry.path().filename().string().rfind(".~sf", 0), std::string::npos) << entry.path();
}

// Started where there is no screen at all (a server, a terminal, a build machine: no DISPLAY, no
// platform chosen) or with a display that cannot be reached, a batch run still writes its PDF, and
// every line it writes on standard error begins with the program's name. The mode for script
// authors says that it needs a screen, also when the display it names cannot be reached.
TEST(BatchRunJourney, ABatchRunNeedsNoScreen) {
    namespace fs = std::filesystem;
    const fs::path installed = fs::path(realwindow::InstallRoot()) / "Kalvoneri" / "previewer";
    ASSERT_TRUE(fs::exists(installed / "Previewer")) << installed;
    struct Run {
        int status;
        std::string errors;
    };
    // `display`: the variables that name a display ("DISPLAY=:97", "WAYLAND_DISPLAY=wayland-97").
    const auto run = [&installed](const std::string& name, const std::string& script, bool author,
                                  const std::string& display = "", const std::string& arguments = "") {
        const fs::path folder = fs::temp_directory_path() / ("sivuri-noscreen-" + name + "-" + std::to_string(::getpid()));
        fs::remove_all(folder);
        fs::copy(installed, folder, fs::copy_options::recursive);
        std::ofstream(folder / "printout.dat", std::ios::binary) << script;
        // A picture whose damage the picture library itself writes about.
        std::ofstream(folder / "vika.png", std::ios::binary)
            << std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16) + std::string(40, 'x');
        if (author) std::ofstream(folder / "XQ_user.dat") << "";
        const std::string command = "cd '" + folder.string() +
                                    "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM " +
                                    (display.empty() ? "" : display + " ") +
                                    "./Previewer " + arguments + " > out.txt 2> err.txt";
        const int raw = std::system(command.c_str());
        Run r{WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw), {}};
        std::ifstream in(folder / "err.txt");
        r.errors.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
        return std::make_pair(r, folder);
    };
    const auto everyLineNamed = [](const std::string& errors) {
        std::istringstream in(errors);
        for (std::string line; std::getline(in, line);)
            if (line.rfind("Previewer: ", 0) != 0) return false;
        return true;
    };

    const std::string good =
        "[ ==== 201 ==== ]\nPDFBeginDoc(\"tulos.pdf\";1)\nPDFTextOut(20;20;\"Ilman n\xe4ytt\xf6\xe4\")\nPDFEndDoc()\n";
    auto [ok, okFolder] = run("batch", good, false);
    EXPECT_EQ(ok.status, 0) << ok.errors;
    EXPECT_TRUE(everyLineNamed(ok.errors)) << ok.errors;
    const std::string text = realwindow::PdfText((okFolder / "tulos.pdf").string());
    EXPECT_NE(text.find(Utf8(u8"Ilman näyttöä")), std::string::npos) << text;

    // A damaged picture and a document the script asks to show: with no screen to show it on, that
    // is told too, and the library's own words about the picture stand in its line.
    auto [faulty, faultyFolder] =
        run("faulty",
            "[ ==== 201 ==== ]\nPDFBeginDoc(\"tulos.pdf\";1)\nPDFDrawImage(1;1;\"vika.png\";1)\n"
            "PDFTextOt(1;1;\"x\")\nPDFOpenAfterCreate(1)\nPDFEndDoc()\n",
            false);
    EXPECT_EQ(faulty.status, 4) << faulty.errors;
    EXPECT_NE(faulty.errors.find("Previewer: printout.dat, group 201, row 3: Unknown function"), std::string::npos)
        << faulty.errors;
    EXPECT_NE(faulty.errors.find("Previewer: printout.dat, group 201, row 2: Picture file cannot be read: "),
              std::string::npos)
        << faulty.errors;
    EXPECT_NE(faulty.errors.find("(not a picture: libpng error: "), std::string::npos) << faulty.errors;
    EXPECT_NE(faulty.errors.find("Previewer: Tiedoston avaus: Tiedostoa " + (faultyFolder / "tulos.pdf").string() +
                                 " ei avattu: n\xc3\xa4ytt\xc3\xb6\xc3\xa4 ei ole."),
              std::string::npos)
        << faulty.errors;
    EXPECT_TRUE(everyLineNamed(faulty.errors)) << faulty.errors;

    // A caller that stops reading standard error after its first byte: the faulty lines after it go
    // nowhere, and the document is written all the same, the status telling the faults.
    {
        std::string lines = "[ ==== 201 ==== ]\nPDFBeginDoc(\"tulos.pdf\";1)\nPDFTextOut(20;20;\"Alku\")\n";
        for (int i = 0; i < 300; ++i) lines += "PDFTextOt(1;1;\"x\")\n";
        lines += "PDFEndDoc()\n";
        auto [first, pipeFolder] = run("pipe", lines, false);
        EXPECT_EQ(first.status, 4) << first.errors;
        fs::remove(pipeFolder / "tulos.pdf");
        const std::string command = "cd '" + pipeFolder.string() +
                                    "' && env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM bash -c "
                                    "'./Previewer 2>&1 >/dev/null | head -c 1 >/dev/null; exit ${PIPESTATUS[0]}'";
        const int raw = std::system(command.c_str());
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 4) << "status " << raw;
        EXPECT_TRUE(fs::exists(pipeFolder / "tulos.pdf"));
        fs::remove_all(pipeFolder);
    }

    // A display that is named but cannot be reached (a stale DISPLAY) does not stop a print job.
    auto [stale, staleFolder] = run("stale", good, false, "DISPLAY=:97");
    EXPECT_EQ(stale.status, 0) << stale.errors;
    EXPECT_TRUE(everyLineNamed(stale.errors)) << stale.errors;
    EXPECT_TRUE(fs::exists(staleFolder / "tulos.pdf")) << stale.errors;

    auto [author, authorFolder] = run("author", good, true);
    EXPECT_EQ(author.status, 7) << author.errors;
    EXPECT_NE(author.errors.find("Previewer: "), std::string::npos);
    EXPECT_NE(author.errors.find("needs a screen, and none is open"), std::string::npos) << author.errors;
    EXPECT_FALSE(fs::exists(authorFolder / "tulos.pdf"));

    // The mode for script authors with a display that cannot be reached ends the same way.
    auto [staleAuthor, staleAuthorFolder] = run("stale-author", good, true, "DISPLAY=:97");
    EXPECT_EQ(staleAuthor.status, 7) << staleAuthor.errors;
    EXPECT_NE(staleAuthor.errors.find("Previewer: the mode for script authors (XQ_user.dat beside the program) needs "
                                      "a screen, and the display :97 cannot be reached"),
              std::string::npos)
        << staleAuthor.errors;
    EXPECT_TRUE(everyLineNamed(staleAuthor.errors)) << staleAuthor.errors;
    EXPECT_FALSE(fs::exists(staleAuthorFolder / "tulos.pdf"));

    // A Wayland display named where no compositor answers (or Qt has no Wayland plugin), alone or
    // beside a stale X display: the print job writes its PDF, the mode for script authors ends
    // with its line.
    std::vector<fs::path> waylandFolders;
    for (const std::string display : {"WAYLAND_DISPLAY=wayland-97", "WAYLAND_DISPLAY=wayland-97 DISPLAY=:97"}) {
        auto [job, jobFolder] = run("wayland", good, false, display);
        EXPECT_EQ(job.status, 0) << display << ": " << job.errors;
        EXPECT_TRUE(everyLineNamed(job.errors)) << job.errors;
        EXPECT_TRUE(fs::exists(jobFolder / "tulos.pdf")) << display << ": " << job.errors;
        auto [writer, writerFolder] = run("wayland-author", good, true, display);
        EXPECT_EQ(writer.status, 7) << display << ": " << writer.errors;
        EXPECT_NE(writer.errors.find("needs a screen, and the display wayland-97"), std::string::npos) << writer.errors;
        EXPECT_TRUE(everyLineNamed(writer.errors)) << writer.errors;
        waylandFolders.insert(waylandFolders.end(), {jobFolder, writerFolder});
    }
    // A platform the caller chose that has no display to show on: the print job writes its PDF
    // all the same; the mode for script authors keeps the choice and ends with status 7.
    auto [chosen, chosenFolder] = run("chosen", good, false, "QT_QPA_PLATFORM=xcb");
    EXPECT_EQ(chosen.status, 0) << chosen.errors;
    EXPECT_TRUE(everyLineNamed(chosen.errors)) << chosen.errors;
    EXPECT_TRUE(fs::exists(chosenFolder / "tulos.pdf")) << chosen.errors;
    auto [chosenAuthor, chosenAuthorFolder] = run("chosen-author", good, true, "QT_QPA_PLATFORM=xcb");
    EXPECT_EQ(chosenAuthor.status, 7) << chosenAuthor.errors;
    EXPECT_FALSE(fs::exists(chosenAuthorFolder / "tulos.pdf"));
    // A print job never depends on the platform chosen: not on one that drives a framebuffer or an
    // EGL device and ends the program when it finds none, nor on one chosen by an argument; the
    // mode for script authors keeps the choice, and ends with its line.
    std::vector<fs::path> chosenFolders;
    for (const std::string platform : {"eglfs", "linuxfb", "minimalegl"}) {
        auto [job, jobFolder] = run("device-" + platform, good, false, "QT_QPA_PLATFORM=" + platform);
        EXPECT_EQ(job.status, 0) << platform << ": " << job.errors;
        EXPECT_TRUE(everyLineNamed(job.errors)) << job.errors;
        EXPECT_TRUE(fs::exists(jobFolder / "tulos.pdf")) << platform << ": " << job.errors;
        chosenFolders.push_back(jobFolder);
    }
    auto [argument, argumentFolder] = run("argument", good, false, "", "-platform eglfs");
    EXPECT_EQ(argument.status, 0) << argument.errors;
    EXPECT_TRUE(fs::exists(argumentFolder / "tulos.pdf")) << argument.errors;
    chosenFolders.push_back(argumentFolder);
    // A platform that cannot start (no device, no display, a plugin this Qt lacks) ends the mode
    // for script authors with the program's own sentence after Qt's, as a missing screen does.
    for (const std::string platform : {"eglfs", "linuxfb", "minimalegl", "wayland", "xcb"}) {
        auto [deviceAuthor, deviceAuthorFolder] =
            run("device-author-" + platform, good, true, "QT_QPA_PLATFORM=" + platform);
        EXPECT_EQ(deviceAuthor.status, 7) << platform << ": " << deviceAuthor.errors;
        EXPECT_TRUE(everyLineNamed(deviceAuthor.errors)) << deviceAuthor.errors;
        EXPECT_NE(deviceAuthor.errors.find("Previewer: the mode for script authors (XQ_user.dat beside the program) "
                                           "needs a screen, and the platform chosen (QT_QPA_PLATFORM=" +
                                           platform + ") could not start one"),
                  std::string::npos)
            << deviceAuthor.errors;
        EXPECT_FALSE(fs::exists(deviceAuthorFolder / "tulos.pdf"));
        chosenFolders.push_back(deviceAuthorFolder);
    }
    for (const fs::path& f : chosenFolders) fs::remove_all(f);
    for (const fs::path& f : {okFolder, faultyFolder, staleFolder, authorFolder, staleAuthorFolder, chosenFolder,
                              chosenAuthorFolder})
        fs::remove_all(f);
    for (const fs::path& f : waylandFolders) fs::remove_all(f);
}

}  // namespace
