#include "vaskila/model/TLjaKvektori.h"

#include "common/TextRoutines.h"
#include "vaskila/model/ChunkedLineReader.h"
#include "vaskila/model/ValueRules.h"

#include <memory>
#include <utility>
#include <vector>

TLjaKvektori::TLjaKvektori(int capacity, int growth) : ZELsarakevektori(capacity, growth) {
    SetLayout(1, 0, kValueCount);
}

TLjaKvektori::~TLjaKvektori() = default;

int TLjaKvektori::Clear() {
    RecordTable::Clear();
    currentCase = -1;
    setName.assign(1, '?');  // (assign: GCC 12 warns falsely on = "?" at -O3)
    return 0;
}

int TLjaKvektori::SetInsertPosition(int position) {
    if (position >= 0 && position <= count) pendingInsert = position;
    return pendingInsert;
}

int TLjaKvektori::InsertPosition(const ZELalkio&) {
    const int p = pendingInsert;
    pendingInsert = -1;
    // A position left pending while rows were deleted may lie past the end by now.
    if (p >= 0 && p <= count) return p;
    return count;
}

int TLjaKvektori::GetCase(int index, std::string* name, double* values) const {
    const ZELalkio* row = Row(index);
    if (!row) return 0;
    if (name) {
        const char* text = row->Text(kName);
        *name = text ? text : "";
    }
    if (values)
        for (int k = 0; k < kValueCount; ++k) values[k] = row->Double(k);
    return 0;
}

int TLjaKvektori::GetBoundaryConditions(int index, int outsideFirst, double& temperature1,
                                        double& temperature2, double& humidity1,
                                        double& humidity2) const {
    const ZELalkio* row = Row(index);
    if (!row) return 0;
    const double tOut = row->Double(kOutdoorTemperature);
    const double tIn = row->Double(kIndoorTemperature);
    const double rhOut = row->Double(kOutdoorHumidity);
    const double rhIn = row->Double(kIndoorHumidity);
    if (outsideFirst == 1) {
        temperature1 = tOut;
        temperature2 = tIn;
        humidity1 = rhOut;
        humidity2 = rhIn;
    } else {
        temperature1 = tIn;
        temperature2 = tOut;
        humidity1 = rhIn;
        humidity2 = rhOut;
    }
    return 0;
}

int TLjaKvektori::CopyCase(int index, int position) {
    const ZELalkio* row = Row(index);
    if (!row || position < 0 || position > count || count >= kMaxCases) return -1;
    auto copy = std::make_unique<ZELalkio>(*row);
    pendingInsert = position;
    AddBuiltRow(std::move(copy));
    return 0;
}

int TLjaKvektori::MoveCase(int from, int to) {
    return MoveRow(from, to);
}

namespace {

// The first field of a case line that does not split: the line split again with ever more fields.
int FirstBadCaseField(const std::string& line, const std::vector<int>& types) {
    std::vector<int> head = types;
    for (int k = 1; k < static_cast<int>(types.size()); ++k) {
        head[0] = k;
        if (SplitTypedFields(';', line, head, nullptr, nullptr, nullptr, 0) < 0) return k;
    }
    return types[0];
}

}  // namespace

int TLjaKvektori::ReadTextFile(const std::string& path, CaseFileFault* fault) {
    ChunkedLineReader reader;
    if (!reader.Open(path)) return -1;

    // name; outdoor °C; indoor °C; outdoor RH %; indoor RH %; hours
    static const std::vector<int> kTypes = {6, 1, 2, 2, 2, 2, 2};
    std::vector<std::string> texts(1);
    std::vector<double> values(kValueCount);
    std::string line;
    int result = 0;
    int taken = 0;
    bool full = false;
    for (; taken < kMaxTextFileLines; ++taken) {
        if (!reader.Next(line, kTextFilePiece)) break;
        if (line[0] == '[' && !reader.Next(line, kTextFilePiece)) break;
        const int split = SplitTypedFields(';', line, kTypes, &texts, &values, nullptr, 0);
        if (split < 0) {
            if (fault) {
                fault->line = reader.LineNumber();
                fault->field = FirstBadCaseField(line, kTypes);
            }
            result = split;
            break;
        }
        double& tOut = values[kOutdoorTemperature];
        double& tIn = values[kIndoorTemperature];
        for (double* t : {&tOut, &tIn}) {
            if (*t < -50.0) *t = -50.0;
            if (*t > 100.0) *t = 100.0;
        }
        for (double* rh : {&values[kOutdoorHumidity], &values[kIndoorHumidity]}) {
            if (*rh <= 0.0) *rh = 1.0;
            if (*rh > 100.0) *rh = 100.0;
        }
        if (values[kDuration] >= 0.0) {
            // A case the case dialog would refuse is not taken: the line is named with its rule.
            std::string why = vaskila::kCaseName.Problem(texts[0]);
            if (why.empty()) why = vaskila::CaseProblem(values.data());
            if (!why.empty()) {
                if (fault) {
                    fault->line = reader.LineNumber();
                    fault->problem = why;
                }
                result = kRefusedByRule;
                break;
            }
            // A table that holds all the cases a project keeps takes no more: this line and the
            // rest are left out, and counted.
            if (count >= kMaxCases) {
                full = true;
                break;
            }
            const char* name[] = {texts[0].c_str()};
            AddRow(name, values.data(), nullptr);
        } else {
            // The set name keeps its rule as the main window's field does: not cut, named.
            if (std::string why = vaskila::kSetName.Problem(texts[0]); !why.empty()) {
                if (fault) {
                    fault->line = reader.LineNumber();
                    fault->problem = why;
                }
                result = kRefusedByRule;
                break;
            }
            setName = texts[0];
        }
    }
    if (result == 0 && fault && (full || taken == kMaxTextFileLines))
        fault->linesLeftOut = (full ? 1 : 0) + reader.CountRemainingLines();
    FixCurrentCase();
    return result;
}

void TLjaKvektori::FixCurrentCase() {
    if (currentCase <= 0 || currentCase >= count) currentCase = 0;
    if (count == 0) currentCase = -1;
}

double TLjaKvektori::PressureFromContent(double content, double temperature) {
    return content * 461.4 * (temperature + 273.0) * 0.001;
}

double TLjaKvektori::RelativeHumidity(double saturationPressure, double pressure) {
    if (saturationPressure == 0.0) return 100.0 * pressure * 1e6;
    return 100.0 * pressure / saturationPressure;
}

double TLjaKvektori::ConvertDuration(int fromUnit, int toUnit, double value) {
    double hours;
    switch (fromUnit) {
        case 1: hours = value; break;
        case 2: hours = value / 3600.0; break;
        case 3: hours = value * 24.0; break;
        default: return 0.0;
    }
    switch (toUnit) {
        case 1: return hours;
        case 2: return hours * 3600.0;
        case 3: return hours / 24.0;
        default: return 0.0;
    }
}
