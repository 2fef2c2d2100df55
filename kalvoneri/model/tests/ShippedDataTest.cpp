// The installation data as the build lays it out (install/Kalvoneri/): every start file and weather
// file parses completely with the model's readers, and a new model from them computes a result for
// every code. Skipped when the installation has not been laid out (the data folder not built).

#include "kalvoneri/model/TEnergiaLaskenta.h"
#include "kalvoneri/model/TemperatureDatabase.h"

#include <gtest/gtest.h>

#include <cmath>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

const std::string kInstall = std::string(SUITE_INSTALL_ROOT) + "/Kalvoneri";

class ShippedData : public ::testing::Test {
protected:
    void SetUp() override {
        if (!std::filesystem::exists(kInstall + "/lang001.dat"))
            GTEST_SKIP() << "no installation data at " << kInstall;
        data.NewModel(kInstall + "/Kalvoneri");
    }
    // The path of a start file named by the vocabulary (section 12).
    std::string StartFile(int line) const { return kInstall + "/" + data.vocabulary.Text(12, line); }
    KaikkiData data;
};

}  // namespace

TEST_F(ShippedData, StartFilesParseCompletely) {
    // Every start file is taken: the language files hold every section the program reads.
    EXPECT_EQ(data.startFileProblems, std::vector<std::string>{});
    EXPECT_STRNE(data.vocabulary.Text(351, 1), "NO TEXT");
    EXPECT_LE(data.currency.size(), KaikkiData::kMaxCurrency);

    // default.kau: both groups, every line of the file.
    TarkHetVektori defaults(20, 20);
    EXPECT_EQ(ReadTemperatureDatabase(defaults, (kInstall + "/default.kau").c_str(), "Oletus", -1, nullptr, 0), 0);
    EXPECT_GT(defaults.PeriodCount(0), 0);

    // The libraries read to their last line.
    RakOsaVektori structures(10, 10);
    EXPECT_EQ(structures.ReadFile(StartFile(4).c_str(), 1), 0) << StartFile(4);
    EXPECT_GT(structures.count, 0);
    SlaiteVektori appliances(10, 10);
    EXPECT_EQ(appliances.ReadFile(StartFile(1).c_str(), 1), 0) << StartFile(1);
    EXPECT_GT(appliances.count, 0);

    // Every line of the shading sections became a row.
    int lines = 0;
    for (int section : {11, 12, 13, 21, 31}) lines += data.shadingSource.LineCount(section);
    EXPECT_GT(lines, 0) << StartFile(3);
    EXPECT_EQ(data.shadingTables.count, lines);

    // Every weather file of every model and zone: all rows of both sections, twelve months.
    for (int model : {0, 1})
        for (int zone = 1; zone <= 4; ++zone) {
            if (model == 0 && zone != 3) continue;
            const std::string name = "Saatiedot_" + std::to_string(model + 1) + std::to_string(zone) + ".dat";
            SCOPED_TRACE(name);
            CSVTiedosto file;
            ASSERT_EQ(file.Load((kInstall + "/" + name).c_str()), 0);
            data.calculationModel = model;
            data.LoadWeatherData(zone);
            EXPECT_EQ(data.periods.count, file.LineCount(201));
            EXPECT_EQ(data.radiation.count, file.LineCount(302));
            EXPECT_GE(data.periods.GroupCount(), 2);
            EXPECT_EQ(data.periods.PeriodCount(0), 12);
            EXPECT_EQ(data.periods.PeriodCount(1), 12);
            EXPECT_NEAR(data.periods.TotalHours(0, 0), 8760.0, 24.0);
            EXPECT_GE(data.radiation.GroupCount(), 1);
            EXPECT_EQ(data.radiation.GroupRowCount(0), 12);
            EXPECT_GT(data.radiation.SumOrientation(0, sateily::kSouth, 0), 0.0);
        }
}

TEST_F(ShippedData, NewModelComputesEveryResult) {
    ASSERT_EQ(data.spaces.count, 1);
    ASSERT_GE(data.periods.GroupCount(), 2) << "zone III weather or default.kau not read";
    // A building: the default space with a wall, a south window (from the structure library when it
    // has one) behind a 15 degree horizon, ventilation, hot water and the library's appliances.
    const char* wallTexts[] = {"Seinä", "", "", "", ""};
    const double wall[rakosa::kDoubles] = {0.17, 120.0, 0, 0, 1.0};
    const int wallInts[] = {2, 0, 1, -1, 0, 0};
    data.components.AddRow(wallTexts, wall, wallInts);
    ZELalkio window(rakosa::kTexts, rakosa::kDoubles, rakosa::kInts);
    for (int r = 0; r < data.structureLibrary.count; ++r)
        if (data.structureLibrary.GetInt(r, rakosa::kGroup) == rakosa::kWindowGroup) {
            window = *data.structureLibrary.Row(r);
            break;
        }
    window.SetInt(rakosa::kGroup, rakosa::kWindowGroup);
    window.SetDouble(rakosa::kU, 1.0);
    window.SetDouble(rakosa::kArea, 8.0);
    window.SetDouble(rakosa::kPieces, 1.0);
    if (window.Double(rakosa::kG) <= 0.0) window.SetDouble(rakosa::kG, 0.5);
    if (window.Double(rakosa::kFrameFactor) <= 0.0) window.SetDouble(rakosa::kFrameFactor, 0.75);
    for (int m = 0; m < 12; ++m)
        if (window.Double(rakosa::kCurtainJanuary + m) <= 0.0) window.SetDouble(rakosa::kCurtainJanuary + m, 0.75);
    window.SetDouble(rakosa::kHorizonAngle, 15.0);
    window.SetInt(rakosa::kSpace, 0);
    window.SetInt(rakosa::kTemperatureGroup, 1);
    window.SetInt(rakosa::kRadiationGroup, 0);
    window.SetInt(rakosa::kOrientation, sateily::kSouth);
    data.components.AddBuiltRow(std::make_unique<ZELalkio>(window));
    const char* vt[] = {"IV", "?"};
    const double mech[iv::kDoubles] = {0.9, 150, 220, 55, 17, 24, 7, 1, 6111111, 6111111};
    const int mi[] = {iv::kMechanical, 0, 1, 0};
    data.ventilation.AddRow(vt, mech, mi);
    const double water[iv::kDoubles] = {60.0, 55.0, 5.0, 0.0, 10.0};  // 60 m3 a year
    const int wi[] = {iv::kHotWater, 0, 1, -1};
    data.ventilation.AddRow(vt, water, wi);
    for (int r = 0; r < data.applianceLibrary.count; ++r) {
        ZELalkio appliance = *data.applianceLibrary.Row(r);
        appliance.SetInt(slaite::kSpace, 0);
        data.appliances.AddBuiltRow(std::make_unique<ZELalkio>(appliance));
    }

    TEnergiaLaskenta engine;
    engine.SetData(&data);
    engine.Calculate();
    const int codes[] = {100, 101, 102, 103, 104, 105, 191, 192, 193, 194, 195, 196, 197, 200, 300,
                         400, 401, 402, 403, 500, 501, 502, 503, 600, 700, 701, 702, 710, 711, 712,
                         713, 714, 715, 716, 721, 722, 723, 724, 725, 726, 727, 728, 731, 732, 733,
                         734, 741, 742, 743, 744, 751, 752};
    double out[15];
    for (int code : codes)
        for (int space : {0, 1}) {
            ASSERT_GE(data.resultsKwh.GetRow(code, space, out), 0) << code << " " << space;
            for (double v : out) ASSERT_TRUE(std::isfinite(v)) << code;
        }
    data.resultsKwh.GetRow(715, 1, out);
    EXPECT_GT(out[0], 0.0);  // solar gain through the shaded window
    data.resultsKwh.GetRow(733, 0, out);
    EXPECT_GT(out[0], 0.0);
    data.resultsEuro.GetRow(744, 0, out);
    EXPECT_GT(out[0], 0.0);
}

TEST_F(ShippedData, TemplatesLoadCleanAndCalculate) {
    ASSERT_GE(data.templateCatalogue.LineCount(100), 1);
    const int templates = data.templateCatalogue.LineCount(201);
    ASSERT_EQ(templates, data.templateCatalogue.LineCount(101));
    ASSERT_GE(templates, 2);
    for (int t = 1; t <= templates; ++t) {
        const std::string file = data.templateCatalogue.Line(201, t);
        SCOPED_TRACE(file);
        KaikkiData model;
        model.NewModel(kInstall + "/Kalvoneri");
        platform::StringList log;
        ASSERT_EQ(model.LoadProject(kInstall + "/" + file, &log), 1);
        EXPECT_EQ(log.Count(), 0) << log.Get(0);
        EXPECT_GT(model.spaces.CountOfKind(tila::kHeated), 0);
        EXPECT_GE(model.periods.GroupCount(), 2);
        EXPECT_EQ(model.radiation.GroupRowCount(0), 12);
        EXPECT_GT(model.projectTexts.LineCount(100), 0);  // the printout's opening text names the sources
        // The writer writes every field as the shipped file holds it (the decimals and number forms
        // of the field table): saved, the template is its own bytes from its first section on.
        const std::string saved = kInstall + "/../kalvoneri_template_saved.ene";
        ASSERT_EQ(model.SaveProject(saved), 0);
        auto sections = [](const std::string& path) {
            std::ifstream in(path, std::ios::binary);
            const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
            return text.substr(std::min(text.find("[ ==== 1 ==== ]"), text.size()));
        };
        EXPECT_EQ(sections(saved), sections(kInstall + "/" + file));
        std::filesystem::remove(saved);
        TEnergiaLaskenta engine;
        engine.SetData(&model);
        engine.Calculate();
        double out[15];
        for (int code : {192, 200, 600, 734}) {
            model.resultsKwh.GetRow(code, 0, out);
            EXPECT_GT(out[0], 0.0) << code;
        }
    }
}
