// The weather formats' field tables over the shipped files: every field of default.kau, of a radiation
// database made of a shipped weather file's radiation rows, and of every shipped weather file, set
// just outside its rule, refuses the file naming the field and its line; and the temperature
// database writer refuses a group holding such a value, naming the field, and writes nothing.

#include "TestFiles.h"
#include "common/tests/FieldLines.h"
#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/model/RadiationDatabase.h"
#include "kalvoneri/model/TemperatureDatabase.h"
#include "kalvoneri/model/ValueRules.h"
#include "kalvoneri/model/WeatherFields.h"
#include "platform/core/Numbers.h"
#include "platform/core/cp1252.h"

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Line = WeatherField::Line;

// Texts a field of a ';'-separated line can carry: a ';' would make two fields and a line break two
// lines, which the line's own checks refuse as such.
std::vector<OutsideText> Carried(const WeatherField& field) {
    std::vector<OutsideText> out;
    for (OutsideText& o : CarriedOutsideTexts(field.rule, field.format))
        if (o.text.find_first_of(";\r\n") == std::string::npos) out.push_back(std::move(o));
    return out;
}

// One shipped file of a format: its lines, where its group's name line and its first period line
// are, and how a changed copy is read (the refusal, "" when taken).
struct Shipped {
    std::string name;
    std::span<const WeatherField> fields;
    std::vector<std::string> lines;
    int groupLine;   // 0-based index into lines
    int periodLine;
    std::string lineWord;  // how the refusal names a line: "rivi " or "Osan 201 rivi "
    int lineBase;          // the number the refusal gives the first line of `lines`' part
    std::function<std::string(const std::vector<std::string>&)> read;
};

int FirstLine(const std::vector<std::string>& lines, int from, const std::function<bool(const std::string&)>& is) {
    for (int i = from; i < static_cast<int>(lines.size()); ++i)
        if (is(lines[static_cast<std::size_t>(i)])) return i;
    return -1;
}

// Whether the refusal names the line ("rivi 3 (", "Osan 201 rivi 3:"), not one that begins alike.
bool NamesLine(const std::string& refusal, const std::string& line) {
    const std::size_t at = refusal.find(line);
    return at != std::string::npos && (at + line.size() == refusal.size() || !std::isdigit(static_cast<unsigned char>(refusal[at + line.size()])));
}

bool NegativeDuration(const WeatherField& field, const OutsideText& outside) {
    return field.line == Line::kPeriod && field.value == 0 && std::string(outside.fault) == "below the range";
}

bool DatabaseLine(const std::string& line) { return !line.empty() && line[0] != '['; }

std::string DatabaseRefusal(int code, const std::string& refused) { return code == 0 ? std::string() : "code " + std::to_string(code) + ": " + refused; }

class WeatherFieldTable : public ::testing::Test {
protected:
    // default.kau, read as the program reads it at start.
    Shipped TemperatureBase() {
        Shipped s{"default.kau", TemperatureDatabaseFields(), ShippedLines("default.kau"), 0, 0, "rivi ", 1, {}};
        s.groupLine = FirstLine(s.lines, 0, DatabaseLine);
        s.periodLine = FirstLine(s.lines, s.groupLine + 1, DatabaseLine);
        s.read = [this](const std::vector<std::string>& lines) {
            TarkHetVektori periods(20, 20);
            std::string refused;
            const int code = ReadTemperatureDatabase(periods, folder.Write("default.kau", fieldlines::JoinedLines(lines)).c_str(), "Oletus", -1, nullptr, 0, &refused);
            EXPECT_TRUE(code == 0 || periods.count == 0) << "a refused file left rows";
            return DatabaseRefusal(code, refused);
        };
        return s;
    }

    // A radiation database of the zone III weather file's radiation group: its name line and its rows.
    Shipped RadiationBase() {
        const std::vector<std::string> weather = ShippedLines("Saatiedot_13.dat");
        Shipped s{"sateily.sun", RadiationDatabaseFields(), {}, 0, 1, "rivi ", 1, {}};
        const int header = FirstLine(weather, 0, [](const std::string& l) { return l == "[ ==== 302 ==== ]"; });
        for (int i = header + 1; i < static_cast<int>(weather.size()) && DatabaseLine(weather[static_cast<std::size_t>(i)]); ++i) {
            const std::string& row = weather[static_cast<std::size_t>(i)];
            s.lines.push_back(row.substr(0, row.rfind(';')));  // without the row's integer
        }
        s.read = [this](const std::vector<std::string>& lines) {
            SateilyVektori radiation(20, 20);
            std::string refused;
            const int code = ReadRadiationDatabase(radiation, folder.Write("sateily.sun", fieldlines::JoinedLines(lines)).c_str(), "Oletus", -1, nullptr, 0, &refused);
            EXPECT_TRUE(code == 0 || radiation.count == 0) << "a refused file left rows";
            return DatabaseRefusal(code, refused);
        };
        return s;
    }

    // A section of a shipped weather file, read as the model loads a zone's weather.
    Shipped WeatherSection(const std::string& name, int section) {
        Shipped s{name, WeatherFileFields(section), ShippedLines(name), 0, 0, "Osan " + std::to_string(section) + " rivi ", 0, {}};
        const int header = FirstLine(s.lines, 0, [&](const std::string& l) { return l == "[ ==== " + std::to_string(section) + " ==== ]"; });
        s.lineBase = -header;
        s.groupLine = header + 1;
        s.periodLine = header + 2;
        const int model = name[10] - '1', zone = name[11] - '0';
        s.read = [this, name, model, zone](const std::vector<std::string>& lines) {
            folder.Write(name, fieldlines::JoinedLines(lines));
            KaikkiData data;
            data.programPath = folder.Path("Kalvoneri");
            data.calculationModel = model;
            return data.LoadWeatherData(zone);
        };
        return s;
    }

    // Every kept field of the format's name line and first period line, set just outside its rule.
    void EveryFieldRefused(const Shipped& s) {
        SCOPED_TRACE(s.name);
        ASSERT_EQ(s.read(s.lines), "") << "the shipped file is refused";
        for (const WeatherField& field : s.fields) {
            if (!field.Kept()) continue;
            const int at = field.line == Line::kGroup ? s.groupLine : s.periodLine;
            int tried = 0;
            for (const OutsideText& outside : Carried(field)) {
                // A period whose duration is negative is a name line (a group's header) by the
                // format, refused as one more name line or as a group of no periods.
                if (NegativeDuration(field, outside)) continue;
                SCOPED_TRACE("field " + std::to_string(field.column) + " (" + FieldName(field.rule) + ") " + outside.fault + ": " + outside.text);
                std::vector<std::string> changed = s.lines;
                changed[static_cast<std::size_t>(at)] = fieldlines::WithField(changed[static_cast<std::size_t>(at)], field.column, outside.text);
                const std::string refusal = s.read(changed);
                EXPECT_TRUE(NamesLine(refusal, s.lineWord + std::to_string(at + s.lineBase))) << refusal;
                EXPECT_NE(refusal.find(FieldName(field.rule)), std::string::npos) << refusal;
                ++tried;
            }
            // Every kept field has a value just outside its rule that the format carries.
            EXPECT_GT(tried, 0) << "field " << field.column << " (" << FieldName(field.rule) << ") was never tried";
        }
    }

    ScratchFolder folder;
};

TEST_F(WeatherFieldTable, TheTemperatureBaseRefusesAFieldJustOutsideItsRule) { EveryFieldRefused(TemperatureBase()); }

TEST_F(WeatherFieldTable, ARadiationDatabaseRefusesAFieldJustOutsideItsRule) { EveryFieldRefused(RadiationBase()); }

TEST_F(WeatherFieldTable, EveryWeatherFileRefusesAFieldJustOutsideItsRule) {
    const std::string data = std::string(SUITE_SOURCE_DIR) + "/data/kalvoneri";
    int files = 0;
    for (const std::filesystem::directory_entry& entry : std::filesystem::directory_iterator(data)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("Saatiedot_", 0) != 0) continue;
        for (int section : {201, 302}) EveryFieldRefused(WeatherSection(name, section));
        ++files;
    }
    // The weather files are shipped data: a folder without them has tried nothing.
    EXPECT_GT(files, 0) << "no weather file (Saatiedot_*.dat) in " << data;
}

// The writer takes a group only when every field keeps its rule: a value just outside is named and
// nothing is written; the shipped group itself writes and reads back the same.
TEST_F(WeatherFieldTable, TheTemperatureDatabaseWriterWritesEveryFieldThroughItsRule) {
    TarkHetVektori shipped(20, 20);
    ASSERT_EQ(ReadTemperatureDatabase(shipped, folder.Write("default.kau", fieldlines::JoinedLines(ShippedLines("default.kau"))).c_str(), "Oletus", -1, nullptr, 0), 0);
    ASSERT_EQ(WriteTemperatureDatabase(shipped, 0, folder.Path("ryhma.csv").c_str()), 0);
    TarkHetVektori again(20, 20);
    ASSERT_EQ(ReadTemperatureDatabase(again, folder.Path("ryhma.csv").c_str(), "Oletus", -1, nullptr, 0), 0);
    for (int r = 0; r < shipped.count; ++r)
        for (int c = 0; c < tarkhet::kDoubles; ++c) EXPECT_EQ(again.GetDouble(r, c), shipped.GetDouble(r, c)) << r << " " << c;

    for (const WeatherField& field : TemperatureDatabaseFields()) {
        if (!field.Kept()) continue;
        for (const OutsideText& outside : CarriedOutsideTexts(field.rule, field.format)) {
            // A negative duration makes the row a group's header in the table itself.
            if (NegativeDuration(field, outside)) continue;
            SCOPED_TRACE(FieldName(field.rule) + " " + outside.fault + ": " + outside.text);
            TarkHetVektori changed(20, 20);
            ReadTemperatureDatabase(changed, folder.Path("default.kau").c_str(), "Oletus", -1, nullptr, 0);
            if (field.line == Line::kGroup) {
                // The name is the one the dialog passes.
            } else if (field.value < 0) {
                changed.SetRowField(1, 0, outside.text.c_str(), nullptr, nullptr);
            } else {
                double value = 0.0;
                ASSERT_TRUE(platform::ParseDouble(outside.text, value));
                changed.SetRowField(1, field.value, nullptr, &value, nullptr);
            }
            const std::string path = folder.Path("vaara.csv");
            std::string refused;
            EXPECT_EQ(WriteTemperatureDatabase(changed, 0, path.c_str(), field.line == Line::kGroup ? outside.text.c_str() : nullptr, nullptr, &refused), kDatabaseFieldRefused);
            EXPECT_NE(refused.find(FieldName(field.rule)), std::string::npos) << refused;
            EXPECT_FALSE(std::filesystem::exists(path));
        }
    }
}

// A database line is read whole to its 255 characters: a longer one is refused naming its line, not
// read cut short, and the writer writes no such line; a long name that fits is read as itself.
TEST_F(WeatherFieldTable, ADatabaseLineLongerThanTheReaderTakesIsRefusedAndNeverWritten) {
    auto file = [&](const std::string& name) {
        return folder.Write("pitka.csv", "Pitkä;-1.0;-1.0;-1.0;-1.0;-1.0\r\n" + name + ";-6.000;21.000;90.0;50.0;744.000\r\n");
    };
    TarkHetVektori refusedTable(20, 20);
    std::string refused;
    EXPECT_EQ(ReadTemperatureDatabase(refusedTable, file(std::string(230, 'n')).c_str(), "Pitkä", -1, nullptr, 0, &refused), kDatabaseLayoutBroken);
    EXPECT_NE(refused.find("rivi 2"), std::string::npos) << refused;
    EXPECT_NE(refused.find("255 merkkiä"), std::string::npos) << refused;
    EXPECT_EQ(refusedTable.count, 0);

    const std::string fits(200, 'n');
    TarkHetVektori table(20, 20);
    ASSERT_EQ(ReadTemperatureDatabase(table, file(fits).c_str(), "Pitkä", -1, nullptr, 0), 0);
    EXPECT_EQ(std::string(table.GetText(1, 0)), fits);
    EXPECT_EQ(table.GetDouble(1, tarkhet::kDuration), 744.0);
    table.SetRowField(1, 0, std::string(230, 'n').c_str(), nullptr, nullptr);
    const std::string path = folder.Path("ei.csv");
    EXPECT_EQ(WriteTemperatureDatabase(table, 0, path.c_str(), nullptr, nullptr, &refused), kDatabaseFieldRefused);
    EXPECT_NE(refused.find("255 merkkiä"), std::string::npos) << refused;
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
