// The user guides as the installation holds them, read back with outside readers as a person's PDF
// viewer would: qpdf finds the files sound, every font is embedded, each program's Help finds its
// guide under the name it asks for, the title, headings, paragraphs, list items and captions are on
// the pages in the order of the text, every page after the first carries the guide's title and
// every page its number, and each picture the text names is an image on the page of its caption.
// And the guide tool refuses a text whose guide would have a hole in it.
#include "tools/docpdf/tests/GuidePage.h"

#include "platform/core/cp1252.h"
#include "platform/core/tests/TestFiles.h"
#include "tools/docpdf/GuideSource.h"

#include <QImage>

#include <gtest/gtest.h>

#include <sys/wait.h>

#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

const fs::path kInstall = SUITE_INSTALL_ROOT;
const fs::path kData = fs::path(SUITE_SOURCE_DIR) / "data";
const fs::path kPictures = GUIDE_PICTURES_DIR;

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

std::vector<std::string> Lines(const std::string& text) {
    std::istringstream in(text);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        if (!Collapsed(line).empty()) lines.push_back(Collapsed(line));
    return lines;
}

// What the reader should find of the text (UTF-8): the text of titles, headings and paragraphs and
// each item with its mark ("•" for "-"), in order; and apart from them each picture's numbered
// caption, since a picture may wait for the top of the next page while the text goes on.
struct Expected {
    std::vector<std::string> texts;
    std::vector<std::string> captions;  // "Kuva 1. ..." of each picture
    std::vector<std::string> pictures;  // the name of each picture
    std::vector<std::string> headings;  // headings and subheadings
};

Expected ExpectedOf(const fs::path& source) {
    std::istringstream in(suite_test::ScratchFolder::Read(source.string()));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(platform::Utf8ToCp1252(line));
    std::vector<std::string> errors;
    Expected e;
    for (const docpdf::Block& b : docpdf::ParseGuide(lines, errors)) {
        const std::string text = Collapsed(platform::Cp1252ToUtf8(b.text));
        if (b.kind == docpdf::BlockKind::Picture) {
            e.captions.push_back("Kuva " + std::to_string(e.captions.size() + 1) + ". " + text);
            e.pictures.push_back(b.picture);
        } else if (b.kind == docpdf::BlockKind::ListItem) {
            e.texts.push_back((b.marker == "-" ? "\xe2\x80\xa2" : b.marker) + " " + text);
        } else {
            e.texts.push_back(text);
            if (b.kind == docpdf::BlockKind::Heading || b.kind == docpdf::BlockKind::Subheading)
                e.headings.push_back(text);
        }
    }
    EXPECT_TRUE(errors.empty()) << source << ": " << errors.front();
    return e;
}

// The pages' own texts without the running head and the page number, each checked on the way;
// the last line of each page's own text in `lastLines`.
std::vector<std::string> BodyOfPages(const fs::path& pdf, const std::string& runningHead,
                                     std::vector<std::string>& lastLines) {
    const int count = guide_test::PageCount(pdf);
    std::vector<std::string> bodies;
    for (int page = 1; page <= count; ++page) {
        std::vector<std::string> lines = Lines(guide_test::PageText(pdf, page, page));
        SCOPED_TRACE("page " + std::to_string(page));
        if (lines.empty()) {
            ADD_FAILURE() << "an empty page";
            bodies.emplace_back();
            continue;
        }
        EXPECT_EQ(lines.back(), "Sivu " + std::to_string(page) + "/" + std::to_string(count));
        lines.pop_back();
        if (page > 1 && !lines.empty()) {
            EXPECT_EQ(lines.front(), runningHead);
            lines.erase(lines.begin());
        }
        std::string body;
        for (const std::string& line : lines) body += (body.empty() ? "" : " ") + line;
        bodies.push_back(body);
        lastLines.push_back(lines.empty() ? std::string() : lines.back());
    }
    return bodies;
}

// The pages (1-based) that hold images, from pdfimages' list, with the images' sizes.
std::multimap<int, std::pair<int, int>> ImagesByPage(const fs::path& pdf) {
    std::string list;
    testtools::Run("pdfimages -list " + guide_test::Quoted(pdf), &list);
    std::multimap<int, std::pair<int, int>> images;
    std::istringstream in(list);
    for (std::string line; std::getline(in, line);) {
        std::istringstream row(line);
        int page = 0, number = 0, width = 0, height = 0;
        std::string type;
        if (row >> page >> number >> type >> width >> height && type == "image")
            images.insert({page, {width, height}});
    }
    return images;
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

TEST(LaidOutGuides, EachProgramsHelpFindsItsWholeGuideWithItsPictures) {
    struct Guide {
        const char* program;
        fs::path pdf;     // where the program's Help looks
        fs::path source;  // the text it is laid out from
        const char* runningHead;
        int leastPictures;  // the main window and the dialogs that the guide walks through
        fs::path pictures;  // where the build took them
    };
    // The heat and moisture and the timber programs name an old help file ("Vaskila.hlp",
    // "Hirvela_20.hlp") whose PDF of the same name beside the program is the guide.
    const Guide guides[] = {
        {"Vaskila", kInstall / "Vaskila" / "Vaskila.pdf", kData / "vaskila" / "ohje" / "Vaskila.txt",
         "Vaskila: k\xc3\xa4ytt\xc3\xb6ohje", 3, kPictures / "vaskila"},
        {"Kalvoneri", kInstall / "Kalvoneri" / EnergyManualName(),
         kData / "kalvoneri" / "ohje" / "Kalvoneri.txt", "Kalvoneri: k\xc3\xa4ytt\xc3\xb6ohje", 4,
         kPictures / "kalvoneri"},
        {"Hirvela", kInstall / "Hirvela" / "Hirvela_20.pdf", kData / "hirvela" / "ohje" / "Hirvela_20.txt",
         "Hirvela 2.0: k\xc3\xa4ytt\xc3\xb6ohje", 4, kPictures / "hirvela"},
        // The source list of the heat and moisture program's materials: the same layout, no pictures.
        {"Vaskila sources",
         kInstall / "Vaskila" / "lahteet.pdf",
         kData / "vaskila" / "lahteet.txt",
         "Vaskila: l\xc3\xa4hteet",
         0,
         {}},
    };
    for (const char* tool : {"pdftotext", "pdfinfo", "pdfimages", "pdffonts", "qpdf"})
        ASSERT_TRUE(testtools::HasTool(tool)) << tool << " is missing: run scripts/install-deps.sh";
    for (const Guide& g : guides) {
        SCOPED_TRACE(g.program);
        ASSERT_TRUE(fs::is_regular_file(g.pdf)) << g.pdf;
        EXPECT_EQ(testtools::Run("qpdf --check " + guide_test::Quoted(g.pdf)), 0);
        std::string fonts;
        testtools::Run("pdffonts " + guide_test::Quoted(g.pdf), &fonts);
        const std::vector<std::string> fontRows = Lines(fonts);
        ASSERT_GT(fontRows.size(), 2u) << fonts;
        for (std::size_t i = 2; i < fontRows.size(); ++i) {
            std::istringstream row(fontRows[i]);
            std::vector<std::string> cells;
            for (std::string cell; row >> cell;) cells.push_back(cell);
            ASSERT_GE(cells.size(), 5u) << fontRows[i];
            EXPECT_EQ(cells[cells.size() - 5], "yes") << "a font that is not embedded: " << fontRows[i];
        }

        const Expected expected = ExpectedOf(g.source);
        ASSERT_GT(expected.texts.size(), 3u);
        EXPECT_GE(static_cast<int>(expected.captions.size()), g.leastPictures);
        std::vector<std::string> lastLines;
        const std::vector<std::string> pages = BodyOfPages(g.pdf, g.runningHead, lastLines);
        ASSERT_FALSE(pages.empty());
        // No heading is left at the foot of a page without its text.
        for (std::size_t i = 0; i < lastLines.size(); ++i)
            for (const std::string& heading : expected.headings)
                EXPECT_NE(lastLines[i], heading) << "a heading alone at the foot of page " << i + 1;
        // The title first on page 1, then every block in the order of the text.
        EXPECT_EQ(pages.front().rfind(expected.texts.front(), 0), 0u) << pages.front().substr(0, 80);
        std::string all;
        for (const std::string& page : pages) all += page + " ";
        // A caption may stand between a paragraph's lines where its picture waited for the page.
        std::string text = all;
        for (const std::string& caption : expected.captions)
            if (const std::size_t found = text.find(caption); found != std::string::npos)
                text.erase(found, caption.size() + 1);
        for (const std::vector<std::string>* inOrder : {&expected.texts, &expected.captions}) {
            const std::string& searched = inOrder == &expected.texts ? text : all;
            std::size_t at = 0;
            for (const std::string& t : *inOrder) {
                const std::size_t found = searched.find(t, at);
                ASSERT_NE(found, std::string::npos) << "not on the pages in order: " << t;
                at = found + t.size();
            }
        }

        // Each picture that the build took, at its own size, on its caption's page; no other image.
        const auto images = ImagesByPage(g.pdf);
        EXPECT_EQ(images.size(), expected.captions.size());
        for (std::size_t n = 0; n < expected.captions.size(); ++n) {
            const std::string& caption = expected.captions[n];
            const QImage taken(
                QString::fromStdString((g.pictures / (expected.pictures[n] + ".png")).string()));
            ASSERT_FALSE(taken.isNull()) << "the build took no picture " << expected.pictures[n];
            int page = 0;
            for (std::size_t i = 0; i < pages.size(); ++i)
                if (pages[i].find(caption) != std::string::npos) page = static_cast<int>(i) + 1;
            ASSERT_GT(page, 0) << "a caption broken over two pages: " << caption;
            const auto [from, to] = images.equal_range(page);
            bool shown = false;
            for (auto it = from; it != to; ++it)
                shown = shown || it->second == std::make_pair(taken.width(), taken.height());
            EXPECT_TRUE(shown) << "no picture of " << taken.width() << " x " << taken.height() << " on page "
                               << page << " of " << caption;
        }
    }
}

// The guide tool's exit status on a text; the PDF exists only after a 0. `pictures` is the picture
// folder given to it ("" for none).
int LayOut(const suite_test::ScratchFolder& scratch, const std::string& utf8Text, const std::string& pictures,
           bool* wrote) {
    const std::string text = scratch.Write("guide.txt", utf8Text);
    const fs::path pdf = scratch.Dir() / "guide.pdf";
    fs::remove(pdf);
    std::string command = "ASAN_OPTIONS=detect_leaks=0 QT_QPA_PLATFORM=offscreen '" DOCPDF_PROGRAM "' '" +
                          text + "' " + guide_test::Quoted(pdf) + " Ohje";
    if (!pictures.empty()) command += " " + guide_test::Quoted(scratch.Dir() / pictures);
    const int status = testtools::Run(command);
    *wrote = fs::exists(pdf);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GuideTool, RefusesATextWhoseGuideWouldHaveAHole) {
    suite_test::ScratchFolder scratch("docpdf");
    QImage window(320, 200, QImage::Format_RGB32);
    window.fill(Qt::gray);
    fs::create_directories(scratch.Dir() / "kuvat");
    ASSERT_TRUE(window.save(QString::fromStdString(scratch.File("kuvat/ikkuna.png")), "PNG"));
    const struct {
        const char* what;
        std::string text;  // UTF-8
        std::string pictures;
        int status;
    } cases[] = {
        {"letters of Windows-1252",
         "OTSIKKO\n\xc3\xa4\xc3\xb6\xc3\x85 \xe2\x82\xac \xc2\xb0"
         "C\n",
         "", 0},
        {"a sign that Windows-1252 has not", "OTSIKKO\nx \xe2\x89\xa4 y\n", "", 1},
        {"a named picture that is there", "OTSIKKO\n[Kuva: ikkuna] Ikkuna.\n", "kuvat", 0},
        {"a named picture that is not there", "OTSIKKO\n[Kuva: toinen] Ikkuna.\n", "kuvat", 1},
        {"a named picture without a picture folder", "OTSIKKO\n[Kuva: ikkuna] Ikkuna.\n", "", 1},
        {"a picture line that names no picture", "OTSIKKO\n[Kuva: Ikkuna] Ikkuna.\n", "kuvat", 1},
    };
    for (const auto& c : cases) {
        bool wrote = false;
        EXPECT_EQ(LayOut(scratch, c.text, c.pictures, &wrote), c.status) << c.what;
        EXPECT_EQ(wrote, c.status == 0) << c.what;
    }
}

// A paragraph far wider than the page is wrapped, not cut at the margin: every word is on page 1.
TEST(GuideTool, WrapsAParagraphToThePageWidth) {
    suite_test::ScratchFolder scratch("docpdf");
    std::string paragraph;
    for (int i = 1; i <= 60; ++i) paragraph += "sana" + std::to_string(i) + (i % 7 ? " " : "\n");
    bool wrote = false;
    ASSERT_EQ(LayOut(scratch, "OTSIKKO\n\n" + paragraph + "\n", "", &wrote), 0);
    const std::string text = Collapsed(guide_test::PageText(scratch.Dir() / "guide.pdf", 1, 1));
    std::string words;
    for (int i = 1; i <= 60; ++i) words += (i > 1 ? " " : "") + ("sana" + std::to_string(i));
    EXPECT_NE(text.find(words), std::string::npos) << text;
    EXPECT_GT(Lines(guide_test::PageText(scratch.Dir() / "guide.pdf", 1, 1)).size(), 3u) << "not wrapped";
}

}  // namespace
