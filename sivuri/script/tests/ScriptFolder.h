#pragma once
// A temporary folder standing in for the report program's folder in tests: command files are
// written into it (texts are Windows-1252, as the tests' literals are), and a fixture folder of
// UTF-8 sources can be copied into it converted to Windows-1252, as the build lays out data.

#include "platform/core/Paths.h"
#include "platform/core/TextFile.h"
#include "platform/core/cp1252.h"
#include "platform/core/tests/TestFiles.h"
#include "sivuri/script/ZELtulkki.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

class ScriptFolder : public suite_test::ScratchFolder {
public:
    ScriptFolder() : suite_test::ScratchFolder("sivuri-test") {
        std::filesystem::create_directories(Dir() / "previewer");
    }

    std::string Path(const std::string& name) const { return platform::PathText(Dir() / name); }
    // The program's file name: the program folder is this folder.
    std::string Program() const { return Path("Previewer"); }

    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = Path(name);
        std::filesystem::create_directories(std::filesystem::path(path).parent_path());
        EXPECT_TRUE(platform::WriteTextFile(path, text)) << path;
        return path;
    }

    // Copies every file of a fixture folder (UTF-8) converted to Windows-1252.
    void CopyFixture(const std::filesystem::path& fixture) const {
        for (const auto& entry : std::filesystem::directory_iterator(fixture)) {
            std::string text;
            ASSERT_TRUE(platform::ReadTextFile(platform::PathText(entry.path()), text));
            Write(platform::PathText(entry.path().filename()), platform::Utf8ToCp1252(text));
        }
    }
};

// The lines of the trace of the last run, without the section header.
inline std::vector<std::string> TraceLines(const ZELtulkki& t) {
    std::vector<std::string> out;
    const int n = t.trace.LineCount(ZELtulkki::kTraceSection);
    for (int i = 1; i <= n; ++i) out.emplace_back(t.trace.Line(ZELtulkki::kTraceSection, i));
    return out;
}

// Runs group 201 of a main file written from the text, recording all three lists.
struct ScriptRun {
    ScriptFolder folder;
    ZELtulkki interpreter{folder.Program()};

    explicit ScriptRun(const std::string& mainText, int limit = 3000) {
        folder.Write("printout.dat", mainText);
        interpreter.rowLimit = limit;
        interpreter.LoadMainFile(folder.Path("printout.dat").c_str());
    }
    ScriptRun& Run() {
        const int record[3] = {1, 1, 1};
        interpreter.Run(201, record);
        return *this;
    }
    std::vector<std::string> Trace() const { return TraceLines(interpreter); }
    double Number(const char* name, int owner = 0) const {
        return GetParamNumber(interpreter.variables, owner, name);
    }
    std::string Value(const char* name, int owner = 0) const {
        const int row = FindParam(interpreter.variables, owner, name);
        return row < 0 ? std::string("<none>") : std::string(interpreter.variables.ValueText(row));
    }
};
