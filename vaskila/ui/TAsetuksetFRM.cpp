/*
 * Lets the user set the weights of the lower and upper limit estimates of the total thermal
 * resistance and choose one of three thermal bridge arrangements. The constructor lays out the
 * controls, fills both weight combos with the same presets and draws one picture per arrangement
 * into ImageList1. FormShow writes the caller's weights as text and remembers each text in shown_,
 * so that OK can tell an untouched weight from a typed one. The radio buttons only swap the
 * picture. OK reads both weights, checks them as a pair, stores them with the arrangement in the
 * structure and only then writes them back into the caller's variables.
 */
#include "vaskila/ui/TAsetuksetFRM.h"

#include "common/TextRoutines.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/services/MessageService.h"
#include "platform/services/Services.h"
#include "vaskila/model/Edits.h"
#include "vaskila/model/FieldTables.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/ValueRules.h"
#include "vaskila/ui/DialogChecks.h"
#include "vaskila/ui/ManualHelp.h"

#include <QImage>

#include <cstdio>

namespace {

// Fill colours of the arrangement pictures: the insulation layer, the board layers on either side
// of it, and the bridges.
constexpr platform::Color kInsulation{255, 236, 150};
constexpr platform::Color kBoard{210, 180, 140};
constexpr platform::Color kBridge{150, 75, 40};

}  // namespace

QImage DrawBridgeArrangement(int arrangement, int width, int height) {
    // The picture is drawn off screen into a 24-bit bitmap of the requested size and handed out as
    // an image at the end.
    platform::Bitmap bitmap(width, height, 24);
    platform::Canvas& c = bitmap.GetCanvas();
    // Three layers side by side, heat flowing across them from left to right.
    const int margin = 6;
    // Integer division, so a few columns may stay unused on the right: with width 126 each layer
    // is (126 - 12) / 3 = 38 wide, starting at x 6, 44 and 82.
    const int layerWidth = (width - 2 * margin) / 3;
    const int top = margin, bottom = height - margin;
    const platform::Color fills[3] = {kBoard, kInsulation, kBoard};
    c.SetPen({platform::colors::kBlack, 1, platform::PenStyle::Solid});
    for (int k = 0; k < 3; ++k) {
        const int left = margin + k * layerWidth;
        c.SetBrush({fills[k], platform::BrushStyle::Solid});
        // Each rectangle reaches one pixel past the left edge of the next layer (left +
        // layerWidth), so neighbouring outlines meet instead of leaving a gap.
        c.Rectangle(left, top, left + layerWidth + 1, bottom);
    }
    // With height 91, top is 6 and bottom is 85, so band = 79 / 6 = 13 pixels.
    const int band = (bottom - top) / 6;  // height of one bridge
    auto bridge = [&](int layer, int y) {
        const int left = margin + layer * layerWidth;
        c.SetBrush({kBridge, platform::BrushStyle::Solid});
        c.Rectangle(left, y, left + layerWidth + 1, y + band);
    };
    // Vertically centred bridge: with the numbers above, mid = (6 + 85 - 13) / 2 = 39, so the band
    // covers 39..52.
    const int mid = (top + bottom - band) / 2;
    switch (arrangement) {
        case 1:  // in series: every bridge at the same height, one heat path through all
            for (int k = 0; k < 3; ++k) bridge(k, mid);
            break;
        case 2:  // at different places: no two bridges share a path
            // The three bridges sit at different heights (12, 39 and 66 with the numbers above),
            // so no straight heat path crosses more than one of them.
            bridge(0, top + band / 2);
            bridge(1, mid);
            bridge(2, bottom - band - band / 2);
            break;
        // The first layer gets two bridges (at 19 and 59 with the numbers above), the middle layer
        // one centred bridge, and the last layer is hatched over its whole height to stand for
        // bridges that run across.
        case 3: {  // crossing: the first layer's bridges run along, the last layer's across
            bridge(0, top + band);
            bridge(0, bottom - 2 * band);
            const int left = margin + 2 * layerWidth;
            c.SetBrush({kBridge, platform::BrushStyle::DiagCross});
            c.Rectangle(left, top, left + layerWidth + 1, bottom);
            bridge(1, mid);
            break;
        }
        // Any other arrangement value gives the three plain layers with no bridges.
        default: break;
    }
    // copy() gives a QImage that owns its own pixels, so the result stays whole after the local
    // bitmap is destroyed.
    return bitmap.Image().copy();
}

// The arrangement and weights are references to the caller's variables. Only a successful OK
// writes them.
TAsetuksetFRM::TAsetuksetFRM(platform::Form* owner, int& arrangement, double (&weights)[2], KAIKKI_data* data)
    : Form(owner), data_(data), arrangement_(arrangement), weights_(weights) {
    SetCaption("Laskenta-asetukset");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    SetClientSize(560, 267);
    Panel1.SetHeight(41);
    Panel1.SetAlign(platform::Dock::Bottom);
    Panel1.SetBevel(platform::Bevel::None);
    ohjeBTN.SetBounds(8, 7, 84, 27);
    PeruutaBTN.SetBounds(374, 7, 84, 27);
    okBTN.SetBounds(468, 7, 84, 27);
    okBTN.SetDefault(true);
    PeruutaBTN.SetCancel(true);
    Panel2.SetAlign(platform::Dock::Client);
    Panel2.SetBevel(platform::Bevel::None);
    GroupBox1.SetBounds(8, 4, 544, 76);
    Label1.SetBounds(10, 22, 300, 20);
    CBAlalikiArvo.SetBounds(320, 20, 100, 24);
    Label2.SetBounds(10, 48, 300, 20);
    CBYlalikiArvo.SetBounds(320, 46, 100, 24);
    // Both combos are drop-downs with the same five preset weights, so the user can also type any
    // other value.
    for (platform::ComboBox* cb : {&CBAlalikiArvo, &CBYlalikiArvo}) {
        for (const char* w : {"0.00", "0.33", "0.50", "0.67", "1.00"}) cb->Items().Add(w);
    }
    GroupBox2.SetBounds(8, 84, 544, 138);
    // The arrangement texts are long: a smaller font and a dialog wider than the other settings
    // dialogs keep them whole beside the picture.
    for (platform::RadioButton* r : {&RadioButton1, &RadioButton2, &RadioButton3}) {
        platform::FontSpec font = r->Font();
        font.sizePt = 7.2;
        r->SetFont(font);
    }
    RadioButton1.SetBounds(6, 24, 400, 22);
    RadioButton2.SetBounds(6, 58, 400, 22);
    RadioButton3.SetBounds(4, 92, 404, 22);
    // Default choice. FormShow replaces it when the handed-in arrangement is 1..3.
    RadioButton1.SetChecked(true);
    Panel3.SetBounds(412, 20, 130, 95);
    Panel3.SetColor(0xFFFFFF);
    Panel3.SetBevel(platform::Bevel::None);
    Image1.SetBounds(2, 2, 126, 91);
    // The pictures are drawn once, at the size of Image1 and of the image list. List index 0..2
    // holds arrangements 1..3, which is the mapping ShowBridgePicture and the radio handlers rely
    // on.
    for (int a = 1; a <= 3; ++a) ImageList1.AddImage(DrawBridgeArrangement(a, 126, 91));
    okBTN.OnClick = [this] { okBTNClick(); };
    PeruutaBTN.OnClick = [this] { PeruutaBTNClick(); };
    ohjeBTN.OnClick = [this] { ohjeBTNClick(); };
    RadioButton1.OnClick = [this] { RadioButton1Click(); };
    RadioButton2.OnClick = [this] { RadioButton2Click(); };
    RadioButton3.OnClick = [this] { RadioButton3Click(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
}

void TAsetuksetFRM::ApplyTexts() {
    const KieliSanasto& v = *data_->vocabulary;
    // Without section 1501 in the vocabulary, the built-in Finnish captions from the constructor
    // and the header stay.
    if (!v.HasSection(1501)) return;
    SetCaption(v.Text(1501, 1));
    GroupBox1.SetCaption(v.Text(1501, 2));
    Label1.SetCaption(v.Text(1501, 3));
    Label2.SetCaption(v.Text(1501, 4));
    GroupBox2.SetCaption(v.Text(1501, 5));
    RadioButton1.SetCaption(v.Text(1501, 6));
    RadioButton2.SetCaption(v.Text(1501, 7));
    RadioButton3.SetCaption(v.Text(1501, 8));
    PeruutaBTN.SetCaption(v.Text(1501, 9));
    okBTN.SetCaption(v.Text(1501, 10));
    ohjeBTN.SetCaption(v.Text(1501, 12));
}

void TAsetuksetFRM::FormShow() {
    ApplyTexts();
    platform::ComboBox* combos[2] = {&CBAlalikiArvo, &CBYlalikiArvo};
    for (int i = 0; i < 2; ++i) {
        // The exact text put in the combo is kept, so that okBTNClick can give back the stored
        // weight unchanged when the user leaves the text as it is.
        shown_[i] = FormatQuantity(weights_[i], 3);
        combos[i]->SetText(shown_[i]);
    }
    if (arrangement_ == 1) RadioButton1.SetChecked(true);
    if (arrangement_ == 2) RadioButton2.SetChecked(true);
    if (arrangement_ == 3) RadioButton3.SetChecked(true);
    // An arrangement outside 1..3 leaves RadioButton1 checked from the constructor and shows no
    // picture, so shownPicture_ stays -1.
    if (arrangement_ >= 1 && arrangement_ <= 3) ShowBridgePicture(arrangement_ - 1);
}

void TAsetuksetFRM::ShowBridgePicture(int index) {
    if (index < 0 || index > 2) return;
    // shownPicture_ changes only when the image list actually yields the bitmap.
    if (ImageList1.GetBitmap(index, Image1)) shownPicture_ = index;
}

void TAsetuksetFRM::RadioButton1Click() { ShowBridgePicture(0); }
void TAsetuksetFRM::RadioButton2Click() { ShowBridgePicture(1); }
void TAsetuksetFRM::RadioButton3Click() { ShowBridgePicture(2); }

void TAsetuksetFRM::okBTNClick() {
    // Every message of this dialog uses this caption.
    const std::string caption = data_->vocabulary->Text(1002, 1);
    platform::ComboBox* combos[2] = {&CBAlalikiArvo, &CBYlalikiArvo};
    platform::Label* labels[2] = {&Label1, &Label2};
    double values[2];
    for (int i = 0; i < 2; ++i) {
        // A weight left as shown keeps what is stored, also one a project brought from beyond the
        // range the dialog takes as typed.
        const ValueRule& rule = i == 0 ? vaskila::kWeightLower : vaskila::kWeightUpper;
        const std::string text = combos[i]->Text();
        // The first weight that cannot be read stops the check: the message names the label and
        // the typed text, focus goes back to that combo and nothing is stored.
        if (!ReadKeptNumber(text, shown_[i], weights_[i], rule, values[i])) {
            platform::Services().Messages().Show(RefusedNumberText(labels[i]->Caption(), text, vaskila::TypedValueRule(rule)),
                                                 caption, platform::MessageButtons::Ok, platform::MessageIcon::Information);
            combos[i]->SetFocus();
            return;
        }
    }
    // The pair is checked only after both weights have been read on their own. A problem keeps the
    // dialog open without naming which weight is at fault.
    if (!vaskila::WeightsProblem(values[0], values[1]).empty()) {
        platform::Services().Messages().Show(data_->vocabulary->Text(1501, 11), caption,
                                             platform::MessageButtons::Ok, platform::MessageIcon::None);
        return;
    }
    const vaskila::CalculationSettings settings{.weightLower = values[0], .weightUpper = values[1],
                                                .arrangement = RadioButton1.Checked() ? 1 : RadioButton2.Checked() ? 2 : 3};
    // The caller's variables change only after the structure has accepted the settings. A refused
    // store shows its reason and keeps the dialog open.
    if (!ShowIfRefused(vaskila::StoreCalculationSettings(*data_->structure, settings), caption)) return;
    weights_[0] = settings.weightLower;
    weights_[1] = settings.weightUpper;
    arrangement_ = settings.arrangement;
    SetModalResult(platform::mrOk);
}

void TAsetuksetFRM::PeruutaBTNClick() { SetModalResult(platform::mrCancel); }

void TAsetuksetFRM::ohjeBTNClick() { OpenManualAt(*data_, 2, 140); }

// The platform frees the form once it has closed.
void TAsetuksetFRM::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
