// libFuzzer target for the energy program's weather and climate files: the input is read as the
// weather file of a zone ("Saatiedot_13.dat"), as a temperature database ("*.csv", "*.kau") and as
// a radiation database ("*.sun"), both into a new group and into the insertion group. The last
// byte also chooses the insertion group's place and the most periods, so that the shipped files
// serve as seeds as they are.
#include "platform/core/fuzz/FuzzInput.h"
#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/model/RadiationDatabase.h"
#include "kalvoneri/model/TemperatureDatabase.h"

#include <cstdint>
#include <filesystem>
#include <string>

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const fs::path folder = fuzzing::ScratchFolder("kalvoneri_fuzz");
    if (size < 1) return 0;
    const int control = data[size - 1];

    KaikkiData model;
    model.programPath = (folder / "Kalvoneri").string();
    model.calculationModel = 0;
    fuzzing::WriteInput(folder / "Saatiedot_13.dat", data, size);
    model.LoadWeatherData(3);

    const fs::path file = folder / "input.csv";
    fuzzing::WriteInput(file, data, size);
    const int place = (control & 7) - 1;
    const int maxPeriods = (control >> 3) & 3 ? 12 * ((control >> 3) & 3) : 0;
    std::string name;
    ReadTemperatureDatabase(model.periods, file.string().c_str(), "Fuzz", place, &name, maxPeriods);
    ReadTemperatureDatabase(model.periods, file.string().c_str(), "", place, &name, maxPeriods);
    ReadRadiationDatabase(model.radiation, file.string().c_str(), "Fuzz", place, &name, maxPeriods);
    ReadRadiationDatabase(model.radiation, file.string().c_str(), "", place, &name, maxPeriods);
    // What was read must write out again.
    WriteTemperatureDatabase(model.periods, 1, (folder / "written.csv").string().c_str());
    return 0;
}
