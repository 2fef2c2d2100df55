#pragma once
// A growable vector of doubles kept in ascending (order 1, the default) or descending (order 2)
// order without duplicates, or appended in order of arrival (order 0).
//
// Usage:
//   ZELlukuvektori codes(20, 20);
//   codes.Add(3); codes.Add(1);      // positions 0, 0; -1 for a duplicate
//   for (int i = 0; i < codes.count; ++i) use(codes.values[i]);
//   codes.order = 2;                 // set directly
//   codes.Clear();

#include <vector>

class ZELlukuvektori {
  public:
    ZELlukuvektori(int capacity, int growth);
    virtual ~ZELlukuvektori();

    // Inserts the value where PositionOf says: its position, or -1 (no capacity, a duplicate in
    // order 1 or 2, or an unknown order).
    int Add(double value);
    // Where the value belongs, or -1.
    virtual int PositionOf(double value);
    // Zeroes the used values, count 0; the capacity stays. Returns 0.
    int Clear();

    int count = 0;
    int capacity = 0;
    int growth = 0;
    std::vector<double> values;  // capacity entries, zero past the count
    int order = 1;               // 1 ascending, 2 descending, 0 appended
};
