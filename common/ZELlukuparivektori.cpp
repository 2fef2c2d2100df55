#include "common/ZELlukuparivektori.h"

#include "common/TextRoutines.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <climits>
#include <cmath>

ZELlukuparivektori::ZELlukuparivektori(int capacity_, int growth_)
    : capacity(capacity_),
      growth(growth_),
      values(static_cast<std::size_t>(std::max(capacity_, 0)), 0.0),
      keys(static_cast<std::size_t>(std::max(capacity_, 0)), 0) {}

ZELlukuparivektori::~ZELlukuparivektori() = default;

int ZELlukuparivektori::Add(int key, double value) {
    if (values.empty() || capacity <= 0) return -1;
    if (count > capacity - 2) {
        capacity += std::max(growth, 1);
        values.resize(static_cast<std::size_t>(capacity), 0.0);
        keys.resize(static_cast<std::size_t>(capacity), 0);
    }
    const int p = PositionOf(key);
    if (p < 0 || p > count) return -1;
    values.insert(values.begin() + p, value);
    values.pop_back();
    keys.insert(keys.begin() + p, key);
    keys.pop_back();
    ++count;
    return p;
}

int ZELlukuparivektori::PositionOf(int key) {
    int i = 0;
    for (; i < count; ++i) {
        const int k = keys[static_cast<std::size_t>(i)];
        if (k > key) break;
        if (k == key) return -1;
    }
    return i;
}

int ZELlukuparivektori::Clear() {
    const std::size_t n = std::min<std::size_t>(count, values.size());
    std::fill(values.begin(), values.begin() + n, 0.0);
    std::fill(keys.begin(), keys.begin() + n, 0);
    count = 0;
    return 0;
}

int ZELlukuparivektori::Find(int key, double* value) const {
    for (int i = 0; i < count; ++i) {
        if (keys[static_cast<std::size_t>(i)] == key) {
            if (value) *value = values[static_cast<std::size_t>(i)];
            return 1;
        }
    }
    if (value) *value = 0.0;
    return 0;
}

void ZELlukuparivektori::Set(int key, double value) {
    for (int i = 0; i < count; ++i) {
        if (keys[static_cast<std::size_t>(i)] == key) {
            values[static_cast<std::size_t>(i)] = value;
            return;
        }
    }
}

double ZELlukuparivektori::GetDouble(int key) const {
    double v = 0.0;
    Find(key, &v);
    return v;
}

int ZELlukuparivektori::GetRounded(int key) const {
    double v = 0.0;
    if (!Find(key, &v)) return 0;
    const double r = std::floor(v + 0.5);
    // A value beyond the integer range answers the nearest end of it.
    if (std::isnan(r)) return 0;
    if (r >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (r <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(r);
}

int ZELlukuparivektori::FormatPair(int index, std::string* line) const {
    if (index < 0 || index >= count || !line) return 0;
    *line = platform::FormatInt(keys[static_cast<std::size_t>(index)]) + ";" +
            platform::FormatFixed(values[static_cast<std::size_t>(index)], 5);
    return 0;
}

int ZELlukuparivektori::AddFromLine(const char* line) {
    static const std::vector<int> kPairTypes = {2, kFieldInt, kFieldDouble};
    std::vector<double> doubles(1, 0.0);
    std::vector<int> integers(1, 0);
    const int r = SplitTypedFields(';', line ? line : "", kPairTypes, nullptr, &doubles, &integers, 0);
    if (r < 0) return r;
    Add(integers[0], doubles[0]);
    return 1;
}
