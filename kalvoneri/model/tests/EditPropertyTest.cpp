// The edit property of the energy program: on random valid projects (the shipped templates with
// more spaces, temperature and radiation groups, and rows spread over the spaces and groups), every
// model operation a window calls leaves a project that keeps the model's check, saves through the
// program's own save and opens through its own open as the same model; or it is refused with a
// message and changes nothing.

#include "EngineTestModel.h"
#include "TestFiles.h"
#include "common/EditProperty.h"
#include "kalvoneri/model/ModelEdits.h"
#include "kalvoneri/model/ValueRules.h"
#include "kalvoneri/model/fuzz/ProjectProperty.h"
#include "platform/core/cp1252.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <map>
#include <memory>
#include <random>
#include <string>
#include <vector>

namespace {

// Both ends are inclusive, so Pick(random, -1, n) can return -1 and n as well as 0..n-1; callers
// rely on this to produce indexes one before and one past a table.
int Pick(std::mt19937& random, int first, int last) { return std::uniform_int_distribution<int>(first, last)(random); }

// Row `row` of a table as the dialogs build it.
RowValues ValuesOf(const ZELvektori& table, int row) {
    // The row is read column by column in the order texts, doubles, ints, so the vectors keep the
    // table's own column indexes; a null text becomes "?", the same text the field list compares
    // for an empty one.
    RowValues v;
    const ZELalkio& r = *table.Row(row);
    for (int t = 0; t < r.TextCount(); ++t) v.texts.emplace_back(r.Text(t) != nullptr ? r.Text(t) : "?");
    for (int d = 0; d < r.DoubleCount(); ++d) v.doubles.push_back(r.Double(d));
    for (int i = 0; i < r.IntCount(); ++i) v.ints.push_back(r.Int(i));
    return v;
}

// A random valid project: a template with 0-3 more temperature groups, 0-1 more radiation group,
// 0-4 more spaces of either kind on random groups, and copies of its rows moved to random spaces
// and groups.
void MakeRandomProject(KaikkiData& model, const std::string& file, std::mt19937& random) {
    // ASSERT_EQ returns from this void helper on failure, and the model's refusedValue is added to
    // the failure message.
    ASSERT_EQ(model.LoadProject(file, nullptr), 1) << model.refusedValue;
    // Counting n down gives each added group a different name; the outcomes are not checked, so a
    // refused addition just leaves fewer groups.
    for (int n = Pick(random, 0, 3); n > 0; --n) AddTemperatureGroup(model, "Lisäryhmä " + std::to_string(n));
    if (Pick(random, 0, 1) == 1) AddRadiationGroup(model, "Lisäsäteily");
    // Counted after the additions, so the spaces below can use the new groups; spaces take groups
    // 1..groups-1 and never group 0.
    const int groups = model.periods.GroupCount();
    for (int n = Pick(random, 0, 4); n > 0; --n) {
        // Row 0 is the pattern for each extra space, so the template must have at least one space;
        // only its name, group and kind are changed.
        RowValues space = ValuesOf(model.spaces, 0);
        space.texts[0] = "Lisätila " + std::to_string(n);
        space.doubles[tila::kTemperatureGroup] = Pick(random, 1, groups - 1);
        space.ints[0] = Pick(random, 1, 2);
        // Row -1 stores the space as a new row, and the assertion requires every extra space to be
        // accepted.
        ASSERT_TRUE(StoreSpace(model, -1, space).applied);
    }
    // Every space, including the template's own, gets a new random group through SetRowField,
    // which writes the field directly.
    for (int s = 0; s < model.spaces.count; ++s) {
        const double g = Pick(random, 1, groups - 1);
        model.spaces.SetRowField(s, tila::kTemperatureGroup, nullptr, &g, nullptr);
    }
    // Counted after the extra spaces, so rows can be moved onto the added heated spaces too.
    const int heated = model.spaces.CountOfKind(tila::kHeated);
    const int radiationGroups = model.radiation.GroupCount();
    // Each of table.count passes picks a random row, so one row can be moved several times and
    // another not at all; its space becomes -1..heated-1, and its group is redrawn only if the old
    // one is not negative, so rows with a negative group keep it; a groupColumn of -1 means the
    // table has no group column.
    auto spread = [&](ZELvektori& table, int spaceColumn, int groupColumn) {
        for (int n = table.count; n > 0; --n) {
            const int r = Pick(random, 0, table.count - 1);
            const int space = Pick(random, -1, heated - 1);
            table.Row(r)->SetInt(spaceColumn, space);
            if (groupColumn >= 0 && table.Row(r)->Int(groupColumn) >= 0) table.Row(r)->SetInt(groupColumn, Pick(random, 0, groups - 1));
        }
    };
    spread(model.components, rakosa::kSpace, rakosa::kTemperatureGroup);
    spread(model.ventilation, iv::kSpace, iv::kTemperatureGroup);
    spread(model.appliances, slaite::kSpace, -1);
    // Only rows in the window group get a radiation group, and only when at least one radiation
    // group exists, so Pick never gets an empty range.
    for (int r = 0; r < model.components.count && radiationGroups > 0; ++r)
        if (model.components.GetInt(r, rakosa::kGroup) == rakosa::kWindowGroup)
            model.components.Row(r)->SetInt(rakosa::kRadiationGroup, Pick(random, 0, radiationGroups - 1));
    // Parameter 200 gets a value in 0..heated.
    model.parameters.Set(200, Pick(random, 0, heated));
}

TEST(EditProperty, TheWindowsOperationsKeepAProjectValid) {
    ScratchFolder f;
    // The templates are kept as UTF-8 sources and converted to cp1252 before they are written,
    // because the reader is given the converted bytes.
    const std::string templates[] = {
        f.Write("omakotitalo.ene", platform::Utf8ToCp1252(ScratchFolder::Read(std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri/mallit/omakotitalo.ene"))),
        f.Write("kerrostalo.ene", platform::Utf8ToCp1252(ScratchFolder::Read(std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri/mallit/kerrostalo.ene")))};
    auto model = std::make_unique<KaikkiData>();
    // A result of -1 or table.count is outside the rows, which makes the operations meet their
    // refusals as well.
    auto anyRow = [](std::mt19937& random, const ZELvektori& table) { return Pick(random, -1, table.count); };
    // A value of a rule's range with two decimals, as the files keep it, or now and then just
    // outside the range; a reference to a row or group, or now and then one past them.
    auto around = [](std::mt19937& random, double low, double high) {
        // Cases 0 and 1 each come one time in twelve and fall 1 outside the range; otherwise the
        // value is rounded to two decimals, e.g. 3.14159 * 100 = 314.159, rounded to 314, giving
        // 3.14.
        switch (Pick(random, 0, 11)) {
            case 0: return low - 1.0;
            case 1: return high + 1.0;
            default: return std::round(std::uniform_real_distribution<double>(low, high)(random) * 100.0) / 100.0;
        }
    };
    // Like around, one time in twelve each it gives first-1 or last+1, so a reference just outside
    // the valid rows or groups is tried.
    auto reference = [](std::mt19937& random, int first, int last) {
        switch (Pick(random, 0, 11)) {
            case 0: return first - 1;
            case 1: return last + 1;
            default: return Pick(random, first, last);
        }
    };
    // On an empty table v is left unchanged and false tells the operation to return the refusal
    // nothing.
    auto copyOf = [&](std::mt19937& random, const ZELvektori& table, RowValues& v) {
        if (table.count == 0) return false;
        v = ValuesOf(table, Pick(random, 0, table.count - 1));
        return true;
    };
    // These are lambdas rather than values so that each operation counts the groups and heated
    // spaces of the model as it stands after earlier edits.
    auto groups = [&] { return model->periods.GroupCount(); };
    auto heated = [&] { return model->spaces.CountOfKind(tila::kHeated); };
    // This refusal is returned by operations that have no row to copy.
    const EditOutcome nothing = EditOutcome::Refused("ei rivejä");

    EditProperty property{
        .makeModel =
            [&](std::mt19937& random) {
                // The lambdas capture model by reference, so replacing the pointer here makes
                // every later check, snapshot and operation use the new project.
                model = std::make_unique<KaikkiData>();
                MakeRandomProject(*model, templates[Pick(random, 0, 1)], random);
            },
        .check = [&] { return model->ModelProblem(); },
        .snapshot = [&] { return ProjectModelFields(*model); },
        .reopen =
            [&]() -> std::string {
                // The program's own save, under another extension than a project's, and its own open.
                const std::string path = f.Path("muokattu.tmp");
                // A refused save is reported with the model's savingRefused text; an empty string
                // returned from this lambda means the reopened model matched field by field.
                if (model->SaveProject(path) != 0) return "not saved: " + model->savingRefused;
                KaikkiData again;
                if (again.LoadProject(path, nullptr) != 1) return again.NotReadReason();
                return FieldsDiffer(ProjectModelFields(*model), ProjectModelFields(again));
            },
        .operations = {
            {"certificate choice",
             [&](std::mt19937& random) {
                 // The value is a whole number in -1..13, or one time in six that number plus 0.5,
                 // so values that are not whole numbers are tried too.
                 const int keys[] = {200, 201, 203, 206, 211, 214, 221, 223, 231, 234};
                 const int key = keys[Pick(random, 0, 9)];
                 const double value = Pick(random, -1, 13) + (Pick(random, 0, 5) == 0 ? 0.5 : 0.0);
                 return SetParameters(*model, {{key, value}});
             }},
            {"delete space", [&](std::mt19937& random) { return DeleteSpace(*model, anyRow(random, model->spaces), Pick(random, 0, 1)); }},
            {"delete temperature group", [&](std::mt19937& random) { return DeleteTemperatureGroup(*model, Pick(random, 0, groups())); }},
            {"delete radiation group",
             [&](std::mt19937& random) { return DeleteRadiationGroup(*model, Pick(random, -1, model->radiation.GroupCount())); }},
            {"store space",
             [&](std::mt19937& random) {
                 RowValues v;
                 // One call in three stores a new row (-1); otherwise the index can be any
                 // existing row, or -1 or count from anyRow.
                 const int row = Pick(random, 0, 2) == 0 ? -1 : anyRow(random, model->spaces);
                 // An existing row starts from its own values, otherwise from a copy of a random
                 // row.
                 if (row >= 0 && row < model->spaces.count) v = ValuesOf(model->spaces, row);
                 else copyOf(random, model->spaces, v);
                 // Only new rows are renamed, with a number from 1 to 99, so two added spaces can
                 // share a name.
                 if (row < 0) v.texts[0] = "Uusi tila " + std::to_string(Pick(random, 1, 99));
                 // Groups 1..groups-1 are valid here, so 0 and groups are the references just
                 // outside.
                 v.doubles[tila::kTemperatureGroup] = reference(random, 1, groups() - 1);
                 v.doubles[tila::kVolume] = around(random, 0.0, 1e5);
                 return StoreSpace(*model, row, v, Pick(random, 0, 1) == 1);
             }},
            {"store component",
             [&](std::mt19937& random) {
                 RowValues v;
                 if (!copyOf(random, model->components, v)) return nothing;
                 // Groups 1..3 are valid, so 0 and 4 are the out-of-range cases.
                 v.ints[rakosa::kGroup] = reference(random, 1, 3);
                 v.ints[rakosa::kSpace] = reference(random, -1, heated() - 1);
                 v.ints[rakosa::kTemperatureGroup] = reference(random, 0, groups() - 1);
                 v.doubles[rakosa::kU] = around(random, 0.0, 10.0);
                 return StoreComponent(*model, Pick(random, 0, 1) == 0 ? -1 : anyRow(random, model->components), v);
             }},
            {"store ventilation row",
             [&](std::mt19937& random) {
                 RowValues v;
                 if (!copyOf(random, model->ventilation, v)) return nothing;
                 v.ints[iv::kSpace] = reference(random, -1, heated() - 1);
                 v.ints[iv::kTemperatureGroup] = reference(random, 0, groups() - 1);
                 return StoreVentilationRow(*model, Pick(random, 0, 1) == 0 ? -1 : anyRow(random, model->ventilation), v);
             }},
            {"store appliance",
             [&](std::mt19937& random) {
                 RowValues v;
                 if (!copyOf(random, model->appliances, v)) return nothing;
                 v.ints[slaite::kSpace] = reference(random, -1, heated() - 1);
                 v.doubles[slaite::kPower] = around(random, 0.0, 1e5);
                 return StoreAppliance(*model, Pick(random, 0, 1) == 0 ? -1 : anyRow(random, model->appliances), v);
             }},
            {"delete row",
             [&](std::mt19937& random) {
                 // Values 0 and 1 choose the components and ventilation tables; any other value
                 // falls through to the appliances.
                 const RowTable table = static_cast<RowTable>(Pick(random, 0, 2));
                 const ZELvektori& t = table == RowTable::kComponents    ? static_cast<const ZELvektori&>(model->components)
                                       : table == RowTable::kVentilation ? static_cast<const ZELvektori&>(model->ventilation)
                                                                         : static_cast<const ZELvektori&>(model->appliances);
                 return DeleteRow(*model, table, anyRow(random, t));
             }},
            {"paste copied rows",
             [&](std::mt19937& random) {
                 // The clipboard is emptied first so that the paste holds only the rows copied in
                 // this call.
                 model->rowClipboard.Clear();
                 const int space = Pick(random, -1, heated() - 1);
                 // Half the time the copy is made from a random space's rows as well.
                 if (Pick(random, 0, 1) == 0) model->CopyRows(101, Pick(random, 0, model->spaces.count - 1), -1, -2);
                 for (int group : {401, 501, 601}) model->CopyRows(group, -1, -1, space);
                 return PasteCopiedRows(*model, Pick(random, -1, heated() - 1), "kopio");
             }},
            {"calculation settings",
             [&](std::mt19937& random) {
                 // reference(random, 1, 2) returns 0..3, so the empty text and the 40-character
                 // one are the outside cases.
                 const std::string currencies[] = {"", "Euro", "mk", std::string(40, 'x')};  // inside: 1 and 2
                 return SetCalculationSettings(*model, around(random, 0.1, 5.0), around(random, 1.0, 100.0),
                                               around(random, 0.0, 1.0), currencies[reference(random, 1, 2)]);
             }},
            {"add temperature group",
             [&](std::mt19937& random) {
                 // One name in four is 120 characters long, to try a name longer than usual.
                 return AddTemperatureGroup(*model, Pick(random, 0, 3) == 0 ? std::string(120, 'r') : "Uusi ryhmä");
             }},
            {"add radiation group", [&](std::mt19937&) { return AddRadiationGroup(*model, "Uusi säteily"); }},
            {"period row",
             [&](std::mt19937& random) {
                 const int row = anyRow(random, model->periods);
                 double values[tarkhet::kDoubles] = {744.0, around(random, 15.0, 25.0), around(random, -30.0, 10.0)};
                 // A header row gets -1 in all three values instead of period values.
                 if (model->periods.IsHeader(row)) values[0] = values[1] = values[2] = -1.0;
                 return SetPeriodRow(*model, row, "Kuukausi", values);
             }},
            {"period values",
             [&](std::mt19937& random) {
                 const int g = Pick(random, 1, groups() - 1);
                 std::vector<int> rows;
                 std::vector<double> values;
                 // The rows of group g are the PeriodCount(g) rows right after its header, at
                 // header+1 upward.
                 const int header = model->periods.GroupHeaderIndex(g);
                 const int column = Pick(random, 1, 2);
                 for (int p = 1; p <= model->periods.PeriodCount(g); ++p) {
                     rows.push_back(header + p);
                     // The first value may be outside its range, the others are inside.
                     const double low = column == tarkhet::kIndoor ? 15.0 : -30.0;
                     // Only the first period uses around; the others are low + p, e.g. indoor with
                     // low 15 gives 17 for period 2 and 18 for period 3.
                     values.push_back(p == 1 ? around(random, low, low + 10.0) : low + p);
                 }
                 return SetPeriodValues(*model, rows, column, values);
             }},
            {"radiation row",
             [&](std::mt19937& random) {
                 const int row = anyRow(random, model->radiation);
                 double values[sateily::kDoubles] = {744.0};
                 // Whole kWh/m2 as shown, stored in MJ/m2.
                 for (int o = 1; o < sateily::kDoubles; ++o) values[o] = StoredValue(RadiationRule(3.6), o == 1 ? std::round(around(random, 0.0, 150.0)) : 10.0 * o);
                 return SetRadiationRow(*model, row, values);
             }},
        }};
    // Every operation is applied on some model, so that none is proved by refusals alone.
    std::map<std::string, int> applied;
    // Each apply is wrapped to count the outcomes that were applied; the old apply is copied into
    // the lambda first, because calling operation.apply itself would call the wrapper again.
    for (EditOperation& operation : property.operations)
        operation.apply = [&applied, name = std::string(operation.name), apply = operation.apply](std::mt19937& random) {
            EditOutcome outcome = apply(random);
            if (outcome.applied) ++applied[name];
            return outcome;
        };
    EXPECT_EQ(ProveEditProperty(property, 20261216, 24, 16), "");
    // Each operation must have been applied at least once, so none passes by refusals alone.
    for (const EditOperation& operation : property.operations) EXPECT_GT(applied[operation.name], 0) << operation.name;
}

// Deleting a temperature group re-points every reference to the groups: a space on a later group
// moves down with it, a space on the deleted group goes to group 1 and is named; the project then
// saves and opens again.
TEST(EditProperty, DeletingATemperatureGroupRepairsTheSpacesGroups) {
    ScratchFolder f;
    const std::string file = f.Write(
        "omakotitalo.ene", platform::Utf8ToCp1252(ScratchFolder::Read(std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri/mallit/omakotitalo.ene")));
    KaikkiData data;
    ASSERT_EQ(data.LoadProject(file, nullptr), 1);
    // The template has two groups: 0 and 1.
    ASSERT_EQ(data.periods.GroupCount(), 2);
    ASSERT_TRUE(AddTemperatureGroup(data, "Toinen").applied);
    // Groups 2 ("Toinen") and 3 ("Kolmas") are added after them.
    ASSERT_TRUE(AddTemperatureGroup(data, "Kolmas").applied);
    RowValues space = ValuesOf(data.spaces, 0);
    // Space 0 is moved onto group 3, so deleting group 2 must shift it down to 2.
    space.doubles[tila::kTemperatureGroup] = 3;
    ASSERT_TRUE(StoreSpace(data, 0, space, true).applied);
    space.texts[0] = "Sauna";
    space.doubles[tila::kTemperatureGroup] = 2;
    int sauna = -1;
    // Sauna is stored as a new row on group 2, the group that is then deleted; its new row index
    // is returned in sauna.
    ASSERT_TRUE(StoreSpace(data, -1, space, false, &sauna).applied);

    RepairAnswers repaired;
    const EditOutcome deleted = DeleteTemperatureGroup(data, 2, &repaired);
    ASSERT_TRUE(deleted.applied) << deleted.message;
    EXPECT_EQ(data.spaces.GetDouble(0, tila::kTemperatureGroup), 2.0);  // "Kolmas", now group 2
    // The components of space 0 are expected on temperature group 2 after the deletion.
    for (int r = 0; r < data.components.count; ++r) {
        if (data.components.GetInt(r, rakosa::kSpace) == 0) {
            EXPECT_EQ(data.components.GetInt(r, rakosa::kTemperatureGroup), 2);
        }
    }
    EXPECT_EQ(data.spaces.GetDouble(sauna, tila::kTemperatureGroup), 1.0);
    EXPECT_EQ(repaired.spacesOnGroupOne, std::vector<std::string>{"Sauna"});
    EXPECT_NE(deleted.message.find("Sauna"), std::string::npos) << deleted.message;
    // The deletion leaves deletedGroup back at -1.
    EXPECT_EQ(data.periods.deletedGroup, -1);

    // Deleting group 1 moves space 0 from group 2 down to 1.
    ASSERT_TRUE(DeleteTemperatureGroup(data, 1).applied);
    EXPECT_EQ(data.spaces.GetDouble(0, tila::kTemperatureGroup), 1.0);
    EXPECT_EQ(data.ModelProblem(), "");
    ASSERT_EQ(data.SaveProject(f.Path("poistettu.ene")), 0) << data.savingRefused;
    KaikkiData again;
    ASSERT_EQ(again.LoadProject(f.Path("poistettu.ene"), nullptr), 1) << again.NotReadReason();
    // An empty result from FieldsDiffer means the saved and reopened model has every field equal.
    EXPECT_EQ(FieldsDiffer(ProjectModelFields(data), ProjectModelFields(again)), "");
    // The last group besides the base group stays.
    EXPECT_FALSE(DeleteTemperatureGroup(data, 1).applied);
}

// The save writes only a model that its reader opens: one that the whole-model check refuses is
// not written, the reason names the section, row and rule, and an earlier file stays as it was.
TEST(EditProperty, SaveRefusesAModelTheCheckRefuses) {
    ScratchFolder f;
    const std::string file = f.Write(
        "omakotitalo.ene", platform::Utf8ToCp1252(ScratchFolder::Read(std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri/mallit/omakotitalo.ene")));
    KaikkiData data;
    ASSERT_EQ(data.LoadProject(file, nullptr), 1);
    // The file's bytes are kept so that the check after the refused save can show that the file
    // was not touched.
    const std::string before = ScratchFolder::Read(file);
    const double group = 3;  // the project has groups 0 and 1
    data.spaces.SetRowField(0, tila::kTemperatureGroup, nullptr, &group, nullptr);
    // -1 is the refusal; the reason must contain "102" and the group value 3.
    EXPECT_EQ(data.SaveProject(file), -1);
    EXPECT_NE(data.savingRefused.find("102"), std::string::npos) << data.savingRefused;
    EXPECT_NE(data.savingRefused.find("3"), std::string::npos) << data.savingRefused;
    EXPECT_EQ(ScratchFolder::Read(file), before);
    // A save to a new path is refused the same way and must not create the file.
    EXPECT_EQ(data.SaveProject(f.Path("uusi.ene")), -1);
    EXPECT_FALSE(std::filesystem::exists(f.Path("uusi.ene")));
    // An edit that would leave such a model is refused and changes nothing.
    RowValues space = ValuesOf(data.spaces, 1 < data.spaces.count ? 1 : 0);
    const double one = 1;
    // Space 0 is put back on group 1 so that the model passes the check again before the snapshot
    // is taken.
    data.spaces.SetRowField(0, tila::kTemperatureGroup, nullptr, &one, nullptr);
    const ModelFields held = ProjectModelFields(data);
    // Group 5 is outside the groups, so storing it over row 0 must be refused with a message that
    // names "102".
    space.doubles[tila::kTemperatureGroup] = 5;
    const EditOutcome refused = StoreSpace(data, 0, space);
    EXPECT_FALSE(refused.applied);
    EXPECT_NE(refused.message.find("102"), std::string::npos) << refused.message;
    // The refused store must leave every field as it was in the snapshot.
    EXPECT_EQ(FieldsDiffer(held, ProjectModelFields(data)), "");
}

}  // namespace
