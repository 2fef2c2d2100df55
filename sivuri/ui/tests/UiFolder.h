#pragma once
// Test helpers of the report program's windows: a temporary program folder with its command files,
// scripts recorded into PDF lists, a page sink that records what the engine draws, and outside
// PDF readers.

#include "platform/core/Paths.h"
#include "platform/core/TextFile.h"
#include "platform/graphics/RecordingCanvas.h"
#include "platform/report/PageSink.h"
#include "platform/core/tests/TestFiles.h"
#include "sivuri/script/ZELtulkki.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

class UiFolder : public suite_test::ScratchFolder {
public:
    UiFolder() : suite_test::ScratchFolder("sivuri-ui-test") {}

    std::string Path(const std::string& name) const { return platform::PathText(Dir() / name); }
    std::string Program() const { return Path("Previewer"); }
    std::string Write(const std::string& name, const std::string& text) const {
        const std::string path = Path(name);
        EXPECT_TRUE(platform::WriteTextFile(path, text)) << path;
        return path;
    }
};

// An interpreter that has run group 201 of the given main file with PDF recording on.
inline std::unique_ptr<ZELtulkki> Recorded(const UiFolder& folder, const std::string& mainText) {
    folder.Write("printout.dat", mainText);
    auto t = std::make_unique<ZELtulkki>(folder.Program());
    t->LoadMainFile(folder.Path("printout.dat").c_str());
    const int record[3] = {1, 1, 1};
    t->Run(201, record);
    return t;
}

// Pages recorded as canvas primitives.
class RecordingSink : public platform::PageSink {
public:
    platform::Canvas* BeginPage(double, double) override {
        pages.push_back(std::make_unique<platform::RecordingCanvas>());
        pages.back()->SetMapMode(platform::MapMode::HiMetric);
        return pages.back().get();
    }
    void EndPage() override {}
    bool Finish() override { return !pages.empty(); }

    std::vector<platform::CanvasRecord> Of(std::size_t page, platform::RecordKind kind) const {
        return pages.at(page)->RecordsOf(kind);
    }
    std::vector<std::string> Texts(std::size_t page) const {
        std::vector<std::string> out;
        for (const auto& r : Of(page, platform::RecordKind::Text)) out.push_back(r.text);
        return out;
    }
    std::vector<std::unique_ptr<platform::RecordingCanvas>> pages;
};

// Outside PDF readers; tests that need one skip when it is not installed.
inline bool HasTool(const std::string& name) {
    return std::system(("command -v " + name + " > /dev/null 2>&1").c_str()) == 0;
}

inline int RunTool(const std::string& command, std::string* out = nullptr) {
    FILE* p = popen((command + " 2>/dev/null").c_str(), "r");
    if (p == nullptr) return -1;
    std::string text;
    char buffer[4096];
    std::size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, p)) > 0) text.append(buffer, n);
    const int status = pclose(p);
    if (out) *out = text;
    return status;
}
