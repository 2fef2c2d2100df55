#pragma once
// The stored values of a project or a material library that the dialogs would not take as typed
// (a file brought them), found from the field tables: every field whose entry has a typed rule of
// its own is checked at every row. The window names them in one notice after an open.
//
// Usage:
//   OutsideTypedValues outside = vaskila::ProjectOutsideTyped(*d.structure, *d.cases, *d.projectTexts);
//   if (!outside.Empty()) ShowNotice(outside.Notice(path));

#include "common/FieldRule.h"

class TKerrosVektori;
class TLjaKvektori;
class ZELalkio;

namespace vaskila {

OutsideTypedValues ProjectOutsideTyped(const TKerrosVektori& structure, const TLjaKvektori& cases, const ZELalkio& texts);
OutsideTypedValues LibraryOutsideTyped(const TKerrosVektori& library);

}  // namespace vaskila
