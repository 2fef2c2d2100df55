#pragma once
// The vocabulary of Vaskila and Kalvoneri: two language files in the sectioned form ("lang001.dat"
// screen texts, messages, defaults and names; "lang101.dat" printout texts), answered by section
// and 1-based line. A missing text reads "NO TEXT". Unlike CSVTiedosto, comment lines are ordinary
// lines, and every line after the first header counts for the latest header, whatever its number.
// A scrambled language file is read in the scrambled form of the running program (ProgramProfile.h).
//
// Usage:
//   KieliSanasto v;
//   if (v.LoadMain(JoinPath(folder, "lang001.dat").c_str()) != 0) { /* cannot be read */ }
//   std::string caption = v.Text(2001, 5);
//   if (v.HasSection(120)) ...;   int n = v.LineCount(31);
//   v.Text2(10, 1);               // the second (printout) file

#include "platform/core/StringList.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

class KieliSanasto {
  public:
    static constexpr const char* kNoText = "NO TEXT";

    KieliSanasto();
    ~KieliSanasto();
    KieliSanasto(const KieliSanasto&) = default;
    KieliSanasto& operator=(const KieliSanasto&) = default;

    // Loads the file (unscrambled when scrambled) and rebuilds its index; a second call replaces
    // the first file. Returns 0, or -1 when the file cannot be read (the old file then stays). [file]
    int LoadMain(const char* path);
    int LoadSecond(const char* path);  // [file]
    int LoadMain(const std::string& path) { return LoadMain(path.c_str()); }
    int LoadSecond(const std::string& path) { return LoadSecond(path.c_str()); }
    // The same on a file's text already read (and checked) by the caller.
    void LoadMainText(std::string_view text);
    void LoadSecondText(std::string_view text);

    // The text at (section, line), copied into *out when given; "NO TEXT" when there is none
    // (out untouched). Section 0 or below: absolute 1-based line. Valid until the file is reloaded.
    const char* Text(int section, int line, std::string* out = nullptr) const;
    const char* Text2(int section, int line, std::string* out = nullptr) const;
    int LineCount(int section) const;  // 0 when the section is missing
    int LineCount2(int section) const;
    int HasSection(int section) const;  // 1 or 0
    int HasSection2(int section) const;
    // A section a program reads and how many of its lines it reads.
    struct Section {
        int number;
        int lines;
    };
    // "" when every section of the list is in the main (or, with `second`, the second) file with at
    // least its lines; else which one is missing or short, so that a language file cut short is
    // named at start.
    std::string MissingSection(std::span<const Section> sections, bool second = false) const;

    platform::StringList mainLines;
    platform::StringList secondLines;

  private:
    struct Header {
        int lineIndex;
        int number;
        int lineCount;
    };
    using Index = std::vector<Header>;
    static int Load(platform::StringList& lines, Index& index, const char* path);  // [file]
    static void Take(platform::StringList loaded, platform::StringList& lines, Index& index);
    static void BuildIndex(const platform::StringList& lines, Index& index);
    static const char* TextOf(const platform::StringList& lines, const Index& index, int section, int line,
                              std::string* out);
    static int LineCountOf(const Index& index, int section);
    static int HasSectionOf(const Index& index, int section);

    Index mainIndex_;
    Index secondIndex_;
};
