// The member written as a calculation-model text and solved: node, member, support and load
// lines, and the default member under simple loads against beam formulas.

#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/Laskentamallisivu.h"
#include "hirvela/analysis/tests/HirvelaTestFolder.h"

#include "common/ProgramProfile.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class CalculationModel : public ::testing::Test {
protected:
    // Lines of one section of the written text.
    std::vector<std::string> Section(int number) {
        CSVTiedosto text;
        text.SetLines(input);
        std::vector<std::string> out;
        for (int i = 1; i <= text.LineCount(number); ++i) out.push_back(text.Line(number, i));
        return out;
    }
    void AddRow(int kind, int code, double x) {
        const char* name[] = {" "};
        const int ints[] = {kind, code};
        doc.structure.AddRow(name, &x, ints);
    }
    void AddLoad(int loadCase, int type, int direction, int placement, double q1, double q2, double x1,
                 double x2) {
        const char* name[] = {" "};
        const int ints[] = {loadCase, type, direction, placement};
        const double d[] = {q1, q2, x1, x2};
        doc.loads.AddRow(name, d, ints);
    }
    std::vector<std::string> Write() {
        WriteCalculationModel(doc, input);
        return Section(401);
    }

    ProgramScope scope{Program::Hirvela};
    TestFolder folder{"calcmodel"};
    HIRVELA_data doc{folder.ProgramPath()};
    platform::StringList input, messages;
};

TEST_F(CalculationModel, DefaultMemberNodesMembersSupports) {
    WriteCalculationModel(doc, input);
    EXPECT_EQ(Section(101), (std::vector<std::string>{"1;0.000;0.000;0", "2;6000.000;0.000;0"}));
    EXPECT_EQ(Section(201), (std::vector<std::string>{"1;1;2;1;1;6111111;6111111;0;0;0"}));
    EXPECT_EQ(Section(301), (std::vector<std::string>{"1;1;6111100", "2;2;6111100"}));
    EXPECT_EQ(Section(501), (std::vector<std::string>{"1;1;1;1;1;1;1;1;1;1;1;1"}));
    EXPECT_EQ(Section(601), (std::vector<std::string>{"2;1;1;1.0;1.0;1;0;0;0;0;0;0"}));
    EXPECT_EQ(input.Get(input.Count() - 1), "[ ==== 999 ==== ]");

    doc.structure.angle = 90;
    WriteCalculationModel(doc, input);
    EXPECT_EQ(Section(101)[1], "2;0.000;6000.000;0");
    EXPECT_EQ(Section(301), (std::vector<std::string>{"1;1;6111010", "2;2;6111010"}));
    doc.structure.angle = 30;
    WriteCalculationModel(doc, input);
    EXPECT_EQ(Section(301), (std::vector<std::string>{"1;1;6111100", "2;2;6111000"}));
}

TEST_F(CalculationModel, HingesAndSupportsMakeNodes) {
    AddRow(RakenneVektori::kHinge, 6111110, 3000);
    WriteCalculationModel(doc, input);
    EXPECT_EQ(Section(101).size(), 3u);
    EXPECT_EQ(Section(201), (std::vector<std::string>{"1;1;2;1;1;6111111;6111110;0;0;0",
                                                     "2;2;3;1;1;6111111;6111111;0;0;0"}));
    AddRow(RakenneVektori::kSupport, 6011000, 3000);
    WriteCalculationModel(doc, input);
    EXPECT_EQ(Section(101).size(), 3u);  // support and hinge share the node
    EXPECT_EQ(Section(301)[1], "2;2;6011100");
}

TEST_F(CalculationModel, LoadsAreSplitOntoTheMembers) {
    AddRow(RakenneVektori::kSupport, 6011000, 3000);
    AddLoad(0, KuormaVektori::kLine, 2, 1, 1, 1, 0, 6000);
    AddLoad(1, KuormaVektori::kLine, 2, 1, 1, 4, 1000, 4000);
    EXPECT_EQ(Write(), (std::vector<std::string>{
                           "1;1;2;3;1;2;1.00000;1.00000;0.000;3000.000",
                           "2;1;2;3;2;2;1.00000;1.00000;0.000;3000.000",
                           "3;2;2;3;1;2;1.00000;3.00000;1000.000;3000.000",
                           "4;2;2;3;2;2;3.00000;4.00000;0.000;1000.000",
                       }));
    doc.loads.Clear();
    doc.structure.angle = 30;
    AddLoad(0, KuormaVektori::kPoint, -2, 1, 1000, 0, 3000, 0);  // at a node, in the member's axes
    AddLoad(0, KuormaVektori::kPoint, 3, 1, 1000, 0, 2000, 0);   // not at a node
    AddLoad(2, KuormaVektori::kSurface, 2, 1, 2, 2, 0, 6000);    // width 1000 when none is set
    doc.structure.loadWidth = 0;
    EXPECT_EQ(Write(), (std::vector<std::string>{
                           "1;1;1;1;2;2;866.0;0;0;0",
                           "2;1;1;1;2;1;-500.0;0;0;0",
                           "3;1;2;1;1;3;1000.0;0;2000.000;0",
                           "4;3;2;3;1;2;2000.00000;2000.00000;0.000;3000.000",
                           "5;3;2;3;2;2;2000.00000;2000.00000;0.000;3000.000",
                       }));

    // A load of 0 at a node is still a load of its case; only the zero part of a load split into
    // global parts is left out (a horizontal member has no X part).
    doc.loads.Clear();
    doc.structure.angle = 0;
    AddLoad(0, KuormaVektori::kPoint, 2, 1, 0, 0, 3000, 0);
    AddLoad(0, KuormaVektori::kPoint, -2, 1, 1000, 0, 6000, 0);
    AddLoad(0, KuormaVektori::kPoint, -3, 1, 0, 0, 0, 0);
    EXPECT_EQ(Write(), (std::vector<std::string>{
                           "1;1;1;1;2;2;0.0;0;0;0",
                           "2;1;1;1;3;2;1000.0;0;0;0",
                           "3;1;1;1;1;3;0.0;0;0;0",
                       }));
}

// The default member, simply supported over L = 6000 mm, under a uniform load q = 1 N/mm (case 1)
// and a point load P = 1000 N at mid-span (case 2): reactions qL/2 and P/2, mid-span moments
// qL^2/8 and PL/4.
TEST_F(CalculationModel, DefaultMemberSolvesAsSimplySupportedBeam) {
    AddLoad(0, KuormaVektori::kLine, 2, 1, -1, -1, 0, 6000);
    AddLoad(1, KuormaVektori::kPoint, 2, 1, -1000, 0, 3000, 0);
    WriteCalculationModel(doc, input);
    ASSERT_EQ(SolveCalculationModel(doc, input, messages), 0) << messages.Text();
    EXPECT_EQ(doc.solved, 1);
    double r[6];
    doc.fem.SupportReactions(1, 1, r);
    EXPECT_NEAR(r[1], 3000, 3000 * 1e-9);
    doc.fem.SupportReactions(2, 2, r);
    EXPECT_NEAR(r[1], 500, 500 * 1e-9);
    ZELsarakevektori table(20, 20);
    table.SetLayout(0, 0, 7);
    const double row[7] = {0.5, 0, 0, 0, 0, 0, 0};
    table.AddRow(nullptr, row, nullptr);
    double f[12];
    doc.fem.MemberForces(1, 1, f, &table);
    EXPECT_NEAR(table.GetDouble(0, 6), 6000.0 * 6000 / 8, 1e-3);
    table.SetRowField(0, 6, nullptr, &row[6], nullptr);
    doc.fem.MemberForces(1, 2, f, &table);
    EXPECT_NEAR(table.GetDouble(0, 6), 1000.0 * 6000 / 4, 1e-3);
}

TEST_F(CalculationModel, FailuresAreReportedAndNeverMarkedSolved) {
    WriteCalculationModel(doc, input);
    EXPECT_EQ(SolveCalculationModel(doc, input, messages), -1);
    EXPECT_EQ(doc.solved, 0);
    bool found = false;
    for (const std::string& line : messages.Lines()) found = found || line == "Kuormia liian vähän (<1)";
    EXPECT_TRUE(found);

    // A load off the member is neither dropped silently nor solved without.
    AddLoad(0, KuormaVektori::kPoint, 2, 1, -1000, 0, 3000, 0);
    AddLoad(0, KuormaVektori::kPoint, 2, 1, -1000, 0, 7000, 0);
    WriteCalculationModel(doc, input);
    EXPECT_EQ(SolveCalculationModel(doc, input, messages), -1);
    EXPECT_EQ(doc.solved, 0);
    EXPECT_EQ(messages.Get(messages.Count() - 1), "Kuorman paikka sauvan ulkopuolella (kuorma 2)");

    // A mechanism: a single sliding support.
    doc.loads.DeleteRow(1);
    doc.structure.DeleteRow(1);
    const int sliding = 6011000;
    doc.structure.SetRowField(0, 1, nullptr, nullptr, &sliding);
    WriteCalculationModel(doc, input);
    EXPECT_EQ(SolveCalculationModel(doc, input, messages), -1);
    EXPECT_EQ(doc.solved, 0);
    EXPECT_EQ(messages.Get(messages.Count() - 1), "Gaussin eliminoinnissa virhe (-1)");
}

// A model holding a length its file cannot keep (more decimals than a save writes) is not saved,
// and the field is named; kept as the file keeps it, a load ending at the member's end stays on the
// member after a save and a reload.
TEST_F(CalculationModel, LoadAtTheEndSurvivesSaveAndReload) {
    doc.structure.Reset();
    doc.structure.length = 1234.5649;
    doc.structure.DeleteRow(1);
    AddRow(RakenneVektori::kSupport, 6111000, 1234.5649);
    AddLoad(0, KuormaVektori::kLine, 2, 1, -1, -1, 0, 1234.5649);
    EXPECT_EQ(doc.Save(folder.Path("end.puu").c_str()), -1);
    EXPECT_EQ(doc.saveProblem, "[ ==== 201 ==== ], rivi 3: sauvan pituus on 1234.5649; sallittu on 1 ... 100000 mm, enintään 3 desimaalia");
    doc.structure.length = 1234.565;
    doc.structure.SetRowField(1, 0, nullptr, &doc.structure.length, nullptr);
    doc.loads.SetRowField(0, KuormaVektori::kX2, nullptr, &doc.structure.length, nullptr);
    ASSERT_EQ(doc.Save(folder.Path("end.puu").c_str()), 0) << doc.saveProblem;
    HIRVELA_data other(folder.ProgramPath());
    ASSERT_EQ(other.Load(folder.Path("end.puu").c_str(), nullptr), 0);
    EXPECT_EQ(other.structure.length, 1234.565);
    WriteCalculationModel(other, input);
    ASSERT_EQ(SolveCalculationModel(other, input, messages), 0) << messages.Text();
    double r[6];
    other.fem.SupportReactions(2, 1, r);
    EXPECT_NEAR(r[1], 1234.565 / 2, 1e-3);
}

}  // namespace
