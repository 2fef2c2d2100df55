/*
 * Collects the print choice through one modal pass. The constructor lays out the controls and
 * wires their handlers. FormShow fills the combo box with the case names. The radio buttons set
 * kind_ and enable or disable the case list. OK turns kind_ and the combo index into the caller's
 * int. FormClose then overwrites that int with -1 unless OK set accepted_.
 */
#include "vaskila/ui/TTulValDlg.h"

#include "vaskila/model/KAIKKI_data.h"

#include <string>

TTulValDlg::TTulValDlg(platform::Form* owner, int* choice, KAIKKI_data* data)
    : Form(owner), data_(data), cases_(data->cases.get()), choice_(choice) {
    SetCaption("Mit\xE4 tulostetaan ?");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetBorderIcons(false);
    SetPosition(platform::FormPosition::Centered);
    SetClientSize(340, 176);
    RadioButton2.SetBounds(16, 12, 308, 22);
    RadioButton1.SetBounds(16, 40, 308, 22);
    Label1.SetBounds(36, 72, 288, 18);
    ComboBox1.SetBounds(36, 92, 288, 24);
    ComboBox1.SetDropDownCount(12);
    Button1.SetBounds(142, 136, 85, 27);
    Button2.SetBounds(239, 136, 85, 27);
    Button1.SetDefault(true);
    Button2.SetCancel(true);
    // kind_ already starts at 2, so this checked button and the enabled case list agree before any
    // click.
    RadioButton1.SetChecked(true);
    RadioButton1.OnClick = [this] { RadioButton1Click(); };
    RadioButton2.OnClick = [this] { RadioButton2Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
}

void TTulValDlg::ApplyTexts() {
    const KieliSanasto& v = *data_->vocabulary;
    // Without section 1401 the built-in Finnish captions stay.
    if (!v.HasSection(1401)) return;
    SetCaption(v.Text(1401, 1));
    RadioButton1.SetCaption(v.Text(1401, 2));
    RadioButton2.SetCaption(v.Text(1401, 3));
    Label1.SetCaption(v.Text(1401, 4));
    Button1.SetCaption(v.Text(1401, 5));
    Button2.SetCaption(v.Text(1401, 6));
}

void TTulValDlg::FormShow() {
    ApplyTexts();
    ComboBox1.Items().Clear();
    const int n = cases_->count;
    for (int i = 0; i < n; ++i) {
        std::string name;
        cases_->GetCase(i, &name, nullptr);
        ComboBox1.Items().Add(name);
    }
    // A current case that names no case (none yet, or left over from a shorter set) shows the first.
    const int current = cases_->currentCase;
    // For example, a current case of 5 with only 3 cases loaded selects item 0.
    ComboBox1.SetItemIndex(current >= 0 && current < n ? current : 0);
}

void TTulValDlg::RadioButton2Click() {
    // Energy covers every case, so the case list is disabled and its index is ignored on OK.
    kind_ = 1;
    Label1.SetEnabled(false);
    ComboBox1.SetEnabled(false);
}

void TTulValDlg::RadioButton1Click() {
    kind_ = 2;
    Label1.SetEnabled(true);
    ComboBox1.SetEnabled(true);
}

void TTulValDlg::Button1Click() {
    if (kind_ == 1) {
        *choice_ = 0;
    } else {
        // No case to choose must not read as the energy calculation (0).
        const int item = ComboBox1.ItemIndex();
        *choice_ = item >= 0 ? item + 1 : -1;
    }
    // FormClose reads this flag, so without it an accepted choice would be replaced by -1.
    accepted_ = true;
    SetModalResult(platform::mrOk);
}

void TTulValDlg::Button2Click() {
    *choice_ = -1;
    SetModalResult(platform::mrCancel);
}

void TTulValDlg::FormClose(platform::CloseAction& action) {
    // Only OK chooses a report: every other way out leaves the caller -1, never its preset.
    if (!accepted_) *choice_ = -1;
    // The form frees itself on close, so the caller reads only its own choice variable afterwards.
    action = platform::CloseAction::Free;
}
