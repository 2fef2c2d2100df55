// The ventilation and hot-water dialog on the shipped new model: the months of heat recovery, what
// each device type stores, the rows of natural ventilation and hot water, field limits, the space
// and temperature lists, and the result after cancel and the close box.

#include "kalvoneri/ui/TIvSyotto2.h"
#include "UiFixture.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

using kalvoneri_test::UiTest;

namespace {

class VentilationDialog : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (IsSkipped()) return;
        double d[tila::kDoubles] = {};
        const char* texts[] = {"Kellari"};
        const int kind = tila::kOther;
        data.spaces.AddRow(texts, d, &kind);
    }
    // Shows the dialog for the request with the script acting as the user; returns the result.
    int Run(int request, std::function<void(TIvSyotto2&)> script, int space = -1) {
        services.modal.Script<TIvSyotto2>(std::move(script));
        int io = request;
        platform::Form::New<TIvSyotto2>(nullptr, &data, &data.ventilation, &io, &data.periods, &data.spaces, space)
            ->ShowModal();
        return io;
    }
    // A new row of the kind with the script's changes; its row index.
    int Add(int kind, std::function<void(TIvSyotto2&)> edit) {
        EXPECT_EQ(Run(-kind, [&](TIvSyotto2& d) {
                      edit(d);
                      d.OKnappi.Click();
                  }),
                  1);
        return data.ventilation.lastStoredRow;
    }
    double D(int row, int column) { return data.ventilation.GetDouble(row, column); }
    int I(int row, int column) { return data.ventilation.GetInt(row, column); }
};

}  // namespace

TEST_F(VentilationDialog, UntickedMonthsAreStoredAsDigitsAndTickBack) {
    const int row = Add(iv::kMechanical, [](TIvSyotto2& d) {
        EXPECT_EQ(d.Edit21.Text(), "Koneellinen ilmanvaihto");
        EXPECT_TRUE(d.TabSheet1.TabVisible());
        EXPECT_FALSE(d.TabSheet2.TabVisible());
        EXPECT_TRUE(d.Panel2.Visible());
        EXPECT_FALSE(d.Panel4.Visible());
        d.CheckBox4.UserClick();  // March
        d.CheckBox9.UserClick();  // August
        d.Edit4.SetText("55");
    });
    EXPECT_EQ(D(row, iv::kFlagsJanJun), 6110111.0);
    EXPECT_EQ(D(row, iv::kFlagsJulDec), 6101111.0);
    EXPECT_EQ(D(row, iv::kRecoveryEfficiency), 55.0);
    EXPECT_EQ(D(row, iv::kSupplySetPoint), 15.0);
    EXPECT_EQ(D(row, iv::kSpecificPower), 220.0);
    EXPECT_EQ(I(row, iv::kSystemType), 0);
    Run(row, [](TIvSyotto2& d) {
        EXPECT_FALSE(d.CheckBox4.Checked());
        EXPECT_FALSE(d.CheckBox9.Checked());
        EXPECT_TRUE(d.CheckBox2.Checked());
        EXPECT_TRUE(d.CheckBox13.Checked());
        d.CANCELnappi.Click();
    });
}

TEST_F(VentilationDialog, DeviceTypesStoreTheirOwnValues) {
    // An exhaust system: no coil whatever the hidden fields hold, the month numbers, no recovery.
    int row = Add(iv::kMechanical, [](TIvSyotto2& d) {
        d.ComboBox6.UserSelect(1);
        EXPECT_FALSE(d.Panel2.Visible());
        EXPECT_FALSE(d.Panel3.Visible());
        d.ComboBox4.SetText("abc");
        d.ComboBox3.SetText("7");
        d.Edit4.SetText("300");
    });
    EXPECT_EQ(D(row, iv::kSupplySetPoint), -15.0);
    EXPECT_EQ(D(row, iv::kFlowRatio), 0.9);
    EXPECT_EQ(D(row, iv::kRecoveryEfficiency), 0.0);
    EXPECT_EQ(D(row, iv::kFlagsJanJun), 6111111.0);
    EXPECT_EQ(I(row, iv::kSystemType), 1);

    // Exhaust-air heat pumps store the waste-air temperature and the COP in place of the months.
    for (int device : {2, 3}) {
        SCOPED_TRACE(device);
        row = Add(iv::kMechanical, [&](TIvSyotto2& d) {
            d.ComboBox6.UserSelect(device);
            EXPECT_TRUE(d.Panel4.Visible());
            d.CheckBox4.UserClick();
            d.ComboBox7.SetText("10");
            d.ComboBox8.SetText("3,5");
        });
        EXPECT_EQ(D(row, iv::kWasteAirTemperature), 10.0);
        EXPECT_EQ(D(row, iv::kHeatPumpCop), 3.5);
        EXPECT_EQ(I(row, iv::kSystemType), device);
        Run(row, [](TIvSyotto2& d) {
            EXPECT_TRUE(d.CheckBox4.Checked());
            EXPECT_EQ(d.ComboBox8.Text(), "3.50");
            d.CANCELnappi.Click();
        });
    }

    // A coil switched off stores -15 and 0.9 and greys its fields.
    row = Add(iv::kMechanical, [](TIvSyotto2& d) {
        d.CheckBox14.UserClick();
        EXPECT_FALSE(d.ComboBox4.Enabled());
        d.ComboBox4.SetText("x");
    });
    EXPECT_EQ(D(row, iv::kSupplySetPoint), -15.0);
    Run(row, [](TIvSyotto2& d) {
        EXPECT_FALSE(d.CheckBox14.Checked());
        EXPECT_EQ(d.ComboBox4.Text(), "15.00");
        d.CANCELnappi.Click();
    });
}

TEST_F(VentilationDialog, NaturalAndHotWaterRowsStoreOnlyTheirColumns) {
    int row = Add(iv::kNatural, [](TIvSyotto2& d) {
        EXPECT_EQ(d.Edit21.Text(), "Painovoimainen ilmanvaihto");
        d.ComboBox11.SetText("0.7");
    });
    EXPECT_EQ(I(row, iv::kSystemType), -1);
    EXPECT_EQ(I(row, iv::kKind), 1);
    EXPECT_EQ(D(row, 0), 0.7);
    for (int c = 1; c < iv::kDoubles; ++c) EXPECT_EQ(D(row, c), 0.0) << c;

    // A hot-water row keeps its temperature group although the list is hidden.
    row = Add(iv::kHotWater, [](TIvSyotto2& d) {
        EXPECT_FALSE(d.ComboBox23.Visible());
        d.ComboBox31a.SetText("150");
        d.ComboBox31b.UserSelect(2);
        d.ComboBox32.SetText("55");
        d.ComboBox33.SetText("5");
    });
    EXPECT_EQ(I(row, iv::kSystemType), -1);
    EXPECT_EQ(D(row, iv::kConsumptionUnit), 2.0);
    EXPECT_EQ(D(row, iv::kHeatLoadShare), 30.0);
    EXPECT_EQ(I(row, iv::kTemperatureGroup), 1);
    data.ventilation.SetRowField(row, iv::kTemperatureGroup, nullptr, nullptr, std::array<int, 1>{0}.data());
    EXPECT_EQ(Run(row, [this](TIvSyotto2& d) {
                  EXPECT_EQ(d.Caption(), Text(272, 11));
                  d.OKnappi.Click();
              }),
              1);
    EXPECT_EQ(I(row, iv::kTemperatureGroup), 0);
}

TEST_F(VentilationDialog, LimitsAreInclusiveAndARefusalStoresNothing) {
    struct Case {
        int kind;
        std::function<void(TIvSyotto2&)> edit;
        platform::Label TIvSyotto2::*label;  // null: accepted
    };
    const std::vector<Case> cases = {
        {3, [](TIvSyotto2& d) { d.ComboBox33.SetText("-200"); }, nullptr},
        {3, [](TIvSyotto2& d) { d.ComboBox33.SetText("-201"); }, &TIvSyotto2::KylmaL},
        {3, [](TIvSyotto2& d) { d.ComboBox32.SetText("200.5"); }, &TIvSyotto2::KuumaL},
        {3, [](TIvSyotto2& d) { d.ComboBox31a.SetText(""); }, &TIvSyotto2::KulutusL},
        {2, [](TIvSyotto2& d) { d.ComboBox6.UserSelect(2); d.ComboBox8.SetText("1.5"); }, &TIvSyotto2::LampokerroinL},
        {2, [](TIvSyotto2& d) { d.ComboBox6.UserSelect(3); d.ComboBox7.SetText("-21"); }, &TIvSyotto2::JateilmaL},
        {2, [](TIvSyotto2& d) { d.ComboBox2.SetText("24,5"); }, &TIvSyotto2::PaivaL},
        {2, [](TIvSyotto2& d) { d.ComboBox2.SetText("24"); d.ComboBox1.SetText("7"); }, nullptr},
        {2, [](TIvSyotto2& d) { d.Edit2.SetText("1e400"); }, &TIvSyotto2::TehoL},
        {2, [](TIvSyotto2& d) { d.Edit4.SetText("nan"); }, &TIvSyotto2::HyotysuhdeL},
        {2, [](TIvSyotto2& d) { d.ComboBox4.SetText("30.1"); }, &TIvSyotto2::AsetusarvoL},
        {1, [](TIvSyotto2& d) { d.ComboBox11.SetText("100"); }, nullptr},
        {1, [](TIvSyotto2& d) { d.ComboBox11.SetText("100.01"); }, &TIvSyotto2::IlmanvaihtoL},
    };
    for (std::size_t i = 0; i < cases.size(); ++i) {
        SCOPED_TRACE(i);
        const Case& c = cases[i];
        services.messages.shown.clear();
        const int rows = data.ventilation.RowCount();
        std::string expected;
        const int result = Run(-c.kind, [&](TIvSyotto2& d) {
            c.edit(d);
            d.OKnappi.Click();
            if (c.label != nullptr) {
                expected = (d.*c.label).Caption();
                d.CANCELnappi.Click();
            }
        });
        EXPECT_EQ(result, c.label == nullptr ? 1 : 0);
        EXPECT_EQ(data.ventilation.RowCount(), rows + (c.label == nullptr ? 1 : 0));
        if (c.label != nullptr) {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, expected));
        }
    }
}

TEST_F(VentilationDialog, NamesThatAFileCannotCarryAreRefused) {
    for (const std::string& name : {std::string("A"), std::string("Iv;2"), std::string("Iv\r\nx"),
                                    std::string(200, 'n')}) {
        services.messages.shown.clear();
        const int result = Run(-1, [&](TIvSyotto2& d) {
            d.Edit21.SetText(name);
            d.OKnappi.Click();
            if (d.ModalResult() == 0) d.CANCELnappi.Click();
        });
        if (name.size() == 200) {
            EXPECT_EQ(result, 1);
            EXPECT_EQ(std::string(data.ventilation.GetText(data.ventilation.lastStoredRow, 0)), std::string(59, 'n'));
        } else {
            EXPECT_EQ(result, 0);
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_TRUE(kalvoneri_test::IsRefusal(services.messages.shown[0].text, name == "A" ? Text(272, 1) : Text(232, 4)));
        }
    }
}

TEST_F(VentilationDialog, SpaceListGreysTheTemperatureListForUnheatedSpaces) {
    Run(-2, [](TIvSyotto2& d) {
        EXPECT_EQ(d.ComboBox22.ItemIndex(), 1);
        EXPECT_TRUE(d.ComboBox22.Enabled());
        d.ComboBox22.UserSelect(2);  // Kellari
        EXPECT_FALSE(d.ComboBox23.Enabled());
        EXPECT_EQ(d.ComboBox23.ItemIndex(), 0);
        d.ComboBox22.UserSelect(1);
        EXPECT_TRUE(d.ComboBox23.Enabled());
        EXPECT_EQ(d.ComboBox23.ItemIndex(), 1);
        d.CANCELnappi.Click();
    });
    // Under a given space the list is locked on it.
    Run(-1, [](TIvSyotto2& d) {
        EXPECT_EQ(d.ComboBox22.ItemIndex(), 2);
        EXPECT_FALSE(d.ComboBox22.Enabled());
        d.OKnappi.Click();
    }, 1);
    EXPECT_EQ(I(data.ventilation.lastStoredRow, iv::kSpace), 1);
}

TEST_F(VentilationDialog, CancelAndTheCloseBoxReportNothingStored) {
    const int row = Add(iv::kNatural, [](TIvSyotto2&) {});
    for (int request : {-1, row}) {
        for (bool closeBox : {false, true}) {
            const int rows = data.ventilation.RowCount();
            EXPECT_EQ(Run(request, [&](TIvSyotto2& d) {
                          d.ComboBox11.SetText("0.9");
                          if (closeBox)
                              d.Close();
                          else
                              d.CANCELnappi.Click();
                      }),
                      0);
            EXPECT_EQ(data.ventilation.RowCount(), rows);
            EXPECT_EQ(D(row, 0), 0.5);
        }
    }
}
