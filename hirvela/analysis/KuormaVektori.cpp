#include "hirvela/analysis/KuormaVektori.h"

#include "hirvela/analysis/ValueRules.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

// Built-in load cases and combinations of the design codes.
struct CaseDefault {
    const char* name;
    int durationClass;
};
struct CombinationDefault {
    int kind;
    std::vector<double> factors;  // per case; kNoRow: no factor row
};
constexpr double kNoRow = -1e300;

const std::vector<CaseDefault> kCases12 = {
    {"Omapaino", 0}, {"Hyötykuorma", 1}, {"Lumikuorma", 1}, {"Tuulikuorma", 2}};
const std::vector<CaseDefault> kCases3 = {{"Omapaino", 0},  {"Varastokuorma", 1},
                                          {"Hyötykuorma", 2}, {"Lumi 80%", 2},
                                          {"Lumi 20%", 3},  {"Tuulikuorma", 3}};
const std::vector<CombinationDefault> kCombinations1 = {{1, {1.0, 1.0, 1.0, 0.5}},
                                                        {1, {1.0, 1.0, 0.5, 1.0}},
                                                        {2, {1.0, 1.0, 1.0, 0.5}},
                                                        {2, {1.0, 1.0, 0.5, 1.0}}};
const std::vector<CombinationDefault> kCombinations2 = {{1, {1.2, 1.6, 1.6, 0.8}},
                                                        {1, {1.2, 1.6, 0.8, 1.6}},
                                                        {2, {1.0, 1.0, 1.0, 0.5}},
                                                        {2, {1.0, 1.0, 0.5, 1.0}}};
// A storage load is a variable action whose combination value is its whole value (psi0 = 1.0), so
// the stress combination takes it at gamma_Q x 1.0 = 1.5; without that row a load placed in the
// storage case would never reach the stress check.
const std::vector<CombinationDefault> kCombinations3 = {
    {1, {1.2, 1.5, 1.5, 1.05, 1.05, 0.75}}, {2, {1.0, 1.0, 1.0, 0.5, 0.5, 0.3}}};

}  // namespace

KuormaVektori::KuormaVektori(int capacity, int growth) : ZELsarakevektori(capacity, growth) {
    SetLayout(1, 4, 4);
    doubleColumns[kQ1].decimals = 5;
    doubleColumns[kQ2].decimals = 5;
    cases.SetLayout(1, 1, 0);
}

int KuormaVektori::InsertPosition(const ZELalkio& row) {
    // Rows are kept in order of case and type: the place after the equal ones, found by halving.
    const int c = row.Int(kCase), t = row.Int(kType);
    int lo = 0, hi = count;
    while (lo < hi) {
        const int mid = lo + (hi - lo) / 2;
        const int rc = GetInt(mid, kCase);
        if (rc > c || (rc == c && GetInt(mid, kType) > t)) hi = mid;
        else lo = mid + 1;
    }
    return lo;
}

double KuormaVektori::InputFactor(int type, bool moment) { return LoadValueRule(type, moment).fileFactor; }

int KuormaVektori::Clear() {
    ZELsarakevektori::Clear();
    selectedRow = -1;
    filling = 0;
    return 0;
}

void KuormaVektori::SetDefaults(int designCode) {
    cases.Clear();
    combinations.Clear();
    const std::vector<CaseDefault>* caseList = designCode == 3 ? &kCases3 : &kCases12;
    const std::vector<CombinationDefault>* combos = designCode == 1   ? &kCombinations1
                                                    : designCode == 2 ? &kCombinations2
                                                    : designCode == 3 ? &kCombinations3
                                                                      : nullptr;
    if (combos == nullptr) return;
    for (const CaseDefault& c : *caseList) {
        const char* texts[] = {c.name};
        cases.AddRow(texts, nullptr, &c.durationClass);
    }
    for (int k = 0; k < static_cast<int>(combos->size()); ++k) {
        const CombinationDefault& combo = (*combos)[k];
        combinations.AddHeader(k, combo.kind, 0.0);
        for (int c = 0; c < static_cast<int>(combo.factors.size()); ++c)
            if (combo.factors[c] != kNoRow) combinations.AddFactor(k, c, combo.factors[c]);
    }
}

int KuormaVektori::Count(int loadCase, int type) const {
    int n = 0;
    for (int r = 0; r < count; ++r)
        if ((loadCase == -1 || GetInt(r, kCase) == loadCase) && (type == -1 || GetInt(r, kType) == type)) ++n;
    return n;
}

int KuormaVektori::Find(int loadCase, int type) const {
    for (int r = 0; r < count; ++r)
        if (GetInt(r, kCase) == loadCase && (type == -1 || GetInt(r, kType) == type)) return r;
    return -1;
}

double KuormaVektori::IntensityRange(int loadCase, int type, int group, double* range) const {
    double lo = 0.0, hi = 0.0;
    for (int r = 0; r < count; ++r) {
        if (GetInt(r, kType) != type || (loadCase != -1 && GetInt(r, kCase) != loadCase)) continue;
        const int d = std::abs(GetInt(r, kDirection));
        if (!((group == 1 && d >= 1 && d <= 3) || (group == 2 && d >= 4 && d <= 6))) continue;
        lo = std::min(lo, GetDouble(r, kQ1));
        hi = std::max(hi, GetDouble(r, kQ1));
        if (type != kPoint) {
            lo = std::min(lo, GetDouble(r, kQ2));
            hi = std::max(hi, GetDouble(r, kQ2));
        }
    }
    if (range != nullptr) {
        range[0] = lo;
        range[1] = hi;
    }
    return std::max(std::fabs(lo), std::fabs(hi));
}

std::vector<KuormaVektori::Trimmed> KuormaVektori::TrimToLength(double L) {
    std::vector<Trimmed> done;
    for (int r = count - 1; r >= 0; --r) {
        const int type = GetInt(r, kType);
        double x1 = GetDouble(r, kX1);
        const double x2 = GetDouble(r, kX2);
        const char* name = GetText(r, 0);
        Trimmed t{.name = name != nullptr ? name : "", .loadCase = GetInt(r, kCase), .type = type,
                  .direction = GetInt(r, kDirection), .x1 = x1, .x2 = x2, .q2 = GetDouble(r, kQ2)};
        if (x1 < 0.0 && x2 > 0.0) x1 = 0.0;
        if ((type == kPoint && x1 > L) || (type != kPoint && x1 >= L)) {
            t.what = Trimmed::Beyond;
            done.push_back(t);
            DeleteRow(r);
            continue;
        }
        if (type != kPoint && x2 > L) {
            // What is left must still be a load the load dialog takes: at least 1 mm long.
            if (L - x1 < 1.0) {
                t.what = Trimmed::TooShort;
                done.push_back(t);
                DeleteRow(r);
                continue;
            }
            const double q1 = GetDouble(r, kQ1), q2 = GetDouble(r, kQ2);
            // The value at the new end as the file keeps it, so that the shortened member saves
            // and opens again as it is held.
            const double cut = q1 + (q2 - q1) * (L - x1) / (x2 - x1);
            double kept = cut;
            platform::ParseDouble(platform::FormatFixed(cut, doubleColumns[kQ2].decimals), kept);
            if (kept == 0.0) kept = 0.0;  // never -0
            t.cutQ2 = cut;
            t.keptQ2 = kept;
            // A load that is 0 over all that is left carries nothing, and no file keeps it.
            if (q1 == 0.0 && kept == 0.0) {
                t.what = Trimmed::NothingLeft;
                done.push_back(t);
                DeleteRow(r);
                continue;
            }
            const double values[4] = {q1, kept, x1, L};
            SetRow(r, nullptr, values, nullptr);
            t.what = Trimmed::Cut;
            done.push_back(t);
        }
    }
    // In the order of the rows, as the load page lists them.
    std::reverse(done.begin(), done.end());
    return done;
}

void KuormaVektori::DeleteLoadCase(int loadCase) {
    for (int r = 0; r < count;) {
        const int c = GetInt(r, kCase);
        if (c == loadCase) {
            DeleteRow(r);
            continue;
        }
        if (c > loadCase) {
            const int lower = c - 1;
            SetRowField(r, kCase, nullptr, nullptr, &lower);
        }
        ++r;
    }
    for (int r = combinations.count - 1; r >= 0; --r) {
        if (combinations.GetInt(r, KuormaYhdVektori::kKind) != 0) continue;
        const int c = combinations.GetInt(r, KuormaYhdVektori::kCase);
        if (c == loadCase) {
            combinations.DeleteRow(r);
        } else if (c > loadCase) {
            const int lower = c - 1;
            combinations.SetRowField(r, KuormaYhdVektori::kCase, nullptr, nullptr, &lower);
        }
    }
}

int KuormaVektori::HasFullLengthLoads(double oldLength) const {
    for (int r = 0; r < count; ++r) {
        const double x2 = GetDouble(r, kX2);
        if (GetInt(r, kType) != kPoint && GetDouble(r, kX1) <= 0.0 && (x2 == oldLength || x2 == -1.0))
            return 1;
    }
    return 0;
}

void KuormaVektori::ExtendFullLengthLoads(double oldLength, double newLength) {
    for (int r = 0; r < count; ++r) {
        const double x2 = GetDouble(r, kX2);
        if (GetInt(r, kType) != kPoint && GetDouble(r, kX1) <= 0.0 && (x2 == oldLength || x2 == -1.0))
            SetRowField(r, kX2, nullptr, &newLength, nullptr);
    }
}

int KuormaVektori::DurationClass(int /*designCode*/, int combination, int loadCase) const {
    if (combination < 0 || combination >= combinations.CountCombinations())
        return loadCase >= 0 && loadCase < cases.count ? 1 + cases.GetInt(loadCase, 0) : 1;
    int result = 1;
    for (int i = 0; i < cases.count; ++i)
        if (combinations.Factor(combination, i) != 0.0 && Count(i, -1) > 0)
            result = std::max(result, 1 + cases.GetInt(i, 0));
    return result;
}

int KuormaVektori::HasXLoads() const {
    for (int r = 0; r < count; ++r)
        if (std::abs(GetInt(r, kDirection)) == 1) return 1;
    return 0;
}

int KuormaVektori::HasXZPlaneLoads() const {
    for (int r = 0; r < count; ++r) {
        const int d = std::abs(GetInt(r, kDirection));
        if (d == 3 || d == 5) return 1;
    }
    return 0;
}
