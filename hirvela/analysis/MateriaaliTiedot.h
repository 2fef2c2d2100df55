#pragma once
// Timber material tables of the three design codes ("Sallitut.dat" code 1, "Rajatila.dat" code 2,
// "Eurocode.dat" code 3, beside the program), the chosen material and service class of each code,
// and the partial and raising factors. Answers the design value of a material property for a
// load-duration class and a service class, in N/mm2.
//
// Table file (sectioned text): 1 duration classes, 11 service classes, 21 materials, 22 material
// type per material; 31..39 property rows (code 1: line (d-1)*S+s; codes 2, 3: line 1 the
// characteristic value), one value per material; code 2: 41 kmod and 42 factors of property 7,
// line d, one value per service class; code 3: 40+t kmod and 50+t kdef of material type t.
// Properties: 1 bending Mz, 2 compression along, 3 compression across, 4 tension along, 5 shear
// Vy, 6 modulus for stability, 7 modulus for displacements, 8 bending My, 9 shear Vz.

#include "common/CSVTiedosto.h"
#include "hirvela/analysis/ValueRules.h"

#include <string>
#include <vector>

class MateriaaliTiedot {
public:
    MateriaaliTiedot();

    // Loads each existing table file from the program's folder (program path: the executable). A
    // table that is there but cannot be read whole, and the Eurocode table when it is missing (it
    // is installed), leaves its code without a table and a message in `problems`.
    void LoadTables(const std::string& programPath);
    // What is wrong with a table of a code, in words ("" when it is whole): every section of
    // RequiredSections there, the materials with a type each, the values of every material and
    // the factor lines of every duration class, every value a number.
    static std::string CheckTable(const CSVTiedosto& table, int designCode);
    // The sections the design values of a code are read from (below), which a table must have to
    // be taken: the classes, the materials and their types, the nine properties, and the factor
    // tables of the code (code 3: the kmod and kdef tables of every material type it lists).
    static std::vector<int> RequiredSections(const CSVTiedosto& table, int designCode);
    static int PropertySection(int property) { return 30 + property; }
    // kmod of code 2 (41; property 7 42) and code 3 (40 + material type).
    static int FactorSection(int designCode, int property, int type);
    static int DeformationSection(int type) { return 50 + type; }
    // The material (section 21) or service-class (section 11) choices of a code: 1 to the number
    // of lines of that section of its table.
    ValueRule ChoiceRule(int designCode, int section) const;
    // Mode 2: the characteristic value (codes 2, 3); otherwise the design value. 0 when missing.
    double DesignStrength(int property, int designCode, int material, int durationClass,
                          int serviceClass, int mode) const;
    double DeformationFactor(int material, int durationClass, int serviceClass) const;
    // Material type 0..10 from section 22; 1 when missing or out of range.
    int MaterialType(int designCode, int material) const;
    // Whether the code's table is installed (it lists at least one material).
    bool HasTable(int designCode) const;
    // Why a code has no table, for the results: "Eurocode.dat ei ole asennettu", or, for a file
    // that is there but was refused, "Eurocode.dat on vaurioitunut eikä sitä voi käyttää".
    std::string MissingTableText(int designCode) const;

    static constexpr const char* kFileNames[3] = {"Sallitut.dat", "Rajatila.dat", "Eurocode.dat"};

    CSVTiedosto tables[3];
    std::vector<std::string> problems;  // messages of the last LoadTables
    bool refused[3] = {false, false, false};  // a table file was there but could not be used
    int serviceClass[3] = {1, 1, 1};  // 1-based line of section 11, per code
    int material[3] = {1, 1, 1};      // 1-based line of section 21, per code
    double gammaM2 = 1.3;             // partial factor of code 2
    double raising1 = 1.0;            // raising factor of code 1's allowable stresses
    double gammaM3 = 1.3;             // partial factor of code 3

private:
    const CSVTiedosto* Table(int designCode) const;
    // Value number `index` (1-based) of a line of `fields` numbers; false when there is none.
    bool Value(const CSVTiedosto& table, int section, int line, int fields, int index,
               double* value) const;
};
