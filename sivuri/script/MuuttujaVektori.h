#pragma once
// Named variables of report scripts, and the parameters of a command file: one row per variable
// with its name, value text, owner (the index of the command file it belongs to; 0 for
// parameters), type and value. Rows stay grouped by owner in ascending order, within one owner in
// order of creation.
//
// Usage:
//   MuuttujaVektori vars(50, 50);
//   SetParam(vars, 0, "n", "2.7", kVariableInteger);   // value 2, value text "2"
//   int row = FindParam(vars, 0, "n");
//   double v = GetParamNumber(vars, 0, "n");            // 2; a number text as name reads as itself
//   std::string text; FormatParam(vars, row, -9, text); // "2"

#include "common/ZELsarakevektori.h"

#include <string>
#include <string_view>
#include <unordered_map>

enum VariableType { kVariableString = 1, kVariableDouble = 2, kVariableInteger = 3 };

class MuuttujaVektori : public ZELsarakevektori {
public:
    // Columns.
    enum { kNameText = 0, kValueText = 1 };
    enum { kOwnerInt = 0, kIntegerInt = 1, kTypeInt = 2 };
    enum { kNumberDouble = 0 };
    MuuttujaVektori(int capacity, int growth);

    // After the last row of the same or a lower owner.
    int InsertPosition(const ZELalkio& newRow) override;

    int Owner(int row) const { return GetInt(row, kOwnerInt); }
    int Type(int row) const { return GetInt(row, kTypeInt); }
    // The name or value text; empty for a row that does not exist.
    std::string_view Name(int row) const;
    std::string_view ValueText(int row) const;

    // The row of the owner's variable with exactly that name, or -1 (FindParam).
    int Find(int owner, std::string_view name) const;
    // Tells the index of the row just added by SetParam.
    void Added(int row);

private:
    // Rows by owner and name, so that a script of tens of thousands of declarations is read and
    // run without searching the table for every name. It follows the rows SetParam adds at the
    // end; a table changed any other way (rows cleared, inserted before others, added directly)
    // no longer matches its row count and last row, and the index is built again.
    const std::string& Key(int owner, std::string_view name) const;
    void Reindex() const;
    bool IndexCurrent() const;
    mutable std::unordered_map<std::string, int> index_;
    mutable int indexedCount_ = -1;
    mutable const ZELalkio* indexedLast_ = nullptr;
    mutable std::string key_;
};

// The row of the owner's variable with exactly that name, or -1.
int FindParam(const MuuttujaVektori& vars, int owner, std::string_view name);
// Creates or replaces the owner's variable. Type 2 reads the number from the text, type 3 also
// rounds it down to an integer and writes the value text as "%d"; type 1 keeps the text only.
// A number that is not finite is kept as 0. Returns the variable's row.
int SetParam(MuuttujaVektori& vars, int owner, std::string_view name, std::string_view value,
              int type);
// The variable's number; for a name that is no variable, the name read as a number, else 0.
double GetParamNumber(const MuuttujaVektori& vars, int owner, std::string_view name);
// The value of a row as text: a string as stored, a double as "%.*f" for precision 0 to 10 or
// "%.*e" with minus the precision for -9 to -1, an integer as "%d". Nothing is written for another
// precision or a row that does not exist.
void FormatParam(const MuuttujaVektori& vars, int row, int precision, std::string& out);
