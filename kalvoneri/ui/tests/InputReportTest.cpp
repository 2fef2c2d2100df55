// The input-data listing of the results window (view 1051) on a small model of two heated spaces.

#include "ResultsFixture.h"

#include "platform/services/QtText.h"

#include <QFont>
#include <QTextBlock>
#include <QTextDocument>

using kalvoneri_test::ResultsTest;

namespace {

// Builds a fixed two-space model so that every figure in the listing below can be traced back to a
// value set here.
class InputReport : public ResultsTest {
protected:
    void SetUp() override {
        ResultsTest::SetUp();
        // If the base fixture skipped the test, the form and data may not be usable, so setup
        // stops here.
        if (IsSkipped()) return;
        // Clears the space table first. The totals in the expected listing (450 rak-m3, 150 brm2,
        // 375 m3) add up only the two spaces added below.
        data.spaces.RecordTable::Clear();
        AddSpace("Asunto A", 100.0, 0.0);   // cooling efficiency 0: taken as 0.01
        AddSpace("Asunto B", 50.0, -1.0);   // no cooling
        // Space A: a wall, a south window in radiation group 1, a door; space B: a roof without
        // temperature group.
        AddComponent("Ulkoseinä", 2, 0, 1, 0.17, 80.0, 1.0, 0.0, 0.0, -1, 0);
        // Area 1.5 times 4 pieces is listed as 6.00 m2. Radiation group 0 is listed as ST-1,
        // temperature group 1 as LTT-1, and orientation 2 as Etelä.
        AddComponent("Ikkuna etelään", 4, 0, 1, 1.0, 1.5, 4.0, 0.5, 0.7, 0, 2);
        AddComponent("Ulko-ovi", 4, 0, 1, 1.0, 2.1, 1.0, 0.0, 0.0, -1, 0);
        AddComponent("Yläpohja", 1, 1, 0, 0.09, 50.0, 1.0, 0.0, 0.0, -1, 0);
        // Space A: mechanical ventilation with an after-heating coil and hot water; B: natural.
        {
            const char* t[] = {"Tulo- ja poistoilma", ""};
            // Elements left out are zero. In the listing, 200 is the airflow, 60 the heat recovery
            // %, 1.0 the td*tv*r value, and 17 and 0.9 the Ttulo and R of the after-heating line.
            double d[iv::kDoubles] = {0.9, 200.0, 150.0, 60.0, 17.0, 24.0, 7.0, 1.0};
            // Space 0 (Asunto A), temperature group 1.
            const int i[] = {iv::kMechanical, 0, 1, iv::kSupplyExhaust};
            data.ventilation.AddRow(t, d, i);
        }
        {
            const char* t[] = {"Painovoimainen", ""};
            double d[iv::kDoubles] = {0.5};
            // Space 1, so this row appears under Asunto B as an air change rate of 0.50.
            const int i[] = {iv::kNatural, 1, 1, 0};
            data.ventilation.AddRow(t, d, i);
        }
        {
            const char* t[] = {"Käyttövesi", ""};
            // Listed as 1.20 m3/vuosi, the temperatures as "5 - 55", and 20 as the load
            // percentage.
            double d[iv::kDoubles] = {1.2, 55.0, 5.0, 0.0, 20.0};
            const int i[] = {iv::kHotWater, 0, 1, 0};
            data.ventilation.AddRow(t, d, i);
        }
        // Appliances: a share of time, an annual consumption, an annual consumption per area.
        AddAppliance("Valaistus", 0, 0, slaite::kPercent, 100.0, 50.0, 2.0, 70.0);
        // kAnnual lists the power field as 2000 kWh/vuosi. The load of 20 is shown as a percentage
        // because the load unit is 0.
        AddAppliance("Kodinkoneet", 0, 0, slaite::kAnnual, 2000.0, 0.0, 1.0, 20.0);
        // Load unit 1 lists the load as 5.0 kWh/brm2 rather than a percentage. kAnnualPerArea
        // lists 10 as kWh/brm2/vuosi.
        AddAppliance("Muut laitteet", 1, 1, slaite::kAnnualPerArea, 10.0, 0.0, 1.0, 5.0);
        // Model 1 adds the design-power settings block (Tehonlaskennan asetukset) to the listing.
        // CertificateModelHasNoDesignPowerSettings sets 0 to see it vanish.
        data.calculationModel = 1;
        form->RefreshResults();  // the space combo learns the two spaces
    }

    // Derives the volumes from the area. For 100 m2 this gives 250 m3 of air and 300 rak-m3, as
    // listed for Asunto A. Fields not set here stay zero.
    void AddSpace(const char* name, double area, double cooling) {
        const char* t[] = {name};
        double d[tila::kDoubles] = {};
        d[tila::kVolume] = area * 2.5;
        d[tila::kGrossArea] = area;
        d[tila::kBuildingVolume] = area * 3.0;
        d[tila::kPersonsHeat] = 14.0;
        d[tila::kHeatCapacity] = 60.0;
        d[tila::kHeatingEfficiency] = 0.9;
        d[tila::kLeakageN50] = 2.0;
        d[tila::kCoolingEfficiency] = cooling;
        d[tila::kCoolingSetPoint] = 25.0;
        d[tila::kTemperatureGroup] = 1;
        const int i[] = {tila::kHeated};
        data.spaces.AddRow(t, d, i);
    }
    // The integer fields go in the order group, space, temperature group, -1, radiation group,
    // orientation.
    void AddComponent(const char* name, int group, int space, int temperatureGroup, double u, double area, double pieces,
                      double g, double frame, int radiationGroup, int orientation) {
        const char* t[] = {name, "", "", "", ""};
        double d[rakosa::kDoubles] = {};
        d[rakosa::kU] = u;
        d[rakosa::kArea] = area;
        d[rakosa::kPieces] = pieces;
        d[rakosa::kG] = g;
        d[rakosa::kFrameFactor] = frame;
        const int i[] = {group, space, temperatureGroup, -1, radiationGroup, orientation};
        data.components.AddRow(t, d, i);
    }
    // The texts, doubles and integers are passed as separate arrays, in the field order the
    // appliance table takes them.
    void AddAppliance(const char* name, int space, int loadUnit, int use, double power, double usage, double count,
                      double load) {
        const char* t[] = {name, "", "", ""};
        const double d[] = {power, usage, count, load};
        const int i[] = {space, loadUnit, use};
        data.appliances.AddRow(t, d, i);
    }

    // The listing with TAB shown as '|'.
    std::string Shown() {
        // Shows the input-data listing in the results window before its lines are read.
        SelectView(1051);
        std::string text;
        // Each line is taken by value, so replacing tabs does not change the window's own text.
        for (std::string line : Lines()) {
            for (char& c : line)
                if (c == '\t') c = '|';
            // Every line, the last included, ends in '\n', so the expected text must end with a
            // newline too.
            text += line + "\n";
        }
        return text;
    }
};

TEST_F(InputReport, StudyModelAllSpaces) {
    // Index 0 is the "Kaikki lämmitetyt tilat" entry, which lists every heated space plus their
    // totals.
    form->CBmitkatilat.UserSelect(0);
    // The lines that look blank at the start and end hold spaces and are compared exactly, so they
    // must not be trimmed.
    EXPECT_EQ(Shown(), R"( 
|Syöttötiedot
|Kaikki lämmitetyt tilat
|--------------------------------------------------------------------------------
|Käytetyt lämpötilatiedot:
|LTT-1: Lämmitetty tila, vyöhyke III
|--------------------------------------------------------------------------------
|Käytetyt säteilytiedot:
|ST-1: Säteily, vyöhyke III (TRY2020 Jyväskylä)
|--------------------------------------------------------------------------------
|Tehonlaskennan asetukset:
|Mitoittava ulkotilan lämpötila:|-32.0 C
|Mitoittava sisätilan lämpötila:|21.0 C
|Huonelämmitysjärj. hyötysuhde mitoitusolosuhteissa:|0.90
|IV:n tuloilman lämmitysjärj. hyötysuhde mit.olosuhteissa:|0.90
|Käyttöveden lämmitysjärj. hyötysuhde mit.olosuhteissa:|0.90
|Jäteilman lämpötila mitoitusolosuhteissa:|5.0
|Lämpimän käyttöveden kiertojohdon ominaisteho:|2.0 W/brm2
|Lämpimän käyttöveden mitoitusvirtaama:|0.00 dm3/s
|Jäähdytysjärjestelmän hyötysuhde mitoitustilanteessa:|0.70
|Jäähdytyksen maksimitehon suhde keskim. tehoon:|2.00
|--------------------------------------------------------------------------------
|Tilojen pinta-ala ja tilavuustietojen yhteisummat:
|Rakennustilavuus:|450 rak-m3
|Bruttoala:|150 brm2
|Ilmatilavuus:|375 m3
|--------------------------------------------------------------------------------
|Tilan nimi/tunnus:|Asunto A
|Rakennustilavuus:|300 rak-m3
|Bruttoala:|100 brm2
|Ilmatilavuus:|250 m3
|Henkilöiden luovuttama lämpöenergia vuodessa:|14.00 kWh/brm2
|Lämpökapasiteetti/bruttopinta-ala:|60.00 Wh/brm2K
|Lämmöntuottolaitteen vuosihyötysuhde:|0.90
|Ilmanvuotoluku n50:|2.00
|Lämmityksen kehityshäviöt:|0.0 kwh/vuosi
|Lämmityksen muut häviöt:|0.0 kWh/brm2/vuosi
|Lämmityksen varaajahäviöt:|0.0 kW
|Käyttöveden kehityshäviöt:|0.0 kWh/vuosi
|Käyttöveden kiertohäviöt:|0.0 kWh/brm2/vuosi
|Käyttöveden varaajahäviöt:|0.0 kW
|Lämmityksen häviöt, lämpökuorman osuus:|0 %
|Lämpimän käyttöveden häviöt, lämpökuorman osuus:|0 %
|Jäähdytysjärjestelmän hyötysuhde:|0.01
|Jäähdytyksen asetusarvo:|25.00
|Jäähdytyksen vuotuinen kylmäkerroin:|3.00
|- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -
|Tilan sisältämät rakenneosat:|Pinta-ala:|U-arvo:|g:|Fkehä:
|(Asunto A)|[m2]|[W/m2K]
|US: Ulkoseinä|80.00|0.17|--|--|LTT-1
|IKK: Ikkuna etelään|6.00|1.00|0.500|0.70|LTT-1, ST-1/Etelä
|OVI: Ulko-ovi|2.10|1.00|--|--|LTT-1
|- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -
|Koneellinen ilmanvaihto:|Ilmavirta:|LTO:|td*tv*r:
|(Asunto A)|[m3/h]|[%]
|Tulo- ja poistoilma|200.00|60|1.00|LTT-1
|+ jälkilämmityspatteri (Ttulo=17, R=0.90)
|- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -
|Lämmitetty käyttövesi:|Tkv - Tlkv:|Kuorma:|Kulutus:
|Käyttövesi|5 - 55|20 %|1.20 m3/vuosi
|- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -
|Sähkölaitteet:|Kuorma:|Kulutus:
|Valaistus|70 %|100 W
|Kodinkoneet|20 %|2000 kWh/vuosi
|--------------------------------------------------------------------------------
|Tilan nimi/tunnus:|Asunto B
|Rakennustilavuus:|150 rak-m3
|Bruttoala:|50 brm2
|Ilmatilavuus:|125 m3
|Henkilöiden luovuttama lämpöenergia vuodessa:|14.00 kWh/brm2
|Lämpökapasiteetti/bruttopinta-ala:|60.00 Wh/brm2K
|Lämmöntuottolaitteen vuosihyötysuhde:|0.90
|Ilmanvuotoluku n50:|2.00
|Lämmityksen kehityshäviöt:|0.0 kwh/vuosi
|Lämmityksen muut häviöt:|0.0 kWh/brm2/vuosi
|Lämmityksen varaajahäviöt:|0.0 kW
|Käyttöveden kehityshäviöt:|0.0 kWh/vuosi
|Käyttöveden kiertohäviöt:|0.0 kWh/brm2/vuosi
|Käyttöveden varaajahäviöt:|0.0 kW
|Lämmityksen häviöt, lämpökuorman osuus:|0 %
|Lämpimän käyttöveden häviöt, lämpökuorman osuus:|0 %
|- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -
|Tilan sisältämät rakenneosat:|Pinta-ala:|U-arvo:|g:|Fkehä:
|(Asunto B)|[m2]|[W/m2K]
|YP: Yläpohja|50.00|0.09|--|--|LTT-???
|- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -
|Painovoimainen ilmanvaihto:|Ilman vaihtuvuus:
|Painovoimainen|0.50|LTT-1
|- - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - - -
|Sähkölaitteet:|Kuorma:|Kulutus:
|Muut laitteet|5.0 kWh/brm2|10.0 kWh/brm2/vuosi
|--------------------------------------------------------------------------------
  
  
)");
}

TEST_F(InputReport, OneChosenSpaceListsOnlyItsOwnBlocksAndGroups) {
    // Index 2 picks Asunto B, because index 0 stands for all spaces and the spaces follow in the
    // order they were added.
    form->CBmitkatilat.UserSelect(2);
    const std::string text = Shown();
    EXPECT_EQ(text.find("Asunto A"), std::string::npos);
    // The totals block appears only when all spaces are listed.
    EXPECT_EQ(text.find("yhteisummat"), std::string::npos);
    // The trailing '\n' makes the match cover the whole line, not just a prefix of it.
    EXPECT_NE(text.find("|Tilan nimi/tunnus:|Asunto B\n"), std::string::npos);
    EXPECT_NE(text.find("|YP: Yläpohja|50.00|0.09|--|--|LTT-???\n"), std::string::npos);
    EXPECT_EQ(text.find("|ST-1:"), std::string::npos);  // only space A has a window
    EXPECT_EQ(text.find("|Jäähdytysjärjestelmän hyötysuhde:|"), std::string::npos);  // no cooling in B
}

TEST_F(InputReport, CertificateModelHasNoDesignPowerSettings) {
    // Set after setup, but before Shown rebuilds the listing, so the listing is built with model
    // 0.
    data.calculationModel = 0;
    form->CBmitkatilat.UserSelect(0);
    const std::string text = Shown();
    EXPECT_EQ(text.find("Tehonlaskennan asetukset"), std::string::npos);
    EXPECT_NE(text.find("|Tilan nimi/tunnus:|Asunto A\n"), std::string::npos);
}

TEST_F(InputReport, HeadingsAreBoldAndSeparatorsBlue) {
    form->CBmitkatilat.UserSelect(0);
    // Called directly, not through Shown, because the check needs the formatted document, not the
    // tab-replaced text.
    SelectView(1051);
    const QTextDocument& doc = *form->RichEdit1.Document();
    // Listing lines begin with a tab, so the separator's vocabulary text is compared with that tab
    // in front.
    const std::string separator = "\t" + std::string(data.vocabulary.Text2(121, 2));
    int headings = 0, separators = 0;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
        // An empty block has no fragment whose format could be read.
        if (b.text().isEmpty()) continue;
        // Only the format of the block's first fragment is checked.
        const QTextCharFormat f = b.begin().fragment().charFormat();
        const std::string text = platform::FromQt(b.text());
        if (text == "\tKäytetyt lämpötilatiedot:") {
            ++headings;
            EXPECT_EQ(f.fontWeight(), QFont::Bold);
        }
        // The total-volume line is an ordinary value line, so it must not take the heading's bold.
        if (text == "\tIlmatilavuus:\t375 m3") {
            EXPECT_NE(f.fontWeight(), QFont::Bold);
        }
        if (text == separator) {
            ++separators;
            EXPECT_EQ(f.foreground().color(), QColor(0, 0, 255));
        }
    }
    // Checks that the heading line was found exactly once, so the bold check above actually ran.
    EXPECT_EQ(headings, 1);
    // Requiring more than four separators keeps the colour check from passing when no separator
    // line is found.
    EXPECT_GT(separators, 4);
}

}  // namespace
