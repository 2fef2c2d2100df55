#include "kalvoneri/ui/TProjektiTiedotFRM.h"

#include "kalvoneri/model/ModelEdits.h"

#include "common/NameRules.h"
#include "common/TextRoutines.h"
#include "kalvoneri/ui/EnergyClass.h"
#include "platform/core/Numbers.h"
#include "platform/services/Services.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <sstream>
#include <initializer_list>
#include <utility>

namespace {

// Project-text sections and parameter keys of the certificate.
constexpr int kMainTexts = 101;          // 18 lines: address ... heat storages
constexpr int kMainTextLines = 18;
constexpr int kInspectionYears = 306;    // 4 lines
constexpr int kLocationTexts = 307;

// Client area of the dialog, pixels; wider when its tabs need it.
constexpr int kDialogWidth = 590, kDialogHeight = 463;

// Parameter key of the saving of remark page p (1-5), measure m (1-3), column c (1-3).
int SavingKey(int p, int m, int c) { return 300 + 10 * (p - 1) + 3 * (m - 1) + c; }

// The project text at (section, line) when the section has that line, else `absent`.
std::string OwnLine(const CSVTiedosto& texts, int section, int line, const char* absent = "") {
    return line <= texts.LineCount(section) ? texts.Line(section, line) : std::string(absent);
}

// An older project may hold fewer lines than the dialog writes: the section is padded with " "
// lines, so that a replaced line cannot land in the section after it.
void PadSection(CSVTiedosto& texts, int section, int lines) {
    while (texts.LineCount(section) < lines) texts.AppendLine(section, " ");
}

}  // namespace

TProjektiTiedotFRM::TProjektiTiedotFRM(platform::Form* owner, KaikkiData* data) : Form(owner), data_(data) {
    SetCaption("Energiatodistuksen asetukset");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    SetClientSize(kDialogWidth, kDialogHeight);
    LayOut(kDialogWidth);
    // How a certificate of another building type than a small house is issued; the layout
    // follows the index: 0 a new building, 1-3 an existing one (2 with remarks and measures).
    for (const char* item : {"uudelle rakennukselle", "olemassa olevalle rakennukselle",
                             "olemassa olevalle: huomiot ja toimenpiteet",
                             "olemassa olevalle: toteutunut kulutus"})
        ComboBox2b.Items().Add(item);

    okBTN.SetDefault(true);
    PeruutaBTN.SetCancel(true);
    okBTN.OnClick = [this] { okBTNClick(); };
    PeruutaBTN.OnClick = [this] { PeruutaBTNClick(); };
    BitBtn1.OnClick = [this] { BitBtn1Click(); };
    OhjeBTN.OnClick = [this] { OhjeBTNClick(); };
    ComboBox41.OnChange = [this] { ComboBox41Change(); };
    ComboBox1.OnChange = [this] { ComboBox1Change(); };
    ComboBox2.OnChange = [this] { ComboBox2Change(); };
    ComboBox2b.OnChange = [this] { ComboBox2bChange(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
}

std::array<TProjektiTiedotFRM::RemarkPage, 5> TProjektiTiedotFRM::RemarkPages() {
    return {{{&TabSheet5, &Memo1, {&Edit51, &Edit52, &Edit53},
              {&Edit51a, &Edit51b, &Edit51c, &Edit52a, &Edit52b, &Edit52c, &Edit53a, &Edit53b, &Edit53c}},
             {&TabSheet6, &Memo2, {&Edit61, &Edit62, &Edit63},
              {&Edit61a, &Edit61b, &Edit61c, &Edit62a, &Edit62b, &Edit62c, &Edit63a, &Edit63b, &Edit63c}},
             {&TabSheet7, &Memo3, {&Edit71, &Edit72, &Edit73},
              {&Edit71a, &Edit71b, &Edit71c, &Edit72a, &Edit72b, &Edit72c, &Edit73a, &Edit73b, &Edit73c}},
             {&TabSheet8, &Memo4, {&Edit81, &Edit82, &Edit83},
              {&Edit81a, &Edit81b, &Edit81c, &Edit82a, &Edit82b, &Edit82c, &Edit83a, &Edit83b, &Edit83c}},
             {&TabSheet9, &Memo5, {&Edit91, &Edit92, &Edit93},
              {&Edit91a, &Edit91b, &Edit91c, &Edit92a, &Edit92b, &Edit92c, &Edit93a, &Edit93b, &Edit93c}}}};
}

// Where the fields of a page go: they end 20 pixels before the dialog's right edge, and two columns
// part at `middle`.
struct TProjektiTiedotFRM::Columns {
    explicit Columns(int width) : right(width - 20), middle((8 + right) / 2 + 7), column(right - middle) {}
    int right, middle, column;
    // Label at the left, field from x = 180 to the right edge unless a width is given.
    void Row(platform::Label& label, platform::Control& field, int y, int fieldWidth = 0) const {
        label.SetBounds(8, y + 3, 168, 20);
        field.SetBounds(180, y, fieldWidth > 0 ? fieldWidth : right - 180, 22);
    }
};

namespace {
constexpr int kRow = 26;  // pixels from one row of fields to the next
}  // namespace

void TProjektiTiedotFRM::LayOut(int width) {
    constexpr int kPanel = 104;
    PageControl1.SetBounds(0, 0, width, kDialogHeight - kPanel);
    Panel1.SetBounds(0, kDialogHeight - kPanel, width, kPanel);
    const Columns c(width);
    LayOutMainData(c);
    LayOutStartingData(c);
    LayOutRemarks(c.right);
    LayOutConsumption();
    LayOutBottomPanel(width);
}

void TProjektiTiedotFRM::LayOutMainData(const Columns& c) {
    c.Row(Label1, ComboBox1, 8);
    c.Row(Label5, Edit1, 8 + kRow);
    Edit2.SetBounds(180, 8 + 2 * kRow, c.right - 180, 22);
    Edit3.SetBounds(180, 8 + 3 * kRow, c.right - 180, 22);
    c.Row(Label2, Edit4, 8 + 4 * kRow, 70);
    Label3.SetBounds(c.middle, 8 + 4 * kRow + 3, 110, 20);
    Edit5.SetBounds(c.middle + 110, 8 + 4 * kRow, c.column - 110, 22);
    c.Row(Label10, Edit6, 8 + 5 * kRow, 70);
    c.Row(Label11, ComboBox2, 8 + 6 * kRow);
    c.Row(Label11b, ComboBox2b, 8 + 6 * kRow);
    const int people = 8 + 7 * kRow + 4;
    Label12.SetBounds(8, people, c.middle - 22, 20);
    Label14.SetBounds(c.middle, people, c.column, 20);
    int y = people + 20;
    for (auto [left, second] :
         {std::pair{&Edit7, &Edit11}, std::pair{&Edit8, &Edit12}, std::pair{&Edit9, &Edit13}}) {
        left->SetBounds(8, y, c.middle - 22, 22);
        second->SetBounds(c.middle, y, c.column, 22);
        y += 24;
    }
    // The date fields show a whole date (dd.mm.yyyy) with room to spare, beside whole labels.
    const int dates = y + 6, dateWidth = 92;
    Label13.SetBounds(8, dates + 3, 166, 20);
    Edit14.SetBounds(c.middle - 14 - dateWidth, dates, dateWidth, 22);
    Label15.SetBounds(c.middle, dates + 3, c.column - dateWidth - 4, 20);
    Edit15.SetBounds(c.right - dateWidth, dates, dateWidth, 22);
}

void TProjektiTiedotFRM::LayOutStartingData(const Columns& c) {
    c.Row(Label4, Edit21, 8, 90);
    c.Row(Label6, Edit22, 8 + kRow, 90);
    CheckBox1.SetBounds(8, 8 + 2 * kRow, c.right - 8, 22);
    c.Row(Label7, ComboBox21, 8 + 3 * kRow);
    CheckBox2.SetBounds(8, 8 + 4 * kRow, c.right - 8, 22);
    c.Row(Label9, ComboBox22, 8 + 5 * kRow);
    c.Row(Label8, Edit23, 8 + 6 * kRow);
    Edit24.SetBounds(180, 8 + 7 * kRow, c.right - 180, 22);
    Edit25.SetBounds(180, 8 + 8 * kRow, c.right - 180, 22);
    CheckBox3.SetBounds(8, 8 + 9 * kRow, c.right - 8, 22);
    CheckBox4.SetBounds(8, 8 + 10 * kRow, c.right - 8, 22);

    // Other groups: ventilation kind, heat distribution, ventilation parts, years.
    int y = 8;
    for (platform::CheckBox* box : {&CheckBox31, &CheckBox32, &CheckBox33}) {
        box->SetBounds(8, y, c.right - 8, 22);
        y += 24;
    }
    c.Row(Label16, ComboBox31, y + 4);
    y += 4 + kRow + 6;
    CheckBox34.SetBounds(8, y, c.middle - 22, 22);
    CheckBox35.SetBounds(c.middle, y, c.column, 22);
    CheckBox36.SetBounds(8, y + 24, c.middle - 22, 22);
    CheckBox37.SetBounds(c.middle, y + 24, c.column, 22);
    y += 2 * 24 + 10;
    for (auto [label, edit] : {std::pair{&Label51, &Edit32}, std::pair{&Label52, &Edit33}, std::pair{&Label53, &Edit34},
                               std::pair{&Label54, &Edit35}}) {
        label->SetBounds(8, y + 3, 260, 20);
        edit->SetBounds(272, y, 80, 22);
        y += kRow;
    }
}

// Notes above, three measures with their heat, electricity and cooling savings below. The memos
// take the page's width; the measures and savings keep their places.
void TProjektiTiedotFRM::LayOutRemarks(int right) {
    PageControl2.SetAlign(platform::Dock::Client);
    const auto pages = RemarkPages();
    const bool captionsMade = !captions_.empty();
    for (const RemarkPage& p : pages) {
        p.memo->SetBounds(6, 22, right - 6, 104);
        if (captionsMade) continue;
        auto caption = [&](const char* text, int left, int top, int captionWidth) {
            captions_.push_back(std::make_unique<platform::Label>(p.page, text));
            captions_.back()->SetBounds(left, top, captionWidth, 18);
        };
        caption("Huomiot:", 6, 4, 200);
        caption("Toimenpide-ehdotukset:", 6, 134, 200);
        if (p.page == &TabSheet5)
            Label22.SetBounds(278, 134, 230, 18);
        else
            caption("Arvioitu energiansäästö (kWh/vuosi):", 278, 134, 230);
        caption("Lämpö:", 278, 154, 70);
        caption("Sähkö:", 356, 154, 70);
        caption("Kylmä:", 434, 154, 70);
        for (int m = 0; m < 3; ++m) {
            const int top = 174 + m * 28;
            p.measures[m]->SetBounds(6, top, 264, 22);
            for (int c = 0; c < 3; ++c) p.savings[3 * m + c]->SetBounds(278 + 78 * c, top, 72, 22);
        }
    }
    if (!captionsMade) {
        captions_.push_back(std::make_unique<platform::Label>(&TabSheet10, "Lisämerkintöjä:"));
        captions_.back()->SetBounds(6, 4, 200, 18);
    }
    Memo6.SetBounds(6, 22, right - 6, 230);
    // Remarks are prose: long lines wrap on screen and are stored as typed.
    for (platform::Memo* m : {&Memo1, &Memo2, &Memo3, &Memo4, &Memo5, &Memo6, &Memo7}) {
        m->SetWordWrap(true);
        m->SetScrollBars(true, false);
    }
}

void TProjektiTiedotFRM::LayOutConsumption() {
    PageControl3.SetAlign(platform::Dock::Client);
    auto wide = [](platform::Label& label, platform::Control& field, int y) {
        label.SetBounds(8, y + 3, 370, 20);
        field.SetBounds(384, y, 120, 22);
    };
    Label61.SetBounds(8, 11, 170, 20);
    ComboBox61a.SetBounds(180, 8, 160, 22);
    ComboBox61b.SetBounds(346, 8, 158, 22);
    int y = 8 + kRow;
    for (auto [label, combo] : {std::pair{&Label62, &ComboBox62}, std::pair{&Label63, &ComboBox63},
                                std::pair{&Label64, &ComboBox64}, std::pair{&Label65, &ComboBox65},
                                std::pair{&Label66, &ComboBox66}, std::pair{&Label67, &ComboBox67}}) {
        wide(*label, *combo, y);
        y += kRow;
    }
    y = 8;
    for (auto [label, edit] : {std::pair{&Label71, &KulutusE1}, std::pair{&Label72, &KulutusE2},
                               std::pair{&Label73, &KulutusE3}, std::pair{&Label74, &KulutusE4},
                               std::pair{&Label75, &KulutusE5}, std::pair{&Label76, &KulutusE6},
                               std::pair{&Label77, &KulutusE7}}) {
        wide(*label, *edit, y);
        y += kRow;
    }
    CheckBox5.SetBounds(8, y, 250, 22);
    CheckBox6.SetBounds(262, y, 244, 22);
    ComboBox71.SetBounds(8, y + kRow, 244, 22);
    ComboBox72.SetBounds(262, y + kRow, 244, 22);
    Memo7.SetBounds(8, y + 2 * kRow, 498, 52);
}

// The space and its class on the left with what the class is under them, the buttons on the right.
void TProjektiTiedotFRM::LayOutBottomPanel(int width) {
    const int buttons = width - 8;  // right edge of the buttons
    Label17.SetBounds(8, 13, 110, 20);
    ComboBox41.SetBounds(120, 10, 200, 24);
    BitBtn1.SetBounds(buttons - 192, 8, 192, 28);
    Label18.SetBounds(8, 49, 160, 20);
    Label19.SetBounds(170, 49, 140, 20);
    platform::FontSpec bold;
    bold.bold = true;
    Label19.SetFont(bold);
    ClassNote.SetBounds(8, 78, width - 16, 20);
    okBTN.SetBounds(buttons - 192, 46, 60, 28);
    PeruutaBTN.SetBounds(buttons - 128, 46, 64, 28);
    OhjeBTN.SetBounds(buttons - 60, 46, 60, 28);
    okBTN.SetCaption("OK");
    PeruutaBTN.SetCaption("Peruuta");
    OhjeBTN.SetCaption("Ohje");
    BitBtn1.SetCaption("Luo energiatodistus (pdf)");
}

void TProjektiTiedotFRM::ApplyTexts() {
    const KieliSanasto& v = data_->vocabulary;
    SetCaption(v.Text(401, 1));
    TabSheet1.SetCaption(v.Text(401, 2));
    TabSheet2.SetCaption(v.Text(401, 3));
    TabSheet3.SetCaption(v.Text(401, 3));
    okBTN.SetCaption(v.Text(401, 4));
    PeruutaBTN.SetCaption(v.Text(401, 5));
    OhjeBTN.SetCaption(v.Text(401, 6));
    BitBtn1.SetCaption(v.Text(401, 7));
    Label17.SetCaption(v.Text(401, 8));
    Label18.SetCaption(v.Text(401, 9));
    ClassNote.SetCaption(v.Text(401, 10));
    int line = 1;
    for (platform::Label* l : {&Label1, &Label5, &Label2, &Label3, &Label10, &Label11})
        l->SetCaption(v.Text(403, line++));
    Label11b.SetCaption(v.Text(403, 6));
    line = 7;
    for (platform::Label* l : {&Label12, &Label14, &Label13, &Label15}) l->SetCaption(v.Text(403, line++));
    Label4.SetCaption(v.Text(404, 1));
    Label6.SetCaption(v.Text(404, 2));
    CheckBox1.SetCaption(v.Text(404, 3));
    Label7.SetCaption(v.Text(404, 4));
    CheckBox2.SetCaption(v.Text(404, 5));
    Label9.SetCaption(v.Text(404, 6));
    Label8.SetCaption(v.Text(404, 7));
    CheckBox3.SetCaption(v.Text(404, 8));
    CheckBox4.SetCaption(v.Text(404, 9));
    CheckBox31.SetCaption(v.Text(405, 1));
    CheckBox32.SetCaption(v.Text(405, 2));
    CheckBox33.SetCaption(v.Text(405, 3));
    Label16.SetCaption(v.Text(405, 4));
    line = 5;
    for (platform::CheckBox* c : {&CheckBox34, &CheckBox35, &CheckBox36, &CheckBox37}) c->SetCaption(v.Text(405, line++));
}

void TProjektiTiedotFRM::FitTabs() {
    // The most tabs at once: main data, starting data, remarks and consumption (a building type
    // above group 1 whose certificate has remarks), and the six remark pages. ApplyBuildingType
    // then shows the right ones.
    TabSheet1.SetTabVisible(true);
    TabSheet2.SetTabVisible(false);
    TabSheet3.SetTabVisible(true);
    TabSheet4.SetTabVisible(true);
    TabSheet11.SetTabVisible(true);
    // The remark pages' own tabs lie inside a page: two frames.
    constexpr int kFrame = 12;  // a page control's frame and the tab row's ends, pixels
    const int needed = std::max(PageControl1.TabRowWidth() + kFrame, PageControl2.TabRowWidth() + 2 * kFrame);
    if (needed <= kDialogWidth) return;
    SetClientSize(needed, kDialogHeight);
    LayOut(needed);
}

void TProjektiTiedotFRM::FormShow() {
    const KieliSanasto& v = data_->vocabulary;
    ApplyTexts();
    FitTabs();

    // The whole building first, then the heated spaces in table order.
    ComboBox41.Items().Clear();
    ComboBox41.Items().Add(v.Text2(213, 1));
    const int n = data_->spaces.CountOfKind(tila::kHeated);
    for (int k = 0; k < n; ++k) ComboBox41.Items().Add(data_->spaces.GetText(k, 0));
    if (n == 1)
        chosenSpace_ = 1;
    else  // a project file may hold any number here
        chosenSpace_ = std::clamp(data_->parameters.GetRounded(200), 0, n);
    ComboBox41.SetItemIndex(chosenSpace_);
    ComboBox41.SetEnabled(n > 1);
    Label17.SetEnabled(n > 1);

    auto fill = [&v](platform::ComboBox& box, int section) {
        box.Items().Clear();
        const int lines = v.LineCount2(section);
        for (int i = 1; i <= lines; ++i) box.Items().Add(v.Text2(section, i));
    };
    fill(ComboBox1, 301);
    fill(ComboBox2, 302);
    fill(ComboBox21, 303);
    fill(ComboBox22, 304);
    fill(ComboBox31, 304);
    ComboBox1.SetItemIndex(data_->parameters.GetRounded(201) - 1);
    ComboBox2.SetItemIndex(data_->parameters.GetRounded(203));
    ComboBox2b.SetItemIndex(data_->parameters.GetRounded(206));

    ShowStoredValues();
    ApplyBuildingType();
    UpdateEnergyClass();
    PageControl1.SetActivePageIndex(0);
    PageControl2.SetActivePageIndex(0);
    PageControl3.SetActivePageIndex(0);
}

void TProjektiTiedotFRM::ShowStoredValues() {
    const CSVTiedosto& t = data_->projectTexts;
    const ZELlukuparivektori& p = data_->parameters;
    // A line the section lacks shows empty, never a line of the section after it; nor does the
    // empty-text marker show.
    auto text = [&t](int section, int line) { return ShownText(OwnLine(t, section, line)); };
    auto checked = [&p](platform::CheckBox& box, int key) { box.SetChecked(p.GetRounded(key) > 0); };

    int line = 1;
    for (platform::Edit* e : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit7, &Edit8, &Edit9, &Edit11, &Edit12,
                              &Edit13, &Edit14, &Edit15})
        e->SetText(text(kMainTexts, line++));
    // The counts are shown rounded; OK keeps the stored value while the text is the one shown.
    auto showCount = [&p](NumberField& field, int key) {
        field.stored = p.GetDouble(key);
        field.shown = std::to_string(p.GetRounded(key));
        field.SetText(field.shown);
    };
    dwellings_ = EditField(Edit6, Label10, valuerule::kTypedDwellings);
    showCount(dwellings_, 202);

    area_ = EditField(Edit21, Label4, valuerule::kCertificateArea);
    ShowNumber(area_, p.GetDouble(204), 1);
    persons_ = EditField(Edit22, Label6, valuerule::kPersons);
    showCount(persons_, 205);
    checked(CheckBox1, 211);
    ComboBox21.SetText(text(kMainTexts, 14));
    checked(CheckBox2, 212);
    ComboBox22.SetText(text(kMainTexts, 15));
    Edit23.SetText(text(kMainTexts, 16));
    Edit24.SetText(text(kMainTexts, 17));
    Edit25.SetText(text(kMainTexts, 18));
    checked(CheckBox3, 213);
    checked(CheckBox4, 214);

    checked(CheckBox31, 221);
    checked(CheckBox32, 222);
    checked(CheckBox33, 223);
    ComboBox31.SetText(text(kMainTexts, 15));
    checked(CheckBox34, 231);
    checked(CheckBox35, 232);
    checked(CheckBox36, 233);
    checked(CheckBox37, 234);
    line = 1;
    for (platform::Edit* e : {&Edit32, &Edit33, &Edit34, &Edit35}) e->SetText(text(kInspectionYears, line++));

    const auto pages = RemarkPages();
    for (int pg = 1; pg <= 5; ++pg) {
        const RemarkPage& r = pages[pg - 1];
        remarks_[pg - 1] = SectionMemo{r.memo};
        remarks_[pg - 1].Show(SectionLines(t, 200 + pg));
        for (int m = 1; m <= 3; ++m) r.measures[m - 1]->SetText(text(300 + pg, m));
        for (int m = 1; m <= 3; ++m)
            for (int c = 1; c <= 3; ++c) {
                const int i = 9 * (pg - 1) + 3 * (m - 1) + c - 1;
                savingsStored_[i] = p.GetDouble(SavingKey(pg, m, c));
                savingsShown_[i] = platform::FormatFixed(savingsStored_[i], 0);
                r.savings[3 * (m - 1) + c - 1]->SetText(savingsShown_[i]);
            }
    }
    remarks_[5] = SectionMemo{&Memo6};
    remarks_[5].Show(SectionLines(t, 206));

    ComboBox61a.SetText(text(kLocationTexts, 1));
    auto number = [&p](auto& field, int key, int decimals) { field.SetText(platform::FormatFixed(p.GetDouble(key), decimals)); };
    number(ComboBox62, 261, 0);
    number(ComboBox63, 262, 0);
    number(ComboBox64, 263, 0);
    number(ComboBox65, 264, 2);
    number(ComboBox66, 265, 2);
    number(ComboBox67, 266, 0);
    int key = 271;
    for (platform::Edit* e : {&KulutusE1, &KulutusE2, &KulutusE3, &KulutusE4, &KulutusE5}) number(*e, key++, 0);
    number(KulutusE6, 276, 2);
    number(KulutusE7, 277, 2);
}

void TProjektiTiedotFRM::ApplyBuildingType() {
    const KieliSanasto& v = data_->vocabulary;
    // The group is the number that begins the type's line in the second file.
    int g = 0;
    const int line = ComboBox1.ItemIndex() + 1;
    if (line >= 1 && line <= v.LineCount2(311)) {
        const std::string text = v.Text2(311, line);
        for (std::size_t i = 0; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])) && g < 100000; ++i)
            g = 10 * g + (text[i] - '0');
    }
    const int previous = group_;
    if (g > 1) {
        if (previous <= 1) ComboBox31.SetText(ComboBox22.Text());
        TabSheet2.SetTabVisible(false);
        TabSheet3.SetTabVisible(true);
        Label10.SetVisible(false);
        Edit6.SetVisible(false);
        Label11.SetVisible(false);
        ComboBox2.SetVisible(false);
        Label11b.SetVisible(true);
        ComboBox2b.SetVisible(true);
        TabSheet4.SetTabVisible(ComboBox2b.ItemIndex() == 2);
        TabSheet11.SetTabVisible(ComboBox2b.ItemIndex() != 0);
    } else {
        if (previous > 1) ComboBox22.SetText(ComboBox31.Text());
        TabSheet2.SetTabVisible(true);
        TabSheet3.SetTabVisible(false);
        Label10.SetVisible(true);
        Edit6.SetVisible(true);
        Label11.SetVisible(true);
        ComboBox2.SetVisible(true);
        Label11b.SetVisible(false);
        ComboBox2b.SetVisible(false);
        TabSheet4.SetTabVisible(ComboBox2.ItemIndex() != 0);
        TabSheet11.SetTabVisible(false);
    }
    group_ = g;

    groupText_ = g >= 1 && g <= v.LineCount2(312) ? v.Text2(312, g) : KieliSanasto::kNoText;
    ReadClassLimits(v, g, limits_);
}

void TProjektiTiedotFRM::ComboBox41Change() {
    chosenSpace_ = std::max(ComboBox41.ItemIndex(), 0);
    UpdateEnergyClass();
}

void TProjektiTiedotFRM::ComboBox1Change() {
    ApplyBuildingType();
    UpdateEnergyClass();
}

void TProjektiTiedotFRM::ComboBox2Change() { TabSheet4.SetTabVisible(ComboBox2.ItemIndex() != 0); }

void TProjektiTiedotFRM::ComboBox2bChange() {
    TabSheet4.SetTabVisible(ComboBox2b.ItemIndex() == 2);
    TabSheet11.SetTabVisible(ComboBox2b.ItemIndex() != 0);
}

void TProjektiTiedotFRM::okBTNClick() {
    if (StoreInput() != 0) {
        SetModalResult(platform::mrNone);
        return;
    }
    SetModalResult(platform::mrOk);
}

void TProjektiTiedotFRM::PeruutaBTNClick() { SetModalResult(platform::mrCancel); }

void TProjektiTiedotFRM::OhjeBTNClick() { OpenManual(*data_, 0); }

void TProjektiTiedotFRM::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }

bool TProjektiTiedotFRM::CheckTexts() {
    // Texts go into the sectioned project file unescaped: a line that begins like a section header
    // would split it, and a letter the file's code page lacks cannot be written. Such a text is refused
    // with its field's label and the rule's reason.
    struct TextField {
        platform::Control* control;
        std::string text;
        const platform::Label* label;
        platform::TabSheet* page;
    };
    std::vector<TextField> fields;
    auto add = [&fields](platform::Control* c, std::string text, const platform::Label* l, platform::TabSheet* p) {
        fields.push_back({c, std::move(text), l, p});
    };
    for (platform::Edit* e : {&Edit1, &Edit2, &Edit3}) add(e, e->Text(), &Label5, &TabSheet1);
    add(&Edit4, Edit4.Text(), &Label2, &TabSheet1);
    add(&Edit5, Edit5.Text(), &Label3, &TabSheet1);
    for (platform::Edit* e : {&Edit7, &Edit8, &Edit9}) add(e, e->Text(), &Label12, &TabSheet1);
    for (platform::Edit* e : {&Edit11, &Edit12, &Edit13}) add(e, e->Text(), &Label14, &TabSheet1);
    add(&Edit14, Edit14.Text(), &Label13, &TabSheet1);
    add(&Edit15, Edit15.Text(), &Label15, &TabSheet1);
    add(&ComboBox21, ComboBox21.Text(), &Label7, &TabSheet2);
    if (TabSheet2.TabVisible()) add(&ComboBox22, ComboBox22.Text(), &Label9, &TabSheet2);
    for (platform::Edit* e : {&Edit23, &Edit24, &Edit25}) add(e, e->Text(), &Label8, &TabSheet2);
    if (TabSheet3.TabVisible()) {
        add(&ComboBox31, ComboBox31.Text(), &Label16, &TabSheet3);
        add(&Edit32, Edit32.Text(), &Label51, &TabSheet3);
        add(&Edit33, Edit33.Text(), &Label52, &TabSheet3);
        add(&Edit34, Edit34.Text(), &Label53, &TabSheet3);
        add(&Edit35, Edit35.Text(), &Label54, &TabSheet3);
    }
    if (TabSheet4.TabVisible()) {
        const auto pages = RemarkPages();
        for (const RemarkPage& r : pages) {
            add(r.memo, r.memo->Lines().Text(), nullptr, r.page);
            for (platform::Edit* e : r.measures) add(e, e->Text(), nullptr, r.page);
        }
        add(&Memo6, Memo6.Lines().Text(), nullptr, &TabSheet10);
    }
    for (const TextField& f : fields) {
        const bool memo = f.control == &Memo1 || f.control == &Memo2 || f.control == &Memo3 ||
                          f.control == &Memo4 || f.control == &Memo5 || f.control == &Memo6;
        // A memo's lines are lines of the section; every other field is one line.
        std::string problem, refused = f.text;
        if (memo) {
            std::istringstream lines(f.text);
            for (std::string line; problem.empty() && std::getline(lines, line);) {
                refused = line.substr(0, line.find('\r'));
                problem = valuerule::kCertificateText.Problem(refused);
            }
        } else {
            problem = valuerule::kCertificateText.Problem(f.text);
        }
        if (problem.empty()) continue;
        // A remark page's field is named by its page.
        const std::string name = f.label != nullptr ? f.label->Caption() : f.page->Caption();
        if (f.page->Pages() == &PageControl2) {
            PageControl1.SetActivePage(&TabSheet4);
            PageControl2.SetActivePage(f.page);
        } else if (f.page->TabVisible()) {
            PageControl1.SetActivePage(f.page);
        }
        // The rule's own reason: a line like a section header, or a letter the file's code page lacks.
        const std::string text = RefusedTextLine(data_->vocabulary, name, refused, valuerule::kCertificateText);
        platform::Services().Messages().Show(text,
                                             data_->vocabulary.Text(21, 2), platform::MessageButtons::Ok,
                                             platform::MessageIcon::Question);
        f.control->SetFocus();
        return false;
    }
    return true;
}

int TProjektiTiedotFRM::StoreInput() {
    const KieliSanasto& v = data_->vocabulary;
    auto refuse = [&](const std::string& text, platform::Control& field) {
        platform::Services().Messages().Show(text, v.Text(21, 2), platform::MessageButtons::Ok,
                                             platform::MessageIcon::Question);
        field.SetFocus();
    };
    auto bringToFront = [this](platform::TabSheet& page) {
        if (page.TabVisible()) PageControl1.SetActivePage(&page);
    };
    platform::TabSheet* const shownPage = PageControl1.ActivePage();

    // 1. The numbers, in the order of the form, the first bad one refused.
    // A count is typed as a whole number; one left as shown keeps its stored value.
    auto readCount = [&v](NumberField& field, double& count) { return ReadNumbers(v, std::span<NumberField>(&field, 1), &count); };
    double dwellings = 0.0, persons = 0.0, area = 0.0;
    bringToFront(TabSheet1);
    if (!readCount(dwellings_, dwellings)) return -1;
    bringToFront(TabSheet2);
    if (!ReadNumbers(v, std::span<NumberField>(&area_, 1), &area)) return -1;
    if (!readCount(persons_, persons)) return -1;
    std::string text;
    int code = 0;
    std::array<double, 45> savings = {};
    const bool remarks = TabSheet4.TabVisible();
    const auto pages = RemarkPages();
    if (remarks) {
        for (int pg = 0; pg < 5; ++pg)
            for (int j = 0; j < 9; ++j) {
                platform::Edit& e = *pages[pg].savings[j];
                const int i = 9 * pg + j;
                text = e.Text();
                if (text == savingsShown_[i]) {
                    savings[i] = savingsStored_[i];
                    continue;
                }
                if (text.empty() || text == " ") continue;
                code = ParseBoundedNumber(text, &savings[i], valuerule::kSaving.minimum, valuerule::kSaving.maximum);
    if (code == 0 && !FieldTakes(valuerule::kSaving, savings[i])) code = -2;
                if (code != 0) {
                    PageControl1.SetActivePage(&TabSheet4);
                    PageControl2.SetActivePage(pages[pg].page);
                    refuse(RefusedNumberText(pages[pg].page->Caption() + ", " + Label22.Caption(), e.Text(),
                                             valuerule::kSaving),
                           e);
                    return code;
                }
            }
    }
    if (!CheckTexts()) return -1;
    PageControl1.SetActivePage(shownPage);

    // 2. Keys and the main texts.
    ZELlukuparivektori& p = data_->parameters;
    CSVTiedosto& t = data_->projectTexts;
    // The choices and check boxes through the model's rules: a list the language file left empty
    // gives no choice, and the project keeps its own.
    std::vector<std::pair<int, double>> choices;
    auto choose = [&choices, &p](int key, int index) { choices.emplace_back(key, index >= 0 ? index : p.GetDouble(key)); };
    choose(200, ComboBox41.ItemIndex());
    choose(201, ComboBox1.ItemIndex() < 0 ? -1 : ComboBox1.ItemIndex() + 1);
    choose(203, ComboBox2.ItemIndex());
    choose(206, ComboBox2b.ItemIndex());
    int key = 211;
    for (platform::CheckBox* c : {&CheckBox1, &CheckBox2, &CheckBox3, &CheckBox4}) choices.emplace_back(key++, c->Checked() ? 1.0 : 0.0);
    key = 221;
    for (platform::CheckBox* c : {&CheckBox31, &CheckBox32, &CheckBox33}) choices.emplace_back(key++, c->Checked() ? 1.0 : 0.0);
    key = 231;
    for (platform::CheckBox* c : {&CheckBox34, &CheckBox35, &CheckBox36, &CheckBox37}) choices.emplace_back(key++, c->Checked() ? 1.0 : 0.0);
    // Everything through the model: refused (a list longer than its rule, a model its check would
    // refuse), the dialog stays open and nothing is stored.
    const EditOutcome stored = CheckedEdit(*data_, [&] {
        if (const EditOutcome set = SetParameters(*data_, choices); !set.applied) return set;
        p.Set(202, dwellings);
        p.Set(204, area);
        p.Set(205, persons);

        // A text as typed; one left as shown keeps its stored text, an emptied one the empty marker.
        auto storeText = [&t](int section, int line, const std::string& typed) {
            t.ReplaceLine(section, line, TextToStore(typed, OwnLine(t, section, line, " ")));
        };
        PadSection(t, kMainTexts, kMainTextLines);
        int line = 1;
        for (platform::Edit* e : {&Edit1, &Edit2, &Edit3, &Edit4, &Edit5, &Edit7, &Edit8, &Edit9, &Edit11, &Edit12,
                                  &Edit13, &Edit14, &Edit15})
            storeText(kMainTexts, line++, e->Text());
        storeText(kMainTexts, 14, ComboBox21.Text());
        if (TabSheet2.TabVisible()) storeText(kMainTexts, 15, ComboBox22.Text());
        storeText(kMainTexts, 16, Edit23.Text());
        storeText(kMainTexts, 17, Edit24.Text());
        storeText(kMainTexts, 18, Edit25.Text());
        if (TabSheet3.TabVisible()) {
            storeText(kMainTexts, 15, ComboBox31.Text());
            PadSection(t, kInspectionYears, 4);
            line = 1;
            for (platform::Edit* e : {&Edit32, &Edit33, &Edit34, &Edit35})
                storeText(kInspectionYears, line++, e->Text());
        }
        p.Set(201, ComboBox1.ItemIndex() + 1);

        // 3. Remarks, measures and savings, only while their page is part of the certificate.
        if (remarks) {
            for (int pg = 1; pg <= 5; ++pg) {
                t.DeleteSection(200 + pg, 0);
                for (const std::string& l : remarks_[pg - 1].ToStore()) t.AppendLine(200 + pg, l);
                std::array<std::string, 3> measures;
                for (int m = 0; m < 3; ++m)
                    measures[m] =
                        TextToStore(pages[pg - 1].measures[m]->Text(), OwnLine(t, 300 + pg, m + 1, " "));
                t.DeleteSection(300 + pg, 0);
                for (const std::string& m : measures) t.AppendLine(300 + pg, m);
            }
            t.DeleteSection(206, 0);
            for (const std::string& l : remarks_[5].ToStore()) t.AppendLine(206, l);
            for (int pg = 1; pg <= 5; ++pg) {
                for (int j = 0; j < 9; ++j) p.Set(300 + 10 * (pg - 1) + j + 1, savings[9 * (pg - 1) + j]);
                p.Set(300 + 10 * pg, 0.0);
            }
        }
        return EditOutcome::Applied();
    });
    if (!stored.applied) {
        platform::Services().Messages().Show(stored.message, data_->vocabulary.Text(21, 2), platform::MessageButtons::Ok,
                                             platform::MessageIcon::Error);
        return -1;
    }
    if (remarks) {
        // What was stored is what the memos now stand for.
        for (SectionMemo& memo : remarks_) {
            memo.stored = memo.ToStore();
            memo.shown = memo.memo->Text();
        }
        // What was stored is what the fields now stand for.
        for (int i = 0; i < 45; ++i) {
            savingsStored_[i] = savings[i];
            savingsShown_[i] = pages[i / 9].savings[i % 9]->Text();
        }
    }
    area_.stored = area;
    area_.shown = Edit21.Text();
    return 0;
}

double TProjektiTiedotFRM::GrossArea() const {
    if (chosenSpace_ == 0) return data_->spaces.SumOfKind(tila::kHeated, tila::kGrossArea);
    if (chosenSpace_ > data_->spaces.RowCount()) return 0.0;
    return data_->spaces.GetDouble(chosenSpace_ - 1, tila::kGrossArea);
}

void TProjektiTiedotFRM::UpdateEnergyClass() {
    double rows[4][tulos::kValues];
    const int codes[4] = {734, 733, 600, 728};
    for (int i = 0; i < 4; ++i) data_->resultsKwh.GetRow(codes[i], chosenSpace_, rows[i]);
    const double area = GrossArea();
    if (!(area > 0.0)) return;  // nothing to divide by: the previous figures stay
    yearValues_[0] = rows[1][tulos::kYear];
    yearValues_[1] = rows[2][tulos::kYear];
    yearValues_[2] = rows[3][tulos::kYear];
    yearValues_[3] = rows[0][tulos::kYear];
    et_ = std::ceil(yearValues_[3] / area);
    ApplyAreaBand(data_->vocabulary, group_, area, limits_);
    energyClass_ = ClassOfEt(et_, limits_);
    Label19.SetCaption(platform::FormatReadable(et_, 0) + "  (" + data_->vocabulary.Text(402, energyClass_) + ")");
}
