/*
 * Edits the structure's outside and inside surface resistances, angle, area, delta U with its
 * explanation, and which side comes first. FormShow copies the values into the edits and remembers
 * each stored value with the text it was shown as. OK (Button2Click) reads every field back,
 * checks it against its rule and passes all of them to StoreSurfaceSettings in a single call. The
 * first field that fails is pointed out and the dialog stays open. Cancel closes without storing,
 * and the form frees itself on close.
 */
#include "vaskila/ui/TPintavastuksetFRM.h"

#include "common/TextRoutines.h"
#include "vaskila/model/Edits.h"
#include "vaskila/model/FieldTables.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/ValueRules.h"
#include "vaskila/ui/DialogChecks.h"
#include "vaskila/ui/ManualHelp.h"


TPintavastuksetFRM::TPintavastuksetFRM(platform::Form* owner, int field, KAIKKI_data* data)
    : Form(owner), data_(data), field_(field) {
    SetCaption("Pintavastuksien ja kulman syöttö");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    SetClientSize(386, 306);
    GroupBox1.SetBounds(8, 2, 370, 74);
    Label1.SetBounds(10, 22, 250, 20);
    Edit1.SetBounds(268, 20, 90, 23);
    Label2.SetBounds(10, 48, 250, 20);
    Edit2.SetBounds(268, 46, 90, 23);
    GroupBox2.SetBounds(8, 76, 370, 74);
    Label11.SetBounds(10, 22, 250, 20);
    Edit11.SetBounds(268, 20, 90, 23);
    Label12.SetBounds(10, 48, 60, 20);
    Edit12.SetBounds(72, 46, 286, 23);
    GroupBox3.SetBounds(8, 150, 370, 120);
    Label3.SetBounds(10, 22, 250, 20);
    Edit3.SetBounds(268, 20, 90, 23);
    Label4.SetBounds(10, 48, 250, 20);
    Edit4.SetBounds(268, 46, 90, 23);
    RadioButton1.SetBounds(10, 72, 350, 22);
    RadioButton2.SetBounds(10, 94, 350, 22);
    RadioButton1.SetChecked(true);
    Button1.SetBounds(116, 275, 84, 27);
    Button3.SetBounds(8, 275, 84, 27);
    Button2.SetBounds(294, 275, 84, 27);
    // Enter presses OK and Escape presses cancel.
    Button2.SetDefault(true);
    Button1.SetCancel(true);
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
}

void TPintavastuksetFRM::ApplyTexts() {
    const KieliSanasto& v = *data_->vocabulary;
    // Without section 1301 in the vocabulary, the built-in Finnish captions stay.
    if (!v.HasSection(1301)) return;
    SetCaption(v.Text(1301, 1));
    Label1.SetCaption(v.Text(1301, 2));
    Label2.SetCaption(v.Text(1301, 3));
    Label3.SetCaption(v.Text(1301, 4));
    Label4.SetCaption(v.Text(1301, 5));
    RadioButton1.SetCaption(v.Text(1301, 6));
    RadioButton2.SetCaption(v.Text(1301, 7));
    Button1.SetCaption(v.Text(1301, 8));
    Button2.SetCaption(v.Text(1301, 9));
    Button3.SetCaption(v.Text(1301, 10));
    GroupBox1.SetCaption(v.Text(1301, 11));
    GroupBox2.SetCaption(v.Text(1301, 12));
    GroupBox3.SetCaption(v.Text(1301, 13));
    Label11.SetCaption(v.Text(1301, 14));
    Label12.SetCaption(v.Text(1301, 15));
}

void TPintavastuksetFRM::FormShow() {
    ApplyTexts();
    const TKerrosVektori& s = *data_->structure;
    const double values[5] = {s.rse, s.rsi, s.angle, s.area, s.deltaU};
    platform::Edit* edits[5] = {&Edit1, &Edit2, &Edit3, &Edit4, &Edit11};
    for (int i = 0; i < 5; ++i) {
        // stored_ and shown_ go together: Button2Click compares an edit's text with shown_ to
        // decide whether to take stored_ unrounded.
        stored_[i] = values[i];
        shown_[i] = FormatQuantity(values[i], 3);
        edits[i]->SetText(shown_[i]);
    }
    // "?" is what the readers leave for an explanation nobody gave: the field stands empty.
    shownExplanation_ = s.deltaUExplanation == "?" ? std::string() : s.deltaUExplanation;
    Edit12.SetText(shownExplanation_);
    if (s.insideFlag != 0) {
        RadioButton1.SetChecked(true);
    } else {
        RadioButton2.SetChecked(true);
    }
    // A field of 1 to 5 focuses Edit1, Edit2, Edit3, Edit4 or Edit11 in that order, so 5 lands on
    // delta U. Any other value leaves the focus where the form puts it.
    if (field_ >= 1 && field_ <= 5) edits[field_ - 1]->SetFocus();
}

void TPintavastuksetFRM::Button2Click() {
    const std::string caption = data_->vocabulary->Text(1104, 1);
    struct Field {
        platform::Edit* edit;
        platform::Label* label;
        const ValueRule& rule;
    };
    const Field fields[5] = {{&Edit1, &Label1, vaskila::kOutsideSurfaceResistance},
                             {&Edit2, &Label2, vaskila::kInsideSurfaceResistance},
                             {&Edit3, &Label3, vaskila::kAngle},
                             {&Edit4, &Label4, vaskila::kArea},
                             {&Edit11, &Label11, vaskila::kDeltaU}};
    double values[5];
    // Fields are read in order, and a refusal returns before the explanation is looked at, so
    // nothing is stored until all five numbers read.
    for (int i = 0; i < 5; ++i) {
        const std::string text = fields[i].edit->Text();
        // A value left as shown keeps what is stored, not its rounded display, also where the
        // project brought one beyond the range that the dialog takes as typed.
        if (!ReadKeptNumber(text, shown_[i], stored_[i], fields[i].rule, values[i])) {
            // The refusal names the typed rule, because only a typed value is held to it.
            RefuseNumberField(*fields[i].label, *fields[i].edit, caption, vaskila::TypedValueRule(fields[i].rule));
            return;
        }
    }
    TKerrosVektori& s = *data_->structure;
    // An explanation left as shown keeps the stored one, whatever the file brought (a tab too);
    // left empty, the unknown one stays as it was. Only a typed text is held to the typed rule.
    const std::string typed = Edit12.Text();
    const bool unchanged = typed == shownExplanation_;
    // Stored "?" shows as empty, and an edit left empty keeps "?". If the stored text is "abc" and
    // the user clears it, the empty text differs from what was shown, so "" is taken and checked
    // against the typed rule.
    const std::string explanation =
        unchanged || (typed.empty() && s.deltaUExplanation == "?") ? s.deltaUExplanation : typed;
    if (std::string why = unchanged ? std::string() : TypedTextProblem(vaskila::kDeltaUExplanation, explanation);
        !why.empty()) {
        RefuseField(Label12, Edit12, caption, why);
        return;
    }
    const vaskila::SurfaceSettings settings{.rse = values[0], .rsi = values[1], .angle = values[2], .area = values[3],
                                           .deltaU = values[4], .explanation = explanation,
                                           .insideFlag = InsideFlag(s.insideFlag)};
    // A refusal from the model keeps the dialog open with the user's entries intact.
    if (!ShowIfRefused(vaskila::StoreSurfaceSettings(s, settings), caption)) return;
    SetModalResult(platform::mrOk);
}

// The side chosen: the stored flag while its side is left as it was (a file may hold any value but
// 0 for the outside first), else 1 or 0.
int TPintavastuksetFRM::InsideFlag(int stored) const {
    const bool outsideFirst = RadioButton1.Checked();
    // Stored 2 with outside-first still checked gives back 2; checking the other button gives 0,
    // and switching back from a stored 0 gives 1.
    if (outsideFirst == (stored != 0)) return stored;
    return outsideFirst ? 1 : 0;
}

void TPintavastuksetFRM::Button1Click() { SetModalResult(platform::mrCancel); }

void TPintavastuksetFRM::Button3Click() { OpenManualAt(*data_, 1, 122); }

// Free releases the form when it closes, so the caller does not delete it.
void TPintavastuksetFRM::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
