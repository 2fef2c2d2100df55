// Loading of the command files: the file table, includes, declarations, visible variables and
// the resolution of the file names that scripts give.

#include "sivuri/script/ZELtulkki.h"

#include "common/TextRoutines.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/StringList.h"
#include "platform/core/TextFile.h"
#include "sivuri/script/EnglishReasons.h"
#include "sivuri/script/ScriptText.h"

#include <cctype>
#include <cmath>
#include <filesystem>
#include <system_error>

// Registers trace section 101 and fills the table with kTableGrowth empty files, so that slots 0
// to 9 exist before any load and File and AddFile can index them.
ZELtulkki::ZELtulkki(std::string_view name) : programName(name) {
    trace.AddSection(kTraceSection);
    for (int i = 0; i < kTableGrowth; ++i) files.push_back(std::make_unique<CalcCmdsCSV>());
    ClearCommandLists();
}

ZELtulkki::~ZELtulkki() = default;

void ZELtulkki::ClearCommandLists() {
    drawCommands.Clear();
    rtfCommands.Clear();
    pdfCommands.Clear();
}

const CalcCmdsCSV& ZELtulkki::File(int index) const {
    // An index must lie below both fileCount and the table's size; anything else gets the shared
    // emptyFile_, so callers always receive a usable reference.
    if (index < 0 || index >= fileCount || index >= static_cast<int>(files.size())) return emptyFile_;
    return *files[static_cast<std::size_t>(index)];
}

int ZELtulkki::AddFile(int index, int parentIndex, const char* path, const char* includeName) {
    if (index < 0) return -1;
    // The table grows in steps of kTableGrowth until the index fits: index 23 with 10 slots grows
    // it to 20, then 30. Slots between fileCount and the index stay empty objects.
    while (index >= static_cast<int>(files.size()))
        for (int i = 0; i < kTableGrowth; ++i) files.push_back(std::make_unique<CalcCmdsCSV>());
    // A fresh object, so that a file that fails to load leaves nothing of an earlier one.
    auto file = std::make_unique<CalcCmdsCSV>();
    // The load result is returned as it is, but the file takes its slot, index and parent whether
    // or not it loaded, so the include tree stays whole.
    const int result = file->Load(path, includeName);
    file->ownIndex = index;
    file->parentIndex = parentIndex;
    files[static_cast<std::size_t>(index)] = std::move(file);
    // fileCount only rises. LoadMainFile resets it to 0 first, so loading file 0 gives 1.
    if (index >= fileCount) fileCount = index + 1;
    return result;
}

namespace {
// A path in a form that two names of the same file share.
std::filesystem::path Canonical(const std::string& path) {
    // weakly_canonical resolves the existing part of the path. If it fails, the lexically
    // normalised native path is compared instead.
    std::error_code ec;
    std::filesystem::path p = std::filesystem::weakly_canonical(platform::NativePath(path), ec);
    if (ec) return platform::NativePath(path).lexically_normal();
    return p;
}
}  // namespace

bool ZELtulkki::InIncludeChain(int fileIndex, const std::string& path) const {
    const std::filesystem::path wanted = Canonical(path);
    int f = fileIndex;
    // Walks from the file up through its parents. The step bound stops a parent cycle, and the
    // stop at 0 is needed because the main file is its own parent (AddFile(0, 0, ...)).
    for (int steps = 0; steps <= fileCount && f >= 0 && f < fileCount; ++steps) {
        const CalcCmdsCSV& file = *files[static_cast<std::size_t>(f)];
        if (Canonical(file.fileName) == wanted) return true;
        if (f == 0) break;
        f = file.parentIndex;
    }
    return false;
}

void ZELtulkki::LoadFault(int file, int group, int row, const Said& what, std::string_view line) {
    loadFaults_.push_back(FaultText(Where(file, group, row), what, line));
}

int ZELtulkki::LoadMainFile(const char* path) {
    if (!path) return -1;
    // Resetting the count makes the files of an earlier load unreachable through File and the
    // include scan; their objects stay in the table until overwritten.
    fileCount = 0;
    loadFaults_.clear();
    const int result = AddFile(0, 0, path, "MAIN");
    // Set after the load and even when it fails; ResolvePath with kMainFileFolder reads it, so
    // every include below is looked for next to this file.
    mainFilePath = path;
    std::vector<std::string> parts;
    // Breadth-first: the includes of file 0 in line order, then those of file 1, and so on.
    for (int i = 0; i < fileCount; ++i) {
        const CalcCmdsCSV& file = *files[static_cast<std::size_t>(i)];
        const int group = file.GetParamInt(CalcCmdsCSV::kIncludeParameter);
        const int lines = file.LineCount(group);
        for (int l = 1; l <= lines; ++l) {
            // Only lines that split into exactly two parts, path and include name, are includes;
            // other lines are passed over without a fault.
            if (SplitScriptArguments(';', file.Line(group, l), 10, parts, false) != 2) continue;
            // A longer name than a file's include name holds would be kept cut, and no line could
            // call the file by the name it was given: the include is named and not loaded.
            if (parts[1].size() > CalcCmdsCSV::kMaxIncludeName) {
                LoadFault(i, group, l,
                          Say(Reason::kIncludeNameTooLong,
                              {std::to_string(parts[1].size()), std::to_string(CalcCmdsCSV::kMaxIncludeName)}),
                          file.Line(group, l));
                continue;
            }
            std::string includePath = parts[0];
            // A relative include is resolved against the main file's folder at every nesting
            // depth. With kResolveFoundOnly a file not found there keeps the name as written.
            if (!IsAbsoluteName(includePath))
                ResolvePath(includePath, kMainFileFolder, kResolveFoundOnly);
            // An include that cannot be loaded is named where it is declared, with the reason; the
            // lines that use it are named again when they run.
            if (!platform::FileExists(includePath)) {
                std::string named = parts[0];
                // For the message the name is always joined to the main folder, so the fault shows
                // the full path looked at. The reason for the unresolved name is used when that
                // path gives none.
                if (!IsAbsoluteName(named)) ResolvePath(named, kMainFileFolder, kResolveAlways);
                std::string reason = platform::ReadFailureReason(named);
                if (reason.empty()) reason = platform::ReadFailureReason(includePath);
                LoadFault(i, group, l, Say(Reason::kIncludeUnreadableWhy, {named, InEnglish(reason)}), file.Line(group, l));
                continue;
            }
            // A file that includes itself, directly or through others, is not loaded again, and
            // the table stays bounded whatever the includes say; either is named where it is declared.
            if (InIncludeChain(i, includePath)) {
                LoadFault(i, group, l, Say(Reason::kIncludesItself, {includePath}), file.Line(group, l));
                continue;
            }
            if (fileCount >= kMaxFiles) {
                LoadFault(i, group, l, Say(Reason::kTooManyFiles, {includePath, std::to_string(kMaxFiles)}),
                          file.Line(group, l));
                continue;
            }
            // An empty or unreadable file still takes its place in the table (as an empty file),
            // so that the lines using it behave as before; it is named all the same.
            const std::string reason = platform::ReadFailureReason(includePath);
            // file.ownIndex equals i here, so the new file's parent is the file being scanned.
            const int loaded = AddFile(fileCount, file.ownIndex, includePath.c_str(), parts[1].c_str());
            const std::string why = !reason.empty()              ? InEnglish(reason)
                                    : File(fileCount - 1).binary ? Say(Reason::kNotATextFile).Text()
                                    : loaded != 0                ? TooLargeReason(includePath, true)
                                                                 : "";
            if (!why.empty() || loaded != 0)
                LoadFault(i, group, l,
                          why.empty() ? Say(Reason::kIncludeUnreadable, {includePath})
                                      : Say(Reason::kIncludeUnreadableWhy, {includePath, why}),
                          file.Line(group, l));
        }
    }
    // Characters the files lacked are named after all include faults, file by file in table order.
    for (int i = 0; i < fileCount; ++i)
        for (const CalcCmdsCSV::LostLine& lost : files[static_cast<std::size_t>(i)]->lostCharacters)
            LoadFault(i, lost.group, lost.row, Say(Reason::kCharactersLacking), lost.line);
    // -1 empties the variables first, so declarations of an earlier load do not survive.
    CollectDeclarations(-1);
    return result;
}

int ZELtulkki::ParseDeclaration(std::string_view line, std::string* name, std::string* value,
                                int* integer, double* number) {
    std::string s(line);
    TrimText(s);
    // The words are written in lower case, so the keyword matches in any case ("INT x=1"). The
    // minimum lengths leave room for the word plus at least "a=1": 4+3=7 for int, 7+3=10 for
    // double and string.
    auto begins = [&s](std::string_view word) {
        if (s.size() < word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i)
            if (std::tolower(static_cast<unsigned char>(s[i])) != word[i]) return false;
        return true;
    };
    int type = 0;
    std::size_t wordLength = 0;
    if (begins("int ") && s.size() >= 7) {
        type = kVariableInteger;
        wordLength = 4;
    } else if (begins("double ") && s.size() >= 10) {
        type = kVariableDouble;
        wordLength = 7;
    } else if (begins("string ") && s.size() >= 10) {
        type = kVariableString;
        wordLength = 7;
    }
    if (type == 0) return 0;
    const std::string rest = s.substr(wordLength);
    if (rest.find('=') == std::string::npos) return 0;
    static const std::vector<int> kTwoTexts = {2, kFieldText, kFieldText};
    std::vector<std::string> parts;
    if (SplitTypedFields('=', rest, kTwoTexts, &parts, nullptr, nullptr, 2) != 0 || parts.size() < 2)
        return 0;
    TrimText(parts[0]);
    TrimText(parts[1]);
    // Both the name and the value must be non-empty after trimming; "int x = " is not a
    // declaration.
    if (parts[0].empty() || parts[1].empty()) return 0;
    // The value is read as a number for every type, strings included. An int takes its floor:
    // "2.7" gives 2 and "-2.5" gives -3. A floor of magnitude 2147483647 or more gives 0.
    const double v = ZEL_Kaava::ReadNumber(parts[1]);
    if (type == kVariableInteger && integer) {
        const double f = std::floor(v);
        *integer = std::fabs(f) < 2147483647.0 ? static_cast<int>(f) : 0;
    }
    if (type != kVariableString && number) *number = v;
    if (name) *name = parts[0];
    if (value) *value = parts[1];
    return type;
}

void ZELtulkki::CollectDeclarations(int fileIndex) {
    if (fileIndex == -1) variables.Clear();
    std::string name, value;
    for (int i = 0; i < fileCount; ++i) {
        const CalcCmdsCSV& file = *files[static_cast<std::size_t>(i)];
        // With a file index, only that file's declarations are added onto the variables already
        // there.
        if (fileIndex != -1 && file.ownIndex != fileIndex) continue;
        const int group = file.GetParamInt(CalcCmdsCSV::kDeclarationParameter);
        const int lines = file.LineCount(group);
        for (int l = 1; l <= lines; ++l) {
            const int type = ParseDeclaration(file.Line(group, l), &name, &value, nullptr, nullptr);
            if (type > 0) SetParam(variables, file.ownIndex, name, value, type);
        }
    }
}

int ZELtulkki::FindChildFile(int parentIndex, std::string_view includeName) const {
    for (int i = 0; i < fileCount; ++i) {
        const CalcCmdsCSV& file = *files[static_cast<std::size_t>(i)];
        // Linear, in table order; the first match wins when two includes of one parent share a
        // name.
        if (file.parentIndex == parentIndex && file.includeName == includeName) return i;
    }
    return -1;
}

void ZELtulkki::LoadVariablesIntoEvaluator(int fileIndex, ZEL_Kaava& evaluator) const {
    evaluator.ClearVariables();
    if (fileIndex < 0) return;
    std::string value;
    // The variables are visited in their stored order. DefineVariable refuses a name already
    // defined, so the first of two equal names keeps its value.
    for (int r = 0; r < variables.count; ++r) {
        const int owner = variables.Owner(r);
        value.clear();
        FormatParam(variables, r, -9, value);
        if (owner == fileIndex) {
            evaluator.DefineVariable(variables.Name(r), value);
        } else if (owner >= 1 && owner < fileCount &&
                   files[static_cast<std::size_t>(owner)]->parentIndex == fileIndex) {
            const std::string qualified =
                files[static_cast<std::size_t>(owner)]->includeName + "." + std::string(variables.Name(r));
            evaluator.DefineVariable(qualified, value);
        }
    }
}

namespace {
// A count in groups of three digits, as a Finnish reader writes it ("2 000 000") or an English one
// ("2,000,000").
std::string Grouped(std::uintmax_t n, char separator) {
    std::string digits = std::to_string(n);
    // Inserts from the right: "2000000" becomes "2000 000" at position 4, then "2 000 000" at
    // position 1.
    for (std::size_t at = digits.size(); at > 3; at -= 3) digits.insert(at - 3, 1, separator);
    return digits;
}
}  // namespace

std::string ZELtulkki::TooLargeReason(const std::string& path, bool english) {
    std::error_code ec;
    // A size that cannot be read gives an empty reason, as for a file within limits.
    const std::uintmax_t bytes = std::filesystem::file_size(platform::NativePath(path), ec);
    constexpr std::uintmax_t kLimit = platform::StringList::kMaxFileBytes;
    if (ec) return std::string();
    if (bytes > kLimit) {
        constexpr std::uintmax_t kMb = 1024 * 1024;
        // Megabytes are rounded up, so a file of 40.1 MB is reported as 41.
        const std::string size = std::to_string((bytes + kMb - 1) / kMb), limit = std::to_string(kLimit / kMb);
        if (english) return Say(Reason::kFileTooManyMegabytes, {size, limit}).Text();
        return "Tiedosto on liian suuri (" + size + " MB): suurin luettava on " + limit + " MB.";
    }
    // Within the bytes, a file of short lines may still hold more lines than a command file may.
    std::string text;
    // Reads the whole file, within the byte limit, only to count its lines; a failed read also
    // gives an empty reason.
    if (!platform::ReadTextFile(path, text, kLimit)) return std::string();
    const std::size_t lines = platform::StringList::LineCount(text);
    if (lines <= platform::StringList::kMaxLines) return std::string();
    if (english)
        return Say(Reason::kFileTooManyLines, {Grouped(lines, ','), Grouped(platform::StringList::kMaxLines, ',')}).Text();
    return "Tiedosto on liian suuri (" + Grouped(lines, ' ') + " riviä): suurin luettava on " +
           Grouped(platform::StringList::kMaxLines, ' ') + " riviä.";
}

bool ZELtulkki::IsAbsoluteName(std::string_view fileName) {
    // A drive letter followed by ':' counts as absolute even without a separator after it
    // ("C:pic.png").
    return (fileName.size() > 1 && fileName[1] == ':') ||
           (!fileName.empty() && platform::IsSeparator(fileName[0]));
}

int ZELtulkki::ResolvePath(std::string& fileName, int where, int mode) const {
    // kProgramFolder and kSubFolder both start from the program path's folder; kSubFolder adds
    // subFolder to it. Example: main file "/opt/x/printout.dat" with "pic.png" gives
    // "/opt/x/pic.png".
    const std::string& base = where == kMainFileFolder ? mainFilePath : programName;
    if (fileName.size() <= 3) return 0;
    const std::size_t cut = base.find_last_of("\\/");
    // A base without a separator has no folder to join to, so the name is left alone and 0 is
    // returned.
    if (cut == std::string::npos) return 0;
    std::string folder = base.substr(0, cut);
    if (where == kSubFolder) folder = platform::JoinPath(folder, subFolder);
    const std::string path = platform::JoinPath(folder, fileName);
    const int exists = platform::FileExists(path) ? 1 : 0;
    if (exists || mode == kResolveAlways) fileName = path;
    return exists;
}
