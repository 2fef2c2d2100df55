// The climate cases' files: the periods of the older project files and the cases' blocks of the
// ".lam" project file. Readers check every count and length against the bytes that are there and
// put the cases back as they were when a file proves damaged.
#include "vaskila/model/TLjaKvektori.h"

#include "common/KieliSanasto.h"
#include "vaskila/model/BinaryIO.h"
#include "vaskila/model/ValueRules.h"

#include <algorithm>
#include <memory>

namespace {

constexpr std::int32_t kProjectMagic = 11020;
constexpr std::int32_t kLegacyOnePeriod = 11001;
constexpr std::int32_t kLegacyTwelveMonths = 11011;

// Hours of the months of a year of 365 days.
double MonthHours(int month) {
    if (month == 2) return 672.0;
    if (month == 4 || month == 6 || month == 9 || month == 11) return 720.0;
    return 744.0;
}

}  // namespace

void TLjaKvektori::CopyFrom(const TLjaKvektori& other) {
    if (&other == this) return;
    rows_.clear();
    for (int i = 0; i < other.count; ++i) rows_.push_back(std::make_unique<ZELalkio>(*other.rows_[i]));
    count = other.count;
    capacity = std::max(capacity, other.capacity);
    pendingInsert = other.pendingInsert;
    currentCase = other.currentCase;
    humidityUnit = other.humidityUnit;
    durationUnit = other.durationUnit;
    setName = other.setName;
}

int TLjaKvektori::ReadBinaryFile(const std::string& path, std::initializer_list<std::int32_t> magics,
                                 const std::function<int(BinaryReader&, std::int32_t)>& parse) {
    BinaryReader in;
    if (!in.Load(path)) return -1;
    std::int32_t magic = 0;
    if (!in.I32(magic) || std::find(magics.begin(), magics.end(), magic) == magics.end()) return -3;
    TLjaKvektori backup(capacity, growth);
    backup.CopyFrom(*this);
    humidityUnit = 1;
    durationUnit = 1;
    setName.assign(1, '?');
    RecordTable::Clear();
    pendingInsert = -1;
    const int result = parse(in, magic);
    if (result != 0) CopyFrom(backup);
    FixCurrentCase();
    return result;
}

int TLjaKvektori::ImportLegacyFile(const std::string& path) {
    readProblem.clear();
    return ReadBinaryFile(path, {kLegacyOnePeriod, kLegacyTwelveMonths},
                          [this](BinaryReader& in, std::int32_t magic) {
                              const int parsed = ParseLegacyFile(in, magic == kLegacyTwelveMonths ? 12 : 1);
                              if (parsed != 0) return parsed;
                              readProblem = vaskila::CasesProblem(*this, vaskila::kOlderFileParts);
                              return readProblem.empty() ? 0 : kRefusedByRule;
                          });
}

int TLjaKvektori::ParseLegacyFile(BinaryReader& in, int periods) {
    const std::string period = vocabulary ? vocabulary->Text(2002, 1) : KieliSanasto::kNoText;
    std::int32_t id = 0, size = 0;
    while (in.I32(id)) {
        if (!in.I32(size)) return -2;
        if (id == 0) return 0;
        if (id != 100) {
            if (!in.Skip(size)) return -2;
            continue;
        }
        for (int p = 1; p <= periods; ++p) {
            double values[kValueCount] = {};
            for (int k = 0; k < 4; ++k)
                if (!in.F64(values[k])) return -2;
            values[kDuration] = MonthHours(p);
            const std::string name = period + " " + std::to_string(p);
            const char* texts[] = {name.c_str()};
            AddRow(texts, values, nullptr);
        }
        return 0;
    }
    return -2;
}

void TLjaKvektori::AppendSaveBlocks(ByteWriter& out) const {
    ByteWriter cases;
    cases.I32(count);
    for (int i = 0; i < count; ++i) {
        const char* name = rows_[i]->Text(kName);
        cases.Text32(name ? name : "");
        for (int k = 0; k < kValueCount; ++k) cases.F64(rows_[i]->Double(k));
    }
    out.I32(201);
    out.I32(static_cast<std::int32_t>(cases.Size()));
    out.Raw(cases.Bytes());
    out.I32(202);
    out.I32(static_cast<std::int32_t>(setName.empty() ? 4 : 4 + setName.size() + 1));
    out.Text32(setName, true);
}

int TLjaKvektori::ReadFromSaveFile(const std::string& path) {
    readProblem.clear();
    return ReadBinaryFile(path, {kProjectMagic},
                          [this](BinaryReader& in, std::int32_t) { return ParseSaveFile(in); });
}

int TLjaKvektori::ParseSaveFile(BinaryReader& in) {
    return ReadProjectBlocks(in, {201, 202}, [&](std::int32_t id) {
        if (id == 202) {
            std::int32_t n = 0;
            if (!in.I32(n)) return false;
            if (n <= 0) return true;
            if (!in.Text(setName, n)) return false;
            // A name that ends at once (a zero byte first) is the empty name, which the writer
            // writes as n = 0 and every reader takes as the set without a name.
            if (setName.empty()) setName = "?";
            return true;
        }
        std::int32_t cases = 0;
        // More cases than a project holds is a damaged file, refused whole, with the limit named.
        if (!in.I32(cases) || cases < 0) return false;
        if (cases > kMaxCases) {
            readProblem = "Lohko 201 (tarkasteluhetket): " + std::to_string(cases) + " tarkasteluhetkeä; enintään " +
                          std::to_string(kMaxCases);
            return false;
        }
        for (int k = 0; k < cases; ++k) {
            std::string name;
            double values[kValueCount];
            if (!in.Text32(name)) return false;
            for (int v = 0; v < kValueCount; ++v)
                if (!in.F64(values[v])) return false;
            const char* texts[] = {name.c_str()};
            AddRow(texts, values, nullptr);
        }
        return true;
    }, &readProblem);
}
