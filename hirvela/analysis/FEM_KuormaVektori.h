#pragma once
// Loads of the frame model by load case: node loads, and point, uniform and linearly varying
// member (element) loads. Gives the node-load components of a node, the equivalent nodal loads of
// a member's element loads (consistent with the member's shape functions), and the effect of the
// element loads between the member ends on its force and deflection curves.
//
// Row: number; load case; kind (1 node, 2 element); type (1 point, 2 uniform, 3 linear); node or
// member; direction (1..6 global X, Y, Z, RX, RY, RZ; -1..-6 local, element loads only); q1; q2;
// a; b (positions along the member from its start, mm; a < 0 means 0, b < 0 the member's end).
// Rows are ordered by load case, then type. Units: N, mm (N/mm for intensities).
//
// Usage:
//   FEM_KuormaVektori loads;
//   loads.AddFromLine("1;1;2;2;1;-2;1;1;0;-1");      // uniform 1 N/mm on member 1, local y
//   int m = loads.CountLoadCases(1);                  // also rebuilds loads.loadCases
//   double F[12]; loads.FixedEndForces(1, 1, F, R, L);

#include "common/ZELlukuvektori.h"
#include "common/ZELsarakevektori.h"
#include "hirvela/analysis/FEM_ratkaisija.h"

class FEM_KuormaVektori : public ZELsarakevektori {
public:
    enum { kNumber, kCase, kKind, kType, kTarget, kDirection };  // integer columns
    enum { kQ1, kQ2, kA, kB };                                   // double columns
    enum { kNodeLoad = 1, kElementLoad = 2 };
    enum { kPoint = 1, kUniform = 2, kLinear = 3 };

    FEM_KuormaVektori();
    int InsertPosition(const ZELalkio& row) override;

    // Positions this close beyond the member's end (mm) count as at the end: texts carry positions
    // and node co-ordinates rounded to three decimals, so an inclined member's length and a load's
    // end can differ by about a thousandth of a millimetre.
    static double PositionTolerance(double L) { return 1e-2 + 1e-9 * L; }

    // Removes all loads and empties the load-case list (hides the row table's Clear).
    int Clear();
    // Number of distinct load cases; with list 1 the ascending list loadCases is rebuilt.
    int CountLoadCases(int list);
    // Sum of the node loads (kind 1, type 1, direction 1..6) of the node in the case.
    void NodalLoads(int node, int loadCase, double* six) const;
    // Equivalent nodal loads (local axes) of the member's element loads in the case.
    void FixedEndForces(int member, int loadCase, double* F, const double* R, double L) const;
    // Adds the equivalent nodal loads of one element-load row (local axes) to F; the assembly
    // walks the load table once this way instead of asking member by member.
    void RowEndForces(int row, double* F, const double* R, double L) const;
    static void PointLoadEndForces(int component, double P, double a, double L, double* F);
    static void LineLoadEndForces(int component, double q1, double q2, double a, double b, double L,
                                  double* F);

    // Adds the element-load terms to a 7-column force table (N, Vy, Vz, T, My, Mz).
    void AddForceCurves(int member, int loadCase, const double* R, double L,
                        ZELsarakevektori* table) const;
    // Adds the deflections of the member with both ends held to a 4-column deflection table.
    void AddDeflectionCurves(int member, int loadCase, const double* R, double L, double E,
                             double A, double Iz, double Iy, ZELsarakevektori* table) const;

    // Terms of one load component at x: six force terms, three deflection terms (added to out).
    static void PointLoadForce(int component, double P, double a, double x, double L, double* out);
    static void LineLoadForce(int component, double q1, double q2, double a, double b, double x,
                              double L, double* out);
    static void PointLoadDeflection(int component, double P, double a, double x, double L, double EA,
                                    double EIz, double EIy, double* out);
    static void LineLoadDeflection(int component, double q1, double q2, double a, double b,
                                   double x, double L, double EA, double EIz, double EIy,
                                   double* out);

    FEM_ratkaisija numerics;
    ZELlukuvektori loadCases{20, 20};

private:
    // One resolved component of an element load: type, component 1..6, values at a and b.
    struct Piece {
        int type, component;
        double v1, v2, a, b;
    };
    // Calls visit(piece) for every non-zero local component of the member's element loads.
    template <class Visit>
    void ForEachPieceOfRow(int row, const double* R, double L, Visit visit) const;
    template <class Visit>
    void ForEachPiece(int member, int loadCase, const double* R, double L, Visit visit) const;
};
