#include "vaskila/model/OutsideTyped.h"

#include "vaskila/model/FieldTables.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"

#include <string>
#include <string_view>
#include <utility>

namespace vaskila {

namespace {

using K = TKerrosVektori;

constexpr int kLayerDoubles[] = {K::kThickness, K::kConductivity, K::kPermeability, K::kPrice, K::kDensity};

// The free text is held to its length with each line end as one character, as its file rule does.
std::string Measured(std::string_view text) {
    std::string measured;
    for (std::size_t k = 0; k < text.size(); ++k)
        if (!(text[k] == '\r' && k + 1 < text.size() && text[k + 1] == '\n')) measured += text[k];
    return measured;
}

std::string_view TextOf(const ZELalkio& row, int column) {
    const char* text = row.Text(column);
    return text ? text : "";
}

// One value of climate case r (its index among the row's numbers) under its typed rule. Air holds
// at most its saturation, so the calculation takes a humidity above 100 % as saturated air, and the
// notice says so beside the value.
void CheckCaseValue(OutsideTypedValues& outside, const FieldRuleRef& typed, std::string place, int row,
                    const TLjaKvektori& cases, int r, int index) {
    const double value = cases.Row(r)->Double(index);
    const std::size_t noted = outside.Values().size();
    outside.Check(typed, std::move(place), row, value);
    const bool humidity = index == TLjaKvektori::kOutdoorHumidity || index == TLjaKvektori::kIndoorHumidity;
    if (humidity && value > 100.0 && outside.Values().size() > noted)
        outside.NoteLast(" (laskenta käyttää 100 %, kylläistä ilmaa)");
}

// One field of the project file at every row that holds it.
void CheckProjectField(const FieldSpec& field, const K& s, const TLjaKvektori& cases, const ZELalkio& texts,
                       OutsideTypedValues& outside) {
    const std::string_view section = field.section;
    const int column = field.column;
    if (section == "101") {
        const double values[] = {0.0, 0.0, s.rse, s.rsi, s.angle, s.area, static_cast<double>(s.insideFlag)};
        if (column >= 2 && column <= 6) outside.Check(field, 0, values[column]);
    } else if (section == "111") {
        for (int r = 0; r < s.count; ++r) {
            const ZELalkio& layer = *s.Row(r);
            if (column == 1) outside.Check(field, s.FileRow(r), TextOf(layer, K::kName));
            if (column >= 2 && column <= 6) outside.Check(field, s.FileRow(r), layer.Double(kLayerDoubles[column - 2]));
            const ZELalkio* bridge = layer.linked.get();
            if (!bridge) continue;
            if (column == 11) outside.Check(field, s.FileRow(r), TextOf(*bridge, K::kName));
            if (column >= 12 && column <= 16) outside.Check(field, s.FileRow(r), bridge->Double(column - 12));
            if (column >= 17 && column <= 19) outside.Check(field, s.FileRow(r), bridge->Int(column - 17));
        }
    } else if (section == "201") {
        for (int r = 0; r < cases.count; ++r)
            if (column == 1) outside.Check(field, r + 1, TextOf(*cases.Row(r), TLjaKvektori::kName));
            else if (column >= 2 && column <= 6)
                CheckCaseValue(outside, field.typed, FieldPlace(section, column), r + 1, cases, r, column - 2);
    } else if (section == "202") {
        // "?" is what the readers leave for a set without a name.
        if (cases.setName != "?") outside.Check(field, 0, cases.setName);
    } else if (section == "301") {
        const char* text = texts.Text(column - 1);
        // " " is the file's mark of an empty text.
        const std::string held = text && std::string_view(text) != " " ? text : "";
        outside.Check(field, 0, column == 5 ? Measured(held) : held);
    } else if (section == "501") {
        const double values[] = {0.0, 0.0, 0.0, 0.0, 0.0, 0.0, s.deltaU, s.weightLower, s.weightUpper};
        if (column >= 6 && column <= 8) outside.Check(field, 0, values[column]);
        if (column == 9) outside.Check(field, 0, s.deltaUExplanation);
    }
}

// The typed rule of the project field that holds the same quantity under this file rule: the
// older files hold the project's values.
FieldRuleRef ProjectTyped(const FieldRuleRef& rule) {
    for (const FieldSpec& field : kProjectFields)
        if (field.rule == rule) return field.typed;
    return {};
}

// A field of a ';' line of a text file, as the text readers name it.
std::string TextFieldPlace(int field) { return "kenttä " + std::to_string(field); }

}  // namespace

OutsideTypedValues ProjectOutsideTyped(const TKerrosVektori& structure, const TLjaKvektori& cases, const ZELalkio& texts) {
    OutsideTypedValues outside;
    for (const FieldSpec& field : kProjectFields)
        if (HasRule(field.typed)) CheckProjectField(field, structure, cases, texts, outside);
    return outside;
}

OutsideTypedValues OlderProjectOutsideTyped(const TKerrosVektori& s, const TLjaKvektori& cases) {
    OutsideTypedValues outside;
    for (const FieldSpec& field : kLegacyFields) {
        const FieldRuleRef typed = ProjectTyped(field.rule);
        if (!HasRule(typed)) continue;
        const std::string place = FieldPlace(field.section, field.column);
        const std::string_view section = field.section;
        const int column = field.column;
        if (section == "100" && column <= 4) {
            for (int r = 0; r < cases.count; ++r) CheckCaseValue(outside, typed, place, r + 1, cases, r, column - 1);
        } else if (section == "100" && column <= 6) {
            outside.Check(typed, place, 0, column == 5 ? s.rse : s.rsi);
        } else if (section == "100" && column >= 9 && column <= 13) {
            for (int r = 0; r < s.count; ++r) outside.Check(typed, place, r + 1, s.Row(r)->Double(kLayerDoubles[column - 9]));
        } else if (section == "100" && column == 14) {
            for (int r = 0; r < s.count; ++r) outside.Check(typed, place, r + 1, TextOf(*s.Row(r), K::kName));
        } else if (section == "200" && column == 6) {
            for (int r = 0; r < s.count; ++r)
                if (const ZELalkio* bridge = s.Row(r)->linked.get()) outside.Check(typed, place, r + 1, TextOf(*bridge, K::kName));
        } else if (section == "200" && column >= 2 && column <= 5) {
            // A bridge is named by the layer that holds it, as the structure page shows it.
            for (int r = 0; r < s.count; ++r)
                if (const ZELalkio* bridge = s.Row(r)->linked.get()) outside.Check(typed, place, r + 1, bridge->Double(column - 1));
        }
    }
    return outside;
}

OutsideTypedValues LibraryOutsideTyped(const TKerrosVektori& library, LibrarySource source) {
    // The library file's places 4 ... 9: conductivity, permeability, thickness, style, price, density;
    // the same values' fields on a line of the material text file.
    constexpr int kColumns[] = {K::kConductivity, K::kPermeability, K::kThickness, -1, K::kPrice, K::kDensity};
    constexpr int kTextFields[] = {5, 6, 4, 9, 7, 8};
    OutsideTypedValues outside;
    for (const FieldSpec& field : kLibraryFields) {
        if (!HasRule(field.typed) || field.column < 4 || kColumns[field.column - 4] < 0) continue;
        const std::string place = source == LibrarySource::kTextFile ? TextFieldPlace(kTextFields[field.column - 4])
                                                                     : FieldPlace(field.section, field.column);
        for (int r = 0; r < library.count; ++r)
            outside.Check(field.typed, place, r + 1, library.Row(r)->Double(kColumns[field.column - 4]));
    }
    return outside;
}

OutsideTypedValues CaseFileOutsideTyped(const TLjaKvektori& cases, const std::vector<int>& lines) {
    OutsideTypedValues outside;
    // A case line's fields 1 ... 6 are the name and the five values of a case row, as in the project's block 201.
    for (const FieldSpec& field : kProjectFields) {
        if (std::string_view(field.section) != "201" || !HasRule(field.typed)) continue;
        for (int r = 0; r < cases.count; ++r) {
            const int line = r < static_cast<int>(lines.size()) ? lines[r] : r + 1;
            if (field.column == 1) {
                outside.Check(field.typed, TextFieldPlace(1), line, TextOf(*cases.Row(r), TLjaKvektori::kName));
                continue;
            }
            CheckCaseValue(outside, field.typed, TextFieldPlace(field.column), line, cases, r, field.column - 2);
        }
    }
    return outside;
}

}  // namespace vaskila
