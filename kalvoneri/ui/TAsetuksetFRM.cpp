/*
 * Dialog for the calculation settings a0, tau0, energy price and currency. The constructor lays
 * out the controls in code and wires the handlers. FormShow applies the vocabulary texts and fills
 * the fields and the currency list from data_. OK reads the three numbers through fields_ in the
 * order a0, tau0, price, checks the currency, and hands everything to SetCalculationSettings; the
 * dialog closes only when the change was applied.
 */
#include "kalvoneri/ui/TAsetuksetFRM.h"

#include "kalvoneri/model/ModelEdits.h"
#include "kalvoneri/ui/RowDialogs.h"
#include "platform/core/Numbers.h"
#include "platform/services/Services.h"

namespace {

// a0 and tau0 are shown as they are stored ("1", "0.8", "16"); the price with two decimals. As
// with every stored value, an unchanged text gives the stored value back only when it is in range.
void ShowExact(NumberField& field, double stored) {
    // The text is set before `shown` is taken from it, so `shown` is exactly what the control
    // displays.
    field.stored = stored;
    field.SetText(platform::FormatShortest(stored));
    field.shown = field.Holds(stored) ? field.Text() : std::string(1, '\0');  // '\0': no text matches, read as typed
}

}  // namespace

TAsetuksetFRM::TAsetuksetFRM(platform::Form* owner, int /*mode*/, KaikkiData* data) : Form(owner), data_(data) {
    SetCaption("Laskenta-asetukset");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    const int width = 520, height = 260;
    SetClientSize(width, height);
    PageControl1.SetBounds(8, 8, width - 16, height - 60);

    int y = 16;
    // Four label and box rows, 36 pixels apart at y = 16, 52, 88 and 124.
    for (auto [label, box] : {std::pair{&Label1, &ComboBox1}, std::pair{&Label2, &ComboBox2},
                              std::pair{&Label3, &ComboBox3}, std::pair{&Label4, &HintaYksikkoCB}}) {
        label->SetBounds(12, y + 3, 320, 20);
        box->SetBounds(340, y, 140, 24);
        y += 36;
    }
    // The currency box is disabled, but OK still reads and checks its text.
    HintaYksikkoCB.SetEnabled(false);

    // Buttons are set 100 pixels apart from the right edge: Cancel at 220, help at 320 and OK at
    // 420 for the 520-pixel client width.
    CANCELnappi.SetBounds(width - 3 * 100, height - 42, 92, 28);
    OHJEnappi.SetBounds(width - 2 * 100, height - 42, 92, 28);
    OKnappi.SetBounds(width - 100, height - 42, 88, 28);
    OKnappi.SetDefault(true);
    CANCELnappi.SetCancel(true);

    for (const char* item : {"1", "0.8"}) ComboBox1.Items().Add(item);
    for (const char* item : {"16", "28"}) ComboBox2.Items().Add(item);
    for (const char* item : {"0.00", "0.07"}) ComboBox3.Items().Add(item);
    // The field order fixes values[0..2] in OKnappiClick and the argument order for
    // SetCalculationSettings.
    fields_ = {ComboField(ComboBox1, Label1, valuerule::kGainA0), ComboField(ComboBox2, Label2, valuerule::kGainTau0),
               ComboField(ComboBox3, Label3, valuerule::kEnergyPrice)};

    OKnappi.OnClick = [this] { OKnappiClick(); };
    CANCELnappi.OnClick = [this] { CANCELnappiClick(); };
    OHJEnappi.OnClick = [this] { OHJEnappiClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
}

void TAsetuksetFRM::ApplyTexts() {
    const KieliSanasto& v = data_->vocabulary;
    SetCaption(v.Text(341, 1));
    TabSheet1.SetCaption(v.Text(341, 2));
    Label1.SetCaption(v.Text(341, 7));
    Label2.SetCaption(v.Text(341, 8));
    Label3.SetCaption(v.Text(341, 9));
    Label4.SetCaption(v.Text(341, 5));
    CANCELnappi.SetCaption(v.Text(341, 10));
    OHJEnappi.SetCaption(v.Text(341, 11));
    OKnappi.SetCaption(v.Text(341, 12));
}

void TAsetuksetFRM::FormShow() {
    ApplyTexts();
    PageControl1.SetActivePage(&TabSheet1);
    // Overrides the caption that ApplyTexts set from 341/1.
    SetCaption(data_->vocabulary.Text(342, 1));

    ShowExact(fields_[0], data_->periods.a0);
    ShowExact(fields_[1], data_->periods.tau0);
    ShowStoredNumber(fields_[2], data_->energyPrice, 2);
    // Cleared first so that showing the dialog again does not duplicate the units.
    HintaYksikkoCB.Items().Clear();
    const int n = data_->vocabulary.LineCount(343);
    for (int i = 1; i <= n; ++i) HintaYksikkoCB.Items().Add(data_->vocabulary.Text(343, i));
    // Set after the items so that a currency not in the list still shows.
    HintaYksikkoCB.SetText(data_->currency);
    ComboBox1.SetFocus();
}

void TAsetuksetFRM::OKnappiClick() {
    const KieliSanasto& v = data_->vocabulary;
    double values[3];
    // Numbers that do not read leave the dialog open.
    if (!ReadNumbers(v, fields_, values)) return;
    const std::string currency = HintaYksikkoCB.Text();
    if (!valuerule::kCurrency.Accepts(currency)) {
        // An empty currency is told by the label text alone; otherwise the rule's reason is
        // appended.
        const std::string why = currency.empty() ? "" : "\n\n" + valuerule::kCurrency.Problem(currency);
        platform::Services().Messages().Show(Label4.Caption() + why, v.Text(21, 2), platform::MessageButtons::Ok,
                                             platform::MessageIcon::Question);
        HintaYksikkoCB.SetFocus();
        return;
    }
    const EditOutcome set = SetCalculationSettings(*data_, values[0], values[1], values[2], currency);
    TellEditOutcome(*data_, set);
    // A rejected edit is told and keeps the dialog open.
    if (!set.applied) return;
    SetModalResult(platform::mrOk);
}

void TAsetuksetFRM::CANCELnappiClick() { SetModalResult(platform::mrCancel); }

void TAsetuksetFRM::OHJEnappiClick() { OpenManual(*data_, 71); }

// The form is freed when closed.
void TAsetuksetFRM::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
