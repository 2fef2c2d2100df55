#pragma once
// The document of the timber program: the member and its loads, the analysis model, the material
// tables, the cross-section library and the design settings; it starts new models, reads and
// writes the project file "*.puu", and answers the material and section values of the design
// (design strengths with size factors, section stiffnesses). Units: N, mm.
//
// Usage:
//   HIRVELA_data doc("/opt/Hirvela/hirvela");    // program path: tables beside the executable
//   doc.Save("beam.puu");
//   std::string message;
//   const int e = doc.Load("beam.puu", &message);
//   if (e != 0) show(message);                  // unless Opened(e), the document is as it was
//   double f[9]; doc.DesignStrengths(0, -1, f, 1);

#include "common/CSVTiedosto.h"
#include "hirvela/analysis/FEM_kaikki.h"
#include "hirvela/analysis/KuormaVektori.h"
#include "hirvela/analysis/MateriaaliTiedot.h"
#include "hirvela/analysis/MitoitusAsetukset.h"
#include "hirvela/analysis/ModelRules.h"
#include "hirvela/analysis/ProfiiliVektori.h"
#include "hirvela/analysis/RakenneVektori.h"
#include "hirvela/analysis/ValueRules.h"

#include <string>
#include <vector>

class HIRVELA_data {
public:
    static constexpr const char* kLibraryName = "Sahattu_puutavara.pl1";
    static constexpr const char* kNotProjectMessage = "Tiedosto ei ole HIRVELA 2.0 tallennustiedosto!";
    // The sections of a load-case file "KTjaKY%d.dat": the cases, then the combinations.
    static constexpr int kLoadCaseSections[2] = {301, 401};

    explicit HIRVELA_data(const std::string& programPath);
    HIRVELA_data(const HIRVELA_data&) = delete;
    HIRVELA_data& operator=(const HIRVELA_data&) = delete;

    void NewModel();
    // Load cases and combinations of the code from "KTjaKY%d.dat" beside the program, or built in,
    // into the document's loads or into `into` (its cases and combinations only).
    void LoadCaseDefaults(int designCode);
    void LoadCaseDefaults(int designCode, KuormaVektori& into);
    // 0, or -1 when the file cannot be written (an existing file then stays as it was; the reason
    // is platform::LastWriteError()), or when a field of the model breaks its rule and cannot be
    // written (the reason is then `saveProblem`, and no file is written).
    int Save(const char* fileName);
    // The text that Save would write now: two equal texts are the same project.
    std::string ProjectFileText() const;
    // 0; -1..-4 a file of another kind or one that cannot be read; minus the number of the first
    // section that failed (-801 too: a section 801 that is there but refused). Every value is
    // checked by its file rule (positions on the member, cases that exist, ...). On failure the
    // document is left exactly as it was. kNoSection is no failure: a project without its section
    // (801) is read whole and taken, with the program's own library and no section chosen, and the
    // message says so; it has a result of its own, so that no refusal of section 801 reads as a
    // project opened. message: the text to show ("" when none): the file, and what is wrong in words
    // with the file's row and the error number.
    int Load(const char* fileName, std::string* message);
    static constexpr int kNoSection = 801;
    // Whether a result of Load left the project open (read whole; perhaps without its section).
    static bool Opened(int loadResult) { return loadResult == 0 || loadResult == kNoSection; }
    // The first rule of the dialogs that the model breaks, in words with its section and row, or ""
    // when the model is one the dialogs could have made: every value by its rule, the member's
    // rows, the load cases, the combination set and the loads.
    std::string ModelProblem() const;
    // The same rule as its section, row (0-based; -1 the section as a whole) and words without
    // them, for a window that refuses an edit ("" text when the model is whole).
    struct Break {
        int section = 0;
        int row = -1;
        std::string text;
    };
    Break FirstBreak() const;
    // The file a library name refers to, the one way every reader and the library editor find it:
    // a name without a folder (as the shipped example names "Sahattu_puutavara.pl1") is the file
    // beside the program when it is there, so that the working folder never decides which file is
    // read; any other name is the file it names.
    std::string LibraryPath(const std::string& name) const;
    // The rules of the dialogs that the model breaks (ModelRules.h: what a stored project may bring).
    std::vector<DialogBreak> DialogBreaks() const;
    // The number of duration classes of the code's material table (0 when the table is missing).
    int DurationClassCount(int designCode) const;

    void ProfileData(int* shape, double* dimensions) const;
    int SectionClass() const;
    void DesignStrengths(int combination, int loadCase, double* values, int mode) const;
    double SectionStiffness(int combination, int loadCase, int kind, double* deformationFactor) const;

    // Setters of names and texts that the project file must read back: 0, or -1 (refused, nothing
    // changed) for an empty name, a ';', a line break or a section-header line.
    int SetMemberName(const std::string& text);
    int SetProjectText(int index, const std::string& text);  // index 0..3; the fourth may be multi-line
    int SetRowName(ZELsarakevektori& table, int row, const std::string& text);

    RakenneVektori structure{20, 20};
    KuormaVektori loads{20, 20};
    MateriaaliTiedot materials;
    ProfiiliVektori profiles{20, 20};
    CSVTiedosto projectText;
    MitoitusAsetukset settings;
    FEM_kaikki fem;

    double quantities[20] = {};
    int designCode = 2;
    int chosenQuantity = -1;
    int chosenEntry = 0;
    int informationSwitch = 0;
    int expandAll = 0;
    int showAllValues = 0;
    std::string programPath;
    int curvePoints = 40;
    int solved = 0;
    std::string projectTexts[4] = {" ", " ", " ", " "};  // Laskija, Yhteystiedot, Kohde, Muut tiedot
    // Printout: ready, project texts, structure, loads, design, reactions per combination, per load
    // case, buckling factors, material design values.
    int printout[9] = {1, 1, 1, 1, 1, 1, 1, 0, 0};
    // Messages about the program's own data files (section library, material tables, load-case
    // defaults) that could not be read when the document was made, at "Uusi malli" or at a code
    // change; what each would have set is then the built-in value. The window shows and empties them.
    std::vector<std::string> readProblems;
    // The same files read whole that hold values the dialogs would not take (a library row's width
    // past what the library editor takes, a combination factor past the combination dialog's): one
    // notice per file, which the window shows and empties.
    std::vector<std::string> readNotices;
    // The stored values that the file rules took but the dialogs would not (field, row, value, what
    // the dialogs take).
    OutsideTypedValues OutsideTypedValuesOf() const;
    // What the last Load opened that the dialogs would not have made, in words for one notice over
    // the open project ("" when nothing): the window shows it once the project is open.
    std::string openNotice;
    // Why the last Save wrote nothing although the file could be written: a field of the model
    // that its rule refuses ("" when none).
    std::string saveProblem;

private:
    // The project file's lines of the document as it is now, every field written through its rule:
    // "" or the first field a rule refuses (left out of the file), with its section and row.
    std::string BuildProjectFile(CSVTiedosto& file) const;
    // The value lines of a section, each through its rule.
    void AddValues(CSVTiedosto& file, int section, std::string& problem) const;
    // The section library from `library` ("": none), or the built-in row when it cannot be read
    // (the reason then goes to readProblems); the active row is left to the caller.
    void ReadLibraryOrFallback(const std::string& library);
    // The file beside the program with the given name ("" when the program path has no folder).
    std::string ProgramFile(const char* name) const;
    int ActiveMaterial() const;
    int ActiveServiceClass() const;
};
