// Combination of the solved load cases along the member: forces, displacements, reactions and
// the largest displacements of each span.

#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/Laskenta_funktiot.h"

#include "common/ZELlukuvektori.h"

#include <algorithm>
#include <cmath>
#include <vector>

int NotSolvedResult(const HIRVELA_data& doc) { return doc.loads.count == 0 ? kNoLoads : kNotSolved; }

namespace {

// A frame member is never cut into more pieces than this, whatever the curve-point setting.
constexpr int kMaxPieces = 10000;
// Supports and hinges this close to a support (mm) make a span boundary.
constexpr double kSupportTolerance = 0.1;

// One frame load case with its factor in the call, and the scale of its displacement columns.
struct CaseTerm {
    int number;
    double factor;
    double scale[3];
};

// The frame load cases that take part in a call with their factors: a combination's factors when
// the combination exists, else factor 1 for the one load case. kChecked, or why nothing applies.
int CaseTerms(const HIRVELA_data& doc, int combination, int loadCase, std::vector<CaseTerm>* terms) {
    terms->clear();
    const bool byCombination = combination >= 0 && combination < doc.loads.combinations.CountCombinations();
    if (!byCombination && !(loadCase >= 0 && loadCase < doc.loads.cases.count)) return kNoCombination;
    if (doc.solved != 1 || doc.fem.status != 1) return NotSolvedResult(doc);
    const ZELlukuvektori& list = doc.fem.loads.loadCases;
    for (int i = 0; i < list.count; ++i) {
        const int q = static_cast<int>(list.values[i]);
        const double f = byCombination ? doc.loads.combinations.Factor(combination, q - 1)
                                       : (q == loadCase + 1 ? 1.0 : 0.0);
        if (f != 0.0) terms->push_back(CaseTerm{q, f, {1.0, 1.0, 1.0}});
    }
    return kChecked;
}

// A result point of a frame member: its position from the member's start (mm) and the relative
// position at which the solver evaluates it.
struct Sample {
    double x;
    double relative;
};

// The result points of a frame member of length l cut into n pieces, with the element point loads
// of every case added (both sides of each when twoSided).
std::vector<Sample> MemberSamples(const FEM_kaikki& fem, int member, double l, int n, bool twoSided) {
    std::vector<double> loads;
    const FEM_KuormaVektori& table = fem.loads;
    const double tolerance = FEM_KuormaVektori::PositionTolerance(l);
    for (int r = 0; r < table.count; ++r) {
        const ZELalkio* row = table.Row(r);
        if (row->Int(FEM_KuormaVektori::kKind) != FEM_KuormaVektori::kElementLoad ||
            row->Int(FEM_KuormaVektori::kType) != FEM_KuormaVektori::kPoint ||
            row->Int(FEM_KuormaVektori::kTarget) != member)
            continue;
        const double a = row->Double(FEM_KuormaVektori::kA);
        // At the ends the member's own end points already show the load.
        if (a > tolerance && a < l - tolerance) loads.push_back(a);
    }
    std::sort(loads.begin(), loads.end());
    loads.erase(
        std::unique(loads.begin(), loads.end(), [](double p, double q) { return std::abs(p - q) < 1e-6; }),
        loads.end());

    std::vector<Sample> samples;
    samples.reserve(static_cast<size_t>(n) + 1 + 2 * loads.size());
    // The solver adds a point load's terms for positions strictly beyond it; these offsets put
    // the two points safely on either side (well beyond rounding) while their moments differ by a
    // negligible V * 1e-11 l.
    const double side = 1e-11 * l + 1e-11;
    size_t next = 0;
    for (int j = 0; j <= n; ++j) {
        const double x = j * l / n;
        while (next < loads.size() && loads[next] <= x + 1e-6) {
            const double a = loads[next++];
            samples.push_back(Sample{a, (a - side) / l});
            if (twoSided) samples.push_back(Sample{a, (a + side) / l});
        }
        // A regular point at a load's position is replaced by the load's points.
        if (!samples.empty() && j > 0 && std::abs(samples.back().x - x) < 1e-6) continue;
        samples.push_back(Sample{x, static_cast<double>(j) / n});
    }
    return samples;
}

// The shared walk of forces (width 7) and displacements (width 4): points along every frame
// member, then each case's curves added with its factor and scale.
void CombineAlong(HIRVELA_data& doc, const std::vector<CaseTerm>& terms, ZELsarakevektori& table,
                  bool forces) {
    FEM_kaikki& fem = doc.fem;
    const int width = forces ? 7 : 4;
    const double L = doc.structure.length;
    const int points = std::clamp(doc.curvePoints, 1, kMaxPieces);
    const double target = (L - 0.1) / points;
    ZELsarakevektori query(20, 20);
    query.SetLayout(0, 0, width);
    std::vector<double> zeros(width, 0.0);
    double ends[12];
    for (int r = 0; r < fem.members.count; ++r) {
        const int member = fem.members.GetInt(r, FEM_SauvaVektori::kNumber);
        const double l = fem.MemberLength(member);
        double pieces = target > 0.0 && l > 0.0 ? std::floor(l / target) : 2.0;
        if (!(pieces >= 2.0)) pieces = 2.0;
        const int n = static_cast<int>(std::min(pieces, static_cast<double>(kMaxPieces)));
        const std::vector<Sample> samples = MemberSamples(fem, member, l, n, forces);

        const double x0 = table.count > 0 ? table.GetDouble(table.count - 1, 0) : 0.0;
        const int first = table.count;
        query.Clear();
        for (const Sample& s : samples) {
            zeros[0] = x0 + s.x;
            table.AddRow(nullptr, zeros.data(), nullptr);
            zeros[0] = s.relative;
            query.AddRow(nullptr, zeros.data(), nullptr);
        }
        for (const CaseTerm& t : terms) {
            if (forces)
                fem.MemberForces(member, t.number, ends, &query);
            else
                fem.MemberDisplacements(member, t.number, ends, &query);
            for (int j = 0; j < query.count; ++j) {
                const ZELalkio* q = query.Row(j);
                ZELalkio* row = table.Row(first + j);
                for (int i = 1; i < width; ++i) {
                    const double k = forces ? 1.0 : t.scale[i - 1];
                    row->SetDouble(i, row->Double(i) + t.factor * k * q->Double(i));
                }
            }
        }
    }
}

// Largest absolute value of a column over the rows of a table whose position lies in the span.
double SpanMaximum(const ZELsarakevektori& table, int column, double start, double end, double tolerance) {
    double m = 0.0;
    for (int r = 0; r < table.count; ++r) {
        const double x = table.GetDouble(r, 0);
        if (x >= start - tolerance && x <= end + tolerance)
            m = std::max(m, std::abs(table.GetDouble(r, column)));
    }
    return m;
}

// Why a section has no stiffness: no section of size, no table for the code, or no modulus.
int MissingStiffness(const HIRVELA_data& doc) {
    int shape = 0;
    double dims[10] = {};
    doc.ProfileData(&shape, dims);
    const bool sized = shape == ProfiiliVektori::kCircle ? dims[0] > 0.0 : dims[0] > 0.0 && dims[1] > 0.0;
    if (!doc.profiles.HasActiveRow() || !sized) return kNoSection;
    if (!doc.materials.HasTable(doc.designCode)) return kNoMaterialTable;
    return kNoMaterialValues;
}

}  // namespace

int CombineMemberForces(HIRVELA_data& doc, int combination, int loadCase, ZELsarakevektori& table) {
    table.Clear();
    std::vector<CaseTerm> terms;
    const int result = CaseTerms(doc, combination, loadCase, &terms);
    if (result != kChecked) return result;
    CombineAlong(doc, terms, table, true);
    return kChecked;
}

int CombineDisplacements(HIRVELA_data& doc, int combination, int loadCase, ZELsarakevektori& table, int creep,
                         int permanentLoads) {
    table.Clear();
    std::vector<CaseTerm> terms;
    const int result = CaseTerms(doc, combination, loadCase, &terms);
    if (result != kChecked) return result;
    // The solver's displacements are those of unit stiffness: divide by the real EA, EIz, EIy with
    // the modulus of the duration class of the whole combination (or case).
    const bool byCombination = combination >= 0 && combination < doc.loads.combinations.CountCombinations();
    const int c = byCombination ? combination : -1, k = byCombination ? -1 : loadCase;
    double scale[3];
    int state = kChecked;
    for (int i = 0; i < 3; ++i) {
        const double s = doc.SectionStiffness(c, k, i + 1, nullptr);
        scale[i] = s > 0.0 && std::isfinite(s) ? 1.0 / s : 0.0;
        if (scale[i] == 0.0) state = MissingStiffness(doc);
    }
    std::vector<CaseTerm> kept;
    for (CaseTerm t : terms) {
        if (permanentLoads == 0 && doc.loads.DurationClass(doc.designCode, -1, t.number - 1) == 1) continue;
        double kdef = 0.0;
        if (creep == 1) doc.SectionStiffness(-1, t.number - 1, 1, &kdef);
        const double creepFactor = std::isfinite(kdef) ? 1.0 + kdef : 1.0;
        for (int i = 0; i < 3; ++i) t.scale[i] = scale[i] * creepFactor;
        kept.push_back(t);
    }
    CombineAlong(doc, kept, table, false);
    return state;
}

int CombineSupportReactions(HIRVELA_data& doc, int combination, int loadCase, ZELsarakevektori& table) {
    table.Clear();
    std::vector<CaseTerm> terms;
    const int result = CaseTerms(doc, combination, loadCase, &terms);
    if (result != kChecked) return result;
    const FEM_TuetVektori& supports = doc.fem.supports;
    for (int s = 0; s < supports.count; ++s) {
        const int number = supports.GetInt(s, FEM_TuetVektori::kNumber);
        double sums[6] = {}, six[6];
        for (const CaseTerm& t : terms) {
            doc.fem.SupportReactions(number, t.number, six);
            for (int i = 0; i < 6; ++i) sums[i] += t.factor * six[i];
        }
        table.AddRow(nullptr, sums, nullptr);
    }
    return kChecked;
}

std::vector<double> SpanBoundaries(const HIRVELA_data& doc) {
    const RakenneVektori& member = doc.structure;
    const double L = member.length;
    ZELlukuvektori bounds(20, 20);
    bounds.Add(0.0);
    if (L > 0.0) bounds.Add(L);
    for (int r = 0; r < member.count; ++r) {
        const double x = member.GetDouble(r, 0);
        // A row off the member bounds no span that has result points.
        if (!(x >= 0.0 && x <= L)) continue;
        if (member.FindAt(RakenneVektori::kSupport, x, kSupportTolerance) >= 0) bounds.Add(x);
    }
    return std::vector<double>(bounds.values.begin(), bounds.values.begin() + bounds.count);
}

int SpanDisplacementMaxima(HIRVELA_data& doc, int combination, ZELsarakevektori& table) {
    table.Clear();
    if (combination < 0 || combination >= doc.loads.combinations.CountCombinations()) return kNoCombination;
    if (doc.solved != 1 || doc.fem.status != 1) return NotSolvedResult(doc);
    const bool eurocode = doc.designCode == 3;
    ZELsarakevektori sets[3] = {ZELsarakevektori(20, 20), ZELsarakevektori(20, 20), ZELsarakevektori(20, 20)};
    for (ZELsarakevektori& s : sets) s.SetLayout(0, 0, 4);
    int state;
    if (eurocode) {
        state = CombineDisplacements(doc, combination, -1, sets[0], 0, 0);
        CombineDisplacements(doc, combination, -1, sets[1], 1, 0);
        CombineDisplacements(doc, combination, -1, sets[2], 1, 1);
    } else {
        state = CombineDisplacements(doc, combination, -1, sets[0], 0, 1);
        CombineDisplacements(doc, combination, -1, sets[1], 0, 0);
    }
    // Displacements of a section without stiffness would read as 0 %: no rows instead.
    if (state != kChecked) return state;
    const std::vector<double> bounds = SpanBoundaries(doc);
    const double tolerance = FEM_KuormaVektori::PositionTolerance(doc.structure.length);
    for (size_t i = 0; i + 1 < bounds.size(); ++i) {
        double row[11] = {bounds[i], bounds[i + 1]};
        for (int s = 0; s < 3; ++s)
            for (int c = 1; c <= 3; ++c)
                row[2 + 3 * s + c - 1] = SpanMaximum(sets[s], c, bounds[i], bounds[i + 1], tolerance);
        table.AddRow(nullptr, row, nullptr);
    }
    return kChecked;
}
