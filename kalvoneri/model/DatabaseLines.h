#pragma once
// The line handling that the temperature and radiation database readers share: which lines are
// taken, how a group-name line is told from a period, and how the rows reach the table only after
// every line has parsed, so that a damaged file leaves the table as it was.
//
// Usage (inside a reader, with its own line format):
//   return ReadDatabaseFile(table, path, groupName, intValue, nameOut, maxPeriods,
//                           [&](const char* g) { return table.FindGroup(g); }, parseLine, header);

#include "kalvoneri/model/TarkHetVektori.h"
#include "kalvoneri/model/WeatherFields.h"
#include "platform/core/TextFile.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

// Most lines taken from one file, and the default limit of periods.
constexpr int kMaxDatabaseLines = 366;
// Longest line read; a longer line is refused (DatabaseLineTooLong), and the writer writes none.
constexpr int kMaxDatabaseLineLength = 255;
// What a refusal says of a line longer than kMaxDatabaseLineLength.
std::string DatabaseLineTooLong();

// One line as its reader parsed it: the name and the row's doubles in table order, the duration
// (h) first, and the number of fields of the layout it was read in. A negative duration makes the
// line the file's group-name line.
struct DatabaseLine {
    std::string name;
    std::vector<double> doubles;
    int fields = 0;
    int line = 0;  // the line of the file, from 1
};

// What a file held: its periods in file order, the lines taken, and the name of its group line;
// or, for a file refused, the line and what was wrong with it.
struct DatabaseContents {
    std::vector<DatabaseLine> periods;
    int linesTaken = 0;
    bool haveGroupName = false;
    std::string groupName;  // at most tarkhet::kMaxName characters
    std::string refusal;    // "rivi 6 ("Toukokuu;12;20;90;50;-744"): ..." when refused
    // Lines after the limit of periods that were not read, as a message names them: "rivi 13
    // ("Ylimääräinen;...")". Empty lines and notes ('[') are not counted.
    std::vector<std::string> notRead;
};

// Turns a line into a DatabaseLine, in the first of its reader's layouts that the line fits: 0, or
// the negative code that ends the read.
using DatabaseLineParser = std::function<int(const std::string& line, DatabaseLine& out)>;
// Field kinds of each layout a reader takes, as SplitTypedFields lists them ([n, kind1 ... kindn]),
// to say where a line that does not parse goes wrong.
using DatabaseLayouts = std::vector<std::vector<int>>;
// What the rules of a project's rows say of an imported period: "" or what is wrong.
using DatabaseRowCheck = std::function<std::string(const ZELalkio& row)>;
// The answer of a read that found a period its rules refuse (the table unchanged).
constexpr int kDatabaseRowRefused = -100;
// The answer of a read whose lines parse but do not make the file's layout: a group-name line after
// another or after the periods began, a period in another layout than the file's, a last line cut.
constexpr int kDatabaseLayoutBroken = -3;

// Reads the lines of an opened database: at most kMaxDatabaseLines lines and periodLimit periods;
// the names of the group's line and of every period are checked by the format's field table
// (`fields`), a name refused answering kDatabaseRowRefused;
// a line beginning with '[' is replaced by the line after it; an empty line is taken but carries
// no period (it would split into nothing and repeat the previous row). The file keeps one layout:
// its group-name line, when it has one, comes before its periods, and every period has the layout
// of the first. Every line taken must end in a line end: a last line without one is a file cut
// while it was written. Returns 0; -1 for a line that begins with a NUL byte or a file that could
// not be read to its end; the parser's negative code for the first line that does not parse; or
// kDatabaseLayoutBroken. A refused line is named in contents.refusal with what it holds.
int ReadDatabaseLines(platform::LineReader& reader, int periodLimit, const DatabaseLineParser& parse,
                      const DatabaseLayouts& layouts, std::span<const WeatherField> fields, DatabaseContents& contents);

// Reads a database file into the table, the whole of both readers but their line formats: a
// path that is null or cannot be opened answers -1; a group name of 2 or more characters that
// `findGroup` finds answers 0 with nothing read. Every line is parsed before anything is added;
// then a header row with headerDoubles goes first when the group name has 2 or more characters and
// any line was taken, then the periods, each with the integer intValue (below 0: -1). Sets the
// table's file name and hands back the file's group name when asked. 0, or the first line's
// negative code (the table unchanged), the line named in *refused. Every period is checked by the
// rules of a project's rows first: the first one refused answers kDatabaseRowRefused with the table
// unchanged, named in *refused by its line ("rivi 12 (Tammikuu): säteily on ..."). The lines after
// the limit of periods that were not read go to *notRead when given.
template <class Table, class FindGroup>
int ReadDatabaseFile(Table& table, const char* path, const char* groupName, int intValue,
                     std::string* nameOut, int maxPeriods, FindGroup findGroup,
                     const DatabaseLineParser& parse, const DatabaseLayouts& layouts, std::span<const WeatherField> fields,
                     const double* headerDoubles, const DatabaseRowCheck& check, std::string* refused,
                     std::vector<std::string>* notRead) {
    const int periodLimit = maxPeriods > 0 ? maxPeriods : kMaxDatabaseLines;
    const int value = intValue >= 0 ? intValue : -1;
    if (path == nullptr) return -1;
    platform::LineReader reader;
    if (!reader.Open(path)) return -1;
    const std::string group = groupName != nullptr ? groupName : "";
    if (findGroup(group.c_str()) >= 0) return 0;

    DatabaseContents contents;
    const int result = ReadDatabaseLines(reader, periodLimit, parse, layouts, fields, contents);
    if (result < 0) {
        if (refused != nullptr) *refused = contents.refusal;
        return result;
    }
    for (const DatabaseLine& row : contents.periods) {
        Table scratch(1, 1);
        const char* t[] = {row.name.c_str()};
        scratch.AddRow(t, row.doubles.data(), &value);
        // A name beginning with '[' would be read as a note when the group is written out again.
        std::string why = !row.name.empty() && row.name[0] == '[' ? "jakson nimi ei voi alkaa merkillä [" : "";
        if (why.empty()) why = check(*scratch.Row(0));
        if (!why.empty()) {
            if (refused != nullptr) refused->assign("rivi " + std::to_string(row.line) + " (" + row.name + "): " + why);
            return kDatabaseRowRefused;
        }
    }
    if (group.size() >= 2 && contents.linesTaken > 0) {
        const char* t[] = {group.c_str()};
        table.AddRow(t, headerDoubles, &value);
    }
    for (const DatabaseLine& row : contents.periods) {
        const char* t[] = {row.name.c_str()};
        table.AddRow(t, row.doubles.data(), &value);
    }
    table.fileName = path;
    if (contents.haveGroupName && nameOut != nullptr) *nameOut = contents.groupName;
    if (notRead != nullptr) *notRead = contents.notRead;
    return 0;
}

// What an import of `path` into group k of `table` tells the user besides a short file, "" when
// nothing: the file's lines after the base group's periods, which were not read (`notRead`), and
// the durations of the group's first `readPeriods` periods that the base group's replace (a group
// has the base group's periods). Called before the base durations are taken.
std::string ImportedPeriodsNotice(const std::string& path, const std::vector<std::string>& notRead, const GroupedTable& table,
                                  int k, int readPeriods, const TarkHetVektori& periods);
