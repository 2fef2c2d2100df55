/*
 * Helpers shared by the data dialogs, keeping a value unchanged unless the user edits it. A number
 * field stores both the model value and the text shown for it. Reading back returns the stored
 * value untouched while the text is unchanged, and converts and checks it only once edited. Name
 * fields, text memos and TextToStore use the same shown-or-stored rule. The rest are common
 * messages, layout, unit and path helpers.
 */
#include "kalvoneri/ui/DialogFields.h"

#include "kalvoneri/model/ProjectFields.h"

#include "common/NameRules.h"
#include "common/TextRoutines.h"
#include "kalvoneri/model/KaikkiData.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/services/Services.h"

#include <vector>

NumberField EditField(platform::Edit& edit, platform::Label& label, const ValueRule& rule) {
    NumberField field{&edit, &label, rule};
    // The file rule is derived from the typed rule, and both go with the field.
    field.fileRule = FileRuleTypedBy(rule);
    return field;
}

NumberField ComboField(platform::ComboBox& combo, platform::Label& label, const ValueRule& rule) {
    NumberField field{nullptr, &label, rule};
    field.combo = &combo;
    field.fileRule = FileRuleTypedBy(rule);
    return field;
}

void ShowNumber(NumberField& field, double stored, int decimals) {
    field.stored = stored;
    // The shown text is the stored value divided by the rule's file factor. With a stored 3600, a
    // factor 3.6 and 1 decimal, it is "1000.0".
    field.shown = platform::FormatFixed(stored / field.rule.fileFactor, decimals);
    // A value a file brought from beyond what is typed may be longer than the edit takes: it is
    // shown whole, so that it is kept while the field is not changed.
    if (field.edit != nullptr && field.edit->MaxLength() > 0 && field.edit->MaxLength() < static_cast<int>(field.shown.size()))
        field.edit->SetMaxLength(static_cast<int>(field.shown.size()));
    field.SetText(field.shown);
}

// values must have room for fields.size() numbers. They are written only after every field has
// passed, so a refusal leaves them all as they were.
bool ReadNumbers(const KieliSanasto& vocabulary, std::span<NumberField> fields, double* values) {
    std::vector<double> read(fields.size());
    for (std::size_t i = 0; i < fields.size(); ++i) {
        NumberField& f = fields[i];
        const std::string typed = f.Text();
        std::string text = typed;
        // Unchanged text gives back the stored value exactly, with no loss from rounding to the
        // shown decimals.
        if (text == f.shown) {
            read[i] = f.stored;
            continue;
        }
        double shown = 0.0;
        // A number outside the rule's bounds, or one the field does not take, stops the reading at
        // the first such field. A message names the label and the typed text, and focus moves to
        // that field.
        if (ParseBoundedNumber(text, &shown, f.rule.minimum, f.rule.maximum) != 0 || !FieldTakes(f.rule, shown)) {
            platform::Services().Messages().Show(RefusedNumberText(f.label->Caption(), typed, f.rule),
                                                 vocabulary.Text(21, 2),
                                                 platform::MessageButtons::Ok,
                                                 platform::MessageIcon::Question);
            f.Focus();
            return false;
        }
        // The accepted number is turned back into the stored scale through the rule.
        read[i] = StoredValue(f.rule, shown);
    }
    for (std::size_t i = 0; i < read.size(); ++i) values[i] = read[i];
    return true;
}

void FillList(platform::ComboBox& box, std::initializer_list<const char*> items) {
    for (const char* item : items) box.Items().Add(item);
}

bool IsStorableGroupName(std::string_view name) {
    // Beyond IsStorableName, a group name may not begin with '['.
    return IsStorableName(name) && name.front() != '[';
}

KeptNameField NameField(platform::Edit& edit, const TextRule& file, const TextRule& typed) {
    // The edit takes no more characters from the keyboard than the dialog's typed rule.
    edit.SetMaxLength(typed.maxLength);
    return KeptNameField{&edit, &file, &typed};
}

// The name as it came is kept as `kept`. The edit's limit is raised only when the name is longer,
// so it is shown whole.
void KeptNameField::Show(const std::string& name) {
    kept = name;
    if (typed->maxLength > 0 && static_cast<int>(name.size()) > typed->maxLength) edit->SetMaxLength(static_cast<int>(name.size()));
    edit->SetText(name);
}

void KeptNameField::Offer(const std::string& name) {
    // Offered names are cut to the typed length and do not change `kept`, so they are judged by
    // the typed rule.
    edit->SetText(typed->maxLength > 0 ? name.substr(0, static_cast<std::size_t>(typed->maxLength)) : name);
}

std::string KeptNameField::Name() const { return edit->Text(); }

// An unchanged name is judged by the file rule, an edited one by the dialog's typed rule.
const TextRule& KeptNameField::Rule() const { return edit->Text() == kept ? *file : *typed; }

bool CheckName(const KieliSanasto& vocabulary, platform::Edit& edit, const TextRule& rule, const std::string& name,
               const std::string& tooShortText, const std::string& caption) {
    std::string problem;
    // Checks run in order: length under 2, then the rule, then the group-name limits. Only the
    // first problem found is shown.
    if (name.size() < 2)
        problem = tooShortText;
    else if (!rule.Accepts(name))
        // The line about ';', line breaks and '[' leads only a refusal for one of them.
        problem = name.find_first_of(";\r\n") != std::string::npos || name.front() == '['
                      ? std::string(vocabulary.Text(232, 4)) + "\n\n" + rule.Problem(name)
                      : rule.Problem(name);
    else if (!IsStorableGroupName(name))
        problem = vocabulary.Text(232, 4);
    if (problem.empty()) return true;
    platform::Services().Messages().Show(problem, caption, platform::MessageButtons::Ok,
                                         platform::MessageIcon::Information);
    // On refusal the edit gets focus so the name can be corrected at once.
    edit.SetFocus();
    return false;
}

std::string CancelMarker(const KieliSanasto& vocabulary) { return vocabulary.Text(202, 3); }

void ReportUnreadableDatabase(const KieliSanasto& vocabulary, const std::string& path, const std::string& refused) {
    // The file and why; a file that opens and gives no period is told by the group's own text.
    const std::string why = refused.empty() ? "Tiedostosta ei saatu luettua yhtään jaksoa."
                                            : "Tiedoston " + refused + ".";
    const std::string text = platform::ReadFailureMessage(path, why) +
                             "\n\nRyhmän tiedot jäivät ennalleen.";
    platform::Services().Messages().Show(text, vocabulary.Text(21, 1), platform::MessageButtons::Ok,
                                         platform::MessageIcon::Error);
}

// With read 10 and periods 12, the message says 2 periods were missing.
void ReportShortDatabase(const KieliSanasto& vocabulary, const std::string& path, int read, int periods,
                         const std::string& what, const std::string& filled) {
    platform::Services().Messages().Show(
        "Tiedostosta " + path + " puuttui " + std::to_string(periods - read) + " jakson " + what + " (" +
            std::to_string(read) + " jaksoa " + std::to_string(periods) + ":sta luettiin).\n\nPuuttuville jaksoille tuli " +
            filled + ". Tarkista ne tai lue toinen tiedosto.",
        vocabulary.Text(21, 1), platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

// The name panel docks at the top, the buttons at the bottom and the grid fills the rest. OK sits
// 94 pixels from the right edge of `width`. Grid row 0 and column 0 are fixed, and column 0 is 30
// wide.
void LayOutGroupDialog(const GroupDialogFrame& frame, int width, int columns) {
    frame.namePanel.SetAlign(platform::Dock::Top);
    frame.namePanel.SetHeight(44);
    frame.nameLabel.SetBounds(12, 14, 110, 20);
    frame.name.SetBounds(130, 10, 300, 24);
    frame.buttons.SetAlign(platform::Dock::Bottom);
    frame.buttons.SetHeight(48);
    frame.ok.SetBounds(width - 94, 10, 80, 28);
    frame.ok.SetDefault(true);
    frame.grid.SetAlign(platform::Dock::Client);
    frame.grid.SetColCount(columns);
    frame.grid.SetFixedRows(1);
    frame.grid.SetFixedCols(1);
    frame.grid.SetRowSelect(true);
    frame.grid.SetColWidths(0, 30);
}

// Only the first "%s" is replaced: ("a %s b", "x") gives "a x b". Without one the value is
// appended after a space, so ("a", "x") gives "a x".
std::string FillIn(std::string_view text, std::string_view value) {
    std::string out(text);
    const std::size_t at = out.find("%s");
    if (at == std::string::npos) return out + " " + std::string(value);
    return out.replace(at, 2, value);
}

// Unit 2 works in kWh/m2 and takes the factor 3.6, since one kWh is 3.6 MJ; any other unit stays
// in MJ/m2 with factor 1. This pairs with RadiationUnit.
double RadiationFactor(const KaikkiData& data) { return data.radiationUnit == 2 ? 3.6 : 1.0; }

std::string RefusedTextLine(const KieliSanasto& vocabulary, const std::string& label, std::string_view line,
                            const TextRule& rule) {
    const std::string problem = rule.Problem(line);
    // An empty answer means the line can be stored.
    if (problem.empty()) return problem;
    // A line that reads as a file header gets its own text with the label filled in.
    if (CSVTiedosto::IsHeader(line)) return FillIn(vocabulary.Text(32, 6), label);
    return "Kentän \"" + label + "\" tekstiä ei voi tallentaa: " + problem + ".";
}

std::string RadiationUnit(const KaikkiData& data) { return data.radiationUnit == 2 ? "kWh/m2" : "MJ/m2"; }

bool OpenManual(const KaikkiData& data, int contextNumber) {
    std::string path = data.vocabulary.Text(3101, 1);
    // The manual's path comes from the vocabulary. A negative answer from ProgramFilePath returns
    // false without opening anything.
    if (data.ProgramFilePath(path, 0, 0) < 0) return false;
    return platform::OpenHelpDocument(path, contextNumber);
}

std::string TextToStore(const std::string& typed, const std::string& stored) {
    // Unchanged shown text returns the stored text as it was. An emptied field stores
    // kEmptyTextMarker rather than an empty string.
    if (typed == ShownText(stored)) return stored;
    return typed.empty() ? std::string(kEmptyTextMarker) : typed;
}

std::vector<std::string> SectionLines(const CSVTiedosto& texts, int section) {
    std::vector<std::string> lines;
    const int n = texts.LineCount(section);
    for (int i = 1; i <= n; ++i) lines.emplace_back(texts.Line(section, i));
    return lines;
}

void SectionMemo::Show(std::vector<std::string> lines) {
    // The unconverted lines are kept before any trailing lines are dropped, so ToStore can hand
    // back every one of them.
    stored = lines;
    for (std::string& line : lines) line = ShownText(line);
    // Empty lines at the end show nothing but would put a typed text below them.
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    memo->Lines().Assign(lines);
    // The memo's text as shown is kept for the unchanged test in ToStore.
    shown = memo->Text();
}

std::vector<std::string> SectionMemo::ToStore() const {
    // An unchanged memo returns the stored lines, trailing empty ones included. An edited one
    // returns the memo's lines as they are.
    return memo->Text() == shown ? stored : memo->Lines().ToVector();
}

std::string DatabaseFolder(const KaikkiData& data, int section, int line) {
    const std::string folder = platform::FolderOf(data.programPath);
    const std::string sub = data.vocabulary.Text(section, line);
    // A vocabulary entry of "?" or kNoText leaves the program's own folder.
    if (sub == "?" || sub == KieliSanasto::kNoText) return folder;
    return platform::JoinPath(folder, sub);
}

void TellEditOutcome(const KaikkiData& data, const EditOutcome& outcome) {
    // Nothing is shown for an empty message. Otherwise the icon tells whether the edit took
    // effect.
    if (outcome.message.empty()) return;
    platform::Services().Messages().Show(outcome.message, data.vocabulary.Text(21, 1), platform::MessageButtons::Ok,
                                         outcome.applied ? platform::MessageIcon::Information : platform::MessageIcon::Error);
}
