#include "vaskila/model/KAIKKI_data.h"

#include "common/DataFile.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "vaskila/model/BinaryIO.h"
#include "vaskila/model/ValueRules.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <iterator>

namespace {

// A vocabulary text read as a number; false when it is not one (a missing text reads "NO TEXT").
bool NumberOf(const char* text, double& value) {
    std::size_t used = 0;
    return platform::ParseDoublePrefix(text ? text : "", value, used);
}

int WholePart(double v) {
    if (v >= static_cast<double>(INT_MAX)) return INT_MAX;
    if (v <= static_cast<double>(INT_MIN)) return INT_MIN;
    return static_cast<int>(v);
}


// The structure and case readers pass over the text block by its size, so it must stay within what
// they skip: each text alone fits it (the check of the model holds the five to it together).
static_assert(4 + 5 * 5 + static_cast<std::size_t>(vaskila::kProjectTextLimit) <= static_cast<std::size_t>(kMaxSkippedBlock));
static_assert(std::size(vaskila::kProjectTextRules) == KAIKKI_data::kProjectTexts);
// The same for the set name's block and for the layer block at its largest: every layer with a
// bridge part, both named in full.
static_assert(4 + static_cast<std::size_t>(vaskila::kSetName.maxLength) + 1 <= static_cast<std::size_t>(kMaxSkippedBlock));
static_assert(4 + TKerrosVektori::kMaxLayers * (61 + 57 + 2 * TKerrosVektori::kMaxNameLength) <=
              static_cast<std::size_t>(kMaxSkippedBlock));
static_assert(vaskila::kNameLimit == TKerrosVektori::kMaxNameLength);

}  // namespace

KAIKKI_data::KAIKKI_data(const std::string& programPath)
    : vocabulary(std::make_unique<KieliSanasto>()),
      cases(std::make_unique<TLjaKvektori>(15, 5)),
      structure(std::make_unique<TKerrosVektori>(15, 5)),
      library(std::make_unique<TKerrosVektori>(40, 20)),
      recentFiles(std::make_unique<CSVTiedosto>()),
      programFileName(programPath) {
    cases->vocabulary = vocabulary.get();
    const char* blank[kProjectTexts] = {" ", " ", " ", " ", " "};
    projectTexts = std::make_unique<ZELalkio>(kProjectTexts, 0, 0, blank);
}

KAIKKI_data::~KAIKKI_data() = default;

std::string KAIKKI_data::ProgramFolder() const { return platform::FolderOf(programFileName); }

namespace {

// Nothing of that name at all (a folder or anything else there is a file that cannot be read).
bool Absent(const std::string& path) {
    return !platform::PathExists(path);
}

// The numbers a main language file gives the program (the structure's defaults of section 3003,
// the calculation mode of 3200 and the weights of the two modes' 3201 and 3202) by the rules of the
// dialogs that set them: "" when every one that is there is a number its rule takes.
std::string LanguageValuesProblem(const KieliSanasto& v) {
    struct Value {
        int section, line;
        const ValueRule& rule;
    };
    static const Value kValues[] = {{3003, 1, vaskila::kWeight},          {3003, 2, vaskila::kWeight},
                                    {3003, 3, vaskila::kArrangement},     {3003, 4, vaskila::kConductivityUnit},
                                    {3003, 5, vaskila::kPermeabilityUnit}, {3200, 1, vaskila::kCalculationMode},
                                    {3201, 2, vaskila::kWeight},          {3201, 3, vaskila::kWeight},
                                    {3202, 2, vaskila::kWeight},          {3202, 3, vaskila::kWeight}};
    for (const Value& value : kValues) {
        if (v.LineCount(value.section) < value.line) continue;
        double number = 0.0;
        const bool read = NumberOf(v.Text(value.section, value.line), number);
        std::string why = read ? value.rule.Problem(number) : std::string(value.rule.what) + " ei ole luku";
        if (!why.empty())
            return "Osa [ ==== " + std::to_string(value.section) + " ==== ], rivi " + std::to_string(value.line) + ": " + why;
    }
    return "";
}

}  // namespace

std::string KAIKKI_data::DefaultCasesPath() const {
    return platform::JoinPath(ProgramFolder(), vocabulary->Text(2001, 2));
}

int KAIKKI_data::ReadDefaultCases(TLjaKvektori& into, CaseFileFault& fault) const {
    fault = CaseFileFault{};
    // The default cases are taken only from a whole file: one cut inside its last number would
    // give a month of a few hours.
    std::string text;
    if (std::string why = ReadWholeDataText(DefaultCasesPath(), text); !why.empty()) {
        fault.problem = why;
        return -1;
    }
    const int r = into.ReadText(text, &fault);
    if (r < 0) return r;
    if (into.count == 0) {
        fault.noCases = true;
        return -1;
    }
    // The default climate is a year of months: a file of fewer cases was cut at a line end.
    if (into.count < kDefaultCaseCount) {
        fault.problem = "Tiedostossa on vain " + std::to_string(into.count) + " tarkasteluhetke" +
                        (into.count == 1 ? "" : "ä") + "; oletustarkasteluhetkiä on oltava vähintään " +
                        std::to_string(kDefaultCaseCount) + " (vuoden kuukaudet). Tiedosto voi päättyä kesken.";
        return -1;
    }
    return 0;
}

void KAIKKI_data::LoadStartFiles() {
    startFileProblems.clear();
    const std::string folder = ProgramFolder();
    auto inFolder = [&folder](const std::string& name) { return platform::JoinPath(folder, name); };
    auto problem = [this](StartFileProblem::Kind kind, const std::string& path, int code,
                          const std::string& reason = std::string()) {
        StartFileProblem p;
        p.kind = kind;
        p.path = path;
        p.code = code;
        p.reason = reason;
        startFileProblems.push_back(p);
    };
    // A text data file is read once, and taken only when it is whole; otherwise it is named with
    // the reason. Its readers parse the text that was checked.
    auto whole = [&problem](StartFileProblem::Kind kind, const std::string& path, std::string& text) {
        const std::string why = ReadWholeDataText(path, text);
        if (!why.empty()) problem(kind, path, -1, why);
        return why.empty();
    };

    // Without its language files the program has no texts: a missing one is named, and so is one
    // that is cut short or lacks a section the program reads.
    const std::string mainLanguage = inFolder("lang001.dat");
    const std::string secondLanguage = inFolder("lang101.dat");
    for (const std::string* path : {&mainLanguage, &secondLanguage}) {
        KieliSanasto trial;
        const bool main = path == &mainLanguage;
        std::string text;
        if (!whole(StartFileProblem::Language, *path, text)) continue;
        if (main) trial.LoadMainText(text);
        else trial.LoadSecondText(text);
        std::string missing = main ? trial.MissingSection(kMainSections) : trial.MissingSection(kSecondSections, true);
        if (main && missing.empty()) missing = LanguageValuesProblem(trial);
        if (!missing.empty()) {
            problem(StartFileProblem::Language, *path, 0, missing);
            continue;
        }
        if (main) vocabulary->LoadMainText(text);
        else vocabulary->LoadSecondText(text);
    }

    // The data files are looked for only when the language file names them.
    if (vocabulary->LineCount(2001) >= 2) {
        TLjaKvektori trial(15, 5);
        trial.vocabulary = vocabulary.get();
        CaseFileFault fault;
        const int r = ReadDefaultCases(trial, fault);
        if (r == 0) {
            cases->CopyFrom(trial);
        } else {
            problem(StartFileProblem::Cases, DefaultCasesPath(), r);
            startFileProblems.back().caseFault = fault;
        }
    }
    if (vocabulary->LineCount(3002) >= 2) {
        const std::string path = inFolder(vocabulary->Text(3002, 2));
        const int r = library->ReadLibrary(path);
        if (r != 0) problem(StartFileProblem::Library, path, r, library->readProblem);
    }
    if (vocabulary->LineCount(3002) >= 3) {
        const std::string path = inFolder(vocabulary->Text(3002, 3));
        std::string text;
        if (whole(StartFileProblem::Saturation, path, text)) {
            const int r = structure->ReadSaturationText(text);
            if (r != 0) problem(StartFileProblem::Saturation, path, r);
        } else {
            structure->DropSaturationTable();
        }
    }

    // The recent list is kept in its file only when the file is there at start, and only when it
    // is a whole recent list: a damaged one is left alone and the list lives in memory.
    const std::string recent = inFolder("lastfiles.dat");
    if (std::string text; !Absent(recent) && whole(StartFileProblem::RecentFiles, recent, text)) {
        CSVTiedosto trial;
        trial.LoadText(text, recent);
        if (trial.HasSection(11)) recentFiles->LoadText(text, recent);
        else problem(StartFileProblem::RecentFiles, recent, 0);
    }
}

int KAIKKI_data::Initialize() {
    LoadStartFiles();
    ApplyVocabularyDefaults();

    if (startFileName.empty() || startFileName == " ") return 0;
    return OpenProject(startFileName);
}

bool KAIKKI_data::IsOlderProjectFile(const std::string& path) {
    BinaryReader in;
    std::int32_t magic = 0;
    return in.Load(path) && in.I32(magic) &&
           (magic == TKerrosVektori::kLegacyOnePeriod || magic == TKerrosVektori::kLegacyTwelveMonths);
}

int KAIKKI_data::OpenProject(const std::string& path) {
    // The reader is chosen by the file's magic number, not its name: a project saved under any
    // name opens again, and an older file named ".lam" is still read as one.
    if (!IsOlderProjectFile(path)) return LoadProject(path);
    openNotes.clear();
    structure->fileRows.clear();
    const int r = ImportLegacyProject(path);
    if (r != 0) return r;
    const char* blank[kProjectTexts] = {" ", " ", " ", " ", " "};
    projectTexts->SetAll(blank, nullptr, nullptr);
    olderFileName = path;
    return 0;
}

std::string KAIKKI_data::OlderFileSaveName(const std::string& olderFile) {
    return platform::ChangeExtension(olderFile, ".lam");
}

int KAIKKI_data::ImportLegacyProject(const std::string& path) {
    readProblem.clear();
    TKerrosVektori savedStructure(15, 5);
    savedStructure.CopyFrom(*structure);
    int r = structure->ImportLegacyFile(path);
    if (r != 0) {
        readProblem = structure->readProblem;
        return r;
    }
    // The climate periods are optional (a file without them keeps the cases), but periods the
    // case dialog would refuse refuse the whole file.
    r = cases->ImportLegacyFile(path);
    if (r == TLjaKvektori::kRefusedByRule) {
        readProblem = cases->readProblem;
        structure->CopyFrom(savedStructure);
        return r;
    }
    return 0;
}

std::string KAIKKI_data::ModelProblem() const {
    std::string why = vaskila::ProjectProblem(*structure, *cases);
    if (why.empty()) why = vaskila::ProjectTextsProblem(*projectTexts);
    return why;
}

void KAIKKI_data::ApplyVocabularyDefaults() {
    // A line that is not a number keeps the value the structure has.
    double v = 0.0;
    if (NumberOf(vocabulary->Text(3003, 1), v)) structure->weightLower = v;
    if (NumberOf(vocabulary->Text(3003, 2), v)) structure->weightUpper = v;
    if (NumberOf(vocabulary->Text(3003, 3), v)) structure->bridgeArrangement = WholePart(v);
    if (NumberOf(vocabulary->Text(3003, 4), v)) structure->conductivityUnit = WholePart(v);
    if (NumberOf(vocabulary->Text(3003, 5), v)) structure->permeabilityUnit = WholePart(v);
    library->conductivityUnit = structure->conductivityUnit;
    library->permeabilityUnit = structure->permeabilityUnit;
}

std::string KAIKKI_data::ProjectImage() const {
    ByteWriter out;
    out.I32(TKerrosVektori::kProjectMagic);
    structure->AppendSaveBlocks(out);
    cases->AppendSaveBlocks(out);

    ByteWriter texts;
    texts.I32(kProjectTexts);
    for (int i = 0; i < kProjectTexts; ++i) {
        const char* t = projectTexts->Text(i);
        texts.Text32(t ? t : "", true);
    }
    out.I32(301);
    out.I32(static_cast<std::int32_t>(texts.Size()));
    out.Raw(texts.Bytes());

    const double z = structure->TotalVapourResistance();
    out.I32(401);
    out.I32(60);
    out.I32(7);
    out.F64(structure->UValue());
    out.F64(structure->TotalThickness());
    out.F64(z);
    out.F64(z > 0.0 ? 1.0 / z : 0.0);  // no vapour resistance: no meaningful inverse, written 0
    out.F64(structure->CorrectedThermalResistance());
    out.F64(structure->TotalWeight());
    out.F64(structure->TotalCost());

    const std::string& explanation = structure->deltaUExplanation;
    out.I32(501);
    out.I32(static_cast<std::int32_t>(explanation.empty() ? 48 : 48 + explanation.size() + 1));
    out.I32(structure->conductivityUnit);
    out.I32(structure->permeabilityUnit);
    out.I32(structure->bridgeArrangement);
    out.I32(cases->humidityUnit);
    out.I32(cases->durationUnit);
    out.F64(structure->deltaU);
    out.F64(structure->weightLower);
    out.F64(structure->weightUpper);
    out.Text32(explanation, true);

    out.I32(601);
    out.I32(4);
    out.I32(structure->calculationMode);
    out.I32(0);
    out.I32(0);
    return out.Bytes();
}

bool KAIKKI_data::FitsProjectFile() const { return ModelProblem().empty(); }

int KAIKKI_data::SaveProject(const std::string& path) {
    // A file the readers would refuse is not written: the project stays unsaved, and says why.
    if (!FitsProjectFile()) return -2;
    if (!WriteFileAtomically(path, ProjectImage())) return -1;
    structure->fileName = path;
    olderFileName.clear();
    return 0;
}

std::string KAIKKI_data::ReadReason(int code) {
    switch (code) {
        case -1:
            return "Tiedosto on liian suuri Vaskilan projektitiedostoksi.";
        case -3:
            return "Tiedosto ei ole Vaskilan projektitiedosto.";
        case -2:
            return "Tiedosto päättyy kesken tai sen kerros- tai laskentatapaustiedot ovat vaurioituneet.";
        default:
            return "Tiedosto päättyy kesken tai sen lisätiedot ja asetukset ovat vaurioituneet.";
    }
}

int KAIKKI_data::LoadProject(const std::string& path) {
    // Everything a project file can change, put back when the file proves damaged.
    TKerrosVektori savedStructure(15, 5);
    savedStructure.CopyFrom(*structure);
    TLjaKvektori savedCases(15, 5);
    savedCases.CopyFrom(*cases);
    const ZELalkio savedTexts(*projectTexts);

    readProblem.clear();
    std::vector<std::string> notes;
    int r = structure->ReadFromSaveFile(path);
    readProblem = structure->readProblem;
    // The layers the file marks as left out come first in what is said at open.
    if (r == 0) notes = std::move(structure->readNotes);
    structure->readNotes.clear();
    if (r == 0) {
        r = cases->ReadFromSaveFile(path);
        readProblem = cases->readProblem;
    }
    if (r == 0) r = ParseOwnBlocks(path, notes);
    if (r == 0) r = CheckBlocks(path, notes);
    // Every value as its dialog takes it, and the rules the dialogs keep about the whole.
    if (r == 0) {
        readProblem = ModelProblem();
        if (!readProblem.empty()) r = TKerrosVektori::kRefusedByRule;
    }
    if (r != 0) {
        structure->CopyFrom(savedStructure);
        structure->fileRows.clear();
        cases->CopyFrom(savedCases);
        *projectTexts = savedTexts;
    } else {
        olderFileName.clear();
        NoteWhatIsNotComputed(notes);
        openNotes = std::move(notes);
    }
    return r;
}

void KAIKKI_data::NoteWhatIsNotComputed(std::vector<std::string>& notes) const {
    if (structure->count == 0)
        notes.push_back("Rakenteessa ei ole kerroksia, joten U-arvoa ja tuloksia ei lasketa.");
    else if (!structure->HasIncludedLayers())
        notes.push_back("Yksikään kerros ei ole mukana laskennassa, joten U-arvoa ja tuloksia ei lasketa. "
                        "Projekti tallennetaan sellaisenaan.");
    if (cases->count == 0)
        notes.push_back("Projektissa ei ole tarkasteluhetkiä, joten lämpötila- ja kosteustuloksia ei lasketa.");
}

namespace {

// The blocks of the project file, and what a reader of the file takes in place of a block that
// older files may lack ("" for the blocks every project file has).
struct KnownBlock {
    std::int32_t id;
    const char* whenMissing;
};
constexpr KnownBlock kKnownBlocks[] = {
    {101, "pintavastukset, rakenteen kulma, pinta-ala ja sisätilan puoli jäivät ennalleen"},
    {111, ""},
    {201, ""},
    {202, "tarkasteluhetkillä ei ole nimeä"},
    {301, "lisätiedot jäivät ennalleen"},
    {401, nullptr},  // key figures for other readers: the save computes them again
    {501, "laskenta-asetuksina ja yksikköinä käytetään oletuksia"},
    {601, "laskentatapa on 1 (U-arvo ja kosteuskäyttäytyminen)"}};

}  // namespace

int KAIKKI_data::CheckBlocks(const std::string& path, std::vector<std::string>& notes) {
    BinaryReader in;
    if (!in.Load(path)) return -1;
    std::int32_t magic = 0;
    if (!in.I32(magic)) return -3;
    int seen[std::size(kKnownBlocks)] = {};
    std::int32_t id = 0, size = 0;
    bool ended = false;
    // The readers have walked the same blocks up to the end block: every header and size is sound.
    while (!ended && in.I32(id) && in.I32(size)) {
        if (id == 0) {
            ended = true;
            break;
        }
        bool known = false;
        for (std::size_t k = 0; k < std::size(kKnownBlocks); ++k) {
            if (kKnownBlocks[k].id != id) continue;
            known = true;
            // Each reader would take both: the layers or cases of two blocks would be merged, a
            // setting would be the later one's.
            if (++seen[k] > 1) {
                readProblem = BlockPlace(id) + " on tiedostossa kahdesti; projektissa on jokaista lohkoa vain yksi";
                return -2;
            }
        }
        if (!known)
            notes.push_back(BlockPlace(id) + " (" + std::to_string(size) +
                            " tavua) ei ole Vaskilan lohko: sitä ei lueta eikä tallenneta");
        if (!in.Skip(size)) return -2;
    }
    if (!ended) return -2;
    for (std::size_t k = 0; k < std::size(kKnownBlocks); ++k) {
        if (seen[k] > 0 || !kKnownBlocks[k].whenMissing) continue;
        if (*kKnownBlocks[k].whenMissing == '\0') {
            readProblem = BlockPlace(kKnownBlocks[k].id) + " puuttuu; se on jokaisessa projektitiedostossa";
            return -2;
        }
        // A block that a file may lack takes its defaults without a word, as every older file
        // written without it always did.
    }
    // What follows the end block is not read. Another project there (two files joined) is not
    // opened as the first one alone, which a save would then keep without the second.
    if (const std::size_t after = in.Remaining(); after > 0) {
        std::int32_t next = 0;
        if (in.I32(next) && next == TKerrosVektori::kProjectMagic) {
            readProblem = "Loppulohkon jälkeen alkaa toinen projekti; tiedostossa on kaksi projektia peräkkäin";
            return -2;
        }
        notes.push_back("Loppulohkon jälkeen on " + std::to_string(after) +
                        " tavua, joita ei lueta eikä tallenneta");
    }
    return 0;
}

int KAIKKI_data::ParseOwnBlocks(const std::string& path, std::vector<std::string>& notes) {
    BinaryReader in;
    if (!in.Load(path)) return -1;
    structure->calculationMode = 1;  // a file without block 601 leaves mode 1
    std::int32_t magic = 0;
    if (!in.I32(magic) || magic != TKerrosVektori::kProjectMagic) return -3;
    std::int32_t last = 0;  // identifier of the last block counted
    std::int32_t id = 0, size = 0;
    bool ended = false;
    while (!ended && in.I32(id)) {
        if (!in.I32(size)) break;
        if (id == 0) {
            last = 0;
            ended = true;
        } else if (id == 301 || id == 501) {
            if (id == 301) last = 301;
            if (!in.PushLimit(size)) break;
            bool ok = true;
            if (id == 301) {
                // The block holds the five project texts (more are read and dropped). One that
                // counts fewer, or ends inside a text, is damaged: what follows its declared end
                // would otherwise be read as further blocks.
                std::int32_t k = 0;
                ok = in.I32(k) && k >= kProjectTexts;
                std::vector<std::string> further;
                for (std::int32_t i = 0; ok && i < k; ++i) {
                    std::string text;
                    ok = in.Text32(text);
                    // Each text is held to its rule with the rest of the model once read.
                    if (ok && i < kProjectTexts) projectTexts->SetText(i, text.c_str());
                    else if (ok) further.push_back(text);
                }
                // The project has five texts: what follows them is named, as it is not saved.
                if (ok) {
                    for (std::size_t i = 0; i < further.size(); ++i) {
                        std::string shown = further[i].substr(0, 60);
                        std::replace_if(shown.begin(), shown.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
                        notes.push_back(BlockPlace(301) + ": teksti " + std::to_string(kProjectTexts + 1 + i) + " \"" +
                                        shown + (further[i].size() > 60 ? "\x85" : "") +
                                        "\" ei kuulu projektin viiteen lisätietoon: sitä ei tallenneta");
                    }
                }
            } else {
                std::int32_t units[5];
                double values[3];
                std::string explanation;
                for (std::int32_t& u : units) ok = ok && in.I32(u);
                for (double& d : values) ok = ok && in.F64(d);
                ok = ok && in.Text32(explanation);
                if (ok) {
                    structure->conductivityUnit = units[0];
                    structure->permeabilityUnit = units[1];
                    structure->bridgeArrangement = units[2];
                    cases->humidityUnit = units[3];
                    cases->durationUnit = units[4];
                    structure->deltaU = values[0];
                    structure->weightLower = values[1];
                    structure->weightUpper = values[2];
                    structure->deltaUExplanation = explanation;
                }
            }
            // A block holding more than its count and lengths cover is damaged.
            if (ok && in.LeftInLimit() != 0) {
                readProblem = UnreadBlockProblem(id, in.LeftInLimit());
                ok = false;
            }
            in.PopLimit();
            if (!ok) {
                if (readProblem.empty()) readProblem = DamagedBlockProblem(id);
                break;
            }
        } else if (id == 601) {
            // The mode is written last, but the blocks are read to the end block whatever their
            // order, so that a block after it is not passed over unread.
            std::int32_t mode = 1;
            if (size != 4 || !in.I32(mode)) {
                readProblem = BlockPlace(601) + ": koko on " + std::to_string(size) + " tavua; lohkossa on laskentatapa, 4 tavua";
                break;
            }
            structure->calculationMode = mode;
            last = 601;
        } else if (id >= 0 && id <= kMaxBlockId && size >= 0 && size <= kMaxSkippedBlock) {
            last = id;
            if (!in.Skip(size)) break;
        } else {
            if (id >= 0 && id <= kMaxBlockId) readProblem = LargeBlockProblem(id, size);
            break;
        }
    }
    if (ended) return 0;
    // A damaged block before any block was counted still reports a failure.
    return last > 0 ? -last : -2;
}
