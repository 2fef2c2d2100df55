// Our RTF opened by LibreOffice gives the same text and tabs (skipped when it is not installed).
#include "platform/core/cp1252.h"
#include "platform/richtext/RtfWriter.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

TEST(RtfLibreOffice, ConvertsToTheSameTextAndTabs) {
    if (std::system("command -v libreoffice > /dev/null 2>&1") != 0) GTEST_SKIP() << "libreoffice not installed";
    // A folder of this process: test runs of other build trees on the machine must not share it.
    const fs::path dir = fs::temp_directory_path() / ("rtf_libreoffice_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    RichDocument doc;
    const std::vector<int> tabs = TabStopsFromPoints({20, 90, 160});
    RichFormat bold;
    bold.bold = true;
    RichFormat blue;
    blue.color = RichRgb(0, 0, 255);
    doc.AddLine("\tLämmitysenergia { \\ } € 5%", bold, tabs);
    doc.AddLine("");
    doc.AddLine("\tTammikuu\t1235 kWh\t86.42 euro", blue, tabs);
    doc.AddLine(" Yhteensä\t--", {}, tabs);
    ASSERT_EQ(SaveRtf(dir / "t.rtf", doc), 0);
    const std::string cmd = "cd '" + dir.string() + "' && HOME='" + dir.string() +
                            "' timeout 120 libreoffice -env:UserInstallation=file://" + (dir / "profile").string() +
                            " --headless --convert-to txt:Text --outdir out t.rtf > /dev/null 2>&1";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    std::ifstream in(dir / "out" / "t.txt", std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    std::string text = ss.str();
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // byte-order mark
    std::string expected;
    for (const std::string& line : doc.Lines()) expected += Cp1252ToUtf8(line) + "\n";
    EXPECT_EQ(text, expected);
    fs::remove_all(dir);
}
