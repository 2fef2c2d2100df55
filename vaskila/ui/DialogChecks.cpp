/*
 * Shared dialog checks: writing numbers into fields, reading typed numbers against a ValueRule,
 * holding typed text to its limit, and reporting refusals. The read functions return false and
 * leave the output untouched when they refuse, and the caller then reports through RefuseField or
 * RefuseNumberField, which show an information message and put the focus back on the edit. Cut
 * texts are reported through ShowTextCut and ShowCellChange, which use FieldName to strip a
 * label's trailing colon and spaces.
 */
#include "vaskila/ui/DialogChecks.h"

#include "common/TextRoutines.h"

#include "platform/core/Numbers.h"
#include "platform/services/MessageService.h"
#include "platform/services/Services.h"
#include "vaskila/model/FieldTables.h"
#include "vaskila/model/KAIKKI_data.h"

#include <cmath>
#include <cstdio>
#include <utility>

std::string FormatValue(const char* format, double value) {
    char buffer[64];
    // snprintf cuts any output past 63 characters and always ends the buffer with a null.
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string FormatFitting(const char* format, double value) {
    // "%.Nf" with one digit N, as the dialogs and grids write their fixed-point values.
    const std::string_view f(format);
    // Only exactly four characters match, such as "%.3f", which becomes FormatQuantity(value, 3,
    // kExactWholeDigits); "%.10f" or "%8.2f" fall through to plain printf formatting.
    if (f.size() == 4 && f[0] == '%' && f[1] == '.' && f[2] >= '0' && f[2] <= '9' && f[3] == 'f')
        return FormatQuantity(value, f[2] - '0', kExactWholeDigits);
    return FormatValue(format, value);
}

void ShowStoredValuesNotice(const OutsideTypedValues& outside, const std::string& path) {
    if (outside.Empty()) return;
    std::string caption = path;
    // Only the caption is shortened to 80 characters; the notice text still gets the full path.
    ShortenPathForDisplay(caption, 80);
    platform::Services().Messages().Show(outside.Notice(path), caption, platform::MessageButtons::Ok,
                                         platform::MessageIcon::Information);
}

std::string TypedTextProblem(const TextRule& fieldRule, std::string_view text) {
    const TextRule rule = vaskila::OneLineBox(fieldRule);
    // A rule that limits only what a text may not hold lists just that ("ei rivinvaihtoa"): the
    // message says first that any other text is allowed.
    const std::string allowed = rule.Allowed();
    // rfind with position 0 is a prefix test.
    const bool onlyLimits = allowed.rfind("ei ", 0) == 0;
    const std::string said = onlyLimits ? "mikä tahansa teksti, " + allowed : allowed;
    std::string why = rule.Problem(text);
    const std::string tail = "sallittu on " + allowed;
    // Only a problem ending in exactly the tail is rewritten, so "sallittu on ei rivinvaihtoa"
    // becomes "sallittu on mikä tahansa teksti, ei rivinvaihtoa"; an empty problem is shorter than
    // the tail and is returned as it is.
    if (onlyLimits && why.size() >= tail.size() && why.compare(why.size() - tail.size(), tail.size(), tail) == 0)
        why.replace(why.size() - tail.size(), tail.size(), "sallittu on " + said);
    return why;
}

namespace {

// A field's label as the start of a message: "Nimi:" names the field as "Nimi".
std::string FieldName(std::string label) {
    while (!label.empty() && (label.back() == ':' || label.back() == ' ')) label.pop_back();
    return label;
}

}  // namespace

void RefuseField(const platform::Label& label, platform::Edit& edit, const std::string& caption,
                 const std::string& why) {
    // With no reason, the label caption is shown whole, colon and all; otherwise as "Nimi:
    // reason".
    platform::Services().Messages().Show(why.empty() ? label.Caption() : FieldName(label.Caption()) + ": " + why, caption,
                                         platform::MessageButtons::Ok, platform::MessageIcon::Information);
    edit.SetFocus();
}

bool ShowIfRefused(const EditOutcome& outcome, const std::string& caption) {
    if (!outcome.applied) {
        platform::Services().Messages().Show(outcome.message, caption, platform::MessageButtons::Ok,
                                             platform::MessageIcon::Information);
    }
    return outcome.applied;
}

bool ReadRuleNumber(std::string text, const ValueRule& rule, double& value) {
    double v = 0.0;
    // A nonzero parse result, a value outside ±kFieldDoubleLimit or a value the rule refuses all
    // leave `value` unchanged.
    if (ParseTypedNumber(std::move(text), &v, -kFieldDoubleLimit, kFieldDoubleLimit) != 0 || !rule.Accepts(v)) return false;
    value = v;
    return true;
}

bool ReadKeptNumber(const std::string& text, const std::string& shown, double stored, const ValueRule& fileRule,
                    double& value) {
    // An untouched field keeps the exact stored value rather than the rounded text, and is judged
    // by the file's rule, which may be wider than the typed rule.
    if (text == shown && fileRule.Accepts(stored)) {
        value = stored;
        return true;
    }
    return ReadRuleNumber(text, vaskila::TypedValueRule(fileRule), value);
}

std::string RefusedHeldText(const std::string& label, const std::string& typed, const ValueRule& rule, double held) {
    std::string text = RefusedNumberText(label, typed, rule);
    // As many digits as show that the value is not one the rule takes: 100.0004 %, never 100 %.
    std::string shown = FormatValue("%.4g", held);
    double read = 0.0;
    // Digits are added while the text still reads back as a value the rule takes, up to 17. For
    // example, 100.0004 against a limit of 100 gives "100" at 4, 5 and 6 digits, then "100.0004"
    // at 7, which is refused, so the loop stops there. A text that fails to parse also stops it.
    for (int digits = 5; digits <= 17 && platform::ParseDouble(shown, read) && rule.Accepts(read); ++digits)
        shown = FormatValue(("%." + std::to_string(digits) + "g").c_str(), held);
    // The sentence goes before the first line break, ending the first line; the unit is added only
    // when it is non-empty.
    text.insert(text.find('\n'), std::string(" Se on ") + rule.what + " " + shown +
                                     (*rule.unit ? std::string(" ") + rule.unit : std::string()) + ".");
    return text;
}

void RefuseNumberField(const platform::Label& label, platform::Edit& edit, const std::string& caption,
                       const ValueRule& rule) {
    platform::Services().Messages().Show(RefusedNumberText(label.Caption(), edit.Text(), rule), caption,
                                         platform::MessageButtons::Ok, platform::MessageIcon::Information);
    edit.SetFocus();
}

bool LimitTypedCell(platform::StringGrid& grid, int col, int row, std::size_t limit) {
    const std::string text = grid.Cells(col, row);
    if (text.size() <= limit) return false;
    grid.SetCells(col, row, text.substr(0, limit));
    // Column 0 of the same row supplies the field's label.
    ShowTextCut(grid.Cells(0, row), limit);
    return true;
}

void LimitTypedEdit(platform::Edit& edit, std::function<std::string()> label, std::function<std::size_t()> limit) {
    // Lifting the edit's own length limit lets a longer paste arrive, so the handler can cut it
    // and tell the user.
    edit.SetMaxLength(0);
    // The handler holds the edit by reference, so the edit must outlive it. It replaces any
    // earlier OnChange, and it asks label() and limit() again on each change.
    edit.OnChange = [&edit, label = std::move(label), limit = std::move(limit)] {
        const std::string text = edit.Text();
        const std::size_t n = limit();
        if (text.size() <= n) return;
        // If SetText raises OnChange again, the shortened text stops at the size check.
        edit.SetText(text.substr(0, n));
        ShowTextCut(label(), n);
    };
}

void ShowTextCut(const std::string& fieldLabel, std::size_t limit) {
    const std::string n = std::to_string(limit);
    // For a limit of 40 the message reads "enintään 40 merkkiä.\nTeksti on lyhennetty 40
    // merkkiin.".
    ShowCellChange(fieldLabel, "enintään " + n + " merkkiä.\nTeksti on lyhennetty " + n + " merkkiin.", "Liian pitkä teksti");
}

void ShowCellChange(const std::string& fieldLabel, const std::string& what, const std::string& caption) {
    platform::Services().Messages().Show(FieldName(fieldLabel) + ": " + what, caption, platform::MessageButtons::Ok,
                                         platform::MessageIcon::Information);
}

bool MayDropLibraryEdits(const KAIKKI_data& data) {
    // Only a Yes answer returns true; the default button declines, which keeps the edits.
    return platform::Services().Messages().Show(
               "Materiaalikirjaston muutoksia ei ole tallennettu:\n" + data.library->fileName +
                   "\n\nLuetaanko toinen kirjasto? Tallentamattomat muutokset menetetään.",
               data.vocabulary->Text(2003, 2), platform::MessageButtons::YesNo, platform::MessageIcon::Question,
               platform::MessageDefault::Decline) == platform::AnswerYes;
}

void ShowLimitReached(const std::string& text) {
    // Every limit notice uses this one fixed caption.
    platform::Services().Messages().Show(text, "Enimmäismäärä täynnä", platform::MessageButtons::Ok,
                                         platform::MessageIcon::Information);
}
