// Results of combinations along the member: result points (with the point-load fault mended),
// superposition, closed-form beams with real stiffness, creep, span maxima and bad input.

#include "hirvela/analysis/tests/ResultTestModel.h"

#include <cmath>
#include <vector>

namespace {

// Closed-form references: 50 x 200 of C24 (E0,mean 11000 MPa), 6000 mm, 1 N/mm.
constexpr double kE = 11000.0;
constexpr double kI = 50.0 * 200.0 * 200.0 * 200.0 / 12.0;
constexpr double kDeflection = 5.0 * 1.0 * 6000.0 * 6000.0 * 6000.0 * 6000.0 / (384.0 * kE * kI);

class Combine : public ResultModel {
  protected:
    // Rows of a table at a position (within 1e-6 mm).
    static std::vector<int> RowsAt(const ZELsarakevektori& t, double x) {
        std::vector<int> rows;
        for (int r = 0; r < t.count; ++r)
            if (std::abs(t.GetDouble(r, 0) - x) < 1e-6) rows.push_back(r);
        return rows;
    }
    static double ColumnMax(const ZELsarakevektori& t, int column) {
        double m = 0.0;
        for (int r = 0; r < t.count; ++r) m = std::max(m, std::abs(t.GetDouble(r, column)));
        return m;
    }
    static bool AllFinite(const ZELsarakevektori& t) {
        for (int r = 0; r < t.count; ++r)
            for (int c = 0; c < t.doubleCount; ++c)
                if (!std::isfinite(t.GetDouble(r, c))) return false;
        return true;
    }
    // Expects b (same layout and rows) to equal the factor-weighted sum of the case tables.
    static void ExpectSum(const ZELsarakevektori& combined, const std::vector<const ZELsarakevektori*>& cases,
                          const std::vector<double>& factors, bool positions) {
        for (const ZELsarakevektori* c : cases) ASSERT_EQ(c->count, combined.count);
        for (int col = positions ? 1 : 0; col < combined.doubleCount; ++col) {
            const double scale = std::max(1.0, ColumnMax(combined, col));
            for (int r = 0; r < combined.count; ++r) {
                double sum = 0.0;
                for (size_t i = 0; i < cases.size(); ++i) sum += factors[i] * cases[i]->GetDouble(r, col);
                EXPECT_NEAR(combined.GetDouble(r, col), sum, 1e-9 * scale)
                    << "row " << r << " column " << col;
            }
        }
    }
};

TEST_F(Combine, ResultPointsPerFrameMember) {
    struct Case {
        const char* name;
        std::vector<double> supports;
        int rows;
        double second;  // the second result point
        double twice;   // a position that occurs twice (a node between two frame members), or -1
    };
    const Case cases[] = {
        {"one member of 6000: 40 pieces of 150", {}, 41, 150, -1},
        {"support at 3000: two members of 20 pieces", {3000}, 42, 150, 3000},
        {"member of 10 mm still gets 2 pieces", {5990}, 40 + 3, 5990.0 / 39, 5990},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        for (double x : c.supports) AddSupport(x);
        Uniform(0, 1.0);
        Solve();
        ResultTable forces(7), displacements(4);
        EXPECT_EQ(CombineMemberForces(*doc, -1, 0, forces), kChecked);
        EXPECT_EQ(CombineDisplacements(*doc, -1, 0, displacements, 0, 1), kChecked);
        ASSERT_EQ(forces.count, c.rows);
        ASSERT_EQ(displacements.count, c.rows);
        EXPECT_EQ(forces.GetDouble(0, 0), 0.0);
        EXPECT_NEAR(forces.GetDouble(1, 0), c.second, 1e-9);
        EXPECT_NEAR(forces.GetDouble(forces.count - 1, 0), 6000.0, 1e-9);
        if (c.twice > 0) {
            EXPECT_EQ(RowsAt(forces, c.twice).size(), 2u);
        }
        for (int r = 1; r < forces.count; ++r) EXPECT_GE(forces.GetDouble(r, 0), forces.GetDouble(r - 1, 0));
    }
}

// The mended fault: results existed only at the regular points, so the peak moment under a point
// load between two of them was missed (1.300e6 N mm at 1950 mm instead of Pab/L = 1.333e6).
TEST_F(Combine, EveryPointLoadIsAResultPoint) {
    Open();
    Point(0, 1000.0, 2000.0);
    Point(2, 500.0, 1500.0);  // another case, on a regular point: it gets its two sides too
    Solve();
    ResultTable forces(7), displacements(4);
    ASSERT_EQ(CombineMemberForces(*doc, -1, 0, forces), kChecked);
    ASSERT_EQ(CombineDisplacements(*doc, -1, 0, displacements, 0, 1), kChecked);
    EXPECT_EQ(forces.count, 41 + 2 + 1);
    EXPECT_EQ(displacements.count, 41 + 1);

    const double P = 1000.0, a = 2000.0, b = 4000.0, L = 6000.0;
    EXPECT_NEAR(ColumnMax(forces, 6), P * a * b / L, 1e-9 * P * a * b / L);
    const std::vector<int> at = RowsAt(forces, 2000.0);
    ASSERT_EQ(at.size(), 2u);
    // Just before the load the shear is Pb/L, just after it Pa/L; the moment is Pab/L on both.
    EXPECT_NEAR(std::abs(forces.GetDouble(at[0], 2)), P * b / L, 1e-6);
    EXPECT_NEAR(std::abs(forces.GetDouble(at[1], 2)), P * a / L, 1e-6);
    EXPECT_NEAR(std::abs(forces.GetDouble(at[1], 6)), P * a * b / L, 1e-3);
    // Regular points stay where they were.
    EXPECT_EQ(RowsAt(forces, 1950.0).size(), 1u);
    EXPECT_NEAR(std::abs(forces.GetDouble(RowsAt(forces, 1950.0)[0], 6)), 1.3e6, 1e-3);
    const std::vector<int> other = RowsAt(forces, 1500.0);
    ASSERT_EQ(other.size(), 2u);  // case 0 has no load there: both rows alike
    EXPECT_NEAR(forces.GetDouble(other[0], 2), forces.GetDouble(other[1], 2), 1e-9);

    // Deflection under the load: P a^2 b^2 / (3 E I L).
    ASSERT_EQ(RowsAt(displacements, 2000.0).size(), 1u);
    EXPECT_NEAR(std::abs(displacements.GetDouble(RowsAt(displacements, 2000.0)[0], 2)),
                P * a * a * b * b / (3.0 * kE * kI * L), 1e-6);
}

TEST_F(Combine, CombinationIsTheFactorWeightedSumOfItsCases) {
    Open();
    Uniform(0, 1.0);
    Point(2, 2000.0, 2000.0);
    AddLoad(2, 1, 4, 1e5, 0, 3000, 0);         // torque
    AddLoad(3, 2, 2, -1.0, -3.0, 1000, 4000);  // linear, in the plane
    AddLoad(4, 1, 1, 2000.0, 0, 3000, 0);      // axial
    AddLoad(5, 2, 3, 0.5, 0.5, 0, 6000);       // out of the plane
    Solve();
    const int n = doc->loads.cases.count;
    std::vector<double> factors;
    for (int c = 0; c < n; ++c) factors.push_back(doc->loads.combinations.Factor(0, c));
    ASSERT_EQ(factors[0], 1.2);

    std::vector<std::unique_ptr<ResultTable>> f, d, r;
    std::vector<const ZELsarakevektori*> fp, dp, rp;
    std::vector<double> variable = factors;
    variable[0] = 0.0;  // case 0 is permanent
    for (int c = 0; c < n; ++c) {
        f.push_back(std::make_unique<ResultTable>(7));
        d.push_back(std::make_unique<ResultTable>(4));
        r.push_back(std::make_unique<ResultTable>(6));
        ASSERT_EQ(CombineMemberForces(*doc, -1, c, *f.back()), kChecked);
        ASSERT_EQ(CombineDisplacements(*doc, -1, c, *d.back(), 1, 1), kChecked);
        ASSERT_EQ(CombineSupportReactions(*doc, -1, c, *r.back()), kChecked);
        fp.push_back(f.back().get());
        dp.push_back(d.back().get());
        rp.push_back(r.back().get());
    }
    ResultTable forces(7), displacements(4), variableOnly(4), reactions(6);
    ASSERT_EQ(CombineMemberForces(*doc, 0, -1, forces), kChecked);
    ASSERT_EQ(CombineDisplacements(*doc, 0, -1, displacements, 1, 1), kChecked);
    ASSERT_EQ(CombineDisplacements(*doc, 0, -1, variableOnly, 1, 0), kChecked);
    ASSERT_EQ(CombineSupportReactions(*doc, 0, -1, reactions), kChecked);
    ExpectSum(forces, fp, factors, true);
    ExpectSum(displacements, dp, factors, true);
    ExpectSum(variableOnly, dp, variable, true);
    ExpectSum(reactions, rp, factors, false);
    EXPECT_GT(ColumnMax(forces, 1), 0.0);  // every column takes part
    EXPECT_GT(ColumnMax(forces, 4), 0.0);
    EXPECT_GT(ColumnMax(forces, 5), 0.0);
    EXPECT_GT(ColumnMax(displacements, 3), 0.0);
}

TEST_F(Combine, ClosedFormBeamsWithRealStiffness) {
    Open(50, 200);
    Uniform(0, 1.0);
    Solve();
    ResultTable displacements(4), crept(4), forces(7), reactions(6);
    ASSERT_EQ(CombineDisplacements(*doc, -1, 0, displacements, 0, 1), kChecked);
    EXPECT_NEAR(kDeflection, 46.02, 0.005);
    const int mid = RowsAt(displacements, 3000.0)[0];
    EXPECT_NEAR(std::abs(displacements.GetDouble(mid, 2)), kDeflection, 1e-6 * kDeflection);
    EXPECT_EQ(displacements.GetDouble(mid, 3), 0.0);
    // Creep of the permanent case: kdef 0.6 of solid timber in service class 1.
    ASSERT_EQ(CombineDisplacements(*doc, -1, 0, crept, 1, 1), kChecked);
    EXPECT_NEAR(std::abs(crept.GetDouble(mid, 2)), 1.6 * kDeflection, 1e-6 * kDeflection);
    ASSERT_EQ(CombineMemberForces(*doc, -1, 0, forces), kChecked);
    EXPECT_NEAR(ColumnMax(forces, 6), 6000.0 * 6000.0 / 8.0, 1e-3);
    ASSERT_EQ(CombineSupportReactions(*doc, -1, 0, reactions), kChecked);
    ASSERT_EQ(reactions.count, 2);
    EXPECT_NEAR(reactions.GetDouble(0, 1), 3000.0, 1e-6);
    EXPECT_NEAR(reactions.GetDouble(1, 1), 3000.0, 1e-6);

    // Two spans of l = 3000: 3ql/8, 10ql/8, 3ql/8.
    AddSupport(3000);
    Solve();
    ASSERT_EQ(CombineSupportReactions(*doc, -1, 0, reactions), kChecked);
    ASSERT_EQ(reactions.count, 3);
    const double expected[3] = {1125.0, 3750.0, 1125.0};
    for (int s = 0; s < 3; ++s) EXPECT_NEAR(reactions.GetDouble(s, 1), expected[s], 1e-6) << s;
}

TEST_F(Combine, SpanMaximaOfTheThreeDisplacementSets) {
    // Code 3: permanent 1 N/mm and snow ("Lumi 80%", case 3) 2 N/mm at factor 0.5.
    Open(50, 200);
    OneCombination(2, {1.0, 0.0, 0.0, 0.5});
    Uniform(0, 1.0);
    Uniform(3, 2.0);
    Solve();
    ResultTable spans(11);
    ASSERT_EQ(SpanDisplacementMaxima(*doc, 0, spans), kChecked);
    ASSERT_EQ(spans.count, 1);
    EXPECT_EQ(spans.GetDouble(0, 0), 0.0);
    EXPECT_EQ(spans.GetDouble(0, 1), 6000.0);
    const double w = kDeflection;
    EXPECT_NEAR(spans.GetDouble(0, 3), w, 1e-6 * w);              // instantaneous: snow only
    EXPECT_NEAR(spans.GetDouble(0, 6), 1.6 * w, 1e-6 * w);        // final: snow with creep
    EXPECT_NEAR(spans.GetDouble(0, 9), 1.6 * (w + w), 1e-6 * w);  // net final: both with creep
    EXPECT_EQ(spans.GetDouble(0, 4), 0.0);

    // Two spans: one row each, the support in both.
    AddSupport(3000);
    Solve();
    ASSERT_EQ(SpanDisplacementMaxima(*doc, 0, spans), kChecked);
    ASSERT_EQ(spans.count, 2);
    EXPECT_EQ(spans.GetDouble(0, 1), 3000.0);
    EXPECT_EQ(spans.GetDouble(1, 0), 3000.0);
    EXPECT_NEAR(spans.GetDouble(0, 3), spans.GetDouble(1, 3), 1e-9);
    EXPECT_GT(spans.GetDouble(0, 3), 0.0);
}

TEST_F(Combine, SpanMaximaUnderCode2) {
    // Code 2 (test table, E = 10000): all loads, then the variable loads; no third set.
    OpenOnTestTable(2, 50, 200);
    OneCombination(2, {1.0, 0.0, 0.5});
    Uniform(0, 1.0);
    Uniform(2, 2.0);  // "Lumikuorma"
    Solve();
    ResultTable spans(11);
    ASSERT_EQ(SpanDisplacementMaxima(*doc, 0, spans), kChecked);
    const double w = kDeflection * kE / 10000.0;
    EXPECT_NEAR(spans.GetDouble(0, 3), 2.0 * w, 1e-6 * w);
    EXPECT_NEAR(spans.GetDouble(0, 6), w, 1e-6 * w);
    EXPECT_EQ(spans.GetDouble(0, 9), 0.0);
}

TEST_F(Combine, SpanBoundariesFromSupports) {
    struct Case {
        const char* name;
        int kind;
        double x;
        std::vector<double> bounds;
    };
    const Case cases[] = {
        {"hinge at the support", RakenneVektori::kHinge, 3000, {0, 3000, 6000}},
        {"hinge 0.05 mm from the support", RakenneVektori::kHinge, 3000.05, {0, 3000, 3000.05, 6000}},
        {"hinge away from supports", RakenneVektori::kHinge, 2000, {0, 3000, 6000}},
        {"support beyond the member", RakenneVektori::kSupport, 7000, {0, 3000, 6000}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open();
        AddSupport(3000);
        AddRow(c.kind, c.kind == RakenneVektori::kHinge ? 6111110 : 6111000, c.x);
        EXPECT_EQ(SpanBoundaries(*doc), c.bounds);
    }
}

TEST_F(Combine, NothingFromAnUnsolvedModelOrAnUnknownCombination) {
    Open();
    Uniform(0, 1.0);
    Solve();
    ResultTable forces(7), displacements(4), reactions(6), spans(11);
    ASSERT_EQ(CombineSupportReactions(*doc, 0, -1, reactions), kChecked);
    ASSERT_EQ(SpanDisplacementMaxima(*doc, 1, spans), kChecked);  // "KY2" is a deflection check
    EXPECT_EQ(CombineMemberForces(*doc, 9, 9, forces), kNoCombination);
    EXPECT_EQ(forces.count, 0);
    EXPECT_EQ(SpanDisplacementMaxima(*doc, -1, spans), kNoCombination);
    EXPECT_EQ(spans.count, 0);  // no rows of another call stand for this one

    ASSERT_EQ(SpanDisplacementMaxima(*doc, 1, spans), kChecked);
    doc->solved = 0;
    EXPECT_EQ(CombineMemberForces(*doc, 0, -1, forces), kNotSolved);
    EXPECT_EQ(CombineDisplacements(*doc, 0, -1, displacements, 1, 1), kNotSolved);
    EXPECT_EQ(CombineSupportReactions(*doc, 0, -1, reactions), kNotSolved);
    EXPECT_EQ(SpanDisplacementMaxima(*doc, 1, spans), kNotSolved);
    EXPECT_EQ(forces.count + displacements.count + reactions.count + spans.count, 0);
}

TEST_F(Combine, NoStiffnessAndBadCurveSettings) {
    Open();
    Uniform(0, 1.0);
    Solve();
    ResultTable forces(7), displacements(4);
    // No stiffness: zero displacements (not a division by zero) and the reason; the span maxima
    // give no rows, which would read as 0 % of the allowed deflection.
    SetRectangle(0, 200);
    ASSERT_EQ(CombineDisplacements(*doc, -1, 0, displacements, 1, 1), kNoSection);
    EXPECT_TRUE(AllFinite(displacements));
    EXPECT_EQ(ColumnMax(displacements, 2), 0.0);
    EXPECT_GT(displacements.count, 0);
    ResultTable spans(11);
    EXPECT_EQ(SpanDisplacementMaxima(*doc, 1, spans), kNoSection);
    EXPECT_EQ(spans.count, 0);
    SetRectangle(50, 200);
    doc->designCode = 2;  // no table of code 2 installed
    EXPECT_EQ(SpanDisplacementMaxima(*doc, 1, spans), kNoMaterialTable);
    EXPECT_EQ(spans.count, 0);
    doc->designCode = 3;
    doc->materials.material[2] = 99;
    EXPECT_EQ(SpanDisplacementMaxima(*doc, 1, spans), kNoMaterialValues);
    EXPECT_EQ(spans.count, 0);
    for (int points : {0, -5, 1}) {
        doc->curvePoints = points;
        ASSERT_EQ(CombineMemberForces(*doc, -1, 0, forces), kChecked);
        EXPECT_GE(forces.count, 3);
        EXPECT_TRUE(AllFinite(forces));
    }
}

}  // namespace
