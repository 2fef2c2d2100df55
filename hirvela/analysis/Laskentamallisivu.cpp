#include "hirvela/analysis/Laskentamallisivu.h"

#include "common/CSVTiedosto.h"
#include "common/TextRoutines.h"
#include "common/ZELlukuvektori.h"
#include "hirvela/analysis/HIRVELA_data.h"

#include <cmath>
#include <cstdio>
#include <numbers>
#include <string>

namespace {

// Supports and hinges this close to a node position (mm) belong to that node.
constexpr double kNodeTolerance = 0.1;

template <class... Args>
std::string Line(const char* format, Args... args) {
    char buffer[256];
    std::snprintf(buffer, sizeof buffer, format, args...);
    return buffer;
}

// The position tolerance of a member of length L: project files and texts carry three decimals.
double Tolerance(double L) { return 1e-2 + 1e-9 * std::fabs(L); }

}  // namespace

int PlaceLoad(const HIRVELA_data& doc, int row, double* x1, double* x2) {
    const KuormaVektori& loads = doc.loads;
    const double L = doc.structure.length, tol = Tolerance(L);
    double a = loads.GetDouble(row, KuormaVektori::kX1), b = loads.GetDouble(row, KuormaVektori::kX2);
    auto clamp = [L, tol](double& x) {
        if (x < 0.0 && x >= -tol) x = 0.0;
        if (x > L && x <= L + tol) x = L;
    };
    clamp(a);
    clamp(b);
    *x1 = a;
    *x2 = b;
    if (loads.GetInt(row, KuormaVektori::kType) == KuormaVektori::kPoint) return a >= 0.0 && a <= L ? 0 : -1;
    return a >= 0.0 && a < L && b > a && b <= L ? 0 : -1;
}

int WriteCalculationModel(HIRVELA_data& doc, platform::StringList& input) {
    const RakenneVektori& member = doc.structure;
    const KuormaVektori& loads = doc.loads;
    const double L = member.length, angle = member.angle;
    const double c = std::cos(angle * std::numbers::pi / 180.0), s = std::sin(angle * std::numbers::pi / 180.0);
    const double W = member.loadWidth > 0.0 ? member.loadWidth : 1000.0;

    ZELlukuvektori nodes(20, 20);
    nodes.Add(0.0);
    nodes.Add(L);
    for (int r = 0; r < member.count; ++r) nodes.Add(member.GetDouble(r, 0));
    const int N = nodes.count;
    auto P = [&nodes](int k) { return nodes.values[k - 1]; };  // 1-based node position

    input.Clear();
    input.Add(CSVTiedosto::HeaderLine(101));
    for (int k = 1; k <= N; ++k) input.Add(Line("%d;%.3f;%.3f;0", k, c * P(k), s * P(k)));

    auto hingeNear = [&member](double x) {
        for (int r = 0; r < member.count; ++r)
            if (member.GetInt(r, 0) == RakenneVektori::kHinge && std::fabs(member.GetDouble(r, 0) - x) <= kNodeTolerance)
                return true;
        return false;
    };
    input.Add(CSVTiedosto::HeaderLine(201));
    for (int j = 1; j < N; ++j) {
        const char* start = j == 1 && hingeNear(0.0) ? "6111110" : "6111111";
        const char* end = hingeNear(P(j + 1)) ? "6111110" : "6111111";
        input.Add(Line("%d;%d;%d;1;1;%s;%s;0;0;0", j, j, j + 1, start, end));
    }

    input.Add(CSVTiedosto::HeaderLine(301));
    int k = 1;
    for (int j = 1; j <= N; ++j) {
        const int row = member.FindAt(RakenneVektori::kSupport, P(j), kNodeTolerance);
        if (row < 0) continue;
        const int t = member.GetInt(row, 1);
        int flags[10] = {};
        DigitsOfNumber(t, flags);
        // Hold the member's twist at the supports of a member in a plane the supports leave free.
        int code = t;
        if (angle == 0.0 && flags[4] == 0) code = t + 100;
        else if (angle == 90.0 && flags[5] == 0) code = t + 10;
        else if (k == 1 && angle > 0.0 && angle < 90.0 && flags[4] == 0) code = t + 100;
        input.Add(Line("%d;%d;%d", k, j, code));
        ++k;
    }

    input.Add(CSVTiedosto::HeaderLine(401));
    int p = 1;
    for (int r = 0; r < loads.count; ++r) {
        double x1 = 0.0, x2 = 0.0;
        // A load that cannot be placed is left out here; SolveCalculationModel reports it.
        if (PlaceLoad(doc, r, &x1, &x2) != 0) continue;
        const int C = loads.GetInt(r, KuormaVektori::kCase) + 1;
        const int type = loads.GetInt(r, KuormaVektori::kType);
        const int d = loads.GetInt(r, KuormaVektori::kDirection);
        const int placement = loads.GetInt(r, KuormaVektori::kPlacement);
        double q1 = loads.GetDouble(r, KuormaVektori::kQ1), q2 = loads.GetDouble(r, KuormaVektori::kQ2);
        if (type == KuormaVektori::kPoint) {
            int node = 0;
            for (int i = 1; i <= N; ++i)
                if (P(i) == x1) node = i;
            if (node > 0) {
                auto nodeLoad = [&](int direction, double value) {
                    input.Add(Line("%d;%d;1;1;%d;%d;%.1f;0;0;0", p++, C, node, direction, value));
                };
                // A load along a slanted axis splits into global parts; a part of 0 is left out.
                auto part = [&](int direction, double value) {
                    if (value != 0.0) nodeLoad(direction, value);
                };
                if (d == -3 || d == -6) nodeLoad(-d, q1);
                else if (d == -1 || d == -4) part(d == -1 ? 2 : 5, q1 * s), part(d == -1 ? 1 : 4, q1 * c);
                else if (d == -2 || d == -5) part(d == -2 ? 2 : 5, q1 * c), part(d == -2 ? 1 : 4, -q1 * s);
                // Any other direction goes as it is, so that the input check reports a bad one.
                else nodeLoad(d, q1);
                continue;
            }
            for (int j = 1; j < N; ++j) {
                if (P(j) <= x1 && x1 <= P(j + 1)) {
                    input.Add(Line("%d;%d;2;1;%d;%d;%.1f;0;%.3f;0", p++, C, j, d, q1, x1 - P(j)));
                    break;
                }
            }
            continue;
        }
        if (type == KuormaVektori::kSurface) {
            q1 *= W;
            q2 *= W;
        }
        if (placement == 2 && d == 2) q1 *= c, q2 *= c;
        if (placement == 3 && d == 1) q1 *= s, q2 *= s;
        int first = 0, last = 0;
        for (int j = 1; j < N; ++j) {
            if (first == 0 && P(j) <= x1 && x1 < P(j + 1)) first = j;
            if (last == 0 && P(j) < x2 && x2 <= P(j + 1)) last = j;
        }
        if (first == 0 || last == 0 || last < first) continue;
        for (int j = first; j <= last; ++j) {
            const double l = P(j + 1) - P(j);
            double a = x1 - P(j), b = x2 - P(j), qa = q1, qb = q2;
            if (a < 0.0) a = 0.0, qa = q1 + (P(j) - x1) * (q2 - q1) / (x2 - x1);
            if (b > l) b = l, qb = q1 + (P(j + 1) - x1) * (q2 - q1) / (x2 - x1);
            input.Add(Line("%d;%d;2;3;%d;%d;%.5f;%.5f;%.3f;%.3f", p++, C, j, d, qa, qb, a, b));
        }
    }

    input.Add(CSVTiedosto::HeaderLine(501));
    input.Add(Line("1;1;%.0f;1;1;1;1;1;1;1;1;1", 1.0));
    input.Add(CSVTiedosto::HeaderLine(601));
    input.Add(Line("2;1;%.0f;1.0;1.0;%.0f;0;0;0;0;0;0", 1.0, 1.0));
    input.Add(CSVTiedosto::HeaderLine(999));
    return 0;
}

int SolveCalculationModel(HIRVELA_data& doc, platform::StringList& input, platform::StringList& messages) {
    messages.Clear();
    doc.solved = 0;
    // A load that lies off the member was not written; solving without it would be wrong.
    platform::StringList misplaced;
    for (int r = 0; r < doc.loads.count; ++r) {
        double x1, x2;
        if (PlaceLoad(doc, r, &x1, &x2) == 0) continue;
        if (misplaced.Count() == 0) misplaced.Add(CSVTiedosto::HeaderLine(400));
        misplaced.Add(Line("Kuorman paikka sauvan ulkopuolella (kuorma %d)", r + 1));
    }
    FEM_kaikki& fem = doc.fem;
    fem.ReadInput(nullptr, &input, 1);
    const int check = fem.CheckInput();
    if (check != 0 || misplaced.Count() > 0) {
        if (check != 0) fem.messages.GetLines(messages);
        for (const std::string& line : misplaced.Lines()) messages.Add(line);
        return -1;
    }
    fem.Solve();
    // Solved only when every load case has its solution: no solver message and a complete solve.
    if (fem.messages.LineCount(FEM_kaikki::kSolverSection) == 0 && fem.status == 1) {
        doc.solved = 1;
        return 0;
    }
    fem.messages.GetLines(messages);
    return -1;
}
