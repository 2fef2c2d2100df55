/*
 * Runs a project settings dialog with two pages, of which only one is shown. Mode 1 edits the
 * opening and closing printout texts, kept in sections 100 and 102 of the project texts, and mode
 * 2 edits ten numeric parameters through combo fields. FormShow loads both pages from the project
 * whatever the mode. StoreInput then checks every field and text line before one CheckedEdit
 * writes both sections and all ten parameters. The indoor temperature rule takes its minimum from
 * the outdoor value read in the same pass, so the outdoor field must be read first.
 */
#include "kalvoneri/ui/TPaaTiedotFRM.h"

#include "common/NameRules.h"
#include "kalvoneri/model/ModelEdits.h"
#include "kalvoneri/ui/RowDialogs.h"
#include "platform/services/Services.h"

#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace {

// Parameter keys of the fields, in field order.
constexpr int kKey[TPaaTiedotFRM::kFieldCount] = {valuerule::kDesignOutdoorKey, 242, 243, 244, valuerule::kDesignIndoorKey,
                                                   246, 247, 248, 251, 252};
// Decimals each field is shown with.
constexpr int kDecimals[TPaaTiedotFRM::kFieldCount] = {1, 2, 2, 2, 2, 1, 1, 2, 2, 2};

// Find's non-negative result means the key is already present, so it is set; otherwise it is
// added.
void SetParameter(ZELlukuparivektori& parameters, int key, double value) {
    double old = 0.0;
    if (parameters.Find(key, &old) >= 0)
        parameters.Set(key, value);
    else
        parameters.Add(key, value);
}

// The box OK shows for a refused field under vocabulary 21/2: the field's label, or what is wrong.
void Refuse(const KieliSanasto& v, const std::string& text, platform::Control& field) {
    platform::Services().Messages().Show(text, v.Text(21, 2), platform::MessageButtons::Ok,
                                         platform::MessageIcon::Question);
    // Focus moves to the refused control after the box, so the user lands on the field or memo at
    // fault.
    field.SetFocus();
}

// An existing section goes through DeleteSection first and a missing one is added; then the lines
// are appended in their order.
void ReplaceSection(CSVTiedosto& texts, int section, const std::vector<std::string>& lines) {
    if (texts.HasSection(section))
        texts.DeleteSection(section, 0);
    else
        texts.AddSection(section);
    for (const std::string& line : lines) texts.AppendLine(section, line);
}

}  // namespace

TPaaTiedotFRM::TPaaTiedotFRM(platform::Form* owner, int mode, KaikkiData* data)
    : Form(owner), data_(data), mode_(mode) {
    SetCaption("Projektin asetukset");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    const int width = 640, height = 470;
    SetClientSize(width, height);
    PageControl1.SetBounds(8, 8, width - 16, height - 60);

    const int memoWidth = width - 16 - 32;
    Label1.SetBounds(12, 10, memoWidth, 20);
    Memo1.SetBounds(12, 32, memoWidth, 150);
    Label2.SetBounds(12, 192, memoWidth, 20);
    Memo2.SetBounds(12, 214, memoWidth, 150);
    for (platform::Memo* m : {&Memo1, &Memo2}) m->SetScrollBars(true, true);

    // Ten rows 35 px apart start at y 10, so the last is at 10 + 9 * 35 = 325; the labels are 440
    // px wide and the boxes start at x 460.
    int y = 10;
    for (auto [label, box] : {std::pair{&Label6, &ComboBox1}, std::pair{&Label3, &ComboBox2},
                              std::pair{&Label4, &ComboBox3}, std::pair{&Label5, &ComboBox4},
                              std::pair{&Label7, &ComboBox5}, std::pair{&Label8, &ComboBox6},
                              std::pair{&Label9, &ComboBox7}, std::pair{&Label11, &ComboBox8},
                              std::pair{&Label10, &ComboBox9}, std::pair{&Label12, &ComboBox10}}) {
        label->SetBounds(12, y + 3, 440, 20);
        box->SetBounds(460, y, 130, 24);
        y += 35;
    }

    PeruutaBTN.SetBounds(width - 3 * 100, height - 42, 92, 28);
    OhjeBTN.SetBounds(width - 2 * 100, height - 42, 92, 28);
    okBTN.SetBounds(width - 100, height - 42, 88, 28);
    okBTN.SetDefault(true);
    PeruutaBTN.SetCancel(true);

    FillList(ComboBox1, {"-26", "-29", "-32", "-38"});
    FillList(ComboBox5, {"17", "21", "23"});
    for (platform::ComboBox* box : {&ComboBox2, &ComboBox3, &ComboBox4}) FillList(*box, {"1.0", "0.9"});
    FillList(ComboBox6, {"0.0", "5.0"});
    FillList(ComboBox7, {"0.0", "1.0", "2.0", "4.0"});
    FillList(ComboBox8, {"0.0", "0.10", "0.20", "0.30", "0.40", "0.50", "0.60", "0.70", "0.80", "0.90", "1.00",
                         "2.00", "3.00"});

    // The indoor temperature's minimum is set from the outdoor temperature when OK reads them.
    platform::ComboBox* const boxes[] = {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4, &ComboBox5,
                                         &ComboBox6, &ComboBox7, &ComboBox8, &ComboBox9, &ComboBox10};
    platform::Label* const labels[] = {&Label6, &Label3, &Label4, &Label5, &Label7, &Label8, &Label9, &Label11, &Label10, &Label12};
    // Field f binds boxes[f] and labels[f] to the rule of parameter kKey[f], so these arrays must
    // keep one order. That order is also the Field enum's, because kOutdoor and kIndoor index
    // fields_ in StoreInput.
    for (int f = 0; f < kFieldCount; ++f) fields_[f] = ComboField(*boxes[f], *labels[f], *ParameterRule(kKey[f]));

    okBTN.OnClick = [this] { okBTNClick(); };
    PeruutaBTN.OnClick = [this] { PeruutaBTNClick(); };
    OhjeBTN.OnClick = [this] { OhjeBTNClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
}

void TPaaTiedotFRM::ApplyTexts() {
    const KieliSanasto& v = data_->vocabulary;
    TabSheet1.SetCaption(v.Text(411, 1));
    TabSheet2.SetCaption(v.Text(411, 2));
    int line = 3;
    for (platform::Label* l : {&Label1, &Label2, &Label6, &Label3, &Label4, &Label5, &Label7, &Label8, &Label9,
                               &Label11, &Label10, &Label12})
        l->SetCaption(v.Text(411, line++));
    okBTN.SetCaption(v.Text(412, 1));
    PeruutaBTN.SetCaption(v.Text(412, 2));
    OhjeBTN.SetCaption(v.Text(412, 3));
}

void TPaaTiedotFRM::FormShow() {
    // Both pages are filled whatever the mode, so StoreInput always writes a full set of texts and
    // parameters, the hidden page's as they were shown.
    opening_ = SectionMemo{&Memo1};
    opening_.Show(SectionLines(data_->projectTexts, 100));
    closing_ = SectionMemo{&Memo2};
    closing_.Show(SectionLines(data_->projectTexts, 102));
    for (int f = 0; f < kFieldCount; ++f) ShowStoredNumber(fields_[f], data_->parameters.GetDouble(kKey[f]), kDecimals[f]);
    ApplyTexts();

    // Only the page for the mode is visible, and the form caption then takes that page's caption,
    // which ApplyTexts has just set.
    TabSheet1.SetTabVisible(mode_ == 1);
    TabSheet2.SetTabVisible(mode_ == 2);
    platform::TabSheet& page = mode_ == 1 ? TabSheet1 : TabSheet2;
    PageControl1.SetActivePage(&page);
    SetCaption(page.Caption());
    if (mode_ == 1)
        Memo1.SetFocus();
    else
        ComboBox1.SetFocus();
}

// Returns 0 once the edit is applied, and 1 on any refusal or unapplied edit, which leaves the
// dialog open.
int TPaaTiedotFRM::StoreInput() {
    const KieliSanasto& v = data_->vocabulary;
    double values[kFieldCount];
    const std::span<NumberField> fields(fields_);
    // The fields before kIndoor are read first; they include the outdoor temperature that the
    // indoor rule depends on.
    if (!ReadNumbers(v, fields.first(kIndoor), values)) return 1;

    // The indoor temperature must be at least one degree above the outdoor one just read. Checked
    // here as well as by the reader: the reader tests no range whose minimum lies above its
    // maximum, and keeps an unchanged value without testing it.
    NumberField& indoor = fields_[kIndoor];
    indoor.rule.minimum = LowestDesignIndoor(values[kOutdoor]);
    if (!ReadNumbers(v, fields.subspan(kIndoor), values + kIndoor)) return 1;
    if (!DesignTemperaturesProblem(values[kOutdoor], values[kIndoor]).empty() || !indoor.Holds(values[kIndoor])) {
        Refuse(v, RefusedNumberText(indoor.label->Caption(), indoor.Text(), indoor.rule), *indoor.combo);
        return 1;
    }

    // A printout line that reads as a section header would split the project file; the box says so.
    const std::vector<std::string> opening = opening_.ToStore();
    const std::vector<std::string> closing = closing_.ToStore();
    // Each printout line is checked with its memo's label; the first refused line stops the store
    // and focuses that memo.
    for (auto [lines, label, memo] : {std::tuple{&opening, &Label1, &Memo1}, std::tuple{&closing, &Label2, &Memo2}})
        for (const std::string& line : *lines)
            if (const std::string refused = RefusedTextLine(v, label->Caption(), line, valuerule::kPrintoutText);
                !refused.empty()) {
                Refuse(v, refused, *memo);
                return 1;
            }

    // The two sections and the ten parameters are all written inside one CheckedEdit call, whose
    // outcome TellEditOutcome then reports.
    const EditOutcome stored = CheckedEdit(*data_, [&] {
        ReplaceSection(data_->projectTexts, 100, opening);
        ReplaceSection(data_->projectTexts, 102, closing);
        for (int f = 0; f < kFieldCount; ++f) SetParameter(data_->parameters, kKey[f], values[f]);
        return EditOutcome::Applied();
    });
    TellEditOutcome(*data_, stored);
    return stored.applied ? 0 : 1;
}

void TPaaTiedotFRM::okBTNClick() {
    if (StoreInput() == 0) SetModalResult(platform::mrOk);
}

void TPaaTiedotFRM::PeruutaBTNClick() { SetModalResult(platform::mrCancel); }

void TPaaTiedotFRM::OhjeBTNClick() { OpenManual(*data_, 0); }

// The form frees itself on close, so the caller must not use it after ShowModal returns.
void TPaaTiedotFRM::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
