#include "kalvoneri/model/KaikkiData.h"

#include "kalvoneri/model/TemperatureDatabase.h"
#include "platform/core/Paths.h"

#include <cstdio>
#include <ctime>
#include <string>

namespace {

// Default parameters: key and value. Keys 101, 111 and 241-248 belong to the engine's terms, 251
// and 252 to the monthly balance, the rest to the energy certificate.
struct Parameter {
    int key;
    double value;
};
constexpr Parameter kDefaultParameters[] = {
    {101, KaikkiData::kWaterHeatCapacity}, {110, 2}, {111, KaikkiData::kAirHeatCapacity}, {200, 1}, {201, 1}, {202, 1}, {203, 0}, {204, 100},
    {205, 4}, {206, 0}, {211, 0}, {212, 1}, {213, 0}, {214, 0}, {221, 0}, {222, 1}, {223, 0},
    {231, 0}, {232, 0}, {233, 0}, {234, 0}, {241, -32}, {242, 0.9}, {243, 0.9}, {244, 0.9},
    {245, 21}, {246, 5}, {247, 0.002}, {248, KaikkiData::kDefaultHotWaterDesignFlow}, {251, 0.7}, {252, 2}, {261, 2007}, {262, 4512},
    {263, 4131}, {264, 1.09}, {265, 1}, {266, 200},
};

// Today as the short date the program shows ("d.M.yyyy").
std::string Today() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    return std::to_string(local.tm_mday) + "." + std::to_string(local.tm_mon + 1) + "." +
           std::to_string(local.tm_year + 1900);
}

// Index of the last '\' or '/' of a path, or npos.
std::size_t LastSeparator(const std::string& path) { return path.find_last_of("\\/"); }

}  // namespace

KaikkiData::KaikkiData() {
    shadingSource.stripComments = 1;
    ResetParameters();
}

KaikkiData::~KaikkiData() = default;

void KaikkiData::ResetDeletionMarkers() {
    periods.deletedGroup = -1;
    radiation.deletedGroup = -1;
    spaces.deletedRow = -1;
    spaces.deletedKind = -1;
}

int KaikkiData::ProgramFilePath(std::string& fileName, int where, int mustExist) const {
    if (programPath.size() <= 2) return -1;
    const std::size_t sep = LastSeparator(programPath);
    if (sep == std::string::npos) return -1;
    // Joined with the separator the program path itself uses.
    const char s = programPath[sep];
    std::string path = programPath.substr(0, sep + 1);
    if (where == 3) path += std::string("previewer") + s;
    path += fileName;
    fileName = path;
    return mustExist == 1 && platform::FileExists(fileName) ? 1 : 0;
}

void KaikkiData::NewModel(const std::string& programFile) {
    spaces.RecordTable::Clear();
    periods.RecordTable::Clear();
    radiation.RecordTable::Clear();
    components.RecordTable::Clear();
    ventilation.RecordTable::Clear();
    appliances.RecordTable::Clear();
    projectFile.Clear();

    LoadProgramFiles(programFile);

    const std::string spaceName = vocabulary.Text(351, 1);
    const char* texts[] = {spaceName.c_str()};
    const double d[tila::kDoubles] = {255, 2000, 16, 0, 100, 8, 300, 40, heatingEfficiency, energyPrice,
                                      0, 15, 0, 70, 50, -0.7, 23, 1, 4, 3};
    const int kind = tila::kHeated;
    spaces.AddRow(texts, d, &kind);

    ResetParameters();
}

void KaikkiData::LoadProgramFiles(const std::string& programFile) {
    programPath = programFile;
    // Path of a start file beside the program, or "" when the program path has no folder.
    auto pathOf = [&](const std::string& name) {
        std::string path = name;
        return ProgramFilePath(path, 1, 0) < 0 ? std::string() : path;
    };

    std::string path = pathOf("lang001.dat");
    if (!path.empty()) vocabulary.LoadMain(path.c_str());
    path = pathOf("lang101.dat");
    if (!path.empty()) vocabulary.LoadSecond(path.c_str());

    path = pathOf("default.kau");
    if (!path.empty()) {
        ReadTemperatureDatabase(periods, path.c_str(), vocabulary.Text(351, 2), -1, nullptr, 0);
        ReadTemperatureDatabase(periods, path.c_str(), vocabulary.Text(351, 3), -1, nullptr, 0);
    }

    path = pathOf(vocabulary.Text(12, 1));
    if (!path.empty()) applianceLibrary.ReadFile(path.c_str(), 1);

    // The catalogue and the shading file may be missing: their stores are then empty.
    templateCatalogue.Clear();
    path = pathOf(vocabulary.Text(12, 2));
    if (!path.empty() && templateCatalogue.Load(path.c_str()) != 0) templateCatalogue.Clear();

    shadingTables.Clear();
    shadingSource.Clear();
    path = pathOf(vocabulary.Text(12, 3));
    if (!path.empty() && shadingSource.Load(path.c_str()) == 0) {
        for (int section : {11, 12, 13, 21, 31}) {
            const int lines = shadingSource.LineCount(section);
            for (int i = 1; i <= lines; ++i) {
                const std::string line =
                    std::string(shadingSource.Line(section, i)) + ";" + std::to_string(section);
                shadingTables.AddFromLine(line.c_str());
            }
        }
    } else {
        shadingSource.Clear();
    }

    path = pathOf(vocabulary.Text(12, 4));
    if (!path.empty()) structureLibrary.ReadFile(path.c_str(), 1);

    radiation.defaultGroupName = vocabulary.Text(301, 1);
    for (int o = 0; o < sateily::kOrientations; ++o) radiation.orientationNames[o] = vocabulary.Text(301, o + 2);
    currency = std::string(vocabulary.Text(351, 4)).substr(0, kMaxCurrency);
}

void KaikkiData::ResetParameters() {
    parameters.Clear();
    for (const Parameter& p : kDefaultParameters) parameters.Add(p.key, p.value);
    for (int key = 271; key <= 277; ++key) parameters.Add(key, 0.0);
    for (int key = 301; key <= 349; ++key) parameters.Add(key, 0.0);

    projectTexts.Clear();
    projectTexts.AddSection(100);
    projectTexts.AddSection(101);
    // Address, year, identifier, issuer and orderer empty; issued today and valid for the
    // certificate's term; district heat with water radiators; no heat storages.
    for (int line = 1; line <= 11; ++line) projectTexts.AppendLine(101, " ");
    const std::string today = Today();
    projectTexts.AppendLine(101, today);
    projectTexts.AppendLine(101, CertificateValidUntil(today));
    for (const char* line : {"Kaukolämpö", "Vesiradiaattorit, menovesi 90/paluuvesi 70 C", " ", " ", " "})
        projectTexts.AppendLine(101, line);
    projectTexts.AddSection(102);
    for (int s = 201; s <= 206; ++s) projectTexts.AddSection(s);
    for (int s = 301; s <= 306; ++s) projectTexts.AddSection(s);
    for (int i = 0; i < 4; ++i) projectTexts.AppendLine(306, "-");
    for (const char* line : {"Lahti", "Kaukolämpö", " "}) projectTexts.AppendLine(307, line);

    LoadWeatherData(3);
}

std::string KaikkiData::CertificateValidUntil(const std::string& issued) {
    // d.M.yyyy: three numbers parted by dots, nothing else.
    int day = 0, month = 0, year = 0;
    char tail = 0;
    if (std::sscanf(issued.c_str(), "%2d.%2d.%4d%c", &day, &month, &year, &tail) != 3 || day < 1 ||
        day > 31 || month < 1 || month > 12 || year < 1)
        return issued;
    year += kCertificateYears;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap) day = 28;
    return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
}

void KaikkiData::LoadWeatherData(int zone) {
    std::string path = "Saatiedot_" + std::to_string(calculationModel + 1) + std::to_string(zone) + ".dat";
    if (ProgramFilePath(path, 1, 1) != 1) return;
    CSVTiedosto weather;
    weather.stripComments = 0;
    if (weather.Load(path.c_str()) != 0) return;
    // A row that does not parse is left out; the rows after it are still read.
    if (const int n = weather.LineCount(201); n > 0) {
        periods.Clear();
        for (int i = 1; i <= n; ++i) periods.AddFromLine(weather.Line(201, i));
    }
    if (const int n = weather.LineCount(302); n > 0) {
        radiation.Clear();
        for (int i = 1; i <= n; ++i) radiation.AddFromLine(weather.Line(302, i));
    }
}
