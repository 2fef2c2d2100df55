#pragma once
// The data root of the report program: the interpreter with the report script "printout.dat"
// from the program's own folder, and whether the marker "XQ_user.dat" there asks for the
// interactive mode for script authors.
//
// Usage:
//   KAIKKI_data data(platform::App().ExeName());
//   if (data.startFile == KAIKKI_data::kNoStartFile) ...
//   data.interpreter->Run(201, record);

#include "sivuri/script/ZELtulkki.h"

#include <memory>
#include <string>

class KAIKKI_data {
public:
    static constexpr const char* kStartFile = "printout.dat";
    static constexpr const char* kInteractiveMarker = "XQ_user.dat";
    // What LoadStartFiles found.
    enum { kStartFileLoaded = 0, kNoStartFile = -1, kStartFileUnreadable = -2 };

    explicit KAIKKI_data(const std::string& programName);

    // Loads "printout.dat" beside the program with the files it includes and looks for
    // "XQ_user.dat" there (its content is never read). Returns startFile.
    int LoadStartFiles();
    // The program's folder as text, "" when the program name has no folder.
    std::string ProgramFolder() const;

    std::unique_ptr<ZELtulkki> interpreter;
    std::string programName;
    int interactive = 0;
    int startFile = kNoStartFile;
};
