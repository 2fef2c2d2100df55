// Recording of PDF, RTF and Draw commands.

#include "ScriptFolder.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace {

// code is the recorded command kind, and 0 means the list stays empty. text0 is text slot 0,
// i1..i3 are int slots 1..3, and d0..d3 are the double slots. Slots the command does not fill read
// "?" or 0.
struct PdfCase {
    const char* line;
    int code;  // 0: nothing recorded
    const char* text0;
    int i1, i2, i3;
    double d0, d1, d2, d3;
    const char* fault;  // why the line is named as passed over (in the trace and Faults()), or null
};

// Worked cases: an unknown name "a" gives 0, and blanks outside quotes vanish ("twowords").
// FTOS(2.5;1) is a text, so as a number it gives 1 in d1. 12.4 is held as size 12. Values past the
// int range are held at the ends of that range. PDFSetFontName(1/0) is still recorded with its raw
// text but is named as a fault.
const PdfCase kPdfCases[] = {
    {"PDFTextOut(10;20;\"Hello\")", 108, "Hello", 0, 0, 0, 10, 20, 0, 0, nullptr},
    {"pdftextout(10;20;two words)", 108, "twowords", 0, 0, 0, 10, 20, 0, 0, nullptr},
    {"PDFTextOut(a;20;\"x\")", 108, "x", 0, 0, 0, 0, 20, 0, 0, nullptr},
    {"PDFTextOut(1+1;FTOS(2.5;1);\"v=\"+FTOS(1/4;2))", 108, "v=0.25", 0, 0, 0, 2, 1, 0, 0, nullptr},
    {"PDFTextOut(10;20;1/0)", 0, "", 0, 0, 0, 0, 0, 0, 0, "Arguments do not evaluate"},
    // A text or picture whose place does not evaluate is drawn nowhere, not at the band's corner.
    {"PDFTextOut(1/0;20;\"x\")", 0, "", 0, 0, 0, 0, 0, 0, 0, "Arguments do not evaluate"},
    {"PDFDrawImage(1/0;0;\"pict1.bmp\")", 0, "", 0, 0, 0, 0, 0, 0, 0, "Arguments do not evaluate"},
    {"PDFTextOut(10;20)", 0, "", 0, 0, 0, 0, 0, 0, 0, "Wrong number of arguments"},
    {"PDFSetFontName(\"Times New Roman\")", 101, "Times New Roman", 0, 0, 0, 0, 0, 0, 0, nullptr},
    {"PDFSetFontName(1/0)", 101, "1/0", 0, 0, 0, 0, 0, 0, 0, "Arguments do not evaluate"},
    {"PDFSetFontSize(12.4)", 102, "?", 12, 0, 0, 0, 0, 0, 0, nullptr},
    {"PDFSetFontSize(0)", 0, "", 0, 0, 0, 0, 0, 0, 0, "Font size must be at least 1 point"},
    {"PDFSetFontSize(-5)", 0, "", 0, 0, 0, 0, 0, 0, 0, "Font size must be at least 1 point"},
    // A size past the integers stays the largest one, for the player to name against its limit.
    {"PDFSetFontSize(2147483648)", 102, "?", 2147483647, 0, 0, 0, 0, 0, 0, nullptr},
    {"PDFSetFontColor(255;-1;0)", 0, "", 0, 0, 0, 0, 0, 0, 0,
     "Colour value below 0 (255; -1; 0): the colour is not set and stays as it was"},
    // A colour past the integers stays at their end, for the player to draw the nearest colour.
    {"PDFSetFontColor(2147483648;0;-4294967551)", 0, "", 0, 0, 0, 0, 0, 0, 0,
     "Colour value below 0 (2147483647; 0; -2147483648): the colour is not set and stays as it was"},
    {"PDFSetPenColor(4294967551;0;1)", 109, "?", 2147483647, 0, 1, 0, 0, 0, 0, nullptr},
    {"PDFBackgroundColor(2147483648;-2147483649;5)", 137, "?", 2147483647, -2147483647 - 1, 5, 0, 0, 0, 0, nullptr},
    {"PDFSetPenColor(1;2;3)", 109, "?", 1, 2, 3, 0, 0, 0, 0, nullptr},
    {"PDFSetFontStyle(1;0;1;0)", 104, "?", 1, 0, 1, 0, 0, 0, 0, nullptr},
    {"PDFSetFontStyle(1;0)", 0, "", 0, 0, 0, 0, 0, 0, 0, "Wrong number of arguments"},
    {"PDFDrawRectangle(1;2;3;4;1)", 120, "?", 1, 0, 0, 1, 2, 3, 4, nullptr},
    {"PDFDrawLine(1;x;3;4)", 118, "?", 0, 0, 0, 1, 0, 3, 4, nullptr},
    {"PDFDrawLine(1;1/0;3;4)", 0, "", 0, 0, 0, 0, 0, 0, 0, "Arguments do not evaluate"},
    {"PDFDrawPolygon(3;1)", 123, "?", 3, 1, 0, 0, 0, 0, 0, nullptr},
    {"PDFSetMargins2(12;10)", 140, "?", 0, 0, 0, 12, 10, 0, 0, nullptr},
    {"PDFNewPage()", 126, "?", 0, 0, 0, 0, 0, 0, 0, nullptr},
    {"PDFEndDoc(1;2;3)", 130, "?", 0, 0, 0, 0, 0, 0, 0, nullptr},
    {"PDFNewPage", 0, "", 0, 0, 0, 0, 0, 0, 0, nullptr},  // no brackets: no command line at all
    {"PDFDrawImage(0;0;100;80;\"pict1.bmp\")", 125, "pict1.bmp", 0, 0, 0, 0, 0, 100, 80, nullptr},
    {"PDFDrawRichText(10;10;-1;-1;\"file2.rtf\")", 128, "file2.rtf", 0, 0, 0, 10, 10, -1, -1, nullptr},
    {"PDFDrawImage(1;2;\"C:\\pict1.bmp\";1)", 124, "C:\\pict1.bmp", 1, 0, 0, 1, 2, 0, 0, nullptr},
    {"PDFDrawRichText()", 0, "", 0, 0, 0, 0, 0, 0, 0, "Wrong number of arguments"},
    {"PDFUnknown(1)", 0, "", 0, 0, 0, 0, 0, 0, 0, "Unknown function"},
};

// Each case is a one-line group 201, run with all three lists recording.
TEST(ZELtulkkiCommands, PdfCommandTable) {
    for (const PdfCase& c : kPdfCases) {
        ScriptRun r(std::string("[ ==== 201 ==== ]\n") + c.line + "\n");
        const auto trace = r.Run().Trace();
        // A line passed over is named once, by file, group and row, with the reason and the line.
        std::vector<std::string> expected;
        // The fault text is "file, group g, row r: reason; line: text", with rows counted from 1
        // inside the group. The trace carries the same text after "ERROR: ".
        if (c.fault)
            expected.push_back(std::string("printout.dat, group 201, row 1: ") + c.fault + "; line: " + c.line);
        EXPECT_EQ(r.interpreter.Faults(), expected) << c.line;
        if (c.fault) {
            EXPECT_NE(std::find(trace.begin(), trace.end(), "ERROR: " + expected[0]), trace.end()) << c.line;
        }
        const PdfCmdsVektori& pdf = r.interpreter.pdfCommands;
        if (c.code == 0) {
            EXPECT_EQ(pdf.count, 0) << c.line;
            continue;
        }
        ASSERT_EQ(pdf.count, 1) << c.line;
        EXPECT_EQ(pdf.Code(0), c.code) << c.line;
        EXPECT_STREQ(pdf.GetText(0, 0), c.text0) << c.line;
        // Across the table, text slot 1 stays "?", and slot 2 holds the command name as written
        // before '(', letter case included.
        EXPECT_STREQ(pdf.GetText(0, 1), "?") << c.line;
        // The (const char*, count) constructor takes the characters before the first '('.
        const std::string name(c.line, std::string(c.line).find('('));
        EXPECT_EQ(pdf.GetText(0, 2), name) << c.line;
        EXPECT_EQ(pdf.GetInt(0, 1), c.i1) << c.line;
        EXPECT_EQ(pdf.GetInt(0, 2), c.i2) << c.line;
        EXPECT_EQ(pdf.GetInt(0, 3), c.i3) << c.line;
        const double d[4] = {c.d0, c.d1, c.d2, c.d3};
        for (int i = 0; i < 4; ++i) EXPECT_EQ(pdf.GetDouble(0, i), d[i]) << c.line << " d" << i;
    }
}

// Each command's last argument picks the folder. Here, 1 and 2 put the name in the program folder
// and 3 in its "previewer" subfolder, although none of these files exists. An absolute name and
// the number 7 leave the name as written. The argument count also picks the code: PDFDrawRichText
// with two arguments is 127, with five it is 128.
TEST(ZELtulkkiCommands, FileNamesAreResolvedByTheirWhereNumber) {
    ScriptRun r(
        "[ ==== 201 ==== ]\n"
        "PDFDrawImage(10;20;\"pict1.bmp\";1)\n"
        "PDFDrawRichText(\"file1.rtf\";2)\n"
        "PDFBeginDoc(\"report.pdf\";3)\n"
        "PDFBeginDoc(\"/abs/report.pdf\";3)\n"
        "PDFDrawRichText(\"file1.rtf\";7)\n");
    r.Run();
    const PdfCmdsVektori& pdf = r.interpreter.pdfCommands;
    ASSERT_EQ(pdf.count, 5);
    EXPECT_EQ(pdf.GetText(0, 0), r.folder.Path("pict1.bmp"));
    EXPECT_EQ(pdf.GetInt(0, 1), 1);
    EXPECT_EQ(pdf.Code(1), 127);
    EXPECT_EQ(pdf.GetText(1, 0), r.folder.Path("file1.rtf"));
    EXPECT_EQ(pdf.Code(2), 129);
    EXPECT_EQ(pdf.GetText(2, 0), r.folder.Path("previewer/report.pdf"));
    EXPECT_STREQ(pdf.GetText(3, 0), "/abs/report.pdf");
    EXPECT_STREQ(pdf.GetText(4, 0), "file1.rtf");
}

TEST(ZELtulkkiCommands, SwitchesAndRemoveCommands) {
    // PDFRemoveCommands empties the list mid-run, so only the two paragraph commands remain, and
    // 106 is the first of them.
    ScriptRun r("[ ==== 201 ==== ]\nPDFNewPage()\nPDFRemoveCommands()\nPDFBeginPara()\nPDFEndPara()\n");
    r.Run();
    ASSERT_EQ(r.interpreter.pdfCommands.count, 2);
    EXPECT_EQ(r.interpreter.pdfCommands.Code(0), 106);
    // A second run with switch 1 keeps what the list holds; with 2 it empties it first.
    r.Run();
    // The script empties the list itself before adding, so the count stays two however the first
    // switch treats the list.
    EXPECT_EQ(r.interpreter.pdfCommands.count, 2);  // the script removes its own commands
    const int off[3] = {0, 0, 0};
    // With every switch off, nothing is recorded. Each of the four command lines leaves an ERROR
    // line in the trace, and the list keeps its two commands.
    r.interpreter.Run(201, off);
    const auto trace = r.Trace();
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                            [](const std::string& l) { return l.rfind("ERROR", 0) == 0; }),
              4);
    EXPECT_EQ(r.interpreter.pdfCommands.count, 2);
}

TEST(ZELtulkkiCommands, RtfAndDrawCommands) {
    // Number arguments read like the formula evaluator: the unknown name x gives 0 and "12abc"
    // gives 12, while "b"+"c" is joined into one text.
    ScriptRun r(
        "[ ==== 201 ==== ]\n"
        "RTFLoad(\"a.rtf\";x)\n"
        "RTFSave(\"b.rtf\";12abc)\n"
        "RTFReplaceText(\"<A>\";\"b\"+\"c\")\n"
        "RTFLoad(\"a.rtf\")\n"  // known, wrong count: nothing recorded, named
        "RTFNothing()\n"        // unknown: named
        "DrawCircle(0;0;10)\n"
        "DrawLine(5;5;20;-3)\n"
        "DrawText(\"T\";2;1;1)\n"
        "DrawText(\"T\";1/0;1;1)\n"  // an argument fails: not recorded, named
        "DrawPolygon()\n"
        "DrawLine(1;2)\n"
        "DrawSomething(1)\n");
    const auto trace = r.Run().Trace();
    const RtfCmdsVektori& rtf = r.interpreter.rtfCommands;
    ASSERT_EQ(rtf.count, 3);
    EXPECT_EQ(rtf.Code(0), 102);
    EXPECT_STREQ(rtf.GetText(0, 0), "a.rtf");
    EXPECT_EQ(rtf.GetInt(0, 1), 0);
    EXPECT_EQ(rtf.GetInt(1, 1), 12);
    EXPECT_STREQ(rtf.GetText(2, 1), "bc");
    EXPECT_STREQ(rtf.GetText(2, 2), "?");
    const DrawCmdsVektori& draw = r.interpreter.drawCommands;
    // DrawCircle, DrawLine, the valid DrawText and the empty DrawPolygon are kept. The polygon,
    // with no arguments, shows "?" in its first text slot.
    ASSERT_EQ(draw.count, 4);
    EXPECT_EQ(draw.Code(2), 201);
    EXPECT_EQ(draw.GetInt(2, 1), 2);
    EXPECT_EQ(draw.Code(3), 107);
    EXPECT_STREQ(draw.GetText(3, 0), "?");
    // The bounds come from the circle at 0,0 with radius 10, which gives -10 to 10 in both axes,
    // and from the line out to x = 20. The line's y of -3 stays inside.
    EXPECT_EQ(draw.xMin, -10);
    EXPECT_EQ(draw.xMax, 20);
    EXPECT_EQ(draw.yMin, -10);
    EXPECT_EQ(draw.yMax, 10);
    EXPECT_EQ(r.interpreter.Faults(),
              (std::vector<std::string>{
                  "printout.dat, group 201, row 4: Wrong number of arguments; line: RTFLoad(\"a.rtf\")",
                  "printout.dat, group 201, row 5: Unknown function; line: RTFNothing()",
                  "printout.dat, group 201, row 9: Arguments do not evaluate; line: DrawText(\"T\";1/0;1;1)",
                  "printout.dat, group 201, row 11: Wrong number of arguments; line: DrawLine(1;2)",
                  "printout.dat, group 201, row 12: Unknown function; line: DrawSomething(1)"}));
    // Each of the five faults also appears once in the trace as an ERROR line.
    EXPECT_EQ(std::count_if(trace.begin(), trace.end(),
                            [](const std::string& l) { return l.rfind("ERROR", 0) == 0; }),
              5);

    // An empty list starts with the minimum above the maximum (1e9 against -1e9), so the first
    // drawn point sets both.
    DrawCmdsVektori empty;
    empty.ComputeBounds();
    EXPECT_EQ(empty.xMin, 1e9);
    EXPECT_EQ(empty.yMax, -1e9);
}

}  // namespace
