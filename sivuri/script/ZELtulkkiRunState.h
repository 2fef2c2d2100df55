#pragma once
// The state of one run of the interpreter, shared by the files that execute statements and record
// commands. Lives only during ZELtulkki::Run.

#include "sivuri/script/ZELtulkki.h"

#include <set>
#include <string>
#include <utility>
#include <vector>

// Where a called group returns to.
struct CallEntry {
    int file;
    int group;
    int row;  // the row after which the caller goes on
};

// A while loop being run: the file and row of its "while(" line, the braces opened in its body so
// far, and the call level it runs at, so that a called group never touches its caller's loops.
struct LoopEntry {
    int file;
    int row;
    int braces;
    int level;
};

struct ZELtulkki::RunState {
    int file = 0;
    int group = 0;
    int size = 0;
    int row = 1;
    int jump = 0;
    bool skipping = false;
    int skipStart = 0;
    int skipBraces = 0;
    int branchTaken = 1;
    int record[3] = {0, 0, 0};
    std::size_t recordedBytes = 0;  // text recorded into the command lists, their lines included
    const std::string* line = nullptr;  // the line being run, for what a fault names
    std::vector<CallEntry> calls;
    std::vector<LoopEntry> loops;
    std::set<std::pair<int, int>> checkedGroups;  // (file, group) whose blocks were checked
    ZEL_Kaava evaluator;
    // Work space reused by every statement.
    std::vector<std::string> parts;
    std::vector<std::string> texts;
    std::vector<std::string> args;
    std::string visible;

    int Level() const { return static_cast<int>(calls.size()); }
    // The innermost loop, when it belongs to the group being run.
    LoopEntry* CurrentLoop() {
        if (loops.empty()) return nullptr;
        LoopEntry& top = loops.back();
        return top.file == file && top.level == Level() ? &top : nullptr;
    }
};
