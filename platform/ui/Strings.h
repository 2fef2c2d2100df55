#pragma once
// A list of Windows-1252 texts held by a control: the items of a combo box, list box or radio
// group, the lines of a memo or rich edit. Indexes out of range read "" and change nothing.

#include <string>
#include <vector>

namespace platform {

class Strings {
public:
    virtual ~Strings() = default;
    virtual int Count() const = 0;
    virtual std::string Get(int index) const = 0;
    virtual void Set(int index, const std::string& text) = 0;
    virtual void Insert(int index, const std::string& text) = 0;  // index == Count() appends
    virtual void Delete(int index) = 0;
    virtual void Clear() = 0;

    std::string operator[](int index) const { return Get(index); }
    int Add(const std::string& text) {
        Insert(Count(), text);
        return Count() - 1;
    }
    int IndexOf(const std::string& text) const;
    // All texts, each followed by a line break.
    std::string Text() const;
    // Replaces the texts by the lines of `text` (LF, CRLF or CR; a final break adds no line).
    void SetText(const std::string& text);
    std::vector<std::string> ToVector() const;
    virtual void Assign(const std::vector<std::string>& texts);
};

// Splits text into lines as Strings::SetText does.
std::vector<std::string> SplitLines(const std::string& text);

}  // namespace platform
