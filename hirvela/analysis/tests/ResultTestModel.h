#pragma once
// A document of the timber program ready for result and design tests: the shipped Eurocode table
// (and, when asked, a small test table for design code 2), one section, loads added by the test,
// and the model written and solved.

#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/Laskenta_funktiot.h"
#include "hirvela/analysis/Laskentamallisivu.h"
#include "hirvela/analysis/tests/HirvelaTestFolder.h"

#include "common/ProgramProfile.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>

// Index of C24 in the shipped Eurocode table (section 21, 1-based).
constexpr int kC24 = 6;
constexpr int kGL24h = 13;

// A result table of the given double and integer columns, as the pages make them.
struct ResultTable : ZELsarakevektori {
    explicit ResultTable(int doubles, int integers = 0) : ZELsarakevektori(20, 20) {
        SetLayout(0, integers, doubles);
    }
};

class ResultModel : public ::testing::Test {
  protected:
    // A material table for tests of codes 2 and 3: two materials of made-up round values (not
    // engineering data) of material type 0 (no size factors), every kmod and factor 1, kdef 0.5.
    // With the partial factors set to 1 the design values are these: f1..f9 in the usual order.
    static constexpr double kTestA[9] = {20, 10, 2, 8, 1.0, 8000, 10000, 20, 1.0};
    static constexpr double kTestB[9] = {20, 10, 2, 8, 1.5, 8000, 10000, 20, 1.2};
    static std::string TestTable() {
        std::string t =
            "[ ==== 1 ==== ]\nP\nL\nK\nS\nH\n[ ==== 11 ==== ]\nK1\n[ ==== 21 ==== ]\nA\nB\n"
            "[ ==== 22 ==== ]\n0\n0\n";
        char value[64];
        for (int p = 1; p <= 9; ++p) {
            std::snprintf(value, sizeof value, "%g;%g", kTestA[p - 1], kTestB[p - 1]);
            t += "[ ==== " + std::to_string(30 + p) + " ==== ]\n" + value + "\n";
        }
        t += "[ ==== 41 ==== ]\n1\n1\n1\n1\n1\n[ ==== 42 ==== ]\n1\n1\n1\n1\n1\n";
        t += "[ ==== 51 ==== ]\n0.5\n0.5\n0.5\n0.5\n0.5\n";
        return t;
    }
    // The test table as the code's file, then the document on it with partial factors 1.
    void OpenOnTestTable(int code, double b, double h) {
        folder.Write(code == 2 ? "Rajatila.dat" : "Eurocode.dat", TestTable());
        Open(b, h, code);
        doc->materials.material[code - 1] = 1;
        doc->materials.gammaM2 = doc->materials.gammaM3 = 1.0;
    }
    // A member of length L supported at both ends (codes: start, end).
    void SetMember(double L, int startCode = 6111000, int endCode = 6111000) {
        doc->structure.DeleteBeyond(-1.0);
        doc->structure.length = L;
        AddSupport(0, startCode);
        AddSupport(L, endCode);
    }

    // Makes the document (after the test has placed its table files) with design code 3, C24 in
    // service class 1 and a rectangle b x h.
    void Open(double b = 50, double h = 200, int code = 3) {
        if (!std::filesystem::exists(folder.Path("Eurocode.dat"))) folder.CopyShipped("Eurocode.dat");
        doc = std::make_unique<HIRVELA_data>(folder.ProgramPath());
        doc->designCode = code;
        doc->LoadCaseDefaults(code);
        doc->materials.material[2] = kC24;
        SetRectangle(b, h);
    }
    void SetRectangle(double b, double h) {
        doc->profiles.Clear();
        doc->profiles.AddFromLine("s;1;" + std::to_string(b) + ";" + std::to_string(h) + ";0;0;0;0;0;0;0;0");
        doc->profiles.activeRow = 0;
    }
    void SetCircle(double D) {
        doc->profiles.Clear();
        doc->profiles.AddFromLine("c;2;" + std::to_string(D) + ";0;0;0;0;0;0;0;0;0");
        doc->profiles.activeRow = 0;
    }
    void AddSupport(double x, int code = 6111000) {
        const char* name[] = {" "};
        const int ints[] = {RakenneVektori::kSupport, code};
        doc->structure.AddRow(name, &x, ints);
    }
    void AddRow(int kind, int code, double x) {
        const char* name[] = {" "};
        const int ints[] = {kind, code};
        doc->structure.AddRow(name, &x, ints);
    }
    // A load of a case: type 1 point (q at x1), 2 line; direction as the load table has it.
    void AddLoad(int loadCase, int type, int direction, double q1, double q2, double x1, double x2) {
        const char* name[] = {" "};
        const int ints[] = {loadCase, type, direction, 1};
        const double d[] = {q1, q2, x1, x2};
        doc->loads.AddRow(name, d, ints);
    }
    void Uniform(int loadCase, double q) { AddLoad(loadCase, 2, 2, -q, -q, 0, doc->structure.length); }
    void Point(int loadCase, double P, double x) { AddLoad(loadCase, 1, 2, -P, 0, x, 0); }
    // Replaces the combinations by one of the kind with the given factors of cases 0, 1, ...
    void OneCombination(int kind, std::initializer_list<double> factors) {
        KuormaYhdVektori& c = doc->loads.combinations;
        c.Clear();
        c.AddHeader(0, kind, 0.0);
        int i = 0;
        for (double f : factors) {
            if (f != 0.0) c.AddFactor(0, i, f);
            ++i;
        }
    }
    void Solve() {
        platform::StringList input, messages;
        WriteCalculationModel(*doc, input);
        ASSERT_EQ(SolveCalculationModel(*doc, input, messages), 0) << messages.Text();
    }

    ProgramScope scope{Program::Hirvela};
    TestFolder folder{"results"};
    std::unique_ptr<HIRVELA_data> doc;
};
