#include "common/ZELvektori.h"

#include "common/TextRoutines.h"
#include "common/ValueRule.h"
#include "platform/core/Numbers.h"
#include "platform/core/TextFile.h"

#include <cmath>

namespace {

// Longest line ReadFile keeps; the rest of a longer line is skipped, so a damaged file cannot make
// one row text grow without bound.
constexpr std::size_t kMaxVectorRowLine = 64 * 1024;

}  // namespace

ZELvektori::ZELvektori(int capacity_, int growth_) : RecordTable(capacity_, growth_) {}

ZELvektori::~ZELvektori() = default;

int ZELvektori::SetLayout(int texts, int integers, int doubles) {
    SetCounts(texts, integers, doubles);
    SetLineTypes(nullptr);
    return 0;
}

void ZELvektori::SetLineTypes(const int* list) { AssignLineTypes(list, {kFieldText, kFieldDouble, kFieldInt}); }

void ZELvektori::SetLineTypes(const std::vector<int>& list) { AssignLineTypes(list); }

int ZELvektori::ReadFile(const char* path, int clearFirst) {
    SetLineTypes(nullptr);
    if (clearFirst != 0) Clear();
    platform::LineReader reader;
    if (!path || !reader.Open(path)) return -1;
    reader.SetMaxLine(kMaxVectorRowLine);
    fileName = path;

    std::string line;
    for (int taken = 0; taken < kMaxFileLines; ++taken) {
        if (!reader.Next(line)) break;
        // A heading line in '[' is replaced by the line after it (once).
        if (!line.empty() && line[0] == '[' && !reader.Next(line)) break;
        if (const int r = AddFileLine(line); r < 0) return r;
    }
    return reader.Failed() ? -1 : 0;
}

int ZELvektori::ReadText(std::string_view text, const std::string& path, int clearFirst) {
    SetLineTypes(nullptr);
    if (clearFirst != 0) Clear();
    fileName = path;
    const std::vector<std::string> lines = platform::SplitLines(text);
    std::size_t at = 0;
    for (int taken = 0; taken < kMaxFileLines && at < lines.size(); ++taken) {
        std::string line = lines[at++].substr(0, kMaxVectorRowLine);
        if (!line.empty() && line[0] == '[') {
            if (at >= lines.size()) break;
            line = lines[at++].substr(0, kMaxVectorRowLine);
        }
        if (const int r = AddFileLine(line); r < 0) return r;
    }
    return 0;
}

int ZELvektori::AddFileLine(std::string& line) {
    std::vector<std::string> texts(static_cast<std::size_t>(textCount), "?");
    std::vector<double> doubles(static_cast<std::size_t>(doubleCount), 0.0);
    std::vector<int> integers(static_cast<std::size_t>(intCount), 0);
    // The line keeps its line end for the splitter: an empty line is a line with an empty first
    // field, not a line without fields.
    line.push_back('\n');
    const int r = SplitTypedFields(';', line, lineTypes, &texts, &doubles, &integers, 0);
    if (r < 0) return r;
    AddBuiltRow(RowFromFields(texts, doubles, integers));
    return 0;
}

int ZELvektori::AddFromLine(const char* line) {
    SetLineTypes(nullptr);
    std::vector<std::string> texts(static_cast<std::size_t>(textCount), "?");
    std::vector<double> doubles(static_cast<std::size_t>(doubleCount), 0.0);
    std::vector<int> integers(static_cast<std::size_t>(intCount), 0);
    const int r = SplitTypedFields(';', line ? line : "", lineTypes, &texts, &doubles, &integers, 0);
    if (r < 0) return r;
    return AddBuiltRow(RowFromFields(texts, doubles, integers));
}

int ZELvektori::FormatRow(int row, std::string* out, int precision) {
    const ZELalkio* r = Row(row);
    if (!r) return 0;
    std::string text;
    int length = 0;
    auto field = [&](const std::string& f) {
        text += f;
        text.push_back(';');
        length += static_cast<int>(f.size()) + 2;
    };
    for (int i = 0; i < r->TextCount(); ++i) {
        const char* t = r->Text(i);
        field(t ? std::string(t) : std::string("?"));
    }
    for (int i = 0; i < r->DoubleCount(); ++i) field(RowFileNumber(r->Double(i), precision));
    for (int i = 0; i < r->IntCount(); ++i) field(platform::FormatInt(r->Int(i)));
    if (!text.empty()) text.pop_back();
    if (out) *out = std::move(text);
    return length;
}
