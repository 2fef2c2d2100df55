#include "vaskila/model/QuantityText.h"

#include <cmath>
#include <cstdio>

std::string FormatQuantity(double value, int decimals, double largestFixed) {
    // A value too small to show a digit at these decimals is not shown as 0 either.
    const double smallest = 0.5 * std::pow(10.0, -decimals);
    const bool exponent = std::fabs(value) >= largestFixed || (value != 0.0 && std::fabs(value) < smallest);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, exponent ? "%.*e" : "%.*f", decimals, value);
    return buffer;
}
