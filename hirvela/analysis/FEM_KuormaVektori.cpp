#include "hirvela/analysis/FEM_KuormaVektori.h"

#include "hirvela/analysis/FemTableOrder.h"

#include <cmath>
#include <cstdlib>

namespace {

// Shape functions and their derivatives at x on a member of length L.
struct Shapes {
    double ns, ne, n1, n2, n3, n4, d1, d2, d3, d4;
};

Shapes ShapesAt(double x, double L) {
    const double L2 = L * L, L3 = L2 * L, x2 = x * x, x3 = x2 * x;
    return {(L - x) / L,
            x / L,
            (L3 - 3.0 * L * x2 + 2.0 * x3) / L3,
            (x3 + L2 * x - 2.0 * L * x2) / L2,
            (3.0 * L * x2 - 2.0 * x3) / L3,
            (x3 - L * x2) / L2,
            (6.0 * x2 - 6.0 * L * x) / L3,
            (3.0 * x2 - 4.0 * L * x + L2) / L2,
            (6.0 * L * x - 6.0 * x2) / L3,
            (3.0 * x2 - 2.0 * L * x) / L2};
}

// Where a position lies just beyond the end within the tolerance, it is the end.
double AtEnd(double pos, double L) {
    return pos > L && pos <= L + FEM_KuormaVektori::PositionTolerance(L) ? L : pos;
}

}  // namespace

FEM_KuormaVektori::FEM_KuormaVektori() : ZELsarakevektori(20, 20) { SetLayout(0, 6, 4); }

int FEM_KuormaVektori::InsertPosition(const ZELalkio& row) {
    return PositionAfterKeys(*this, row, kCase, kType);
}

int FEM_KuormaVektori::Clear() {
    ZELsarakevektori::Clear();
    loadCases.Clear();
    return 0;
}

int FEM_KuormaVektori::CountLoadCases(int list) {
    if (list == 1) loadCases.Clear();
    int n = 0;
    for (int r = 0; r < count; ++r) {
        const int c = GetInt(r, kCase);
        if (r > 0 && c == GetInt(r - 1, kCase)) continue;
        ++n;
        if (list == 1) loadCases.Add(c);
    }
    return n;
}

void FEM_KuormaVektori::NodalLoads(int node, int loadCase, double* six) const {
    for (int i = 0; i < 6; ++i) six[i] = 0.0;
    for (int r = 0; r < count; ++r) {
        const ZELalkio* row = Row(r);
        if (row->Int(kCase) != loadCase || row->Int(kKind) != kNodeLoad ||
            row->Int(kTarget) != node || row->Int(kType) != kPoint)
            continue;
        const int d = row->Int(kDirection);
        if (d >= 1 && d <= 6) six[d - 1] += row->Double(kQ1);
    }
}

template <class Visit>
void FEM_KuormaVektori::ForEachPieceOfRow(int r, const double* R, double L, Visit visit) const {
    const ZELalkio* row = Row(r);
    if (row == nullptr) return;
    double a = row->Double(kA), b = row->Double(kB);
    if (a < 0.0) a = 0.0;
    if (b < 0.0) b = L;
    a = AtEnd(a, L);
    b = AtEnd(b, L);
    const int d = row->Int(kDirection), type = row->Int(kType);
    const int ad = std::abs(d);
    double v[12] = {};
    if (ad >= 1 && ad <= 6) {
        v[ad - 1] = row->Double(kQ1);
        v[ad + 5] = row->Double(kQ2);
    }
    // A load in a global direction splits into the member's local components.
    if (d > 0) numerics.Transform(v, R, 0, type == kPoint ? 6 : 12);
    for (int c = 1; c <= 6; ++c) {
        const double v1 = v[c - 1], v2 = v[c + 5];
        if (type == kPoint) {
            if (v1 != 0.0) visit(Piece{type, c, v1, 0.0, a, b});
        } else if (type == kUniform) {
            if (v1 != 0.0) visit(Piece{type, c, v1, v1, a, b});
        } else if (type == kLinear) {
            if (v1 != 0.0 || v2 != 0.0) visit(Piece{type, c, v1, v2, a, b});
        }
    }
}

template <class Visit>
void FEM_KuormaVektori::ForEachPiece(int member, int loadCase, const double* R, double L,
                                     Visit visit) const {
    for (int r = 0; r < count; ++r) {
        const ZELalkio* row = Row(r);
        if (row->Int(kCase) == loadCase && row->Int(kKind) == kElementLoad &&
            row->Int(kTarget) == member)
            ForEachPieceOfRow(r, R, L, visit);
    }
}

void FEM_KuormaVektori::RowEndForces(int row, double* F, const double* R, double L) const {
    ForEachPieceOfRow(row, R, L, [&](const Piece& p) {
        if (p.type == kPoint) PointLoadEndForces(p.component, p.v1, p.a, L, F);
        else LineLoadEndForces(p.component, p.v1, p.v2, p.a, p.b, L, F);
    });
}

void FEM_KuormaVektori::FixedEndForces(int member, int loadCase, double* F, const double* R,
                                       double L) const {
    for (int i = 0; i < 12; ++i) F[i] = 0.0;
    ForEachPiece(member, loadCase, R, L, [&](const Piece& p) {
        if (p.type == kPoint) PointLoadEndForces(p.component, p.v1, p.a, L, F);
        else LineLoadEndForces(p.component, p.v1, p.v2, p.a, p.b, L, F);
    });
}

void FEM_KuormaVektori::PointLoadEndForces(int c, double P, double a, double L, double* F) {
    if (a < 0.0 || a > L || L <= 0.0) return;
    const Shapes s = ShapesAt(a, L);
    switch (c) {
    case 1: F[0] += P * s.ns, F[6] += P * s.ne; break;
    case 2: F[1] += P * s.n1, F[5] += P * s.n2, F[7] += P * s.n3, F[11] += P * s.n4; break;
    case 3: F[2] += P * s.n1, F[4] -= P * s.n2, F[8] += P * s.n3, F[10] -= P * s.n4; break;
    case 4: F[3] += P * s.ns, F[9] += P * s.ne; break;
    case 5: F[2] -= P * s.d1, F[4] += P * s.d2, F[8] -= P * s.d3, F[10] += P * s.d4; break;
    case 6: F[1] += P * s.d1, F[5] += P * s.d2, F[7] += P * s.d3, F[11] += P * s.d4; break;
    default: break;
    }
}

void FEM_KuormaVektori::LineLoadEndForces(int c, double q1, double q2, double a, double b, double L,
                                          double* F) {
    if (L <= 0.0) return;
    a = a > L ? L : (a < 0.0 ? 0.0 : a);
    b = b > L ? L : (b < 0.0 ? 0.0 : b);
    if (b == a || (q1 == 0.0 && q2 == 0.0)) return;
    // The integral from a to b of q(x) times the point-load terms at x. The integrand is a
    // polynomial of degree 4 at most, so three Gauss points integrate it exactly.
    static const double kPoint = std::sqrt(0.6);
    static const double kWeight[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
    const double half = (b - a) / 2.0, mid = (a + b) / 2.0;
    const double xi[3] = {-kPoint, 0.0, kPoint};
    for (int g = 0; g < 3; ++g) {
        const double x = mid + half * xi[g];
        const double q = q1 + (q2 - q1) * (x - a) / (b - a);
        PointLoadEndForces(c, q * kWeight[g] * half, x, L, F);
    }
}

void FEM_KuormaVektori::PointLoadForce(int c, double P, double a, double x, double L, double* out) {
    if (L <= 0.0 || a < 0.0 || a > L || !(x > a)) return;
    switch (c) {
    case 1: out[0] += P; break;
    case 2: out[1] += P, out[5] += P * (x - a); break;
    case 3: out[2] += P, out[4] += P * (x - a); break;
    case 4: out[3] += P; break;
    case 5: out[4] += P; break;
    case 6: out[5] -= P; break;
    default: break;
    }
}

void FEM_KuormaVektori::LineLoadForce(int c, double q1, double q2, double a, double b, double x,
                                      double L, double* out) {
    if (L <= 0.0 || a < 0.0 || a > L || !(x > a) || !(b > a)) return;
    const double l = b - a;
    double R, M;
    if (x <= b) {
        const double s = x - a;
        R = (q2 - q1) * s * s / (2.0 * l) + q1 * s;
        M = (q2 - q1) * s * s * s / (6.0 * l) + q1 * s * s / 2.0;
    } else {
        R = l * (q1 + q2) / 2.0;
        M = q1 * l * (x - (a + b) / 2.0) + l * (q2 - q1) / 2.0 * (x - (a + 2.0 * b) / 3.0);
    }
    switch (c) {
    case 1: out[0] += R; break;
    case 2: out[1] += R, out[5] += M; break;
    case 3: out[2] += R, out[4] += M; break;
    case 4: out[3] += R; break;
    case 5: out[4] += R; break;
    case 6: out[5] -= R; break;
    default: break;
    }
}

void FEM_KuormaVektori::PointLoadDeflection(int c, double P, double a, double x, double L,
                                            double EA, double EIz, double EIy, double* out) {
    if (L <= 0.0 || a < 0.0 || a > L) return;
    double Q[12] = {};
    PointLoadEndForces(c, -P, a, L, Q);
    const double s = x - a, past = x > a ? 1.0 : 0.0;
    const double x2 = x * x, x3 = x2 * x;
    switch (c) {
    case 1:
        if (EA > 0.0) out[0] += (-Q[0] * x - past * P * s) / EA;
        break;
    case 2:
        if (EIz > 0.0) out[1] += (Q[1] * x3 / 6.0 - Q[5] * x2 / 2.0 + past * P * s * s * s / 6.0) / EIz;
        break;
    case 3:
        if (EIy > 0.0) out[2] += (Q[2] * x3 / 6.0 + Q[4] * x2 / 2.0 + past * P * s * s * s / 6.0) / EIy;
        break;
    case 5:
        if (EIy > 0.0) out[2] += (Q[2] * x3 / 6.0 + Q[4] * x2 / 2.0 + past * P * s * s / 2.0) / EIy;
        break;
    case 6:
        if (EIz > 0.0) out[1] += (Q[1] * x3 / 6.0 - Q[5] * x2 / 2.0 - past * P * s * s / 2.0) / EIz;
        break;
    default: break;
    }
}

void FEM_KuormaVektori::LineLoadDeflection(int c, double q1, double q2, double a, double b,
                                           double x, double L, double EA, double EIz, double EIy,
                                           double* out) {
    if (L <= 0.0 || a < 0.0 || a > L || !(b > a)) return;
    double Q[12] = {};
    LineLoadEndForces(c, -q1, -q2, a, b, L, Q);
    const double s = x - a, t = L - x, l = b - a, dq = q2 - q1;
    const double x2 = x * x, x3 = x2 * x, t2 = t * t, t3 = t2 * t;
    const double s2 = s * s, s3 = s2 * s, s4 = s3 * s, s5 = s4 * s;
    const int region = x <= a ? 0 : (x <= b ? 1 : 2);
    double value = 0.0, divisor = 0.0;
    switch (c) {
    case 1:
        divisor = EA;
        value = region == 2 ? -Q[6] * t : -Q[0] * x;
        if (region == 1) value -= q1 * s2 / 2.0 + dq * s3 / (6.0 * l);
        break;
    case 2:
    case 6:
        divisor = EIz;
        value = region == 2 ? Q[7] * t3 / 6.0 + Q[11] * t2 / 2.0 : Q[1] * x3 / 6.0 - Q[5] * x2 / 2.0;
        if (region == 1)
            value += c == 2 ? q1 * s4 / 24.0 + dq * s5 / (120.0 * l)
                            : -(q1 * s3 / 6.0 + dq * s4 / (24.0 * l));
        break;
    case 3:
    case 5:
        divisor = EIy;
        value = region == 2 ? Q[8] * t3 / 6.0 - Q[10] * t2 / 2.0 : Q[2] * x3 / 6.0 + Q[4] * x2 / 2.0;
        if (region == 1)
            value += c == 3 ? q1 * s4 / 24.0 + dq * s5 / (120.0 * l)
                            : q1 * s3 / 6.0 + dq * s4 / (24.0 * l);
        break;
    default: return;
    }
    if (divisor <= 0.0) return;
    const int column = c == 1 ? 0 : (c == 2 || c == 6 ? 1 : 2);
    out[column] += value / divisor;
}

namespace {

// Adds the terms of one load piece to every curve point of a table whose first column is the
// relative position along the member and whose next N columns take the terms.
template <int N, class Terms>
void AddAtCurvePoints(ZELsarakevektori& table, double L, Terms&& termsAt) {
    for (int r = 0; r < table.count; ++r) {
        ZELalkio* row = table.Row(r);
        const double x = row->Double(0) * L;
        if (!(x >= 0.0 && x < 1.00000001 * L)) continue;
        double terms[N] = {};
        termsAt(x, terms);
        for (int i = 0; i < N; ++i) row->SetDouble(i + 1, row->Double(i + 1) + terms[i]);
    }
}

}  // namespace

void FEM_KuormaVektori::AddForceCurves(int member, int loadCase, const double* R, double L,
                                       ZELsarakevektori* table) const {
    if (table == nullptr) return;
    ForEachPiece(member, loadCase, R, L, [&](const Piece& p) {
        AddAtCurvePoints<6>(*table, L, [&](double x, double* terms) {
            if (p.type == kPoint) PointLoadForce(p.component, p.v1, p.a, x, L, terms);
            else LineLoadForce(p.component, p.v1, p.v2, p.a, p.b, x, L, terms);
        });
    });
}

void FEM_KuormaVektori::AddDeflectionCurves(int member, int loadCase, const double* R, double L,
                                            double E, double A, double Iz, double Iy,
                                            ZELsarakevektori* table) const {
    if (table == nullptr) return;
    ForEachPiece(member, loadCase, R, L, [&](const Piece& p) {
        AddAtCurvePoints<3>(*table, L, [&](double x, double* terms) {
            if (p.type == kPoint)
                PointLoadDeflection(p.component, p.v1, p.a, x, L, E * A, E * Iz, E * Iy, terms);
            else
                LineLoadDeflection(p.component, p.v1, p.v2, p.a, p.b, x, L, E * A, E * Iz, E * Iy,
                                   terms);
        });
    });
}
