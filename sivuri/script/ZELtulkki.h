#pragma once
// The report-script interpreter: loads the main command file with every file it includes,
// collects the declared variables, and runs a group of the main file statement by statement
// (blocks, if / else if / else, while, calls of groups of the same or an included file, return,
// assignments, reading and writing of group lines), recording the RTF, Draw and PDF commands the
// script issues into three lists. Everything it does is written into a trace (section 101 of
// `trace`). A line that cannot do what it asks (an unknown function, an expression or arguments
// that do not evaluate, a missing group or row) is passed over and the run goes on, but each is
// named by file, group and row in an "ERROR:" line of the trace and in Faults().
//
// Usage:
//   ZELtulkki t("/opt/Kalvoneri/previewer/Previewer");
//   t.LoadMainFile("/opt/Kalvoneri/previewer/printout.dat");
//   const int record[3] = {1, 1, 1};          // RTF, Draw, PDF: 0 off, 1 record, 2 empty first
//   t.Run(201, record);
//   for (int r = 0; r < t.pdfCommands.count; ++r) ... t.pdfCommands.Code(r) ...
//   if (t.RowLimitReached()) ...
//   if (!t.Failure().empty()) ...            // the run stopped on a failure inside, at that line
//   for (const std::string& f : t.Faults()) ...   // "printout.dat, group 201, row 7: ...; line: x = 1/0"
//
// A script can name files to read and write (pictures, rich texts, the PDF), but it can never
// start a program. A run stops after `rowLimit` passes, so no script runs forever.

#include "common/CSVTiedosto.h"
#include "sivuri/script/CalcCmdsCSV.h"
#include "sivuri/script/CommandLists.h"
#include "sivuri/script/EnglishReasons.h"
#include "sivuri/script/MuuttujaVektori.h"
#include "sivuri/script/ZEL_Kaava.h"

#include <exception>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class ZELtulkki {
public:
    enum { kTraceSection = 101 };
    // Indexes of the recording switches given to Run.
    enum { kRecordRtf = 0, kRecordDraw = 1, kRecordPdf = 2 };
    // Where ResolvePath looks: the program's folder, the main file's folder, the sub-folder.
    enum { kProgramFolder = 1, kMainFileFolder = 2, kSubFolder = 3 };
    // ResolvePath modes: replace the name only when the file exists, or always.
    enum { kResolveFoundOnly = 0, kResolveAlways = 1 };
    // The most command files one script may load, so that includes cannot grow without end.
    static constexpr int kMaxFiles = 100;
    static constexpr int kTableGrowth = 10;
    // The longest line run (4 MB); a longer one is passed over and named, so that a damaged or
    // hostile script cannot make the evaluator hold its tokens in gigabytes.
    static constexpr std::size_t kMaxLineLength = std::size_t{4} << 20;
    // The most text one run records into its command lists, with the lines the commands came from
    // (64 MB, twice the longest text value, far past any report's): a run that would record more
    // stops at its line as one whose memory runs out, before a text written again and again takes
    // gigabytes to hold and minutes to draw.
    static constexpr std::size_t kMaxRecordedTextBytes = std::size_t{64} << 20;

    explicit ZELtulkki(std::string_view programName);
    ~ZELtulkki();
    ZELtulkki(const ZELtulkki&) = delete;
    ZELtulkki& operator=(const ZELtulkki&) = delete;

    // Loads the main file as file 0 ("MAIN") and, breadth-first, every file it includes, then
    // collects all declarations. Returns the result of loading the main file (0, or -1).
    int LoadMainFile(const char* path);
    // Loads a file into the table slot (the table grows by 10 slots as needed). Returns the load
    // result.
    int AddFile(int index, int parentIndex, const char* path, const char* includeName);
    // Builds variables from the declaration groups: -1 all files (the variables emptied first),
    // or only the file with that index.
    void CollectDeclarations(int fileIndex);
    // The first loaded file with that include name whose parent is the given file, or -1.
    int FindChildFile(int parentIndex, std::string_view includeName) const;
    // Gives the evaluator the variables visible in the file: its own by name, those of the files
    // it includes as "include.name". A negative index only empties them.
    void LoadVariablesIntoEvaluator(int fileIndex, ZEL_Kaava& evaluator) const;
    // Joins a file name to the folder named by where; 1 when the result exists, else 0. With
    // kResolveFoundOnly the name is replaced only by an existing file, with kResolveAlways in any
    // case. Names of 3 characters or fewer are left alone.
    int ResolvePath(std::string& fileName, int where, int mode) const;
    // The type of a declaration line (3 int, 2 double, 1 string, 0 none) with its parts.
    static int ParseDeclaration(std::string_view line, std::string* name, std::string* value,
                                int* integer, double* number);
    // Why a command file is not loaded when it is larger than a command file may be, in bytes or in
    // lines: "Tiedosto on liian suuri (40 MB): suurin luettava on 32 MB.", "Tiedosto on liian suuri
    // (2 000 001 riviä): suurin luettava on 2 000 000 riviä."; empty for a file within the limits.
    // In English for the program's English lines: "the file is too large (2,000,001 lines): at
    // most 2,000,000 lines are read".
    static std::string TooLargeReason(const std::string& path, bool english = false);
    // True for a name that already names a whole path: a drive ("C:...") or a leading separator.
    static bool IsAbsoluteName(std::string_view fileName);
    void ClearCommandLists();

    // Runs the group of file 0. switches (RTF, Draw, PDF) may be null: nothing is recorded.
    void Run(int group, const int* switches = nullptr);
    // Whether the last run stopped at the row limit.
    bool RowLimitReached() const { return rowLimitReached_; }
    // Where a run that stopped at the row limit ran its last row ("printout.dat, group 300, row 2");
    // empty when it did not stop there.
    const std::string& RowLimitPlace() const { return rowLimitPlace_; }
    // What stopped the last run before its end (memory ran out, say), as FaultText naming the
    // line it was running; empty when the run reached its end or the row limit. A run so stopped
    // leaves nothing of its own behind but the commands it recorded: the variables are as they
    // were before it, and its trace lines are cut to 200 characters, as row lines are.
    const std::string& Failure() const { return failure_; }
    // Whether the last run stopped before its end, at the row limit or on a failure: a document
    // still open then is not whole.
    bool Cut() const { return rowLimitReached_ || !failure_.empty(); }
    // A failure that ended a run, in words: "out of memory", or what it says of itself.
    static std::string StopReason(std::exception_ptr failure);
    // The passes of the row loop in the last run (each counts toward the row limit).
    int PassesOfLastRun() const { return lastPasses_; }
    // The lines of the last run that were passed over, in the order met, each as FaultText; the
    // lines the loading found wrong (an include missing or unreadable, characters that
    // Windows-1252 lacks) come first.
    const std::vector<std::string>& Faults() const { return faults_; }
    // "printout.dat, group 201, row 7": where a line of a command file lies.
    std::string Where(int file, int group, int row) const;
    // "<where>: <what>; line: <line>": one line passed over, as the trace and the batch run name it.
    static std::string FaultText(const std::string& where, const Said& what, std::string_view line);

    // The command file at an index; an empty file for an index outside the loaded ones.
    const CalcCmdsCSV& File(int index) const;

    CSVTiedosto trace;
    DrawCmdsVektori drawCommands;
    RtfCmdsVektori rtfCommands;
    PdfCmdsVektori pdfCommands;
    std::vector<std::unique_ptr<CalcCmdsCSV>> files;  // the table; its size is the capacity
    int fileCount = 0;
    MuuttujaVektori variables{50, 50};
    std::string programName;
    std::string mainFilePath = "?";
    std::string subFolder = "previewer";
    int traceOn = 1;
    int rowLimit = 3000;
    // The bound of the text a run records, in whole megabytes (tests set a smaller one).
    std::size_t maxRecordedTextBytes = kMaxRecordedTextBytes;

private:
    struct RunState;
    struct SavedVariable {
        int owner;
        std::string name;
        std::string value;
        int type;
    };

    std::vector<SavedVariable> SaveVariables() const;
    // Gives back what a run that failed inside grew: the evaluator's variables, the values the run
    // set (the variables as `before`, or as declared when there is no room for them), and the
    // length of its trace lines.
    void StopCleanly(RunState& s, const std::vector<SavedVariable>* before) noexcept;

    void TraceLine(std::string line);
    // Names a line that the loading found wrong; every run reports it again.
    void LoadFault(int file, int group, int row, const Said& what, std::string_view line);
    // Names the line being run as passed over, with the reason, in the trace and in Faults().
    void Fault(const RunState& s, const Said& what);
    // A known command given a number of arguments it has no form for: named, and handled (true).
    bool WrongArgumentCount(const RunState& s);
    void ExecuteStatement(RunState& s, int code, const std::string& line);
    void ExecuteCall(RunState& s, int code, const std::string& line);
    void ExecuteAssignment(RunState& s, int code, const std::string& line);
    // GetGroupValue, SetGroupValue, GetGroupSize on the target file; false for another method.
    bool AccessGroup(RunState& s, int targetFile, std::string_view method, const std::string& args);
    void StartGroup(RunState& s, int file, int group);
    // Names a block of the group that is opened and never closed, once per run and group: its
    // statements would run or be skipped to the group's end without a word.
    void CheckBlocks(RunState& s, int file, int group);
    // Sets a variable of a file from an evaluated result by the variable's type and hands the
    // value to the evaluator under evaluatorName. Returns the stored value text (valid until the
    // variables change).
    std::string_view AssignVariable(RunState& s, int owner, const std::string& name,
                               const std::string& evaluatorName, double value,
                               const std::string& resultText);
    // Records a command of the RTF, Draw or PDF list; false when it is not accepted, so that the
    // caller traces it as an unknown function.
    bool RecordCommand(RunState& s, const std::string& name, const std::string& args);
    // The name is a command of a list whose recording is switched on.
    static bool IsRecordedCommand(const RunState& s, const std::string& name);
    bool RecordPdf(RunState& s, const std::string& name, const std::vector<std::string>& args);
    // Counts text the run records; past maxRecordedTextBytes the run stops at its line.
    void CountRecorded(RunState& s, std::size_t bytes) const;
    bool RecordRtf(RunState& s, const std::string& name, const std::vector<std::string>& args);
    bool RecordDraw(RunState& s, const std::string& name, const std::vector<std::string>& args);
    // The include chain of a file (itself and its ancestors) already holds the path.
    bool InIncludeChain(int fileIndex, const std::string& path) const;

    CalcCmdsCSV emptyFile_;
    bool rowLimitReached_ = false;
    std::string rowLimitPlace_;
    std::string failure_;
    int lastPasses_ = 0;
    std::vector<std::string> faults_;
    std::vector<std::string> loadFaults_;
};
