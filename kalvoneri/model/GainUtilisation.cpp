#include "kalvoneri/model/GainUtilisation.h"

#include <cmath>

double GainUtilisation(double gamma, double a, double tau) {
    if (!(tau > 0.0)) return 1.0;
    // With no gains (or a negative ratio, which has no meaning) every gain counts.
    if (!(gamma > 0.0)) return 1.0;
    double eta;
    if (std::isinf(a) && a > 0.0) {
        eta = gamma <= 1.0 ? 1.0 : 1.0 / gamma;
    } else if (gamma == 1.0) {
        eta = a / (a + 1.0);
    } else if (gamma < 1.0) {
        eta = (1.0 - std::pow(gamma, a)) / (1.0 - std::pow(gamma, a + 1.0));
    } else {
        const double p = std::pow(gamma, -(a + 1.0));
        eta = (p - 1.0 / gamma) / (p - 1.0);
    }
    // A damaged a (a + 1 = 0, say) leaves no defined value: count the gains as far as they can
    // cover the loss.
    if (!std::isfinite(eta)) eta = gamma <= 1.0 ? 1.0 : 1.0 / gamma;
    if (eta < 0.0) eta = 0.0;
    if (eta > 1.0) eta = 1.0;
    return eta;
}
