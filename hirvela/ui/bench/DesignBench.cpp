// The design page's checks with their tree for a member of 3 spans, 6 load cases and 8
// combinations (one call, and the 33 calls a search over a library makes), and a force diagram
// filled and its chart drawn at 1000 x 500. The shipped Eurocode table is copied into a scratch
// program folder.
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/Laskentamallisivu.h"
#include "hirvela/ui/Mitoitussivu.h"
#include "hirvela/ui/Tuloksetsivu.h"
#include "platform/chart/Chart.h"
#include "platform/core/StringList.h"
#include "platform/graphics/Bitmap.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/TreeView.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

namespace fs = std::filesystem;

// A 9 m member on four supports, C24, six load cases each with a line load, four stress and
// four deflection combinations of all cases; 33 sections in the library; solved.
struct Model {
    fs::path folder = fs::temp_directory_path() / ("hirvela_design_bench_" + std::to_string(::getpid()));
    std::unique_ptr<HIRVELA_data> doc;
    Model() {
        fs::create_directories(folder);
        fs::copy_file(fs::path(SUITE_SOURCE_DIR) / "data" / "hirvela" / "Eurocode.dat",
                      folder / "Eurocode.dat", fs::copy_options::overwrite_existing);
        doc = std::make_unique<HIRVELA_data>((folder / "hirvela").string());
        HIRVELA_data& d = *doc;
        d.designCode = 3;
        d.materials.material[2] = 6;
        d.structure.DeleteBeyond(-1.0);
        d.structure.length = 9000;
        for (int i = 0; i <= 3; ++i) {
            const char* name[] = {" "};
            const int ints[] = {RakenneVektori::kSupport, 6111000};
            const double x = 3000.0 * i;
            d.structure.AddRow(name, &x, ints);
        }
        d.loads.cases.Clear();
        d.loads.combinations.Clear();
        for (int c = 0; c < 6; ++c) {
            const std::string caseName = "KT" + std::to_string(c + 1);
            const char* texts[] = {caseName.c_str()};
            const int duration = c % 5;
            d.loads.cases.AddRow(texts, nullptr, &duration);
            const char* name[] = {" "};
            const int ints[] = {c, 2, 2, 1};
            const double values[] = {-0.5 - 0.1 * c, -0.5 - 0.1 * c, 0, 9000};
            d.loads.AddRow(name, values, ints);
        }
        for (int k = 0; k < 8; ++k) {
            d.loads.combinations.AddHeader(k, k < 4 ? 1 : 2, 0.0);
            for (int c = 0; c < 6; ++c) d.loads.combinations.AddFactor(k, c, 1.0 + 0.05 * k);
        }
        d.profiles.Clear();
        for (int i = 0; i < 33; ++i) {
            const int b = 45 + 5 * (i % 3), h = 95 + 25 * (i / 3);
            d.profiles.AddFromLine(std::to_string(b) + "*" + std::to_string(h) + ";1;" + std::to_string(b) +
                                   ";" + std::to_string(h) + ";0;0;0;0;0;0;0;0");
        }
        d.profiles.activeRow = 20;
        d.informationSwitch = 1;
        d.expandAll = 1;
        platform::StringList input, messages;
        WriteCalculationModel(d, input);
        SolveCalculationModel(d, input, messages);
    }
    ~Model() {
        std::error_code ec;
        fs::remove_all(folder, ec);
    }
};

void BM_RunDesignChecks(benchmark::State& state) {
    Model m;
    platform::Form form;
    platform::TreeView tree(&form);
    platform::Label label(&form);
    for (auto _ : state) benchmark::DoNotOptimize(RunDesignChecks(&form, &tree, &label, m.doc.get()));
    state.counters["nodes"] = tree.Count();
}
BENCHMARK(BM_RunDesignChecks)->Unit(benchmark::kMillisecond);

// A search over the library: every section made active in turn and checked.
void BM_SectionSearch33(benchmark::State& state) {
    Model m;
    platform::Form form;
    platform::TreeView tree(&form);
    platform::Label label(&form);
    for (auto _ : state) {
        for (int r = 0; r < m.doc->profiles.count; ++r) {
            m.doc->profiles.activeRow = r;
            benchmark::DoNotOptimize(RunDesignChecks(&form, &tree, &label, m.doc.get()));
        }
    }
    state.counters["calls"] = m.doc->profiles.count;
}
BENCHMARK(BM_SectionSearch33)->Unit(benchmark::kMillisecond);

void BM_DrawResultDiagram(benchmark::State& state) {
    Model m;
    m.doc->chosenQuantity = kQuantityMz;
    m.doc->chosenEntry = 0;
    m.doc->showAllValues = 1;
    platform::Form form;
    platform::RichEdit table(&form);
    platform::Chart chart;
    MakeResultChart(chart);
    platform::Bitmap bmp(1000, 500, 24);
    for (auto _ : state) {
        DrawResultDiagram(&form, &chart, &table, m.doc.get());
        chart.Draw(bmp.GetCanvas(), {0, 0, 1000, 500});
    }
    state.counters["points"] = chart.Series(0)->Count();
}
BENCHMARK(BM_DrawResultDiagram)->Unit(benchmark::kMillisecond);

}  // namespace
