// The layer table's files: the ".mab" material library and its text form, the layers of the older
// project files (11001, 11011) and the structure's blocks of the ".lam" project file.
//
// Every reader loads the file whole (size-limited), checks each count, length and block size
// against the bytes that are really there, and puts the table back as it was when the file proves
// damaged, so a hostile file can neither crash the program nor leave half a structure behind.
#include "vaskila/model/TKerrosVektori.h"

#include "common/CSVTiedosto.h"
#include "common/TextRoutines.h"
#include "vaskila/model/BinaryIO.h"
#include "vaskila/model/ChunkedLineReader.h"
#include "vaskila/model/TextLetters.h"
#include "vaskila/model/ValueRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// Material text files: the longest line read whole (characters). A line holds a name of up to
// 255 characters, two texts and six numbers, so lines must not be cut at a few hundred characters,
// or a library exported to text would not import back.
constexpr std::size_t kTextLinePiece = 65536;

std::string TextOf(const ZELalkio& row, int column) {
    const char* t = row.Text(column);
    return t ? std::string(t) : std::string();
}

// The fields of a material text line, in file order, as messages name them.
const char* const kMaterialFields[] = {"nimi",        "ohjetiedosto", "ohjeteksti",
                                       "paksuus",     "lämmönjohtavuus", "vesihöyrynläpäisevyys",
                                       "hinta",       "tiheys",       "piirtotyyli"};
constexpr int kMaterialFieldCount = 9;
constexpr const char* kMaterialLineForm =
    "Rivillä on oltava nimi;ohjetiedosto;ohjeteksti;paksuus;lämmönjohtavuus;vesihöyrynläpäisevyys;hinta;tiheys;"
    "tyyli.";

// Splits one material text line into name; info file; help; thickness; conductivity; permeability;
// price; density; style. Text fields may be empty (an absent text is written as an empty field);
// the name's rule is the library's (MaterialProblem). 0, -1 (a field missing or a number field
// empty), -2 (a number that does not parse) or -3 (a number beyond what a field holds); `field` learns the field (from 1) that did not read,
// `extra` the fields after the ninth, which the format passes over.
int SplitMaterialLine(const std::string& line, std::string texts[3], double numbers[5], int& style, int* field = nullptr,
                      std::string* extra = nullptr) {
    std::size_t start = 0;
    for (int k = 0; k < kMaterialFieldCount; ++k) {
        if (field) *field = k + 1;
        if (start > line.size() || (start == line.size() && k > 0)) return -1;
        std::size_t end = line.find_first_of(";\n", start);
        if (end == std::string::npos) end = line.size();
        std::string text = line.substr(start, end - start);
        const bool lineEnded = end >= line.size() || line[end] == '\n';
        start = lineEnded ? line.size() + 1 : end + 1;
        if (k < 3) {
            texts[k] = text;
            continue;
        }
        if (text.empty()) return -1;
        double v = 0.0;
        const double limit = k < 8 ? kFieldDoubleLimit : kFieldIntLimit;
        if (const int r = ParseTypedNumber(text, &v, -limit, limit); r != 0) return r == -2 ? -3 : -2;
        if (k < 8) numbers[k - 3] = v;
        else style = static_cast<int>(std::floor(v));
    }
    if (field) *field = 0;
    if (extra) {
        extra->clear();
        if (start < line.size()) *extra = line.substr(start, line.find('\n', start) - start);
    }
    return 0;
}

// What is said of a number beyond what a field of the line holds, after the field's name.
std::string NumberFieldRange(bool integer) {
    static_assert(kFieldDoubleLimit == 1e36 && kFieldIntLimit == 2.14e9, "the message names the field limits");
    return std::string(" on liian suuri luku; luvun on oltava väliltä ") +
           (integer ? "-2140000000...2140000000." : "-1e36...1e36.");
}

// A material as a line of the text file takes it back: the info file and the help text come as a
// pair, an info-file name of 5 characters or more (a name with its extension) and a help text of 2
// or more; the price from markka.
struct TextMaterial {
    std::string texts[3];
    bool withTexts = false;
    double values[5] = {};
    int style = 0;
};

int ReadMaterialLine(const std::string& line, double rate, TextMaterial& m, int* field = nullptr,
                     std::string* extra = nullptr) {
    double v[5] = {};
    const int r = SplitMaterialLine(line, m.texts, v, m.style, field, extra);
    if (r != 0) return r;
    m.withTexts = m.texts[1].size() >= 5 && m.texts[2].size() >= 2;
    const double values[] = {v[0], v[1], v[2], TKerrosVektori::LibraryPrice(v[3], rate), v[4]};
    std::copy(std::begin(values), std::end(values), m.values);
    return 0;
}

// The line of the text file that holds a material (its line end not included).
std::string MaterialLine(const ZELalkio& row, double rate) {
    char numbers[256];
    std::snprintf(numbers, sizeof numbers, ";%.3f;%e;%e;%.3f;%.3f;%d", row.Double(TKerrosVektori::kThickness),
                  row.Double(TKerrosVektori::kConductivity), row.Double(TKerrosVektori::kPermeability),
                  row.Double(TKerrosVektori::kPrice) * rate, row.Double(TKerrosVektori::kDensity),
                  row.Int(TKerrosVektori::kStyle));
    return TextOf(row, TKerrosVektori::kName) + ";" + TextOf(row, TKerrosVektori::kInfoFile) + ";" +
           TextOf(row, TKerrosVektori::kHelpText) + numbers;
}

std::string Number(double value) {
    char text[48];
    std::snprintf(text, sizeof text, "%.10g", value);
    return text;
}

// What of a material a line of the text file does not give back as it is ("" when all of it):
// numbers beyond the file's decimals, the info file and help text that the pair rule drops.
std::string NotKeptInText(const ZELalkio& row, const TextMaterial& back) {
    struct Value {
        int column;
        const char* what;
        const char* unit;
    };
    static constexpr Value kValues[] = {{TKerrosVektori::kThickness, "paksuus", "mm"},
                                        {TKerrosVektori::kConductivity, "lämmönjohtavuus", "W/mK"},
                                        {TKerrosVektori::kPermeability, "vesihöyrynläpäisevyys", "g/mhPa"},
                                        {TKerrosVektori::kPrice, "hinta", "euroa/m3"},
                                        {TKerrosVektori::kDensity, "tiheys", "kg/m3"}};
    std::string changes;
    auto add = [&](const std::string& change) { changes += (changes.empty() ? "" : ", ") + change; };
    for (const Value& v : kValues) {
        const double held = row.Double(v.column);
        const double read = back.values[v.column];
        if (held != read)
            add(std::string(v.what) + " " + Number(held) + " " + v.unit + " tulee muotoon " + Number(read) + " " + v.unit);
    }
    const bool hasTexts = !TextOf(row, TKerrosVektori::kInfoFile).empty() || !TextOf(row, TKerrosVektori::kHelpText).empty();
    if (hasTexts && !back.withTexts)
        add("ohjetiedoston nimi ja ohjeteksti jäävät pois (tekstitiedosto säilyttää ne, kun ohjetiedoston nimessä on "
            "vähintään 5 ja ohjetekstissä vähintään 2 merkkiä)");
    return changes;
}

}  // namespace

void TKerrosVektori::CopyFrom(const TKerrosVektori& other) {
    if (&other == this) return;
    rows_.clear();
    for (int i = 0; i < other.count; ++i) rows_.push_back(std::make_unique<ZELalkio>(*other.rows_[i]));
    count = other.count;
    capacity = std::max(capacity, other.capacity);
    rse = other.rse;
    rsi = other.rsi;
    fileName = other.fileName;
    pendingInsert = other.pendingInsert;
    angle = other.angle;
    insideFlag = other.insideFlag;
    area = other.area;
    lastInsertionPlace = other.lastInsertionPlace;
    priceRate = other.priceRate;
    resultHumidityUnit = other.resultHumidityUnit;
    selectedNode = other.selectedNode;
    conductivityUnit = other.conductivityUnit;
    permeabilityUnit = other.permeabilityUnit;
    deltaU = other.deltaU;
    weightLower = other.weightLower;
    weightUpper = other.weightUpper;
    bridgeArrangement = other.bridgeArrangement;
    deltaUExplanation = other.deltaUExplanation;
    calculationMode = other.calculationMode;
}

void TKerrosVektori::ResetFileSettings() {
    conductivityUnit = 1;
    permeabilityUnit = 1;
    deltaUExplanation.assign(1, '?');
    deltaU = 0.0;
    weightLower = 1.0;
    weightUpper = 0.0;
    bridgeArrangement = 1;
    pendingInsert = -1;
    RecordTable::Clear();
}

// ---- Material library ----

double TKerrosVektori::KeptLibraryPrice(double euro, double rate) {
    if (!std::isfinite(euro) || !(rate > 0.0)) return euro;
    // One division back nearly always lands on a price that goes to markka and back unchanged.
    double price = euro;
    for (int k = 0; k < 8; ++k) {
        const double back = price * rate / rate;
        if (back == price) break;
        price = back;
    }
    return price;
}

double TKerrosVektori::LibraryPrice(double markka, double rate) { return KeptLibraryPrice(markka / rate, rate); }

std::string TKerrosVektori::LibraryImage() const {
    ByteWriter payload;
    payload.I16(static_cast<std::int16_t>(count));
    for (int i = 0; i < count; ++i) {
        const ZELalkio& row = *rows_[i];
        const std::string name = TextOf(row, kName);
        const std::string info = TextOf(row, kInfoFile);
        const std::string help = TextOf(row, kHelpText);
        // The long record carries the two texts: written whenever either holds something, so that
        // no text of a material is lost at save (the reader takes an empty text in it).
        const bool extended = !info.empty() || !help.empty();
        const auto n = static_cast<std::int16_t>(name.size() + 1);
        payload.I16(extended ? static_cast<std::int16_t>(-n) : n);
        payload.Raw(name);
        payload.Raw(std::string(1, '\0'));
        if (extended) {
            for (const std::string* t : {&info, &help}) {
                payload.I16(static_cast<std::int16_t>(t->size() + 1));
                payload.Raw(*t);
                payload.Raw(std::string(1, '\0'));
            }
        }
        payload.F64(row.Double(kConductivity));
        payload.F64(row.Double(kPermeability));
        payload.F64(row.Double(kThickness));
        payload.I16(static_cast<std::int16_t>(row.Int(kStyle)));
        payload.F64(row.Double(kPrice) * priceRate);
        payload.F64(row.Double(kDensity));
    }
    ByteWriter file;
    file.I32(kLibraryMagic);
    file.I32(101);
    file.I32(static_cast<std::int32_t>(payload.Size()));
    file.Raw(payload.Bytes());
    file.I32(0);
    file.I32(0);
    return file.Bytes();
}

int TKerrosVektori::WriteLibrary(const char* path) {
    const std::string target = path ? std::string(path) : fileName;
    // A library its reader would refuse (more materials than the count holds, a name or value
    // against its rule) is not written at all rather than written cut.
    if (!vaskila::LibraryProblem(*this).empty()) return -2;
    // A library that was not written keeps its name, so the next save asks again.
    if (!WriteFileAtomically(target, LibraryImage())) return -1;
    fileName = target;
    return 0;
}

std::string TKerrosVektori::LibraryReadReason(int code) {
    return code == -1 ? "Tiedosto on liian suuri materiaalikirjastoksi."
                      : "Tiedosto ei ole materiaalikirjasto, tai se päättyy kesken tai on vaurioitunut.";
}

int TKerrosVektori::ReadLibrary(const std::string& path) {
    readProblem.clear();
    BinaryReader in;
    if (!in.Load(path)) return -1;
    std::int32_t magic = 0;
    if (!in.I32(magic) || magic != kLibraryMagic) return -2;

    TKerrosVektori backup(capacity, growth);
    backup.CopyFrom(*this);
    RecordTable::Clear();
    pendingInsert = -1;
    const double rate = priceRate != 0.0 ? priceRate : kMarkkaPerEuro;
    bool ended = false;
    bool damaged = false;
    std::int32_t id = 0, size = 0;
    while (!ended && !damaged && in.I32(id)) {
        if (!in.I32(size)) break;
        if (id == 0) {
            ended = true;
        } else if (id == 101) {
            if (!in.PushLimit(size)) {
                damaged = true;
                break;
            }
            std::int16_t materials = 0;
            // Several blocks may add up: a file of more materials than a library holds is refused.
            damaged = !in.I16(materials);
            // The count is kept in 16 bits: one beyond the limit reads as a negative number.
            const int counted = count + static_cast<std::uint16_t>(materials);
            if (!damaged && (materials < 0 || counted > kMaxMaterials)) {
                damaged = true;
                readProblem = std::to_string(counted) + " materiaalia; enintään " + std::to_string(kMaxMaterials);
            }
            for (int k = 0; !damaged && k < materials; ++k) {
                std::int16_t n = 0;
                std::string name, info, help;
                bool extended = false;
                damaged = !in.I16(n) || n == 0;
                if (!damaged) {
                    extended = n < 0;
                    damaged = !in.Text(name, std::abs(static_cast<int>(n)));
                }
                if (!damaged && extended) {
                    std::int16_t len = 0;
                    damaged = !in.I16(len) || !in.Text(info, len) || !in.I16(len) ||
                              !in.Text(help, len);
                }
                double lambda = 0, delta = 0, thickness = 0, price = 0, density = 0;
                std::int16_t style = 0;
                if (!damaged)
                    damaged = !in.F64(lambda) || !in.F64(delta) || !in.F64(thickness) ||
                              !in.I16(style) || !in.F64(price) || !in.F64(density);
                if (damaged) break;
                // A long record whose two texts are both empty carries no text: the material
                // has none, as in the short record its save writes.
                const bool withTexts = extended && !(info.empty() && help.empty());
                const char* texts[] = {name.c_str(), withTexts ? info.c_str() : nullptr,
                                       withTexts ? help.c_str() : nullptr};
                const double values[] = {thickness, lambda, delta, LibraryPrice(price, rate), density};
                const int ints[] = {style, 0, 1};
                AddRow(texts, values, ints);
            }
            // A count smaller than the materials that follow it leaves bytes unread: damage.
            if (!damaged && in.LeftInLimit() != 0) {
                damaged = true;
                readProblem = UnreadBlockProblem(101, in.LeftInLimit());
            }
            in.PopLimit();
        } else if (!in.Skip(size)) {
            damaged = true;
        }
    }
    if (!ended || damaged) {
        CopyFrom(backup);
        return -2;
    }
    // A material the layer dialog would refuse is not offered: the library is refused, named.
    if (std::string why = vaskila::LibraryProblem(*this); !why.empty()) {
        CopyFrom(backup);
        readProblem = why;
        return kRefusedByRule;
    }
    fileName = path;
    return 0;
}

int TKerrosVektori::ExportLibraryText(const std::string& path, std::string* problem,
                                      std::vector<std::string>* notKept) const {
    if (notKept) notKept->clear();
    if (problem) problem->clear();
    // Every line written must import back: a library against its rules is not exported, nor one
    // with a text that a ';' line cannot carry (the library file keeps it; the text file cannot).
    std::string why = vaskila::LibraryProblem(*this);
    for (int i = 0; i < count && why.empty(); ++i) why = vaskila::MaterialLineProblem(*this, i);
    if (!why.empty()) {
        if (problem) *problem = why;
        return -2;
    }
    const double rate = priceRate != 0.0 ? priceRate : kMarkkaPerEuro;
    std::string text;
    for (int i = 0; i < count; ++i) {
        const ZELalkio& row = *rows_[i];
        const std::string line = MaterialLine(row, rate);
        // What the line gives back beside what the library holds: the file's decimals stay, and
        // the user learns which materials the text does not keep as they are.
        TextMaterial back;
        if (notKept && ReadMaterialLine(line, rate, back) == 0) {
            if (std::string changes = NotKeptInText(row, back); !changes.empty())
                notKept->push_back(vaskila::MaterialPlace(row, i) + ": " + changes);
        }
        text += line + "\n";
    }
    return WriteFileAtomically(path, text) ? 0 : -1;
}

int TKerrosVektori::ImportLibraryText(const std::string& path, int* badLine, int* linesLeftOut,
                                      std::vector<std::string>* dropped) {
    readProblem.clear();
    if (badLine) *badLine = 0;
    if (linesLeftOut) *linesLeftOut = 0;
    if (dropped) dropped->clear();
    ChunkedLineReader reader;
    if (!reader.Open(path)) return -1;
    TKerrosVektori backup(capacity, growth);
    backup.CopyFrom(*this);
    RecordTable::Clear();
    pendingInsert = -1;
    const double rate = priceRate != 0.0 ? priceRate : kMarkkaPerEuro;
    // A file saved as UTF-8 is read as the letters it holds, as every import reads one.
    const bool utf8 = FileHoldsUtf8Letters(path);
    std::string line;
    int taken = 0;
    for (; taken < kMaxTextImportLines && reader.Next(line, kTextLinePiece); ++taken) {
        // A NUL byte would end its field where it stands: the file is no text file.
        if (const std::size_t nul = line.find('\0'); nul != std::string::npos) {
            if (badLine) *badLine = reader.LineNumber();
            readProblem = CSVTiedosto::NotTextReason(CSVTiedosto::NulLineText(reader.LineNumber(), nul));
            CopyFrom(backup);
            return -2;
        }
        if (taken == 0) DropUtf8Mark(line);
        line = ProgramLetters(line, utf8);
        TextMaterial m;
        int field = 0;
        std::string extra;
        if (const int r = ReadMaterialLine(line, rate, m, &field, &extra); r != 0) {
            // Half a library is no library: the one in use stays whole.
            if (badLine) *badLine = reader.LineNumber();
            readProblem = "kenttä " + std::to_string(field) + " (" + kMaterialFields[field - 1] + ")" +
                          (r == -1   ? " puuttuu tai on tyhjä.\n"
                           : r == -3 ? NumberFieldRange(field == kMaterialFieldCount) + "\n"
                                     : " ei ole luku.\n") +
                          kMaterialLineForm;
            CopyFrom(backup);
            return -2;
        }
        const char* t[] = {m.texts[0].c_str(), m.withTexts ? m.texts[1].c_str() : nullptr,
                           m.withTexts ? m.texts[2].c_str() : nullptr};
        const int ints[] = {m.style, 0, 1};
        const int added = AddRow(t, m.values, ints);
        if (std::string why = added >= 0 ? vaskila::MaterialProblem(*Row(added)) : "?"; !why.empty()) {
            if (badLine) *badLine = reader.LineNumber();
            readProblem = why;
            CopyFrom(backup);
            return -2;
        }
        // What the line held and the library does not take is named, line by line.
        if (dropped) {
            std::string lost;
            if (!m.withTexts && (!m.texts[1].empty() || !m.texts[2].empty()))
                lost = "ohjetiedoston nimi \"" + m.texts[1] + "\" ja ohjeteksti \"" + m.texts[2] +
                       "\" jätettiin pois (ne luetaan, kun ohjetiedoston nimessä on vähintään 5 ja ohjetekstissä "
                       "vähintään 2 merkkiä)";
            if (!extra.empty())
                lost += std::string(lost.empty() ? "" : "; ") + "yhdeksännen kentän jälkeinen teksti \"" + extra +
                        "\" jätettiin pois";
            if (!lost.empty()) dropped->push_back("Rivi " + std::to_string(reader.LineNumber()) + ": " + lost);
        }
    }
    if (count == 0) {
        CopyFrom(backup);
        return -3;
    }
    if (taken == kMaxTextImportLines && linesLeftOut) *linesLeftOut = reader.CountRemainingLines();
    fileName = path;
    return 0;
}

// ---- Older project files ----

int TKerrosVektori::ReadBinaryFile(const std::string& path, std::initializer_list<std::int32_t> magics,
                                   const std::function<int(BinaryReader&, std::int32_t)>& parse) {
    BinaryReader in;
    if (!in.Load(path)) return -1;
    std::int32_t magic = 0;
    if (!in.I32(magic) || std::find(magics.begin(), magics.end(), magic) == magics.end()) return -3;
    TKerrosVektori backup(capacity, growth);
    backup.CopyFrom(*this);
    ResetFileSettings();
    const int result = parse(in, magic);
    if (result != 0) CopyFrom(backup);
    return result;
}

int TKerrosVektori::ImportLegacyFile(const std::string& path) {
    readProblem.clear();
    const int result = ReadBinaryFile(path, {kLegacyOnePeriod, kLegacyTwelveMonths},
                                      [this](BinaryReader& in, std::int32_t magic) {
                                          const bool twelve = magic == kLegacyTwelveMonths;
                                          const int parsed = ParseLegacyFile(in, twelve ? 12 : 1, twelve);
                                          if (parsed != 0) return parsed;
                                          angle = 90.0;
                                          insideFlag = 1;
                                          area = 1.0;
                                          lastInsertionPlace = 2;
                                          readProblem = vaskila::StructureProblem(*this, vaskila::kOlderFileParts);
                                          return readProblem.empty() ? 0 : kRefusedByRule;
                                      });
    if (result != 0) {
        readNotes.clear();
        return result;
    }
    fileName = path;
    return 0;
}

namespace {

// The older format counts layers and bridges in a 16-bit field but its program read at most this
// many of each: a file with more is damaged for every reader of it.
constexpr int kOlderFileRecordLimit = 99;

std::string OlderRecordName(const std::string& name) { return name.empty() ? std::string() : " \"" + name + "\""; }

// Why the older program left a record out: its first value that is not positive.
std::string OlderFieldNotPositive(std::initializer_list<std::pair<const char*, double>> values) {
    for (const auto& [what, value] : values)
        if (!(value > 0)) return std::string(what) + " " + RuleNumber(value);
    return "";
}

}  // namespace

int TKerrosVektori::ParseLegacyFile(BinaryReader& in, int periods, bool withPrices) {
    const double rate = priceRate != 0.0 ? priceRate : kMarkkaPerEuro;
    readNotes.clear();
    std::int32_t id = 0, size = 0;
    while (in.I32(id)) {
        if (!in.I32(size)) return -2;
        if (id == 0) return 0;
        if (id == 100) {
            double value = 0.0;
            for (int k = 0; k < periods * 4; ++k)
                if (!in.F64(value)) return -2;
            if (!in.F64(rse) || !in.F64(rsi)) return -2;
            std::int16_t layers = 0;
            if (!in.I16(layers)) return -2;
            if (layers > kOlderFileRecordLimit) {
                readProblem = std::string(vaskila::kOlderFileParts.layers) + ": " + std::to_string(layers) +
                              " kerrosta; enint\xE4\xE4n " + std::to_string(kOlderFileRecordLimit);
                return -2;
            }
            for (int k = 0; k < layers; ++k) {
                std::int16_t number = 0, style = 0, n = 0;
                double d = 0, lambda = 0, delta = 0, price = 0, density = 0;
                if (!in.I16(number) || !in.I16(style) || !in.F64(d) || !in.F64(lambda) ||
                    !in.F64(delta))
                    return -2;
                if (withPrices && (!in.F64(price) || !in.F64(density))) return -2;
                std::string name;
                if (!in.I16(n) || !in.Text(name, n)) return -2;
                const std::string dropped = OlderFieldNotPositive(
                    {{"paksuus", d}, {"numero", number}, {"l\xE4mm\xF6njohtavuus", lambda}, {"vesih\xF6yrynl\xE4p\xE4isevyys", delta}});
                if (!dropped.empty()) {
                    readNotes.push_back("Kerros " + std::to_string(k + 1) + OlderRecordName(name) + " j\xE4tettiin pois: " + dropped + ".");
                    continue;
                }
                // The older program computed any positive thickness; one below what a layer holds
                // adds next to nothing to either resistance, so the layer is left out, with a word,
                // rather than the whole file refused.
                if (d < vaskila::kLayerThickness.minimum) {
                    readNotes.push_back("Kerros " + std::to_string(k + 1) + OlderRecordName(name) + " j\xE4tettiin pois: paksuus " +
                                        RuleNumber(d) + " mm on alle " + RuleNumber(vaskila::kLayerThickness.minimum) +
                                        " mm, ja niin ohut kerros on laskennassa nollakerros.");
                    continue;
                }
                // Several blocks may add up: more layers than a structure holds is damage.
                if (count >= kMaxLayers) {
                    readProblem = std::string(vaskila::kOlderFileParts.layers) + ": yli " + std::to_string(kMaxLayers) + " kerrosta; enint\xE4\xE4n " +
                                  std::to_string(kMaxLayers);
                    return -2;
                }
                const char* texts[] = {name.c_str(), nullptr, nullptr};
                const double values[] = {d, lambda, delta, price / rate, density};
                const int ints[] = {style, number, 1};
                AddRow(texts, values, ints);
            }
        } else if (id == 200) {
            std::int16_t bridges = 0;
            if (!in.I16(bridges)) return -2;
            if (bridges > kOlderFileRecordLimit) {
                readProblem = std::string(vaskila::kOlderFileParts.bridges) + ": " + std::to_string(bridges) +
                              " kylm\xE4siltaa; enint\xE4\xE4n " + std::to_string(kOlderFileRecordLimit);
                return -2;
            }
            for (int k = 0; k < bridges; ++k) {
                std::int16_t number = 0, style = 0, n = 0;
                double first = 0, lambda = 0, share = 0, price = 0, density = 0;
                std::string name;
                if (!in.I16(number) || !in.I16(style) || !in.F64(first) || !in.F64(lambda) ||
                    !in.F64(share) || !in.F64(price) || !in.F64(density) || !in.I16(n) ||
                    !in.Text(name, n))
                    return -2;
                const std::string bridge = "Kylm\xE4silta " + std::to_string(k + 1) + OlderRecordName(name);
                const std::string dropped = OlderFieldNotPositive({{"ensimm\xE4inen arvo", first},
                                                              {"kerroksen numero", number},
                                                              {"piirtotyyli", style},
                                                              {"l\xE4mm\xF6njohtavuus", lambda},
                                                              {"osuus", share}});
                if (!dropped.empty()) {
                    readNotes.push_back(bridge + " j\xE4tettiin pois: " + dropped + ".");
                    continue;
                }
                // The bridge belongs to the layer of that number, which keeps its number in the
                // count column; when layers before it were dropped, its row index is no longer
                // number - 1 (the older program then attached it to the row of that index, a
                // layer the bridge never belonged to). A bridge of a dropped layer is dropped too.
                int row = -1;
                for (int i = 0; i < count && row < 0; ++i)
                    if (rows_[i]->Int(kCount) == number) row = i;
                if (row < 0) {
                    readNotes.push_back(bridge + " j\xE4tettiin pois: kerrosta " + std::to_string(number) + " ei ole.");
                    continue;
                }
                if (rows_[row]->linked) {
                    const char* earlier = rows_[row]->linked->Text(kName);
                    readNotes.push_back(bridge + " korvasi kerroksen " + std::to_string(number) + " aiemman kylm\xE4sillan" +
                                        OlderRecordName(earlier ? earlier : "") + ".");
                }
                const char* texts[] = {name.c_str(), nullptr, nullptr};
                const double values[] = {0.0, lambda, share, price / rate, density};
                const int ints[] = {style, 0, 1};
                SetBridge(row, texts, values, ints);
            }
        } else if (!in.Skip(size)) {
            return -2;
        }
    }
    return -2;
}

// ---- Project file ----

void TKerrosVektori::AppendSaveBlocks(ByteWriter& out) const {
    out.I32(101);
    out.I32(44);
    out.F64(0.0);  // reserved
    out.F64(rse);
    out.F64(rsi);
    out.F64(angle);
    out.F64(area);
    out.I32(insideFlag);

    ByteWriter layers;
    layers.I32(count);
    for (int i = 0; i < count; ++i) {
        const ZELalkio& row = *rows_[i];
        for (const ZELalkio* part : {&row, static_cast<const ZELalkio*>(row.linked.get())}) {
            if (!part) break;
            layers.Text32(TextOf(*part, kName));
            for (int k = 0; k < kDoubleColumns; ++k) layers.F64(part->Double(k));
            for (int k = 0; k < kIntColumns; ++k) layers.I32(part->Int(k));
            if (part == &row) layers.I32(row.linked ? 1 : 0);
        }
    }
    out.I32(111);
    out.I32(static_cast<std::int32_t>(layers.Size()));
    out.Raw(layers.Bytes());
}

int TKerrosVektori::ReadFromSaveFile(const std::string& path) {
    readProblem.clear();
    const int result = ReadBinaryFile(path, {kProjectMagic},
                                      [this](BinaryReader& in, std::int32_t) { return ParseSaveFile(in); });
    if (result != 0) return result;
    fileName = path;
    return 0;
}

namespace {

// One layer or bridge-part record of block 111.
bool ReadPart(BinaryReader& in, std::string& name, double values[5], int ints[3]) {
    if (!in.Text32(name)) return false;
    for (int k = 0; k < 5; ++k)
        if (!in.F64(values[k])) return false;
    for (int k = 0; k < 3; ++k) {
        std::int32_t v = 0;
        if (!in.I32(v)) return false;
        ints[k] = v;
    }
    return true;
}

}  // namespace

int TKerrosVektori::ParseSaveFile(BinaryReader& in) {
    bool refused = false;
    readNotes.clear();
    fileRows.clear();
    const int result = ReadProjectBlocks(in, {101, 111}, [&](std::int32_t id) {
        if (id == 101) {
            double reserved = 0.0;
            std::int32_t inside = 0;
            const bool ok = in.F64(reserved) && in.F64(rse) && in.F64(rsi) && in.F64(angle) &&
                            in.F64(area) && in.I32(inside);
            if (ok) insideFlag = inside;
            return ok;
        }
        std::int32_t layers = 0;
        // More layers than a structure holds is a damaged file, refused whole, with the limit named.
        if (!in.I32(layers) || layers < 0) return false;
        if (layers > kMaxLayers) {
            readProblem = "Lohko 111 (kerrokset): " + std::to_string(layers) + " kerrosta; enintään " +
                          std::to_string(kMaxLayers);
            return false;
        }
        for (int k = 0; k < layers; ++k) {
            std::string name, bridgeName;
            double values[5], bridge[5];
            int ints[3], bridgeInts[3];
            std::int32_t hasBridge = 0;
            if (!ReadPart(in, name, values, ints) || !in.I32(hasBridge)) return false;
            // Only 1 is followed by a bridge part: any other number would lose the part, or read
            // the next layer as one.
            if (std::string why = vaskila::kHasBridge.Problem(hasBridge); !why.empty()) {
                readProblem = "Lohko 111 (kerrokset), rivi " + std::to_string(k + 1) + ": " + why;
                refused = true;
                return false;
            }
            if (hasBridge == 1 && !ReadPart(in, bridgeName, bridge, bridgeInts)) return false;
            // A style of 10000 or more marks a layer the file leaves out: it is dropped with its
            // bridge part, and the user is told. Any other style outside the drawing styles is
            // refused with the rest of the model's values once read, as are the names and values.
            if (ints[kStyle] >= kDroppedStyle) {
                // A name of any length is named by its start, as the notice holds one line a layer.
                std::string shown = name.size() > 60 ? name.substr(0, 60) + "\x85" : name;
                std::replace_if(shown.begin(), shown.end(), [](char c) { return c == '\r' || c == '\n'; }, ' ');
                readNotes.push_back("Lohko 111 (kerrokset), rivi " + std::to_string(k + 1) +
                                    (name.empty() ? std::string() : " \"" + shown + "\"") + " j\xE4tettiin pois" +
                                    (hasBridge == 1 ? " kylm\xE4siltoineen" : "") + ": piirtotyyli " +
                                    std::to_string(ints[kStyle]) + " (" + std::to_string(kDroppedStyle) +
                                    " tai yli) merkitsee kerroksen, jota ei lueta.");
                continue;
            }
            const char* texts[] = {name.c_str(), nullptr, nullptr};
            const int index = AddRow(texts, values, ints);
            fileRows.push_back(k + 1);
            if (hasBridge == 1) {
                const char* btexts[] = {bridgeName.c_str(), nullptr, nullptr};
                SetBridge(index, btexts, bridge, bridgeInts);
            }
        }
        return true;
    }, &readProblem);
    return refused ? kRefusedByRule : result;
}
