#pragma once
// The data root of the heat and moisture program: owns the vocabulary, the climate cases, the
// structure, the material library, the project texts and the recent-files list; loads the start
// files from the program folder, applies the vocabulary's defaults, opens a start file, and writes
// and reads the ".lam" project file.
//
// Usage:
//   KAIKKI_data data(programPath);            // the executable's full path
//   data.startFileName = argument;            // optional project named on the command line
//   int r = data.Initialize();                // start files, defaults, start project
//   int r = data.LoadProject("talo.lam");     // 0, or an error code; nothing changes on failure
//   r = data.SaveProject("talo.lam");         // 0, or -1 when the file could not be written

#include "common/CSVTiedosto.h"
#include "common/KieliSanasto.h"
#include "common/ZELalkio.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"

#include <memory>
#include <string>
#include <vector>

// A file read at start that could not be used: which one, and what its reader said.
struct StartFileProblem {
    enum Kind { Language, Cases, Library, Saturation, RecentFiles };
    Kind kind = Language;
    std::string path;
    int code = 0;            // the reader's negative result (0: the file held nothing it reads)
    std::string reason;      // what is wrong in words, when the code alone does not say it
    CaseFileFault caseFault;  // for the climate cases: the line and field
};

class KAIKKI_data {
public:
    static constexpr int kProjectTexts = 5;

    // Every section the program reads from its two language files (screen texts, messages,
    // defaults and the names of its data files; printout texts) and the lines it reads from each.
    // A file without one of them, cut short or of another program, is not taken.
    static constexpr KieliSanasto::Section kMainSections[] = {
        {101, 28},  {102, 3},   {103, 10},  {104, 8},   {200, 3},   {201, 8},   {211, 10},  {212, 6},   {221, 4},
        {231, 14},  {301, 7},   {311, 8},   {312, 6},   {401, 10},  {411, 12},  {501, 6},   {1001, 11}, {1002, 3},
        {1003, 6},  {1101, 19}, {1102, 18}, {1103, 12}, {1104, 8},  {1105, 12}, {1201, 6},  {1301, 15}, {1401, 6},
        {1501, 12}, {2001, 21}, {2002, 1},  {2003, 2},  {2004, 8},  {2101, 2},  {3001, 7},  {3002, 3},  {3003, 5},
        {3101, 2},  {3102, 2},  {3200, 1},  {3201, 3},  {3202, 3}};
    static constexpr KieliSanasto::Section kSecondSections[] = {
        {101, 13},  {111, 11},  {112, 2},  {113, 6},   {114, 8},   {115, 7},   {116, 6},   {121, 1},   {201, 9},
        {211, 11},  {212, 2},   {213, 2},  {214, 1},   {221, 1},   {1001, 2},  {2001, 2},  {2101, 5},  {2201, 16},
        {2202, 16}, {2203, 10}, {2301, 13}, {2401, 16}, {2501, 3}, {3001, 7},  {3002, 3},  {3003, 3},  {3004, 1}};

    explicit KAIKKI_data(const std::string& programPath);
    ~KAIKKI_data();
    KAIKKI_data(const KAIKKI_data&) = delete;
    KAIKKI_data& operator=(const KAIKKI_data&) = delete;

    // Start files, the defaults of vocabulary section 3003, then the start file (".lam" as a
    // project, any other name through the older-format readers). 0, or the reader's negative code
    // when the start file could not be read; the project is then the new one the start files give.
    int Initialize();
    // The language files, default climate cases, material library, saturation table and recent
    // files, from the program folder. A file that cannot be read leaves its object empty and is
    // listed in startFileProblems; so is a missing language file, and a missing data file the
    // language file names (the recent list alone is optional).
    void LoadStartFiles();
    // The default climate cases are the months of a year: a file of fewer is damaged.
    static constexpr int kDefaultCaseCount = 12;
    // Reads the default climate cases (the language file's (2001, 2)) into `into`. 0, or the
    // reader's negative result with `fault` (a file without a case is -1 with fault.noCases; one
    // of fewer than kDefaultCaseCount cases is -1 with fault.problem).
    int ReadDefaultCases(TLjaKvektori& into, CaseFileFault& fault) const;
    std::string DefaultCasesPath() const;
    // The structure's defaults from vocabulary section 3003 (weights of the two limits, bridge
    // arrangement, the two display units, which the library shares). A line that is not a
    // number keeps the value the structure has.
    void ApplyVocabularyDefaults();
    // Writes the whole project file (through a temporary file; the old file stays when anything
    // fails). 0; -1 when it could not be written (LastWriteError of BinaryIO.h tells why); -2
    // (nothing written) when the project holds more than its file keeps (FitsProjectFile). The
    // structure's file name becomes path.
    int SaveProject(const std::string& path);  // [file]
    // True when the project holds no more layers, climate cases, text and no longer names than a
    // project file keeps and its readers take back.
    bool FitsProjectFile() const;
    // The bytes SaveProject writes: two projects with equal images save alike, so the window
    // compares images to learn whether there is unsaved work.
    std::string ProjectImage() const;
    // Reads a project file. 0; -1 cannot open; -2 the structure or case blocks are damaged or have
    // no end block, a block comes twice, the layer or case block is missing, or another project
    // follows the end block; -3 wrong magic number; -4 a value breaks its rule; minus the last block
    // identifier counted when the rest of the file is damaged. On any failure the project is left
    // as it was, and readProblem says in words what the code does not (the block, row, value and
    // what is allowed; a limit that was passed). On success openNotes says what else the user
    // should hear.
    int LoadProject(const std::string& path);  // [file]
    // Reads an older project file (magic 11001 or 11011): its structure, then its climate periods.
    // 0, or the structure's or the cases' reader's negative code (readProblem as above); on any
    // failure the structure and the cases are left as they were.
    int ImportLegacyProject(const std::string& path);
    // Opens a project file by what it holds, whatever its name: a file that begins with an older
    // project's magic number is imported (ImportLegacyProject, its project texts blanked, and
    // olderFileName set), any other file is read as a project (LoadProject). 0, or that reader's
    // negative code; on failure nothing changes.
    int OpenProject(const std::string& path);  // [file]
    // True when the file begins with the magic number of an older project file.
    static bool IsOlderProjectFile(const std::string& path);  // [file]
    // The older project file the open project was imported from; "" when the project was read
    // from or saved to a project file, or is new. That file is never written over: a save of the
    // project goes to a ".lam" file beside it (OlderFileSaveName).
    std::string olderFileName;
    // The ".lam" name an older file's project is saved under: the same folder and name with the
    // extension ".lam" (added when the name has none).
    static std::string OlderFileSaveName(const std::string& olderFile);
    // The one check of the whole project as the dialogs keep it (ValueRules.h): "" when whole.
    std::string ModelProblem() const;
    // Why the last project read failed, in words; empty when its code says it all.
    std::string readProblem;
    // What the last project read that succeeded says besides: what the file lacked and what was
    // taken for it, what of the file is not kept (a save does not write it), and that nothing is
    // computed when no layer is included or no climate case exists. Shown once at open.
    std::vector<std::string> openNotes;
    // What a project reader's code says, in words, for a refusal without a readProblem.
    static std::string ReadReason(int code);

    // The program folder: the program file name up to its last separator ("" when it has none).
    std::string ProgramFolder() const;

    std::unique_ptr<KieliSanasto> vocabulary;
    std::unique_ptr<TLjaKvektori> cases;
    std::unique_ptr<TKerrosVektori> structure;
    std::unique_ptr<TKerrosVektori> library;
    std::unique_ptr<ZELalkio> projectTexts;  // five texts, " " when new
    std::unique_ptr<CSVTiedosto> recentFiles;
    int resultHumidityUnit = 1;  // 1 vapour content, 2 vapour pressure, 3 relative humidity
    int copyLayerOnMove = 0;     // 1 while Ctrl is held: dragging a layer row copies it
    int copyCaseOnMove = 0;      // the same for climate-case rows
    // 1 while the material library holds edits that are not in its file: a failed save keeps it,
    // so that the next opening of the library still asks before the edits are dropped.
    int libraryChanged = 0;
    std::string currentFileName;  // empty: no current project file
    std::string programFileName;
    std::string startFileName;
    std::vector<StartFileProblem> startFileProblems;

private:
    int ParseOwnBlocks(const std::string& path, std::vector<std::string>& notes);
    // The blocks of a file the readers took, as a whole: each at most once, the layers and the
    // climate cases there, and no second project after the end block. 0, or -2 with readProblem;
    // what the file lacked or holds besides goes to notes.
    int CheckBlocks(const std::string& path, std::vector<std::string>& notes);
    // What an opened project cannot compute, for openNotes.
    void NoteWhatIsNotComputed(std::vector<std::string>& notes) const;
};
