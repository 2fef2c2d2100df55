/*
 * Builds and runs the project texts dialog. The constructor lays out four captioned fields and
 * wires the buttons and form events. FormShow copies the document's four project texts into the
 * fields. OK hands the texts to edit::StoreProjectTexts and sets mrOk only when StoreTexts returns
 * true. Edit1, Edit2, Edit3 and Memo1 line up with indexes 0 to 3 of doc_->projectTexts and of
 * edit::kProjectTextNames, so an index the edit reports also picks the matching field.
 */
#include "hirvela/ui/Projektitiedotwnd.h"

#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/ModelEdits.h"
#include "hirvela/ui/HirvelaHelp.h"
#include "hirvela/ui/TextFormat.h"

TProjektiTiedotFRM::TProjektiTiedotFRM(platform::Form* owner, HIRVELA_data* doc) : Form(owner), doc_(doc) {
    SetCaption("Projektitiedot");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    SetClientSize(460, 330);
    platform::Label* labels[4] = {&Label1, &Label2, &Label3, &Label4};
    // Label i takes name i of kProjectTextNames with a colon appended, which keeps each caption
    // beside the text it belongs to.
    for (int i = 0; i < 4; ++i) labels[i]->SetCaption(std::string(edit::kProjectTextNames[i]) + ":");
    Label1.SetBounds(8, 8, 440, 18);
    Edit1.SetBounds(8, 26, 444, 24);
    Label2.SetBounds(8, 56, 440, 18);
    Edit2.SetBounds(8, 74, 444, 24);
    Label3.SetBounds(8, 104, 440, 18);
    Edit3.SetBounds(8, 122, 444, 24);
    Label4.SetBounds(8, 152, 440, 18);
    Memo1.SetBounds(8, 170, 444, 112);
    Memo1.SetScrollBars(true, false);
    OKbutton.SetBounds(8, 294, 90, 28);
    CANCELbutton.SetBounds(106, 294, 90, 28);
    CANCELbutton.SetCancel(true);
    HELPbutton.SetBounds(362, 294, 90, 28);
    OKbutton.OnClick = [this] { OKbuttonClick(); };
    CANCELbutton.OnClick = [this] { CANCELbuttonClick(); };
    HELPbutton.OnClick = [this] { HELPbuttonClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
}

void TProjektiTiedotFRM::FormShow() {
    // Without a document the fields stay as the constructor left them.
    if (!doc_) return;
    Edit1.SetText(FieldText(doc_->projectTexts[0]));
    Edit2.SetText(FieldText(doc_->projectTexts[1]));
    Edit3.SetText(FieldText(doc_->projectTexts[2]));
    Memo1.SetText(FieldText(doc_->projectTexts[3]));
}

bool TProjektiTiedotFRM::StoreTexts() {
    // With no document nothing is stored and OK still closes the dialog.
    if (!doc_) return true;
    platform::Control* fields[4] = {&Edit1, &Edit2, &Edit3, &Memo1};
    int refused = 0;
    const EditOutcome done =
        edit::StoreProjectTexts(*doc_, {Edit1.Text(), Edit2.Text(), Edit3.Text(), Memo1.Text()}, &refused);
    // refused starts at 0 and is set by the edit, so fields[refused] is the field of the refused
    // text; it is passed on as the control to focus.
    return ShowEditOutcome(done, platform::MessageIcon::Error, kError, fields[refused]);
}

void TProjektiTiedotFRM::OKbuttonClick() {
    if (StoreTexts()) SetModalResult(platform::mrOk);
}

void TProjektiTiedotFRM::CANCELbuttonClick() { SetModalResult(platform::mrCancel); }

// Free makes the form delete itself once it closes, so the caller must not use the pointer after
// ShowModal.
void TProjektiTiedotFRM::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }

void TProjektiTiedotFRM::HELPbuttonClick() { HirvelaHelp(324); }
