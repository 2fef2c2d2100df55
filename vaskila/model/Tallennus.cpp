/*
 * Builds the two plain-text reports of a structure, the U-value report and the condensation
 * report, as one string and then writes that string to a file in one call. WriteReport sets the
 * frame: a separator line from vocabulary section 2001 goes between the header, the structure
 * summary, the layer table and the last table, which is either every case's energy or the current
 * case's vapour profile. Each section writer appends to the same string through Put and takes its
 * labels from the data root's vocabulary by section and line. The file is written only after the
 * whole text is built.
 */
#include "vaskila/model/Tallennus.h"

#include "vaskila/model/BinaryIO.h"
#include "vaskila/model/CaseProfile.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/QuantityText.h"
#include "vaskila/model/TransmissionEnergy.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <ctime>
#include <vector>

namespace {

// printf-style append (numbers in the C locale, which the program keeps for LC_NUMERIC).
[[gnu::format(printf, 2, 3)]] void Put(std::string& out, const char* format, ...) {
    va_list args;
    va_start(args, format);
    // The length is measured on a copy, because vsnprintf consumes a va_list and the original is
    // still needed for the writing pass.
    va_list copy;
    va_copy(copy, args);
    const int n = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    // A negative n (a format or encoding error) or an empty result appends nothing. The buffer
    // holds n+1 bytes for the terminator that vsnprintf writes, and only the n characters go into
    // out.
    if (n > 0) {
        std::vector<char> buffer(static_cast<std::size_t>(n) + 1);
        std::vsnprintf(buffer.data(), buffer.size(), format, args);
        out.append(buffer.data(), static_cast<std::size_t>(n));
    }
    va_end(args);
}

// Returns the label for a vocabulary section and line. The data root's vocabulary must be set,
// because it is dereferenced here.
const char* T2(const KAIKKI_data& d, int section, int line) {
    return d.vocabulary->Text2(section, line);
}

// Keeps at most the first 255 characters, so a 300-character separator is cut to 255. The text
// must not be null.
std::string Cut255(const char* text) { return std::string(text).substr(0, 255); }

// The condensation flag chooses the last table: true writes the current case's vapour profile,
// false writes the energy of every case. Returns 0, or -1 when the file cannot be written.
int WriteReport(const std::string& path, const KAIKKI_data& data, bool condensation) {
    // The separator is written five times: before the header, between each two sections, and once
    // at the end.
    const std::string s1 = Cut255(T2(data, 2001, 1));
    std::string out;
    Put(out, "%s\n", s1.c_str());
    WriteReportHeader(out, data);
    Put(out, "\n%s\n", s1.c_str());
    WriteStructureSummary(out, data);
    Put(out, "\n%s\n", s1.c_str());
    WriteLayerTable(out, data);
    Put(out, "\n%s\n", s1.c_str());
    if (condensation)
        WriteCondensationTable(out, data);
    else
        WriteEnergyTable(out, data);
    Put(out, "\n%s\n", s1.c_str());
    return WriteFileAtomically(path, out) ? 0 : -1;
}

}  // namespace

// tm_mon counts months from 0 and tm_year counts years from 1900, hence the +1 and +1900. Day and
// month are written without leading zeros.
std::string ReportDate() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::snprintf(text, sizeof text, "%d.%d.%d", local.tm_mday, local.tm_mon + 1,
                  local.tm_year + 1900);
    return text;
}

int WriteUValueTextReport(const std::string& path, const KAIKKI_data& data) {
    return WriteReport(path, data, false);
}

int WriteCondensationTextReport(const std::string& path, const KAIKKI_data& data) {
    return WriteReport(path, data, true);
}

// Writes four lines, each with label 2101/i followed by a tab and project text i-1 when that text
// exists. Then comes label 5 with today's date, then project text 4 on a line of its own when
// present.
void WriteReportHeader(std::string& out, const KAIKKI_data& d) {
    for (int i = 1; i <= 4; ++i) {
        Put(out, "%s", T2(d, 2101, i));
        if (const char* text = d.projectTexts->Text(i - 1)) Put(out, "\t%s", text);
        Put(out, "\n");
    }
    Put(out, "%s\t%s\n", T2(d, 2101, 5), ReportDate().c_str());
    if (const char* text = d.projectTexts->Text(4)) Put(out, "%s\n", text);
}

void WriteStructureSummary(std::string& out, const KAIKKI_data& d) {
    const TKerrosVektori& s = *d.structure;
    Put(out, "%s\n", T2(d, 2301, 1));
    Put(out, "%s", T2(d, 2301, 2));
    Put(out, "\t%s W/m2K\n", FormatQuantity(s.UValue(), 2, kExactWholeDigits).c_str());
    if (s.deltaU != 0.0) {
        // An explanation shorter than two characters is dropped and the value follows its label. A
        // longer one gets its own line, cut to 200 characters by %.200s.
        if (s.deltaUExplanation.size() < 2) {
            Put(out, "%s = %s W/m2K\n", T2(d, 3004, 1), FormatQuantity(s.deltaU, 3, kExactWholeDigits).c_str());
        } else {
            Put(out, "%s:\n", T2(d, 3004, 1));
            Put(out, "%.200s = %s W/m2K\n", s.deltaUExplanation.c_str(), FormatQuantity(s.deltaU, 3, kExactWholeDigits).c_str());
        }
    }
    Put(out, "%s\t%s m2K/W\n", T2(d, 2301, 3), FormatQuantity(s.rse, 3, kExactWholeDigits).c_str());
    Put(out, "%s\t%s m2K/W\n", T2(d, 2301, 4), FormatQuantity(s.rsi, 3, kExactWholeDigits).c_str());
    Put(out, "%s\t%.3f\n", T2(d, 2301, 5), s.angle);
    Put(out, "%s\t%s m2\n", T2(d, 2301, 6), FormatQuantity(s.area, 2, kExactWholeDigits).c_str());
    Put(out, "%s\t%s mm\n", T2(d, 2301, 7), FormatQuantity(s.TotalThickness(), 3, kExactWholeDigits).c_str());
    const double z = s.TotalVapourResistance();
    Put(out, "%s\t%.3e m2hPa/g\n", T2(d, 2301, 8), z);
    // Without vapour resistance the inverse has no meaning; it is written as 0.
    Put(out, "%s\t%.3e g/m2hPa\n", T2(d, 2301, 9), z > 0.0 ? 1.0 / z : 0.0);
    Put(out, "%s\t%s m2K/W\n", T2(d, 2301, 10), FormatQuantity(s.CorrectedThermalResistance(), 3, kExactWholeDigits).c_str());
    Put(out, "%s\t%s kg\n", T2(d, 2301, 11), FormatQuantity(s.TotalWeight(), 2, kExactWholeDigits).c_str());
    Put(out, "%s\t%s %s\n", T2(d, 2301, 12), FormatQuantity(s.TotalCost(), 2, kExactWholeDigits).c_str(), T2(d, 2301, 13));
}

// Writes three parts: the layer names, a property table in the structure's chosen units, and the
// bridge tables only when some layer has a bridge.
void WriteLayerTable(std::string& out, const KAIKKI_data& d) {
    const TKerrosVektori& s = *d.structure;
    const std::string s2 = Cut255(T2(d, 2001, 2));
    std::string name;
    Put(out, "%s\n", T2(d, 2201, 1));
    Put(out, "%s", T2(d, 2201, 2));
    Put(out, "\t%s\n", T2(d, 2201, 3));
    for (int i = 0; i < s.count; ++i) {
        s.GetLayer(i, &name, nullptr, nullptr);
        Put(out, "%d\t%s\n", i + 1, name.c_str());
    }
    Put(out, "\n%s\n", T2(d, 2201, 4));
    Put(out, "   \t%s", T2(d, 2201, 5));
    Put(out, "\t%s", s.conductivityUnit == 1 ? T2(d, 2201, 6) : T2(d, 2203, 1));
    Put(out, "\t%s     ",
        s.permeabilityUnit == 1 || s.permeabilityUnit == 2 ? T2(d, 2201, 7) : T2(d, 2203, 2));
    Put(out, "\t%s", T2(d, 2201, 8));
    Put(out, "\t%s\n", T2(d, 2201, 9));
    Put(out, "%s", T2(d, 2201, 10));
    Put(out, "\t%s", T2(d, 2201, 11));
    Put(out, "\t%s", T2(d, 2203, s.conductivityUnit + 2));
    Put(out, "\t%s     ", T2(d, 2203, s.permeabilityUnit + 4));
    Put(out, "\t%s", T2(d, 2201, 14));
    Put(out, "\t%s\n", T2(d, 2201, 15));
    Put(out, "%s\n", s2.c_str());
    for (int i = 0; i < s.count; ++i) {
        // The thickness is scaled by 0.001 before it goes to the unit conversions, so 150 becomes
        // 0.15. The thickness column itself is written unscaled.
        const double t = s.LayerThickness(i) * 0.001;
        Put(out, "%d\t", i + 1);
        Put(out, "%s\t", FormatQuantity(s.LayerThickness(i), 2, kExactWholeDigits).c_str());
        Put(out, "%s\t",
            FormatQuantity(TKerrosVektori::ConvertConductivity(1, s.conductivityUnit, s.LayerConductivity(i), t), 4, kExactWholeDigits)
                .c_str());
        Put(out, "%e\t",
            TKerrosVektori::ConvertPermeability(1, s.permeabilityUnit, s.LayerPermeability(i), t));
        Put(out, "%s\t", FormatQuantity(s.LayerPrice(i), 2, kExactWholeDigits).c_str());
        Put(out, "%s\n", FormatQuantity(s.LayerDensity(i), 2, kExactWholeDigits).c_str());
    }
    Put(out, "%s\n", s2.c_str());
    Put(out, "%s\n", T2(d, 2201, 16));

    // A first pass finds whether any bridge exists and which of the two kinds occur. Without
    // bridges the bridge tables are left out entirely, and each table carries only the columns of
    // the kinds present.
    bool anyBridge = false, share = false, point = false;
    double b[5];
    int bi[3];
    for (int i = 0; i < s.count; ++i) {
        if (!s.HasBridge(i)) continue;
        anyBridge = true;
        s.GetBridge(i, nullptr, b, nullptr);
        share = share || b[TKerrosVektori::kBridgeShare] > 0.0;
        point = point || b[TKerrosVektori::kPointConductance] > 0.0;
    }
    if (!anyBridge) return;
    Put(out, "\n%s\n", T2(d, 2202, 1));
    Put(out, "%s", T2(d, 2202, 2));
    Put(out, "\t%s\n", T2(d, 2202, 3));
    for (int i = 0; i < s.count; ++i) {
        if (!s.HasBridge(i)) continue;
        s.GetBridge(i, &name, nullptr, nullptr);
        Put(out, "%d\t%s\n", i + 1, name.c_str());
    }
    Put(out, "\n%s\n", T2(d, 2202, 4));
    Put(out, "Nro:");
    if (share)
        for (int line = 5; line <= 8; ++line) Put(out, "\t%s", T2(d, 2202, line));
    if (point) {
        Put(out, "\t%s", T2(d, 2202, 9));
        Put(out, "\t%s", T2(d, 2202, 10));
    }
    Put(out, "\n");
    Put(out, "    ");
    if (share)
        for (int line = 11; line <= 14; ++line) Put(out, "\t%s", T2(d, 2202, line));
    if (point) Put(out, "\t%s", T2(d, 2202, 15));
    Put(out, "\n");
    Put(out, "%s\n", s2.c_str());
    for (int i = 0; i < s.count; ++i) {
        if (!s.HasBridge(i)) continue;
        s.GetBridge(i, nullptr, b, bi);
        Put(out, "%d", i + 1);
        if (share) {
            // A layer that lacks a kind some other layer has gets dashes, so every row keeps the
            // same columns.
            if (b[TKerrosVektori::kBridgeShare] > 0.0)
                Put(out, "\t%s\t%.1f\t%s\t%s", FormatQuantity(b[TKerrosVektori::kBridgeConductivity], 4, kExactWholeDigits).c_str(),
                    b[TKerrosVektori::kBridgeShare], FormatQuantity(b[TKerrosVektori::kBridgePrice], 2, kExactWholeDigits).c_str(),
                    FormatQuantity(b[TKerrosVektori::kBridgeDensity], 2, kExactWholeDigits).c_str());
            else
                Put(out, "\t---\t---\t---\t---");
        }
        if (point) {
            if (b[TKerrosVektori::kPointConductance] > 0.0)
                Put(out, "\t%.4f\t%d", b[TKerrosVektori::kPointConductance],
                    bi[TKerrosVektori::kPointCount]);
            else
                Put(out, "\t---\t---");
        }
        Put(out, "\n");
    }
    Put(out, "%s\n", s2.c_str());
    Put(out, "%s\n", T2(d, 2202, 16));
}

// Writes the transmission energy of each case in kWh, one case per line.
void WriteEnergyTable(std::string& out, const KAIKKI_data& d) {
    const TKerrosVektori& s = *d.structure;
    const TLjaKvektori& cases = *d.cases;
    const std::string s2 = Cut255(T2(d, 2001, 2));
    Put(out, "%s\n", T2(d, 2501, 1));
    // Without cases, only the title is written.
    if (cases.count <= 0) return;
    Put(out, "[kWh]:\t%s\n", T2(d, 2501, 2));
    Put(out, "%s\n", s2.c_str());
    const double u = s.UValue();
    double total = 0.0;
    std::string name;
    for (int k = 0; k < cases.count; ++k) {
        double e = 0.0;
        // A case whose energy cannot be calculated is skipped, both its line and its share of the
        // total.
        if (!CaseTransmissionEnergy(s, cases, k, u, e)) continue;
        cases.GetCase(k, &name, nullptr);
        Put(out, "%.3f\t%s\n", e, name.c_str());
        // Only positive energies are added to the total, so energies of 120.5, -10 and 30 are all
        // listed but give a total of 150.5.
        if (e > 0.0) total += e;
    }
    Put(out, "%s\n", s2.c_str());
    Put(out, "%s %.3f kWh", T2(d, 2501, 3), total);
    // The total is divided by the structure's area; an area of 0 writes 0 instead of dividing.
    Put(out, " (%.3f kWh/m2)\n", s.area != 0.0 ? total / s.area : 0.0);
}

void WriteCondensationTable(std::string& out, const KAIKKI_data& d) {
    const TKerrosVektori& s = *d.structure;
    const TLjaKvektori& cases = *d.cases;
    const std::string s2 = Cut255(T2(d, 2001, 2));
    // currentCase may be -1. GetCase then copies nothing, which leaves the name empty and the
    // values at 0.
    const int c = cases.currentCase;
    std::string name;
    double v[TLjaKvektori::kValueCount] = {};
    cases.GetCase(c, &name, v);
    Put(out, "%s\n", T2(d, 2401, 1));
    Put(out, "%s\t%s\n", T2(d, 2401, 2), name.c_str());
    Put(out, "%s\t%.2f C\n", T2(d, 2401, 3), v[TLjaKvektori::kOutdoorTemperature]);
    Put(out, "%s\t%.2f %%\n", T2(d, 2401, 4), v[TLjaKvektori::kOutdoorHumidity]);
    Put(out, "%s\t%.2f C\n", T2(d, 2401, 5), v[TLjaKvektori::kIndoorTemperature]);
    Put(out, "%s\t%.2f %%\n", T2(d, 2401, 6), v[TLjaKvektori::kIndoorHumidity]);
    Put(out, "%s\t%s h\n\n", T2(d, 2401, 7), FormatQuantity(v[TLjaKvektori::kDuration], 2, kExactWholeDigits).c_str());

    // The result humidity unit chooses the vapour columns. Unit 1 writes the profile's two values
    // with 2 decimals and unit 2 with none, each headed by label 3003/unit. Any other unit writes
    // 100.0 and the relative humidity from those values.
    const int unit = s.resultHumidityUnit;
    const int n = s.NodeCount();
    CaseProfile p;
    CalculateCaseProfile(s, cases, c, unit != 1, p);
    const std::vector<double>& t = p.temperatures;
    const std::vector<VapourPair>& profile = p.pairs;
    const std::vector<double>& rates = p.rates;
    Put(out, "%s", T2(d, 2401, 8));
    for (int line = 9; line <= 12; ++line) Put(out, "\t%s", T2(d, 2401, line));
    Put(out, "\tC\n");
    Put(out, "     \t[c]");
    Put(out, "\t%s", T2(d, 3003, unit));
    Put(out, "\t%s", T2(d, 3003, unit));
    Put(out, "\t[%%]");
    Put(out, "\t[g/m2]\n");
    Put(out, "%s\n", s2.c_str());

    const double hours = v[TLjaKvektori::kDuration];
    double rh = 0.0, rhMax = 0.0;
    for (int k = 0; k < n; ++k) {
        // The first and last nodes are named by insideFlag: when it is set, the first node takes
        // label 13 and the last takes 14, otherwise the other way round. The nodes between are
        // numbered.
        if (k == 0)
            Put(out, "%s", T2(d, 2401, s.insideFlag != 0 ? 13 : 14));
        else if (k == n - 1)
            Put(out, "%s", T2(d, 2401, s.insideFlag != 0 ? 14 : 13));
        else
            Put(out, "%d", k);
        Put(out, "\t%.2f", t[k]);
        const double sat = profile[k].saturation;
        const double act = profile[k].actual;
        if (unit == 1)
            Put(out, "\t%.2f\t%.2f", sat, act);
        else if (unit == 2)
            Put(out, "\t%.0f\t%.0f", sat, act);
        else
            Put(out, "\t100.0\t%.1f", TLjaKvektori::RelativeHumidity(sat, act));
        // When the saturation is 0, rh keeps the previous node's value. rh is capped at 100, so
        // 1400 against a saturation of 1200 gives 116.7 and is written as 100.0.
        if (sat != 0.0) rh = act * 100.0 / sat;
        if (rh > 100.0) rh = 100.0;
        rhMax = std::max(rhMax, rh);
        Put(out, "\t%.1f", rh);
        // The node's rate times the case's hours gives the column's amount, so 0.05 over 744 hours
        // gives 37.2.
        Put(out, "\t%s\n", FormatQuantity(rates[k] * hours, 2, kExactWholeDigits).c_str());
    }
    Put(out, "%s\n", s2.c_str());
    Put(out, "%s\n", T2(d, 2401, 15));
    // Because rh is capped, rhMax reaches 100 only when some node was at or above saturation. Only
    // then is label 16 written with that peak.
    if (rhMax >= 100.0) Put(out, "%s %.1f)\n", T2(d, 2401, 16), rhMax);
}
