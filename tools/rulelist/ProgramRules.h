#pragma once
// Each program's narrowed file rules, from a source of its own, since the programs' field tables
// use names that one source cannot include side by side.

#include "common/FieldRule.h"

#include <vector>

std::vector<NarrowedField> VaskilaRules();
std::vector<NarrowedField> HirvelaRules();
std::vector<NarrowedField> KalvoneriRules();
