#pragma once
// The temperature database: a plain file of ';'-separated lines from which a temperature group is
// read ("*.csv", or "*.kau" for the base group; "default.kau" beside the program holds the default
// base). A line beginning with '[' is skipped; every other line is
//   name;outdoor C;indoor C;outdoor RH %;indoor RH %;duration h
// (the humidities are read and ignored). A line with a negative duration names the group. Every
// field and its rule: TemperatureDatabaseFields.
//
// Usage:
//   std::string groupName;
//   int r = ReadTemperatureDatabase(periods, "C:\\K\\default.kau", "Perusjakso", -1, &groupName, 0);
//   WriteTemperatureDatabase(periods, 2, "/home/u/ryhma.csv");

#include "kalvoneri/model/DatabaseLines.h"
#include "kalvoneri/model/TarkHetVektori.h"

#include <string>
#include <vector>

// Reads the file into the table. With a group name of 2 or more characters a new group of that
// name is made (nothing is read, result 0, when the table has such a group already); with an empty
// name the periods go where the table's insertion group directs them. intValue below 0 reads as -1;
// maxPeriods of 0 or less as 366. The name of the file's group line goes to *nameOut (at most 98
// characters) when given. Returns 0, -1 (the file cannot be opened) or the negative code of the
// first line that does not parse, or kDatabaseRowRefused for a period that a project's rows would
// refuse or a name the format's field table refuses (named in *refused by its line, when given); a
// failed read leaves the table as it was. The lines after maxPeriods periods, which are not read,
// are named in *notRead when given ("rivi 13 (\"...\")").
int ReadTemperatureDatabase(TarkHetVektori& table, const char* path, const char* groupName,
                            int intValue, std::string* nameOut, int maxPeriods, std::string* refused = nullptr,
                            std::vector<std::string>* notRead = nullptr);

// The answer of a write that found a field its rule refuses (nothing written).
constexpr int kDatabaseFieldRefused = -3;

// Writes group k as a temperature database: the group-name line (groupName when given, else the
// header's name), then one line per period, each ended by CR LF, every field through its rule in
// the format's field table. The file is replaced whole or not at all; an existing file that may not
// be written stays as it was. Returns 0, -1 when the file cannot be written (why, as the safe writer
// gives it in LastWriteError, in *osError when given), -2 when there is no group k, kDatabaseFieldRefused when a field
// breaks its rule (which period and what is wrong in *refused when given; nothing is written).
int WriteTemperatureDatabase(const TarkHetVektori& table, int k, const char* path,
                             const char* groupName = nullptr, int* osError = nullptr, std::string* refused = nullptr);
