// The shipped installation: language files, material libraries, saturation table, default
// climate cases and the example project, loaded as the program loads them at start, with the
// U value, the condensation and both text reports of the example.
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/Tallennus.h"
#include "vaskila/model/tests/TestSupport.h"

#include "common/ProgramProfile.h"
#include "platform/core/TextFile.h"
#include "platform/core/cp1252.h"

#include <gtest/gtest.h>

#include <cctype>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Lays out the installation as the build does: the text sources of data/vaskila converted to
// Windows-1252, and the generated binary files from the build's installation folder.
void LayOutInstallation(const fs::path& folder) {
    const fs::path source = fs::path(SUITE_SOURCE_DIR) / "data" / "vaskila";
    for (const auto& entry : fs::recursive_directory_iterator(source)) {
        if (!entry.is_regular_file() || entry.path().filename() == "README.md") continue;
        const fs::path target = folder / fs::relative(entry.path(), source);
        fs::create_directories(target.parent_path());
        std::string utf8;
        ASSERT_TRUE(platform::ReadTextFile(entry.path().string(), utf8));
        ASSERT_TRUE(platform::WriteTextFile(target.string(), platform::Utf8ToCp1252(utf8)));
    }
    const fs::path built = fs::path(SUITE_INSTALL_ROOT) / "Vaskila";
    for (const char* name : {"lamda_n/materials.mab", "lamda_declared/materials.mab", "kyllastys.dat",
                             "esimerkit/puurunkoseina.lam"}) {
        ASSERT_TRUE(fs::exists(built / name)) << name << " was not generated";
        fs::create_directories((folder / name).parent_path());
        fs::copy_file(built / name, folder / name, fs::copy_options::overwrite_existing);
    }
}

int MaterialLines(const fs::path& folder) {
    std::string text;
    platform::ReadTextFile((folder / "materials-src" / "lamda_n" / "materials.txt").string(), text);
    return static_cast<int>(platform::SplitLines(text).size());
}

}  // namespace

class Installation : public ::testing::Test {
protected:
    void SetUp() override {
        // The data sources are written in their own folder; until they are all there, there is
        // no installation to test.
        const fs::path source = fs::path(SUITE_SOURCE_DIR) / "data" / "vaskila";
        const fs::path built = fs::path(SUITE_INSTALL_ROOT) / "Vaskila";
        for (const fs::path& p : {source / "lang001.dat", source / "lang101.dat",
                                  source / "oletusilmasto.csv", built / "esimerkit/puurunkoseina.lam",
                                  built / "lamda_n/materials.mab", built / "lamda_declared/materials.mab"})
            if (!fs::exists(p)) GTEST_SKIP() << p << " is not there yet";
        LayOutInstallation(folder_.Dir());
        data_ = std::make_unique<KAIKKI_data>(folder_.File("Vaskila"));
    }
    ProgramScope program_{Program::Vaskila};
    vtest::ScratchFolder folder_;
    std::unique_ptr<KAIKKI_data> data_;
};

// Every (section, last line) that the program's pages, dialogs and reports read.
TEST_F(Installation, LanguageFilesHoldEveryTextTheProgramReads) {
    data_->LoadStartFiles();
    const KieliSanasto& v = *data_->vocabulary;
    for (auto [section, lines] : KAIKKI_data::kMainSections) EXPECT_GE(v.LineCount(section), lines) << section;
    for (auto [section, lines] : KAIKKI_data::kSecondSections) EXPECT_GE(v.LineCount2(section), lines) << section;
    EXPECT_TRUE(data_->startFileProblems.empty());
    // The files were converted to Windows-1252: no UTF-8 sequence of a Finnish letter is left.
    for (const platform::StringList* lines : {&v.mainLines, &v.secondLines})
        for (const std::string& line : lines->Lines())
            EXPECT_EQ(line.find('\xC3'), std::string::npos) << line;
}

// A data file beside the program that is cut short is named at start with the reason, and nothing
// is taken from it: the climate file cut inside its last number or at the end of a month, the
// saturation table likewise, the language files cut in half or after 300 lines.
TEST_F(Installation, CutDataFilesAreNamedAtStartAndNotTaken) {
    auto firstLines = [](const std::string& text, int lines) {
        std::size_t at = 0;
        for (int i = 0; i < lines && at != std::string::npos; ++i) at = text.find('\n', at) + 1;
        return text.substr(0, at);
    };
    const struct {
        const char* file;
        std::function<std::string(const std::string&)> cut;
        const char* reason;
    } cases[] = {
        {"oletusilmasto.csv", [](const std::string& t) { return t.substr(0, t.size() - 3); }, "päättyy kesken rivin"},
        {"oletusilmasto.csv", [&](const std::string& t) { return firstLines(t, 9); }, "vain 7 tarkasteluhetkeä"},
        {"kyllastys.dat", [](const std::string& t) { return t.substr(0, t.size() - 2); }, "päättyy kesken rivin"},
        {"lang001.dat", [&](const std::string& t) { return firstLines(t, 300); }, "tiedosto voi päättyä kesken"},
        {"lang001.dat", [&](const std::string& t) { return firstLines(t, 180); }, "tiedosto voi päättyä kesken"},
        {"lang101.dat", [](const std::string& t) { return t.substr(0, t.size() / 2); }, "kesken"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        LayOutInstallation(folder_.Dir());
        const std::string path = folder_.File(c.file);
        std::string text;
        ASSERT_TRUE(platform::ReadTextFile(path, text));
        ASSERT_TRUE(platform::WriteTextFile(path, c.cut(text)));
        KAIKKI_data data(folder_.File("Vaskila"));
        data.LoadStartFiles();
        bool named = false;
        for (const StartFileProblem& p : data.startFileProblems)
            named = named || (p.path == path && (p.reason + p.caseFault.problem).find(c.reason) != std::string::npos);
        EXPECT_TRUE(named) << (data.startFileProblems.empty() ? "" : data.startFileProblems[0].path + ": " + data.startFileProblems[0].reason);
        if (std::string(c.file) == "oletusilmasto.csv") {
            EXPECT_EQ(data.cases->count, 0);
        }
        if (std::string(c.file) == "kyllastys.dat") {
            EXPECT_FALSE(data.structure->HasSaturationTable());
        }
    }
}

TEST_F(Installation, StartFilesAndExampleProjectCalculate) {
    data_->startFileName = folder_.File("esimerkit/puurunkoseina.lam");
    data_->Initialize();
    EXPECT_EQ(data_->library->count, MaterialLines(folder_.Dir()));
    EXPECT_EQ(data_->library->GetText(0, TKerrosVektori::kInfoFile), std::string("lahteet.pdf"));
    ASSERT_TRUE(data_->structure->HasSaturationTable());
    // The shipped table is the formula at whole degrees.
    TKerrosVektori formula(15, 5);
    for (double t : {-50.0, -20.0, 0.0, 20.0, 100.0})
        EXPECT_NEAR(data_->structure->SaturationContent(t), formula.SaturationContent(t), 1e-6) << t;
    EXPECT_NEAR(data_->structure->weightLower, 1.0, 0.0);
    EXPECT_NEAR(data_->structure->weightUpper, 0.0, 0.0);

    // The example: fibreboard 25 mm (0.07), mineral wool 198 mm (0.040) with 8 % studs (0.13),
    // OSB 12 mm (0.13), gypsum board 13 mm (0.21); Rse + Rsi = 0.17. Lower limit by hand.
    const TKerrosVektori& s = *data_->structure;
    ASSERT_EQ(s.count, 4);
    ASSERT_EQ(s.HasBridge(1), 1);
    const double r = 0.17 + 0.025 / 0.07 + 0.198 / (0.92 * 0.040 + 0.08 * 0.13) + 0.012 / 0.13 +
                     0.013 / 0.21;
    EXPECT_NEAR(s.UValue(), 1.0 / r, 1e-9);  // 0.205 W/(m2 K)
    EXPECT_NEAR(s.UValue(), 0.205, 0.0005);

    // Twelve months of climate zone I; every month's profiles and condensation are numbers.
    const TLjaKvektori& cases = *data_->cases;
    ASSERT_EQ(cases.count, 12);
    double hours = 0.0;
    const int n = s.NodeCount();
    std::vector<double> t(n), g(n);
    std::vector<VapourPair> p(n);
    for (int k = 0; k < cases.count; ++k) {
        double t1, t2, rh1, rh2;
        cases.GetBoundaryConditions(k, s.insideFlag, t1, t2, rh1, rh2);
        s.TemperatureProfile(t, t1, t2);
        s.VapourPressureProfile(p, t, t1, t2, rh1, rh2);
        s.Condensation(p, t, g, 0, 1);
        for (double rate : g) EXPECT_TRUE(std::isfinite(rate) && rate >= 0.0);
        hours += cases.GetDouble(k, TLjaKvektori::kDuration);
    }
    EXPECT_DOUBLE_EQ(hours, 8760.0);

    // Both text reports are written with the printout texts.
    const std::string uReport = folder_.File("u-arvo.txt");
    ASSERT_EQ(WriteUValueTextReport(uReport, *data_), 0);
    std::string text;
    ASSERT_TRUE(platform::ReadTextFile(uReport, text));
    EXPECT_NE(text.find("U-arvo\t0.21 W/m2K\n"), std::string::npos);
    EXPECT_NE(text.find("Tammikuu\n"), std::string::npos);
    EXPECT_EQ(text.find("NO TEXT"), std::string::npos);
    data_->cases->currentCase = 0;
    const std::string cReport = folder_.File("kosteus.txt");
    ASSERT_EQ(WriteCondensationTextReport(cReport, *data_), 0);
    ASSERT_TRUE(platform::ReadTextFile(cReport, text));
    EXPECT_NE(text.find("Laskentatapaus:\tTammikuu\n"), std::string::npos);
    EXPECT_EQ(text.find("NO TEXT"), std::string::npos);
}

// Values at the widened ends of the file rules: every number of the report is in exponent form
// from 1e15 and below its last decimal, so that no line carries a hundred digits and Rse 1e-100
// is not written as 0.000.
TEST_F(Installation, TextReportWritesValuesAtTheFileLimitsInExponentForm) {
    data_->LoadStartFiles();
    KAIKKI_data& d = *data_;
    d.cases->Clear();
    const char* name[] = {"Ikuinen"};
    const double forever[] = {-5.0, 21.0, 80.0, 40.0, 1e100};
    d.cases->AddRow(name, forever, nullptr);
    d.cases->currentCase = 0;
    vtest::AddLayer(*d.structure, "Huippu", 1, 1e100, 1e-4);
    d.structure->Row(0)->SetDouble(TKerrosVektori::kPrice, 1e100);
    d.structure->rse = 1e-100;
    d.structure->area = 1e100;
    const std::string path = folder_.File("raja.txt");
    std::string text;
    ASSERT_EQ(WriteCondensationTextReport(path, d), 0);
    ASSERT_TRUE(platform::ReadTextFile(path, text));
    EXPECT_NE(text.find("\t1.000e-100 m2K/W\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\t1.00e+100 m2\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\t1.00e+100 h\n"), std::string::npos) << text;
    EXPECT_NE(text.find("1\t1.00\t1.0000e+100\t"), std::string::npos) << text;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string line = text.substr(start, end - start);
        std::size_t run = 0, longest = 0;
        for (char c : line) longest = std::max(longest, run = std::isdigit(static_cast<unsigned char>(c)) ? run + 1 : 0);
        EXPECT_LE(longest, 16u) << line;
        start = end + 1;
    }
}

// The text report's optional parts, with the shipped printout texts.
TEST_F(Installation, TextReportWritesOnlyThePartsThatApply) {
    data_->LoadStartFiles();
    KAIKKI_data& d = *data_;
    d.cases->Clear();
    const char* names[][1] = {{"Talvi"}, {"Kesä"}, {"Tyhjä"}};
    const double winter[] = {-20.0, 21.0, 90.0, 60.0, 100.0};
    const double summer[] = {25.0, 21.0, 60.0, 50.0, 100.0};
    const double empty[] = {-5.0, 21.0, 80.0, 40.0, 0.0};
    d.cases->AddRow(names[0], winter, nullptr);
    d.cases->AddRow(names[1], summer, nullptr);
    d.cases->AddRow(names[2], empty, nullptr);
    vtest::AddLayer(*d.structure, "Tiivis levy", 10, 0.13, 0.00072 / 200);
    vtest::AddLayer(*d.structure, "Villa", 150, 0.037, 0.00072);
    const std::string path = folder_.File("r.txt");
    std::string text;

    ASSERT_EQ(WriteUValueTextReport(path, d), 0);
    ASSERT_TRUE(platform::ReadTextFile(path, text));
    EXPECT_EQ(text.find("Kylmäsillat"), std::string::npos);  // no bridge parts: no bridge table
    EXPECT_EQ(text.find("Korjaustermi"), std::string::npos);  // DeltaU 0: no correction line
    EXPECT_EQ(text.find("Tyhjä"), std::string::npos);         // no duration: no energy value
    const double u = d.structure->UValue();
    char line[128];
    std::snprintf(line, sizeof line, "Yhteensä %.3f kWh", 100 * 0.001 * u * 41.0);  // winter only
    EXPECT_NE(text.find(line), std::string::npos) << text;
    std::snprintf(line, sizeof line, "%.3f\tKesä\n", 100 * 0.001 * u * -4.0);
    EXPECT_NE(text.find(line), std::string::npos);

    // Point bridges only: the two point columns; a one-character explanation: the one-line form.
    vtest::AddBridge(*d.structure, 1, 0.0, 0.0, 0.004, 5);
    d.structure->deltaU = 0.01;
    d.structure->deltaUExplanation = "?";
    ASSERT_EQ(WriteUValueTextReport(path, d), 0);
    ASSERT_TRUE(platform::ReadTextFile(path, text));
    EXPECT_NE(text.find("Nro:\tLisäkond.\tKpl\n"), std::string::npos);
    EXPECT_NE(text.find("2\t0.0040\t5\n"), std::string::npos);
    EXPECT_NE(text.find("Korjaustermi DeltaK = 0.010 W/m2K\n"), std::string::npos);

    // Relative humidity unit: the saturation column reads 100.0; condensation in winter closes
    // the table with the highest humidity.
    d.structure->resultHumidityUnit = 3;
    d.cases->currentCase = 0;
    ASSERT_EQ(WriteCondensationTextReport(path, d), 0);
    ASSERT_TRUE(platform::ReadTextFile(path, text));
    EXPECT_NE(text.find("ulkoilma\t-20.00\t100.0\t"), std::string::npos);
    EXPECT_NE(text.find("Kosteus tiivistyy (suurin RH 100.0)\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\t[%]\t[%]\t[%]\t[g/m2]\n"), std::string::npos);

    EXPECT_EQ(WriteUValueTextReport(folder_.File("ei/ole/r.txt"), d), -1);
}
