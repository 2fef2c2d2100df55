#pragma once
// Numerics of the frame solver: the stiffness of a straight space-frame member with twelve degrees
// of freedom, its rotation matrix, the rotation of vectors and of the member stiffness to global
// axes, the L D L-transposed elimination of the symmetric band matrix of the structure with forward
// reduction and back substitution for several load vectors at once, and the deflection and force
// curves of a member from its end values. The class holds no state; every operation works on its
// arguments only.
//
// Usage:
//   FEM_ratkaisija num;
//   double k[FEM_ratkaisija::kPacked], R[9];
//   num.ElementStiffness(k, Iz, Iy, It, A, E, G, L);      // local axes, N and mm
//   num.DirectionCosines(R, start, end, angleDeg);
//   num.GlobalStiffness(k, R);                             // now global axes
//   if (num.Factorize(band, n, w) == 1) { num.ForwardReduce(band, vecs, n, w, m);
//                                         num.BackSubstitute(band, vecs, n, w, m); }
//
// Freedoms 1..6 are the start node (x, y, z, rx, ry, rz), 7..12 the end node. The packed 12 x 12
// matrix holds the upper triangle row by row (78 terms). The band matrix holds n rows of w terms:
// the diagonal a(i,i) at i*w and a(i,i+k) at i*w+k.

class ZELsarakevektori;

class FEM_ratkaisija {
public:
    static constexpr int kPacked = 78;
    // A pivot between -kPivotLimit and kPivotLimit stops the elimination.
    static constexpr double kPivotLimit = 1e-80;
    // A pivot this small relative to the equation's own diagonal term before elimination means the
    // equation depends on the others: the structure is a mechanism. Round-off leaves such a pivot
    // below 1e-15 of the diagonal; a sound inclined member of 50 unit-stiffness elements in
    // millimetres, about the worst conditioned model the program meets, stays above 1e-9.
    static constexpr double kRelativePivotLimit = 1e-12;
    static constexpr double kBackPivotLimit = 1e-100;

    // Index of the packed term (i, j), 1-based, either order.
    static int Packed(int i, int j);

    // Local stiffness: all 78 terms 0 when E <= 0 or L <= 0. Iz bends in the local x-y plane, Iy
    // in x-z; It torsion constant; A area; E, G moduli; L length.
    void ElementStiffness(double* k, double Iz, double Iy, double It, double A, double E, double G,
                          double L) const;
    // Rotation matrix rows: local x, y, z in global components; angle about the member axis in
    // degrees. A zero-length member must not come here (the input check refuses it).
    void DirectionCosines(double* R, const double* start, const double* end, double angleDeg) const;
    // Rotates count (6 or 12) components in groups of three: direction 0 global to local (R v),
    // 1 local to global (R-transposed v).
    void Transform(double* v, const double* R, int direction, int count) const;
    // Replaces the packed local stiffness by T-transposed k T (T: four copies of R on the diagonal).
    void GlobalStiffness(double* k, const double* R) const;

    // 1, -1 a pivot vanished during the elimination (the structure is a mechanism), -2 a vanished
    // diagonal found after it.
    int Factorize(double* band, int n, int w) const;
    // Forward reduction of the m load vectors (null vectors are passed over). Returns 1.
    int ForwardReduce(const double* band, double* const* vectors, int n, int w, int m) const;
    // Back substitution; afterwards the vectors hold displacements. 1, or -31 for a vanished pivot.
    int BackSubstitute(const double* band, double* const* vectors, int n, int w, int m) const;

    // Fills columns 2..4 (displacement x, y, z) of each row of a 4-column deflection table whose
    // column 1 (relative position r) lies in 0..1.00001, from the twelve local end displacements.
    void DeflectionCurve(const double* s, ZELsarakevektori* table, double L) const;
    // Fills columns 2..7 (N, Vy, Vz, T, My, Mz) of a 7-column force table from the local end
    // forces (forces of the nodes on the member ends).
    void ForceCurve(const double* f, ZELsarakevektori* table, double L) const;
};
