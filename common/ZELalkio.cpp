#include "common/ZELalkio.h"

#include <algorithm>

ZELalkio::ZELalkio(int textCount, int doubleCount, int intCount, const char* const* texts,
                   const double* doubles, const int* integers)
    : texts(static_cast<std::size_t>(std::max(textCount, 0))),
      doubles(static_cast<std::size_t>(std::max(doubleCount, 0)), 0.0),
      integers(static_cast<std::size_t>(std::max(intCount, 0)), 0) {
    SetAll(texts, doubles, integers);
}

ZELalkio::ZELalkio(const ZELalkio& other)
    : texts(other.texts),
      doubles(other.doubles),
      integers(other.integers),
      linked(other.linked ? std::make_unique<ZELalkio>(*other.linked) : nullptr) {}

ZELalkio& ZELalkio::operator=(const ZELalkio& other) {
    if (this != &other) {
        ZELalkio copy(other);
        *this = std::move(copy);
    }
    return *this;
}

int ZELalkio::SetField(int column, const char* text, const double* value, const int* integer) {
    if (column < 0) return 0;
    const auto c = static_cast<std::size_t>(column);
    if (text && c < texts.size()) texts[c] = std::string(text);
    if (value && c < doubles.size()) doubles[c] = *value;
    if (integer && c < integers.size()) integers[c] = *integer;
    return 0;
}

int ZELalkio::SetAll(const char* const* newTexts, const double* newDoubles, const int* newIntegers) {
    if (newTexts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (newTexts[i])
                texts[i] = std::string(newTexts[i]);
            else
                texts[i].reset();
        }
    }
    if (newDoubles) std::copy(newDoubles, newDoubles + doubles.size(), doubles.begin());
    if (newIntegers) std::copy(newIntegers, newIntegers + integers.size(), integers.begin());
    return 0;
}

const char* ZELalkio::Text(int column) const {
    if (column < 0 || static_cast<std::size_t>(column) >= texts.size()) return nullptr;
    const auto& t = texts[static_cast<std::size_t>(column)];
    return t ? t->c_str() : nullptr;
}

void ZELalkio::SetText(int column, const char* text) {
    if (column < 0 || static_cast<std::size_t>(column) >= texts.size()) return;
    if (text)
        texts[static_cast<std::size_t>(column)] = std::string(text);
    else
        texts[static_cast<std::size_t>(column)].reset();
}

void ZELalkio::SetDouble(int column, double value) {
    if (column < 0 || static_cast<std::size_t>(column) >= doubles.size()) return;
    doubles[static_cast<std::size_t>(column)] = value;
}

void ZELalkio::SetInt(int column, int value) {
    if (column < 0 || static_cast<std::size_t>(column) >= integers.size()) return;
    integers[static_cast<std::size_t>(column)] = value;
}
