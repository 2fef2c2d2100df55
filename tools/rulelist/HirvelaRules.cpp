#include "tools/rulelist/ProgramRules.h"

#include "hirvela/analysis/ProjectFields.h"

std::vector<NarrowedField> HirvelaRules() { return HirvelaNarrowedFileRules(); }
