/*
 * Fills the results page. Two combo boxes choose a quantity and then a combination or load case,
 * and both choices are stored in HIRVELA_data. DrawResultDiagram plots a force or displacement
 * curve and writes its values to a rich edit; WriteReactionTable and WriteReactionsReport write
 * support reactions; the paint helpers draw the chart or a member picture. The chart always holds
 * five series in a fixed order (three curves, the zero axis, the marks), and the diagrams address
 * them by index. Results are computed into temporary tables; when a result is not kChecked, the
 * tables are emptied and the reason is shown instead.
 */
#include "hirvela/ui/Tuloksetsivu.h"

#include "common/ZELsarakevektori.h"
#include "common/draw/ZELdraw1.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/Laskenta_funktiot.h"
#include "hirvela/ui/Piirtofunktiot.h"
#include "hirvela/ui/TextFormat.h"
#include "platform/chart/Chart.h"
#include "platform/graphics/PainterCanvas.h"
#include "platform/services/PaintSurface.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/RichEdit.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace {

struct Quantity {
    int code;
    const char* item;
};
// This order is the order of the quantity combo. FillResultQuantityCombo only skips entries, so
// the rest keep this order. Codes from 100 up are tables, not diagrams.
constexpr Quantity kQuantities[9] = {
    {3, "Mz (Momentti)"}, {5, "Vy (Leikkausvoima)"},  {4, "Nx (Normaalivoima)"},
    {8, "Uy (Siirtymä)"}, {2, "My (Momentti)"},       {6, "Vz (Leikkausvoima)"},
    {9, "Uz (Siirtymä)"}, {101, "Tukireaktiot (KY)"}, {201, "Tukireaktiot (KT)"}};

const char* ItemOf(int code) {
    for (const Quantity& q : kQuantities)
        if (q.code == code) return q.item;
    return "?";
}

// These two ranges decide which diagram DrawResultDiagram draws; any other code draws none.
bool IsForce(int code) { return code >= 1 && code <= 6; }
bool IsDisplacement(int code) { return code >= 7 && code <= 9; }

const char* KindText(int kind) {
    switch (kind) {
        case 1:
            return "Jännitystarkastelu";
        case 2:
            return "Siirtymätarkastelu";
        case 3:
            return "Ei mitoitusta";
        default:
            return "?";
    }
}

int KindOf(const HIRVELA_data& doc, int combination) {
    const KuormaYhdVektori& c = doc.loads.combinations;
    // The combination's row is found through FindHeader, and its kKind column gives the kind.
    return c.GetInt(c.FindHeader(combination), KuormaYhdVektori::kKind);
}

std::string CombinationTitle(const HIRVELA_data& doc, int combination) {
    // Combinations are numbered from one: index 0 gives "KY1 (...)".
    return ReadableText("KY%d (%s)", combination + 1, KindText(KindOf(doc, combination)));
}

// Why a result table is empty, in the words of the check messages without their tail about the
// stress check (the results page checks nothing).
std::string ResultReason(const HIRVELA_data& doc, int result) {
    std::string text = CheckStressesMessage(doc, result);
    // Everything from the last ": " onwards is cut off: "A: B: C" becomes "A: B!". A message
    // without ": " is kept whole. An empty message gives just "!".
    const std::size_t at = text.rfind(": ");
    if (at != std::string::npos) text.resize(at);
    return text + "!";
}

// A value as the tables print it with the given decimals: one that rounds to zero is written
// "0", never "-0".
double Shown(double value, int decimals) {
    // The threshold is half a unit of the last decimal shown. With decimals 3 it is 0.0005, so
    // -0.0004 becomes 0.0 and prints as "0.000".
    return std::fabs(value) < 0.5 * std::pow(10.0, -decimals) ? 0.0 : value;
}

struct Table : ZELsarakevektori {
    // Callers size the table to the columns they read: 7 for member forces, 4 for displacements, 6
    // for reactions.
    explicit Table(int doubles) : ZELsarakevektori(20, 20) { SetLayout(0, 0, doubles); }
};

// Positions of the supports and hinges along the member.
std::vector<double> SupportAndHingePositions(const HIRVELA_data& doc) {
    std::vector<double> out;
    // Column 0 of each structure row is taken as a position.
    for (int r = 0; r < doc.structure.count; ++r) out.push_back(doc.structure.GetDouble(r, 0));
    return out;
}

// A sorted set of positions without duplicates.
struct Positions {
    std::vector<double> x;
    void Add(double v) { x.push_back(v); }
    // Must run after the last Add and before any Has. unique removes only exact duplicates;
    // near-equal values remain, and Has tolerates them.
    void Finish() {
        std::sort(x.begin(), x.end());
        x.erase(std::unique(x.begin(), x.end()), x.end());
    }
    bool Has(double v) const {
        // Searches from 1e-6 below v and checks only the first element found. With x = {1000,
        // 2000}, Has(1999.9999995) lands on 2000, which is 5e-7 away, so it returns true.
        auto it = std::lower_bound(x.begin(), x.end(), v - 1e-6);
        return it != x.end() && std::fabs(*it - v) <= 1e-6;
    }
};

// The rows of a curve at a strict local minimum or maximum. Rows of the same value one after the
// other form one run: the two rows of a node under a point load, or two points either side of a
// peak that lies between them. A run is an extreme when the rows just before and after it are both
// lower or both higher; its first and last rows are marked, so a node's two rows count once. The
// first and the last row have no neighbour on one side and are never extremes here.
std::vector<bool> ExtremeRows(const std::vector<double>& vs) {
    constexpr double kSameValue = 1e-9;  // kNm, kN or mm: far below what the tables show
    std::vector<bool> out(vs.size(), false);
    // For vs = {0, 5, 5, 2}, rows 1 and 2 form one run. Its neighbours 0 and 2 are both lower, so
    // both rows are marked. Rows 0 and 3 are single-row runs at the ends and are not marked.
    for (std::size_t first = 0; first < vs.size();) {
        std::size_t last = first;
        while (last + 1 < vs.size() && std::fabs(vs[last + 1] - vs[last]) <= kSameValue) ++last;
        if (first > 0 && last + 1 < vs.size()) {
            const double a = vs[first - 1], b = vs[last + 1], v = vs[first];
            // The comparisons are strict, so a run lying between a lower and a higher neighbour is
            // a step, not an extreme.
            if ((v < a && v < b) || (v > a && v > b)) out[first] = out[last] = true;
        }
        first = last + 1;
    }
    return out;
}

// The curve goes down to the axis and back at every point, so the diagram is hatched with vertical
// lines and the next segment still starts at v. A null series is ignored.
void AddCurvePoint(platform::ChartSeries* s, double x, double v) {
    if (!s) return;
    s->AddXY(x, v);
    s->AddXY(x, 0.0);
    s->AddXY(x, v);
}

void ClearSeries(platform::Chart& chart) {
    // Only points are removed; the series and their settings stay.
    for (int i = 0; i < chart.SeriesCount(); ++i) chart.Series(i)->Clear();
}

// The value labels of the axis and the marks: grouped digits with two or three decimals, or, for
// values too long for that form to fit beside the chart, the exponent form ("1.875E+42").
constexpr const char* kValuePicture = "#,##0.00#";
void FitValueFormats(platform::Chart& chart) {
    // The largest magnitude over all five series picks the format. Readable(largest, 0) contains
    // an 'e' only from 1e12 up. Non-finite points are skipped.
    double largest = 0.0;
    for (int i = 0; i < chart.SeriesCount(); ++i)
        for (const platform::ChartPoint& p : chart.Series(i)->Points())
            if (std::isfinite(p.y)) largest = std::max(largest, std::fabs(p.y));
    const char* picture = Readable(largest, 0).find('e') != std::string::npos ? "0.000E+00" : kValuePicture;
    chart.leftAxis.valueFormat = picture;
    if (platform::ChartSeries* marks = chart.Series(4)) marks->valueFormat = picture;
}

void SetTexts(platform::Chart& chart, const std::string& title, const std::string& foot) {
    // Formats depend on the plotted points, so this must run after the data is added; both
    // diagrams call it last.
    FitValueFormats(chart);
    chart.title.lines = {title};
    chart.foot.lines.clear();
    if (!foot.empty()) chart.foot.lines = {foot};
}

void HeadLines(platform::RichEdit* edit, const std::vector<std::string>& lines) {
    if (!edit) return;
    std::string text;
    // Each line ends with "\n"; an empty list sets the text to "".
    for (const std::string& l : lines) text += l + "\n";
    edit->SetText(text);
}

// The n-th combination of the kind the quantity needs (-1 none).
int ChosenCombination(const HIRVELA_data& doc) {
    const int q = doc.chosenQuantity;
    // Force quantities look for kind 1 and displacements for kind 2, the same kinds
    // FillResultCaseCombo lists for them. So the combo position chosenEntry picks the same
    // combination here. A negative entry counts as 0.
    const int kind = IsForce(q) ? 1 : IsDisplacement(q) ? 2 : 12;
    return doc.loads.combinations.IndexOfType(kind, std::max(doc.chosenEntry, 0));
}

void ForceDiagram(platform::Chart& chart, platform::RichEdit* edit, HIRVELA_data& doc) {
    const int q = doc.chosenQuantity;
    const bool moment = q == kQuantityMy || q == kQuantityMz;
    const char* unit = moment ? "kNm" : "kN";
    // The tables are scaled to kNm or kN, so a moment of 2.5e6 in the table is drawn as 2.5.
    const double scale = moment ? 1e-6 : 0.001;
    // Column 0 is the position. Nx, Vy and Vz read columns 1 to 3, My reads 5, and any other force
    // (Mz) reads 6.
    const int column = q == kQuantityNx   ? 1
                       : q == kQuantityVy ? 2
                       : q == kQuantityVz ? 3
                       : q == kQuantityMy ? 5
                                          : 6;
    chart.leftAxis.title = unit;
    // Each diagram sets inversion itself, because the axis keeps whatever the previous draw left.
    chart.leftAxis.inverted = true;
    const int k = ChosenCombination(doc);
    std::string title = ReadableText("%s [%s]", ItemOf(q), unit), foot;
    Table t(7);
    if (k < 0) {
        foot = "Jännitystarkastelun kuormitusyhdistelmiä ei ole!";
    } else {
        title += ", " + CombinationTitle(doc, k);
        const int result = CombineMemberForces(doc, k, -1, t);
        if (result != kChecked) {
            // An empty table leaves no curve and no rows; the reason goes to the foot.
            t.Clear();
            foot = ResultReason(doc, result);
        }
    }
    std::vector<std::string> lines = {title};
    // A bare "!" from an empty reason has size 1 and stays out of the text, but SetTexts still
    // puts it in the foot.
    if (foot.size() > 1) lines.push_back(foot);
    lines.push_back(" ");
    lines.push_back(ReadableText("X [mm]\tArvo [%s]", unit));

    platform::ChartSeries* curve = chart.Series(0);
    platform::ChartSeries* axis = chart.Series(3);
    platform::ChartSeries* marks = chart.Series(4);
    std::vector<double> xs(static_cast<std::size_t>(t.count)), vs(xs.size());
    for (int i = 0; i < t.count; ++i) xs[i] = t.GetDouble(i, 0), vs[i] = t.GetDouble(i, column) * scale;
    Positions collected;
    const int n = t.count;
    const std::vector<bool> extreme = ExtremeRows(vs);
    for (int i = 0; i < n; ++i) {
        const double x = xs[i], v = vs[i];
        AddCurvePoint(curve, x, v);
        if (axis) axis->AddXY(x, 0.0);
        // With showAllValues 1, every row is listed except one that repeats the previous row's x
        // within 1e-8 and its value within 1e-5. The two rows of a node with a jump are both
        // listed.
        if (doc.showAllValues == 1 &&
            (i == 0 || !(std::fabs(x - xs[i - 1]) <= 1e-8 && std::fabs(v - vs[i - 1]) <= 1e-5)))
            lines.push_back(ReadableText("%.0f\t%.3f", x, Shown(v, 3)));
        if (i == 0 || i == n - 1 || extreme[static_cast<std::size_t>(i)]) collected.Add(x);
    }
    // Support and hinge positions are added only when there are rows, so an empty result lists no
    // rows.
    if (n > 0)
        for (double x : SupportAndHingePositions(doc)) collected.Add(x);
    collected.Finish();
    int last = -1;
    for (int i = 0; i < n; ++i) {
        // The test is on x, so both rows of a node at a collected position are considered.
        if (!collected.Has(xs[i])) continue;
        // The two equal rows of a node are one value: written once and marked once.
        const bool repeat =
            last >= 0 && std::fabs(xs[i] - xs[i - 1]) <= 1e-8 && std::fabs(vs[i] - vs[last]) <= 1e-8;
        if (doc.showAllValues == 0 && !repeat)
            lines.push_back(ReadableText("%.0f\t%.3f", xs[i], Shown(vs[i], 3)));
        // Values within 1e-5 of zero get no mark.
        if (std::fabs(vs[i]) > 1e-5 && marks && !repeat) marks->AddXY(xs[i], vs[i]);
        last = i;
    }
    HeadLines(edit, lines);
    SetTexts(chart, title, foot);
}

void DisplacementDiagram(platform::Chart& chart, platform::RichEdit* edit, HIRVELA_data& doc) {
    const int q = doc.chosenQuantity;
    const int column = q == kQuantityUz ? 3 : 2;
    // designCode 3 draws three curves and columns; any other code draws two.
    const bool three = doc.designCode == 3;
    chart.leftAxis.title = "mm";
    chart.leftAxis.inverted = false;
    const int k = ChosenCombination(doc);
    std::string title = ReadableText("%s [mm]", ItemOf(q)), foot;
    Table t1(4), t2(4), t3(4);
    if (k < 0) {
        foot = "Siirtymätarkastelun kuormitusyhdistelmiä ei ole!";
    } else {
        title += ", " + CombinationTitle(doc, k);
        // Code 3: instantaneous and final under the variable loads, final under all; codes 1
        // and 2: all loads and variable loads, without creep.
        int result =
            three ? CombineDisplacements(doc, k, -1, t1, 0, 0) : CombineDisplacements(doc, k, -1, t1, 0, 1);
        // Each call runs only after the one before returned kChecked, so the first failure decides
        // the result.
        if (result == kChecked)
            result = three ? CombineDisplacements(doc, k, -1, t2, 1, 0)
                           : CombineDisplacements(doc, k, -1, t2, 0, 0);
        if (result == kChecked && three) result = CombineDisplacements(doc, k, -1, t3, 1, 1);
        if (result != kChecked) {
            // All three tables are cleared, so n becomes 0 even when some of them were filled.
            t1.Clear(), t2.Clear(), t3.Clear();
            foot = ResultReason(doc, result);
        }
    }
    std::vector<std::string> lines = {title};
    if (three) {
        lines.push_back("U2,inst = Hetkellinen siirtymä muuttuvista kuormista");
        lines.push_back("U2,fin = Loppusiirtymä muuttuvista kuormista");
        lines.push_back("Ufin = Loppusiirtymä kaikista kuormista");
    } else {
        lines.push_back("U1 = Siirtymä kaikista kuormista");
        lines.push_back("U2 = Siirtymä muuttuvista kuormista");
    }
    if (foot.size() > 1) lines.push_back(foot);
    lines.push_back(" ");
    lines.push_back(three ? "X [mm]\tU2,inst [mm]\tU2,fin [mm]\tUfin [mm]" : "X [mm]\tU1 [mm]\tU2 [mm]");

    // n is the smallest row count, so every table read has row i; t3 counts only for code 3.
    const int n = three ? std::min({t1.count, t2.count, t3.count}) : std::min(t1.count, t2.count);
    std::vector<double> xs(static_cast<std::size_t>(std::max(n, 0)));
    // Each d[c] starts as n zeros; d[2] stays zero unless code is 3, and then ExtremeRows finds
    // nothing in it.
    std::vector<double> d[3] = {xs, xs, xs};
    for (int i = 0; i < n; ++i) {
        xs[i] = t1.GetDouble(i, 0);
        d[0][i] = t1.GetDouble(i, column);
        d[1][i] = t2.GetDouble(i, column);
        d[2][i] = three ? t3.GetDouble(i, column) : 0.0;
    }
    auto row = [&](int i) {
        return three ? ReadableText("%.0f\t%.2f\t%.2f\t%.2f", xs[i], Shown(d[0][i], 2), Shown(d[1][i], 2),
                                  Shown(d[2][i], 2))
                     : ReadableText("%.0f\t%.2f\t%.2f", xs[i], Shown(d[0][i], 2), Shown(d[1][i], 2));
    };
    const std::vector<bool> extreme[3] = {ExtremeRows(d[0]), ExtremeRows(d[1]), ExtremeRows(d[2])};
    Positions collected;
    for (int i = 0; i < n; ++i) {
        AddCurvePoint(chart.Series(0), xs[i], d[0][i]);
        AddCurvePoint(chart.Series(1), xs[i], d[1][i]);
        if (three) AddCurvePoint(chart.Series(2), xs[i], d[2][i]);
        if (chart.Series(3)) chart.Series(3)->AddXY(xs[i], 0.0);
        // With showAllValues 1, the second row at a node's x is never listed, whatever its values
        // are.
        if (doc.showAllValues == 1 && (i == 0 || std::fabs(xs[i] - xs[i - 1]) > 1e-8))
            lines.push_back(row(i));
        bool keep = i == 0 || i == n - 1;
        for (int c = 0; c < (three ? 3 : 2) && !keep; ++c)
            keep = extreme[c][static_cast<std::size_t>(i)] && std::fabs(d[c][i]) > 0.0001;
        if (keep) collected.Add(xs[i]);
    }
    if (n > 0)
        for (double x : SupportAndHingePositions(doc)) collected.Add(x);
    collected.Finish();
    platform::ChartSeries* marks = chart.Series(4);
    int last = -1;
    for (int i = 0; i < n; ++i) {
        if (!collected.Has(xs[i])) continue;
        const double d1 = d[0][i], d2 = d[1][i], d3 = d[2][i];
        bool repeat = last >= 0 && std::fabs(xs[i] - xs[i - 1]) <= 1e-8;
        // A repeat needs the same x as the row before, and all three values within 1e-5 of the
        // last row written. With two curves, the zero d[2] always agrees.
        for (int c = 0; c < 3 && repeat; ++c) repeat = std::fabs(d[c][i] - d[c][last]) <= 1e-5;
        if (marks && !repeat) {
            if (std::fabs(d1) > 1e-5) marks->AddXY(xs[i], d1);
            // A second or third mark is added only when its value differs exactly from the ones
            // already marked at this point, so equal curves get one label.
            if (std::fabs(d2) > 1e-5 && d2 != d1) marks->AddXY(xs[i], d2);
            if (three && std::fabs(d3) > 1e-5 && d3 != d1 && d3 != d2) marks->AddXY(xs[i], d3);
        }
        if (doc.showAllValues == 0 && !repeat) lines.push_back(row(i));
        last = i;
    }
    HeadLines(edit, lines);
    SetTexts(chart, title, foot);
}

const char* const kReactionHeads[6] = {"FX [kN]:\t",  "FY [kN]:\t",  "FZ [kN]:\t",
                                       "MX [kNm]:\t", "MY [kNm]:\t", "MZ [kNm]:"};

// Which reaction components are shown: any value above 1e-10 in magnitude; FY always.
void ShownComponents(const ZELsarakevektori& t, bool shown[6]) {
    for (int c = 0; c < 6; ++c) {
        // FY is always shown. Any other component is shown only when some row exceeds 1e-10 in
        // magnitude.
        shown[c] = c == 1;
        for (int r = 0; r < t.count && !shown[c]; ++r) shown[c] = std::fabs(t.GetDouble(r, c)) > 1e-10;
    }
}

std::string ReactionValue(int component, double value) {
    // Components 0 to 2 are forces scaled to kN and 3 to 5 are moments scaled to kNm. Every value
    // but MZ ends with a tab, matching the heads.
    if (component < 3) return ReadableText("%.2f\t", Shown(value * 0.001, 2));
    return ReadableText(component == 5 ? "%.2f" : "%.2f\t", Shown(value * 1e-6, 2));
}

// The head and the rows of a reaction table; bearing: the bearing width per support after FY
// (empty: no column).
void ReactionRows(const ZELsarakevektori& t, const bool shown[6], const std::vector<std::string>& bearing,
                  std::vector<std::string>& lines) {
    std::string head = "Tuki:\t";
    for (int c = 0; c < 6; ++c) {
        if (!shown[c]) continue;
        head += kReactionHeads[c];
        // The bearing column follows FY's tab. When bearing is given, it must hold one cell for
        // each row of t.
        if (c == 1 && !bearing.empty()) head += "Min. tukileveys [mm]:";
    }
    lines.push_back(head);
    for (int r = 0; r < t.count; ++r) {
        // Supports are numbered from 1.
        std::string line = ReadableText("%d\t", r + 1);
        for (int c = 0; c < 6; ++c) {
            if (!shown[c]) continue;
            line += ReactionValue(c, t.GetDouble(r, c));
            if (c == 1 && !bearing.empty()) line += bearing[static_cast<std::size_t>(r)];
        }
        lines.push_back(line);
    }
}

}  // namespace

void MakeResultChart(platform::Chart& chart) {
    // Every series is rebuilt. The diagrams rely on this order: series 0 to 2 are red curves, 3 is
    // the blue zero axis, 4 holds the marks.
    chart.ClearSeries();
    for (int i = 0; i < 3; ++i) {
        platform::ChartSeries& s = chart.AddSeries(platform::SeriesKind::Line);
        s.color = platform::colors::kRed;
        s.showInLegend = false;
    }
    platform::ChartSeries& axis = chart.AddSeries(platform::SeriesKind::Line);
    axis.color = platform::colors::kBlue;
    axis.lineWidth = 2;
    axis.showInLegend = false;
    platform::ChartSeries& marks = chart.AddSeries(platform::SeriesKind::Point);
    marks.color = platform::colors::kRed;
    marks.pointerStyle = platform::PointerStyle::Circle;
    marks.pointerSize = 3;
    marks.marks.visible = true;
    marks.valueFormat = kValuePicture;
    marks.showInLegend = false;
    chart.legendVisible = false;
    chart.leftAxis.inverted = true;
    chart.leftAxis.valueFormat = kValuePicture;
    chart.bottomAxis.valueFormat = "#,##0";  // whole millimetres: the last label fits the chart
    chart.bottomAxis.title = "mm (paikalliskoordinaatisto x)";
    chart.foot.font.color = platform::colors::kRed;
    chart.foot.font.italic = true;
    chart.title.font.bold = true;
}

int FillResultQuantityCombo(platform::Form*, platform::ComboBox* combo, HIRVELA_data* doc) {
    if (!combo || !doc) return 0;
    // The combo items and doc->quantities are filled in step, so combo index i shows
    // quantities[i]. The array is zeroed first so no earlier code is left behind.
    std::fill(std::begin(doc->quantities), std::end(doc->quantities), 0.0);
    combo->Items().Clear();
    const bool xLoads = doc->loads.HasXLoads() || doc->structure.angle > 0;
    const bool xzLoads = doc->loads.HasXZPlaneLoads() != 0;
    int slot = 0;
    for (const Quantity& q : kQuantities) {
        // Nx is listed only with x loads or a positive angle; My, Vz and Uz are listed only with
        // xz-plane loads.
        if (q.code == kQuantityNx && !xLoads) continue;
        if ((q.code == kQuantityMy || q.code == kQuantityVz || q.code == kQuantityUz) && !xzLoads) continue;
        combo->Items().Add(q.item);
        doc->quantities[slot++] = q.code;
    }
    // A negative choice takes the first listed quantity. A choice no longer listed leaves selected
    // at 0 and is replaced by that first code: My without xz-plane loads becomes Mz.
    if (doc->chosenQuantity < 0) doc->chosenQuantity = static_cast<int>(doc->quantities[0]);
    int selected = 0;
    for (int i = 0; i < slot; ++i)
        if (static_cast<int>(doc->quantities[i]) == doc->chosenQuantity) selected = i;
    combo->SetItemIndex(selected);
    doc->chosenQuantity = static_cast<int>(doc->quantities[selected]);
    return 0;
}

int FillResultCaseCombo(platform::Form*, platform::ComboBox* combo, HIRVELA_data* doc) {
    if (!combo || !doc) return 0;
    combo->Items().Clear();
    const int q = doc->chosenQuantity;
    const KuormaYhdVektori& c = doc->loads.combinations;
    if (q == kReactionsByCase) {
        // Reactions by case list every load case. Otherwise, combinations of kind 0 are skipped,
        // forces list kind 1, displacements kind 2, and reactions by combination list every
        // positive kind.
        for (int r = 0; r < doc->loads.cases.count; ++r) combo->Items().Add(RowText(doc->loads.cases, r));
    } else {
        for (int r = 0; r < c.count; ++r) {
            const int kind = c.GetInt(r, KuormaYhdVektori::kKind);
            if (kind == 0) continue;
            const bool listed = (IsForce(q) && kind == 1) || (IsDisplacement(q) && kind == 2) ||
                                (q == kReactionsByCombination && kind > 0);
            if (listed) combo->Items().Add(ReadableText("%s (%s)", RowText(c, r).c_str(), KindText(kind)));
        }
    }
    const int n = combo->Items().Count();
    // An entry out of range is reset to 0, and to -1 when the list is empty.
    if (doc->chosenEntry < 0 || doc->chosenEntry >= n) doc->chosenEntry = 0;
    if (n == 0) doc->chosenEntry = -1;
    combo->SetItemIndex(doc->chosenEntry);
    return 0;
}

// Codes below 100 are diagrams. A null doc gives 0.
int IsDiagramQuantity(platform::Form*, HIRVELA_data* doc) { return doc && doc->chosenQuantity < 100 ? 1 : 0; }

int DrawResultDiagram(platform::Form*, platform::Chart* chart, platform::RichEdit* edit, HIRVELA_data* doc) {
    if (!chart || !doc) return 0;
    // Fewer than five series means the chart was never built, since the diagrams index up to
    // series 4.
    if (chart->SeriesCount() < 5) MakeResultChart(*chart);
    if (edit) {
        edit->Clear();
        // 60 points a column: the displacement heads ("U2,inst [mm]") need that much in our font.
        edit->SetTabStops({40, 100, 160, 220, 280});
    }
    ClearSeries(*chart);
    // The x axis spans the member, from its start to its length, and no further.
    chart->bottomAxis.automatic = !(doc->structure.length > 0.0);
    chart->bottomAxis.minimum = 0.0;
    chart->bottomAxis.maximum = doc->structure.length;
    // Any other quantity leaves the chart with no points.
    if (IsForce(doc->chosenQuantity)) {
        ForceDiagram(*chart, edit, *doc);
    } else if (IsDisplacement(doc->chosenQuantity)) {
        DisplacementDiagram(*chart, edit, *doc);
    }
    return 0;
}

int WriteReactionTable(platform::Form*, platform::PaintBox* box, platform::RichEdit* edit,
                       HIRVELA_data* doc) {
    if (!doc) return 0;
    if (edit) {
        edit->Clear();
        edit->SetTabStops({50, 100, 150, 200, 250, 300, 350});
        const bool byCase = doc->chosenQuantity == kReactionsByCase;
        const int combination =
            byCase ? -1 : doc->loads.combinations.IndexOfType(12, std::max(doc->chosenEntry, 0));
        const int loadCase = byCase ? doc->chosenEntry : -1;
        std::vector<std::string> lines;
        // With no valid combination or case, no lines are added, so HeadLines empties the text.
        if (combination >= 0 || (byCase && loadCase >= 0 && loadCase < doc->loads.cases.count)) {
            // "%.40s" caps the case name at 40 characters.
            const std::string title = byCase ? ReadableText("Tukireaktiot, Kuormitustapaus = %.40s",
                                                          RowText(doc->loads.cases, loadCase).c_str())
                                             : "Tukireaktiot, " + CombinationTitle(*doc, combination);
            Table t(6);
            const int result = CombineSupportReactions(*doc, combination, loadCase, t);
            lines.push_back(title);
            lines.push_back(" ");
            if (result == kChecked) {
                bool shown[6];
                ShownComponents(t, shown);
                ReactionRows(t, shown, {}, lines);
            } else {
                lines.push_back(ResultReason(*doc, result));
            }
        }
        HeadLines(edit, lines);
    }
    if (box) box->Repaint();
    return 0;
}

int DrawStructurePicture(platform::Canvas* canvas, HIRVELA_data* doc, int width, int height) {
    // Both sides must be at least 7 pixels.
    if (!canvas || !doc || width - 1 <= 5 || height - 1 <= 5) return 0;
    double box[4] = {};
    doc->structure.Extents(box);
    const double w = box[2] - box[0], h = box[3] - box[1];
    // Margins are 15% of the width on each side and 20% of the height: extents 0..6000 by
    // -100..100 become -900..6900 by -140..140.
    box[0] -= 0.15 * w;
    box[2] += 0.15 * w;
    box[1] -= 0.2 * h;
    box[3] += 0.2 * h;
    // Symbol sizes follow the larger extent: 6000 gives u = 120 and half-size 60.
    const double u = 0.02 * std::max(w, h);
    int device[4] = {0, 0, width - 1, height - 1};
    ZELdraw1 draw(canvas, canvas);
    draw.Begin(nullptr, device, box, 0);
    const DrawOptions options{0, 0, 1, 0, 1, 1};
    const double sizes[2] = {u, u / 2};
    DrawMember(canvas, &draw, doc, &options, sizes);
    draw.End(nullptr);
    return 0;
}

void PaintResultChart(const platform::Chart& chart, platform::PaintSurface& surface) {
    // Without a painter nothing is drawn. The chart fills the whole surface.
    if (!surface.painter) return;
    platform::PainterCanvas canvas(*surface.painter);
    chart.Draw(canvas, {0, 0, surface.width, surface.height});
}

void PaintReactionPicture(platform::PaintSurface& surface, HIRVELA_data* doc) {
    if (!surface.painter || !doc) return;
    platform::PainterCanvas canvas(*surface.painter);
    DrawStructurePicture(&canvas, doc, surface.width, surface.height);
}

void WriteReactionsReport(platform::RichEdit* edit, HIRVELA_data* doc) {
    if (!edit) return;
    edit->Clear();
    if (!doc) return;
    HIRVELA_data& d = *doc;
    const std::string twin(36, '='), dash(36, '-');
    std::vector<std::string> lines;
    // The bearing width needs a horizontal member of rectangular section.
    const ProfiiliVektori& p = d.profiles;
    // The bearing width is worked out only when the angle is not positive and the active profile
    // row is of kind kRectangle; b is read from that row.
    const bool bearingPossible = !(d.structure.angle > 0) && p.HasActiveRow() &&
                                 p.GetInt(p.activeRow, 0) == ProfiiliVektori::kRectangle;
    const double b = bearingPossible ? p.GetDouble(p.activeRow, 0) : 0.0;
    if (d.printout[5] == 1) {
        lines.push_back(twin);
        lines.push_back("TUKIREAKTIOT, KUORMITUSYHDISTELMÄT:");
        const int n = d.loads.combinations.CountCombinations();
        for (int k = 0; k < n; ++k) {
            const int kind = KindOf(d, k);
            double f[9] = {};
            // Design strengths are read only for kind 1; otherwise f stays zero.
            if (kind == 1) d.DesignStrengths(k, -1, f, 1);
            const double fc90 = f[2];
            Table t(6);
            const int result = CombineSupportReactions(d, k, -1, t);
            lines.push_back(dash);
            lines.push_back(ReadableText("KY%d:\t(%s)", k + 1, KindText(kind)));
            if (result != kChecked) {
                lines.push_back(ResultReason(d, result));
                continue;
            }
            bool shown[6];
            ShownComponents(t, shown);
            const bool onlyFy = !shown[0] && !shown[2] && !shown[3] && !shown[4] && !shown[5];
            std::vector<std::string> bearing;
            // The bearing column is added only for kind 1 and only when FY is the sole component
            // shown.
            if (bearingPossible && kind == 1 && onlyFy) {
                for (int r = 0; r < t.count; ++r) {
                    const double FY = t.GetDouble(r, 1);
                    std::string cell;
                    if (b * fc90 > 0) {
                        // Width is FY/(b·fc90) + 1, but at least 15. FY = 30000, b = 100 and fc90
                        // = 2.5 give 121. A negative FY writes "--", and b·fc90 not positive
                        // leaves the cell empty.
                        const double w = std::max(FY / (b * fc90) + 1.0, 15.0);
                        cell = FY >= 0 ? ReadableText("%.0f", w) : "--";
                    }
                    bearing.push_back(cell);
                }
            }
            ReactionRows(t, shown, bearing, lines);
        }
    }
    if (d.printout[6] == 1) {
        lines.push_back(twin);
        lines.push_back("TUKIREAKTIOT, KUORMITUSTAPAUKSET:");
        for (int c = 0; c < d.loads.cases.count; ++c) {
            lines.push_back(dash);
            // "%.40s" caps the case name at 40 characters.
            lines.push_back(ReadableText("Kuormitustapaus:\t%.40s", RowText(d.loads.cases, c).c_str()));
            Table t(6);
            const int result = CombineSupportReactions(d, -1, c, t);
            if (result != kChecked) {
                lines.push_back(ResultReason(d, result));
                continue;
            }
            bool shown[6];
            ShownComponents(t, shown);
            ReactionRows(t, shown, {}, lines);
        }
    }
    // The whole report is set at once; with both printout flags off, the text stays empty.
    HeadLines(edit, lines);
}
