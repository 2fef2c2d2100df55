#pragma once
// A table from integer keys to doubles, kept in ascending key order with unique keys (Kalvoneri's
// parameter table). A pair line is "%d;%.5f".
//
// Usage:
//   ZELlukuparivektori p(50, 50);
//   p.Add(241, -32.0);              // position, or -1 when the key exists
//   p.Set(241, -29.0);              // existing keys only
//   double v = p.GetDouble(241);    // 0.0 for a missing key
//   std::string line; p.FormatPair(0, &line);   // "241;-29.00000"
//   p.AddFromLine("705;1,5");       // 1, or SplitTypedFields' code

#include <string>
#include <vector>

class ZELlukuparivektori {
  public:
    ZELlukuparivektori(int capacity, int growth);
    virtual ~ZELlukuparivektori();

    int Add(int key, double value);   // position, or -1 (no capacity, or the key exists)
    virtual int PositionOf(int key);  // position for the key, -1 when it exists
    int Clear();                      // 0
    // 1 with the value stored when the key exists; 0 with 0.0 stored when it does not.
    int Find(int key, double* value) const;
    void Set(int key, double value);  // a missing key is not added
    double GetDouble(int key) const;  // 0.0 for a missing key
    int GetRounded(int key) const;    // floor(value + 0.5); 0 for a missing key
    // Writes the pair at index as a pair line into *line when the index exists. Returns 0.
    int FormatPair(int index, std::string* line) const;
    // Reads "key;value" and adds the pair (an existing key drops the line): 1, or the code of
    // SplitTypedFields (-1 empty field, -2 bad number).
    int AddFromLine(const char* line);

    int count = 0;
    int capacity = 0;
    int growth = 0;
    std::vector<double> values;  // capacity entries
    std::vector<int> keys;       // capacity entries; ascending and unique over the first count
};
