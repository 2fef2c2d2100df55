#pragma once
// The stored values of a project or a material library that the dialogs would not take as typed
// (a file brought them), found from the field tables: every field whose entry has a typed rule of
// its own is checked at every row. The window names them in one notice at every way in: a project
// or an older project opened, a library read or imported from its text file, climate cases
// imported. Each names its values by the places of the file they came from.
//
// Usage:
//   OutsideTypedValues outside = vaskila::ProjectOutsideTyped(*d.structure, *d.cases, *d.projectTexts);
//   if (!outside.Empty()) ShowNotice(outside.Notice(path));
//   outside = vaskila::CaseFileOutsideTyped(cases, fault.caseLines);   // "kenttä 6, rivi 3"

#include "common/FieldRule.h"

#include <vector>

class TKerrosVektori;
class TLjaKvektori;
class ZELalkio;

namespace vaskila {

OutsideTypedValues ProjectOutsideTyped(const TKerrosVektori& structure, const TLjaKvektori& cases, const ZELalkio& texts);
// An older project file (11001, 11011) as opened: its layers and periods by the older format's places.
OutsideTypedValues OlderProjectOutsideTyped(const TKerrosVektori& structure, const TLjaKvektori& cases);

// Where a library came from: its own file (places "101/6", rows the records) or the material text
// file (places "kenttä 4", rows its lines, one material a line).
enum class LibrarySource { kLibraryFile, kTextFile };
OutsideTypedValues LibraryOutsideTyped(const TKerrosVektori& library, LibrarySource source = LibrarySource::kLibraryFile);

// Climate cases read from a climate-case text file, `lines[i]` the file's line of case i (rows are
// named by it; a case without one by its place in the table).
OutsideTypedValues CaseFileOutsideTyped(const TLjaKvektori& cases, const std::vector<int>& lines);

}  // namespace vaskila
