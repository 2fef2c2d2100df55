#pragma once
// The reader property of the timber program's project file ("*.puu"), in one place for its fuzz
// target and its tests: any input is refused with a message, or opens as a model that passes the
// document's whole check (every value by its rule, the member's rows, the load cases, the
// combination set as the combination dialog leaves it, the loads); that model is saved to a file
// by the program's own Save, and the file opens as the same model, field by field, with the same
// results: the combined forces, displacements and reactions of every combination, the stress
// checks with their utilisations and the displacement utilisations of every span, or the same
// refusal of the solver, every number finite.
//
// Usage:
//   ProjectProperty property(folder);                 // a scratch folder; the program's data beside it
//   if (!property.Prove(bytes).empty()) std::abort();

#include "common/ReaderProperty.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/Laskenta_funktiot.h"
#include "hirvela/analysis/Laskentamallisivu.h"
#include "hirvela/analysis/ProjectFields.h"

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <string>

// Every field of the document's model, named: the value lines and the text lines of the field
// tables, every column of every row of the member, the cases, the combinations, the loads and the
// section library in use.
inline ModelFields ProjectModelFields(const HIRVELA_data& doc) {
    ModelFields fields;
    for (const ProjectValue& p : ProjectValues())
        AddField(fields, std::to_string(p.section) + "/" + std::to_string(p.line) + " " + NameOf(p), p.get(doc));
    for (const ProjectText& t : ProjectTexts())
        AddField(fields, std::to_string(t.section) + "/" + std::to_string(t.line) + " " + t.rule->what, t.get(doc));
    auto rows = [&fields](const char* section, const ZELsarakevektori& table) {
        AddField(fields, std::string(section) + " rivejä", static_cast<double>(table.count));
        for (int r = 0; r < table.count; ++r) {
            const std::string at = std::string(section) + "/" + std::to_string(r + 1) + " ";
            for (int c = 0; c < table.textCount; ++c) {
                const char* text = table.GetText(r, c);
                AddField(fields, at + "teksti " + std::to_string(c + 1), text != nullptr ? text : "(ei)");
            }
            for (int c = 0; c < table.intCount; ++c)
                AddField(fields, at + "kokonaisluku " + std::to_string(c + 1), static_cast<double>(table.GetInt(r, c)));
            for (int c = 0; c < table.doubleCount; ++c) AddField(fields, at + "luku " + std::to_string(c + 1), table.GetDouble(r, c));
        }
    };
    rows("211", doc.structure);
    rows("301", doc.loads.cases);
    rows("401", doc.loads.combinations);
    rows("501", doc.loads);
    rows("801 kirjaston", doc.profiles);
    return fields;
}

// Every result of the document's model, named; the model is solved first. A model the solver
// refuses has the refusal as its result.
inline ModelFields ProjectResults(HIRVELA_data& doc) {
    ModelFields results;
    platform::StringList input, messages;
    WriteCalculationModel(doc, input);
    if (const int solved = SolveCalculationModel(doc, input, messages); solved != 0) {
        AddField(results, "ratkaisu " + std::to_string(solved), messages.Text());
        return results;
    }
    auto table = [&results](const std::string& name, int code, const ZELsarakevektori& t) {
        AddField(results, name + " tulos", static_cast<double>(code));
        for (int r = 0; r < t.count; ++r) {
            for (int c = 0; c < t.intCount; ++c)
                AddField(results, name + " rivi " + std::to_string(r + 1) + " koodi " + std::to_string(c + 1),
                         static_cast<double>(t.GetInt(r, c)));
            for (int c = 0; c < t.doubleCount; ++c)
                AddField(results, name + " rivi " + std::to_string(r + 1) + " arvo " + std::to_string(c + 1), t.GetDouble(r, c));
        }
    };
    const KuormaYhdVektori& combinations = doc.loads.combinations;
    for (int c = 0; c < combinations.CountCombinations(); ++c) {
        const std::string name = "KY" + std::to_string(c + 1);
        ZELsarakevektori forces(20, 20), displacements(20, 20), reactions(20, 20);
        forces.SetLayout(0, 0, 7);
        displacements.SetLayout(0, 0, 4);
        reactions.SetLayout(0, 0, 6);
        table(name + " voimat", CombineMemberForces(doc, c, -1, forces), forces);
        table(name + " siirtymät", CombineDisplacements(doc, c, -1, displacements, 0, 1), displacements);
        table(name + " tukireaktiot", CombineSupportReactions(doc, c, -1, reactions), reactions);
        const int header = combinations.FindHeader(c);
        const int kind = header >= 0 ? combinations.GetInt(header, KuormaYhdVektori::kKind) : 0;
        if (kind == 1) {
            ZELsarakevektori checks(20, 20);
            checks.SetLayout(0, 2, 2);
            table(name + " jännitystarkastelu", CheckStresses(doc, c, checks), checks);
        } else if (kind == 2) {
            ZELsarakevektori spans(20, 20);
            spans.SetLayout(0, 0, 11);
            table(name + " siirtymätarkastelu", SpanDisplacementMaxima(doc, c, spans), spans);
            for (int s = 0; s < spans.count; ++s)
                for (int axis = 0; axis < 2; ++axis)
                    AddField(results, name + " aukko " + std::to_string(s + 1) + " käyttöaste " + std::to_string(axis + 2),
                             doc.settings.DisplacementUtilisation(doc.designCode, axis + 2,
                                                                  spans.GetDouble(s, 1) - spans.GetDouble(s, 0),
                                                                  spans.GetDouble(s, 3 + axis), spans.GetDouble(s, 6 + axis),
                                                                  spans.GetDouble(s, 9 + axis), 0));
        }
    }
    return results;
}

class ProjectProperty {
public:
    // `folder` is where the inputs and saves are written and where the program stands ("hirvela"):
    // the data files put there (Eurocode.dat) are the ones the document reads.
    // `plant`, for the property's own tests, changes every file the program saved before it is
    // read back: a fault of the writer that the property has to find.
    explicit ProjectProperty(std::filesystem::path folder, std::function<void(std::string& saved)> plant = {})
        : folder_(std::move(folder)), plant_(std::move(plant)) {}

    // "" when the input keeps the property, else which law it broke.
    std::string Prove(const std::string& input) {
        const ReaderProperty property{
            .read = [this](const std::string& bytes, std::string& message) { return Read(bytes, message); },
            .check = [this] { return doc_->ModelProblem(); },
            .write = [this](std::string& bytes) { return Write(bytes); },
            .fields = [this] { return ProjectModelFields(*doc_); },
            .results = [this] { return ProjectResults(*doc_); }};
        return ProveReaderProperty(property, input);
    }

    // The model read last.
    HIRVELA_data& Document() { return *doc_; }

private:
    bool Read(const std::string& bytes, std::string& message) {
        const std::filesystem::path input = folder_ / "input.puu";
        std::ofstream(input, std::ios::binary | std::ios::trunc) << bytes;
        doc_ = std::make_unique<HIRVELA_data>((folder_ / "hirvela").string());
        // A project without its section is opened too (told, with no section chosen).
        return HIRVELA_data::Opened(doc_->Load(input.string().c_str(), &message));
    }

    // The model saved by the program's own Save, and the bytes of the file it wrote.
    std::string Write(std::string& bytes) {
        const std::filesystem::path saved = folder_ / "saved.puu";
        if (doc_->Save(saved.string().c_str()) != 0)
            return doc_->saveProblem.empty() ? "the file could not be written" : doc_->saveProblem;
        std::ifstream in(saved, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        bytes = text.str();
        if (plant_) plant_(bytes);
        return "";
    }

    std::filesystem::path folder_;
    std::function<void(std::string& saved)> plant_;
    std::unique_ptr<HIRVELA_data> doc_;
};
