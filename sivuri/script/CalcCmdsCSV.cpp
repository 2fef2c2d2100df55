#include "sivuri/script/CalcCmdsCSV.h"

#include "common/TextRoutines.h"
#include "platform/core/Numbers.h"
#include "platform/core/cp1252.h"
#include "sivuri/script/ScriptText.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <utility>
#include <vector>

namespace {

bool HasNonAscii(const std::string& line) {
    for (const char c : line)
        if (static_cast<unsigned char>(c) >= 0x80) return true;
    return false;
}

// Command files are Windows-1252, but one saved by a Linux editor is UTF-8, where every 'Ä'
// would print as two characters. A line that is well-formed UTF-8 and holds characters beyond
// ASCII is read as UTF-8; any other line stays Windows-1252 (a Windows-1252 letter followed by
// ASCII is never well-formed UTF-8). Deciding line by line keeps both kinds of line right in a
// file that mixes them, as a UTF-8 script does once the energy program's print job has written
// its own Windows-1252 texts into it.
// Returns the indexes of the lines that held characters Windows-1252 has no place for (they read
// as '?'), so that the script's author is told which lines will not print as written.
std::vector<int> ReadUtf8Lines(std::vector<std::string>& lines) {
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
    if (!lines.empty() && lines.front().starts_with(kByteOrderMark))
        lines.front().erase(0, kByteOrderMark.size());
    std::vector<int> lossy;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::string& line = lines[i];
        if (!HasNonAscii(line) || !platform::IsUtf8(line)) continue;
        bool lost = false;
        line = platform::Utf8ToCp1252(line, '?', &lost);
        if (lost) lossy.push_back(static_cast<int>(i));
    }
    return lossy;
}

// The group and row of each of the line indexes (ascending), as a script addresses lines (row 0: a
// header or a line before the first header); one pass over the lines, however many are asked for.
std::vector<std::pair<int, int>> GroupsAndRows(const std::vector<std::string>& lines, const std::vector<int>& indexes) {
    std::vector<std::pair<int, int>> out;
    out.reserve(indexes.size());
    int group = 0, row = 0;
    std::size_t next = 0;
    for (int i = 0; i < static_cast<int>(lines.size()) && next < indexes.size(); ++i) {
        const std::string& line = lines[static_cast<std::size_t>(i)];
        if (CSVTiedosto::IsHeader(line)) {
            const long n =
                platform::ParseLeadingInt(std::string_view(line).substr(CSVTiedosto::kHeaderPrefix.size()));
            group = static_cast<int>(std::clamp<long>(n, INT_MIN, INT_MAX));
            row = 0;
        } else {
            ++row;
        }
        if (indexes[next] == i) {
            out.emplace_back(group, row);
            ++next;
        }
    }
    return out;
}

}  // namespace

CalcCmdsCSV::CalcCmdsCSV() {
    // Command files are always read the report program's way, whatever program made this object.
    const ProgramProfile p = ProfileOf(Program::Sivuri);
    commentRule = p.commentRule;
    sortedSections = p.sortedSections;
    scrambleForm = p.scrambleForm;
    writesScrambled = p.writesScrambled;
    stripComments = 1;
}

int CalcCmdsCSV::Load(const char* path, const char* name) {
    const int result = CSVTiedosto::Load(path);
    lostCharacters.clear();
    binary = result == kNulLine;
    if (result == 0) {
        const std::vector<int> lossy = ReadUtf8Lines(lines.Lines());
        const std::vector<std::pair<int, int>> where = GroupsAndRows(lines.Lines(), lossy);
        for (std::size_t k = 0; k < where.size(); ++k)
            lostCharacters.push_back({where[k].first, where[k].second, lines.Get(lossy[k])});
        IndexSections();
    }
    parameters.Clear();
    SetParam(parameters, 0, "308", "100", kVariableDouble);
    SetParam(parameters, 0, "305", "101", kVariableDouble);
    std::vector<std::string> parts;
    const int n = LineCount(1);
    for (int i = 1; i <= n; ++i) {
        std::string line = Line(1, i);
        TrimText(line);
        if (SplitScriptArguments(';', line, 10, parts, false) != 2) continue;
        const int type = !parts[1].empty() && parts[1][0] == '"' ? kVariableString : kVariableDouble;
        SetParam(parameters, 0, parts[0], parts[1], type);
    }
    includeName = name ? std::string(name).substr(0, kMaxIncludeName) : std::string();
    return result;
}

int CalcCmdsCSV::GetParamInt(int number) const {
    const int row = FindParam(parameters, 0, std::to_string(number));
    if (row < 0) return 0;
    const double v = std::floor(parameters.GetDouble(row, MuuttujaVektori::kNumberDouble));
    if (!(std::fabs(v) < 2147483647.0)) return 0;
    return static_cast<int>(v);
}
