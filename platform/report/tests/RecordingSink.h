#pragma once
// A page sink that keeps each page as recorded canvas primitives, so the report and PDF engine
// tests can check what landed on which page. Shared by the tests of platform/report and
// platform/pdf (included from the repository root).
#include "platform/graphics/RecordingCanvas.h"
#include "platform/report/PageSink.h"

#include <memory>
#include <string>
#include <vector>

namespace reporttest {

using namespace platform;

class RecordingSink : public PageSink {
public:
    Canvas* BeginPage(double, double) override {
        pages.push_back(std::make_unique<RecordingCanvas>());
        pages.back()->SetMapMode(MapMode::HiMetric);
        return pages.back().get();
    }
    void EndPage() override {}
    bool Finish() override { return !pages.empty(); }

    // The texts drawn on one page, in drawing order.
    std::vector<std::string> Texts(std::size_t page) const {
        std::vector<std::string> out;
        for (const CanvasRecord& r : pages[page]->RecordsOf(RecordKind::Text)) out.push_back(r.text);
        return out;
    }
    std::vector<std::unique_ptr<RecordingCanvas>> pages;
};

}  // namespace reporttest
