#pragma once
// The messages a user sees when a file could not be read or written: the file, what is wrong in
// words, what became of the work, and the program's error code (kept for support questions).

#include <string>
#include <vector>

struct CaseFileFault;
struct StartFileProblem;

// `code` is the negative result of KAIKKI_data::LoadProject or of the older-format reader.
// With `startsNew` the message also says that the program goes on with a new project (a file named
// on the command line). `problem` is the reader's own words (KAIKKI_data::readProblem): the block,
// row, value and what is allowed, or the limit that was passed; it then stands for the code's.
std::string ProjectReadMessage(const std::string& path, int code, bool startsNew = false,
                               const std::string& problem = std::string());

// A material library (".mab") that could not be read: `code` is TKerrosVektori::ReadLibrary's
// -1 (cannot be opened), -2 (not a library, or damaged) or -4 (a material breaks a rule);
// `problem` is the reader's words (TKerrosVektori::readProblem). With `inUse` the message says
// that the library in use stays (there was one).
std::string LibraryReadMessage(const std::string& path, int code, const std::string& problem = std::string(),
                               bool inUse = true);

// A material text file that could not be imported: `line` is the first line that did not read
// (0: the file held no material at all), `problem` the rule its material breaks ("" when the
// line did not read); the library in use stays.
std::string LibraryTextMessage(const std::string& path, int line, const std::string& problem = std::string());

// The material text file written, with the materials it does not give back as they are (the
// file's decimals, the info file and help text it drops): `notKept` from ExportLibraryText.
std::string LibraryTextNotKeptMessage(const std::string& path, const std::vector<std::string>& notKept);
// The material text file not written: `why` names the material whose text the file cannot carry.
std::string LibraryTextRefusedMessage(const std::string& path, const std::string& why);
// The material text file read, with what of its lines was not taken (ImportLibraryText's *dropped).
std::string LibraryTextDroppedMessage(const std::string& path, const std::vector<std::string>& dropped);

// A save that wrote nothing: `osError` is the system's error number of the failed write (0 when
// unknown: the reason is then worked out from the path). `code` is the writer's negative result.
std::string SaveFailureMessage(const std::string& path, int osError, int code);

// A climate-case file that was refused: the line and field of `fault`, or why the file as a whole
// could not be used. `code` is LoadLjaKCasesFromFile's negative result.
std::string CaseFileMessage(const std::string& path, int code, const CaseFileFault& fault);

// A climate-case file that was read, some of whose values were taken clamped into the range a case
// takes (CaseFileFault::clamped) or read otherwise than written (CaseFileFault::readOtherwise): each
// such line, the first 20 of each list and how many more.
std::string ClampedCasesMessage(const std::string& path, const std::vector<std::string>& lines,
                                const std::vector<std::string>& readOtherwise = {});

// The files the program reads at start (language files, default climate cases, material library,
// saturation table, recent files) that could not be used, each named with what is wrong.
std::string StartFileMessage(const std::vector<StartFileProblem>& problems);

// An older project file that opened: the layers and bridges its reader left out or replaced as the
// older program did (`notes`, one sentence each), and that a bridge stays with the layer it names.
std::string OlderFileNotesMessage(const std::string& path, const std::vector<std::string>& notes);
// What the project reader says besides at an open (KAIKKI_data::openNotes), one a line; "" when
// there is nothing to say.
std::string ProjectOpenNotesMessage(const std::string& path, const std::vector<std::string>& notes);

// A table that already holds all its file keeps: nothing was added, and how many the file keeps.
std::string LayerLimitMessage();
std::string CaseLimitMessage();
std::string MaterialLimitMessage();
// A project that its file would not keep was not written: `why` names what (ModelProblem).
std::string ProjectTooLargeMessage(const std::string& path, const std::string& why);
// A text file read up to its reader's line limit: how many lines were read and how many were left
// out; `what` names what the lines hold ("Tarkasteluhetket").
std::string LinesLeftOutMessage(const std::string& path, int linesRead, int linesLeftOut, const std::string& what);
