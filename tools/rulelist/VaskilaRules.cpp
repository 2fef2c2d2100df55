#include "tools/rulelist/ProgramRules.h"

#include "vaskila/model/FieldTables.h"

std::vector<NarrowedField> VaskilaRules() { return vaskila::NarrowedFileRules(); }
