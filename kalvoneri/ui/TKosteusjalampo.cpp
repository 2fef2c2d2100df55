/*
 * Runs a modal dialog that edits one period's name, duration and indoor and outdoor temperatures
 * in place in the caller's buffer and string. The constructor stacks four label-and-edit rows and
 * binds the handlers. FormShow fills the captions from the vocabulary and the fields from the
 * buffer. okBTNClick validates and writes back only when every check passes. Cancel, or any close
 * without OK, puts the cancel marker into the name, and the form frees itself.
 */
#include "kalvoneri/ui/TKosteusjalampo.h"

TKosteusjalampo::TKosteusjalampo(platform::Form* owner, int editable, double* buffer, std::string* name,
                                 KaikkiData* data)
    : Form(owner), editable_(editable), buffer_(buffer), name_(name), data_(data) {
    SetCaption("Lämpötila ja kosteus");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    SetClientSize(380, 190);

    const int labelX = 12, editX = 200, rowH = 32;
    int y = 14;
    // Rows go top to bottom as name, duration, indoor, outdoor, each 32 px apart; only the name
    // edit is wider.
    for (auto [label, edit] : {std::pair{&Label1, &Edit1}, std::pair{&Label6, &Edit6},
                               std::pair{&Label3, &Edit3}, std::pair{&Label2, &Edit2}}) {
        label->SetBounds(labelX, y + 3, editX - labelX - 8, 20);
        edit->SetBounds(editX, y, edit == &Edit1 ? 168 : 100, 24);
        edit->SetMaxLength(10);
        y += rowH;
    }
    // Buttons sit right-aligned in 96 px slots, so Peruuta lands at x=188 and OK at x=284.
    Peruuta.SetBounds(380 - 2 * 96, y + 8, 88, 28);
    okBTN.SetBounds(380 - 96, y + 8, 84, 28);
    okBTN.SetDefault(true);
    Peruuta.SetCancel(true);

    nameField_ = NameField(Edit1, valuerule::kPeriodName, valuerule::kTypedPeriodName);
    // What is typed keeps the dialog's ranges; a stored value outside them is kept while its field
    // is not changed.
    fields_ = {EditField(Edit6, Label6, valuerule::kTypedPeriodLength), EditField(Edit3, Label3, valuerule::kTypedIndoorTemperature),
               EditField(Edit2, Label2, valuerule::kTypedOutdoorTemperature)};

    okBTN.OnClick = [this] { okBTNClick(); };
    Peruuta.OnClick = [this] { PeruutaClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
}

void TKosteusjalampo::FormShow() {
    const KieliSanasto& v = data_->vocabulary;
    SetCaption(v.Text(221, 1));
    SetCaption(v.Text(221, 11));
    Label1.SetCaption(v.Text(221, 2));
    Label2.SetCaption(v.Text(221, 3));
    Label3.SetCaption(v.Text(221, 4));
    Label6.SetCaption(v.Text(221, 5));
    Peruuta.SetCaption(v.Text(221, 6));
    okBTN.SetCaption(v.Text(221, 7));

    nameField_.Show(*name_);
    ShowNumber(fields_[0], buffer_[0]);
    ShowNumber(fields_[1], buffer_[1]);
    ShowNumber(fields_[2], buffer_[2]);
    // With editable_ 0 the name and duration stay visible but disabled, so focus starts on the
    // indoor temperature.
    const bool editable = editable_ != 0;
    for (platform::Control* c : {static_cast<platform::Control*>(&Label1), static_cast<platform::Control*>(&Edit1),
                                 static_cast<platform::Control*>(&Label6), static_cast<platform::Control*>(&Edit6)})
        c->SetEnabled(editable);
    (editable ? Edit1 : Edit3).SetFocus();
}

void TKosteusjalampo::okBTNClick() {
    const KieliSanasto& v = data_->vocabulary;
    // A fixed name is the caller's own; only a name the user can edit is checked.
    const std::string name = editable_ != 0 ? nameField_.Name() : *name_;
    // A refused name returns before anything is written, leaving the dialog open.
    if (editable_ != 0 && !CheckName(v, Edit1, nameField_.Rule(), name, v.Text(31, 12), v.Text(21, 2))) return;
    double values[3];
    // A refused number also returns early, so the buffer stays untouched until every field reads.
    if (!ReadNumbers(v, fields_, values)) return;
    // A fixed duration returns the field's stored value, not the one read back from its text.
    buffer_[0] = editable_ != 0 ? values[0] : fields_[0].stored;
    buffer_[1] = values[1];
    buffer_[2] = values[2];
    *name_ = name;
    SetModalResult(platform::mrOk);
}

void TKosteusjalampo::PeruutaClick() {
    *name_ = CancelMarker(data_->vocabulary);
    SetModalResult(platform::mrCancel);
}

void TKosteusjalampo::FormClose(platform::CloseAction& action) {
    // Closed by the close box: the caller sees the cancel marker, as after Peruuta.
    if (ModalResult() != platform::mrOk) *name_ = CancelMarker(data_->vocabulary);
    action = platform::CloseAction::Free;
}
