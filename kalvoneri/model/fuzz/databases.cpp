// libFuzzer target for the energy program's weather and climate files: the input is read as the
// weather file of a zone ("Saatiedot_13.dat"), as a temperature database ("*.csv", "*.kau") and as
// a radiation database ("*.sun"), both into a new group and into the insertion group, and must keep
// the readers' property (DatabaseProperty.h). The last byte also chooses the insertion group's
// place and the most periods, so that the shipped files serve as seeds as they are.
#include "DatabaseProperty.h"
#include "platform/core/fuzz/FuzzInput.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = fuzzing::ScratchFolder("kalvoneri_fuzz");
    if (size < 1) return 0;
    const int control = data[size - 1];
    const int place = (control & 7) - 1;
    const int maxPeriods = (control >> 3) & 3 ? 12 * ((control >> 3) & 3) : 0;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    if (const std::string broken = DatabaseProperty(folder, bytes, place, maxPeriods); !broken.empty())
        fuzzing::Broken("database reader property broken: " + broken);
    return 0;
}
