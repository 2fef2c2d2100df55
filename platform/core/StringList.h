#pragma once
// An ordered list of 8-bit (Windows-1252) text lines, the programs' general line container:
// sectioned files, language files and the scrambler keep their lines here.
//
// Usage:
//   platform::StringList lines;
//   if (!lines.LoadFromFile("C:\\data\\lang001.dat")) { /* missing, unreadable or too large */ }
//   lines.Add("text"); lines.Insert(0, "first"); lines.Put(1, "x"); lines.Delete(0);
//   for (int i = 0; i < lines.Count(); ++i) use(lines.Get(i));
//   lines.SaveToFile(path);   // lines end in LF
//
// Duplicates are kept and the order is the order of insertion (never sorted). Reading accepts LF,
// CRLF and CR line ends; a final line end makes no extra empty line. Paths are Windows-1252 texts
// whose separators may be '\' or '/' (see Paths.h). Indexes out of range are ignored: Get answers an
// empty text, Put, Insert and Delete change nothing and answer false.

#include "platform/core/SafeFile.h"

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class StringList {
  public:
    // Files larger than this are refused by LoadFromFile, so a damaged or hostile file cannot make
    // the program allocate without bound.
    static constexpr std::size_t kMaxFileBytes = 32u * 1024u * 1024u;
    static constexpr std::size_t kMaxLines = 2000000;
    // The same, for naming a refused file by its size (ReadFailureMessage).
    static constexpr ReadLimits kReadLimits{kMaxFileBytes, kMaxLines};

    StringList() = default;
    explicit StringList(std::vector<std::string> lines);

    int Count() const { return static_cast<int>(lines_.size()); }
    // The line at index, or an empty text when the index is out of range.
    const std::string& Get(int index) const;
    const std::string& operator[](int index) const { return Get(index); }
    bool Put(int index, std::string_view text);
    void Add(std::string_view text);
    // index may equal Count() (append).
    bool Insert(int index, std::string_view text);
    bool Delete(int index);
    void Clear() { lines_.clear(); }
    void Assign(const StringList& other) { lines_ = other.lines_; }

    // Replaces the lines by those of the file. false (and the list unchanged) when the file cannot
    // be opened or read, is larger than maxBytes or has more than maxLines lines.
    bool LoadFromFile(std::string_view path, std::size_t maxBytes = kMaxFileBytes,
                      std::size_t maxLines = kMaxLines);
    // The number of lines a text holds as LoadFromFile and SetText count them (LF, CRLF or CR; a
    // final line end makes no extra line), without making them.
    static std::size_t LineCount(std::string_view text);
    // Replaces the lines by the lines of a text held in memory (LF, CRLF or CR line ends).
    void SetText(std::string_view text);
    // Writes every line followed by LF, replacing the file. false when it cannot be written.
    bool SaveToFile(std::string_view path) const;
    // All lines, each followed by LF.
    std::string Text() const;

    const std::vector<std::string>& Lines() const { return lines_; }
    std::vector<std::string>& Lines() { return lines_; }

    bool operator==(const StringList& other) const = default;

  private:
    std::vector<std::string> lines_;
};

}  // namespace platform
