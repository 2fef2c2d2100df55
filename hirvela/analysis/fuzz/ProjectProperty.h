#pragma once
// The reader property of the timber program's project file ("*.puu"), in one place for its fuzz
// target and its tests: any input is refused with a message, or opens as a model that passes the
// document's whole check (every value by its rule, the member's rows, the load cases, the
// combination set as the combination dialog leaves it, the loads), saves, reads back to a model
// that saves to the same text, and gives finite results.
//
// Usage:
//   ProjectProperty property(folder);                 // a scratch folder; the program's data beside it
//   if (!property.Prove(bytes).empty()) std::abort();

#include "common/ReaderProperty.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/Laskenta_funktiot.h"
#include "hirvela/analysis/Laskentamallisivu.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

class ProjectProperty {
public:
    // `folder` is where the inputs are written and where the program stands ("hirvela"): the data
    // files put there (Eurocode.dat) are the ones the document reads.
    explicit ProjectProperty(std::filesystem::path folder) : folder_(std::move(folder)) {}

    // "" when the input keeps the property, else which law it broke.
    std::string Prove(const std::string& input) {
        const ReaderProperty property{
            .read = [this](const std::string& bytes, std::string& message) { return Read(bytes, message); },
            .check = [this] { return doc_->ModelProblem(); },
            .write = [this](std::string& bytes) {
                bytes = doc_->ProjectFileText();
                return std::string();
            },
            .fields = [this] {
                ModelFields fields;
                AddField(fields, "tiedosto", doc_->ProjectFileText());
                return fields;
            },
            .results = [this] {
                ModelFields results;
                if (std::string broken = Results(); !broken.empty()) AddField(results, broken, "nan");
                return results;
            }};
        return ProveReaderProperty(property, input);
    }

    // The model read last.
    HIRVELA_data& Document() { return *doc_; }

private:
    bool Read(const std::string& bytes, std::string& message) {
        const std::filesystem::path input = folder_ / "input.puu";
        std::ofstream(input, std::ios::binary | std::ios::trunc) << bytes;
        doc_ = std::make_unique<HIRVELA_data>((folder_ / "hirvela").string());
        return doc_->Load(input.string().c_str(), &message) == 0;
    }

    // Solves the model read last; every member force and displacement of every combination is a
    // number. A model the solver refuses (a mechanism, no loads) has no results to check.
    std::string Results() {
        platform::StringList input, messages;
        WriteCalculationModel(*doc_, input);
        if (SolveCalculationModel(*doc_, input, messages) != 0) return "";
        const int combinations = doc_->loads.combinations.CountCombinations();
        for (int c = 0; c < combinations; ++c) {
            ZELsarakevektori forces(20, 20), displacements(20, 20);
            forces.SetLayout(0, 0, 7);
            displacements.SetLayout(0, 0, 4);
            CombineMemberForces(*doc_, c, -1, forces);
            CombineDisplacements(*doc_, c, -1, displacements, 0, 1);
            for (const ZELsarakevektori* table : {&forces, &displacements})
                for (int r = 0; r < table->count; ++r)
                    for (int k = 0; k < table->doubleCount; ++k)
                        if (!std::isfinite(table->GetDouble(r, k)))
                            return "combination " + std::to_string(c + 1) + ", row " + std::to_string(r) + ", column " +
                                   std::to_string(k);
        }
        return "";
    }

    std::filesystem::path folder_;
    std::unique_ptr<HIRVELA_data> doc_;
};
