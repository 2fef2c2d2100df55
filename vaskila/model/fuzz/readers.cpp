// libFuzzer target for the readers of the heat and moisture program: the ".lam" project reader and
// the ".mab" library reader must keep the readers' property (ReaderProperties.h: refused with a
// message, or a model that passes its one check, saves, reads back to the same bytes and gives
// finite results); the older-file readers and the text readers that share their files (material
// text, climate cases, saturation table) must neither crash nor take what their rules refuse.
// Run by scripts/fuzz.sh.
#include "common/ProgramProfile.h"
#include "platform/core/fuzz/FuzzInput.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/OutsideTyped.h"
#include "vaskila/model/ValueRules.h"
#include "vaskila/model/fuzz/ReaderProperties.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>

namespace {

void Require(const std::string& broken, const char* reader) {
    if (!broken.empty()) fuzzing::Broken(std::string(reader) + ": " + broken);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path folder = fuzzing::ScratchFolder("vaskila_fuzz");
    static const std::string path = (folder / "input.bin").string();
    SetProgram(Program::Vaskila);
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    vaskila_property::ProjectReaderCheck project(folder);
    Require(ProveReaderProperty(project.Property(), bytes), "project");
    vaskila_property::LibraryReaderCheck library(folder);
    Require(ProveReaderProperty(library.Property(), bytes), "library");

    fuzzing::WriteInput(path, data, size);
    KAIKKI_data root((folder / "Vaskila").string());
    if (root.ImportLegacyProject(path) == 0) Require(root.ModelProblem(), "older project");
    if (root.library->ImportLibraryText(path) == 0) Require(vaskila::LibraryProblem(*root.library), "material text");
    TLjaKvektori cases(15, 5);
    CaseFileFault fault;
    cases.ReadTextFile(path, &fault);
    Require(vaskila::CasesProblem(cases), "climate cases");
    // Every case taken is named by its own line, in order, in the notice after an import.
    Require(fault.caseLines.size() == static_cast<std::size_t>(cases.count) &&
                    std::is_sorted(fault.caseLines.begin(), fault.caseLines.end())
                ? ""
                : "the lines of the cases taken are not one per case in order",
            "climate cases");
    (void)vaskila::CaseFileOutsideTyped(cases, fault.caseLines).Notice(path);
    (void)vaskila::LibraryOutsideTyped(*root.library, vaskila::LibrarySource::kTextFile).Notice(path);
    (void)vaskila::OlderProjectOutsideTyped(*root.structure, *root.cases).Notice(path);
    root.structure->ReadSaturationTable(path);
    // Whatever was read must calculate.
    (void)root.structure->UValue();
    return 0;
}
