#include "tools/rulelist/ProgramRules.h"

#include "kalvoneri/model/ProjectFields.h"

std::vector<NarrowedField> KalvoneriRules() { return KalvoneriNarrowedFileRules(); }
