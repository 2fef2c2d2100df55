#include "vaskila/ui/TQuickReport1.h"

#include "platform/core/Numbers.h"
#include "platform/graphics/RecordingCanvas.h"
#include "platform/report/PageSink.h"
#include "vaskila/model/CaseProfile.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"
#include "vaskila/ui/ResultTexts.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using platform::FormatFixed;

// Picture content of the report: the cross-section beside the temperature and humidity panels.
constexpr int kCasePicture = 101;
// The bridge table follows the layer table only while both fit the layer box.
constexpr int kMaxLayersWithBridges = 13;

const char* const kLayerColumnNames[] = {"QRMkerrosNro", "QRMkerros1", "QRMkerros2", "QRMkerros3",
                                         "QRMkerros4",   "QRMkerros5", "QRMkerros6"};
const char* const kResultColumns[] = {"GRMtulos1", "GRMtulos2", "GRMtulos3", "GRMtulos4", "GRMtulos5", "GRMtulos6"};

// The two tables' memos on the first page: top and height in pixels of the form.
constexpr int kLayerMemoTop = 384;
constexpr int kLayerMemoHeight = 252;
constexpr int kResultMemoTop = 685;
constexpr int kResultMemoHeight = 235;
// The line under a table that says where its rows continue.
constexpr int kNoteHeight = 14;
// The band of a page, in pixels of the form, and the type of the continued tables.
constexpr int kBandBottom = 995;
constexpr int kContinuedFontSize = 8;

// The height in millimetres of a line of memo text in Arial of that size, as the page draws it.
double LineMm(int points) {
    platform::RecordingCanvas measure;
    measure.SetMapMode(platform::MapMode::HiMetric);
    measure.SetFont({"Arial", points});
    return measure.TextHeight("Ag") / static_cast<double>(platform::kPageUnitsPerMm);
}

// Lines of a memo font that a height in form pixels holds (a little kept in hand for rounding).
std::size_t LinesIn(int heightPx, int points) {
    const double mm = platform::MmFromPixels(heightPx) - 0.3;
    return mm <= 0.0 ? 0 : static_cast<std::size_t>(std::floor(mm / LineMm(points)));
}

// One table's rows beyond the first page: its columns as the first page shows them, the lines to
// continue (each column's) and the header line to repeat above them.
struct Continued {
    std::vector<platform::ReportItem> columns;  // first-page memos, lines not used
    std::vector<std::vector<std::string>> lines;
    std::vector<std::string> header;
    std::string title;
    const char* note = "";  // the first page's line that says where they continue
    std::string firstRow, lastRow;
    int firstPage = 0;
};

}  // namespace

TQuickReport1::TQuickReport1() {
    report.title = "Vaskila";
    AddProjectItems();

    // Main figures at the left, the picture at the right.
    AddBox(24, 120, 677, 234);
    AddLabel("QRLabel8", 32, 126, 260, 17, "Rakenteen p\xE4\xE4tiedot").font.bold = true;
    AddMemo("QRMemo1", 32, 152, 130, 196);
    AddMemo("QRMemo2", 164, 152, 132, 196);
    AddPicture("QRImage1", 300, 128, 397, 221);

    // Layer table with its columns.
    AddBox(24, 360, 677, 294);
    AddLabel("QRLabel6", 32, 364, 360, 17, "Rakenne").font.bold = true;
    AddLabel("QRLabel14", 400, 364, 293, 17, "").alignment = platform::TextAlign::Right;
    const int layerLeft[] = {28, 53, 202, 284, 369, 478, 578};
    const int layerWidth[] = {25, 149, 82, 85, 109, 100, 100};
    // Numbers stand right-aligned in their columns, so the gap between columns stays readable.
    for (int i = 0; i < 7; ++i)
        AddMemo(kLayerColumnNames[i], layerLeft[i], kLayerMemoTop, layerWidth[i], kLayerMemoHeight).alignment =
            i >= 2 ? platform::TextAlign::Right : platform::TextAlign::Left;
    AddLabel("QRLabel12", 32, 637, 660, 14, "Kerrokset").font.size = 8;
    platform::ReportItem& layerNote = AddLabel("QRLjatkuu1", 28, kLayerMemoTop + kLayerMemoHeight - kNoteHeight, 669,
                                               kNoteHeight, "");
    layerNote.font = {"Arial", 8, true};
    layerNote.alignment = platform::TextAlign::Right;

    // Node results of the climate case.
    AddBox(24, 661, 437, 308);
    AddLabel("QRLabel9", 32, 665, 200, 17, "L\xE4mp\xF6tilat ja kosteudet").font.bold = true;
    AddLabel("QRLabel10", 200, 665, 253, 17, "Laskentatapaus").alignment = platform::TextAlign::Right;
    AddMemo("GRMtulos1", 28, kResultMemoTop, 37, kResultMemoHeight);
    for (int i = 1; i < 6; ++i)
        AddMemo(kResultColumns[i], 65 + 75 * (i - 1), kResultMemoTop, 75, kResultMemoHeight).alignment =
            platform::TextAlign::Right;
    platform::ReportItem& resultNote = AddLabel("QRLjatkuu2", 28, kResultMemoTop + kResultMemoHeight - kNoteHeight, 429,
                                                kNoteHeight, "");
    resultNote.font = {"Arial", 8, true};
    resultNote.alignment = platform::TextAlign::Right;
    AddLabel("QRLabel13", 32, 922, 421, 17, " ").font.bold = true;
    platform::ReportItem& legend = AddLabel("QRLabel11", 32, 940, 421, 27, "");
    legend.font.size = 8;
    legend.wordWrap = true;

    // Additional information.
    AddBox(468, 661, 233, 308);
    AddLabel("QRLabel7", 476, 665, 217, 17, "Lis\xE4tiedot").font.bold = true;
    AddMemo("QRMlisatiedot", 476, 685, 217, 280).wordWrap = true;
}

void TQuickReport1::ApplyTexts() {
    ApplySection(101, 13,
                 {{1, "QRLabel1"},
                  {2, "QRLabel2"},
                  {3, "QRLabel3"},
                  {4, "QRLabel4"},
                  {5, "QRLabel5"},
                  {6, "QRLabel8"},
                  {7, "QRLabel6"},
                  {8, "QRLabel12"},
                  {9, "QRLabel9"},
                  {10, "QRLabel10"},
                  {11, "QRLabel7"},
                  {12, "QRLabel11"}});
}

void TQuickReport1::Fill(KAIKKI_data* data) {
    if (!TakeData(data)) return;
    ApplyTexts();
    FillShared(121, 111, kCasePicture);
    if (!structure_) return;
    Item("QRLabel14").caption = Text2(112, structure_->insideFlag != 0 ? 1 : 2);
    FillLayerTable();
    FillResults();
    ContinueTables();
}

void TQuickReport1::ContinueTables() {
    // A report filled again starts from its first page alone.
    const platform::ReportPage first = *report.Page(0);
    report.Clear();
    report.AddPage() = first;

    // The first page holds each table in type down to the smallest readable size; what does not
    // fit then, less a line that says where the rest is, goes on after it.
    const auto split = [&](const char* const* names, int count, int memoTop, int memoHeight, const char* noteName,
                           std::size_t repeatFrom, const std::string& title) {
        Continued c;
        c.note = noteName;
        Item(noteName).caption.clear();
        std::vector<platform::ReportItem*> memos;
        for (int i = 0; i < count; ++i) {
            memos.push_back(&Item(names[i]));
            memos.back()->box = AtBandRows(memos.back()->box, memoTop, memoHeight);
        }
        const std::size_t total = memos[0]->lines.size();
        if (total <= LinesIn(memoHeight, platform::kMinShrunkFontSize)) return c;
        const std::size_t kept = std::max<std::size_t>(2, LinesIn(memoHeight - kNoteHeight, platform::kMinShrunkFontSize));
        if (kept >= total) return c;
        // The rows go on under the header of their part of the table (the bridge table has its own).
        const std::size_t header = repeatFrom > 0 && kept > repeatFrom ? repeatFrom : 0;
        for (platform::ReportItem* memo : memos) {
            c.columns.push_back(*memo);
            c.header.push_back(memo->lines[header]);
            c.lines.emplace_back(memo->lines.begin() + static_cast<long>(kept), memo->lines.end());
            memo->lines.resize(kept);
            memo->box = AtBandRows(memo->box, memoTop, memoHeight - kNoteHeight);
        }
        c.title = title;
        // The rows named by the first column: a layer's number, a node's number or side.
        for (const std::string& row : c.lines[0]) {
            if (row.find_first_not_of(' ') == std::string::npos) continue;
            if (c.firstRow.empty()) c.firstRow = row;
            c.lastRow = row;
        }
        return c;
    };
    std::size_t bridgeHeader = 0;
    const auto& names = Item("QRMkerros1").lines;
    for (std::size_t i = 1; i < names.size(); ++i)
        if (names[i] == Text2(115, 1) && i > 0 && Item("QRMkerrosNro").lines[i] == " ") bridgeHeader = i;
    Continued parts[] = {
        split(kLayerColumnNames, 7, kLayerMemoTop, kLayerMemoHeight, "QRLjatkuu1", bridgeHeader,
              Item("QRLabel6").caption),
        split(kResultColumns, 6, kResultMemoTop, kResultMemoHeight, "QRLjatkuu2", 0,
              Item("QRLabel9").caption + ", " + Item("QRLabel10").caption),
    };
    if (parts[0].lines.empty() && parts[1].lines.empty()) return;

    // Further pages: a heading, then each continued table in a box, as many rows a page as fit.
    const double lineMm = LineMm(kContinuedFontSize);
    const int linePx = static_cast<int>(std::ceil(lineMm * 96.0 / 25.4));
    int y = kBandBottom;  // no page yet
    for (Continued& part : parts) {
        std::size_t from = 0;
        const std::size_t rows = part.lines.empty() ? 0 : part.lines[0].size();
        while (from < rows) {
            // Room for the box's title, the header and at least two rows, or a new page.
            if (y + 24 + 3 * linePx + 8 > kBandBottom) {
                addingPage_ = report.PageCount();
                report.AddPage();
                platform::ReportItem& heading = AddLabel("QRLjatkoOtsikko", 24, 8, 500, 20, report.title);
                heading.font.bold = true;
                AddLabel("QRLsivu", 520, 8, 181, 20, "").alignment = platform::TextAlign::Right;
                AddLabel("QRLjatkoKohde", 24, 28, 677, 17, Item("QRLkohde").caption);
                y = 52;
            }
            if (from == 0) part.firstPage = addingPage_ + 1;
            const std::size_t fit = LinesIn(kBandBottom - 8 - (y + 24), kContinuedFontSize);
            const std::size_t take = std::min(rows - from, fit > 1 ? fit - 1 : 1);
            const int memoHeight = static_cast<int>(std::ceil((take + 1) * lineMm * 96.0 / 25.4)) + 2;
            AddBox(24, y, 677, 24 + memoHeight + 4);
            AddLabel("QRLjatkoTaulukko", 32, y + 4, 660, 17, part.title + " (jatkoa)").font.bold = true;
            for (std::size_t c = 0; c < part.columns.size(); ++c) {
                platform::ReportItem& memo = AddMemo(part.columns[c].name.c_str(), 0, 0, 0, 0);
                memo.box = AtBandRows(part.columns[c].box, y + 24, memoHeight);
                memo.alignment = part.columns[c].alignment;
                memo.font.size = kContinuedFontSize;
                memo.lines = {part.header[c]};
                memo.lines.insert(memo.lines.end(), part.lines[c].begin() + static_cast<long>(from),
                                  part.lines[c].begin() + static_cast<long>(from + take));
            }
            from += take;
            y += 24 + memoHeight + 4 + 8;
        }
    }
    addingPage_ = 0;
    const int pages = report.PageCount();
    for (int k = 1; k < pages; ++k)
        report.Page(k)->Find("QRLsivu")->caption = "Sivu " + std::to_string(k + 1) + "/" + std::to_string(pages);
    for (Continued& part : parts) {
        if (part.lines.empty()) continue;
        Item(part.note).caption = "Jatkuu sivulla " + std::to_string(part.firstPage) +
                             (part.firstRow.empty() ? "." : ": rivit " + part.firstRow + " ... " + part.lastRow + ".");
    }
}

void TQuickReport1::FillLayerTable() {
    const TKerrosVektori& s = *structure_;
    const int n = s.count;
    std::vector<std::string>* col[7];
    for (int i = 0; i < 7; ++i) {
        col[i] = &Item(kLayerColumnNames[i]).lines;
        col[i]->clear();
    }
    if (n <= 0) return;

    col[0]->push_back(" ");
    col[1]->push_back(Text2(113, 1));
    col[2]->push_back(Text2(113, 2));
    col[3]->push_back(s.conductivityUnit == 1 ? Text2(113, 3) : Text2(116, 1));
    const int pu = s.permeabilityUnit;
    col[4]->push_back(pu == 1 ? Text2(113, 4) : pu >= 2 && pu <= 6 ? Text2(116, pu) : std::string(" "));
    col[5]->push_back(Text2(113, 5));
    col[6]->push_back(Text2(113, 6));

    std::string name;
    double v[TKerrosVektori::kDoubleColumns];
    int flags[TKerrosVektori::kIntColumns];
    for (int i = 0; i < n; ++i) {
        std::fill(std::begin(v), std::end(v), 0.0);
        std::fill(std::begin(flags), std::end(flags), 0);
        name.clear();
        s.GetLayer(i, &name, v, flags);
        const double d = v[TKerrosVektori::kThickness];
        const bool included = flags[TKerrosVektori::kIncluded] == 1;
        col[0]->push_back(std::to_string(i + 1));
        col[1]->push_back(ReportColumnText(name, 20));
        col[2]->push_back(FormatForColumn(d, 2));
        col[3]->push_back(included ? FormatForColumn(TKerrosVektori::ConvertConductivity(
                                                     1, s.conductivityUnit, v[TKerrosVektori::kConductivity], d * 0.001),
                                                 4)
                                   : std::string("---"));
        col[4]->push_back(included ? FormatExpLower(TKerrosVektori::ConvertPermeability(
                                                        1, pu, v[TKerrosVektori::kPermeability], d * 0.001),
                                                    6)
                                   : std::string("---"));
        col[5]->push_back(FormatForColumn(v[TKerrosVektori::kPrice], 2));
        col[6]->push_back(FormatForColumn(v[TKerrosVektori::kDensity], 2));
    }

    bool anyBridge = false;
    for (int i = 0; i < n && !anyBridge; ++i) anyBridge = s.HasBridge(i) == 1;
    if (n > kMaxLayersWithBridges || !anyBridge) return;

    Item("QRLabel12").caption += Text2(115, 7);
    for (auto* c : col) c->push_back(" ");
    col[0]->push_back(" ");
    for (int k = 1; k <= 6; ++k) col[k]->push_back(Text2(115, k));
    for (int i = 0; i < n; ++i) {
        if (s.HasBridge(i) != 1) continue;
        std::fill(std::begin(flags), std::end(flags), 0);
        s.GetLayer(i, nullptr, nullptr, flags);
        const bool included = flags[TKerrosVektori::kIncluded] == 1;
        double b[TKerrosVektori::kDoubleColumns] = {};
        int bi[TKerrosVektori::kIntColumns] = {};
        name.clear();
        s.GetBridge(i, &name, b, bi);
        const double chi = b[TKerrosVektori::kPointConductance];
        const double share = b[TKerrosVektori::kBridgeShare];
        const bool shared = share > 0.0;
        col[0]->push_back(std::to_string(i + 1));
        col[1]->push_back(ReportColumnText(name, 20));
        col[2]->push_back(shared && included ? FormatForColumn(b[TKerrosVektori::kBridgeConductivity], 4) : "---");
        col[3]->push_back(shared ? FormatFixed(share, 1) : "---");
        col[4]->push_back(shared ? FormatForColumn(b[TKerrosVektori::kBridgePrice], 2) : "---");
        col[5]->push_back(shared ? FormatForColumn(b[TKerrosVektori::kBridgeDensity], 2) : "---");
        col[6]->push_back(chi > 0.0 && included
                              ? FormatForColumn(chi, 2) + " (" + std::to_string(bi[TKerrosVektori::kPointCount]) + ")"
                              : "---");
    }
}

void TQuickReport1::FillResults() {
    const TKerrosVektori& s = *structure_;
    const int unit = vaskila_ui::ResultHumidityUnit(s);
    std::vector<std::string>* col[6];
    for (int i = 0; i < 6; ++i) {
        col[i] = &Item(kResultColumns[i]).lines;
        col[i]->clear();
    }
    col[0]->push_back(Text2(114, 1));
    col[1]->push_back(Text2(114, 2));
    col[2]->push_back(Text2(3001, 2 * unit - 1));
    col[3]->push_back(Text2(3001, 2 * unit));
    col[4]->push_back(Text2(114, 5));
    col[5]->push_back(Text2(3001, 7));
    Item("QRLabel13").caption = " ";

    const int c = cases_ ? cases_->currentCase : -1;
    if (!cases_ || c < 0 || c >= cases_->count) return;
    std::string name;
    double values[TLjaKvektori::kValueCount] = {};
    cases_->GetCase(c, &name, values);
    const double hours = values[TLjaKvektori::kDuration];
    static const char* const kDurationUnits[] = {" h)", " s)", " d)"};
    const int du = cases_->durationUnit;
    if (du >= 1 && du <= 3)
        Item("QRLabel10").caption = ReportColumnText(name, 30) + " (" +
                                    FormatForColumn(TLjaKvektori::ConvertDuration(1, du, hours), 1) + kDurationUnits[du - 1];

    const int n = s.count;
    if (n <= 0) return;
    CaseProfile profile;
    CalculateCaseProfile(s, *cases_, c, unit != 1, profile);

    const bool outsideFirst = s.insideFlag != 0;
    col[0]->push_back(Text2(114, outsideFirst ? 6 : 7));
    for (int k = 1; k <= n + 1; ++k) col[0]->push_back(std::to_string(k));
    col[0]->push_back(Text2(114, outsideFirst ? 7 : 6));

    const int decimals = unit == 1 ? 2 : 0;
    double rh = 0.0;
    double highest = 0.0;
    for (int k = 0; k < s.NodeCount(); ++k) {
        const VapourPair& p = profile.pairs[static_cast<std::size_t>(k)];
        col[1]->push_back(FormatFixed(profile.temperatures[static_cast<std::size_t>(k)], 2));
        if (unit == 3) {
            col[2]->push_back("100.0");
            col[3]->push_back(FormatFixed(TLjaKvektori::RelativeHumidity(p.saturation, p.actual), 1));
        } else {
            col[2]->push_back(FormatFixed(p.saturation, decimals));
            col[3]->push_back(FormatFixed(p.actual, decimals));
        }
        // A node without a saturation value keeps the humidity of the node before it.
        if (p.saturation != 0.0) rh = std::min(100.0, p.actual * 100.0 / p.saturation);
        highest = std::max(highest, rh);
        col[4]->push_back(FormatFixed(rh, 1));
        col[5]->push_back(FormatForColumn(profile.rates[static_cast<std::size_t>(k)] * hours, 2));
    }
    if (highest >= 100.0) Item("QRLabel13").caption = Text2(114, 8) + " " + FormatFixed(highest, 1) + " %)";
}
