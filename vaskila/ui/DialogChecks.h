#pragma once
// What the heat and moisture program's dialogs do alike: how a value is written into its edit, how a
// refused field is reported, and how a typed text is held to its rule.

#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/StringGrid.h"

#include "common/EditProperty.h"
#include "common/FieldRule.h"
#include "common/ValueRule.h"
#include "vaskila/model/QuantityText.h"

#include <functional>
#include <string>

class KAIKKI_data;
#include <string_view>

// A number written with a printf format such as "%.3f".
std::string FormatValue(const char* format, double value);
// A number in a printf format; a fixed-point one ("%.2f") writes it as FormatQuantity does from
// kExactWholeDigits on, so that a stored value at the widened ends of its rule fits its field or cell.
std::string FormatFitting(const char* format, double value);

// "" when a text typed into a one-line field keeps its rule as such a box takes it (no TAB,
// vaskila::OneLineBox), else what is wrong and what is allowed.
std::string TypedTextProblem(const TextRule& rule, std::string_view text);

// The one notice of the stored values a file brought that the dialogs would not take as typed
// (kept as they are), captioned with the file; nothing when there are none.
void ShowStoredValuesNotice(const OutsideTypedValues& outside, const std::string& path);

// Shows the label's caption under `caption` and puts the focus on the edit. A refusal asks
// nothing: it carries the information icon, as every refusal of the program does.
void RefuseField(const platform::Label& label, platform::Edit& edit, const std::string& caption,
                 const std::string& why = "");
// The same for a number field: the message also says what is wrong with the text typed and what
// the value's rule allows.
void RefuseNumberField(const platform::Label& label, platform::Edit& edit, const std::string& caption,
                       const ValueRule& rule);
// What a dialog says of a value typed in another unit than the one it is held in, and refused by
// its rule once converted: RefusedNumberText with what the value came to ("Se on lämmönjohtavuus
// 12000 W/mK.").
std::string RefusedHeldText(const std::string& label, const std::string& typed, const ValueRule& rule, double held);
// Shows what a refused model edit says under `caption`; true when the edit was applied.
bool ShowIfRefused(const EditOutcome& outcome, const std::string& caption);
// Reads a number field by its rule: true with the value when the text is a number the rule takes.
bool ReadRuleNumber(std::string text, const ValueRule& rule, double& value);
// Reads a number field that showed the stored value `stored` as `shown`: left as shown, the stored
// value, while `fileRule` takes it (a project may bring one beyond what the dialog takes as typed);
// typed, a number of the field's typed rule (vaskila::TypedValueRule). false when the typed text is
// refused.
bool ReadKeptNumber(const std::string& text, const std::string& shown, double stored, const ValueRule& fileRule,
                    double& value);

// A text typed into a grid cell beyond what its field keeps is cut back to `limit` characters at
// once, and the user is told (the row's label in column 0 names the field), so that what the cell
// shows is what is stored. true when the text was cut.
bool LimitTypedCell(platform::StringGrid& grid, int col, int row, std::size_t limit);
// Holds a one-line field to `limit()` characters typed: the field itself lets a longer text in (a
// paste), which is cut back to the limit at once and the user told under the field's label, as a
// cell of the texts page does. Installs the field's OnChange.
void LimitTypedEdit(platform::Edit& edit, std::function<std::string()> label, std::function<std::size_t()> limit);
// Tells the user that the text of the field with this label was cut back to `limit` characters.
void ShowTextCut(const std::string& fieldLabel, std::size_t limit);
// Tells the user, under the field's label, how a typed or pasted text was changed and why.
void ShowCellChange(const std::string& fieldLabel, const std::string& what,
                    const std::string& caption = "Tekstiä muutettiin");
// Tells the user that nothing was added: a table holds all that its file keeps. `text` says which
// table, its limit and what was not added.
void ShowLimitReached(const std::string& text);
// Asks before another library replaces a material library with edits not in its file; the default
// answer keeps them. true when the user lets them go.
bool MayDropLibraryEdits(const KAIKKI_data& data);
