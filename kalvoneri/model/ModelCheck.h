#pragma once
// The one check of an energy model that every way into a project uses (the project reader with its
// older sections, the imports of temperature and radiation groups, the property test of the
// reader): every row by the rules of its dialog, every code by its list, every reference by the rows
// and groups it may point at, the groups as the dialogs build them, the calculation settings and
// the parameters that dialogs edit.
//
// Usage:
//   ModelTables tables{data.spaces, data.periods, data.radiation, data.components, data.ventilation,
//                      data.appliances, data.spaces.count};
//   if (TableProblem p = FindTableProblem(tables); !p.why.empty()) refuse(p.section, p.row, p.why);
//   std::string why = data.ModelProblem();   // the whole model, "" when it keeps every rule

#include "common/ValueRule.h"
#include "kalvoneri/model/IvVektori.h"
#include "kalvoneri/model/RakOsaVektori.h"
#include "kalvoneri/model/SateilyVektori.h"
#include "kalvoneri/model/SlaiteVektori.h"
#include "kalvoneri/model/TarkHetVektori.h"
#include "kalvoneri/model/TilaVektori.h"

#include <string>

// The row tables of a model (or of a file being read) with what the references may point at.
struct ModelTables {
    const TilaVektori& spaces;
    const TarkHetVektori& periods;
    const SateilyVektori& radiation;
    const RakOsaVektori& components;
    const IvVektori& ventilation;
    const SlaiteVektori& appliances;
    int spaceRows;           // rows a space reference may point at (a file's space lines)
    int temperatureGroups = -1;  // groups a reference may point at; -1: those of `periods`
};

// The first row that breaks a rule: the section of the project file that holds the table (102,
// 201, 302, 401, 502, 602), the 0-based row and what is wrong; why is "" when every row keeps its
// rules.
struct TableProblem {
    int section = 0;
    int row = -1;
    std::string why;
};
TableProblem FindTableProblem(const ModelTables& tables);

// The calculation settings of section 701, line 1-4: the energy price, the heating efficiency
// given to new spaces, the gain utilisation's a0 and tau0, each with its rule (which the writer
// writes it by). "" when the value keeps its rule.
const ValueRule& SettingRule(int line);
std::string SettingProblem(int line, double value);
// Section 3: the calculation model (line 1) and the weather zone (line 2).
std::string ModelSetupProblem(int line, double value);
// A parameter of section 705 by the rule of the dialog that edits it ("" for the others); the
// chosen space (200) by the count of heated spaces.
std::string ParameterProblem(int key, double value, int heatedSpaces);
