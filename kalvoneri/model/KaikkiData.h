#pragma once
// The whole project of the energy program, with the program-wide data it is built from: the model
// tables, the libraries and start-file stores, the parameters and the two result stores. The
// container never replaces a table: a new model, an opened project or a weather zone empties and
// refills them, so the references that the engine, the results window and the dialogs take once
// stay valid for the container's whole life.
//
// Usage:
//   KaikkiData data;                       // defaults, no file read
//   data.NewModel("/opt/Kalvoneri/Kalvoneri");
//   TEnergiaLaskenta engine; engine.SetData(&data); engine.Calculate();

#include "common/CSVTiedosto.h"
#include "common/KieliSanasto.h"
#include "common/ZELlukuparivektori.h"
#include "kalvoneri/model/IvVektori.h"
#include "kalvoneri/model/RakOsaVektori.h"
#include "kalvoneri/model/SateilyVektori.h"
#include "kalvoneri/model/SlaiteVektori.h"
#include "kalvoneri/model/TarkHetVektori.h"
#include "kalvoneri/model/TilaVektori.h"
#include "kalvoneri/model/TulosVektori.h"
#include "kalvoneri/model/ValueRules.h"
#include "kalvoneri/model/VarjostusVektori.h"
#include "platform/core/StringList.h"

#include <map>
#include <string>
#include <vector>

// Reads a row library (structures, appliances) from a file: empty when every row was read, else
// the message that names the file and what is wrong, the library then as it was before.
std::string ReadLibraryFile(ZELvektori& library, const std::string& path);

class KaikkiData {
public:
    // Members with their defaults, then ResetParameters; no file is read (programPath is "?").
    KaikkiData();
    ~KaikkiData();
    KaikkiData(const KaikkiData&) = delete;
    KaikkiData& operator=(const KaikkiData&) = delete;

    TilaVektori spaces{20, 20};
    TarkHetVektori periods{20, 20};
    SateilyVektori radiation{20, 20};
    RakOsaVektori components{10, 10};
    RakOsaVektori structureLibrary{10, 20};
    IvVektori ventilation{10, 10};
    SlaiteVektori appliances{10, 10};
    SlaiteVektori applianceLibrary{20, 20};
    CSVTiedosto projectTexts;
    CSVTiedosto projectFile;
    CSVTiedosto rowClipboard;
    CSVTiedosto shadingSource;
    VarjostusVektori shadingTables{50, 50};
    CSVTiedosto templateCatalogue;
    KieliSanasto vocabulary;
    ZELlukuparivektori parameters{100, 100};
    TulosVektori resultsKwh{100, 100};
    TulosVektori resultsEuro{100, 100};

    double energyPrice = 0.07;       // currency per kWh: electricity, and heating of new spaces
    double heatingEfficiency = 0.75; // heating-system efficiency given to new spaces
    std::string currency = "Euro";   // at most kMaxCurrency characters
    int reservedA = 0, reservedB = 0, reservedC = 0, reservedD = 0;  // travel in the project file
    std::string programPath = "?";   // full path of the program file; start files lie beside it
    int pictureStorage = 0;          // 1: input pictures stored in the input file's folder
    int blackWhitePrint = 0;         // 1: printouts in black and white
    int radiationUnit = 2;           // radiation shown and entered in 2 = kWh/m2, else MJ/m2
    int calculationModel = 0;        // 0 certificate model, 1 study model
    int climateZone = 3;             // weather zone 1-4

    // Starts a new model: empties the model tables, reads the start files beside the program,
    // adds the default space and resets the parameters (which loads the zone III weather); the
    // zone becomes III, the calculation model stays.
    void NewModel(const std::string& programFile);
    // Sets programPath and reads the language files, the default temperature groups, the
    // libraries, the template catalogue and the shading tables from the program folder. A missing
    // file leaves its store empty (a missing shading file is told in startFileProblems, since
    // windows then count as unshaded); a file that is there and cannot be read leaves its store
    // empty too and is told in startFileProblems.
    void LoadProgramFiles(const std::string& programFile);
    // What the last NewModel or LoadProgramFiles could not read: one message a file, naming the
    // file and what is wrong, for the window to show. Empty when every file was read.
    std::vector<std::string> startFileProblems;
    // Why the start-up structure and appliance libraries could not be read (the message that names
    // the file), for the dialogs that use them to tell when they open; empty when read or missing.
    std::string structureLibraryProblem;
    std::string applianceLibraryProblem;
    // Why the template catalogue gives no template (the message that names the file, also when it
    // is missing), for the chooser to tell; empty when the catalogue was read.
    std::string templateCatalogueProblem;
    // Whether a window's shading can be computed: the shading tables were read. A window with
    // shading angles then counts as unshaded, which is told at start and marked on the window.
    bool HasShadingTables() const { return shadingTables.count > 0; }
    // What the start says when the main language file cannot be taken, in words of its own: the
    // texts and the names of the other start files are in that file.
    static constexpr const char* kNoLanguage =
        "Ohjelman tekstit ja sen muiden tiedostojen nimet ovat tässä kielitiedostossa. Ilman sitä "
        "ikkunoiden otsikoissa, valikoissa ja painikkeissa ei ole tekstejä, "
        "eikä näitä tiedostoja lueta:\n"
        "- sähkölaitteiden kirjasto: kirjastossa ei ole laitteita\n"
        "- mallipohjien luettelo: mallipohjan valinnassa ei ole pohjia\n"
        "- varjostustaulukot: ikkunoiden varjostusta ei voida laskea, vaan ikkunat lasketaan varjostamattomina\n"
        "- rakenteiden kirjasto: kirjastossa ei ole rakenteita\n\n"
        "Palauta kielitiedosto ohjelman kansioon tai asenna ohjelma uudelleen.";
    // The sections of the language files that the program reads, with the lines it reads of each:
    // a file is taken for what it holds, and the sections it lacks (or holds short) are named at
    // start, their texts showing "NO TEXT".
    static constexpr KieliSanasto::Section kMainSections[] = {
        {10, 2},   {11, 4},   {12, 4},   {21, 2},   {31, 16},  {32, 7},   {101, 1},  {103, 2},  {104, 1},  {123, 4},
        {131, 1},  {141, 10}, {142, 2},  {143, 2},  {151, 3},  {152, 11}, {153, 4},  {181, 30}, {182, 1},  {183, 10},
        {201, 4},  {202, 4},  {211, 5},  {212, 3},  {221, 11}, {231, 18}, {232, 5},  {250, 1},  {251, 14}, {252, 6},
        {253, 15}, {271, 24}, {272, 12}, {273, 1},  {301, 10}, {311, 6},  {312, 3},  {313, 1},  {321, 5},  {322, 1},
        {323, 5},  {324, 3},  {331, 18}, {332, 4},  {341, 12}, {342, 1},  {343, 1},  {351, 4},  {371, 13}, {372, 1},
        {381, 3},  {401, 10}, {402, 1},  {403, 6},  {404, 9},  {405, 4},  {411, 2},  {412, 3},  {3101, 1}};
    static constexpr KieliSanasto::Section kSecondSections[] = {
        {121, 1}, {122, 10}, {154, 12}, {213, 1}, {214, 1}, {215, 1}, {216, 1}, {217, 1}, {218, 1}, {219, 1},
        {220, 1}, {221, 1},  {301, 1},  {302, 1}, {303, 1}, {304, 1}, {311, 1}, {312, 1}, {401, 1}, {411, 1}};
    static constexpr const char* kNoShading =
        "Ikkunoiden varjostusta ei voida laskea: ikkunat lasketaan varjostamattomina.";
    // Parameter and project-text defaults, then the zone III weather data. A new certificate is
    // issued today and valid for kCertificateYears.
    void ResetParameters();
    // The last day of validity of a certificate issued on `issued` ("d.M.yyyy"): the same day
    // kCertificateYears later, 28 February for 29 February in a common year. A text that is no
    // such date comes back unchanged.
    static std::string CertificateValidUntil(const std::string& issued);
    // A project without certificate dates (a template) gets those of a new project: issued today
    // and valid for kCertificateYears. Real dates stay; a blank validity after a real issue date
    // becomes its term.
    void DateUndatedCertificate();
    // A project read from a template becomes a new project: its certificate is dated as one, and
    // it has no file name, so that the first save asks one and the template stays as it was.
    void StartFromTemplate();
    // Replaces a bare file name by its path in the program folder (where = 3: its "previewer"
    // subfolder). Returns -1 when programPath has no folder (name unchanged), 1 when mustExist is 1
    // and the file exists, else 0.
    int ProgramFilePath(std::string& fileName, int where, int mustExist) const;
    // Reads "Saatiedot_<model + 1><zone>.dat" from the program folder: its section 201 replaces
    // the temperature groups, its section 302 the radiation groups, every field of a row checked by
    // the format's field table (WeatherFileFields). A file that is missing, cut or damaged, or
    // holds a field its rule refuses, changes nothing; the answer is then the message that names the file and what is
    // wrong (empty when the data was read, or when programPath has no folder).
    std::string LoadWeatherData(int zone);
    // The same check without reading anything into the model: empty when the zone's weather file
    // would be read whole.
    std::string WeatherDataProblem(int zone) const;

    // Project file "*.ene" (KaikkiDataProject.cpp). LoadProject reads a project of kind 7, version
    // 20 or later, with the sections of older versions, into the model: 1 when read, 0 when the
    // file cannot be read or is not such a project (the model and projectFile are then untouched).
    // A row that cannot be read (a field missing, a number that does not parse or is out of any
    // range: NaN, inf, 1e308) is left out when no other row refers to it (a component, a
    // ventilation row, an appliance), as is a parameter line that does not parse: counted in
    // droppedRows, named in droppedLines and, when a log is given, reported by a line
    // "ryhmaID=<section>, rivi <line>: pal=<code> (<line text>)". A space row or a row of a
    // temperature or radiation group that cannot be read refuses the file, named in refusedValue by
    // section, line and what it held.
    // A file with a value that the dialog editing it would refuse is not read either (0): the value
    // is then named in refusedValue, by section, row and what is allowed.
    int LoadProject(const std::string& path, platform::StringList* log);  // [file]
    std::string refusedValue;
    // Whether refusedValue names damaged sections (one twice, one lost, lines under no section's
    // header) rather than a value.
    bool sectionsDamaged = false;
    // Whether the file refused is a project cut before its model: right after its kind (section 1),
    // or right after the header of section 1 (kindMissing: without the kind too). It ends early.
    bool endsAfterKind = false;
    bool kindMissing = false;
    // Why the last LoadProject did not read the file, in the words the window shows: the value or
    // row refusedValue names, or that the file is no project of this program (or is damaged).
    std::string NotReadReason() const;
    // The model's own check, the one every way into a project keeps: "" when every value keeps the
    // rule of the dialog that edits it, every code its list, every reference a row or group of the
    // model, and the groups are built as the dialogs build them; else the first that does not.
    std::string ModelProblem() const;
    // Rows and parameter lines that the last LoadProject left out, by section: the caller tells
    // the user before the project is saved over the file without them. Empty when every line was
    // read.
    std::map<int, int> droppedRows;
    // Those lines themselves by section, in file order: "rivi 3: \"abc\"" for a parameter line,
    // "rivi 3: <why it could not be read>: \"abc\"" for a row (the line as read, cut to 80
    // characters), for the caller to name them.
    std::map<int, std::vector<std::string>> droppedLines;
    // Sections of the file that the last LoadProject found missing, in write order: every section
    // this program writes into each project, and a row section that would come after the last
    // section the file has (a file cut before it). Those parts were not read; the caller tells the
    // user and starts them from a new model's values. Empty for a whole file.
    std::vector<int> missingSections;
    // The file's last section when the file ends before the last section written, or inside it (it
    // is then also the one missing section): a file cut short may have lost the end of this
    // section. 0 when the file ends where it should. Also set for a file refused for a value: what
    // the cut left of that section (a group short of its periods) is what was refused, and
    // NotReadReason says first that the file ends early.
    int cutSection = 0;
    // The part of the model that a section of the project file holds, as the messages about a file
    // name it ("lämpötilaryhmät ja jaksot" for 201); older sections share the name of the part they
    // fill. "osa <section>" for a section of no part.
    static std::string PartName(int section);
    // Whether the path names a file of the program's template folder ("mallit" beside the program,
    // however the path reaches it): such a file opened as a project is a template chosen, a new
    // project that is not yet a file, so that no save rewrites the template unasked.
    bool IsTemplateFile(const std::string& path) const;
    static constexpr const char* kTemplateFolder = "mallit";
    // A file of an older version (one with the older sections 101, 301 or 501): for each older
    // section read, what its layout lacked and what was taken for it, for the caller to tell so
    // that the user can check them. Such a file is not cut short for lacking the sections its
    // version never had: missingSections and cutSection then stay empty. Empty for a current file.
    std::vector<std::string> olderLayouts;
    // Lines of sections 3 and 703 (one whole number each) that held no number and were read as the
    // number they begin with, 0 when none, as the format defines their reading: "Osion 703 rivi 5:
    // \"abc\" luettiin arvoksi 0", for the caller to tell. Empty when every such line was a number.
    // (A line of 701 or 705 without its number refuses the file.)
    std::vector<std::string> linesReadAsNumbers;
    // Lines of the settings sections (701, 702, 703) that a file holding the section lacks: their
    // settings stay as the program had them, for the caller to tell ("Osion 701 rivi 4"). Empty
    // when every such section is whole or absent (an absent one is in missingSections).
    std::vector<std::string> settingLinesKept;
    // Values of the file's rows outside what they may mean, read as the format defines their reading
    // ("Osion 502 rivi 3 (IV-kone): järjestelmän tyyppi 9 luettiin tyypiksi 0 ..."), for the caller
    // to tell. Empty when every value was read as itself.
    std::vector<std::string> valuesReadAs;
    // Values the last LoadProject took by their file rules that the dialogs would not take as typed
    // (a space's heating efficiency of 150 from another program): opened and kept as they are, for
    // the caller to name in the one notice after the open. Empty when every value is one a dialog
    // could have given.
    OutsideTypedValues outsideTyped;
    // Writes the whole model through projectFile (scrambled when it once loaded a scrambled file)
    // into a temporary file that replaces the project file only when complete. 0 when written
    // (projectFile's name becomes the path); -1 when the path is too short or cannot be written
    // (the old file and projectFile's name stay).
    int SaveProject(const std::string& path);  // [file]
    // The lines SaveProject writes for the model as it stands (picture paths as the model holds
    // them), for telling whether the model has changed since it was opened or saved.
    std::vector<std::string> ProjectText() const;
    // The lines of the project file's setting sections as SaveProject writes them: 3 (calculation
    // model, weather zone), 701 (energy price, new spaces' heating efficiency, a0, tau0), 702 (the
    // currency) and 703 (the six integers); empty for another section.
    std::vector<std::string> SettingLines(int section) const;
    // Why the last SaveProject wrote nothing although the path could be written: the first name,
    // text, value or reference of the model that the whole-model check (ModelProblem) refuses, named
    // by section, row and what is allowed; "" otherwise.
    std::string savingRefused;
    // The first name or text that SaveProject would refuse, "" when every one keeps its rule.
    std::string WrittenTextsProblem() const;

    // Row clipboard and renumbering (KaikkiDataRows.cpp). Groups: 101 spaces, 401 components,
    // 501 ventilation and hot water, 601 appliances. CopyRows appends to the section of the group in
    // rowClipboard: with space below -1 the row `row` (row >= 0) or every row of the kind (kind < 0:
    // any kind); with space -1 or more every row of that space (and of the kind when kind >= 0).
    void CopyRows(int group, int row, int kind, int space);
    // Adds the copied rows of group 401, 501 or 601 to their table, re-pointed to the space when it
    // is -1 or more.
    void PasteRows(int group, int space);
    // After a space was inserted or a space, temperature group or radiation group deleted (the
    // tables' markers): re-points the spaces' temperature groups and the references of components,
    // ventilation rows and appliances. A row of a deleted space is kept without a space (keep 1) or
    // deleted (keep 0).
    void RenumberReferences(int keep);

    // The row line of a table row as the project file and the row clipboard hold it (precision 3).
    // An empty text is written "?", the form of an absent text: an empty field would make the whole
    // row unreadable.
    static std::string RowLine(const ZELvektori& table, int row);

    // After the reference repairs: the deleted-group markers of the temperature and radiation
    // tables and the deleted-row and deleted-kind markers of the spaces back to -1.
    void ResetDeletionMarkers();

    static constexpr std::size_t kMaxCurrency = valuerule::kCurrency.maxLength;

private:
    // The first value of a project file that its dialog would refuse, named by section, line and
    // what is allowed; "" when the file keeps every rule.
    std::string FindRefusedValue(const CSVTiedosto& file) const;

public:
    // An energy certificate is valid for ten years (source: data/reference/FINNISH-REFERENCE.md 3.5).
    static constexpr int kCertificateYears = 10;
    // Parameters 101 and 111: heat capacity of water, J/(kg K), and of air, Wh/(m3 K).
    static constexpr double kWaterHeatCapacity = 4200.0;
    static constexpr double kAirHeatCapacity = 1.0 / 3.0;
    // Parameter 248, the design flow of domestic hot water, m3/s: none until the user enters it
    // (no source gives a typical value).
    static constexpr double kDefaultHotWaterDesignFlow = 0.0;
};
