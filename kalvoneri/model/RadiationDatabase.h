#pragma once
// The radiation database ("*.sun"): plain ';'-separated lines, a line beginning with '[' skipped.
// A full line is   name;duration h;radiation of orientations 1-9 (MJ/m2)
// and a short line name;duration;orientations 1-5 (horizontal, south, west, north, east), the four
// diagonal orientations then being 0. A line with a negative duration names the group.
//
// Usage:
//   std::string groupName;
//   int r = ReadRadiationDatabase(radiation, "/data/vantaa.sun", "Vantaa", -1, &groupName, 0);

#include "kalvoneri/model/DatabaseLines.h"
#include "kalvoneri/model/SateilyVektori.h"

#include <string>
#include <vector>

// Reads the file into the table, as ReadTemperatureDatabase does for temperature groups: a new
// group when the name has 2 or more characters (nothing read, result 0, when it exists), else the
// insertion group's place. Returns 0, -1 (cannot open) or the negative code of the first line that
// fits neither form, or kDatabaseRowRefused for a row that a project's rows would refuse or a name
// or number the format's field table (RadiationDatabaseFields) refuses, such as a negative
// radiation (named in *refused by its line, in MJ/m2 as the file keeps it); a failed read leaves
// the table as it was.
int ReadRadiationDatabase(SateilyVektori& table, const char* path, const char* groupName,
                          int intValue, std::string* nameOut, int maxPeriods, std::string* refused = nullptr,
                          std::vector<std::string>* notRead = nullptr);
