#include "hirvela/analysis/FEM_kaikki.h"

#include "hirvela/analysis/FemTableOrder.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// A restraint, release or coupling code: the digit 6 followed by six flags, each 0 or 1.
bool IsFlagCode(int code) {
    if (code < 6000000 || code > 6111111) return false;
    for (int i = 0; i < 6; ++i, code /= 10)
        if (code % 10 > 1) return false;
    return true;
}

}  // namespace

FEM_kaikki::FEM_kaikki() {
    // The calculation-model text and the messages are plain lines in every program.
    for (CSVTiedosto* text : {&input, &messages}) {
        text->stripComments = 0;
        text->scrambleForm = ScrambleForm::None;
        text->writesScrambled = false;
    }
    freedoms.SetLayout(0, 8, 0);
    elements.SetLayout(0, 18, 0);
    status = 0;
    Clear();
}

void FEM_kaikki::Clear() {
    input.Clear();
    input.fileName.clear();
    messages.Clear();
    messages.fileName.clear();
    nodes.Clear();
    members.Clear();
    supports.Clear();
    loads.Clear();
    materials.Clear();
    couplings.Clear();
    freedoms.Clear();
    elements.Clear();
    band_.clear();
    vectorStore_.clear();
    vectors_.clear();
    geometry_.clear();
    freedomRow_.clear();
    elementRow_.clear();
    elementEq_.clear();
    n = w = m = 0;
    penalty = 1e10;
    releasesApplied_ = false;
}

int FEM_kaikki::ReadInput(const char* fileName, const platform::StringList* list, int mode) {
    // The tables go back to the text's own content before any of them is replaced, so that a
    // partial read never mixes input rows with the generated rows of an earlier analysis.
    UndoReleases();
    // Results of an earlier solution no longer belong to the tables.
    status = 0;
    return ReadFemInput(*this, fileName, list, mode);
}

void FEM_kaikki::Report(int section, const char* text) { messages.AppendLine(section, text); }

int FEM_kaikki::CheckInput() {
    messages.Clear();
    int result = 0;
    auto fail = [&](int section, const char* text, int code) {
        Report(section, text);
        result = code;
    };
    // Number of other rows with the same key: the tables are sorted, so equal keys are adjacent.
    auto hasTwin = [](const RecordTable& t, int row) {
        const int key = t.GetInt(row, 0);
        return (row > 0 && t.GetInt(row - 1, 0) == key) || (row + 1 < t.count && t.GetInt(row + 1, 0) == key);
    };
    const int base = nodes.generatedBase;

    for (int r = 0; r < nodes.count; ++r) {
        if (hasTwin(nodes, r)) fail(100, "Päällekkäisiä solmunumeroita", -101);
        if (!releasesApplied_ && nodes.GetInt(r, 0) > base)
            fail(100, "Solmunumero liian suuri (> 1000000)", -103);
    }
    if (nodes.count < 2) fail(100, "Solmuja liian vähän (< 2)", -102);

    std::vector<double> lengths(static_cast<size_t>(members.count), 0.0);  // by member row
    for (int r = 0; r < members.count; ++r) {
        const ZELalkio* row = members.Row(r);
        lengths[r] = MemberLength(row->Int(FEM_SauvaVektori::kNumber));
        if (hasTwin(members, r)) fail(200, "Päällekkäisiä sauvanumeroita", -201);
        if (nodes.Find(row->Int(FEM_SauvaVektori::kStart)) < 0)
            fail(200, "Sauvan alkusolmun numero virheellinen", -202);
        if (nodes.Find(row->Int(FEM_SauvaVektori::kEnd)) < 0)
            fail(200, "Sauvan loppusolmun numero virheellinen", -202);
        if (materials.Find(FEM_MateriaaliVektori::kMaterial, row->Int(FEM_SauvaVektori::kMaterial)) < 0)
            fail(200, "Sauvan materiaalin numero virheellinen", -203);
        if (materials.Find(FEM_MateriaaliVektori::kSection, row->Int(FEM_SauvaVektori::kSection)) < 0)
            fail(200, "Sauvan profiilin numero virheellinen", -204);
        if (!IsFlagCode(row->Int(FEM_SauvaVektori::kStartCode)))
            fail(200, "Sauvan vapautusmerkintä virheellinen", -205);
        if (!IsFlagCode(row->Int(FEM_SauvaVektori::kEndCode)))
            fail(200, "Sauvan vapautusmerkintä virheellinen", -205);
        if (!(lengths[r] > 0.0))
            fail(200, "Sauvan pituus = 0", -206);
    }
    if (members.count < 1) fail(200, "Sauvoja liian vähän (<1)", -207);

    for (int r = 0; r < supports.count; ++r) {
        if (hasTwin(supports, r)) fail(300, "Päällekkäisiä tukinumeroita", -301);
        if (nodes.Find(supports.GetInt(r, FEM_TuetVektori::kNode)) < 0)
            fail(300, "Tuen solmunumero virheellinen", -302);
        if (!IsFlagCode(supports.GetInt(r, FEM_TuetVektori::kCode)))
            fail(300, "Tuen tuentamerkintä virheellinen", -305);
    }
    if (supports.count < 1) fail(300, "Tuentoja liian vähän", -306);

    for (int r = 0; r < loads.count; ++r) {
        const ZELalkio* row = loads.Row(r);
        const int kind = row->Int(FEM_KuormaVektori::kKind), type = row->Int(FEM_KuormaVektori::kType);
        const int target = row->Int(FEM_KuormaVektori::kTarget);
        const int d = row->Int(FEM_KuormaVektori::kDirection);
        if (kind != 1 && kind != 2) fail(400, "Tuntematon kuormalaji (ei solmu/elementtikuorma)", -401);
        if (type < 1 || type > 3)
            fail(400, "Tuntematon kuormatyyppi (ei piste,viiva tai trapetsi)", -402);
        const int memberRow = kind == 2 ? members.Find(target) : -1;
        if (kind == 1 && nodes.Find(target) < 0) fail(400, "Kuorman solmunumero väärin", -403);
        if (kind == 2 && memberRow < 0) fail(400, "Kuorman elementtinumero väärin", -404);
        if (kind == 1 && (d < 1 || d > 6)) fail(400, "Solmukuorman suunta väärin (oltava 1-6)", -405);
        if (kind == 2 && (std::abs(d) < 1 || std::abs(d) > 6))
            fail(400, "Elementtikuorman suunta väärin (oltava (+-)1-6)", -406);
        // An element load that does not lie on its member would contribute nothing or a wrong
        // part of itself; it is refused rather than dropped without a word.
        if (kind == 2 && type >= 1 && type <= 3 && memberRow >= 0) {
            const double L = lengths[memberRow];
            const double tol = FEM_KuormaVektori::PositionTolerance(L);
            double a = row->Double(FEM_KuormaVektori::kA), b = row->Double(FEM_KuormaVektori::kB);
            if (a < 0.0) a = 0.0;
            if (b < 0.0) b = L;
            const bool off = a > L + tol || (type != 1 && (b > L + tol || b < a));
            if (off) fail(400, "Kuorman paikka sauvan ulkopuolella", -408);
        }
    }
    if (loads.count < 1) fail(400, "Kuormia liian vähän (<1)", -407);

    if (materials.CountKind(FEM_MateriaaliVektori::kMaterial) < 1)
        fail(500, "Materiaaleja ei ole määritelty", -501);
    if (materials.CountKind(FEM_MateriaaliVektori::kSection) < 1)
        fail(600, "Sauvojen profiileja ei ole määritelty", -601);

    for (int r = 0; r < couplings.count; ++r) {
        if (nodes.Find(couplings.GetInt(r, FEM_KytkennatVektori::kDependent)) < 0)
            fail(700, "Kytkennän solmunumero väärin", -701);
        if (nodes.Find(couplings.GetInt(r, FEM_KytkennatVektori::kIndependent)) < 0)
            fail(700, "Kytkennän solmunumero väärin", -701);
        if (!IsFlagCode(couplings.GetInt(r, FEM_KytkennatVektori::kCode)))
            fail(700, "Kytkennän tuentamerkinta virheellinen", -702);
        if (!releasesApplied_ && couplings.GetInt(r, 0) > couplings.generatedBase)
            fail(700, "Kytkennän numero liian suuri (> 1000000)", -703);
    }
    return result;
}

void FEM_kaikki::Solve() {
    status = 0;
    status = CheckInput();
    if (status < 0) return;
    ApplyReleases();
    NumberFreedoms();
    BuildElementTable();
    AssembleStiffness();
    if (status < 0) return;
    BuildLoadVectors();
    if (status < 0) return;
    if (vectors_.empty() || band_.empty() || n <= 0 || w <= 0 || m <= 0) return;
    char text[80];
    status = numerics.Factorize(band_.data(), n, w);
    if (status < 0) {
        std::snprintf(text, sizeof text, "Gaussin eliminoinnissa virhe (%d)", status);
        Report(kSolverSection, text);
        return;
    }
    status = numerics.ForwardReduce(band_.data(), vectors_.data(), n, w, m);
    if (status < 0) return;
    status = numerics.BackSubstitute(band_.data(), vectors_.data(), n, w, m);
    if (status < 0) {
        std::snprintf(text, sizeof text, "Siirtymien ratkaisussa virhe (%d)", status);
        Report(kSolverSection, text);
        return;
    }
    // Extreme input (huge or tiny numbers) can overflow on the way; such a result is no solution.
    for (double v : vectorStore_) {
        if (!std::isfinite(v)) {
            status = -32;
            std::snprintf(text, sizeof text, "Siirtymien ratkaisussa virhe (%d)", status);
            Report(kSolverSection, text);
            return;
        }
    }
}

void FEM_kaikki::UndoReleases() {
    nodes.RemoveGenerated();
    couplings.RemoveGenerated();
    members.RestoreEnds(nodes.generatedBase);
    releasesApplied_ = false;
}

void FEM_kaikki::ApplyReleases() {
    UndoReleases();
    for (int r = 0; r < members.count; ++r) {
        for (int end = 0; end <= 1; ++end) {
            int code = 0;
            if (members.EndRelease(r, end, &code) == 0 || nodes.count == 0) continue;
            const int node = members.GetInt(r, end == 0 ? FEM_SauvaVektori::kStart : FEM_SauvaVektori::kEnd);
            const int copy = nodes.AddCopy(node);
            if (copy < 0) continue;
            couplings.AddGenerated(copy, node, code);
            members.RedirectEnd(r, end, copy);
        }
    }
    releasesApplied_ = true;
}

void FEM_kaikki::NumberFreedoms() {
    freedoms.Clear();
    freedomRow_.clear();
    // Couplings by independent node, in table order, and the set of dependent nodes.
    std::unordered_map<int, std::vector<int>> byIndependent;
    std::unordered_map<int, bool> dependent;
    for (int c = 0; c < couplings.count; ++c) {
        byIndependent[couplings.GetInt(c, FEM_KytkennatVektori::kIndependent)].push_back(c);
        dependent[couplings.GetInt(c, FEM_KytkennatVektori::kDependent)] = true;
    }
    int counter = 0;
    auto addRow = [&](int node, const int* eq, int nodeRow) {
        const int values[8] = {node, eq[0], eq[1], eq[2], eq[3], eq[4], eq[5], nodeRow};
        freedoms.AddRow(nullptr, nullptr, values);
        // Rows are appended, so the new row is the last.
        freedomRow_[node] = freedoms.count - 1;
    };
    for (int r = 0; r < nodes.count; ++r) {
        const int node = nodes.GetInt(r, 0);
        if (freedomRow_.count(node) != 0 || dependent.count(node) != 0) continue;
        int eq[6];
        for (int i = 0; i < 6; ++i) eq[i] = ++counter;
        addRow(node, eq, r);
        auto it = byIndependent.find(node);
        if (it == byIndependent.end()) continue;
        for (int c : it->second) {
            int flags[10] = {};
            const int dep = couplings.Partner(node, c, flags);
            if (dep < 0 || freedomRow_.count(dep) != 0) continue;
            int depEq[6];
            for (int i = 0; i < 6; ++i) depEq[i] = flags[i + 1] == 1 ? eq[i] : ++counter;
            addRow(dep, depEq, nodes.Find(dep));
        }
    }
    n = counter;
}

int FEM_kaikki::FindNodeFreedoms(int node) const {
    auto it = freedomRow_.find(node);
    return it == freedomRow_.end() ? -1 : it->second;
}

int FEM_kaikki::FindElement(int member) const {
    auto it = elementRow_.find(member);
    return it == elementRow_.end() ? -1 : it->second;
}

int FEM_kaikki::FindLoadCase(int loadCase) const {
    for (int i = 0; i < loads.loadCases.count; ++i)
        if (static_cast<int>(loads.loadCases.values[i]) == loadCase) return i;
    return -1;
}

void FEM_kaikki::BuildElementTable() {
    elements.Clear();
    elementRow_.clear();
    elementEq_.clear();
    for (int r = 0; r < members.count; ++r) {
        const ZELalkio* row = members.Row(r);
        const int s = FindNodeFreedoms(row->Int(FEM_SauvaVektori::kStart));
        const int e = FindNodeFreedoms(row->Int(FEM_SauvaVektori::kEnd));
        if (s < 0 || e < 0) continue;
        int v[18];
        v[0] = row->Int(FEM_SauvaVektori::kNumber);
        for (int i = 0; i < 6; ++i) {
            v[1 + i] = freedoms.GetInt(s, 1 + i);
            v[7 + i] = freedoms.GetInt(e, 1 + i);
        }
        v[13] = r;
        v[14] = freedoms.GetInt(s, 7);
        v[15] = freedoms.GetInt(e, 7);
        v[16] = materials.Find(FEM_MateriaaliVektori::kMaterial, row->Int(FEM_SauvaVektori::kMaterial));
        v[17] = materials.Find(FEM_MateriaaliVektori::kSection, row->Int(FEM_SauvaVektori::kSection));
        elements.AddRow(nullptr, nullptr, v);
        elementRow_[v[0]] = elements.count - 1;
        std::array<int, 12> eq;
        std::copy(v + 1, v + 13, eq.begin());
        elementEq_.push_back(eq);
    }
}

double FEM_kaikki::Distance(const double* p, const double* q) {
    const double dx = q[0] - p[0], dy = q[1] - p[1], dz = q[2] - p[2];
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

double FEM_kaikki::MemberLength(int member) const {
    const int r = members.Find(member);
    if (r < 0) return 0.0;
    const int s = nodes.Find(members.GetInt(r, FEM_SauvaVektori::kStart));
    const int e = nodes.Find(members.GetInt(r, FEM_SauvaVektori::kEnd));
    if (s < 0 || e < 0) return 0.0;
    const double p[3] = {nodes.GetDouble(s, 0), nodes.GetDouble(s, 1), nodes.GetDouble(s, 2)};
    const double q[3] = {nodes.GetDouble(e, 0), nodes.GetDouble(e, 1), nodes.GetDouble(e, 2)};
    return Distance(p, q);
}

void FEM_kaikki::MemberEnds(int element, double* start, double* end, double* length) const {
    const int s = elements.GetInt(element, 14), e = elements.GetInt(element, 15);
    for (int i = 0; i < 3; ++i) {
        start[i] = nodes.GetDouble(s, i);
        end[i] = nodes.GetDouble(e, i);
    }
    *length = Distance(start, end);
}

void FEM_kaikki::ElementGeometry(int element, Geometry* g) const {
    double start[3], end[3];
    MemberEnds(element, start, end, &g->L);
    const int memberRow = elements.GetInt(element, 13), sectionRow = elements.GetInt(element, 17);
    const double t = members.GetDouble(memberRow, 0) + materials.GetDouble(sectionRow, 4);
    for (double& v : g->R) v = 0.0;
    numerics.DirectionCosines(g->R, start, end, t);
}

void FEM_kaikki::LocalStiffness(int element, double L, double* k) const {
    const int mat = elements.GetInt(element, 16), sec = elements.GetInt(element, 17);
    numerics.ElementStiffness(k, materials.GetDouble(sec, 0), materials.GetDouble(sec, 1),
                              materials.GetDouble(sec, 2), materials.GetDouble(sec, 3),
                              materials.GetDouble(mat, 0), materials.GetDouble(mat, 1), L);
}

void FEM_kaikki::AssembleStiffness() {
    w = 0;
    for (int e = 0; e < elements.count; ++e) {
        int lo = n + 1, hi = 0;
        for (int q : elementEq_[e]) {
            lo = std::min(lo, q);
            hi = std::max(hi, q);
        }
        w = std::max(w, hi - lo + 1);
    }
    const long long terms = static_cast<long long>(n) * w;
    if (terms > kMaxTerms) {
        status = -3;
        Report(kSolverSection, "Laskentamalli liian suuri");
        band_.clear();
        return;
    }
    if (terms > 0) band_.assign(static_cast<size_t>(terms), 0.0);
    geometry_.resize(static_cast<size_t>(elements.count));
    for (int e = 0; e < elements.count; ++e) {
        Geometry& g = geometry_[e];
        ElementGeometry(e, &g);
        double k[FEM_ratkaisija::kPacked];
        LocalStiffness(e, g.L, k);
        numerics.GlobalStiffness(k, g.R);
        const std::array<int, 12>& eq = elementEq_[e];
        for (int p = 1; p <= 12; ++p) {
            for (int q = p; q <= 12; ++q) {
                const int a = std::min(eq[p - 1], eq[q - 1]), b = std::max(eq[p - 1], eq[q - 1]);
                const long long at = static_cast<long long>(a - 1) * w + (b - a);
                if (a >= 1 && at >= 0 && at < terms) band_[at] += k[FEM_ratkaisija::Packed(p, q)];
            }
        }
    }
    // Supports as stiff springs, 1e10 times the stiffest freedom, so the equations never change.
    double largest = 0.0;
    for (int i = 0; i < n && terms > 0; ++i) largest = std::max(largest, band_[static_cast<size_t>(i) * w]);
    penalty = 1e10 * largest;
    for (int s = 0; s < supports.count && terms > 0; ++s) {
        const int node = supports.GetInt(s, FEM_TuetVektori::kNode);
        int flags[10] = {};
        supports.RestraintFlags(node, flags);
        const int row = FindNodeFreedoms(node);
        if (row < 0) continue;
        for (int i = 1; i <= 6; ++i) {
            const int q = freedoms.GetInt(row, i);
            if (flags[i] == 1 && q >= 1 && q <= n) band_[static_cast<size_t>(q - 1) * w] += penalty;
        }
    }
    // A freedom that nothing stiffens (for example torsion with It = 0) stays solvable.
    for (int i = 0; i < n && terms > 0; ++i)
        if (band_[static_cast<size_t>(i) * w] == 0.0) band_[static_cast<size_t>(i) * w] = 1.0;
}

void FEM_kaikki::BuildLoadVectors() {
    vectors_.clear();
    m = loads.CountLoadCases(1);
    if (m <= 0) return;
    if (static_cast<long long>(m) * n > kMaxTerms) {
        status = -3;
        Report(kSolverSection, "Laskentamalli liian suuri");
        m = 0;
        return;
    }
    vectorStore_.assign(static_cast<size_t>(m) * n, 0.0);
    vectors_.resize(static_cast<size_t>(m));
    for (int i = 0; i < m; ++i) vectors_[i] = vectorStore_.data() + static_cast<size_t>(i) * n;
    // One pass over the load table: node loads onto their node's equations, element loads as
    // their equivalent nodal loads turned to global axes.
    for (int r = 0; r < loads.count; ++r) {
        const ZELalkio* row = loads.Row(r);
        const int c = FindLoadCase(row->Int(FEM_KuormaVektori::kCase));
        if (c < 0) continue;
        double* v = vectors_[c];
        const int kind = row->Int(FEM_KuormaVektori::kKind);
        if (kind == FEM_KuormaVektori::kNodeLoad) {
            const int d = row->Int(FEM_KuormaVektori::kDirection);
            const int f = FindNodeFreedoms(row->Int(FEM_KuormaVektori::kTarget));
            if (f < 0 || row->Int(FEM_KuormaVektori::kType) != FEM_KuormaVektori::kPoint || d < 1 || d > 6)
                continue;
            const int q = freedoms.GetInt(f, d);
            if (q >= 1 && q <= n) v[q - 1] += row->Double(FEM_KuormaVektori::kQ1);
        } else if (kind == FEM_KuormaVektori::kElementLoad) {
            const int e = FindElement(row->Int(FEM_KuormaVektori::kTarget));
            if (e < 0) continue;
            const Geometry& g = geometry_[e];
            double F[12] = {};
            loads.RowEndForces(r, F, g.R, g.L);
            numerics.Transform(F, g.R, 1, 12);
            for (int i = 0; i < 12; ++i) {
                const int q = elementEq_[e][i];
                if (q >= 1 && q <= n) v[q - 1] += F[i];
            }
        }
    }
}

const double* FEM_kaikki::Vector(int i) const {
    if (status < 0 || i < 0 || i >= static_cast<int>(vectors_.size())) return nullptr;
    return vectors_[i];
}

void FEM_kaikki::MemberDisplacements(int member, int loadCase, double* u, ZELsarakevektori* table) {
    for (int i = 0; i < 12; ++i) u[i] = 0.0;
    const int e = FindElement(member), c = FindLoadCase(loadCase);
    const double* v = Vector(c);
    if (e < 0 || v == nullptr || status != 1 || e >= static_cast<int>(geometry_.size())) return;
    for (int i = 0; i < 12; ++i) {
        const int q = elementEq_[e][i];
        u[i] = q >= 1 && q <= n ? v[q - 1] : 0.0;
    }
    const Geometry& g = geometry_[e];
    numerics.Transform(u, g.R, 0, 12);
    if (table == nullptr) return;
    numerics.DeflectionCurve(u, table, g.L);
    const int mat = elements.GetInt(e, 16), sec = elements.GetInt(e, 17);
    loads.AddDeflectionCurves(member, loadCase, g.R, g.L, materials.GetDouble(mat, 0),
                              materials.GetDouble(sec, 3), materials.GetDouble(sec, 0),
                              materials.GetDouble(sec, 1), table);
}

void FEM_kaikki::MemberForces(int member, int loadCase, double* f, ZELsarakevektori* table) {
    for (int i = 0; i < 12; ++i) f[i] = 0.0;
    const int e = FindElement(member);
    if (e < 0 || status != 1 || FindLoadCase(loadCase) < 0) return;
    double u[12];
    MemberDisplacements(member, loadCase, u, nullptr);
    const Geometry& g = geometry_[e];
    double k[FEM_ratkaisija::kPacked];
    LocalStiffness(e, g.L, k);
    for (int i = 0; i < 12; ++i) {
        double s = 0.0;
        for (int j = 0; j < 12; ++j) s += k[FEM_ratkaisija::Packed(i + 1, j + 1)] * u[j];
        f[i] = s;
    }
    double F[12];
    loads.FixedEndForces(member, loadCase, F, g.R, g.L);
    for (int i = 0; i < 12; ++i) f[i] -= F[i];
    if (table == nullptr) return;
    numerics.ForceCurve(f, table, g.L);
    loads.AddForceCurves(member, loadCase, g.R, g.L, table);
}

void FEM_kaikki::SupportReactions(int support, int loadCase, double* six) const {
    for (int i = 0; i < 6; ++i) six[i] = 0.0;
    if (status != 1) return;
    const int s = FindByKey(supports, FEM_TuetVektori::kNumber, support);
    const double* v = Vector(FindLoadCase(loadCase));
    if (s < 0 || v == nullptr) return;
    const int node = supports.GetInt(s, FEM_TuetVektori::kNode);
    const int row = FindNodeFreedoms(node);
    if (row < 0) return;
    int flags[10] = {};
    supports.RestraintFlags(node, flags);
    // The support is a stiff spring: its force is the penalty times the displacement it allows.
    for (int i = 1; i <= 6; ++i) {
        const int q = freedoms.GetInt(row, i);
        if (flags[i] == 1 && q >= 1 && q <= n) six[i - 1] = -penalty * v[q - 1];
    }
}
