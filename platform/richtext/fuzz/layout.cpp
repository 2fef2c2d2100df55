// libFuzzer target for the rich-text layout: the rich texts that reports draw come from outside
// files, and whatever the reader makes of one is broken into lines and pages. The input is read as
// RTF and laid out at widths from none to a page; every character that is not a blank or a tab
// must land in a line, in order, and splitting the lines into boxes and pages must cover them all,
// each box taking at least one line.
//
// The layout keeps nothing from one input to the next (its measures live for one call, a few
// fonts' worth): run without sanitizers over the corpus again and again, the process stays at
// its size. What a fuzzing run grows by is the address sanitizer's own bookkeeping, its
// quarantine of freed blocks (256 MB) and the allocation stacks it keeps for its reports.
#include "platform/core/fuzz/FuzzInput.h"
#include "platform/graphics/RecordingCanvas.h"
#include "platform/richtext/RichDocument.h"
#include "platform/richtext/RichTextLayout.h"
#include "platform/richtext/RtfReader.h"

#include <QGuiApplication>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace {

std::string Printed(const std::string& text) {
    std::string out;
    for (char c : text)
        if (c != ' ' && c != '\t') out.push_back(c);
    return out;
}

}  // namespace

// Fontconfig keeps what it looked up until the process ends; that is no leak of the layout.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig\n"; }

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // Large inputs only repeat what small ones find, slowly.
    if (size > 64 * 1024) return 0;
    platform::RichDocument doc;
    platform::ReadRtf(std::string_view(reinterpret_cast<const char*>(data), size), doc);
    // Fonts and sizes come from short lists, so that the fonts Qt keeps (not under test) stay few
    // and the fuzzer's memory does not grow with every size it tries.
    static const char* const kFonts[] = {"Arial", "Times New Roman", "Courier New"};
    static const int kHalfPoints[] = {2, 16, 24, 200};
    for (std::size_t i = 0; i < doc.fonts.size(); ++i) doc.fonts[i] = kFonts[i % 3];
    for (platform::RichParagraph& p : doc.paragraphs)
        for (platform::RichRun& r : p.runs) r.format.halfPoints = kHalfPoints[static_cast<unsigned>(r.format.halfPoints) % 4];
    std::string wanted;
    for (const platform::RichParagraph& p : doc.paragraphs)
        for (const platform::RichRun& r : p.runs) wanted += Printed(r.text);

    platform::RecordingCanvas canvas;
    canvas.SetMapMode(platform::MapMode::HiMetric);  // 0.01 mm, y up, as printed pages
    for (const int width : {0, 1, 700, 3000, 17000}) {
        const platform::RichTextLines lines = platform::LayoutRichText(canvas, doc, width);
        std::string laid;
        for (const platform::RichLine& line : lines.lines) {
            if (line.height < 0) fuzzing::Broken("a line of negative height at width " + std::to_string(width));
            for (const platform::RichFragment& f : line.fragments) laid += Printed(f.text);
        }
        if (laid != wanted) fuzzing::Broken("the lines do not hold the text in order at width " + std::to_string(width));

        const int lineHeight = lines.size() > 0 ? lines.lines[0].height : 1;
        const auto pages = platform::PaginateLines(lines, lineHeight * 3, lineHeight * 7 + 1);
        std::size_t next = 0;
        for (const auto& [first, end] : pages) {
            if (first != next || end < first || (end == first && lines.size() > 0))
                fuzzing::Broken("the pages do not cover the lines one after another at width " + std::to_string(width));
            next = end;
        }
        if (next != lines.size()) fuzzing::Broken("the pages leave lines out at width " + std::to_string(width));

        platform::RecordingCanvas page;
        page.SetMapMode(platform::MapMode::HiMetric);
        std::size_t from = 0;
        while (from < lines.size()) {
            const std::size_t after = platform::DrawRichTextLines(page, lines, from, platform::Rect{0, 0, width, -lineHeight * 2});
            if (after <= from || after > lines.size())
                fuzzing::Broken("a box takes no line, or lines past the end, at width " + std::to_string(width));
            from = after;
            page.ClearRecords();  // what was drawn is not looked at; keeping it only costs time
        }
    }
    return 0;
}
