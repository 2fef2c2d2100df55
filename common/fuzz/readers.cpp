// libFuzzer target for the readers of outside files: the sectioned file with the vocabulary, and
// the two record-table row readers. The first input byte chooses the program whose behaviour is
// fuzzed and the table layout; the rest is the file.
//
// Run by scripts/fuzz.sh (clang, -fsanitize=fuzzer,address,undefined).

#include "common/CSVTiedosto.h"
#include "common/KieliSanasto.h"
#include "common/ProgramProfile.h"
#include "common/TextRoutines.h"
#include "common/ZELlukuparivektori.h"
#include "common/ZELsarakevektori.h"
#include "common/ZELvektori.h"
#include "platform/core/fuzz/FuzzInput.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <string>

namespace {

// Paths sit in one scratch folder made on the first call; the same name gives the same path on
// every run, so each run overwrites the files of the run before.
std::string FuzzFile(const char* name) {
    static const std::filesystem::path folder = fuzzing::ScratchFolder("common_fuzz");
    return (folder / name).string();
}

// Reads the first byte of a text a reader returned into a volatile, so the read is kept and a
// sanitizer sees a dangling or wild pointer; a null or empty text gives 0.
void Consume(const char* text) {
    volatile char sink = text && *text ? text[0] : 0;
    (void)sink;
}

}  // namespace

// The control byte is split by bits: bits 0–1 pick the program, bit 2 comment stripping, bit 3 the
// second DeleteSection argument, bits 4–5 and 6–7 the two layout counts. Example: 0x5D (0101 1101)
// gives Vaskila, stripping on, 1 for DeleteSection, texts 1 and doubles 1.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const uint8_t control = data[0];
    const std::string body(reinterpret_cast<const char*>(data + 1), size - 1);
    static const Program programs[] = {Program::Kalvoneri, Program::Vaskila, Program::Hirvela,
                                       Program::Sivuri};
    SetProgram(programs[control & 3]);

    const std::string input = FuzzFile("input.dat");
    fuzzing::WriteInput(input, data + 1, size - 1);

    {
        CSVTiedosto file;
        file.stripComments = (control >> 2) & 1;
        if (file.Load(input.c_str()) == 0) {
            // Lines -1 to one past the end are asked for, reaching indices outside each section on
            // both sides; the bound of 50 caps the loop for a long section.
            for (int section : {0, 1, 2, 101, -1}) {
                const int n = file.LineCount(section);
                for (int line = -1; line <= n + 1 && line < 50; ++line) Consume(file.Line(section, line));
                file.SectionEnd(section);
            }
            file.AppendLine(7, "x");
            file.ReplaceLine(7, 1, "y");
            file.DeleteSection(1, (control >> 3) & 1);
            file.AddSection(3);
            file.AppendLine(3, "z");
            // The index kept in step with the edits is the index of the lines read whole.
            CSVTiedosto whole;
            whole.SetLines(file.lines);
            // Any difference in presence, line count or first line traps, which libFuzzer reports
            // as a crash with this input.
            for (int section : {0, 1, 2, 3, 7, 101, -1})
                if (file.HasSection(section) != whole.HasSection(section) ||
                    file.LineCount(section) != whole.LineCount(section) ||
                    std::string(file.Line(section, 1)) != whole.Line(section, 1))
                    __builtin_trap();
            file.Save(FuzzFile("saved.dat").c_str());
        }
    }
    {
        KieliSanasto vocabulary;
        if (vocabulary.LoadMain(input.c_str()) == 0) {
            for (int section : {0, 1, 2, 301}) {
                Consume(vocabulary.Text(section, 1));
                Consume(vocabulary.Text(section, vocabulary.LineCount(section)));
                vocabulary.HasSection(section);
            }
        }
    }
    {
        // Both row readers get the same layout, with the middle count fixed at 1.
        const int texts = (control >> 4) & 3;
        const int doubles = (control >> 6) & 3;
        ZELvektori table(20, 20);
        table.SetLayout(texts, 1, doubles);
        table.ReadFile(input.c_str(), 1);
        std::string line;
        for (int r = 0; r < table.count; ++r) table.FormatRow(r, &line, 3);
        ZELsarakevektori columns(20, 20);
        columns.SetLayout(texts, 1, doubles);
        columns.ReadFile(input.c_str(), 1);
        for (int r = 0; r < columns.count; ++r) columns.FormatRow(r, &line);
        ZELlukuparivektori pairs(10, 10);
        // Only the first 200 bytes go in, and a NUL among them ends the string the reader sees.
        pairs.AddFromLine(body.substr(0, 200).c_str());
        std::string number = body.substr(0, 64);
        double v = 0;
        // The result is not checked: only a crash or a sanitizer report matters here.
        ParseBoundedNumber(number, &v, 0, 100);
    }
    return 0;
}
