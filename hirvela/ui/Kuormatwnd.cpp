/*
 * The load dialog: it shows the one page (point, line or surface load) that matches its kind,
 * fills the name, type, direction, placement, position and value fields from a stored row or with
 * defaults, and stores the typed load through edit::StoreLoad. FormShow must run first because it
 * records the stored direction, placement, values and positions, and the Shown records of the
 * displayed texts. ReadNumber compares these records with the typed text, so an untouched field
 * gives back its exact stored number. The type, direction and placement lists are rebuilt as their
 * selections change. Each change also refreshes the guide picture, whose file number comes from
 * the three selections.
 */
#include "hirvela/ui/Kuormatwnd.h"

#include "common/NameRules.h"
#include "common/TextRoutines.h"
#include "common/ZELlukuvektori.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/ModelEdits.h"
#include "hirvela/analysis/ModelRules.h"
#include "hirvela/ui/HirvelaHelp.h"
#include "hirvela/ui/KuormaKuvat.h"
#include "hirvela/ui/TextFormat.h"
#include "platform/core/Paths.h"
#include "platform/services/Services.h"

#include <cmath>
#include <cstdio>

namespace {

// Index 0..2 are the global axes and 3..5 the local ones; DirectionCode turns index i of the force
// list into code i+1 (0..2) or 2−i (3..5), so index 4 gives −2.
constexpr const char* kForceDirections[6] = {
    "X-suunta (Pääkoordinaatisto)",      "Y-suunta (Pääkoordinaatisto)",      "Z-suunta (Pääkoordinaatisto)",
    "x-suunta (Paikalliskoordinaatisto)", "y-suunta (Paikalliskoordinaatisto)", "z-suunta (Paikalliskoordinaatisto)"};
constexpr const char* kMomentDirections[6] = {
    "X-akselin ympäri (Pääkoord.)",      "Y-akselin ympäri (Pääkoord.)",      "Z-akselin ympäri (Pääkoord.)",
    "x-akselin ympäri (Paikalliskoord.)", "y-akselin ympäri (Paikalliskoord.)", "z-akselin ympäri (Paikalliskoord.)"};
// Always the first placement entry; its index 0 is stored as placement 1.
constexpr const char* kAlong = "Rakennepituutta kohden (x-akseli)";

// The spacing of copied point loads: at least 100 mm, at most what is left of the member, kept
// to the millimetre's thousandth as positions are.
ValueRule CopySpacingRule(double rest) {
    ValueRule rule = PositionRule(rest);
    // Only the lower bound changes; the upper bound stays PositionRule's for the rest of the
    // member.
    rule.minimum = 100;
    return rule;
}

// Offers 21 positions in 5 % steps of the length, both ends included: for L 6000 they are 0, 300,
// …, 6000.
void FillPositions(platform::ComboBox* box, double L) {
    box->Items().Clear();
    for (int j = 0; j <= 20; ++j) box->Items().Add(FormatText("%.0f", j * 0.05 * L));
}

// Type and direction list indexes of a direction code; a code no list can show (a hand-edited
// file) leaves the direction unchosen under the force type.
void SelectorsOf(int code, int* type, int* direction) {
    // Example: code −5 gives a = 5, type 1 (moment), axis 2 and direction 2+2 = 4, the local y
    // moment; code 2 gives type 0 and direction 1. DirectionCode maps these back.
    const int a = std::abs(code);
    if (a < 1 || a > 6) {
        *type = 0;
        *direction = -1;
        return;
    }
    *type = a > 3 ? 1 : 0;
    const int axis = a > 3 ? a - 3 : a;
    *direction = code > 0 ? axis - 1 : axis + 2;
}

}  // namespace

// A kind outside 1..3 falls back to 1; kind_ − 1 is the page index and 330 + kind_ the help topic.
TKuormatFRM::TKuormatFRM(platform::Form* owner, HIRVELA_data* doc, int loadCase, int row, int kind)
    : Form(owner), doc_(doc), case_(loadCase), row_(row), kind_(kind >= 1 && kind <= 3 ? kind : 1) {
    SetCaption("Kuormitustietojen syöttö");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    SetClientSize(740, 380);
    PageControl1.SetBounds(8, 8, 440, 326);
    const int lx = 8, lw = 240, fx = 250, fw = 176;
    // Rows are 34 pixels apart; each label sits 2 pixels below its field so their texts line up.
    auto place = [&](platform::Control& label, platform::Control& field, int row) {
        label.SetBounds(lx, 12 + 34 * row, lw, 22);
        field.SetBounds(fx, 10 + 34 * row, fw, 26);
    };
    place(Label1, Edit1, 0);
    place(Label2, ComboBox2, 1);
    place(Label3, ComboBox3, 2);
    place(Label4, ComboBox4, 3);
    place(Label5, ComboBox5, 4);
    place(KopioiPisteKuormatCheck, ComboBox6, 5);
    place(Label11, Edit11, 0);
    place(Label12, ComboBox12, 1);
    place(Label13, ComboBox13, 2);
    place(Label14, ComboBox14, 3);
    place(Label15, ComboBox15, 4);
    place(Label16, ComboBox16, 5);
    place(Label17, ComboBox17, 6);
    place(Label18, ComboBox18, 7);
    place(Label21, Edit21, 0);
    place(Label22, ComboBox22, 1);
    place(Label23, ComboBox23, 2);
    place(Label24, ComboBox24, 3);
    place(Label25, ComboBox25, 4);
    place(Label26, ComboBox26, 5);
    place(Label27, ComboBox27, 6);
    place(Label28, ComboBox28, 7);
    // The direction lists are wider than their fields: let them drop open wide enough to read.
    for (platform::ComboBox* box : {&ComboBox14, &ComboBox24}) box->SetBounds(fx - 60, 10 + 34 * 3, fw + 60, 26);
    // The row-2 lists of all three pages are widened in the same way.
    for (platform::ComboBox* box : {&ComboBox3, &ComboBox13, &ComboBox23}) box->SetBounds(fx - 60, 10 + 34 * 2, fw + 60, 26);
    // Copy spacings offered for a new point load; the field is read only when the copy box is
    // checked.
    for (const char* s : {"150", "300", "450", "600", "900", "1200", "1500"}) ComboBox6.Items().Add(s);
    ComboBox6.SetText("1200");
    OKbutton.SetBounds(8, 344, 90, 28);
    CANCELbutton.SetBounds(106, 344, 90, 28);
    CANCELbutton.SetCancel(true);
    HELPbutton.SetBounds(358, 344, 90, 28);
    KuvaPanel.SetBounds(456, 8, kLoadGuideWidth + 16, 364);
    KuvaPanel.SetColor(0xFFFFFF);
    KuvaPanel.SetBevel(platform::Bevel::Lowered);
    KuormaKuva.SetBounds(4, 4, kLoadGuideWidth + 8, 356);
    KuormaKuva.SetCenter(true);

    OKbutton.OnClick = [this] { OKbuttonClick(); };
    OKbutton.SetDefault(true);
    CANCELbutton.OnClick = [this] { CANCELbuttonClick(); };
    HELPbutton.OnClick = [this] { HELPbuttonClick(); };
    ComboBox2.OnChange = [this] { ComboBox2Change(); };
    ComboBox12.OnChange = [this] { ComboBox12Change(); };
    ComboBox22.OnChange = [this] { ComboBox22Change(); };
    ComboBox3.OnChange = [this] { ComboBox3Change(); };
    ComboBox13.OnChange = [this] { ComboBox13Change(); };
    ComboBox23.OnChange = [this] { ComboBox23Change(); };
    ComboBox14.OnChange = [this] { ComboBox14Change(); };
    ComboBox24.OnChange = [this] { ComboBox24Change(); };
    ComboBox17.OnChange = [this] { ComboBox17Change(); };
    ComboBox27.OnChange = [this] { ComboBox27Change(); };
    KopioiPisteKuormatCheck.OnClick = [this] { KopioiPisteKuormatCheckClick(); };
    // The fields are filled on show, not here, so the stored row is read only when the dialog
    // opens.
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
}

// The point page has no placement, no second position and no second value, so those slots are
// null; callers test p.x2, p.q2 and p.placement before using them.
TKuormatFRM::PageControls TKuormatFRM::Page() const {
    auto* self = const_cast<TKuormatFRM*>(this);
    if (kind_ == KuormaVektori::kPoint) {
        return {&self->Edit1, &self->Label1, &self->ComboBox2, &self->Label2, &self->ComboBox3, &self->Label3,
                nullptr, nullptr, &self->ComboBox4, &self->Label4, nullptr, nullptr, &self->ComboBox5, &self->Label5,
                nullptr, nullptr};
    }
    if (kind_ == KuormaVektori::kLine) {
        return {&self->Edit11, &self->Label11, &self->ComboBox12, &self->Label12, &self->ComboBox13, &self->Label13,
                &self->ComboBox14, &self->Label14, &self->ComboBox15, &self->Label15, &self->ComboBox16, &self->Label16,
                &self->ComboBox17, &self->Label17, &self->ComboBox18, &self->Label18};
    }
    return {&self->Edit21, &self->Label21, &self->ComboBox22, &self->Label22, &self->ComboBox23, &self->Label23,
            &self->ComboBox24, &self->Label24, &self->ComboBox25, &self->Label25, &self->ComboBox26, &self->Label26,
            &self->ComboBox27, &self->Label27, &self->ComboBox28, &self->Label28};
}

// Keeps both the exact text and the unrounded number. If the user leaves the text as it is,
// ReadNumber returns the number, not the rounded text: a stored −1.23456 shown as "-1.235" comes
// back as −1.23456.
void TKuormatFRM::ShowNumber(platform::ComboBox& box, const char* format, double shownValue, Shown& shown) {
    shown.text = FormatText(format, shownValue);
    shown.value = shownValue;
    shown.set = true;
    box.SetText(shown.text);
}

void TKuormatFRM::FormShow() {
    if (!doc_) return;
    const KuormaVektori& k = doc_->loads;
    const double L = doc_->structure.length;
    // A row outside the table opens the dialog as a new load; row_ becomes −1, and OK then adds
    // the load instead of changing one.
    const bool stored = row_ >= 0 && row_ < k.count;
    if (!stored) row_ = -1;
    const PageControls p = Page();

    // 1. Type lists: line and surface loads are entered as forces; a stored moment keeps its entry.
    ComboBox2.Items().Clear();
    ComboBox2.Items().Add("Pistevoima [kN]");
    ComboBox2.Items().Add("Pistemomentti [kNm]");
    ComboBox12.Items().Clear();
    ComboBox12.Items().Add("Voima [kN/m]");
    ComboBox22.Items().Clear();
    ComboBox22.Items().Add("Voima [kN/m2]");
    // A new load starts as a force in direction index 1, the global Y axis.
    int type = 0, direction = 1;
    if (stored) {
        storedDirection_ = k.GetInt(row_, KuormaVektori::kDirection);
        storedPlacement_ = k.GetInt(row_, KuormaVektori::kPlacement);
        storedQ1_ = k.GetDouble(row_, KuormaVektori::kQ1);
        storedQ2_ = k.GetDouble(row_, KuormaVektori::kQ2);
        storedX1_ = k.GetDouble(row_, KuormaVektori::kX1);
        storedX2_ = k.GetDouble(row_, KuormaVektori::kX2);
        SelectorsOf(storedDirection_, &type, &direction);
        // The moment entry is added only for a stored moment, so a new line or surface load can
        // only be a force.
        if (type == 1 && kind_ == KuormaVektori::kLine) ComboBox12.Items().Add("Momentti [kNm/m]");
        if (type == 1 && kind_ == KuormaVektori::kSurface) ComboBox22.Items().Add("Momentti [kNm/m2]");
    }

    // 2. Only the page of the dialog's kind.
    for (int i = 0; i < PageControl1.PageCount(); ++i) PageControl1.Page(i)->SetTabVisible(i == kind_ - 1);
    PageControl1.SetActivePageIndex(kind_ - 1);

    FillPositions(p.x1, L);
    if (p.x2) FillPositions(p.x2, L);
    // Stored values are typed values times this factor, so displayed values are divided by it.
    const double factor = KuormaVektori::InputFactor(kind_, type == 1);
    if (kind_ == KuormaVektori::kPoint) {
        if (!stored) {
            KopioiPisteKuormatCheck.SetChecked(false);
            ComboBox6.SetEnabled(false);
            Edit1.SetText("");
            ComboBox2.SetItemIndex(0);
            ComboBox3.SetItemIndex(1);
            ShowNumber(ComboBox4, "%.1f", 0.0, x1_);
            ShowNumber(ComboBox5, "%.1f", -1.0, q1_);
        } else {
            KopioiPisteKuormatCheck.SetVisible(false);
            ComboBox6.SetVisible(false);
            const char* name = k.GetText(row_, 0);
            Edit1.SetText(FieldText(name ? name : ""));
            ComboBox2.SetItemIndex(type);
            // A negative stored start is displayed as 0.
            ShowNumber(ComboBox4, "%.1f", std::max(0.0, storedX1_), x1_);
            ShowNumber(ComboBox5, "%.3f", storedQ1_ / factor, q1_);
        }
    } else {
        int placement = 0;
        if (!stored) {
            const std::string caseName = k.cases.GetText(case_, 0) ? k.cases.GetText(case_, 0) : "";
            // A new load in a case whose name starts with "Lumi" on a member at less than 90°
            // starts with placement index 1. Because the default direction is global Y, that index
            // is the horizontal projection.
            placement = caseName.rfind("Lumi", 0) == 0 && doc_->structure.angle < 90.0 ? 1 : 0;
            p.name->SetText("");
            p.type->SetItemIndex(0);
            ShowNumber(*p.x1, "%.1f", 0.0, x1_);
            ShowNumber(*p.x2, "%.1f", L, x2_);
            ShowNumber(*p.q1, "%.1f", -1.0, q1_);
            ShowNumber(*p.q2, "%.1f", -1.0, q2_);
        } else {
            // A placement the lists cannot show (a hand-edited file) is left unchosen.
            if (storedPlacement_ == 1) placement = 0;
            else if ((storedDirection_ == 1 && storedPlacement_ == 3) || (storedDirection_ == 2 && storedPlacement_ == 2)) placement = 1;
            else placement = -1;
            const char* name = k.GetText(row_, 0);
            p.name->SetText(FieldText(name ? name : ""));
            p.type->SetItemIndex(type);
            ShowNumber(*p.x1, "%.1f", std::max(0.0, storedX1_), x1_);
            // A negative stored end is displayed as the member's length (6000 for L 6000). If the
            // field is left untouched, StoreDistributed stores the negative value back.
            ShowNumber(*p.x2, "%.1f", storedX2_ < 0.0 ? L : storedX2_, x2_);
            ShowNumber(*p.q1, "%.3f", storedQ1_ / factor, q1_);
            ShowNumber(*p.q2, "%.3f", storedQ2_ / factor, q2_);
        }
        // Only a force gets a placement list; −1 hides it for a moment.
        RebuildPlacementList(type == 0 ? direction : -1);
        // A moment or another axis than X and Y has no placement to choose: its list stays hidden.
        p.placement->SetItemIndex(p.placement->Visible() ? placement : 0);
    }
    // 5. Directions of the shown type (the direction index is kept).
    p.direction->SetItemIndex(direction);
    FillDirectionList();
    p.direction->SetItemIndex(direction);
    SetCaption(stored ? "Olemassaolevan kuorman muuttaminen" : "Uuden kuorman määrittely");
    UpdateValueLabels();
}

// The list always has "along the member". Global X adds the vertical projection and global Y adds
// the horizontal one; for any other index the list and its label are hidden. The point page has no
// list and returns at once.
void TKuormatFRM::RebuildPlacementList(int directionIndex) {
    const PageControls p = Page();
    if (!p.placement) return;
    p.placement->Items().Clear();
    p.placement->Items().Add(kAlong);
    if (directionIndex == 0) p.placement->Items().Add("Pystyprojektiota kohden (Y-akseli)");
    if (directionIndex == 1) p.placement->Items().Add("Vaakaprojektiota kohden (X-akseli)");
    const bool visible = directionIndex == 0 || directionIndex == 1;
    p.placement->SetVisible(visible);
    p.placementLabel->SetVisible(visible);
}

// Switches between force and moment names by the type index; both lists have six entries, so the
// kept index stays valid.
void TKuormatFRM::FillDirectionList() {
    const PageControls p = Page();
    const int index = p.direction->ItemIndex();
    const bool moment = p.type->ItemIndex() == 1;
    p.direction->Items().Clear();
    for (const char* s : moment ? kMomentDirections : kForceDirections) p.direction->Items().Add(s);
    p.direction->SetItemIndex(index);
}

// Fills the value drop-downs with the values of every stored load of the same kind and the same
// force or moment class, converted to displayed units, plus preset values. Presets are −1..−9, or
// −1..−4 and ±0.5..2.5 for a surface load. The typed texts are saved first and put back after the
// lists are cleared.
void TKuormatFRM::UpdateValueLabels() {
    if (!doc_) return;
    const PageControls p = Page();
    const std::string t1 = p.q1->Text();
    const std::string t2 = p.q2 ? p.q2->Text() : "";
    const bool moment = p.type->ItemIndex() == 1;
    const KuormaVektori& k = doc_->loads;
    const double shown = 1.0 / KuormaVektori::InputFactor(kind_, moment);
    ZELlukuvektori values(40, 40);
    values.order = 2;
    for (int r = 0; r < k.count; ++r) {
        if (k.GetInt(r, KuormaVektori::kType) != kind_) continue;
        if ((std::abs(k.GetInt(r, KuormaVektori::kDirection)) > 3) != moment) continue;
        values.Add(k.GetDouble(r, KuormaVektori::kQ1) * shown);
        if (kind_ != KuormaVektori::kPoint) values.Add(k.GetDouble(r, KuormaVektori::kQ2) * shown);
    }
    const int defaults = kind_ == KuormaVektori::kSurface ? 4 : 9;
    // Presets are added as negative numbers, −1 first.
    for (int i = 1; i <= defaults; ++i) values.Add(-i);
    if (kind_ == KuormaVektori::kSurface) {
        for (double v : {0.5, 0.6, 0.9, 1.5, 2.5, -0.5, -0.6, -0.9, -1.5, -2.5}) values.Add(v);
    }
    for (platform::ComboBox* box : {p.q1, p.q2}) {
        if (!box) continue;
        box->Items().Clear();
        for (int i = 0; i < values.count; ++i) box->Items().Add(FormatText("%.3f", values.values[i]));
    }
    p.q1->SetText(t1);
    if (p.q2) p.q2->SetText(t2);
    if (kind_ == KuormaVektori::kPoint) {
        Label5.SetCaption(moment ? "Kuorman ominaisarvo M [kNm]:" : "Kuorman ominaisarvo F [kN]:");
    } else {
        const char* unit = kind_ == KuormaVektori::kLine ? (moment ? "kNm/m" : "kN/m") : (moment ? "kNm/m2" : "kN/m2");
        const char* q = moment ? "Qm" : "Q";
        p.q1Label->SetCaption(std::string("Kuorman ominaisarvo ") + q + "1 [" + unit + "]:");
        p.q2Label->SetCaption(std::string("Kuorman ominaisarvo ") + q + "2 [" + unit + "]:");
    }
    ShowLoadPicture();
}

// Point loads use pictures 0..11: index i ≤ 2 gives i + 3t, later indexes i + 3t + 3, so a local y
// moment (t 1, i 4) is 10. Line and surface loads use 21..34. A global X or Y force per projection
// uses 12 or 13 before 21 is added, so a Y force per horizontal projection is 34 and one along the
// member is 22. The result is −1 when the type or direction is unchosen.
int TKuormatFRM::LoadPictureNumber() const {
    const PageControls p = Page();
    const int t = p.type->ItemIndex(), i = p.direction->ItemIndex();
    if (t < 0 || i < 0) return -1;
    int n = i <= 2 ? i + 3 * t : i + 3 * t + 3;
    if (kind_ != KuormaVektori::kPoint) {
        const bool projection = p.placement->Visible() && p.placement->ItemIndex() > 0;
        if (t == 0 && i == 0 && projection) n = 12;
        if (t == 0 && i == 1 && projection) n = 13;
        n += 21;
    }
    return n;
}

std::string TKuormatFRM::LoadPicturePath(const HIRVELA_data& doc, int number) {
    const std::string& program = doc.programPath;
    // A program path without a folder separator gives no picture path.
    if (program.find_first_of("\\/") == std::string::npos) return "";
    return platform::JoinPath(platform::FolderOf(program), LoadGuidePictureFile(number));
}

void TKuormatFRM::ShowLoadPicture() {
    const int n = LoadPictureNumber();
    const std::string path = doc_ && n >= 0 ? LoadPicturePath(*doc_, n) : "";
    ShowInstalledPicture(KuormaKuva, path, toldPictures_);
}

// The value list and labels are redone for the new force or moment class, then the direction names
// switch; the direction index is kept.
void TKuormatFRM::ComboBox2Change() {
    UpdateValueLabels();
    FillDirectionList();
}
void TKuormatFRM::ComboBox12Change() {
    UpdateValueLabels();
    FillDirectionList();
}
void TKuormatFRM::ComboBox22Change() {
    UpdateValueLabels();
    FillDirectionList();
}

void TKuormatFRM::ComboBox3Change() { ShowLoadPicture(); }

// Direction change on a line or surface page. For a force in global X or Y, the placement list is
// rebuilt with "along the member" chosen. Otherwise the list is hidden if it was shown or the type
// is a moment. A force in another direction with the list already hidden is left as it is.
void TKuormatFRM::ComboBox13Change() {
    const PageControls p = Page();
    const int i = p.direction->ItemIndex();
    const bool force = p.type->ItemIndex() == 0;
    if (force && (i == 0 || i == 1)) {
        RebuildPlacementList(i);
        p.placement->SetItemIndex(0);
    } else if (p.placement->Visible() || !force) {
        RebuildPlacementList(-1);
        p.placement->SetItemIndex(0);
    }
    ShowLoadPicture();
}
void TKuormatFRM::ComboBox23Change() { ComboBox13Change(); }

// The placement list matters only for global X or Y, so only then does the picture change.
void TKuormatFRM::ComboBox14Change() {
    const int i = Page().direction->ItemIndex();
    if (i == 0 || i == 1) ShowLoadPicture();
}
void TKuormatFRM::ComboBox24Change() { ComboBox14Change(); }

// The first value is copied into the second, so a uniform load needs one entry.
void TKuormatFRM::ComboBox17Change() { ComboBox18.SetText(ComboBox17.Text()); }
void TKuormatFRM::ComboBox27Change() { ComboBox28.SetText(ComboBox27.Text()); }

void TKuormatFRM::KopioiPisteKuormatCheckClick() { ComboBox6.SetEnabled(KopioiPisteKuormatCheck.Checked()); }

void TKuormatFRM::Refuse(const std::string& text, platform::Control* focus) {
    platform::Services().Messages().Show(text, kError, platform::MessageButtons::Ok, platform::MessageIcon::Question);
    if (focus) focus->SetFocus();
}

// An untouched field is accepted as displayed only while its number still lies in lo..hi;
// otherwise the text is parsed, and a nonzero parser result refuses it.
bool TKuormatFRM::ReadNumber(platform::ComboBox& box, const Shown& shown, const std::string& message, double lo,
                             double hi, double* value, bool* unchanged) {
    std::string text = box.Text();
    *unchanged = false;
    if (shown.set && text == shown.text && shown.value >= lo && shown.value <= hi) {
        *value = shown.value;
        *unchanged = true;
        return true;
    }
    if (ParseBoundedNumber(text, value, lo, hi) != 0) {
        Refuse(message, &box);
        return false;
    }
    return true;
}

bool TKuormatFRM::ReadNumber(platform::ComboBox& box, const Shown& shown, const std::string& label, const ValueRule& rule,
                             double* value, bool* unchanged) {
    const std::string typed = box.Text();
    *unchanged = false;
    // An untouched field keeps what was stored, also a value the file brought from outside the
    // typed rule (the model's own check still applies the file's rule).
    if (shown.set && typed == shown.text) {
        *value = shown.value;
        *unchanged = true;
        return true;
    }
    std::string text = typed;
    // Both the parser's bounds and the rule's own Accepts test must pass; the message shows the
    // label, the typed text and the rule.
    if (ParseBoundedNumber(text, value, rule.minimum, rule.maximum) != 0 || !rule.Accepts(*value)) {
        Refuse(RefusedNumberText(label, typed, rule), &box);
        return false;
    }
    return true;
}

// Inverse of SelectorsOf: type 1 and index 4 give 2 − 7 = −5. An unchosen type or direction gives
// 0, which OK refuses.
int TKuormatFRM::DirectionCode() const {
    const PageControls p = Page();
    const int t = p.type->ItemIndex(), i = p.direction->ItemIndex();
    if (t < 0 || t > 1 || i < 0 || i > 5) return 0;
    return i <= 2 ? 3 * t + i + 1 : 2 - (3 * t + i);
}

double TKuormatFRM::Factor(bool moment) const { return KuormaVektori::InputFactor(kind_, moment); }

void TKuormatFRM::OKbuttonClick() {
    if (!doc_) return;
    const PageControls p = Page();
    std::string name = p.name->Text();
    // An empty name becomes one space before NameRefusal checks it.
    if (name.empty()) name = " ";
    // The project file splits rows at ';' and lines at breaks: such a name would spoil it.
    const std::string why = NameRefusal(p.nameLabel->Caption(), name, kMaxNameLength);
    if (!why.empty()) {
        platform::Services().Messages().Show(why, kError, platform::MessageButtons::Ok, platform::MessageIcon::Error);
        p.name->SetFocus();
        // The modal result is set to none after each refusal, so the dialog stays open.
        SetModalResult(platform::mrNone);
        return;
    }
    if (p.type->ItemIndex() < 0) {
        Refuse(p.typeLabel->Caption(), p.type);
        SetModalResult(platform::mrNone);
        return;
    }
    // An unchosen direction, such as one SelectorsOf left at −1 for a hand-edited code, ends here.
    if (DirectionCode() == 0) {
        Refuse(p.directionLabel->Caption(), p.direction);
        SetModalResult(platform::mrNone);
        return;
    }
    // Only a successful store closes the dialog with OK.
    const bool stored = kind_ == KuormaVektori::kPoint ? StorePoint(name) : StoreDistributed(name);
    SetModalResult(stored ? platform::mrOk : platform::mrNone);
}

bool TKuormatFRM::StorePoint(const std::string& name) {
    const double L = doc_->structure.length;
    const int code = DirectionCode();
    const bool moment = std::abs(code) > 3;
    const double factor = Factor(moment);
    double x1 = 0, value = 0, spacing = 0;
    bool x1Same = false, valueSame = false, spacingSame = false;
    if (!ReadNumber(ComboBox4, x1_, Label4.Caption(), PositionRule(L), &x1, &x1Same)) return false;
    if (!ReadNumber(ComboBox5, q1_, Label5.Caption(), LoadValueRule(KuormaVektori::kPoint, moment), &value, &valueSame))
        return false;
    // An unchanged value of an unchanged type is stored back exactly.
    const bool sameClass = row_ >= 0 && (std::abs(storedDirection_) > 3) == moment;
    const double q1 = valueSame && sameClass ? storedQ1_ : value * factor;
    // A zero point value is refused, whether it was typed or kept from the file.
    if (q1 == 0.0) {
        Refuse("Kuorma-arvoa ei ole annettu", &ComboBox5);
        return false;
    }
    // An empty Shown record never matches, so the spacing is always parsed; its rule gets the rest
    // of the member, 5000 for L 6000 and x1 1000.
    if (row_ < 0 && KopioiPisteKuormatCheck.Checked() &&
        !ReadNumber(ComboBox6, Shown{}, "Kopioinnin jako [mm]", CopySpacingRule(L - x1), &spacing, &spacingSame)) {
        return false;
    }
    // A point load always has placement 1; an untouched position of a stored row keeps its exact
    // stored value.
    edit::LoadInput load{.name = name, .loadCase = case_, .type = KuormaVektori::kPoint, .direction = code,
                         .placement = 1, .q1 = q1, .x1 = row_ >= 0 && x1Same ? storedX1_ : x1};
    if (row_ < 0) load.copySpacing = spacing;
    // The result of StoreLoad decides, through ShowEditOutcome, whether the dialog closes; a
    // refusal puts the focus on the position field.
    return ShowEditOutcome(edit::StoreLoad(*doc_, row_, load), platform::MessageIcon::Question, kError, &ComboBox4);
}

bool TKuormatFRM::StoreDistributed(const std::string& name) {
    const PageControls p = Page();
    const double L = doc_->structure.length;
    const int code = DirectionCode();
    const bool moment = std::abs(code) > 3;
    const double factor = Factor(moment);
    // Placement 1, along the member, is used for local directions and for a hidden list.
    int placement = 1;
    if (moment) {
        // A stored moment keeps its placement; the lists offer none for it.
        placement = row_ >= 0 && code == storedDirection_ ? storedPlacement_ : 1;
    } else if (p.placement->Visible()) {
        const int index = p.placement->ItemIndex();
        if (index < 0) {
            Refuse(p.placementLabel->Caption(), p.placement);
            return false;
        }
        // The projection entry stores 3 for global X and 2 for global Y; FormShow reads these back
        // as index 1.
        if (code == 1 && index > 0) placement = 3;
        else if (code == 2 && index > 0) placement = 2;
    }
    double x1 = 0, x2 = 0;
    bool x1Same = false, x2Same = false;
    // A failed x1 leaves both positions at 0 and a failed x2 its own, so the length check below
    // adds its box after the position's.
    bool ok = ReadNumber(*p.x1, x1_, p.x1Label->Caption(), PositionRule(L), &x1, &x1Same);
    if (!ok) x1 = 0;
    if (ok) {
        ok = ReadNumber(*p.x2, x2_, p.x2Label->Caption(), PositionRule(L), &x2, &x2Same);
        if (!ok) x2 = 0;
    }
    bool swapped = false;
    // The ends are swapped when typed in reverse, so 4000 and 1000 become 1000..4000.
    if (x2 < x1) {
        std::swap(x1, x2);
        swapped = true;
    }
    if (x2 - x1 < kMinLoadLength) {
        Refuse("Kuorma liian lyhyt!", p.x1);
        return false;
    }
    if (!ok) return false;
    double v1 = 0, v2 = 0;
    bool q1Same = false, q2Same = false;
    // The value's rule knows what the project file keeps: a surface load takes 2 decimals in kN/m2.
    const ValueRule& loadValue = LoadValueRule(kind_, moment);
    if (!ReadNumber(*p.q1, q1_, p.q1Label->Caption(), loadValue, &v1, &q1Same)) return false;
    if (!ReadNumber(*p.q2, q2_, p.q2Label->Caption(), loadValue, &v2, &q2Same)) return false;
    // Unchanged fields of an unchanged type are stored back exactly (a stored "to the end" too).
    const bool sameClass = row_ >= 0 && (std::abs(storedDirection_) > 3) == moment;
    const double q1 = q1Same && sameClass ? storedQ1_ : v1 * factor;
    const double q2 = q2Same && sameClass ? storedQ2_ : v2 * factor;
    // Only both values being zero is refused; one end may be zero.
    if (q1 == 0.0 && q2 == 0.0) {
        Refuse("Kuorma-arvoja ei ole annettu!", p.q1);
        return false;
    }
    // After a swap the stored ends would land on the wrong sides, so the typed values are kept.
    if (row_ >= 0 && !swapped) {
        if (x1Same) x1 = storedX1_;
        if (x2Same) x2 = storedX2_;
    }
    const edit::LoadInput load{.name = name, .loadCase = case_, .type = kind_, .direction = code,
                               .placement = placement, .q1 = q1, .q2 = q2, .x1 = x1, .x2 = x2};
    return ShowEditOutcome(edit::StoreLoad(*doc_, row_, load), platform::MessageIcon::Question, kError, p.x1);
}

void TKuormatFRM::CANCELbuttonClick() { SetModalResult(platform::mrCancel); }

// The help topic is 331, 332 or 333 by the page's kind.
void TKuormatFRM::HELPbuttonClick() { HirvelaHelp(330 + kind_); }

void TKuormatFRM::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
