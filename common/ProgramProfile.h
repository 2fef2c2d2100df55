#pragma once
// Which of the four programs is running, and the behaviour of the shared library that follows
// from it. The shared classes behave slightly differently in each program (number parsing, comment
// stripping, the scrambled file form, ...). Each program chooses its profile once at start; tests
// switch between them, so one build covers all four behaviours.
//
// Usage:
//   int main() { SetProgram(Program::Vaskila); ... }
//   if (CurrentProfile().sortedSections) ...
//   { ProgramScope scope(Program::Hirvela); ... }   // tests: restores the previous profile after

enum class Program { Kalvoneri, Vaskila, Hirvela, Sivuri };

// How a program writes and reads the scrambled form of its text files.
enum class ScrambleForm {
    None,   // no scrambled form: a scrambled header is an ordinary line
    Keyed,  // header with version and key, alphabet rotated by the key
    Fixed,  // fixed header "KORVANT-KRYPTING, VERSION 1.0.1", no rotation
};

// How comments are cut from the lines of a sectioned file when comment stripping is on.
enum class CommentRule {
    None,          // the program never strips comments
    FirstSlashes,  // drop lines beginning with "//", cut others at their first "//"
    FirstSlash,    // drop lines beginning with "//", cut a line only when its first '/' begins "//"
};

struct ProgramProfile {
    Program program = Program::Kalvoneri;

    // ParseBoundedNumber: a number ends at the first blank after its first character.
    bool numberEndsAtBlank = false;
    // ParseBoundedNumber: the range is tested even when the minimum is not below the maximum.
    bool alwaysTestRange = false;
    // ShortenPathForDisplay knows mode -2 (file name without its extension).
    bool shortenWithoutExtension = false;

    // CSVTiedosto: the comment rule, and whether a new object strips comments.
    CommentRule commentRule = CommentRule::FirstSlashes;
    bool stripCommentsByDefault = false;
    // CSVTiedosto: AddSection inserts a new header before the first greater number.
    bool sortedSections = false;
    // CSVTiedosto and KieliSanasto: the scrambled form read; whether CSVTiedosto writes it back.
    ScrambleForm scrambleForm = ScrambleForm::Keyed;
    bool writesScrambled = true;
};

// The profile of each program.
ProgramProfile ProfileOf(Program program);

// The running program's profile (Kalvoneri's until SetProgram is called).
const ProgramProfile& CurrentProfile();
void SetProgram(Program program);
void SetProfile(const ProgramProfile& profile);

// Sets a program's profile for a scope and restores the previous one when it ends (tests).
class ProgramScope {
  public:
    explicit ProgramScope(Program program);
    ~ProgramScope();
    ProgramScope(const ProgramScope&) = delete;
    ProgramScope& operator=(const ProgramScope&) = delete;

  private:
    ProgramProfile saved_;
};
