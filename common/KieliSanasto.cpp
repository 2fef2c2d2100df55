/*
 * Reads two sectioned language files into line lists and answers texts by section and 1-based
 * line. Load and the text loaders pass the lines through Take, which unscrambles them when needed,
 * replaces the stored lines and rebuilds the index with BuildIndex. Each index entry records a
 * header's line position, its number and how many lines follow it before the next header. Text,
 * LineCount and HasSection and their second-file variants only read the lines and index. With
 * nothing loaded they give "NO TEXT", 0 and 0.
 */
#include "common/KieliSanasto.h"

#include "common/CSVTiedosto.h"
#include "common/DataFile.h"
#include "common/ProgramProfile.h"
#include "common/ZELkryptaus.h"
#include "platform/core/TextFile.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <climits>

KieliSanasto::KieliSanasto() = default;

KieliSanasto::~KieliSanasto() = default;

int KieliSanasto::Load(platform::StringList& lines, Index& index, const char* path) {
    platform::StringList loaded;
    // Reading into a local list first means a failed read leaves the previous lines and index
    // untouched.
    if (!path || !loaded.LoadFromFile(path)) return -1;
    Take(std::move(loaded), lines, index);
    return 0;
}

// Takes the lines of a file as read, unscrambled when scrambled, and indexes them.
void KieliSanasto::Take(platform::StringList loaded, platform::StringList& lines, Index& index) {
    if (ZELkryptaus::IsScrambled(loaded)) {
        platform::StringList plain;
        // Which unscrambling to use follows the running program's profile, not the file itself.
        if (CurrentProfile().scrambleForm == ScrambleForm::Fixed)
            ZELkryptaus::UnscrambleFixed(loaded, plain);
        else
            ZELkryptaus().Unscramble(loaded, plain);
        loaded = std::move(plain);
    }
    lines = std::move(loaded);
    BuildIndex(lines, index);
}

void KieliSanasto::LoadMainText(std::string_view text) {
    Take(platform::StringList(platform::SplitLines(text)), mainLines, mainIndex_);
}

void KieliSanasto::LoadSecondText(std::string_view text) {
    Take(platform::StringList(platform::SplitLines(text)), secondLines, secondIndex_);
}

int KieliSanasto::LoadMain(const char* path) { return Load(mainLines, mainIndex_, path); }

int KieliSanasto::LoadSecond(const char* path) { return Load(secondLines, secondIndex_, path); }

void KieliSanasto::BuildIndex(const platform::StringList& lines, Index& index) {
    index.clear();
    for (int i = 0; i < lines.Count(); ++i) {
        const std::string& line = lines.Get(i);
        if (CSVTiedosto::IsHeader(line)) {
            // The header's number is clamped into int range before the cast, so an overlong number
            // cannot overflow.
            const long n =
                platform::ParseLeadingInt(std::string_view(line).substr(CSVTiedosto::kHeaderPrefix.size()));
            index.push_back({i, static_cast<int>(std::clamp<long>(n, INT_MIN, INT_MAX)), 0});
        } else if (!index.empty()) {
            ++index.back().lineCount;
        }
    }
}

const char* KieliSanasto::TextOf(const platform::StringList& lines, const Index& index, int section, int line,
                                 std::string* out) {
    long long pos = -1;
    if (section > 0) {
        if (line < 1) return kNoText;
        // The search runs from the last header back, so a later section with the same number wins.
        // If that section is shorter than `line`, an earlier one with enough lines answers
        // instead.
        for (auto it = index.rbegin(); it != index.rend(); ++it) {
            if (it->number == section && it->lineCount >= line) {
                pos = static_cast<long long>(it->lineIndex) + line;
                break;
            }
        }
    } else {
        pos = static_cast<long long>(line) - 1;
    }
    if (pos < 0 || pos >= lines.Count()) return kNoText;
    const std::string& text = lines.Get(static_cast<int>(pos));
    if (out) *out = text;
    return text.c_str();
}

int KieliSanasto::LineCountOf(const Index& index, int section) {
    // As in TextOf, the latest header with this number decides the count.
    for (auto it = index.rbegin(); it != index.rend(); ++it)
        if (it->number == section) return it->lineCount;
    return 0;
}

int KieliSanasto::HasSectionOf(const Index& index, int section) {
    for (const Header& h : index)
        if (h.number == section) return 1;
    return 0;
}

const char* KieliSanasto::Text(int section, int line, std::string* out) const {
    return TextOf(mainLines, mainIndex_, section, line, out);
}

const char* KieliSanasto::Text2(int section, int line, std::string* out) const {
    return TextOf(secondLines, secondIndex_, section, line, out);
}

int KieliSanasto::LineCount(int section) const { return LineCountOf(mainIndex_, section); }

int KieliSanasto::LineCount2(int section) const { return LineCountOf(secondIndex_, section); }

int KieliSanasto::HasSection(int section) const { return HasSectionOf(mainIndex_, section); }

int KieliSanasto::HasSection2(int section) const { return HasSectionOf(secondIndex_, section); }

std::string KieliSanasto::MissingSection(std::span<const Section> sections, bool second) const {
    const Index& index = second ? secondIndex_ : mainIndex_;
    // Sections are checked in list order, and only the first one that is missing or short is
    // reported.
    for (const Section& s : sections) {
        const int lines = LineCountOf(index, s.number);
        if (lines == 0) return MissingSectionText(s.number);
        if (lines < s.lines)
            return "Tiedoston osassa [ ==== " + std::to_string(s.number) + " ==== ] on " + std::to_string(lines) +
                   " riviä, pitää olla vähintään " + std::to_string(s.lines) + "; tiedosto voi päättyä kesken.";
    }
    return "";
}
