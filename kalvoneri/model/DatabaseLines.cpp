#include "kalvoneri/model/DatabaseLines.h"

#include "platform/core/cp1252.h"

#include "common/TextRoutines.h"
#include "kalvoneri/model/GroupedTable.h"
#include "platform/core/Numbers.h"

#include <algorithm>

namespace {

// How much of a refused line its message shows.
constexpr std::size_t kShownLine = 60;

int FieldCount(const std::string& line) { return static_cast<int>(std::count(line.begin(), line.end(), ';')) + 1; }

// Where a refused line is and what it holds, as a message shows it: control characters of a damaged
// file become '?', a long line is shortened.
std::string Place(int lineNumber, const std::string& line) {
    std::string shown = line.substr(0, kShownLine);
    for (char& c : shown)
        if (static_cast<unsigned char>(c) < 0x20) c = '?';
    if (line.size() > kShownLine) shown += "...";
    return "rivi " + std::to_string(lineNumber) + " (\"" + shown + "\")";
}

// Why a line does not parse in the given layout: the first field that is missing, empty or not a
// number, found by parsing ever longer heads of the layout with the reader's own field parser.
std::string WhyNotParsed(const std::string& line, const std::vector<int>& layout) {
    const int n = layout.empty() ? 0 : layout[0];
    const int fields = FieldCount(line);
    std::vector<std::string> texts;
    std::vector<double> doubles;
    for (int k = 1; k <= n && k < static_cast<int>(layout.size()); ++k) {
        std::vector<int> head(layout.begin(), layout.begin() + k + 1);
        head[0] = k;
        const int result = SplitTypedFields(';', line, head, &texts, &doubles, nullptr, 0);
        if (result == 0) continue;
        if (k > fields)
            return "rivillä on " + std::to_string(fields) + " kenttää, tiedoston riveillä " + std::to_string(n);
        std::size_t start = 0;
        for (int f = 1; f < k; ++f) start = line.find(';', start) + 1;
        const std::string field = line.substr(start, line.find(';', start) - start);
        if (result == -1) return "kenttä " + std::to_string(k) + " on tyhjä";
        return "kenttä " + std::to_string(k) + " (\"" + field.substr(0, kShownLine) + "\") ei ole kelvollinen luku";
    }
    return "rivi ei ole tiedoston muotoa";
}

// The layout a line is judged by when it does not parse: the file's once its first period fixed it,
// else the one with as many fields as the line has, else the first.
const std::vector<int>& LayoutFor(const std::string& line, int fixed, const DatabaseLayouts& layouts) {
    const int fields = FieldCount(line);
    for (const std::vector<int>& l : layouts)
        if (!l.empty() && l[0] == (fixed > 0 ? fixed : fields)) return l;
    return layouts.front();
}

}  // namespace

std::string DatabaseLineTooLong() {
    return "rivi on pitempi kuin tiedoston rivien enintään " + std::to_string(kMaxDatabaseLineLength) + " merkkiä";
}

int ReadDatabaseLines(platform::LineReader& reader, int periodLimit, const DatabaseLineParser& parse,
                      const DatabaseLayouts& layouts, std::span<const WeatherField> fields, DatabaseContents& contents) {
    reader.SetMaxLine(kMaxDatabaseLineLength);
    int periods = 0, lineNumber = 0, nameLine = 0, firstPeriodLine = 0, layout = 0;
    std::string line;
    auto refuse = [&](int code, const std::string& why) {
        contents.refusal = Place(lineNumber, line) + ": " + why;
        return code;
    };
    // A file that begins with the UTF-8 byte order mark (a spreadsheet's "UTF-8 CSV") is read as
    // UTF-8 and turned into the program's Windows-1252; a letter the code page lacks becomes the
    // byte that the name rules refuse, naming the line and the field. Without the mark the file is
    // Windows-1252, as the program writes it.
    constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
    bool utf8 = false;
    auto next = [&] {
        if (!reader.Next(line)) return false;
        ++lineNumber;
        if (lineNumber == 1 && line.compare(0, kUtf8Mark.size(), kUtf8Mark) == 0) {
            utf8 = true;
            line.erase(0, kUtf8Mark.size());
        }
        if (utf8) line = platform::Utf8ToCp1252(line, platform::kNotInCodePage);
        return true;
    };
    // The writers end every line; a line without its end is where a file cut while it was written
    // stops, and its last period may have lost columns.
    const std::string cut = "rivi päättyy kesken, ilman rivinvaihtoa: tiedosto on katkennut";
    while (contents.linesTaken < kMaxDatabaseLines && periods < periodLimit) {
        if (!next()) break;
        if (!reader.LastLineEnded()) return refuse(kDatabaseLayoutBroken, cut);
        if (!line.empty() && line[0] == '[') {
            if (!next()) break;
            if (!reader.LastLineEnded()) return refuse(kDatabaseLayoutBroken, cut);
        }
        // The rest of a longer line is not read: its last numbers would be taken cut short.
        if (reader.LastLineCut()) return refuse(kDatabaseLayoutBroken, DatabaseLineTooLong());
        ++contents.linesTaken;
        if (line.empty()) continue;
        // A line that begins with a NUL byte (a binary file) would split into nothing and become
        // a period of zeros: it is a damaged line.
        if (line[0] == '\0') return refuse(-1, "rivi alkaa NUL-merkillä, joten tiedosto ei ole tekstiä");
        DatabaseLine row;
        row.line = lineNumber;
        // An empty name would fail the split as a missing field: read with a blank in its place, the
        // name rule of its kind of line says what is missing.
        const int result = parse(line[0] == ';' ? " " + line : line, row);
        if (result < 0) return refuse(result, WhyNotParsed(line, LayoutFor(line, layout, layouts)));
        const bool period = !row.doubles.empty() && row.doubles[0] >= 0.0;
        if (std::string why = LineNameProblem(fields, period ? WeatherField::Line::kPeriod : WeatherField::Line::kGroup, row.name);
            !why.empty())
            return refuse(kDatabaseRowRefused, why);
        if (period) {
            if (layout == 0) {
                layout = row.fields;
                firstPeriodLine = lineNumber;
            } else if (row.fields != layout) {
                return refuse(kDatabaseLayoutBroken, "rivillä on " + std::to_string(row.fields) +
                                                         " kenttää, tiedoston jaksoriveillä " + std::to_string(layout) +
                                                         " (rivistä " + std::to_string(firstPeriodLine) + " alkaen)");
            }
            contents.periods.push_back(std::move(row));
            ++periods;
            continue;
        }
        // A negative duration makes the line the group's name, which the writer puts before the
        // periods. One after them would rename the group and move every later period one back.
        if (firstPeriodLine > 0)
            return refuse(kDatabaseLayoutBroken, "kesto on negatiivinen, joten rivi on ryhmän nimirivi, mutta jaksot alkoivat jo rivillä " +
                                                     std::to_string(firstPeriodLine));
        if (nameLine > 0)
            return refuse(kDatabaseLayoutBroken,
                          "toinen ryhmän nimirivi (kesto on negatiivinen); ensimmäinen on rivillä " + std::to_string(nameLine));
        nameLine = lineNumber;
        contents.groupName = row.name.substr(0, tarkhet::kMaxName);
        contents.haveGroupName = true;
    }
    // The lines after the limit of periods are not read; they are named for the user. A line
    // past the lines a file may give is not looked at.
    if (periods >= periodLimit)
        while (contents.linesTaken + static_cast<int>(contents.notRead.size()) < kMaxDatabaseLines && next())
            if (!line.empty() && line[0] != '[') contents.notRead.push_back(Place(lineNumber, line));
    return reader.Failed() ? -1 : 0;
}

std::string ImportedPeriodsNotice(const std::string& path, const std::vector<std::string>& notRead, const GroupedTable& table,
                                  int k, int readPeriods, const TarkHetVektori& periods) {
    constexpr std::size_t kListed = 12;  // items named before the rest are counted
    auto list = [](const std::vector<std::string>& items) {
        std::string text;
        for (std::size_t i = 0; i < items.size() && i < kListed; ++i) text += "\n  " + items[i];
        if (items.size() > kListed) text += "\n  ja " + std::to_string(items.size() - kListed) + " muuta";
        return text;
    };
    const int base = periods.PeriodCount(0);
    std::string text;
    if (!notRead.empty())
        text = "Tiedostossa " + path + " on enemmän jaksoja kuin perusryhmässä (" + std::to_string(base) +
               "). Näitä rivejä ei luettu:" + list(notRead);
    std::vector<std::string> replaced;
    for (int p = 1; p <= readPeriods && p <= base; ++p) {
        const int row = table.PeriodRow(k, p), baseRow = periods.PeriodRow(0, p);
        if (row < 0 || baseRow < 0) break;
        const double read = table.GetDouble(row, 0), kept = periods.GetDouble(baseRow, tarkhet::kDuration);
        if (platform::FormatFixed(read, 3) == platform::FormatFixed(kept, 3)) continue;
        const char* name = periods.GetText(baseRow, 0);
        replaced.push_back("jakso " + std::to_string(p) + (name != nullptr && *name != '\0' ? " (" + std::string(name) + ")" : "") +
                           ": tiedostossa " + platform::FormatShortest(read) + " h, perusryhmässä " + platform::FormatShortest(kept) + " h");
    }
    if (!replaced.empty())
        text += (text.empty() ? "" : "\n\n") + std::string("Ryhmän jaksot ovat perusryhmän jaksot: niiden pituudet otettiin "
                                                            "perusryhmästä tiedoston " + path + " pituuksien tilalle:") +
                list(replaced);
    return text;
}
