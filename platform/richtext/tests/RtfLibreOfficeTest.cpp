// Our RTF opened by LibreOffice gives the same text and tabs, and a table LibreOffice writes reads
// as its rows with the cells in their columns (skipped when it is not installed).
#include "platform/core/cp1252.h"
#include "platform/core/Patience.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

using namespace platform;
namespace fs = std::filesystem;

namespace {

// A folder of this process: test runs of other build trees on the machine must not share it.
fs::path LibreOfficeFolder() {
    const fs::path dir = fs::temp_directory_path() / ("rtf_libreoffice_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    return dir;
}

// Runs a shell command to its end: its exit status, or -1 when it has not ended after `idleMs`
// (platform::Patience); then it is ended with every program it started.
int RunToEnd(const std::string& command, int idleMs) {
    const pid_t pid = ::fork();
    if (pid < 0) return -1;
    if (pid == 0) {
        ::setpgid(0, 0);  // a group of its own, so that what it starts ends with it
        ::execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
        ::_exit(127);
    }
    ::setpgid(pid, pid);
    return platform::ExitStatusWithin(pid, idleMs, -pid, 50);
}

// Converts dir/<file> with LibreOffice into dir/out; true when it did. Its first start makes a
// profile, which on a busy machine takes minutes.
bool ConvertWithLibreOffice(const fs::path& dir, const std::string& file, const std::string& format) {
    const std::string cmd = "cd '" + dir.string() + "' && HOME='" + dir.string() +
                            "' libreoffice -env:UserInstallation=file://" +
                            (dir / "profile").string() + " --headless --convert-to " + format +
                            " --outdir out " + file + " > /dev/null 2>&1";
    return RunToEnd(cmd, 120000) == 0;
}

std::string FileText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

}  // namespace

TEST(RtfLibreOffice, ConvertsToTheSameTextAndTabs) {
    if (std::system("command -v libreoffice > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "libreoffice not installed";
    const fs::path dir = LibreOfficeFolder();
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
    ASSERT_TRUE(ConvertWithLibreOffice(dir, "t.rtf", "txt:Text"));
    std::string text = FileText(dir / "out" / "t.txt");
    if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);  // byte-order mark
    std::string expected;
    for (const std::string& line : doc.Lines()) expected += Cp1252ToUtf8(line) + "\n";
    EXPECT_EQ(text, expected);
    fs::remove_all(dir);
}

TEST(RtfLibreOffice, ItsTableRowsReadWithTheCellsInTheirColumns) {
    if (std::system("command -v libreoffice > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "libreoffice not installed";
    const fs::path dir = LibreOfficeFolder();
    std::ofstream(dir / "t.html", std::ios::binary)
        << "<html><head><meta charset=\"windows-1252\"></head><body><p>Ennen</p><table "
           "border=\"1\"><tr><td>Kipsilevy</td><td>13</td><td>0,25</td>"
           "<td>0,052</td></tr><tr><td>Villa</td><td>150</td><td>0,037</td><td>4,054</td></tr></table>"
           "<p>Jälkeen</p></body></html>";
    ASSERT_TRUE(ConvertWithLibreOffice(dir, "t.html", "rtf:\"Rich Text Format\""));
    RichDocument doc;
    ASSERT_EQ(ReadRtf(FileText(dir / "out" / "t.rtf"), doc), kRtfOk);
    std::vector<std::string> lines;
    for (const std::string& line : doc.Lines())
        if (!line.empty()) lines.push_back(line);
    EXPECT_EQ(lines, (std::vector<std::string>{"Ennen", "Kipsilevy\t13\t0,25\t0,052",
                                               "Villa\t150\t0,037\t4,054", "Jälkeen"}));
    for (const RichParagraph& p : doc.paragraphs) {
        if (p.runs.empty() || p.runs.front().text.rfind("Kipsilevy", 0) != 0) continue;
        ASSERT_EQ(p.tabStops.size(), 3u);
        EXPECT_TRUE(std::is_sorted(p.tabStops.begin(), p.tabStops.end()));
        EXPECT_GT(p.tabStops.front(), 0);
    }
    fs::remove_all(dir);
}
