#pragma once
// What every dialog of the energy program does alike with its fields: numbers checked in the
// order of the form, a value shown rounded written back only when the user changed its text, the
// rule for the names that go into ';'-separated files, the radiation display unit and the manual.
//
// Usage (inside a dialog):
//   fields_ = {EditField(Edit6, Label6, valuerule::kPeriodLength), ComboField(Box3, Label3, valuerule::kIndoorTemperature)};
//   ShowNumber(fields_[0], buffer[0]);                   // "%.2f", remembered as shown
//   double v[2];
//   if (!ReadNumbers(data->vocabulary, fields_, v)) return;   // box with the label, focus there
//   if (!CheckName(data->vocabulary, Edit1, valuerule::kPeriodName, Edit1.Text(), data->vocabulary.Text(31, 12),
//                  data->vocabulary.Text(21, 2))) return;

#include "common/CSVTiedosto.h"
#include "common/KieliSanasto.h"
#include "common/EditProperty.h"
#include "common/TextRoutines.h"
#include "kalvoneri/model/ValueRules.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Button.h"
#include "platform/ui/Panel.h"
#include "platform/ui/StringGrid.h"

#include <array>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

class KaikkiData;

// One number edit (or a combo box with a pick list that also takes typed text) with its label, its
// rule (range in the unit shown, stored value = shown value x fileFactor), and the value it was
// filled from.
struct NumberField {
    platform::Edit* edit = nullptr;
    platform::Label* label = nullptr;
    ValueRule rule;
    double stored = 0.0;   // the value the edit was filled from, in stored units
    std::string shown;     // the text it was filled with
    platform::ComboBox* combo = nullptr;  // used in place of edit when set
    // What the project file may hold of the value where it takes more than `rule` (what the user
    // may type): a stored value it takes is shown and kept while its text is not changed.
    const ValueRule* fileRule = nullptr;

    std::string Text() const { return combo != nullptr ? combo->Text() : edit->Text(); }
    void SetText(const std::string& text) { combo != nullptr ? combo->SetText(text) : edit->SetText(text); }
    void Focus() { combo != nullptr ? combo->SetFocus() : edit->SetFocus(); }
    // Whether a stored value is one the field keeps unchanged: one its file rule takes.
    bool Holds(double value) const { return StoredProblem(fileRule != nullptr ? *fileRule : rule, value).empty(); }
};

// A number field on an edit or on a combo box that also takes typed text, with its label; its range
// and factor are those of the value's typed rule, and a stored value is kept by the file rule that
// the project reader checks: the field table's file rule of the fields typed by it (a rule of the
// table, which lives as long as the program), else the field's own.
NumberField EditField(platform::Edit& edit, platform::Label& label, const ValueRule& rule);
NumberField ComboField(platform::ComboBox& combo, platform::Label& label, const ValueRule& rule);

// Fills the edit with stored / factor written with `decimals` decimals and remembers both.
void ShowNumber(NumberField& field, double stored, int decimals = 2);

// Reads the fields in order into values (stored units, as the project file keeps them). A field
// whose text is still the one shown gives back its stored value exactly. The first field that is
// not a number, out of its range or with more decimals than the file keeps
// shows its label's caption in a box captioned vocabulary 21/2 with the question icon, takes the
// focus, and the result is false; values are then not written at all. The box says what is
// wrong and what is allowed (RefusedNumberText).
bool ReadNumbers(const KieliSanasto& vocabulary, std::span<NumberField> fields, double* values);

// True for a group or period name that our ';'-separated files carry and read back: not empty,
// no ';', no line break, no section-header line, and not beginning with '[' (the database readers
// skip such a line).
bool IsStorableGroupName(std::string_view name);

// A name edit whose typed names keep the dialog's typed rule, while a longer name the model or a
// file gave is shown whole and kept as long as the user does not change it.
struct KeptNameField {
    platform::Edit* edit = nullptr;
    const TextRule* file = nullptr;
    const TextRule* typed = nullptr;
    std::string kept;  // the name as the model or a file gave it

    // Shows the name and keeps it (the edit made long enough to show it whole).
    void Show(const std::string& name);
    // Puts a name the dialog offers (a library row's) as if typed: cut to what the typed rule takes.
    void Offer(const std::string& name);
    // The name in the edit: the kept one, or what was typed (which Rule() checks, not cut).
    std::string Name() const;
    // The rule Name() is checked with: the file rule for the kept name, else the typed rule.
    const TextRule& Rule() const;
};
KeptNameField NameField(platform::Edit& edit, const TextRule& file, const TextRule& typed);

// Checks a name entered in `edit`: fewer than 2 characters shows tooShortText, a name its rule
// refuses shows vocabulary 232/4 and the rule's problem, one that a database line would skip ('['
// first) vocabulary 232/4; each under `caption` with the information icon, with the focus put on the edit. True when
// the name can be stored.
bool CheckName(const KieliSanasto& vocabulary, platform::Edit& edit, const TextRule& rule, const std::string& name,
               const std::string& tooShortText, const std::string& caption);

// Adds the items to the end of a combo box's pick list.
void FillList(platform::ComboBox& box, std::initializer_list<const char*> items);

// Shows why the model refused a window's edit (EditOutcome::message), or what an applied edit
// changed beyond what was asked; nothing when the message is empty.
void TellEditOutcome(const KaikkiData& data, const EditOutcome& outcome);

// The cancel marker that the period and radiation row dialogs hand back: vocabulary 202/3.
std::string CancelMarker(const KieliSanasto& vocabulary);

// Tells that a database file gave no period, or was refused at a line (`refused` names the line,
// what it holds and why), so the group was left as it was (naming the file, caption 21/1).
void ReportUnreadableDatabase(const KieliSanasto& vocabulary, const std::string& path, const std::string& refused = "");

// Tells that a database file gave `read` periods of the group's `periods`: the rest took `filled`
// ("perusryhmän lämpötilat"); what the file lacked is named as `what` ("lämpötilatiedot").
void ReportShortDatabase(const KieliSanasto& vocabulary, const std::string& path, int read, int periods,
                         const std::string& what, const std::string& filled);

// The frame of the temperature and radiation group dialogs: the group's name on a panel at the
// top, the buttons on a panel at the bottom with OK at the right of `width`, and the grid of the
// periods (a fixed row and column, whole rows chosen) between them.
struct GroupDialogFrame {
    platform::Panel& namePanel;
    platform::Label& nameLabel;
    platform::Edit& name;
    platform::Panel& buttons;
    platform::Button& ok;
    platform::StringGrid& grid;
};
void LayOutGroupDialog(const GroupDialogFrame& frame, int width, int columns);

// A vocabulary text with its first "%s" replaced by value (texts are never used as formats).
std::string FillIn(std::string_view text, std::string_view value);

// What a dialog says of a line of a text field that `rule` refuses, the field named by its label:
// vocabulary 32/6 for a line that reads as a section header, else the rule's own problem. ""
// when the rule takes the line.
std::string RefusedTextLine(const KieliSanasto& vocabulary, const std::string& label, std::string_view line,
                            const TextRule& rule);

// The orientation columns of SateilyVektori in the order the tree, the radiation grid and the row
// dialog show them: horizontal, then round from north to west, then north-west.
inline constexpr std::array<int, 9> kOrientationOrder = {1, 4, 6, 5, 7, 2, 8, 3, 9};

// Radiation is stored in MJ/m2 and shown in kWh/m2 when the project's radiation unit is 2.
double RadiationFactor(const KaikkiData& data);        // stored = shown x factor (3.6 or 1)
std::string RadiationUnit(const KaikkiData& data);     // "kWh/m2" or "MJ/m2"

// Opens the manual named by vocabulary 3101/1 in the program folder: a ".pdf" through the shell,
// an ".hlp" through the help service at the context number (its contents for 0). False when it
// could not be opened.
bool OpenManual(const KaikkiData& data, int contextNumber);

// The project texts keep an empty text as the marker " ", which the project file, the exchange
// file and the certificate program rely on; a field shows it as ShownText does. What a field
// stores: its stored text when the user left it as shown, the marker when it was emptied, else the
// text as typed.
std::string TextToStore(const std::string& typed, const std::string& stored);

// The lines of a project-text section.
std::vector<std::string> SectionLines(const CSVTiedosto& texts, int section);

// A memo that shows the lines of a project-text section, the marker lines empty. ToStore gives
// back the stored lines when the memo is as it was shown, else the memo's lines as typed.
struct SectionMemo {
    platform::Memo* memo = nullptr;
    std::vector<std::string> stored;
    std::string shown;  // the memo's text right after Show

    void Show(std::vector<std::string> lines);
    std::vector<std::string> ToStore() const;
};

// The folder where the database dialogs start: the program folder joined with the vocabulary
// text (a subfolder name), or the program folder alone when that text is "?".
std::string DatabaseFolder(const KaikkiData& data, int section, int line);
