// The installed window programs when their display goes away while they run (the X server ends):
// each says so on standard error and ends with its own status, not by a signal. Qt would end the
// program with exit(1), and the exit handlers would tear its windows down over a dead connection.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/realwindow/RealWindow.h"
#include "platform/ui/Application.h"

namespace {

using realwindow::Program;
using realwindow::Screen;

void WriteAuthorsMode(const std::string& folder) {
    std::ofstream(std::filesystem::path(folder) / "XQ_user.dat") << "";
}

TEST(DisplayLostJourney, AWindowProgramWhoseDisplayGoesAwayEndsWithItsStatus) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    const struct {
        const char* folder;  // under the installation
        const char* exe;
        std::vector<std::string> args;
        const char* window;  // the title of the window shown when the display goes
        Program::Prepare prepare;
    } programs[] = {
        {"Vaskila", "Vaskila", {"esimerkit/puurunkoseina.lam"}, "Vaskila:", {}},
        // The template chooser open over the main window: a modal window's own message loop.
        {"Kalvoneri", "Kalvoneri", {"mallit/omakotitalo.ene"}, "Mallipohjat", {}},
        {"Hirvela", "Hirvela", {"esimerkit/Valipohjan_palkki.puu"}, "HIRVELA 2.0", {}},
        {"Kalvoneri/previewer", "Previewer", {}, "Sivuri", WriteAuthorsMode},
    };
    for (const auto& program : programs) {
        SCOPED_TRACE(program.exe);
        realwindow::OwnScreen own(program.exe, program.prepare);
        ASSERT_TRUE(own.Ready()) << own.Error();
        Program p = Program::Installed(program.folder, own.exe, program.args, "platform", own.prepare);
        ASSERT_TRUE(p.WaitWindow(program.window)) << p.Output();
        own.Lose();
        EXPECT_TRUE(p.Exits(platform::Application::kExitDisplayLost));
        EXPECT_NE(p.Output().find("Ohjelma päättyi, koska sen näyttöön \"" + own.DisplayName() +
                                  "\" (DISPLAY) ei enää saada yhteyttä."),
                  std::string::npos)
            << p.Output();
    }
}

}  // namespace
