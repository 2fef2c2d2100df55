// The layer dialog in its layer modes: new layers and their place, changing a layer and its
// thermal-bridge part, the display units of the layer grid, and the checks of both grids, driven
// through the scripted services as a user would.
#include "vaskila/ui/Raksivu.h"
#include "vaskila/ui/TKerrosPaikka.h"
#include "vaskila/ui/TLisaaKerrosDLG.h"

#include "vaskila/ui/tests/StructureTestSupport.h"

#include <string>
#include <vector>

namespace {

using vuitest::Id;

class LayerDialog : public vuitest::StructureFixture {
protected:
    // Types the values of rows 1 to 6 of the layer grid.
    static void Type(TLisaaKerrosDLG& d, const std::vector<std::string>& cells) {
        // Cell i goes to row i + 1, so kVilla fills rows 1 to 6. By the checks in this file, row 1
        // is the name, 2 the thickness, 3 the conductivity, 4 the permeability, 5 the price and 6
        // the density.
        for (std::size_t i = 0; i < cells.size(); ++i) d.kerrostiedGRID.UserEditCell(2, static_cast<int>(i) + 1, cells[i]);
    }
    // With both bridge options on, row 1 is the name, 2 the share, 3 the conductivity, 4 the
    // price, 5 the density, 6 the point conductance and 7 the point count. With the share off, the
    // conductance and count move up to rows 2 and 3.
    static void TypeBridge(TLisaaKerrosDLG& d, int row, const std::string& text) { d.KSarvoGrid.UserEditCell(2, row, text); }
    // InitKerrosGrid runs first so that the main grid matches data.structure after layers added
    // directly or after an earlier edit. Main grid row 1 shows layer 0.
    void EditRow(int row) {
        InitKerrosGrid(&window, grid, data);
        grid.SetRow(row);
        EditKerros(&window, grid, data);
    }
};

// The conductivity is typed with a decimal comma and is stored as 0.04. The permeability is typed
// in exponent form.
const std::vector<std::string> kVilla = {"Villa", "100", "0,04", "7.2e-4", "60", "30"};

// An empty structure opens the dialog in mode 2, with "?" in the thickness cell and without the
// library button or the bridge page.
TEST_F(LayerDialog, NewLayerOfEmptyStructureNeedsNoPlace) {
    InitKerrosGrid(&window, grid, data);
    services.modal.Script<TLisaaKerrosDLG>([](TLisaaKerrosDLG& d) {
        EXPECT_EQ(d.Mode(), 2);
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 2), "?");
        EXPECT_FALSE(d.MuutaForLibrary.Visible());
        EXPECT_FALSE(d.TabSheet2.TabVisible());
        Type(d, kVilla);
        // Combo index 4 is stored as style 5, as the check below shows.
        d.ComboBox2.UserSelect(4);
        d.LisaaOrMuuta.Click();
    });
    grid.SetRow(1);  // the "*" row of an empty structure
    EditKerros(&window, grid, data);
    ASSERT_EQ(services.modal.shown.size(), 1u);  // no position dialog
    ASSERT_EQ(data.structure->count, 1);
    EXPECT_EQ(data.structure->LayerThickness(0), 100.0);
    EXPECT_EQ(data.structure->LayerConductivity(0), 0.04);
    EXPECT_EQ(data.structure->LayerPermeability(0), 7.2e-4);
    EXPECT_EQ(data.structure->GetInt(0, TKerrosVektori::kStyle), 5);
    EXPECT_EQ(data.structure->IsIncluded(0), 1);
    EXPECT_EQ(grid.Cells(1, 1), "Villa");
    // After one layer, the "*" row moves down to row 2.
    EXPECT_EQ(grid.Cells(0, 2), "*");
}

// The stored lastInsertionPlace of 2 makes the position dialog propose RadioButton2. Choosing
// RadioButton1 inserts at index 0 and stores 1 as the new last place.
TEST_F(LayerDialog, PositionDialogProposesLastPlaceAndRemembersFirst) {
    for (const char* n : {"A", "B", "C"}) AddLayer(n, 10.0, 0.1, 1e-4);
    data.structure->lastInsertionPlace = 2;
    InitKerrosGrid(&window, grid, data);
    services.modal.Script<TLisaaKerrosDLG>([](TLisaaKerrosDLG& d) {
        Type(d, kVilla);
        d.LisaaOrMuuta.Click();
    });
    bool proposedLast = false;
    services.modal.Script<TKerrosPaikka>([&](TKerrosPaikka& p) {
        proposedLast = p.RadioButton2.Checked();
        p.RadioButton1.UserClick();
        p.Button1.Click();
    });
    AddKerros(&window, grid, data);
    EXPECT_TRUE(proposedLast);
    ASSERT_EQ(data.structure->count, 4);
    EXPECT_STREQ(data.structure->GetText(0, 0), "Villa");
    EXPECT_EQ(data.structure->lastInsertionPlace, 1);
    EXPECT_EQ(grid.Cells(1, 1), "Villa");

    // The next new layer is proposed first; cancelling the place stores nothing.
    bool proposedFirst = false;
    // Only the position dialog is scripted for this call. Button2 leaves four layers, so the grid
    // keeps 6 rows: the header, four layers and the "*" row.
    services.modal.Script<TKerrosPaikka>([&](TKerrosPaikka& p) {
        proposedFirst = p.RadioButton1.Checked();
        p.Button2.Click();
    });
    AddKerros(&window, grid, data);
    EXPECT_TRUE(proposedFirst);
    EXPECT_EQ(data.structure->count, 4);
    EXPECT_EQ(grid.RowCount(), 6);
}

// An edit opens in mode 1. The grids show rounded texts, such as 0.037123 for 0.0371234567 and
// 12.35 for a share of 12.3456. Clicking through without typing must store the full original
// values, not the rounded texts.
TEST_F(LayerDialog, UnchangedLayerAndBridgeKeepTheirStoredValues) {
    // Values that the grids show rounded; the bridge options set in code must not clear anything.
    // A stored name with a tab, which the dialog would not take typed, is kept too.
    AddTo(*data.structure, "Runko\tja villa", 98.765, 0.0371234567, 1.23456789e-4, 12.345, 33.333, 7);
    // By the checks below, the arguments after the layer index are the share, the bridge
    // conductivity, the point conductance and the point count.
    Bridge(0, 12.3456, 0.123456789, 0.0123456, 3);
    services.modal.Script<TLisaaKerrosDLG>([](TLisaaKerrosDLG& d) {
        EXPECT_EQ(d.Mode(), 1);
        EXPECT_EQ(d.Caption(), Id(1101, 2));
        EXPECT_TRUE(d.CheckBox2.Checked());
        EXPECT_TRUE(d.TabSheet2.TabVisible());
        EXPECT_EQ(d.PageControl1.ActivePage(), &d.TabSheet1);
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 3), "0.037123");
        // Eight rows appear because the stored bridge has both a share and point bridges.
        EXPECT_EQ(d.KSarvoGrid.RowCount(), 8);
        EXPECT_EQ(d.KSarvoGrid.Cells(2, 2), "12.35");
        EXPECT_EQ(d.KSarvoGrid.Cells(2, 7), "3");
        d.LisaaOrMuuta.Click();
    });
    EditRow(1);
    const TKerrosVektori& s = *data.structure;
    EXPECT_STREQ(s.GetText(0, 0), "Runko\tja villa");
    EXPECT_EQ(s.LayerThickness(0), 98.765);
    EXPECT_EQ(s.LayerConductivity(0), 0.0371234567);
    EXPECT_EQ(s.LayerPermeability(0), 1.23456789e-4);
    EXPECT_EQ(s.LayerPrice(0), 12.345);
    EXPECT_EQ(s.GetInt(0, TKerrosVektori::kStyle), 7);
    // Five doubles and three ints receive GetBridge's values; nullptr skips the texts.
    double b[5] = {};
    int bi[3] = {};
    s.GetBridge(0, nullptr, b, bi);
    EXPECT_EQ(b[TKerrosVektori::kBridgeShare], 12.3456);
    EXPECT_EQ(b[TKerrosVektori::kBridgeConductivity], 0.123456789);
    EXPECT_EQ(b[TKerrosVektori::kPointConductance], 0.0123456);
    EXPECT_EQ(bi[TKerrosVektori::kPointCount], 3);

    // What the bridge grid does not show stays too: the part's own style, and beside a share of 0
    // (point bridges only) a conductivity, price and density the calculation ignores.
    {
        // By the later checks, values hold the point conductance, conductivity, share, price and
        // density, and ints hold the bridge style, then the point count.
        const char* texts[] = {"Kiinnike", nullptr, nullptr};
        const double values[] = {0.0123456, 0.123456789, 0.0, 300.0, 450.0};
        const int ints[] = {7, 3, 0};
        data.structure->SetBridge(0, texts, values, ints);
    }
    const double u = s.UValue();
    services.modal.Script<TLisaaKerrosDLG>([](TLisaaKerrosDLG& d) {
        // A share of 0 hides the share rows, leaving the header, the name and the two point-bridge
        // rows.
        EXPECT_EQ(d.KSarvoGrid.RowCount(), 4);
        d.LisaaOrMuuta.Click();
    });
    EditRow(1);
    s.GetBridge(0, nullptr, b, bi);
    EXPECT_EQ(bi[TKerrosVektori::kBridgeStyle], 7);
    EXPECT_EQ(b[TKerrosVektori::kBridgeConductivity], 0.123456789);
    EXPECT_EQ(b[TKerrosVektori::kBridgePrice], 300.0);
    EXPECT_EQ(b[TKerrosVektori::kBridgeDensity], 450.0);
    EXPECT_EQ(b[TKerrosVektori::kBridgeShare], 0.0);
    // The U-value is unchanged, so the conductivity, price and density kept beside the zero share
    // do not enter the calculation.
    EXPECT_EQ(s.UValue(), u);

    // Unchecking the bridge box keeps the layer and drops its bridge part.
    services.modal.Script<TLisaaKerrosDLG>([](TLisaaKerrosDLG& d) {
        // Unchecking the box hides the bridge page at once. The layer values stay as stored.
        d.CheckBox2.UserClick();
        EXPECT_FALSE(d.TabSheet2.TabVisible());
        d.LisaaOrMuuta.Click();
    });
    EditRow(1);
    EXPECT_EQ(s.HasBridge(0), 0);
    EXPECT_EQ(s.LayerConductivity(0), 0.0371234567);
    EXPECT_EQ(grid.Cells(7, 1), Id(221, 2));
}

// A project may hold a price, a density or a value of a bridge part beyond what the layer dialog
// takes as typed (more than its range, or negative): shown and kept while left as shown, refused

// Values at the far end of the file rules read in exponent form, not as 101 digits, and left as
// shown they stay the stored values.
TEST_F(LayerDialog, ValuesAtTheFileLimitsReadInExponentFormAndAreKept) {
    // Plain fixed notation would print 1e100 as 101 digits. The conductivity cell shows six
    // decimals and the price cell two, both in exponent form.
    AddTo(*data.structure, "Huippu", 100, 1e100, 1e-4, 1e100, 10.0);
    services.modal.Script<TLisaaKerrosDLG>([](TLisaaKerrosDLG& d) {
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 3), "1.000000e+100");
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 5), "1.00e+100");
        d.LisaaOrMuuta.Click();
    });
    EditRow(1);
    // No message appears and both 1e100 values survive the unchanged save.
    EXPECT_TRUE(services.messages.shown.empty());
    EXPECT_EQ(data.structure->LayerConductivity(0), 1e100);
    EXPECT_EQ(data.structure->LayerPrice(0), 1e100);
}
// once such a value is typed.
TEST_F(LayerDialog, StoredValuesBeyondTheTypedRangesAreKeptUntilChanged) {
    // Every stored value lies outside its typed range. For the layer, thickness 20000 exceeds
    // 10000, conductivity 2e4 exceeds 10000, permeability 1e30 exceeds 1e20, price 2.5e6 exceeds
    // 1e6, and the density of -40 is below 0. For the bridge, the point conductance of 2e6 exceeds
    // 1e6, the conductivity 5e10 exceeds 1e10, the share 99.95 exceeds 99.9, the price 7.5e7
    // exceeds 1e6, the density 45000 exceeds 30000 and the count 500 exceeds 100.
    AddTo(*data.structure, "Erikoislevy", 20000, 2e4, 1e30, 2.5e6, -40.0);
    {
        const char* texts[] = {"Teräs", nullptr, nullptr};
        const double values[] = {2e6, 5e10, 99.95, 7.5e7, 45000.0};
        const int ints[] = {0, 500, 0};
        data.structure->SetBridge(0, texts, values, ints);
    }
    services.modal.Script<TLisaaKerrosDLG>([](TLisaaKerrosDLG& d) {
        // Such values are shown in fixed form with two decimals, and saving them untouched raises
        // no message.
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 2), "20000.00");
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 5), "2500000.00");
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 6), "-40.00");
        EXPECT_EQ(d.KSarvoGrid.Cells(2, 4), "75000000.00");
        d.LisaaOrMuuta.Click();
    });
    EditRow(1);
    EXPECT_TRUE(services.messages.shown.empty());
    const TKerrosVektori& s = *data.structure;
    double b[5] = {};
    int bi[3] = {};
    // The lambda re-reads the bridge on each call and returns the eleven values in the order of
    // kept.
    auto stored = [&] {
        s.GetBridge(0, nullptr, b, bi);
        return std::vector<double>{s.LayerThickness(0),
                                   s.LayerConductivity(0),
                                   s.LayerPermeability(0),
                                   s.LayerPrice(0),
                                   s.LayerDensity(0),
                                   b[TKerrosVektori::kBridgePrice],
                                   b[TKerrosVektori::kBridgeDensity],
                                   b[TKerrosVektori::kBridgeShare],
                                   b[TKerrosVektori::kBridgeConductivity],
                                   b[TKerrosVektori::kPointConductance],
                                   static_cast<double>(bi[TKerrosVektori::kPointCount])};
    };
    const std::vector<double> kept = {20000, 2e4, 1e30, 2.5e6, -40.0, 7.5e7, 45000.0, 99.95, 5e10, 2e6, 500};
    EXPECT_EQ(stored(), kept);

    struct Typed {
        bool bridge;
        int row;
        const char* text;
    };
    // Typing even the stored value counts as a change and is refused: "-40" in the density row and
    // "5e10" in the bridge conductivity row both fail. Text after a number, as in "1 98" or "0.04
    // x", is refused as well.
    for (const Typed& t : {Typed{false, 2, "10000.01"}, Typed{false, 3, "10001"}, Typed{false, 4, "1.1e20"},
                           Typed{false, 5, "1000001"}, Typed{false, 6, "-40"}, Typed{true, 4, "-1"}, Typed{true, 5, "30000.5"},
                           Typed{true, 2, "99.96"}, Typed{true, 3, "5e10"}, Typed{true, 6, "2000001"},
                           Typed{true, 7, "501"}, Typed{false, 2, "1 98"},
                           Typed{false, 3, "0.04 x"}}) {
        SCOPED_TRACE(t.text);
        services.messages.shown.clear();
        std::string label;
        services.modal.Script<TLisaaKerrosDLG>([&](TLisaaKerrosDLG& d) {
            // The message must start with this row's label, read from column 0 of the grid being
            // typed into.
            platform::StringGrid& g = t.bridge ? d.KSarvoGrid : d.kerrostiedGRID;
            g.UserEditCell(2, t.row, t.text);
            label = g.Cells(0, t.row);
            d.LisaaOrMuuta.Click();
        });
        EditRow(1);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        const std::string& text = services.messages.shown[0].text;
        EXPECT_EQ(text.find(label), 0u) << text;
        // These are the typed ranges checked in the message text. For example, "10000.01" in layer
        // row 2 breaks "0.001 ... 10000", and "99.96" in bridge row 2 breaks "0.001 ... 99.9".
        const char* allowed = !t.bridge ? (t.row == 2   ? "0.001 ... 10000"
                                           : t.row == 3 ? "1e-20 ... 10000"
                                           : t.row == 4 ? "1e-20 ... 1e+20"
                                           : t.row == 5 ? "0 ... 1000000"
                                                        : "0 ... 30000")
                              : t.row == 2 ? "0.001 ... 99.9"
                              : t.row == 3 ? "1e-20 ... 10000000000"
                              : t.row == 4 ? "0 ... 1000000"
                              : t.row == 5 ? "0 ... 30000"
                              : t.row == 6 ? "1e-20 ... 1000000"
                                           : "kokonaisluku 1 ... 100";
        EXPECT_NE(text.find(allowed), std::string::npos) << text;
        // A refused value must leave every stored value as it was, including those in the other
        // grid.
        EXPECT_EQ(stored(), kept);
    }
}

// With conductivityUnit 2, row 3 shows resistance. The thickness of 100 is divided by 1000 and
// then by the conductivity: 0.1 / 0.04 = 2.5. Typing 5 stores a conductivity of 0.1 / 5 = 0.02,
// which is checked with a tolerance because the division is not exact.
TEST_F(LayerDialog, LayerResistanceUnitShowsAndReadsResistance) {
    AddLayer("Villa", 100.0, 0.04, 7.2e-4);
    data.structure->conductivityUnit = 2;
    services.modal.Script<TLisaaKerrosDLG>([](TLisaaKerrosDLG& d) {
        EXPECT_EQ(d.kerrostiedGRID.Cells(0, 3), Id(1105, 1));
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 3), "2.500000");
        EXPECT_TRUE(d.m2KWvastus1.Checked());
        d.kerrostiedGRID.UserEditCell(2, 3, "5");
        d.LisaaOrMuuta.Click();
    });
    EditRow(1);
    EXPECT_NEAR(data.structure->LayerConductivity(0), 0.02, 1e-15);
    EXPECT_EQ(data.structure->conductivityUnit, 2);
    // The main grid follows the same unit and shows 5.0000 in column 3.
    EXPECT_EQ(grid.Cells(3, 1), "5.0000");
}

// Each bridge option adds or removes its rows while the dialog is open. With the share on only,
// the grid has 6 rows; adding point conductance gives 8. Turning the share off leaves 4 rows and
// carries typed values along; turning both off leaves 2.
TEST_F(LayerDialog, BridgeOptionsChooseTheRows) {
    InitKerrosGrid(&window, grid, data);
    services.modal.Script<TLisaaKerrosDLG>([](TLisaaKerrosDLG& d) {
        d.CheckBox2.UserClick();
        EXPECT_TRUE(d.TabSheet2.TabVisible());
        EXPECT_EQ(d.PageControl1.ActivePage(), &d.TabSheet2);
        EXPECT_EQ(d.KSarvoGrid.RowCount(), 6);  // share on, conductance off
        EXPECT_EQ(d.KSarvoGrid.Cells(0, 2), Id(1103, 1));
        d.KSonLisaKond.UserClick();
        EXPECT_EQ(d.KSarvoGrid.RowCount(), 8);
        EXPECT_EQ(d.KSarvoGrid.Cells(0, 6), Id(1103, 9));
        EXPECT_EQ(d.KSarvoGrid.Cells(1, 7), Id(1103, 12));
        TypeBridge(d, 6, "0.05");
        TypeBridge(d, 7, "3");
        // Share off: the conductance values move up into rows 2 and 3.
        d.KSonSuhtOsuus.UserClick();
        EXPECT_EQ(d.KSarvoGrid.RowCount(), 4);
        EXPECT_EQ(d.KSarvoGrid.Cells(0, 2), Id(1103, 9));
        EXPECT_EQ(d.KSarvoGrid.Cells(2, 2), "0.05");
        EXPECT_EQ(d.KSarvoGrid.Cells(2, 3), "3");
        d.KSonLisaKond.UserClick();
        // With both options off, only the header and the name row remain. Saving then shows the
        // Id(1104, 3) message with no icon and stores nothing.
        EXPECT_EQ(d.KSarvoGrid.RowCount(), 2);
        Type(d, kVilla);
        TypeBridge(d, 1, "Runko");
        d.LisaaOrMuuta.Click();
    });
    AddKerros(&window, grid, data);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, Id(1104, 3));
    EXPECT_EQ(services.messages.shown[0].caption, Id(1104, 7));
    EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::None);
    EXPECT_EQ(data.structure->count, 0);
}

// The count accepts only whole numbers from 1 to 100. The texts "0.5" and "1.7" are fractions,
// "150" and "101" are too large, and "2 0" has a space. "100" is the top end and is stored.
TEST_F(LayerDialog, PointBridgeCountIsWholeFromOneToHundred) {
    struct Case {
        const char* text;
        int stored;  // 0: refused
    };
    for (const Case& c : {Case{"0.5", 0}, Case{"150", 0}, Case{"1.7", 0}, Case{"2 0", 0}, Case{"100", 100}, Case{"101", 0}}) {
        SCOPED_TRACE(c.text);
        data.structure->Clear();
        AddLayer("Villa", 100.0, 0.04, 7.2e-4);
        services.messages.shown.clear();
        services.modal.Script<TLisaaKerrosDLG>([&](TLisaaKerrosDLG& d) {
            d.CheckBox2.UserClick();
            d.KSonSuhtOsuus.UserClick();
            d.KSonLisaKond.UserClick();
            EXPECT_EQ(d.KSarvoGrid.RowCount(), 4);
            TypeBridge(d, 1, "Kiinnike");
            TypeBridge(d, 2, "0.004");
            TypeBridge(d, 3, c.text);
            d.LisaaOrMuuta.Click();
            // A refused value leaves the bridge page active for the user.
            if (c.stored == 0) {
                EXPECT_EQ(d.PageControl1.ActivePage(), &d.TabSheet2);
            }
        });
        EditRow(1);
        if (c.stored == 0) {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            // The message opens with the count row's label, a colon and the typed text in quotes,
            // then names the allowed range.
            EXPECT_EQ(services.messages.shown[0].text.find(Id(1103, 10) + ": \""), 0u);
            EXPECT_NE(services.messages.shown[0].text.find("Sallitut arvot: kokonaisluku 1 ... 100 kpl/m2."), std::string::npos)
                << services.messages.shown[0].text;
            EXPECT_EQ(services.messages.shown[0].caption, Id(1104, 7));
            // After a refusal the layer still has no bridge part.
            EXPECT_EQ(data.structure->HasBridge(0), 0);
        } else {
            double b[5] = {};
            int bi[3] = {};
            data.structure->GetBridge(0, nullptr, b, bi);
            EXPECT_EQ(bi[TKerrosVektori::kPointCount], c.stored);
            EXPECT_EQ(b[TKerrosVektori::kPointConductance], 0.004);
            EXPECT_EQ(b[TKerrosVektori::kBridgeShare], 0.0);
        }
    }
}

TEST_F(LayerDialog, LibraryMaterialOnBridgePageFillsOnlyItsOwnValues) {
    AddTo(*data.library, "M\xE4nty", 50.0, 0.12, 1e-4, 300.0, 500.0);
    services.modal.Script<TLisaaKerrosDLG>([](TLisaaKerrosDLG& d) {
        d.CheckBox2.UserClick();
        TypeBridge(d, 2, "15");
        // With the bridge page active, the library pick fills the name, conductivity, price and
        // density. It keeps the share of 15 that was typed and does not touch the layer grid.
        d.ComboBox1.UserSelect(0);
        EXPECT_EQ(d.KSarvoGrid.Cells(2, 1), "M\xE4nty");
        EXPECT_EQ(d.KSarvoGrid.Cells(2, 2), "15");
        EXPECT_EQ(d.KSarvoGrid.Cells(2, 3), "0.120000");
        EXPECT_EQ(d.KSarvoGrid.Cells(2, 4), "300.00");
        EXPECT_EQ(d.KSarvoGrid.Cells(2, 5), "500.00");
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 1), "?");  // the layer page is left alone
        // On the layer page the same pick fills the layer.
        d.PageControl1.UserSelectPage(&d.TabSheet1);
        // The same pick on the layer page fills the layer grid instead, so the stored layer and
        // bridge both come from the material.
        d.ComboBox1.UserSelect(0);
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 2), "50.00");
        d.LisaaOrMuuta.Click();
    });
    AddKerros(&window, grid, data);
    ASSERT_EQ(data.structure->count, 1);
    double b[5] = {};
    data.structure->GetBridge(0, nullptr, b, nullptr);
    EXPECT_EQ(b[TKerrosVektori::kBridgeShare], 15.0);
    EXPECT_EQ(b[TKerrosVektori::kBridgeConductivity], 0.12);
    EXPECT_EQ(b[TKerrosVektori::kBridgePrice], 300.0);
}

// A name typed longer than a layer keeps is cut in the cell at once, with a word: the cell shows
// what is stored. A longer name from a file is kept whole while nobody types over it.
TEST_F(LayerDialog, LongNamesAreCutOnlyWhenTypedAndTheUserSeesIt) {
    // The 80-character name is longer than the 59 a typed name keeps. The 70-character name from a
    // file is also longer, but it is kept while nobody types over it.
    const std::string typed(80, 'a');
    const std::string fromFile(70, 'b');
    AddLayer(fromFile, 100.0, 0.04, 7.2e-4);
    services.modal.Script<TLisaaKerrosDLG>([&](TLisaaKerrosDLG& d) {
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 1), fromFile);
        // Editing only the thickness leaves the long stored name whole.
        d.kerrostiedGRID.UserEditCell(2, 2, "120");
        d.LisaaOrMuuta.Click();
    });
    EditRow(1);
    EXPECT_EQ(data.structure->GetText(0, 0), fromFile);
    services.modal.Script<TLisaaKerrosDLG>([&](TLisaaKerrosDLG& d) {
        d.kerrostiedGRID.UserEditCell(2, 1, typed);
        // The typed name is cut to 59 characters as soon as it is entered, and one message states
        // the limit.
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 1), typed.substr(0, 59));
        ASSERT_EQ(services.messages.shown.size(), 1u);
        EXPECT_NE(services.messages.shown[0].text.find("enintään 59 merkkiä"), std::string::npos);
        d.KSarvoGrid.UserEditCell(2, 1, typed);
        EXPECT_EQ(d.KSarvoGrid.Cells(2, 1), typed.substr(0, 59));
        d.LisaaOrMuuta.Click();
    });
    EditRow(1);
    EXPECT_EQ(data.structure->GetText(0, 0), typed.substr(0, 59));
}

// Every bad value of both grids: a message naming the row, that page active, nothing stored; the
// ends of the ranges are taken.
TEST_F(LayerDialog, BadValuesNameTheirRowAndStoreNothing) {
    // Accepted cases sit at the range ends, such as "0.001" and "10000" for the thickness or 1 and
    // 100 for the count. A semicolon in a name is taken, while a tab or a newline is refused.
    struct Case {
        bool bridge;
        int row;
        const char* text;
        bool accepted;
    };
    const std::vector<Case> cases = {
        {false, 2, "abc", false},   {false, 2, "", false},       {false, 2, "1e400", false},
        {false, 2, "nan", false},   {false, 2, "0x10", false},   {false, 2, "0.001", true},
        {false, 2, "0.0009", false}, {false, 2, "10000", true},  {false, 2, "10000.01", false},
        {false, 3, "inf", false},   {false, 4, "-1e-4", false},  {false, 5, "1000000", true},
        {false, 5, "1000001", false}, {false, 6, "30000", true}, {false, 6, "30001", false},
        {false, 1, "Villa;lasi", true}, {false, 1, "Villa\tlasi", false}, {false, 1, "Villa\nlasi", false},
        {true, 2, "abc", false},    {true, 2, "0.001", true},    {true, 2, "0.0009", false},
        {true, 2, "99.9", true},    {true, 2, "99.91", false},   {true, 3, "nan", false},
        {true, 7, "1", true},       {true, 7, "0.999", false},   {true, 7, "100", true},
        {true, 7, "101", false},    {true, 6, "0x10", false},    {true, 1, "Runko;x", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.bridge ? "bridge" : "layer") + " row " + std::to_string(c.row) + " \"" + c.text + "\"");
        data.structure->Clear();
        services.messages.shown.clear();
        std::string label;
        const platform::TabSheet* page = nullptr;
        services.modal.Script<TLisaaKerrosDLG>([&](TLisaaKerrosDLG& d) {
            Type(d, kVilla);
            if (c.bridge) {
                d.CheckBox2.UserClick();
                d.KSonLisaKond.UserClick();
                // These are valid values for all seven bridge rows, so each case leaves only its
                // own row to test.
                const std::vector<std::string> bridge = {"Runko", "10", "0.12", "0", "500", "0.01", "2"};
                for (std::size_t i = 0; i < bridge.size(); ++i) TypeBridge(d, static_cast<int>(i) + 1, bridge[i]);
                TypeBridge(d, c.row, c.text);
                label = d.KSarvoGrid.Cells(0, c.row);
            } else {
                d.kerrostiedGRID.UserEditCell(2, c.row, c.text);
                label = d.kerrostiedGRID.Cells(0, c.row);
            }
            // The test moves to the layer page before clicking, so a bridge error must switch the
            // dialog back to the bridge page.
            if (c.bridge) d.PageControl1.UserSelectPage(&d.TabSheet1);
            d.LisaaOrMuuta.Click();
            page = d.PageControl1.ActivePage();
            if (!c.accepted) {
                EXPECT_EQ(page, c.bridge ? &d.TabSheet2 : &d.TabSheet1);
            }
        });
        AddKerros(&window, grid, data);
        EXPECT_EQ(data.structure->count, c.accepted ? 1 : 0);
        if (!c.accepted) {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_EQ(services.messages.shown[0].text.substr(0, label.size()), label);
            // The caption differs between bridge and layer errors, Id(1104, 7) against Id(1104,
            // 1). The icon is Information for both.
            EXPECT_EQ(services.messages.shown[0].caption, Id(1104, c.bridge ? 7 : 1));
            EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::Information);
        } else {
            EXPECT_TRUE(services.messages.shown.empty());
        }
    }
}

// An empty name is refused with its own Id(1104, 2) message, and no layer is added.
TEST_F(LayerDialog, EmptyLayerNameIsRefused) {
    services.modal.Script<TLisaaKerrosDLG>([](TLisaaKerrosDLG& d) {
        Type(d, {"", "100", "0.04", "7.2e-4", "0", "0"});
        d.LisaaOrMuuta.Click();
    });
    AddKerros(&window, grid, data);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text, Id(1104, 2));
    EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::Information);
    EXPECT_EQ(data.structure->count, 0);
}

}  // namespace
