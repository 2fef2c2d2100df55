#include "sivuri/script/CalcCmdsCSV.h"

#include "common/TextRoutines.h"
#include "sivuri/script/ScriptText.h"

#include <cmath>
#include <vector>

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
