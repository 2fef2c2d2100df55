// Rich text through a QTextDocument (the rich edit controls) and a rich edit's file load.
#include "platform/richtext/RichTextQt.h"
#include "platform/richtext/RtfReader.h"
#include "platform/richtext/RtfWriter.h"

#include <gtest/gtest.h>

#include <QTextDocument>

#include <filesystem>
#include <fstream>

using namespace platform;

TEST(RichTextQt, RoundTripsThroughATextDocument) {
    RichDocument doc;
    doc.FontIndex("Courier New");
    RichFormat bold;
    bold.bold = true;
    bold.halfPoints = 24;
    RichFormat blue;
    blue.color = RichRgb(0, 0, 255);
    blue.font = 1;
    blue.underline = true;
    blue.italic = true;
    doc.AddLine("\tOtsikko äö €", bold, TabStopsFromPoints({20, 90}));
    doc.AddLine("");
    doc.AddLine("oikea", blue);
    doc.paragraphs.back().alignment = RichAlignment::Right;
    doc.paragraphs.back().runs.push_back({"\tperään", RichFormat{}});
    QTextDocument qt;
    ToQTextDocument(doc, qt);
    EXPECT_EQ(qt.blockCount(), 3);
    EXPECT_EQ(FromQTextDocument(qt), doc);
    QTextDocument empty;
    EXPECT_TRUE(FromQTextDocument(empty).paragraphs.empty());
}

TEST(RichTextQt, RichEditFileLoadTakesRtfOrPlainLines) {
    const auto dir = std::filesystem::temp_directory_path() / "rich_edit_load";
    std::filesystem::create_directories(dir);
    {
        std::ofstream(dir / "plain.txt", std::ios::binary) << "yksi\r\nkaksi\rkolme\n\nviisi\n";
    }
    RichDocument doc;
    ASSERT_EQ(LoadRichEditFile(dir / "plain.txt", doc), kRtfOk);
    EXPECT_EQ(doc.Lines(), (std::vector<std::string>{"yksi", "kaksi", "kolme", "", "viisi"}));
    RichDocument rich;
    rich.AddLine("rivi\tsarake");
    ASSERT_EQ(SaveRtf(dir / "rich.rtf", rich), 0);
    ASSERT_EQ(LoadRichEditFile(dir / "rich.rtf", doc), kRtfOk);
    EXPECT_EQ(doc, rich);
    EXPECT_EQ(LoadRichEditFile(dir / "none.rtf", doc), kRtfCannotOpen);
    std::filesystem::remove_all(dir);
}
