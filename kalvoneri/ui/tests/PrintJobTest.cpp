// The print job of the results window: the files it leaves in the "previewer" folder, the report
// script it fills in, the start of the report program and what the user hears when any of it
// fails. The last test runs the built report program on what the job wrote.

#include "ResultsFixture.h"

#include "common/CSVTiedosto.h"
#include "common/ZELkryptaus.h"
#include "kalvoneri/model/TEnergiaLaskenta.h"
#include "platform/core/TextFile.h"
#include "platform/core/cp1252.h"
#include "platform/richtext/RtfReader.h"

#include <QImage>

#include <cstdio>
#include <filesystem>
#include <fstream>

using kalvoneri_test::ResultsTest;
namespace fs = std::filesystem;

namespace {

const char* kPlainScript =
    "// Tulostuspohja\n"
    "[ ==== 12 ==== ]\n"
    "versio\n"
    "näkymä\n"
    "tila\n"
    "[ ==== 14 ==== ]\n"
    "pvm\n"
    "[ ==== 201 ==== ]\n"
    "Rivi 1 // selitys\n";

class PrintJob : public ResultsTest {
public:
    void SetUp() override {
        ResultsTest::SetUp();
        if (IsSkipped()) return;
        data.programPath = Scratch() + "/Kalvoneri";
        fs::create_directories(Folder());
        Write("printout1.dat", std::string(kPlainScript) + "yksi\n");
        Write("printout2.dat", std::string(kPlainScript) + "kaksi\n");
        services.clock.today = {2026, 3, 5};
        data.projectTexts.AppendLine(100, "Kohde:\tTesti");
        data.projectTexts.AppendLine(102, "Lisätietoja");
    }
    fs::path Folder() const { return fs::path(Scratch()) / "previewer"; }
    std::string Path(const char* name) const { return (Folder() / name).string(); }
    void Write(const char* name, const std::string& text) const { ASSERT_TRUE(platform::WriteTextFile(Path(name), text)); }
    std::string Read(const char* name) const {
        std::string text;
        platform::ReadTextFile(Path(name), text);
        return text;
    }
    // An executable stand-in for the report program.
    void InstallProgram() const {
        Write("Previewer", "#!/bin/sh\nexit 0\n");
        fs::permissions(Path("Previewer"), fs::perms::owner_all);
    }
    std::string TextOfSpace(int row) const {
        const char* t = data.spaces.GetText(row, 0);
        return t ? t : "";
    }
    // Words "sana000 sana001 ..." cut to `length` characters.
    static std::string Words(std::size_t length) {
        std::string text;
        for (int i = 0; text.size() < length; ++i) {
            char word[16];
            std::snprintf(word, sizeof word, "%ssana%03d", i ? " " : "", i % 1000);
            text += word;
        }
        return text.substr(0, length);
    }
    CSVTiedosto WrittenScript() const {
        CSVTiedosto f;
        EXPECT_EQ(f.Load(Path("printout.dat")), 0);
        return f;
    }
};

TEST_F(PrintJob, ScriptFollowsTheView) {
    data.calculationModel = 1;
    const struct {
        int code;
        const char* last;
    } cases[] = {{1051, "yksi"}, {12, "yksi"}, {727, "kaksi"}, {734, "kaksi"}};
    for (const auto& c : cases) {
        SelectView(c.code);
        form->Tulostalaskelmat1.Click();
        CSVTiedosto f = WrittenScript();
        EXPECT_EQ(std::string(f.Line(201, 2)), c.last) << c.code;
        EXPECT_EQ(form->viewCode, c.code);
    }
}

// A view without a result in the energy-certificate model shows the total energy's chart in its
// place: the print is refused rather than captioned with the chosen view's name.
TEST_F(PrintJob, AViewWithoutAResultInTheModelIsNotPrinted) {
    InstallProgram();
    data.calculationModel = 0;
    SelectView(727);
    ASSERT_TRUE(form->ChosenViewWithoutResult());
    platform::TestServices local;
    form->Tulostalaskelmat1Click();
    ASSERT_EQ(local.messages.shown.size(), 1u);
    EXPECT_NE(local.messages.shown[0].text.find("on käytettävissä vain energiaselvityksen laskentamallissa"), std::string::npos)
        << local.messages.shown[0].text;
    EXPECT_TRUE(local.shell.started.empty());
    EXPECT_FALSE(fs::exists(Path("printout.dat")));
    // In the energy-survey model the same view prints.
    data.calculationModel = 1;
    SelectView(727);
    EXPECT_FALSE(form->ChosenViewWithoutResult());
    form->Tulostalaskelmat1Click();
    EXPECT_TRUE(fs::exists(Path("printout.dat")));
}

TEST_F(PrintJob, WritesTheFilesFillsTheRowsAndStartsTheProgram) {
    InstallProgram();
    PutResult(data.resultsKwh, 734, 1, 1200.0, Every(100.0));
    SelectView(734);
    const std::string before = KaikkiData::RowLine(data.spaces, 0);
    form->SpeedButton1.Click();

    // The chart as a 600 x 400 bitmap of 16 bits per pixel.
    const std::string bmp = Read("pict1.bmp");
    ASSERT_GT(bmp.size(), 54u);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    EXPECT_EQ(static_cast<unsigned char>(bmp[28]), 16);
    const QImage picture(QString::fromStdString(Path("pict1.bmp")));
    EXPECT_EQ(picture.width(), 600);
    EXPECT_EQ(picture.height(), 400);
    for (const char* rtf : {"file1.rtf", "file2.rtf", "file3.rtf"}) EXPECT_EQ(Read(rtf).rfind("{\\rtf", 0), 0u) << rtf;
    EXPECT_NE(Read("file1.rtf").find("Testi"), std::string::npos);
    EXPECT_NE(Read("file2.rtf").find(ViewName(734)), std::string::npos);
    EXPECT_NE(Read("file3.rtf").find("Lis"), std::string::npos);

    // The rows filled in, the comments gone.
    CSVTiedosto f = WrittenScript();
    EXPECT_EQ(std::string(f.Line(14, 1)), "5.3.2026");
    EXPECT_EQ(std::string(f.Line(12, 1)), "\"" + std::string(data.vocabulary.Text(10, 2)) + "\"");
    EXPECT_EQ(std::string(f.Line(12, 2)), "\"" + ViewName(734) + "\"");
    EXPECT_EQ(std::string(f.Line(12, 3)), "\"" + form->CBmitkatilat.Text() + "\"");
    EXPECT_EQ(std::string(f.Line(201, 1)), "Rivi 1 ");
    EXPECT_EQ(Read("printout.dat").find("//"), std::string::npos);

    ASSERT_EQ(services.shell.started.size(), 1u);
    EXPECT_EQ(services.shell.started[0].program, Path("Previewer"));
    EXPECT_TRUE(services.shell.started[0].arguments.empty());
    EXPECT_EQ(services.shell.started[0].workingDir, Folder().string());
    EXPECT_EQ(services.clipboard.text, form->RichEdit1.Text());
    EXPECT_EQ(KaikkiData::RowLine(data.spaces, 0), before);
    EXPECT_TRUE(services.messages.shown.empty());

    // A report program that ends well, writes its PDF and says nothing is not reported; one that
    // fails, writes no PDF, or says on standard error what it could not do, is: with its own lines
    // in Finnish, without its name. Lines on standard error that are not the program's (Qt's own
    // diagnostics) are never shown.
    ASSERT_TRUE(services.shell.started[0].onExit);
    struct Case {
        int status;
        std::string errors;
        std::vector<std::string> told;  // parts of the message; none: no message
        bool pdf = true;                // whether the program wrote its PDF
    };
    const std::string many = [] {
        std::string s;
        for (int i = 1; i <= 20; ++i) s += "Previewer: rivi " + std::to_string(i) + "\n";
        return s;
    }();
    const Case cases[] = {
        {0, "", {}},
        {0, "\n  \n", {}},
        {3, "", {"tila 3"}},
        {-1, "", {"keskeytyi"}},
        {0, "Previewer: Tiedoston avaus: Tiedostoa /x/tulokset.pdf ei voitu avata: ei ohjelmaa.\n",
         {"Tulostusohjelma ilmoitti:\nTiedoston avaus: Tiedostoa /x/tulokset.pdf"}},
        {4, "Previewer: printout.dat, group 201, row 7: Unknown function = PDFX(1)\n",
         {"Tuloste tehtiin. Siitä jäi pois 1 tulostuspohjan rivi, jota", "\n\nprintout.dat, ryhmä 201, rivi 7: Tuntematon funktio = PDFX(1)"}},
        {0, "", {"Tulostetta ei tehty: tulostusohjelma päättyi kirjoittamatta PDF-tiedostoa.", "ei kertonut syytä"}, false},
        {0,
         "Previewer: printout.dat, group 201, row 38: Document cannot be written: /x/tulokset.pdf (a folder has that name); "
         "nothing was written; line: PDFBeginDoc(pdf;1)\n",
         {"Tulostetta ei tehty: tulostusohjelma päättyi kirjoittamatta PDF-tiedostoa.",
          "Syy tulostusohjelman mukaan:\nprintout.dat, ryhmä 201, rivi 38: Asiakirjaa /x/tulokset.pdf ei voitu kirjoittaa "
          "(Samalla nimellä on jo kansio); mitään ei kirjoitettu; rivi: PDFBeginDoc(pdf;1)"},
         false},
        {4,
         "QIODevice::write (QFile, \"x\"): device not open\nPreviewer: printout.dat, group 201, row 2: Unknown function = "
         "A()\nPreviewer: printout.dat, group 300, row 4: Picture file missing = PDFDrawPicture(\"x.bmp\")\n"
         "printout.dat, group 301, row 1: not the report program's line\n",
         {"jäi pois 2 tulostuspohjan riviä, joita", "ryhmä 201, rivi 2", "ryhmä 300, rivi 4"}},
        {0, "QIODevice::write (QFile, \"x\"): device not open\n", {}},
        {0, "Previewer: Qt: QStandardPaths: XDG_RUNTIME_DIR not set, defaulting to '/tmp/runtime-x'\n", {}},
        {5, "Previewer: Tiedostoa tulokset.pdf ei voitu kirjoittaa: levy on täynnä.\nPreviewer: Qt: something\n",
         {"Tulostetta ei tehty", "tila 5", "Syy tulostusohjelman mukaan:\nTiedostoa tulokset.pdf"}},
        {4, many, {"rivi 15\n(5 riviä lisää)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.status) + " " + c.errors);
        services.messages.shown.clear();
        if (c.pdf) Write("tulokset.pdf", "%PDF-1.4\n" + c.errors);
        else fs::remove(Path("tulokset.pdf"));
        services.shell.started[0].onExit(c.status, c.errors);
        if (c.told.empty()) {
            EXPECT_TRUE(services.messages.shown.empty());
            continue;
        }
        ASSERT_EQ(services.messages.shown.size(), 1u);
        for (const std::string& part : c.told)
            EXPECT_NE(services.messages.shown[0].text.find(part), std::string::npos) << services.messages.shown[0].text;
        EXPECT_EQ(services.messages.shown[0].text.find("Previewer:"), std::string::npos);
        EXPECT_EQ(services.messages.shown[0].text.find("Sivuri:"), std::string::npos);
        EXPECT_EQ(services.messages.shown[0].text.find("QIODevice"), std::string::npos);
        EXPECT_EQ(services.messages.shown[0].text.find("Qt:"), std::string::npos);
        EXPECT_EQ(services.messages.shown[0].text.find("not the report program's"), std::string::npos);
        // A printout that was made whole, with a note only, is no error.
        const std::string& told = services.messages.shown[0].text;
        const bool whole = told.rfind("Tuloste tehtiin.", 0) == 0 && told.find("jäi pois") == std::string::npos;
        EXPECT_EQ(services.messages.shown[0].icon == platform::MessageIcon::Error, !whole);
    }
}

// Blank lines at the end of a project text are not printed (an empty paragraph would run past the
// text's box onto a page of its own), and an empty text says so under its heading.
TEST_F(PrintJob, ProjectTextsEndWithTheirLastLineAndAnEmptyOneSaysSo) {
    data.projectTexts.AppendLine(100, " ");
    data.projectTexts.AppendLine(100, "");
    data.projectTexts.DeleteSection(102, 0);
    SelectView(734);
    form->Tulostalaskelmat1Click();
    const std::string project = Read("file1.rtf");
    EXPECT_NE(project.find("Testi\\par"), std::string::npos) << project;
    EXPECT_EQ(project.find("\\par\n\\par\n\\par"), std::string::npos) << project;
    EXPECT_NE(Read("file3.rtf").find("Ei lis\\'e4tietoja."), std::string::npos) << Read("file3.rtf");
}

// The project texts reach the print files whole, however long a line: the report program wraps
// a paragraph to its box and carries it over the pages.
TEST_F(PrintJob, LongProjectTextLinesReachThePrintFilesWhole) {
    InstallProgram();
    SelectView(734);
    for (std::size_t length : {std::size_t{605}, std::size_t{100000}}) {
        SCOPED_TRACE(length);
        const std::string line = Words(length);
        ASSERT_EQ(line.size(), length);
        for (int section : {100, 102}) {
            data.projectTexts.DeleteSection(section, 0);
            data.projectTexts.AppendLine(section, "Alku");
            data.projectTexts.AppendLine(section, line);
        }
        form->Tulostalaskelmat1Click();
        EXPECT_TRUE(services.messages.shown.empty());
        for (const char* file : {"file1.rtf", "file3.rtf"}) {
            platform::RichDocument doc;
            ASSERT_EQ(platform::LoadRtf(Path(file), doc), platform::kRtfOk) << file;
            std::vector<std::string> paragraphs;
            for (const platform::RichParagraph& p : doc.paragraphs) {
                std::string text;
                for (const platform::RichRun& r : p.runs) text += r.text;
                if (!text.empty()) paragraphs.push_back(text);
            }
            EXPECT_EQ(paragraphs, (std::vector<std::string>{"Alku", line})) << file;
        }
    }
}

TEST_F(PrintJob, ShortScriptsKeepTheirLinesAndScrambledOnesStayScrambled) {
    Write("printout2.dat", "[ ==== 12 ==== ]\na\nb\n[ ==== 201 ==== ]\nx\n");
    SelectView(734);
    form->Tulostalaskelmat1Click();
    EXPECT_EQ(Read("printout.dat"), "[ ==== 12 ==== ]\n\"" + std::string(data.vocabulary.Text(10, 2)) + "\"\n\"" + ViewName(734) +
                                        "\"\n[ ==== 201 ==== ]\nx\n");

    platform::StringList plain, scrambled;
    plain.SetText(kPlainScript);
    ZELkryptaus().Scramble(plain, scrambled);
    ASSERT_TRUE(scrambled.SaveToFile(Path("printout2.dat")));
    form->Tulostalaskelmat1Click();
    platform::StringList written;
    ASSERT_TRUE(written.LoadFromFile(Path("printout.dat")));
    EXPECT_TRUE(ZELkryptaus::IsScrambled(written));
    CSVTiedosto f = WrittenScript();
    EXPECT_EQ(std::string(f.Line(14, 1)), "5.3.2026");
    EXPECT_EQ(std::string(f.Line(12, 2)), "\"" + ViewName(734) + "\"");
}

// A space's name goes into the script as the report program reads it back: each line cut at its
// first "//" and a quoted line taken as it stands, the parts of a group joined without their outer
// quotes.
TEST_F(PrintJob, TheChosenSpacesNameReachesTheScriptAsTyped) {
    Write("printout2.dat", "[ ==== 12 ==== ]\na\nb\nc\n[ ==== 121 ==== ]\na\n[ ==== 122 ==== ]\nb\n[ ==== 123 ==== ]\nc\n"
                           "[ ==== 201 ==== ]\nx\n");
    const std::string longName = std::string(240, 'n') + "//" + std::string(30, '/');
    for (const std::string& name : {std::string("Asuin // kerros A"), std::string("Sali \"B\""), std::string("//a/b//"),
                                    std::string("\""), longName}) {
        SCOPED_TRACE(name);
        data.spaces.Row(0)->SetText(0, name.c_str());
        form->RefreshResults();
        SelectView(734);
        form->CBmitkatilat.UserSelect(1);
        ASSERT_EQ(form->CBmitkatilat.Text(), name);
        form->Tulostalaskelmat1Click();
        CSVTiedosto f;
        f.stripComments = 1;
        ASSERT_EQ(f.Load(Path("printout.dat")), 0);
        std::string joined;
        for (int line = 1; line <= f.LineCount(123); ++line) {
            const std::string part = f.Line(123, line);
            ASSERT_GE(part.size(), 2u);
            EXPECT_LE(part.size(), 255u);
            EXPECT_TRUE(part.front() == '"' && part.back() == '"') << part;
            joined += part.substr(1, part.size() - 2);
        }
        EXPECT_EQ(joined, name);
        EXPECT_EQ(std::string(f.Line(122, 1)), "\"" + ViewName(734) + "\"");
    }
}

TEST_F(PrintJob, WhatCannotBeDoneIsToldAndNothingIsStarted) {
    const struct {
        const char* what;
        std::function<void(PrintJob&)> arrange;
        const char* named;      // the file the message names
        const char* untouched;  // a file that must not be written
    } cases[] = {
        {"no folder", [](PrintJob& t) { fs::remove_all(t.Folder()); }, "pict1.bmp", nullptr},
        {"folder is a file",
         [](PrintJob& t) {
             fs::remove_all(t.Folder());
             ASSERT_TRUE(platform::WriteTextFile(t.Folder().string(), "x"));
         },
         "pict1.bmp", nullptr},
        {"missing script", [](PrintJob& t) { fs::remove(t.Path("printout2.dat")); }, "printout2.dat", "printout.dat"},
        {"binary script", [](PrintJob& t) { t.Write("printout2.dat", std::string("\x7f" "ELF\0\0\1", 7)); }, "printout2.dat",
         "printout.dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        platform::TestServices local;
        fs::remove_all(Folder());
        fs::create_directories(Folder());
        Write("printout2.dat", kPlainScript);
        InstallProgram();
        SelectView(734);
        c.arrange(*this);
        form->Tulostalaskelmat1Click();
        ASSERT_EQ(local.messages.shown.size(), 1u);
        EXPECT_NE(local.messages.shown[0].text.find(c.named), std::string::npos) << local.messages.shown[0].text;
        EXPECT_TRUE(local.shell.started.empty());
        if (c.untouched) {
            EXPECT_FALSE(fs::exists(Path(c.untouched)));
        }
        EXPECT_EQ(form->viewCode, 734);
    }
}

// Without the report program, or when it does not start, the files are written and the user is
// told that no printout was made, and why.
TEST_F(PrintJob, AProgramThatIsMissingOrCannotStartIsTold) {
    SelectView(734);
    form->Tulostalaskelmat1Click();
    EXPECT_TRUE(fs::exists(Path("printout.dat")));
    EXPECT_TRUE(services.shell.started.empty());
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("Tulostetta ei tehty."), std::string::npos) << services.messages.shown[0].text;
    EXPECT_NE(services.messages.shown[0].text.find(Path("Previewer")), std::string::npos);
    EXPECT_NE(services.messages.shown[0].text.find("Tiedostoa ei ole."), std::string::npos) << services.messages.shown[0].text;

    services.messages.shown.clear();
    InstallProgram();
    services.shell.succeed = false;
    form->Tulostalaskelmat1Click();
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("Tulostetta ei tehty."), std::string::npos);
    EXPECT_NE(services.messages.shown[0].text.find("Previewer"), std::string::npos);
}

// The template calculated, printed by the job and the installed report program run on it.
class PrintToReportProgram : public PrintJob {};

TEST_F(PrintToReportProgram, DetachedHouseGivesAValidPdf) {
    const fs::path installed = fs::path(kalvoneri_test::kInstall) / "previewer";
    if (!fs::exists(installed / "Previewer")) GTEST_SKIP() << "the report program is not built here";
    for (const char* tool : {"qpdf", "pdftotext", "pdfinfo", "pdftoppm"})
        if (!testtools::HasTool(tool))
            GTEST_SKIP() << tool << " is not installed";
    fs::remove_all(Folder());
    fs::copy(installed, Folder(), fs::copy_options::recursive);
    ASSERT_EQ(data.LoadProject(kalvoneri_test::kInstall + "/mallit/omakotitalo.ene", nullptr), 1);
    data.programPath = Scratch() + "/Kalvoneri";
    // A name the report script's comments and quotes would cut if it went in as it stands.
    const std::string spaceName = "Asuin // kerros \"A\"";
    data.spaces.Row(0)->SetText(0, spaceName.c_str());
    // A closing text far longer than a line of the report script, printed to its last word.
    const std::string closing = Words(599);
    data.projectTexts.DeleteSection(102, 0);
    data.projectTexts.AppendLine(102, closing);
    TEnergiaLaskenta engine;
    engine.SetData(&data);
    engine.Calculate();
    form->RefreshResults(&data, &engine);

    const fs::path shots = fs::path(SUITE_INSTALL_ROOT).parent_path() / "pictures";
    fs::create_directories(shots);
    const struct {
        int code;
        const char* pdf;
    } views[] = {{734, "tulokset.pdf"}, {1051, "energiaselvitys.pdf"}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.code);
        services.shell.started.clear();
        SelectView(v.code);
        form->CBmitkatilat.UserSelect(1);
        ASSERT_EQ(form->CBmitkatilat.Text(), spaceName);
        const std::string shownText = form->RichEdit1.Text();
        form->Tulostalaskelmat1Click();
        ASSERT_EQ(services.shell.started.size(), 1u);
        fs::remove(Folder() / v.pdf);
        const std::string work = services.shell.started[0].workingDir;
        ASSERT_EQ(kalvoneri_test::RunReportProgram(work), 0);
        const std::string pdf = (Folder() / v.pdf).string();
        ASSERT_TRUE(fs::is_regular_file(pdf));
        EXPECT_EQ(testtools::Run("qpdf --check '" + pdf + "'"), 0);
        std::string info;
        ASSERT_EQ(testtools::Run("pdfinfo '" + pdf + "'", &info), 0);
        EXPECT_NE(info.find("(A4)"), std::string::npos) << info;

        // The texts in the order of the report (pdftotext writes UTF-8).
        std::string text;
        ASSERT_EQ(testtools::Run("pdftotext '" + pdf + "' -", &text), 0);
        std::vector<std::string> expected;
        // The opening text of the printout when the project has one, and the closing text from
        // its first word to its last (the report wraps it over several lines).
        auto printoutText = [&](int section) {
            if (section == 102) {
                expected.push_back("sana000");
                expected.push_back(closing.substr(closing.rfind(' ') + 1));
            } else if (data.projectTexts.LineCount(section) > 0) {
                expected.push_back(data.projectTexts.Line(section, 1));
            }
        };
        if (v.code == 734) {
            // The results come first in this report, the project texts after the chart.
            expected.push_back(ViewName(734));
            expected.push_back(form->CBmitkatilat.Text());
            // January with its first value as the window shows it, then December.
            for (const std::string& line : Lines())
                if (line.rfind("\tTammikuu\t", 0) == 0) {
                    expected.push_back("Tammikuu");
                    expected.push_back(line.substr(10, line.find('\t', 10) - 10));
                }
            expected.push_back("Joulukuu");
            printoutText(100);
            printoutText(102);
        } else {
            printoutText(100);
            expected.push_back(ViewName(1051));
            expected.push_back("Tilan nimi/tunnus:");
            expected.push_back(TextOfSpace(0));
            printoutText(102);
        }
        std::size_t at = 0;
        for (const std::string& e : expected) {
            const std::size_t found = text.find(platform::Cp1252ToUtf8(e), at);
            ASSERT_NE(found, std::string::npos) << "missing or out of order: " << e << "\n" << text;
            at = found;
        }
        // Page 1 and the chart picture for a person to look at.
        const std::string stem = (shots / ("kalvoneri-print-" + std::to_string(v.code))).string();
        EXPECT_EQ(testtools::Run("pdftoppm -r 100 -f 1 -l 1 -singlefile -png '" + pdf + "' '" + stem + "-page1'"), 0);
        if (v.code == 734) QImage(QString::fromStdString(Path("pict1.bmp"))).save(QString::fromStdString(stem + "-pict1.png"));
    }
}

}  // namespace
