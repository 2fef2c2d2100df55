#pragma once
// What the two printed one-page A4 reports of the heat and moisture program share: the page with
// its named items (project boxes, main figures, picture, additional information, file name), the
// filling of those from the data root, and the two things a user does with a report: preview it
// (with print and PDF buttons) or print it.
//
// The page is laid out in the pixels of a 96-dpi form inside the report's band and placed on the
// paper in millimetres; every item carries its name, so code and tests reach it by name:
//
//   TQuickReport1 report;
//   report.Fill(&data);
//   report.Item("QRLabel13").caption;        // the condensation warning
//   report.Preview(mainWindow);              // or report.Print()

#include "platform/report/Report.h"

#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

namespace platform {
class Form;
}
class KAIKKI_data;
class TKerrosVektori;
class TLjaKvektori;
class ZELalkio;

class QuickReportBase {
public:
    virtual ~QuickReportBase() = default;

    // The item of that name on the first page (every name used by the reports exists).
    platform::ReportItem& Item(std::string_view name);
    const platform::ReportItem& Item(std::string_view name) const;

    // Shows the report in the preview window (modal); returns the window's modal result.
    int Preview(platform::Form* owner);
    // Asks for the printer and prints the page; false when cancelled or not printed.
    bool Print();

    platform::Report report;

protected:
    QuickReportBase();

    // Items in band pixels of the 96-dpi form; text items in Arial 10 pt unless told.
    platform::ReportItem& AddLabel(const char* name, int left, int top, int width, int height,
                                   const std::string& caption);
    platform::ReportItem& AddMemo(const char* name, int left, int top, int width, int height);
    // A framed box.
    void AddBox(int left, int top, int width, int height);
    // A box moved to `top` and given `height` (pixels of the form), its left and width kept.
    static platform::MmRect AtBandRows(const platform::MmRect& box, int top, int height);
    platform::ReportItem& AddPicture(const char* name, int left, int top, int width, int height);
    platform::ReportItem& AddChartBox(const char* name, int left, int top, int width, int height);
    // The five project boxes at the top and the file name at the foot, the same on both reports.
    void AddProjectItems();

    // Takes the references from the data root; false (nothing filled) without one.
    bool TakeData(KAIKKI_data* data);
    // Fills the file name, the date, the project texts, the additional information (U correction
    // with the text of `correctionSection`, project text 5), the main figures (captions of
    // `figureSection`) and the picture with `pictureContent`.
    void FillShared(int correctionSection, int figureSection, int pictureContent);
    // A text of the printout language file ("NO TEXT" when missing).
    std::string Text2(int section, int line) const;
    // Sets the captions of the named labels from lines of a section of the printout language file
    // when the file has the section; the title is set from `titleLine`.
    void ApplySection(int section, int titleLine, std::initializer_list<std::pair<int, const char*>> targets);

    // The page the Add functions put their items on (0: the first).
    int addingPage_ = 0;

    KAIKKI_data* data_ = nullptr;
    TLjaKvektori* cases_ = nullptr;
    TKerrosVektori* structure_ = nullptr;
    ZELalkio* projectTexts_ = nullptr;

private:
    platform::ReportPage& Page() { return *report.Page(addingPage_); }
};

// A text for a report column of `width` characters: as it is when it fits, else its start and
// "…" within the width, so that a cut text is seen to be cut (as the charts mark theirs).
std::string ReportColumnText(const std::string& text, std::size_t width);
// "%e" and "%.3e" as printed by the C library in the C locale: lower-case exponent.
std::string FormatExpLower(double value, int decimals);
// A value for a narrow column: with `decimals` decimals below a million, in exponent form with
// three decimals from a million on, so that no value runs into the column beside it.
std::string FormatForColumn(double value, int decimals);
