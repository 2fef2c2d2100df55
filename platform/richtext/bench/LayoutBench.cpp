// Cost of laying out rich text: one word longer than its box, of 16 kB to 1 MB at 1 pt in a
// page-wide box and at 10 pt in a box a few characters wide (it should grow with the word's
// length, not its square), and a page of ordinary paragraphs.

#include "platform/graphics/RecordingCanvas.h"
#include "platform/richtext/RichDocument.h"
#include "platform/richtext/RichTextLayout.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

// A word of `length` characters of differing widths.
std::string LongWord(std::size_t length) {
    const std::string letters = "Ilmanvaihtokoneenhuoltokertomus";
    std::string word;
    word.reserve(length);
    for (std::size_t i = 0; i < length; ++i) word += letters[i % letters.size()];
    return word;
}

void LayOut(benchmark::State& state, const platform::RichDocument& doc, int width) {
    platform::RecordingCanvas canvas;
    canvas.SetMapMode(platform::MapMode::HiMetric);  // 0.01 mm, as printed pages
    std::size_t lines = 0;
    for (auto _ : state) {
        const platform::RichTextLines laid = platform::LayoutRichText(canvas, doc, width);
        lines = laid.size();
        benchmark::DoNotOptimize(lines);
    }
    state.counters["lines"] = static_cast<double>(lines);
}

void LongWordIn(benchmark::State& state, int halfPoints, int width) {
    const std::size_t length = static_cast<std::size_t>(state.range(0));
    platform::RichFormat format;
    format.halfPoints = halfPoints;
    platform::RichDocument doc;
    doc.AddLine(LongWord(length), format);
    LayOut(state, doc, width);
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(length));
    state.counters["ns_per_char"] = benchmark::Counter(static_cast<double>(length) * state.iterations(),
                                                       benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

void BM_LongWordOnPageLines(benchmark::State& state) { LongWordIn(state, 2, 17000); }
void BM_LongWordInNarrowBox(benchmark::State& state) { LongWordIn(state, 20, 700); }

// 200 paragraphs of ordinary words at 10 pt, a page wide.
void BM_OrdinaryParagraphs(benchmark::State& state) {
    const std::string text =
        "Rakenteen U-arvo on laskettu standardin mukaisesti ottaen huomioon kiinnikkeiden korjaus "
        "sekä ilmarakojen vaikutus; lämmöneristeen paksuus ja tiiviys on tarkistettu kohteessa.";
    platform::RichDocument doc;
    for (int i = 0; i < 200; ++i) doc.AddLine(text);
    LayOut(state, doc, 17000);
    state.SetItemsProcessed(static_cast<long long>(state.iterations()) * 200);
}

BENCHMARK(BM_LongWordOnPageLines)->RangeMultiplier(4)->Range(16 << 10, 1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LongWordInNarrowBox)->RangeMultiplier(4)->Range(16 << 10, 1 << 20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OrdinaryParagraphs)->Unit(benchmark::kMillisecond);

}  // namespace
