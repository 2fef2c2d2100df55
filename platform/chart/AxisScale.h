#pragma once
// Round axis scales: the range widened to whole steps of 1, 2 or 5 times a power of ten.

namespace platform {

struct AxisScale {
    double minimum = 0.0;
    double maximum = 1.0;
    double step = 0.1;  // distance of the labelled ticks
};

// A scale holding [low, high] with at most `maxTicks` steps (at least 1). Equal or non-finite
// limits give a range around the value; reversed limits are swapped.
AxisScale NiceScale(double low, double high, int maxTicks);

// A scale over the given fixed limits, with round steps between them.
AxisScale FixedScale(double low, double high, int maxTicks);

}  // namespace platform
