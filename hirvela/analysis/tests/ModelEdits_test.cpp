// The edits the windows make: a shorter member that would leave a project the reader refuses is
// refused with the reason or adjusted with every load it cut or removed named; and the edit
// property over every operation on seeded random valid models.
#include "hirvela/analysis/ModelEdits.h"

#include "common/ProgramProfile.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/ModelRules.h"
#include "hirvela/analysis/ProjectFields.h"
#include "hirvela/analysis/tests/HirvelaTestFolder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <random>

namespace {

class ModelEdits : public ::testing::Test {
protected:
    void SetUp() override {
        folder.CopyShipped("Eurocode.dat");
        doc = std::make_unique<HIRVELA_data>(folder.ProgramPath());
    }

    // The beam of 6000 mm: rigid at 0, pinned at 6000, a hinge at `hinge` (none when < 0).
    void Beam(double hinge) {
        RakenneVektori& st = doc->structure;
        st.DeleteBeyond(-1.0);
        ASSERT_TRUE(edit::StoreSupport(*doc, -1, " ", kRigidSupportCode, 0.0).applied);
        ASSERT_TRUE(edit::StoreSupport(*doc, -1, " ", kSupportCodes[0], 6000.0).applied);
        if (hinge >= 0.0) {
            ASSERT_TRUE(edit::StoreHinge(*doc, -1, " ", hinge).applied);
        }
    }
    void Load(const char* name, int loadCase, int type, double q1, double q2, double x1, double x2) {
        const EditOutcome done = edit::StoreLoad(*doc, -1, {.name = name, .loadCase = loadCase, .type = type,
                                                            .direction = -2, .q1 = q1, .q2 = q2, .x1 = x1, .x2 = x2});
        ASSERT_TRUE(done.applied) << done.message;
    }
    EditOutcome Shorten(double length, bool moveEndSupport) {
        return edit::StoreMember(*doc, {.name = "Palkki", .length = length, .loadWidth = doc->structure.loadWidth},
                                 moveEndSupport, false);
    }
    // "" when the document saves through its own save and its file opens again through its own
    // open as the same project; the name has another extension, as a user may give it.
    std::string Reopens() const {
        const std::string path = folder.Path("edit.vaihe");
        if (doc->Save(path.c_str()) != 0) return "not saved: " + doc->saveProblem;
        HIRVELA_data again(folder.ProgramPath());
        std::string message;
        // A model without a chosen section is saved without one and opens told so.
        if (!HIRVELA_data::Opened(again.Load(path.c_str(), &message))) return message;
        if (again.ProjectFileText() != doc->ProjectFileText()) return "opened as another project";
        return "";
    }

    ProgramScope scope{Program::Hirvela};
    TestFolder folder{"edits"};
    std::unique_ptr<HIRVELA_data> doc;
};

TEST_F(ModelEdits, AnEndSupportMovedNextToAHingeIsRefusedWithTheReason) {
    Beam(2995.0);
    const std::string before = doc->ProjectFileText();
    EXPECT_TRUE(edit::AsksToMoveEndSupport(*doc, 3000.0));
    const EditOutcome moved = Shorten(3000.0, true);
    EXPECT_FALSE(moved.applied);
    EXPECT_NE(moved.message.find("nivel kohdassa 2995 mm ja tuki kohdassa 3000 mm ovat alle 10 mm"), std::string::npos) << moved.message;
    EXPECT_EQ(doc->ProjectFileText(), before);

    // Not moved, the support beyond the new end goes, and the user is told.
    const EditOutcome kept = Shorten(3000.0, false);
    ASSERT_TRUE(kept.applied) << kept.message;
    EXPECT_NE(kept.message.find("tuki kohdassa 6000 mm poistettiin"), std::string::npos) << kept.message;
    EXPECT_EQ(doc->structure.count, 2);
    EXPECT_EQ(Reopens(), "");
}

// A library taken again after an edit keeps the project's section by its name, though a narrower
// row added before it moves its place; a section no longer there is told.
TEST_F(ModelEdits, ALibraryTakenAgainKeepsTheSectionInUseByItsName) {
    auto library = [](std::initializer_list<const char*> rows) {
        auto lib = std::make_unique<ProfiiliVektori>(20, 20);
        for (const char* row : rows) lib->AddFromLine(row);
        return lib;
    };
    const char* narrow = "45*95;1;45;95;0;0;0;0;0;0;0;0";
    const char* inUse = "48*223;1;48;223;0;0;0;0;0;0;0;0";
    ASSERT_TRUE(edit::TakeLibrary(*doc, *library({narrow, inUse}), false).applied);
    doc->profiles.activeRow = 1;
    const EditOutcome moved = edit::TakeLibrary(*doc, *library({narrow, inUse, "1*1;1;1;1;0;0;0;0;0;0;0;0"}), true);
    ASSERT_TRUE(moved.applied) << moved.message;
    EXPECT_EQ(moved.message, "");
    EXPECT_EQ(doc->profiles.activeRow, 2);
    EXPECT_STREQ(doc->profiles.GetText(doc->profiles.activeRow, 0), "48*223");
    const EditOutcome gone = edit::TakeLibrary(*doc, *library({narrow}), true);
    ASSERT_TRUE(gone.applied) << gone.message;
    EXPECT_EQ(gone.message, "Poikkileikkausta \"48*223\" ei ole enää kirjastossa; valittu poikkileikkaus on nyt \"45*95\".");
}

TEST_F(ModelEdits, LoadsCutByAShorterMemberAreNamedWithWhatHappened) {
    Beam(-1.0);
    Load("reuna", 1, KuormaVektori::kLine, -1.0, -1.0, 2999.5, 6000.0);
    Load("lumi", 2, KuormaVektori::kSurface, -0.001, -0.002, 0.0, 6000.0);
    Load(" ", 2, KuormaVektori::kSurface, -0.001, -0.001, 2500.0, 6000.0);
    Load("piste", 0, KuormaVektori::kPoint, -1000.0, 0.0, 2500.0, 0.0);

    struct Case {
        double length;
        std::vector<std::string> told;  // each a part of the message
        int loadsLeft;
    };
    const Case cases[] = {
        // 0.5 mm of a line load would be left: it goes, by name.
        {3000.0, {"Sauvan pituus on nyt 3000 mm", "viivakuorma \"reuna\" (Hyötykuorma, 2999.5 ... 6000 mm) poistettiin: siitä jäisi jäljelle alle 1 mm",
                  "pintakuorma \"lumi\" (Lumikuorma, 0 ... 6000 mm) katkaistiin kohtaan 3000 mm; sen loppuarvo Q2 on nyt -1.5 kN/m2"},
         3},
        // A surface load beyond the end goes; another's end value is rounded as the file keeps it.
        {2000.0, {"pintakuorma (Lumikuorma, 2500 ... 3000 mm) poistettiin: se on kokonaan uuden pituuden ulkopuolella",
                  "pistekuorma \"piste\" (Omapaino, kohdassa 2500 mm) poistettiin",
                  "sen loppuarvo Q2 on nyt -1.33 kN/m2 (pyöristetty tallennustarkkuuteen arvosta -1.33333 kN/m2)"},
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.length);
        const EditOutcome done = Shorten(c.length, true);
        ASSERT_TRUE(done.applied) << done.message;
        for (const std::string& part : c.told) EXPECT_NE(done.message.find(part), std::string::npos) << done.message;
        EXPECT_EQ(doc->loads.count, c.loadsLeft);
        EXPECT_EQ(doc->ModelProblem(), "");
        EXPECT_EQ(Reopens(), "");
    }
}

// The whole-model edits of the settings, the code and the library: what each changes, and a
// refusal that leaves everything as it was.
TEST_F(ModelEdits, SettingsCodeAndLibraryEditsChangeWhatTheyNameOrNothing) {
    Beam(-1.0);
    Load("piste", 0, KuormaVektori::kPoint, -1000.0, 0.0, 2500.0, 0.0);
    doc->materials.material[1] = 2;

    // A fixed buckling length in use must be given.
    MitoitusAsetukset settings = doc->settings;
    settings.yLengthMode = 2;
    settings.yFixedLength = 0.0;
    const std::string before = doc->ProjectFileText();
    const EditOutcome zero = edit::StoreDesignSettings(*doc, settings);
    EXPECT_FALSE(zero.applied);
    EXPECT_NE(zero.message.find("y-suunnan nurjahduspituus Lc on 0, vaikka sitä käytetään"), std::string::npos) << zero.message;
    EXPECT_EQ(doc->ProjectFileText(), before);
    settings.yFixedLength = 2500.0;
    EXPECT_TRUE(edit::StoreDesignSettings(*doc, settings).applied);
    EXPECT_EQ(doc->settings.yFixedLength, 2500.0);

    // Another code: no loads, the code's cases, the first materials.
    KuormaVektori defaults(20, 20);
    doc->LoadCaseDefaults(3, defaults);
    ASSERT_TRUE(edit::ChangeDesignCode(*doc, 3, defaults).applied);
    EXPECT_EQ(doc->designCode, 3);
    EXPECT_EQ(doc->loads.count, 0);
    KuormaVektori builtIn(20, 20);
    builtIn.SetDefaults(3);
    EXPECT_EQ(doc->loads.cases.count, builtIn.cases.count);
    EXPECT_EQ(doc->materials.material[1], 1);
    EXPECT_FALSE(edit::ChangeDesignCode(*doc, 4, defaults).applied);
    EXPECT_EQ(doc->designCode, 3);

    // A library read again keeps its active row while the row is there; one without rows is refused.
    ProfiiliVektori library(20, 20);
    library.AddFromLine("45*95;1;45;95;0;0;0;0;0;0;0;0");
    library.AddFromLine("45*120;1;45;120;0;0;0;0;0;0;0;0");
    ASSERT_TRUE(edit::TakeLibrary(*doc, library, false).applied);
    doc->profiles.activeRow = 1;
    ASSERT_TRUE(edit::TakeLibrary(*doc, library, true).applied);
    EXPECT_EQ(doc->profiles.activeRow, 1);
    ProfiiliVektori empty(20, 20);
    EXPECT_FALSE(edit::TakeLibrary(*doc, empty, true).applied);
    EXPECT_EQ(doc->profiles.count, 2);
    library.DeleteRow(1);
    ASSERT_TRUE(edit::TakeLibrary(*doc, library, true).applied);
    EXPECT_EQ(doc->profiles.activeRow, 0);
}

// Inputs drawn in and just outside their rules.
class Draw {
public:
    explicit Draw(std::mt19937& random) : random_(random) {}
    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(random_); }
    bool Chance(int percent) { return Int(1, 100) <= percent; }
    template <class T>
    const T& Of(const std::vector<T>& list) { return list[static_cast<std::size_t>(Int(0, static_cast<int>(list.size()) - 1))]; }
    // A value of the rule, or one a step outside it or with one decimal too many.
    double Value(const ValueRule& rule) {
        const std::vector<double> samples = RuleSamples(rule, random_, 2);
        double v = Of(samples);
        if (Chance(10)) v += std::pow(10.0, -rule.FieldDecimals() - 1) * (Chance(50) ? 4 : -4);
        if (Chance(5)) v = Chance(50) ? rule.minimum - 1 : rule.maximum + 1;
        return v;
    }
    // A place on a member of length L, often next to a support or hinge (the 10 mm rule) or its end.
    double Place(const HIRVELA_data& doc) {
        const RakenneVektori& st = doc.structure;
        const double L = st.length;
        if (st.count > 0 && Chance(50)) {
            const double near = st.GetDouble(Int(0, st.count - 1), 0);
            return std::clamp(near + Of(std::vector<double>{0.0, 5.0, -5.0, 10.0, 10.001, -10.001, 0.5}), 0.0, L + 1.0);
        }
        if (Chance(15)) return Of(std::vector<double>{0.0, L, L / 2, L + 0.001, -1.0, 0.0004});
        return valuerule::kPosition.Kept(std::uniform_real_distribution<double>(0.0, L)(random_));
    }
    int Row(const ZELsarakevektori& table) { return Int(-1, table.count); }
    std::string Name() {
        return Of(std::vector<std::string>{" ", "Omapaino", "Lumi 80%", "ääkköset", "a;b", "", std::string(81, 'n'),
                                           "[ ==== 301 ==== ]", "KY1"});
    }

private:
    std::mt19937& random_;
};

TEST_F(ModelEdits, EveryEditKeepsAProjectThatOpensAgain) {
    HIRVELA_data& d = *doc;
    auto load = [&d](Draw draw) {
        edit::LoadInput in;
        in.name = draw.Chance(80) ? " " : draw.Name();
        in.loadCase = draw.Int(-1, d.loads.cases.count);
        in.type = draw.Int(KuormaVektori::kPoint, KuormaVektori::kSurface);
        in.direction = draw.Int(1, 6) * (draw.Chance(50) ? 1 : -1);
        in.placement = in.type == KuormaVektori::kPoint ? 1 : draw.Int(1, 3);
        if (draw.Chance(3)) in.placement = draw.Int(0, 4);
        const ValueRule& rule = LoadValueRule(in.type, std::abs(in.direction) > 3);
        in.q1 = draw.Value(rule) * rule.fileFactor;
        in.q2 = in.type == KuormaVektori::kPoint ? 0.0 : draw.Value(rule) * rule.fileFactor;
        in.x1 = draw.Place(d);
        in.x2 = in.type == KuormaVektori::kPoint ? 0.0 : draw.Chance(20) ? in.x1 + 0.5 : draw.Place(d);
        if (in.x2 < in.x1) std::swap(in.x1, in.x2);
        if (in.type == KuormaVektori::kPoint && draw.Chance(20)) in.copySpacing = draw.Of(std::vector<double>{100, 333.333, 1200});
        return in;
    };
    auto factors = [&d](Draw draw) {
        std::vector<double> f(static_cast<std::size_t>(d.loads.cases.count + (draw.Chance(3) ? 1 : 0)));
        for (double& v : f) v = draw.Chance(40) ? 0.0 : draw.Value(valuerule::kCombinationFactor);
        return f;
    };
    auto settings = [&d](Draw draw) {
        MitoitusAsetukset s = d.settings;
        auto mode = [&draw] { return draw.Chance(97) ? draw.Int(1, 2) : draw.Int(0, 3); };
        // A fixed length or Lk of 0 is "not given", which a fixed-length mode cannot use.
        auto maybeZero = [&draw](const ValueRule& rule) { return draw.Chance(25) ? 0.0 : draw.Value(rule); };
        s.yBuckling = draw.Int(0, 1);
        s.zBuckling = draw.Int(0, 1);
        s.yLengthMode = mode();
        s.zLengthMode = mode();
        s.yLengthFactor = draw.Value(valuerule::kBucklingFactor);
        s.zLengthFactor = draw.Value(valuerule::kBucklingFactor);
        s.yFixedLength = maybeZero(valuerule::kFixedLength);
        s.zFixedLength = maybeZero(valuerule::kFixedLength);
        s.yEccentricity = draw.Value(valuerule::kEccentricity);
        s.zEccentricity = draw.Value(valuerule::kEccentricity);
        s.lateralLength = maybeZero(valuerule::kLateralLength);
        s.kk1 = draw.Value(valuerule::kKk1);
        s.mRel = draw.Value(valuerule::kMRel);
        s.cantileverFactor = draw.Value(valuerule::kCantileverFactor);
        for (MitoitusAsetukset::Limits& l : s.criteria) {
            l.yRelative = maybeZero(valuerule::kRelativeLimit);
            l.zRelative = maybeZero(valuerule::kRelativeLimit);
            l.yAbsolute = maybeZero(valuerule::kAbsoluteLimit);
            l.zAbsolute = maybeZero(valuerule::kAbsoluteLimit);
        }
        return s;
    };
    // A library of a few rows, in and just outside the library's rules, in a file of its own (a
    // project finds its section again in the library file it names).
    int libraries = 0;
    auto library = [&](Draw& draw, ProfiiliVektori& lib) {
        const int rows = draw.Chance(5) ? 0 : draw.Int(1, 4);
        std::string text;
        for (int i = 0; i < rows; ++i) {
            const int shape = draw.Chance(97) ? draw.Int(ProfiiliVektori::kRectangle, ProfiiliVektori::kCircle) : 3;
            const std::string name = draw.Chance(70) ? "45*" + std::to_string(draw.Int(50, 300)) : draw.Name();
            const char* texts[] = {name.c_str()};
            double values[10] = {};
            values[0] = draw.Value(shape == ProfiiliVektori::kCircle ? valuerule::kSectionDiameter : valuerule::kSectionWidth);
            if (shape == ProfiiliVektori::kRectangle) values[1] = draw.Value(valuerule::kSectionHeight);
            if (draw.Chance(5)) values[draw.Int(2, 9)] = draw.Value(fieldrule::kSectionReserved);
            lib.AddRow(texts, values, &shape);
        }
        lib.fileName = folder.Path("kirjasto" + std::to_string(++libraries) + ".pl1");
        for (int row = 0; row < lib.count; ++row) {
            std::string line;
            lib.FormatRow(row, &line);
            text += line + "\n";
        }
        folder.Write("kirjasto" + std::to_string(libraries) + ".pl1", text);
    };
    const std::vector<EditOperation> operations = {
        {"member length and angle",
         [&](std::mt19937& r) {
             Draw draw(r);
             double length = draw.Value(valuerule::kLength);
             // Often next to a hinge or a support, or past a load's start or end.
             if (draw.Chance(50)) length = draw.Place(d);
             if (draw.Chance(20) && d.loads.count > 0)
                 length = d.loads.GetDouble(draw.Int(0, d.loads.count - 1), KuormaVektori::kX1) + draw.Of(std::vector<double>{0.5, 1.0, 0.0});
             const edit::MemberInput in{.name = draw.Chance(90) ? "Palkki" : draw.Name(), .length = length,
                                        .angle = draw.Value(valuerule::kAngle), .ridge = -1.0,
                                        .loadWidth = draw.Value(valuerule::kLoadWidth)};
             return edit::StoreMember(d, in, draw.Chance(70), draw.Chance(50));
         }},
        {"support added or moved",
         [&](std::mt19937& r) {
             Draw draw(r);
             const int code = draw.Chance(95) ? kSupportCodes[draw.Int(0, 3)] : kHingeRowCode;
             return edit::StoreSupport(d, draw.Chance(50) ? -1 : draw.Row(d.structure), draw.Chance(90) ? " " : draw.Name(), code,
                                       draw.Place(d));
         }},
        {"hinge added or moved",
         [&](std::mt19937& r) {
             Draw draw(r);
             return edit::StoreHinge(d, draw.Chance(50) ? -1 : draw.Row(d.structure), draw.Chance(90) ? " " : draw.Name(),
                                     draw.Place(d));
         }},
        {"support or hinge deleted", [&](std::mt19937& r) { return edit::DeleteStructureRow(d, Draw(r).Row(d.structure)); }},
        {"load added or changed",
         [&](std::mt19937& r) {
             Draw draw(r);
             return edit::StoreLoad(d, draw.Chance(50) ? -1 : draw.Row(d.loads), load(draw));
         }},
        {"load deleted", [&](std::mt19937& r) { return edit::DeleteLoad(d, Draw(r).Row(d.loads)); }},
        {"case added",
         [&](std::mt19937& r) {
             Draw draw(r);
             return edit::AddLoadCase(d, draw.Name(), draw.Int(-1, 4));
         }},
        {"case changed",
         [&](std::mt19937& r) {
             Draw draw(r);
             return edit::ChangeLoadCase(d, draw.Row(d.loads.cases), draw.Name(), draw.Int(-1, 4));
         }},
        {"case deleted", [&](std::mt19937& r) { return edit::DeleteLoadCase(d, Draw(r).Row(d.loads.cases)); }},
        {"combination added", [&](std::mt19937& r) { return edit::AddCombination(d, Draw(r).Int(0, 4)); }},
        {"combination changed",
         [&](std::mt19937& r) {
             Draw draw(r);
             const int n = d.loads.combinations.CountCombinations();
             return edit::ChangeCombination(d, draw.Int(-1, n), draw.Int(0, 4),
                                            draw.Chance(50) ? 0.0 : draw.Value(valuerule::kOwnLimit), factors(draw));
         }},
        {"combination deleted",
         [&](std::mt19937& r) { return edit::DeleteCombination(d, Draw(r).Int(-1, d.loads.combinations.CountCombinations())); }},
        {"design settings", [&](std::mt19937& r) { return edit::StoreDesignSettings(d, settings(Draw(r))); }},
        {"stress factor", [&](std::mt19937& r) { return edit::StoreStressFactor(d, Draw(r).Value(valuerule::kStressFactor)); }},
        {"project texts",
         [&](std::mt19937& r) {
             Draw draw(r);
             std::array<std::string, 4> texts;
             for (std::string& t : texts)
                 t = draw.Chance(60) ? draw.Name()
                                     : draw.Of(std::vector<std::string>{"Insinööri Oy", "rivi 1\nrivi 2", "a\r\nb", "[ ==== 102 ==== ]",
                                                                        "x\n[ ==== 999 ==== ]", "  ", std::string(300, 't')});
             return edit::StoreProjectTexts(d, texts);
         }},
        {"design code",
         [&](std::mt19937& r) {
             const int code = Draw(r).Int(0, 4);
             KuormaVektori defaults(20, 20);
             d.LoadCaseDefaults(code, defaults);
             return edit::ChangeDesignCode(d, code, defaults);
         }},
        {"library taken",
         [&](std::mt19937& r) {
             Draw draw(r);
             ProfiiliVektori lib(20, 20);
             library(draw, lib);
             return edit::TakeLibrary(d, lib, draw.Chance(50));
         }},
    };
    // Each operation counted, so that one refusing everything cannot pass for one that keeps the law.
    std::vector<int> applied(operations.size(), 0);
    std::vector<EditOperation> counted;
    for (std::size_t i = 0; i < operations.size(); ++i)
        counted.push_back({operations[i].name, [&, i](std::mt19937& r) {
                               EditOutcome outcome = operations[i].apply(r);
                               applied[i] += outcome.applied ? 1 : 0;
                               return outcome;
                           }});
    const EditProperty property{
        .makeModel =
            [&](std::mt19937& r) {
                Draw draw(r);
                d.designCode = draw.Int(1, 3);
                d.NewModel();
                // A few edits from the new model make a model of its own, each kept only when taken.
                for (int i = 0; i < 12; ++i) operations[static_cast<std::size_t>(draw.Int(0, 5))].apply(r);
            },
        .check = [&] { return d.ModelProblem(); },
        .snapshot =
            [&] {
                ModelFields fields;
                AddField(fields, "tiedosto", d.ProjectFileText());
                return fields;
            },
        .reopen = [&] { return Reopens(); },
        .operations = counted};
    EXPECT_EQ(ProveEditProperty(property, 1, 30, 25), "");
    for (std::size_t i = 0; i < operations.size(); ++i) EXPECT_GT(applied[i], 0) << operations[i].name;
}

}  // namespace
