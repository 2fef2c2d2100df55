#pragma once
// The bridge between the one member of the timber program and the general frame solver: the
// member and its loads written as the calculation-model text (nodes at both ends and at every
// support and hinge, members between them, loads split onto the members, unit stiffness), and
// that text read, checked and solved for every load case. The result combination scales the
// unit-stiffness displacements by the real section.
//
// Usage:
//   platform::StringList input, messages;
//   WriteCalculationModel(doc, input);
//   if (SolveCalculationModel(doc, input, messages) != 0) show(messages);

#include "platform/core/StringList.h"

class HIRVELA_data;

// Replaces the lines by the calculation-model text of the document's member. Returns 0.
int WriteCalculationModel(HIRVELA_data& doc, platform::StringList& input);
// 0 when every load case solved (the document's solved flag then 1); -1 with the messages (input
// check, loads that lie off the member, solver) otherwise.
int SolveCalculationModel(HIRVELA_data& doc, platform::StringList& input, platform::StringList& messages);
// Where a load of the document lies on the member: its positions clamped to the member within a
// rounding tolerance. 0, or -1 when it cannot be placed on the member.
int PlaceLoad(const HIRVELA_data& doc, int row, double* x1, double* x2);
