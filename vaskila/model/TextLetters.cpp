#include "vaskila/model/TextLetters.h"

#include "platform/core/Paths.h"
#include "platform/core/TextFile.h"
#include "platform/core/cp1252.h"

#include <cstdio>

namespace {

// The length of the UTF-8 sequence a lead byte begins; 0 for a byte that begins none.
std::size_t SequenceLength(unsigned char lead) {
    if (lead < 0x80) return 1;
    if (lead >= 0xC2 && lead <= 0xDF) return 2;
    if (lead >= 0xE0 && lead <= 0xEF) return 3;
    if (lead >= 0xF0 && lead <= 0xF4) return 4;
    return 0;
}

}  // namespace

void Utf8Letters::Add(std::string_view piece) {
    if (!valid_ || piece.empty()) return;
    std::string text = carry_ + std::string(piece);
    carry_.clear();
    if (!started_) {
        // The mark alone is not yet known for one until its three bytes are there.
        if (text.size() < kUtf8Mark.size() && kUtf8Mark.substr(0, text.size()) == text) {
            carry_ = text;
            return;
        }
        started_ = true;
        if (text.compare(0, kUtf8Mark.size(), kUtf8Mark) == 0) text.erase(0, kUtf8Mark.size());
    }
    // A sequence cut at the piece's end waits for the next piece.
    std::size_t cut = text.size();
    for (std::size_t back = 1; back <= 3 && back <= text.size(); ++back) {
        const unsigned char c = static_cast<unsigned char>(text[text.size() - back]);
        if (c < 0x80) break;
        if (c >= 0xC0) {
            if (SequenceLength(c) > back) cut = text.size() - back;
            break;
        }
    }
    const std::string_view whole(text.data(), cut);
    for (char c : whole)
        if (static_cast<unsigned char>(c) >= 0x80) beyondAscii_ = true;
    if (!platform::IsUtf8(whole)) valid_ = false;
    carry_ = text.substr(cut);
}

bool FileHoldsUtf8Letters(const std::string& path) {
    std::FILE* file = platform::OpenRegularFileStream(platform::NativePath(path));
    if (!file) return false;
    Utf8Letters scan;
    char block[65536];
    std::size_t n = 0;
    while ((n = std::fread(block, 1, sizeof block, file)) > 0) scan.Add(std::string_view(block, n));
    std::fclose(file);
    return scan.Found();
}

void DropUtf8Mark(std::string_view& text) {
    if (text.substr(0, kUtf8Mark.size()) == kUtf8Mark) text.remove_prefix(kUtf8Mark.size());
}

void DropUtf8Mark(std::string& text) {
    if (text.compare(0, kUtf8Mark.size(), kUtf8Mark) == 0) text.erase(0, kUtf8Mark.size());
}

std::string ProgramLetters(std::string_view line, bool utf8) {
    return utf8 ? platform::Utf8ToCp1252(line, platform::kNotInCodePage) : std::string(line);
}
