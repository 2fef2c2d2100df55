#include "hirvela/analysis/FEM_ratkaisija.h"

#include "common/ZELsarakevektori.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace {

// Beginning of each packed row (1-based row i at kRowStart[i - 1]).
constexpr int kRowStart[12] = {0, 12, 23, 33, 42, 50, 57, 63, 68, 72, 75, 77};

// Cubic shape functions of a member of length L at x (bending), see FEM_KuormaVektori as well.
struct Cubic {
    double n1, n2, n3, n4;
};

Cubic CubicAt(double x, double L) {
    const double L2 = L * L, L3 = L2 * L, x2 = x * x, x3 = x2 * x;
    return {(L3 - 3.0 * L * x2 + 2.0 * x3) / L3, (x3 + L2 * x - 2.0 * L * x2) / L2,
            (3.0 * L * x2 - 2.0 * x3) / L3, (x3 - L * x2) / L2};
}

}  // namespace

int FEM_ratkaisija::Packed(int i, int j) {
    if (j < i) {
        const int t = i;
        i = j;
        j = t;
    }
    return kRowStart[i - 1] + (j - i);
}

void FEM_ratkaisija::ElementStiffness(double* k, double Iz, double Iy, double It, double A,
                                      double E, double G, double L) const {
    for (int i = 0; i < kPacked; ++i) k[i] = 0.0;
    if (E <= 0.0 || L <= 0.0) return;
    const double L2 = L * L, L3 = L2 * L;
    auto set = [k](int i, int j, double v) { k[Packed(i, j)] = v; };
    const double ax = E * A / L;
    set(1, 1, ax), set(7, 7, ax), set(1, 7, -ax);
    const double z12 = 12.0 * E * Iz / L3, z6 = 6.0 * E * Iz / L2;
    set(2, 2, z12), set(8, 8, z12), set(2, 8, -z12);
    set(2, 6, z6), set(2, 12, z6), set(6, 8, -z6), set(8, 12, -z6);
    set(6, 6, 4.0 * E * Iz / L), set(12, 12, 4.0 * E * Iz / L), set(6, 12, 2.0 * E * Iz / L);
    const double y12 = 12.0 * E * Iy / L3, y6 = 6.0 * E * Iy / L2;
    set(3, 3, y12), set(9, 9, y12), set(3, 9, -y12);
    set(3, 5, -y6), set(3, 11, -y6), set(5, 9, y6), set(9, 11, y6);
    set(5, 5, 4.0 * E * Iy / L), set(11, 11, 4.0 * E * Iy / L), set(5, 11, 2.0 * E * Iy / L);
    const double t = G * It / L;
    set(4, 4, t), set(10, 10, t), set(4, 10, -t);
}

void FEM_ratkaisija::DirectionCosines(double* R, const double* start, const double* end,
                                      double angleDeg) const {
    const double dx = end[0] - start[0], dy = end[1] - start[1], dz = end[2] - start[2];
    const double g = std::sqrt(dx * dx + dy * dy + dz * dz);
    const double h = std::sqrt(dx * dx + dz * dz);
    double cx = 1.0, cz = 0.0;
    if (h > 0.0) {
        cx = dx / h;
        cz = dz / h;
    }
    const double t = angleDeg * std::numbers::pi / 180.0;
    const double ct = std::cos(t), st = std::sin(t);
    // Reference direction: perpendicular to the member in its vertical plane (towards +Y), turned
    // by the member's rotation angle about its axis.
    const double w[3] = {ct * (-dy * cx) + st * g * cz, ct * h, ct * (-dy * cz) - st * g * cx};
    if (g > 0.0) {
        R[0] = dx / g;
        R[1] = dy / g;
        R[2] = dz / g;
    }
    const double dw = dx * w[0] + dy * w[1] + dz * w[2];
    const double y[3] = {g * g * w[0] - dw * dx, g * g * w[1] - dw * dy, g * g * w[2] - dw * dz};
    const double ly = std::sqrt(y[0] * y[0] + y[1] * y[1] + y[2] * y[2]);
    if (ly > 0.0) {
        R[3] = y[0] / ly;
        R[4] = y[1] / ly;
        R[5] = y[2] / ly;
    }
    R[6] = R[1] * R[5] - R[2] * R[4];
    R[7] = R[2] * R[3] - R[0] * R[5];
    R[8] = R[0] * R[4] - R[1] * R[3];
}

void FEM_ratkaisija::Transform(double* v, const double* R, int direction, int count) const {
    for (int g = 0; g + 3 <= count; g += 3) {
        const double a = v[g], b = v[g + 1], c = v[g + 2];
        for (int r = 0; r < 3; ++r) {
            v[g + r] = direction == 0 ? R[3 * r] * a + R[3 * r + 1] * b + R[3 * r + 2] * c
                                      : R[r] * a + R[3 + r] * b + R[6 + r] * c;
        }
    }
}

void FEM_ratkaisija::GlobalStiffness(double* k, const double* R) const {
    // Work block by block: the global 3 x 3 block (I, J) is R-transposed k(I, J) R.
    double full[12][12];
    for (int i = 0; i < 12; ++i)
        for (int j = 0; j < 12; ++j) full[i][j] = k[Packed(i + 1, j + 1)];
    for (int bi = 0; bi < 4; ++bi) {
        for (int bj = bi; bj < 4; ++bj) {
            double kr[3][3];  // k(I, J) R
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    double s = 0.0;
                    for (int q = 0; q < 3; ++q) s += full[3 * bi + r][3 * bj + q] * R[3 * q + c];
                    kr[r][c] = s;
                }
            for (int r = 0; r < 3; ++r)
                for (int c = 0; c < 3; ++c) {
                    const int i = 3 * bi + r, j = 3 * bj + c;
                    if (j < i) continue;
                    double s = 0.0;
                    for (int q = 0; q < 3; ++q) s += R[3 * q + r] * kr[q][c];
                    k[Packed(i + 1, j + 1)] = s;
                }
        }
    }
}

int FEM_ratkaisija::Factorize(double* band, int n, int w) const {
    if (n <= 0 || w <= 0) return 1;
    // The diagonal before elimination: the scale against which a pivot counts as vanished.
    std::vector<double> scale(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) scale[i] = std::fabs(band[static_cast<size_t>(i) * w]);
    for (int i = 0; i < n; ++i) {
        double* row = band + static_cast<size_t>(i) * w;
        const double d = row[0];
        if ((d > -kPivotLimit && d < kPivotLimit) || std::fabs(d) <= kRelativePivotLimit * scale[i])
            return -1;
        for (int k = 1; k < w; ++k) {
            const double p = row[k];
            if (p == 0.0) continue;
            const double f = p / d;
            if (i + k < n) {
                double* lower = band + static_cast<size_t>(i + k) * w;
                for (int j = 0; j <= w - 1 - k; ++j) lower[j] -= f * row[k + j];
            }
            row[k] = f;
        }
    }
    for (int i = 0; i < n; ++i) {
        const double d = band[static_cast<size_t>(i) * w];
        if (d > -kPivotLimit && d < kPivotLimit) return -2;
    }
    return 1;
}

// The load vectors are independent: walking them together row by row lets the processor work on
// several of them at once instead of waiting on one chain of subtractions.
int FEM_ratkaisija::ForwardReduce(const double* band, double* const* vectors, int n, int w,
                                  int m) const {
    for (int i = 0; i < n; ++i) {
        const double* row = band + static_cast<size_t>(i) * w;
        const int last = std::min(w, n - i);
        for (int v = 0; v < m; ++v) {
            double* x = vectors[v];
            if (x == nullptr) continue;
            const double xi = x[i];
            if (xi != 0.0)
                for (int k = 1; k < last; ++k) x[i + k] -= row[k] * xi;
            x[i] = xi / row[0];
        }
    }
    return 1;
}

int FEM_ratkaisija::BackSubstitute(const double* band, double* const* vectors, int n, int w,
                                   int m) const {
    for (int i = n - 1; i >= 0; --i) {
        const double* row = band + static_cast<size_t>(i) * w;
        if (row[0] > -kBackPivotLimit && row[0] < kBackPivotLimit) {
            for (int v = 0; v < m; ++v)
                if (vectors[v] != nullptr) return -31;
            return 1;
        }
        const int last = std::min(w, n - i);
        for (int v = 0; v < m; ++v) {
            double* x = vectors[v];
            if (x == nullptr) continue;
            double s = x[i];
            for (int k = 1; k < last; ++k) s -= row[k] * x[i + k];
            x[i] = s;
        }
    }
    return 1;
}

void FEM_ratkaisija::DeflectionCurve(const double* s, ZELsarakevektori* table, double L) const {
    if (table == nullptr || L <= 0.0) return;
    for (int r = 0; r < table->count; ++r) {
        ZELalkio* row = table->Row(r);
        const double rel = row->Double(0);
        if (!(rel >= 0.0 && rel <= 1.00001)) continue;
        const double x = rel * L;
        const Cubic c = CubicAt(x, L);
        row->SetDouble(1, (L - x) / L * s[0] + x / L * s[6]);
        row->SetDouble(2, c.n1 * s[1] + c.n2 * s[5] + c.n3 * s[7] + c.n4 * s[11]);
        row->SetDouble(3, c.n1 * s[2] - c.n2 * s[4] + c.n3 * s[8] - c.n4 * s[10]);
    }
}

void FEM_ratkaisija::ForceCurve(const double* f, ZELsarakevektori* table, double L) const {
    if (table == nullptr) return;
    for (int r = 0; r < table->count; ++r) {
        ZELalkio* row = table->Row(r);
        const double rel = row->Double(0);
        if (!(rel >= 0.0 && rel <= 1.00001)) continue;
        const double x = rel * L;
        row->SetDouble(1, f[0]);
        row->SetDouble(2, f[1]);
        row->SetDouble(3, f[2]);
        row->SetDouble(4, f[3]);
        row->SetDouble(5, f[2] * x + f[4]);
        row->SetDouble(6, f[1] * x - f[5]);
    }
}
