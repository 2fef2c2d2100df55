/*
 * Adds or changes one appliance row through a two-page form with a library picker. FormShow loads
 * defaults or the requested row. The basis combos then keep basisCode_ current: ComboBox1 gives
 * codes 0 to 3, and a ComboBox2 entry e above 0 gives e + 10. ComboBox1Change converts the usage
 * text between bases through usageOrigin_, and a library choice overwrites the fields for which it
 * gives values. OKnappiClick checks the name and each field against the bases chosen at that
 * moment and hands the row to StoreAppliance. It writes 1 to the caller's int only when the store
 * is applied.
 */
#include "kalvoneri/ui/TSlaiteDLG.h"

#include "common/TextRoutines.h"
#include "kalvoneri/model/ModelEdits.h"
#include "kalvoneri/model/ValueRules.h"
#include "kalvoneri/ui/RowDialogs.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/services/Services.h"

#include <QImage>
#include <QPixmap>

#include <span>
#include <vector>

namespace {


// An annual code hides the usage field, and OKnappiClick then does not read the usage at all.
bool IsAnnual(int code) { return code == slaite::kAnnual || code == slaite::kAnnualPerArea; }

// The heat load's field by its basis: what may be typed, and what a stored value may be kept as
// (the file keeps more of a load in kWh/m2 than the dialog takes).
void UseHeatLoadBasis(NumberField& field, int basis) {
    field.rule = HeatLoadRule(basis);
    field.fileRule = basis == 1 ? &valuerule::file::kHeatLoadPower : nullptr;
}

}  // namespace

// result_ and request_ come from the same int. request_ copies it in the initializer, before the
// body writes 0 through result_, so IsNew still sees the caller's request.
TSlaiteDLG::TSlaiteDLG(platform::Form* owner, KaikkiData* data, int* request, int space)
    : Form(owner), data_(data), appliances_(&data->appliances), spaces_(&data->spaces),
      library_(&data->applianceLibrary), result_(request), request_(*request), space_(space) {
    // Only OK stores; a dialog closed any other way reports nothing stored.
    *result_ = 0;
    name_ = NameField(Enimi, valuerule::kApplianceName, valuerule::kTypedApplianceName);

    SetCaption("Sähkölaitteen määrittely");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    const int width = 720, height = 480;
    SetClientSize(width, height);

    PageControl1.SetBounds(8, 8, width - 16, 322);
    const int fieldLeft = 372;
    auto row = [&](platform::Control& caption, platform::Control& field, int y, int fieldWidth, bool label) {
        caption.SetBounds(12, label ? y + 3 : y, fieldLeft - 20, label ? 20 : 24);
        field.SetBounds(fieldLeft, y, fieldWidth, 24);
    };
    row(NimiL, Enimi, 12, 310, true);
    row(TilaL, CBtila, 44, 310, true);
    row(ComboBox2, CBkulutusteho, 92, 120, false);
    row(ComboBox1, CBpaallapros, 124, 120, false);
    row(MaaraL, CBmaara, 156, 120, true);
    row(ComboBox3, KuormaCB, 204, 120, false);

    KirjastoL.SetBounds(12, 344, 150, 20);
    BTNrakennekirjasto.SetBounds(170, 340, width - 170 - 12, 28);
    KirjastoLaiteL.SetBounds(12, 380, 150, 20);
    CBkirjastorakenne.SetBounds(170, 376, 400, 24);
    BTNinfo.SetBounds(580, 374, width - 580 - 12, 28);

    KuvanNimiL.SetBounds(12, 13, 150, 20);
    Ekuvannimi.SetBounds(170, 10, width - 16 - 170 - 24, 24);
    Ekuvannimi.SetReadOnly(true);
    PANELkuvaalue.SetBounds(12, 44, width - 16 - 32, 236);
    PANELkuvaalue.SetBevel(platform::Bevel::Lowered);
    Image1.SetStretch(true);

    OHJEnappi.SetBounds(width - 3 * 104, height - 42, 96, 30);
    CANCELnappi.SetBounds(width - 2 * 104, height - 42, 96, 30);
    OKnappi.SetBounds(width - 104, height - 42, 92, 30);
    OKnappi.SetDefault(true);
    CANCELnappi.SetCancel(true);
    // These labels are never shown; they only carry the field names for messages, and OK sets
    // their captions from the list texts.
    for (platform::Label* l : {&powerCaption_, &usageCaption_, &heatCaption_}) l->SetVisible(false);

    ComboBox2.Items().Assign({"Laitteen keskimääräinen tehonkulutus [W]:", "Vuotuinen kulutus [kWh]:",
                              "Vuotuinen kulutus neliötä kohden [kWh/brm2]:"});
    ComboBox1.Items().Assign({"Osuus ajasta, jolloin laite päällä [%]:", "Käyttömäärä päivässä [h/vrk]:",
                              "Käyttömäärä viikossa [h/vko]:", "Käyttömäärä kuukaudessa [h/kk]:"});
    CBkulutusteho.Items().Assign({"30", "60", "90", "120", "150", "180", "220"});
    CBpaallapros.Items().Assign({"100", "90", "80", "70", "60", "50", "40", "30", "20", "10"});
    CBmaara.Items().Assign({"1", "2", "3", "4", "5", "10"});
    KuormaCB.Items().Assign({"0.00", "50.00", "60.00", "100.00"});

    // The usage rule starts on the percent basis; FormShow and OK set it again from the current
    // code before a value is shown or read.
    fields_[kConsumption] = ComboField(CBkulutusteho, powerCaption_, valuerule::kAppliancePower);
    fields_[kUsage] = ComboField(CBpaallapros, usageCaption_, ApplianceUseRule(slaite::kPercent));
    fields_[kCount] = ComboField(CBmaara, MaaraL, valuerule::kApplianceCount);
    fields_[kHeatLoad] = ComboField(KuormaCB, heatCaption_, valuerule::kHeatLoadShare);

    ShowPreview(Image1, PlaceholderPicture(), &pictureWidth_, &pictureHeight_);

    OKnappi.OnClick = [this] { OKnappiClick(); };
    CANCELnappi.OnClick = [this] { CANCELnappiClick(); };
    OHJEnappi.OnClick = [this] { OHJEnappiClick(); };
    BTNrakennekirjasto.OnClick = [this] { BTNrakennekirjastoClick(); };
    CBkirjastorakenne.OnChange = [this] { CBkirjastorakenneChange(); };
    BTNinfo.OnClick = [this] { BTNinfoClick(); };
    ComboBox1.OnChange = [this] { ComboBox1Change(); };
    ComboBox3.OnChange = [this] { ComboBox1Change(); };
    ComboBox2.OnChange = [this] { ComboBox2Change(); };
    PANELkuvaalue.OnResize = [this] { FitPicture(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
}

TSlaiteDLG::~TSlaiteDLG() = default;

bool TSlaiteDLG::IsNew() const { return request_ < 0 || request_ >= appliances_->RowCount(); }

void TSlaiteDLG::ApplyTexts() {
    const KieliSanasto& v = data_->vocabulary;
    SetCaption(v.Text(331, 1));
    KirjastoL.SetCaption(v.Text(331, 2));
    KirjastoLaiteL.SetCaption(v.Text(331, 3));
    BTNinfo.SetCaption(v.Text(331, 4));
    TabSheet1.SetCaption(v.Text(331, 5));
    TabSheet2.SetCaption(v.Text(331, 6));
    NimiL.SetCaption(v.Text(331, 7));
    MaaraL.SetCaption(v.Text(331, 9));
    TilaL.SetCaption(v.Text(331, 10));
    OHJEnappi.SetCaption(v.Text(331, 13));
    CANCELnappi.SetCaption(v.Text(331, 14));
    OKnappi.SetCaption(v.Text(331, 15));
    KuvanNimiL.SetCaption(v.Text(331, 16));
    // The index is read before the items are replaced and set again after, so the chosen entry
    // stays chosen under the new texts.
    auto refill = [](platform::ComboBox& box, std::vector<std::string> items) {
        const int index = box.ItemIndex();
        box.Items().Assign(items);
        box.SetItemIndex(index);
    };
    refill(ComboBox2, {v.Text(324, 1), v.Text(324, 2), v.Text(324, 3)});
    refill(ComboBox1, {v.Text(332, 1), v.Text(332, 2), v.Text(332, 3), v.Text(332, 4)});
    refill(ComboBox3, {v.Text(331, 17), v.Text(331, 18)});
}

void TSlaiteDLG::FormShow() {
    const KieliSanasto& v = data_->vocabulary;
    name_.Show(std::string(v.Text(323, 1)) + " ");
    // ApplyTexts gives ComboBox3 its only items, so it must run before ComboBox3's index is set
    // below. The placeholder name shown first is replaced for an existing row.
    ApplyTexts();

    // For a new row these defaults, in index order, are shown as they stand; an existing row
    // replaces all slaite::kDoubles of them.
    double d[slaite::kDoubles] = {220.0, 100.0, 1.0, 0.0};
    // A new row goes to space_ when one is given, else to space 0; an existing row keeps its
    // stored space.
    int space = space_ >= 0 ? space_ : 0;
    int heatBasis = 0;
    int code = 0;
    if (!IsNew()) {
        name_.Show(appliances_->GetText(request_, slaite::kName));
        space = appliances_->GetInt(request_, slaite::kSpace);
        heatBasis = appliances_->GetInt(request_, slaite::kHeatLoadUnit);
        code = appliances_->GetInt(request_, slaite::kUseCode);
        for (int i = 0; i < slaite::kDoubles; ++i) d[i] = appliances_->GetDouble(request_, i);
    }
    // A stored code that is neither annual nor 0 to 3 is read as 0, the first ComboBox1 entry.
    if (!IsAnnual(code) && (code < 0 || code > 3)) code = 0;
    basisCode_ = code;

    ShowStoredNumber(fields_[kConsumption], d[slaite::kPower], 2);
    // The usage rule must match the code before the stored usage is shown, since the range differs
    // by basis. The heat-load rule likewise follows the stored basis.
    fields_[kUsage].rule = ApplianceUseRule(code);
    ShowStoredNumber(fields_[kUsage], d[slaite::kUse], 3);
    ShowStoredNumber(fields_[kCount], d[slaite::kCount], 2);
    UseHeatLoadBasis(fields_[kHeatLoad], heatBasis);
    ShowStoredNumber(fields_[kHeatLoad], d[slaite::kHeatLoad], 2);

    // An annual code selects ComboBox2 entry code - 10 and hides the usage. Otherwise ComboBox2
    // stays on its first entry and ComboBox1 shows the code.
    if (IsAnnual(code)) {
        ComboBox2.SetItemIndex(code - 10);
        ComboBox1.SetItemIndex(0);
        ShowUsage(false);
    } else {
        ComboBox2.SetItemIndex(0);
        ComboBox1.SetItemIndex(code);
        ShowUsage(true);
    }
    ComboBox3.SetItemIndex(heatBasis == 0 || heatBasis == 1 ? heatBasis : 0);

    // Item 0 is a vocabulary entry and space s is item s + 1. A space of -1, or one past the list,
    // picks item 0. For example, space 2 selects item 3, and OK turns item 3 back into space 2.
    std::vector<std::string> items(1, v.Text(323, 2));
    for (int s = 0; s < spaces_->RowCount(); ++s) items.emplace_back(spaces_->GetText(s, 0));
    CBtila.Items().Assign(items);
    CBtila.SetItemIndex(space >= -1 && space + 1 < CBtila.Items().Count() ? space + 1 : 0);

    if (IsNew()) {
        Ekuvannimi.SetText("?");
        FitPicture();
    } else {
        const std::string picture =
            ProjectPicturePath(appliances_->name, appliances_->GetText(request_, slaite::kPicture));
        Ekuvannimi.SetText(picture);
        // Picture names shorter than three characters are not read; the placeholder stays and is
        // only fitted.
        if (picture.size() >= 3)
            ShowPicture();
        else
            FitPicture();
    }
    FillLibraryCombo();
    TellUnreadLibrary(v, data_->applianceLibraryProblem);
    PageControl1.SetActivePageIndex(0);
    if (IsNew() && space_ >= 0) CBtila.SetEnabled(false);
    Enimi.SetFocus();
}

void TSlaiteDLG::ShowUsage(bool show) {
    ComboBox1.SetVisible(show);
    CBpaallapros.SetVisible(show);
}

// Percent offers 100 down to 0 in steps of ten, eleven items; every other code offers 0 to 10.
void TSlaiteDLG::FillUsageList(int code) {
    std::vector<std::string> items;
    if (code == slaite::kPercent)
        for (int p = 100; p >= 0; p -= 10) items.push_back(std::to_string(p));
    else
        for (int h = 0; h <= 10; ++h) items.push_back(std::to_string(h));
    CBpaallapros.Items().Assign(items);
}

void TSlaiteDLG::ComboBox2Change() {
    const int entry = ComboBox2.ItemIndex();
    // Entry 0, or no entry, is the average-power basis, which takes its usage code from ComboBox1.
    // Entry e above 0 is annual with code e + 10, so entry 2 gives 12. The usage text is not
    // converted here.
    if (entry <= 0) {
        basisCode_ = ComboBox1.ItemIndex() < 0 ? 0 : ComboBox1.ItemIndex();
        ShowUsage(true);
    } else {
        basisCode_ = entry + 10;
        ShowUsage(false);
    }
}

void TSlaiteDLG::ComboBox1Change() {
    const int before = basisCode_;
    int code = ComboBox1.ItemIndex() < 0 ? 0 : ComboBox1.ItemIndex();
    if (ComboBox2.ItemIndex() > 0) code = ComboBox2.ItemIndex() + 10;

    // A text the user typed (or one the dialog did not write) is the new origin, in the basis
    // shown until now.
    const std::string text = CBpaallapros.Text();
    if (!usageOrigin_.valid || text != usageOrigin_.shown) {
        double value = 0.0;
        std::string typed = text;
        // The text is parsed in the basis it was last shown in, bounded by that basis's maximum. A
        // return of 0 means it parsed; otherwise the origin is invalid and the field shows ?.
        usageOrigin_.valid = ParseBoundedNumber(typed, &value, 0.0, ApplianceUseRule(before).maximum) == 0;
        usageOrigin_.value = value;
        usageOrigin_.code = before;
    }
    std::string result = "?";
    if (usageOrigin_.valid) {
        const double full = ApplianceFullUse(slaite::kPercent);
        const int from = usageOrigin_.code;
        double percent = usageOrigin_.value;
        // The origin is first turned into percent of full use: value × full(percent) / full(from),
        // or full use outright for an annual origin. It is then turned into the target basis by
        // the reverse ratio. A target equal to the origin's basis takes the origin value itself,
        // so switching away and back shows the number first given.
        if (from != slaite::kPercent) percent = IsAnnual(from) ? full : percent * full / ApplianceFullUse(from);
        double converted = percent;
        if (code == from) converted = usageOrigin_.value;
        else if (code != slaite::kPercent) converted = IsAnnual(code) ? full : percent * ApplianceFullUse(code) / full;
        result = platform::FormatFixed(converted, 3);
        usageOrigin_.shown = result;
    }
    basisCode_ = code;
    FillUsageList(code);
    // The text stays what it was when nothing changed, so that an unchanged value keeps its digits.
    if (result != CBpaallapros.Text()) CBpaallapros.SetText(result);
}

void TSlaiteDLG::BTNrakennekirjastoClick() {
    platform::FileDialogRequest request;
    request.title = "Sähkölaitteiden kirjaston avaaminen";
    request.filter = "Sähkölaitteiden kirjastot (*.sah)|*.sah";
    request.defaultExt = "sah";
    if (ChooseLibraryFile(data_->vocabulary, *library_, request, platform::FolderOf(data_->programPath),
                          data_->applianceLibraryProblem))
        FillLibraryCombo();
}

void TSlaiteDLG::FillLibraryCombo() {
    FillLibraryPicker(CBkirjastorakenne, BTNrakennekirjasto, *library_, slaite::kName);
}

int TSlaiteDLG::ChosenLibraryRow() const { return ::ChosenLibraryRow(CBkirjastorakenne, *library_); }

void TSlaiteDLG::CBkirjastorakenneChange() {
    const int r = ChosenLibraryRow();
    // Each library value is applied only when it is not negative, so a negative entry leaves the
    // dialog's own value in place.
    if (r < 0) return;
    name_.Offer(library_->GetText(r, slaite::kName));
    const double consumption = library_->GetDouble(r, slaite::kPower);
    if (consumption >= 0.0) ShowStoredNumber(fields_[kConsumption], consumption, 2);
    const double usage = library_->GetDouble(r, slaite::kUse);
    const int code = library_->GetInt(r, slaite::kUseCode);
    // The usage needs both a value and a code the dialog knows. The origin is cleared so that the
    // next basis switch parses the text the library set.
    if (usage >= 0.0 && ((code >= 0 && code <= 3) || IsAnnual(code))) {
        basisCode_ = code;
        usageOrigin_.valid = false;
        CBpaallapros.Items().Clear();
        // An annual entry leaves the usage list empty and hidden and its value is not shown, since
        // OK does not read the usage on an annual basis.
        if (IsAnnual(code)) {
            ComboBox1.SetItemIndex(0);
            ComboBox2.SetItemIndex(code - 10);
            ShowUsage(false);
        } else {
            FillUsageList(code);
            ComboBox1.SetItemIndex(code);
            ComboBox2.SetItemIndex(0);
            ShowUsage(true);
            fields_[kUsage].rule = ApplianceUseRule(code);
            ShowStoredNumber(fields_[kUsage], usage, 3);
        }
    }
    const double count = library_->GetDouble(r, slaite::kCount);
    if (count >= 0.0) ShowStoredNumber(fields_[kCount], count, 2);
    const double heatLoad = library_->GetDouble(r, slaite::kHeatLoad);
    if (heatLoad >= 0.0) {
        const int basis = library_->GetInt(r, slaite::kHeatLoadUnit);
        ComboBox3.SetItemIndex(basis == 1 ? 1 : 0);
        UseHeatLoadBasis(fields_[kHeatLoad], basis);
        ShowStoredNumber(fields_[kHeatLoad], heatLoad, 2);
    }
}

void TSlaiteDLG::BTNinfoClick() {
    const int r = ChosenLibraryRow();
    // The information document needs a library file name longer than two characters and a chosen
    // row; columns 2 and 3 of that row are passed as they stand.
    if (library_->fileName.size() <= 2 || r < 0) return;
    OpenLibraryDocument(library_->fileName, library_->GetText(r, 2), library_->GetText(r, 3));
}

void TSlaiteDLG::ShowPicture() {
    const std::string name = Ekuvannimi.Text();
    if (name.size() <= 2) return;
    QImage image;
    // An unreadable file is reported and the placeholder is shown in its place, so the preview
    // does not keep the previous picture.
    if (!ReadPreviewPicture(name, image)) {
        TellUnreadPicture(data_->vocabulary, name);
        image = PlaceholderPicture();
    }
    ShowPreview(Image1, image, &pictureWidth_, &pictureHeight_);
    FitPicture();
}

void TSlaiteDLG::FitPicture() { FitPreview(Image1, PANELkuvaalue, pictureWidth_, pictureHeight_); }

void TSlaiteDLG::OKnappiClick() {
    const KieliSanasto& v = data_->vocabulary;
    const std::string name = name_.Name();
    // Page 0 holds the name and the number fields. It is brought forward before returning on a bad
    // name, and again before the fields are read, so any message points at a visible field.
    if (!CheckName(v, Enimi, name_.Rule(), name, v.Text(323, 5), v.Text(21, 1))) {
        PageControl1.SetActivePageIndex(0);
        return;
    }
    PageControl1.SetActivePageIndex(0);
    const bool heatShare = ComboBox3.ItemIndex() <= 0;
    // The rules are set from the bases chosen now, since the user may have switched them after the
    // values were shown. The list texts become the field names for messages.
    fields_[kUsage].rule = ApplianceUseRule(basisCode_);
    UseHeatLoadBasis(fields_[kHeatLoad], heatShare ? 0 : 1);
    powerCaption_.SetCaption(ComboBox2.Text());
    usageCaption_.SetCaption(ComboBox1.Text());
    heatCaption_.SetCaption(ComboBox3.Text());
    // A value kept unchanged must still fit the range of the basis chosen now.
    for (NumberField& f : fields_)
        if (!f.Holds(f.stored)) f.shown = std::string(1, '\0');

    double d[slaite::kDoubles] = {};
    // d is indexed by Field, so each field is read into its own slot. Reading stops at the first
    // refused field; on an annual basis the usage is skipped and stays 0.
    auto read = [&](Field f) { return ReadNumbers(v, std::span<NumberField>(&fields_[f], 1), &d[f]); };
    if (!read(kConsumption)) return;
    if (!IsAnnual(basisCode_) && !read(kUsage)) return;
    if (!read(kCount) || !read(kHeatLoad)) return;

    // Item 0 of CBtila gives space -1, and no selection would give -2, which is clamped to -1.
    const int space = CBtila.ItemIndex() - 1;
    const int ints[slaite::kInts] = {space < -1 ? -1 : space, heatShare ? 0 : 1, basisCode_};
    const RowValues row{{name, "?", "?", "?"}, std::vector<double>(d, d + slaite::kDoubles),
                        std::vector<int>(ints, ints + slaite::kInts)};
    // A new row is stored with index -1. The outcome is told in every case, and only an applied
    // store sets the caller's int to 1 and closes the form.
    const EditOutcome stored = StoreAppliance(*data_, IsNew() ? -1 : request_, row);
    TellEditOutcome(*data_, stored);
    if (!stored.applied) return;
    *result_ = 1;
    SetModalResult(platform::mrOk);
}

void TSlaiteDLG::CANCELnappiClick() {
    *result_ = 0;
    SetModalResult(platform::mrCancel);
}

void TSlaiteDLG::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }

void TSlaiteDLG::OHJEnappiClick() { OpenManual(*data_, 610); }
