/*
 * Lets the user add one row to the component table or change an existing row, and shows the chosen
 * structure's picture on the second page. The constructor lays out the controls and binds each
 * entry of `fields_` to a column of the row's doubles through `kFieldColumn`. `FormShow` fills the
 * lists from the spaces, periods and radiation tables, then loads either the stored row (mode 2)
 * or default values. The change handlers react to the group, space and library choices.
 * `OKnappiClick` reads everything back and hands the row to `StoreComponent`. `lastSpace_` carries
 * the shown space between `FormShow` and `SisatilaCBChange`, and the text of `Ekuvannimi` is the
 * state the picture methods share.
 */
#include "kalvoneri/ui/TRakosaForm.h"

#include "kalvoneri/model/ModelEdits.h"
#include "kalvoneri/ui/RowDialogs.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/services/Services.h"

#include <QImage>
#include <QPixmap>

#include <algorithm>
#include <initializer_list>
#include <span>
#include <vector>

namespace {

// `FormShow` sets the group list to `group_ - 1` and `OKnappiClick` stores index + 1, so the list
// index is always the group number minus one.
constexpr int kWindowEntry = rakosa::kWindowGroup - 1;  // group list index of the windows

// Radiation entries per group: the table's orientations, at most the names it holds.
int Orientations(const SateilyVektori& radiation) {
    // Never less than 1, so the `orientations * group` steps in `FormShow` and the division in
    // `OKnappiClick` always have a nonzero step. An `orientationCount` of 0 gives 1, and a count
    // above `sateily::kOrientations` is cut to it.
    return std::clamp(radiation.orientationCount, 1, sateily::kOrientations);
}

// The doubles of the component row in the order of the fields.
// clang-format off
constexpr int kFieldColumn[TRakosaForm::kFieldCount] = {
    rakosa::kU, rakosa::kArea, rakosa::kPieces, rakosa::kG, rakosa::kFrameFactor, rakosa::kHorizonAngle,
    rakosa::kOverhangAngle, rakosa::kSideFinAngle, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19};
// clang-format on

}  // namespace

// `curtains_` lists `Edit21`..`Edit32` in month order, so `curtains_[m]` is month m + 1; the
// layout and the field binding below both index it that way.
TRakosaForm::TRakosaForm(platform::Form* owner, KaikkiData* data, int mode, int group, int row, int space)
    : Form(owner), data_(data), components_(&data->components), periods_(&data->periods), spaces_(&data->spaces),
      library_(&data->structureLibrary), radiation_(&data->radiation), mode_(mode), group_(group), row_(row),
      space_(space),
      curtains_{&Edit21, &Edit22, &Edit23, &Edit24, &Edit25, &Edit26, &Edit27, &Edit28, &Edit29, &Edit30, &Edit31,
                &Edit32} {
    name_ = NameField(Edit1, valuerule::kComponentName, valuerule::kTypedComponentName);
    // A row that is not there cannot be changed: the dialog then adds one.
    if (mode_ == 2 && (row_ < 0 || row_ >= components_->RowCount())) {
        // An invalid row turns the call into an add, and `space_` = -1 makes `FormShow` preselect
        // the first space if there is one.
        mode_ = 1;
        space_ = -1;
    }
    // Any mode other than 2 is normalised to 1, so the later `mode_ == 1` checks cover every add.
    if (mode_ != 2) mode_ = 1;
    // In change mode the group argument is ignored; the row's own group decides which fields are
    // shown.
    if (mode_ == 2) group_ = components_->GetInt(row_, rakosa::kGroup);
    // Groups outside 1..5 fall back to 1, matching the five entries `FormShow` puts in the group
    // list.
    if (group_ < 1 || group_ > 5) group_ = 1;

    // Placeholder caption; `FormShow` replaces it from the vocabulary according to the mode.
    SetCaption("Rakenneosa");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    const int width = 780, height = 600;
    SetClientSize(width, height);

    PageControl1.SetBounds(8, 8, width - 16, 446);
    // Data page: name and lists across the page, then numbers in two columns, then the window's
    // radiation and curtain factors.
    const int listLeft = 200, listWidth = 540;
    // The label is shifted 3 px down so its text lines up with the 24 px control beside it.
    auto row1 = [&](platform::Label& l, platform::Control& c, int y, int w) {
        l.SetBounds(12, y + 3, listLeft - 20, 20);
        c.SetBounds(listLeft, y, w, 24);
    };
    row1(NimiL, Edit1, 10, listWidth);
    row1(RyhmaL, RakosaRyhmaCB, 42, 300);
    row1(TilaL, SisatilaCB, 74, listWidth);
    row1(LampotilaL, LampotilatCB, 106, listWidth);
    int y = 146;
    // Left column, 32 px apart: U value at y 146, area at 178 and count at 210.
    for (auto [l, c] : {std::pair<platform::Label*, platform::Control*>{&UarvoL, &Edit2}, {&AlaL, &Edit3},
                        {&MaaraL, &ComboBox1}}) {
        l->SetBounds(12, y + 3, 200, 20);
        c->SetBounds(214, y, 110, 24);
        y += 32;
    }
    y = 146;
    // Right column of five rows from y 146 to 274, which is why the radiation row below starts at
    // 310.
    for (auto [l, c] : {std::pair<platform::Label*, platform::Control*>{&GarvoL, &ComboBox2}, {&KarmiL, &ComboBox3},
                        {&HorisonttiL, &ComboBox4}, {&YlavarjoL, &ComboBox5}, {&SivuvarjoL, &ComboBox6}}) {
        l->SetBounds(350, y + 3, 270, 20);
        c->SetBounds(624, y, 110, 24);
        y += 32;
    }
    row1(SateilyL, SunJaSuuntaCB, 310, listWidth);
    Panel6.SetBounds(12, 342, width - 16 - 32, 64);
    Panel6.SetBevel(platform::Bevel::None);
    VerhoL.SetBounds(0, 0, 400, 18);
    // The month labels are created here and owned by `monthLabels_`. At 60 px per month, December
    // starts at x 660, inside `Panel6`.
    for (int m = 0; m < 12; ++m) {
        auto label = std::make_unique<platform::Label>(&Panel6);
        label->SetCaption(std::to_string(m + 1));
        label->SetBounds(m * 60, 20, 56, 16);
        monthLabels_.push_back(std::move(label));
        curtains_[m]->SetBounds(m * 60, 38, 56, 24);
    }

    // Library, under the pages
    KirjastoL.SetBounds(12, 466, 170, 20);
    BTNrakennekirjasto.SetBounds(190, 462, width - 190 - 12, 28);
    KirjastoRakenneL.SetBounds(12, 502, 170, 20);
    CBkirjastorakenne.SetBounds(190, 498, 330, 24);
    BTNinfo.SetBounds(530, 496, 112, 28);
    VaskilaBTN.SetBounds(650, 496, width - 650 - 12, 28);

    // Picture page
    KuvanNimiL.SetBounds(12, 13, 150, 20);
    // Read-only: the name changes only through a library pick or through `ShowPicture` and
    // `ResetPicture`, which write "?" when there is no picture.
    Ekuvannimi.SetBounds(170, 10, width - 16 - 170 - 24, 24);
    Ekuvannimi.SetReadOnly(true);
    PANELkuvaalue.SetBounds(12, 44, width - 16 - 32, 360);
    PANELkuvaalue.SetBevel(platform::Bevel::Lowered);
    Image1.SetStretch(true);
    Image2.SetVisible(false);
    Image2.SetPixmap(QPixmap::fromImage(PlaceholderPicture()));

    // OK, Cancel and Help are right-aligned on a 104 px pitch, bottom 12 px above the form's edge.
    HELPnappi.SetBounds(width - 3 * 104, height - 42, 96, 30);
    CANCELnappi.SetBounds(width - 2 * 104, height - 42, 96, 30);
    OKnappi.SetBounds(width - 104, height - 42, 92, 30);
    OKnappi.SetDefault(true);
    CANCELnappi.SetCancel(true);

    // These lists use the DropDown style, so the numbers are suggestions and other values can
    // still be typed.
    ComboBox1.Items().Assign(NumberSteps(0, 10, 1, 0));
    ComboBox4.Items().Assign(NumberSteps(0, 45, 5, 0));
    ComboBox5.Items().Assign(NumberSteps(0, 60, 10, 0));
    ComboBox6.Items().Assign(NumberSteps(0, 60, 10, 0));

    // `fields_[f]` and `kFieldColumn[f]` must describe the same value; both follow the `Field`
    // enum order. All twelve curtain edits report errors under `VerhoL`.
    fields_[kU] = EditField(Edit2, UarvoL, valuerule::kComponentU);
    fields_[kArea] = EditField(Edit3, AlaL, valuerule::kComponentArea);
    fields_[kCount] = ComboField(ComboBox1, MaaraL, valuerule::kComponentPieces);
    fields_[kG] = ComboField(ComboBox2, GarvoL, valuerule::kWindowG);
    fields_[kFrame] = ComboField(ComboBox3, KarmiL, valuerule::kWindowFrame);
    fields_[kHorizon] = ComboField(ComboBox4, HorisonttiL, valuerule::kHorizonAngle);
    fields_[kOverhang] = ComboField(ComboBox5, YlavarjoL, valuerule::kOverhangAngle);
    fields_[kSide] = ComboField(ComboBox6, SivuvarjoL, valuerule::kSideFinAngle);
    for (int m = 0; m < 12; ++m) fields_[kCurtain1 + m] = EditField(*curtains_[m], VerhoL, valuerule::kCurtainFactor);

    // Showing the placeholder first gives `pictureWidth_` and `pictureHeight_` a size before any
    // real picture is read.
    ShowImage(PlaceholderPicture());

    OKnappi.OnClick = [this] { OKnappiClick(); };
    CANCELnappi.OnClick = [this] { CANCELnappiClick(); };
    HELPnappi.OnClick = [this] { HELPnappiClick(); };
    RakosaRyhmaCB.OnChange = [this] { RakosaRyhmaCBChange(); };
    SisatilaCB.OnChange = [this] { SisatilaCBChange(); };
    BTNrakennekirjasto.OnClick = [this] { BTNrakennekirjastoClick(); };
    CBkirjastorakenne.OnChange = [this] { CBkirjastorakenneChange(); };
    BTNinfo.OnClick = [this] { BTNinfoClick(); };
    VaskilaBTN.OnClick = [this] { VaskilaBTNClick(); };
    PANELkuvaalue.OnResize = [this] { PANELkuvaalueResize(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
}

TRakosaForm::~TRakosaForm() = default;

// Every caption comes from vocabulary section 181. `FormShow` calls this first and then overrides
// the window caption according to the mode.
void TRakosaForm::ApplyTexts() {
    const KieliSanasto& v = data_->vocabulary;
    SetCaption(v.Text(181, 1));
    KirjastoL.SetCaption(v.Text(181, 3));
    KirjastoRakenneL.SetCaption(v.Text(181, 4));
    TabSheet1.SetCaption(v.Text(181, 5));
    TabSheet2.SetCaption(v.Text(181, 6));
    BTNrakennekirjasto.SetCaption(v.Text(181, 7));
    BTNinfo.SetCaption(v.Text(181, 8));
    VaskilaBTN.SetCaption(v.Text(181, 9));
    NimiL.SetCaption(v.Text(181, 10));
    UarvoL.SetCaption(v.Text(181, 11));
    AlaL.SetCaption(v.Text(181, 12));
    HorisonttiL.SetCaption(v.Text(181, 30));
    YlavarjoL.SetCaption(v.Text(181, 13));
    SivuvarjoL.SetCaption(v.Text(181, 14));
    VerhoL.SetCaption(v.Text(181, 15));
    MaaraL.SetCaption(v.Text(181, 16));
    GarvoL.SetCaption(v.Text(181, 28));
    KarmiL.SetCaption(v.Text(181, 29));
    KuvanNimiL.SetCaption(v.Text(181, 27));
    HELPnappi.SetCaption(v.Text(181, 19));
    CANCELnappi.SetCaption(v.Text(181, 20));
    OKnappi.SetCaption(v.Text(181, 21));
    RyhmaL.SetCaption(v.Text(181, 22));
    TilaL.SetCaption(v.Text(181, 23));
    LampotilaL.SetCaption(v.Text(181, 24));
    SateilyL.SetCaption(v.Text(181, 25));
}

void TRakosaForm::FormShow() {
    const KieliSanasto& v = data_->vocabulary;
    ApplyTexts();
    SetCaption(v.Text(181, mode_ == 1 ? 1 : 2));

    std::vector<std::string> items;
    // Five group names in the order of group numbers 1..5.
    for (int line = 1; line <= 5; ++line) items.emplace_back(v.Text(183, line));
    RakosaRyhmaCB.Items().Assign(items);
    RakosaRyhmaCB.SetItemIndex(group_ - 1);
    ComboBox2.Items().Assign(NumberSteps(0, 1, 0.1, 2));
    ComboBox3.Items().Assign(NumberSteps(0, 1, 0.1, 2));

    // Each of the next three lists starts with this "none" entry, so list indices are table
    // indices shifted by one.
    const std::string none = v.Text(183, 6);
    items.assign(1, none);
    for (int s = 0; s < spaces_->RowCount(); ++s) items.emplace_back(spaces_->GetText(s, 0));
    SisatilaCB.Items().Assign(items);
    items.assign(1, none);
    // Temperature group k (from 1) sits at list index k; group 0 is not listed, and slot 0 is
    // "none".
    for (int k = 1; k < periods_->GroupCount(); ++k) items.emplace_back(periods_->GetText(periods_->GroupHeaderIndex(k), 0));
    LampotilatCB.Items().Assign(items);
    items.assign(1, none);
    const int orientations = Orientations(*radiation_);
    // Radiation group g with orientation o lands at index 1 + g*orientations + (o-1). With 4
    // orientations, group 1 orientation 2 is index 6.
    for (int g = 0; g < radiation_->GroupCount(); ++g) {
        const std::string group = radiation_->GetText(radiation_->GroupHeaderRow(g), 0);
        for (int o = 1; o <= orientations; ++o) items.push_back(group + ", " + radiation_->orientationNames[o - 1]);
    }
    SunJaSuuntaCB.Items().Assign(items);
    SisatilaCB.SetItemIndex(0);
    LampotilatCB.SetItemIndex(0);
    SunJaSuuntaCB.SetItemIndex(0);

    if (mode_ == 2) {
        const int space = components_->GetInt(row_, rakosa::kSpace);
        // A stored space outside the table shows "none".
        SisatilaCB.SetItemIndex(space < 0 || space >= spaces_->RowCount() ? 0 : space + 1);
        // May be -1 or out of range; `SetTemperatureListEnabled` below compares it as it stands.
        lastSpace_ = space;
        const int temperature = components_->GetInt(row_, rakosa::kTemperatureGroup);
        // The stored temperature group is used directly as the list index.
        LampotilatCB.SetItemIndex(temperature < 0 || temperature >= LampotilatCB.Items().Count() ? 0 : temperature);
        // Inverse of the list layout: orientation 2 in radiation group 1 with 4 orientations gives
        // 2 + 4*1 = 6. Values outside the list fall back to "none".
        const int e = components_->GetInt(row_, rakosa::kOrientation) +
                      orientations * components_->GetInt(row_, rakosa::kRadiationGroup);
        SunJaSuuntaCB.SetItemIndex(e >= 1 && e < SunJaSuuntaCB.Items().Count() ? e : 0);

        name_.Show(components_->GetText(row_, rakosa::kName));
        // Curtain factors are shown with 2 decimals, the other fields with 3.
        for (int f = 0; f < kFieldCount; ++f)
            ShowStoredNumber(fields_[f], components_->GetDouble(row_, kFieldColumn[f]),
                             f >= kCurtain1 ? 2 : 3);

        // The stored picture name is resolved against the component table's name. Names shorter
        // than 3 characters, such as "?", load nothing; they only refit the current preview.
        const std::string picture = ProjectPicturePath(components_->name, components_->GetText(row_, rakosa::kPicture));
        Ekuvannimi.SetText(picture);
        if (picture.size() >= 3)
            ShowPicture();
        else
            FitPicture();
    } else {
        const bool spaceGiven = space_ >= 0 && space_ < spaces_->RowCount();
        // A valid given space is selected. Otherwise the first space is selected when any exist,
        // and "none" otherwise.
        SisatilaCB.SetItemIndex(spaceGiven ? space_ + 1 : (spaces_->RowCount() > 0 ? 1 : 0));
        // The remembered space is the one shown, so that the temperature list is greyed out for a
        // space whose components use no temperature group.
        lastSpace_ = SisatilaCB.ItemIndex() - 1;
        // The first temperature group is selected when one exists.
        LampotilatCB.SetItemIndex(LampotilatCB.Items().Count() > 1 ? 1 : 0);
        name_.Show("?");
        ShowTypedText(fields_[kU], "?");
        ShowTypedText(fields_[kArea], "?");
        ShowTypedText(fields_[kCount], "1.0");
        ShowTypedText(fields_[kG], "0.50");
        ShowTypedText(fields_[kFrame], "0.75");
        ShowTypedText(fields_[kHorizon], "15.0");
        ShowTypedText(fields_[kOverhang], "0.0");
        ShowTypedText(fields_[kSide], "0.0");
        // Months 5 to 9 (m = 4..8) default to 0.30, the rest to 1.00.
        for (int m = 0; m < 12; ++m) ShowTypedText(fields_[kCurtain1 + m], m >= 4 && m <= 8 ? "0.30" : "1.00");
        Ekuvannimi.SetText("?");
    }

    FillLibraryCombo();
    TellUnreadLibrary(v, data_->structureLibraryProblem);
    // Spaces with an index below the heated count are treated as heated, which relies on those
    // rows coming first in the space table; "none" (-1) always enables the list.
    SetTemperatureListEnabled(lastSpace_ < spaces_->CountOfKind(tila::kHeated));
    PageControl1.SetActivePageIndex(0);
    // The button is enabled only when the program file resolved by `VaskilaProgram` exists.
    VaskilaBTN.SetEnabled(platform::FileExists(VaskilaProgram()));
    // Adding under a given space locks the space choice.
    if (mode_ == 1 && space_ >= 0) SisatilaCB.SetEnabled(false);
    ShowWindowFields(group_ == rakosa::kWindowGroup);
    Edit1.SetFocus();
}

// Only hides and shows controls; hidden window values stay in their fields, and `OKnappiClick`
// reads them only for the window group.
void TRakosaForm::ShowWindowFields(bool show) {
    for (platform::Control* c : std::initializer_list<platform::Control*>{
             &GarvoL, &ComboBox2, &KarmiL, &ComboBox3, &HorisonttiL, &ComboBox4, &YlavarjoL, &ComboBox5, &SivuvarjoL,
             &ComboBox6, &Panel6, &SateilyL, &SunJaSuuntaCB})
        c->SetVisible(show);
}

void TRakosaForm::SetTemperatureListEnabled(bool enabled) {
    LampotilatCB.SetEnabled(enabled);
    LampotilaL.SetEnabled(enabled);
}

// Also called directly by `CBkirjastorakenneChange` after it sets the group from a library row.
void TRakosaForm::RakosaRyhmaCBChange() { ShowWindowFields(RakosaRyhmaCB.ItemIndex() == kWindowEntry); }

// Acts only when the choice crosses the boundary between heated and other spaces. With 3 heated
// spaces, moving from index 1 to 4 disables the list and clears it to -1, and moving back to 0
// re-enables it at "none". Moves within one side keep the current temperature choice.
void TRakosaForm::SisatilaCBChange() {
    const int k = spaces_->CountOfKind(tila::kHeated);
    const int s = SisatilaCB.ItemIndex() - 1;
    if (lastSpace_ < k && s >= k) {
        SetTemperatureListEnabled(false);
        LampotilatCB.SetItemIndex(-1);
    } else if (lastSpace_ >= k && s < k) {
        SetTemperatureListEnabled(true);
        LampotilatCB.SetItemIndex(0);
    }
    lastSpace_ = s;
}

void TRakosaForm::BTNrakennekirjastoClick() {
    const KieliSanasto& v = data_->vocabulary;
    platform::FileDialogRequest request;
    request.title = v.Text(152, 4);
    request.filter = v.Text(152, 5);
    request.defaultExt = "rak";
    // The picker is refilled only when `ChooseLibraryFile` reports success.
    if (ChooseLibraryFile(v, *library_, request, DatabaseFolder(*data_, 153, 1), data_->structureLibraryProblem))
        FillLibraryCombo();
}

void TRakosaForm::FillLibraryCombo() {
    FillLibraryPicker(CBkirjastorakenne, BTNrakennekirjasto, *library_, rakosa::kName);
}

// The `::` prefix calls the free function of the same name rather than recursing into this member.
int TRakosaForm::ChosenLibraryRow() const { return ::ChosenLibraryRow(CBkirjastorakenne, *library_); }

void TRakosaForm::CBkirjastorakenneChange() {
    const int r = ChosenLibraryRow();
    if (r < 0) return;
    // The library name is offered only when the row's space column is non-negative.
    if (library_->GetInt(r, rakosa::kSpace) >= 0) name_.Offer(library_->GetText(r, rakosa::kName));
    // Values the library row leaves negative (U value and area also zero) keep what the fields hold.
    for (int f = 0; f < kFieldCount; ++f) {
        const double value = library_->GetDouble(r, kFieldColumn[f]);
        // Zero or negative U values and areas are skipped; for the other fields only negatives are
        // skipped. So a count of 0 is taken, but a U value of 0 is not.
        const bool take = (f == kU || f == kArea) ? value > 0.0 : value >= 0.0;
        // Every taken value, curtain factors included, is shown with 3 decimals here.
        if (take) ShowStoredNumber(fields_[f], value, 3);
    }
    const int group = library_->GetInt(r, rakosa::kGroup);
    // The group is changed only for 1..5. The direct call then updates which window fields are
    // visible.
    if (group >= 1 && group <= 5) {
        RakosaRyhmaCB.SetItemIndex(group - 1);
        RakosaRyhmaCBChange();
    }

    // At least 2 characters: the single-character "?" counts as no picture.
    const bool hadPicture = Ekuvannimi.Text().size() >= 2;
    std::string picture = library_->GetText(r, rakosa::kPicture);
    // Names longer than 2 characters are resolved relative to the library file and loaded. Shorter
    // ones are copied as they are, and a previously shown picture is replaced by the placeholder,
    // which sets the text to "?".
    if (picture.size() > 2) {
        picture = LibraryRelativePath(library_->fileName, picture, true);
        Ekuvannimi.SetText(picture);
        ShowPicture();
    } else {
        Ekuvannimi.SetText(picture);
        if (hadPicture) ResetPicture();
    }
    const std::string shown = Ekuvannimi.Text();
    // The picture page opens when a name other than "?" or a single space remains.
    PageControl1.SetActivePageIndex(shown == "?" || shown == " " ? 0 : 1);
}

void TRakosaForm::BTNinfoClick() {
    const int r = ChosenLibraryRow();
    if (r < 0) return;
    OpenLibraryDocument(library_->fileName, library_->GetText(r, 2), library_->GetText(r, 3));
}

std::string TRakosaForm::VaskilaProgram() const {
    std::string program = data_->vocabulary.Text(183, 9);
    // A negative result from `ProgramFilePath` selects the alternative program name.
    if (data_->ProgramFilePath(program, 0, 0) < 0) program = data_->vocabulary.Text(183, 10);
    return program;
}

void TRakosaForm::VaskilaBTNClick() {
    std::string structure;
    const int r = ChosenLibraryRow();
    if (r >= 0) {
        // The structure file is resolved like the picture, and `VaskilaBTNClick` passes it as an
        // argument only when the file exists; otherwise the program starts without one.
        structure = library_->GetText(r, 4);
        if (structure.size() > 2) structure = LibraryRelativePath(library_->fileName, structure, true);
    }
    const std::string program = VaskilaProgram();
    std::vector<std::string> arguments;
    if (structure.size() > 2 && platform::FileExists(structure)) arguments.push_back(structure);
    // Started directly, never through a command interpreter: the file name comes from a library.
    if (!platform::Services().Shell().StartProgram(program, arguments, platform::FolderOf(program)))
        platform::Services().Messages().Show(platform::StartFailureMessage(program), data_->vocabulary.Text(21, 1),
                                             platform::MessageButtons::Ok, platform::MessageIcon::Error);
}

void TRakosaForm::HELPnappiClick() { OpenManual(*data_, 67); }

// The picture is rescaled to the panel's new size using the stored natural size.
void TRakosaForm::PANELkuvaalueResize() { FitPicture(); }

// `ShowPreview` records the image's natural size in `pictureWidth_` and `pictureHeight_`, which
// `FitPicture` reads.
void TRakosaForm::ShowImage(const QImage& image) { ShowPreview(Image1, image, &pictureWidth_, &pictureHeight_); }

void TRakosaForm::ShowPicture() {
    const std::string name = Ekuvannimi.Text();
    // Names of 2 characters or fewer are ignored, so the current image stays.
    if (name.size() <= 2) return;
    QImage image;
    // An unreadable file is reported, then the placeholder is shown. The name becomes "?" so the
    // next `CBkirjastorakenneChange` treats it as no picture.
    if (!ReadPreviewPicture(name, image)) {
        TellUnreadPicture(data_->vocabulary, name);
        image = PlaceholderPicture();
        Ekuvannimi.SetText("?");
    }
    ShowImage(image);
    FitPicture();
}

void TRakosaForm::ResetPicture() {
    ShowImage(PlaceholderPicture());
    FitPicture();
    Ekuvannimi.SetText("?");
}

void TRakosaForm::FitPicture() { FitPreview(Image1, PANELkuvaalue, pictureWidth_, pictureHeight_); }

void TRakosaForm::OKnappiClick() {
    const KieliSanasto& v = data_->vocabulary;
    const std::string name = name_.Name();
    // A bad name switches to the data page and keeps the dialog open.
    if (!CheckName(v, Edit1, name_.Rule(), name, v.Text(182, 1), v.Text(21, 2))) {
        PageControl1.SetActivePageIndex(0);
        return;
    }
    // The data page is brought forward so a field that fails to read is visible.
    PageControl1.SetActivePageIndex(0);
    const bool window = RakosaRyhmaCB.ItemIndex() == kWindowEntry;
    double values[kFieldCount] = {};
    // U value, area and count are always read. The window fields are read only for the window
    // group; for other groups they stay 0 from the zero-initialised array.
    if (!ReadNumbers(v, std::span<NumberField>(fields_.data(), kG), values)) return;
    if (window && !ReadNumbers(v, std::span<NumberField>(fields_.data() + kG, kFieldCount - kG), values + kG)) return;

    // Columns that `kFieldColumn` does not name stay 0.
    double d[rakosa::kDoubles] = {};
    for (int f = 0; f < kFieldCount; ++f) d[kFieldColumn[f]] = values[f];
    // With no selection, the group becomes 1.
    const int group = RakosaRyhmaCB.ItemIndex() < 0 ? 1 : RakosaRyhmaCB.ItemIndex() + 1;
    const int space = SisatilaCB.ItemIndex() - 1;
    int temperature = -1;
    // Non-heated spaces get -1. Otherwise the list index is stored, and no selection counts as 0.
    if (space < spaces_->CountOfKind(tila::kHeated)) temperature = LampotilatCB.ItemIndex() < 0 ? 0 : LampotilatCB.ItemIndex();
    const int e = SunJaSuuntaCB.ItemIndex() < 0 ? 0 : SunJaSuuntaCB.ItemIndex();
    const int orientations = Orientations(*radiation_);
    // Inverse of the list layout: e = 6 with 4 orientations gives group (6-1)/4 = 1 and
    // orientation 6 - 4 = 2. e = 0 gives group 0 and orientation 0.
    const int radiationGroup = e == 0 ? 0 : (e - 1) / orientations;
    const int orientation = e - orientations * radiationGroup;
    // No space selection (index -1) gives space -2, which is stored as -1.
    const int ints[rakosa::kInts] = {group, space < -1 ? -1 : space, temperature, -1, radiationGroup, orientation};
    // Only the name is taken from the form; the four other text columns are written as "?".
    const RowValues row{{name, "?", "?", "?", "?"}, std::vector<double>(d, d + rakosa::kDoubles),
                        std::vector<int>(ints, ints + rakosa::kInts)};
    // Row -1 adds a new row; otherwise `row_` is replaced.
    const EditOutcome stored = StoreComponent(*data_, mode_ == 1 ? -1 : row_, row);
    TellEditOutcome(*data_, stored);
    // When the store is not applied, the dialog stays open after `TellEditOutcome` has reported
    // it.
    if (!stored.applied) return;
    SetModalResult(platform::mrOk);
}

void TRakosaForm::CANCELnappiClick() { SetModalResult(platform::mrCancel); }

// `Free` makes the form delete itself after closing, so callers must not use the pointer after
// `ShowModal` returns.
void TRakosaForm::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }
