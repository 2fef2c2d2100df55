// The print job of the results window: the chart, the project texts and the result text go as
// files into the "previewer" folder beside the program, with the report script filled in as
// "printout.dat", and the report program found there is started to turn them into a PDF.
//
// Every file is written under a temporary name and renamed into place when complete, so the
// report program never reads a half-written file. A file that cannot be written stops the job
// with a message naming it; nothing after it is written and nothing is started.

#include "kalvoneri/ui/TEnerKulForm.h"

#include "common/CSVTiedosto.h"
#include "common/DataFile.h"
#include "platform/core/Paths.h"
#include "platform/core/cp1252.h"
#include "platform/core/SafeFile.h"
#include "platform/core/TextFile.h"
#include "platform/graphics/Bitmap.h"
#include "platform/richtext/RichTextQt.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/services/Services.h"
#include "sivuri/script/EnglishReasons.h"

#include <cctype>
#include <cerrno>
#include <cstdint>
#include <filesystem>
#include <map>
#include <string_view>
#include <system_error>
#include <utility>

namespace {

// The report program as it is installed in the "previewer" folder.
constexpr const char* kReportProgram = "Previewer";
constexpr const char* kCaption = "Tulostus";
const std::vector<double> kProjectTextTabs{100, 175, 225, 300, 375};
const std::vector<double> kPrintedResultTabs{120, 220, 320, 420, 520, 620, 720};

void Tell(const std::string& text, platform::MessageIcon icon = platform::MessageIcon::Error) {
    platform::Services().Messages().Show(text, kCaption, platform::MessageButtons::Ok, icon);
}

// A project text as the printout shows it, every line whole however long: the report program
// wraps a rich-text paragraph to its box and carries it on over the pages. Blank lines at its end
// are left out: the report program would carry an empty paragraph past the text's box onto a page
// of its own. A text with nothing in it prints `whenEmpty`, so that its heading never stands alone.
void FillProjectText(platform::RichEdit& edit, const CSVTiedosto& texts, int section, const char* whenEmpty) {
    edit.Clear();
    edit.SetTabStops(kProjectTextTabs);
    int last = texts.LineCount(section);
    auto blank = [](const std::string& line) { return line.find_first_not_of(" \t") == std::string::npos; };
    while (last >= 1 && blank(texts.Line(section, last))) --last;
    for (int i = 1; i <= last; ++i) edit.Lines().Add(texts.Line(section, i));
    if (last < 1) edit.Lines().Add(whenEmpty);
}

bool SaveRichText(const platform::RichEdit& edit, const std::string& path) {
    return platform::SaveRtf(platform::NativePath(path), platform::FromQTextDocument(*edit.Document())) == 0;
}

// What keeps the report script from being used, in words; empty when it was read. A report
// script is taken only whole: a template cut short would print a report without its end.
std::string ReadReportScript(CSVTiedosto& script, const std::string& path) {
    std::string text;
    if (std::string reason = ReadWholeDataText(path, text); !reason.empty()) return reason;
    script.LoadText(text, path);
    return std::string();
}

// A text as the lines of a group of the report script that the script joins into one string
// variable. The report program cuts every script line at its first "//" and reads a line that
// begins with a quote as a string as it stands, so each line is the next part of the text in
// quotes: cut between the two slashes of every "//" and after kScriptPiece characters (the
// program reads no line longer than 255). A quote in the text is kept, since only the outer two
// are dropped when the parts are joined.
std::vector<std::string> ScriptTextLines(const std::string& text) {
    constexpr std::size_t kScriptPiece = 200;
    std::vector<std::string> lines;
    std::string piece;
    for (std::size_t i = 0; i < text.size(); ++i) {
        piece += text[i];
        const bool slashes = text[i] == '/' && i + 1 < text.size() && text[i + 1] == '/';
        if (slashes || piece.size() == kScriptPiece) {
            lines.push_back('"' + piece + '"');
            piece.clear();
        }
    }
    if (!piece.empty() || lines.empty()) lines.push_back('"' + piece + '"');
    return lines;
}

// Puts a text of the printout into the report script: as row `row` of group 12, quoted, for a
// script that reads the row (cut by the report program at a "//" it holds), and as the parts of
// group 120 + row, which the shipped scripts join, so that the printout shows it as typed. Only
// what the script has is filled in.
void PutScriptText(CSVTiedosto& script, int row, const std::string& text) {
    if (script.LineCount(12) >= row) script.ReplaceLine(12, row, '"' + text + '"');
    const int group = 120 + row;
    if (script.LineCount(group) < 1) return;
    script.DeleteSection(group, 0);
    for (const std::string& line : ScriptTextLines(text)) script.AppendLine(group, line);
}

std::string DateText(const platform::Date& d) {
    return std::to_string(d.day) + "." + std::to_string(d.month) + "." + std::to_string(d.year);
}

}  // namespace

bool TEnerKulForm::WritePrintFile(const std::string& name, const std::function<bool(const std::string&)>& write) {
    std::string path = name;
    if (container->ProgramFilePath(path, 3, 0) < 0) {
        Tell("Tulostetta ei tehty.\n\n" + platform::WriteFailureMessage(path, ENOENT));
        return false;
    }
    if (!write(path)) {
        Tell("Tulostetta ei tehty.\n\n" + platform::WriteFailureMessage(path));
        return false;
    }
    return true;
}

namespace {

// The report program's exit statuses that mean its documents were written: with every line, or
// with the script lines it named on standard error left out.
constexpr int kPrinted = 0;
constexpr int kPrintedWithoutLines = 4;

// What the report program wrote on standard error, in two lists: the script lines it left out
// ("<file>, group G, row R: <reason> = <line>") and its other notes. Its own name in front of a
// line is dropped; a line without the name is the program's only when it names a script line, so
// that Qt's own diagnostics on the same stream never reach the user.
struct ReportProgramLines {
    std::vector<std::string> leftOut;
    std::vector<std::string> notes;
};

// "<file>, group G, row R: ..." with whole numbers G and R.
bool NamesScriptLine(const std::string& line) {
    std::size_t at = line.find(", group ");
    if (at == 0 || at == std::string::npos || line.find(',') < at) return false;
    auto number = [&](std::size_t from) {
        std::size_t end = from;
        if (end < line.size() && line[end] == '-') ++end;
        const std::size_t digits = end;
        while (end < line.size() && line[end] >= '0' && line[end] <= '9') ++end;
        return end > digits ? end : std::string::npos;
    };
    at = number(at + 8);
    if (at == std::string::npos || line.compare(at, 6, ", row ") != 0) return false;
    at = number(at + 6);
    return at != std::string::npos && line.compare(at, 2, ": ") == 0;
}

ReportProgramLines SplitReportProgramLines(const std::string& errors) {
    const std::string text = platform::IsUtf8(errors) ? platform::Utf8ToCp1252(errors) : errors;
    ReportProgramLines out;
    // Only the report program's own lines say something about the script and its files; Qt's
    // warnings about the environment (which it passes on under "Qt: ") and whatever a library
    // writes without the prefix do not.
    constexpr std::string_view kOwn = "Previewer: ";
    constexpr std::string_view kQt = "Qt: ";
    for (std::string line : platform::SplitLines(text)) {
        if (line.rfind(kOwn, 0) != 0) continue;
        line.erase(0, kOwn.size());
        if (line.rfind(kQt, 0) == 0) continue;
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        (NamesScriptLine(line) ? out.leftOut : out.notes).push_back(line);
    }
    return out;
}

// The PDF files of a folder with their sizes and times: the report program made a printout when
// one of them is new or rewritten after it ended.
using PdfFiles = std::map<std::string, std::pair<std::uintmax_t, std::int64_t>>;
PdfFiles PdfFilesIn(const std::string& folder) { return platform::FileStampsIn(folder, ".pdf"); }

// Lines as the message shows them, in Finnish: a long list ends with how many lines were not shown.
std::string ShownLines(const std::vector<std::string>& lines) {
    constexpr std::size_t kShownLines = 15;
    std::string shown;
    for (std::size_t i = 0; i < lines.size() && i < kShownLines; ++i) shown += (i ? "\n" : "") + ReportLineInFinnish(lines[i]);
    if (lines.size() > kShownLines) shown += "\n(" + std::to_string(lines.size() - kShownLines) + " riviä lisää)";
    return shown;
}

}  // namespace

void TEnerKulForm::ReportProgramEnded(int status, const std::string& errors, bool pdfWritten) {
    const ReportProgramLines lines = SplitReportProgramLines(errors);
    std::string text;
    if ((status == kPrinted || status == kPrintedWithoutLines) && pdfWritten) {
        // The report program never waits for a person: what it could not do (a line it could not
        // draw, a PDF the desktop could not open) it writes on standard error, and is told here.
        if (lines.leftOut.empty() && lines.notes.empty()) return;
        text = "Tuloste tehtiin.";
        if (const std::size_t n = lines.leftOut.size(); n > 0)
            text += " Siitä jäi pois " + std::to_string(n) +
                    (n == 1 ? " tulostuspohjan rivi, jota" : " tulostuspohjan riviä, joita") +
                    " tulostusohjelma ei voinut suorittaa:\n\n" + ShownLines(lines.leftOut);
        if (!lines.notes.empty()) text += "\n\nTulostusohjelma ilmoitti:\n" + ShownLines(lines.notes);
        // The printout was made: one with lines left out is faulty, one with a note alone (such as
        // that no PDF viewer is installed) is whole.
        Tell(text, lines.leftOut.empty() ? platform::MessageIcon::Information : platform::MessageIcon::Error);
        return;
    } else {
        text = status < 0                                         ? "Tulostetta ei tehty: tulostusohjelma keskeytyi."
               : status == kPrinted || status == kPrintedWithoutLines ? "Tulostetta ei tehty: tulostusohjelma päättyi kirjoittamatta PDF-tiedostoa."
                                                                      : "Tulostetta ei tehty: tulostusohjelma päättyi virheeseen (tila " + std::to_string(status) + ").";
        std::vector<std::string> reasons = lines.notes;
        reasons.insert(reasons.end(), lines.leftOut.begin(), lines.leftOut.end());
        text += reasons.empty() ? std::string("\nTulostusohjelma ei kertonut syytä.")
                                : "\n\nSyy tulostusohjelman mukaan:\n" + ShownLines(reasons);
    }
    Tell(text);
}

void TEnerKulForm::Tulostalaskelmat1Click() {
    if (container == nullptr) return;
    // The window shows the total energy's chart for a view without a result: printed under the
    // chosen view's name, it would pass for that view's result.
    if (ChosenViewWithoutResult()) {
        Tell("Tulostetta ei tehty: tarkastelu \"" + CBmitatark.Text() +
             "\" on käytettävissä vain energiaselvityksen laskentamallissa. Valitse toinen tarkastelu tai "
             "laskentamalliksi Energiaselvitys.");
        return;
    }
    CSVTiedosto script;
    script.stripComments = 1;
    platform::Bitmap bitmap(kChartWidth, kChartHeight, 16);
    Chart1.Draw(bitmap.GetCanvas(), {0, 0, kChartWidth, kChartHeight});

    const int kept = viewCode;
    FillProjectText(REtulos1, container->projectTexts, 100, "Ei projektin tietoja.");
    FillProjectText(REtulos3, container->projectTexts, 102, "Ei lisätietoja.");
    RefreshResults();

    // The result text keeps the view's own tab stops in the printout; the clipboard gets it too.
    REtulos2.SetTabStops(kPrintedResultTabs);
    Leikkaatekstitulosleikepydlle1Click();

    const auto finish = [this, kept] {
        viewCode = kept;
        RefreshResults();
    };
    const std::string bmp = bitmap.ToBmpBytes();
    if (!WritePrintFile("pict1.bmp", [&](const std::string& p) { return platform::WriteFileAtomically(platform::NativePath(p), bmp); }) ||
        !WritePrintFile("file1.rtf", [&](const std::string& p) { return SaveRichText(REtulos1, p); }) ||
        !WritePrintFile("file2.rtf", [&](const std::string& p) { return SaveRichText(RichEdit1, p); }) ||
        !WritePrintFile("file3.rtf", [&](const std::string& p) { return SaveRichText(REtulos3, p); })) {
        finish();
        return;
    }

    std::string scriptPath = kept == 1051 || kept < 100 ? "printout1.dat" : "printout2.dat";
    container->ProgramFilePath(scriptPath, 3, 0);
    if (const std::string reason = ReadReportScript(script, scriptPath); !reason.empty()) {
        Tell("Tulostetta ei tehty.\n\n" + platform::ReadFailureMessage(scriptPath, reason));
        finish();
        return;
    }
    // Only rows the script has are filled in; nothing is added.
    if (script.LineCount(14) >= 1) script.ReplaceLine(14, 1, DateText(platform::Services().Clock().Today()));
    PutScriptText(script, 1, container->vocabulary.Text(10, 2));
    PutScriptText(script, 2, CBmitatark.Text());
    PutScriptText(script, 3, CBmitkatilat.Text());

    if (!WritePrintFile("printout.dat", [&](const std::string& p) { return script.Save(p) == 0; })) {
        finish();
        return;
    }

    // The printout is the PDF the report program writes: without the program, or when it does not
    // start, no printout is made, and the user is told why.
    std::string program = kReportProgram;
    container->ProgramFilePath(program, 3, 0);
    const std::string folder = platform::FolderOf(program);
    const PdfFiles before = PdfFilesIn(folder);
    std::weak_ptr<bool> alive = alive_;
    const bool started = platform::FileExists(program) &&
                         platform::Services().Shell().StartWatchedProgram(
                             program, {}, folder, [this, alive, folder, before](int status, const std::string& errors) {
                                 if (auto a = alive.lock(); a && *a) ReportProgramEnded(status, errors, PdfFilesIn(folder) != before);
                             });
    if (!started) Tell("Tulostetta ei tehty.\n\n" + platform::StartFailureMessage(program));
    finish();
}
