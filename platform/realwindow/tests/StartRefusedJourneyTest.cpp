// The installed programs when they cannot start: from a folder whose name their texts cannot carry
// each says so (the window programs in a box, the report program's print job in a line on standard
// error, never in a box) and ends with its own status, not with a signal; with a display that
// cannot be reached, a window program names the display and ends with its own status, not with
// Qt's abort.

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/core/Patience.h"
#include "platform/realwindow/RealWindow.h"
#include "platform/ui/Application.h"

namespace {

namespace fs = std::filesystem;
using realwindow::Program;
using realwindow::Screen;

struct Installed {
    const char* folder;  // under the installation
    const char* exe;
    bool printJob;  // the report program started as the energy program's print job starts it
};

const Installed kPrograms[] = {
    {"Vaskila", "Vaskila", false},
    {"Kalvoneri", "Kalvoneri", false},
    {"Hirvela", "Hirvela", false},
    {"Kalvoneri/previewer", "Previewer", true},
};

// A link named `name` to the installed folder: the program's fresh copy takes that name.
std::string InstalledUnder(const std::string& folder, const std::string& name) {
    const fs::path links = fs::temp_directory_path() / ("realwindow-start-" + std::to_string(::getpid())) / folder;
    fs::create_directories(links);
    const fs::path link = links / name;
    std::error_code ec;
    fs::remove(link, ec);
    fs::create_directory_symlink(fs::path(realwindow::InstallRoot()) / folder, link);
    return link.string();
}

class StartRefusedJourney : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error(); }
};

TEST_F(StartRefusedJourney, AFolderNameTheTextsCannotCarryIsToldAndTheProgramEndsWithItsStatus) {
    // A letter the texts lack, and a backslash, which every path the programs build reads as a
    // folder separator: each names the folder and why.
    const struct {
        const char* folder;
        const char* told;  // a part of the box's text
        const char* shot;
    } names[] = {{"kansio_\u03a9", "kansio_?", "start-refused-folder"},
                 {"taka\\viiva", "kenoviiva", "start-refused-backslash"}};
    for (const auto& name : names) {
        for (const Installed& installed : kPrograms) {
            SCOPED_TRACE(std::string(installed.exe) + " in " + name.folder);
            Program p = Program::Start(InstalledUnder(installed.folder, name.folder), installed.exe, {}, "platform");
            if (!installed.printJob) {
                ASSERT_TRUE(p.WaitWindow("K\u00e4ynnistys")) << p.Describe();
                EXPECT_TRUE(p.Find("K\u00e4ynnistys", "label", std::string("~") + name.told)) << p.Describe();
                if (std::string(installed.exe) == "Vaskila") p.Shot(name.shot, "K\u00e4ynnistys");
                ASSERT_TRUE(p.Click("K\u00e4ynnistys", "button", "OK")) << p.Describe();
            }
            // A print job that showed a box would wait here for a person and never end.
            EXPECT_TRUE(p.Exits(platform::Application::kExitFolderRefused));
            if (installed.printJob) {
                EXPECT_NE(p.Output().find("Previewer: K\u00e4ynnistys: Ohjelmaa ei voi k\u00e4ytt\u00e4\u00e4 t\u00e4st\u00e4 kansiosta:"),
                          std::string::npos)
                    << p.Output();
                EXPECT_NE(p.Output().find(name.told), std::string::npos) << p.Output();
            }
        }
    }
}

// The installed program `exe` started in its folder with the display `display` (nothing else of a
// desktop): its exit status (-1 for a signal or no end) and what it wrote.
int StartedWithDisplay(const Installed& installed, const std::string& display, std::string& output) {
    const fs::path folder = fs::path(realwindow::InstallRoot()) / installed.folder;
    const fs::path log = fs::temp_directory_path() / ("realwindow-display-" + std::to_string(::getpid()) + ".txt");
    const pid_t pid = ::fork();
    if (pid == 0) {
        if (::chdir(folder.c_str()) != 0) ::_exit(126);
        const int out = ::open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (out >= 0) {
            ::dup2(out, 1);
            ::dup2(out, 2);
        }
        for (const char* variable : {"QT_QPA_PLATFORM", "WAYLAND_DISPLAY", "XDG_SESSION_TYPE", "SUITE_WINDOW_MAP"})
            ::unsetenv(variable);
        ::setenv("DISPLAY", display.c_str(), 1);
        const std::string program = (folder / installed.exe).string();
        ::execl(program.c_str(), program.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    const int status = platform::ExitStatusWithin(pid, 20000, pid);
    std::ifstream in(log);
    output.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    fs::remove(log);
    return status;
}

TEST_F(StartRefusedJourney, ADisplayThatCannotBeReachedIsNamedAndTheProgramEndsWithItsStatus) {
    // A display number that no X server on this machine answers.
    int number = 77;
    while (fs::exists("/tmp/.X11-unix/X" + std::to_string(number)) || fs::exists("/tmp/.X" + std::to_string(number) + "-lock"))
        ++number;
    const std::string display = ":" + std::to_string(number);
    for (const Installed& installed : kPrograms) {
        if (installed.printJob) continue;  // a print job needs no display and writes its documents without one
        SCOPED_TRACE(installed.exe);
        std::string output;
        EXPECT_EQ(StartedWithDisplay(installed, display, output), platform::Application::kExitNoDisplay) << output;
        EXPECT_NE(output.find("Ohjelma ei voi avata ikkunaansa: näyttöön \"" + display +
                              "\" (DISPLAY) ei saada yhteyttä."),
                  std::string::npos)
            << output;
        EXPECT_EQ(output.find("Reinstalling"), std::string::npos) << output;
    }
}

}  // namespace
