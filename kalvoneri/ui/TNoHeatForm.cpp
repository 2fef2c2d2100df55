/*
 * Builds and runs the dialog that adds a space row to the spaces table or changes one, with a name
 * field and nineteen numeric fields spread over three pages. The constructor lays out the controls
 * and binds fields_ in the Field enum order, which kColumn maps to columns of the row. FormShow
 * fills the fields from the stored row or from new-space defaults, and okBTNClick reads them back
 * page by page, builds the whole row and hands it to StoreSpace. Whether cooling is on is kept in
 * the row as the sign of the cooling efficiency, and the temperature group as a one-based list
 * index. The caller's int serves as both request and result, so the request is copied before the
 * result is cleared.
 */
#include "kalvoneri/ui/TNoHeatForm.h"

#include "kalvoneri/model/ModelEdits.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/TextFile.h"
#include "platform/richtext/RtfReader.h"
#include "platform/services/Services.h"

#include <cmath>
#include <initializer_list>
#include <span>
#include <vector>

namespace {

// Columns of the space row in the order of the fields.
constexpr int kColumn[TNoHeatForm::kFieldCount] = {
    tila::kBuildingVolume,   tila::kVolume,           tila::kGrossArea,        tila::kPersonsHeat,
    tila::kHeatCapacity,     tila::kLeakageN50,       tila::kHeatingEfficiency, tila::kHeatingPrice,
    tila::kHeatingGeneration, tila::kHeatingOther,    tila::kHeatingStorage,   tila::kWaterGeneration,
    tila::kWaterCirculation, tila::kWaterStorage,     tila::kHeatingLossShare, tila::kWaterLossShare,
    tila::kCoolingEfficiency, tila::kCoolingSetPoint, tila::kCoolingCop};

// Asked only when an existing space's temperature group changes on OK; a Yes lets StoreSpace give
// the new group to the space's component and ventilation rows as well.
const char* const kTemperatureGroupQuestion = "Muutetaanko lämpötilakentän oletusarvo kaikille laskentaosille?";

}  // namespace

// request_ is initialised from *request before the body zeroes *result_, which may point at the
// same int, as the header's usage shows; the result then stays 0 until OK stores the row.
TNoHeatForm::TNoHeatForm(platform::Form* owner, KaikkiData* data, TilaVektori* spaces, int* request,
                         const std::string& currency)
    : Form(owner), data_(data), spaces_(spaces), result_(request), request_(*request),
      currency_(currency.substr(0, KaikkiData::kMaxCurrency)) {
    *result_ = 0;
    // An empty currency falls back to a fixed name, which FormShow puts into the unit of the price
    // label.
    if (currency_.empty()) currency_ = "Euro";
    // A new space takes its kind from the negated request, so request -2 gives kind 2. A request
    // at or beyond the row count is also new but not negative, so it gets the heated kind. An
    // existing space reads its kind from integer column 0.
    if (IsNew())
        kind_ = request_ < 0 ? -request_ : tila::kHeated;
    else
        kind_ = spaces_->GetInt(request_, 0);
    // Any kind other than the heated one is folded into kOther, so kind_ holds one of just these
    // two values.
    if (kind_ != tila::kHeated) kind_ = tila::kOther;

    SetCaption("Tilan määrittely");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    const int width = 900, height = 480;
    SetClientSize(width, height);

    NameL.SetBounds(12, 17, 120, 20);
    NoHeatNameE.SetBounds(140, 14, 320, 24);
    name_ = NameField(NoHeatNameE, valuerule::kSpaceName, valuerule::kTypedSpaceName);
    // The page control fills the width with 8 px margins and leaves 52 px below it for the
    // buttons.
    PageControl1.SetBounds(8, 50, width - 16, height - 50 - 52);

    // One label and field per row; the information text to the right of the fields.
    auto layout = [](std::initializer_list<std::pair<platform::Label*, platform::Control*>> rows, int labelWidth,
                     int top) {
        // Rows are 34 px apart and each field starts 8 px right of its label column. With
        // labelWidth 270 the fields of the first page sit at x 290, the same x the group list
        // uses, and its eighth row is at y 12 + 7 * 34 = 250.
        int y = top;
        for (auto [label, field] : rows) {
            label->SetBounds(12, y + 3, labelWidth, 20);
            field->SetBounds(12 + labelWidth + 8, y, 130, 24);
            y += 34;
        }
    };
    layout({{&RakenneTilavuusL, &RakenneTilavuusE}, {&NoHeatm3L, &NoHeatm3E}, {&PintaAlam2L, &PintaAlam2E},
            {&SisaTehoL, &SisaTehoCB}, {&LampokasiteettiL, &LampokasiteettiCB}, {&N50L, &ComboBox1},
            {&HyotysuhdeL, &HyotysuhdeCB}, {&EnergianHintaL, &EnergianHintaE}},
           270, 12);
    // The group row goes directly under the eight rows of the first page, at y 12 + 8 * 34 = 284.
    RyhmaL.SetBounds(12, 12 + 8 * 34 + 3, 270, 20);
    // Group names can be long: the list takes the whole row under the information text.
    ComboBox23.SetBounds(290, 12 + 8 * 34, width - 16 - 290 - 16, 24);
    // The information text starts to the right of the 130 px fields, which end at x 420, and stops
    // 16 px short of the page's right edge.
    RichEdit1.SetBounds(480, 12, width - 16 - 480 - 16, 8 * 34 - 12);
    layout({{&Qkehitys1L, &Qkehitys1E}, {&Qkehitys2L, &Qkehitys2E}, {&Qkehitys3L, &Qkehitys3E},
            {&Qvesi1L, &Qvesi1E}, {&Qvesi2L, &Qvesi2E}, {&Qvesi3L, &Qvesi3E}, {&Kuorma1L, &Kuorma1CB},
            {&Kuorma2L, &Kuorma2CB}},
           360, 12);
    // On the loss page the labels are 360 px wide, so the fields run from x 380 to 510 and the
    // information text starts at 530.
    RichEdit2.SetBounds(530, 12, width - 16 - 530 - 16, 330);
    CheckBox1.SetBounds(12, 14, 400, 22);
    // The cooling rows start at y 52, leaving room for the check box above them.
    layout({{&Jaahdytys1L, &ComboBox31}, {&Jaahdytys2L, &ComboBox32}, {&Jaahdytys3L, &ComboBox33}}, 270, 52);
    // LoadInformation fills both information texts and hides any text that is not found.
    for (platform::RichEdit* r : {&RichEdit1, &RichEdit2}) {
        r->SetReadOnly(true);
        r->SetWordWrap(true);
    }

    // The buttons are right-aligned 100 px apart, at x 600, 700 and 800 for the 900 px width.
    PeruutaBTN.SetBounds(width - 3 * 100, height - 40, 92, 28);
    OhjeBTN.SetBounds(width - 2 * 100, height - 40, 92, 28);
    okBTN.SetBounds(width - 100, height - 40, 88, 28);
    okBTN.SetDefault(true);
    PeruutaBTN.SetCancel(true);

    // The lists offer common values only; the drop-down style lets the user type other numbers,
    // which ReadNumbers checks against the field rules on OK.
    FillList(SisaTehoCB, {"0.0", "8.0", "10.0", "11.0", "13.0", "16.0", "17.0", "18.0", "38.0", "58.0", "70.0"});
    FillList(LampokasiteettiCB, {"40.00", "70.00", "110.00", "160.00", "200.00", "220.00"});
    FillList(HyotysuhdeCB, {"0.70", "0.80", "0.87", "0.89", "0.90", "0.91", "0.93", "0.94", "1.00", "2.00", "2.50"});
    FillList(ComboBox1, {"1.0", "2.0", "3.0", "4.0", "5.0", "6.0", "7.0", "8.0", "9.0", "10.0"});
    FillList(Qkehitys1E, {"0", "2000"});
    FillList(Qkehitys2E, {"2", "5", "9", "10", "11", "15", "16", "19", "20", "24", "26", "29", "30", "39", "46"});
    FillList(Qkehitys3E, {"0.0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7", "0.8", "0.9", "1.0", "1.5", "2.0"});
    FillList(Qvesi1E, {"0", "1000"});
    FillList(Qvesi2E, {"7", "15", "30"});
    FillList(Qvesi3E, {"0.00", "0.05", "0.10", "0.15", "0.20", "0.25", "0.30", "0.35", "0.40"});
    FillList(Kuorma1CB, {"0", "30", "50", "60", "70", "100"});
    FillList(Kuorma2CB, {"0", "30", "50", "60", "70", "100"});
    FillList(ComboBox31, {"0.0", "0.7", "1.0"});
    FillList(ComboBox32, {"21.0", "23.0"});
    FillList(ComboBox33, {"3.0", "5.0"});
    // fields_ must stay in the Field enum order, because kColumn, the page bounds in okBTNClick
    // and the kCop test in FormShow all index it by that order. Each entry pairs a control with
    // its label and value rule.
    fields_ = {EditField(RakenneTilavuusE, RakenneTilavuusL, valuerule::kBuildingVolume),
               EditField(NoHeatm3E, NoHeatm3L, valuerule::kHeatedVolume),
               EditField(PintaAlam2E, PintaAlam2L, valuerule::kGrossArea),
               ComboField(SisaTehoCB, SisaTehoL, valuerule::kPersonsHeat),
               ComboField(LampokasiteettiCB, LampokasiteettiL, valuerule::kHeatCapacity),
               ComboField(ComboBox1, N50L, valuerule::kLeakageN50),
               ComboField(HyotysuhdeCB, HyotysuhdeL, valuerule::kHeatingEfficiency),
               EditField(EnergianHintaE, EnergianHintaL, valuerule::kHeatingPrice),
               ComboField(Qkehitys1E, Qkehitys1L, valuerule::kHeatingGeneration),
               ComboField(Qkehitys2E, Qkehitys2L, valuerule::kHeatingOther),
               ComboField(Qkehitys3E, Qkehitys3L, valuerule::kHeatingStorage),
               ComboField(Qvesi1E, Qvesi1L, valuerule::kWaterGeneration),
               ComboField(Qvesi2E, Qvesi2L, valuerule::kWaterCirculation),
               ComboField(Qvesi3E, Qvesi3L, valuerule::kWaterStorage),
               ComboField(Kuorma1CB, Kuorma1L, valuerule::kHeatingLossShare),
               ComboField(Kuorma2CB, Kuorma2L, valuerule::kWaterLossShare),
               ComboField(ComboBox31, Jaahdytys1L, valuerule::kCoolingEfficiency),
               ComboField(ComboBox32, Jaahdytys2L, valuerule::kCoolingSetPoint),
               ComboField(ComboBox33, Jaahdytys3L, valuerule::kCoolingCop)};

    okBTN.OnClick = [this] { okBTNClick(); };
    PeruutaBTN.OnClick = [this] { PeruutaBTNClick(); };
    OhjeBTN.OnClick = [this] { OhjeBTNClick(); };
    CheckBox1.OnClick = [this] { CheckBox1Click(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
}

// A request is a new space when it is negative (minus the kind) or when it names no existing row,
// for example request 5 when there are 5 rows.
bool TNoHeatForm::IsNew() const { return request_ < 0 || request_ >= spaces_->RowCount(); }

// Loads information text number line, whose path is taken from vocabulary entry 250. An absent
// file is hidden without a message; a file that exists but fails any check is hidden and reported.
void TNoHeatForm::LoadInformation(platform::RichEdit& edit, int line) {
    std::string path = data_->vocabulary.Text(250, line);
    // The information text may be left out of an installation; one that is there and cannot be
    // read is told.
    const bool there = data_->ProgramFilePath(path, 0, 0) >= 0 && platform::PathExists(path);
    // An empty file or one with NUL bytes is no text either, though the reader would show it.
    std::string reason = there ? platform::ReadFailureReason(path) : std::string();
    // A file is refused when the read bounded by kMaxRtfBytes returns non-zero, when it holds a
    // NUL byte, or when the RichEdit does not load it. The || chain stops at the first of these
    // checks that fails.
    std::string bytes;
    if (there && reason.empty() &&
        (platform::ReadFileBounded(platform::NativePath(path), platform::kMaxRtfBytes, bytes) != 0 ||
         bytes.find('\0') != std::string::npos || !edit.LoadFromFile(path)))
        reason = "Tiedosto ei ole RTF-teksti, jonka ohjelma osaa lukea.";
    const bool found = there && reason.empty();
    if (there && !found)
        platform::Services().Messages().Show(platform::ReadFailureMessage(path, reason), data_->vocabulary.Text(21, 1),
                                             platform::MessageButtons::Ok, platform::MessageIcon::Error);
    // Visibility follows this outcome on every show, so a text that loaded before and fails now is
    // hidden again.
    edit.SetVisible(found);
    if (found) edit.SetSelStart(0);  // read from its beginning
}

// Sets every caption from the vocabulary and reloads both information texts. FormShow calls it on
// each show and afterwards overrides the price label to add the currency.
void TNoHeatForm::ApplyTexts() {
    const KieliSanasto& v = data_->vocabulary;
    SetCaption(v.Text(251, 1));
    NameL.SetCaption(v.Text(251, 2));
    RakenneTilavuusL.SetCaption(v.Text(251, 3));
    NoHeatm3L.SetCaption(v.Text(251, 4));
    PintaAlam2L.SetCaption(v.Text(251, 5));
    SisaTehoL.SetCaption(v.Text(251, 6));
    LampokasiteettiL.SetCaption(v.Text(251, 7));
    HyotysuhdeL.SetCaption(v.Text(251, 8));
    EnergianHintaL.SetCaption(v.Text(251, 9));
    RyhmaL.SetCaption(v.Text(251, 13));
    N50L.SetCaption(v.Text(251, 14));
    PeruutaBTN.SetCaption(v.Text(251, 10));
    OhjeBTN.SetCaption(v.Text(251, 11));
    okBTN.SetCaption(v.Text(251, 12));
    TabSheet1.SetCaption(v.Text(253, 1));
    TabSheet2.SetCaption(v.Text(253, 2));
    TabSheet3.SetCaption(v.Text(253, 11));
    int line = 3;
    for (platform::Label* l : {&Qkehitys1L, &Qkehitys2L, &Qkehitys3L, &Qvesi1L, &Qvesi2L, &Qvesi3L, &Kuorma1L, &Kuorma2L})
        l->SetCaption(v.Text(253, line++));
    CheckBox1.SetCaption(v.Text(253, 12));
    Jaahdytys1L.SetCaption(v.Text(253, 13));
    Jaahdytys2L.SetCaption(v.Text(253, 14));
    Jaahdytys3L.SetCaption(v.Text(253, 15));
    LoadInformation(RichEdit1, 1);
    LoadInformation(RichEdit2, 2);
}

void TNoHeatForm::FormShow() {
    const KieliSanasto& v = data_->vocabulary;
    ApplyTexts();

    // d is a whole row of doubles, so column indices from kColumn and tila apply to it directly.
    double d[tila::kDoubles];
    if (IsNew()) {
        tila::NewSpaceValues(d);
        // A new space gets a default name that depends on its kind, taken from one of two
        // vocabulary lines.
        name_.Show(v.Text(252, kind_ == tila::kHeated ? 4 : 5));
    } else {
        for (int i = 0; i < tila::kDoubles; ++i) d[i] = spaces_->GetDouble(request_, i);
        name_.Show(spaces_->GetText(request_, 0));
    }
    // A negative cooling efficiency means cooling is off. The sign is read here and only the
    // magnitude is shown, so -0.7 shows as 0.7 with the box cleared.
    const bool cooling = d[tila::kCoolingEfficiency] >= 0.0;
    d[tila::kCoolingEfficiency] = std::fabs(d[tila::kCoolingEfficiency]);
    d[tila::kCoolingSetPoint] = std::fabs(d[tila::kCoolingSetPoint]);
    // A COP that is zero, negative or NaN is shown as 3.0; the negated test also catches NaN.
    if (!(d[tila::kCoolingCop] > 0.0)) d[tila::kCoolingCop] = 3.0;
    for (int f = 0; f < kFieldCount; ++f) {
        NumberField& field = fields_[f];
        // The COP is shown with one decimal and every other field with two.
        ShowNumber(field, d[kColumn[f]], f == kCop ? 1 : 2);
        // An unchanged field keeps its stored value when the project file takes it, also beyond
        // what may be typed; a new space's defaults are checked like typed text.
        if (IsNew() || !field.Holds(field.stored)) field.shown.clear();
    }

    // The list holds group headers 1 to groups-1 and leaves out header 0, so list entry i stands
    // for group i+1.
    ComboBox23.Items().Clear();
    const int groups = data_->periods.GroupCount();
    for (int k = 1; k < groups; ++k) ComboBox23.Items().Add(data_->periods.GetText(data_->periods.GroupHeaderIndex(k), 0));
    const double group = d[tila::kTemperatureGroup];
    // A stored group outside 1..groups-1 falls back to the first entry. With groups 4, group 3.0
    // selects entry 2 and group 5.0 selects entry 0. With no group beyond header 0 nothing is
    // selected, and OK then stores group 1.
    const int entry = (group < 1.0 || group >= groups) ? 0 : static_cast<int>(group) - 1;
    ComboBox23.SetItemIndex(groups > 1 ? entry : -1);

    EnergianHintaL.SetCaption(v.Text(252, 6) + std::string(" [") + currency_ + "/kWh]:");

    // CheckBox1Click is called directly so that the enabled state of the cooling fields follows
    // the flag just set.
    CheckBox1.SetChecked(cooling);
    CheckBox1Click();
    PageControl1.SetActivePageIndex(0);
    NoHeatNameE.SetFocus();
}

void TNoHeatForm::CheckBox1Click() {
    const bool on = CheckBox1.Checked();
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &Jaahdytys1L, &ComboBox31, &Jaahdytys2L, &ComboBox32, &Jaahdytys3L, &ComboBox33})
        c->SetEnabled(on);
}

// Checks the name and the fields, builds the full row and stores it. Any refusal returns with the
// dialog still open and the result still 0.
void TNoHeatForm::okBTNClick() {
    const KieliSanasto& v = data_->vocabulary;
    // Names go into ';'-separated project lines: a name the line cannot carry is refused as a
    // name that is too short is.
    const std::string name = name_.Name();
    if (!CheckName(v, NoHeatNameE, name_.Rule(), name, v.Text(252, 1), v.Text(21, 1))) {
        PageControl1.SetActivePageIndex(0);
        return;
    }
    const int found = spaces_->FindByName(name.c_str());
    // A name found on another row is a duplicate. An existing space may keep its own name, but a
    // new space's name may match no row at all.
    if (found >= 0 && (IsNew() || found != request_)) {
        platform::Services().Messages().Show(v.Text(252, 2), v.Text(21, 1), platform::MessageButtons::Ok,
                                             platform::MessageIcon::Information);
        NoHeatNameE.SetFocus();
        return;
    }
    // The fields are checked page by page, each page brought to the front first, so that a refused
    // field is in view when its message is shown.
    double values[kFieldCount];
    // Page bounds in field order: fields 0-7 are on the main page, 8-15 on the loss page and 16-18
    // on the cooling page. When a field is refused, the method returns with that field's page left
    // in front.
    const int pageStart[] = {0, kHeatGeneration, kCoolEfficiency, kFieldCount};
    const int shownPage = PageControl1.ActivePageIndex();
    for (int page = 0; page < 3; ++page) {
        PageControl1.SetActivePageIndex(page);
        const std::span<NumberField> chunk(fields_.data() + pageStart[page], pageStart[page + 1] - pageStart[page]);
        if (!ReadNumbers(v, chunk, values + pageStart[page])) return;
    }
    // The page the user was on is brought back only after all three pages have passed.
    PageControl1.SetActivePageIndex(shownPage);

    // The row starts from the stored values, or from new-space defaults, so the columns this
    // dialog does not edit keep them.
    double d[tila::kDoubles];
    if (IsNew())
        tila::NewSpaceValues(d);
    else
        for (int i = 0; i < tila::kDoubles; ++i) d[i] = spaces_->GetDouble(request_, i);
    // Read before the fields overwrite d, so that the group-change test below compares with the
    // stored group.
    const int oldGroup = static_cast<int>(d[tila::kTemperatureGroup]);
    for (int f = 0; f < kFieldCount; ++f) d[kColumn[f]] = values[f];
    // This is the inverse of the sign rule in FormShow: when the box is unchecked, the efficiency
    // is stored negated.
    if (!CheckBox1.Checked()) d[tila::kCoolingEfficiency] = -d[tila::kCoolingEfficiency];
    // List entry i is stored as group i+1; when nothing is selected, group 1 is stored.
    d[tila::kTemperatureGroup] = ComboBox23.ItemIndex() < 0 ? 1.0 : ComboBox23.ItemIndex() + 1.0;
    const RowValues row{{name}, std::vector<double>(d, d + tila::kDoubles), {kind_}};
    // A changed temperature group may be given to the space's components and ventilation rows too.
    const bool rowsFollowGroup = !IsNew() && static_cast<int>(d[tila::kTemperatureGroup]) != oldGroup &&
                                 platform::Services().Messages().Show(kTemperatureGroupQuestion, v.Text(21, 1),
                                                                      platform::MessageButtons::YesNo,
                                                                      platform::MessageIcon::Question) == platform::AnswerYes;
    // An index of -1 makes StoreSpace add the row; according to the header, a new space's row is
    // then found in spaces.insertedRow.
    const EditOutcome stored = StoreSpace(*data_, IsNew() ? -1 : request_, row, rowsFollowGroup);
    TellEditOutcome(*data_, stored);
    // When the edit is not applied, TellEditOutcome has already reported it, and the dialog stays
    // open with result 0.
    if (!stored.applied) return;
    *result_ = 1;
    SetModalResult(platform::mrOk);
}

void TNoHeatForm::PeruutaBTNClick() {
    *result_ = 0;
    SetModalResult(platform::mrCancel);
}

// The form frees itself when it closes, so the caller must not touch it after ShowModal returns;
// the result reaches the caller only through the request int.
void TNoHeatForm::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }

void TNoHeatForm::OhjeBTNClick() { OpenManual(*data_, 61); }
