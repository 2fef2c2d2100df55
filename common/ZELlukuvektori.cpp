#include "common/ZELlukuvektori.h"

#include <algorithm>

ZELlukuvektori::ZELlukuvektori(int capacity_, int growth_)
    : capacity(capacity_), growth(growth_), values(static_cast<std::size_t>(std::max(capacity_, 0)), 0.0) {}

ZELlukuvektori::~ZELlukuvektori() = default;

int ZELlukuvektori::Add(double value) {
    if (values.empty() || capacity <= 0) return -1;
    if (count > capacity - 2) {
        capacity += std::max(growth, 1);
        values.resize(static_cast<std::size_t>(capacity), 0.0);
    }
    const int p = PositionOf(value);
    if (p < 0 || p > count) return -1;
    values.insert(values.begin() + p, value);
    values.pop_back();  // the vector keeps capacity entries
    ++count;
    return p;
}

int ZELlukuvektori::PositionOf(double value) {
    if (values.empty() || capacity <= 0) return -1;
    if (order == 0) return count;
    if (order != 1 && order != 2) return -1;
    int i = 0;
    for (; i < count; ++i) {
        const double v = values[static_cast<std::size_t>(i)];
        if (order == 1 ? v > value : v < value) break;
        if (v == value) return -1;
    }
    return i;
}

int ZELlukuvektori::Clear() {
    std::fill(values.begin(), values.begin() + std::min<std::size_t>(count, values.size()), 0.0);
    count = 0;
    return 0;
}
