// Running a group of a report script: the row loop with its block, skip and loop bookkeeping,
// calls and returns, assignments and the reading and writing of group lines.

#include "sivuri/script/ZELtulkki.h"

#include "common/TextRoutines.h"
#include "sivuri/script/ScriptText.h"
#include "sivuri/script/ZELtulkkiRunState.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <new>

namespace {

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) !=
            std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

std::string Format(const char* format, int a, int b = 0, int c = 0, int d = 0) {
    char buffer[128];
    std::snprintf(buffer, sizeof buffer, format, a, b, c, d);
    return buffer;
}

// Whether a condition has a comparison or logic operator with nothing on one side ("if(x >)",
// "while(< 3)"). The evaluator's rule for such leftovers is kept, but the line is named, since its
// author surely meant something else. Doubled forms ("<=", "&&") count as one operator.
bool LacksOperand(std::string_view line) {
    auto isOperator = [](char c) { return c == '<' || c == '>' || c == '=' || c == '&' || c == '|'; };
    auto isEdge = [](char c) { return c == '(' || c == ')' || c == ';' || c == '\0'; };
    char before = '\0';
    bool quoted = false;
    std::size_t i = 0;
    while (i < line.size()) {
        const char c = line[i];
        if (c == '"') quoted = !quoted;
        if (quoted || c == '"' || c == ' ' || c == '\t') {
            if (c != ' ' && c != '\t') before = c;
            ++i;
            continue;
        }
        if (!isOperator(c)) {
            before = c;
            ++i;
            continue;
        }
        std::size_t j = i;
        while (j < line.size() && (isOperator(line[j]) || line[j] == ' ' || line[j] == '\t')) ++j;
        const char after = j < line.size() ? line[j] : '\0';
        if ((isEdge(before) && before != ')') || (isEdge(after) && after != '(')) return true;
        before = line[j - 1];
        i = j;
    }
    return false;
}

void AppendInt(std::string& out, int value) {
    char buffer[16];
    const auto r = std::to_chars(buffer, buffer + sizeof buffer, value);
    out.append(buffer, r.ptr);
}

// "File=%d\tGroup=%d\tRow=%d\tType=%d\t%s", a line of 206 characters or more cut to 200 and "...".
// Written without printf: it is made for every executed row.
std::string RowTraceLine(int file, int group, int row, int code, const std::string& line) {
    std::string out;
    out.reserve(48 + std::min<std::size_t>(line.size(), 203));
    out.append("File=");
    AppendInt(out, file);
    out.append("\tGroup=");
    AppendInt(out, group);
    out.append("\tRow=");
    AppendInt(out, row);
    out.append("\tType=");
    AppendInt(out, code);
    out.push_back('\t');
    if (line.size() >= 206) {
        out.append(line, 0, 200);
        out.append("...");
    } else {
        out.append(line);
    }
    return out;
}

// A group or row number as a line gives it: evaluated and rounded half up as every whole number of
// a script is. `fits` is false for a number beyond the whole numbers a group or row can have; it
// names none. `shown` is the number for a message ("99999999999").
struct LineNumber {
    int code = ZEL_Kaava::kFailed;
    bool fits = false;
    int value = 0;
    std::string shown;
};

LineNumber EvalLineNumber(ZEL_Kaava& evaluator, std::string_view text) {
    LineNumber n;
    const double v = evaluator.EvalNumber(text, &n.code);
    if (n.code != ZEL_Kaava::kValue) return n;
    n.fits = ZEL_Kaava::RoundHalfUp(v, n.value);
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%.15g", std::floor(v + 0.5));
    n.shown = buffer;
    return n;
}

}  // namespace

void ZELtulkki::TraceLine(std::string line) {
    // Lines go straight to the end of the trace, where its only section lies; the section index is
    // rebuilt once when the run ends, so a long run costs no re-indexing per line.
    if (traceOn == 1) trace.lines.Lines().push_back(std::move(line));
}

std::string ZELtulkki::Where(int file, int group, int row) const {
    const std::string& path = File(file).fileName;
    const std::size_t cut = path.find_last_of("\\/");
    std::string where = cut == std::string::npos ? path : path.substr(cut + 1);
    if (where.empty()) where = "file " + std::to_string(file);
    return where + ", group " + std::to_string(group) + ", row " + std::to_string(row);
}

std::string ZELtulkki::FaultText(const std::string& where, const Said& what, std::string_view line) {
    // The line after a word of its own: a joiner such as " = " would read as part of an assignment.
    return Say(Reason::kQuotedLine, {where + ": " + what.Text(), line}).Text();
}

std::string ZELtulkki::StopReason(std::exception_ptr failure) {
    try {
        if (failure) std::rethrow_exception(failure);
    } catch (const std::bad_alloc&) {
        return Say(Reason::kOutOfMemory).Text();
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
    }
    return Say(Reason::kUnknownFailure).Text();
}

void ZELtulkki::Fault(const RunState& s, const Said& what) {
    std::string text = FaultText(Where(s.file, s.group, s.row), what, s.line ? *s.line : std::string());
    TraceLine("ERROR: " + text);
    faults_.push_back(std::move(text));
}

void ZELtulkki::Run(int group, const int* switches) {
    if (group < 1) return;
    rowLimitReached_ = false;
    failure_.clear();
    faults_.clear();
    if (traceOn == 1) {
        trace.DeleteSection(kTraceSection, 0);
        if (!trace.HasSection(kTraceSection)) trace.AddSection(kTraceSection);
        TraceLine(Format("DEBUGGER STARTED\tCommand group = %d", group));
    }
    for (const std::string& fault : loadFaults_) {
        TraceLine("ERROR: " + fault);
        faults_.push_back(fault);
    }
    RunState s;
    if (switches)
        for (int i = 0; i < 3; ++i) s.record[i] = switches[i];
    if (s.record[kRecordRtf] == 2) rtfCommands.Clear();
    if (s.record[kRecordDraw] == 2) drawCommands.Clear();
    if (s.record[kRecordPdf] == 2) pdfCommands.Clear();
    LoadVariablesIntoEvaluator(0, s.evaluator);
    s.file = 0;
    s.group = group;
    s.size = File(0).LineCount(group);

    std::string line, lineStart;
    int passes = 0;
    rowLimitPlace_.clear();
    // The row run last, to name it when the run stops at the row limit.
    int lastFile = 0, lastGroup = group, lastRow = 0;
    // Anything that throws inside (memory running out under a text that keeps doubling) ends the
    // run at its line, which is named; what was recorded before it stays for the caller. What the
    // run grew is given back (StopCleanly), so that a later run or render has the memory it needs.
    std::vector<SavedVariable> before;
    bool saved = false;
    try {
        before = SaveVariables();
        saved = true;
        CheckBlocks(s, 0, group);
        for (;;) {
            s.jump = 0;
            if (s.row >= 1 && s.row <= s.size) {
                lastFile = s.file;
                lastGroup = s.group;
                lastRow = s.row;
                line = File(s.file).Line(s.group, s.row);
                TrimText(line);
                s.line = &line;
                int code = ClassifyScriptLine(line);

                if (code == kLineBlockOpen || code == kLineBlockClose) {
                    const int delta = code == kLineBlockOpen ? 1 : -1;
                    if (s.skipping)
                        s.skipBraces += delta;
                    else if (LoopEntry* loop = s.CurrentLoop())
                        loop->braces += delta;
                }
                bool skipped = false;
                if (s.skipping && s.row > s.skipStart) {
                    code = kLineNone;
                    skipped = true;
                    if (s.skipBraces < 1) s.skipping = false;  // after this line
                }
                if (!skipped && !s.skipping && code != kLineWhile) {
                    const LoopEntry* loop = s.CurrentLoop();
                    if (loop && loop->braces < 1) s.jump = loop->row;
                }
                if (code > kLineNone) {
                    if (traceOn == 1) TraceLine(RowTraceLine(s.file, s.group, s.row, code, line));
                    if (line.size() > kMaxLineLength) {
                        // Named by its start only: the whole line would be megabytes in every report.
                        lineStart = line.substr(0, 60) + "...";
                        s.line = &lineStart;
                        Fault(s, Say(Reason::kLineTooLong, {std::to_string(kMaxLineLength >> 20)}));
                        s.line = &line;
                    } else {
                        // What a function's arguments dropped is named once for the line, unless
                        // the line was named already; a call has moved on to its group by then.
                        const std::size_t named = faults_.size();
                        const int file = s.file, group = s.group, row = s.row;
                        ExecuteStatement(s, code, line);
                        const std::optional<Said> dropped = s.evaluator.TakeDropped();
                        if (dropped && faults_.size() == named) {
                            faults_.push_back(FaultText(Where(file, group, row), *dropped, line));
                            TraceLine("ERROR: " + faults_.back());
                        }
                    }
                }
            }

            ++s.row;
            if (s.jump > 0) s.row = s.jump;
            ++passes;

            if (s.row > s.size && !s.calls.empty()) {
                TraceLine(Format("End of group %d in file %d (line %d>%d)", s.group, s.file, s.row, s.size));
                // Loops of the ending group end with it.
                while (!s.loops.empty() && s.loops.back().level >= s.Level()) s.loops.pop_back();
                const CallEntry back = s.calls.back();
                s.calls.pop_back();
                s.file = back.file;
                s.group = back.group;
                s.row = back.row + 1;
                TraceLine(Format("Returning to the calling file %d to the group %d in line %d", s.file,
                                 s.group, s.row));
                s.size = File(s.file).LineCount(s.group);
                LoadVariablesIntoEvaluator(s.file, s.evaluator);
            }
            // The run ends when the entry group is done; a called group that ends returns first, also
            // when its caller's call was the caller's last line.
            if (s.file == 0 && s.row > s.size && s.calls.empty()) break;
            if (passes >= rowLimit) {
                TraceLine(Format("MAXIMUM LINES (%d) EXECUTED", rowLimit));
                rowLimitPlace_ = Where(lastFile, lastGroup, lastRow);
                rowLimitReached_ = true;
                break;
            }
        }
    } catch (...) {
        const std::exception_ptr failure = std::current_exception();
        StopCleanly(s, saved ? &before : nullptr);
        const std::string reason = StopReason(failure);
        failure_ = FaultText(Where(s.file, s.group, s.row), Say(Reason::kRunStopped, {reason}), s.line ? *s.line : std::string());
        TraceLine("ERROR: " + failure_);
    }
    lastPasses_ = passes;
    if (s.record[kRecordDraw] > 0) drawCommands.ComputeBounds();
    TraceLine("DEBUGGER END");
    trace.IndexSections();
}

std::vector<ZELtulkki::SavedVariable> ZELtulkki::SaveVariables() const {
    std::vector<SavedVariable> rows;
    rows.reserve(static_cast<std::size_t>(variables.count));
    for (int r = 0; r < variables.count; ++r)
        rows.push_back({variables.Owner(r), std::string(variables.Name(r)), std::string(variables.ValueText(r)),
                        variables.Type(r)});
    return rows;
}

void ZELtulkki::StopCleanly(RunState& s, const std::vector<SavedVariable>* before) noexcept {
    // The evaluator's copies of the values go first, then the values the run gave.
    s.evaluator.ClearVariables();
    s.texts = {};
    s.parts = {};
    s.visible = {};
    variables.Clear();
    try {
        if (before)
            for (const SavedVariable& v : *before) SetParam(variables, v.owner, v.name, v.value, v.type);
        else
            CollectDeclarations(-1);
    } catch (...) {
        // Not even the values before the run fit: the script's declared ones, which every run
        // starts from at first.
        variables.Clear();
        try {
            CollectDeclarations(-1);
        } catch (...) {
            variables.Clear();
        }
    }
    // The trace keeps every line of the run, each cut as a row line is: a value it set may be
    // megabytes long.
    for (std::string& line : trace.lines.Lines()) {
        if (line.size() < 206) continue;
        line.resize(200);
        line.append("...");
        line.shrink_to_fit();
    }
}

void ZELtulkki::ExecuteStatement(RunState& s, int code, const std::string& line) {
    std::string left, inner;
    switch (code) {
    case kLineIf: {
        int result = 0;
        const double v = s.evaluator.EvalNumber(line, &result);
        if (result != ZEL_Kaava::kValue) Fault(s, Say(Reason::kConditionDoesNotEvaluate));
        else if (LacksOperand(line)) Fault(s, Say(Reason::kConditionLacksOperand));
        if (result == ZEL_Kaava::kValue && v == 0.0) {
            s.skipStart = s.row;
            s.skipBraces = 0;
            s.skipping = true;
            s.branchTaken = 0;
        } else {
            s.branchTaken = 1;  // true, also when the condition does not evaluate
        }
        break;
    }
    case kLineElseIf:
        s.skipStart = s.row;
        s.skipBraces = 0;
        s.skipping = true;
        if (SplitAt(line, '(', ')', left, inner) == 0 && s.branchTaken == 0) {
            int result = 0;
            const double v = s.evaluator.EvalNumber("if(" + inner + ")", &result);
            if (result != ZEL_Kaava::kValue) Fault(s, Say(Reason::kConditionDoesNotEvaluate));
            else if (LacksOperand("(" + inner + ")")) Fault(s, Say(Reason::kConditionLacksOperand));
            if (result == ZEL_Kaava::kValue && v == 1.0) {
                s.skipping = false;
                s.branchTaken = 1;
            }
        } else if (s.branchTaken == 0) {
            Fault(s, Say(Reason::kConditionDoesNotEvaluate));
        }
        break;
    case kLineElse:
        if (s.branchTaken == 1) {
            s.skipStart = s.row;
            s.skipBraces = 0;
            s.skipping = true;
        } else {
            s.skipping = false;
            s.branchTaken = 1;
        }
        break;
    case kLineWhile: {
        int result = 0;
        double v = 0.0;
        if (SplitAt(line, '(', ')', left, inner) == 0)
            v = s.evaluator.EvalNumber("if(" + inner + ")", &result);
        if (result != ZEL_Kaava::kValue) Fault(s, Say(Reason::kConditionDoesNotEvaluate));
        else if (LacksOperand("(" + inner + ")")) Fault(s, Say(Reason::kConditionLacksOperand));
        LoopEntry* loop = s.CurrentLoop();
        const bool thisLoop = loop && loop->row == s.row;
        if (result != ZEL_Kaava::kValue || v != 1.0) {
            if (thisLoop) s.loops.pop_back();
            s.skipStart = s.row;
            s.skipBraces = 0;
            s.skipping = true;
            s.branchTaken = 1;
        } else if (!thisLoop) {
            s.loops.push_back({s.file, s.row, 0, s.Level()});
        }
        break;
    }
    case kLineReturn:
        s.jump = s.size + 1;
        while (!s.loops.empty() && s.loops.back().file == s.file && s.loops.back().level == s.Level())
            s.loops.pop_back();
        break;
    case kLineAssignment:
    case kLineMemberAssignment:
        ExecuteAssignment(s, code, line);
        break;
    case kLineCall:
    case kLineMemberCall:
        ExecuteCall(s, code, line);
        break;
    default:  // "for(" and blocks: traced only
        break;
    }
}

void ZELtulkki::CheckBlocks(RunState& s, int file, int group) {
    if (!s.checkedGroups.emplace(file, group).second) return;
    const CalcCmdsCSV& f = File(file);
    const int size = f.LineCount(group);
    std::vector<int> open;
    for (int row = 1; row <= size; ++row) {
        const int code = ClassifyScriptLine(f.Line(group, row));
        if (code == kLineBlockOpen)
            open.push_back(row);
        else if (code == kLineBlockClose && !open.empty())
            open.pop_back();
    }
    if (open.empty()) return;
    const int row = open.front();
    std::string opening = f.Line(group, row);
    TrimText(opening);
    std::string text = FaultText(Where(file, group, row), Say(Reason::kBlockNotClosed), opening);
    TraceLine("ERROR: " + text);
    faults_.push_back(std::move(text));
}

void ZELtulkki::StartGroup(RunState& s, int file, int group) {
    CheckBlocks(s, file, group);
    // A loop end found on the call line is where the caller goes on after the call.
    const int resume = s.jump > 0 ? s.jump - 1 : s.row;
    s.jump = 0;
    s.calls.push_back({s.file, s.group, resume});
    s.file = file;
    s.group = group;
    s.size = File(file).LineCount(group);
    s.row = 0;  // the next pass reads line 1
}

void ZELtulkki::ExecuteCall(RunState& s, int code, const std::string& line) {
    std::string name, args;
    const bool split = SplitAt(line, '(', ')', name, args) == 0;
    // A call needs both brackets; without the closing one it does nothing.
    if (!split) return Fault(s, Say(Reason::kClosingBracketMissing));

    if (code == kLineMemberCall) {
        std::vector<std::string> names;
        if (SplitScriptArguments('.', name, 10, names, false) != 2) return Fault(s, Say(Reason::kUnknownFunction));
        const int child = FindChildFile(s.file, names[0]);
        if (child <= 0) return Fault(s, Say(Reason::kUnknownIncludedFile));
        const std::string& method = names[1];
        if (EqualsIgnoringCase(method, "Call") || EqualsIgnoringCase(method, "Execute")) {
            const LineNumber group = EvalLineNumber(s.evaluator, args);
            if (group.code != ZEL_Kaava::kValue) return Fault(s, Say(Reason::kArgumentsDoNotEvaluate));
            if (!group.fits || File(child).LineCount(group.value) < 1)
                return Fault(s, Say(Reason::kGroupMissing, {group.shown}));
            const int n = group.value;
            TraceLine(Format("Starting the group %d in file %d", n, child));
            LoadVariablesIntoEvaluator(child, s.evaluator);
            StartGroup(s, child, n);
            return;
        }
        if (!AccessGroup(s, child, method, args)) Fault(s, Say(Reason::kUnknownFunction));
        return;
    }

    if (EqualsIgnoringCase(name, "Call") || EqualsIgnoringCase(name, "Execute")) {
        const LineNumber group = EvalLineNumber(s.evaluator, args);
        if (group.code != ZEL_Kaava::kValue) return Fault(s, Say(Reason::kArgumentsDoNotEvaluate));
        if (!group.fits || File(s.file).LineCount(group.value) < 1)
            return Fault(s, Say(Reason::kGroupMissing, {group.shown}));
        const int n = group.value;
        TraceLine(Format("Starting the group %d in file %d", n, s.file));
        StartGroup(s, s.file, n);
        return;
    }
    if (EqualsIgnoringCase(name, "GetGroupValue") || EqualsIgnoringCase(name, "SetGroupValue") ||
        EqualsIgnoringCase(name, "GetGroupSize")) {
        AccessGroup(s, s.file, name, args);
        return;
    }
    // Anything else is a command of the RTF, Draw or PDF list, or unknown.
    if (!RecordCommand(s, name, args)) Fault(s, Say(Reason::kUnknownFunction));
}

bool ZELtulkki::AccessGroup(RunState& s, int target, std::string_view method, const std::string& args) {
    const CalcCmdsCSV& targetFile = File(target);
    auto& parts = s.parts;
    const int n = SplitScriptArguments(';', args, 10, parts, false);
    // Group and row of GetGroupValue and SetGroupValue; false (the line named) when they do not
    // evaluate or name no line of the target file.
    int group = 0, row = 0;
    auto line = [&]() {
        const LineNumber g = EvalLineNumber(s.evaluator, parts[1]);
        LineNumber r;
        if (g.code == ZEL_Kaava::kValue) r = EvalLineNumber(s.evaluator, parts[2]);
        if (r.code != ZEL_Kaava::kValue) {
            Fault(s, Say(Reason::kArgumentsDoNotEvaluate));
            return false;
        }
        if (!g.fits || !r.fits || r.value < 1 || r.value > targetFile.LineCount(g.value)) {
            Fault(s, Say(Reason::kGroupHasNoRow, {g.shown, r.shown}));
            return false;
        }
        group = g.value;
        row = r.value;
        return true;
    };
    const bool get = EqualsIgnoringCase(method, "GetGroupValue");
    const bool set = EqualsIgnoringCase(method, "SetGroupValue");
    const bool size = EqualsIgnoringCase(method, "GetGroupSize");
    if (!get && !set && !size) return false;
    if (n != (size ? 2 : 3)) return WrongArgumentCount(s);
    if (get) {
        if (!line()) return true;
        std::string value = targetFile.Line(group, row);
        const std::string& name = parts[0];
        const int existing = FindParam(variables, s.file, name);
        int type = !value.empty() && value[0] == '"' ? kVariableString : kVariableDouble;
        if (existing >= 0) {
            type = variables.Type(existing);
            if (type == kVariableString && (value.empty() || value[0] != '"')) EncloseIn(value, '"');
        }
        SetParam(variables, s.file, name, value, type);
        const int stored = FindParam(variables, s.file, name);
        std::string visible;
        FormatParam(variables, stored, -9, visible);
        s.evaluator.SetVariable(name, visible);
        TraceLine("Parameter changed: " + name + " = " + std::string(variables.ValueText(stored)));
        return true;
    }
    if (set) {
        if (!line()) return true;
        files[static_cast<std::size_t>(target)]->ReplaceLine(group, row, parts[0].c_str());
        TraceLine(Format("Group %d row %d changed to ", group, row) + parts[0]);
        return true;
    }
    const LineNumber sized = EvalLineNumber(s.evaluator, parts[1]);
    if (sized.code != ZEL_Kaava::kValue) {
        Fault(s, Say(Reason::kArgumentsDoNotEvaluate));
        return true;
    }
    // A number beyond the groups names none: its size is that of a missing group.
    const std::string count = std::to_string(sized.fits ? targetFile.LineCount(sized.value) : 0);
    const std::string& name = parts[0];
    row = FindParam(variables, s.file, name);
    if (row < 0) {
        SetParam(variables, s.file, name, count, kVariableInteger);
    } else if (variables.Type(row) != kVariableString) {
        SetParam(variables, s.file, name, count, variables.Type(row));
    }
    row = FindParam(variables, s.file, name);
    std::string stored;
    FormatParam(variables, row, -9, stored);
    s.evaluator.SetVariable(name, stored);
    TraceLine("Parameter changed: " + name + " = " + std::string(variables.ValueText(row)));
    return true;
}

std::string_view ZELtulkki::AssignVariable(RunState& s, int owner, const std::string& name,
                                      const std::string& evaluatorName, double value,
                                      const std::string& resultText) {
    int row = FindParam(variables, owner, name);
    std::string& visible = s.visible;
    visible.clear();
    if (row < 0) {
        if (!resultText.empty() && resultText[0] == '"')
            row = SetParam(variables, owner, name, resultText, kVariableString);
        else
            row = SetParam(variables, owner, name, ZEL_Kaava::FormatNumber(value), kVariableDouble);
        FormatParam(variables, row, -9, visible);
        s.evaluator.DefineVariable(evaluatorName, visible);
        return variables.ValueText(row);
    }
    const int type = variables.Type(row);
    if (type == kVariableString)
        row = SetParam(variables, owner, name, resultText, type);
    else if (type == kVariableInteger)
        row = SetParam(variables, owner, name, ZEL_Kaava::FormatFixed(std::floor(value + 0.5), 0), type);
    else
        row = SetParam(variables, owner, name, ZEL_Kaava::FormatNumber(value), type);
    FormatParam(variables, row, -9, visible);
    s.evaluator.SetVariable(evaluatorName, visible);
    return variables.ValueText(row);
}

void ZELtulkki::ExecuteAssignment(RunState& s, int code, const std::string& line) {
    std::vector<std::string>& sides = s.parts;
    if (SplitScriptArguments('=', line, 10, sides, false) != 2)
        return Fault(s, Say(Reason::kExpressionDoesNotEvaluate));
    int result = 0;
    double value = 0.0;
    int owner = s.file;
    std::string name = sides[0];
    std::string evaluatorName = name;
    if (code == kLineMemberAssignment) {
        std::vector<std::string> names;
        if (SplitScriptArguments('.', sides[0], 10, names, false) != 2) return Fault(s, Say(Reason::kUnknownVariable));
        owner = FindChildFile(s.file, names[0]);
        if (owner <= 0) return Fault(s, Say(Reason::kUnknownIncludedFile));
        name = names[1];
        evaluatorName = names[0] + "." + names[1];
        value = s.evaluator.EvalNumber(sides[1], &result, &s.texts);
        if (result != ZEL_Kaava::kValue) return Fault(s, Say(Reason::kExpressionDoesNotEvaluate));
        if (FindParam(variables, owner, name) < 0) return Fault(s, Say(Reason::kUnknownVariable));
    } else {
        value = s.evaluator.EvalNumber(sides[1], &result, &s.texts);
        if (result != ZEL_Kaava::kValue) return Fault(s, Say(Reason::kExpressionDoesNotEvaluate));
    }
    static const std::string kNoText;
    const std::string& resultText = s.texts.empty() ? kNoText : s.texts[0];
    const std::string_view stored = AssignVariable(s, owner, name, evaluatorName, value, resultText);
    if (traceOn == 1) {
        std::string traced = "Parameter changed: ";
        traced.append(evaluatorName).append(" = ").append(stored);
        TraceLine(traced);
    }
}
