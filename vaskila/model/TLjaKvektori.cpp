#include "vaskila/model/TLjaKvektori.h"

#include "vaskila/model/TextLetters.h"

#include "common/CSVTiedosto.h"
#include "common/TextRoutines.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/core/TextFile.h"
#include "platform/core/cp1252.h"
#include "vaskila/model/ValueRules.h"

#include <algorithm>
#include <cstdio>
#include <limits>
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
    // Any value but 0 puts the outside first, as the resistances of the calculation read it.
    if (outsideFirst != 0) {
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

// True when the field (from 1) of a case line is a number, only one beyond the range of a field:
// the user is then told the range, not that the value is no number.
bool FieldIsNumberOutOfRange(const std::string& line, int field) {
    std::size_t start = 0;
    for (int k = 1; k < field; ++k) {
        start = line.find(';', start);
        if (start == std::string::npos) return false;
        ++start;
    }
    std::string text = line.substr(start, line.find(';', start) - start);
    double value = 0.0;
    return ParseBoundedNumber(text, &value, -std::numeric_limits<double>::max(),
                              std::numeric_limits<double>::max()) != -1;
}

// A value of a case line as the user wrote it or as it was taken: "-60 °C", "0 %".
std::string ValueText(double value, const char* unit) {
    char text[48];
    std::snprintf(text, sizeof text, "%.10g %s", value, unit);
    return text;
}

// Whether a text after a number of a case line (field k from the outdoor temperature on) is that
// number's unit, as a spreadsheet may write it: "°C" or "C", "%", "h".
bool IsUnitOf(int k, const std::string& text) {
    if (k < 2) return text == "\xB0" "C" || text == "C";
    if (k < 4) return text == "%";
    return text == "h";
}

// What of a case line its fields do not take as written: a number field whose text goes on after
// a blank (the number ends there), and text after the sixth field. "" when all of it is read.
std::string ReadOtherwise(const std::string& line, const std::vector<double>& values) {
    static const char* const kNumberNames[] = {"ulkolämpötila", "sisälämpötila", "ulkoilman RH", "sisäilman RH", "kesto"};
    constexpr std::size_t kNone = std::string::npos;
    std::string notes;
    auto add = [&](const std::string& note) { notes += (notes.empty() ? "" : ", ") + note; };
    // `before` is the ';' in front of the field being looked at: the name's end first.
    std::size_t before = line.find(';');
    for (int k = 0; k < 5 && before != kNone; ++k) {
        const std::size_t end = line.find(';', before + 1);
        const std::string field = line.substr(before + 1, end == kNone ? kNone : end - before - 1);
        before = end;
        // The field's unit after the number ("90 %") is what the number means; anything else after
        // a blank ("1 5", "1 000", "-5 x") is not read.
        const std::size_t first = field.find_first_not_of(' ');
        const std::size_t blank = first == kNone ? kNone : field.find(' ', first + 1);
        if (blank == kNone) continue;
        const std::size_t restStart = field.find_first_not_of(' ', blank);
        if (restStart == kNone) continue;
        std::string rest = field.substr(restStart);
        while (!rest.empty() && rest.back() == ' ') rest.pop_back();
        if (IsUnitOf(k, rest)) continue;
        char value[48];
        std::snprintf(value, sizeof value, "%.10g", values[static_cast<std::size_t>(k)]);
        add(std::string(kNumberNames[k]) + " \"" + field + "\" luettiin arvona " + value +
            " (luku päättyy ensimmäiseen välilyöntiin)");
    }
    // What follows the sixth field (`before` is now its end) is passed over.
    if (before != kNone && line.find_first_not_of(" ;", before) != kNone)
        add("kuudennen kentän jälkeinen teksti \"" + line.substr(before + 1) + "\" jätettiin pois");
    return notes;
}

}  // namespace

int TLjaKvektori::ReadFileText(const std::string& path, std::string& text, CaseFileFault* fault) {
    text.clear();
    const int r = platform::ReadFileBounded(platform::NativePath(path), kMaxTextFileBytes, text);
    if (r == 0) return 0;
    text.clear();
    if (fault && r == -3)
        fault->problem = "Tiedosto on liian suuri: enintään " + std::to_string(kMaxTextFileBytes / (1024 * 1024)) + " Mt.";
    return -1;
}

int TLjaKvektori::ReadTextFile(const std::string& path, CaseFileFault* fault) {
    std::string text;
    if (ReadFileText(path, text, fault) != 0) return -1;
    return ReadText(text, fault);
}

int TLjaKvektori::ReadText(std::string_view text, CaseFileFault* fault) {
    // name; outdoor °C; indoor °C; outdoor RH %; indoor RH %; hours
    static const std::vector<int> kTypes = {6, 1, 2, 2, 2, 2, 2};
    if (fault) {
        fault->clamped.clear();
        fault->readOtherwise.clear();
        fault->utf8 = false;
        fault->caseLines.clear();
    }
    // A file saved as UTF-8 is read as the letters it holds, as every import reads one.
    Utf8Letters scan;
    scan.Add(text);
    const bool utf8 = scan.Found();
    DropUtf8Mark(text);
    if (fault) fault->utf8 = utf8;
    const std::vector<std::string> lines = platform::SplitLines(text);
    const int lineCount = static_cast<int>(lines.size());
    // A NUL byte would end its field where it stands: such a file is no text file, and nothing of
    // it is taken, as every reader of text files refuses it.
    for (int i = 0; i < lineCount; ++i)
        if (const std::size_t nul = lines[i].find('\0'); nul != std::string::npos) {
            if (fault) fault->problem = CSVTiedosto::NotTextReason(CSVTiedosto::NulLineText(i + 1, nul));
            return -4;
        }
    std::vector<std::string> texts(1);
    std::vector<double> values(kValueCount);
    int at = 0;  // the next line to read
    int result = 0;
    int taken = 0;
    bool full = false;
    for (; taken < kMaxTextFileLines && at < lineCount; ++taken) {
        if (!lines[at].empty() && lines[at][0] == '[' && ++at == lineCount) break;
        const std::string line = ProgramLetters(lines[at++], utf8);
        if (line.size() > static_cast<std::size_t>(kMaxTextLineLength)) {
            if (fault) {
                fault->line = at;
                fault->problem = "rivi on " + std::to_string(line.size()) + " merkkiä pitkä; rivillä saa olla enintään " +
                                 std::to_string(kMaxTextLineLength) + " merkkiä";
                // A name longer than a name may be is what makes such a line too long: it is named too,
                // as the set's name on a line of negative hours, else as the case's.
                const std::string name = line.substr(0, line.find(';'));
                double hours = 0.0;
                const bool namesSet = platform::ParseDouble(line.substr(line.rfind(';') + 1), hours) && hours < 0.0;
                const TextRule& rule = namesSet ? vaskila::kSetNameInLine : vaskila::kCaseNameInLine;
                if (name.size() > static_cast<std::size_t>(rule.maxLength)) fault->problem += "; " + rule.Problem(name);
            }
            result = kLineTooLong;
            break;
        }
        const int split = SplitTypedFields(';', line, kTypes, &texts, &values, nullptr, 0);
        if (split < 0) {
            if (fault) {
                fault->line = at;
                fault->field = FirstBadCaseField(line, kTypes);
                fault->outOfRange = split == -2 && FieldIsNumberOutOfRange(line, fault->field);
            }
            result = split;
            break;
        }
        const std::string otherwise = fault ? ReadOtherwise(line, values) : std::string();
        // Temperatures are taken within -50 ... 100 °C and humidities within 1 ... 100 %, as the
        // format has always read them; each value so taken is named, so the user knows.
        static const char* const kClampedNames[] = {"ulkolämpötila", "sisälämpötila", "ulkoilman RH", "sisäilman RH"};
        std::string clamped;
        for (int k = kOutdoorTemperature; k <= kIndoorHumidity; ++k) {
            double& v = values[static_cast<std::size_t>(k)];
            const bool temperature = k <= kIndoorTemperature;
            const double read = v;
            if (temperature) v = std::min(100.0, std::max(-50.0, v));
            else v = v <= 0.0 ? 1.0 : std::min(100.0, v);
            if (v == read) continue;
            const char* unit = temperature ? "°C" : "%";
            clamped += std::string(clamped.empty() ? "" : ", ") + kClampedNames[k] + " " + ValueText(read, unit) +
                       " otettiin arvona " + ValueText(v, unit);
        }

        if (values[kDuration] >= 0.0) {
            // A case the case dialog would refuse is not taken: the line is named with its rule.
            std::string why = vaskila::kCaseNameInLine.Problem(texts[0]);
            if (why.empty()) why = vaskila::CaseProblem(values.data());
            if (!why.empty()) {
                if (fault) {
                    fault->line = at;
                    fault->problem = why;
                }
                result = kRefusedByRule;
                break;
            }
            // A table that holds all the cases a project keeps takes no more: this line and the
            // rest are left out, and counted.
            if (count >= kMaxCases) {
                full = true;
                --at;
                break;
            }
            const char* name[] = {texts[0].c_str()};
            AddRow(name, values.data(), nullptr);
            if (fault) fault->caseLines.push_back(at);
            if (fault && !clamped.empty())
                fault->clamped.push_back("Rivi " + std::to_string(at) + " \"" + texts[0] + "\": " + clamped);
            if (!otherwise.empty())
                fault->readOtherwise.push_back("Rivi " + std::to_string(at) + " \"" + texts[0] + "\": " + otherwise);
        } else {
            // The set name keeps its rule as the main window's field does: not cut, named.
            if (std::string why = vaskila::kSetNameInLine.Problem(texts[0]); !why.empty()) {
                if (fault) {
                    fault->line = at;
                    fault->problem = why;
                }
                result = kRefusedByRule;
                break;
            }
            setName = texts[0];
            if (!otherwise.empty())
                fault->readOtherwise.push_back("Rivi " + std::to_string(at) + " \"" + texts[0] + "\": " + otherwise);
        }
    }
    if (result == 0 && fault && (full || taken == kMaxTextFileLines)) {
        // The lines still to come that hold more than blanks: what the line limit left out.
        fault->linesLeftOut = 0;
        for (int k = at; k < lineCount; ++k)
            if (lines[k].find_first_not_of(" \t") != std::string::npos) ++fault->linesLeftOut;
    }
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
