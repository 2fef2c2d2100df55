#pragma once
// The climate cases of the heat and moisture program: each case names an outdoor and an indoor
// climate (temperature and relative humidity) that lasts a number of hours. The calculation
// evaluates the structure under each case; pages edit them; the data root owns the table and keeps
// it in the project file.
//
// Values are always stored in °C, % and hours; the humidity unit and the duration unit only choose
// how pages show and take them.
//
// Usage:
//   TLjaKvektori cases(15, 5);
//   cases.ReadTextFile("ilmasto.txt");                 // name;Tout;Tin;RHout;RHin;hours lines
//   double t1, t2, rh1, rh2;
//   cases.GetBoundaryConditions(0, structure.insideFlag, t1, t2, rh1, rh2);
//   double hours = TLjaKvektori::ConvertDuration(3, 1, 31.0);   // 31 days -> 744 h

#include "common/ZELsarakevektori.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

class BinaryReader;
class ByteWriter;
class KieliSanasto;

// Where a climate-case text file could not be read: the file's line (from 1) and the field of
// that line (from 1: name, outdoor and indoor temperature, outdoor and indoor humidity, hours).
// Both stay 0 when the file itself could not be opened. `noCases`: the file read, but held no case.
struct CaseFileFault {
    int line = 0;
    int field = 0;
    bool noCases = false;
    // A file read whole up to the line limit: the lines with text after the limit, not read.
    int linesLeftOut = 0;
    // The field that could not be read holds a number, but one beyond the range a field takes.
    bool outOfRange = false;
    // What is wrong, in words, when the line's numbers read but break a rule of the case dialog
    // (the reader's code is then -4), or when the file is not whole.
    std::string problem;
    // The lines whose temperatures or humidities were taken clamped into the range a case takes:
    // each "Rivi 3 \"Pakkanen\": ulkolämpötila -60 °C otettiin arvona -50 °C".
    std::vector<std::string> clamped;
    // The lines read otherwise than they are written: a number that ends at its first blank ("1 5"
    // read as 1), text after the sixth field passed over. Each "Rivi 4 \"Maaliskuu\": ...".
    std::vector<std::string> readOtherwise;
    // The file was read as UTF-8 (it is valid UTF-8 and holds letters beyond ASCII).
    bool utf8 = false;
    // The file's line (from 1) of each case taken, in the order of the table.
    std::vector<int> caseLines;
};

class TLjaKvektori : public ZELsarakevektori {
public:
    // Columns of a case row.
    enum TextColumn { kName = 0 };
    enum DoubleColumn {
        kOutdoorTemperature = 0,  // °C
        kIndoorTemperature = 1,   // °C
        kOutdoorHumidity = 2,     // relative humidity, %
        kIndoorHumidity = 3,      // relative humidity, %
        kDuration = 4,            // hours
    };
    static constexpr int kValueCount = 5;

    // Lines taken from a climate-case text file at most, and the characters a line holds at most
    // (its line end not counted). A longer line is refused, named with its length (kLineTooLong).
    static constexpr int kMaxTextFileLines = 366;
    static constexpr int kMaxTextLineLength = 254;
    static constexpr int kLineTooLong = -5;
    // A climate-case file larger than this is not read (bytes).
    static constexpr std::size_t kMaxTextFileBytes = 16u * 1024u * 1024u;
    // A project file holds at most this many cases. Every way of adding a case stops here, the
    // project writer refuses more and the reader takes no file of more.
    static constexpr int kMaxCases = 400;

    TLjaKvektori(int capacity, int growth);
    ~TLjaKvektori() override;

    // Removes every case; the current case becomes -1 and the set name "?". Returns 0.
    int Clear();
    // The next added case goes to position p (once) when 0 <= p <= count. Returns the pending
    // position.
    int SetInsertPosition(int position);
    // Hands out the pending position once, else appends.
    int InsertPosition(const ZELalkio& newRow) override;

    // Copies the name and the five values of an existing case (each output may be null). Returns 0;
    // nothing is copied for a case that does not exist.
    int GetCase(int index, std::string* name, double* values) const;
    // The air temperatures (°C) and relative humidities (%) of the first and last side: with
    // outsideFirst not 0 (outdoor, indoor), otherwise (indoor, outdoor). Nothing is written for a case
    // that does not exist. Returns 0.
    int GetBoundaryConditions(int index, int outsideFirst, double& temperature1,
                              double& temperature2, double& humidity1, double& humidity2) const;
    // Adds a copy of a case at a position 0..count. 0, or -1 for a bad case or position, or a
    // table that already holds kMaxCases cases.
    int CopyCase(int index, int position);
    // Moves a case so that it ends at index `to` (to == count means the last case). 0, or -1.
    int MoveCase(int from, int to);
    // Appends the cases of a climate-case text file, read whole (ReadFileText, then ReadText).
    int ReadTextFile(const std::string& path, CaseFileFault* fault = nullptr);  // [file]
    // Reads a climate-case file whole into `text`: 0, or -1 when it cannot be read or is larger
    // than kMaxTextFileBytes (fault->problem then says so).
    static int ReadFileText(const std::string& path, std::string& text, CaseFileFault* fault);  // [file]
    // Appends the cases of a climate-case file's text (Windows-1252, or UTF-8 when the whole text is
    // valid UTF-8 with letters beyond ASCII). 0, the splitter's negative code of the first
    // line that does not split, -4 for the first line whose case the case dialog would refuse, or
    // kLineTooLong for the first line longer than kMaxTextLineLength (the cases before it stay);
    // `fault`, when given, learns that line and its first field that could not be read, or how
    // many lines were left out after kMaxTextFileLines lines (or once the table held kMaxCases
    // cases).
    int ReadText(std::string_view text, CaseFileFault* fault = nullptr);

    // Reads the climate periods of an older project file (11001: one period, 11011: twelve months)
    // as cases named after the vocabulary's period text. 0, -1, -2 (file ends first), -3 (wrong
    // magic), -4 a period breaks a rule of the case dialog (readProblem); the cases are unchanged
    // on failure.
    int ImportLegacyFile(const std::string& path);
    // Blocks 201 (cases) and 202 (set name) into a project file image being built.
    void AppendSaveBlocks(ByteWriter& out) const;
    // Reads blocks 201 and 202 of a project file. 0, -1, -2, -3; unchanged on failure. The values
    // are checked by the data root's one check of the whole project.
    int ReadFromSaveFile(const std::string& path);
    // Deep copy of another table's cases and fields (not the vocabulary pointer).
    void CopyFrom(const TLjaKvektori& other);

    // Vapour pressure in Pa of a vapour content in g/m3 at a temperature in °C.
    static double PressureFromContent(double content, double temperature);
    // Relative humidity in % of a vapour pressure against the saturation pressure (both Pa).
    static double RelativeHumidity(double saturationPressure, double pressure);
    // A duration between the units 1 hours, 2 seconds, 3 days; 0 for any other unit.
    static double ConvertDuration(int fromUnit, int toUnit, double value);

    // Pending insert position, -1 for none.
    int pendingInsert = -1;
    // The case whose results the result pages show, -1 for none.
    int currentCase = -1;
    // Display units: humidity 1 %, 2 g/m3, 3 Pa; duration 1 h, 2 s, 3 d.
    int humidityUnit = 1;
    int durationUnit = 1;
    // The data root's vocabulary (not owned); the older-file reader names periods from it.
    KieliSanasto* vocabulary = nullptr;
    // The name of the whole set of cases (locality or period set).
    std::string setName = "?";
    // Why the last binary reader refused its file, in words (a limit passed, a block holding more
    // than its count, a value breaking its rule); empty when its code says it all.
    std::string readProblem;
    static constexpr int kRefusedByRule = -4;

protected:
    // After a read: an index of 0 or less, or not below the count, becomes 0; -1 without cases.
    void FixCurrentCase();
    // Loads a binary file, checks that its magic number is one of `magics`, clears the cases and
    // their settings and parses the rest; a parse that fails puts the cases back as they were.
    // 0, -1 (cannot be read), -3 (wrong magic) or the parse's code.
    int ReadBinaryFile(const std::string& path, std::initializer_list<std::int32_t> magics,
                       const std::function<int(BinaryReader& in, std::int32_t magic)>& parse);
    int ParseSaveFile(BinaryReader& in);
    int ParseLegacyFile(BinaryReader& in, int periods);
};
