// Cost of one line of text of 1 MB to 16 MB drawn from the page's left margin and written to a
// PDF file: only what reaches the paper is laid out, so it should grow with the text's length
// only as far as the text is copied, and stay far below a second.

#include "platform/pdf/PdfEngine.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace {

void BM_LongTextOut(benchmark::State& state) {
    const std::size_t length = static_cast<std::size_t>(state.range(0));
    std::string text;
    text.reserve(length);
    while (text.size() < length) text += "Lämpöhäviöt kuukausittain ";
    const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("pdf-bench-" + std::to_string(::getpid()) + ".pdf");
    platform::PdfEngine pdf;
    for (auto _ : state) {
        pdf.FileName = file.string();
        pdf.BeginDoc();
        pdf.TextOut(10, 10, text);
        if (pdf.EndDoc() != platform::kPdfOk) state.SkipWithError("the PDF was not written");
    }
    std::filesystem::remove(file);
    state.SetBytesProcessed(static_cast<long long>(state.iterations()) * static_cast<long long>(length));
}

BENCHMARK(BM_LongTextOut)->RangeMultiplier(4)->Range(1 << 20, 16 << 20)->Unit(benchmark::kMillisecond);

}  // namespace
