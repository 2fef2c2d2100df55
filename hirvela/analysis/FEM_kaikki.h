#pragma once
// The analysis model of the timber program: the calculation-model text, its messages, the frame
// tables, the band matrix and one displacement vector per load case. An analysis is three calls:
// ReadInput (the text into the tables), CheckInput (coded Finnish messages into sections 100..700
// of the message text), Solve (releases, numbering, assembly with supports as penalty springs, one
// solution per load case; solver failures in section 1001). Results are then asked member by
// member and support by support, per load case. Units: N, mm, degrees.
//
// Usage:
//   FEM_kaikki fem;
//   fem.ReadInput(nullptr, &lines, 1);
//   if (fem.CheckInput() == 0) fem.Solve();
//   if (fem.status == 1) { double f[12]; fem.MemberForces(1, 1, f, &forceTable); }

#include "common/CSVTiedosto.h"
#include "common/ZELsarakevektori.h"
#include "hirvela/analysis/FEM_KuormaVektori.h"
#include "hirvela/analysis/FEM_KytkennatVektori.h"
#include "hirvela/analysis/FEM_MateriaaliVektori.h"
#include "hirvela/analysis/FEM_SauvaVektori.h"
#include "hirvela/analysis/FEM_SolmuVektori.h"
#include "hirvela/analysis/FEM_TuetVektori.h"
#include "hirvela/analysis/FEM_ratkaisija.h"
#include "platform/core/StringList.h"

#include <array>
#include <unordered_map>
#include <vector>

class FEM_kaikki {
public:
    // Section of the solver's messages, and the largest band matrix or set of load vectors
    // (doubles) an analysis may allocate: a damaged text cannot make it allocate without bound.
    static constexpr int kSolverSection = 1001;
    static constexpr long long kMaxTerms = 32LL * 1024 * 1024;

    FEM_kaikki();
    FEM_kaikki(const FEM_kaikki&) = delete;
    FEM_kaikki& operator=(const FEM_kaikki&) = delete;

    void Clear();
    // Reads the calculation-model text from a file (name longer than one character) or a copy of
    // the list; mode 1 empties every table first, 0 replaces only the tables whose section is
    // present. 0, or -1 when the named file cannot be read (nothing changes then).
    int ReadInput(const char* fileName, const platform::StringList* list, int mode);
    // 0, or the code of the last failing check; the messages go into the message text.
    int CheckInput();
    // Check, prepare and solve every load case; the outcome is `status` (1 solved) and section 1001.
    void Solve();

    double MemberLength(int member) const;  // mm; 0 when the member or a node is missing
    void MemberDisplacements(int member, int loadCase, double* u, ZELsarakevektori* table);
    void MemberForces(int member, int loadCase, double* f, ZELsarakevektori* table);
    void SupportReactions(int support, int loadCase, double* six) const;

    int FindLoadCase(int loadCase) const;  // position in the load-case list, or -1
    int FindElement(int member) const;     // element-table row, or -1
    int FindNodeFreedoms(int node) const;  // freedom-table row, or -1

    // Steps of Solve, in order.
    void ApplyReleases();
    void NumberFreedoms();
    void BuildElementTable();
    void AssembleStiffness();
    void BuildLoadVectors();
    static double Distance(const double* p, const double* q);
    // Start and end point and length of an element row's member.
    void MemberEnds(int element, double* start, double* end, double* length) const;

    FEM_ratkaisija numerics;
    CSVTiedosto input;
    CSVTiedosto messages;
    FEM_SolmuVektori nodes;
    FEM_SauvaVektori members;
    FEM_TuetVektori supports;
    FEM_KuormaVektori loads;
    FEM_MateriaaliVektori materials;
    FEM_KytkennatVektori couplings;
    // Freedom table: node; equations of X, Y, Z, RX, RY, RZ (1-based); node row.
    ZELsarakevektori freedoms{20, 20};
    // Element table: member; 6 start and 6 end equations; member, start-node, end-node, material
    // and section rows.
    ZELsarakevektori elements{20, 20};
    double penalty = 1e10;
    int n = 0;  // equations
    int w = 0;  // bandwidth
    int m = 0;  // load cases
    int status = 0;

    const std::vector<double>& Band() const { return band_; }
    // Displacements (global axes) of load-case position i, n values; null when not solved.
    const double* Vector(int i) const;

private:
    // Appends a message line to a section of the message text.
    void Report(int section, const char* text);
    // Rotation (local axes), length, and the section's extra angle of an element row.
    struct Geometry {
        double R[9];
        double L;
    };
    void ElementGeometry(int element, Geometry* g) const;
    void LocalStiffness(int element, double L, double* k) const;
    void UndoReleases();

    std::vector<double> band_;
    std::vector<double> vectorStore_;  // m vectors of n, one after another
    std::vector<double*> vectors_;
    std::vector<Geometry> geometry_;  // one per element row, set by AssembleStiffness
    std::unordered_map<int, int> freedomRow_;  // node -> freedom-table row
    std::unordered_map<int, int> elementRow_;  // member -> element-table row
    std::vector<std::array<int, 12>> elementEq_;  // equations of each element row
    // True while the tables hold the generated nodes and couplings of an analysis.
    bool releasesApplied_ = false;
};

// Reads the calculation-model text into the analysis model (see FEM_kaikki::ReadInput).
int ReadFemInput(FEM_kaikki& model, const char* fileName, const platform::StringList* list, int mode);
