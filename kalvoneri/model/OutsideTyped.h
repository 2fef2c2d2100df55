#pragma once
// The stored values of an energy project, an imported temperature or radiation group and the
// appliance library that the dialogs would not take as typed (a file brought them), found from the
// project file's field table: every field whose entry has a typed rule of its own is checked at
// every row that holds it. The windows name them in the one notice after an open or an import.
//
// Usage:
//   OutsideTypedValues outside = ProjectOutsideTyped(data);
//   if (!outside.Empty()) text += outside.Notice(path);

#include "common/FieldRule.h"

class KaikkiData;
class ZELvektori;

// Every row, setting and parameter of the model.
OutsideTypedValues ProjectOutsideTyped(const KaikkiData& model);
// `count` rows of a temperature (section 201) or radiation (302) table from `first` (0-based), named
// by their place among them (1 ... count) after `rowWord`: "jakso 2 (Helmikuu)" for the periods an
// import brought, "osan 201 rivi 15 (Tammikuu)" for the rows of a weather file.
OutsideTypedValues GroupOutsideTyped(int section, const ZELvektori& table, int first, int count, const char* rowWord = "jakso");
// The rows of an appliance library, which share the layout of the project's appliances.
OutsideTypedValues LibraryOutsideTyped(const ZELvektori& library);
