#include "platform/core/Paths.h"

#include "TestFiles.h"

#include <gtest/gtest.h>

namespace {

TEST(Paths, JoinUsesTheNativeSeparatorAndSplitAcceptsBoth) {
    const std::string s(1, platform::kNativeSeparator);
    EXPECT_EQ(platform::JoinPath("/opt/kalvoneri", "energiatodistus\\tulokset.dat"),
              "/opt/kalvoneri" + s + "energiatodistus" + s + "tulokset.dat");
    EXPECT_EQ(platform::JoinPath("/opt/x/", "\\lang001.dat"), "/opt/x" + s + "lang001.dat");
    EXPECT_EQ(platform::JoinPath("", "a\\b"), "a" + s + "b");

    struct Case {
        const char* path;
        const char* folder;
        const char* name;
        const char* ext;
    };
    const Case cases[] = {
        {"C:\\data\\house.lam", "C:\\data", "house.lam", ".lam"},
        {"/home/u/data/house.LAM", "/home/u/data", "house.LAM", ".LAM"},
        {"mixed/a\\b.c.d", "mixed/a", "b.c.d", ".d"},
        {"plain", "", "plain", ""},
        {"dir.x/name", "dir.x", "name", ""},
    };
    for (const auto& c : cases) {
        auto [folder, name] = platform::SplitPath(c.path);
        EXPECT_EQ(folder, c.folder) << c.path;
        EXPECT_EQ(name, c.name) << c.path;
        EXPECT_EQ(platform::ExtensionOf(c.path), c.ext) << c.path;
    }
    EXPECT_EQ(platform::LowerExtensionOf("/home/u/data/HOUSE.Lam"), ".lam");
    EXPECT_EQ(platform::ChangeExtension("C:\\x\\a.puu", ".bak"), "C:\\x\\a.bak");
    EXPECT_EQ(platform::ChangeExtension("a", ".ene"), "a.ene");
}

TEST(Paths, WindowsNamesWithFinnishLettersReachTheFile) {
    TempFolder dir;
    // "lämpö.dat" in Windows-1252 as the programs hold it; on disk the name is UTF-8.
    dir.Write("l\xC3\xA4mp\xC3\xB6.dat", "x");
    const std::string folder = platform::PathText(dir.File(""));
    EXPECT_TRUE(platform::FileExists(platform::JoinPath(folder, "l\xE4mp\xF6.dat")));
    EXPECT_FALSE(platform::FileExists(platform::JoinPath(folder, "lampo.dat")));
    EXPECT_FALSE(platform::FileExists(folder));  // a folder is no file
}

TEST(Paths, ProgramFolderIsTheExecutablesUnlessATestSetsIt) {
    const auto exeFolder = platform::ProgramFolder();
    EXPECT_TRUE(std::filesystem::is_directory(exeFolder));
    platform::SetProgramFolder("/tmp/fixture");
    EXPECT_EQ(platform::ProgramFolderText(), "/tmp/fixture");
    platform::SetProgramFolder({});
    EXPECT_EQ(platform::ProgramFolder(), exeFolder);
}

}  // namespace
