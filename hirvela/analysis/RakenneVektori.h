#pragma once
// The member of the timber program: its name, length, angle, load width and ridge point, and one
// row per support or hinge. Row: name (" " for rows the program makes); kind (1 support,
// 2 hinge); restraint code (6 and flags X, Y, Z, RX, RY, RZ, 1 = held; hinges 6111110); position
// along the member from its start, mm. Rows: supports before hinges, each by position.
//
// Usage:
//   RakenneVektori member(20, 20);
//   member.Reset();                                  // 6000 mm, pinned at both ends
//   const char* name[] = {" "}; int ints[] = {2, 6111110}; double x = 3000;
//   member.AddRow(name, &x, ints);                   // a hinge at mid-span

#include "common/ZELsarakevektori.h"

#include <string>

class RakenneVektori : public ZELsarakevektori {
public:
    enum { kSupport = 1, kHinge = 2 };

    RakenneVektori(int capacity, int growth);
    int InsertPosition(const ZELalkio& row) override;

    // No rows but two pinned supports at 0 and 6000 mm; length 6000, angle 0, no ridge, name
    // "Palkki". The load width stays.
    void Reset();
    int FindAt(int kind, double position, double tolerance) const;
    void DeleteBeyond(double position);
    int CountKind(int kind) const;
    int FirstOfKind(int kind) const;
    // Global extents of the member and its rows: xmin, ymin, xmax, ymax (mm).
    void Extents(double* box) const;

    double loadWidth = 1000.0;  // collecting width of surface loads, mm
    double angle = 0.0;         // from the global X axis, degrees (0 horizontal, 90 vertical)
    double length = 1000.0;     // mm
    double ridge = -1.0;        // ridge position from the start, mm; -1 none
    std::string name = "Palkki";
    int selectedRow = -1;
    int filling = 0;
};
