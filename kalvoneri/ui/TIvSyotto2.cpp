/*
 * Adds or changes one row of the ventilation table, of one of three kinds, in a modal dialog. The
 * constructor lays out the controls, fills the preset lists and binds each entry of `fields_` to a
 * control, its label and a value rule. FormShow shows only the page of the row's kind and fills
 * it, with defaults for a new row or the stored values of an existing one. OKnappiClick reads back
 * only the fields that the kind and device use, packs them into one row and stores it through
 * StoreVentilationRow; `*result_` becomes 1 only when that store is applied. Heat recovery months
 * travel as two stored doubles of six digit flags each, which DecodeMonths and EncodeMonths
 * convert.
 */
#include "kalvoneri/ui/TIvSyotto2.h"

#include "common/TextRoutines.h"
#include "kalvoneri/model/ModelEdits.h"
#include "kalvoneri/ui/RowDialogs.h"
#include "platform/core/Numbers.h"
#include "platform/services/Services.h"

#include <cmath>
#include <initializer_list>
#include <span>
#include <vector>

namespace {


// Heat recovery in use in six months from a stored flag number: "6" followed by a digit per month;
// any other number means every month.
void DecodeMonths(double stored, bool* on) {
    // Index 0 of the digits is the leading 6, so month m is read from digit m + 1. Numbers that
    // are not month flags decode as the every-month number, so all six months come out on.
    const int number = static_cast<int>(iv::IsMonthFlags(stored) ? stored : iv::kEveryMonthOn);
    int digits[10] = {};
    DigitsOfNumber(number, digits);
    for (int m = 0; m < 6; ++m) on[m] = digits[m + 1] != 0;
}

// Starts from the text of the every-month number and zeroes the digit of each month that is off.
// For example, an unchecked March (m = 2) turns character 3 into '0'. This is the inverse of
// DecodeMonths, which reads the same positions.
double EncodeMonths(const bool* on) {
    std::string text = std::to_string(static_cast<int>(iv::kEveryMonthOn));
    for (int m = 0; m < 6; ++m)
        if (!on[m]) text[static_cast<std::size_t>(m) + 1] = '0';
    return std::stod(text);
}

}  // namespace

// months_ holds CheckBox2 to CheckBox13 in this order, one per month from January to December.
// FormShow and OK index it by month.
TIvSyotto2::TIvSyotto2(platform::Form* owner, KaikkiData* data, IvVektori* table, int* request,
                       TarkHetVektori* periods, TilaVektori* spaces, int space)
    : Form(owner), data_(data), table_(table), result_(request), periods_(periods), spaces_(spaces),
      request_(*request), space_(space),
      months_{&CheckBox2, &CheckBox3, &CheckBox4, &CheckBox5, &CheckBox6, &CheckBox7, &CheckBox8, &CheckBox9,
              &CheckBox10, &CheckBox11, &CheckBox12, &CheckBox13} {
    // Only OK stores; a dialog closed any other way reports nothing stored.
    *result_ = 0;
    name_ = NameField(Edit21, valuerule::kVentilationName, valuerule::kTypedVentilationName);
    // A new row's request is minus its kind, so request -2 gives kind 2. An existing row takes its
    // kind from the table.
    if (IsNew())
        kind_ = -request_;
    else
        kind_ = table_->GetInt(request_, iv::kKind);
    // This relies on the three kinds being consecutive numbers. Any kind outside them becomes
    // natural ventilation, so FormShow always has one page to show.
    if (kind_ < iv::kNatural || kind_ > iv::kHotWater) kind_ = iv::kNatural;

    SetCaption("Ilmanvaihto ja lämmin käyttövesi");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    const int width = 720, height = 580;
    SetClientSize(width, height);

    // Sets the label 3 px lower than its 24 px high field so that their texts line up. The field
    // starts 6 px to the right of the label.
    auto row = [](platform::Label& l, platform::Control& c, int x, int y, int labelWidth, int fieldWidth) {
        l.SetBounds(x, y + 3, labelWidth, 20);
        c.SetBounds(x + labelWidth + 6, y, fieldWidth, 24);
    };
    row(NimiL, Edit21, 12, 12, 200, 480);
    row(TilaL, ComboBox22, 12, 44, 200, 480);
    row(LampotilaL, ComboBox23, 12, 76, 200, 480);
    PageControl1.SetBounds(8, 114, width - 16, 410);

    // Natural ventilation
    row(IlmanvaihtoL, ComboBox11, 12, 12, 260, 100);

    // Mechanical ventilation: the device and its running on the left, heat recovery on the right,
    // the post-heating coil and the heat pump across the page.
    row(LaiteL, ComboBox6, 12, 10, 160, 420);
    int y = 46;
    // The five rows of the mechanical page sit 32 px apart, at y 46, 78, 110, 142 and 174.
    for (auto [l, c] : {std::pair<platform::Label*, platform::Control*>{&VfL, &Edit1}, {&PaivaL, &ComboBox2},
                        {&ViikkoL, &ComboBox1}, {&KerroinL, &ComboBox5}, {&TehoL, &Edit2}}) {
        row(*l, *c, 12, y, 220, 90);
        y += 32;
    }
    Panel2.SetBounds(350, 46, 330, 150);
    Panel2.SetBevel(platform::Bevel::None);
    row(HyotysuhdeL, Edit4, 0, 0, 230, 80);
    KuukaudetL.SetBounds(0, 36, 330, 20);
    // The months form two rows of six with a 54 px pitch. For example, July (m = 6) lands at x 0,
    // y 86.
    for (int m = 0; m < 12; ++m) {
        months_[m]->SetCaption(std::to_string(m + 1));
        months_[m]->SetBounds((m % 6) * 54, 60 + (m / 6) * 26, 52, 22);
    }
    Panel3.SetBounds(12, 212, 670, 96);
    Panel3.SetBevel(platform::Bevel::None);
    CheckBox14.SetBounds(0, 0, 500, 22);
    row(AsetusarvoL, ComboBox4, 0, 30, 480, 90);
    row(SuhdeL, ComboBox3, 0, 62, 480, 90);
    Panel4.SetBounds(12, 312, 670, 64);
    Panel4.SetBevel(platform::Bevel::None);
    row(JateilmaL, ComboBox7, 0, 0, 480, 90);
    row(LampokerroinL, ComboBox8, 0, 32, 480, 90);

    // Domestic hot water
    row(KulutusL, ComboBox31a, 12, 12, 260, 100);
    // Puts the unit list just right of the consumption field, at x 12 + 260 + 6 + 100 + 8 = 386.
    ComboBox31b.SetBounds(12 + 260 + 6 + 100 + 8, 12, 130, 24);
    row(KuumaL, ComboBox32, 12, 44, 260, 100);
    row(KylmaL, ComboBox33, 12, 76, 260, 100);
    row(KuormaL, ComboBox34, 12, 108, 260, 100);

    // Right-aligns the buttons 104 px apart: OK at x 616, Cancel at 512 and Help at 408 in a 720
    // px wide client area.
    OHJEnappi.SetBounds(width - 3 * 104, height - 42, 96, 30);
    CANCELnappi.SetBounds(width - 2 * 104, height - 42, 96, 30);
    OKnappi.SetBounds(width - 104, height - 42, 92, 30);
    OKnappi.SetDefault(true);
    CANCELnappi.SetCancel(true);

    ComboBox11.Items().Assign({"0.5", "0.6", "0.7", "0.9", "1.2"});
    ComboBox6.Items().Assign({"Koneellinen tulo- ja poistoilmajärjestelmä", "Koneellinen poistoilmajärjestelmä",
                              "Poistoilmalämpöpumppu (käyttövesi)", "Poistoilmalämpöpumppu (tilojen lämmitys)"});
    ComboBox2.Items().Assign(NumberSteps(0, 24, 1, 0));
    ComboBox1.Items().Assign(NumberSteps(0, 7, 1, 0));
    ComboBox5.Items().Assign({"0.93", "1.00", "1.07"});
    ComboBox4.Items().Assign({"15.0", "16.0", "17.0", "18.0"});
    ComboBox3.Items().Assign({"0.80", "0.90", "1.00"});
    ComboBox7.Items().Assign({"5", "10", "15"});
    ComboBox8.Items().Assign({"2.00", "3.00", "4.00", "5.00"});
    // ApplyTexts later replaces these six units from vocabulary 273. The list order must stay the
    // same, because the item index itself is stored as the unit.
    ComboBox31b.Items().Assign({"m3/vuosi", "m3/kk", "m3/vrk", "m3/h", "Litra/kk", "Litra/vrk"});
    ComboBox32.Items().Assign(NumberSteps(30, 100, 5, 0));
    // The water temperature lists offer 5 to 60 and then 75 to 100 in steps of 5.
    std::vector<std::string> temperatures = NumberSteps(5, 60, 5, 0);
    for (const std::string& t : NumberSteps(75, 100, 5, 0)) temperatures.push_back(t);
    ComboBox33.Items().Assign(temperatures);
    ComboBox34.Items().Assign(temperatures);

    CheckBox14.SetCaption("Ilmanvaihtokoneessa on jälkilämmityspatteri:");
    AsetusarvoL.SetCaption("Jälkilämmityspatterin tuloilman lämpötilan asetusarvo [Celsius]:");
    SuhdeL.SetCaption("Tuloilmavirran suhde poistoilmavirtaan:");
    JateilmaL.SetCaption("Poistoilmalämpöpumpun jäteilman lämpötila [C]:");
    LampokerroinL.SetCaption("Poistoilmalämpöpumpun vuotuinen lämpökerroin:");

    // Each field pairs a control with its label and value rule. OK reads them one at a time by
    // this enum index.
    fields_[kAirChange] = ComboField(ComboBox11, IlmanvaihtoL, valuerule::kAirChangeRate);
    fields_[kAirFlow] = EditField(Edit1, VfL, valuerule::kAirFlow);
    fields_[kHoursPerDay] = ComboField(ComboBox2, PaivaL, valuerule::kHoursPerDay);
    fields_[kDaysPerWeek] = ComboField(ComboBox1, ViikkoL, valuerule::kDaysPerWeek);
    fields_[kRunFactor] = ComboField(ComboBox5, KerroinL, valuerule::kRunFactor);
    fields_[kSpecificPower] = EditField(Edit2, TehoL, valuerule::kSpecificPower);
    fields_[kEfficiency] = EditField(Edit4, HyotysuhdeL, valuerule::kRecoveryEfficiency);
    fields_[kWasteAir] = ComboField(ComboBox7, JateilmaL, valuerule::kWasteAirTemperature);
    fields_[kCop] = ComboField(ComboBox8, LampokerroinL, valuerule::kHeatPumpCop);
    fields_[kSetPoint] = ComboField(ComboBox4, AsetusarvoL, valuerule::kSupplySetPoint);
    fields_[kRatio] = ComboField(ComboBox3, SuhdeL, valuerule::kFlowRatio);
    fields_[kConsumption] = ComboField(ComboBox31a, KulutusL, valuerule::kWaterConsumption);
    fields_[kHotTemperature] = ComboField(ComboBox32, KuumaL, valuerule::kHotWaterTemperature);
    fields_[kColdTemperature] = ComboField(ComboBox33, KylmaL, valuerule::kColdWaterTemperature);
    fields_[kHeatLoadShare] = ComboField(ComboBox34, KuormaL, valuerule::kWaterHeatLoadShare);

    OKnappi.OnClick = [this] { OKnappiClick(); };
    CANCELnappi.OnClick = [this] { CANCELnappiClick(); };
    OHJEnappi.OnClick = [this] { OHJEnappiClick(); };
    ComboBox6.OnChange = [this] { ComboBox6Change(); };
    CheckBox14.OnClick = [this] { CheckBox14Click(); };
    ComboBox22.OnChange = [this] { ComboBox22Change(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& action) { FormClose(action); };
}

// A negative request (a new row's minus kind) counts as new, and so does an index past the end of
// the table.
bool TIvSyotto2::IsNew() const { return request_ < 0 || request_ >= table_->RowCount(); }

void TIvSyotto2::ApplyTexts() {
    const KieliSanasto& v = data_->vocabulary;
    SetCaption(v.Text(271, 1));
    TabSheet1.SetCaption(v.Text(271, 2));
    TabSheet2.SetCaption(v.Text(271, 3));
    TabSheet3.SetCaption(v.Text(271, 4));
    VfL.SetCaption(v.Text(271, 5));
    PaivaL.SetCaption(v.Text(271, 6));
    ViikkoL.SetCaption(v.Text(271, 7));
    HyotysuhdeL.SetCaption(v.Text(271, 8));
    KerroinL.SetCaption(v.Text(271, 9));
    NimiL.SetCaption(v.Text(271, 10));
    TilaL.SetCaption(v.Text(271, 11));
    LampotilaL.SetCaption(v.Text(271, 12));
    IlmanvaihtoL.SetCaption(v.Text(271, 17));
    KulutusL.SetCaption(v.Text(271, 18));
    KuumaL.SetCaption(v.Text(271, 19));
    KylmaL.SetCaption(v.Text(271, 20));
    KuormaL.SetCaption(v.Text(271, 21));
    KuukaudetL.SetCaption(v.Text(271, 22));
    TehoL.SetCaption(v.Text(271, 23));
    LaiteL.SetCaption(v.Text(271, 24));
    CANCELnappi.SetCaption(v.Text(271, 14));
    OHJEnappi.SetCaption(v.Text(271, 15));
    OKnappi.SetCaption(v.Text(271, 16));
    std::vector<std::string> units;
    // Overwrites the built-in unit list with the vocabulary's six lines, in the same order.
    for (int line = 1; line <= 6; ++line) units.emplace_back(v.Text(273, line));
    ComboBox31b.Items().Assign(units);
}

void TIvSyotto2::FormShow() {
    const KieliSanasto& v = data_->vocabulary;
    ApplyTexts();
    TabSheet1.SetTabVisible(kind_ == iv::kMechanical);
    TabSheet2.SetTabVisible(kind_ == iv::kNatural);
    TabSheet3.SetTabVisible(kind_ == iv::kHotWater);
    PageControl1.SetActivePage(kind_ == iv::kMechanical ? &TabSheet1 : kind_ == iv::kNatural ? &TabSheet2 : &TabSheet3);

    // The values of a new row, then those of the row to change.
    double d[iv::kDoubles] = {};
    int space = space_ >= 0 ? space_ : 0;
    int temperature = 1;
    int device = 0;
    bool months[12];
    for (bool& m : months) m = true;
    double wasteAir = 0.0, cop = 2.0;
    bool coil = true;
    if (IsNew()) {
        name_.Show(v.Text(272, kind_ + 2));
        if (kind_ == iv::kNatural) d[iv::kAirChangeRate] = 0.5;
        if (kind_ == iv::kMechanical) {
            d[iv::kFlowRatio] = 0.9;
            d[iv::kSpecificPower] = 220.0;
            d[iv::kSupplySetPoint] = 15.0;
            d[iv::kHoursPerDay] = 24.0;
            d[iv::kDaysPerWeek] = 7.0;
            d[iv::kRunFactor] = 1.0;
        }
        if (kind_ == iv::kHotWater) d[iv::kHeatLoadShare] = 30.0;
    } else {
        name_.Show(table_->GetText(request_, 0));
        space = table_->GetInt(request_, iv::kSpace);
        // Any stored space below -1 becomes -1, which the space list shows as its first item.
        if (space < -1) space = -1;
        temperature = table_->GetInt(request_, iv::kTemperatureGroup);
        if (temperature < 0) temperature = 0;
        device = table_->GetInt(request_, iv::kSystemType);
        if (device < 0 || device > 3) device = 0;
        for (int i = 0; i < iv::kDoubles; ++i) d[i] = table_->GetDouble(request_, i);
        if (kind_ == iv::kMechanical) {
            // Heat pump rows keep their waste-air temperature and coefficient. Only the other
            // devices decode the month flags, so a heat pump row shows every month checked.
            if (device == iv::kHeatPumpHotWater || device == iv::kHeatPumpHeating) {
                wasteAir = d[iv::kWasteAirTemperature];
                cop = d[iv::kHeatPumpCop];
            } else {
                DecodeMonths(d[iv::kFlagsJanJun], months);
                DecodeMonths(d[iv::kFlagsJulDec], months + 6);
            }
            // The sign of the set point records the post-heating coil: a negative value means no
            // coil. The absolute value is shown later, so turning the coil back on offers the
            // previous set point.
            coil = d[iv::kSupplySetPoint] >= 0.0;
        }
    }

    if (kind_ == iv::kNatural) ShowStoredNumber(fields_[kAirChange], d[iv::kAirChangeRate], 2);
    if (kind_ == iv::kMechanical) {
        ComboBox6.SetItemIndex(device);
        ShowStoredNumber(fields_[kAirFlow], d[iv::kAirFlow], 2);
        ShowStoredNumber(fields_[kHoursPerDay], d[iv::kHoursPerDay], 2);
        ShowStoredNumber(fields_[kDaysPerWeek], d[iv::kDaysPerWeek], 2);
        ShowStoredNumber(fields_[kRunFactor], d[iv::kRunFactor], 2);
        ShowStoredNumber(fields_[kEfficiency], d[iv::kRecoveryEfficiency], 2);
        ShowStoredNumber(fields_[kSpecificPower], d[iv::kSpecificPower], 0);
        for (int m = 0; m < 12; ++m) months_[m]->SetChecked(months[m]);
        CheckBox14.SetChecked(coil);
        SetCoilFieldsEnabled(coil);
        ShowStoredNumber(fields_[kSetPoint], std::fabs(d[iv::kSupplySetPoint]), 2);
        ShowStoredNumber(fields_[kRatio], d[iv::kFlowRatio], 2);
        ShowStoredNumber(fields_[kWasteAir], wasteAir, 2);
        ShowStoredNumber(fields_[kCop], cop, 2);
        ApplyPanelRule();
    }
    if (kind_ == iv::kHotWater) {
        ShowStoredNumber(fields_[kConsumption], d[iv::kConsumption], 2);
        const double unit = d[iv::kConsumptionUnit];
        // An unreadable unit index, one outside 0 to 5, shows as the first unit.
        ComboBox31b.SetItemIndex(unit >= 0.0 && unit < 6.0 ? static_cast<int>(unit) : 0);
        ShowStoredNumber(fields_[kHotTemperature], d[iv::kHotTemperature], 2);
        ShowStoredNumber(fields_[kColdTemperature], d[iv::kColdTemperature], 2);
        ShowStoredNumber(fields_[kHeatLoadShare], d[iv::kHeatLoadShare], 2);
        NimiL.SetCaption(v.Text(272, 6));
        TilaL.SetCaption(v.Text(272, 6));
    }

    // The first item of both lists is vocabulary 272/8. Space s is therefore item s + 1, and
    // temperature group k (from 1) is item k.
    std::vector<std::string> items(1, v.Text(272, 8));
    for (int s = 0; s < spaces_->RowCount(); ++s) items.emplace_back(spaces_->GetText(s, 0));
    ComboBox22.Items().Assign(items);
    items.assign(1, v.Text(272, 8));
    for (int k = 1; k < periods_->GroupCount(); ++k) items.emplace_back(periods_->GetText(periods_->GroupHeaderIndex(k), 0));
    ComboBox23.Items().Assign(items);
    if (IsNew()) space = space_ >= 0 ? space_ : 0;
    // A space or group that the list cannot show falls back to item 0.
    ComboBox22.SetItemIndex(space + 1 < ComboBox22.Items().Count() ? space + 1 : 0);
    ComboBox23.SetItemIndex(temperature < ComboBox23.Items().Count() ? temperature : 0);

    SetCaption(v.Text(272, kind_ == iv::kHotWater ? 11 : 12));
    LampotilaL.SetVisible(kind_ != iv::kHotWater);
    ComboBox23.SetVisible(kind_ != iv::kHotWater);
    // A new row created for a given space cannot be moved to another space.
    if (IsNew() && space_ >= 0) ComboBox22.SetEnabled(false);
    Edit21.SetFocus();
}

// The heat recovery panel shows only for the supply-and-exhaust device. The coil panel shows for
// every device except exhaust-only, and the heat pump panel shows for both heat pump devices.
void TIvSyotto2::ApplyPanelRule() {
    const int device = ComboBox6.ItemIndex();
    Panel2.SetVisible(device == iv::kSupplyExhaust);
    Panel3.SetVisible(device != iv::kExhaustOnly);
    Panel4.SetVisible(device == iv::kHeatPumpHotWater || device == iv::kHeatPumpHeating);
}

void TIvSyotto2::ComboBox6Change() { ApplyPanelRule(); }

void TIvSyotto2::SetCoilFieldsEnabled(bool enabled) {
    for (platform::Control* c : std::initializer_list<platform::Control*>{&AsetusarvoL, &ComboBox4, &SuhdeL, &ComboBox3})
        c->SetEnabled(enabled);
}

void TIvSyotto2::CheckBox14Click() { SetCoilFieldsEnabled(CheckBox14.Checked()); }

// Spaces with an index below the count of heated spaces keep the temperature group. Choosing a
// later space disables the group and resets it to item 0; the first item gives s = -1 and keeps it
// enabled. The method acts only when the enabled state changes, so a group the user chose survives
// moves between spaces on the same side. Coming back selects group 1 when one exists.
void TIvSyotto2::ComboBox22Change() {
    const int k = spaces_->CountOfKind(tila::kHeated);
    const int s = ComboBox22.ItemIndex() - 1;
    if (s >= k && ComboBox23.Enabled()) {
        ComboBox23.SetEnabled(false);
        LampotilaL.SetEnabled(false);
        ComboBox23.SetItemIndex(0);
    } else if (s < k && !ComboBox23.Enabled()) {
        ComboBox23.SetEnabled(true);
        LampotilaL.SetEnabled(true);
        ComboBox23.SetItemIndex(ComboBox23.Items().Count() > 1 ? 1 : 0);
    }
}

void TIvSyotto2::OKnappiClick() {
    const KieliSanasto& v = data_->vocabulary;
    const std::string name = name_.Name();
    // A rejected name leaves the dialog open with nothing stored.
    if (!CheckName(v, Edit21, name_.Rule(), name, v.Text(272, 1), v.Text(21, 2))) return;

    double d[iv::kDoubles] = {};
    // Each read checks one field against its rule. Any false result ends OK with the dialog open
    // and the row unstored.
    auto read = [&](Field f, double* value) { return ReadNumbers(v, std::span<NumberField>(&fields_[f], 1), value); };
    // A row of another kind has no system of its own: an edited one keeps what it has.
    int device = IsNew() ? -1 : table_->GetInt(request_, iv::kSystemType);
    if (kind_ == iv::kNatural && !read(kAirChange, &d[iv::kAirChangeRate])) return;
    if (kind_ == iv::kMechanical) {
        // With no device chosen, the row is stored with device 0.
        device = ComboBox6.ItemIndex() < 0 ? 0 : ComboBox6.ItemIndex();
        const bool heatPump = device == iv::kHeatPumpHotWater || device == iv::kHeatPumpHeating;
        double wasteAir = 0.0, cop = 0.0;
        if (!read(kAirFlow, &d[iv::kAirFlow]) || !read(kHoursPerDay, &d[iv::kHoursPerDay]) ||
            !read(kDaysPerWeek, &d[iv::kDaysPerWeek]) || !read(kRunFactor, &d[iv::kRunFactor]) ||
            !read(kSpecificPower, &d[iv::kSpecificPower]))
            return;
        if (device == iv::kSupplyExhaust && !read(kEfficiency, &d[iv::kRecoveryEfficiency])) return;
        // Waste air and the coefficient go into the row only for heat pump devices, so other
        // devices leave those slots 0.
        if (heatPump && (!read(kWasteAir, &wasteAir) || !read(kCop, &cop))) return;
        bool on[12];
        for (int m = 0; m < 12; ++m) on[m] = months_[m]->Checked();
        // The month flags are stored for every mechanical device, from whatever the checkboxes
        // show.
        d[iv::kFlagsJanJun] = EncodeMonths(on);
        d[iv::kFlagsJulDec] = EncodeMonths(on + 6);
        // Without a coil, or for exhaust-only, the set point is stored as -15. Its negative sign
        // is what FormShow reads as no coil.
        if (!CheckBox14.Checked() || device == iv::kExhaustOnly) {
            d[iv::kSupplySetPoint] = -15.0;
            d[iv::kFlowRatio] = 0.9;
        } else if (!read(kSetPoint, &d[iv::kSupplySetPoint]) || !read(kRatio, &d[iv::kFlowRatio])) {
            return;
        }
        if (heatPump) {
            d[iv::kWasteAirTemperature] = wasteAir;
            d[iv::kHeatPumpCop] = cop;
        }
    }
    if (kind_ == iv::kHotWater) {
        if (!read(kConsumption, &d[iv::kConsumption])) return;
        d[iv::kConsumptionUnit] = ComboBox31b.ItemIndex() < 0 ? 0.0 : ComboBox31b.ItemIndex();
        if (!read(kHotTemperature, &d[iv::kHotTemperature]) || !read(kColdTemperature, &d[iv::kColdTemperature]) ||
            !read(kHeatLoadShare, &d[iv::kHeatLoadShare]))
            return;
    }

    int temperature = ComboBox23.ItemIndex();
    // A stored group the list cannot show stays as it was.
    if (temperature < 0) temperature = IsNew() ? 0 : table_->GetInt(request_, iv::kTemperatureGroup);
    // List item 0 becomes space -1. Otherwise the item index minus one is the 0-based space.
    const int space = ComboBox22.ItemIndex() - 1;
    const int ints[iv::kInts] = {kind_, space < -1 ? -1 : space, temperature, device};
    const RowValues row{{name, "?"}, std::vector<double>(d, d + iv::kDoubles), std::vector<int>(ints, ints + iv::kInts)};
    // A new row is passed as -1.
    const EditOutcome stored = StoreVentilationRow(*data_, IsNew() ? -1 : request_, row);
    TellEditOutcome(*data_, stored);
    // When the store is refused, the dialog stays open and the result stays 0.
    if (!stored.applied) return;
    *result_ = 1;
    SetModalResult(platform::mrOk);
}

void TIvSyotto2::CANCELnappiClick() {
    *result_ = 0;
    SetModalResult(platform::mrCancel);
}

// The form is freed on every close, OK and Cancel included, so a caller must not touch it after
// ShowModal returns.
void TIvSyotto2::FormClose(platform::CloseAction& action) { action = platform::CloseAction::Free; }

// Opens manual page 69 for hot water and 68 for both kinds of ventilation.
void TIvSyotto2::OHJEnappiClick() { OpenManual(*data_, kind_ == iv::kHotWater ? 69 : 68); }
