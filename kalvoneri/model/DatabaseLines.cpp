#include "kalvoneri/model/DatabaseLines.h"

int ReadDatabaseLines(platform::LineReader& reader, int periodLimit, const DatabaseLineParser& parse,
                      DatabaseContents& contents) {
    reader.SetMaxLine(kMaxDatabaseLineLength);
    int periods = 0, lineNumber = 0;
    std::string line;
    while (contents.linesTaken < kMaxDatabaseLines && periods < periodLimit) {
        if (!reader.Next(line)) break;
        ++lineNumber;
        if (!line.empty() && line[0] == '[') {
            if (!reader.Next(line)) break;
            ++lineNumber;
        }
        ++contents.linesTaken;
        if (line.empty()) continue;
        // A line that begins with a NUL byte (a binary file) would split into nothing and become
        // a period of zeros: it is a damaged line.
        if (line[0] == '\0') return -1;
        DatabaseLine row;
        row.line = lineNumber;
        const int result = parse(line, row);
        if (result < 0) return result;
        if (!row.doubles.empty() && row.doubles[0] >= 0.0) {
            contents.periods.push_back(std::move(row));
            ++periods;
        } else {
            contents.groupName = row.name.substr(0, tarkhet::kMaxName);
            contents.haveGroupName = true;
        }
    }
    return reader.Failed() ? -1 : 0;
}
