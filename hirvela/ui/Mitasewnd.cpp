/*
 * Edits the design settings of one beam project, on the one page of four chosen at creation:
 * buckling per axis, lateral support length and its factor, deflection limits per direction, or
 * the stress factor. FormShow hides every tab, fills only the chosen page from the document's
 * settings and design code, and shows that tab. Each field remembers the text or item it showed
 * (Shown, ShownList), so a field the user left gives back the exact stored value. OK runs
 * StorePage twice: first to check every field, then to read them again into a copy of the settings
 * for the model edit, which stores the copy whole or refuses it.
 */
#include "hirvela/ui/Mitasewnd.h"

#include "common/TextRoutines.h"
#include "common/ValueRule.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/ModelEdits.h"
#include "hirvela/ui/HirvelaHelp.h"
#include "hirvela/ui/TextFormat.h"
#include "platform/services/Services.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace {

// Both the first item of each limit list and the text that ReadAbsolute maps back to 0, so the two
// must stay the same string.
constexpr const char* kNotChecked = "Ei tarkastella";
// Used only as the column part of the refusal message for an absolute limit.
constexpr const char* kAbsolute = "Absoluuttinen [mm]:";

}  // namespace

// page_ is forced into 1..4 here, so FormShow, StorePage and HELPbuttonClick can index by it
// without checking.
TMitAseFRM::TMitAseFRM(platform::Form* owner, int page, HIRVELA_data* doc)
    : Form(owner), doc_(doc), page_(page >= 1 && page <= 4 ? page : 1) {
    SetCaption("Mitoitusasetukset");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    SetClientSize(640, 470);
    PageControl1.SetBounds(8, 8, 624, 418);

    // Page 1: the two axes alike.
    auto axis = [](platform::Panel& panel, int top, platform::CheckBox& check, platform::Label& eccLabel,
                   platform::ComboBox& ecc, platform::RadioButton& factorRB, platform::Label& factorLabel,
                   platform::ComboBox& factor, platform::RadioButton& lengthRB, platform::Label& lengthLabel,
                   platform::ComboBox& length) {
        panel.SetBounds(6, top, 604, 184);
        panel.SetBevel(platform::Bevel::Lowered);
        check.SetBounds(8, 6, 300, 22);
        eccLabel.SetBounds(330, 8, 110, 20);
        ecc.SetBounds(440, 4, 110, 26);
        const ValueRule& e = valuerule::kEccentricity;
        // The eccentricity list runs from the rule's minimum to its maximum in the rule's step,
        // shown as "L/n"; ShowDivisor and ReadDivisor turn item k into the divisor 50 (k + minimum
        // / 50).
        for (double v = e.minimum; v <= e.maximum; v += e.step) ecc.Items().Add(FormatText("L/%.0f", v));
        factorRB.SetBounds(8, 36, 590, 22);
        factorLabel.SetBounds(30, 66, 200, 20);
        factor.SetBounds(240, 62, 110, 26);
        // The box is a drop-down, so a factor outside these five is typed and then checked against
        // kBucklingFactor on OK.
        for (const char* s : {"2.5", "1.5", "1.0", "0.85", "0.7"}) factor.Items().Add(s);
        lengthRB.SetBounds(8, 100, 590, 22);
        lengthLabel.SetBounds(30, 130, 200, 20);
        length.SetBounds(240, 126, 110, 26);
    };
    axis(PanelY, 6, YnurjCheck, EpakYLabel, EpakYCB, YnurjKerroinRB, NurjKerrYLabel, NurjKerrYCB, YnurjPituusRB,
         LcYLabel, LcYCB);
    axis(PanelZ, 196, ZnurjCheck, EpakZLabel, EpakZCB, ZnurjKerroinRB, NurjKerrZLabel, NurjKerrZCB, ZnurjPituusRB,
         LcZLabel, LcZCB);

    // Page 2.
    KiepahdusTuentaVali1RB.SetBounds(10, 10, 600, 22);
    LkLabel.SetBounds(34, 42, 100, 20);
    LkCB.SetBounds(140, 38, 120, 26);
    KiepahdusTuentaVali2RB.SetBounds(10, 76, 600, 22);
    Label8.SetBounds(10, 124, 600, 20);
    Label9.SetBounds(34, 154, 100, 20);
    Kk1CB.SetBounds(140, 150, 120, 26);
    Label10.SetBounds(274, 154, 300, 20);

    // Page 3.
    auto direction = [](platform::Panel& panel, int top, platform::Label& title, platform::Label& rel,
                        platform::Label& abs, platform::Label* labels[3], platform::ComboBox* relative[3],
                        platform::ComboBox* absolute[3]) {
        panel.SetBounds(6, top, 604, 158);
        panel.SetBevel(platform::Bevel::Lowered);
        title.SetBounds(8, 6, 400, 20);
        rel.SetBounds(330, 6, 120, 20);
        abs.SetBounds(460, 6, 140, 20);
        for (int i = 0; i < 3; ++i) {
            labels[i]->SetBounds(8, 36 + 40 * i, 320, 20);
            relative[i]->SetBounds(330, 32 + 40 * i, 120, 26);
            absolute[i]->SetBounds(460, 32 + 40 * i, 130, 26);
        }
    };
    platform::Label* yLabels[3] = {&UehtoL1, &UehtoL2, &UehtoL3};
    platform::ComboBox* yRel[3] = {&Ylperehto1CB, &Ylperehto2CB, &Ylperehto3CB};
    platform::ComboBox* yAbs[3] = {&Yabsoluuttinen1CB, &Yabsoluuttinen2CB, &Yabsoluuttinen3CB};
    platform::Label* zLabels[3] = {&UehtoL11, &UehtoL12, &UehtoL13};
    platform::ComboBox* zRel[3] = {&Zlperehto1CB, &Zlperehto2CB, &Zlperehto3CB};
    platform::ComboBox* zAbs[3] = {&Zabsoluuttinen1CB, &Zabsoluuttinen2CB, &Zabsoluuttinen3CB};
    direction(PanelY3, 6, YsuuntaLabel, YsuhtLabel, YabsLabel, yLabels, yRel, yAbs);
    direction(PanelZ3, 170, ZsuuntaLabel, ZsuhtLabel, ZabsLabel, zLabels, zRel, zAbs);
    UlokeKerroinLabel.SetBounds(12, 344, 440, 20);
    UlokeKerroinCB.SetBounds(460, 340, 130, 26);

    // Page 4.
    OsaVarmuusLabel.SetBounds(10, 14, 320, 20);
    OsaVarmuusCB.SetBounds(340, 10, 120, 26);

    OKbutton.SetBounds(8, 434, 90, 28);
    CANCELbutton.SetBounds(106, 434, 90, 28);
    CANCELbutton.SetCancel(true);
    HELPbutton.SetBounds(542, 434, 90, 28);

    OKbutton.OnClick = [this] { OKbuttonClick(); };
    OKbutton.SetDefault(true);
    CANCELbutton.OnClick = [this] { CANCELbuttonClick(); };
    HELPbutton.OnClick = [this] { HELPbuttonClick(); };
    YnurjKerroinRB.OnClick = [this] { YnurjKerroinRBClick(); };
    YnurjPituusRB.OnClick = [this] { YnurjPituusRBClick(); };
    ZnurjKerroinRB.OnClick = [this] { ZnurjKerroinRBClick(); };
    ZnurjPituusRB.OnClick = [this] { ZnurjPituusRBClick(); };
    KiepahdusTuentaVali1RB.OnClick = [this] { KiepahdusTuentaVali1RBClick(); };
    // Both radios share one handler, which tests radio 2, so the result does not depend on which
    // radio was clicked.
    KiepahdusTuentaVali2RB.OnClick = [this] { KiepahdusTuentaVali1RBClick(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
}

void TMitAseFRM::ShowNumber(platform::ComboBox& box, const char* format, double value, Shown& shown) {
    shown.text = FormatText(format, value);
    shown.value = value;
    box.SetText(shown.text);
}

void TMitAseFRM::ShowDivisor(platform::ComboBox& box, double divisor, int firstItemDivisor, ShownList& shown) {
    // Item k is the divisor 50 (k + offset); a divisor that no item is shows nothing chosen and
    // is kept while the list is left alone.
    const int offset = firstItemDivisor / 50;
    // trunc(divisor * 0.02) is divisor / 50 rounded down. With first item 100 (offset 2), a
    // divisor of 300 gives k = 6 - 2 = 4, and 50 * (4 + 2) = 300 selects item 4. A divisor of 325
    // gives k = 4 too, but 50 * 6 is not 325, so index stays -1.
    const double k = std::trunc(divisor * 0.02) - offset;
    int index = -1;
    if (k >= 0 && k < box.Items().Count() && 50.0 * (k + offset) == divisor) index = static_cast<int>(k);
    box.SetItemIndex(index);
    // Storing -1 together with the exact divisor lets ReadDivisor return 325 unchanged while the
    // user leaves the list alone.
    shown.index = index;
    shown.value = divisor;
}

void TMitAseFRM::ShowAbsolute(platform::ComboBox& box, double value, Shown& shown) {
    box.Items().Clear();
    box.Items().Add(kNotChecked);
    // A stored 0 means "not checked" and is shown as the first item rather than as "0.0".
    if (value != 0.0) {
        ShowNumber(box, "%.1f", value, shown);
        // A limit stored with more decimals than the list's form (the file keeps two) shows as
        // stored, not rounded.
        if (std::isfinite(value) && std::strtod(shown.text.c_str(), nullptr) != value) {
            shown.text = RuleNumber(value);
            box.SetText(shown.text);
        }
    } else {
        box.SetItemIndex(0);
        box.SetText(kNotChecked);
        // ReadAbsolute maps this text to 0 before the shown value is ever compared.
        shown = {kNotChecked, 0.0};
    }
}

void TMitAseFRM::FormShow() {
    // Tabs are hidden so that only the page the dialog was opened for can be reached; the chosen
    // one is shown again at the end.
    for (int i = 0; i < PageControl1.PageCount(); ++i) PageControl1.Page(i)->SetTabVisible(false);
    // With no document nothing is filled and no tab is shown; StorePage then returns -1, so OK
    // keeps the dialog open.
    if (!doc_) return;
    const MitoitusAsetukset& s = doc_->settings;
    const int code = doc_->designCode;
    const double L = doc_->structure.length;
    if (page_ == 1) {
        YnurjCheck.SetChecked(s.yBuckling == 1);
        ZnurjCheck.SetChecked(s.zBuckling == 1);
        // The radio handlers reset the texts: the radios first, the stored values after them. Only
        // mode 2 is the fixed length; the design takes any other as the factor.
        if (s.yLengthMode != 2) YnurjKerroinRB.SetChecked(true);
        else YnurjPituusRB.SetChecked(true);
        if (s.zLengthMode != 2) ZnurjKerroinRB.SetChecked(true);
        else ZnurjPituusRB.SetChecked(true);
        // The eccentricity lists begin at the rule's minimum, so the same first divisor must be
        // passed here and to ReadDivisor in StorePage.
        const int firstEccentricity = static_cast<int>(valuerule::kEccentricity.minimum);
        ShowDivisor(EpakYCB, s.yEccentricity, firstEccentricity, yEcc_);
        ShowDivisor(EpakZCB, s.zEccentricity, firstEccentricity, zEcc_);
        ShowNumber(NurjKerrYCB, "%.2f", s.yLengthFactor, yFactor_);
        ShowNumber(NurjKerrZCB, "%.2f", s.zLengthFactor, zFactor_);
        ShowNumber(LcYCB, "%.1f", s.yFixedLength, yLength_);
        ShowNumber(LcZCB, "%.1f", s.zFixedLength, zLength_);
        // Under design code 3 the eccentricity fields are hidden but still read on OK; an
        // untouched list gives back its stored divisor.
        const bool eccentricity = code != 3;
        for (platform::Control* c : {static_cast<platform::Control*>(&EpakYCB), static_cast<platform::Control*>(&EpakZCB),
                                     static_cast<platform::Control*>(&EpakYLabel), static_cast<platform::Control*>(&EpakZLabel)}) {
            c->SetVisible(eccentricity);
        }
        // Enabling is set again from the radios' state, because the radio handlers only act when a
        // radio turns checked.
        const bool yf = YnurjKerroinRB.Checked(), zf = ZnurjKerroinRB.Checked();
        NurjKerrYCB.SetEnabled(yf);
        NurjKerrYLabel.SetEnabled(yf);
        LcYCB.SetEnabled(!yf);
        LcYLabel.SetEnabled(!yf);
        NurjKerrZCB.SetEnabled(zf);
        NurjKerrZLabel.SetEnabled(zf);
        LcZCB.SetEnabled(!zf);
        LcZLabel.SetEnabled(!zf);
    } else if (page_ == 2) {
        LkCB.Items().Clear();
        // Ten items, one to ten tenths of the span: a span of 6000 gives 600.0 up to 6000.0.
        for (int i = 1; i <= 10; ++i) LkCB.Items().Add(FormatText("%.1f", i * 0.1 * L));
        // A lateral length of 0 means the span is used, which the second radio stands for; the box
        // then shows the span itself and stays disabled.
        if (s.lateralLength != 0.0) KiepahdusTuentaVali1RB.SetChecked(true);
        else KiepahdusTuentaVali2RB.SetChecked(true);
        ShowNumber(LkCB, "%.1f", s.lateralLength != 0.0 ? s.lateralLength : L, lk_);
        const bool user = KiepahdusTuentaVali1RB.Checked();
        LkCB.SetEnabled(user);
        LkLabel.SetEnabled(user);
        Kk1CB.Items().Clear();
        // Code 3 asks for m_rel,m and any other code for k_k1; the same box serves both, and
        // StorePage reads it into the field of the current code only.
        if (code == 3) {
            Label9.SetCaption("m_rel,m:");
            Label10.SetCaption("(EC5, taulukko 5.2.2)");
            for (const char* v : {"1.15", "1.11", "1.02", "0.85", "0.80", "0.68", "0.66", "0.50", "0.45"}) Kk1CB.Items().Add(v);
            ShowNumber(Kk1CB, "%.3f", s.mRel, kk_);
        } else {
            Label9.SetCaption("k_k1:");
            Label10.SetCaption("(RakMK B10, s. 8)");
            for (const char* v : {"0.075", "0.070", "0.065", "0.050", "0.045", "0.040"}) Kk1CB.Items().Add(v);
            ShowNumber(Kk1CB, "%.3f", s.kk1, kk_);
        }
    } else if (page_ == 3) {
        const bool ec = code == 3;
        const char* labels12[3] = {"Sallittu siirtymä (kaikki kuormat):", "Sallittu siirtymä (muuttuvat kuormat):", ""};
        const char* labels3[3] = {"Muuttuvat kuormat, hetkellinen (U2,inst):", "Muuttuvat kuormat, lopullinen (U2,fin):",
                                  "Kaikki kuormat, lopullinen (Unet,fin):"};
        platform::Label* yLabels[3] = {&UehtoL1, &UehtoL2, &UehtoL3};
        platform::Label* zLabels[3] = {&UehtoL11, &UehtoL12, &UehtoL13};
        platform::ComboBox* rel[2][3] = {{&Ylperehto1CB, &Ylperehto2CB, &Ylperehto3CB},
                                         {&Zlperehto1CB, &Zlperehto2CB, &Zlperehto3CB}};
        platform::ComboBox* abs[2][3] = {{&Yabsoluuttinen1CB, &Yabsoluuttinen2CB, &Yabsoluuttinen3CB},
                                         {&Zabsoluuttinen1CB, &Zabsoluuttinen2CB, &Zabsoluuttinen3CB}};
        for (int i = 0; i < 3; ++i) {
            yLabels[i]->SetCaption(ec ? labels3[i] : labels12[i]);
            zLabels[i]->SetCaption(ec ? labels3[i] : labels12[i]);
            // Each of the three criteria holds a relative divisor and an absolute limit for both
            // the y and the z direction.
            const MitoitusAsetukset::Limits& lim = s.criteria[i];
            for (int d = 0; d < 2; ++d) {
                rel[d][i]->Items().Clear();
                rel[d][i]->Items().Add(kNotChecked);
                const ValueRule& r = valuerule::kRelativeLimit;
                for (double v = r.minimum; v <= r.maximum; v += r.step) rel[d][i]->Items().Add(FormatText("L/%.0f", v));
                // First item divisor 0 lines the items up so that a divisor of 0 selects item 0,
                // "Ei tarkastella", and divisor 50k selects item k.
                ShowDivisor(*rel[d][i], d == 0 ? lim.yRelative : lim.zRelative, 0, relative_[d][i]);
                ShowAbsolute(*abs[d][i], d == 0 ? lim.yAbsolute : lim.zAbsolute, absolute_[d][i]);
            }
        }
        // The third criterion exists only under code 3; its values stay as they are otherwise.
        for (platform::Control* c : {static_cast<platform::Control*>(&UehtoL3), static_cast<platform::Control*>(&UehtoL13),
                                     static_cast<platform::Control*>(&Ylperehto3CB), static_cast<platform::Control*>(&Zlperehto3CB),
                                     static_cast<platform::Control*>(&Yabsoluuttinen3CB),
                                     static_cast<platform::Control*>(&Zabsoluuttinen3CB)}) {
            c->SetVisible(ec);
        }
        UlokeKerroinCB.Items().Clear();
        UlokeKerroinCB.Items().Add("1.00");
        UlokeKerroinCB.Items().Add("2.00");
        ShowNumber(UlokeKerroinCB, "%.2f", s.cantileverFactor, cantilever_);
    } else {
        const MateriaaliTiedot& m = doc_->materials;
        OsaVarmuusCB.Items().Clear();
        double value = m.gammaM2;
        if (code == 1) {
            OsaVarmuusLabel.SetCaption("Sallittujen jännitysten korotuskerroin:");
            // Thirty-four items from 1.00 to 1.33 in steps of 0.01, for the raising factor of code
            // 1.
            for (int i = 0; i <= 33; ++i) OsaVarmuusCB.Items().Add(FormatText("%.2f", 1.00 + 0.01 * i));
            value = m.raising1;
        } else {
            OsaVarmuusLabel.SetCaption("Osavarmuuskerroin (jännitystarkastelu):");
            OsaVarmuusCB.Items().Add("1.3");
            if (code == 2) OsaVarmuusCB.Items().Add("1.17");
            // Code 2 offers 1.17 as a second choice; codes other than 1 and 3 show gammaM2.
            value = code == 3 ? m.gammaM3 : m.gammaM2;
        }
        ShowNumber(OsaVarmuusCB, "%.2f", value, gamma_);
    }
    // Pages are numbered from 1 and tabs from 0.
    platform::TabSheet* sheet = PageControl1.Page(page_ - 1);
    sheet->SetTabVisible(true);
    PageControl1.SetActivePageIndex(page_ - 1);
}

void TMitAseFRM::AxisRadioClick(platform::Label& factorLabel, platform::ComboBox& factorCB,
                                platform::Label& lengthLabel, platform::ComboBox& lengthCB, bool factor,
                                bool setText) {
    factorCB.SetEnabled(factor);
    factorLabel.SetEnabled(factor);
    lengthCB.SetEnabled(!factor);
    lengthLabel.SetEnabled(!factor);
    // With setText false only the enabled state changes; the handlers pass the radio's checked
    // state, so only the newly checked radio writes its default, factor 1.00 or the span rounded
    // to whole millimetres.
    if (!setText) return;
    if (factor) factorCB.SetText("1.00");
    else if (doc_)
        lengthCB.SetText(FormatText("%.0f", doc_->structure.length));
}

// Each radio's handler runs only for the radio clicked: the checked one fills its own field.
void TMitAseFRM::YnurjKerroinRBClick() {
    const bool on = YnurjKerroinRB.Checked();
    AxisRadioClick(NurjKerrYLabel, NurjKerrYCB, LcYLabel, LcYCB, on, on);
}
void TMitAseFRM::YnurjPituusRBClick() {
    const bool on = YnurjPituusRB.Checked();
    AxisRadioClick(NurjKerrYLabel, NurjKerrYCB, LcYLabel, LcYCB, !on, on);
}
void TMitAseFRM::ZnurjKerroinRBClick() {
    const bool on = ZnurjKerroinRB.Checked();
    AxisRadioClick(NurjKerrZLabel, NurjKerrZCB, LcZLabel, LcZCB, on, on);
}
void TMitAseFRM::ZnurjPituusRBClick() {
    const bool on = ZnurjPituusRB.Checked();
    AxisRadioClick(NurjKerrZLabel, NurjKerrZCB, LcZLabel, LcZCB, !on, on);
}

void TMitAseFRM::KiepahdusTuentaVali1RBClick() {
    // Radio 2 means the span is used, so the length field is disabled and its text left as it is.
    if (KiepahdusTuentaVali2RB.Checked()) {
        LkCB.SetEnabled(false);
        LkLabel.SetEnabled(false);
    } else {
        LkCB.SetEnabled(true);
        LkLabel.SetEnabled(true);
        // Choosing the user length puts the span, rounded to whole millimetres, into the field as
        // a starting value.
        if (doc_) LkCB.SetText(FormatText("%.0f", doc_->structure.length));
    }
}

void TMitAseFRM::Refuse(const std::string& text, platform::Control* focus) {
    // The box has only an OK button, so the dialog stays open after it and the focus moves to the
    // refused field.
    platform::Services().Messages().Show(text, kError, platform::MessageButtons::Ok, platform::MessageIcon::Question);
    if (focus) focus->SetFocus();
}

bool TMitAseFRM::ReadNumber(platform::ComboBox& box, const Shown& shown, const std::string& message,
                            const ValueRule& rule, double* value) {
    std::string text = box.Text();
    // A value the user left is kept as the project holds it, also one the file brought from
    // outside what the box takes.
    if (!shown.text.empty() && text == shown.text && std::isfinite(shown.value)) {
        *value = shown.value;
        return true;
    }
    // What the box takes: a 0 that means "not given" is chosen with its own button or item
    // ("Ei tarkastella", the span as Lk), never typed, so it is neither taken nor offered here.
    // A value the file would keep as 0.00 is refused as the project reader refuses it.
    ValueRule typed = rule;
    typed.zeroNotGiven = false;
    // A text that does not parse within the bounds, or a number the rule refuses, shows the label,
    // the typed text and what the rule allows.
    if (ParseBoundedNumber(text, value, typed.minimum, typed.maximum) != 0 || !typed.Accepts(*value)) {
        Refuse(RefusedNumberText(message, box.Text(), typed), &box);
        return false;
    }
    return true;
}

bool TMitAseFRM::ReadAbsolute(platform::ComboBox& box, const Shown& shown, const std::string& message, double* value) {
    // Only the exact text "Ei tarkastella" counts as "not checked"; any other text goes through
    // the kAbsoluteLimit rule.
    if (box.Text() == kNotChecked) {
        *value = 0.0;
        return true;
    }
    return ReadNumber(box, shown, message, valuerule::kAbsoluteLimit, value);
}

bool TMitAseFRM::ReadDivisor(const platform::ComboBox& box, const ShownList& shown, int firstItemDivisor,
                             double* value) {
    const int index = box.ItemIndex();
    // An unchanged index, including -1 for a divisor no item matches, gives back the divisor as
    // stored.
    if (index == shown.index) {
        *value = shown.value;
        return true;
    }
    if (index < 0) {
        *value = 0.0;
        // Callers ignore the result, so a list left with no choice reads as divisor 0.
        return false;
    }
    *value = 50.0 * (index + firstItemDivisor / 50);
    return true;
}

int TMitAseFRM::StorePage(int page, int store) {
    if (!doc_) return -1;
    // The page is read into a copy of the settings, which the model edit stores whole or refuses.
    MitoitusAsetukset s = doc_->settings;
    const int code = doc_->designCode;
    // Returns 0 when the edit accepted the copy and -1 when ShowEditOutcome reported a refusal;
    // only pass 1 calls it.
    auto stored = [&s, this] {
        return ShowEditOutcome(edit::StoreDesignSettings(*doc_, s), platform::MessageIcon::Error) ? 0 : -1;
    };
    if (page == 1) {
        // Seeded with the stored values, so the field of the mode not chosen (factor or fixed
        // length) is stored back as it was.
        double yFactor = s.yLengthFactor, zFactor = s.zLengthFactor, yLength = s.yFixedLength, zLength = s.zFixedLength;
        double yEcc = 0, zEcc = 0;
        const bool yf = YnurjKerroinRB.Checked(), zf = ZnurjKerroinRB.Checked();
        if (yf && !ReadNumber(NurjKerrYCB, yFactor_, NurjKerrYLabel.Caption(), valuerule::kBucklingFactor, &yFactor)) return -1;
        if (!yf && !ReadNumber(LcYCB, yLength_, LcYLabel.Caption(), valuerule::kFixedLength, &yLength)) return -1;
        if (zf && !ReadNumber(NurjKerrZCB, zFactor_, NurjKerrZLabel.Caption(), valuerule::kBucklingFactor, &zFactor)) return -1;
        if (!zf && !ReadNumber(LcZCB, zLength_, LcZLabel.Caption(), valuerule::kFixedLength, &zLength)) return -1;
        const int firstEccentricity = static_cast<int>(valuerule::kEccentricity.minimum);
        ReadDivisor(EpakYCB, yEcc_, firstEccentricity, &yEcc);
        ReadDivisor(EpakZCB, zEcc_, firstEccentricity, &zEcc);
        if (store) {
            // A switch or mode the user left keeps the project's own number (a file may hold any
            // number for "off" or for the factor mode).
            auto onOff = [](bool on, int stored) { return on == (stored == 1) ? stored : on ? 1 : 0; };
            // mode works the same way for the length mode: stored 0 in factor mode keeps 0, and
            // choosing the fixed length always gives 2.
            auto mode = [](bool factor, int stored) { return factor == (stored != 2) ? stored : factor ? 1 : 2; };
            s.yBuckling = onOff(YnurjCheck.Checked(), s.yBuckling);
            s.yEccentricity = yEcc;
            s.yLengthFactor = yFactor;
            s.yFixedLength = yLength;
            s.yLengthMode = mode(yf, s.yLengthMode);
            s.zBuckling = onOff(ZnurjCheck.Checked(), s.zBuckling);
            s.zEccentricity = zEcc;
            s.zLengthFactor = zFactor;
            s.zFixedLength = zLength;
            s.zLengthMode = mode(zf, s.zLengthMode);
            return stored();
        }
        return 0;
    }
    if (page == 2) {
        // lk stays 0 when the span radio is checked, which stores the "span as Lk" setting.
        double lk = 0.0, mRel = s.mRel, kk1 = s.kk1;
        if (!KiepahdusTuentaVali2RB.Checked() && !ReadNumber(LkCB, lk_, LkLabel.Caption(), valuerule::kLateralLength, &lk)) return -1;
        // Only the factor of the current design code is read; the other keeps its stored value.
        if (code == 3) {
            if (!ReadNumber(Kk1CB, kk_, Label9.Caption(), valuerule::kMRel, &mRel)) return -1;
        } else if (!ReadNumber(Kk1CB, kk_, Label9.Caption(), valuerule::kKk1, &kk1)) {
            return -1;
        }
        if (store) {
            s.lateralLength = lk;
            s.mRel = mRel;
            s.kk1 = kk1;
            return stored();
        }
        return 0;
    }
    if (page == 3) {
        double cantilever = 0;
        if (!ReadNumber(UlokeKerroinCB, cantilever_, UlokeKerroinLabel.Caption(), valuerule::kCantileverFactor, &cantilever)) return -1;
        platform::ComboBox* rel[2][3] = {{&Ylperehto1CB, &Ylperehto2CB, &Ylperehto3CB},
                                         {&Zlperehto1CB, &Zlperehto2CB, &Zlperehto3CB}};
        platform::ComboBox* abs[2][3] = {{&Yabsoluuttinen1CB, &Yabsoluuttinen2CB, &Yabsoluuttinen3CB},
                                         {&Zabsoluuttinen1CB, &Zabsoluuttinen2CB, &Zabsoluuttinen3CB}};
        platform::Label* labels[2][3] = {{&UehtoL1, &UehtoL2, &UehtoL3}, {&UehtoL11, &UehtoL12, &UehtoL13}};
        MitoitusAsetukset::Limits limits[3];
        for (int i = 0; i < 3; ++i) limits[i] = s.criteria[i];
        // Under codes other than 3 the third row is hidden and neither read nor refused.
        const int rows = code == 3 ? 3 : 2;  // a hidden third row keeps its stored values
        for (int i = 0; i < rows; ++i) {
            ReadDivisor(*rel[0][i], relative_[0][i], 0, &limits[i].yRelative);
            ReadDivisor(*rel[1][i], relative_[1][i], 0, &limits[i].zRelative);
        }
        for (int d = 0; d < 2; ++d) {
            for (int i = 0; i < rows; ++i) {
                double value = 0;
                // The refusal names both the row's label and the column, since all six absolute
                // boxes share one heading per column.
                const std::string message = labels[d][i]->Caption() + " / " + kAbsolute;
                if (!ReadAbsolute(*abs[d][i], absolute_[d][i], message, &value)) return -1;
                (d == 0 ? limits[i].yAbsolute : limits[i].zAbsolute) = value;
            }
        }
        if (store) {
            s.cantileverFactor = cantilever;
            for (int i = 0; i < 3; ++i) s.criteria[i] = limits[i];
            return stored();
        }
        return 0;
    }
    if (page == 4) {
        double value = 0;
        if (!ReadNumber(OsaVarmuusCB, gamma_, OsaVarmuusLabel.Caption(), valuerule::kStressFactor, &value)) return -1;
        // The stress factor goes through its own model edit rather than through the settings copy.
        if (store) return ShowEditOutcome(edit::StoreStressFactor(*doc_, value), platform::MessageIcon::Error) ? 0 : -1;
        return 0;
    }
    // Any page outside 1..4 is refused.
    return -1;
}

void TMitAseFRM::OKbuttonClick() {
    // Every field first, then the edit, which may still refuse what the fields make together.
    if (StorePage(page_, 0) != 0 || StorePage(page_, 1) != 0) {
        // mrNone keeps the modal dialog open after a refusal, with the user's texts still in
        // place.
        SetModalResult(platform::mrNone);
        return;
    }
    SetModalResult(platform::mrOk);
}

void TMitAseFRM::CANCELbuttonClick() { SetModalResult(platform::mrCancel); }

void TMitAseFRM::HELPbuttonClick() {
    // Indexed by page_, which is 1..4, so entry 0 is never read.
    static const int kContexts[5] = {0, 342, 343, 344, 341};
    HirvelaHelp(kContexts[page_]);
}

// The form frees itself when closed, so the caller must not use it after ShowModal returns.
void TMitAseFRM::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
