#include "platform/core/TextFile.h"

#include "platform/core/Paths.h"

#include <cstdio>

namespace platform {
namespace {

std::FILE* OpenFile(std::string_view path, const char* mode) {
    if (path.empty()) return nullptr;
    return std::fopen(NativePath(path).c_str(), mode);
}

}  // namespace

bool ReadTextFile(std::string_view path, std::string& out, std::size_t maxBytes) {
    if (path.empty()) return false;
    return ReadFileBounded(NativePath(path), maxBytes, out) == 0;
}

int ReadFileBounded(const std::filesystem::path& path, std::size_t maxBytes, std::string& out) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    if (!f) return -1;
    std::string text;
    char buffer[65536];
    int result = 0;
    for (;;) {
        const std::size_t n = std::fread(buffer, 1, sizeof buffer, f);
        if (n > 0) {
            if (text.size() + n > maxBytes) {
                result = -3;
                break;
            }
            text.append(buffer, n);
        }
        if (n < sizeof buffer) {
            if (std::ferror(f)) result = -1;
            break;
        }
    }
    std::fclose(f);
    if (result == 0) out.swap(text);
    return result;
}

bool WriteTextFile(std::string_view path, std::string_view text) {
    std::FILE* f = OpenFile(path, "wb");
    if (!f) return false;
    bool ok = std::fwrite(text.data(), 1, text.size(), f) == text.size();
    if (std::fclose(f) != 0) ok = false;
    return ok;
}

std::vector<std::string> SplitLines(std::string_view text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    const std::size_t n = text.size();
    std::size_t i = 0;
    while (i < n) {
        const char c = text[i];
        if (c == '\n' || c == '\r') {
            lines.emplace_back(text.substr(start, i - start));
            if (c == '\r' && i + 1 < n && text[i + 1] == '\n') ++i;
            start = i + 1;
        }
        ++i;
    }
    if (start < n) lines.emplace_back(text.substr(start));
    return lines;
}

LineReader::~LineReader() { Close(); }

bool LineReader::Open(std::string_view path) {
    Close();
    file_ = OpenFile(path, "rb");
    return file_ != nullptr;
}

void LineReader::Close() {
    if (file_) std::fclose(file_);
    file_ = nullptr;
}

bool LineReader::Next(std::string& line) {
    line.clear();
    lastCut_ = false;
    if (!file_) return false;
    int c = std::getc(file_);
    if (c == EOF) return false;
    while (c != EOF) {
        if (c == '\n') break;
        if (c == '\r') {
            const int d = std::getc(file_);
            if (d != '\n' && d != EOF) std::ungetc(d, file_);
            break;
        }
        if (line.size() < maxLine_)
            line.push_back(static_cast<char>(c));
        else
            lastCut_ = true;
        c = std::getc(file_);
    }
    return true;
}

}  // namespace platform
