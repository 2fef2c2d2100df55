#include "kalvoneri/model/SateilyVektori.h"

SateilyVektori::SateilyVektori(int capacity, int growth)
    : GroupedTable(capacity, growth),
      orientationNames{"Vaakataso", "Etelä", "Länsi", "Pohjoinen", "Itä", "Koilinen", "Kaakko",
                       "Lounas", "Luode"} {
    SetLayout(sateily::kTexts, sateily::kInts, sateily::kDoubles);
}

double SateilyVektori::SumOrientation(int k, int orientation, int month) const {
    if (orientation <= 0 || orientation > sateily::kOrientations) return 0.0;
    if (month > 0) {
        // A month past the group's end must not read the next group's rows.
        const int row = PeriodRow(k, month);
        return row < 0 ? 0.0 : rows_[row]->Double(orientation);
    }
    int first = 0;
    const int periods = PeriodRows(k, &first);
    double sum = 0.0;
    for (int r = first; r < first + periods; ++r) sum += rows_[r]->Double(orientation);
    return sum;
}
