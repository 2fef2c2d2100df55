#pragma once
// Results of the timber member from its solved load cases, and its design checks.
//
// The frame solver answers per frame member and load case with unit stiffness. The combination
// functions sample every frame member into pieces, add the cases up with the factors of one load
// combination (or take one load case alone), scale displacements by the real section stiffness
// (with creep under design code 3), sum the support reactions, and find the largest displacements
// of every span. The stress checks run on one stress combination and write coded rows: shear,
// torsion, tension, compression with buckling, bending with lateral-torsional buckling and the
// combined checks, at every result point of every span.
//
// Units: N, mm, N mm, N/mm2 (MPa); utilisations in percent. Forces in the member's local axes,
// N positive in compression; reactions in global axes.
//
// Usage:
//   ZELsarakevektori forces(20, 20);
//   forces.SetLayout(0, 0, 7);                          // x, N, Vy, Vz, Mx, My, Mz
//   CombineMemberForces(doc, 0, -1, forces);           // combination "KY1"
//   ZELsarakevektori rows(20, 20);
//   rows.SetLayout(0, 2, 2);                            // check code, span; two values
//   int r = CheckStresses(doc, 0, rows);
//   if (r != kChecked) show(CheckStressesMessage(doc, r));   // not checked: never a pass

#include <string>
#include <vector>

class HIRVELA_data;
class ZELsarakevektori;

// Outcome of the combination functions and of CheckStresses. Anything but kChecked means that the
// results are missing (an empty table) or not real (displacements of a section without stiffness
// come out as zeros): the caller must show the member as not checked, never as passing.
enum CheckResult : int {
    kChecked = 0,
    kNoCombination = -1,       // not a combination (nor a load case, where cases are allowed)
    kNotSolved = -2,           // the calculation model is not solved
    kNoSection = -3,           // no active cross-section, or a dimension not above 0
    kNoMaterialTable = -4,     // the design code's material table is not installed
    kNoMaterialValues = -5,    // a design value of the material is missing or not above 0
    kBadBucklingSetting = -6,  // a buckling factor not above 0 (an eccentricity divisor of 0)
    kNotFinite = -7,           // a result came out as no number (the table is left empty)
    kNoLoads = -8,             // the member carries no loads (a new model, or loads reset): nothing solved
};

// Why a model is not solved: kNoLoads for a member without loads, else kNotSolved.
int NotSolvedResult(const HIRVELA_data& doc);

// Result points along the member. Every frame member gets at least two pieces of about
// (L - 0.1) / curve points mm; the position of every element point load of any load case is a
// point too (the peak moment under it is not missed), and in the force table it appears twice:
// just before and just after the load, so both sides of the jump in shear are kept.
// Table columns: x (mm from the member's start), N, Vy, Vz, Mx, My, Mz.
int CombineMemberForces(HIRVELA_data& doc, int combination, int loadCase, ZELsarakevektori& table);
// Columns: x, displacement along the axis, in local y, in local z (mm). creep 1 multiplies each
// case by 1 + kdef of its duration class (design code 3); permanentLoads 0 leaves out the cases of
// duration class 1 (permanent). Without a stiffness (no section, no material value) the
// displacements are 0 and the result says why (kNoSection, kNoMaterialTable, kNoMaterialValues).
int CombineDisplacements(HIRVELA_data& doc, int combination, int loadCase, ZELsarakevektori& table, int creep,
                         int permanentLoads);
// One row per support of the frame model: FX, FY, FZ, MX, MY, MZ (global axes, N and N mm).
int CombineSupportReactions(HIRVELA_data& doc, int combination, int loadCase, ZELsarakevektori& table);
// One row per span: start x, end x, then the largest absolute displacements (axis, y, z) of three
// sets: design code 3 instantaneous and final under the variable loads and net final under all
// loads; codes 1 and 2 all loads and variable loads (third set 0). Without a stiffness no rows:
// the result says why, as for CombineDisplacements.
int SpanDisplacementMaxima(HIRVELA_data& doc, int combination, ZELsarakevektori& table);
// Span boundaries along the member (mm, ascending): 0, the length, and every support and hinge
// that lies within 0.1 mm of a support.
std::vector<double> SpanBoundaries(const HIRVELA_data& doc);

// Stress checks of one stress combination into a table of 2 integer (check code, span) and 2
// double columns. The table is always emptied first. Codes: per span 31 (kcrit about y, about z),
// 21 (slenderness z, y), 22 (buckling factor z, y), 23 (relative slenderness z, y; code 3); then
// 1 shear, 8 torsion, 2 tension, 3 compression, 4 bending, 5 bending and tension, 6 bending and
// compression (value, utilisation %), 7 largest slenderness above 170 (codes 1, 2), 11..16 largest
// |N|, |Vy|, |Vz|, |Mx|, |My|, |Mz|, 41..49 design values f1, f8, f2, f3, f4, f5, f9, f6, f7.
int CheckStresses(HIRVELA_data& doc, int combination, ZELsarakevektori& table);
// The text to show for a result of CheckStresses other than kChecked ("" for kChecked).
std::string CheckStressesMessage(const HIRVELA_data& doc, int result);

// A stored setting can leave a check without a factor it needs: a buckling length factor, k_k1
// (codes 1, 2) or m_rel (code 3) of 0, which the dialogs do not take and which would otherwise
// switch buckling or lateral-torsional buckling off. CheckStresses then writes the check's row
// with this utilisation in place of a percent (the stress beside it where there is one), and
// UncheckedStressReason names what is missing ("" when the check code can be made).
inline constexpr double kUncheckedUtilisation = -1.0;
std::string UncheckedStressReason(const HIRVELA_data& doc, int checkCode);

// Design values f[0..8] are f1..f9 (bending Mz, compression, compression across, tension, shear
// Vy, E for strength, E for displacements, bending My, shear Vz); dims: b and h of a rectangle
// (shape 1) or the diameter D of a circle (shape 2).
//
// Buckling in direction 1 (y: in the member's plane, about z) or 2 (z: out of it, about y) over
// the span from start to end: what 1 the factor kc (ks under codes 1, 2; 1.0 without a buckling
// length), 2 the slenderness, 3 the relative slenderness (code 3), 4 the imperfection factor beta.
double BucklingFactor(const HIRVELA_data& doc, int what, int direction, const double* f, const double* dims,
                      int shape, double start, double end);
// Lateral-torsional buckling for bending about z (axis 1) or about y (axis 2): what 1 kcrit (1.0
// without a length), 2 the slenderness.
double LateralBucklingFactor(const HIRVELA_data& doc, int what, int axis, const double* f, const double* dims,
                             int shape, double start, double end);
// 1 / Wt (1/mm3) of the section; 0 for a section without size.
double InverseTorsionModulus(const double* dims, int shape);
