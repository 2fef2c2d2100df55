// The platform's reasons for a file that could not be read, written or removed, in the English of
// the report program's lines.

#include "ScriptFolder.h"

#include "platform/core/SafeFile.h"
#include "sivuri/script/EnglishReasons.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/stat.h>

namespace {

// Every reason the platform gives, from the system errors and the places it tells apart: each has
// English words, the paths and numbers in it kept.
TEST(EnglishReasons, EveryReasonOfThePlatformIsGivenInEnglish) {
    ScriptFolder f;
    f.Write("tiedosto", "x");
    f.Write("tyhja", "");
    std::filesystem::create_directories(f.Dir() / "kansio");
    ASSERT_EQ(::mkfifo((f.Dir() / "putki").c_str(), 0600), 0);
    const std::string inFile = f.Path("tiedosto") + "/a.pdf";
    const std::string noFolder = f.Path("puuttuu") + "/a.pdf";
    std::vector<std::string> reasons;
    for (const int error : {ENOSPC, EDQUOT, EACCES, EPERM, EROFS, ENAMETOOLONG, EIO, EFBIG, ENOENT, 0, 12345,
                            platform::kReadOnlyFile})
        reasons.push_back(platform::WriteFailureReason(f.Path("a.pdf"), error));
    for (const std::string& path : {inFile, noFolder, f.Path("kansio"), f.Path("putki")})
        reasons.push_back(platform::WriteFailureReason(path, 0));
    reasons.push_back(platform::WriteFailureReason(f.Path("a.pdf"), ENOTDIR));
    reasons.push_back(platform::WriteFailureReason(f.Path(std::string(300, 'a') + ".pdf"), ENAMETOOLONG));
    std::filesystem::create_symlink(f.Dir() / "silmukka", f.Dir() / "silmukka");
    for (const std::string& path : {std::string(), inFile, noFolder, f.Path("a.pdf"), f.Path("kansio"),
                                    f.Path("putki"), f.Path("tyhja"), f.Path("silmukka")})
        reasons.push_back(platform::ReadFailureReason(path));
    for (const int error : {EACCES, EROFS, EISDIR, EBUSY}) {
        const std::string message = platform::RemoveFailureMessage(f.Path("a.pdf"), error);
        reasons.push_back(message.substr(message.rfind("\n\n") + 2));
    }
    for (const std::string& reason : reasons) {
        const std::string english = InEnglish(reason);
        EXPECT_NE(english, reason) << "no English for: " << reason;
        EXPECT_EQ(english.find_first_of("\xe4\xf6"), std::string::npos) << english;
        // A program that shows the report program's lines to a Finnish user gets the platform's
        // own words back, without the full stop.
        EXPECT_EQ(ReportLineInFinnish(english), reason.ends_with('.') ? reason.substr(0, reason.size() - 1) : reason);
    }
    // The place a reason names, and a system error's number, are kept.
    EXPECT_EQ(InEnglish(platform::WriteFailureReason(inFile, 0)),
              "no such folder: " + f.Path("tiedosto") + " is a file, not a folder");
    EXPECT_EQ(InEnglish(platform::WriteFailureReason(f.Path("a.pdf"), 12345)),
              "the file could not be written (system error 12345)");
    // A text that is no reason of the platform's comes back as it is.
    EXPECT_EQ(InEnglish("not a picture"), "not a picture");
}

// The report program's lines in Finnish: its own forms inside one another, a reason in brackets,
// and what it has no Finnish for kept as it is.
TEST(EnglishReasons, AReportLineIsGivenInFinnish) {
    const struct {
        const char* line;
        const char* finnish;
    } cases[] = {
        {"printout.dat, group 201, row 38: Document cannot be written: /x/a.pdf (a folder has that name); nothing was "
         "written, the earlier file is unchanged; line: PDFBeginDoc(pdf;1)",
         "printout.dat, ryhm\xe4 201, rivi 38: Asiakirjaa /x/a.pdf ei voitu kirjoittaa (Samalla nimell\xe4 on jo kansio); "
         "mit\xe4\xe4n ei kirjoitettu, aiempi tiedosto on ennallaan; rivi: PDFBeginDoc(pdf;1)"},
        {"printout.dat, group 300, row 4: Picture file cannot be read: k.bmp (the file is empty); line: PDFDrawPicture(1)",
         "printout.dat, ryhm\xe4 300, rivi 4: Kuvatiedostoa k.bmp ei voitu lukea (Tiedosto on tyhj\xe4); rivi: PDFDrawPicture(1)"},
        {"printout.dat, group 201, row 7: Unknown function = PDFX(1)", "printout.dat, ryhm\xe4 201, rivi 7: Tuntematon funktio = PDFX(1)"},
        {"Document cannot be written: the file name is empty", "Asiakirjaa ei voitu kirjoittaa: tiedoston nimi on tyhj\xe4"},
        {"printout.dat, group 201, row 2: Colour outside 0 ... 255 (-1; 999; 5): drawn as the nearest colour (0; 255; 5); "
         "line: PDFBackgroundColor(-1;999;5)",
         "printout.dat, ryhm\xe4 201, rivi 2: V\xe4ri on v\xe4lin 0 ... 255 ulkopuolella (-1; 999; 5): piirrettiin "
         "l\xe4himm\xe4ll\xe4 v\xe4rill\xe4 (0; 255; 5); rivi: PDFBackgroundColor(-1;999;5)"},
        {"Something new", "Something new"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReportLineInFinnish(c.line), c.finnish) << c.line;
}

// Every reason the report program gives is a row of one table: each has Finnish words, with as
// many gaps as its English, and a line written from it comes back as its Finnish, whatever the
// other rows say (a more general row before it would take it and leave English in the line).
TEST(EnglishReasons, EveryReasonOfTheReportProgramHasItsFinnishForm) {
    const auto gaps = [](std::string_view form) {
        int n = 0;
        for (std::size_t at = form.find("{}"); at != std::string_view::npos; at = form.find("{}", at + 2)) ++n;
        return n;
    };
    // The rows whose words are the same in both languages: a name's character, and how the lines
    // of an older report program joined a reason to its line.
    const std::vector<Reason> same = {Reason::kWindowsNameCharacter, Reason::kOlderForm};
    ASSERT_EQ(ReportReasons().size(), static_cast<std::size_t>(Reason::kCount));
    for (const ReasonRow& row : ReportReasons()) {
        const std::string english(row.english);
        SCOPED_TRACE(english);
        EXPECT_FALSE(row.finnish.empty());
        EXPECT_EQ(gaps(row.finnish), gaps(row.english));
        if (std::find(same.begin(), same.end(), row.reason) == same.end()) {
            EXPECT_NE(row.finnish, row.english);
        }
        // Each gap filled with a text of its own that no row takes.
        std::string filledEnglish(row.english), filledFinnish(row.finnish);
        for (int g = 1; g <= gaps(row.english); ++g) {
            const std::string fill = "<" + std::to_string(g) + ">";
            filledEnglish.replace(filledEnglish.find("{}"), 2, fill);
            filledFinnish.replace(filledFinnish.find("{}"), 2, fill);
        }
        EXPECT_EQ(Say(row.reason, {"<1>", "<2>", "<3>", "<4>"}).Text(), filledEnglish);
        EXPECT_EQ(ReportLineInFinnish(filledEnglish), filledFinnish);
    }
}

// The lines a Kalvoneri user met in English, as the report program writes them now: Finnish
// throughout, the paths, numbers and script lines kept.
TEST(EnglishReasons, TheReportProgramsLinesReachTheUserInFinnish) {
    const struct {
        const char* line;
        const char* finnish;
    } cases[] = {
        {"printout.dat, group 201, row 1: Document refused: /x/lang001.dat is no PDF document (it does not begin "
         "with %PDF-); it is kept as it was, and nothing was written; line: PDFBeginDoc(\"lang001.dat\";1)",
         "printout.dat, ryhm\xe4 201, rivi 1: Asiakirjaa ei kirjoitettu: /x/lang001.dat ei ole PDF-asiakirja (se ei "
         "ala merkeill\xe4 %PDF-); se s\xe4ilyi ennallaan, eik\xe4 mit\xe4\xe4n kirjoitettu; rivi: "
         "PDFBeginDoc(\"lang001.dat\";1)"},
        {"printout.dat, group 201, row 5: Text holds bytes that print as blanks: 0x07 (a control byte), 0x81 "
         "(undefined in Windows-1252); line: PDFTextOut(1;1;s)",
         "printout.dat, ryhm\xe4 201, rivi 5: Tekstiss\xe4 on tavuja, jotka tulostuvat tyhjin\xe4: 0x07 "
         "(ohjausmerkki), 0x81 (m\xe4\xe4rittelem\xe4t\xf6n Windows-1252:ssa); rivi: PDFTextOut(1;1;s)"},
        {"printout.dat, group 201, row 1: Document refused: the name /x/a*b<.pdf holds '*', '<', which no Windows file "
         "name holds; nothing was written; line: PDFBeginDoc(n)",
         "printout.dat, ryhm\xe4 201, rivi 1: Asiakirjaa ei kirjoitettu: nimess\xe4 /x/a*b<.pdf on '*', '<', joita "
         "ei voi olla Windows-tiedoston nimess\xe4; mit\xe4\xe4n ei kirjoitettu; rivi: PDFBeginDoc(n)"},
        {"printout.dat, group 201, row 8: Run stopped: a text value would grow past 32 MB, more than any report "
         "holds; line: s = s + s",
         "printout.dat, ryhm\xe4 201, rivi 8: Ajo keskeytyi: tekstiarvo kasvaisi yli 32 Mt:n, enemm\xe4n kuin "
         "miss\xe4\xe4n raportissa on; rivi: s = s + s"},
        {"the script stopped before /x/toka.pdf was ended: it was not written, and an earlier file of that name is "
         "unchanged (it is not this run's document)",
         "tulostuspohja keskeytyi ennen asiakirjan /x/toka.pdf loppua: sit\xe4 ei kirjoitettu, ja aiempi "
         "samanniminen tiedosto on ennallaan (se ei ole t\xe4m\xe4n ajon asiakirja)"},
    };
    for (const auto& c : cases) EXPECT_EQ(ReportLineInFinnish(c.line), c.finnish) << c.line;
}

}  // namespace
