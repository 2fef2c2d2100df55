// The results page: the quantity and combination lists, force and displacement diagrams with
// their marks and value tables, reaction tables, the bearing width of the printout, and results
// that do not exist (an unsolved model, a member without stiffness), which are never drawn.
#include "hirvela/ui/Tuloksetsivu.h"
#include "hirvela/ui/Mitoitussivu.h"
#include "hirvela/ui/TextFormat.h"
#include "platform/chart/FormatFloat.h"

#include "hirvela/ui/tests/DesignTestModel.h"
#include "platform/chart/Chart.h"
#include "platform/graphics/RecordingCanvas.h"
#include "platform/ui/ComboBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>

namespace {

using huitest::DesignModel;

class ResultsPage : public DesignModel {
  protected:
    std::vector<std::string> Quantities() {
        FillResultQuantityCombo(&form, &quantity, doc.get());
        return quantity.Items().ToVector();
    }
    std::vector<std::string> Draw(int code, int entry = 0) {
        doc->chosenQuantity = code;
        doc->chosenEntry = entry;
        DrawResultDiagram(&form, &chart, &form.Report, doc.get());
        return form.Report.Lines().ToVector();
    }
    bool Marked(double x, double v) const {
        const platform::ChartSeries* s = chart.Series(4);
        for (const platform::ChartPoint& p : s->Points())
            if (std::fabs(p.x - x) < 1e-6 && std::fabs(p.y - v) < 1e-3) return true;
        return false;
    }
    std::vector<std::string> ReactionsReport() {
        WriteReactionsReport(&form.Report, doc.get());
        return form.Report.Lines().ToVector();
    }

    platform::ComboBox quantity{&form};
    platform::Chart chart;
};

bool HasLine(const std::vector<std::string>& lines, const std::string& line) {
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST_F(ResultsPage, QuantitiesFollowTheLoads) {
    Open();
    const std::vector<std::string> base = {"Mz (Momentti)", "Vy (Leikkausvoima)", "Uy (Siirtymä)",
                                           "Tukireaktiot (KY)", "Tukireaktiot (KT)"};
    Uniform(0, 1.0);
    EXPECT_EQ(Quantities(), base);
    EXPECT_EQ(doc->chosenQuantity, kQuantityMz);
    EXPECT_EQ(doc->quantities[2], 8.0);
    EXPECT_EQ(doc->quantities[5], 0.0);

    doc->structure.angle = 30;
    std::vector<std::string> inclined = base;
    inclined.insert(inclined.begin() + 2, "Nx (Normaalivoima)");
    doc->chosenQuantity = kQuantityNx;
    EXPECT_EQ(Quantities(), inclined);
    EXPECT_EQ(quantity.ItemIndex(), 2);
    // The angle back to 0: the stored Nx is not offered any more and falls back to Mz.
    doc->structure.angle = 0;
    EXPECT_EQ(Quantities(), base);
    EXPECT_EQ(doc->chosenQuantity, kQuantityMz);
    EXPECT_EQ(quantity.ItemIndex(), 0);

    AddLoad(0, 1, 3, 1000, 0, 3000, 0);  // FZ
    EXPECT_EQ(Quantities(), (std::vector<std::string>{"Mz (Momentti)", "Vy (Leikkausvoima)", "Uy (Siirtymä)",
                                                      "My (Momentti)", "Vz (Leikkausvoima)", "Uz (Siirtymä)",
                                                      "Tukireaktiot (KY)", "Tukireaktiot (KT)"}));

    // The combination list by kind, and the load cases for reactions by case.
    platform::ComboBox entry(&form);
    doc->chosenQuantity = kQuantityMz;
    doc->chosenEntry = 9;
    FillResultCaseCombo(&form, &entry, doc.get());
    ASSERT_GT(entry.Items().Count(), 0);
    EXPECT_EQ(entry.Items()[0], "KY1 (Jännitystarkastelu)");
    EXPECT_EQ(doc->chosenEntry, 0);
    doc->chosenQuantity = kReactionsByCase;
    FillResultCaseCombo(&form, &entry, doc.get());
    EXPECT_EQ(entry.Items().Count(), doc->loads.cases.count);
    doc->loads.combinations.Clear();
    doc->chosenQuantity = kQuantityUy;
    FillResultCaseCombo(&form, &entry, doc.get());
    EXPECT_EQ(doc->chosenEntry, -1);
}

// A simply supported beam under 1 kN/m over 6000 mm: Mz = qL^2/8 = 4.5 kNm at mid-span.
TEST_F(ResultsPage, MomentOfAUniformLoad) {
    Open(50, 200);
    SetMember(6000);
    OneCombination(1, {1.0});
    Uniform(0, 1.0);
    Solve();
    doc->showAllValues = 1;
    std::vector<std::string> table = Draw(kQuantityMz);
    ASSERT_GE(table.size(), 5u);
    EXPECT_EQ(table[0], "Mz (Momentti) [kNm], KY1 (Jännitystarkastelu)");
    EXPECT_EQ(table[1], " ");
    EXPECT_EQ(table[2], "X [mm]\tArvo [kNm]");
    EXPECT_EQ(table[3], "0\t0.000");
    EXPECT_TRUE(HasLine(table, "3000\t4.500"));
    EXPECT_EQ(chart.title.lines, std::vector<std::string>{table[0]});
    EXPECT_TRUE(chart.foot.lines.empty());
    EXPECT_TRUE(chart.leftAxis.inverted);
    EXPECT_EQ(chart.leftAxis.title, "kNm");
    EXPECT_TRUE(Marked(3000, 4.5));
    // Zero moments at the supports are not marked.
    EXPECT_EQ(chart.Series(4)->Count(), 1);
    EXPECT_EQ(chart.Series(0)->Count(), 3 * chart.Series(3)->Count());

    // Only the extremes, ends and supports: both ends and mid-span.
    doc->showAllValues = 0;
    table = Draw(kQuantityMz);
    EXPECT_EQ(std::vector<std::string>(table.begin() + 3, table.end()),
              (std::vector<std::string>{"0\t0.000", "3000\t4.500", "6000\t0.000"}));
}

// A point load of 6 kN at 2000 mm of 6000: Pab/L = 8 kNm under it.
TEST_F(ResultsPage, MomentUnderAPointLoad) {
    Open(50, 200);
    SetMember(6000);
    OneCombination(1, {1.0});
    Point(0, 6000, 2000);
    Solve();
    const std::vector<std::string> table = Draw(kQuantityMz);
    EXPECT_TRUE(Marked(2000, 8.0));
    EXPECT_TRUE(HasLine(table, "2000\t8.000"));
    // The shear is constant on either side of the load: only the ends are marked.
    const std::vector<std::string> shear = Draw(kQuantityVy);
    EXPECT_EQ(shear[0], "Vy (Leikkausvoima) [kN], KY1 (Jännitystarkastelu)");
    ASSERT_EQ(chart.Series(4)->Count(), 2);
    EXPECT_NEAR(std::fabs(chart.Series(4)->PointAt(0).y), 4.0, 1e-9);
    EXPECT_NEAR(std::fabs(chart.Series(4)->PointAt(1).y), 2.0, 1e-9);
}

// The maxima table and the marks find every peak, also one under a point load, where the force
// table holds two rows of the same x: a peak spanning both rows counts once, a jump whose two
// sides are a minimum and a maximum gives both, a peak between two points of equal value gives
// both points, and a load off the peak adds nothing.
TEST_F(ResultsPage, MaximaUnderPointLoads) {
    struct Case {
        const char* name;
        std::function<void()> loads;
        int quantity;
        std::vector<std::string> rows;  // the maxima table; "*" stands for the curve's largest value
        int marks;
    };
    const std::vector<Case> cases = {
        // 0.5 kN/m and 2.5 kN at mid-span of 4000: qL^2/8 + PL/4 = 1 + 2.5 kNm.
        {"point load at the peak", [&] { Uniform(0, 0.5), Point(0, 2500, 2000); }, kQuantityMz,
         {"0\t0.000", "2000\t3.500", "4000\t0.000"}, 1},
        // 1 kN/m and 1 kN at 500 mm: the peak lies at 1875 mm, nearest the point at 1900.
        {"point load off the peak", [&] { Uniform(0, 1.0), Point(0, 1000, 500); }, kQuantityMz,
         {"0\t0.000", "*", "4000\t0.000"}, 1},
        // 1 kN/m and 1 kN at 1000 mm: the peak at 1750 mm lies halfway between two points.
        {"peak between two points", [&] { Uniform(0, 1.0), Point(0, 1000, 1000); }, kQuantityMz,
         {"0\t0.000", "1700\t2.530", "1800\t2.530", "4000\t0.000"}, 2},
        // 1 kN/m down and 3 kN up at mid-span: the shear jumps from its minimum -1.5 to its maximum
        // 1.5 kN; both sides are listed, the supports' 0.5 kN as the ends.
        {"shear jump", [&] { Uniform(0, 1.0), AddLoad(0, 1, 2, 3000, 0, 2000, 0); }, kQuantityVy,
         {"0\t0.500", "2000\t-1.500", "2000\t1.500", "4000\t-0.500"}, 4},
        {"uniform load", [&] { Uniform(0, 1.0); }, kQuantityMz, {"0\t0.000", "2000\t2.000", "4000\t0.000"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(50, 200);
        SetMember(4000);
        OneCombination(1, {1.0});
        c.loads();
        Solve();
        doc->showAllValues = 1;
        const std::vector<std::string> all = Draw(c.quantity);
        std::string largest;
        double peak = -1.0;
        for (std::size_t i = 3; i < all.size(); ++i) {
            const double v = std::fabs(std::atof(all[i].c_str() + all[i].find('\t') + 1));
            if (v > peak) peak = v, largest = all[i];
        }
        doc->showAllValues = 0;
        const std::vector<std::string> table = Draw(c.quantity);
        std::vector<std::string> expected = c.rows;
        if (std::find(expected.begin(), expected.end(), "*") != expected.end()) {
            EXPECT_EQ(largest.rfind("1900\t", 0), 0u) << largest;
        }
        std::replace(expected.begin(), expected.end(), std::string("*"), largest);
        EXPECT_EQ(std::vector<std::string>(table.begin() + 3, table.end()), expected);
        EXPECT_EQ(chart.Series(4)->Count(), c.marks);
    }
}

TEST_F(ResultsPage, DisplacementCurvesByCode) {
    struct Case {
        int code;
        int curves;
        const char* head;
    };
    for (const Case c : {Case{3, 3, "X [mm]\tU2,inst [mm]\tU2,fin [mm]\tUfin [mm]"},
                         Case{2, 2, "X [mm]\tU1 [mm]\tU2 [mm]"}}) {
        if (c.code == 3)
            Open(50, 200);
        else
            OpenOnTestTable(2, 50, 200);
        SetMember(6000);
        OneCombination(2, {1.0, 1.0});
        Uniform(0, 1.0);
        Uniform(1, 1.0);
        Solve();
        const std::vector<std::string> table = Draw(kQuantityUy);
        EXPECT_EQ(table[0], "Uy (Siirtymä) [mm], KY1 (Siirtymätarkastelu)") << c.code;
        EXPECT_TRUE(HasLine(table, c.head)) << c.code;
        EXPECT_FALSE(chart.leftAxis.inverted);
        for (int s = 0; s < 3; ++s)
            EXPECT_EQ(chart.Series(s)->Count() > 0, s < c.curves) << c.code << " " << s;
        EXPECT_TRUE(chart.foot.lines.empty());
        EXPECT_GT(chart.Series(4)->Count(), 0);
    }
}

// Results that do not exist are not drawn: the foot says why.
TEST_F(ResultsPage, MissingResultsAreNotDrawn) {
    struct Case {
        const char* name;
        int quantity;
        std::function<void(HIRVELA_data&)> spoil;
        const char* foot;
    };
    const Case cases[] = {
        {"unsolved", kQuantityMz, [](HIRVELA_data& d) { d.solved = 0; }, "Laskentamallia ei ole ratkaistu!"},
        {"code 2 without table", kQuantityUy, [](HIRVELA_data& d) { d.designCode = 2; },
         "Mitoitusnormin materiaalitiedot puuttuvat (Rajatila.dat ei ole asennettu)!"},
        {"no stress combination", kQuantityMz,
         [](HIRVELA_data& d) { d.loads.combinations.DeleteCombination(0, 0); },
         "Jännitystarkastelun kuormitusyhdistelmiä ei ole!"},
    };
    for (const Case& c : cases) {
        Open(50, 200);
        SetMember(6000);
        KuormaYhdVektori& k = doc->loads.combinations;
        k.Clear();
        k.AddHeader(0, 1, 0.0);
        k.AddFactor(0, 0, 1.0);
        k.AddHeader(1, 2, 0.0);
        k.AddFactor(1, 0, 1.0);
        Uniform(0, 1.0);
        Solve();
        c.spoil(*doc);
        const std::vector<std::string> table = Draw(c.quantity);
        for (int s = 0; s < 5; ++s) EXPECT_EQ(chart.Series(s)->Count(), 0) << c.name;
        EXPECT_EQ(chart.foot.lines, std::vector<std::string>{c.foot}) << c.name;
        EXPECT_TRUE(HasLine(table, c.foot));
    }
    // The reactions of an unsolved model: the reason in place of the rows.
    doc->solved = 0;
    doc->chosenQuantity = kReactionsByCombination;
    doc->chosenEntry = 0;
    WriteReactionTable(&form, nullptr, &form.Report, doc.get());
    EXPECT_EQ(form.Report.Lines().ToVector(),
              (std::vector<std::string>{"Tukireaktiot, KY1 (Siirtymätarkastelu)", " ",
                                        "Laskentamallia ei ole ratkaistu!"}));
}

TEST_F(ResultsPage, ReactionTableAndPicture) {
    Open(50, 200);
    SetMember(6000);
    OneCombination(1, {1.0});
    Point(0, 6000, 2000);
    Solve();
    doc->chosenQuantity = kReactionsByCombination;
    doc->chosenEntry = 0;
    EXPECT_EQ(IsDiagramQuantity(&form, doc.get()), 0);
    WriteReactionTable(&form, &form.Picture, &form.Report, doc.get());
    EXPECT_EQ(form.Report.Lines().ToVector(),
              (std::vector<std::string>{"Tukireaktiot, KY1 (Jännitystarkastelu)", " ", "Tuki:\tFY [kN]:\t",
                                        "1\t4.00\t", "2\t2.00\t"}));
    EXPECT_EQ(form.Report.TabStops(), (std::vector<double>{50, 100, 150, 200, 250, 300, 350}));
    doc->chosenQuantity = kReactionsByCase;
    WriteReactionTable(&form, nullptr, &form.Report, doc.get());
    EXPECT_EQ(form.Report.Lines()[0].rfind("Tukireaktiot, Kuormitustapaus = ", 0), 0u);

    platform::RecordingCanvas canvas({400, 200});
    DrawStructurePicture(&canvas, doc.get(), 400, 200);
    EXPECT_FALSE(canvas.Records().empty());
    platform::RecordingCanvas tiny({6, 6});
    DrawStructurePicture(&tiny, doc.get(), 6, 6);
    EXPECT_TRUE(tiny.Records().empty());
}

// The minimum bearing width FY / (b fc,90,d) + 1 mm, at least 15 mm, on the small test table
// (fc,90,d = 2.0 MPa with the factors 1) under a 45 mm wide rectangle.
TEST_F(ResultsPage, BearingWidthInThePrintout) {
    struct Case {
        const char* name;
        double load, at, secondSupport;
        std::vector<std::string> rows;
    };
    const Case cases[] = {
        {"20 kN", 40000, 3000, 6000, {"1\t20.00\t223", "2\t20.00\t223"}},
        {"500 N", 1000, 3000, 6000, {"1\t0.50\t15", "2\t0.50\t15"}},
        {"uplift", 1000, 6000, 4000, {"1\t-0.50\t--", "2\t1.50\t18"}},
    };
    for (const Case& c : cases) {
        OpenOnTestTable(3, 45, 200);
        doc->structure.DeleteBeyond(-1.0);
        doc->structure.length = 6000;
        AddSupport(0);
        AddSupport(c.secondSupport);
        OneCombination(1, {1.0});
        Point(0, c.load, c.at);
        Solve();
        doc->printout[6] = 0;
        const std::vector<std::string> report = ReactionsReport();
        auto at = std::find(report.begin(), report.end(), "KY1:\t(Jännitystarkastelu)");
        ASSERT_NE(at, report.end()) << c.name;
        EXPECT_EQ(at[1], "Tuki:\tFY [kN]:\tMin. tukileveys [mm]:") << c.name;
        EXPECT_EQ(std::vector<std::string>(at + 2, at + 4), c.rows) << c.name;
    }
    // No bearing width on an inclined member or a circle; the load cases follow.
    doc->printout[6] = 1;
    doc->structure.angle = 30;
    EXPECT_EQ(ReactionsReport()[1], "TUKIREAKTIOT, KUORMITUSYHDISTELMÄT:");
    for (const std::string& l : ReactionsReport()) EXPECT_EQ(l.find("tukileveys"), std::string::npos);
    doc->structure.angle = 0;
    SetCircle(150);
    const std::vector<std::string> report = ReactionsReport();
    for (const std::string& l : report) EXPECT_EQ(l.find("tukileveys"), std::string::npos);
    EXPECT_TRUE(HasLine(report, "TUKIREAKTIOT, KUORMITUSTAPAUKSET:"));
}

}  // namespace

namespace {

// The longest run of digits before a decimal point or the end of a number in the text.
std::size_t LongestWholeDigits(const std::string& text) {
    std::size_t longest = 0, run = 0;
    for (char c : text) {
        run = c >= '0' && c <= '9' ? run + 1 : 0;
        longest = std::max(longest, run);
    }
    return longest;
}

class ResultsOfAHugeLoad : public ResultsPage {};

// A surface load at the far end of what the file takes gives results far past what a line holds in
// fixed form: the pages and the printout show them in a form that fits its line, not as long runs
// of digits.
TEST_F(ResultsOfAHugeLoad, ShowsNumbersThatFit) {
    Open();
    std::string message;
    const std::string file = std::string(SUITE_SOURCE_DIR) + "/hirvela/ui/tests/projects/suuri_pintakuorma.puu";
    ASSERT_EQ(doc->Load(file.c_str(), &message), 0) << message;
    Solve();
    std::vector<std::pair<std::string, std::vector<std::string>>> shown;
    shown.push_back({"moment", Draw(kQuantityMz)});
    std::vector<std::string> labels;
    for (const platform::ChartPoint& p : chart.Series(4)->Points()) labels.push_back(chart.Series(4)->FormatValue(p.y));
    labels.push_back(platform::FormatFloat(chart.leftAxis.valueFormat, 2e41));
    shown.push_back({"marks and axis", labels});
    shown.push_back({"reactions", ReactionsReport()});
    Run();
    shown.push_back({"design total", {label.Caption()}});
    shown.push_back({"design tree", form.TreeTexts()});
    shown.push_back({"design printout", Report()});
    for (const auto& [what, lines] : shown) {
        ASSERT_FALSE(lines.empty()) << what;
        for (const std::string& line : lines) EXPECT_LE(LongestWholeDigits(line), 13u) << what << ": " << line;
    }
    EXPECT_NE(label.Caption().find("e+"), std::string::npos) << label.Caption();

    // Ordinary values keep their fixed form.
    EXPECT_EQ(Readable(-1234.5678, 2), "-1234.57");
    EXPECT_EQ(Readable(999999999999.0, 1), "999999999999.0");
    EXPECT_EQ(Readable(1.875e42, 3), "1.875e+42");
    EXPECT_EQ(ReadableText("%s = %.2f kN (%.0f %%), %d", "N", -1e36, 50.4, 7), "N = -1e+36 kN (50 %), 7");
}

}  // namespace
