// The driver on programs that end: once a program has ended, its windows answer nothing and the
// first read fails the journey with how it ended; a program that ends without being told to fails
// the journey; a step that closes the program checks its exit status.

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/realwindow/RealWindow.h"

namespace {

namespace fs = std::filesystem;
using realwindow::Program;
using realwindow::Screen;

// A program folder holding the shell script `name` with the body `body`.
std::string ScriptFolder(const std::string& name, const std::string& body) {
    const fs::path folder = fs::temp_directory_path() / ("realwindow-ended-" + std::to_string(::getpid())) / name;
    fs::create_directories(folder);
    std::ofstream(folder / name) << "#!/bin/sh\n" << body << "\n";
    fs::permissions(folder / name, fs::perms::owner_all);
    return folder.string();
}

Program StartScript(const std::string& name, const std::string& body) {
    return Program::Start(ScriptFolder(name, body), name, {}, "platform");
}

// Waits until the program has ended, without saying that it should.
void AwaitEnd(Program& p) {
    ASSERT_TRUE(platform::WaitUntil([&p] { return !p.Running(); }, 10000, 20));
}

class EndedProgramJourney : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error(); }
};

// A program that crashes at once: each kind of read fails the journey, naming the signal, and then
// answers as an empty screen would; none takes the crash for a step that was met.
TEST_F(EndedProgramJourney, ReadsOfACrashedProgramFailNamingTheSignal) {
    using Read = std::function<bool(Program&)>;  // true when the read answered something
    const std::vector<std::pair<const char*, Read>> reads = {
        {"Find", [](Program& p) { return p.Find("", "label", "~").has_value(); }},
        {"FindWindow", [](Program& p) { return p.FindWindow("").has_value(); }},
        {"Texts", [](Program& p) { return !p.Texts("", "label").empty(); }},
        {"Windows", [](Program& p) { return !p.Windows().empty(); }},
        {"WaitWindowGone", [](Program& p) { return p.WaitWindowGone("Testiohjelma", 1000); }},
        {"WaitStartedProgramsEnded", [](Program& p) { return p.WaitStartedProgramsEnded(1000); }},
        {"Click", [](Program& p) { return p.Click("", "button", "OK"); }},
    };
    for (const auto& [name, read] : reads) {
        SCOPED_TRACE(name);
        Program p = StartScript("kaatuu", "kill -SEGV $$");
        AwaitEnd(p);
        bool answered = true;
        EXPECT_NONFATAL_FAILURE(answered = read(p), "kaatuu has ended (signal 11");
        EXPECT_FALSE(answered);
        EXPECT_FALSE(read(p)) << "a second read fails no more, and answers nothing";
        EXPECT_NE(p.Describe().find("signal 11"), std::string::npos) << p.Describe();
    }
}

// A program that ends by itself fails the journey at the journey's end, unless a step said it ends;
// such a step checks the status (0 unless it names another).
TEST_F(EndedProgramJourney, AnEndIsCheckedWhereverItComes) {
    EXPECT_NONFATAL_FAILURE(
        {
            Program p = StartScript("loppuu", "echo viimeinen rivi; exit 3");
            AwaitEnd(p);
        },
        "loppuu ended without being told to (exit status 3)");
    {
        Program p = StartScript("loppuu", "exit 3");
        EXPECT_TRUE(p.Exits(3));
    }
    {
        Program p = StartScript("loppuu", "echo viimeinen rivi; exit 3");
        const ::testing::AssertionResult ended = p.Exits();
        EXPECT_FALSE(ended);
        EXPECT_NE(std::string(ended.message()).find("exit status 3"), std::string::npos) << ended.message();
        EXPECT_NE(std::string(ended.message()).find("viimeinen rivi"), std::string::npos) << ended.message();
    }
    {
        Program p = StartScript("kaatuu", "kill -ABRT $$");
        const ::testing::AssertionResult ended = p.Exits();
        EXPECT_NE(std::string(ended.message()).find("signal 6"), std::string::npos) << ended.message();
    }
    {
        Program p = StartScript("jaa", "sleep 60");
        EXPECT_FALSE(p.Exits(0, 200));
        // Ended by the journey's end: by its signal, which is no failure.
    }
}

// A step that ends the program, or reads one that has ended, fails at the journey's own line (not
// inside the driver, nor at a driver step that the journey's step is made of); End() on a program
// that crashed before it fails with how it ended, as does one that does not end cleanly when told.
TEST_F(EndedProgramJourney, FailuresNameTheJourneysStep) {
    struct Case {
        const char* name;
        const char* body;
        bool endsFirst;  // the program ends before the step
        int line;
        std::function<void(Program&)> step;
        const char* says;  // nullptr: no failure
    };
    const std::vector<Case> cases = {
        {"End of a crashed program", "kill -SEGV $$", true, __LINE__, [](Program& p) { p.End(); },
         "kaatuu had ended (signal 11"},
        {"a read made of other reads", "kill -SEGV $$", true, __LINE__, [](Program& p) { p.Texts("", "label"); },
         "kaatuu has ended (signal 11"},
        {"End of a program that fails as it ends", "trap 'exit 5' TERM; echo valmis; while :; do sleep 0.05; done",
         false, __LINE__, [](Program& p) { p.End(); }, "kaatuu did not end cleanly when told to (exit status 5)"},
        {"End of a running program", "echo valmis; sleep 60", false, __LINE__, [](Program& p) { p.End(); }, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Program p = StartScript("kaatuu", c.body);
        if (c.endsFirst)
            AwaitEnd(p);
        else
            ASSERT_TRUE(platform::WaitUntil([&p] { return p.Output().find("valmis") != std::string::npos; }, 10000, 20));
        ::testing::TestPartResultArray failures;
        {
            const ::testing::ScopedFakeTestPartResultReporter reporter(
                ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures);
            c.step(p);
        }
        if (!c.says) {
            EXPECT_EQ(failures.size(), 0);
            continue;
        }
        ASSERT_EQ(failures.size(), 1);
        const ::testing::TestPartResult& f = failures.GetTestPartResult(0);
        EXPECT_NE(std::string(f.message()).find(c.says), std::string::npos) << f.message();
        EXPECT_EQ(fs::path(f.file_name() ? f.file_name() : "").filename(), "EndedProgramJourneyTest.cpp");
        EXPECT_EQ(f.line_number(), c.line);
    }
}

}  // namespace
