// Texts: line lists of memos and rich edits, the Windows-1252 crossing into Qt, rich edit
// selections and tab stops, labels, status panels and images.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QLineEdit>
#include <QTextDocument>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <utility>

#include <QImage>
#include <QTextBlock>
#include <QTextCursor>

#include "platform/graphics/tests/RunLengthBmp.h"
#include "platform/services/TestServices.h"
#include "platform/core/cp1252.h"
#include "platform/services/QtText.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/RichEdit.h"
#include "platform/richtext/RtfReader.h"

#include <sys/stat.h>

#include <iterator>
#include "platform/ui/StatusBar.h"

namespace platform {
namespace {

TEST(Text, Windows1252CrossesIntoQtAsUnicode) {
    Form form;
    Edit edit(&form);
    // SetText turns the program's Windows-1252 text into the widget's Unicode text.
    edit.SetText("Lämpö °C €");
    EXPECT_EQ(static_cast<QLineEdit*>(edit.Widget())->text(), QString::fromUtf8(u8"Lämpö °C €"));
    // U+2603 has no byte in Windows-1252, so Text() gives kNotInCodePage in its place.
    static_cast<QLineEdit*>(edit.Widget())->setText(QString::fromUtf8(u8"Ärsyke ") + QChar(0x2603));
    EXPECT_EQ(edit.Text(), std::string("Ärsyke ") + kNotInCodePage)
        << "a character outside the code page becomes the marker the text rules refuse";
    edit.SetMaxLength(5);
    // With the limit at 5, a seven-character text keeps only its first five characters.
    edit.SetText("1234567");
    EXPECT_EQ(edit.Text(), "12345");
    // Without a limit of its own a field holds a long stored text whole (Qt's own default keeps
    // 32767 characters), before and after a limit is taken away again.
    const std::string longText = std::string(40000, 'x') + "LOPPU";
    // This field never had a limit set. Its 40005 characters are more than Qt's 32767, yet all of
    // them are kept.
    Edit fresh(&form);
    fresh.SetText(longText);
    EXPECT_EQ(fresh.Text(), longText);
    // A limit of 0 takes the earlier limit of 5 away again.
    edit.SetMaxLength(0);
    edit.SetText(longText);
    EXPECT_EQ(edit.Text(), longText);
}

// Names from the window system that must name the same file or font again are taken only when
// the programs' texts carry every character of them; the message shows what it can.
TEST(Text, NamesAreTakenOnlyWhenTheTextsCarryThemWhole) {
    struct Case {
        QString name;
        std::optional<std::string> text;
    };
    // ExactFromQt gives the code-page bytes only when every character has one. It gives nullopt as
    // soon as any character lacks one, as the Polish, Greek and Cyrillic letters and the control
    // points U+0081 and U+009D do here.
    const Case cases[] = {
        {QString::fromUtf8(u8"/home/käyttäjä/seinä.lam"), "/home/k\xE4ytt\xE4j\xE4/sein\xE4.lam"},
        {QString::fromUtf8(u8"€ ja ÿ ‰.txt"), "\x80 ja \xFF \x89.txt"},
        {QString("a\tb"), "a\tb"},
        {QString::fromUtf8(u8"/home/Łódź/seinä.lam"), std::nullopt},
        {QString::fromUtf8(u8"Ωmega"), std::nullopt},
        {QString::fromUtf8(u8"кот.lam"), std::nullopt},
        {QString("a") + QChar(0x81) + "b", std::nullopt},  // a byte the code page leaves undefined
        {QString("a") + QChar(0x9D), std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name.toStdString());
        EXPECT_EQ(ExactFromQt(c.name), c.text);
    }
    // (Outside the macro, whose text of its arguments is in the code page.)
    const QString uncarried = QString::fromUtf8(u8"/tmp/Łata ä.lam");
    // The name stands on its own line. Each character the code page lacks shows as '?', while ä
    // keeps its byte. The explanation follows after an empty line.
    EXPECT_EQ(UncarriedNameMessage("Tiedostoa ei voi avata:", uncarried),
              "Tiedostoa ei voi avata:\n/tmp/?ata \xE4.lam\n\nNimess\xE4 on merkkej\xE4, joita ohjelma ei voi "
              "k\xE4sitell\xE4 (t\xE4ss\xE4 kysymysmerkkein\xE4).");
}

// A tab, and every character of the code page, stays in the text as the controls hand it on:
// typed, pasted or set. What a field may hold is the program's rule to decide.
TEST(Text, TabsAndTheCodePagesLettersStayInTheText) {
    TestServices services;
    Form form;
    Edit edit(&form);
    Memo memo(&form);
    RichEdit rich(&form);
    ComboBox combo(&form, ComboStyle::DropDown);
    // The form is shown before focus is set, since a hidden widget does not take keyboard focus.
    form.Show();
    auto* line = static_cast<QLineEdit*>(edit.Widget());
    line->setText(QStringLiteral("a\tb"));
    EXPECT_EQ(edit.Text(), "a\tb");
    line->clear();
    QGuiApplication::clipboard()->setText(QStringLiteral("c\td"));
    line->setFocus();
    // paste reads the application clipboard set just above.
    line->paste();
    EXPECT_EQ(edit.Text(), "c\td") << "pasted";
    // A tab key in a memo writes a tab.
    memo.Widget()->setFocus();
    // Each key press carries its own text, and that text is what the memo inserts.
    for (const auto& [key, text] : {std::pair{Qt::Key_X, QStringLiteral("x")}, std::pair{Qt::Key_Tab, QStringLiteral("\t")},
                                    std::pair{Qt::Key_Y, QStringLiteral("y")}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(memo.Widget(), &press);
    }
    EXPECT_EQ(memo.Text(), "x\ty");
    rich.SetText("e\tf");
    EXPECT_EQ(rich.Text(), "e\tf");
    combo.SetText("g\th");
    EXPECT_EQ(combo.Text(), "g\th");
    // Every defined byte of the code page goes across and back as itself.
    std::string all;
    // Takes every byte from 0x20 to 0xFF except DEL (0x7F) and the five bytes Windows-1252 leaves
    // undefined. That leaves 224 - 6 = 218 bytes.
    for (int c = 0x20; c <= 0xFF; ++c)
        if (c != 0x7F && c != 0x81 && c != 0x8D && c != 0x8F && c != 0x90 && c != 0x9D) all += static_cast<char>(c);
    edit.SetText(all);
    EXPECT_EQ(edit.Text(), all);
    memo.SetText(all);
    EXPECT_EQ(memo.Text(), all);
}

TEST(Text, SplitLinesAcceptsEveryLineEnd) {
    struct Case { const char* in; std::vector<std::string> out; };
    // Every line end splits: CR LF, a lone CR and a lone LF. A final break adds no empty line, so
    // "a\n" is one line, while "\n\n" is two empty lines.
    const Case cases[] = {{"", {}},
                          {"a", {"a"}},
                          {"a\n", {"a"}},
                          {"a\r\nb\rc\n", {"a", "b", "c"}},
                          {"\n\n", {"", ""}},
                          {"a\n\nb", {"a", "", "b"}}};
    for (const Case& c : cases) EXPECT_EQ(SplitLines(c.in), c.out) << c.in;
}

// Runs the same line-list checks on any control whose Lines() returns Strings, so the memo and the
// rich edit must behave alike.
template <class T>
void CheckLines(T& control) {
    Strings& lines = control.Lines();
    EXPECT_EQ(lines.Count(), 0);
    lines.Add("");
    EXPECT_EQ(lines.Count(), 1) << "an empty line is a line";
    lines.Add("toinen");
    lines.Insert(0, "eka");
    lines.Set(1, "tyhjä ei enää");
    EXPECT_EQ(lines.ToVector(), (std::vector<std::string>{"eka", "tyhjä ei enää", "toinen"}));
    lines.Delete(2);
    // Deleting at index 7 and setting at index -1 fall outside the list, so neither changes it.
    lines.Delete(7);
    lines.Set(-1, "x");
    EXPECT_EQ(lines.ToVector(), (std::vector<std::string>{"eka", "tyhjä ei enää"}));
    // Text() ends every line with "\n", the last one included.
    EXPECT_EQ(lines.Text(), "eka\ntyhjä ei enää\n");
    EXPECT_EQ(lines.IndexOf("tyhjä ei enää"), 1);
    // An index past the end reads as an empty line.
    EXPECT_EQ(lines[5], "");
    // SetText splits on CR LF, and the final break adds no third line, so "1\r\n2\r\n" gives two
    // lines.
    lines.SetText("1\r\n2\r\n");
    EXPECT_EQ(lines.Count(), 2);
    lines.Delete(1);
    lines.Delete(0);
    EXPECT_EQ(lines.Count(), 0);
    lines.Clear();
    EXPECT_EQ(lines.Count(), 0);
}

TEST(Text, MemoAndRichEditLines) {
    Form form;
    Memo memo(&form);
    RichEdit rich(&form);
    int changes = 0;
    memo.OnChange = [&] { ++changes; };
    CheckLines(memo);
    CheckLines(rich);
    // Only the memo has a handler. Its line changes must reach OnChange at least once.
    EXPECT_GT(changes, 0) << "changes of the lines run OnChange";
}

TEST(Text, TypedTextWithoutFinalBreakKeepsLinesApart) {
    Form form;
    Memo memo(&form);
    memo.SetText("kirjoitettu");
    memo.Lines().Add("lisätty");
    // The set text has no final break, yet Add starts a new line instead of joining "lisätty" onto
    // the old one.
    EXPECT_EQ(memo.Lines().ToVector(), (std::vector<std::string>{"kirjoitettu", "lisätty"}));
}

TEST(RichEditTest, FindSelectBoldAndTabStops) {
    TestServices services;
    Form form;
    RichEdit rich(&form);
    rich.SetTabStops({20, 90, 160});
    EXPECT_EQ(rich.TabStops(), (std::vector<double>{20, 90, 160}));
    rich.Lines().Add("\tLämmitys\t1235 kWh");
    rich.Lines().Add("\tLämmitys\t86.42 euro");
    rich.Lines().Clear();  // the stops hold for the lines that follow, as the programs expect
    rich.Lines().Add("\tLämmitys\t1235 kWh");
    rich.Lines().Add("\tLämmitys\t86.42 euro");
    for (QTextBlock b = rich.Document()->begin(); b.isValid(); b = b.next()) {
        ASSERT_EQ(b.blockFormat().tabPositions().size(), 3);
        // Stops are given in points. At 96 dpi, 90 pt is 90 * 96 / 72 = 120 pixels.
        EXPECT_DOUBLE_EQ(b.blockFormat().tabPositions()[1].position, 120.0) << "90 pt at 96 dpi";
    }
    // The first line opens with a tab, so the word starts at 1. That line is 18 characters long
    // plus its break, so the second line starts at 19 and its word at 20.
    const int first = rich.FindText("Lämmitys", 0, 1000);
    EXPECT_EQ(first, 1);
    const int second = rich.FindText("Lämmitys", first + 1, 1000);
    EXPECT_EQ(second, 20);
    // A span of 5 characters from 0 cannot hold the 8-letter word.
    EXPECT_EQ(rich.FindText("Lämmitys", 0, 5), -1) << "outside the searched span";
    EXPECT_EQ(rich.FindText("puuttuu", 0, 1000), -1);
    rich.SetSelStart(second);
    rich.SetSelLength(8);
    EXPECT_EQ(rich.SelText(), "Lämmitys");
    rich.SetSelBold(true);
    QTextCursor c(rich.Document());
    // Position 22 lies inside the bold word. Position 3 lies inside the first word, which was not
    // touched.
    c.setPosition(second + 2);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold);
    c.setPosition(first + 2);
    EXPECT_NE(c.charFormat().fontWeight(), QFont::Bold);
    rich.SelectAll();
    rich.CopyToClipboard();
    // The copy is plain text, with "\n" after each line, the last one included.
    EXPECT_EQ(services.clipboard.text, "\tLämmitys\t1235 kWh\n\tLämmitys\t86.42 euro\n");
    rich.SetSelStart(10000);
    // A start past the end of the text leaves an empty selection.
    EXPECT_EQ(rich.SelLength(), 0);
}

TEST(RichEditTest, SavesRtfAndLoadsRtfOrPlainText) {
    Form form;
    RichEdit rich(&form);
    rich.Lines().Assign({"Yläpohja", "U = 0.17 W/m²K"});
    rich.SetSelStart(0);
    rich.SetSelLength(8);
    rich.SetSelBold(true);
    const auto folder = std::filesystem::temp_directory_path() / "ui_richedit_test";
    std::filesystem::create_directories(folder);
    const auto rtf = folder / "raportti.rtf";
    ASSERT_TRUE(rich.SaveToFile(rtf.string()));
    std::ifstream in(rtf, std::ios::binary);
    const std::string saved((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // rfind with position 0 tests whether the file begins with the RTF header.
    EXPECT_EQ(saved.rfind("{\\rtf1", 0), 0u) << "saved as RTF";

    RichEdit other(&form);
    ASSERT_TRUE(other.LoadFromFile(rtf.string()));
    EXPECT_EQ(other.Lines().ToVector(), rich.Lines().ToVector());
    QTextCursor c(other.Document());
    // The first 8 characters, "Yläpohja", were set bold, so position 3 lies inside the bold span.
    c.setPosition(3);
    EXPECT_EQ(c.charFormat().fontWeight(), QFont::Bold) << "formatting comes back";

    // A plain text file loads as lines; in plain-text mode the control saves plain text.
    std::ofstream(folder / "muistio.txt", std::ios::binary) << "eka\r\ntoka\r\n";
    ASSERT_TRUE(other.LoadFromFile((folder / "muistio.txt").string()));
    EXPECT_EQ(other.Lines().ToVector(), (std::vector<std::string>{"eka", "toka"}));
    other.SetPlainText(true);
    ASSERT_TRUE(other.SaveToFile((folder / "tulos.txt").string()));
    // Plain text is saved with "\n" breaks, not the file's CR LF: "eka\ntoka\n" is 9 bytes.
    EXPECT_EQ(std::filesystem::file_size(folder / "tulos.txt"), std::string("eka\ntoka\n").size());

    // Refused: missing, a device, a fifo, damaged RTF, a file beyond the RTF limit; the text stays.
    const auto fifo = folder / "putki";
    // mkfifo makes a named pipe, which is not a regular file.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    std::ofstream(folder / "rikki.rtf", std::ios::binary) << "{\\rtf1 {\\b auki";
    {
        std::ofstream big(folder / "iso.rtf", std::ios::binary);
        // The header "{\rtf1 " (7 bytes) and the closing brace add 8 bytes to kMaxRtfBytes, so the
        // file is over the limit.
        big << "{\\rtf1 " << std::string(kMaxRtfBytes, 'x') << "}";
    }
    // Leaves plain-text mode before the refused loads. Each refused load must leave "eka" and
    // "toka" in place.
    other.SetPlainText(false);
    for (const auto& bad : {folder / "puuttuu.rtf", std::filesystem::path("/dev/zero"), fifo,
                            folder / "rikki.rtf", folder / "iso.rtf"}) {
        EXPECT_FALSE(other.LoadFromFile(bad.string())) << bad;
        EXPECT_EQ(other.Lines().ToVector(), (std::vector<std::string>{"eka", "toka"})) << bad;
    }
    std::filesystem::remove_all(folder);
}

TEST(StatusBarTest, SimpleTextAndPanels) {
    Form form;
    StatusBar status(&form);
    // AddPanel returns the new panel's index, counting from 0.
    EXPECT_EQ(status.AddPanel(100), 0);
    EXPECT_EQ(status.AddPanel(50), 1);
    status.SetPanelText(1, "pitkä vihje");
    // Panel 2 does not exist: setting it does nothing and reading it gives an empty text.
    status.SetPanelText(2, "ei ole");
    EXPECT_EQ(status.PanelText(1), "pitkä vihje");
    EXPECT_EQ(status.PanelText(2), "");
    EXPECT_EQ(status.PanelWidth(0), 100);
    status.SetSimplePanel(true);
    status.SetSimpleText("Suoritetaan mitoitus, odota hetki...");
    EXPECT_EQ(status.SimpleText(), "Suoritetaan mitoitus, odota hetki...");
}

TEST(Pictures, ImagesAndImageListsFromFiles) {
    const auto folder = std::filesystem::temp_directory_path() / "ui_pictures_test";
    std::filesystem::create_directories(folder);
    // A 48 x 16 strip cuts into three 16 x 16 images.
    QImage strip(48, 16, QImage::Format_RGB32);
    strip.fill(Qt::red);
    ASSERT_TRUE(strip.save(QString::fromStdString((folder / "strip.bmp").string())));
    ASSERT_TRUE(strip.save(QString::fromStdString((folder / "strip.png").string())));
    std::ofstream(folder / "broken.bmp") << "BM not really";
    // A few dozen bytes that declare 7 x 4 214 082 pixels: refused by their header, as the
    // suite's own bitmap reader refuses them.
    std::ofstream(folder / "tall.bmp", std::ios::binary) << platform::testing::RunLengthBmp(7, 4214082);
    // An icon strip cut to 60 % of its bytes: the reader would fill the missing rows with black.
    {
        std::ifstream whole(folder / "strip.bmp", std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(whole)), std::istreambuf_iterator<char>());
        std::ofstream(folder / "cut.bmp", std::ios::binary) << bytes.substr(0, bytes.size() * 6 / 10);
    }

    ImageList list(16, 16);
    // AddStrip returns the index of the first image it adds, here 0, and adds all three.
    EXPECT_EQ(list.AddStrip((folder / "strip.bmp").string()), 0);
    EXPECT_EQ(list.Count(), 3);
    // AddFile adds the whole file as one image at index 3, so the list now counts 4.
    EXPECT_EQ(list.AddFile((folder / "strip.png").string()), 3);
    EXPECT_EQ(list.AddFile((folder / "broken.bmp").string()), -1);
    EXPECT_EQ(list.AddFile((folder / "missing.png").string()), -1);
    EXPECT_EQ(list.AddFile((folder / "tall.bmp").string()), -1);
    EXPECT_EQ(list.AddStrip((folder / "cut.bmp").string()), -1);
    // None of the refused files added an image, so the count is still 4.
    EXPECT_EQ(list.Count(), 4);

    Form form;
    Image image(&form);
    EXPECT_TRUE(image.Empty());
    EXPECT_FALSE(image.LoadFromFile((folder / "broken.bmp").string()));
    EXPECT_FALSE(image.LoadFromFile((folder / "tall.bmp").string()));
    EXPECT_FALSE(image.LoadFromFile((folder / "cut.bmp").string()));
    // GetBitmap copies image 2 into the Image control.
    EXPECT_TRUE(list.GetBitmap(2, image));
    EXPECT_FALSE(image.Empty());
    // Index 4 is past the last image, so GetBitmap returns false.
    EXPECT_FALSE(list.GetBitmap(4, image));
    image.Clear();
    EXPECT_TRUE(image.LoadFromFile((folder / "strip.bmp").string()));
    std::filesystem::remove_all(folder);
}

TEST(Labels, SizeToTheirCaption) {
    Form form;
    Label label(&form, "Lyhyt");
    const int narrow = label.Width();
    label.SetCaption("Paljon pidempi otsikko tähän");
    // The label's width follows its caption, so the longer text widens it.
    EXPECT_GT(label.Width(), narrow);
    EXPECT_EQ(label.Caption(), "Paljon pidempi otsikko tähän");
}

}  // namespace
}  // namespace platform

namespace platform {
namespace {

TEST(RichEditTest, FileNamesAreWindows1252Texts) {
    Form form;
    RichEdit rich(&form);
    rich.Lines().Add("Selvitys");
    const auto folder = std::filesystem::temp_directory_path();
    // SaveToFile takes its name in Windows-1252, so the UTF-8 path is converted first.
    const std::string name = Utf8ToCp1252((folder / "raportti_\xc3\xa4.rtf").string());  // "...ä.rtf"
    ASSERT_TRUE(rich.SaveToFile(name));
    // On disk the file appears under its UTF-8 name.
    EXPECT_TRUE(std::filesystem::exists(folder / "raportti_\xc3\xa4.rtf")) << "stored under its UTF-8 name";
    std::filesystem::remove(folder / "raportti_\xc3\xa4.rtf");
}

}  // namespace
}  // namespace platform
