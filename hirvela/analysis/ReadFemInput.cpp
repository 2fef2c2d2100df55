// Reader of the calculation-model text: sections 101 nodes, 201 members, 301 supports, 401 loads,
// 501 materials, 601 cross-sections, 701 couplings, one row line per table row.

#include "hirvela/analysis/FEM_kaikki.h"

#include <cstring>

namespace {

// Row lines are at most this long; a longer line is outside the format and is dropped like any
// other line that does not parse.
constexpr std::size_t kMaxRowLine = 255;

void AddLines(const CSVTiedosto& text, int section, ZELsarakevektori& table) {
    const int lines = text.LineCount(section);
    for (int i = 1; i <= lines; ++i) {
        const char* line = text.Line(section, i);
        const std::size_t length = std::strlen(line);
        if (length < 2 || length > kMaxRowLine) continue;
        table.AddFromLine(line);
    }
}

}  // namespace

int ReadFemInput(FEM_kaikki& model, const char* fileName, const platform::StringList* list,
                 int mode) {
    if (fileName != nullptr && std::strlen(fileName) > 1) {
        CSVTiedosto loaded;
        loaded.stripComments = 0;
        loaded.scrambleForm = ScrambleForm::None;
        if (loaded.Load(fileName) != 0) return -1;
        platform::StringList lines;
        loaded.GetLines(lines);
        model.input.SetLines(lines);
        model.input.fileName = fileName;
    } else if (list != nullptr) {
        model.input.SetLines(*list);
    }
    const CSVTiedosto& text = model.input;

    // Each section with its way of emptying its target.
    struct Target {
        int section;
        ZELsarakevektori* table;
        int materialKind;  // 1 or 2 for the material table, else 0
    };
    const Target targets[] = {
        {101, &model.nodes, 0},     {201, &model.members, 0},
        {301, &model.supports, 0},  {401, &model.loads, 0},
        {501, &model.materials, FEM_MateriaaliVektori::kMaterial},
        {601, &model.materials, FEM_MateriaaliVektori::kSection},
        {701, &model.couplings, 0},
    };
    auto empty = [&model](const Target& t) {
        if (t.materialKind != 0) model.materials.DeleteKind(t.materialKind);
        else if (t.table == &model.loads) model.loads.Clear();
        else t.table->Clear();
    };
    if (mode == 1)
        for (const Target& t : targets) empty(t);
    for (const Target& t : targets) {
        if (text.LineCount(t.section) > 0) {
            empty(t);
            AddLines(text, t.section, *t.table);
        }
    }
    return 0;
}
