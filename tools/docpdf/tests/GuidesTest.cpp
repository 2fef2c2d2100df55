// The user guides as the installation holds them, read back with poppler as a reader would: each
// program's Help finds its guide under the name it asks for, and every line of the text source is
// on the pages in order, Finnish letters included. And the guide tool refuses a text that its page
// cannot show whole.
#include "tools/docpdf/tests/GuidePage.h"

#include "platform/core/cp1252.h"
#include "platform/core/tests/TestFiles.h"

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kInstall = SUITE_INSTALL_ROOT;
const fs::path kData = fs::path(SUITE_SOURCE_DIR) / "data";

// Runs of white space as one blank, without blanks at the ends: pdftotext spaces words by their
// positions on the page, not by the source's own blanks.
std::string Collapsed(const std::string& text) {
    std::string out;
    for (char c : text) {
        const bool blank = c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
        if (blank) {
            if (!out.empty() && out.back() != ' ') out += ' ';
        } else {
            out += c;
        }
    }
    while (!out.empty() && out.back() == ' ') out.pop_back();
    return out;
}

std::vector<std::string> SourceLines(const fs::path& text) {
    std::istringstream in(suite_test::ScratchFolder::Read(text.string()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(Collapsed(line));
    return lines;
}

// The file name that the energy program's Help opens: line 1 of section 3101 of its installed
// vocabulary (Windows-1252), as UTF-8.
std::string EnergyManualName() {
    std::istringstream in(suite_test::ScratchFolder::Read((kInstall / "Kalvoneri" / "lang001.dat").string()));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line == "[ ==== 3101 ==== ]" && std::getline(in, line)) {
            if (!line.empty() && line.back() == '\r') line.pop_back();
            return platform::Cp1252ToUtf8(line);
        }
    }
    return {};
}

TEST(LaidOutGuides, EachProgramsHelpFindsItsWholeGuide) {
    struct Guide {
        const char* program;
        fs::path pdf;     // where the program's Help looks
        fs::path source;  // the text it is laid out from
    };
    // The heat and moisture and the timber programs name an old help file ("Vaskila.hlp",
    // "Hirvela_20.hlp") whose PDF of the same name beside the program is the guide.
    const Guide guides[] = {
        {"Vaskila", kInstall / "Vaskila" / "Vaskila.pdf", kData / "vaskila" / "ohje" / "Vaskila.txt"},
        {"Kalvoneri", kInstall / "Kalvoneri" / EnergyManualName(), kData / "kalvoneri" / "ohje" / "Kalvoneri.txt"},
        {"Hirvela", kInstall / "Hirvela" / "Hirvela_20.pdf", kData / "hirvela" / "ohje" / "Hirvela_20.txt"},
    };
    ASSERT_TRUE(testtools::HasTool("pdftotext") && testtools::HasTool("pdfinfo"))
        << "poppler-utils is missing: run scripts/install-deps.sh";
    for (const Guide& g : guides) {
        SCOPED_TRACE(g.program);
        ASSERT_TRUE(fs::is_regular_file(g.pdf)) << g.pdf;
        const std::vector<std::string> lines = SourceLines(g.source);
        ASSERT_FALSE(lines.empty());
        EXPECT_GE(guide_test::PageCount(g.pdf), 1);

        // The title is the first thing on page 1, and every line follows in the source's order.
        const std::string firstPage = Collapsed(guide_test::PageText(g.pdf, 1, 1));
        EXPECT_EQ(firstPage.rfind(lines.front(), 0), 0u) << firstPage.substr(0, 80);
        const std::string all = Collapsed(guide_test::PageText(g.pdf));
        std::size_t at = 0;
        for (const std::string& line : lines) {
            if (line.empty()) continue;
            const std::size_t found = all.find(line, at);
            ASSERT_NE(found, std::string::npos) << "not on the pages in order: " << line;
            at = found + line.size();
        }
    }
}

// The guide tool's exit status on a one-line text; the PDF exists only after a 0.
int LayOut(const suite_test::ScratchFolder& scratch, const std::string& utf8Line, bool* wrote) {
    const std::string text = scratch.Write("guide.txt", "OTSIKKO\n" + utf8Line + "\n");
    const fs::path pdf = scratch.Dir() / "guide.pdf";
    fs::remove(pdf);
    const int status = testtools::Run("ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen '" DOCPDF_PROGRAM "' '" +
                                      text + "' " + guide_test::Quoted(pdf) + " Ohje");
    *wrote = fs::exists(pdf);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GuideTool, RefusesATextThatThePageCannotShowWhole) {
    suite_test::ScratchFolder scratch("docpdf");
    const struct {
        const char* what;
        std::string line;  // UTF-8
        int status;
    } cases[] = {
        {"a line as wide as the page allows", std::string(99, 'x') + "\xc3\xb6", 0},
        {"a line wider than the page", std::string(101, 'x'), 1},
        {"letters of Windows-1252", "\xc3\xa4\xc3\xb6\xc3\x85 \xe2\x82\xac \xc2\xb0" "C", 0},
        {"a sign that Windows-1252 has not", "x \xe2\x89\xa4 y", 1},
    };
    for (const auto& c : cases) {
        bool wrote = false;
        EXPECT_EQ(LayOut(scratch, c.line, &wrote), c.status) << c.what;
        EXPECT_EQ(wrote, c.status == 0) << c.what;
    }
}

}  // namespace
