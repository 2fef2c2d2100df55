// The heat and moisture program with a bridge part that holds a value its calculation ignores, on a
// real X screen: a timber-stud wall whose wind-barrier wool has point bridges only (a share of 0,
// with the conductivity of the studs left in, as files of the earlier program hold it) opens without
// a word and shows the U value of the same wall without that conductivity; the point bridges count.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <functional>
#include <string>

#include "platform/realwindow/RealWindow.h"
#include "vaskila/journeys/JourneySteps.h"

namespace {

using realwindow::Program;
using realwindow::Screen;
using vaskila_journey::AnswerFileDialog;
using vaskila_journey::Command;
using vaskila_journey::kMainWindow;
using vaskila_journey::UValue;

// The wind barrier's bridge part: its conductivity (ignored at a share of 0), or no part at all.
enum class WindBarrier { StudConductivityLeftIn, WithoutConductivity, NoBridgePart };

// A project file of a timber-stud wall from the outside in, as the program writes one: wind-barrier
// wool with point bridges (its fixings), wool between studs at 8 %, OSB and gypsum board, one case.
std::string TimberStudWall(WindBarrier barrier) {
    vaskila_journey::ProjectBytes out;
    auto i32 = [&out](std::int32_t v) { out.I32(v); };
    auto f64 = [&out](double v) { out.F64(v); };
    auto text = [&out](const std::string& t) { out.Text(t); };
    auto block = [&out](std::int32_t id, const std::function<void()>& payload) { out.Block(id, payload); };
    auto layer = [&](const std::string& name, double d, double lambda, double delta, int style, bool bridged) {
        text(name);
        for (double v : {d, lambda, delta, 0.0, 30.0}) f64(v);
        for (std::int32_t v : {style, 0, 1, bridged ? 1 : 0}) i32(v);
    };
    auto bridge = [&](const std::string& name, double chi, double lambda, double share, int points) {
        text(name);
        for (double v : {chi, lambda, share, 0.0, 500.0}) f64(v);
        for (std::int32_t v : {7, points, 0}) i32(v);
    };
    vaskila_journey::WallStart(out);
    block(111, [&] {
        i32(4);
        layer("Tuulensuojavilla", 30, 0.031, 7.2e-4, 4, barrier != WindBarrier::NoBridgePart);
        if (barrier != WindBarrier::NoBridgePart)
            bridge("Kiinnikkeet", 0.05, barrier == WindBarrier::StudConductivityLeftIn ? 0.13 : 0.0, 0.0, 4);
        layer("Mineraalivilla", 198, 0.037, 7.2e-4, 4, true);
        bridge("Havupuu 48 mm k600", 0.0, 0.13, 8.0, 0);
        layer("OSB-levy", 12, 0.13, 1.44e-5, 8, false);
        layer("Kipsilevy", 13, 0.21, 7.2e-5, 10, false);
    });
    vaskila_journey::JanuaryCaseAndEnd(out);
    return out.Bytes();
}

class BridgePartJourney : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error(); }

    // Opens a project through "Avaa..." and gives its U value; no message box may come.
    static std::string Open(Program& p, const std::string& path) {
        Command(p, "Tiedosto", {"Avaa..."});
        AnswerFileDialog(p, "Avaa projekti", path);
        p.Settle();
        EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
        return UValue(p);
    }
};

}  // namespace

TEST_F(BridgePartJourney, PointBridgesOnlyOpenWithoutAWordAndGiveTheUValueWithoutTheIgnoredConductivity) {
    Program p = Program::Installed("Vaskila", "Vaskila", {"runkoseina.lam"}, {}, [](const std::string& folder) {
        std::ofstream(folder + "/runkoseina.lam", std::ios::binary) << TimberStudWall(WindBarrier::StudConductivityLeftIn);
        std::ofstream(folder + "/ilman.lam", std::ios::binary) << TimberStudWall(WindBarrier::WithoutConductivity);
        std::ofstream(folder + "/eikiinnikkeita.lam", std::ios::binary) << TimberStudWall(WindBarrier::NoBridgePart);
    });
    ASSERT_TRUE(p.WaitWindow(kMainWindow)) << p.Output();
    p.Settle();
    EXPECT_FALSE(p.FindWindow("VIRHE")) << p.Describe();
    EXPECT_NE(p.FindWindow(kMainWindow)->Title().find("runkoseina.lam"), std::string::npos) << p.Describe();
    const std::string opened = UValue(p);
    ASSERT_NE(opened, "") << p.Describe();
    p.Shot("point-bridges-only");

    EXPECT_EQ(Open(p, p.Folder() + "/ilman.lam"), opened);
    p.Shot("point-bridges-without-conductivity");
    // The fixings do count: the same wall without them has another U value.
    EXPECT_NE(Open(p, p.Folder() + "/eikiinnikkeita.lam"), opened);
    EXPECT_EQ(Open(p, p.Folder() + "/runkoseina.lam"), opened);
}
