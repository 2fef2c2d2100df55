/*
 * Fills the design page of a timber member and reports its checks. The material, moisture-class
 * and section lists come from the active design code's material table and the project's sections.
 * RunDesignChecks draws the results as a tree with coloured lights and a total label, and
 * WriteDesignReport writes the same results as tab-separated printout lines. Both walk the
 * combinations with ForEachCombination, fill one table per combination with CheckStresses or
 * SpanDisplacementMaxima, and turn it into text with the same line builders. A check that could
 * not run shows "?" and its reason, and a "?" anywhere keeps the total from being given as a
 * number.
 */
#include "hirvela/ui/Mitoitussivu.h"

#include "common/ZELsarakevektori.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/Laskenta_funktiot.h"
#include "hirvela/ui/TextFormat.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/TreeView.h"

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QFont>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

// Indexed by designCode - 1, so only codes 1 to 3 may read it; the report checks ValidCode first.
const char* const kDesignCodeNames[3] = {"RakMk B10 sallitut jännitykset (2001)",
                                         "RakMk B10 rajatilamitoitus (2001)", "Euronormi EC5 (ENV 1995-1-1)"};

namespace {

// Codes 1 to 3 pick one of the three material tables as well as a name in kDesignCodeNames.
bool ValidCode(int code) { return code >= 1 && code <= 3; }

// A line of a section of the active code's material table, "?" when there is none.
std::string TableLine(const HIRVELA_data& doc, int section, int line) {
    // Table lines are counted from 1. A bad code, a line of 0 or a line past the section's last
    // line all give "?", so a stored index that no longer fits the table still prints.
    if (!ValidCode(doc.designCode)) return "?";
    const CSVTiedosto& t = doc.materials.tables[doc.designCode - 1];
    if (line < 1 || line > t.LineCount(section)) return "?";
    std::string out;
    t.Line(section, line, &out);
    return out;
}

// The combo is emptied first, so a bad code or a null document leaves it empty rather than showing
// a previous code's lines. `chosen` is 1-based like the table lines: a stored 0 gives item index
// -1, with nothing chosen.
void FillFromSection(platform::ComboBox* combo, HIRVELA_data* doc, int section, int chosen) {
    if (!combo) return;
    combo->Items().Clear();
    if (!doc || !ValidCode(doc->designCode)) return;
    const CSVTiedosto& t = doc->materials.tables[doc->designCode - 1];
    const int n = t.LineCount(section);
    for (int i = 1; i <= n; ++i) {
        std::string line;
        t.Line(section, i, &line);
        combo->Items().Add(line);
    }
    // An empty section leaves the index untouched, since there is no item to choose.
    if (n > 0) combo->SetItemIndex(chosen - 1);
}

// Name of the load-duration class of combination r.
std::string DurationName(const HIRVELA_data& doc, int r) {
    // The duration class is a 1-based line of section 1, so a class outside the table prints "?".
    return TableLine(doc, 1, doc.loads.DurationClass(doc.designCode, r, -1));
}

// Calls f(row, r, name) for each combination header of the kind, r counting every header.
template <class F>
void ForEachCombination(const KuormaYhdVektori& c, int kind, F f) {
    // r counts every header whose kind is nonzero, not only headers of the wanted kind. It is the
    // combination's number among all combinations, which is what the check calls expect. For
    // example, rows of kinds 0, 1, 2, 1 give kind 1 the calls (row 1, r 0) and (row 3, r 2).
    int r = -1;
    for (int row = 0; row < c.count; ++row) {
        const int k = c.GetInt(row, KuormaYhdVektori::kKind);
        if (k == 0) continue;
        ++r;
        if (k != kind) continue;
        const char* name = c.GetText(row, 0);
        f(row, r, std::string(name ? name : ""));
    }
}

// The text of a check that could not run; deflection checks speak of displacements.
std::string NotCheckedReason(const HIRVELA_data& doc, int result, bool deflection) {
    // Only the first "jännityksiä" is replaced. The message text otherwise stays as the stress
    // check words it.
    std::string text = CheckStressesMessage(doc, result);
    if (deflection) {
        const std::string stresses = "jännityksiä", displacements = "siirtymiä";
        const std::size_t at = text.find(stresses);
        if (at != std::string::npos) text.replace(at, stresses.size(), displacements);
    }
    return text;
}

// Result tables as the page makes them for one call.
struct StressTable : ZELsarakevektori {
    // Each call makes one table and reuses it for every combination, and the check call refills it
    // each time.
    StressTable() : ZELsarakevektori(20, 20) { SetLayout(0, 2, 2); }
};
struct DisplacementTable : ZELsarakevektori {
    DisplacementTable() : ZELsarakevektori(20, 20) { SetLayout(0, 0, 11); }
};

// One line of the first pass over a stress table: a check (with its utilisation) or an
// information line of the largest forces. The tree writes "label = value", the printout
// "label:\tvalue".
struct CheckLine {
    std::string label;
    std::string value;
    double utilisation = 0.0;
    bool check = true;
    std::string unchecked;  // why the check could not be made ("" when it was)
};

// The text of a check the settings left without a factor: never a percent, so never a pass.
std::string UncheckedText(const std::string& value, const std::string& reason) {
    return value + (value == "?" ? " (" : " (? %, ") + "ei tarkastettu: " + reason + ")";
}

// Each table row carries a code in int column 0, its value in double 0 and its utilisation in
// double 1. Codes 1, 2, 3, 4 and 8 are single checks, 5 and 6 combined checks, 7 the slenderness
// and 11 to 16 the largest forces.
std::vector<CheckLine> FirstPassLines(const HIRVELA_data& doc, const ZELsarakevektori& t) {
    std::vector<CheckLine> out;
    // Whether the line of bending, tension and compression was shown: the combined checks follow.
    bool bending = false, tension = false, compression = false;
    static const char* const kForceLabels[6] = {"Nx_max", "Vy_max", "Vz_max", "Mx_max", "My_max", "Mz_max"};
    for (int r = 0; r < t.count; ++r) {
        const int code = t.GetInt(r, 0);
        const double v = t.GetDouble(r, 0), u = t.GetDouble(r, 1);
        const char* label = nullptr;
        switch (code) {
            case 1:
                label = "Leikkaus";
                break;
            case 8:
                label = "Vääntö";
                break;
            case 2:
                label = "Veto";
                break;
            case 3:
                label = "Puristus";
                break;
            case 4:
                label = "Taivutus";
                break;
            default:
                break;
        }
        // A line marked unchecked has no utilisation, so it is shown when its stress is above 0. A
        // checked line is shown when its utilisation is above 0.
        const bool unchecked = u == kUncheckedUtilisation;
        if (label) {
            const bool shown = unchecked ? v > 0 : u > 0;
            if (unchecked && shown) {
                const std::string reason = UncheckedStressReason(doc, code);
                out.push_back({label, UncheckedText(ReadableText("%.2f MPa", v), reason), 0.0, true, reason});
            } else if (shown) {
                out.push_back({label, ReadableText("%.2f MPa (%.0f %%)", v, u), u, true});
            }
            // The flags are written whether or not the line was shown. A combined line (5 or 6) is
            // therefore kept only when bending and its partner were shown by rows before it in the
            // table.
            if (code == 2) tension = shown;
            if (code == 3) compression = shown;
            if (code == 4) bending = shown;
        } else if (code == 5 || code == 6) {
            // Code 5 pairs bending with tension and code 6 pairs it with compression.
            const bool other = code == 5 ? tension : compression;
            const char* combined = code == 5 ? "Taivutus + veto" : "Taivutus + puristus";
            if (unchecked && bending && other) {
                const std::string reason = UncheckedStressReason(doc, code);
                out.push_back({combined, UncheckedText("?", reason), 0.0, true, reason});
            } else if (u > 0 && bending && other) {
                out.push_back({combined, ReadableText("%.2f (%.0f %%)", v, u), u, true});
            }
        } else if (code == 7) {
            // Only a slenderness above 170 is listed, with 170 as 100 %: a slenderness of 204
            // gives 204 × 100 / 170 = 120 %.
            if (v > 170) {
                const double su = v * 100.0 / 170.0;
                out.push_back({"Maksimihoikkuus", ReadableText("%.2f > 170 (%.0f %%)", v, su), su, true});
            }
        } else if (code >= 11 && code <= 16 && v != 0.0) {
            // Codes 14 to 16 are moments, scaled by 1e-6 into kNm (2 500 000 gives 2.50 kNm).
            // Codes 11 to 13 are forces, scaled by 0.001 into kN. Both are information lines, with
            // check false, and never count as a utilisation.
            const bool moment = code >= 14;
            out.push_back({kForceLabels[code - 11],
                           moment ? ReadableText("%.2f kNm", v * 1e-6) : ReadableText("%.2f kN", v * 0.001), 0.0,
                           false});
        }
    }
    return out;
}

// Buckling (codes 21..23) and lateral-torsional buckling (31) lines, y then z of each row.
// Double 0 (about the y axis) follows the z-buckling switch, double 1 the y-buckling switch.
std::vector<std::string> FactorLines(const HIRVELA_data& doc, const ZELsarakevektori& t, bool lateral,
                                     bool report) {
    std::vector<std::string> out;
    // Each row yields up to two lines, the y value of double 0 and the z value of double 1, each
    // with the span of int column 1.
    const int dc = doc.designCode;
    const MitoitusAsetukset& s = doc.settings;
    for (int r = 0; r < t.count; ++r) {
        const int code = t.GetInt(r, 0), span = t.GetInt(r, 1);
        for (int axis = 0; axis < 2; ++axis) {
            const char a = axis == 0 ? 'y' : 'z';
            const double v = t.GetDouble(r, axis);
            std::string label;
            if (lateral) {
                // With the lateral flag set, only code 31 rows give lines, and none when
                // lateral-torsional buckling checks are off. A zero value is still listed here.
                if (code != 31 || !s.lateralBucklingChecks) continue;
                const char* k = dc == 3 ? "kcrit" : "Kk";
                label = report ? ReadableText("Kiepahdus, %s,%c", k, a)
                               : ReadableText("Kiepahduskerroin %s,%c", k, a);
            } else {
                // Buckling lines skip zero values. Code 23, the relative slenderness, is listed
                // only for design code 3; the other codes drop it by the continue below.
                if (code < 21 || code > 23 || v == 0.0) continue;
                if (!(axis == 0 ? s.zBuckling : s.yBuckling)) continue;
                if (code == 21) {
                    label = ReadableText("Hoikkuus,%c", a);
                } else if (code == 22) {
                    const char* k = dc == 3 ? "kc" : "ks";
                    label = report ? ReadableText("Nurjahdus, %s,%c", k, a)
                                   : ReadableText("Nurjahduskerroin %s,%c", k, a);
                } else if (dc == 3) {
                    label = ReadableText("Hoikkuus,rel,%c", a);
                } else {
                    continue;
                }
            }
            // The tree joins label and value with " = ", and the printout with ":\t" plus a longer
            // span note naming the bending axis.
            out.push_back(label + (report ? ":\t" : " = ") + ReadableText("%.2f", v) +
                          (report ? ReadableText(" (aukko %d, taivutus %c-akselin ympäri)", span, a)
                                  : ReadableText(" (aukko %d)", span)));
        }
    }
    return out;
}

// Design values of the material (codes 41..49) in the labels of the design code.
std::vector<std::string> DesignValueLines(const HIRVELA_data& doc, const ZELsarakevektori& t, bool report) {
    static const char* const kLabels[9][3] = {{"f_bsall (Mz)", "fbd (Mz)", "fm,d (Mz)"},
                                              {"f_bsall (My)", "fbd (My)", "fm,d (My)"},
                                              {"f_csall", "fcd", "fc,0,d"},
                                              {"f_c90sall", "fc90d", "fc,90,d"},
                                              {"f_tsall", "ftd", "ft,0,d"},
                                              {"f_vsall (Vy)", "fvd (Vy)", "fv,d (Vy)"},
                                              {"f_vsall (Vz)", "fvd (Vz)", "fv,d (Vz)"},
                                              {"Ek (lujuus)", "Ek (lujuus)", "E 0.05 (lujuus)"},
                                              {"E (siirtymä)", "E (siirtymä)", "E 0,mean (siirtymä)"}};
    std::vector<std::string> out;
    // Clamping keeps an out-of-range code inside the three label columns instead of reading past
    // them.
    const int c = std::clamp(doc.designCode, 1, 3) - 1;
    for (int r = 0; r < t.count; ++r) {
        const int code = t.GetInt(r, 0);
        if (code < 41 || code > 49) continue;
        const double v = t.GetDouble(r, 0);
        // Codes 48 and 49, the two moduli, print without decimals. The strengths print with two.
        out.push_back(std::string(kLabels[code - 41][c]) + (report ? ":\t" : " = ") +
                      ReadableText(code >= 48 ? "%.0f MPa" : "%.2f MPa", v));
    }
    return out;
}

// One span of a deflection combination: its head and the y and z lines with their utilisations
// (a line only when its utilisation is above 0).
struct SpanLines {
    std::string head;
    std::vector<std::pair<std::string, double>> lines;  // kUncheckedUtilisation: not checked
};

constexpr const char* kNoCantileverFactor = "ulokkeen sallitun siirtymän korotuskerroin 0";

SpanLines DeflectionSpan(const HIRVELA_data& doc, const ZELsarakevektori& t, int i, double ownLimit) {
    SpanLines out;
    // Doubles 0 and 1 are the span's ends. Columns 3, 6 and 9 (plus the axis) hold the three
    // displacement values of the span.
    const double x0 = t.GetDouble(i, 0), x1 = t.GetDouble(i, 1);
    out.head = ReadableText("Aukko %d (x = %.1f - %.1f)", i + 1, x0, x1);
    const RakenneVektori& st = doc.structure;
    // A span counts as a cantilever when either end has no support within 0.1 of it.
    const int cantilever =
        st.FindAt(RakenneVektori::kSupport, x0, 0.1) < 0 || st.FindAt(RakenneVektori::kSupport, x1, 0.1) < 0
            ? 1
            : 0;
    const int dc = doc.designCode;
    for (int axis = 0; axis < 2; ++axis) {
        const char a = axis == 0 ? 'y' : 'z';
        const double u1 = t.GetDouble(i, 3 + axis), u2 = t.GetDouble(i, 6 + axis),
                     u3 = t.GetDouble(i, 9 + axis);
        double u;
        // The settings can refuse only when the combination uses the common limits (ownLimit ≥ 0).
        // A combination with its own limit is never marked unchecked here.
        const bool unchecked = ownLimit >= 0 && doc.settings.RelativeLimitsUnusable(dc, axis + 2, cantilever);
        if (unchecked) {
            u = kUncheckedUtilisation;
        } else if (ownLimit < 0) {
            // A negative ownLimit is the combination's own allowed displacement |U|, which
            // replaces the settings' criteria. For example, ownLimit -20 with u1 = 12 and u2 = 8
            // gives max(60, 40) = 60 %. Design code 3 also weighs u3.
            const double U = std::fabs(ownLimit);
            u = std::max(u1 * 100.0 / U, u2 * 100.0 / U);
            if (dc == 3) u = std::max(u, u3 * 100.0 / U);
        } else {
            // Directions are numbered 2 for y and 3 for z, the same numbers the report passes to
            // HasDisplacementLimits.
            u = doc.settings.DisplacementUtilisation(dc, axis + 2, x1 - x0, u1, u2, u3, cantilever);
        }
        // A zero (or NaN) utilisation means no criterion applied, so the axis is left out unless
        // it is an unchecked line that must say why.
        if (!(u > 0) && !unchecked) continue;
        const std::string values =
            dc == 3 ? ReadableText("U%c2,inst = %.2f mm, U%c2,fin = %.2f mm, U%cnet,fin = %.2f mm", a, u1, a, u2, a, u3)
                    : ReadableText("U%c,tot = %.2f mm, U%c,muuttuva = %.2f mm", a, u1, a, u2);
        out.lines.emplace_back(unchecked ? UncheckedText(values, kNoCantileverFactor)
                                         : values + ReadableText(" (%.0f %%)", u),
                               u);
    }
    return out;
}

// The head of a combination: its largest utilisation, "?" when one of its checks was not made.
std::string CombinationHead(const std::string& name, double m, bool unchecked) {
    // %.80s cuts a name to at most 80 characters, as every combination text in this file does.
    return unchecked ? ReadableText("%.80s (? %%)", name.c_str()) : ReadableText("%.80s (%.0f %%)", name.c_str(), m);
}

std::string DeflectionHead(const std::string& name, double m, double ownLimit, bool unchecked = false) {
    // The own limit is named in the head, so the reader sees the combination's percentages were
    // not taken from the settings.
    if (ownLimit < 0)
        return CombinationHead(name, m, unchecked) + ReadableText(", KY:llä oma Usall (=%.2f mm)", std::fabs(ownLimit));
    return CombinationHead(name, m, unchecked);
}

// A reason without its closing ": ... ei tarkastettu".
std::string WithoutVerdict(const std::string& text) { return text.substr(0, text.rfind(": ")); }

// The reason of a result that stopped all checks of a combination, without its "ei tarkastettu".
std::string ShortReason(const HIRVELA_data& doc, int result) {
    return WithoutVerdict(CheckStressesMessage(doc, result));
}

// The 0.0 is never printed, because the unchecked head shows "? %".
std::string NotCheckedHead(const std::string& name) { return CombinationHead(name, 0.0, true); }

// A check group that is switched on but has no combination of its kind has checked nothing.
std::string NoCombinationText(bool deflection) {
    return deflection ? "Kuormitusyhdistelmissä ei ole siirtymätarkastelua: siirtymiä ei tarkastettu"
                      : "Kuormitusyhdistelmissä ei ole jännitystarkastelua: jännityksiä ei tarkastettu";
}

// With neither the stress nor the deflection checks on (only the value 1 switches a check on),
// nothing is checked: there is no total to show.
constexpr const char* kNothingChecked = "Yhtään tarkastelua ei ole valittu";
// Any value other than 1, such as 0 or 2, counts as off, the same test the two group blocks use.
bool NoCheckSwitchedOn(const MitoitusAsetukset& s) { return s.stressChecks != 1 && s.displacementChecks != 1; }

// Tree building with the lights: a failing line passes its light up to its ancestors; a check
// that could not run marks its ancestors "information" unless they already fail.
platform::TreeNode* Node(platform::TreeView* tree, platform::TreeNode* parent, const std::string& text,
                         int image) {
    // The selected image is set equal to the normal image, so a node keeps its light while it is
    // selected.
    platform::TreeNode* n = tree->AddChild(parent, text);
    n->SetImageIndex(image);
    n->SetSelectedIndex(image);
    return n;
}
void SetImage(platform::TreeNode* n, int image) {
    n->SetImageIndex(image);
    n->SetSelectedIndex(image);
}
void MarkNotChecked(platform::TreeNode* n) {
    // A red light outranks the information light, so marking an already failing node leaves it
    // red.
    if (n->ImageIndex() != kLightFail) SetImage(n, kLightInformation);
}

// A combination whose checks could not run: "?" for its utilisation and the reason beneath.
void ShowNotChecked(platform::TreeView* tree, platform::TreeNode* group, platform::TreeNode* C,
                    const HIRVELA_data& d, const std::string& name, int result, bool deflection) {
    // The combination's earlier plain name is replaced by its "?" head, and the group above is
    // marked too, so the "?" is visible without expanding.
    C->SetText(NotCheckedHead(name));
    Node(tree, C, NotCheckedReason(d, result, deflection), kLightInformation);
    MarkNotChecked(C);
    MarkNotChecked(group);
    if (d.expandAll == 1) C->Expand();
}

void CharacteristicValues(platform::TreeView* tree, HIRVELA_data& doc) {
    static const char* const kLabels[9][2] = {{"fbk (Mz) = %.2f MPa", "fm,k (Mz) = %.2f MPa"},
                                              {"fbk (My) = %.2f MPa", "fm,k (My) = %.2f MPa"},
                                              {"fck = %.2f MPa", "fc,0,k = %.2f MPa"},
                                              {"fc90k = %.2f MPa", "fc,90,k = %.2f MPa"},
                                              {"ftk = %.2f MPa", "ft,0,k = %.2f MPa"},
                                              {"fvk (Vy) = %.2f MPa", "fv,k (Vy) = %.2f MPa"},
                                              {"fvk (Vz) = %.2f MPa", "fv,k (Vz) = %.2f MPa"},
                                              {"Ek (lujuus) = %.0f MPa", "E 0.05 (lujuus) = %.0f MPa"},
                                              {"E (siirtymä) = %.0f MPa", "E 0,mean (siirtymä) = %.0f MPa"}};
    // Maps each label row to its slot in f. For example, the My bending strength reads f[7], the
    // compression strength f[1] and the strength modulus f[5].
    static const int kIndex[9] = {0, 7, 1, 2, 3, 4, 8, 5, 6};
    platform::TreeNode* top = Node(tree, nullptr, "MATERIAALITIEDOT (Ominaisarvot):", kLightInformation);
    // Without the code's material table there is nothing to read, so only the reason is shown
    // under the header.
    if (!doc.materials.HasTable(doc.designCode)) {
        Node(tree, top, CheckStressesMessage(doc, kNoMaterialTable), kLightInformation);
        return;
    }
    double f[9] = {};
    doc.DesignStrengths(0, -1, f, 2);
    // Called only for design codes 2 and 3, so c is 0 or 1, the two label columns. Code 1 never
    // reaches this function.
    const int c = doc.designCode - 2;
    for (int i = 0; i < 9; ++i) Node(tree, top, ReadableText(kLabels[i][c], f[kIndex[i]]), kLightInformation);
}

}  // namespace

void FillMaterialCombo(platform::Form*, platform::ComboBox* combo, HIRVELA_data* doc) {
    // Section 21 lists the materials, and the stored choice is 1-based, matching FillFromSection.
    // A bad code passes 0, so nothing is chosen.
    FillFromSection(combo, doc, 21,
                    doc && ValidCode(doc->designCode) ? doc->materials.material[doc->designCode - 1] : 0);
}

void FillMoistureClassCombo(platform::Form*, platform::ComboBox* combo, HIRVELA_data* doc) {
    // Section 11 lists the moisture (service) classes, and the stored class of the active code is
    // chosen.
    FillFromSection(combo, doc, 11,
                    doc && ValidCode(doc->designCode) ? doc->materials.serviceClass[doc->designCode - 1] : 0);
}

void FillSectionCombo(platform::Form*, platform::ComboBox* combo, HIRVELA_data* doc) {
    if (!combo) return;
    combo->Items().Clear();
    if (!doc) return;
    ProfiiliVektori& p = doc->profiles;
    // One item per section row in row order, so an item's index is its row. A missing name shows
    // as an empty item to keep that match.
    for (int r = 0; r < p.count; ++r) {
        const char* name = p.GetText(r, 0);
        combo->Items().Add(name ? name : "");
    }
    // A project that names no section shows none chosen: the design waits for the user's choice.
    combo->SetItemIndex(p.HasActiveRow() ? p.activeRow : -1);
}

void ListSectionInfo(platform::Form*, platform::ListBox* list, HIRVELA_data* doc) {
    if (!list) return;
    list->Items().Clear();
    // Without a document or a chosen section, the list shows a single "?".
    if (!doc || !doc->profiles.HasActiveRow()) {
        list->Items().Add("?");
        return;
    }
    const ProfiiliVektori& p = doc->profiles;
    const int row = p.activeRow;
    const int material = ValidCode(doc->designCode) ? doc->materials.material[doc->designCode - 1] : 0;
    list->Items().Add("MATERIAALI: " + TableLine(*doc, 21, material));
    // Only rectangles and circles list their dimensions. Any other shape shows the material line
    // alone.
    if (p.GetInt(row, 0) == ProfiiliVektori::kRectangle) {
        list->Items().Add("MUOTO: Suorakaide");
        list->Items().Add(ReadableText("LEVEYS: %.0f mm", p.GetDouble(row, 0)));
        list->Items().Add(ReadableText("KORKEUS:%.0f mm", p.GetDouble(row, 1)));
    } else if (p.GetInt(row, 0) == ProfiiliVektori::kCircle) {
        list->Items().Add("MUOTO: Pyöreä");
        list->Items().Add(ReadableText("HALKAISIJA: %.0f mm", p.GetDouble(row, 0)));
    }
}

int RunDesignChecks(platform::Form*, platform::TreeView* tree, platform::Label* label, HIRVELA_data* doc) {
    // -1 without a tree or a document, the same value as a result with unchecked parts, so
    // TotalLight shows no colour for either.
    if (!tree || !doc) return -1;
    HIRVELA_data& d = *doc;
    tree->Clear();
    double total = 0.0;
    bool notChecked = false;
    std::string firstReason;  // why the first check that could not be made was not
    // Every reason marks the result not checked, but only the first one reaches the total label.
    auto unchecked = [&](const std::string& reason) {
        notChecked = true;
        if (firstReason.empty()) firstReason = reason;
    };
    const bool info = d.informationSwitch == 1;
    const KuormaYhdVektori& combos = d.loads.combinations;

    // The characteristic values head the tree only with the information switch on and only for
    // codes 2 and 3, the codes CharacteristicValues has labels for.
    if (info && (d.designCode == 2 || d.designCode == 3)) CharacteristicValues(tree, d);

    if (d.settings.stressChecks == 1) {
        platform::TreeNode* S = Node(tree, nullptr, "JÄNNITYSTARKASTELUT:", kLightPass);
        double G = 0.0;
        bool groupUnchecked = false;
        StressTable t;
        bool any = false;
        // r is the combination's number among all combinations, the index the stress check and the
        // duration lookup take.
        ForEachCombination(combos, 1, [&](int, int r, const std::string& name) {
            any = true;
            const int result = CheckStresses(d, r, t);
            platform::TreeNode* C = Node(tree, S, ReadableText("%.80s", name.c_str()), kLightPass);
            // A stress check that did not run leaves no lines. The combination shows "?" and its
            // reason, and the group becomes "?".
            if (result != kChecked) {
                groupUnchecked = true;
                unchecked(ShortReason(d, result));
                ShowNotChecked(tree, S, C, d, name, result, false);
                return;
            }
            double m = 0.0;
            bool anyLine = false, combinationUnchecked = false;
            for (const CheckLine& l : FirstPassLines(d, t)) {
                // Force lines are information and appear only with the information switch on.
                // Check lines always appear.
                if (!l.check && !info) continue;
                const bool fails = l.check && l.utilisation > 100.0;
                Node(tree, C, l.label + " = " + l.value,
                     l.check && l.unchecked.empty() ? (fails ? kLightFail : kLightPass) : kLightInformation);
                anyLine = true;
                if (fails) SetImage(C, kLightFail), SetImage(S, kLightFail);
                if (!l.unchecked.empty()) {
                    combinationUnchecked = groupUnchecked = true;
                    unchecked(l.unchecked);
                    MarkNotChecked(C), MarkNotChecked(S);
                }
                // Only check lines raise the combination and group maxima. An unchecked line
                // carries utilisation 0 and so never raises them.
                if (l.check) m = std::max(m, l.utilisation), G = std::max(G, l.utilisation);
            }
            if (info) {
                std::vector<std::string> lines = FactorLines(d, t, false, false);
                for (const std::string& s : FactorLines(d, t, true, false)) lines.push_back(s);
                for (const std::string& s : lines) Node(tree, C, s, kLightInformation);
                const std::vector<std::string> values = DesignValueLines(d, t, false);
                if (!values.empty()) {
                    platform::TreeNode* M =
                        Node(tree, C, "MATERIAALITIEDOT (Laskenta-arvot):", kLightInformation);
                    for (const std::string& s : values) Node(tree, M, s, kLightInformation);
                }
                anyLine = anyLine || !lines.empty() || !values.empty();
            }
            std::string text = CombinationHead(name, m, combinationUnchecked);
            // The duration class is added only when the combination used some capacity or has a
            // "?", so an empty result stays a bare name.
            if (m > 0 || combinationUnchecked) text += ", Aikaluokka = " + DurationName(d, r);
            C->SetText(text);
            // A combination with a "?" opens by itself so its reason is seen. Expanding needs at
            // least one child line to be meaningful.
            if ((d.expandAll == 1 || combinationUnchecked) && anyLine) C->Expand();
        });
        if (!any) {
            groupUnchecked = true;
            unchecked(WithoutVerdict(NoCombinationText(false)));
            Node(tree, S, NoCombinationText(false), kLightInformation);
            MarkNotChecked(S);
        }
        S->SetText(groupUnchecked ? std::string("JÄNNITYSTARKASTELUT: (? %)")
                                  : ReadableText("JÄNNITYSTARKASTELUT: (%.0f %%)", G));
        S->Expand();
        total = std::max(total, G);
    }

    if (d.settings.displacementChecks == 1) {
        platform::TreeNode* D = Node(tree, nullptr, "SIIRTYMÄTARKASTELUT:", kLightPass);
        double G = 0.0;
        bool groupUnchecked = false;
        DisplacementTable t;
        bool any = false;
        ForEachCombination(combos, 2, [&](int row, int r, const std::string& name) {
            any = true;
            // Double 0 of the combination's header row is its own allowed displacement when
            // negative. DeflectionSpan treats any value ≥ 0 as using the settings.
            const double U = combos.GetDouble(row, 0);
            const int result = SpanDisplacementMaxima(d, r, t);
            platform::TreeNode* C = Node(tree, D, ReadableText("%.80s", name.c_str()), kLightPass);
            if (result != kChecked) {
                groupUnchecked = true;
                unchecked(ShortReason(d, result));
                ShowNotChecked(tree, D, C, d, name, result, true);
                return;
            }
            double m = 0.0;
            bool combinationUnchecked = false;
            for (int i = 0; i < t.count; ++i) {
                const SpanLines span = DeflectionSpan(d, t, i, U);
                platform::TreeNode* A = Node(tree, C, span.head, kLightPass);
                for (const auto& [text, u] : span.lines) {
                    // An unchecked axis lights blue and is kept out of the maxima, so only
                    // measured utilisations reach m and G.
                    if (u == kUncheckedUtilisation) {
                        Node(tree, A, text, kLightInformation);
                        combinationUnchecked = groupUnchecked = true;
                        unchecked(kNoCantileverFactor);
                        MarkNotChecked(A), MarkNotChecked(C), MarkNotChecked(D);
                        continue;
                    }
                    const bool fails = u > 100.0;
                    Node(tree, A, text, fails ? kLightFail : kLightPass);
                    if (fails) SetImage(A, kLightFail), SetImage(C, kLightFail), SetImage(D, kLightFail);
                    m = std::max(m, u);
                    G = std::max(G, u);
                }
                // Every span opens, so its y and z lines show whenever the combination itself is
                // opened.
                A->Expand();
            }
            if (combinationUnchecked) C->Expand();
            std::string text = DeflectionHead(name, m, U, combinationUnchecked);
            if (m > 0 || combinationUnchecked) text += ", Aikaluokka = " + DurationName(d, r);
            C->SetText(text);
            if (d.expandAll == 1) C->Expand();
        });
        if (!any) {
            groupUnchecked = true;
            unchecked(WithoutVerdict(NoCombinationText(true)));
            Node(tree, D, NoCombinationText(true), kLightInformation);
            MarkNotChecked(D);
        }
        D->SetText(groupUnchecked ? std::string("SIIRTYMÄTARKASTELUT: (? %)")
                                  : ReadableText("SIIRTYMÄTARKASTELUT: (%.0f %%)", G));
        D->Expand();
        // The total is the larger of the two group maxima. A "?" in either group is carried by
        // notChecked, not by this number.
        total = std::max(total, G);
    }

    // With both check groups off, no group added a reason, so the total becomes "?" with this
    // reason instead of 0 %.
    if (NoCheckSwitchedOn(d.settings)) unchecked(kNothingChecked);

    if (label) {
        // A total that could not be made says why, so that the reason shows without opening a node.
        if (!firstReason.empty() && firstReason[0] >= 'a' && firstReason[0] <= 'z') firstReason[0] -= 'a' - 'A';
        label->SetCaption(notChecked ? "Kokonaiskäyttöaste = ? % (" + firstReason + ")"
                                     : ReadableText("Kokonaiskäyttöaste = %.1f %%", total));
    }
    // -1 when anything was not checked, even if some checked line exceeded 100 %. Otherwise 1 for
    // a total of at most 100 % and 0 above it.
    if (notChecked) return -1;
    return total <= 100.0 ? 1 : 0;
}

int TotalLight(int designResult) {
    // Follows RunDesignChecks: 1 passes, 0 fails, and -1 or any other value shows the light of no
    // result.
    if (designResult == 1) return kTotalPass;
    if (designResult == 0) return kTotalFail;
    return kTotalNone;
}

void WriteDesignReport(platform::RichEdit* edit, HIRVELA_data* doc) {
    if (!edit) return;
    edit->Clear();
    if (!doc) return;
    HIRVELA_data& d = *doc;
    // Lines are gathered first and joined once at the end. Heads written before their totals are
    // known are kept by index and overwritten through replace.
    const std::string dash(36, '-'), twin(36, '=');
    std::vector<std::string> lines;
    auto add = [&](const std::string& s) {
        lines.push_back(s);
        return lines.size() - 1;
    };
    auto replace = [&](std::size_t at, const std::string& s) {
        // An index past the end, including npos, is ignored, so replace never grows the list.
        if (at < lines.size()) lines[at] = s;
    };
    const KuormaYhdVektori& combos = d.loads.combinations;
    double total = 0.0;
    bool notChecked = false;
    // The dash line and the name of a combination; npos when its checks could not run (its line
    // then reads "?" with the reason beneath).
    auto combinationHead = [&](const std::string& name, int result, bool deflection, bool& groupUnchecked) {
        add(dash);
        const std::size_t at = add(ReadableText("%.80s", name.c_str()));
        // A check that ran returns the index of its name line, to be rewritten with its head once
        // its lines have been read.
        if (result == kChecked) return at;
        groupUnchecked = notChecked = true;
        replace(at, NotCheckedHead(name));
        add(NotCheckedReason(d, result, deflection));
        return std::string::npos;
    };

    add(twin);
    add("MITOITUS:");
    add(dash);
    add(ReadableText("Mitoitusnormi:\t%s", ValidCode(d.designCode) ? kDesignCodeNames[d.designCode - 1] : "?"));
    // Stays as "Kokonaiskäyttöaste = ?" unless every part was checked; see the end of the
    // function.
    const std::size_t head = add("Kokonaiskäyttöaste = ?");

    if (d.settings.stressChecks == 1) {
        add(twin);
        const std::size_t group = add("MITOITUS, JÄNNITYSTARKASTELUT:");
        double G = 0.0;
        bool groupUnchecked = false;
        StressTable t;
        bool any = false;
        ForEachCombination(combos, 1, [&](int, int r, const std::string& name) {
            any = true;
            const std::size_t at = combinationHead(name, CheckStresses(d, r, t), false, groupUnchecked);
            if (at == std::string::npos) return;
            double m = 0.0;
            bool combinationUnchecked = false;
            for (const CheckLine& l : FirstPassLines(d, t)) {
                // Unlike the tree, the printout lists every first-pass line, the largest forces
                // included.
                add(l.label + ":\t" + l.value);
                if (!l.unchecked.empty()) combinationUnchecked = groupUnchecked = notChecked = true;
                if (l.check) m = std::max(m, l.utilisation), G = std::max(G, l.utilisation);
            }
            // Printout switch 7 adds the buckling and lateral-torsional factors, each block after
            // a blank line. Switch 8 adds the design values.
            if (d.printout[7] == 1) {
                for (int lateral = 0; lateral < 2; ++lateral) {
                    const std::vector<std::string> f = FactorLines(d, t, lateral == 1, true);
                    if (!f.empty()) add(" ");
                    for (const std::string& s : f) add(s);
                }
            }
            if (d.printout[8] == 1) {
                const std::vector<std::string> values = DesignValueLines(d, t, true);
                if (!values.empty()) {
                    add(" ");
                    add("MATERIAALITIEDOT (Laskenta-arvot):");
                }
                for (const std::string& s : values) add(s);
            }
            std::string text = CombinationHead(name, m, combinationUnchecked);
            if (m > 0 || combinationUnchecked) text += ", Aikaluokka = " + DurationName(d, r);
            replace(at, text);
        });
        if (!any) {
            groupUnchecked = notChecked = true;
            add(dash);
            add(NoCombinationText(false));
        }
        replace(group, groupUnchecked ? std::string("MITOITUS, JÄNNITYSTARKASTELUT: (KA = ? %)")
                                      : ReadableText("MITOITUS, JÄNNITYSTARKASTELUT: (KA = %.0f %%)", G));
        total = std::max(total, G);
    }

    if (d.settings.displacementChecks == 1) {
        add(twin);
        const std::size_t group = add("MITOITUS, SIIRTYMÄTARKASTELUT:");
        const std::size_t dashAt = add(dash);
        // Rows are the criteria, columns are codes 1–2 against code 3. Row 3 of column 0 is never
        // read, because codes other than 3 stop after two criteria.
        static const char* const kCriteria[3][2] = {
            {"Kaikki kuormat:\t", "Muuttuvat kuormat, hetkellinen:\t"},
            {"Muuttuvat kuormat:\t", "Muuttuvat kuormat, lopullinen:\t"},
            {nullptr, "Kaikki kuormat, lopullinen:\t"}};
        bool anyBlock = false;
        const int codeColumn = d.designCode == 3 ? 1 : 0;
        for (int direction = 2; direction <= 3; ++direction) {
            // Criterion 0 asks whether the direction has any limit. Criteria 1 to the count ask
            // about each limit in turn.
            if (!d.settings.HasDisplacementLimits(d.designCode, direction, 0)) continue;
            anyBlock = true;
            add(direction == 2 ? "Sallitut siirtymät (y-suunta):" : "Sallitut siirtymät (z-suunta):");
            const int criteria = d.designCode == 3 ? 3 : 2;
            for (int c = 1; c <= criteria; ++c) {
                if (!d.settings.HasDisplacementLimits(d.designCode, direction, c)) continue;
                const MitoitusAsetukset::Limits& l = d.settings.criteria[c - 1];
                const double rel = direction == 2 ? l.yRelative : l.zRelative;
                const double abs = direction == 2 ? l.yAbsolute : l.zAbsolute;
                std::string s = kCriteria[c - 1][codeColumn];
                // A criterion prints its relative limit, its absolute limit or both. For example,
                // rel 300 and abs 15 give "L/300 tai 15.0 mm".
                if (rel > 0) s += ReadableText("L/%.0f", rel);
                if (rel > 0 && abs > 0) s += " tai ";
                if (abs > 0) s += ReadableText("%.1f mm", abs);
                add(s);
            }
        }
        // Without a limits block, the dash that would separate it is removed. The indices kept so
        // far (head, group) lie before it, and later ones are taken after the erase, so none
        // shift.
        if (!anyBlock) lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(dashAt));
        double G = 0.0;
        bool groupUnchecked = false;
        DisplacementTable t;
        bool any = false;
        ForEachCombination(combos, 2, [&](int row, int r, const std::string& name) {
            any = true;
            const double U = combos.GetDouble(row, 0);
            const std::size_t at =
                combinationHead(name, SpanDisplacementMaxima(d, r, t), true, groupUnchecked);
            if (at == std::string::npos) return;
            double m = 0.0;
            bool combinationUnchecked = false;
            for (int i = 0; i < t.count; ++i) {
                const SpanLines span = DeflectionSpan(d, t, i, U);
                add(span.head);
                for (const auto& [text, u] : span.lines) {
                    add(text);
                    // The unchecked marker passes into the maxima, but the "?" heads that
                    // combinationUnchecked and groupUnchecked force make the number unused.
                    if (u == kUncheckedUtilisation) combinationUnchecked = groupUnchecked = notChecked = true;
                    m = std::max(m, u);
                    G = std::max(G, u);
                }
            }
            std::string text = DeflectionHead(name, m, U, combinationUnchecked);
            if (m > 0 || combinationUnchecked) text += ", Aikaluokka = " + DurationName(d, r);
            replace(at, text);
        });
        if (!any) {
            groupUnchecked = notChecked = true;
            add(dash);
            add(NoCombinationText(true));
        }
        replace(group, groupUnchecked ? std::string("MITOITUS, SIIRTYMÄTARKASTELUT: (KA = ? %)")
                                      : ReadableText("MITOITUS, SIIRTYMÄTARKASTELUT: (KA = %.0f %%)", G));
        total = std::max(total, G);
    }

    if (NoCheckSwitchedOn(d.settings)) {
        notChecked = true;
        // Adds a line stating nothing was checked and leaves the total as "?".
        add(std::string(kNothingChecked) + ": mitään ei tarkastettu");
    }
    // Only a fully checked design replaces the placeholder with the total, one decimal, as in the
    // tree's label.
    if (!notChecked) replace(head, ReadableText("Kokonaiskäyttöaste:\t%.1f %%", total));
    std::string text;
    for (const std::string& l : lines) text += l + "\n";
    edit->SetText(text);
}

namespace {

// A round light of the given colour on a transparent ground; an empty picture for no colour.
QImage LightPicture(int w, int h, const QColor* colour, bool information) {
    // The picture starts fully transparent, so a null colour returns a blank image, usable as the
    // "no light" entry.
    QImage image(w, h, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    if (!colour) return image;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(64, 64, 64), 1));
    p.setBrush(*colour);
    // The circle leaves a margin of 3 pixels. For example, a 16 × 16 picture gets d = 13, drawn
    // from (1.5, 1.5).
    const int d = std::min(w, h) - 3;
    p.drawEllipse(QRectF((w - d) / 2.0, (h - d) / 2.0, d, d));
    // The information light adds a white "i": a stroke below the centre and a dot above it. The
    // pen width grows with the light, 13 / 7 ≈ 1.86 for d = 13.
    if (information) {
        p.setPen(QPen(Qt::white, std::max(1.5, d / 7.0)));
        p.drawLine(QPointF(w / 2.0, h / 2.0 - d * 0.05), QPointF(w / 2.0, h / 2.0 + d * 0.28));
        p.drawPoint(QPointF(w / 2.0, h / 2.0 - d * 0.25));
    }
    return image;
}

}  // namespace

QImage SectionAxesPicture(int width, int height) {
    // The size is kept at least 1 × 1, so a zero or negative request still gives a paintable
    // image.
    QImage image(std::max(width, 1), std::max(height, 1), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double w = image.width(), h = image.height(), cx = w / 2.0, cy = h / 2.0;
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(222, 184, 135));  // sawn timber
    // The section is a rectangle 30 % of the width by 56 % of the height, centred.
    p.drawRect(QRectF(cx - w * 0.15, cy - h * 0.28, w * 0.3, h * 0.56));
    // The axes through the centre, each with an arrowhead and its name.
    QFont font = p.font();
    // The text is a ninth of the picture height but never below 9 pixels. For example, h = 90
    // gives 10 px and a line of 13 px below.
    font.setPixelSize(std::max(9, static_cast<int>(h / 9)));
    p.setFont(font);
    p.setPen(QPen(QColor(0, 0, 160), 1.2));
    p.setBrush(QColor(0, 0, 160));
    const double a = std::min(w, h) * 0.05;
    // The vertical axis ends in an upward arrowhead at 42 % of the height above the centre and is
    // named y. The horizontal axis points right and is named z, below and to the right.
    p.drawLine(QPointF(cx, cy + h * 0.4), QPointF(cx, cy - h * 0.4));
    p.drawPolygon(QPolygonF({QPointF(cx, cy - h * 0.42), QPointF(cx - a, cy - h * 0.42 + 2 * a),
                             QPointF(cx + a, cy - h * 0.42 + 2 * a)}));
    p.drawLine(QPointF(cx - w * 0.4, cy), QPointF(cx + w * 0.4, cy));
    p.drawPolygon(QPolygonF({QPointF(cx + w * 0.42, cy), QPointF(cx + w * 0.42 - 2 * a, cy - a),
                             QPointF(cx + w * 0.42 - 2 * a, cy + a)}));
    // At least a line of text high, so that the names stay whole in a small picture.
    const double line = font.pixelSize() * 1.3;
    p.drawText(QRectF(cx + a, 0, w / 2 - a, std::max(h * 0.14, line)), Qt::AlignLeft | Qt::AlignVCenter, "y");
    p.drawText(QRectF(cx + w * 0.3, cy + a, std::max(w * 0.2, line), std::max(h * 0.15, line)),
               Qt::AlignLeft | Qt::AlignTop, "z");
    return image;
}

void AddDesignLights(platform::ImageList* list) {
    if (!list) return;
    const QColor red(210, 30, 30), green(30, 160, 60), blue(40, 90, 200);
    // Four images are added in a fixed order (none, red, green, blue with "i"), and the order sets
    // which index draws which light. The list's size is used for each, so every picture fits its
    // slots.
    list->AddImage(LightPicture(list->Width(), list->Height(), nullptr, false));
    list->AddImage(LightPicture(list->Width(), list->Height(), &red, false));
    list->AddImage(LightPicture(list->Width(), list->Height(), &green, false));
    list->AddImage(LightPicture(list->Width(), list->Height(), &blue, true));
}

void AddTotalLights(platform::ImageList* list) {
    if (!list) return;
    const QColor grey(170, 170, 170), red(210, 30, 30), green(30, 160, 60);
    // Three lights are added in the order grey, red, green, and the order fixes each light's index
    // in this list.
    list->AddImage(LightPicture(list->Width(), list->Height(), &grey, false));
    list->AddImage(LightPicture(list->Width(), list->Height(), &red, false));
    list->AddImage(LightPicture(list->Width(), list->Height(), &green, false));
}
