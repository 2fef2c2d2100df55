// The print script of an energy report, run whole: the recorded lists and the executed rows.

#include "ScriptFolder.h"

#include <gtest/gtest.h>

#include <cstdio>

namespace {

// One record per line: code | texts | integers 1.. | doubles, with the folder written as <dir>.
std::string Dump(const ZELsarakevektori& list, const std::string& folder) {
    std::string out;
    for (int r = 0; r < list.count; ++r) {
        const ZELalkio* row = list.Row(r);
        out += std::to_string(row->Int(0));
        for (int t = 0; t < row->TextCount(); ++t) {
            std::string text = row->Text(t) ? row->Text(t) : "";
            if (text.rfind(folder, 0) == 0) text = "<dir>" + text.substr(folder.size());
            out += "|" + text;
        }
        out += "|";
        for (int i = 1; i < row->IntCount(); ++i) out += (i > 1 ? "," : "") + std::to_string(row->Int(i));
        out += "|";
        for (int d = 0; d < row->DoubleCount(); ++d) {
            char buffer[32];
            std::snprintf(buffer, sizeof buffer, "%s%g", d ? "," : "", row->Double(d));
            out += buffer;
        }
        out += "\n";
    }
    return out;
}

class EnergyReport : public ::testing::Test {
protected:
    void SetUp() override {
        folder.CopyFixture(std::filesystem::path(SUITE_TEST_DIR) / "fixtures" / "energy");
        ASSERT_EQ(t.LoadMainFile(folder.Path("printout.dat").c_str()), 0);
        const int record[3] = {1, 1, 1};
        t.Run(201, record);
    }
    ScriptFolder folder;
    ZELtulkki t{folder.Program()};
};

TEST_F(EnergyReport, RecordsTheWholePdfDocument) {
    EXPECT_EQ(t.fileCount, 2);
    EXPECT_EQ(Dump(t.pdfCommands, folder.Path("")),
              "139|?|?|PDFSetMargins1|0,0,0,0|15,15,20,15,0\n"
              "140|?|?|PDFSetMargins2|0,0,0,0|12,12,0,0,0\n"
              "129|<dir>previewer/energiaraportti.pdf|?|PDFBeginDoc|3,0,0,0|0,0,0,0,0\n"
              "101|Arial|?|PDFSetFontName|0,0,0,0|0,0,0,0,0\n"
              "103|?|?|PDFSetFontColor|0,0,0,0|0,0,0,0,0\n"
              "131|?|?|PDFBeginHeader|0,0,0,0|0,0,0,0,0\n"
              "102|?|?|PDFSetFontSize|9,0,0,0|0,0,0,0,0\n"
              "105|?|?|PDFSetTextAlignment|1,0,0,0|0,0,0,0,0\n"
              "108|Energiaselvitys - Energiankulutus kuukausittain|?|PDFTextOut|0,0,0,0|0,4,0,0,0\n"
              "105|?|?|PDFSetTextAlignment|3,0,0,0|0,0,0,0,0\n"
              "108|1.1.2026|?|PDFTextOut|0,0,0,0|175,4,0,0,0\n"
              "105|?|?|PDFSetTextAlignment|1,0,0,0|0,0,0,0,0\n"
              "135|?|?|PDFAddHeaderLine|0,0,0,0|0,0,0,0,0\n"
              "132|?|?|PDFEndHeader|0,0,0,0|0,0,0,0,0\n"
              "133|?|?|PDFBeginFooter|0,0,0,0|0,0,0,0,0\n"
              "136|?|?|PDFAddFooterLine|0,0,0,0|0,0,0,0,0\n"
              "105|?|?|PDFSetTextAlignment|2,0,0,0|0,0,0,0,0\n"
              "108|Sivu <PAGE> / <PAGECOUNT>|?|PDFTextOut|0,0,0,0|87.5,4,0,0,0\n"
              "105|?|?|PDFSetTextAlignment|1,0,0,0|0,0,0,0,0\n"
              "134|?|?|PDFEndFooter|0,0,0,0|0,0,0,0,0\n"
              "102|?|?|PDFSetFontSize|10,0,0,0|0,0,0,0,0\n"
              "102|?|?|PDFSetFontSize|24,0,0,0|0,0,0,0,0\n"
              "104|?|?|PDFSetFontStyle|1,0,0,0|0,0,0,0,0\n"
              "105|?|?|PDFSetTextAlignment|2,0,0,0|0,0,0,0,0\n"
              "108|Energiaselvitys|?|PDFTextOut|0,0,0,0|87.5,50,0,0,0\n"
              "102|?|?|PDFSetFontSize|14,0,0,0|0,0,0,0,0\n"
              "104|?|?|PDFSetFontStyle|0,0,0,0|0,0,0,0,0\n"
              "108|Energiankulutus kuukausittain|?|PDFTextOut|0,0,0,0|87.5,65,0,0,0\n"
              "108|Tila: Kaikki tilat|?|PDFTextOut|0,0,0,0|87.5,73,0,0,0\n"
              "108|Päiväys: 1.1.2026|?|PDFTextOut|0,0,0,0|87.5,81,0,0,0\n"
              "108|Kalvoneri 2.0|?|PDFTextOut|0,0,0,0|87.5,89,0,0,0\n"
              "105|?|?|PDFSetTextAlignment|1,0,0,0|0,0,0,0,0\n"
              "102|?|?|PDFSetFontSize|12,0,0,0|0,0,0,0,0\n"
              "108|Sisällys|?|PDFTextOut|0,0,0,0|20,110,0,0,0\n"
              "108|1. Projektin tiedot|?|PDFTextOut|0,0,0,0|25,120,0,0,0\n"
              "108|2. Tulokset|?|PDFTextOut|0,0,0,0|25,128.5,0,0,0\n"
              "108|3. Energiankulutus kuvaajana|?|PDFTextOut|0,0,0,0|25,137,0,0,0\n"
              "108|4. Lisätiedot|?|PDFTextOut|0,0,0,0|25,145.5,0,0,0\n"
              "120|?|?|PDFDrawRectangle|0,0,0,0|15,105,160,160,0\n"
              "102|?|?|PDFSetFontSize|10,0,0,0|0,0,0,0,0\n"
              "126|?|?|PDFNewPage|0,0,0,0|0,0,0,0,0\n"
              "104|?|?|PDFSetFontStyle|1,0,0,0|0,0,0,0,0\n"
              "108|Projektin tiedot|?|PDFTextOut|0,0,0,0|0,0,0,0,0\n"
              "104|?|?|PDFSetFontStyle|0,0,0,0|0,0,0,0,0\n"
              "128|<dir>file1.rtf|?|PDFDrawRichText|2,0,0,0|0,8,-1,60,0\n"
              "104|?|?|PDFSetFontStyle|1,0,0,0|0,0,0,0,0\n"
              "108|Tulokset: Energiankulutus kuukausittain|?|PDFTextOut|0,0,0,0|0,70,0,0,0\n"
              "104|?|?|PDFSetFontStyle|0,0,0,0|0,0,0,0,0\n"
              "128|<dir>file2.rtf|?|PDFDrawRichText|2,0,0,0|0,78,-1,-1,0\n"
              "126|?|?|PDFNewPage|0,0,0,0|0,0,0,0,0\n"
              "104|?|?|PDFSetFontStyle|1,0,0,0|0,0,0,0,0\n"
              "108|Energiankulutus kuvaajana|?|PDFTextOut|0,0,0,0|0,0,0,0,0\n"
              "117|?|?|PDFSetImageKeepAspectRatio|1,0,0,0|0,0,0,0,0\n"
              "116|?|?|PDFSetImageStretch|1,0,0,0|0,0,0,0,0\n"
              "125|<dir>pict1.bmp|?|PDFDrawImage|2,0,0,0|0,10,150,110,0\n"
              "104|?|?|PDFSetFontStyle|0,1,0,0|0,0,0,0,0\n"
              "108|Kuva 1. Energiankulutus kuukausittain|?|PDFTextOut|0,0,0,0|0,115,0,0,0\n"
              "126|?|?|PDFNewPage|0,0,0,0|0,0,0,0,0\n"
              "104|?|?|PDFSetFontStyle|1,0,0,0|0,0,0,0,0\n"
              "108|Lisätiedot|?|PDFTextOut|0,0,0,0|0,0,0,0,0\n"
              "104|?|?|PDFSetFontStyle|0,0,0,0|0,0,0,0,0\n"
              "128|<dir>file3.rtf|?|PDFDrawRichText|2,0,0,0|0,8,-1,-1,0\n"
              "130|?|?|PDFEndDoc|0,0,0,0|0,0,0,0,0\n");
}

TEST_F(EnergyReport, RecordsTheRtfAndDrawCommands) {
    EXPECT_EQ(Dump(t.rtfCommands, folder.Path("")),
              "102|file2.rtf|?|?|0,0,0,0|0,0,0,0,0\n"
              "111|<PVM>|1.1.2026|?|0,0,0,0|0,0,0,0,0\n");
    EXPECT_EQ(Dump(t.drawCommands, folder.Path("")),
              "102|?|0,0,0,0|15,105,160,160,0,0,0,0,0,0\n"
              "201|Sisällys|0,0,0,0|20,110,0,0,0,0,0,0,0,0\n");
    EXPECT_EQ(t.drawCommands.xMin, 15);
    EXPECT_EQ(t.drawCommands.xMax, 160);
    EXPECT_EQ(t.drawCommands.yMin, 105);
    EXPECT_EQ(t.drawCommands.yMax, 160);
}

TEST_F(EnergyReport, ExecutesTheExpectedRows) {
    std::string rows;
    int errors = 0;
    for (const std::string& line : TraceLines(t)) {
        int file, group, row, type;
        if (std::sscanf(line.c_str(), "File=%d\tGroup=%d\tRow=%d\tType=%d", &file, &group, &row, &type) == 4)
            rows += std::to_string(file) + "/" + std::to_string(group) + "/" + std::to_string(row) + " ";
        if (line.rfind("ERROR", 0) == 0) ++errors;
    }
    std::string expected;
    auto add = [&expected](int file, int group, int from, int to) {
        for (int r = from; r <= to; ++r)
            expected += std::to_string(file) + "/" + std::to_string(group) + "/" + std::to_string(r) + " ";
    };
    add(0, 201, 1, 14);  // ... YHT.Call(10)
    add(1, 10, 1, 19);   // to its return
    add(0, 201, 15, 15);
    add(0, 300, 1, 16);  // comment lines are gone: the while line is row 17
    for (int pass = 0; pass < 4; ++pass) add(0, 300, 17, 23);
    add(0, 300, 17, 17);  // the condition fails; the body is skipped untraced
    add(0, 300, 24, 27);
    add(0, 201, 16, 17);
    add(0, 400, 1, 10);
    add(0, 201, 18, 19);
    add(0, 500, 1, 12);
    add(0, 201, 20, 20);
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(errors, 0);
    EXPECT_FALSE(t.RowLimitReached());
    const auto trace = TraceLines(t);
    EXPECT_EQ(trace.back(), "DEBUGGER END");
}

}  // namespace
