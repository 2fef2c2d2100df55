#pragma once
// The property every reader of a program's files keeps, for its fuzz target and its tests: any
// input is either refused with a message, or gives a model that passes the program's whole check
// (every value by its rule, every rule the dialogs keep about the whole model); that model saves,
// and the saved file reads back to the same model, field by field, with the same results, which are
// finite. A reader that changes a value on the way in (a file's 0.08800000004 held as such, saved as
// 0.088) breaks it: the model read back differs in that field.
//
// Usage (a program fills in its own reader, check, writer, model fields and results):
//   ReaderProperty property{
//       .read = [&](const std::string& bytes, std::string& why) { return ReadInto(model, bytes, why); },
//       .check = [&] { return ModelProblem(model); },                              // "" when whole
//       .write = [&](std::string& bytes) { return WriteFrom(model, bytes); },       // "" when written
//       .fields = [&] { return ModelFieldsOf(model); },                            // every field, named
//       .results = [&] { return ResultsOf(model); }};                              // every result, named
//   if (std::string broken = ProveReaderProperty(property, input); !broken.empty()) std::abort();

#include "platform/core/Numbers.h"

#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

// The fields of a model (or its results) by name, each value as a text that tells every double
// apart (FieldText), so that two models compare field by field and a difference is named.
using ModelFields = std::vector<std::pair<std::string, std::string>>;

// A double as a text that reads back to the same bits ("0.088", "0.08800000004", "nan").
inline std::string FieldText(double value) { return platform::FormatShortest(value); }

inline void AddField(ModelFields& fields, std::string name, double value) {
    fields.emplace_back(std::move(name), FieldText(value));
}
inline void AddField(ModelFields& fields, std::string name, const std::string& text) {
    fields.emplace_back(std::move(name), text);
}

// "" when the two lists hold the same fields with the same values, else the first difference:
// "Lohko 111, rivi 1, lämmönjohtavuus: 0.08800000004 -> 0.088".
inline std::string FieldsDiffer(const ModelFields& before, const ModelFields& after) {
    const std::size_t n = std::min(before.size(), after.size());
    for (std::size_t i = 0; i < n; ++i) {
        if (before[i].first != after[i].first) return "field " + before[i].first + " became " + after[i].first;
        if (before[i].second != after[i].second)
            return before[i].first + ": " + before[i].second + " -> " + after[i].second;
    }
    if (before.size() != after.size())
        return std::to_string(before.size()) + " fields -> " + std::to_string(after.size()) + " fields";
    return "";
}

// "" when every result is finite, else the first that is not.
inline std::string NotFinite(const ModelFields& results) {
    for (const auto& [name, text] : results) {
        double value = 0.0;
        if (platform::ParseDouble(text, value) && !std::isfinite(value)) return name + " = " + text;
        if (text == "nan" || text == "-nan" || text == "inf" || text == "-inf") return name + " = " + text;
    }
    return "";
}

struct ReaderProperty {
    // Reads the bytes into a fresh model: true when taken; false with the message the user would see
    // when refused. The reader's own message: a refusal without one breaks the property.
    std::function<bool(const std::string& bytes, std::string& message)> read;
    // "" when the model read last passes every rule, else the first rule it breaks.
    std::function<std::string()> check;
    // Writes the model read last: "" with the file's bytes, else why it could not be written.
    std::function<std::string(std::string& bytes)> write;
    // Every field of the model read last, named (numbers, names, texts, codes, flags, references).
    std::function<ModelFields()> fields;
    // Every result computed from the model read last, named; empty function: no results to compare.
    std::function<ModelFields()> results;
};

// "" when the input keeps the property, else which law it broke (for the fuzz target's abort and a
// test's failure message).
inline std::string ProveReaderProperty(const ReaderProperty& property, const std::string& input) {
    std::string message;
    if (!property.read(input, message)) return message.empty() ? "refused without a message" : "";
    if (std::string broken = property.check(); !broken.empty()) return "taken, but breaks a rule: " + broken;
    const ModelFields fields = property.fields();
    ModelFields results;
    if (property.results) {
        results = property.results();
        if (std::string notFinite = NotFinite(results); !notFinite.empty())
            return "taken, but a result is not finite: " + notFinite;
    }
    std::string saved;
    if (std::string why = property.write(saved); !why.empty()) return "taken, but not saved: " + why;
    if (!property.read(saved, message)) return "saved, but the saved file is refused: " + message;
    if (std::string broken = property.check(); !broken.empty()) return "saved file breaks a rule: " + broken;
    if (std::string differs = FieldsDiffer(fields, property.fields()); !differs.empty())
        return "the model read back from its save differs: " + differs;
    if (property.results) {
        if (std::string differs = FieldsDiffer(results, property.results()); !differs.empty())
            return "the results of the model read back differ: " + differs;
    }
    std::string again;
    if (std::string why = property.write(again); !why.empty()) return "read back, but not saved again: " + why;
    if (again != saved) return "the second save differs from the first";
    return "";
}
