// A refresh of the structure page after an edit (tree and picture) and the load picture of a
// heavily loaded member, onto a 1200 x 600 bitmap; the main starts Qt offscreen so texts are drawn.
#include "common/draw/ZELdraw1.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/ui/Geometriasivu.h"
#include "hirvela/ui/Piirtofunktiot.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"

#include <benchmark/benchmark.h>

namespace {

// Builds one structure row from a single text, the position x in millimetres as its only value,
// and the kind and code as its two integers.
void AddRow(HIRVELA_data& doc, int kind, int code, double x) {
    const char* texts[] = {"rivi"};
    const int ints[] = {kind, code};
    doc.structure.AddRow(texts, &x, ints);
}

// A 20 m member with 20 supports and hinges.
void Member(HIRVELA_data& doc) {
    // Reset comes first so the rows below are added to a cleared structure.
    doc.structure.Reset();
    doc.structure.length = 20000;
    // Nine supports at 2000, 4000 … 18000 and nine hinges at 1000, 3000 … 17000, so each hinge
    // lies 1000 from the support positions on either side.
    for (int i = 1; i < 10; ++i) AddRow(doc, RakenneVektori::kSupport, kRollerFreeX, i * 2000.0);
    for (int i = 0; i < 9; ++i) AddRow(doc, RakenneVektori::kHinge, kHingeCode, 1000.0 + i * 2000.0);
}

void BM_StructurePageRefresh(benchmark::State& state) {
    HIRVELA_data doc("");
    Member(doc);
    platform::Form form;
    platform::TreeView tree(&form);
    platform::Bitmap bmp(1200, 600, 24);
    // Each pass refills the whole tree and redraws the whole picture, as one edit of the page
    // does.
    for (auto _ : state) {
        FillStructureTree(&form, &tree, &doc);
        DrawStructure(&bmp.GetCanvas(), &doc, {1200, 600, 1});
    }
    state.counters["rows"] = doc.structure.count;
}
BENCHMARK(BM_StructurePageRefresh)->Unit(benchmark::kMillisecond);

void BM_DrawLoads200(benchmark::State& state) {
    HIRVELA_data doc("");
    Member(doc);
    for (int i = 0; i < 200; ++i) {
        const char* texts[] = {" "};
        const int type = 1 + i % 3;
        // Load cases alternate between 0 and 1, types cycle 1, 2, 3, and the third integer is 2
        // for type 1 and -2 otherwise.
        const int ints[] = {i % 2, type, type == 1 ? 2 : -2, 1};
        // Starts run 0 … 9900 in steps of 100 and each end lies 5000 further on, e.g. i = 150
        // gives 5000 to 10000, so every load stays inside the 20000 member.
        const double values[] = {-1000.0 - i, -2.0 - i % 5 * 0.001, 100.0 * (i % 100), 100.0 * (i % 100) + 5000};
        doc.loads.AddRow(texts, values, ints);
    }
    platform::Bitmap bmp(1200, 600, 24);
    platform::Canvas& c = bmp.GetCanvas();
    for (auto _ : state) {
        ZELdraw1 draw(&c, &c);
        int device[4] = {0, 0, 1199, 599};
        // The world window spans -2000 … 22000 across, which is the 20000 member with 2000 spare
        // on each side, mapped onto the whole bitmap.
        double world[4] = {-2000, -6000, 22000, 6000};
        draw.Begin(nullptr, device, world, 0);
        // The same size pair goes to both the member and the loads so both are drawn at one scale.
        const double sizes[2] = {200, 100};
        DrawMember(&c, &draw, &doc, nullptr, sizes);
        DrawLoads(&c, &draw, &doc, nullptr, sizes);
        draw.End(nullptr);
    }
}
BENCHMARK(BM_DrawLoads200)->Unit(benchmark::kMillisecond);

}  // namespace
