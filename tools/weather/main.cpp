// weatherderive: writes the energy program's weather files from the decree's zone I table and
// from the hourly test reference years 2020 of the Finnish Meteorological Institute, and prints
// how close the derivation comes to the decree on the Vantaa year.
//
//   weatherderive write <try2020 folder> <output folder>
//   weatherderive compare <try2020 folder>

#include "tools/weather/DecreeZoneOne.h"
#include "tools/weather/MonthlyClimate.h"
#include "tools/weather/TryYear.h"
#include "tools/weather/WeatherFile.h"

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

using namespace weather;
namespace fs = std::filesystem;

struct Source {
    int zone;
    const char* file;     // file name in the try2020 folder
    Station station;      // coordinates of the observing station, degrees
    const char8_t* place; // place name in the group names
};

// Positions of the observing stations (FMI station list, rounded to 0.01 degrees). They place
// the sun only; 0.01 degrees of longitude moves it by 2.4 seconds.
const Source kSources[] = {
    {1, "Vantaa-TRY2020.csv", {"Vantaa", 60.32, 24.96}, u8"Vantaa"},
    {2, "Jokioinen-TRY2020.csv", {"Jokioinen", 60.81, 23.50}, u8"Jokioinen"},
    {3, "Jyvaskyla-TRY2020.csv", {"Jyvaskyla", 62.40, 25.68}, u8"Jyväskylä"},
    {4, "Sodankyla-TRY2020.csv", {"Sodankyla", 67.37, 26.63}, u8"Sodankylä"},
};

const char* const kRoman[5] = {"", "I", "II", "III", "IV"};

// Indoor temperature of the heated space, degrees C (see the notes written into the files).
constexpr double kIndoor = 21.0;

bool Derive(const fs::path& tryDir, const Source& s, MonthlyClimate& out) {
    std::vector<HourRecord> hours;
    int line = 0;
    const fs::path path = tryDir / s.file;
    const int rc = ReadTryYear(path.string(), hours, &line);
    if (rc != kTryOk) {
        std::fprintf(stderr, "weatherderive: %s: cannot read (code %d, line %d)\n", path.string().c_str(), rc, line);
        return false;
    }
    if (Aggregate(hours, s.station, out) != 0) {
        std::fprintf(stderr, "weatherderive: %s: a month has no hours\n", path.string().c_str());
        return false;
    }
    return true;
}

bool WriteText(const fs::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (!out) {
        std::fprintf(stderr, "weatherderive: cannot write %s\n", path.string().c_str());
        return false;
    }
    return true;
}

std::vector<std::string> CommonNotes() {
    return {
        U8(u8"Osa 201: lämpötilaryhmät (ryhmä 0 = kuukaudet ja niiden tunnit, ryhmä 1 = lämmitetty tila)."),
        U8(u8"Rivi: nimi;kesto [h];sisälämpötila [°C];ulkolämpötila [°C];-1"),
        U8(u8"Osa 302: säteilyryhmä. Rivi: nimi;kesto [h];säteily [MJ/m2] suunnille vaakataso;S;L;P;I;KO;KA;LO;LU;-1"),
        U8(u8"Sisälämpötila 21 °C: YM:n laskentaohjeen 2017/2018 esimerkkiarvo (anssilaukkarinen/E_luku, E_luku.py)"),
        U8(u8"  ja Tampereen yliopiston rakennusfysiikan ohje 'Sisäilman mitoitusolosuhteet' (21 °C ympäri vuoden)."),
    };
}

std::vector<std::string> DecreeNotes() {
    std::vector<std::string> n = {
        U8(u8"Säätiedot, säävyöhyke I (Helsinki-Vantaa): energiatehokkuusasetuksen 1010/2017 liitteen taulukot."),
        U8(u8"Lähde: ympäristöministeriön asetus 1010/2017, säävyöhyke I, kahden julkisen jäljennöksen mukaan, jotka"),
        U8(u8"  täsmäävät joka arvossa: Sweco-fivanl/erite-energia (EriteLib/Constants.cs) ja anssilaukkarinen/E_luku"),
        U8(u8"  (input/Auringon_sateily.xlsx). Kuukausien keskilämpötilat ja säteilyt (kWh/m2 x 3,6 = MJ/m2) ovat asetuksen."),
    };
    for (const std::string& s : CommonNotes()) n.push_back(s);
    return n;
}

std::vector<std::string> DerivedNotes(const Source& s) {
    const std::string place = U8(s.place);
    std::vector<std::string> n = {
        "S" + U8(u8"äätiedot, säävyöhyke ") + kRoman[s.zone] + " (" + place + U8(u8"): johdettu testivuodesta TRY2020."),
        U8(u8"Nämä EIVÄT ole asetuksen 1010/2017 taulukoita: vyöhykkeiden II-IV taulukot eivät ole julkisesti saatavilla."),
        U8(u8"Lähde: Ilmatieteen laitos, rakennusten energialaskennan testivuosi TRY2020 (lokakuu 2020), asema ") + place +
            ", CC BY 4.0,",
        "  https://www.ilmatieteenlaitos.fi/energialaskenta-try2020",
        U8(u8"Johdettu työkalulla tools/weather (weatherderive): kuukauden keskilämpötila tuntiarvoista; vaakatason säteily"),
        U8(u8"  = GHI:n summa; pystypinnat kahdeksaan ilmansuuntaan GHI:stä, DHI:stä ja DNI:stä auringon aseman avulla,"),
        U8(u8"  isotrooppinen taivas, maan heijastuskerroin 0,2."),
    };
    for (const std::string& c : CommonNotes()) n.push_back(c);
    return n;
}

int Write(const fs::path& tryDir, const fs::path& outDir) {
    // Zone I: the decree's table.
    const MonthlyClimate decree = DecreeZoneOne();
    WeatherFileLayout layout;
    layout.notes = DecreeNotes();
    layout.baseGroupName = U8(u8"Kuukaudet");
    layout.groupName = U8(u8"Lämmitetty tila, vyöhyke I");
    layout.radiationGroupName = U8(u8"Säteily, vyöhyke I (asetus)");
    layout.indoorTemperature = kIndoor;
    if (!WriteText(outDir / "Saatiedot_21.dat", FormatWeatherFile(decree, layout))) return 1;
    if (!WriteText(outDir / "default.kau",
                   FormatTemperatureBase(decree,
                                         U8(u8"Lähde: asetus 1010/2017, säävyöhyke I (Helsinki-Vantaa), "
                                            u8"ulkolämpötilat; sisälämpötila 21 °C; kosteuskentät eivät ole tietoa (0.0)."),
                                         U8(u8"Kuukaudet, vyöhyke I"), kIndoor)))
        return 1;

    // Zones II to IV: derived from TRY2020. Zone III also serves the certificate model.
    for (const Source& s : kSources) {
        if (s.zone == 1) continue;
        MonthlyClimate c;
        if (!Derive(tryDir, s, c)) return 1;
        WeatherFileLayout d;
        d.notes = DerivedNotes(s);
        d.baseGroupName = U8(u8"Kuukaudet");
        d.groupName = U8(u8"Lämmitetty tila, vyöhyke ") + kRoman[s.zone];
        d.radiationGroupName = U8(u8"Säteily, vyöhyke ") + kRoman[s.zone] + " (TRY2020 " + U8(s.place) + ")";
        d.indoorTemperature = kIndoor;
        const std::string text = FormatWeatherFile(c, d);
        if (!WriteText(outDir / ("Saatiedot_2" + std::to_string(s.zone) + ".dat"), text)) return 1;
        if (s.zone == 3 && !WriteText(outDir / "Saatiedot_13.dat", text)) return 1;
    }
    return 0;
}

// Prints, in kWh/m2, the Vantaa derivation beside the decree's zone I for each orientation.
int Compare(const fs::path& tryDir) {
    MonthlyClimate derived;
    if (!Derive(tryDir, kSources[0], derived)) return 1;
    const MonthlyClimate decree = DecreeZoneOne();
    static const char* const kNames[kOrientations] = {"horizontal", "S", "W", "N", "E", "NE", "SE", "SW", "NW"};
    std::printf("| orientation | TRY2020 Vantaa, derived (kWh/m2 a) | decree zone I (kWh/m2 a) | difference |\n");
    std::printf("| --- | --- | --- | --- |\n");
    double walls = 0.0, wallsDecree = 0.0;
    for (int o = 0; o < kOrientations; ++o) {
        double a = 0.0, b = 0.0;
        for (int m = 0; m < 12; ++m) {
            a += derived.radiation[m][o] / kKWhToMJ;
            b += decree.radiation[m][o] / kKWhToMJ;
        }
        if (o != kHorizontal) {
            walls += a;
            wallsDecree += b;
        }
        std::printf("| %s | %.1f | %.1f | %+.1f %% |\n", kNames[o], a, b, 100.0 * (a - b) / b);
    }
    std::printf("| eight walls together | %.1f | %.1f | %+.1f %% |\n", walls, wallsDecree,
                100.0 * (walls - wallsDecree) / wallsDecree);
    double t = 0.0, td = 0.0;
    for (int m = 0; m < 12; ++m) {
        t += derived.meanTemperature[m] / 12.0;
        td += decree.meanTemperature[m] / 12.0;
    }
    std::printf("\nMean of the monthly mean temperatures: derived %.2f C, decree %.2f C.\n", t, td);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::string cmd = argc > 1 ? argv[1] : "";
    if (cmd == "write" && argc == 4) return Write(argv[2], argv[3]);
    if (cmd == "compare" && argc == 3) return Compare(argv[2]);
    std::fprintf(stderr,
                 "usage: weatherderive write <try2020 folder> <output folder>\n"
                 "       weatherderive compare <try2020 folder>\n");
    return 2;
}
