#pragma once
// printf-style texts of the timber program's pages, tables and reports (their formats are the
// program's own: "%.2f MPa (%.0f %%)" and the like). Longer results than 511 characters are cut.
// Also the texts that its windows share: message-box captions and a table row's name.
#include "common/EditProperty.h"
#include "hirvela/analysis/ModelRules.h"
#include "platform/services/MessageService.h"

#include <cstddef>
#include <set>
#include <string>

class ZELsarakevektori;

std::string FormatText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// A number as the pages, tables and printout show it: fixed with the given decimals, or, where
// that form would run to more than twelve whole digits (a value at the far end of what the files
// take), in exponent form with four significant digits, so that it fits its line ("8.539e+41").
std::string Readable(double value, int decimals);
// FormatText whose fixed-point conversions ("%.2f", "%.*f") show their values as Readable does.
// For texts that are only read; a field the user edits keeps its value's full form.
std::string ReadableText(const char* format, ...) __attribute__((format(printf, 1, 2)));

// The first text column of a table row; empty when the row has none.
std::string RowText(const ZELsarakevektori& table, int row);

// What a field shows of a stored name or text. The project file keeps an empty text (and an
// empty line of a multi-line one) as one blank; the field shows it empty, so that what the user
// types there is stored as typed.
std::string FieldText(const std::string& stored);

// The longest name of a member, support, hinge or load that the windows take.
inline constexpr std::size_t kMaxNameLength = namerule::kName;

// Captions of the windows' message boxes.
inline constexpr const char* kError = "VIRHE";
inline constexpr const char* kNotice = "HUOMIO";

namespace platform {
class Control;
class Image;
}

// Shows a dialog's guide picture from the program's folder. A picture that cannot be read leaves
// the picture empty; where the program's folder is there (an installed program) the user is told
// which file and why, once per file in `told` (the dialog's own set), as the picture belongs to
// the installation.
void ShowInstalledPicture(platform::Image& image, const std::string& path, std::set<std::string>& told);

// Why a name typed into a field cannot be stored, in words after the field's label ("Kuorman
// nimi/tunnus: nimessä ei voi olla puolipistettä ..."), or "" when it can: the project and library
// files split rows at ';' and lines at line breaks, and a line "[ ==== " starts a section there.
// maxLength 0: no limit.
std::string NameRefusal(const std::string& label, const std::string& name, std::size_t maxLength);

// Shows what a model edit said: a refusal in a box with the icon and caption given, then the focus
// to `focus` (false); or what it changed besides what was asked in a "HUOMIO" box (true; nothing
// shown when it said nothing).
bool ShowEditOutcome(const EditOutcome& outcome, platform::MessageIcon refusedIcon, const char* refusedCaption = kError,
                     platform::Control* focus = nullptr);
