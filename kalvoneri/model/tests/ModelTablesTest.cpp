// Ordering, queries and markers of the component, ventilation, space and appliance tables.

#include "kalvoneri/model/IvVektori.h"
#include "kalvoneri/model/RakOsaVektori.h"
#include "kalvoneri/model/SlaiteVektori.h"
#include "kalvoneri/model/TilaVektori.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

int AddComponent(RakOsaVektori& t, const char* name, int group, int space, int tempGroup = 1,
                 const char* picture = "") {
    const char* texts[] = {name, picture, "", "", ""};
    double d[rakosa::kDoubles] = {0.25, 10.0};
    int i[rakosa::kInts] = {group, space, tempGroup, -1, 0, 0};
    return t.AddRow(texts, d, i);
}

std::vector<std::string> Names(const ZELvektori& t) {
    std::vector<std::string> names;
    for (int r = 0; r < t.count; ++r) names.emplace_back(t.GetText(r, 0));
    return names;
}

}  // namespace

TEST(ModelTables, NewRowsKeepTheirGroupOrderAndAppliancesAppend) {
    RakOsaVektori components(10, 10);
    AddComponent(components, "wall", 1, 0);
    AddComponent(components, "roof", 3, 0);
    AddComponent(components, "floor", 2, 0);
    AddComponent(components, "wall2", 1, 1);
    AddComponent(components, "floor2", 2, 1);
    EXPECT_EQ(Names(components), (std::vector<std::string>{"wall", "wall2", "floor", "floor2", "roof"}));
    EXPECT_EQ(components.CountInSpace(1, -1), 2);
    EXPECT_EQ(components.CountInSpace(0, 2), 1);

    SlaiteVektori appliances(10, 10);
    for (const char* n : {"b", "a", "c"}) {
        const char* t[] = {n, "", "", ""};
        int i[] = {5, 0, 0};
        appliances.AddRow(t, nullptr, i);
    }
    EXPECT_EQ(Names(appliances), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_EQ(appliances.CountInSpace(5), 3);

    TilaVektori spaces(20, 20);
    for (auto [n, kind] : {std::pair{"other", 2}, {"heated", 1}, {"heated2", 1}}) {
        const char* t[] = {n};
        spaces.AddRow(t, nullptr, &kind);
    }
    EXPECT_EQ(Names(spaces), (std::vector<std::string>{"heated", "heated2", "other"}));
    EXPECT_EQ(spaces.CountOfKind(1), 2);
    EXPECT_EQ(spaces.FindFirstOfKind(2), 2);
    EXPECT_EQ(spaces.FindFirstOfKind(3), -1);
}

TEST(ModelTables, ComponentSetsAndRelativePictures) {
    RakOsaVektori components(10, 10);
    components.name = "/home/u/projekti";
    AddComponent(components, "a", 1, 0, 1, "/home/u/projekti/kuvat/a.bmp");
    AddComponent(components, "b", 1, 1, 2, "/home/u/projektit/b.bmp");  // a sibling folder
    AddComponent(components, "c", 4, 0, 1, "C:\\x.bmp");
    components.SetRowField(2, rakosa::kRadiationGroup, nullptr, nullptr, std::vector<int>{3}.data());
    components.MakePicturePathsRelative();
    EXPECT_STREQ(components.GetText(0, rakosa::kPicture), "/kuvat/a.bmp");
    EXPECT_STREQ(components.GetText(1, rakosa::kPicture), "/home/u/projektit/b.bmp");

    EXPECT_TRUE(components.UsesTemperatureSet(-1, 2));
    EXPECT_FALSE(components.UsesTemperatureSet(0, 2));
    EXPECT_TRUE(components.UsesRadiationSet(0, 3));
    EXPECT_FALSE(components.UsesRadiationSet(1, 3));
    components.SetTemperatureSetOfSpace(0, 7);
    EXPECT_EQ(components.GetInt(0, rakosa::kTemperatureGroup), 7);
    EXPECT_EQ(components.GetInt(1, rakosa::kTemperatureGroup), 2);
    EXPECT_EQ(components.GetInt(2, rakosa::kTemperatureGroup), 7);
}

TEST(ModelTables, VentilationQueries) {
    IvVektori v(10, 10);
    auto add = [&](int kind, int space, int type, std::vector<double> d) {
        d.resize(iv::kDoubles);
        int i[] = {kind, space, 1, type};
        return v.AddRow(nullptr, d.data(), i);
    };
    add(iv::kHotWater, 0, 0, {180.0, 55.0, 5.0, 5.0, 50.0});                        // 180 l/day
    add(iv::kMechanical, 0, 0, {0.9, 360.0, 220, 60.0, 15, 12, 5, 1.0, 6111000, 6000111});
    add(iv::kMechanical, 1, 2, {0.9, 720.0, 220, 0.0, 15, 24, 7, 1.0, 5.0, 2.5});
    add(iv::kNatural, 0, 0, {0.5});
    EXPECT_EQ(v.GetInt(0, iv::kKind), iv::kNatural);
    EXPECT_EQ(v.GetInt(3, iv::kKind), iv::kHotWater);

    EXPECT_NEAR(v.AnnualHotWaterVolume(-1), 180.0 / 24000.0 * 8760.0, 1e-9);  // 65.7 m3
    EXPECT_NEAR(v.MechanicalAirFlow(0), 0.1, 1e-12);
    EXPECT_NEAR(v.MechanicalAirFlow(-1), 0.3, 1e-12);
    EXPECT_NEAR(v.UsagePercent(1), 12.0 / 24.0 * 5.0 / 7.0 * 100.0, 1e-9);
    EXPECT_EQ(v.UsagePercent(99), 0.0);
    double lo = -1, hi = -1;
    EXPECT_EQ(v.HeatRecoveryRange(-1, &lo, &hi), 0.0);
    EXPECT_EQ(hi, 60.0);
    EXPECT_EQ(v.HeatRecoveryRange(5, &lo, &hi), 0.0);  // no mechanical row: both 0
    EXPECT_EQ(hi, 0.0);
    EXPECT_EQ(v.CountInSpace(0, -1), 3);
    EXPECT_EQ(v.CountInSpace(0, iv::kMechanical), 1);

    // Month flags: 6111000 on in January-March, 6000111 on in October-December.
    std::vector<bool> on;
    for (int m = 1; m <= 12; ++m) on.push_back(v.HeatRecoveryOn(1, m));
    EXPECT_EQ(on, (std::vector<bool>{1, 1, 1, 0, 0, 0, 0, 0, 0, 1, 1, 1}));
    // Out-of-range flag values (5000000, a heat pump's temperature) read as all months on.
    v.SetRowField(1, iv::kFlagsJanJun, nullptr, std::vector<double>{5000000.0}.data(), nullptr);
    EXPECT_TRUE(v.HeatRecoveryOn(1, 4));

    v.SetTemperatureSetOfSpace(0, 3);
    EXPECT_EQ(v.GetInt(0, iv::kTemperatureGroup), 3);  // natural
    EXPECT_EQ(v.GetInt(1, iv::kTemperatureGroup), 3);  // mechanical
    EXPECT_EQ(v.GetInt(3, iv::kTemperatureGroup), 1);  // hot water keeps its own
    EXPECT_TRUE(v.UsesTemperatureSet(0, 3));
    EXPECT_FALSE(v.UsesTemperatureSet(1, 3));
    v.SetRowField(2, iv::kSystemType, nullptr, nullptr, std::vector<int>{7}.data());
    EXPECT_EQ(v.SystemType(2), 0);
}

TEST(ModelTables, SpaceMeansAndTemperatureGroups) {
    TilaVektori spaces(20, 20);
    auto add = [&](const char* n, int kind, double area, double capacity, double volume, double n50,
                   double group) {
        double d[tila::kDoubles] = {};
        d[tila::kGrossArea] = area;
        d[tila::kHeatCapacity] = capacity;
        d[tila::kVolume] = volume;
        d[tila::kLeakageN50] = n50;
        d[tila::kTemperatureGroup] = group;
        const char* t[] = {n};
        return spaces.AddRow(t, d, &kind);
    };
    add("A", 1, 100, 40, 250, 4, 2.7);
    add("B", 1, 300, 80, 750, 2, 0);
    add("A", 2, 0, 55, 0, 6, -3);
    EXPECT_NEAR(spaces.MeanHeatCapacity(1), (100 * 40 + 300 * 80) / 400.0, 1e-12);
    EXPECT_NEAR(spaces.MeanLeakage(1), (250 * 4 + 750 * 2) / 1000.0, 1e-12);
    EXPECT_EQ(spaces.MeanHeatCapacity(2), 55.0);  // no weight: the last row's value
    EXPECT_EQ(spaces.MeanLeakage(3), 0.0);
    EXPECT_EQ(spaces.SumOfKind(1, tila::kGrossArea), 400.0);
    EXPECT_EQ(spaces.FindByName("A"), 2);  // the last of that name
    EXPECT_EQ(spaces.FindByName("a"), -1);
    EXPECT_EQ(spaces.TemperatureGroup(0), 2);
    EXPECT_EQ(spaces.TemperatureGroup(1), 1);
    EXPECT_EQ(spaces.TemperatureGroup(2), 1);
    EXPECT_TRUE(spaces.UsesTemperatureSet(-1, 2));
    EXPECT_FALSE(spaces.UsesTemperatureSet(0, 1));
    EXPECT_FALSE(spaces.UsesTemperatureSet(9, 1));
    EXPECT_EQ(spaces.deletedRow, -1);
    EXPECT_EQ(spaces.insertedRow, -1);
}
