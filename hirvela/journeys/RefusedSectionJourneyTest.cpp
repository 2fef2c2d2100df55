// A project whose section row (801) is refused is not opened, on a real X screen: started on one,
// the program keeps the new project, untitled, and its first "Tallenna" asks a name; opened over
// the example through "Avaa...", the example stays under its own name and "Tallenna" writes the
// example's own file, leaving the refused one as it was.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "hirvela/journeys/JourneySteps.h"

namespace {

using namespace hirvelajourney;
namespace fs = std::filesystem;

const std::string kSectionExample = "esimerkit/Valipohjan_palkki.puu";
const std::string kRefusedSectionFile = "rikki_801.puu";
// What the refusal says of a section row of three lines.
const std::string kSectionRowWords = "~on 3 riviä, pitää olla 4 (virhenumero = 801)";

// The example with a section row that has lost its row line, written beside the program.
void WriteRefusedSectionRow(const std::string& folder) {
    std::string text = ReadAll(fs::path(folder) / kSectionExample);
    const std::size_t from = text.find("[ ==== 801 ==== ]\n"), to = text.find("[ ==== 999 ==== ]");
    ASSERT_TRUE(from != std::string::npos && to != std::string::npos);
    text.replace(from, to - from, "[ ==== 801 ==== ]\nSahattu_puutavara.pl1\n11\n48*223\n");
    std::ofstream(fs::path(folder) / kRefusedSectionFile, std::ios::binary) << text;
}

TEST(RefusedSectionJourney, AStartFileRefusedInItsSectionRowLeavesTheNewProjectUntitled) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {kRefusedSectionFile}, {}, WriteRefusedSectionRow);
    ASSERT_TRUE(hirvela.WaitWindow("TIEDOSTOVIRHE")) << hirvela.Output();
    EXPECT_TRUE(hirvela.Find("TIEDOSTOVIRHE", "label", kSectionRowWords)) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("TIEDOSTOVIRHE", "label", "~Tiedostoa ei voitu lukea")) << hirvela.Describe();
    hirvela.Shot("start-section-row-refused");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "TIEDOSTOVIRHE", "OK"));
    hirvela.Settle();
    // No notice at open follows, and the title names no file.
    EXPECT_FALSE(hirvela.FindWindow("HUOMIO")) << hirvela.Describe();
    EXPECT_EQ(hirvela.SystemTitle(kMain), kMain);
    EXPECT_FALSE(hirvela.FindWindow(kRefusedSectionFile)) << hirvela.Describe();
    // The new project is no file yet: "Tallenna" asks a name, and a cancel writes nothing.
    const std::string before = ReadAll(fs::path(hirvela.Folder()) / kRefusedSectionFile);
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Tallenna"));
    const std::string dialog = WaitDialog(hirvela);
    EXPECT_EQ(dialog, "Lähtötiedoston tallennus") << hirvela.Describe();
    hirvela.Shot("start-section-row-refused-save-asks");
    Screen::Get().Key("Escape");
    ASSERT_TRUE(hirvela.WaitWindowGone(dialog)) << hirvela.Describe();
    EXPECT_EQ(ReadAll(fs::path(hirvela.Folder()) / kRefusedSectionFile), before);
    EXPECT_EQ(hirvela.SystemTitle(kMain), kMain);
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

TEST(RefusedSectionJourney, AFileRefusedInItsSectionRowLeavesTheOpenProjectAndItsFile) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {kSectionExample}, {}, WriteRefusedSectionRow);
    ASSERT_TRUE(hirvela.WaitWindow("Valipohjan_palkki.puu")) << hirvela.Output();
    const fs::path folder = hirvela.Folder();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Rakenne"));
    const std::vector<std::string> structure = hirvela.Texts(kMain, "node");
    const std::string refusedBefore = ReadAll(folder / kRefusedSectionFile);

    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Avaa..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, (folder / kRefusedSectionFile).string()));
    ASSERT_TRUE(hirvela.WaitWindow("TIEDOSTOVIRHE")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("TIEDOSTOVIRHE", "label", kSectionRowWords)) << hirvela.Describe();
    hirvela.Shot("open-section-row-refused");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "TIEDOSTOVIRHE", "OK"));
    hirvela.Settle();
    EXPECT_FALSE(hirvela.FindWindow("HUOMIO")) << hirvela.Describe();
    EXPECT_FALSE(hirvela.FindWindow(kRefusedSectionFile)) << hirvela.Describe();
    EXPECT_TRUE(hirvela.FindWindow("Valipohjan_palkki.puu")) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Kuormitus"));
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Rakenne"));
    EXPECT_EQ(hirvela.Texts(kMain, "node"), structure);

    // "Tallenna" writes the example's own file without asking (a stand-in put there meanwhile is
    // replaced by the project), and the refused file stays as it was.
    const std::string example = ReadAll(folder / kSectionExample);
    std::ofstream(folder / kSectionExample, std::ios::binary) << "muutettu\n";
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Tallenna"));
    EXPECT_TRUE(platform::WaitUntil([&] { return ReadAll(folder / kSectionExample) == example; }, 5000, 100))
        << ReadAll(folder / kSectionExample) << hirvela.Describe();
    EXPECT_TRUE(WaitDialog(hirvela, 500).empty()) << hirvela.Describe();
    hirvela.Shot("open-section-row-refused-saved");
    EXPECT_EQ(ReadAll(folder / kRefusedSectionFile), refusedBefore);
    EXPECT_TRUE(hirvela.FindWindow("Valipohjan_palkki.puu")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Running()) << hirvela.Output();
}

}  // namespace
