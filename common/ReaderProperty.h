#pragma once
// The property every reader of a program's files keeps, for its fuzz target and its tests: any
// input is either refused with a message, or gives a model that passes the program's whole check
// (every value by its rule, every rule the dialogs keep about the whole model); that model saves,
// the saved file reads back to a model that saves to the same bytes, and the results computed from
// it are finite.
//
// Usage (a program fills in its own reader, check, writer and calculation):
//   ReaderProperty property{
//       .read = [&](const std::string& bytes, std::string& why) { return ReadInto(model, bytes, why); },
//       .check = [&] { return ModelProblem(model); },                              // "" when whole
//       .write = [&](std::string& bytes) { return WriteFrom(model, bytes); },       // "" when written
//       .results = [&] { return ResultsProblem(model); }};                         // "" when finite
//   if (std::string broken = ProveReaderProperty(property, input); !broken.empty()) std::abort();

#include <functional>
#include <string>

struct ReaderProperty {
    // Reads the bytes into a fresh model: true when taken; false with the message the user would see
    // when refused (a refusal without a message breaks the property).
    std::function<bool(const std::string& bytes, std::string& message)> read;
    // "" when the model read last passes every rule, else the first rule it breaks.
    std::function<std::string()> check;
    // Writes the model read last: "" with the file's bytes, else why it could not be written.
    std::function<std::string(std::string& bytes)> write;
    // "" when every result of the model read last is finite, else which is not.
    std::function<std::string()> results;
};

// "" when the input keeps the property, else which law it broke (for the fuzz target's abort and a
// test's failure message).
inline std::string ProveReaderProperty(const ReaderProperty& property, const std::string& input) {
    std::string message;
    if (!property.read(input, message)) return message.empty() ? "refused without a message" : "";
    if (std::string broken = property.check(); !broken.empty()) return "taken, but breaks a rule: " + broken;
    if (property.results) {
        if (std::string notFinite = property.results(); !notFinite.empty()) return "taken, but a result is not finite: " + notFinite;
    }
    std::string first;
    if (std::string why = property.write(first); !why.empty()) return "taken, but not saved: " + why;
    if (!property.read(first, message)) return "saved, but the saved file is refused: " + message;
    if (std::string broken = property.check(); !broken.empty()) return "saved file breaks a rule: " + broken;
    std::string second;
    if (std::string why = property.write(second); !why.empty()) return "read back, but not saved again: " + why;
    if (second != first) return "the second save differs from the first";
    return "";
}
