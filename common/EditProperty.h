#pragma once
// The property every model operation a window calls keeps: on a valid model, an edit either gives a
// model that passes the program's whole check (and so saves and opens again), possibly adjusted with
// a message that tells the user what changed, or is refused with a message and leaves the model as
// it was. A window that shortened a member past its hinge and saved a project that never opens
// broke it.
//
// Usage (a program fills in its models and operations):
//   EditProperty property{
//       .makeModel = [&](std::mt19937& random) { model = RandomValidModel(random); },
//       .check = [&] { return ModelProblem(model); },          // "" when whole
//       .snapshot = [&] { return ModelFieldsOf(model); },      // to tell that a refusal changed nothing
//       .reopen = [&] { return SavesAndOpens(model); },        // "" when its save opens again
//       .operations = {{"member length", [&](std::mt19937& r) { return SetLength(model, Draw(r)); }}}};
//   EXPECT_EQ(ProveEditProperty(property, 1, 200, 20), "");

#include "common/ReaderProperty.h"

#include <functional>
#include <random>
#include <string>
#include <vector>

// What an edit did: applied (with a message when it adjusted the model or more than was asked, that
// the window shows), or refused with the message the window shows.
struct EditOutcome {
    bool applied = false;
    std::string message;

    static EditOutcome Applied(std::string told = "") { return {true, std::move(told)}; }
    static EditOutcome Refused(std::string why) { return {false, std::move(why)}; }
};

struct EditOperation {
    const char* name = "";
    // Draws the edit's input from `random` (values in and just outside their rules) and applies it.
    std::function<EditOutcome(std::mt19937& random)> apply;
};

struct EditProperty {
    // Makes a fresh valid model from `random`.
    std::function<void(std::mt19937& random)> makeModel;
    // "" when the model passes every rule, else the first rule it breaks.
    std::function<std::string()> check;
    // The model's fields, to tell that a refused edit changed nothing.
    std::function<ModelFields()> snapshot;
    // "" when the model saves and its save opens again; empty function: not proved.
    std::function<std::string()> reopen;
    std::vector<EditOperation> operations;
};

// "" when every edit of `models` random models, `editsPerModel` random operations each, keeps the
// property; else the seed, the step, the operation and the law it broke.
inline std::string ProveEditProperty(const EditProperty& property, unsigned seed, int models, int editsPerModel) {
    if (property.operations.empty()) return "no operations";
    for (int m = 0; m < models; ++m) {
        std::mt19937 random(seed + static_cast<unsigned>(m));
        property.makeModel(random);
        const std::string where = "model " + std::to_string(seed + static_cast<unsigned>(m));
        if (std::string broken = property.check(); !broken.empty()) return where + ": the random model breaks a rule: " + broken;
        std::uniform_int_distribution<std::size_t> pick(0, property.operations.size() - 1);
        for (int e = 0; e < editsPerModel; ++e) {
            const EditOperation& operation = property.operations[pick(random)];
            const std::string step = where + ", edit " + std::to_string(e + 1) + " (" + operation.name + ")";
            const ModelFields before = property.snapshot();
            const EditOutcome outcome = operation.apply(random);
            if (!outcome.applied) {
                if (outcome.message.empty()) return step + ": refused without a message";
                if (std::string changed = FieldsDiffer(before, property.snapshot()); !changed.empty())
                    return step + ": refused, but the model changed: " + changed;
                continue;
            }
            if (std::string broken = property.check(); !broken.empty())
                return step + ": leaves a model that breaks a rule: " + broken;
            if (property.reopen) {
                if (std::string why = property.reopen(); !why.empty()) return step + ": leaves a model that does not open again: " + why;
            }
        }
    }
    return "";
}
