#pragma once
// The results window in a small frame form, on a model read from the laid-out installation, with
// helpers that put rows into the result stores and model tables and read the result text back.

#include "kalvoneri/ui/TEnerKulForm.h"
#include "UiFixture.h"
#include "platform/report/tests/ToolRun.h"

#include <array>
#include <string>
#include <vector>

namespace kalvoneri_test {

// The report program as the print job started it, run in its folder without a desktop.
inline int RunReportProgram(const std::string& folder) {
    return testtools::Run("cd '" + folder + "' && env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=offscreen ./Previewer");
}

class ResultsTest : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        if (IsSkipped()) return;
        frame.SetFormStyle(platform::FormStyle::MdiFrame);
        frame.SetClientSize(1000, 700);
        frame.Show();
        form = platform::Form::New<TEnerKulForm>(&frame, nullptr, &data);
        form->Show();
    }
    void TearDown() override {
        if (form) {
            form->closing = 1;
            form->Close();
        }
        UiTest::TearDown();
    }

    std::vector<std::string> Lines() const { return form->RichEdit1.Lines().ToVector(); }
    bool HasLine(const std::string& line) const {
        for (const std::string& l : Lines())
            if (l == line) return true;
        return false;
    }
    bool TextHas(const std::string& part) const { return form->RichEdit1.Text().find(part) != std::string::npos; }

    // Chooses the first view of the code as the user does.
    void SelectView(int code) { EXPECT_TRUE(form->ChooseView(code)) << "no view for code " << code; }
    std::string ViewName(int code) const {
        for (int i = 0; i < form->CBmitatark.Items().Count(); ++i)
            if (form->viewCodes[static_cast<std::size_t>(i)] == code) return form->CBmitatark.Items().Get(i);
        return form->CBmitatark.Items().Get(0);
    }

    // A result row: the year, the twelve months (the same value unless given), own decimals.
    static void PutResult(TulosVektori& store, int code, int space, double year, std::array<double, 12> months,
                          double decimals = 0.0) {
        double values[tulos::kValues] = {year};
        for (int j = 0; j < 12; ++j) values[j + 1] = months[static_cast<std::size_t>(j)];
        values[tulos::kDecimals] = decimals;
        const int key[tulos::kKeys] = {code, space, 0, 0, 0};
        store.PutRow(values, key);
    }
    static std::array<double, 12> Every(double v) {
        std::array<double, 12> a;
        a.fill(v);
        return a;
    }

    // A heated space (kind 1) with its gross floor area; returns its row.
    int AddHeatedSpace(const std::string& name, double area) {
        const char* t[] = {name.c_str()};
        double d[tila::kDoubles] = {};
        d[tila::kGrossArea] = area;
        d[tila::kVolume] = area * 2.5;
        d[tila::kBuildingVolume] = area * 3.0;
        d[tila::kHeatingEfficiency] = 0.9;
        d[tila::kCoolingEfficiency] = -1.0;
        d[tila::kTemperatureGroup] = 1;
        const int i[] = {tila::kHeated};
        return data.spaces.AddRow(t, d, i);
    }
    // A mechanical ventilation row: flow m3/h, fan power W, system type.
    int AddFan(const std::string& name, int space, double flow, double power, int type) {
        const char* t[] = {name.c_str(), ""};
        double d[iv::kDoubles] = {};
        d[iv::kFlowRatio] = 1.0;
        d[iv::kAirFlow] = flow;
        d[iv::kSpecificPower] = power;
        const int i[] = {iv::kMechanical, space, 1, type};
        return data.ventilation.AddRow(t, d, i);
    }

    platform::Form frame;
    TEnerKulForm* form = nullptr;
};

}  // namespace kalvoneri_test
