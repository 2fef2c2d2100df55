// A refresh of the load page (tree and 1200 x 600 picture) with 200 loads in six load cases, and
// the value lists of the load dialog over the same loads; the main starts Qt offscreen.
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/ui/Kuormasivu.h"
#include "hirvela/ui/Kuormatwnd.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/Form.h"
#include "platform/ui/TreeView.h"

#include <benchmark/benchmark.h>

namespace {

// 200 point, line and surface loads spread over the six Eurocode load cases of a 6 m beam.
void Loads(HIRVELA_data& doc) {
    doc.designCode = 3;
    doc.loads.SetDefaults(3);
    for (int i = 0; i < 200; ++i) {
        const char* texts[] = {"kuorma"};
        const int type = 1 + i % 3;
        const int ints[] = {i % 6, type, i % 4 == 0 ? -2 : 2, 1};
        const double values[] = {type == 1 ? -1000.0 - i : -1.0 - 0.01 * i, -2.0 - 0.001 * (i % 7), 25.0 * (i % 100),
                                 25.0 * (i % 100) + 2000};
        doc.loads.AddRow(texts, values, ints);
    }
    doc.loads.selectedRow = 17;
}

void BM_LoadPageRefresh(benchmark::State& state) {
    HIRVELA_data doc("");
    Loads(doc);
    platform::Form form;
    platform::TreeView tree(&form);
    platform::Bitmap bmp(1200, 600, 24);
    for (auto _ : state) {
        FillLoadTree(&form, &tree, &doc);
        DrawLoadPicture(&bmp.GetCanvas(), &doc, {1200, 600, 1});
    }
    state.counters["nodes"] = tree.Count();
}
BENCHMARK(BM_LoadPageRefresh)->Unit(benchmark::kMillisecond);

void BM_LoadDialogValueLists(benchmark::State& state) {
    HIRVELA_data doc("");
    Loads(doc);
    TKuormatFRM dialog(nullptr, &doc, 0, -1, KuormaVektori::kLine);
    dialog.FormShow();
    for (auto _ : state) dialog.UpdateValueLabels();
    state.counters["items"] = dialog.ComboBox17.Items().Count();
}
BENCHMARK(BM_LoadDialogValueLists)->Unit(benchmark::kMicrosecond);

}  // namespace
