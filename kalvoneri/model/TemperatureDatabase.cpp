#include "kalvoneri/model/TemperatureDatabase.h"

#include "common/TextRoutines.h"
#include "kalvoneri/model/ValueRules.h"
#include "kalvoneri/model/WeatherFields.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/TextFile.h"

#include <cstdio>
#include <filesystem>
#include <vector>

namespace {

// A field of the layout that the model does not keep: the writer's own text.
constexpr TextRule kConstant{.what = "vakiokenttä"};

// One line of the database, every field through its rule in the format's table; a field that is not
// kept is written as the table gives it. "" with `problem` set when a rule refuses a field.
std::string LineText(WeatherField::Line line, std::string_view name, const ZELalkio* row, std::string& problem) {
    FieldWriter out;
    for (const WeatherField& field : TemperatureDatabaseFields()) {
        if (field.line != line) continue;
        if (const TextRule* const* text = std::get_if<const TextRule*>(&field.rule)) {
            out.Text(**text, name);
        } else if (const ValueRule* const* number = std::get_if<const ValueRule*>(&field.rule); *number != nullptr) {
            out.Value(**number, row->Double(field.value));
        } else {
            out.Text(kConstant, field.written);
        }
    }
    problem = out.Problem();
    return out.Ok() ? out.Line() : std::string();
}

// A period's line as the writer writes it into `text`, and what refuses it: a field, or the line's
// length. The reader asks the same of every period it takes, so that a group read can be written.
std::string PeriodLineProblem(std::string_view name, const ZELalkio& row, std::string& text) {
    std::string problem;
    text = LineText(WeatherField::Line::kPeriod, name, &row, problem);
    if (problem.empty() && text.size() > static_cast<std::size_t>(kMaxDatabaseLineLength))
        problem = "kirjoitettuna " + DatabaseLineTooLong();
    return problem;
}

}  // namespace

int ReadTemperatureDatabase(TarkHetVektori& table, const char* path, const char* groupName,
                            int intValue, std::string* nameOut, int maxPeriods, std::string* refused,
                            std::vector<std::string>* notRead) {
    static const std::vector<int> types = {6, kFieldText, kFieldDouble, kFieldDouble, kFieldDouble,
                                           kFieldDouble, kFieldDouble};
    std::vector<std::string> texts(1);
    std::vector<double> doubles(5);
    auto parse = [&](const std::string& line, DatabaseLine& row) {
        const int result = SplitTypedFields(';', line, types, &texts, &doubles, nullptr, 0);
        if (result < 0) return result;
        // File order: outdoor, indoor, two humidities, duration.
        row.name = texts[0];
        row.doubles = {doubles[4], doubles[1], doubles[0]};
        row.fields = types[0];
        return 0;
    };
    const double header[] = {-1.0, 1.0, -1.0};
    return ReadDatabaseFile(table, path, groupName, intValue, nameOut, maxPeriods,
                            [&](const char* g) { return table.FindGroupByName(g); }, parse, {types}, TemperatureDatabaseFields(), header,
                            [](const ZELalkio& row) {
                                std::string why = PeriodRowProblem(row), text;
                                return why.empty() ? PeriodLineProblem(row.Text(0) ? row.Text(0) : "", row, text) : why;
                            },
                            refused, notRead);
}


int WriteTemperatureDatabase(const TarkHetVektori& table, int k, const char* path, const char* groupName,
                             int* osError, std::string* refused) {
    const int header = table.GroupHeaderIndex(k);
    if (header < 0) return -2;
    if (path == nullptr) return -1;
    auto name = [&](int row) {
        const char* t = table.GetText(row, 0);
        return std::string(t != nullptr ? t : "");
    };
    // Lines end in CR LF: the files are exchanged with spreadsheet and Windows tools that expect it.
    std::string problem;
    std::string text = LineText(WeatherField::Line::kGroup, groupName != nullptr ? std::string(groupName) : name(header), nullptr, problem);
    if (problem.empty() && text.size() > static_cast<std::size_t>(kMaxDatabaseLineLength)) problem = "ryhmän nimirivi: " + DatabaseLineTooLong();
    const int periods = table.PeriodCount(k);
    for (int p = 1; p <= periods && problem.empty(); ++p) {
        const int row = header + p;
        std::string line;
        problem = PeriodLineProblem(name(row), *table.Row(row), line);
        if (!problem.empty()) problem = "jakso " + std::to_string(p) + " (" + name(row) + "): " + problem;
        text += "\r\n" + line;
    }
    if (!problem.empty()) {
        if (refused != nullptr) *refused = problem;
        return kDatabaseFieldRefused;
    }
    text += "\r\n";
    if (platform::WriteFileAtomically(platform::NativePath(path), text)) return 0;
    if (osError != nullptr) *osError = platform::LastWriteError();
    return -1;
}
