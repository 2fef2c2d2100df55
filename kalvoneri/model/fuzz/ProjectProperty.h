#pragma once
// The reader property of the energy program's project file, for its fuzz target and its tests: any
// file is refused with the reader's own message, or gives a model that keeps the model's own check,
// calculates to finite results, saves, and reads back to the same model, field by field, with the
// same results.
//
// Usage:
//   ProjectProperty run("/tmp/scratch");
//   if (std::string broken = ProveReaderProperty(run.property, bytes); !broken.empty()) std::abort();

#include "common/ReaderProperty.h"
#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/model/ProjectFields.h"
#include "kalvoneri/model/TEnergiaLaskenta.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

// Every field of a project model by name: the rows of its tables (texts, numbers and codes), the
// settings, the parameters and the project texts.
inline ModelFields ProjectModelFields(const KaikkiData& model) {
    ModelFields fields;
    const std::pair<const char*, const ZELvektori*> tables[] = {
        {"tilat", &model.spaces},          {"lämpötilaryhmät", &model.periods}, {"säteily", &model.radiation},
        {"rakenneosat", &model.components}, {"ilmanvaihto", &model.ventilation}, {"laitteet", &model.appliances}};
    for (const auto& [name, table] : tables) {
        AddField(fields, std::string(name) + " rivejä", platform::FormatInt(table->count));
        for (int r = 0; r < table->count; ++r) {
            const ZELalkio& row = *table->Row(r);
            const std::string at = std::string(name) + " rivi " + std::to_string(r + 1);
            // An empty text is the file's "?".
            for (int c = 0; c < row.TextCount(); ++c)
                AddField(fields, at + " teksti " + std::to_string(c), std::string(row.Text(c) && *row.Text(c) ? row.Text(c) : "?"));
            for (int c = 0; c < row.DoubleCount(); ++c) AddField(fields, at + " luku " + std::to_string(c), row.Double(c));
            for (int c = 0; c < row.IntCount(); ++c) AddField(fields, at + " koodi " + std::to_string(c), platform::FormatInt(row.Int(c)));
        }
    }
    // The settings, every line the field table names, as the writer writes them: a setting added to
    // the table is compared too.
    for (const ProjectField& field : ProjectFieldTable()) {
        const std::vector<std::string> lines = model.SettingLines(field.section);
        if (field.column < 1 || field.column > static_cast<int>(lines.size())) continue;
        AddField(fields, "osion " + std::to_string(field.section) + " rivi " + std::to_string(field.column) + " (" + FieldName(field.rule) + ")",
                 lines[static_cast<std::size_t>(field.column - 1)]);
    }
    for (int i = 0; i < model.parameters.count; ++i)
        AddField(fields, "parametri " + std::to_string(model.parameters.keys[static_cast<std::size_t>(i)]),
                 model.parameters.values[static_cast<std::size_t>(i)]);
    for (int i = 0; i < model.projectTexts.lines.Count(); ++i)
        AddField(fields, "projektin tekstit rivi " + std::to_string(i + 1), model.projectTexts.lines.Get(i));
    return fields;
}

// Every result the engine computes from a model, by store, code, space and column.
inline ModelFields ProjectResults(KaikkiData& model) {
    TEnergiaLaskenta engine;
    engine.SetData(&model);
    engine.Calculate();
    ModelFields results;
    for (const auto& [store, table] : {std::pair<const char*, const TulosVektori*>{"kWh", &model.resultsKwh}, {"euro", &model.resultsEuro}})
        for (int r = 0; r < table->count; ++r) {
            const ZELalkio& row = *table->Row(r);
            const std::string at = std::string(store) + " " + std::to_string(row.Int(0)) + " tila " + std::to_string(row.Int(1)) + " sarake ";
            for (int c = 0; c < row.DoubleCount(); ++c) AddField(results, at + std::to_string(c), row.Double(c));
        }
    return results;
}

class ProjectProperty {
public:
    explicit ProjectProperty(std::filesystem::path folder) : folder_(std::move(folder)) {
        property.read = [this](const std::string& bytes, std::string& message) { return Read(bytes, message); };
        property.check = [this] { return model_->ModelProblem(); };
        property.write = [this](std::string& bytes) { return Write(bytes); };
        property.fields = [this] { return ProjectModelFields(*model_); };
        property.results = [this] { return ProjectResults(*model_); };
    }

    ReaderProperty property;
    const KaikkiData& Model() const { return *model_; }

private:
    // A fresh model as a new one starts without start files (the default space), then the file.
    bool Read(const std::string& bytes, std::string& message) {
        const std::filesystem::path input = folder_ / "input.ene";
        {
            std::ofstream out(input, std::ios::binary | std::ios::trunc);
            out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
        }
        model_ = std::make_unique<KaikkiData>();
        model_->NewModel((folder_ / "no_program" / "Kalvoneri").string());
        if (model_->LoadProject(input.string(), nullptr) == 1) return true;
        message = model_->NotReadReason();
        return false;
    }

    std::string Write(std::string& bytes) {
        const std::filesystem::path saved = folder_ / "saved.ene";
        if (model_->SaveProject(saved.string()) != 0) return "SaveProject failed";
        std::ifstream in(saved, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        bytes = text.str();
        return {};
    }

    std::filesystem::path folder_;
    std::unique_ptr<KaikkiData> model_ = std::make_unique<KaikkiData>();
};
