#include "kalvoneri/model/SateilyVektori.h"

SateilyVektori::SateilyVektori(int capacity, int growth)
    : GroupedTable(capacity, growth),
      orientationNames{"Vaakataso", "Etelä", "Länsi", "Pohjoinen", "Itä", "Koilinen", "Kaakko",
                       "Lounas", "Luode"} {
    SetLayout(sateily::kTexts, sateily::kInts, sateily::kDoubles);
}

double SateilyVektori::SumOrientation(int k, int orientation, int month) const {
    if (orientation <= 0 || orientation > sateily::kOrientations) return 0.0;
    return PeriodValue(k, month, orientation);
}
