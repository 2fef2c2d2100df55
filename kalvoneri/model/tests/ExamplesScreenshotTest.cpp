// The screenshot step of the energy program: with SUITE_SCREENSHOT_DIR set (scripts/screenshot.sh),
// writes into that folder what a reviewer looks at. The model has no window yet, so its step is
// a text, esimerkit.txt: for each shipped template its spaces with their gross areas and the yearly
// heating energy (733), appliance electricity (600), cooling energy (728) and total energy use
// (734) of the building, also per gross m2. Skipped otherwise.

#include "kalvoneri/model/TEnergiaLaskenta.h"
#include "platform/core/Numbers.h"
#include "platform/core/TextFile.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

TEST(ExamplesScreenshot, WritesTheTemplateResults) {
    const char* folder = std::getenv("SUITE_SCREENSHOT_DIR");
    if (!folder || !*folder) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    const std::string install = std::string(SUITE_INSTALL_ROOT) + "/Kalvoneri";
    KaikkiData catalogue;
    catalogue.NewModel(install + "/Kalvoneri");
    ASSERT_GT(catalogue.templateCatalogue.LineCount(201), 0) << "no template catalogue in " << install;

    std::string text = "Kalvonerin mallipohjat: tilat, bruttoalat ja rakennuksen vuositulokset\n";
    for (int t = 1; t <= catalogue.templateCatalogue.LineCount(201); ++t) {
        const std::string file = catalogue.templateCatalogue.Line(201, t);
        KaikkiData data;
        data.NewModel(install + "/Kalvoneri");
        ASSERT_EQ(data.LoadProject(install + "/" + file, nullptr), 1) << file;
        TEnergiaLaskenta engine;
        engine.SetData(&data);
        engine.Calculate();
        text += "\n" + std::string(catalogue.templateCatalogue.Line(101, t)) + " (" + file + ")\n";
        for (int s = 0; s < data.spaces.count; ++s)
            text += "  tila " + std::string(data.spaces.GetText(s, 0)) + ": bruttoala " +
                    platform::FormatFixed(data.spaces.GetDouble(s, tila::kGrossArea), 1) + " m2\n";
        const double area = data.spaces.SumOfKind(tila::kHeated, tila::kGrossArea);
        text += "  lämmitettyjen tilojen bruttoala " + platform::FormatFixed(area, 1) + " m2\n";
        const struct {
            int code;
            const char* name;
        } rows[] = {{733, "lämmitysenergia"}, {600, "laitesähkö"}, {728, "jäähdytysenergia"}, {734, "energiankulutus yhteensä"}};
        for (const auto& r : rows) {
            double out[15];
            data.resultsKwh.GetRow(r.code, 0, out);
            text += "  " + std::to_string(r.code) + " " + r.name + ": " + platform::FormatFixed(out[0], 0) +
                    " kWh/a, " + platform::FormatFixed(area > 0 ? out[0] / area : 0.0, 1) + " kWh/(m2 a)\n";
        }
    }
    std::filesystem::create_directories(folder);
    ASSERT_TRUE(platform::WriteTextFile(std::string(folder) + "/esimerkit.txt", text));
}
