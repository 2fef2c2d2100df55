#pragma once
// The property of the heat and moisture program's readers (common/ReaderProperty.h) for its two
// own binary files, shared by the fuzz target and the unit tests: a ".lam" project is refused with
// the reader's own message, or gives a project that passes the one check of the model, saves, and
// reads back to the same model, field by field, with the same finite results; the same for a ".mab"
// material library, whose prices come back as themselves through the file's markka.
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
#include "vaskila/model/ValueRules.h"

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vaskila_property {

// The readers take files: the bytes go to a file of the scratch folder first.
inline bool PutBytes(const std::string& path, const std::string& bytes) { return WriteFileAtomically(path, bytes); }

// A layer row, a bridge part or a material: its texts, doubles and integers, named by `where`.
inline void AddRowFields(ModelFields& fields, const std::string& where, const ZELalkio& row) {
    static const char* const kTexts[] = {"nimi", "ohjetiedosto", "ohjeteksti"};
    static const char* const kDoubles[] = {"d0", "d1", "d2", "d3", "d4"};
    static const char* const kInts[] = {"i0", "i1", "i2"};
    for (int k = 0; k < static_cast<int>(row.texts.size()) && k < 3; ++k) {
        const char* t = row.Text(k);
        AddField(fields, where + " " + kTexts[k], t ? "\"" + std::string(t) + "\"" : std::string("(ei)"));
    }
    for (int k = 0; k < static_cast<int>(row.doubles.size()) && k < 5; ++k)
        AddField(fields, where + " " + kDoubles[k], row.Double(k));
    for (int k = 0; k < static_cast<int>(row.integers.size()) && k < 3; ++k)
        AddField(fields, where + " " + kInts[k], std::to_string(row.Int(k)));
}

// Every field of a project as its file keeps it: the structure's settings, each layer with its
// bridge part, each case, the set name, the project texts, the calculation settings and the mode.
inline ModelFields ProjectFields(const KAIKKI_data& data) {
    const TKerrosVektori& s = *data.structure;
    const TLjaKvektori& c = *data.cases;
    ModelFields fields;
    AddField(fields, "Rse", s.rse);
    AddField(fields, "Rsi", s.rsi);
    AddField(fields, "kulma", s.angle);
    AddField(fields, "pinta-ala", s.area);
    AddField(fields, "sisäpuoli", std::to_string(s.insideFlag));
    for (int i = 0; i < s.count; ++i) {
        const std::string where = "kerros " + std::to_string(i + 1);
        AddRowFields(fields, where, *s.Row(i));
        AddField(fields, where + " kylmäsilta", s.Row(i)->linked ? "1" : "0");
        if (s.Row(i)->linked) AddRowFields(fields, where + " kylmäsilta", *s.Row(i)->linked);
    }
    for (int i = 0; i < c.count; ++i) AddRowFields(fields, "tarkasteluhetki " + std::to_string(i + 1), *c.Row(i));
    AddField(fields, "tarkasteluhetkien nimi", "\"" + c.setName + "\"");
    for (int i = 0; i < KAIKKI_data::kProjectTexts; ++i) {
        const char* t = data.projectTexts->Text(i);
        AddField(fields, "lisätieto " + std::to_string(i + 1), t ? "\"" + std::string(t) + "\"" : std::string("(ei)"));
    }
    const int units[] = {s.conductivityUnit, s.permeabilityUnit, s.bridgeArrangement, c.humidityUnit, c.durationUnit,
                         s.calculationMode};
    for (int k = 0; k < 6; ++k) AddField(fields, "asetus " + std::to_string(k + 1), std::to_string(units[k]));
    AddField(fields, "DeltaU", s.deltaU);
    AddField(fields, "alapaino", s.weightLower);
    AddField(fields, "yläpaino", s.weightUpper);
    AddField(fields, "DeltaU:n selite", "\"" + s.deltaUExplanation + "\"");
    return fields;
}

// Every material of a library.
inline ModelFields LibraryFields(const TKerrosVektori& library) {
    ModelFields fields;
    for (int i = 0; i < library.count; ++i) AddRowFields(fields, "materiaali " + std::to_string(i + 1), *library.Row(i));
    return fields;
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
                .fields = [this] { return ProjectFields(*data_); },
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
                .fields = [this] { return LibraryFields(*library_); },
                .results = nullptr};
    }

private:
    std::string path_;
    std::string written_;
    std::unique_ptr<TKerrosVektori> library_;
};

}  // namespace vaskila_property
