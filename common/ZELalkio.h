#pragma once
// One record row: a fixed number of texts, doubles and integers, with an optional linked row that
// the row owns (Vaskila keeps a layer's thermal-bridge part there). Rows live in the record tables
// (ZELvektori, ZELsarakevektori) and are also used alone as free-standing records.
//
// Usage:
//   const char* texts[] = {"Villa", nullptr};      // nullptr: an absent text
//   double d[] = {100.0, 0.037};
//   ZELalkio row(2, 2, 0, texts, d, nullptr);       // (texts, doubles, integers) counts
//   row.SetField(1, "info.txt", nullptr, nullptr);  // column 1 of each given kind
//   const char* name = row.Text(0);                 // nullptr when absent or out of range
//   row.linked = std::make_unique<ZELalkio>(...);
//
// Texts are the row's own copies; absent texts are kept apart from empty ones. Column indexes out
// of range are ignored by the setters and answer absent/0 from the getters.

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class ZELalkio {
  public:
    // Counts below 0 count as 0. Given arrays must hold at least that many entries.
    ZELalkio(int textCount, int doubleCount, int intCount, const char* const* texts = nullptr,
             const double* doubles = nullptr, const int* integers = nullptr);
    // Deep copy, the linked row included.
    ZELalkio(const ZELalkio& other);
    ZELalkio& operator=(const ZELalkio& other);
    ZELalkio(ZELalkio&&) noexcept = default;
    ZELalkio& operator=(ZELalkio&&) noexcept = default;
    ~ZELalkio() = default;

    // For each kind given whose column exists, replaces that one column. Returns 0.
    int SetField(int column, const char* text, const double* value, const int* integer);
    // For each kind given, replaces all its columns; a null entry in texts makes that text absent.
    // Returns 0.
    int SetAll(const char* const* texts, const double* doubles, const int* integers);

    int TextCount() const { return static_cast<int>(texts.size()); }
    int DoubleCount() const { return static_cast<int>(doubles.size()); }
    int IntCount() const { return static_cast<int>(integers.size()); }

    // nullptr when the text is absent or the column does not exist.
    const char* Text(int column) const;
    bool HasText(int column) const { return Text(column) != nullptr; }
    // 0.0 / 0 when the column does not exist. Inline: the engines read rows in their inner loops.
    double Double(int column) const {
        return static_cast<std::size_t>(column) < doubles.size()
                   ? doubles[static_cast<std::size_t>(column)]
                   : 0.0;
    }
    int Int(int column) const {
        return static_cast<std::size_t>(column) < integers.size()
                   ? integers[static_cast<std::size_t>(column)]
                   : 0;
    }
    // Replaces one text (nullptr: absent); ignored for a column that does not exist.
    void SetText(int column, const char* text);
    void SetDouble(int column, double value);
    void SetInt(int column, int value);

    // The columns; their sizes are fixed when the row is made.
    std::vector<std::optional<std::string>> texts;
    std::vector<double> doubles;
    std::vector<int> integers;
    // An optional second row owned by this one.
    std::unique_ptr<ZELalkio> linked;
};
