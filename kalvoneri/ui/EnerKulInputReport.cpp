// The input data of the monthly calculation as the results window lists it (view 1051): the
// temperature and radiation groups in use, the design-power settings, the totals of the heated
// spaces and, space by space, its figures, components, ventilation, hot water and appliances.

#include "kalvoneri/model/ValueRules.h"
#include "kalvoneri/ui/TEnerKulForm.h"

#include "platform/core/Numbers.h"

#include <algorithm>

namespace {

// Every number in the listing goes through platform::FormatFixed with the decimals given here, so
// each column is rounded the same way.
std::string Fixed(double value, int decimals) { return platform::FormatFixed(value, decimals); }

// The first `width` characters of a name, as the listing's columns take it.
std::string Cut(const std::string& text, std::size_t width) { return text.substr(0, std::min(text.size(), width)); }

std::string GroupPiece(int group) { return group > 0 ? "\tLTT-" + std::to_string(group) : std::string("\tLTT-???"); }

// One line of the design-power settings: the parameter key read from d.parameters, the factor the
// value is multiplied by before printing, the decimals, and the unit text appended after the
// number.
struct DesignLine {
    const char* label;
    int key;
    double scale;
    int decimals;
    const char* unit;
};
// The design settings print in this order. For example, key 247 with a stored 0.0025 is scaled by
// 1000 to 2.5 and printed with one decimal, followed by " W/brm2".
constexpr DesignLine kDesignLines[] = {
    {"\tMitoittava ulkotilan lämpötila:", 241, 1.0, 1, " C"},
    {"\tMitoittava sisätilan lämpötila:", 245, 1.0, 1, " C"},
    {"\tHuonelämmitysjärj. hyötysuhde mitoitusolosuhteissa:", 242, 1.0, 2, ""},
    {"\tIV:n tuloilman lämmitysjärj. hyötysuhde mit.olosuhteissa:", 243, 1.0, 2, ""},
    {"\tKäyttöveden lämmitysjärj. hyötysuhde mit.olosuhteissa:", 244, 1.0, 2, ""},
    {"\tJäteilman lämpötila mitoitusolosuhteissa:", 246, 1.0, 1, ""},
    {"\tLämpimän käyttöveden kiertojohdon ominaisteho:", 247, 1000.0, 1, " W/brm2"},
    {"\tLämpimän käyttöveden mitoitusvirtaama:", 248, 1000.0, 2, " dm3/s"},
    {"\tJäähdytysjärjestelmän hyötysuhde mitoitustilanteessa:", 251, 1.0, 2, ""},
    {"\tJäähdytyksen maksimitehon suhde keskim. tehoon:", 252, 1.0, 2, ""},
};

// One line of a heated space's figures: the column read from the space's row, the decimals and the
// unit. There is no scale, so values print as stored.
struct SpaceLine {
    const char* label;
    int column;
    int decimals;
    const char* unit;
};
// The order of the figures under each space's name. The first three are also the ones summed for
// the totals of all heated spaces.
constexpr SpaceLine kSpaceLines[] = {
    {"\tRakennustilavuus:", tila::kBuildingVolume, 0, " rak-m3"},
    {"\tBruttoala:", tila::kGrossArea, 0, " brm2"},
    {"\tIlmatilavuus:", tila::kVolume, 0, " m3"},
    {"\tHenkilöiden luovuttama lämpöenergia vuodessa:", tila::kPersonsHeat, 2, " kWh/brm2"},
    {"\tLämpökapasiteetti/bruttopinta-ala:", tila::kHeatCapacity, 2, " Wh/brm2K"},
    {"\tLämmöntuottolaitteen vuosihyötysuhde:", tila::kHeatingEfficiency, 2, ""},
    {"\tIlmanvuotoluku n50:", tila::kLeakageN50, 2, ""},
    {"\tLämmityksen kehityshäviöt:", tila::kHeatingGeneration, 1, " kwh/vuosi"},
    {"\tLämmityksen muut häviöt:", tila::kHeatingOther, 1, " kWh/brm2/vuosi"},
    {"\tLämmityksen varaajahäviöt:", tila::kHeatingStorage, 1, " kW"},
    {"\tKäyttöveden kehityshäviöt:", tila::kWaterGeneration, 1, " kWh/vuosi"},
    {"\tKäyttöveden kiertohäviöt:", tila::kWaterCirculation, 1, " kWh/brm2/vuosi"},
    {"\tKäyttöveden varaajahäviöt:", tila::kWaterStorage, 1, " kW"},
    {"\tLämmityksen häviöt, lämpökuorman osuus:", tila::kHeatingLossShare, 0, " %"},
    {"\tLämpimän käyttöveden häviöt, lämpökuorman osuus:", tila::kWaterLossShare, 0, " %"},
};

}  // namespace

// Builds the listing from top to bottom: the groups in use, the design settings, the totals, then
// each listed space with its figures, components, ventilation and appliances. Without a container
// nothing is written.
void TEnerKulForm::WriteInputReport(platform::RichEdit& edit) {
    if (container == nullptr) return;
    const KaikkiData& d = *container;
    const int chosen = spaceIndex;  // 0 all spaces, k the k-th heated space
    // Spaces are counted among the heated ones only. The loop index i is the position among them,
    // and the section writers match rows against that index.
    const int n = d.spaces.CountOfKind(tila::kHeated);

    // Only outside the monthly view does a heading line come before the groups in use.
    if (!monthly) AddHeadingLine(edit, 1);
    // For the tables' queries: -1 asks about any space.
    WriteGroupsInUse(edit, chosen - 1);

    // The design-power block appears only when calculationModel is 1. Other models list no design
    // settings.
    if (d.calculationModel == 1) {
        AddHeadingLine(edit, 1);
        AddLine(edit, "\tTehonlaskennan asetukset:", true);
        for (const DesignLine& l : kDesignLines)
            AddLine(edit, std::string(l.label) + "\t" + Fixed(d.parameters.GetDouble(l.key) * l.scale, l.decimals) + l.unit);
    }

    // Totals are written only when all spaces are listed and there is more than one. With a single
    // space they would repeat the first three of its own figures.
    if (n > 1 && chosen == 0) {
        AddHeadingLine(edit, 1);
        AddLine(edit, "\tTilojen pinta-ala ja tilavuustietojen yhteisummat:", true);
        AddLine(edit, "\tRakennustilavuus:\t" + Fixed(d.spaces.SumOfKind(tila::kHeated, tila::kBuildingVolume), 0) + " rak-m3");
        AddLine(edit, "\tBruttoala:\t" + Fixed(d.spaces.SumOfKind(tila::kHeated, tila::kGrossArea), 0) + " brm2");
        AddLine(edit, "\tIlmatilavuus:\t" + Fixed(d.spaces.SumOfKind(tila::kHeated, tila::kVolume), 0) + " m3");
    }

    // With chosen k, only i = k - 1 passes. For example, chosen 2 lists only the second heated
    // space (i = 1).
    for (int i = 0; i < n; ++i) {
        if (chosen != 0 && chosen != i + 1) continue;
        const std::string name = TextOf(d.spaces, i, 0);
        AddHeadingLine(edit, 1);
        AddLine(edit, "\tTilan nimi/tunnus:\t" + name, true);
        WriteSpaceFigures(edit, i);
        WriteSpaceComponents(edit, i, name);
        WriteSpaceVentilation(edit, i, name);
        WriteSpaceAppliances(edit, i);
    }

    AddHeadingLine(edit, 1);
    AddLine(edit, "  ");
    AddLine(edit, "  ");
}

// The temperature and radiation groups that the space `asked` (-1 any space) uses.
void TEnerKulForm::WriteGroupsInUse(platform::RichEdit& edit, int asked) {
    const KaikkiData& d = *container;
    AddLine(edit, "\tKäytetyt lämpötilatiedot:", true);
    // Temperature groups are checked from k = 1, so group 0 is never listed. A group is listed
    // when spaces, components or ventilation use it for the asked space.
    for (int k = 1; k < d.periods.GroupCount(); ++k) {
        if (!d.spaces.UsesTemperatureSet(asked, k) && !d.components.UsesTemperatureSet(asked, k) &&
            !d.ventilation.UsesTemperatureSet(asked, k))
            continue;
        const int header = d.periods.GroupHeaderIndex(k);
        // A group without a header row still gets its line, with nothing after "LTT-k: ".
        AddLine(edit, "\tLTT-" + std::to_string(k) + ": " + (header >= 0 ? TextOf(d.periods, header, 0) : std::string()));
    }

    AddHeadingLine(edit, 1);
    AddLine(edit, "\tKäytetyt säteilytiedot:", true);
    // Radiation groups count from 0 but print from 1: group 0 shows as "ST-1". Only the components
    // are asked whether they use a group.
    for (int r = 0; r < d.radiation.GroupCount(); ++r) {
        if (!d.components.UsesRadiationSet(asked, r)) continue;
        const int header = d.radiation.GroupHeaderRow(r);
        AddLine(edit, "\tST-" + std::to_string(r + 1) + ": " + (header >= 0 ? TextOf(d.radiation, header, 0) : std::string()));
    }
}

// The figures of heated space i, with its cooling system when it has one.
void TEnerKulForm::WriteSpaceFigures(platform::RichEdit& edit, int i) {
    const KaikkiData& d = *container;
    for (const SpaceLine& l : kSpaceLines)
        AddLine(edit, std::string(l.label) + "\t" + Fixed(d.spaces.GetDouble(i, l.column), l.decimals) + l.unit);
    // An efficiency of exactly 0 stands for a system without its own figure; a negative one
    // means no cooling at all.
    double efficiency = d.spaces.GetDouble(i, tila::kCoolingEfficiency);
    // An exact 0 becomes 0.01, which is still positive, so the cooling lines print and show 0.01.
    // A negative efficiency skips all three cooling lines.
    if (efficiency == 0.0) efficiency = 0.01;
    double cop = d.spaces.GetDouble(i, tila::kCoolingCop);
    // A missing or non-positive coefficient of performance is shown as 3.0.
    if (cop <= 0.0) cop = 3.0;
    if (efficiency > 0.0) {
        AddLine(edit, "\tJäähdytysjärjestelmän hyötysuhde:\t" + Fixed(efficiency, 2));
        AddLine(edit, "\tJäähdytyksen asetusarvo:\t" + Fixed(d.spaces.GetDouble(i, tila::kCoolingSetPoint), 2));
        AddLine(edit, "\tJäähdytyksen vuotuinen kylmäkerroin:\t" + Fixed(cop, 2));
    }
}

// The building components of space i: area, U value, the window's g and frame factor, and its
// temperature and radiation groups.
void TEnerKulForm::WriteSpaceComponents(platform::RichEdit& edit, int i, const std::string& name) {
    const KaikkiData& d = *container;
    AddHeadingLine(edit, 2);
    AddLine(edit, "\tTilan sisältämät rakenneosat:\tPinta-ala:\tU-arvo:\tg:\tFkehä:", true);
    AddLine(edit, "\t(" + name + ")\t[m2]\t[W/m2K]", true);
    const RakOsaVektori& c = d.components;
    for (int r = 0; r < c.RowCount(); ++r) {
        if (c.GetInt(r, rakosa::kSpace) != i) continue;
        const double g = c.GetDouble(r, rakosa::kG), frame = c.GetDouble(r, rakosa::kFrameFactor);
        const int radiationGroup = c.GetInt(r, rakosa::kRadiationGroup);
        const int orientation = c.GetInt(r, rakosa::kOrientation);
        // A component counts as a window only when both g and the frame factor are positive and it
        // has a radiation group (0 or above).
        const bool window = g > 0.0 && frame > 0.0 && radiationGroup >= 0;
        std::string label;
        // Group 4 prints as a window or a door depending on the test above. Any code other than 1
        // to 5 leaves the label empty, and the line then starts with a tab and a space.
        switch (c.GetInt(r, rakosa::kGroup)) {
            case 1: label = "YP:"; break;
            case 2: label = "US:"; break;
            case 3: label = "AP:"; break;
            case 4: label = window ? "IKK:" : "OVI:"; break;
            case 5: label = "MUU:"; break;
            default: break;
        }
        // The area is the area of one piece times the pieces. For example, 1.2 m2 times 3 pieces
        // prints 3.60.
        const double area = c.GetDouble(r, rakosa::kArea) * c.GetDouble(r, rakosa::kPieces);
        std::string text = "\t" + label + " " + Cut(TextOf(c, r, rakosa::kName), 46) + "\t" + Fixed(area, 2) + "\t" +
                           Fixed(c.GetDouble(r, rakosa::kU), 2);
        // Only a window prints its g (three decimals) and frame factor. Every other component
        // prints "--" in both columns.
        if (label == "IKK:") text += "\t" + Fixed(g, 3) + "\t" + Fixed(frame, 2);
        else text += "\t--\t--";
        text += GroupPiece(c.GetInt(r, rakosa::kTemperatureGroup));
        // The radiation part follows the same test as a window, plus an orientation above 0. An
        // orientation beyond either count leaves the direction empty, so the text ends in "ST-n/".
        // For example, group 0 with orientation 2 gives ", ST-1/" followed by orientationNames[1].
        if (radiationGroup >= 0 && orientation > 0 && g > 0.0 && frame > 0.0) {
            const std::string direction =
                orientation <= d.radiation.orientationCount && orientation <= sateily::kOrientations
                    ? d.radiation.orientationNames[orientation - 1]
                    : std::string();
            text += ", ST-" + std::to_string(radiationGroup + 1) + "/" + direction;
        }
        AddLine(edit, text);
    }
}

// Natural and mechanical ventilation and hot water of space i.
void TEnerKulForm::WriteSpaceVentilation(platform::RichEdit& edit, int i, const std::string& name) {
    const IvVektori& iv = container->ventilation;
    // Each of the three sections appears only when the space has rows of that kind. Rows are then
    // picked by both space and kind.
    if (iv.CountInSpace(i, iv::kNatural) > 0) {
        AddHeadingLine(edit, 2);
        AddLine(edit, "\tPainovoimainen ilmanvaihto:\tIlman vaihtuvuus:", true);
        for (int r = 0; r < iv.RowCount(); ++r) {
            if (iv.GetInt(r, iv::kSpace) != i || iv.GetInt(r, iv::kKind) != iv::kNatural) continue;
            AddLine(edit, "\t" + Cut(TextOf(iv, r, 0), 50) + "\t" + Fixed(iv.GetDouble(r, iv::kAirChangeRate), 2) +
                 GroupPiece(iv.GetInt(r, iv::kTemperatureGroup)));
        }
    }
    if (iv.CountInSpace(i, iv::kMechanical) > 0) {
        AddHeadingLine(edit, 2);
        AddLine(edit, "\tKoneellinen ilmanvaihto:\tIlmavirta:\tLTO:\ttd*tv*r:", true);
        AddLine(edit, "\t(" + name + ")\t[m3/h]\t[%]", true);
        for (int r = 0; r < iv.RowCount(); ++r) {
            if (iv.GetInt(r, iv::kSpace) != i || iv.GetInt(r, iv::kKind) != iv::kMechanical) continue;
            // The running share of a week's 168 hours. For example, 12 h a day, 5 days and a run
            // factor of 1.0 give 60 / 168, printed as 0.36.
            const double use = iv.GetDouble(r, iv::kHoursPerDay) * iv.GetDouble(r, iv::kDaysPerWeek) *
                               iv.GetDouble(r, iv::kRunFactor) / 168.0;
            AddLine(edit, "\t" + Cut(TextOf(iv, r, 0), 50) + "\t" + Fixed(iv.GetDouble(r, iv::kAirFlow), 2) + "\t" +
                 Fixed(iv.GetDouble(r, iv::kRecoveryEfficiency), 0) + "\t" + Fixed(use, 2) +
                 GroupPiece(iv.GetInt(r, iv::kTemperatureGroup)));
            // A reheating line follows the row only when its supply set point is above 0.
            if (iv.GetDouble(r, iv::kSupplySetPoint) > 0.0)
                AddLine(edit, "\t+ jälkilämmityspatteri (Ttulo=" + Fixed(iv.GetDouble(r, iv::kSupplySetPoint), 0) +
                     ", R=" + Fixed(iv.GetDouble(r, iv::kFlowRatio), 2) + ")");
        }
    }
    if (iv.CountInSpace(i, iv::kHotWater) > 0) {
        AddHeadingLine(edit, 2);
        AddLine(edit, "\tLämmitetty käyttövesi:\tTkv - Tlkv:\tKuorma:\tKulutus:", true);
        for (int r = 0; r < iv.RowCount(); ++r) {
            if (iv.GetInt(r, iv::kSpace) != i || iv.GetInt(r, iv::kKind) != iv::kHotWater) continue;
            const double unitCode = iv.GetDouble(r, iv::kConsumptionUnit);
            // The unit's text by its code; a code beyond any line shows the vocabulary's
            // missing-text mark.
            const int unitLine = unitCode > -1e6 && unitCode < 1e6 ? static_cast<int>(unitCode) + 1 : -1;
            AddLine(edit, "\t" + Cut(TextOf(iv, r, 0), 50) + "\t" + Fixed(iv.GetDouble(r, iv::kColdTemperature), 0) + " - " +
                 Fixed(iv.GetDouble(r, iv::kHotTemperature), 0) + "\t" + Fixed(iv.GetDouble(r, iv::kHeatLoadShare), 0) +
                 " %\t" + Fixed(iv.GetDouble(r, iv::kConsumption), 2) + " " + container->vocabulary.Text(273, unitLine > 0 ? unitLine : -1));
        }
    }
}

// The electrical appliances of space i: heat load and consumption in the unit of their use.
void TEnerKulForm::WriteSpaceAppliances(platform::RichEdit& edit, int i) {
    const SlaiteVektori& a = container->appliances;
    // Appliances are listed only when the space has any, matched row by row on kSpace.
    if (a.CountInSpace(i) > 0) {
        AddHeadingLine(edit, 2);
        AddLine(edit, "\tSähkölaitteet:\tKuorma:\tKulutus:", true);
        for (int r = 0; r < a.RowCount(); ++r) {
            if (a.GetInt(r, slaite::kSpace) != i) continue;
            const int use = a.GetInt(r, slaite::kUseCode);
            // The consumption starts as power times count. For the four time-based use codes it is
            // then scaled by the ratio of kUse to ApplianceFullUse for that code; other codes keep
            // power times count.
            double consumption = a.GetDouble(r, slaite::kPower) * a.GetDouble(r, slaite::kCount);
            switch (use) {
                case slaite::kPercent:
                case slaite::kHoursPerDay:
                case slaite::kHoursPerWeek:
                case slaite::kHoursPerMonth: consumption *= a.GetDouble(r, slaite::kUse) / ApplianceFullUse(use); break;
                default: break;
            }
            const int loadUnit = a.GetInt(r, slaite::kHeatLoadUnit);
            double load = a.GetDouble(r, slaite::kHeatLoad);
            // Load unit 1 is a per-appliance figure and is multiplied by the count. Unit 0 prints
            // as a percentage with no decimals, and any other unit prints in kWh/brm2 with one
            // decimal.
            if (loadUnit == 1) load *= a.GetDouble(r, slaite::kCount);
            std::string text = "\t" + Cut(TextOf(a, r, slaite::kName), 50);
            text += loadUnit == 0 ? "\t" + Fixed(load, 0) + " %" : "\t" + Fixed(load, 1) + " kWh/brm2";
            // Use codes up to 3 print watts, and the annual codes print their yearly units. Any
            // other code leaves the consumption column out of the line.
            if (use <= 3) text += "\t" + Fixed(consumption, 0) + " W";
            else if (use == slaite::kAnnual) text += "\t" + Fixed(consumption, 0) + " kWh/vuosi";
            else if (use == slaite::kAnnualPerArea) text += "\t" + Fixed(consumption, 1) + " kWh/brm2/vuosi";
            AddLine(edit, text);
        }
    }
}
