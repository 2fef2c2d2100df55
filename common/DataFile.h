#pragma once
// The data files beside a program (material tables, load-case defaults, language files, climate and
// saturation tables, libraries of shading and appliances) are taken only whole: a file that cannot
// be read, holds binary data, ends inside a row or lacks a section the program reads from it is
// refused with the reason in words, so that no result is computed from a table cut short.
//
// Usage:
//   CSVTiedosto file;
//   std::string why = LoadWholeDataFile(path, file);
//   if (why.empty()) why = MissingSection(file, kSections);
//
//   std::string text;                                   // a reader of its own format
//   std::string why = ReadWholeDataText(path, text);     // "" when whole; then parse `text`

#include "common/CSVTiedosto.h"

#include <span>
#include <string>
#include <string_view>

// Reads the whole file into `text`: "" when it was read whole, else what is wrong (unreadable, too
// large, empty, binary, or ending inside its last line). `text` is left empty on failure. [file]
std::string ReadWholeDataText(const std::string& path, std::string& text);
// What is wrong with a data file's text as read: "" for a text file whose last line is ended.
std::string DataTextProblem(std::string_view text);
// Loads the file into `file` (plain lines, no comments stripped): "" when it was read whole, else
// what is wrong. `file` is left empty on failure. [file]
std::string LoadWholeDataFile(const std::string& path, CSVTiedosto& file);
// "" when every section of the list is in the file with at least one line; else which is missing.
std::string MissingSection(const CSVTiedosto& file, std::span<const int> sections);
// What is said of a section that a data file lacks (or holds without a line).
std::string MissingSectionText(int section);
