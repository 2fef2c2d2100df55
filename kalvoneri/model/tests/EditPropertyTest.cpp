// The edit property of the energy program: on random valid projects (the shipped templates with
// more spaces and groups), every model operation a window calls leaves a project that keeps the
// model's check and opens again, or is refused with a message and changes nothing.

#include "EngineTestModel.h"
#include "TestFiles.h"
#include "common/EditProperty.h"
#include "kalvoneri/model/ModelEdits.h"
#include "kalvoneri/model/fuzz/ProjectProperty.h"
#include "platform/core/cp1252.h"

#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <string>

namespace {

TEST(EditProperty, TheWindowsOperationsKeepAProjectValid) {
    ScratchFolder f;
    const std::string templates[] = {
        f.Write("omakotitalo.ene", platform::Utf8ToCp1252(ScratchFolder::Read(std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri/mallit/omakotitalo.ene"))),
        f.Write("kerrostalo.ene", platform::Utf8ToCp1252(ScratchFolder::Read(std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri/mallit/kerrostalo.ene")))};
    auto model = std::make_unique<KaikkiData>();
    auto pick = [](std::mt19937& random, int first, int last) { return std::uniform_int_distribution<int>(first, last)(random); };

    EditProperty property{
        .makeModel =
            [&](std::mt19937& random) {
                model = std::make_unique<KaikkiData>();
                ASSERT_EQ(model->LoadProject(templates[pick(random, 0, 1)], nullptr), 1) << model->refusedValue;
                // More spaces of either kind, copies of the first, and more temperature groups.
                for (int n = pick(random, 0, 3); n > 0; --n) {
                    const ZELalkio& first = *model->spaces.Row(0);
                    double d[tila::kDoubles];
                    for (int c = 0; c < tila::kDoubles; ++c) d[c] = first.Double(c);
                    const char* name[] = {"Lisätila"};
                    const int kind = pick(random, 1, 2);
                    model->spaces.AddRow(name, d, &kind);
                }
                for (int n = pick(random, 0, 2); n > 0; --n) testmodel::AddTemperatureGroup(model->periods, "Lisäryhmä", 18.0, nullptr);
                model->parameters.Set(200, pick(random, 0, model->spaces.CountOfKind(tila::kHeated)));
            },
        .check = [&] { return model->ModelProblem(); },
        .snapshot = [&] { return ProjectModelFields(*model); },
        .reopen =
            [&]() -> std::string {
                if (model->SaveProject(f.Path("muokattu.ene")) != 0) return "not saved";
                KaikkiData again;
                if (again.LoadProject(f.Path("muokattu.ene"), nullptr) != 1) return again.NotReadReason();
                return {};
            },
        .operations = {
            {"certificate choice",
             [&](std::mt19937& random) {
                 const int keys[] = {200, 201, 203, 206, 211, 214, 221, 223, 231, 234};
                 const int key = keys[pick(random, 0, 9)];
                 const double value = pick(random, -1, 13) + (pick(random, 0, 5) == 0 ? 0.5 : 0.0);
                 return SetParameters(*model, {{key, value}});
             }},
            {"delete space", [&](std::mt19937& random) { return DeleteSpace(*model, pick(random, -1, model->spaces.count), pick(random, 0, 1)); }},
            {"delete temperature group",
             [&](std::mt19937& random) { return DeleteTemperatureGroup(*model, pick(random, 0, model->periods.GroupCount())); }},
            {"delete radiation group",
             [&](std::mt19937& random) { return DeleteRadiationGroup(*model, pick(random, -1, model->radiation.GroupCount())); }},
        }};
    EXPECT_EQ(ProveEditProperty(property, 20261216, 20, 12), "");
}

}  // namespace
