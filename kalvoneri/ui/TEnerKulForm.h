#pragma once
// The results window of the energy program: a child window of the main window that shows what the
// last calculation gave, as a text and a bar chart of the twelve months, for a chosen view (a
// result code, a composed report, the input data, fans, design powers or cooling power), a chosen
// space (or all heated spaces) and a chosen unit (kWh or euro). It copies its text and chart to
// the clipboard and hands everything to the report program, which writes the PDF.
//
// The window reads the container's result stores and tables and never changes them. The main
// window calls RefreshResults(container, engine) after every calculation; the window's own
// controls call RefreshResults() for a new view, space or unit.
//
// Usage:
//   auto* results = platform::Form::New<TEnerKulForm>(mainForm, &engine, &data);
//   results->Show();                               // maximised child; FormShow fills the views
//   results->RefreshResults(&data, &engine);       // after each calculation
//   ...
//   results->closing = 1;                          // when the main window closes: the next
//   results->Close();                              // close frees it instead of minimising it

#include "kalvoneri/model/KaikkiData.h"
#include "platform/chart/Chart.h"
#include "platform/ui/Form.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Splitter.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class TEnergiaLaskenta;

class TEnerKulForm : public platform::Form {
public:
    TEnerKulForm(platform::Form* owner, TEnergiaLaskenta* engine, KaikkiData* container);
    ~TEnerKulForm() override;

    void FormShow();
    void FormClose(platform::CloseAction& action);
    // Rewrites the text and the chart for the current view, space and unit. A given container
    // becomes the one shown (and a given engine the one kept); without any container nothing
    // happens.
    void RefreshResults(KaikkiData* newContainer = nullptr, TEnergiaLaskenta* newEngine = nullptr);
    // Appends the text of one code to RichEdit1: newText 1 empties it first, totals 1 adds the
    // year total and the value per floor area, spaceLine 1 the chosen space's name.
    void WriteResultText(int code, int totals, int newText, int spaceLine);
    // The twelve months of a code in the chart.
    void DrawChart(int code);
    void FillSpaceCombo();
    void ApplyTexts();
    // The input data of the calculation (view 1051), appended to `edit`.
    void WriteInputReport(platform::RichEdit& edit);
    void WriteGroupsInUse(platform::RichEdit& edit, int asked);
    void WriteSpaceFigures(platform::RichEdit& edit, int space);
    void WriteSpaceComponents(platform::RichEdit& edit, int space, const std::string& name);
    void WriteSpaceVentilation(platform::RichEdit& edit, int space, const std::string& name);
    void WriteSpaceAppliances(platform::RichEdit& edit, int space);
    // A blue separator line: level 1 between main blocks, level 2 between the blocks of a space.
    void AddHeadingLine(platform::RichEdit& edit, int level);

    void SBTNkwhClick();
    void SBTNmkClick();
    void CBmitatarkChange();
    void CBmitkatilatChange();
    void Panel1Resize();
    void SBkktulosClick();
    void SpeedButton2Click();
    void Leikkaatekstitulosleikepydlle1Click();
    void Leikkaakuvaleikepydlle1Click();
    // Chooses the first view of the code in the view combo, as the user does; false when no view
    // has that code.
    bool ChooseView(int code);
    // The print job: writes the print files into the "previewer" folder and starts the report
    // program there.
    void Tulostalaskelmat1Click();

    static constexpr int kMaxViews = 50;
    static constexpr int kMaxColumns = 6;
    static constexpr int kChartWidth = 600;
    static constexpr int kChartHeight = 400;

    KaikkiData* container = nullptr;
    TEnergiaLaskenta* engine = nullptr;
    int unit = 0;          // 0 kWh, 1 euro
    int viewCode = 0;      // result code of the chosen view
    int spaceIndex = 0;    // 0 all heated spaces, k the k-th heated space
    int monthly = 1;       // the monthly breakdown is shown
    int chartShown = 1;
    int closing = 0;       // set by the main window when it closes
    std::array<int, kMaxViews> viewCodes{};
    std::array<int, kMaxViews> viewHidden{};
    std::array<std::string, 3> unitTexts{"kWh", "euro", "Celsius"};
    // The chosen view has no result in the open project's calculation model (the window says so
    // and shows the total energy's chart in its place).
    bool ChosenViewWithoutResult() const;

    // Controls
    platform::MainMenu MainMenu1{this};
    platform::MenuItem jotain1{MainMenu1, "Tulokset"};
    platform::MenuItem Tulostalaskelmat1{jotain1, "Tulosta laskelmat..."};
    platform::MenuItem N1{jotain1, "-"};
    platform::MenuItem Leikkaatekstitulosleikepydlle1{jotain1, "Kopioi tulosteksti leikepöydälle"};
    platform::MenuItem Leikkaakuvaleikepydlle1{jotain1, "Kopioi kuva leikepöydälle"};

    platform::Panel Panel1{this};
    platform::Label Label1{&Panel1};
    platform::ComboBox CBmitatark{&Panel1};
    platform::Label Label2{&Panel1};
    platform::ComboBox CBmitkatilat{&Panel1};
    platform::Panel Panel3{this};
    platform::SpeedButton SBTNkwh{&Panel3, "kWh"};
    platform::SpeedButton SBTNmk{&Panel3, "euro"};
    platform::SpeedButton SBkktulos{&Panel3, "kk"};
    platform::SpeedButton SpeedButton2{&Panel3, "Kuva"};
    platform::SpeedButton SpeedButton1{&Panel3, "Tulosta"};
    platform::Panel Panel2{this};
    platform::PageControl PageControl1{&Panel2};
    platform::TabSheet TabSheet1{&PageControl1};
    platform::TabSheet TabSheet2{&PageControl1};
    platform::TabSheet TabSheet3{&PageControl1};
    platform::TabSheet TabSheet4{&PageControl1};
    platform::Panel Panel5{&TabSheet1};
    platform::Panel Panel6{&Panel5};
    platform::PaintBox ChartBox{&Panel6};
    platform::Splitter Splitter1{&Panel5};
    platform::RichEdit RichEdit1{&Panel5};
    platform::RichEdit REtulos1{&TabSheet4};
    platform::RichEdit REtulos2{&TabSheet4};
    platform::RichEdit REtulos3{&TabSheet4};
    platform::Chart Chart1;

    // Tab stops of the result text, in points; the input-data report has its own.
    static const std::vector<double> kResultTabs;
    static const std::vector<double> kInputTabs;
    // The least space between two values of a table of results, in points.
    static constexpr double kColumnGap = 12.0;
    // Tab stops of a table of results: the labels' as kResultTabs, then value columns as wide as
    // the widest of `values` needs, so that neighbouring values never touch.
    std::vector<double> ResultTabsFor(const std::vector<std::string>& values) const;

private:
    // A text field of a table row; empty when the row or the text is absent.
    static std::string TextOf(const RecordTable& table, int row, int column) {
        const char* text = table.GetText(row, column);
        return text != nullptr ? std::string(text) : std::string();
    }
    // One paragraph at the end of `edit`, with its own weight and colour.
    static void AddLine(platform::RichEdit& edit, const std::string& text, bool bold = false,
                        platform::Rgb color = 0x000000);
    void ClearText(const std::vector<double>& tabs);
    const TulosVektori& Store(int code) const;
    int ViewIndexOf(int code) const;
    std::string ViewName(int v) const;
    // The heading and the explanatory line of a code's text: its view's, or for a result code that
    // only the composed reports show, its own (second vocabulary 219 to 221).
    std::pair<std::string, std::string> HeadingOf(int code) const;
    std::string SpaceComboText() const;
    double FloorArea() const;
    std::string Value(double value, double ownDecimals) const;
    void WriteFans();
    void WriteDesignPowers();
    void WriteCoolingPower();
    void BoldViewNames();
    void PaintChart(platform::PaintSurface& surface);
    // Print files; false after a message naming the file that could not be written.
    bool WritePrintFile(const std::string& name, const std::function<bool(const std::string&)>& write);
    // Tells what the report program said, and that no printout was made when it failed or wrote
    // no PDF (`pdfWritten`: a PDF of its folder is new or rewritten since it started).
    void ReportProgramEnded(int status, const std::string& errors, bool pdfWritten);

    // Lets a report of the report program's end find out whether the window still exists.
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};
