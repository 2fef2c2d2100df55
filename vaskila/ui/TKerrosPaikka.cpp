/*
 * Asks for the place of a new layer among layerCount existing ones and writes the answer through
 * the caller's position pointer. FormShow turns the proposed position into a checked radio button
 * and fills the number combo. The radio handlers only show or hide the combo. Button1Click
 * converts the checked button, or the combo item, into a position. FormClose runs on every way out
 * and overwrites the position with -1 unless Button1Click has set accepted_ first.
 */
#include "vaskila/ui/TKerrosPaikka.h"

#include "vaskila/model/KAIKKI_data.h"

#include <string>

TKerrosPaikka::TKerrosPaikka(platform::Form* owner, int* position, int layerCount, KAIKKI_data* data)
    : Form(owner), data_(data), layerCount_(layerCount), position_(position) {
    SetCaption("Anna uuden kerroksen paikka");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetBorderIcons(false);
    SetPosition(platform::FormPosition::Centered);
    SetClientSize(330, 160);
    RadioButton1.SetBounds(16, 12, 300, 22);
    RadioButton2.SetBounds(16, 40, 300, 22);
    RadioButton3.SetBounds(16, 68, 200, 22);
    ComboBox1.SetBounds(224, 67, 90, 24);
    Button1.SetBounds(132, 120, 85, 27);
    Button2.SetBounds(229, 120, 85, 27);
    Button1.SetDefault(true);
    Button2.SetCancel(true);
    RadioButton1.OnClick = [this] { RadioButton1Click(); };
    RadioButton2.OnClick = [this] { RadioButton2Click(); };
    RadioButton3.OnClick = [this] { RadioButton3Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
}

void TKerrosPaikka::ApplyTexts() {
    const KieliSanasto& v = *data_->vocabulary;
    if (!v.HasSection(1201)) return;
    SetCaption(v.Text(1201, 1));
    RadioButton1.SetCaption(v.Text(1201, 2));
    RadioButton2.SetCaption(v.Text(1201, 3));
    RadioButton3.SetCaption(v.Text(1201, 4));
    Button1.SetCaption(v.Text(1201, 5));
    Button2.SetCaption(v.Text(1201, 6));
}

void TKerrosPaikka::FormShow() {
    ApplyTexts();
    const int n = layerCount_;
    const int proposed = *position_;
    if (n >= 1) {
        ComboBox1.Items().Clear();
        // Items read "1".."n+1", so item index k is position k and the new layer becomes number k
        // + 1. With n = 3 the items are 1..4, and index 2 places the layer before the present
        // third layer.
        for (int k = 1; k <= n + 1; ++k) ComboBox1.Items().Add(std::to_string(k));
        ComboBox1.SetItemIndex(proposed);
        // Only inner proposals check the number button here. Proposals 0 and n are handled below
        // by the first and last buttons.
        if (proposed >= 1 && proposed <= n - 1) RadioButton3.SetChecked(true);
    } else {
        // With no layers there is nothing to number, so only the first and last buttons stay.
        RadioButton3.SetVisible(false);
        ComboBox1.SetVisible(false);
    }
    if (proposed == 0) {
        RadioButton1.SetChecked(true);
        ComboBox1.SetVisible(false);
    }
    if (proposed == n) {
        RadioButton2.SetChecked(true);
        ComboBox1.SetVisible(false);
    }
}

void TKerrosPaikka::RadioButton1Click() { ComboBox1.SetVisible(false); }
void TKerrosPaikka::RadioButton2Click() { ComboBox1.SetVisible(false); }
void TKerrosPaikka::RadioButton3Click() { ComboBox1.SetVisible(true); }

void TKerrosPaikka::Button1Click() {
    int result = -1;
    if (RadioButton1.Checked()) {
        result = 0;
    } else if (RadioButton2.Checked()) {
        result = layerCount_;
    } else {
        const int item = ComboBox1.ItemIndex();
        // An item outside 0..layerCount, such as no selection, still closes with OK but hands back
        // -1.
        if (item >= 0 && item <= layerCount_) result = item;
    }
    *position_ = result;
    // Set before the modal result, because closing runs FormClose, which would otherwise overwrite
    // the answer with -1.
    accepted_ = true;
    SetModalResult(platform::mrOk);
}

void TKerrosPaikka::Button2Click() { SetModalResult(platform::mrCancel); }

void TKerrosPaikka::FormClose(platform::CloseAction& action) {
    // Only OK chooses a place: every other way out leaves the caller -1.
    if (!accepted_) *position_ = -1;
    action = platform::CloseAction::Free;
}
