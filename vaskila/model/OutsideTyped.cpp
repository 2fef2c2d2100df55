#include "vaskila/model/OutsideTyped.h"

#include "vaskila/model/FieldTables.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"

#include <string>
#include <string_view>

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
            if (column >= 2 && column <= 6) outside.Check(field, r + 1, layer.Double(kLayerDoubles[column - 2]));
            const ZELalkio* bridge = layer.linked.get();
            if (!bridge) continue;
            if (column >= 12 && column <= 16) outside.Check(field, r + 1, bridge->Double(column - 12));
            if (column >= 17 && column <= 19) outside.Check(field, r + 1, bridge->Int(column - 17));
        }
    } else if (section == "201") {
        for (int r = 0; r < cases.count; ++r)
            if (column >= 2 && column <= 6) outside.Check(field, r + 1, cases.Row(r)->Double(column - 2));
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
    }
}

}  // namespace

OutsideTypedValues ProjectOutsideTyped(const TKerrosVektori& structure, const TLjaKvektori& cases, const ZELalkio& texts) {
    OutsideTypedValues outside;
    for (const FieldSpec& field : kProjectFields)
        if (HasRule(field.typed)) CheckProjectField(field, structure, cases, texts, outside);
    return outside;
}

OutsideTypedValues LibraryOutsideTyped(const TKerrosVektori& library) {
    // The library file's places 4 ... 9: conductivity, permeability, thickness, style, price, density.
    constexpr int kColumns[] = {K::kConductivity, K::kPermeability, K::kThickness, -1, K::kPrice, K::kDensity};
    OutsideTypedValues outside;
    for (const FieldSpec& field : kLibraryFields) {
        if (!HasRule(field.typed) || field.column < 4 || kColumns[field.column - 4] < 0) continue;
        for (int r = 0; r < library.count; ++r) outside.Check(field, r + 1, library.Row(r)->Double(kColumns[field.column - 4]));
    }
    return outside;
}

}  // namespace vaskila
