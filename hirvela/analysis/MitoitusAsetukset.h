#pragma once
// Design settings: which checks run, buckling and lateral-torsional buckling parameters, and the
// allowed displacements of the three criteria, with the displacement utilisation against them.
// Criteria (by design code): codes 1 and 2: 1 all loads, 2 variable loads; code 3: 1 instantaneous
// and 2 final under the variable loads, 3 net final under all loads. y in the member's plane, z out
// of it. Lengths in mm.

class MitoitusAsetukset {
public:
    struct Limits {
        double yRelative, yAbsolute, zRelative, zAbsolute;  // allowed L/x (x; 0 none), mm (0 none)
    };

    // Utilisation in percent of the displacements u1..u3 (criteria 1..3; 3 only in code 3) in
    // direction 2 (y) or 3 (z) of a span of length L; a cantilever multiplies relative limits.
    double DisplacementUtilisation(int designCode, int direction, double L, double u1, double u2,
                                   double u3, int cantilever) const;
    // 1 when a cantilever's relative limits of the direction cannot be applied: a relative limit
    // is set but the cantilever factor is not above 0 (a stored value the dialog does not take).
    int RelativeLimitsUnusable(int designCode, int direction, int cantilever) const;
    // 1 when a limit is set for the direction and criterion (0 or less: any criterion).
    int HasDisplacementLimits(int designCode, int direction, int criterion) const;

    double cantileverFactor = 2.0;
    Limits criteria[3] = {{300, 0, 300, 0}, {200, 0, 200, 0}, {200, 0, 200, 0}};
    int stressChecks = 1;
    int displacementChecks = 1;
    int bucklingChecks = 1;
    int lateralBucklingChecks = 1;
    int yBuckling = 1;
    int zBuckling = 0;
    int yLengthMode = 1;  // 1 span times the factor, 2 the fixed length
    int zLengthMode = 1;
    double yLengthFactor = 1.0;
    double zLengthFactor = 1.0;
    double yFixedLength = 0.0;  // mm
    double zFixedLength = 0.0;
    double yEccentricity = 400.0;  // initial eccentricity Lc / this
    double zEccentricity = 400.0;
    double lateralLength = 0.0;  // Lk: supports against twisting, mm (0: the span)
    double kk1 = 0.075;          // load-type factor of lateral-torsional buckling, codes 1, 2
    double mRel = 1.15;          // factor of the relative lateral slenderness, code 3
};
