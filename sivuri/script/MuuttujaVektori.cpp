/*
 * Keeps script variables in a column table whose rows stay ordered by owner, and finds a row by
 * owner and name through a hash index instead of a scan of the table. Before each lookup the index
 * is checked against the row count and last row it was built for, and it is built again when they
 * differ. SetParam extends the index through Added after appending a row, so declarations read in
 * file order never rebuild it. SetParam turns number texts into numbers before storing them,
 * GetParamNumber reads an unknown name as a number, and FormatParam writes a row back as text by
 * its type.
 */
#include "sivuri/script/MuuttujaVektori.h"

#include "common/TextRoutines.h"
#include "sivuri/script/ZEL_Kaava.h"

#include <cmath>
#include <optional>

MuuttujaVektori::MuuttujaVektori(int capacity, int growth) : ZELsarakevektori(capacity, growth) {
    // The counts 2, 3 and 1 match the two text, three integer and one double columns named in the
    // header.
    SetLayout(2, 3, 1);
}

int MuuttujaVektori::InsertPosition(const ZELalkio& newRow) {
    const int owner = newRow.Int(kOwnerInt);
    // Most rows land here with no search, because an owner no lower than the last row's goes after
    // it.
    if (count == 0 || Owner(count - 1) <= owner) return count;  // the usual case: declarations in file order
    // Owners ascend: the first row of a higher owner.
    int low = 0, high = count - 1;
    while (low < high) {
        const int middle = low + (high - low) / 2;
        if (Owner(middle) > owner)
            high = middle;
        else
            low = middle + 1;
    }
    return low;
}

const std::string& MuuttujaVektori::Key(int owner, std::string_view name) const {
    // The owner's raw int bytes come before the name, so one name under two owners gives two keys.
    // The returned reference is to one shared string and is overwritten by the next call.
    key_.assign(reinterpret_cast<const char*>(&owner), sizeof owner);
    key_.append(name);
    return key_;
}

bool MuuttujaVektori::IndexCurrent() const {
    return indexedCount_ == count && indexedLast_ == (count > 0 ? Row(count - 1) : nullptr);
}

void MuuttujaVektori::Reindex() const {
    index_.clear();
    // The first row of a name counts, as a search from the top would find it.
    for (int r = 0; r < count; ++r) index_.emplace(Key(Owner(r), Name(r)), r);
    indexedCount_ = count;
    indexedLast_ = count > 0 ? Row(count - 1) : nullptr;
}

int MuuttujaVektori::Find(int owner, std::string_view name) const {
    // A hit is checked against the row itself. If a row's name or owner changed in place without
    // changing the count or last row, indexedCount_ is set to -1 and the second pass rebuilds the
    // index and looks again.
    for (int attempt = 0; attempt < 2; ++attempt) {
        if (!IndexCurrent()) Reindex();
        const auto found = index_.find(Key(owner, name));
        if (found == index_.end()) return -1;
        const int r = found->second;
        if (r < count && Owner(r) == owner && Name(r) == name) return r;
        indexedCount_ = -1;  // a row changed in place: built again
    }
    return -1;
}

void MuuttujaVektori::Added(int row) {
    // Only a row appended to an indexed table is added; anything else builds the index again.
    const bool indexedBefore = indexedCount_ == count - 1 && indexedLast_ == (count > 1 ? Row(count - 2) : nullptr);
    if (row != count - 1 || !indexedBefore) return;
    index_.emplace(Key(Owner(row), Name(row)), row);
    indexedCount_ = count;
    indexedLast_ = Row(row);
}

std::string_view MuuttujaVektori::Name(int row) const {
    const char* t = GetText(row, kNameText);
    // A missing text gives an empty view, never a null one.
    return t ? std::string_view(t) : std::string_view();
}

std::string_view MuuttujaVektori::ValueText(int row) const {
    const char* t = GetText(row, kValueText);
    return t ? std::string_view(t) : std::string_view();
}

int FindParam(const MuuttujaVektori& vars, int owner, std::string_view name) { return vars.Find(owner, name); }

int SetParam(MuuttujaVektori& vars, int owner, std::string_view name, std::string_view value, int type) {
    double number = 0.0;
    int integer = 0;
    std::string integerText;
    if (type == kVariableDouble || type == kVariableInteger) {
        number = ZEL_Kaava::ReadNumber(value);
        // An infinite or NaN result is stored as 0.
        if (!std::isfinite(number)) number = 0.0;
        if (type == kVariableInteger) {
            // The value is rounded down and then clamped before the cast, because casting a double
            // outside the int range is undefined. Examples: "2.7" gives 2, "-2.5" gives -3 with
            // the text "-3", and 1e12 gives 2147483647.
            const double f = std::floor(number);
            integer = f >= 2147483647.0 ? 2147483647 : f <= -2147483648.0 ? -2147483647 - 1
                                                                           : static_cast<int>(f);
            number = integer;
            integerText = std::to_string(integer);
            // value now points into integerText, which stays alive until the function returns.
            value = integerText;
        }
    }
    // When the variable exists, its owner and name are kept, so its index key stays valid. Its
    // type may change with the new value.
    const int row = FindParam(vars, owner, name);
    if (row >= 0) {
        // Replaced in place: the name and the owner stay, the texts keep their storage.
        ZELalkio* r = vars.Row(row);
        std::optional<std::string>& slot = r->texts[MuuttujaVektori::kValueText];
        if (slot)
            slot->assign(value.data(), value.size());
        else
            slot.emplace(value);
        r->SetDouble(MuuttujaVektori::kNumberDouble, number);
        r->SetInt(MuuttujaVektori::kIntegerInt, integer);
        r->SetInt(MuuttujaVektori::kTypeInt, type);
        return row;
    }
    // The texts are copied because AddRow takes NUL-terminated strings and a string_view need not
    // end in one. The integers follow the column order of owner, integer and type.
    const std::string nameText(name), valueText(value);
    const char* texts[2] = {nameText.c_str(), valueText.c_str()};
    const double doubles[1] = {number};
    const int integers[3] = {owner, integer, type};
    const int added = vars.AddRow(texts, doubles, integers);
    // This must follow AddRow, which decides the row number through InsertPosition.
    vars.Added(added);
    return added;
}

double GetParamNumber(const MuuttujaVektori& vars, int owner, std::string_view name) {
    const int row = FindParam(vars, owner, name);
    if (row >= 0) return vars.GetDouble(row, MuuttujaVektori::kNumberDouble);
    // Example: "3.5" as a name with no such variable returns 3.5. A text that does not read as a
    // number gives 0.
    std::string text(name);
    double v = 0.0;
    // A minimum above the maximum: any number is accepted.
    if (ParseBoundedNumber(text, &v, 1.0, 0.0) == 0) return v;
    return 0.0;
}

void FormatParam(const MuuttujaVektori& vars, int row, int precision, std::string& out) {
    // For a row out of range, out keeps its old contents.
    if (row < 0 || row >= vars.count) return;
    switch (vars.Type(row)) {
    case kVariableString:
        out.assign(vars.ValueText(row));
        break;
    case kVariableDouble: {
        const double v = vars.GetDouble(row, MuuttujaVektori::kNumberDouble);
        // Example: precision 2 gives fixed notation with 2 decimals, and -3 gives scientific
        // notation with 3 decimals. Any other precision leaves out as it was.
        if (precision >= 0 && precision <= 10)
            out = ZEL_Kaava::FormatFixed(v, precision);
        else if (precision >= -9 && precision <= -1)
            out = ZEL_Kaava::FormatScientific(v, -precision);
        break;
    }
    case kVariableInteger:
        // The integer column is used here, not the double one, so the precision has no effect.
        out = std::to_string(vars.GetInt(row, MuuttujaVektori::kIntegerInt));
        break;
    default:
        break;
    }
}
