// The printout page of the main window: assembling the printout of a floor joist (structure,
// loads, reactions by combination and load case, and the design with every check) into the page
// shown at 1280 x 800, as each print switch or font change does.
#include "hirvela/ui/Paaikkuna.h"

#include "platform/ui/Application.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A 4000 mm joist on two supports under Eurocode: dead and imposed load as line loads at 600 mm
// spacing, C24 in service class 1, section 48*198, lateral-torsional buckling not checked.
void Joist(HIRVELA_data& d) {
    d.structure.DeleteBeyond(-1.0);
    d.structure.length = 4000;
    for (double x : {0.0, 4000.0}) {
        const char* texts[] = {" "};
        const int ints[] = {RakenneVektori::kSupport, 6111000};
        d.structure.AddRow(texts, &x, ints);
    }
    const struct { int loadCase; double q; const char* name; } loads[] = {{0, -0.3, "Omapaino"}, {2, -1.2, "Hyötykuorma"}};
    for (const auto& l : loads) {
        const char* texts[] = {l.name};
        const int ints[] = {l.loadCase, 2, 2, 1};
        const double values[] = {l.q, l.q, 0, 4000};
        d.loads.AddRow(texts, values, ints);
    }
    for (int r = 0; r < d.profiles.count; ++r)
        if (std::string(d.profiles.GetText(r, 0)) == "48*198") d.profiles.activeRow = r;
    d.settings.lateralBucklingChecks = 0;
    d.projectTexts[0] = "Laskija";
    d.projectTexts[2] = "Välipohjan palkki";
}

void BM_BuildPrintout(benchmark::State& state) {
    platform::App().SetExeName(std::string(SUITE_INSTALL_ROOT) + "/Hirvela/Hirvela");
    platform::App().SetParams({});
    TpaaikkunaFRM form(nullptr);
    form.SetWindowState(platform::WindowState::Normal);
    form.SetClientSize(1280, 800);
    form.Show();
    // The code change resets the loads; the joist is built on the new code's cases.
    form.Data->designCode = 3;
    form.Data->LoadCaseDefaults(3);
    form.LaskentaNormiCB.SetItemIndex(2);
    Joist(*form.Data);
    form.PageControl1.UserSelectPage(&form.KuormitusTAB);
    form.PageControl1.UserSelectPage(&form.PrintTAB);
    for (auto _ : state) form.BuildPrintout();
    state.counters["lines"] = form.TulosRichEditAll.Lines().Count();
}
BENCHMARK(BM_BuildPrintout)->Unit(benchmark::kMillisecond);

}  // namespace
