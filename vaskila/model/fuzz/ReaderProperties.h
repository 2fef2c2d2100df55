#pragma once
// The property of the heat and moisture program's readers (common/ReaderProperty.h) for its two
// own binary files, shared by the fuzz target and the unit tests: a ".lam" project is refused with
// the reader's own message, or gives a project that passes the one check of the model, saves, and
// reads back to the same model, field by field, with the same finite results; the same for a ".mab"
// material library, whose prices come back as themselves through the file's markka. The fields
// compared are those of the files' field tables (FieldTables.h), each read from the model by its
// place, so that a field added to a table is compared too (UnreadFields names one without a reader).
//
// Usage:
//   ProjectReaderCheck project(folder);                       // a scratch folder of its own
//   std::string broken = ProveReaderProperty(project.Property(), bytes);   // "" when kept
//   LibraryReaderCheck library(folder);
//   std::string broken = ProveReaderProperty(library.Property(), bytes);

#include "common/ReaderProperty.h"
#include "platform/core/TextFile.h"
#include "vaskila/model/BinaryIO.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/FieldTables.h"
#include "vaskila/model/ValueRules.h"

#include <cmath>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vaskila_property {

// The readers take files: the bytes go to a file of the scratch folder first.
inline bool PutBytes(const std::string& path, const std::string& bytes) { return WriteFileAtomically(path, bytes); }

// How the property reads one field of a file's field table from a model: by the field's place
// ("111/3"), from row `row` of the part of the model that the field's section holds.
template <class Model>
using FieldReader = std::function<std::string(const Model&, int row)>;
template <class Model>
using FieldReaders = std::map<std::string, FieldReader<Model>>;

inline std::string FieldKey(const FieldSpec& field) { return std::string(field.section) + "/" + std::to_string(field.column); }
inline std::string TextField(const char* text) { return text ? "\"" + std::string(text) + "\"" : std::string("(ei)"); }

// A layer's (or material's) and its bridge part's columns.
inline FieldReader<TKerrosVektori> RowText(int column, bool bridge = false) {
    return [=](const TKerrosVektori& t, int r) {
        const ZELalkio* row = bridge ? t.Row(r)->linked.get() : t.Row(r);
        return row ? TextField(row->Text(column)) : std::string("(ei)");
    };
}
inline FieldReader<TKerrosVektori> RowDouble(int column, bool bridge = false) {
    return [=](const TKerrosVektori& t, int r) {
        const ZELalkio* row = bridge ? t.Row(r)->linked.get() : t.Row(r);
        return row ? FieldText(row->Double(column)) : std::string("(ei)");
    };
}
inline FieldReader<TKerrosVektori> RowInt(int column, bool bridge = false) {
    return [=](const TKerrosVektori& t, int r) {
        const ZELalkio* row = bridge ? t.Row(r)->linked.get() : t.Row(r);
        return row ? std::to_string(row->Int(column)) : std::string("(ei)");
    };
}

// Every field of the project file's table, read from the project.
inline const FieldReaders<KAIKKI_data>& ProjectFieldReaders() {
    using K = TKerrosVektori;
    using C = TLjaKvektori;
    static const FieldReaders<KAIKKI_data> readers = [] {
        FieldReaders<KAIKKI_data> m;
        auto structure = [](const FieldReader<TKerrosVektori>& read) -> FieldReader<KAIKKI_data> {
            return [=](const KAIKKI_data& d, int r) { return read(*d.structure, r); };
        };
        auto number = [](double (*get)(const KAIKKI_data&)) -> FieldReader<KAIKKI_data> {
            return [=](const KAIKKI_data& d, int) { return FieldText(get(d)); };
        };
        auto whole = [](int (*get)(const KAIKKI_data&)) -> FieldReader<KAIKKI_data> {
            return [=](const KAIKKI_data& d, int) { return std::to_string(get(d)); };
        };
        m["101/2"] = number([](const KAIKKI_data& d) { return d.structure->rse; });
        m["101/3"] = number([](const KAIKKI_data& d) { return d.structure->rsi; });
        m["101/4"] = number([](const KAIKKI_data& d) { return d.structure->angle; });
        m["101/5"] = number([](const KAIKKI_data& d) { return d.structure->area; });
        m["101/6"] = whole([](const KAIKKI_data& d) { return d.structure->insideFlag; });
        m["111/1"] = structure(RowText(K::kName));
        const int layerDoubles[] = {K::kThickness, K::kConductivity, K::kPermeability, K::kPrice, K::kDensity};
        for (int k = 0; k < 5; ++k) m["111/" + std::to_string(2 + k)] = structure(RowDouble(layerDoubles[k]));
        for (int k = 0; k < 3; ++k) m["111/" + std::to_string(7 + k)] = structure(RowInt(k));
        m["111/10"] = [](const KAIKKI_data& d, int r) { return std::string(d.structure->Row(r)->linked ? "1" : "0"); };
        m["111/11"] = structure(RowText(K::kName, true));
        for (int k = 0; k < 5; ++k) m["111/" + std::to_string(12 + k)] = structure(RowDouble(k, true));
        for (int k = 0; k < 3; ++k) m["111/" + std::to_string(17 + k)] = structure(RowInt(k, true));
        m["201/1"] = [](const KAIKKI_data& d, int r) { return TextField(d.cases->Row(r)->Text(C::kName)); };
        for (int k = 0; k < 5; ++k)
            m["201/" + std::to_string(2 + k)] = [k](const KAIKKI_data& d, int r) { return FieldText(d.cases->Row(r)->Double(k)); };
        m["202/1"] = [](const KAIKKI_data& d, int) { return "\"" + d.cases->setName + "\""; };
        for (int k = 0; k < KAIKKI_data::kProjectTexts; ++k)
            m["301/" + std::to_string(1 + k)] = [k](const KAIKKI_data& d, int) { return TextField(d.projectTexts->Text(k)); };
        m["501/1"] = whole([](const KAIKKI_data& d) { return d.structure->conductivityUnit; });
        m["501/2"] = whole([](const KAIKKI_data& d) { return d.structure->permeabilityUnit; });
        m["501/3"] = whole([](const KAIKKI_data& d) { return d.structure->bridgeArrangement; });
        m["501/4"] = whole([](const KAIKKI_data& d) { return d.cases->humidityUnit; });
        m["501/5"] = whole([](const KAIKKI_data& d) { return d.cases->durationUnit; });
        m["501/6"] = number([](const KAIKKI_data& d) { return d.structure->deltaU; });
        m["501/7"] = number([](const KAIKKI_data& d) { return d.structure->weightLower; });
        m["501/8"] = number([](const KAIKKI_data& d) { return d.structure->weightUpper; });
        m["501/9"] = [](const KAIKKI_data& d, int) { return "\"" + d.structure->deltaUExplanation + "\""; };
        m["601/1"] = whole([](const KAIKKI_data& d) { return d.structure->calculationMode; });
        return m;
    }();
    return readers;
}

// Every field of the material library's table, read from the library.
inline const FieldReaders<TKerrosVektori>& LibraryFieldReaders() {
    using K = TKerrosVektori;
    static const FieldReaders<TKerrosVektori> readers = {
        {"101/1", RowText(K::kName)},           {"101/2", RowText(K::kInfoFile)},   {"101/3", RowText(K::kHelpText)},
        {"101/4", RowDouble(K::kConductivity)}, {"101/5", RowDouble(K::kPermeability)}, {"101/6", RowDouble(K::kThickness)},
        {"101/7", RowInt(K::kStyle)},           {"101/8", RowDouble(K::kPrice)},    {"101/9", RowDouble(K::kDensity)}};
    return readers;
}

// The places of a table's fields that the property cannot read from a model: none, or a field was
// added to a table without its reader here.
template <class Model>
std::vector<std::string> UnreadFields(std::span<const FieldSpec> table, const FieldReaders<Model>& readers) {
    std::vector<std::string> missing;
    for (const FieldSpec& field : table)
        if (!readers.count(FieldKey(field))) missing.push_back(FieldKey(field));
    return missing;
}

// Every field of a table as the model holds it, row by row where its section is a list of rows
// (`rows` tells how many a section has; 1 for a section of single values).
template <class Model>
ModelFields TableFields(const Model& model, std::span<const FieldSpec> table, const FieldReaders<Model>& readers,
                        const std::function<int(const Model&, std::string_view section)>& rows) {
    ModelFields fields;
    for (const FieldSpec& field : table) {
        const auto reader = readers.find(FieldKey(field));
        if (reader == readers.end()) continue;  // UnreadFields names it
        const int n = rows(model, field.section);
        for (int r = 0; r < n; ++r)
            AddField(fields, FieldKey(field) + " " + FieldName(field.rule) + ", rivi " + std::to_string(r + 1),
                     reader->second(model, r));
    }
    return fields;
}

// Every field of a project as its file keeps it, from the project file's field table.
inline ModelFields ProjectSnapshot(const KAIKKI_data& data) {
    return TableFields<KAIKKI_data>(data, vaskila::kProjectFields, ProjectFieldReaders(), [](const KAIKKI_data& d, std::string_view section) {
        return section == "111" ? d.structure->count : section == "201" ? d.cases->count : 1;
    });
}

// Every material of a library, from the library file's field table.
inline ModelFields LibrarySnapshot(const TKerrosVektori& library) {
    return TableFields<TKerrosVektori>(library, vaskila::kLibraryFields, LibraryFieldReaders(),
                                       [](const TKerrosVektori& l, std::string_view) { return l.count; });
}

// Everything the pages and reports compute from the project: the structure's totals, and per
// climate case the temperature, the two vapour values and the condensation rate of every node.
inline ModelFields ProjectResults(const KAIKKI_data& data) {
    const TKerrosVektori& s = *data.structure;
    ModelFields results;
    AddField(results, "U", s.UValue());
    AddField(results, "RT", s.CorrectedThermalResistance());
    AddField(results, "RT ala", s.LowerLimitResistance());
    AddField(results, "RT ylä", s.UpperLimitResistance());
    AddField(results, "Z", s.TotalVapourResistance());
    AddField(results, "hinta", s.TotalCost());
    AddField(results, "massa", s.TotalWeight());
    AddField(results, "paksuus", s.TotalThickness());
    if (!s.HasIncludedLayers()) return results;
    std::vector<double> t(s.NodeCount()), rates(s.NodeCount());
    std::vector<VapourPair> p(s.NodeCount());
    for (int c = 0; c < data.cases->count; ++c) {
        double t1 = 0, t2 = 0, rh1 = 0, rh2 = 0;
        data.cases->GetBoundaryConditions(c, s.insideFlag, t1, t2, rh1, rh2);
        s.TemperatureProfile(t, t1, t2);
        s.VapourPressureProfile(p, t, t1, t2, rh1, rh2);
        s.Condensation(p, t, rates, 0, 1);
        for (int n = 0; n < s.NodeCount(); ++n) {
            const std::string where = "tarkasteluhetki " + std::to_string(c + 1) + " solmu " + std::to_string(n) + " ";
            AddField(results, where + "T", t[n]);
            AddField(results, where + "p", p[n].actual);
            AddField(results, where + "psat", p[n].saturation);
            AddField(results, where + "g", rates[n]);
        }
    }
    return results;
}

class ProjectReaderCheck {
public:
    explicit ProjectReaderCheck(const std::filesystem::path& folder)
        : folder_(folder.string()), path_((folder / "property.lam").string()) {}

    KAIKKI_data& Data() { return *data_; }

    ReaderProperty Property() {
        return {.read = [this](const std::string& bytes, std::string& message) {
                    data_ = std::make_unique<KAIKKI_data>((std::filesystem::path(folder_) / "Vaskila").string());
                    if (!PutBytes(path_, bytes)) return message = "kirjoitus epäonnistui", false;
                    const int r = data_->LoadProject(path_);
                    if (r != 0)
                        return message = data_->readProblem.empty() ? KAIKKI_data::ReadReason(r) : data_->readProblem, false;
                    return true;
                },
                .check = [this] {
                    if (!data_->FitsProjectFile()) return std::string("projekti ei mahdu tiedostoonsa");
                    return data_->ModelProblem();
                },
                .write = [this](std::string& bytes) {
                    if (!data_->FitsProjectFile()) return std::string("projekti ei mahdu tiedostoonsa");
                    bytes = data_->ProjectImage();
                    return std::string();
                },
                .fields = [this] { return ProjectSnapshot(*data_); },
                .results = [this] { return ProjectResults(*data_); }};
    }

private:
    std::string folder_;
    std::string path_;
    std::unique_ptr<KAIKKI_data> data_;
};

class LibraryReaderCheck {
public:
    explicit LibraryReaderCheck(const std::filesystem::path& folder)
        : path_((folder / "property.mab").string()), written_((folder / "written.mab").string()) {}

    ReaderProperty Property() {
        return {.read = [this](const std::string& bytes, std::string& message) {
                    library_ = std::make_unique<TKerrosVektori>(40, 20);
                    if (!PutBytes(path_, bytes)) return message = "kirjoitus epäonnistui", false;
                    const int r = library_->ReadLibrary(path_);
                    if (r != 0)
                        return message = library_->readProblem.empty() ? TKerrosVektori::LibraryReadReason(r)
                                                                       : library_->readProblem,
                               false;
                    return true;
                },
                .check = [this] { return vaskila::LibraryProblem(*library_); },
                .write = [this](std::string& bytes) {
                    if (library_->WriteLibrary(written_.c_str()) != 0) return std::string("kirjastoa ei kirjoitettu");
                    if (!platform::ReadTextFile(written_, bytes)) return std::string("kirjoitettua ei voi lukea");
                    return std::string();
                },
                .fields = [this] { return LibrarySnapshot(*library_); },
                .results = nullptr};
    }

private:
    std::string path_;
    std::string written_;
    std::unique_ptr<TKerrosVektori> library_;
};

}  // namespace vaskila_property
