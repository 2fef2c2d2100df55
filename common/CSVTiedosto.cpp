#include "common/CSVTiedosto.h"

#include "common/ZELkryptaus.h"
#include "platform/core/TextFile.h"
#include "platform/core/Numbers.h"
#include "platform/core/TextFile.h"

#include <algorithm>
#include <climits>
#include <utility>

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
    refused.clear();
    platform::StringList loaded;
    if (!path || !loaded.LoadFromFile(path)) return -1;
    return Take(std::move(loaded), path);
}

int CSVTiedosto::LoadText(std::string_view text, const std::string& path) {
    refused.clear();
    return Take(platform::StringList(platform::SplitLines(text)), path);
}

std::string CSVTiedosto::NulLineText(int line, std::size_t at) {
    return "rivillä " + std::to_string(line) + " on NUL-merkki (merkki " + std::to_string(at + 1) + ")";
}

std::string CSVTiedosto::NotTextReason(const std::string& where) {
    return "Tiedosto ei ole tekstitiedosto: " + where + ".";
}

int CSVTiedosto::Take(platform::StringList loaded, const std::string& path) {
    // A NUL byte would end the line wherever it is read, shown or saved, so the rest of the line
    // would be lost without a word: a file holding one is no text file, and nothing of it is taken.
    for (int i = 0; i < loaded.Count(); ++i) {
        if (const std::size_t nul = loaded.Get(i).find('\0'); nul != std::string::npos) {
            refused = NulLineText(i + 1, nul);
            return kNulLine;
        }
    }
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
    return 0;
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
    indexedCount_ = lines.Count();
    stale_ = false;
    return 0;
}

bool CSVTiedosto::HeaderHolds(std::size_t h) const {
    if (h >= headers_.size()) return false;
    const Header& header = headers_[h];
    if (header.lineIndex < 0 || header.lineIndex >= lines.Count()) return false;
    const std::string& line = lines.Get(header.lineIndex);
    return IsHeader(line) && HeaderNumber(line) == header.number;
}

void CSVTiedosto::KeepIndexCurrent() {
    // The lines are public: a caller that changed them (or ReplaceLine that made or overwrote a
    // header) leaves the index behind, and it is rebuilt before an edit relies on it.
    bool current = !stale_ && lines.Count() == indexedCount_;
    if (current && !headers_.empty()) current = HeaderHolds(0) && HeaderHolds(headers_.size() - 1);
    if (!current) IndexSections();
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
    KeepIndexCurrent();
    if (!HasSection(section)) AddSection(section);
    int h = FindHeader(section);
    if (!HeaderHolds(static_cast<std::size_t>(h)) || !NextHeaderHolds(h)) {
        IndexSections();
        h = FindHeader(section);
    }
    // The section ends where the next header begins; only the headers after it move. Building a
    // file line by line thus costs the lines it adds, not the whole file again for each.
    const std::size_t next = static_cast<std::size_t>(h) + 1;
    const int end = next < headers_.size() ? headers_[next].lineIndex : lines.Count();
    if (end >= lines.Count())
        lines.Add(text);
    else
        lines.Insert(end, text);
    ++indexedCount_;
    if (IsHeader(text)) {
        // The text is a header of its own: the sections after it change.
        IndexSections();
        return 0;
    }
    Header& header = headers_[static_cast<std::size_t>(h)];
    if (header.number >= 0) ++header.lineCount;
    for (std::size_t k = next; k < headers_.size(); ++k) ++headers_[k].lineIndex;
    return 0;
}

bool CSVTiedosto::NextHeaderHolds(int h) const {
    const std::size_t next = static_cast<std::size_t>(h) + 1;
    return next >= headers_.size() || HeaderHolds(next);
}

int CSVTiedosto::HasSection(int section) const { return FindHeader(section) >= 0 ? 1 : 0; }

int CSVTiedosto::LineCount(int section) const {
    const int h = FindHeader(section);
    return h < 0 ? 0 : headers_[static_cast<std::size_t>(h)].lineCount;
}

int CSVTiedosto::Clear() {
    lines.Clear();
    headers_.clear();
    indexedCount_ = 0;
    stale_ = false;
    return 0;
}

int CSVTiedosto::AddSection(int number) {
    KeepIndexCurrent();
    if (HasSection(number)) return -1;
    const std::string header = HeaderLine(number);
    std::size_t at = headers_.size();
    if (sortedSections) {
        for (std::size_t k = 0; k < headers_.size(); ++k) {
            if (headers_[k].number > number) {
                at = k;
                break;
            }
        }
    }
    if (at == headers_.size()) {
        // At the end of the file: the lines before the new header stay where they are, and those of
        // the section that was last stay its own.
        lines.Add(header);
        headers_.push_back({lines.Count() - 1, number, 0});
    } else {
        const int lineIndex = headers_[at].lineIndex;
        lines.Insert(lineIndex, header);
        headers_.insert(headers_.begin() + static_cast<std::ptrdiff_t>(at), Header{lineIndex, number, 0});
        for (std::size_t k = at + 1; k < headers_.size(); ++k) ++headers_[k].lineIndex;
    }
    ++indexedCount_;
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
    // The index is not rebuilt here; a header made or overwritten is caught up by the next edit.
    if (IsHeader(lines.Get(pos)) || IsHeader(text)) stale_ = true;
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
