// The report scripts shipped with the installation, and the program run on its demonstration as
// a separate process, checked by outside PDF readers.

#include "UiFolder.h"

#include "platform/core/cp1252.h"
#include "platform/graphics/Bitmap.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"
#include "sivuri/ui/TSetupFRM.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

namespace {

namespace fs = std::filesystem;

const fs::path kData = fs::path(SUITE_SOURCE_DIR) / "data" / "sivuri";

// A shipped text file as the build lays it out (Windows-1252).
std::string Shipped(const fs::path& file) {
    std::string text;
    EXPECT_TRUE(platform::ReadTextFile(platform::PathText(file), text)) << file;
    return platform::Utf8ToCp1252(text);
}

// Both report scripts run in the program's batch mode on the demonstration inputs, as the energy
// program leaves them (its chart picture too): no line passed over, one document of several pages,
// opened after it is written.
TEST(ShippedScripts, RunWithoutErrors) {
    const struct {
        const char* script;
        const char* pdf;
    } scripts[] = {{"printout1.dat", "energiaselvitys.pdf"}, {"printout2.dat", "tulokset.pdf"}};
    for (const auto& s : scripts) {
        platform::TestServices services;
        UiFolder f;
        f.Write("printout.dat", Shipped(kData / s.script));
        f.Write("yhteiset.dat", Shipped(kData / "yhteiset.dat"));
        for (const char* rtf : {"file1.rtf", "file2.rtf", "file3.rtf"}) f.Write(rtf, Shipped(kData / "demo" / rtf));
        std::ofstream(f.Dir() / "pict1.bmp", std::ios::binary) << platform::Bitmap(60, 40, 16).ToBmpBytes();
        platform::App().SetExeName(f.Program());
        TSetupFRM form(nullptr);
        form.Show();
        EXPECT_EQ(form.exitStatus, TSetupFRM::kExitOk) << s.script;
        EXPECT_TRUE(form.problems.empty()) << s.script << ": " << (form.problems.empty() ? "" : form.problems[0]);
        EXPECT_EQ(services.shell.opened, std::vector<std::string>{f.Path(s.pdf)}) << s.script;
    }
}

// The demonstration job is the first report script with its rows filled in and without opening
// the viewer; everything else must stay the same, so the demonstration shows the shipped script.
TEST(ShippedScripts, DemonstrationIsTheFirstScript) {
    auto significant = [](const std::string& text) {
        std::vector<std::string> out;
        int section = 0;
        for (const std::string& line : platform::SplitLines(text)) {
            if (line.rfind("//", 0) == 0) continue;
            if (line.rfind("[ ==== ", 0) == 0) section = std::atoi(line.c_str() + 7);
            if ((section == 12 || section == 14 || (section >= 121 && section <= 123)) && line[0] != '[') continue;
            if (line.rfind("int avaa = ", 0) == 0) continue;
            out.push_back(line);
        }
        return out;
    };
    const std::string demo = Shipped(kData / "demo" / "printout.dat");
    EXPECT_EQ(significant(demo), significant(Shipped(kData / "printout1.dat")));
    EXPECT_NE(demo.find("int avaa = 0"), std::string::npos);
}

// The demonstration: the energy program's template printed by its own print job (views 734 and
// 1051) and run through the program, as scripts/run-sivuri.sh does.
TEST(ProgramRun, DemonstrationGivesValidA4Pdfs) {
    const fs::path program = fs::path(SUITE_INSTALL_ROOT) / "Kalvoneri" / "previewer" / "Previewer";
    const fs::path printTool = fs::path(SUITE_INSTALL_ROOT).parent_path() / "tools" / "printdemo";
    if (!fs::exists(program) || !fs::exists(printTool))
        GTEST_SKIP() << "the program or the energy program's print tool is not built here";
    for (const char* tool : {"qpdf", "pdftotext", "pdfinfo", "pdftoppm"})
        if (!HasTool(tool)) GTEST_SKIP() << tool << " is not installed";
    UiFolder f;
    const fs::path work = f.Dir() / "demo";
    std::string out;
    const int status = RunTool("(env -u DISPLAY -u WAYLAND_DISPLAY SIVURI_OPEN=0 '" +
                                   (fs::path(SUITE_SOURCE_DIR) / "scripts" / "run-sivuri.sh").string() + "' '" +
                                   SUITE_INSTALL_ROOT + "' '" + work.string() + "' 2>&1)",
                               &out);
    ASSERT_EQ(status, 0) << out;
    // Nobody sees the run, so the scripts were told to open nothing and the program asked nothing
    // of the desktop.
    for (const char* script : {"printout1.dat", "printout2.dat"})
        EXPECT_NE(UiFolder::Read((work / "previewer" / script).string()).find("int avaa = 0"), std::string::npos) << script;
    EXPECT_EQ(out.find("not opened"), std::string::npos) << out;
    EXPECT_EQ(out.find("openDocument"), std::string::npos) << out;

    // Each report with the texts of its inputs, in the order of the report (pdftotext writes UTF-8).
    const struct {
        const char* pdf;
        std::vector<const char*> texts;
    } reports[] = {
        {"tulokset.pdf", {"Kokonaisenergiankulutus", "Tammikuu", " kWh", "Joulukuu", "Vuosi", "Bruttoalaa kohden:"}},
        {"energiaselvitys.pdf",
         {"Energiaselvitys", "Sy\xC3\xB6tt\xC3\xB6tiedot", "1. Projektin tiedot", "2. Tulokset",
          "K\xC3\xA4ytetyt l\xC3\xA4mp\xC3\xB6tilatiedot:", "Tilan nimi/tunnus:", "3. Energiankulutus kuvaajana",
          "Kuva 1.", "4. Lis\xC3\xA4tiedot"}},
    };
    for (const auto& r : reports) {
        const std::string pdf = (work / "previewer" / r.pdf).string();
        ASSERT_TRUE(fs::is_regular_file(pdf)) << pdf;
        EXPECT_EQ(RunTool("qpdf --check '" + pdf + "'"), 0);
        std::string info;
        ASSERT_EQ(RunTool("pdfinfo '" + pdf + "'", &info), 0);
        EXPECT_NE(info.find("(A4)"), std::string::npos) << info;
        std::string text;
        ASSERT_EQ(RunTool("pdftotext '" + pdf + "' -", &text), 0);
        std::size_t at = 0;
        for (const char* e : r.texts) {
            const std::size_t found = text.find(e, at);
            ASSERT_NE(found, std::string::npos) << r.pdf << ": missing or out of order: " << e << "\n" << text;
            at = found;
        }
    }

    // Page 1 as a picture for a person to look at.
    const fs::path pictures = fs::path(SUITE_INSTALL_ROOT).parent_path() / "pictures";
    fs::create_directories(pictures);
    ASSERT_EQ(RunTool("pdftoppm -r 60 -f 1 -l 1 -singlefile -png '" + (work / "previewer" / "tulokset.pdf").string() +
                      "' '" + (pictures / "sivuri-demo-page1").string() + "'"),
              0);
    EXPECT_TRUE(fs::is_regular_file(pictures / "sivuri-demo-page1.png"));
}

}  // namespace
