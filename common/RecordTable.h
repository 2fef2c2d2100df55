#pragma once
// The rows and row operations shared by the two record tables: ZELvektori (the current layout,
// row line texts-doubles-integers) and ZELsarakevektori (the column-described layout, row line
// texts-integers-doubles). Not used on its own.
//
// Usage (through either table):
//   table.SetLayout(texts, integers, doubles);               // note the argument order
//   const char* t[] = {"a"}; double d[] = {1.5}; int i[] = {7};
//   int idx = table.AddRow(t, d, i);                          // position from InsertPosition
//   table.GetDouble(idx, 0); table.GetInt(idx, 0); table.GetText(idx, 0);
//   table.SetRowField(idx, 0, nullptr, &x, nullptr); table.SetRow(idx, t, nullptr, nullptr);
//   table.DeleteRow(idx); table.Clear();
//   for (int r = 0; r < table.count; ++r) { ZELalkio* row = table.Row(r); ... }
//
// Subclasses keep their rows ordered by overriding InsertPosition, which is asked with the new row
// already built. Rows are 0-based; columns count within their kind.

#include "common/ZELalkio.h"

#include <memory>
#include <string>
#include <vector>

class RecordTable {
  public:
    // Capacity and growth step as the table's owner gives them (positive).
    RecordTable(int capacity, int growth);
    virtual ~RecordTable();
    RecordTable(const RecordTable&) = delete;
    RecordTable& operator=(const RecordTable&) = delete;

    // Where AddRow puts a new row: 0 to count. The base appends (answers count).
    virtual int InsertPosition(const ZELalkio& newRow);
    // The first row whose integer `column` is greater than `key` (count when none), in a table whose
    // InsertPosition keeps its rows in ascending order of that column: the place after every row of
    // the key, found by halving, so that filling a table row by row stays linear in its rows.
    int FirstIntAbove(int column, int key) const;

    // Builds a row of the table's layout from the given arrays (null arrays: absent texts, zeros)
    // and inserts it at InsertPosition. Returns its index, or -1 when the capacity is 0 or less.
    int AddRow(const char* const* texts, const double* doubles, const int* integers);
    // The same with an already built row (its counts are kept as they are).
    int AddBuiltRow(std::unique_ptr<ZELalkio> row);

    // 0.0 / 0 when row or column does not exist.
    double GetDouble(int row, int column) const {
        const ZELalkio* r = Row(row);
        return r ? r->Double(column) : 0.0;
    }
    int GetInt(int row, int column) const {
        const ZELalkio* r = Row(row);
        return r ? r->Int(column) : 0;
    }
    // nullptr when row or column does not exist or the text is absent.
    const char* GetText(int row, int column) const;
    // Copies one column into the first given output of the column's kind: 0, -1 (no output of that
    // kind or no such column), -2 (no such row). An absent text leaves *text as it was.
    int GetField(int row, int column, std::string* text, double* value, int* integer) const;

    // ZELalkio::SetField / SetAll on an existing row; other rows are ignored.
    void SetRowField(int row, int column, const char* text, const double* value, const int* integer);
    void SetRow(int row, const char* const* texts, const double* doubles, const int* integers);

    int DeleteRow(int row);  // 0, or -1 when the row does not exist
    int Clear();             // frees every row; 0. Capacity, layout and names stay.

    // nullptr when the row does not exist.
    ZELalkio* Row(int row) {
        return row >= 0 && row < count ? rows_[static_cast<std::size_t>(row)].get() : nullptr;
    }
    const ZELalkio* Row(int row) const {
        return row >= 0 && row < count ? rows_[static_cast<std::size_t>(row)].get() : nullptr;
    }
    int RowCount() const { return count; }
    // Copies of every row in table order, and the rows put back from such copies in that order
    // (not through InsertPosition; capacity grows to hold them): an edit that is refused undoes
    // itself with them.
    std::vector<ZELalkio> RowCopies() const;
    void RestoreRows(const std::vector<ZELalkio>& copies);

    // Layout: column counts of new rows, set by the subclass's SetLayout.
    int textCount = 0;
    int doubleCount = 0;
    int intCount = 0;
    // Row count, capacity and growth step: the table grows by the step when the count exceeds the
    // capacity minus 2 before an add, so at most capacity - 1 rows are held.
    int count = 0;
    int capacity = 0;
    int growth = 0;
    // Line types of a row line: [n, kind1 ... kindn] (1 text, 2 double, 3 integer); empty: none.
    std::vector<int> lineTypes;

  protected:
    void SetCounts(int texts, int integers, int doubles);
    // Sets lineTypes from a list [n, kind1 ... kindn] (n of 0 or less: none; a list shorter than
    // its own count is taken as far as it goes). Without a list, the row line of the table: each
    // column of the three kinds in `order` (e.g. text, double, integer), then a closing 0.
    void AssignLineTypes(const int* list, const int (&order)[3]);
    void AssignLineTypes(const std::vector<int>& list);
    // Moves a row so that it ends at index `to` (to == count means the last row). 0, or -1 when
    // either index is out of range or they are the same.
    int MoveRow(int from, int to);
    // Makes a row of the current layout with every text "?" and every number 0, and fills it from
    // split fields (absent texts passed as given).
    std::unique_ptr<ZELalkio> RowFromFields(const std::vector<std::string>& texts,
                                            const std::vector<double>& doubles,
                                            const std::vector<int>& integers) const;

    std::vector<std::unique_ptr<ZELalkio>> rows_;  // rows_.size() == count
};
