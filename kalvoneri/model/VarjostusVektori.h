#pragma once
// Shading factor tables: by how much the horizon, an overhang or a side fin reduces the solar
// radiation reaching a window of each of the nine orientations. Tables 13, 12 and 11 hold the
// horizon factors of each month for horizon angles 0, 15 and 45 degrees (twelve rows keyed by the
// month); table 21 the overhang and table 31 the side-fin factors keyed by the angle in degrees.
// Rows stay sorted by table number, then key.
//
// Usage:
//   VarjostusVektori shading(50, 50);
//   shading.AddFromLine("10;0.97;0.98;0.99;0.98;0.97;0.98;0.98;0.98;0.97;21");
//   double f = shading.HorizonFactor(30.0, sateily::kSouth, 1) * shading.OverhangFactor(10.0, 2);

#include "common/ZELvektori.h"

namespace varjostus {
enum Table { kHorizon45 = 11, kHorizon15 = 12, kHorizon0 = 13, kOverhang = 21, kSideFin = 31 };
constexpr int kTexts = 0, kInts = 1, kDoubles = 10;
}  // namespace varjostus

class VarjostusVektori : public ZELvektori {
public:
    VarjostusVektori(int capacity, int growth);

    int InsertPosition(const ZELalkio& newRow) override;

    int FirstRowOfTable(int table) const;  // -1 when the table has no row
    int RowCountOfTable(int table) const;

    // Factors 0..1 (1.0 where a table is missing or incomplete) for angles in degrees, the
    // orientation 1-9 and the month 1-12.
    double HorizonFactor(double gamma, int orientation, int month) const;
    // HorizonFactor of months 1-12 into factors[1..12], with the tables found once.
    void HorizonFactors(double gamma, int orientation, double* factors) const;
    double OverhangFactor(double alfa, int orientation) const;
    double SideFinFactor(double beetta, int orientation) const;

private:
    double MonthFactor(int table, int orientation, int month) const;
    // MonthFactor of months 1-12 into factors[1..12].
    void MonthFactors(int table, int orientation, double* factors) const;
    static double Blend(double gamma, double f0, double f15, double f45);
    double AngleFactor(int table, double angle, int orientation) const;
};
