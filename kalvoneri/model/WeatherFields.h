#pragma once
// The field tables of the energy program's weather formats: the temperature database ("*.kau",
// "*.csv", the "default.kau" beside the program), the radiation database ("*.sun") and the
// sections 201 and 302 of a zone's weather file ("Saatiedot_<model><zone>.dat"). Each lists every
// field its lines carry, on the group's name line and on a period line, with its file rule (what
// the format keeps) and the typed rule of the dialog that edits it. The readers check a line's
// fields by their file rules, the temperature database writer writes through them, and the
// generated refusal test sets each field of the shipped files just outside its file rule.
//
// Usage:
//   for (const WeatherField& f : TemperatureDatabaseFields())
//       if (f.Kept()) for (const OutsideText& t : OutsideTexts(f.rule)) ...
//   if (std::string why = WeatherRowProblem(201, row); !why.empty()) refuse(why);

#include "common/FieldRule.h"
#include "common/ZELalkio.h"

#include <span>
#include <string>
#include <string_view>

struct WeatherField {
    enum class Line { kGroup, kPeriod };

    Line line;                      // the group's name line or a period line
    int column;                     // the field's place on its line, from 1
    FieldRuleRef rule;              // a null ValueRule for a field that is read and not kept
    FieldRuleRef typed{};           // the dialog's typed rule where it is narrower than the file rule; unset: the file rule
    int value = -1;                 // the row's double the field fills (the table's order), -1 for the name
    const char* written = nullptr;  // what the writer puts for a field that is not kept
    const char* narrowed = "";      // why the file rule takes less than the format ("": the format's own)
    FormatLimit format{};           // what the format's bytes carry at the field's place

    bool Kept() const;
};

// What the formats carry: a period line's numbers are read as any number up to the row reader's
// magnitude and written as the project's rows write them, so that a group goes between a project and
// its files unchanged; a name is any text without ';' or a line break, a database's group name up to
// the characters the reader hands back.
//
// name; outdoor C; indoor C; outdoor RH %; indoor RH %; duration h. The humidities are read as
// numbers and ignored; the group's line carries its name and a negative duration.
std::span<const WeatherField> TemperatureDatabaseFields();
// name; duration h; radiation of orientations 1-9, MJ/m2, none below 0. A short line ends after
// orientation 5.
std::span<const WeatherField> RadiationDatabaseFields();
// A row line of a weather file's section 201 (temperature groups) or 302 (radiation groups): the
// name, the doubles of the row and its integer, which is not used. A group's header row is marked
// by a negative length.
std::span<const WeatherField> WeatherFileFields(int section);

// "" when the name keeps the rule of the name of its kind of line, else what is wrong.
std::string LineNameProblem(std::span<const WeatherField> fields, WeatherField::Line line, std::string_view name);
// The first field of a weather file's row that breaks its rule, "" when none (section 201 or 302).
std::string WeatherRowProblem(int section, const ZELalkio& row);
// The first field of a row read from a format of the field table `fields` that breaks its file rule,
// "" when none.
std::string WeatherFieldsProblem(std::span<const WeatherField> fields, const ZELalkio& row);
