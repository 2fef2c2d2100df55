/*
 * Edits one radiation period row in a modal form. The constructor binds the duration edit and nine
 * orientation edits to value rules and lays them out. FormShow fills them from the caller's name
 * and buffer, and okBTNClick reads them back. The name and buffer are shared with the caller by
 * pointer: OK writes both, while Cancel or any close without OK puts the cancel marker in the
 * name.
 */
#include "kalvoneri/ui/TSateily1DLG.h"

TSateily1DLG::TSateily1DLG(platform::Form* owner, SateilyVektori* radiation, int editable, double* buffer,
                           std::string* name, KaikkiData* data)
    : Form(owner), radiation_(radiation), editable_(editable), buffer_(buffer), name_(name), data_(data) {
    SetCaption("Säteilytietojen muutos");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);

    platform::Label* labels[] = {&Label3, &Label4, &Label5, &Label6, &Label7, &Label8, &Label9, &Label10, &Label11};
    platform::Edit* edits[] = {&Edit3, &Edit4, &Edit5, &Edit6, &Edit7, &Edit8, &Edit9, &Edit10, &Edit11};
    const double factor = RadiationFactor(*data);
    // What is typed keeps the dialog's ranges; a stored value outside them is kept while its field
    // is not changed.
    fields_[0] = EditField(Edit2, Label2, valuerule::kTypedPeriodLength);
    // fields_ stays in column order, so index k is orientation column k. The rows below are laid
    // out in kOrientationOrder, so fields are checked in a different order from the one on screen.
    for (int k = 1; k <= 9; ++k) fields_[k] = EditField(*edits[k - 1], *labels[k - 1], RadiationRule(factor));

    const int labelX = 12, editX = 210, rowH = 30, width = 360;
    int y = 12;
    auto place = [&](platform::Label& label, platform::Edit& edit, int editWidth) {
        label.SetBounds(labelX, y + 3, editX - labelX - 8, 20);
        edit.SetBounds(editX, y, editWidth, 24);
        y += rowH;
    };
    place(Label1, Edit1, width - editX - 12);
    place(Label2, Edit2, 100);
    y += 6;
    for (int column : kOrientationOrder) place(*labels[column - 1], *edits[column - 1], 100);
    nameField_ = NameField(Edit1, valuerule::kRadiationPeriodName, valuerule::kTypedRadiationPeriodName);
    for (platform::Edit* e : edits) e->SetMaxLength(10);
    Edit2.SetMaxLength(10);
    Peruuta.SetBounds(width - 2 * 96, y + 8, 88, 28);
    okBTN.SetBounds(width - 96, y + 8, 84, 28);
    okBTN.SetDefault(true);
    Peruuta.SetCancel(true);
    SetClientSize(width, y + 48);

    okBTN.OnClick = [this] { okBTNClick(); };
    Peruuta.OnClick = [this] { PeruutaClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
}

void TSateily1DLG::FormShow() {
    const KieliSanasto& v = data_->vocabulary;
    SetCaption(v.Text(321, 1));
    Label1.SetCaption(v.Text(321, 2));
    Label2.SetCaption(v.Text(321, 3));
    Peruuta.SetCaption(v.Text(321, 4));
    okBTN.SetCaption(v.Text(321, 5));
    const std::string unit = "[" + RadiationUnit(*data_) + "]";
    for (int k = 1; k <= 9; ++k)
        fields_[k].label->SetCaption(radiation_->orientationNames[k - 1] + " " + unit + ":");

    nameField_.Show(*name_);
    for (int k = 0; k <= 9; ++k) ShowNumber(fields_[k], buffer_[k]);
    const bool editable = editable_ != 0;
    Label1.SetEnabled(editable);
    Edit1.SetEnabled(editable);
    Label2.SetEnabled(editable);
    Edit2.SetEnabled(editable);
    (editable ? Edit1 : Edit3).SetFocus();
}

void TSateily1DLG::okBTNClick() {
    const KieliSanasto& v = data_->vocabulary;
    // A fixed name is the caller's own; only a name the user can edit is checked.
    const std::string name = editable_ != 0 ? nameField_.Name() : *name_;
    if (editable_ != 0 && !CheckName(v, Edit1, nameField_.Rule(), name, v.Text(322, 1), v.Text(21, 2))) return;
    double values[10];
    if (!ReadNumbers(v, fields_, values)) return;
    // The disabled duration goes back as the value it was shown with, not as one parsed from its
    // text.
    if (editable_ == 0) values[0] = fields_[0].stored;
    // The buffer and name are written only after every check passes, so a refused entry leaves the
    // caller's values untouched.
    for (int k = 0; k < 10; ++k) buffer_[k] = values[k];
    *name_ = name;
    SetModalResult(platform::mrOk);
}

void TSateily1DLG::PeruutaClick() {
    *name_ = CancelMarker(data_->vocabulary);
    SetModalResult(platform::mrCancel);
}

void TSateily1DLG::FormClose(platform::CloseAction& action) {
    // A close by the window's close box arrives here without an OK result, so the caller still
    // finds the cancel marker. After OK the name stays as okBTNClick set it.
    if (ModalResult() != platform::mrOk) *name_ = CancelMarker(data_->vocabulary);
    action = platform::CloseAction::Free;
}
