// Design checks of the member's cross-section for one stress combination, and the buckling,
// lateral-torsional buckling and torsion factors they use.
//
// Design code 3 follows ENV 1995-1-1 as the code's name says: kc with (lambda_rel - 0.5) and no
// reduction up to lambda_rel 0.5, km 0.7 for rectangles, kcrit in three ranges. Codes 1 and 2
// follow the Finnish RakMk B10 rules of 2001 (buckling factor ks of an initially eccentric bar,
// lateral-torsional factor Kk).

#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/Laskenta_funktiot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

constexpr double kPi = std::numbers::pi;

// Section values of a rectangle (shape 1) or circle (shape 2): false when it has no size.
struct Section {
    double A = 0.0;      // area, also the shear area, mm2
    double Wz = 0.0;     // section modulus for Mz, mm3
    double Wy = 0.0;     // section modulus for My, mm3
    double invWt = 0.0;  // 1 / torsional modulus, 1/mm3
    bool rectangle = true;
};

bool HasSize(const double* dims, int shape) {
    if (shape == ProfiiliVektori::kCircle) return dims[0] > 0.0 && std::isfinite(dims[0]);
    return dims[0] > 0.0 && dims[1] > 0.0 && std::isfinite(dims[0]) && std::isfinite(dims[1]);
}

bool SectionValues(const double* dims, int shape, Section* s) {
    if (!HasSize(dims, shape)) return false;
    if (shape == ProfiiliVektori::kCircle) {
        const double r = dims[0] / 2.0;
        s->A = kPi * r * r;
        s->Wz = s->Wy = kPi * r * r * r / 4.0;
        s->rectangle = false;
    } else {
        const double b = dims[0], h = dims[1];
        s->A = b * h;
        s->Wz = b * h * h / 6.0;
        s->Wy = h * b * b / 6.0;
    }
    s->invWt = InverseTorsionModulus(dims, shape);
    return true;
}

// The governing value and utilisation (%) of one check over all points.
struct Governing {
    double value = 0.0;
    double utilisation = 0.0;
    void Offer(double v, double u) {
        if (u > utilisation) value = v, utilisation = u;
    }
};

// Factors of one span, as the checks at its points use them.
struct SpanFactors {
    double kcY = 1.0, kcZ = 1.0;  // buckling in the plane (y) and out of it (z)
    double kZ = 1.0, kY = 1.0;    // kcrit for bending about z and about y
};

// Indexes of the governing checks and their row codes.
enum { kShear, kTorsion, kTension, kCompression, kBending, kBendingTension, kBendingCompression };
constexpr int kCheckCodes[7] = {1, 8, 2, 3, 4, 5, 6};

void CheckPoint(const ZELalkio& p, const double* f, const Section& s, const SpanFactors& k, int designCode,
                Governing* g) {
    const double N = p.Double(1);
    const double Vy = std::abs(p.Double(2)), Vz = std::abs(p.Double(3));
    const double Mx = std::abs(p.Double(4)), My = std::abs(p.Double(5)), Mz = std::abs(p.Double(6));
    const bool eurocode = designCode == 3;
    const double km = eurocode && s.rectangle ? 0.7 : 1.0;

    g[kShear].Offer(1.5 * std::sqrt(Vy * Vy + Vz * Vz) / s.A,
                    100.0 * (1.5 * Vy / s.A / f[4] + 1.5 * Vz / s.A / f[8]));
    const double torsion = Mx * s.invWt;
    g[kTorsion].Offer(torsion, 100.0 * torsion / std::min(f[4], f[8]));

    const double tension = N < 0.0 ? -N / s.A : 0.0;
    const double rt = tension / f[3];
    g[kTension].Offer(tension, 100.0 * rt);

    const double n = N > 0.0 ? N / s.A : 0.0;
    const bool unbuckled = k.kcY >= 1.0 && k.kcZ >= 1.0;
    const double cy = n / (f[1] * k.kcY), cz = n / (f[1] * k.kcZ);
    const double rc = eurocode && unbuckled ? n / f[1] : std::max(cy, cz);
    g[kCompression].Offer(N / s.A, 100.0 * rc);

    const double mz = (Mz / s.Wz) / (f[0] * k.kZ), my = (My / s.Wy) / (f[7] * k.kY);
    const double rm = eurocode && s.rectangle ? std::max(mz + 0.7 * my, 0.7 * mz + my) : mz + my;
    g[kBending].Offer(Mz / s.Wz + My / s.Wy, 100.0 * rm);
    g[kBendingTension].Offer(rt + rm, 100.0 * (rt + rm));

    double rmc;
    if (!eurocode) {
        rmc = mz + my + (N > 0.0 ? std::max(cy, cz) : 0.0);
    } else if (unbuckled) {
        const double c2 = (n / f[1]) * (n / f[1]);
        rmc = std::max(c2 + mz + km * my, c2 + km * mz + my);
    } else if (N > 0.0) {
        rmc = std::max(cy + mz + km * my, cz + km * mz + my);
    } else {
        rmc = std::max(mz + km * my, km * mz + my);
    }
    g[kBendingCompression].Offer(rmc, 100.0 * rmc);
}

void AddRow(ZELsarakevektori& table, int code, int span, double first, double second) {
    const int ints[2] = {code, span};
    const double values[2] = {first, second};
    table.AddRow(nullptr, values, ints);
}

bool Finite(const ZELsarakevektori& table) {
    for (int r = 0; r < table.count; ++r)
        if (!std::isfinite(table.GetDouble(r, 0)) || !std::isfinite(table.GetDouble(r, 1))) return false;
    return true;
}

}  // namespace

double InverseTorsionModulus(const double* dims, int shape) {
    if (!HasSize(dims, shape)) return 0.0;
    if (shape == ProfiiliVektori::kCircle) {
        const double r = dims[0] / 2.0;
        return 2.0 / (kPi * r * r * r);
    }
    // Torsional modulus alpha l s^2 of a rectangle (Saint-Venant; the classical table of alpha by
    // side ratio). Between tabulated ratios the smaller alpha is taken, on the safe side.
    static const double kRatio[10] = {1, 1.5, 1.75, 2, 2.5, 3, 4, 6, 8, 10};
    static const double kAlpha[10] = {0.208, 0.231, 0.239, 0.246, 0.258, 0.267, 0.282, 0.299, 0.307, 0.313};
    const double l = std::max(dims[0], dims[1]), s = std::min(dims[0], dims[1]);
    const double ratio = l / s;
    double alpha = kAlpha[0];
    for (int i = 0; i < 10; ++i)
        if (ratio >= kRatio[i]) alpha = kAlpha[i];
    return 1.0 / (alpha * l * s * s);
}

double BucklingFactor(const HIRVELA_data& doc, int what, int direction, const double* f, const double* dims,
                      int shape, double start, double end) {
    const int code = doc.designCode;
    // Imperfection factor: solid timber (material type 1) under code 3 is less straight than glulam.
    auto beta = [&] { return code == 3 && doc.SectionClass() == 1 ? 0.2 : 0.1; };
    if (what == 4) return beta();
    const bool y = direction != 2;
    const bool circle = shape == ProfiiliVektori::kCircle;
    // Depth in the buckling direction and the radius of gyration, mm.
    const double d = circle ? dims[0] : (y ? dims[1] : dims[0]);
    const double i = circle ? dims[0] / 4.0 : d / std::sqrt(12.0);
    const MitoitusAsetukset& set = doc.settings;
    const int mode = y ? set.yLengthMode : set.zLengthMode;
    const double factor = y ? set.yLengthFactor : set.zLengthFactor;
    double Lc = 0.0;
    if (mode == 2)
        Lc = y ? set.yFixedLength : set.zFixedLength;
    else if (factor > 0.0)
        Lc = factor * (end - start);
    if (!(Lc > 0.0) || !(i > 0.0) || !std::isfinite(Lc)) return what == 1 ? 1.0 : 0.0;
    const double lambda = Lc / i;
    if (what == 2) return lambda;
    const double f2 = f[1], f6 = f[5];
    // Without strengths there is no capacity to speak of: factor 0, which the checks refuse.
    if (!(f2 > 0.0) || !(f6 > 0.0)) return 0.0;
    if (code == 3) {
        const double rel = std::sqrt(f2 * lambda * lambda / (kPi * kPi * f6));
        if (what == 3) return rel;
        if (!(rel > 0.5)) return 1.0;
        const double k = (1.0 + beta() * (rel - 0.5) + rel * rel) / 2.0;
        return 1.0 / (k + std::sqrt(std::max(k * k - rel * rel, 0.0)));
    }
    if (what == 3) return 0.0;
    if (code != 1 && code != 2) return 1.0;
    // A bar with the initial eccentricity Lc / x: the smaller root of the Ayrton-Perry equation.
    double eta = kPi * kPi * f6 / (lambda * lambda * f2);
    if (code == 1) eta /= 2.08;
    const double x = y ? set.yEccentricity : set.zEccentricity;
    const double fm = y ? f[0] : f[7];
    // An eccentricity divisor of 0 is an unbounded eccentricity: no capacity.
    if (!(x > 0.0) || !(fm > 0.0)) return 0.0;
    const double B = 1.0 + eta * (1.0 + f2 * d * lambda / (2.0 * fm * x * i));
    return (B - std::sqrt(std::max(B * B - 4.0 * eta, 0.0))) / 2.0;
}

double LateralBucklingFactor(const HIRVELA_data& doc, int what, int axis, const double* f, const double* dims,
                             int shape, double start, double end) {
    const MitoitusAsetukset& set = doc.settings;
    const double Lk = set.lateralLength > 0.0 ? set.lateralLength : end - start;
    const bool aboutZ = axis != 2;
    double t, w;  // depth in the plane of bending and the width of the compressed edge, mm
    if (shape == ProfiiliVektori::kCircle) {
        t = w = dims[0] / std::sqrt(2.0);
    } else {
        t = aboutZ ? dims[1] : dims[0];
        w = aboutZ ? dims[0] : dims[1];
    }
    if (!(Lk > 0.0) || !(t > 0.0) || !(w > 0.0)) return what == 1 ? 1.0 : 0.0;
    double lambda;
    if (doc.designCode == 3) {
        const double fm = aboutZ ? f[0] : f[7];
        if (!(fm > 0.0) || !(f[5] > 0.0)) return 0.0;
        lambda = set.mRel * std::sqrt(fm / f[5]) * std::sqrt(t * Lk) / w;
    } else {
        lambda = set.kk1 * std::sqrt(t * Lk) / w;
    }
    if (what == 2) return lambda;
    if (doc.designCode == 3) {
        if (lambda <= 0.75) return 1.0;
        if (lambda <= 1.4) return 1.56 - 0.75 * lambda;
        return 1.0 / (lambda * lambda);
    }
    if (lambda < 0.75) return 1.0;
    if (lambda < 1.4) return 1.56 - 0.75 * lambda;
    return 1.0 / (lambda * lambda);
}

int CheckStresses(HIRVELA_data& doc, int combination, ZELsarakevektori& table) {
    // Emptied whatever happens: one table serves every combination of a design page, and rows
    // of another combination must never stand for this one.
    table.Clear();
    if (combination < 0 || combination >= doc.loads.combinations.CountCombinations()) return kNoCombination;
    if (doc.solved != 1 || doc.fem.status != 1) return NotSolvedResult(doc);
    int shape = 0;
    double dims[10] = {};
    doc.ProfileData(&shape, dims);
    Section s;
    if (!doc.profiles.HasActiveRow() || !SectionValues(dims, shape, &s)) return kNoSection;
    if (!doc.materials.HasTable(doc.designCode)) return kNoMaterialTable;
    double f[9] = {};
    doc.DesignStrengths(combination, -1, f, 1);
    for (double v : f)
        if (!(v > 0.0) || !std::isfinite(v)) return kNoMaterialValues;

    ZELsarakevektori forces(20, 20);
    forces.SetLayout(0, 0, 7);
    if (const int r = CombineMemberForces(doc, combination, -1, forces); r != kChecked) return r;

    const int code = doc.designCode;
    const MitoitusAsetukset& set = doc.settings;
    const std::vector<double> bounds = SpanBoundaries(doc);
    // Consecutive frame members add their lengths, so a point meant for a boundary may lie a
    // rounding error beside it.
    const double tolerance = FEM_KuormaVektori::PositionTolerance(doc.structure.length);
    Governing g[7];
    double largest[6] = {};
    double slenderness = 0.0;
    for (size_t span = 0; span + 1 < bounds.size(); ++span) {
        const double a = bounds[span], e = bounds[span + 1];
        const int number = static_cast<int>(span) + 1;
        SpanFactors k;
        if (set.lateralBucklingChecks == 1) {
            k.kZ = LateralBucklingFactor(doc, 1, 1, f, dims, shape, a, e);
            k.kY = LateralBucklingFactor(doc, 1, 2, f, dims, shape, a, e);
            AddRow(table, 31, number, k.kY, k.kZ);
        }
        double lambdaY = 0.0, lambdaZ = 0.0, relY = 0.0, relZ = 0.0;
        if (set.bucklingChecks == 1) {
            if (set.yBuckling == 1) {
                k.kcY = BucklingFactor(doc, 1, 1, f, dims, shape, a, e);
                lambdaY = BucklingFactor(doc, 2, 1, f, dims, shape, a, e);
                relY = BucklingFactor(doc, 3, 1, f, dims, shape, a, e);
            }
            if (set.zBuckling == 1) {
                k.kcZ = BucklingFactor(doc, 1, 2, f, dims, shape, a, e);
                lambdaZ = BucklingFactor(doc, 2, 2, f, dims, shape, a, e);
                relZ = BucklingFactor(doc, 3, 2, f, dims, shape, a, e);
            }
            slenderness = std::max({slenderness, lambdaY, lambdaZ});
        }
        if (lambdaY > 0.0 || lambdaZ > 0.0) {
            AddRow(table, 21, number, lambdaZ, lambdaY);
            AddRow(table, 22, number, k.kcZ, k.kcY);
        }
        if (code == 3 && (relY > 0.0 || relZ > 0.0)) AddRow(table, 23, number, relZ, relY);
        for (double v : {k.kcY, k.kcZ, k.kY, k.kZ}) {
            if (!(v > 0.0) || !std::isfinite(v)) {
                table.Clear();
                return kBadBucklingSetting;
            }
        }
        for (int r = 0; r < forces.count; ++r) {
            const ZELalkio* p = forces.Row(r);
            const double x = p->Double(0);
            if (x < a - tolerance || x > e + tolerance) continue;
            for (int i = 0; i < 6; ++i) largest[i] = std::max(largest[i], std::abs(p->Double(i + 1)));
            CheckPoint(*p, f, s, k, code, g);
        }
    }
    for (int c = 0; c < 7; ++c) {
        if (UncheckedStressReason(doc, kCheckCodes[c]).empty()) {
            AddRow(table, kCheckCodes[c], 0, g[c].value, g[c].utilisation);
        } else {
            // The combined checks are ratios of the missing factor: no value is left of them.
            const bool ratio = c == kBendingTension || c == kBendingCompression;
            AddRow(table, kCheckCodes[c], 0, ratio ? 0.0 : g[c].value, kUncheckedUtilisation);
        }
    }
    if ((code == 1 || code == 2) && slenderness > 170.0) AddRow(table, 7, 0, slenderness, slenderness);
    for (int i = 0; i < 6; ++i) AddRow(table, 11 + i, 0, largest[i], 0.0);
    const int order[9] = {0, 7, 1, 2, 3, 4, 8, 5, 6};  // f1, f8, f2, f3, f4, f5, f9, f6, f7
    for (int i = 0; i < 9; ++i) AddRow(table, 41 + i, 0, f[order[i]], 0.0);
    if (!Finite(table)) {
        table.Clear();
        return kNotFinite;
    }
    return kChecked;
}

std::string UncheckedStressReason(const HIRVELA_data& doc, int checkCode) {
    const MitoitusAsetukset& set = doc.settings;
    auto noLengthFactor = [](int on, int mode, double factor) { return on == 1 && mode != 2 && !(factor > 0.0); };
    const bool buckling = set.bucklingChecks == 1 && (noLengthFactor(set.yBuckling, set.yLengthMode, set.yLengthFactor) ||
                                                      noLengthFactor(set.zBuckling, set.zLengthMode, set.zLengthFactor));
    const bool eurocode = doc.designCode == 3;
    const bool lateral = set.lateralBucklingChecks == 1 && !((eurocode ? set.mRel : set.kk1) > 0.0);
    if (buckling && (checkCode == 3 || checkCode == 6)) return "nurjahduspituuden kerroin 0";
    if (lateral && (checkCode == 4 || checkCode == 5 || checkCode == 6))
        return eurocode ? "kiepahduksen hoikkuuden kerroin m_rel 0" : "kiepahduksen kuormitustapakerroin k_k1 0";
    return "";
}

std::string CheckStressesMessage(const HIRVELA_data& doc, int result) {
    switch (result) {
        case kChecked:
            return "";
        case kNoCombination:
            return "Kuormitusyhdistelmää ei ole: jännityksiä ei tarkastettu";
        case kNotSolved:
            return "Laskentamallia ei ole ratkaistu: jännityksiä ei tarkastettu";
        case kNoLoads:
            return "Kuormia ei ole: jännityksiä ei tarkastettu";
        case kNoSection:
            return "Poikkileikkaus puuttuu tai sen mitta ei ole positiivinen: jännityksiä ei tarkastettu";
        case kNoMaterialTable:
            return "Mitoitusnormin materiaalitiedot puuttuvat (" + doc.materials.MissingTableText(doc.designCode) +
                   "): jännityksiä ei tarkastettu";
        case kNoMaterialValues:
            return "Materiaalin mitoitusarvo puuttuu tai on nolla: jännityksiä ei tarkastettu";
        case kBadBucklingSetting:
            return "Nurjahdusasetukset virheelliset (epäkeskisyyden jakaja 0): jännityksiä ei tarkastettu";
        case kNotFinite:
            return "Laskennan tulos ei ole luku: jännityksiä ei tarkastettu";
        default:
            return "Jännityksiä ei tarkastettu";
    }
}
