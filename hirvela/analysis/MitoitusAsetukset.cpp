#include "hirvela/analysis/MitoitusAsetukset.h"

#include <algorithm>
#include <cmath>

double MitoitusAsetukset::DisplacementUtilisation(int designCode, int direction, double L, double u1,
                                                  double u2, double u3, int cantilever) const {
    if (direction != 2 && direction != 3) return 0.0;
    const double g = cantilever == 1 ? cantileverFactor : 1.0;
    const double u[3] = {u1, u2, u3};
    double result = 0.0;
    for (int c = 0; c < (designCode == 3 ? 3 : 2); ++c) {
        const Limits& lim = criteria[c];
        const double x = direction == 2 ? lim.yRelative : lim.zRelative;
        const double a = direction == 2 ? lim.yAbsolute : lim.zAbsolute;
        // A displacement counts by its size, whichever way the member moves.
        const double size = std::fabs(u[c]);
        if (x > 0.0 && g * L > 0.0) result = std::max(result, 100.0 * size / (g * L / x));
        if (a > 0.0) result = std::max(result, 100.0 * size / a);
    }
    return result;
}

int MitoitusAsetukset::RelativeLimitsUnusable(int designCode, int direction, int cantilever) const {
    if (cantilever != 1 || cantileverFactor > 0.0 || (direction != 2 && direction != 3)) return 0;
    for (int c = 0; c < (designCode == 3 ? 3 : 2); ++c)
        if ((direction == 2 ? criteria[c].yRelative : criteria[c].zRelative) > 0.0) return 1;
    return 0;
}

int MitoitusAsetukset::HasDisplacementLimits(int designCode, int direction, int criterion) const {
    if (direction != 2 && direction != 3) return 0;
    for (int c = 1; c <= 3; ++c) {
        if (criterion > 0 && c != criterion) continue;
        if (c == 3 && designCode != 3) continue;
        const Limits& lim = criteria[c - 1];
        const double x = direction == 2 ? lim.yRelative : lim.zRelative;
        const double a = direction == 2 ? lim.yAbsolute : lim.zAbsolute;
        if (x > 0.0 || a > 0.0) return 1;
    }
    return 0;
}
