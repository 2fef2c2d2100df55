/*
 * A dialog that edits the document's load cases (name and duration class) on its first page, and
 * its load combinations (kind, own displacement limit, one factor per case) on its second. Each
 * button reads the controls, refuses bad input with a message and focus, passes the change to an
 * edit:: function and shows the outcome; the lists are then rebuilt from the document. The texts
 * shown and the values stored for the factors and the own limit are kept between ShowCombination
 * and MuutaNappi_KYClick, so untouched cells keep their exact stored values. Closing is refused
 * while the combination set breaks the project reader's rules, and the form frees itself when
 * closed.
 */
#include "hirvela/ui/Ktjakywnd.h"

#include "common/NameRules.h"
#include "common/TextRoutines.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/ModelEdits.h"
#include "hirvela/analysis/ModelRules.h"
#include "hirvela/ui/HirvelaHelp.h"
#include "hirvela/ui/Kuormasivu.h"
#include "hirvela/ui/TextFormat.h"
#include "platform/services/Services.h"

#include <cmath>
#include <cstdio>

namespace {

constexpr const char* kReminder = "Muista vahvistaa muutokset \"Tallenna muutokset\"-painikkeella!";

}  // namespace

TKTjaKYFRM::TKTjaKYFRM(platform::Form* owner, HIRVELA_data* doc) : Form(owner), doc_(doc) {
    static const double kFactors12[7] = {0.0, 0.5, 0.8, 0.9, 1.0, 1.2, 1.6};
    static const double kFactors3[7] = {0.0, 0.5, 0.75, 1.0, 1.05, 1.2, 1.5};
    // Design code 3 takes the second factor table; any other code, or no document, takes the
    // first. Each table starts with 0.0.
    const double* factors = doc && doc->designCode == 3 ? kFactors3 : kFactors12;
    for (int i = 0; i < 7; ++i) quickFactors[i] = factors[i];

    SetCaption("Kuormitustapaukset ja -yhdistelmät");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    SetClientSize(560, 500);
    PageControl1.SetBounds(8, 8, 544, 448);

    Label1.SetBounds(10, 10, 250, 20);
    KTnimiCB.SetBounds(10, 30, 250, 26);
    Label2.SetBounds(10, 62, 250, 20);
    KTaikaluokkaCB.SetBounds(10, 82, 250, 26);
    LisaaNappi_KT.SetBounds(280, 30, 150, 28);
    PoistaNappi_KT.SetBounds(280, 64, 150, 28);
    MuutaNappi_KT.SetBounds(280, 98, 150, 28);
    Label3.SetBounds(10, 130, 400, 20);
    KTlistaLB.SetBounds(10, 150, 520, 180);
    Memo2.SetBounds(10, 338, 520, 44);
    LisaaNappi_KT.SetHint("Lisää uuden kuormitustapauksen");
    PoistaNappi_KT.SetHint("Poistaa valittuna olevan kuormitustapauksen");
    MuutaNappi_KT.SetHint("Päivittää valittuna olevaan tapaukseen tehdyt muutokset");
    for (const char* s : {"Omapaino ?", "Hyötykuorma ?", "Lumikuorma ?", "Tuulikuorma ?"}) KTnimiCB.Items().Add(s);
    Memo2.Lines().Add(kReminder);
    Memo2.Lines().Add("(esim. aikaluokan/nimen muuttamisen jälkeen)");
    Memo2.SetReadOnly(true);

    Label4.SetBounds(10, 10, 250, 20);
    KYnimiCB.SetBounds(10, 30, 250, 26);
    Label5.SetBounds(10, 62, 250, 20);
    KYmitoitustapaCB.SetBounds(10, 82, 250, 26);
    LisaaNappi_KY.SetBounds(280, 30, 150, 28);
    PoistaNappi_KY.SetBounds(280, 64, 150, 28);
    MuutaNappi_KY.SetBounds(280, 98, 150, 28);
    LisaaNappi_KY.SetHint("Lisää uuden kuormitusyhdistelmän");
    PoistaNappi_KY.SetHint("Poistaa valittuna olevan kuormitusyhdistelmän");
    MuutaNappi_KY.SetHint("Päivittää valittuna olevaan yhdistelmään tehdyt muutokset");
    for (const char* s : {"Jännitystarkastelu", "Siirtymätarkastelu", "Ei mitoitusta"}) KYmitoitustapaCB.Items().Add(s);
    Label6.SetBounds(10, 114, 300, 20);
    StringGrid1.SetBounds(10, 134, 356, 170);
    StringGrid1.SetColCount(2);
    StringGrid1.SetFixedRows(0);
    StringGrid1.SetFixedCols(1);
    StringGrid1.SetColWidths(0, 230);
    StringGrid1.SetColWidths(1, 100);
    StringGrid1.SetEditing(true);
    platform::Button* quick[7] = {&Kerroin1BTN, &Kerroin2BTN, &Kerroin3BTN, &Kerroin4BTN,
                                  &Kerroin5BTN, &Kerroin6BTN, &Kerroin7BTN};
    for (int i = 0; i < 7; ++i) {
        quick[i]->SetBounds(374, 134 + 24 * i, 80, 23);
        // Each button captures its own index, so a click writes that button's factor into the
        // selected grid row.
        quick[i]->OnClick = [this, i] { QuickFactor(i); };
    }
    Panel3.SetBounds(10, 306, 520, 54);
    RadioButton1.SetBounds(4, 2, 500, 22);
    RadioButton2.SetBounds(4, 26, 380, 22);
    KYsallUCB.SetBounds(390, 24, 110, 26);
    KYsallUCB.Items().Add("1.5");
    KYsallUCB.Items().Add("12.0");
    Memo3.Lines().Add(kReminder);
    Memo3.Lines().Add("(esim. mitoitustavan/kertoimien muuttamisen jälkeen)");
    Memo3.SetReadOnly(true);
    Memo3.SetBounds(10, 364, 520, 44);

    OKbutton.SetBounds(8, 464, 90, 28);
    HELPbutton.SetBounds(462, 464, 90, 28);

    OKbutton.OnClick = [this] { OKbuttonClick(); };
    HELPbutton.OnClick = [this] { HELPbuttonClick(); };
    PageControl1.OnChange = [this] { PageControl1Change(); };
    LisaaNappi_KT.OnClick = [this] { LisaaNappi_KTClick(); };
    PoistaNappi_KT.OnClick = [this] { PoistaNappi_KTClick(); };
    MuutaNappi_KT.OnClick = [this] { MuutaNappi_KTClick(); };
    KTlistaLB.OnClick = [this] { KTlistaLBClick(); };
    KYnimiCB.OnChange = [this] { KYnimiCBChange(); };
    LisaaNappi_KY.OnClick = [this] { LisaaNappi_KYClick(); };
    PoistaNappi_KY.OnClick = [this] { PoistaNappi_KYClick(); };
    MuutaNappi_KY.OnClick = [this] { MuutaNappi_KYClick(); };
    KYmitoitustapaCB.OnChange = [this] { KYmitoitustapaCBChange(); };
    RadioButton1.OnClick = [this] { RadioButton1Click(); };
    // Both radio buttons share one handler, which decides from their checked states.
    RadioButton2.OnClick = [this] { RadioButton1Click(); };
    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
}

void TKTjaKYFRM::FormShow() {
    // The dialog always opens on the case page.
    PageControl1.SetActivePageIndex(0);
    if (!doc_) return;
    KTaikaluokkaCB.Items().Clear();
    // The duration class list is rebuilt on every show, because its entries come from the
    // document.
    const int n = DurationClassCount(*doc_);
    for (int i = 0; i < n; ++i) KTaikaluokkaCB.Items().Add(DurationClassName(*doc_, i));
    ShowLoadCases(0, false);
    platform::Button* quick[7] = {&Kerroin1BTN, &Kerroin2BTN, &Kerroin3BTN, &Kerroin4BTN,
                                  &Kerroin5BTN, &Kerroin6BTN, &Kerroin7BTN};
    // The button captions show each factor with two decimals.
    for (int i = 0; i < 7; ++i) quick[i]->SetCaption(FormatText("<- %.2f", quickFactors[i]));
}

void TKTjaKYFRM::ShowLoadCases(int index, bool keepList) {
    if (!doc_) return;
    const ZELsarakevektori& cases = doc_->loads.cases;
    // keepList is true for a click in the list, which refreshes only the edit fields and leaves
    // the list and its selection alone.
    if (!keepList) {
        KTlistaLB.Items().Clear();
        for (int c = 0; c < cases.count; ++c) {
            KTlistaLB.Items().Add(RowText(cases, c) + " (" + DurationClassName(*doc_, cases.GetInt(c, 0)) +
                                  ")");
        }
    }
    // An index out of range leaves the edit fields as they were.
    if (index >= 0 && index < cases.count) {
        KTnimiCB.SetText(RowText(cases, index));
        KTaikaluokkaCB.SetItemIndex(cases.GetInt(index, 0));
        KTlistaLB.SetItemIndex(index);
    }
}

void TKTjaKYFRM::KTlistaLBClick() { ShowLoadCases(KTlistaLB.ItemIndex(), true); }

void TKTjaKYFRM::Refuse(const std::string& text, const char* caption, platform::MessageIcon icon,
                        platform::Control* focus) {
    platform::Services().Messages().Show(text, caption, platform::MessageButtons::Ok, icon);
    // Focus is moved back to the offending control so the value can be entered again.
    if (focus) focus->SetFocus();
}

std::string TKTjaKYFRM::EnteredName() const { return KTnimiCB.Text(); }

void TKTjaKYFRM::LisaaNappi_KTClick() {
    if (!doc_) return;
    const std::string name = EnteredName();
    // An empty name is ignored without a message.
    if (name.empty()) return;
    // The project file could not read back a name with ';', a line break or a header line.
    if (const std::string why = NameRefusal(Label1.Caption(), name, namerule::kCaseName); !why.empty()) {
        Refuse(why, kError, platform::MessageIcon::Error, &KTnimiCB);
        return;
    }
    // Without a duration-class list (no material table) a new case takes the first class.
    const int cls = std::max(0, KTaikaluokkaCB.ItemIndex());
    if (!ShowEditOutcome(edit::AddLoadCase(*doc_, name, cls), platform::MessageIcon::None)) {
        KTnimiCB.SetFocus();
        return;
    }
    // The last row of the case table is selected after a successful add.
    ShowLoadCases(doc_->loads.cases.count - 1, false);
}

void TKTjaKYFRM::MuutaNappi_KTClick() {
    if (!doc_) return;
    const ZELsarakevektori& cases = doc_->loads.cases;
    const int row = KTlistaLB.ItemIndex();
    const std::string name = EnteredName();
    // The row is checked after the name is read; with no case selected nothing happens.
    if (row < 0 || row >= cases.count) return;
    // An empty name would make the stored project unreadable from its case table on.
    if (const std::string why = NameRefusal(Label1.Caption(), name, namerule::kCaseName); !why.empty()) {
        Refuse(why, kError, platform::MessageIcon::Error, &KTnimiCB);
        return;
    }
    // A class the list cannot show (no table, or a hand-edited file) stays as it was.
    const int chosen = KTaikaluokkaCB.ItemIndex();
    const int cls = chosen >= 0 ? chosen : cases.GetInt(row, 0);
    if (!ShowEditOutcome(edit::ChangeLoadCase(*doc_, row, name, cls), platform::MessageIcon::None)) {
        KTnimiCB.SetFocus();
        return;
    }
    ShowLoadCases(row, false);
}

void TKTjaKYFRM::PoistaNappi_KTClick() {
    if (!doc_) return;
    const KuormaVektori& loads = doc_->loads;
    const int row = KTlistaLB.ItemIndex();
    // With more than one case a selection is required. With a single case the row is passed on as
    // it is, even -1, and the edit decides.
    if (loads.cases.count > 1 && (row < 0 || row >= loads.cases.count)) return;
    if (!ShowEditOutcome(edit::DeleteLoadCase(*doc_, row), platform::MessageIcon::None, kNotice)) return;
    // loads refers to the document, so the count is the one after deletion. Example: three cases,
    // delete row 2; the count becomes 2 and row 1 is shown.
    ShowLoadCases(row < loads.cases.count ? row : loads.cases.count - 1, false);
}

void TKTjaKYFRM::PageControl1Change() {
    // Opening the combination page reloads it from the first combination.
    if (PageControl1.ActivePageIndex() == 1) ShowCombination(0, false);
}

void TKTjaKYFRM::ShowCombination(int index, bool keepList) {
    if (!doc_) return;
    const KuormaVektori& loads = doc_->loads;
    const KuormaYhdVektori& y = loads.combinations;
    const int n = y.CountCombinations();
    if (!keepList) {
        KYnimiCB.Items().Clear();
        for (int i = 0; i < n; ++i) {
            // Each combination has a header row found by FindHeader; the name is cut to 80
            // characters.
            const int header = y.FindHeader(i);
            char name[96];
            std::snprintf(name, sizeof name, "%.80s", RowText(y, header).c_str());
            KYnimiCB.Items().Add(name);
        }
        if (index >= 0 && index < n) KYnimiCB.SetItemIndex(index);
    }
    if (index < 0 || index >= n) return;
    const int header = y.FindHeader(index);
    const int kind = y.GetInt(header, KuormaYhdVektori::kKind);
    // Kinds 1 to 3 map to list entries 0 to 2; any other kind leaves the list without a selection.
    KYmitoitustapaCB.SetItemIndex(kind >= 1 && kind <= 3 ? kind - 1 : -1);
    // Column 0 of the header holds the own displacement limit, where 0 means none. It is shown as
    // an absolute value with two decimals.
    storedOwnLimit_ = y.GetDouble(header, 0);
    shownOwnLimit_.clear();
    // The limit panel exists only for kind 2 (displacement).
    if (kind == 2) {
        Panel3.SetVisible(true);
        if (storedOwnLimit_ != 0.0) {
            RadioButton2.SetChecked(true);
            KYsallUCB.SetEnabled(true);
            shownOwnLimit_ = FormatText("%.2f", std::fabs(storedOwnLimit_));
            KYsallUCB.SetText(shownOwnLimit_);
        } else {
            RadioButton1.SetChecked(true);
            KYsallUCB.SetText(" ");
            KYsallUCB.SetEnabled(false);
        }
    } else {
        Panel3.SetVisible(false);
    }
    StringGrid1.SetRowCount(loads.cases.count);
    // The texts shown and the values stored are reset per case on every call, so
    // MuutaNappi_KYClick compares against the current display.
    shownFactors_.assign(static_cast<std::size_t>(loads.cases.count), "");
    storedFactors_.assign(static_cast<std::size_t>(loads.cases.count), 0.0);
    for (int c = 0; c < loads.cases.count; ++c) {
        const double f = y.Factor(index, c);
        StringGrid1.SetCells(
            0, c, RowText(loads.cases, c) + " (" + DurationClassName(*doc_, loads.cases.GetInt(c, 0)) + ")");
        shownFactors_[static_cast<std::size_t>(c)] = FormatText("%.2f", f);
        storedFactors_[static_cast<std::size_t>(c)] = f;
        StringGrid1.SetCells(1, c, shownFactors_[static_cast<std::size_t>(c)]);
    }
}

void TKTjaKYFRM::KYnimiCBChange() { ShowCombination(KYnimiCB.ItemIndex(), true); }

void TKTjaKYFRM::QuickFactor(int n) {
    if (!doc_ || n < 0 || n > 6) return;
    const int row = StringGrid1.Row();
    if (row < 0 || row >= doc_->loads.cases.count || row >= StringGrid1.RowCount()) return;
    // Only the grid cell changes; the factor reaches the document when changes are saved.
    StringGrid1.SetCells(1, row, FormatText("%.2f", quickFactors[n]));
}

void TKTjaKYFRM::KYmitoitustapaCBChange() {
    // Choosing the displacement check resets the panel to "no own limit".
    if (KYmitoitustapaCB.ItemIndex() == 1) {
        Panel3.SetVisible(true);
        RadioButton1.SetChecked(true);
        KYsallUCB.SetText(" ");
        KYsallUCB.SetEnabled(false);
    } else {
        Panel3.SetVisible(false);
    }
}

void TKTjaKYFRM::RadioButton1Click() {
    if (RadioButton1.Checked()) {
        KYsallUCB.SetText(" ");
        KYsallUCB.SetEnabled(false);
    } else if (RadioButton2.Checked()) {
        KYsallUCB.SetText("?");
        KYsallUCB.SetEnabled(true);
    }
}

void TKTjaKYFRM::LisaaNappi_KYClick() {
    if (!doc_) return;
    // The count before adding is the index the new combination gets, and it is shown after the
    // add.
    const int n = doc_->loads.combinations.CountCombinations();
    // Kind 0 marks factor rows: a combination without a chosen kind is a stress combination.
    const int chosen = KYmitoitustapaCB.ItemIndex();
    if (!ShowEditOutcome(edit::AddCombination(*doc_, chosen >= 0 ? chosen + 1 : 1), platform::MessageIcon::None)) return;
    ShowCombination(n, false);
}

void TKTjaKYFRM::PoistaNappi_KYClick() {
    if (!doc_) return;
    const int n = doc_->loads.combinations.CountCombinations();
    const int i = KYnimiCB.ItemIndex();
    if (n > 1 && (i < 0 || i >= n)) return;
    if (!ShowEditOutcome(edit::DeleteCombination(*doc_, i), platform::MessageIcon::None, kNotice)) return;
    // The same index is shown if it still exists, otherwise the new last one. Example: n = 3,
    // delete i = 2, show 1. Deleting the only combination shows -1, which rebuilds the list and
    // stops.
    ShowCombination(i < n - 1 ? i : n - 2, false);
}

void TKTjaKYFRM::MuutaNappi_KYClick() {
    if (!doc_) return;
    const KuormaVektori& loads = doc_->loads;
    const int i = KYnimiCB.ItemIndex();
    if (i < 0 || i >= loads.combinations.CountCombinations()) return;
    // Every factor is validated before anything is stored; the first bad cell is selected and
    // refused, and the document stays unchanged.
    std::vector<double> factors(static_cast<std::size_t>(loads.cases.count), 0.0);
    for (int c = 0; c < loads.cases.count; ++c) {
        const std::size_t at = static_cast<std::size_t>(c);
        std::string text = StringGrid1.Cells(1, c);
        // An unchanged cell keeps the exact stored factor, not the two decimals it showed.
        if (at < shownFactors_.size() && text == shownFactors_[at]) {
            factors[at] = storedFactors_[at];
        } else if (ParseBoundedNumber(text, &factors[at], valuerule::kCombinationFactor.minimum,
                                      valuerule::kCombinationFactor.maximum) != 0 ||
                   !valuerule::kCombinationFactor.Accepts(factors[at])) {
            StringGrid1.SetRow(c);
            Refuse(RefusedNumberText(StringGrid1.Cells(0, c), text, valuerule::kCombinationFactor), kError,
                   platform::MessageIcon::Question, &StringGrid1);
            return;
        }
    }
    const int chosen = KYmitoitustapaCB.ItemIndex();
    // A combination kind must be chosen before changes can be saved.
    if (chosen < 0) {
        Refuse(Label5.Caption(), kError, platform::MessageIcon::Question, &KYmitoitustapaCB);
        return;
    }
    const int kind = chosen + 1;
    double own = 0.0;
    // An own limit is read only for kind 2 with the second button; otherwise 0 is stored.
    if (kind == 2 && RadioButton2.Checked()) {
        std::string text = KYsallUCB.Text();
        if (!shownOwnLimit_.empty() && text == shownOwnLimit_) {
            own = std::fabs(storedOwnLimit_);
        } else if (ParseBoundedNumber(text, &own, valuerule::kOwnLimit.minimum, valuerule::kOwnLimit.maximum) != 0 ||
                   !valuerule::kOwnLimit.Accepts(own)) {
            // 0 ("not given") is the other button, never typed.
            ValueRule typed = valuerule::kOwnLimit;
            typed.zeroNotGiven = false;
            Refuse(RefusedNumberText("KY:n oma sallittu siirtymä", text, typed), kError, platform::MessageIcon::Question,
                   &KYsallUCB);
            return;
        }
    }
    if (!ShowEditOutcome(edit::ChangeCombination(*doc_, i, kind, own, factors), platform::MessageIcon::None)) return;
    ShowCombination(i, false);
}

void TKTjaKYFRM::OKbuttonClick() { Close(); }

void TKTjaKYFRM::FormCloseQuery(bool& canClose) {
    if (!doc_) return;
    // The combination set is checked by the rules the project reader uses (the dialog's own rules
    // about the set are kept by each edit, so a set a stored project brought may close as it came).
    if (const RuleBreak b = CombinationSetProblem(doc_->loads.combinations, doc_->loads.cases.count)) {
        // A row below 0 is a problem of the whole set; otherwise the rows are numbered from 1 in
        // the message.
        Refuse(b.row < 0 ? b.text : "Kuormitusyhdistelmien " + std::to_string(b.row + 1) + ". rivi: " + b.text,
               kError, platform::MessageIcon::None, nullptr);
        canClose = false;
    }
}

// The combination page opens help context 336; the case page opens 335.
void TKTjaKYFRM::HELPbuttonClick() { HirvelaHelp(PageControl1.ActivePageIndex() == 1 ? 336 : 335); }

// The form frees itself when closed, so owners must not use it after closing.
void TKTjaKYFRM::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
