// The two printed reports: what each item of the page holds for the worked Glaser case, the layer
// and bridge tables, the energy bars, bad input, and the page reaching an image, a PDF that outside
// readers accept, the preview and the printer.
#include "vaskila/ui/TQuickReport1.h"
#include "vaskila/ui/TQuickReport2.h"

#include "common/ProgramProfile.h"
#include "platform/core/Numbers.h"
#include "platform/core/TextFile.h"
#include "platform/core/cp1252.h"
#include "platform/report/ReportOutput.h"
#include "platform/report/ReportPreview.h"
#include "platform/report/tests/RecordingSink.h"
#include "platform/report/tests/ToolRun.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Form.h"
#include "vaskila/model/TransmissionEnergy.h"
#include "vaskila/ui/tests/UiTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

namespace {

using vuitest::Id;
namespace fs = std::filesystem;

// Where pictures for people to look at go: <build folder>/pictures.
fs::path PicturesDir() {
    const fs::path dir = fs::path(SUITE_INSTALL_ROOT).parent_path() / "pictures";
    fs::create_directories(dir);
    return dir;
}

// A data root whose printout file has every section the reports read, each text naming its own
// (section, line); the clock stands on 5 March 2026.
class Reports : public ::testing::Test {
protected:
    Reports() : folder_("vaskila_reports") {
        vuitest::WriteLanguageFile(folder_.Dir() / "lang101.dat",
                                   {101, 111, 112, 113, 114, 115, 116, 121, 201, 211, 212, 213, 214, 221, 3001}, 13,
                                   {});
        t.data.vocabulary->LoadSecond((folder_.Dir() / "lang101.dat").string());
        services.clock.today = {2026, 3, 5};
    }

    // A layer with its price (euro/m3) and density (kg/m3).
    int AddLayer(const char* name, double mm, double lambda, double delta, double price, double density,
                 int included = 1) {
        const char* texts[] = {name, nullptr, nullptr};
        const double values[] = {mm, lambda, delta, price, density};
        const int ints[] = {1, 0, included};
        return t.Structure().AddRow(texts, values, ints);
    }
    // A bridge part: chi (W/K), lambda_b, share (%), price, density and point bridges per m2.
    void AddBridge(int layer, const char* name, double chi, double lambda, double share, int points) {
        const char* texts[] = {name, nullptr, nullptr};
        const double values[] = {chi, lambda, share, 300.0, 450.0};
        const int ints[] = {2, points, 0};
        t.Structure().SetBridge(layer, texts, values, ints);
    }
    std::vector<std::string> Row(const QuickReportBase& r, std::initializer_list<const char*> columns, std::size_t line) {
        std::vector<std::string> row;
        for (const char* c : columns) {
            const auto& lines = r.Item(c).lines;
            row.push_back(line < lines.size() ? lines[line] : "<none>");
        }
        return row;
    }
    fs::path Dir() const { return folder_.Dir(); }

    ProgramScope scope{Program::Vaskila};
    platform::TestServices services;
    vuitest::TestData t;

private:
    suite_test::ScratchFolder folder_;
};

TEST_F(Reports, CaseReportOfTheWorkedGlaserCase) {
    t.WorkedExample();
    t.Structure().resultHumidityUnit = 2;
    TQuickReport1 r;
    r.Fill(&t.data);
    // Line 3 of the node columns: the face between plywood and wool, where vapour condenses.
    EXPECT_EQ(Row(r, {"GRMtulos1", "GRMtulos2", "GRMtulos3", "GRMtulos4", "GRMtulos5", "GRMtulos6"}, 3),
              (std::vector<std::string>{"2", "-9.12", "280", "1101", "100.0", "6101.18"}));
    EXPECT_EQ(r.Item("GRMtulos1").lines,
              (std::vector<std::string>{Id(114, 1), Id(114, 6), "1", "2", "3", Id(114, 7)}));
    EXPECT_EQ(Row(r, {"GRMtulos3", "GRMtulos4", "GRMtulos6"}, 0),
              (std::vector<std::string>{Id(3001, 3), Id(3001, 4), Id(3001, 7)}));
    EXPECT_EQ(r.Item("QRLabel13").caption, Id(114, 8) + " 100.0 %)");
    EXPECT_EQ(r.Item("QRMemo2").lines.at(0), "0.250 W/m2K");
    EXPECT_EQ(r.Item("QRMemo2").lines.at(5), " ");
    EXPECT_EQ(r.Item("QRMemo1").lines.size(), 12u);
    EXPECT_EQ(r.Item("QRLabel10").caption, "Talvi (1440.0 h)");
    EXPECT_EQ(r.Item("QRLdate").caption, "5.3.2026");
    EXPECT_EQ(r.Item("QRLabel14").caption, Id(112, 1));
    EXPECT_EQ(r.report.title, Id(101, 13));
    EXPECT_EQ(r.Item("QRLabel11").caption, Id(101, 12));
    ASSERT_NE(r.Item("QRImage1").picture, nullptr);
    EXPECT_EQ(r.Item("QRImage1").picture->Width(), 395);

    // The other humidity units: their headers and how the humidity columns read.
    for (int unit : {1, 3}) {
        SCOPED_TRACE(unit);
        t.Structure().resultHumidityUnit = unit;
        TQuickReport1 u;
        u.Fill(&t.data);
        EXPECT_EQ(Row(u, {"GRMtulos3", "GRMtulos4"}, 0),
                  (std::vector<std::string>{Id(3001, 2 * unit - 1), Id(3001, 2 * unit)}));
        EXPECT_EQ(Row(u, {"GRMtulos5", "GRMtulos6"}, 3), (std::vector<std::string>{"100.0", "6101.18"}));
        if (unit == 3) {
            EXPECT_EQ(u.Item("GRMtulos3").lines.at(3), "100.0");
        }
    }
}

// 13 layers still take the bridge table below the layer table; 14 do not.
TEST_F(Reports, BridgeTableOnlyWhileItFits) {
    for (int n : {13, 14}) {
        SCOPED_TRACE(n);
        t.Structure().Clear();
        for (int i = 0; i < n; ++i) AddLayer("Kerros", 50.0, 0.04, 7.2e-4, 20.0, 30.0);
        AddBridge(1, "Puurunko", 0.5, 0.12, 10.0, 4);
        AddBridge(4, "Kiinnike", 0.0, 50.0, 0.0, 0);
        TQuickReport1 r;
        r.Fill(&t.data);
        const auto& names = r.Item("QRMkerros1").lines;
        if (n == 13) {
            EXPECT_EQ(r.Item("QRLabel12").caption, Id(101, 8) + Id(115, 7));
            ASSERT_EQ(names.size(), 1u + 13u + 2u + 2u);
            EXPECT_EQ(names[15], Id(115, 1));
            EXPECT_EQ(Row(r, {"QRMkerrosNro", "QRMkerros1", "QRMkerros2", "QRMkerros3", "QRMkerros4", "QRMkerros5",
                              "QRMkerros6"},
                          16),
                      (std::vector<std::string>{"2", "Puurunko", "0.1200", "10.0", "300.00", "450.00", "0.50 (4)"}));
            EXPECT_EQ(Row(r, {"QRMkerros2", "QRMkerros3", "QRMkerros4", "QRMkerros5", "QRMkerros6"}, 17),
                      (std::vector<std::string>(5, "---")));
        } else {
            EXPECT_EQ(r.Item("QRLabel12").caption, Id(101, 8));
            EXPECT_EQ(names.size(), 15u);
        }
    }
}

// The shipped printout texts over the bridge table: each head names what its column holds (the
// part's name, then lambda_b, share, price, density, and chi with the point bridges per m2).
TEST_F(Reports, BridgeTableHeadsWithTheShippedTextsMatchTheirColumns) {
    std::string utf8;
    ASSERT_TRUE(
        platform::ReadTextFile((fs::path(SUITE_SOURCE_DIR) / "data/vaskila/lang101.dat").string(), utf8));
    ASSERT_TRUE(platform::WriteTextFile((Dir() / "shipped101.dat").string(), platform::Utf8ToCp1252(utf8)));
    t.data.vocabulary->LoadSecond((Dir() / "shipped101.dat").string());
    AddLayer("Villa", 150.0, 0.04, 7.2e-4, 20.0, 30.0);
    AddBridge(0, "Puurunko", 0.5, 0.12, 10.0, 4);
    TQuickReport1 r;
    r.Fill(&t.data);
    const auto head =
        Row(r, {"QRMkerros1", "QRMkerros2", "QRMkerros3", "QRMkerros4", "QRMkerros5", "QRMkerros6"}, 3);
    const auto row =
        Row(r, {"QRMkerros1", "QRMkerros2", "QRMkerros3", "QRMkerros4", "QRMkerros5", "QRMkerros6"}, 4);
    EXPECT_EQ(row, (std::vector<std::string>{"Puurunko", "0.1200", "10.0", "300.00", "450.00", "0.50 (4)"}));
    EXPECT_EQ(head[0], "Kylm\xE4silta");
    const char* units[] = {"W/mK", "%", "euro/m3", "kg/m3", "W/K"};
    for (int k = 0; k < 5; ++k) {
        EXPECT_NE(head[k + 1].find(units[k]), std::string::npos) << head[k + 1];
        for (int other = 0; other < 5; ++other) {
            if (other != k) {
                EXPECT_EQ(head[k + 1].find(units[other]), std::string::npos) << head[k + 1];
            }
        }
    }
    EXPECT_NE(head[5].find("kpl/m2"), std::string::npos);
}

TEST_F(Reports, LayerTableColumnsByIncludedFlagAndDisplayUnit) {
    AddLayer("Vaneri", 10.0, 0.13, 3.6e-6, 400.0, 600.0);
    AddLayer("Ilmarako", 25.0, 0.1, 1e-4, 5.0, 1.2, 0);
    AddBridge(1, "Rima", 0.3, 0.12, 8.0, 2);
    TQuickReport1 r;
    r.Fill(&t.data);
    const auto all = {"QRMkerrosNro", "QRMkerros1", "QRMkerros2", "QRMkerros3", "QRMkerros4", "QRMkerros5", "QRMkerros6"};
    EXPECT_EQ(Row(r, all, 1), (std::vector<std::string>{"1", "Vaneri", "10.00", "0.1300", "3.600000e-06", "400.00", "600.00"}));
    EXPECT_EQ(Row(r, all, 2), (std::vector<std::string>{"2", "Ilmarako", "25.00", "---", "---", "5.00", "1.20"}));
    // The bridge of an excluded layer keeps its share, price and density but no conductivities.
    EXPECT_EQ(Row(r, all, 5), (std::vector<std::string>{"2", "Rima", "---", "8.0", "300.00", "450.00", "---"}));

    // Conductivity as a layer resistance; every permeability unit names its header.
    t.Structure().conductivityUnit = 2;
    const std::string headers[] = {Id(113, 4), Id(116, 2), Id(116, 3), Id(116, 4), Id(116, 5), Id(116, 6), " "};
    for (int unit = 1; unit <= 7; ++unit) {
        SCOPED_TRACE(unit);
        t.Structure().permeabilityUnit = unit;
        TQuickReport1 u;
        u.Fill(&t.data);
        EXPECT_EQ(u.Item("QRMkerros3").lines.at(0), Id(116, 1));
        EXPECT_EQ(u.Item("QRMkerros3").lines.at(1), "0.0769");  // 0.010 m / 0.13 W/(m K)
        EXPECT_EQ(u.Item("QRMkerros4").lines.at(0), headers[unit - 1]);
    }
}

// Stored values at the far ends of their file rules print in the exponent form of the other
// columns, sign and all, so that none runs into the column beside it; ordinary values as before.
TEST_F(Reports, BigStoredValuesPrintInExponentForm) {
    AddLayer("Valtava", 1e100, 0.04, 7.2e-4, -1e100, 1e100);
    AddLayer("Vaneri", 10.0, 0.13, 3.6e-6, 400.0, 600.0);
    const char* texts[] = {"Rima", nullptr, nullptr};
    const double bridge[] = {1e100, 1e100, 10.0, -1e100, 1e100};
    const int ints[] = {2, 1, 0};
    t.Structure().SetBridge(1, texts, bridge, ints);
    t.AddCase("Ikuinen", -10.0, 20.0, 80.0, 40.0, 1e100);
    TQuickReport1 r;
    r.Fill(&t.data);
    EXPECT_EQ(r.Item("QRLabel10").caption, "Ikuinen (1.000e+100 h)");
    const auto all = {"QRMkerrosNro", "QRMkerros1", "QRMkerros2", "QRMkerros3", "QRMkerros4", "QRMkerros5", "QRMkerros6"};
    EXPECT_EQ(Row(r, all, 1), (std::vector<std::string>{"1", "Valtava", "1.000e+100", "0.0400", "7.200000e-04", "-1.000e+100", "1.000e+100"}));
    EXPECT_EQ(Row(r, all, 2), (std::vector<std::string>{"2", "Vaneri", "10.00", "0.1300", "3.600000e-06", "400.00", "600.00"}));
    EXPECT_EQ(Row(r, all, 5), (std::vector<std::string>{"2", "Rima", "1.000e+100", "10.0", "-1.000e+100", "1.000e+100", "1.000e+100 (1)"}));
    EXPECT_EQ(r.Item("QRMemo2").lines.at(0), "4.000e-99 W/m2K");
    EXPECT_EQ(r.Item("QRMemo2").lines.at(1), "1.000e+100 mm");
    for (const std::string& figure : r.Item("QRMemo2").lines) EXPECT_LE(figure.size(), 20u) << figure;

    TQuickReport2 sheet;
    sheet.Fill(&t.data);
    EXPECT_EQ(sheet.Item("QRMkerros2").lines, (std::vector<std::string>{Id(213, 2), "1.000e+100", "10.00"}));
}

// The U correction and project text 5 in the additional information; the project boxes.
TEST_F(Reports, AdditionalInformationAndProjectTexts) {
    AddLayer("Vaneri", 10.0, 0.13, 3.6e-6, 400.0, 600.0);
    struct Case {
        double deltaU;
        std::string explanation;
        std::vector<std::string> lines;
    };
    const std::string long300(300, 'x');
    const Case cases[] = {
        {0.05, "", {Id(121, 1) + " = 0.050 W/m2K"}},
        {0.05, "k", {Id(121, 1) + " = 0.050 W/m2K"}},
        {0.05, "ka", {Id(121, 1) + ":", "ka = 0.050 W/m2K"}},
        {0.05, long300, {Id(121, 1) + ":", long300.substr(0, 200) + " = 0.050 W/m2K"}},
        {0.0, "ka", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.explanation.size());
        t.Structure().deltaU = c.deltaU;
        t.Structure().deltaUExplanation = c.explanation;
        TQuickReport1 r1;
        r1.Fill(&t.data);
        // Project text 5 of a new project (one blank) follows as its own entry.
        std::vector<std::string> expected = c.lines;
        expected.push_back(" ");
        EXPECT_EQ(r1.Item("QRMlisatiedot").lines, expected);
        // The energy sheet names the correction from its own section.
        if (!c.lines.empty()) expected[0].replace(0, 3, "221");
        TQuickReport2 r2;
        r2.Fill(&t.data);
        EXPECT_EQ(r2.Item("QRMlisatiedot").lines, expected);
    }

    ZELalkio& texts = *t.data.projectTexts;
    texts.SetText(0, "Rivitalo \xC4\xE4nekoski");
    texts.SetText(1, "Insin\xF6\xF6ri");
    texts.SetText(2, "Ulkosein\xE4");
    texts.SetText(3, "12345678901234567890");
    texts.SetText(4, "Hinta 12 \x80/m2");
    TQuickReport2 r;
    r.Fill(&t.data);
    EXPECT_EQ(r.Item("QRLkohde").caption, "Rivitalo \xC4\xE4nekoski");
    EXPECT_EQ(r.Item("QRLdesigner").caption, "Insin\xF6\xF6ri");
    EXPECT_EQ(r.Item("QRLrosannimi").caption, "Ulkosein\xE4");
    EXPECT_EQ(r.Item("QRLtunnus").caption, "123456789012");
    EXPECT_EQ(r.Item("QRMlisatiedot").lines, std::vector<std::string>{"Hinta 12 \x80/m2"});
}

TEST_F(Reports, EnergySheetBarsAndTotal) {
    AddLayer("Vaneri", 10.0, 0.13, 3.6e-6, 400.0, 600.0);
    AddLayer("Mineraalivilla", 150.0, 0.04, 7.2e-4, 60.0, 30.0);
    t.AddCase("Nolla", -10.0, 20.0, 80.0, 40.0, 0.0);
    t.AddCase("Helle", 28.0, 22.0, 60.0, 50.0, 100.0);
    t.AddCase("Talvi", -10.0, 20.0, 80.0, 40.0, 720.0);
    TQuickReport2 r;
    r.Fill(&t.data);
    const platform::ChartSeries& bars = *r.Chart().Series(0);
    ASSERT_EQ(bars.Count(), 2);
    const double u = t.Structure().UValue();
    EXPECT_EQ(bars.PointAt(0).label, "Talvi");  // the last case first: the first stands at the top
    EXPECT_NEAR(bars.PointAt(0).y, 720.0 * 0.001 * u * 30.0, 1e-9);
    EXPECT_EQ(bars.PointAt(1).label, "Helle");
    EXPECT_LT(bars.PointAt(1).y, 0.0);
    EXPECT_EQ(r.Item("QRLabel13").caption, Id(214, 1) + " " + platform::FormatFixed(720.0 * 0.001 * u * 30.0, 3) + " kWh)");
    EXPECT_EQ(bars.barBrushStyle, platform::BrushStyle::DiagCross);
    EXPECT_EQ(bars.marks.background, platform::colors::kYellow);
    EXPECT_EQ(r.Item("QRMkerros1").lines, (std::vector<std::string>{Id(213, 1), "Vaneri", "Mineraalivilla"}));
    EXPECT_EQ(r.Item("QRMkerros2").lines, (std::vector<std::string>{Id(213, 2), "10.00", "150.00"}));
    EXPECT_EQ(r.Item("QRLabel12").caption, Id(212, 1));
    EXPECT_EQ(r.Item("QRLabel6").caption, Id(201, 6));
    EXPECT_EQ(r.report.title, Id(201, 9));
    EXPECT_EQ(r.Item("QRMemo1").lines.at(0), Id(211, 1));
    // Filling again gives the same bars, not twice as many.
    r.FillChart();
    EXPECT_EQ(r.Chart().Series(0)->Count(), 2);
}

// A long case name is cut at its end to fit the chart, so each bar keeps the start of its name; a
// name that fits stays whole.
TEST_F(Reports, EnergySheetCutsLongCaseNamesAtTheirEnd) {
    AddLayer("Mineraalivilla", 150.0, 0.04, 7.2e-4, 60.0, 30.0);
    const std::string longName = "Tapauksen nimi pitk\xE4 tapauksen nimi pitk\xE4 tapauksen nimi pitk\xE4 tapauksen";
    t.AddCase(longName, -10.0, 20.0, 80.0, 40.0, 720.0);
    t.AddCase("Talvi", -10.0, 20.0, 80.0, 40.0, 720.0);
    TQuickReport2 r;
    r.Fill(&t.data);
    const platform::ChartSeries& bars = *r.Chart().Series(0);
    ASSERT_EQ(bars.Count(), 2);
    EXPECT_EQ(bars.PointAt(0).label, "Talvi");
    const std::string& cut = bars.PointAt(1).label;
    ASSERT_GT(cut.size(), 10u);
    EXPECT_LT(cut.size(), longName.size());
    EXPECT_EQ(cut.back(), '\x85');
    EXPECT_EQ(longName.rfind(cut.substr(0, cut.size() - 1), 0), 0u) << cut;
    const auto images = platform::ReportPageImages(r.report, 96);
    ASSERT_EQ(images.size(), 1u);
    EXPECT_TRUE(images[0].save(QString::fromStdString((PicturesDir() / "vaskila-energialaskelma-pitka-nimi.png").string())));
}

// A structure of 200 layers: every layer row and every node of the case is printed, the first
// page's tables in small type and the rest on further pages under their own headers, each line in
// its box, and the first page says where its rows go on. Twenty layers fit the one page.
TEST_F(Reports, EveryRowOfAStructureOfManyLayersIsPrinted) {
    t.Structure().insideFlag = 0;  // the inside first: the outermost face, which condenses, is the last node
    for (int i = 1; i < 200; ++i) AddLayer(("Kerros " + std::to_string(i)).c_str(), 0.75, 0.04, 7.2e-4, 60.0, 30.0);
    AddLayer("Kerros 200", 10.0, 0.13, 3.6e-6, 400.0, 600.0);
    t.AddCase("Talvi", -10.0, 20.0, 80.0, 50.0, 1440.0);
    TQuickReport1 r;
    r.Fill(&t.data);
    ASSERT_GE(r.report.PageCount(), 2);

    // Each column's lines over all pages, the repeated header of a further page left out.
    const auto whole = [&](const char* column) {
        std::vector<std::string> lines;
        for (int k = 0; k < r.report.PageCount(); ++k) {
            for (const platform::ReportItem& item : r.report.Page(k)->items) {
                if (item.name != column) continue;
                lines.insert(lines.end(), item.lines.begin() + (k > 0 && !lines.empty() ? 1 : 0), item.lines.end());
            }
        }
        return lines;
    };
    std::vector<std::string> numbers = {" "}, nodes = {Id(114, 1), Id(114, 7)};
    for (int i = 1; i <= 200; ++i) numbers.push_back(std::to_string(i));
    for (int i = 1; i <= 201; ++i) nodes.push_back(std::to_string(i));
    nodes.push_back(Id(114, 6));
    EXPECT_EQ(whole("QRMkerrosNro"), numbers);
    EXPECT_EQ(whole("GRMtulos1"), nodes);
    for (const char* column : {"QRMkerros1", "QRMkerros6"}) EXPECT_EQ(whole(column).size(), numbers.size()) << column;
    for (const char* column : {"GRMtulos2", "GRMtulos6"}) EXPECT_EQ(whole(column).size(), nodes.size()) << column;
    // A face far down the table condenses, on a further page, and the warning says so.
    const std::vector<std::string> condensation = whole("GRMtulos6");
    const auto wet = std::find_if(condensation.begin() + 1, condensation.end(),
                                  [](const std::string& g) { return g != "0.00"; });
    ASSERT_NE(wet, condensation.end());
    EXPECT_GE(wet - condensation.begin(), static_cast<long>(r.Item("GRMtulos6").lines.size()));
    EXPECT_EQ(r.Item("QRLabel13").caption.rfind(Id(114, 8), 0), 0u);
    EXPECT_EQ(r.Item("QRLjatkuu1").caption.rfind("Jatkuu sivulla 2: rivit ", 0), 0u) << r.Item("QRLjatkuu1").caption;
    EXPECT_NE(r.Item("QRLjatkuu1").caption.find(" ... 200."), std::string::npos) << r.Item("QRLjatkuu1").caption;
    EXPECT_NE(r.Item("QRLjatkuu2").caption.find(" ... " + Id(114, 6) + "."), std::string::npos)
        << r.Item("QRLjatkuu2").caption;

    // Drawn: a memo draws only the lines its box holds, so every name and both sides of the air
    // drawn means that nothing was cut off at a box's foot.
    reporttest::RecordingSink sink;
    ASSERT_TRUE(platform::PrintReport(r.report, sink));
    std::multiset<std::string> drawn;
    for (std::size_t k = 0; k < sink.pages.size(); ++k)
        for (const std::string& text : sink.Texts(k)) drawn.insert(text);
    for (int i = 1; i <= 200; ++i) EXPECT_EQ(drawn.count("Kerros " + std::to_string(i)), 1u) << i;
    EXPECT_EQ(drawn.count(Id(114, 6)), 1u);
    EXPECT_EQ(drawn.count(Id(114, 7)), 1u);
    EXPECT_EQ(drawn.count("Sivu 2/" + std::to_string(r.report.PageCount())), 1u);

    const auto images = platform::ReportPageImages(r.report, 96);
    for (std::size_t k = 0; k < images.size(); ++k)
        EXPECT_TRUE(images[k].save(QString::fromStdString(
            (PicturesDir() / ("vaskila-raportti-200-kerrosta-" + std::to_string(k + 1) + ".png")).string())));

    // Twenty layers fit the first page whole, with nothing said of further pages.
    t.Structure().RecordTable::Clear();
    for (int i = 1; i <= 20; ++i) AddLayer(("Kerros " + std::to_string(i)).c_str(), 7.5, 0.04, 7.2e-4, 60.0, 30.0);
    r.Fill(&t.data);
    EXPECT_EQ(r.report.PageCount(), 1);
    EXPECT_EQ(r.Item("QRMkerrosNro").lines.size(), 21u);
    EXPECT_EQ(r.Item("GRMtulos1").lines.size(), 24u);
    EXPECT_EQ(r.Item("QRLjatkuu1").caption, "");
    EXPECT_EQ(r.Item("QRLjatkuu2").caption, "");
}

// At the extremes a case allows (-50 and +100 °C, 100 %, a billion hours) the condensation runs to
// hundreds of billions of g/m2: every value of the result table stays short enough for its column.
TEST_F(Reports, ResultColumnsHoldTheExtremesACaseAllows) {
    t.WorkedExample();
    t.data.cases->RecordTable::Clear();
    t.AddCase("Pakkanen", -50.0, 100.0, 100.0, 100.0, 1e9);
    TQuickReport1 r;
    r.Fill(&t.data);
    const std::vector<std::string>& condensation = r.Item("GRMtulos6").lines;
    ASSERT_GT(condensation.size(), 2u);
    bool exponent = false;
    for (const char* column : {"GRMtulos2", "GRMtulos3", "GRMtulos4", "GRMtulos5", "GRMtulos6"}) {
        const std::vector<std::string>& lines = r.Item(column).lines;
        for (std::size_t i = 1; i < lines.size(); ++i) {
            EXPECT_LE(lines[i].size(), 9u) << column << ": " << lines[i];
            exponent = exponent || lines[i].find("e+") != std::string::npos;
        }
    }
    EXPECT_TRUE(exponent) << "no condensation reached a million g/m2";
}

// Missing data: nothing crashes, the parts without data stay empty.
TEST_F(Reports, MissingDataLeavesItsPartsEmpty) {
    TQuickReport1 none1;
    none1.Fill(nullptr);
    TQuickReport2 none2;
    none2.Fill(nullptr);
    EXPECT_EQ(none1.Item("QRLkohde").caption, "QRLkohde");

    // No layers and no cases.
    TQuickReport1 empty;
    empty.Fill(&t.data);
    EXPECT_TRUE(empty.Item("QRMkerros1").lines.empty());
    EXPECT_EQ(empty.Item("GRMtulos1").lines, std::vector<std::string>{Id(114, 1)});
    EXPECT_EQ(empty.Item("QRLabel10").caption, Id(101, 10));
    EXPECT_EQ(empty.Item("QRLabel13").caption, " ");
    TQuickReport2 emptySheet;
    emptySheet.Fill(&t.data);
    EXPECT_EQ(emptySheet.Chart().Series(0)->Count(), 0);
    EXPECT_EQ(emptySheet.Item("QRLabel13").caption, " ");
    EXPECT_EQ(platform::ReportPageImages(empty.report, 96).size(), 1u);

    // A case but no included layer: no vapour resistance to invert; a name of 200 characters.
    AddLayer("Ilmarako", 25.0, 0.1, 1e-4, 5.0, 1.2, 0);
    t.AddCase(std::string(200, 'N'), -10.0, 20.0, 80.0, 40.0, 24.0);
    TQuickReport1 excluded;
    excluded.Fill(&t.data);
    EXPECT_EQ(excluded.Item("QRMemo2").lines.at(7), "---");
    EXPECT_EQ(excluded.Item("QRLabel10").caption, std::string(29, 'N') + "\x85 (24.0 h)");  // cut, and marked
    EXPECT_EQ(excluded.Item("GRMtulos2").lines.size(), 5u);

    // 200 layers: the rows the first page cannot hold go on over further pages, each drawn. A
    // name longer than its column is marked cut; one that fits is not.
    t.Structure().Clear();
    for (int i = 0; i < 200; ++i) AddLayer((i == 0 ? std::string(21, 'K') : std::string(20, 'K')).c_str(), 5.0, 0.1, 1e-4, 1.0, 1.0);
    TQuickReport1 many;
    many.Fill(&t.data);
    ASSERT_GE(many.Item("QRMkerros1").lines.size(), 3u);
    EXPECT_EQ(many.Item("QRMkerros1").lines[1], std::string(19, 'K') + "\x85");
    EXPECT_EQ(many.Item("QRMkerros1").lines[2], std::string(20, 'K'));
    EXPECT_LT(many.Item("QRMkerros1").lines.size(), 201u);
    EXPECT_GT(many.report.PageCount(), 1);
    EXPECT_EQ(platform::ReportPageImages(many.report, 96).size(), static_cast<std::size_t>(many.report.PageCount()));
}

// Without the printout sections the form's captions stay; a missing line reads "NO TEXT".
TEST(ReportsWithoutTexts, FormCaptionsStay) {
    ProgramScope scope{Program::Vaskila};
    platform::TestServices services;
    vuitest::TestData t;
    t.WorkedExample();
    TQuickReport1 r;
    r.Fill(&t.data);
    EXPECT_EQ(r.report.title, "Vaskila");
    EXPECT_EQ(r.Item("QRLabel1").caption, "Kohde");
    EXPECT_EQ(r.Item("QRLabel14").caption, KieliSanasto::kNoText);
    EXPECT_EQ(r.Item("GRMtulos1").lines.at(1), KieliSanasto::kNoText);
}

// The page as an image, as a PDF read back by outside readers, in the preview and on the printer.
TEST_F(Reports, PageReachesImagePdfPreviewAndPrinter) {
    t.WorkedExample();
    t.data.projectTexts->SetText(0, "Rivitalo \xC4\xE4nekoski \x80");
    TQuickReport1 r1;
    r1.Fill(&t.data);
    TQuickReport2 r2;
    r2.Fill(&t.data);
    for (const QuickReportBase* r : {static_cast<const QuickReportBase*>(&r1), static_cast<const QuickReportBase*>(&r2)}) {
        const auto images = platform::ReportPageImages(r->report, 96);
        ASSERT_EQ(images.size(), 1u);
        EXPECT_EQ(images[0].width(), 794);
        EXPECT_EQ(images[0].height(), 1123);
    }

    int pages = 0;
    services.modal.Script<platform::ReportPreview>([&](platform::ReportPreview& p) {
        pages = p.PageCount();
        p.CloseBTN.Click();
    });
    platform::Form owner;
    EXPECT_EQ(r1.Preview(&owner), platform::mrOk);
    EXPECT_EQ(pages, 1);
    services.printer.QueueChoice(true);
    EXPECT_TRUE(r2.Print());
    EXPECT_EQ(services.printer.pages.size(), 1u);

    const fs::path pdf = Dir() / "raportti.pdf";
    ASSERT_EQ(platform::SaveReportPdf(r1.report, pdf), 0);
    if (!testtools::HasTool("qpdf") || !testtools::HasTool("pdftotext")) GTEST_SKIP() << "qpdf or poppler-utils not installed";
    std::string out;
    EXPECT_EQ(testtools::Run("qpdf --check '" + pdf.string() + "'", &out), 0) << out;
    testtools::Run("pdftotext -layout '" + pdf.string() + "' -", &out);
    for (const std::string& expected :
         {std::string("-9.12"), std::string("6101.18"), std::string("Talvi (1440.0 h)"),
          platform::Cp1252ToUtf8("Rivitalo \xC4\xE4nekoski \x80")})
        EXPECT_NE(out.find(expected), std::string::npos) << expected << "\n" << out;
}

}  // namespace
