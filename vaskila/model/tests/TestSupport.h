#pragma once
// Small helpers for the tests of the heat and moisture engine: a scratch folder that removes
// itself, and short ways to build layers and bridge parts.

#include "vaskila/model/TKerrosVektori.h"

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace vtest {

class ScratchFolder {
public:
    ScratchFolder() {
        static std::atomic<int> serial{0};
        path_ = std::filesystem::temp_directory_path() /
                ("vaskila_model_" + std::to_string(::getpid()) + "_" + std::to_string(serial++));
        std::filesystem::create_directories(path_);
    }
    ~ScratchFolder() {
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;

    // Path of a file in the folder, as the programs take paths.
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    // Writes bytes as they are and returns the path.
    std::string Write(const std::string& name, const std::string& bytes) const {
        std::ofstream out(path_ / name, std::ios::binary);
        out << bytes;
        return File(name);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Adds a layer: thickness mm, conductivity W/(m K), permeability g/(m h Pa); returns its index.
inline int AddLayer(TKerrosVektori& s, const char* name, double thicknessMm, double lambda,
                    double delta = 1e-4, int included = 1, double price = 0.0,
                    double density = 0.0) {
    const char* texts[] = {name, nullptr, nullptr};
    double values[] = {thicknessMm, lambda, delta, price, density};
    int ints[] = {1, 0, included};
    return s.AddRow(texts, values, ints);
}

// Gives a layer a bridge part: share %, conductivity W/(m K), point conductance W/K and count /m2.
inline void AddBridge(TKerrosVektori& s, int layer, double share, double lambda, double chi = 0.0,
                      int points = 0, double price = 0.0, double density = 0.0) {
    const char* texts[] = {"Runko", nullptr, nullptr};
    double values[] = {chi, lambda, share, price, density};
    int ints[] = {2, points, 0};
    s.SetBridge(layer, texts, values, ints);
}

}  // namespace vtest
