#pragma once
// The program's own data files beside it (material tables, load-case defaults) are taken only
// whole: a file that cannot be read, holds binary data, ends inside a row or lacks a section the
// program reads from it is refused with the reason in words, so that no design is made from a
// table cut short.
//
// Usage:
//   CSVTiedosto file;
//   std::string why = LoadWholeDataFile(path, file);
//   if (why.empty()) why = MissingSection(file, kSections);

#include "common/CSVTiedosto.h"

#include <span>
#include <string>

// Loads the file into `file` (plain lines, no comments stripped): "" when it was read whole, else
// what is wrong. `file` is left empty on failure.
std::string LoadWholeDataFile(const std::string& path, CSVTiedosto& file);
// "" when every section of the list is in the file with at least one line; else which is missing.
std::string MissingSection(const CSVTiedosto& file, std::span<const int> sections);
