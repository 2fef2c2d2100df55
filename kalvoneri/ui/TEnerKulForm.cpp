/*
 * Shows the results of the energy calculation as tab-aligned text tables in a rich-text editor and
 * as a monthly bar chart. FormShow fills the view combo from three vocabulary sections (names,
 * result codes, hidden flags) and the space combo, then calls RefreshResults, which routes the
 * chosen code to WriteResultText and DrawChart. The window-wide state that the buttons and combos
 * change (viewCode, spaceIndex, unit, monthly, chartShown) is read by every writer, so each of
 * those handlers ends in a full rewrite, except the chart toggle. The whole text and the chart can
 * be copied to the clipboard as rich text and as a picture.
 */
#include "kalvoneri/ui/TEnerKulForm.h"

#include "platform/core/Numbers.h"
#include "platform/graphics/ClipboardPicture.h"
#include "platform/graphics/PainterCanvas.h"
#include "platform/richtext/RichTextQt.h"
#include "platform/richtext/RtfWriter.h"
#include "platform/services/QtText.h"
#include "platform/services/Services.h"

#include <QFontMetricsF>
#include <QImage>
#include <QTextBlock>
#include <QTextCharFormat>
#include <QTextCursor>
#include <QTextDocument>

#include <algorithm>
#include <cmath>

namespace {

// Colour of the lines written by AddHeadingLine.
constexpr platform::Rgb kBlue = 0x0000FF;

// Second vocabulary sections and lines of the window.
constexpr int kViewNames = 214, kViewCodes = 215, kViewExplanations = 216, kViewHidden = 217,
              kStudyOnlyText = 218, kMonthNames = 154, kYearLabel = 13, kFirstText = 121,
              kSpaceTexts = 213, kAreaLabelSection = 122, kAreaLabelLine = 10;
// Result codes that no view shows but the composed reports do, with their headings and
// explanatory lines, line by line.
constexpr int kPartCodes = 219, kPartNames = 220, kPartExplanations = 221;
// Result codes the window reads itself.
constexpr int kChartCode = 734, kIndoorTemperature = 727, kDesignPowers = 751, kCoolingPowers = 752;

// A leading tab makes the text start at the first tab stop instead of the left margin.
std::string Tabbed(const std::string& text) { return "\t" + text; }

// A row's own number of decimals (value 14), limited to what a number can show.
int OwnDecimals(double value) {
    // The negated test also turns NaN into 0. For example 2.0 gives 2, 20.0 gives 15 and -1.0
    // gives 0.
    if (!(value > 0.0)) return 0;
    return static_cast<int>(std::min(value, 15.0));
}

}  // namespace

// Tab stops in points. ResultTabsFor keeps the first two result stops and may widen the even
// 70-point spacing of the rest. The input stops are used only by the report of code 1051.
const std::vector<double> TEnerKulForm::kResultTabs{20, 90, 160, 230, 300, 370, 440, 510};
const std::vector<double> TEnerKulForm::kInputTabs{20, 230, 300, 350, 395, 440, 490, 540};

// The container and engine may be null or arrive later through RefreshResults; every writer
// returns early while the container is missing.
TEnerKulForm::TEnerKulForm(platform::Form* owner, TEnergiaLaskenta* engine_, KaikkiData* container_)
    : Form(owner), container(container_), engine(engine_) {
    SetCaption("Tulokset");
    SetFormStyle(platform::FormStyle::MdiChild);
    SetClientSize(900, 640);

    Panel1.SetAlign(platform::Dock::Top);
    Panel1.SetHeight(49);
    Label1.SetBounds(8, 4, 200, 16);
    CBmitatark.SetBounds(4, 21, 300, 24);
    CBmitatark.SetDropDownCount(16);
    Label2.SetBounds(312, 4, 200, 16);
    CBmitkatilat.SetBounds(308, 21, 300, 24);

    Panel3.SetAlign(platform::Dock::Left);
    Panel3.SetWidth(52);
    int top = 6;
    // Five buttons stacked 32 pixels apart, at tops 6, 38, 70, 102 and 134.
    for (platform::SpeedButton* b : {&SBTNkwh, &SBTNmk, &SBkktulos, &SpeedButton2, &SpeedButton1}) {
        b->SetBounds(4, top, 44, 28);
        top += 32;
    }
    // Group 1 makes kWh and money exclusive. The monthly and chart buttons are single toggles that
    // may both be up, and both start down.
    SBTNkwh.SetGroupIndex(1);
    SBTNmk.SetGroupIndex(1);
    SBTNkwh.SetDown(true);
    SBkktulos.SetGroupIndex(2);
    SBkktulos.SetAllowAllUp(true);
    SBkktulos.SetDown(true);
    SpeedButton2.SetGroupIndex(3);
    SpeedButton2.SetAllowAllUp(true);
    SpeedButton2.SetDown(true);
    SpeedButton1.SetHint("Tulosta laskelmat");

    Panel2.SetAlign(platform::Dock::Client);
    PageControl1.SetAlign(platform::Dock::Client);
    Panel5.SetAlign(platform::Dock::Client);
    Panel6.SetAlign(platform::Dock::Bottom);
    Panel6.SetHeight(300);
    ChartBox.SetAlign(platform::Dock::Client);
    Splitter1.SetAlign(platform::Dock::Bottom);
    Splitter1.SetColor(0x000080);
    Splitter1.SetHeight(4);
    RichEdit1.SetAlign(platform::Dock::Client);
    RichEdit1.SetReadOnly(true);
    RichEdit1.SetWordWrap(false);
    RichEdit1.Document()->setUndoRedoEnabled(false);  // a read-only text: no undo to keep
    for (platform::RichEdit* e : {&REtulos1, &REtulos2, &REtulos3}) e->SetBounds(0, 0, 200, 100);

    // The chart: a pie and a second bar series that stay inactive, and the bar series of the
    // twelve months, January at the top.
    Chart1.title.align = platform::TextAlign::Left;
    Chart1.title.font.bold = true;
    Chart1.title.font.size = 9;
    Chart1.legendAtTop = true;
    Chart1.bottomAxis.valueFormat = "# ##0.###";
    Chart1.leftAxis.inverted = true;
    // DrawChart addresses the bar series as series 1, so the order of these three AddSeries calls
    // must stay.
    Chart1.AddSeries(platform::SeriesKind::Pie).active = false;
    platform::ChartSeries& bars = Chart1.AddSeries(platform::SeriesKind::HorizBar);
    bars.color = platform::colors::kSilver;
    bars.barWidthPercent = 95;
    bars.marks.visible = true;
    Chart1.AddSeries(platform::SeriesKind::HorizBar).active = false;
    // The chart is drawn only on paint. DrawChart only fills its data and invalidates the box.
    ChartBox.OnPaint = [this](platform::PaintSurface& s) { PaintChart(s); };

    SBTNkwh.OnClick = [this] { SBTNkwhClick(); };
    SBTNmk.OnClick = [this] { SBTNmkClick(); };
    SBkktulos.OnClick = [this] { SBkktulosClick(); };
    SpeedButton2.OnClick = [this] { SpeedButton2Click(); };
    SpeedButton1.OnClick = [this] { Tulostalaskelmat1Click(); };
    Tulostalaskelmat1.OnClick = [this] { Tulostalaskelmat1Click(); };
    Leikkaatekstitulosleikepydlle1.OnClick = [this] { Leikkaatekstitulosleikepydlle1Click(); };
    Leikkaakuvaleikepydlle1.OnClick = [this] { Leikkaakuvaleikepydlle1Click(); };
    CBmitatark.OnChange = [this] { CBmitatarkChange(); };
    CBmitkatilat.OnChange = [this] { CBmitkatilatChange(); };
    Panel1.OnResize = [this] { Panel1Resize(); };
    OnShow = [this] { FormShow(); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };
}

TEnerKulForm::~TEnerKulForm() { *alive_ = false; }

// Without a container the window keeps the captions set in the constructor.
void TEnerKulForm::ApplyTexts() {
    if (container == nullptr) return;
    const KieliSanasto& s = container->vocabulary;
    SetCaption(s.Text(211, 1));
    jotain1.SetCaption(s.Text(123, 1));
    Tulostalaskelmat1.SetCaption(s.Text(123, 2));
    Leikkaatekstitulosleikepydlle1.SetCaption(s.Text(123, 3));
    Leikkaakuvaleikepydlle1.SetCaption(s.Text(123, 4));
    Label1.SetCaption(s.Text(211, 2));
    Label2.SetCaption(s.Text(211, 3));
    TabSheet1.SetCaption(s.Text(211, 4));
    TabSheet2.SetCaption(s.Text(211, 5));
    SBTNkwh.SetHint(s.Text(212, 1));
    SBTNmk.SetHint(s.Text(212, 3));
}

void TEnerKulForm::FormShow() {
    ApplyTexts();
    RichEdit1.Clear();
    // This first line stays as the whole text when the chosen view writes nothing; any table
    // written with a new text clears it.
    if (container != nullptr) AddLine(RichEdit1, container->vocabulary.Text2(kFirstText, 1));

    CBmitatark.Items().Clear();
    // Zeroed so that entries beyond the vocabulary's count read as code 0 and as not hidden.
    viewCodes.fill(0);
    viewHidden.fill(0);
    if (container != nullptr) {
        const KieliSanasto& s = container->vocabulary;
        // The window holds at most kMaxViews views; names beyond them are not offered.
        const int n = std::min(s.LineCount2(kViewNames), kMaxViews);
        // The hidden section may have fewer lines than the names; a view without a line counts as
        // shown.
        const int hiddenLines = s.LineCount2(kViewHidden);
        for (int i = 1; i <= n; ++i) {
            CBmitatark.Items().Add(s.Text2(kViewNames, i));
            viewCodes[i - 1] = static_cast<int>(platform::ParseLeadingInt(s.Text2(kViewCodes, i)));
            viewHidden[i - 1] = hiddenLines >= i ? static_cast<int>(platform::ParseLeadingInt(s.Text2(kViewHidden, i))) : 0;
        }
    }
    // The default view is the third entry when there are at least three, otherwise the first.
    // viewCode is set directly here rather than through the change handler.
    if (CBmitatark.Items().Count() > 2) {
        CBmitatark.SetItemIndex(2);
        viewCode = viewCodes[2];
    } else if (CBmitatark.Items().Count() > 0) {
        CBmitatark.SetItemIndex(0);
        viewCode = viewCodes[0];
    }
    FillSpaceCombo();
    RefreshResults();
    // Only the first page keeps a visible tab; the other pages can be reached only from code.
    for (int p = 1; p < PageControl1.PageCount(); ++p) PageControl1.Page(p)->SetTabVisible(false);
    PageControl1.SetActivePageIndex(0);
}

void TEnerKulForm::FormClose(platform::CloseAction& action) {
    // Unless closing is 1, closing the window only minimises it, so the window and its state
    // remain for the next showing.
    action = closing == 1 ? platform::CloseAction::Free : platform::CloseAction::Minimize;
}

// Entry 0 is the text for all spaces and entry i is the i-th heated space, so the combo index
// equals spaceIndex. With three heated spaces a remembered index of 2 is kept, while 5 falls back
// to 1.
void TEnerKulForm::FillSpaceCombo() {
    const int remembered = CBmitkatilat.ItemIndex();
    CBmitkatilat.Items().Clear();
    int n = 0;
    if (container != nullptr) {
        n = container->spaces.CountOfKind(tila::kHeated);
        CBmitkatilat.Items().Add(container->vocabulary.Text2(kSpaceTexts, 1));
        for (int i = 0; i < n; ++i) CBmitkatilat.Items().Add(TextOf(container->spaces, i, 0));
    }
    // One heated space is shown as itself; a chosen space that no longer exists falls back to the
    // first space. Without heated spaces only the entry of all spaces remains.
    if (n == 0) {
        // Without a container the combo is empty and gets no selection, but spaceIndex still reads
        // as all spaces.
        CBmitkatilat.SetItemIndex(CBmitkatilat.Items().Count() > 0 ? 0 : -1);
        spaceIndex = 0;
    } else if (n == 1 || remembered < 0 || remembered > n) {
        CBmitkatilat.SetItemIndex(1);
        spaceIndex = 1;
    } else {
        CBmitkatilat.SetItemIndex(remembered);
        spaceIndex = remembered;
    }
    CBmitkatilat.SetEnabled(n > 1);
}

// A null argument keeps the current container or engine. c is a local copy, so a hidden view can
// blank out this rewrite without changing the chosen view.
void TEnerKulForm::RefreshResults(KaikkiData* newContainer, TEnergiaLaskenta* newEngine) {
    if (newContainer != nullptr) container = newContainer;
    if (newEngine != nullptr) engine = newEngine;
    if (container == nullptr) return;

    int c = viewCode;
    const int m = container->spaces.CountOfKind(tila::kHeated);
    const KieliSanasto& s = container->vocabulary;

    // The whole rewrite is one edit: the text is laid out once at its end, not after every line.
    QTextCursor batch(RichEdit1.Document());
    batch.beginEditBlock();
    FillSpaceCombo();
    // In calculation model 0 a view flagged hidden gets the default chart and an explanatory text.
    // c is set to 0 so no branch below writes and no names are made bold.
    if (ChosenViewWithoutResult()) {
        DrawChart(kChartCode);
        c = 0;
        ClearText(kResultTabs);
        for (int i = 1; i <= s.LineCount2(kStudyOnlyText); ++i) AddLine(RichEdit1, Tabbed(s.Text2(kStudyOnlyText, i)));
    }
    // Hidden while it is rewritten and shown again only after the edit block ends.
    RichEdit1.SetVisible(false);

    // Codes 100 to 1000 are single tables. Indoor temperature for all spaces in model 1 with two
    // or more heated spaces becomes one table per space. spaceIndex is moved to each space so that
    // the row and the space line follow it, and it is restored afterwards. Only the first table
    // clears the text.
    if (c >= 100 && c <= 1000) {
        if (spaceIndex == 0 && c == kIndoorTemperature && m >= 2 && container->calculationModel == 1) {
            DrawChart(kChartCode);
            const int kept = spaceIndex;
            for (int i = 1; i <= m; ++i) {
                spaceIndex = i;
                WriteResultText(kIndoorTemperature, 0, i == 1 ? 1 : 0, 1);
            }
            spaceIndex = kept;
        } else {
            DrawChart(c);
            WriteResultText(c, 1, 1, 1);
        }
    }
    // Codes above 1000 are the special reports; their chart falls back to the default chart code.
    if (c > 1000) {
        DrawChart(kChartCode);
        WriteResultText(c, 1, 1, 1);
    }
    // Composed reports. Code 11 writes the summary codes and 13 the detailed codes; 12 writes
    // both, with a heading between them. Every part is appended with newText 0 after the single
    // ClearText here, and without totals, except the default chart code in the summary.
    if (c == 11 || c == 12 || c == 13) {
        DrawChart(kChartCode);
        ClearText(kResultTabs);
        AddLine(RichEdit1, " ");
        AddLine(RichEdit1, Tabbed(CBmitatark.Text()));
        AddLine(RichEdit1, Tabbed(CBmitkatilat.Text()));
        if (c == 12 || c == 13) {
            for (int code : {kChartCode, 744, 1053}) WriteResultText(code, 0, 0, 0);
            // A chosen space, or a building with fewer than two heated spaces, gets one
            // temperature table; otherwise each heated space gets its own table with its name
            // line.
            if (spaceIndex != 0 || m < 2) {
                WriteResultText(kIndoorTemperature, 0, 0, 0);
            } else {
                const int kept = spaceIndex;
                for (int i = 1; i <= m; ++i) {
                    spaceIndex = i;
                    WriteResultText(kIndoorTemperature, 0, 0, 1);
                }
                spaceIndex = kept;
            }
            WriteResultText(1052, 0, 0, 0);
            WriteResultText(1054, 0, 0, 0);
            if (c == 12) {
                AddLine(RichEdit1, " ");
                AddLine(RichEdit1, "\tYHTEENVETO");
            }
        }
        if (c == 11 || c == 12) {
            WriteResultText(100, 0, 0, 0);
            // These rows are read from the kWh store whatever the unit, so whether they appear
            // does not change when the unit is switched.
            double row[tulos::kValues];
            for (int code : {193, 194, 197}) {
                container->resultsKwh.GetRow(code, spaceIndex, row);
                if (row[tulos::kYear] > 0.0) WriteResultText(code, 0, 0, 0);
            }
            for (int code : {200, 700, 600, 710, 716, 725, 731, 732, 733, 728}) WriteResultText(code, 0, 0, 0);
            WriteResultText(kChartCode, 1, 0, 0);
        }
    }
    // Bolding is done only when a view wrote a text of more than ten characters.
    if (c > 0 && RichEdit1.Text().size() > 10) BoldViewNames();
    batch.endEditBlock();
    RichEdit1.SetVisible(true);
    RichEdit1.SetSelStart(0);
    ChartBox.Invalidate();
}

// v is 1-based, so an empty selection (-1) gives 0 and false. Only calculation model 0 hides
// views.
bool TEnerKulForm::ChosenViewWithoutResult() const {
    const int v = CBmitatark.ItemIndex() + 1;
    return container != nullptr && container->calculationModel == 0 && v > 0 && v <= kMaxViews && viewHidden[v - 1] == 1;
}

// Searches the plain text for every view name and part name and makes their first two occurrences
// bold, the heading and the explanation under it.
void TEnerKulForm::BoldViewNames() {
    const std::string text = RichEdit1.Text();
    const int length = static_cast<int>(text.size());
    const KieliSanasto& s = container->vocabulary;
    std::vector<std::string> names;
    for (int i = 1; i <= std::min(s.LineCount2(kViewNames), kMaxViews); ++i)
        names.push_back(s.Text2(kViewNames, i));
    for (int i = 1; i <= s.LineCount2(kPartNames); ++i) names.push_back(s.Text2(kPartNames, i));
    for (const std::string& name : names) {
        if (name.empty()) continue;
        // The name in the title and its first use after it.
        std::size_t at = text.find(name);
        for (int k = 0; k < 2 && at != std::string::npos; ++k) {
            RichEdit1.SetSelStart(static_cast<int>(at));
            RichEdit1.SetSelLength(static_cast<int>(name.size()));
            RichEdit1.SetSelBold(true);
            // The next search starts after the end of the found name, and stops once that end
            // reaches the end of the text.
            at = static_cast<int>(at + name.size()) < length ? text.find(name, at + name.size()) : std::string::npos;
        }
    }
    RichEdit1.SetSelStart(0);
}

// Always appends at the end of the document, with its own weight and colour, and ends the text
// with a line break. For example, an empty document gets "x\n", and a document whose last block
// holds "abc" gets "\nx\n".
void TEnerKulForm::AddLine(platform::RichEdit& edit, const std::string& text, bool bold, platform::Rgb color) {
    QTextDocument* doc = edit.Document();
    QTextCursor cursor(doc);
    cursor.movePosition(QTextCursor::End);
    QTextCharFormat format;
    format.setFontWeight(bold ? QFont::Bold : QFont::Normal);
    format.setForeground(QColor(QRgb(color)));
    // A paragraph of its own, also after text that did not end in a line break.
    const bool open = !doc->isEmpty() && !doc->lastBlock().text().isEmpty();
    // Lines longer than the text buffer of a line are cut, as every line of the results is.
    const std::string line = text.size() > 255 ? text.substr(0, 255) : text;
    cursor.insertText((open ? QStringLiteral("\n") : QString()) + platform::ToQt(line) + QStringLiteral("\n"), format);
}

// Besides emptying the text, it resets the character format and sets the tab stops for the table
// that follows.
void TEnerKulForm::ClearText(const std::vector<double>& tabs) {
    // Emptied through a cursor, so that a rewrite stays one edit of the document.
    QTextCursor cursor(RichEdit1.Document());
    cursor.select(QTextCursor::Document);
    cursor.removeSelectedText();
    cursor.setCharFormat(QTextCharFormat());
    RichEdit1.SetTabStops(tabs);
}

// Each column after the second is as wide as the wider of the even 70-point spacing and the widest
// cell plus kColumnGap. If that comes to 85, the stops become 20, 90, 175, 260 and so on, up to
// the same count of eight.
std::vector<double> TEnerKulForm::ResultTabsFor(const std::vector<std::string>& values) const {
    const QFontMetricsF metrics(RichEdit1.Document()->defaultFont());
    double widest = 0.0;  // points, at the fixed 96 dpi of the tab stops
    for (const std::string& v : values) widest = std::max(widest, metrics.horizontalAdvance(platform::ToQt(v)) * 72.0 / 96.0);
    const double column = std::max(kResultTabs[2] - kResultTabs[1], widest + kColumnGap);
    std::vector<double> tabs{kResultTabs[0], kResultTabs[1]};
    while (tabs.size() < kResultTabs.size()) tabs.push_back(tabs.back() + column);
    return tabs;
}

void TEnerKulForm::AddHeadingLine(platform::RichEdit& edit, int level) {
    AddLine(edit, Tabbed(container->vocabulary.Text2(121, level + 1)), false, kBlue);
}

// The rows of codes 1053 and 1054 are printed in W by their writers, so they are always read from
// the kWh store; other codes follow the unit switch.
const TulosVektori& TEnerKulForm::Store(int code) const {
    if (code == 1053 || code == 1054) return container->resultsKwh;
    return unit == 1 ? container->resultsEuro : container->resultsKwh;
}

// Returns a 1-based view number. A code that no view lists falls back to view 1, so its chart
// title shows the first view's name.
int TEnerKulForm::ViewIndexOf(int code) const {
    const int n = std::min(CBmitatark.Items().Count(), kMaxViews);
    for (int i = 0; i < n; ++i)
        if (viewCodes[i] == code) return i + 1;
    return 1;
}

std::string TEnerKulForm::ViewName(int v) const { return CBmitatark.Items().Get(v - 1); }

// Views are searched before the part codes. An unknown code gets the first view's name and
// explanation.
std::pair<std::string, std::string> TEnerKulForm::HeadingOf(int code) const {
    const KieliSanasto& s = container->vocabulary;
    const int views = std::min(CBmitatark.Items().Count(), kMaxViews);
    for (int i = 0; i < views; ++i)
        if (viewCodes[i] == code) return {ViewName(i + 1), s.Text2(kViewExplanations, i + 1)};
    for (int i = 1; i <= s.LineCount2(kPartCodes); ++i)
        if (platform::ParseLeadingInt(s.Text2(kPartCodes, i)) == code)
            return {s.Text2(kPartNames, i), s.Text2(kPartExplanations, i)};
    return {ViewName(1), s.Text2(kViewExplanations, 1)};
}

std::string TEnerKulForm::SpaceComboText() const { return CBmitkatilat.Text(); }

// Returns the gross area of the chosen heated space, or the sum over all heated spaces for index 0
// or an index out of range.
double TEnerKulForm::FloorArea() const {
    const int n = container->spaces.CountOfKind(tila::kHeated);
    if (spaceIndex >= 1 && spaceIndex <= n) return container->spaces.GetDouble(spaceIndex - 1, tila::kGrossArea);
    return container->spaces.SumOfKind(tila::kHeated, tila::kGrossArea);
}

// A row with its own decimals is shown as a bare number; otherwise the number gets the unit's
// decimals and the unit text. For example, 1234.5 with own decimals 1 gives one decimal and no
// unit, and with 0 in kWh mode it gives no decimals followed by the kWh text.
std::string TEnerKulForm::Value(double value, double ownDecimals) const {
    if (value == tulos::kNoTotal) return "\t--";
    const int own = OwnDecimals(ownDecimals);
    if (own > 0) return "\t" + platform::FormatReadable(value, own);
    return "\t" + platform::FormatReadable(value, unit == 1 ? 2 : 0) + " " + unitTexts[unit == 1 ? 1 : 0];
}

// totals 1 adds the year's sum and the per-area line, newText 1 clears the document first, and
// spaceLine 1 adds the space's name under the heading. Indoor temperature is always written month
// by month.
void TEnerKulForm::WriteResultText(int code, int totals, int newText, int spaceLine) {
    if (container == nullptr) return;
    const KieliSanasto& s = container->vocabulary;
    const int isMonthly = code == kIndoorTemperature ? 1 : monthly;
    const auto [heading, explanation] = HeadingOf(code);
    const double area = FloorArea();
    const std::string& unitText = unitTexts[unit == 1 ? 1 : 0];
    const int unitDecimals = unit == 1 ? 2 : 0;

    // Tables name the combo entry at spaceIndex, because the per-space loops in RefreshResults
    // move spaceIndex without changing the combo. The special reports always name the combo's own
    // text.
    const auto header = [&](const std::vector<double>& tabs, bool comboTextOnly) {
        if (newText == 1) ClearText(tabs);
        if (isMonthly) AddLine(RichEdit1, " ");
        else AddHeadingLine(RichEdit1, 1);
        AddLine(RichEdit1, Tabbed(heading));
        if (spaceLine == 1) {
            const int entries = CBmitkatilat.Items().Count();
            const bool inRange = !comboTextOnly && spaceIndex >= 0 && spaceIndex < entries;
            AddLine(RichEdit1, Tabbed(inRange ? CBmitkatilat.Items().Get(spaceIndex) : SpaceComboText()));
        }
    };

    // A value table: the code's own row and the columns beside it, read from the store for the
    // current space.
    if (code >= 100 && code <= 999) {
        double row[tulos::kValues];
        Store(code).GetRow(code, spaceIndex, row);
        // The columns shown side by side: the codes listed under code + 1000, at most six.
        std::vector<std::array<double, tulos::kValues>> columns;
        // The column codes are listed in the vocabulary section code + 1000, so code 200 reads
        // them from section 1200.
        const int listed = std::min(s.LineCount2(code + 1000), kMaxColumns);
        for (int i = 1; i <= listed; ++i) {
            std::array<double, tulos::kValues> col{};
            Store(code).GetRow(static_cast<int>(platform::ParseLeadingInt(s.Text2(code + 1000, i))), spaceIndex, col.data());
            columns.push_back(col);
        }
        // Without listed codes, the code's own row is the only column.
        if (columns.empty()) {
            std::array<double, tulos::kValues> col{};
            std::copy_n(row, tulos::kValues, col.begin());
            columns.push_back(col);
        }
        // Every value the table may show, for the width of its columns.
        std::vector<std::string> cells{platform::FormatReadable(row[tulos::kYear], unitDecimals) + " " + unitText};
        for (const auto& col : columns)
            for (int j = tulos::kYear; j <= 12; ++j) cells.push_back(Value(col[j], col[tulos::kDecimals]).substr(1));
        std::vector<double> tabs = ResultTabsFor(cells);
        // A table added to a composed report widens the columns of the text before it when it
        // needs more room: the stops are the document's.
        if (newText != 1 && RichEdit1.TabStops().size() == tabs.size()) {
            const std::vector<double> before = RichEdit1.TabStops();
            for (std::size_t i = 0; i < tabs.size(); ++i) tabs[i] = std::max(tabs[i], before[i]);
            if (tabs != before) RichEdit1.SetTabStops(tabs);
        }
        header(tabs, false);
        // Month mode writes a column heading line and then twelve rows, each with one value per
        // column.
        if (isMonthly) {
            AddHeadingLine(RichEdit1, 1);
            AddLine(RichEdit1, Tabbed(s.Text2(kSpaceTexts, 2)) + Tabbed(explanation));
            for (int j = 1; j <= 12; ++j) {
                std::string line = Tabbed(s.Text2(kMonthNames, j));
                for (const auto& col : columns) line += Value(col[j], col[tulos::kDecimals]);
                AddLine(RichEdit1, line);
            }
        } else {
            AddLine(RichEdit1, Tabbed(explanation));
        }
        // The year line is skipped for a negative year value and for temperatures. A column
        // without a positive year value shows "--".
        if (row[tulos::kYear] >= 0.0 && code != kIndoorTemperature) {
            std::string line = " ";
            if (isMonthly) {
                AddHeadingLine(RichEdit1, 1);
                line = " " + Tabbed(s.Text2(kMonthNames, kYearLabel));
            }
            for (const auto& col : columns) line += col[tulos::kYear] > 0.0 ? Value(col[tulos::kYear], col[tulos::kDecimals]) : "\t--";
            AddLine(RichEdit1, line);
        }
        // Temperatures have no year's sum: a total in energy units under them would be no result.
        const bool sums = totals == 1 && isMonthly && code != kIndoorTemperature;
        if (sums) {
            AddLine(RichEdit1, " ");
            AddLine(RichEdit1, Tabbed(s.Text2(kMonthNames, kYearLabel)) + "\t" +
                                   platform::FormatReadable(row[tulos::kYear], unitDecimals) + " " + unitText);
        }
        // kWh per area is rounded up to whole units: 12345 kWh over 100 m2 gives 123.45, which is
        // shown as 124. Money keeps two decimals.
        if (area > 0.0 && sums) {
            const double perArea = row[tulos::kYear] / area;
            std::string line = Tabbed(s.Text2(kAreaLabelSection, kAreaLabelLine));
            if (unit == 1)
                line += "\t" + platform::FormatReadable(perArea, 2) + " " + unitText + "/brm2";
            else
                line += "\t" + platform::FormatReadable(std::ceil(perArea), 0) + " " + unitText + "/brm2";
            AddLine(RichEdit1, line);
        }
        return;
    }

    // Codes outside the table range have no row of their own here; 1051 to 1054 have writers, and
    // any other code leaves only the header.
    header(code == 1051 ? kInputTabs : kResultTabs, true);
    if (isMonthly) AddHeadingLine(RichEdit1, 1);
    switch (code) {
        case 1051: WriteInputReport(RichEdit1); break;
        case 1052: WriteFans(); break;
        case 1053: WriteDesignPowers(); break;
        case 1054: WriteCoolingPower(); break;
        default: break;
    }
}

namespace {
// The specific fan power and how it stands against the limit of the system type.
std::string SfpText(double power, double flow, bool limit25, bool limit10) {
    const double sfp = power / flow;
    std::string text = "\tSFP=" + platform::FormatReadable(sfp, 3) + " kW/(m3/s)";
    if (limit25) text += sfp > 2.5 ? " > 2.5 kW/(m3/s)!" : " < 2.5 kW/(m3/s)";
    else if (limit10) text += sfp > 1.0 ? " > 1.0 kW/(m3/s)!" : " < 1.0 kW/(m3/s)";
    return text;
}

// Cuts or pads the name to exactly width characters, so "Tuloilma" becomes 8 letters followed by
// 17 spaces for width 25.
std::string Padded(const std::string& name, std::size_t width) {
    std::string text = name.substr(0, std::min(name.size(), width));
    text.resize(width, ' ');
    return text;
}
}  // namespace

// Lists the mechanical rows of the ventilation data, for the chosen space only when one is chosen.
// Flows in m3/h are divided by 3600, so 1800 becomes 0.5 m3/s, and powers are divided by 1000 to
// give kW.
void TEnerKulForm::WriteFans() {
    const IvVektori& iv = container->ventilation;
    int supplyExhaust = 0, exhaustOnly = 0;
    double flows = 0.0, powers = 0.0;
    for (int r = 0; r < iv.RowCount(); ++r) {
        if (iv.GetInt(r, iv::kKind) != iv::kMechanical) continue;
        // The row's space number starts at 0 and spaceIndex at 1, hence the +1.
        if (spaceIndex != 0 && iv.GetInt(r, iv::kSpace) + 1 != spaceIndex) continue;
        const int type = iv.GetInt(r, iv::kSystemType);
        const double flow = iv.GetDouble(r, iv::kAirFlow) / 3600.0;
        const double power = iv.GetDouble(r, 2) / 1000.0;
        std::string line = "\t" + Padded(TextOf(iv, r, 0), 25) + "\t" + platform::FormatReadable(flow, 3) +
                           " m3/s\t" + platform::FormatReadable(power, 3) + " kW";
        if (flow > 0.0) line += SfpText(power, flow, type <= 0, type == 1);
        AddLine(RichEdit1, line);
        if (type <= 0) ++supplyExhaust;
        else if (type == 1) ++exhaustOnly;
        flows += flow;
        powers += power;
    }
    if (monthly) AddHeadingLine(RichEdit1, 1);
    std::string total = "\tYhteensä                 \t" + platform::FormatReadable(flows, 3) + " m3/s\t" +
                        platform::FormatReadable(powers, 3) + " kW";
    // The total is compared with 2.5 when any supply-exhaust system is counted, and with 1.0 only
    // when every counted system is exhaust-only.
    if (flows > 0.0) total += SfpText(powers, flows, supplyExhaust > 0, supplyExhaust == 0 && exhaustOnly > 0);
    AddLine(RichEdit1, total);
}

// The sums in parentheses are printed from the stored values and not recomputed here, so they show
// how the stored total was formed.
void TEnerKulForm::WriteDesignPowers() {
    double p[tulos::kValues];
    container->resultsKwh.GetRow(kDesignPowers, spaceIndex, p);
    const auto w = [](double x) { return platform::FormatReadable(x, 0); };
    AddLine(RichEdit1, "\tJohtumislämmitysteho:   \t" + w(p[1]) + " W");
    AddLine(RichEdit1, "\tVuotoilman lämm. teho:  \t" + w(p[2]) + " W");
    AddLine(RichEdit1, "\tIlmanvaihdon lämm. teho:\t" + w(p[3]) + " W");
    AddLine(RichEdit1, "\tJälkilämmityspatterin tehontarve:\t" + w(p[4]) + " W");
    AddLine(RichEdit1, "\tHuonelämmityksen tehontarve:\t" + w(p[5]) + " W\t(=" + w(p[1]) + " + " + w(p[2]) + " + " +
                           w(p[3]) + " - " + w(p[4]) + ")");
    AddLine(RichEdit1, "\tKäyttöveden lämmitystehon tarve:\t" + w(p[6]) + " W");
    if (monthly) AddHeadingLine(RichEdit1, 1);
    AddLine(RichEdit1, "\tKokonaistehon tarve:\t" + w(p[0]) + " W\t(=" + w(p[5]) + "/" +
                           platform::FormatReadable(p[9], 2) + " + " + w(p[4]) + "/" +
                           platform::FormatReadable(p[10], 2) + " + " + w(p[6]) + "/" +
                           platform::FormatReadable(p[11], 2) + ")");
    AddLine(RichEdit1, "\tHuom!\tMyös lattioiden johtumislämmitysteho on laskettu mitoittavan ulkolämpötilan mukaan");
    AddLine(RichEdit1, "\tHuom!\tJos käyttövesi lämmitetään varaajassa, on latausteho pienempi kuin mitoitusvirtaaman lämmitysteho");
}

// Month mode lists the twelve monthly powers before the maximum. The factor printed is parameter
// 252.
void TEnerKulForm::WriteCoolingPower() {
    double p[tulos::kValues];
    container->resultsKwh.GetRow(kCoolingPowers, spaceIndex, p);
    const KieliSanasto& s = container->vocabulary;
    if (monthly) {
        for (int j = 1; j <= 12; ++j)
            AddLine(RichEdit1,
                    Tabbed(s.Text2(kMonthNames, j)) + "\t" + platform::FormatReadable(p[j], 0) + " W");
        AddHeadingLine(RichEdit1, 1);
    }
    AddLine(RichEdit1, "\tMaksimiarvo:\t" + platform::FormatReadable(p[0], 0) + " W");
    AddLine(RichEdit1, "\tJäähdytysteho on laskettu kertomalla kuukauden keskimääräinen jäähdytysteho");
    AddLine(RichEdit1, "\tkertoimella " + platform::FormatReadable(container->parameters.GetDouble(252), 2) +
                           " (maksimiarvon ja keskiarvon suhde)");
    AddLine(RichEdit1, "\tHuom! Tätä tulosta ei tule käyttää jäähdytyslaitteiston mitoitukseen");
}

// Clears every series and activates only the bar series, which gets the twelve monthly values of
// the code's row for the current space. Indoor temperature gets two decimals and its own axis
// title in unitTexts[2].
void TEnerKulForm::DrawChart(int code) {
    if (container == nullptr) return;
    const KieliSanasto& s = container->vocabulary;
    const int v = ViewIndexOf(code);
    double row[tulos::kValues];
    Store(code).GetRow(code, spaceIndex, row);
    const std::string& unitText = unitTexts[unit == 1 ? 1 : 0];
    for (int i = 0; i < Chart1.SeriesCount(); ++i) {
        platform::ChartSeries* series = Chart1.Series(i);
        series->Clear();
        series->valueFormat = code == kIndoorTemperature ? "0.00" : "0 " + unitText;
        series->active = i == 1;
    }
    platform::ChartSeries& bars = *Chart1.Series(1);
    bars.title = ViewName(v);
    bars.showInLegend = false;
    bars.marks.visible = true;
    Chart1.title.lines = {ViewName(v), SpaceComboText()};
    Chart1.leftAxis.title = "Kuukausi";
    Chart1.bottomAxis.title = code == kIndoorTemperature ? unitTexts[2] : unitText;
    bool allZero = true;
    for (int j = 1; j <= 12; ++j) {
        bars.Add(row[j], s.Text2(kMonthNames, j));
        allZero = allZero && row[j] == 0.0;
    }
    // Months without a value have no range of their own: the axis then starts at zero instead of
    // reaching below it.
    Chart1.bottomAxis.automatic = !allZero;
    // The fixed range of 0 to 1 applies when automatic scaling is off, that is, for an all-zero
    // chart.
    Chart1.bottomAxis.minimum = 0.0;
    Chart1.bottomAxis.maximum = 1.0;
    ChartBox.Invalidate();
}

// Draws the chart over the whole paint surface; without a painter nothing is drawn.
void TEnerKulForm::PaintChart(platform::PaintSurface& surface) {
    if (surface.painter == nullptr) return;
    platform::PainterCanvas canvas(*surface.painter);
    Chart1.Draw(canvas, {0, 0, surface.width, surface.height});
}

// Both the tables and the chart read the store chosen by unit, so the whole text is rewritten.
void TEnerKulForm::SBTNkwhClick() {
    unit = 0;
    RefreshResults();
}

void TEnerKulForm::SBTNmkClick() {
    unit = 1;
    RefreshResults();
}

// An entry with the same code as the current view causes no rewrite.
void TEnerKulForm::CBmitatarkChange() {
    const int i = CBmitatark.ItemIndex();
    if (i < 0 || i >= kMaxViews) return;
    if (viewCodes[i] != viewCode) {
        viewCode = viewCodes[i];
        RefreshResults();
    }
}

// Selects the first entry with the code as a user would, and returns false when no view lists the
// code.
bool TEnerKulForm::ChooseView(int code) {
    const int n = std::min(CBmitatark.Items().Count(), kMaxViews);
    for (int i = 0; i < n; ++i)
        if (viewCodes[static_cast<std::size_t>(i)] == code) {
            CBmitatark.UserSelect(i);
            return true;
        }
    return false;
}

// The combo index is the spaceIndex, by the layout that FillSpaceCombo builds.
void TEnerKulForm::CBmitkatilatChange() {
    const int i = CBmitkatilat.ItemIndex();
    if (i != spaceIndex) {
        spaceIndex = i;
        RefreshResults();
    }
}

// The two combos share the width equally: a panel 412 wide gives each 200, with the second
// starting at 208. Widths of 40 or less are ignored.
void TEnerKulForm::Panel1Resize() {
    if (Panel1.Width() <= 40) return;
    const int w = static_cast<int>((Panel1.Width() - 12) * 0.5);
    CBmitatark.SetLeft(4);
    CBmitatark.SetWidth(w);
    CBmitkatilat.SetLeft(w + 8);
    CBmitkatilat.SetWidth(w);
    Label1.SetLeft(8);
    Label2.SetLeft(w + 12);
}

// Switches between month tables and year-only tables and rewrites the text.
void TEnerKulForm::SBkktulosClick() {
    monthly = monthly ? 0 : 1;
    RefreshResults();
}

// Only hides or shows the chart panel and its splitter; the text is not rewritten.
void TEnerKulForm::SpeedButton2Click() {
    chartShown = chartShown ? 0 : 1;
    Panel6.SetVisible(chartShown == 1);
    Splitter1.SetVisible(chartShown == 1);
}

// The clipboard gets both an RTF copy of the formatting and the plain text.
void TEnerKulForm::Leikkaatekstitulosleikepydlle1Click() {
    const platform::RichDocument rich = platform::FromQTextDocument(*RichEdit1.Document());
    platform::Services().Clipboard().SetRichText(platform::WriteRtf(rich), RichEdit1.Text());
    RichEdit1.SetSelStart(0);
}

// The chart is drawn at the fixed kChartWidth by kChartHeight size, independent of the window. The
// raster is converted to ARGB32 and copied row by row into the clipboard image, and the SVG form
// is placed alongside it.
void TEnerKulForm::Leikkaakuvaleikepydlle1Click() {
    const platform::ClipboardPicture picture = platform::MakeClipboardPicture(
        kChartWidth, kChartHeight, [this](platform::Canvas& c) { Chart1.Draw(c, {0, 0, kChartWidth, kChartHeight}); });
    platform::ClipImage image;
    const QImage argb = picture.image.convertToFormat(QImage::Format_ARGB32);
    image.width = argb.width();
    image.height = argb.height();
    image.argb.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    for (int y = 0; y < image.height; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(argb.constScanLine(y));
        std::copy_n(line, image.width, image.argb.begin() + static_cast<std::ptrdiff_t>(y) * image.width);
    }
    platform::Services().Clipboard().SetPicture(image, std::string(picture.svg.constData(), static_cast<std::size_t>(picture.svg.size())));
}
