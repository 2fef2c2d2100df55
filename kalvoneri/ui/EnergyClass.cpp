/*
 * Reads the twelve class limits from the vocabulary's second file and maps an ET number onto
 * classes 1 to 7 and then onto a letter. The limits come either as a fixed scale from section 401
 * or as area-dependent limits from section 410 plus the group. ReadClassLimits and ApplyAreaBand
 * both write the same ClassLimits array, so running the band after the fixed read leaves the
 * band's limits wherever a band matches.
 */
#include "kalvoneri/ui/EnergyClass.h"

#include "common/TextRoutines.h"

#include <cmath>
#include <vector>

namespace {

constexpr int kLimitSection = 401;
constexpr int kBandSection = 410;

// The line of the second file when the section has it; nullptr otherwise (also for a group that
// would reach past the section into the next one).
const char* LineOf(const KieliSanasto& vocabulary, int section, int line) {
    if (line < 1 || line > vocabulary.LineCount2(section)) return nullptr;
    return vocabulary.Text2(section, line);
}

}  // namespace

void ReadClassLimits(const KieliSanasto& vocabulary, int group, ClassLimits& limits) {
    const char* line = LineOf(vocabulary, kLimitSection, group);
    if (line == nullptr) return;
    std::vector<int> types(13, kFieldDouble);
    types[0] = 12;
    // Seeded with the current limits, so fields the line does not give keep their old values when
    // the whole vector is copied back.
    std::vector<double> read(limits.begin(), limits.end());
    SplitTypedFields(';', line, types, nullptr, &read, nullptr, 0);
    for (std::size_t i = 0; i < limits.size(); ++i) limits[i] = read[i];
}

bool ApplyAreaBand(const KieliSanasto& vocabulary, int group, double area, ClassLimits& limits) {
    if (group < 1 || !(area > 0.0)) return false;
    const int section = kBandSection + group;
    const int count = vocabulary.LineCount2(section);
    std::vector<int> types(14, kFieldDouble);
    types[0] = 13;
    for (int i = 1; i <= count; ++i) {
        std::vector<double> band(13, 0.0);
        if (SplitTypedFields(';', vocabulary.Text2(section, i), types, nullptr, &band, nullptr, 0) != 0) continue;
        // band[0] of 0 means no area bound, so the first line in section order whose bound is 0 or
        // at least the area is used.
        if (band[0] > 0.0 && area > band[0]) continue;
        for (int c = 0; c < 6; ++c) {
            // The coefficients are decimal fractions: 110 - 0.2 x 120 must give 86, not 85.99...
            const double upper = std::trunc(band[1 + 2 * c] - band[2 + 2 * c] * area + 1e-9);
            // Class c's upper limit sits at index 2c and the next class's lower limit at 2c + 1;
            // for c = 5 (F), L10 is F's upper limit and L11 is G's lower limit.
            limits[2 * c] = upper;
            limits[2 * c + 1] = upper + 1.0;
        }
        return true;
    }
    return false;
}

int ClassOfEt(double et, const ClassLimits& limits) {
    for (int c = 0; c < 6; ++c)
        if (et <= limits[2 * c]) return c + 1;
    return 7;
}

const char* ClassLetter(int energyClass) {
    static const char* const letters[] = {"A", "B", "C", "D", "E", "F", "G"};
    return energyClass >= 1 && energyClass <= 7 ? letters[energyClass - 1] : " ";
}
