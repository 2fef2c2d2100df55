/*
 * Runs the load page of the main window. It fills the case selector and a four-level load tree
 * (case, load kind group, load, detail lines) from the document's load vector. It maps a selected
 * tree node back to a case, kind and load row, then opens the load dialog or deletes the load
 * through the model edits, rebuilding the tree after each. It also draws the member with its loads
 * and dimensions, finds the load nearest a pointer position and writes the loads and combinations
 * as a tab-separated report. The tree functions depend on the node order that FillLoadTree builds
 * and on the document's visibleCase filter.
 */
#include "hirvela/ui/Kuormasivu.h"

#include "common/draw/ZELdraw1.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/ModelEdits.h"
#include "hirvela/ui/Kuormatwnd.h"
#include "hirvela/ui/Piirtofunktiot.h"
#include "hirvela/ui/TextFormat.h"
#include "platform/graphics/PainterCanvas.h"
#include "platform/services/PaintSurface.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/TreeView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// A load's amount with the decimals of its line. A load too small for them, or too large to read
// in that form, is written in exponent form: a load that is there never reads as 0.
std::string Amount(double value, int decimals) {
    const std::string fixed = Readable(value, decimals);
    // A nonzero digit in the fixed text means it reads as the value. A nonzero value that rounded
    // to only zeros is written with three significant digits instead: if the fixed text of 0.0004
    // at one decimal has no nonzero digit, 0.0004 is shown.
    if (value == 0.0 || fixed.find_first_of("123456789") != std::string::npos) return fixed;
    return FormatText("%.3g", value);
}

// Indexes 0..5 hold the main-axis codes 1..6 and indexes 6..11 the member-axis codes -1..-6, in
// the order LoadDirectionName maps them.
constexpr const char* kTreeDirections[12] = {
    "FX (pääkoord.)",       "FY (pääkoord)",       "FZ (pääkoord)",       "MX (pääkoord.)",
    "MY (pääkoord)",        "MZ (pääkoord)",       "Fx (paikalliskoord.)", "Fy (paikalliskoord)",
    "Fz (paikalliskoord)",  "Mx (paikalliskoord.)", "My (paikalliskoord)", "Mz (paikalliskoord)"};
constexpr const char* kPrintDirections[12] = {"FX", "FY", "FZ", "MX", "MY", "MZ",
                                              "Fx", "Fy", "Fz", "Mx", "My", "Mz"};
constexpr const char* kGroupNames[3] = {"PISTEKUORMAT:", "VIIVAKUORMAT:", "PINTAKUORMAT:"};

bool IsMoment(int direction) { return std::abs(direction) > 3; }

platform::TreeNode* AddLoadNode(platform::TreeView* tree, platform::TreeNode* parent, const std::string& text,
                                int image) {
    platform::TreeNode* node = tree->AddChild(parent, text);
    node->SetImageIndex(image);
    node->SetSelectedIndex(image);
    return node;
}

// A picture 6 pixels or less across or down is not drawn.
bool PictureTooSmall(int width, int height) { return width - 1 <= 5 || height - 1 <= 5; }

// Start and end of a line or surface load along the member: a negative start is the member's
// start and a negative end its end (a stored "to the end").
double StartOf(const KuormaVektori& k, int row) { return std::max(0.0, k.GetDouble(row, KuormaVektori::kX1)); }
double EndOf(const KuormaVektori& k, int row, double L) {
    const double x2 = k.GetDouble(row, KuormaVektori::kX2);
    return x2 < 0.0 ? L : x2;
}

// The load row of the selected tree node's case, type and index; -1 when it names none.
int SelectedLoadRow(platform::TreeView* tree, HIRVELA_data* doc, int* loadCase, int* type) {
    const KuormaVektori& k = doc->loads;
    *type = LoadTreeType(tree);
    *loadCase = k.visibleCase != -1 ? k.visibleCase : LoadTreeCase(tree);
    if (*loadCase < 0 || *type < 1 || *type > 3) return -1;
    // LoadTreeIndex counts loads through all groups of the case, so it is added to the case's
    // first row of any type (-1). This expects the case's rows to stand in the tree's order:
    // point, line, surface.
    const int first = k.Find(*loadCase, -1);
    const int index = LoadTreeIndex(tree);
    if (first < 0 || index < 0) return -1;
    return first + index;
}

}  // namespace

std::string DurationClassName(const HIRVELA_data& doc, int durationClass) {
    const int code = doc.designCode;
    if (code < 1 || code > 3 || durationClass < 0) return "?";
    const CSVTiedosto& table = doc.materials.tables[code - 1];
    if (durationClass + 1 > table.LineCount(1)) return "?";
    std::string name;
    table.Line(1, durationClass + 1, &name);
    return name;
}

int DurationClassCount(const HIRVELA_data& doc) {
    const int code = doc.designCode;
    // Returns 0 for a design code outside 1..3.
    if (code < 1 || code > 3) return 0;
    return doc.materials.tables[code - 1].LineCount(1);
}

const char* LoadDirectionName(int direction, bool printout) {
    int index = -1;
    if (direction >= 1 && direction <= 6) index = direction - 1;
    else if (direction <= -1 && direction >= -6) index = -direction + 5;
    if (index < 0) return "?";
    return printout ? kPrintDirections[index] : kTreeDirections[index];
}

int FillLoadCaseCombo(platform::Form*, platform::ComboBox* combo, HIRVELA_data* doc) {
    if (!combo || !doc) return 0;
    KuormaVektori& k = doc->loads;
    combo->Items().Clear();
    combo->Items().Add("Kaikki kuormitustapaukset");
    for (int c = 0; c < k.cases.count; ++c) combo->Items().Add(RowText(k.cases, c));
    // Item 0 stands for all cases, so case c is item c+1. A visibleCase out of range is reset to
    // -1 (all cases) before the item is selected.
    if (k.visibleCase >= k.cases.count || k.visibleCase < -1) k.visibleCase = -1;
    combo->SetItemIndex(k.visibleCase + 1);
    return 0;
}

int FillLoadTree(platform::Form*, platform::TreeView* tree, HIRVELA_data* doc) {
    if (!tree || !doc) return 0;
    KuormaVektori& k = doc->loads;
    const double L = doc->structure.length;
    // filling is 1 while the tree is rebuilt and is set back to 0 before the selection is made.
    // selectedRow is saved first so the same load can be selected again after the rebuild.
    k.filling = 1;
    const int selectedRow = k.selectedRow;
    tree->Clear();
    platform::TreeNode* select = nullptr;
    platform::TreeNode* firstLineGroup = nullptr;
    std::vector<platform::TreeNode*> expand;
    for (int c = 0; c < k.cases.count; ++c) {
        // With a case filter, only that case gets a node; this is why the selection functions use
        // visibleCase instead of the node position.
        if (k.visibleCase != -1 && k.visibleCase != c) continue;
        const int cls = k.cases.GetInt(c, 0);
        platform::TreeNode* caseNode =
            AddLoadNode(tree, nullptr,
                        FormatText("%s ", RowText(k.cases, c).c_str()) +
                            FormatText("(%s):", DurationClassName(*doc, cls).c_str()),
                        0);
        expand.push_back(caseNode);
        // All three groups are added even when empty, so LoadTreeType can count group nodes to get
        // the kind: 1 point, 2 line, 3 surface.
        for (int type = 1; type <= 3; ++type) {
            const int n = k.Count(c, type);
            platform::TreeNode* group =
                AddLoadNode(tree, caseNode, FormatText("%s (%d kpl)", kGroupNames[type - 1], n), 0);
            expand.push_back(group);
            if (type == KuormaVektori::kLine && !firstLineGroup) firstLineGroup = group;
            const int first = k.Find(c, type);
            // The loads of a kind are taken as n consecutive rows from the kind's first row; a
            // kind with no row adds no loads.
            for (int j = 0; j < n && first >= 0; ++j) {
                const int r = first + j;
                const int dir = k.GetInt(r, KuormaVektori::kDirection);
                const bool moment = IsMoment(dir);
                const double q1 = k.GetDouble(r, KuormaVektori::kQ1), q2 = k.GetDouble(r, KuormaVektori::kQ2);
                platform::TreeNode* load =
                    AddLoadNode(tree, group, FormatText("%d: %s", j + 1, RowText(k, r).c_str()), -1);
                AddLoadNode(tree, load, FormatText("Suunta: %s", LoadDirectionName(dir, false)), -1);
                if (type == KuormaVektori::kPoint) {
                    // Stored values are scaled for display: a point force of 2500 shows as 2.5 kN,
                    // and a point moment of 3000000 as 3.000 kNm.
                    AddLoadNode(tree, load,
                                moment ? "Momentti: " + Amount(q1 * 0.000001, 3) + " kNm"
                                       : "Voima: " + Amount(q1 * 0.001, 1) + " kN",
                                -1);
                    AddLoadNode(tree, load,
                                FormatText("Paikka x1: %.1f mm", k.GetDouble(r, KuormaVektori::kX1)), -1);
                } else {
                    const bool line = type == KuormaVektori::kLine;
                    const char* unit = line ? (moment ? "kNm/m" : "kN/m") : (moment ? "kNm/m2" : "kN/m2");
                    // The line and surface factors work the same way: a line force of 4 shows as
                    // 4.0 kN/m, and a surface force of 0.002 as 2.0 kN/m2.
                    const double f = line ? (moment ? 0.001 : 1.0) : (moment ? 1.0 : 1000.0);
                    const int decimals = moment ? 3 : 1;
                    AddLoadNode(tree, load, "Alkupään intensiteetti: " + Amount(q1 * f, decimals) + " " + unit,
                                -1);
                    AddLoadNode(tree, load,
                                "Loppupään intensiteetti: " + Amount(q2 * f, decimals) + " " + unit, -1);
                    AddLoadNode(tree, load, FormatText("Alkupiste x1: %.1f mm", StartOf(k, r)), -1);
                    AddLoadNode(tree, load, FormatText("Loppupiste x2: %.1f mm", EndOf(k, r, L)), -1);
                }
                if (r == selectedRow) select = load;
            }
        }
    }
    // Nodes are expanded only after all of them have been added.
    for (platform::TreeNode* node : expand) node->Expand();
    k.filling = 0;
    // If the saved row is gone or filtered out, the first line group is selected, or the first
    // node when there is no group, and selectedRow is cleared.
    if (!select) {
        select = firstLineGroup ? firstLineGroup : tree->Top(0);
        k.selectedRow = -1;
    }
    if (select) tree->SetSelected(select);
    return 0;
}

int LoadTreeCase(platform::TreeView* tree) {
    if (!tree || !tree->Selected()) return -1;
    // Counts the case nodes (level 0) from the top down to the selected node, so the selected
    // node's case is that count less one.
    const int last = tree->Selected()->AbsoluteIndex();
    int cases = 0;
    for (int i = 0; i <= last; ++i) {
        if (tree->Item(i)->Level() == 0) ++cases;
    }
    return cases - 1;
}

int LoadTreeType(platform::TreeView* tree) {
    if (!tree || !tree->Selected()) return 0;
    const int last = tree->Selected()->AbsoluteIndex();
    int type = 0;
    // Each case node resets the count and each group node adds one. The result is the kind of the
    // group the selection lies in, or 0 on a case node; a detail line under the second group gives
    // 2.
    for (int i = 0; i <= last; ++i) {
        const int level = tree->Item(i)->Level();
        if (level == 0) type = 0;
        else if (level == 1) ++type;
    }
    return type;
}

int LoadTreeIndex(platform::TreeView* tree) {
    if (!tree || !tree->Selected()) return -1;
    const int last = tree->Selected()->AbsoluteIndex();
    int loads = 0;
    int level = 0;
    // Load nodes (level 2) are counted from the start of the case, across all three groups, so a
    // detail node (level 3) gives the index of its load.
    for (int i = 0; i <= last; ++i) {
        level = tree->Item(i)->Level();
        if (level == 0) loads = 0;
        else if (level == 2) ++loads;
    }
    // A case or type node names no load.
    if (level <= 1) return -1;
    return loads - 1;
}

int AddLoad(platform::Form* owner, platform::TreeView* tree, HIRVELA_data* doc) {
    if (!tree || !doc || !tree->Selected()) return 0;
    const KuormaVektori& k = doc->loads;
    // As in SelectedLoadRow, the case comes from the filter when there is one.
    const int loadCase = k.visibleCase != -1 ? k.visibleCase : LoadTreeCase(tree);
    const int type = LoadTreeType(tree);
    if (loadCase < 0 || type < 1 || type > 3) return 0;
    // Row -1 asks the dialog for a new load of the selected case and kind, and the tree is rebuilt
    // after the modal dialog closes. The function returns 101 when the dialog was opened and 0
    // when nothing was opened.
    auto* dialog = platform::Form::New<TKuormatFRM>(owner, doc, loadCase, -1, type);
    dialog->ShowModal();
    FillLoadTree(owner, tree, doc);
    return 101;
}

int ChangeLoad(platform::Form* owner, platform::TreeView* tree, HIRVELA_data* doc) {
    // Only a load node or one of its detail lines (level 2 or deeper) names a load to change.
    if (!tree || !doc || !tree->Selected() || tree->Selected()->Level() <= 1) return 0;
    int loadCase = -1, type = 0;
    const int row = SelectedLoadRow(tree, doc, &loadCase, &type);
    if (row < 0 || row >= doc->loads.count) return 0;
    auto* dialog = platform::Form::New<TKuormatFRM>(owner, doc, loadCase, row, type);
    dialog->ShowModal();
    FillLoadTree(owner, tree, doc);
    return 102;
}

int DeleteLoad(platform::Form* mainForm, platform::TreeView* tree, HIRVELA_data* doc) {
    if (!tree || !doc || !tree->Selected() || tree->Selected()->Level() <= 1) return 0;
    int loadCase = -1, type = 0;
    const int row = SelectedLoadRow(tree, doc, &loadCase, &type);
    if (row < 0 || row >= doc->loads.count) return 0;
    // The edit's outcome is shown as a message before the tree is rebuilt.
    ShowEditOutcome(edit::DeleteLoad(*doc, row), platform::MessageIcon::Information);
    FillLoadTree(mainForm, tree, doc);
    return 102;
}

int EditLoad(platform::Form* owner, platform::TreeView* tree, HIRVELA_data* doc) {
    const int result = ChangeLoad(owner, tree, doc);
    // Changes the selected load, or, when the selection names no load, adds one to the selected
    // group.
    return result != 0 ? result : AddLoad(owner, tree, doc);
}

// Loads stand above a horizontal member and dimension lines below and above it: more room there.
void LoadExtents(HIRVELA_data* doc, int withMargins, double* box, double* width, double* height) {
    MarginedMemberExtents(doc, withMargins, {0.1, 0.2, 0.3}, {0.3, 0.15, 0.15}, {0.3, 0.3, 0.3}, box, width,
                          height);
}

int DrawLoadPicture(platform::Canvas* canvas, HIRVELA_data* doc, const LoadPicture& picture) {
    if (!canvas || !doc || PictureTooSmall(picture.width, picture.height)) return 0;
    int device[4] = {0, 0, picture.width - 1, picture.height - 1};
    double raw[4] = {}, rw = 0, rh = 0;
    LoadExtents(doc, 0, raw, &rw, &rh);
    // c is 2% of the larger unmargined extent and sets every symbol size; for a member box 3000
    // wide, c is 60.
    const double c = 0.02 * std::max(rw, rh);
    double world[4] = {};
    // The margined extents are the ones mapped onto the device box, so the margins leave room for
    // the loads and dimension lines.
    LoadExtents(doc, 1, world, nullptr, nullptr);
    ZELdraw1 draw(canvas, canvas);
    draw.Begin(nullptr, device, world, 0);
    const int h = picture.highlight;
    const DrawOptions memberOptions{1, 1, 0, 0, 1, 1};
    const double memberSizes[2] = {c, c / 2};
    DrawMember(canvas, &draw, doc, &memberOptions, memberSizes);
    const DrawOptions loadOptions{1, 1, 0, h, 1, 0};
    const double loadSizes[2] = {c / 2, c};
    DrawLoads(canvas, &draw, doc, &loadOptions, loadSizes);
    const DrawOptions running{0, 0, 0, h, 1, 0};
    // Two dimension runs are drawn, placed at multiples of c from the unmargined box: the first
    // with running options, the second with chain options.
    const double below[3] = {c, raw[0] - 8 * c, raw[1] - 6 * c};
    DrawLoadDimensions(canvas, &draw, doc, &running, below);
    const DrawOptions chain{1, 1, 1, h, 1, 0};
    const double above[3] = {c, raw[2] + 8 * c, raw[3] + 10 * c};
    DrawLoadDimensions(canvas, &draw, doc, &chain, above);
    draw.End(nullptr);
    return 0;
}

int PaintLoads(platform::PaintBox* box, platform::PaintSurface& surface, HIRVELA_data* doc) {
    if (!box || !doc || !surface.painter) return 0;
    platform::PainterCanvas canvas(*surface.painter);
    // The paint box passes 1 as the highlight value.
    return DrawLoadPicture(&canvas, doc, {surface.width, surface.height, 1});
}

int LoadMouseText(platform::PaintBox* box, int x, int y, std::string* text, HIRVELA_data* doc, double* point) {
    if (!box || !text || !doc) return 0;
    double world[4] = {};
    // Uses the same margined world box as the picture, so the pointer maps to the coordinates that
    // were drawn.
    LoadExtents(doc, 1, world, nullptr, nullptr);
    return MemberMouseText(box->ClientWidth(), box->ClientHeight(), world, doc->structure.angle, x, y, text, point);
}

int LoadHitTest(HIRVELA_data* doc, int loadCase, double x, double y) {
    if (!doc) return -1;
    const KuormaVektori& k = doc->loads;
    const double a = doc->structure.angle;
    const double L = doc->structure.length;
    // Positions along the member are turned into world x and y with the member's cosine and sine.
    const double c = std::cos(a * std::numbers::pi / 180.0), s = std::sin(a * std::numbers::pi / 180.0);
    // best starts at the member length, so nothing farther than L is picked; among the remaining
    // candidates, the nearest wins.
    double best = L;
    int result = -1;
    for (int r = 0; r < k.count; ++r) {
        if (loadCase != -1 && k.GetInt(r, KuormaVektori::kCase) != loadCase) continue;
        const int type = k.GetInt(r, KuormaVektori::kType);
        if (type == KuormaVektori::kPoint) {
            // A point load counts only when point loads are shown and the pointer is within L/7 of
            // it, which is about 428.6 for L of 3000.
            if (k.showPoint != 1) continue;
            const double x1 = k.GetDouble(r, KuormaVektori::kX1);
            const double d = std::hypot(x - c * x1, y - s * x1);
            if (d < best && d < L / 7) {
                result = r;
                best = d;
            }
            continue;
        }
        if ((type == KuormaVektori::kLine && k.showLine != 1) || (type == KuormaVektori::kSurface && k.showSurface != 1) ||
            (type != KuormaVektori::kLine && type != KuormaVektori::kSurface)) {
            continue;
        }
        const double x1 = StartOf(k, r), x2 = EndOf(k, r, L);
        const double xm = (x1 + x2) / 2;
        const int dir = k.GetInt(r, KuormaVektori::kDirection);
        const int place = k.GetInt(r, KuormaVektori::kPlacement);
        // Direction 1 with placement 3 and direction 2 with placement 2 are the loads per vertical
        // and per horizontal projection.
        const bool yProjection = dir == 1 && place == 3;
        const bool xProjection = dir == 2 && place == 2;
        const bool inX = c * x1 <= x && x <= c * x2;
        const bool inY = s * x1 <= y && y <= s * x2;
        // A member at 45° or less is tested over the load's x span, and a steeper one over its y
        // span; projection loads are also accepted over the other span. At angle 0, with a load
        // from 1000 to 2000, a pointer at (1500, 200) is inside and lies 200 from the midpoint.
        const bool candidate = a <= 45 ? (inX || (yProjection && inY)) : (inY || (xProjection && inX));
        if (!candidate) continue;
        double d = std::hypot(x - c * xm, y - s * xm);
        // An x-projection load is measured to the midpoint's x at the member end's height s·L. A
        // y-projection load is measured to x 0 at the midpoint's height.
        if (xProjection) d = std::hypot(x - c * xm, y - s * L);
        else if (yProjection) d = std::hypot(x, y - s * xm);
        if (d < best) {
            result = r;
            best = d;
        }
    }
    return result;
}

void LoadReport(platform::RichEdit* edit, HIRVELA_data* doc) {
    if (!edit || !doc) return;
    platform::Strings& out = edit->Lines();
    out.Clear();
    const KuormaVektori& k = doc->loads;
    const double L = doc->structure.length;
    // Tabs separate the columns, and the rules are 36 characters wide.
    const std::string equals(36, '='), rule(36, '-');
    out.Add(equals);
    out.Add("KUORMITUSTIEDOT:");
    for (int c = 0; c < k.cases.count; ++c) {
        out.Add(rule);
        // Cases are numbered KT1, KT2 and so on in row order, each followed by its duration class
        // name.
        out.Add(FormatText("KT%d:\t%s ", c + 1, RowText(k.cases, c).c_str()) +
                FormatText("(%s):", DurationClassName(*doc, k.cases.GetInt(c, 0)).c_str()));
        bool any = false;
        for (int type = 1; type <= 3; ++type) {
            const int n = k.Count(c, type);
            const int first = k.Find(c, type);
            // Kinds with no loads are left out; a case with no loads at all gets the no-load line.
            if (n == 0 || first < 0) continue;
            any = true;
            out.Add(FormatText("%s (%d kpl)", kGroupNames[type - 1], n));
            out.Add(type == KuormaVektori::kPoint ? "Nro:\tSuunta:\tSuuruus:\tx [mm]:"
                                                  : "Nro:\tSuunta:\tQ1:\tQ2:\tx1 [mm]:\tx2 [mm]:");
            for (int j = 0; j < n; ++j) {
                const int r = first + j;
                const int dir = k.GetInt(r, KuormaVektori::kDirection);
                const bool moment = IsMoment(dir);
                const double q1 = k.GetDouble(r, KuormaVektori::kQ1), q2 = k.GetDouble(r, KuormaVektori::kQ2);
                std::string line =
                    FormatText("%d:", j + 1) + FormatText("\t%s", LoadDirectionName(dir, true));
                if (type == KuormaVektori::kPoint) {
                    // Point forces get two decimals here and line and surface amounts three, more
                    // than in the tree.
                    line += moment ? "\t" + Amount(q1 * 0.000001, 3) + " kNm" : "\t" + Amount(q1 * 0.001, 2) + " kN";
                    line += FormatText("\t%.1f", k.GetDouble(r, KuormaVektori::kX1));
                } else {
                    const bool lineLoad = type == KuormaVektori::kLine;
                    const char* unit = lineLoad ? (moment ? "kNm/m" : "kN/m") : (moment ? "kNm/m2" : "kN/m2");
                    const double f = lineLoad ? (moment ? 0.001 : 1.0) : (moment ? 1.0 : 1000.0);
                    line += "\t" + Amount(q1 * f, 3) + " " + unit + "\t" + Amount(q2 * f, 3) + " " + unit;
                    line += FormatText("\t%.1f", StartOf(k, r)) + FormatText("\t%.1f", EndOf(k, r, L));
                }
                // The load row's own text ends the line.
                line += "\t" + RowText(k, r);
                out.Add(line);
            }
        }
        if (!any) out.Add("(Ei kuormitusta)");
    }
    out.Add(equals);
    out.Add("KUORMITUSYHDISTELMÄT:");
    const KuormaYhdVektori& y = k.combinations;
    const int n = y.CountCombinations();
    for (int i = 0; i < n; ++i) {
        const int header = y.FindHeader(i);
        // A combination without a header row is skipped.
        if (header < 0) continue;
        const int kind = y.GetInt(header, KuormaYhdVektori::kKind);
        // Kind 1 is the stress check, 2 the deflection check and 3 no design; any other kind gets
        // only a colon.
        const char* suffix = kind == 1 ? " (Jännitystarkastelu):" : kind == 2 ? " (Siirtymätarkastelu):"
                           : kind == 3 ? " (Ei mitoitusta):" : ":";
        out.Add(rule);
        // The combination name is cut to 80 characters.
        out.Add(FormatText("%.80s", RowText(y, header).c_str()) + suffix);
        std::string formula;
        for (int c = 0; c < k.cases.count; ++c) {
            const double f = y.Factor(i, c);
            // Zero factors are left out. The first term keeps its own sign, and later negative
            // factors are written with a minus: factors 1.35, 0 and -0.9 on G, Q and W give 1.35*G
            // - 0.90*W.
            if (f == 0.0) continue;
            const std::string name = RowText(k.cases, c);
            if (formula.empty())
                formula = FormatText("%.2f*%s", f, name.c_str());
            else if (f >= 0.0)
                formula += FormatText(" + %.2f*%s", f, name.c_str());
            else
                formula += FormatText(" - %.2f*%s", -f, name.c_str());
        }
        out.Add(formula.empty() ? "(Yhdistelmä ei sisällä yhtään kuormitustapausta!)" : formula);
    }
}
