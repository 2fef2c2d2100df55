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

#include <cstdio>
#include <filesystem>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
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

// An image of a PDF as pdfimages lists it: its page (1-based), its size in pixels, how many of
// them it prints per inch across and how it is compressed ("jpeg", "image" for lossless ...).
struct PdfImage {
    int page = 0;
    int width = 0;
    int height = 0;
    int ppi = 0;
    std::string encoding;
};

std::vector<PdfImage> ImagesOf(const fs::path& pdf) {
    std::string list;
    testtools::Run("pdfimages -list " + guide_test::Quoted(pdf), &list);
    std::vector<PdfImage> images;
    std::istringstream in(list);
    for (std::string line; std::getline(in, line);) {
        // page num type width height color comp bpc enc interp object ID x-ppi y-ppi size ratio
        std::istringstream row(line);
        PdfImage image;
        int number = 0, comp = 0, bpc = 0, object = 0, id = 0;
        std::string type, colour, interp;
        if (row >> image.page >> number >> type >> image.width >> image.height >> colour >> comp >> bpc >>
                image.encoding >> interp >> object >> id >> image.ppi &&
            type == "image")
            images.push_back(image);
    }
    return images;
}

// Whether each page (1-based, from 1) is wider than it is high, as pdfinfo tells the pages' sizes.
std::vector<bool> LandscapePages(const fs::path& pdf) {
    std::string info;
    testtools::Run("pdfinfo -f 1 -l 9999 " + guide_test::Quoted(pdf), &info);
    std::vector<bool> landscape;
    std::istringstream in(info);
    for (std::string line; std::getline(in, line);) {
        double width = 0, height = 0;
        int page = 0;
        if (std::sscanf(line.c_str(), "Page %d size: %lf x %lf", &page, &width, &height) == 3)
            landscape.push_back(width > height);
    }
    return landscape;
}

// A window's picture prints no smaller than four fifths of its size on a 96-dpi screen, so that
// its 9-point text reads at 7 points or more.
constexpr int kMostPpi = 121;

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

        // Each picture that the build took, at its own size, on its caption's page, large enough to
        // read; no other image. Only picture pages are landscape.
        const std::vector<PdfImage> images = ImagesOf(g.pdf);
        const std::vector<bool> landscape = LandscapePages(g.pdf);
        ASSERT_EQ(landscape.size(), pages.size());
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
            bool shown = false;
            for (const PdfImage& image : images) {
                if (image.page != page || image.width != taken.width() || image.height != taken.height())
                    continue;
                shown = true;
                EXPECT_LE(image.ppi, kMostPpi) << caption << ": too small to read";
                EXPECT_NE(image.encoding, "jpeg") << caption << ": the window's text blurred";
            }
            EXPECT_TRUE(shown) << "no picture of " << taken.width() << " x " << taken.height() << " on page "
                               << page << " of " << caption;
        }
        for (std::size_t i = 0; i < landscape.size(); ++i) {
            if (landscape[i]) {
                EXPECT_EQ(pages[i].rfind("Kuva ", 0), 0u) << "landscape page " << i + 1 << ": " << pages[i];
            }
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

// A dialog prints at its size on the screen in the text column; a main window too wide for the
// column gets a landscape page of its own after the page that names it, while the text of its
// section stays on that page and the next section starts after it; the pictures keep their order,
// both kept pixel for pixel.
TEST(GuideTool, PrintsAWideWindowOnALandscapePageOfItsOwn) {
    suite_test::ScratchFolder scratch("docpdf");
    fs::create_directories(scratch.Dir() / "kuvat");
    for (const auto& [name, width, height] :
         {std::tuple{"paaikkuna", 1280, 779}, std::tuple{"dialogi", 480, 340}}) {
        QImage window(width, height, QImage::Format_RGB32);
        window.fill(Qt::gray);
        ASSERT_TRUE(
            window.save(QString::fromStdString(scratch.File(std::string("kuvat/") + name + ".png")), "PNG"));
    }
    bool wrote = false;
    ASSERT_EQ(LayOut(scratch,
                     "OTSIKKO\n\nEnnen.\n\n[Kuva: paaikkuna] Ikkuna.\n\nV\xc3\xa4liss\xc3\xa4.\n\n"
                     "[Kuva: dialogi] Dialogi.\n\nJ\xc3\xa4lkeen.\n\nOsa\n---\nLoppu.\n",
                     "kuvat", &wrote),
              0);
    const fs::path pdf = scratch.Dir() / "guide.pdf";
    EXPECT_EQ(LandscapePages(pdf), (std::vector<bool>{false, true, false}));
    const std::string first = Collapsed(guide_test::PageText(pdf, 1, 1));
    EXPECT_NE(first.find("Ennen. V\xc3\xa4liss\xc3\xa4. J\xc3\xa4lkeen."), std::string::npos) << first;
    EXPECT_NE(Collapsed(guide_test::PageText(pdf, 2, 2)).find("Kuva 1. Ikkuna."), std::string::npos);
    EXPECT_EQ(first.find("Osa"), std::string::npos) << "the next section began before the picture's page";
    const std::string third = Collapsed(guide_test::PageText(pdf, 3, 3));
    EXPECT_NE(third.find("Kuva 2. Dialogi. Osa Loppu."), std::string::npos) << third;
    const std::vector<PdfImage> images = ImagesOf(pdf);
    ASSERT_EQ(images.size(), 2u);
    EXPECT_EQ(images[0].page, 2);
    EXPECT_LE(images[0].ppi, kMostPpi);
    EXPECT_EQ(images[1].page, 3);
    EXPECT_EQ(images[1].ppi, 96) << "a dialog at its size on the screen";
    for (const PdfImage& image : images) EXPECT_NE(image.encoding, "jpeg") << "a window's text blurred";
}

}  // namespace
