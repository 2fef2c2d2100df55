#include "common/CSVTiedosto.h"

#include "common/ZELkryptaus.h"
#include "platform/core/TextFile.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <climits>

namespace {

// The section number of a header line, read after the prefix as atol reads it, kept within int.
int HeaderNumber(const std::string& line) {
    const long n =
        platform::ParseLeadingInt(std::string_view(line).substr(CSVTiedosto::kHeaderPrefix.size()));
    return static_cast<int>(std::clamp<long>(n, INT_MIN, INT_MAX));
}

}  // namespace

CSVTiedosto::CSVTiedosto() {
    const ProgramProfile& p = CurrentProfile();
    commentRule = p.commentRule;
    stripComments = p.stripCommentsByDefault ? 1 : 0;
    sortedSections = p.sortedSections;
    scrambleForm = p.scrambleForm;
    writesScrambled = p.writesScrambled;
}

CSVTiedosto::~CSVTiedosto() = default;

std::string CSVTiedosto::HeaderLine(int number) {
    return std::string(kHeaderPrefix) + platform::FormatInt(number) + std::string(kHeaderSuffix);
}

bool CSVTiedosto::IsHeader(std::string_view line) {
    return line.compare(0, kHeaderPrefix.size(), kHeaderPrefix) == 0;
}

int CSVTiedosto::Load(const char* path) {
    platform::StringList loaded;
    if (!path || !loaded.LoadFromFile(path)) return -1;
    Take(std::move(loaded), path);
    return 0;
}

void CSVTiedosto::LoadText(std::string_view text, const std::string& path) {
    Take(platform::StringList(platform::SplitLines(text)), path);
}

void CSVTiedosto::Take(platform::StringList loaded, const std::string& path) {
    fileName = path;
    if (scrambleForm != ScrambleForm::None && ZELkryptaus::IsScrambled(loaded)) {
        platform::StringList plain;
        if (scrambleForm == ScrambleForm::Keyed)
            ZELkryptaus().Unscramble(loaded, plain);
        else
            ZELkryptaus::UnscrambleFixed(loaded, plain);
        lines = std::move(plain);
        scrambled = 1;
    } else {
        lines = std::move(loaded);
    }
    if (stripComments && commentRule != CommentRule::None) StripComments();
    IndexSections();
}

int CSVTiedosto::Save(const char* path) {
    if (path) fileName = path;
    if (fileName.size() <= 1) return 0;
    if (scrambled && writesScrambled && scrambleForm != ScrambleForm::None) {
        platform::StringList out;
        // A new scrambler: the file is written with version 1 and key 0.
        if (scrambleForm == ScrambleForm::Keyed)
            ZELkryptaus().Scramble(lines, out);
        else
            ZELkryptaus::ScrambleFixed(lines, out);
        return out.SaveToFile(fileName) ? 0 : -1;
    }
    return lines.SaveToFile(fileName) ? 0 : -1;
}

void CSVTiedosto::StripComments() {
    if (commentRule == CommentRule::None) return;
    auto& all = lines.Lines();
    std::vector<std::string> kept;
    kept.reserve(all.size());
    for (auto& line : all) {
        if (line.compare(0, 2, "//") == 0) continue;
        if (commentRule == CommentRule::FirstSlashes) {
            const std::size_t at = line.find("//");
            if (at != std::string::npos) line.resize(at);
        } else {
            const std::size_t at = line.find('/');
            if (at != std::string::npos && at + 1 < line.size() && line[at + 1] == '/') line.resize(at);
        }
        kept.push_back(std::move(line));
    }
    all = std::move(kept);
}

int CSVTiedosto::IndexSections() {
    headers_.clear();
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string& line = lines.Get(i);
        if (IsHeader(line)) {
            headers_.push_back({i, HeaderNumber(line), 0});
        } else if (!headers_.empty() && headers_.back().number >= 0) {
            ++headers_.back().lineCount;
        }
    }
    return 0;
}

int CSVTiedosto::FindHeader(int section) const {
    for (int i = static_cast<int>(headers_.size()) - 1; i >= 0; --i)
        if (headers_[static_cast<std::size_t>(i)].number == section) return i;
    return -1;
}

int CSVTiedosto::PositionOf(int section, int line) const {
    long long pos;
    if (section > 0) {
        const int h = FindHeader(section);
        if (h < 0) return -1;
        pos = static_cast<long long>(headers_[static_cast<std::size_t>(h)].lineIndex) + line;
    } else {
        pos = static_cast<long long>(line) - 1;
    }
    if (pos < 0 || pos >= lines.Count()) return -1;
    return static_cast<int>(pos);
}

const char* CSVTiedosto::Line(int section, int line, std::string* out) const {
    const int pos = PositionOf(section, line);
    if (pos < 0) return kNoText;
    const std::string& text = lines.Get(pos);
    if (out) *out = text;
    return text.c_str();
}

int CSVTiedosto::AppendLine(int section, const char* text) {
    if (!text) return 0;
    if (!HasSection(section)) AddSection(section);
    const int end = SectionEnd(section);
    if (end < 0 || end >= lines.Count())
        lines.Add(text);
    else
        lines.Insert(end, text);
    IndexSections();
    return 0;
}

int CSVTiedosto::HasSection(int section) const { return FindHeader(section) >= 0 ? 1 : 0; }

int CSVTiedosto::LineCount(int section) const {
    const int h = FindHeader(section);
    return h < 0 ? 0 : headers_[static_cast<std::size_t>(h)].lineCount;
}

int CSVTiedosto::Clear() {
    lines.Clear();
    headers_.clear();
    return 0;
}

int CSVTiedosto::AddSection(int number) {
    if (HasSection(number)) return -1;
    const std::string header = HeaderLine(number);
    int at = -1;
    if (sortedSections) {
        for (const Header& h : headers_) {
            if (h.number > number) {
                at = h.lineIndex;
                break;
            }
        }
    }
    if (at < 0)
        lines.Add(header);
    else
        lines.Insert(at, header);
    IndexSections();
    return 0;
}

int CSVTiedosto::SectionEnd(int section) const {
    const int h = FindHeader(section);
    if (h < 0) return -1;
    const int start = headers_[static_cast<std::size_t>(h)].lineIndex;
    if (start >= lines.Count()) return -1;
    for (int i = start + 1; i < lines.Count(); ++i)
        if (IsHeader(lines.Get(i))) return i;
    return lines.Count();
}

int CSVTiedosto::ReplaceLine(int section, int line, const char* text) {
    if (!text) return -1;
    const int pos = PositionOf(section, line);
    if (pos < 0) return -1;
    lines.Put(pos, text);
    return pos;
}

void CSVTiedosto::DeleteSection(int section, int withHeader) {
    const int h = FindHeader(section);
    if (h < 0) return;
    const Header header = headers_[static_cast<std::size_t>(h)];
    const int start = withHeader == 1 ? header.lineIndex : header.lineIndex + 1;
    int remove = header.lineCount + (withHeader == 1 ? 1 : 0);
    auto& all = lines.Lines();
    if (start < 0 || start > static_cast<int>(all.size())) return;
    remove = std::min(remove, static_cast<int>(all.size()) - start);
    all.erase(all.begin() + start, all.begin() + start + remove);
    IndexSections();
}

void CSVTiedosto::SetLines(const platform::StringList& list) {
    lines = list;
    fileName.clear();
    IndexSections();
}

int CSVTiedosto::GetLines(platform::StringList& list) const {
    list = lines;
    return 0;
}
