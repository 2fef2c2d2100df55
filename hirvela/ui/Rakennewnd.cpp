/*
 * Runs the structure dialog for a member, a support or a hinge. The constructor lays out the
 * fields of all three tabs and wires the events. FormShow hides every tab but the chosen one,
 * fills the drop-down lists and shows the document's values, or defaults for a new row, recording
 * each shown number in a Shown so an untouched field gives back the exact stored value. OK
 * dispatches to StoreMember, StoreSupport or StoreHinge. These read the fields in order, stop at
 * the first refusal with a message and the focus, then pass the values to the matching edit::
 * function; mrOk is set only when that store succeeds.
 */
#include "hirvela/ui/Rakennewnd.h"

#include "common/NameRules.h"
#include "common/TextRoutines.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/ModelEdits.h"
#include "hirvela/analysis/ModelRules.h"
#include "hirvela/analysis/ProjectFields.h"
#include "hirvela/ui/HirvelaHelp.h"
#include "hirvela/ui/Piirtofunktiot.h"
#include "hirvela/ui/TextFormat.h"
#include "platform/core/Paths.h"
#include "platform/services/Services.h"

#include <cmath>
#include <cstdio>
#include <initializer_list>

namespace {

// Support types of the type list, in the order of kSupportCodes.
constexpr const char* kSupportTypes[4] = {"Niveltuki (X,Y,Z)", "Liukutuki X (Y,Z)", "Liukutuki Y (X,Z)",
                                          "Jäykkä tuki (X,Y,Z,RX,RY,RZ)"};

// Returns the list index of a support code, or −1 for a code not in kSupportCodes.
int TypeIndex(int code) {
    for (int i = 0; i < 4; ++i) {
        if (kSupportCodes[i] == code) return i;
    }
    return -1;
}

// The first candidate with no row of the kind within 10 mm; the last one when all are taken.
double FirstFree(const RakenneVektori& st, int kind, std::initializer_list<double> candidates) {
    // A candidate counts as free when RowNear finds no row of the kind near it. Example: for L =
    // 4000 with supports at 0 and 4000, the result is 2000.
    for (double c : candidates) {
        if (RowNear(st, kind, c, -1) < 0) return c;
    }
    // When every candidate is taken the last one is used, which is 3L/4 for a support.
    return *(candidates.end() - 1);
}

// The 21 positions 0, 0.05 L, ..., L.
void FillPositions(platform::ComboBox& box, double L) {
    box.Items().Clear();
    // For L = 4000 the list is 0, 200, 400, ..., 4000.
    for (int i = 0; i <= 20; ++i) box.Items().Add(FormatText("%.0f", i * 0.05 * L));
}

std::string NameOf(const RakenneVektori& st, int row) {
    const char* name = st.GetText(row, 0);
    // A row without a text gives an empty name.
    return name ? name : "";
}

}  // namespace

TRakenneFRM::TRakenneFRM(platform::Form* owner, int row, int tab, HIRVELA_data* doc)
    : Form(owner), doc_(doc), row_(row), tab_(tab) {
    SetCaption("Rakennetietojen syöttö");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    SetClientSize(620, 340);
    PageControl1.SetBounds(8, 8, 360, 284);
    const int lx = 12, fx = 12, fw = 320;
    // Each field goes 18 px below its label, at the same x and width.
    auto place = [&](platform::Label& l, platform::Control& field, int y) {
        l.SetBounds(lx, y, fw, 18);
        field.SetBounds(fx, y + 18, fw, 24);
    };
    place(Label1, Edit1, 8);
    place(Label2, ComboBox2, 52);
    place(Label3, ComboBox3, 96);
    place(Label5, ComboBox5, 140);
    CheckBox1.SetBounds(lx, 184, fw, 20);
    // The ridge field starts at the same y (140) as the collecting width; CheckBox1Click moves it.
    place(Label4, ComboBox4, 140);
    place(Label11, Edit11, 8);
    place(Label12, ComboBox12, 52);
    place(Label13, ComboBox13, 96);
    place(Label21, Edit21, 8);
    place(Label22, ComboBox22, 52);
    OKbutton.SetBounds(8, 304, 90, 28);
    CANCELbutton.SetBounds(106, 304, 90, 28);
    CANCELbutton.SetCancel(true);
    HELPbutton.SetBounds(278, 304, 90, 28);
    KuvaPanel.SetBounds(380, 8, 232, 324);
    KuvaPanel.SetColor(0xFFFFFF);
    KuvaPanel.SetBevel(platform::Bevel::Lowered);
    RakenneKuva.SetBounds(4, 4, 224, 316);
    RakenneKuva.SetCenter(true);
    for (const char* type : kSupportTypes) ComboBox12.Items().Add(type);

    OKbutton.OnClick = [this] { OKbuttonClick(); };
    OKbutton.SetDefault(true);
    CANCELbutton.OnClick = [this] { CANCELbuttonClick(); };
    HELPbutton.OnClick = [this] { HELPbuttonClick(); };
    CheckBox1.OnClick = [this] { CheckBox1Click(); };
    ComboBox12.OnChange = [this] { ComboBox12Change(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
}

void TRakenneFRM::ShowNumber(platform::ComboBox& box, const char* format, double value, Shown& shown) {
    shown.text = FormatText(format, value);
    shown.value = value;
    box.SetText(shown.text);
}

void TRakenneFRM::FormShow() {
    if (!doc_) return;
    RakenneVektori& st = doc_->structure;
    const double L = st.length;
    if (tab_ >= 1 && tab_ <= 3) {
        // Only the chosen tab shows its tab; a tab outside 1..3 leaves every sheet as built.
        for (int i = 0; i < PageControl1.PageCount(); ++i) PageControl1.Page(i)->SetTabVisible(i == tab_ - 1);
        PageControl1.SetActivePageIndex(tab_ - 1);
    }
    if (tab_ == 1) {
        ComboBox2.Items().Clear();
        for (int i = 1; i <= 20; ++i) ComboBox2.Items().Add(FormatText("%.0f", 500.0 * i));
        ComboBox3.Items().Clear();
        for (int i = 0; i <= 18; ++i) ComboBox3.Items().Add(FormatText("%.0f", 5.0 * i));
        ComboBox5.Items().Clear();
        for (int i = 1; i <= 12; ++i) ComboBox5.Items().Add(FormatText("%.0f", 100.0 * i));
        Edit1.SetText(FieldText(st.name));
        ShowNumber(ComboBox2, "%.2f", L, length_);
        ShowNumber(ComboBox3, "%.2f", st.angle, angle_);
        CheckBox1.SetChecked(st.ridge >= 0.0);
        // CheckBox1Click writes 0.0 into the ridge field, so the stored ridge is shown after the
        // call to replace it.
        CheckBox1Click();
        if (st.ridge >= 0.0) ShowNumber(ComboBox4, "%.2f", st.ridge, ridge_);
        // The collecting width is shown only when the stored width is positive; StoreMember reads
        // it only while it is visible.
        const bool width = st.loadWidth > 0.0;
        ComboBox5.SetVisible(width);
        Label5.SetVisible(width);
        if (width) ShowNumber(ComboBox5, "%.2f", st.loadWidth, width_);
        CheckBox1.SetVisible(false);
        SetCaption("Palkin/pilarin tietojen muuttaminen");
    } else if (tab_ == 2) {
        FillPositions(ComboBox13, L);
        double x = 0.0;
        if (row_ < 0) {
            Edit11.SetText("");
            ComboBox12.SetItemIndex(0);
            // The ends are tried first, then the middle, then the quarters.
            x = FirstFree(st, RakenneVektori::kSupport, {0.0, L, L / 2, L / 4, 3 * L / 4});
            SetCaption("Uuden tuen määrittely");
        } else {
            Edit11.SetText(FieldText(NameOf(st, row_)));
            // A code none of the four (a hand-edited file) leaves the type unchosen.
            ComboBox12.SetItemIndex(TypeIndex(st.GetInt(row_, 1)));
            x = st.GetDouble(row_, 0);
            SetCaption("Olemassaolevan tuen muuttaminen");
        }
        // Support and hinge positions show one decimal, while the member's numbers show two.
        ShowNumber(ComboBox13, "%.1f", x, supportX_);
    } else if (tab_ == 3) {
        FillPositions(ComboBox22, L);
        double x = 0.0;
        if (row_ < 0) {
            Edit21.SetText("");
            x = FirstFree(st, RakenneVektori::kHinge, {L / 2, L / 4, 3 * L / 4});
            SetCaption("Uuden nivelen määrittely");
        } else {
            Edit21.SetText(FieldText(NameOf(st, row_)));
            x = st.GetDouble(row_, 0);
            SetCaption("Olemassaolevan nivelen muuttaminen");
        }
        ShowNumber(ComboBox22, "%.1f", x, hingeX_);
    }
    ShowGuidePicture();
}

void TRakenneFRM::CheckBox1Click() {
    const bool on = CheckBox1.Checked();
    ComboBox4.SetVisible(on);
    Label4.SetVisible(on);
    if (on) {
        ComboBox4.SetText("0.0");
        // Keeps ridge_ equal to the text just set, so an untouched field reads back exactly 0.0.
        ridge_ = {"0.0", 0.0};
    }
    // The ridge field takes the collecting width's place when both are shown.
    const int y = on && ComboBox5.Visible() ? 184 : 140;
    Label4.SetBounds(12, y, 320, 18);
    ComboBox4.SetBounds(12, y + 18, 320, 24);
}

void TRakenneFRM::ComboBox12Change() { ShowGuidePicture(); }

int TRakenneFRM::GuidePictureNumber() const {
    if (tab_ == 2) return ComboBox12.ItemIndex() + 1;  // 0 when no type is chosen
    if (tab_ == 3) return 5;
    return 0;
}

std::string TRakenneFRM::GuidePicturePath(const HIRVELA_data& doc, int number) {
    const std::string& program = doc.programPath;
    if (program.find_first_of("\\/") == std::string::npos) return "";
    char name[32];
    // Builds the same name as GuidePictureFile, such as "Rakenneohje2.bmp" for number 2.
    std::snprintf(name, sizeof name, "Rakenneohje%d.bmp", number);
    return platform::JoinPath(platform::FolderOf(program), name);
}

void TRakenneFRM::ShowGuidePicture() {
    // Without a document the path is empty.
    const std::string path = doc_ ? GuidePicturePath(*doc_, GuidePictureNumber()) : "";
    ShowInstalledPicture(RakenneKuva, path, toldPictures_);
}

void TRakenneFRM::Refuse(const std::string& text, platform::MessageIcon icon, platform::Control* focus) {
    // The box has kError as its title and a single OK button; the caller chooses the icon.
    platform::Services().Messages().Show(text, kError, platform::MessageButtons::Ok, icon);
    if (focus) focus->SetFocus();
}

bool TRakenneFRM::ReadNumber(platform::ComboBox& box, const Shown& shown, const platform::Label& label, double lo,
                             double hi, double* value) {
    std::string text = box.Text();
    // An untouched, non-empty text returns the stored value unrounded when it lies in [lo, hi]: a
    // ridge of 1234.567 shown as "1234.57" reads back as 1234.567. Otherwise the text is parsed,
    // and a nonzero result refuses it.
    if (text == shown.text && !shown.text.empty() && shown.value >= lo && shown.value <= hi) {
        *value = shown.value;  // not written back rounded to what was shown
        return true;
    }
    if (ParseBoundedNumber(text, value, lo, hi) != 0) {
        Refuse(RefusedNumberText(label.Caption(), box.Text(), lo, hi), platform::MessageIcon::Question, &box);
        return false;
    }
    return true;
}

bool TRakenneFRM::ReadName(const platform::Edit& edit, const platform::Label& label, std::string* name) {
    *name = edit.Text();
    // An empty name is stored as one space.
    if (name->empty()) *name = " ";
    const std::string why = NameRefusal(label.Caption(), *name, kMaxNameLength);
    if (!why.empty()) {
        Refuse(why, platform::MessageIcon::Error, const_cast<platform::Edit*>(&edit));
        return false;
    }
    return true;
}

bool TRakenneFRM::ReadMemberName(std::string* name) {
    const std::string& stored = doc_->structure.name;
    *name = Edit1.Text();
    // A name the user left is kept as the file brought it, however long.
    if (*name == FieldText(stored)) {
        *name = stored;
        return true;
    }
    if (name->empty()) *name = " ";
    if (std::string why = fieldrule::kTypedMemberName.Problem(*name); !why.empty()) {
        std::string head = Label1.Caption();
        while (!head.empty() && (head.back() == ':' || head.back() == ' ')) head.pop_back();
        Refuse(head + ": " + why, platform::MessageIcon::Error, &Edit1);
        return false;
    }
    return true;
}

bool TRakenneFRM::ReadNumber(platform::ComboBox& box, const Shown& shown, const platform::Label& label,
                             const ValueRule& rule, double* value) {
    const std::string typed = box.Text();
    std::string text = typed;
    // Unlike the lo/hi overload, an untouched value is kept whenever it is finite, even outside
    // the rule's range.
    if (typed == shown.text && !shown.text.empty() && std::isfinite(shown.value)) {
        // Not written back rounded to what was shown, and a value a file brought from outside
        // what the dialog takes is kept while the user leaves it.
        *value = shown.value;
        return true;
    }
    // A typed value must parse within the rule's minimum and maximum and also pass rule.Accepts.
    if (ParseBoundedNumber(text, value, rule.minimum, rule.maximum) == 0 && rule.Accepts(*value)) return true;
    // The label as the dialog shows it, and what the rule takes: a value with too many decimals is
    // told as such.
    Refuse(RefusedNumberText(label.Caption(), typed, rule), platform::MessageIcon::Question, &box);
    return false;
}

void TRakenneFRM::OKbuttonClick() {
    if (!doc_) return;
    bool stored = false;
    if (tab_ == 2) stored = StoreSupport();
    else if (tab_ == 3) stored = StoreHinge();
    else stored = StoreMember();
    // mrNone keeps the dialog open after a refusal so the user can correct the field.
    SetModalResult(stored ? platform::mrOk : platform::mrNone);
}

bool TRakenneFRM::StoreMember() {
    edit::MemberInput member;
    if (!ReadMemberName(&member.name) ||
        !ReadNumber(ComboBox2, length_, Label2, valuerule::kLength, &member.length) ||
        !ReadNumber(ComboBox3, angle_, Label3, valuerule::kAngle, &member.angle)) {
        return false;
    }
    // The ridge is bounded by the length just read, not by the stored one.
    if (CheckBox1.Checked() && !ReadNumber(ComboBox4, ridge_, Label4, 0, member.length, &member.ridge)) return false;
    if (ComboBox5.Visible() && !ReadNumber(ComboBox5, width_, Label5, valuerule::kLoadWidth, &member.loadWidth))
        return false;
    auto& messages = platform::Services().Messages();
    auto ask = [&messages](const char* question) {
        return messages.Show(question, kNotice, platform::MessageButtons::YesNo, platform::MessageIcon::Question) ==
               platform::AnswerYes;
    };
    // Each question is asked only when the edit says it applies; the && skips the question
    // otherwise, and the answers go to the store.
    const bool move = edit::AsksToMoveEndSupport(*doc_, member.length) &&
                      ask("Haluatko että loppupään tukea siirretään myös ?");
    const bool extend = edit::AsksToExtendLoads(*doc_, member.length) &&
                        ask("Haluatko että koko rakenteen pituiset viiva-/pintakuormat pidennetään myös ?");
    return ShowEditOutcome(edit::StoreMember(*doc_, member, move, extend), platform::MessageIcon::Information, kError,
                           &ComboBox2);
}

bool TRakenneFRM::StoreSupport() {
    const double L = doc_->structure.length;
    std::string name;
    double x = 0;
    // Positions are checked against the currently stored member length.
    if (!ReadName(Edit11, Label11, &name) || !ReadNumber(ComboBox13, supportX_, Label13, PositionRule(L), &x)) return false;
    const int type = ComboBox12.ItemIndex();
    // −1, for no type chosen, is refused with the type label's caption as the message.
    if (type < 0 || type > 3) {
        Refuse(Label12.Caption(), platform::MessageIcon::Question, &ComboBox12);
        return false;
    }
    const EditOutcome outcome = edit::StoreSupport(*doc_, row_, name, kSupportCodes[type], x);
    // A rigid support refused away from the ends sends the focus to the type list, and any other
    // refusal sends it to the position.
    const bool typeRefused = !outcome.applied && outcome.message == edit::kRigidOnlyAtEnds;
    platform::Control* focus = typeRefused ? static_cast<platform::Control*>(&ComboBox12) : &ComboBox13;
    return ShowEditOutcome(outcome, platform::MessageIcon::Information, kError, focus);
}

bool TRakenneFRM::StoreHinge() {
    std::string name;
    double x = 0;
    if (!ReadName(Edit21, Label21, &name) ||
        !ReadNumber(ComboBox22, hingeX_, Label22, PositionRule(doc_->structure.length), &x))
        return false;
    return ShowEditOutcome(edit::StoreHinge(*doc_, row_, name, x), platform::MessageIcon::Information, kError,
                           &ComboBox22);
}

void TRakenneFRM::CANCELbuttonClick() { SetModalResult(platform::mrCancel); }

// Tabs 1 to 3 open help topics 321 to 323, and any other tab opens 321.
void TRakenneFRM::HELPbuttonClick() { HirvelaHelp(320 + (tab_ >= 1 && tab_ <= 3 ? tab_ : 1)); }

// Free makes the form delete itself once it closes.
void TRakenneFRM::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
