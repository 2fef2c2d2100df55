#pragma once
// The property of the heat and moisture program's readers (common/ReaderProperty.h) for its two
// own binary files, shared by the fuzz target and the unit tests: a ".lam" project is refused with
// a message, or gives a project that passes the one check of the model, saves, reads back to the
// same bytes and calculates finite results; the same for a ".mab" material library.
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

inline std::string Refusal(int code, const std::string& problem) {
    return problem.empty() ? "virhekoodi " + std::to_string(code) : problem;
}

// "" when everything the pages and reports compute from the project is finite.
inline std::string ResultsProblem(const KAIKKI_data& data) {
    const TKerrosVektori& s = *data.structure;
    const double totals[] = {s.UValue(), s.CorrectedThermalResistance(), s.TotalVapourResistance(), s.TotalCost(),
                             s.TotalWeight(), s.TotalThickness()};
    for (double v : totals)
        if (!std::isfinite(v)) return "U-arvo, vastus, massa tai hinta";
    std::vector<double> t(s.NodeCount()), rates(s.NodeCount());
    std::vector<VapourPair> p(s.NodeCount());
    for (int c = 0; c < data.cases->count; ++c) {
        double t1 = 0, t2 = 0, rh1 = 0, rh2 = 0;
        data.cases->GetBoundaryConditions(c, s.insideFlag, t1, t2, rh1, rh2);
        if (!s.HasIncludedLayers()) continue;
        s.TemperatureProfile(t, t1, t2);
        s.VapourPressureProfile(p, t, t1, t2, rh1, rh2);
        s.Condensation(p, t, rates, 0, 1);
        for (int n = 0; n < s.NodeCount(); ++n)
            if (!std::isfinite(t[n]) || !std::isfinite(p[n].actual) || !std::isfinite(p[n].saturation) ||
                !std::isfinite(rates[n]))
                return "tarkasteluhetken " + std::to_string(c + 1) + " solmu " + std::to_string(n);
    }
    return "";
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
                    if (r != 0) return message = Refusal(r, data_->readProblem), false;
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
                .fields = [this] {
                    ModelFields fields;
                    AddField(fields, "tiedosto", data_->FitsProjectFile() ? data_->ProjectImage() : std::string("?"));
                    return fields;
                },
                .results = [this] {
                    ModelFields results;
                    if (std::string broken = ResultsProblem(*data_); !broken.empty()) AddField(results, broken, "nan");
                    return results;
                }};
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
                    if (r != 0) return message = Refusal(r, library_->readProblem), false;
                    return true;
                },
                .check = [this] { return vaskila::LibraryProblem(*library_); },
                .write = [this](std::string& bytes) {
                    if (library_->WriteLibrary(written_.c_str()) != 0) return std::string("kirjastoa ei kirjoitettu");
                    if (!platform::ReadTextFile(written_, bytes)) return std::string("kirjoitettua ei voi lukea");
                    return std::string();
                },
                .fields = [this] {
                    ModelFields fields;
                    std::string bytes;
                    if (library_->WriteLibrary(written_.c_str()) == 0) platform::ReadTextFile(written_, bytes);
                    AddField(fields, "tiedosto", bytes);
                    return fields;
                },
                .results = nullptr};
    }

private:
    std::string path_;
    std::string written_;
    std::unique_ptr<TKerrosVektori> library_;
};

}  // namespace vaskila_property
