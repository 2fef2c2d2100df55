#pragma once
// The reader property of the energy program's project file, for its fuzz target and its tests: any
// file is refused with a message, or gives a model that keeps the model's own check, calculates to
// finite results, saves, and reads back to a model that saves to the same bytes.
//
// Usage:
//   ProjectProperty run("/tmp/scratch");
//   if (std::string broken = ProveReaderProperty(run.property, bytes); !broken.empty()) std::abort();

#include "common/ReaderProperty.h"
#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/model/TEnergiaLaskenta.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <sstream>
#include <string>

class ProjectProperty {
public:
    explicit ProjectProperty(std::filesystem::path folder) : folder_(std::move(folder)) {
        property.read = [this](const std::string& bytes, std::string& message) { return Read(bytes, message); };
        property.check = [this] { return model_->ModelProblem(); };
        property.write = [this](std::string& bytes) { return Write(bytes); };
        property.fields = [this] {
            ModelFields fields;
            std::string bytes;
            AddField(fields, "tiedosto", Write(bytes).empty() ? bytes : std::string("?"));
            return fields;
        };
        property.results = [this] {
            ModelFields results;
            if (std::string broken = Results(); !broken.empty()) AddField(results, broken, "nan");
            return results;
        };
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
        message = model_->refusedValue.empty() ? "Tiedosto ei ole energialaskennan projekti." : model_->refusedValue;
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

    std::string Results() {
        TEnergiaLaskenta engine;
        engine.SetData(model_.get());
        engine.Calculate();
        for (const TulosVektori* results : {&model_->resultsKwh, &model_->resultsEuro})
            for (int r = 0; r < results->count; ++r) {
                const ZELalkio& row = *results->Row(r);
                for (int c = 0; c < row.DoubleCount(); ++c)
                    if (!std::isfinite(row.Double(c)))
                        return "result code " + std::to_string(row.Int(0)) + ", space " + std::to_string(row.Int(1)) +
                               ", column " + std::to_string(c);
            }
        return {};
    }

    std::filesystem::path folder_;
    std::unique_ptr<KaikkiData> model_ = std::make_unique<KaikkiData>();
};
