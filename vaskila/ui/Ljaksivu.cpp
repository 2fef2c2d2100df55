#include "vaskila/ui/Ljaksivu.h"

#include "common/TextRoutines.h"
#include "platform/services/MessageService.h"
#include "platform/services/Services.h"
#include "vaskila/model/Edits.h"
#include "vaskila/model/FieldTables.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/ValueRules.h"
#include "vaskila/ui/DialogChecks.h"
#include "vaskila/ui/FileMessages.h"
#include "vaskila/ui/GridWidths.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace {

constexpr int kColumns = 7;
// Characters a value field of the case dialog takes as typed.
constexpr int kTypedValueLength = 10;

// The texts of the humidity and duration units: (section, line) for each unit 1..3.
struct UnitText {
    int section;
    int line;
};
constexpr UnitText kOutdoorHumidityHeader[] = {{311, 5}, {312, 1}, {312, 3}};
constexpr UnitText kIndoorHumidityHeader[] = {{311, 6}, {312, 2}, {312, 4}};
constexpr UnitText kDurationHeader[] = {{311, 7}, {312, 5}, {312, 6}};
constexpr UnitText kOutdoorHumidityLabel[] = {{1001, 5}, {1003, 1}, {1003, 3}};
constexpr UnitText kIndoorHumidityLabel[] = {{1001, 6}, {1003, 2}, {1003, 4}};
constexpr UnitText kDurationLabel[] = {{1001, 7}, {1003, 5}, {1003, 6}};

// The unit's text, or nothing for a unit outside 1..3.
bool UnitTextOf(const KieliSanasto& vocabulary, const UnitText (&texts)[3], int unit, std::string& out) {
    if (unit < 1 || unit > 3) return false;
    out = vocabulary.Text(texts[unit - 1].section, texts[unit - 1].line);
    return true;
}

// Decimals of a duration edit: whole-ish seconds, fine hours and days.
const char* DurationFormat(int unit) { return unit == 2 ? "%.1f" : "%.6f"; }

}  // namespace

int InitLjaKGrid(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data) {
    if (grid.ColCount() < kColumns) grid.SetColCount(kColumns);
    grid.SetColWidths(0, 30);
    grid.SetColWidths(1, 150);
    SetLjaKGridHeaders(owner, grid, data);
    FillLjaKGrid(owner, grid, data);
    return 0;
}

int SetLjaKGridHeaders(platform::Form*, platform::StringGrid& grid, KAIKKI_data& data) {
    const KieliSanasto& v = *data.vocabulary;
    if (!v.HasSection(311)) return 0;
    for (int c = 0; c < 4; ++c) grid.SetCells(c, 0, v.Text(311, c + 1));
    std::string text;
    if (UnitTextOf(v, kOutdoorHumidityHeader, data.cases->humidityUnit, text)) grid.SetCells(4, 0, text);
    if (UnitTextOf(v, kIndoorHumidityHeader, data.cases->humidityUnit, text)) grid.SetCells(5, 0, text);
    if (UnitTextOf(v, kDurationHeader, data.cases->durationUnit, text)) grid.SetCells(6, 0, text);
    grid.SetHint(v.Text(311, 8));
    for (int c = 0; c < kColumns; ++c) vaskila_ui::WidenToFit(grid, c, grid.Cells(c, 0));
    return 0;
}

int FillLjaKGrid(platform::Form*, platform::StringGrid& grid, KAIKKI_data& data) {
    const TLjaKvektori& cases = *data.cases;
    const TKerrosVektori& layers = *data.structure;
    const int n = cases.count;
    if (n <= 0) return 0;
    grid.SetRowCount(n + 2);
    double v[TLjaKvektori::kValueCount];
    std::string name;
    for (int i = 0; i < n; ++i) {
        cases.GetCase(i, &name, v);
        const int r = i + 1;
        char number[16];
        std::snprintf(number, sizeof number, "%d", r);
        grid.SetCells(0, r, number);
        grid.SetCells(1, r, name);
        const double tOut = v[TLjaKvektori::kOutdoorTemperature];
        const double tIn = v[TLjaKvektori::kIndoorTemperature];
        grid.SetCells(2, r, FormatValue("%.2f", tOut));
        grid.SetCells(3, r, FormatValue("%.2f", tIn));
        const int hu = cases.humidityUnit;
        grid.SetCells(4, r, FormatValue("%.2f", layers.ConvertHumidity(1, hu, v[TLjaKvektori::kOutdoorHumidity], tOut)));
        grid.SetCells(5, r, FormatValue("%.2f", layers.ConvertHumidity(1, hu, v[TLjaKvektori::kIndoorHumidity], tIn)));
        grid.SetCells(6, r, FormatQuantity(TLjaKvektori::ConvertDuration(1, cases.durationUnit, v[TLjaKvektori::kDuration]), 2, kExactWholeDigits));
    }
    grid.SetCells(0, n + 1, "*");
    for (int c = 1; c < kColumns; ++c) grid.SetCells(c, n + 1, " ");
    // Every number shows whole, however long (a duration a file brought in exponent form).
    vaskila_ui::WidenToFitCells(grid, 2, kColumns - 1, n);
    return 0;
}

int AddLjaKCase(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data) {
    if (data.cases->count >= TLjaKvektori::kMaxCases) {
        ShowLimitReached(CaseLimitMessage());
        return 0;
    }
    platform::Form::New<TKosteusjalampo>(owner, -1, &data)->ShowModal();
    FillLjaKGrid(owner, grid, data);
    return 0;
}

int EditLjaKCase(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data) {
    const int r = grid.Row();
    if (r <= 0) return 0;
    if (r > data.cases->count) return AddLjaKCase(owner, grid, data);
    platform::Form::New<TKosteusjalampo>(owner, r - 1, &data)->ShowModal();
    FillLjaKGrid(owner, grid, data);
    return 0;
}

int DeleteLjaKCase(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data) {
    const int r = grid.Row();
    TLjaKvektori& cases = *data.cases;
    if (r <= 0 || r > cases.count) return 0;
    if (cases.count == 1) return -1;
    if (!vaskila::DeleteCase(cases, r - 1).applied) return -2;
    // One row fewer: the grid shrinks with the table.
    grid.SetRowCount(cases.count + 2);
    FillLjaKGrid(owner, grid, data);
    return 1;
}

int LoadLjaKCasesFromFile(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data,
                          const std::string& path, CaseFileFault* fault) {
    TLjaKvektori& cases = *data.cases;
    // The file is read once; its text is tried on a table of its own before the cases change.
    std::string text;
    if (TLjaKvektori::ReadFileText(path, text, fault) != 0) return -1;
    {
        TLjaKvektori trial(15, 5);
        trial.vocabulary = cases.vocabulary;
        const int r = trial.ReadText(text, fault);
        if (r < 0) return r;
        // A file without a single case would leave the project with none: refused like a file
        // that cannot be read.
        if (trial.count == 0) {
            if (fault) fault->noCases = true;
            return -1;
        }
    }
    // Only the rows go: the set name and the units stay unless the file names its set.
    cases.RecordTable::Clear();
    const int result = cases.ReadText(text, fault);
    if (cases.count > 0) grid.SetRowCount(cases.count + 2);
    FillLjaKGrid(owner, grid, data);
    return result;
}

TKosteusjalampo::TKosteusjalampo(platform::Form* owner, int caseIndex, KAIKKI_data* data)
    : Form(owner), data_(data), caseIndex_(caseIndex) {
    SetCaption("L\xE4mp\xF6tila ja kosteus");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    SetClientSize(420, 236);
    platform::Label* labels[] = {&Label1, &Label2, &Label3, &Label4, &Label5, &Label6};
    platform::Edit* edits[] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
    for (int i = 0; i < 6; ++i) {
        labels[i]->SetBounds(12, 16 + 30 * i, 250, 21);
        edits[i]->SetBounds(i == 0 ? 120 : 270, 12 + 30 * i, i == 0 ? 290 : 140, 23);
        // The name takes what a case keeps, so that a name read from a file comes back whole; a
        // number field 10 characters as typed, or a stored value's whole text. What is pasted
        // beyond is cut with a word.
        platform::Label* label = labels[i];
        LimitTypedEdit(*edits[i], [label] { return label->Caption(); }, [this, i] {
            return i == 0 ? static_cast<std::size_t>(vaskila::kCaseName.maxLength)
                          : std::max<std::size_t>(kTypedValueLength, shown_[i - 1].size());
        });
    }
    Label1.SetWidth(100);
    Peruuta.SetBounds(230, 198, 85, 27);
    okBTN.SetBounds(325, 198, 85, 27);
    okBTN.SetDefault(true);
    Peruuta.SetCancel(true);
    Peruuta.OnClick = [this] { PeruutaClick(); };
    okBTN.OnClick = [this] { okBTNClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
}

void TKosteusjalampo::ApplyTexts() {
    const KieliSanasto& v = *data_->vocabulary;
    if (!v.HasSection(1001)) return;
    SetCaption(v.Text(1001, caseIndex_ < 0 ? 1 : 11));
    Label1.SetCaption(v.Text(1001, 2));
    Label2.SetCaption(v.Text(1001, 3));
    Label3.SetCaption(v.Text(1001, 4));
    std::string text;
    const TLjaKvektori& cases = *data_->cases;
    if (UnitTextOf(v, kOutdoorHumidityLabel, cases.humidityUnit, text)) Label4.SetCaption(text);
    if (UnitTextOf(v, kIndoorHumidityLabel, cases.humidityUnit, text)) Label5.SetCaption(text);
    if (UnitTextOf(v, kDurationLabel, cases.durationUnit, text)) Label6.SetCaption(text);
    Peruuta.SetCaption(v.Text(1001, 8));
    okBTN.SetCaption(v.Text(1001, 9));
}

void TKosteusjalampo::FormShow() {
    ApplyTexts();
    const TLjaKvektori& cases = *data_->cases;
    const TKerrosVektori& layers = *data_->structure;
    std::string name;
    double v[TLjaKvektori::kValueCount] = {};
    if (caseIndex_ >= 0 && caseIndex_ < cases.count) {
        cases.GetCase(caseIndex_, &name, v);
    } else {
        caseIndex_ = -1;
        name = data_->vocabulary->Text(301, 6);
    }
    Edit1.SetText(name);
    shownName_ = caseIndex_ >= 0 ? name : std::string();
    const double tOut = v[TLjaKvektori::kOutdoorTemperature];
    const double tIn = v[TLjaKvektori::kIndoorTemperature];
    const int hu = cases.humidityUnit;
    const int du = cases.durationUnit;
    const std::string texts[5] = {
        FormatValue("%.2f", tOut), FormatValue("%.2f", tIn),
        FormatValue("%.3f", layers.ConvertHumidity(1, hu, v[TLjaKvektori::kOutdoorHumidity], tOut)),
        FormatValue("%.3f", layers.ConvertHumidity(1, hu, v[TLjaKvektori::kIndoorHumidity], tIn)),
        FormatFitting(DurationFormat(du), TLjaKvektori::ConvertDuration(1, du, v[TLjaKvektori::kDuration])),
    };
    platform::Edit* edits[] = {&Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
    for (int i = 0; i < 5; ++i) {
        // A field takes 10 characters as typed, but shows a stored value whole: the edit would
        // otherwise cut it, and a cut number would be stored as typed.
        shown_[i] = texts[i];
        edits[i]->SetText(texts[i]);
        stored_[i] = v[i];
    }
}

namespace {

// The rule of the case dialog's humidity and duration fields (2, 3, 4) as the case holds them: a
// typed value is held to the dialog's rule, a value left as shown to what the project file may hold.
const ValueRule& RuleOf(int field, bool typed = true) {
    if (field != 4) return typed ? vaskila::kRelativeHumidityTyped : vaskila::kRelativeHumidity;
    return typed ? vaskila::TypedValueRule(vaskila::kDuration) : vaskila::kDuration;
}

// Whether a typed number is `limit` rounded to the decimals typed: "17.2864" for 17.28637.
bool TypedAsLimit(const std::string& typed, double limit) {
    double value = 0.0;
    if (typed.find_first_of("eE") != std::string::npos ||
        ParseTypedNumber(typed, &value, -kFieldDoubleLimit, kFieldDoubleLimit) != 0)
        return false;
    const std::size_t point = typed.find_first_of(".,");
    const std::size_t decimals = point == std::string::npos ? 0 : typed.size() - point - 1;
    if (decimals > 15) return false;
    const double scale = std::pow(10.0, static_cast<double>(decimals));
    return std::round(value * scale) == std::round(limit * scale);
}

}  // namespace

void TKosteusjalampo::okBTNClick() {
    const KieliSanasto& vocabulary = *data_->vocabulary;
    const std::string caption = vocabulary.Text(1002, 1);
    const std::string name = Edit1.Text();
    // A stored name left as shown is kept, whatever the file brought (a tab, a single letter); only
    // a typed name is held to what the dialog takes.
    const bool nameKept = caseIndex_ >= 0 && name == shownName_;
    if (!nameKept && name.size() < 2) {
        platform::Services().Messages().Show(vocabulary.Text(1002, 2), caption, platform::MessageButtons::Ok,
                                             platform::MessageIcon::Information);
        Edit1.SetFocus();
        return;
    }
    if (std::string why = nameKept ? std::string() : TypedTextProblem(vaskila::kCaseName, name); !why.empty()) {
        RefuseField(Label1, Edit1, caption, why);
        return;
    }
    platform::Edit* edits[5] = {&Edit2, &Edit3, &Edit4, &Edit5, &Edit6};
    platform::Label* labels[5] = {&Label2, &Label3, &Label4, &Label5, &Label6};
    double entered[5];
    bool changed[5];
    for (int i = 0; i < 5; ++i) {
        std::string text = edits[i]->Text();
        changed[i] = text != shown_[i];
        // The temperatures by their rule as typed; the humidities and the duration are numbers here
        // and are checked by their rules once converted to %, °C and hours.
        const bool read = i < 2 ? ReadRuleNumber(text, vaskila::kTemperature, entered[i])
                                : ParseTypedNumber(text, &entered[i], -kFieldDoubleLimit, kFieldDoubleLimit) == 0;
        // A value left as shown is kept as stored, though its text may be beyond what a field reads.
        if (!read && !changed[i]) {
            entered[i] = stored_[i];
        } else if (!read) {
            RefuseNumberField(*labels[i], *edits[i], caption, i < 2 ? vaskila::kTemperature : RuleOf(i));
            return;
        }
    }
    const TLjaKvektori& cases = *data_->cases;
    const TKerrosVektori& layers = *data_->structure;
    double values[TLjaKvektori::kValueCount];
    // A value the user left alone keeps what is stored, not its rounded display.
    values[0] = changed[0] ? entered[0] : stored_[0];
    values[1] = changed[1] ? entered[1] : stored_[1];
    const int hu = cases.humidityUnit;
    // A relative humidity does not depend on the temperature; a content or pressure does.
    const bool humidityKept = !changed[2] && (hu == 1 || !changed[0]);
    values[2] = humidityKept ? stored_[2] : layers.ConvertHumidity(hu, 1, entered[2], values[0]);
    const bool indoorKept = !changed[3] && (hu == 1 || !changed[1]);
    values[3] = indoorKept ? stored_[3] : layers.ConvertHumidity(hu, 1, entered[3], values[1]);
    values[4] = changed[4] ? TLjaKvektori::ConvertDuration(cases.durationUnit, 1, entered[4]) : stored_[4];
    // One rule for each value as it is held: a humidity typed as a content or a pressure is held as
    // a relative humidity, and the message says what it came to and what is allowed.
    const int units[5] = {1, 1, hu, hu, cases.durationUnit};
    // A new case has no stored values: what its fields show is checked as typed.
    const bool stored = caseIndex_ >= 0;
    const bool kept[5] = {stored && !changed[0], stored && !changed[1], stored && humidityKept, stored && indoorKept,
                          stored && !changed[4]};
    for (int i = 2; i < 5; ++i) {
        const ValueRule& rule = RuleOf(i, !kept[i]);
        // Saturation typed as a content or a pressure, to the decimals the user gave, is 100 %
        // though its last digit lies a little beyond it.
        if (i < 4 && units[i] != 1 && !kept[i] && values[i] > rule.maximum &&
            TypedAsLimit(edits[i]->Text(), layers.ConvertHumidity(1, hu, rule.maximum, values[i - 2])))
            values[i] = rule.maximum;
        if (rule.Accepts(values[i])) continue;
        const std::string text = units[i] != 1 ? RefusedHeldText(labels[i]->Caption(), edits[i]->Text(), rule, values[i])
                                               : RefusedNumberText(labels[i]->Caption(), edits[i]->Text(), rule);
        platform::Services().Messages().Show(text, i < 4 ? vocabulary.Text(1002, 3) : caption,
                                             platform::MessageButtons::Ok, platform::MessageIcon::Information);
        edits[i]->SetFocus();
        return;
    }
    TLjaKvektori& table = *data_->cases;
    if (!ShowIfRefused(vaskila::StoreCase(table, caseIndex_ < 0 ? -1 : caseIndex_, name, values), caption)) return;
    if (caseIndex_ < 0 && table.currentCase < 0) table.currentCase = 0;
    SetModalResult(platform::mrOk);
}

void TKosteusjalampo::PeruutaClick() { SetModalResult(platform::mrCancel); }

void TKosteusjalampo::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
