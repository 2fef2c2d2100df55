/*
 * Runs each edit a window makes to a document as one all-or-nothing step. Every public function
 * hands its change to Checked as a lambda. Checked first snapshots the editable rows and fields
 * with Saved and notes the dialog-rule breaks, then runs the change. It puts the snapshot back on
 * a refusal, on a model the reader's FirstBreak rejects, or on a dialog-rule break kind that grew
 * in count. The remaining helpers build the Finnish messages, describing trimmed loads in the
 * units and decimals the dialogs use.
 */
#include "hirvela/analysis/ModelEdits.h"
#include "platform/core/cp1252.h"

#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/ModelRules.h"
#include "hirvela/analysis/ProjectFields.h"
#include "hirvela/analysis/ValueRules.h"
#include "platform/core/Numbers.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <utility>

namespace edit {
namespace {

// The rows and fields an edit may change, to put back when the edit is refused.
class Saved {
public:
    // Copies every row of the five tables by value, plus the scalar fields, selections, settings,
    // design code, library identity, materials and project texts. A later Restore then needs
    // nothing from the document as the edit left it.
    explicit Saved(const HIRVELA_data& doc)
        : structure_(Rows(doc.structure)), loads_(Rows(doc.loads)), cases_(Rows(doc.loads.cases)),
          combinations_(Rows(doc.loads.combinations)), profiles_(Rows(doc.profiles)), name_(doc.structure.name),
          length_(doc.structure.length), angle_(doc.structure.angle), ridge_(doc.structure.ridge),
          loadWidth_(doc.structure.loadWidth), selectedRow_(doc.structure.selectedRow),
          selectedLoad_(doc.loads.selectedRow), visibleCase_(doc.loads.visibleCase), settings_(doc.settings),
          designCode_(doc.designCode), activeProfile_(doc.profiles.activeRow), libraryFile_(doc.profiles.fileName),
          libraryDate_(doc.profiles.fileDate), libraryLink_(doc.profiles.unreadLink) {
        const MateriaaliTiedot& m = doc.materials;
        std::copy(std::begin(m.serviceClass), std::end(m.serviceClass), std::begin(serviceClass_));
        std::copy(std::begin(m.material), std::end(m.material), std::begin(material_));
        // The three stress factors sit in a fixed order: 0 gammaM2, 1 raising1, 2 gammaM3. Restore
        // reads them back by the same indices.
        factors_ = {m.gammaM2, m.raising1, m.gammaM3};
        std::copy(std::begin(doc.projectTexts), std::end(doc.projectTexts), texts_.begin());
    }

    // Restore is const and leaves the snapshot untouched, so the same Saved could restore more
    // than once.
    void Restore(HIRVELA_data& doc) const {
        Put(doc.structure, structure_);
        Put(doc.loads, loads_);
        // Cases and combinations are rebuilt after the loads table, so whatever that table's Clear
        // does to them, they end as saved.
        Put(doc.loads.cases, cases_);
        Put(doc.loads.combinations, combinations_);
        Put(doc.profiles, profiles_);
        doc.structure.name = name_;
        doc.structure.length = length_;
        doc.structure.angle = angle_;
        doc.structure.ridge = ridge_;
        doc.structure.loadWidth = loadWidth_;
        // The selections are written after the tables are rebuilt, so the saved indices are the
        // ones that remain.
        doc.structure.selectedRow = selectedRow_;
        doc.loads.selectedRow = selectedLoad_;
        doc.loads.visibleCase = visibleCase_;
        doc.settings = settings_;
        doc.designCode = designCode_;
        doc.profiles.activeRow = activeProfile_;
        doc.profiles.fileName = libraryFile_;
        doc.profiles.fileDate = libraryDate_;
        doc.profiles.unreadLink = libraryLink_;
        MateriaaliTiedot& m = doc.materials;
        std::copy(serviceClass_.begin(), serviceClass_.end(), std::begin(m.serviceClass));
        std::copy(material_.begin(), material_.end(), std::begin(m.material));
        m.gammaM2 = factors_[0];
        m.raising1 = factors_[1];
        m.gammaM3 = factors_[2];
        std::copy(texts_.begin(), texts_.end(), std::begin(doc.projectTexts));
    }

private:
    // Copies rows 0 to count-1 by value. An empty table gives an empty vector, and Put then leaves
    // the table cleared.
    static std::vector<ZELalkio> Rows(const ZELsarakevektori& table) {
        std::vector<ZELalkio> rows;
        for (int r = 0; r < table.count; ++r) rows.push_back(*table.Row(r));
        return rows;
    }
    // The tables keep their rows in their own order, so adding them back in order restores it.
    static void Put(ZELsarakevektori& table, const std::vector<ZELalkio>& rows) {
        // Clearing first drops any rows the edit added. Each saved row goes back as a fresh heap
        // copy, so the snapshot's own vectors stay unchanged.
        table.Clear();
        for (const ZELalkio& row : rows) table.AddBuiltRow(std::make_unique<ZELalkio>(row));
    }

    std::vector<ZELalkio> structure_, loads_, cases_, combinations_, profiles_;
    std::string name_;
    double length_, angle_, ridge_, loadWidth_;
    int selectedRow_, selectedLoad_, visibleCase_;
    MitoitusAsetukset settings_;
    int designCode_, activeProfile_;
    std::string libraryFile_, libraryDate_;
    // TakeLibrary resets this link, so it is kept in order to bring it back on a refusal.
    std::optional<ProfiiliVektori::Link> libraryLink_;
    std::array<int, 3> serviceClass_{}, material_{};
    std::array<double, 3> factors_{};
    std::array<std::string, 4> texts_;
};

// Applies an edit and ends it with the whole check: `apply` returns "" and fills what to tell, or
// returns why it refuses. A refused edit, or one that leaves a model the reader would refuse, puts
// the document back as it was.
// The dialogs' rules about the whole are checked on the edits that touch them: an edit may leave a
// break a stored project brought, but not add one of a kind.
std::string NewDialogBreak(const std::vector<DialogBreak>& before, const std::vector<DialogBreak>& after) {
    // Breaks are compared by their count per rule, not by their text. With two breaks of a rule
    // before and two after, even at other places, nothing is new. With three after, the text
    // returned is that of the first break of that rule in `after` order.
    auto count = [](const std::vector<DialogBreak>& all, DialogRule rule) {
        return std::count_if(all.begin(), all.end(), [rule](const DialogBreak& b) { return b.rule == rule; });
    };
    for (const DialogBreak& b : after)
        if (count(after, b.rule) > count(before, b.rule)) return b.text;
    return "";
}

// The snapshot and the dialog breaks are taken before `apply` runs, because the lambda changes
// `doc` in place. There are three gates in order: the lambda's own refusal, the reader's first
// break, then a new dialog-break kind. A model the reader would refuse therefore gets the "could
// not be opened" message even if it also adds a dialog break. `told` is returned only when the
// edit is applied.
template <class Apply>
EditOutcome Checked(HIRVELA_data& doc, Apply&& apply) {
    const Saved before(doc);
    const std::vector<DialogBreak> breaksBefore = doc.DialogBreaks();
    std::string told;
    if (std::string why = apply(told); !why.empty()) {
        before.Restore(doc);
        return EditOutcome::Refused(std::move(why));
    }
    // An empty break text means the reader finds nothing to refuse.
    if (const HIRVELA_data::Break broken = doc.FirstBreak(); !broken.text.empty()) {
        before.Restore(doc);
        return EditOutcome::Refused("Muutosta ei tehty, koska mallia ei voisi enää avata tallennettuna: " + broken.text + ".");
    }
    if (const std::string added = NewDialogBreak(breaksBefore, doc.DialogBreaks()); !added.empty()) {
        before.Restore(doc);
        return EditOutcome::Refused("Muutosta ei tehty: " + added + ".");
    }
    return EditOutcome::Applied(std::move(told));
}

// A row with no text gives the empty string, so callers can compare and concatenate without a null
// check.
std::string RowName(const ZELsarakevektori& table, int row) {
    const char* text = table.GetText(row, 0);
    return text != nullptr ? text : "";
}

// A number with at most `decimals` decimals and no trailing zeros ("1.33", "3000").
std::string Number(double value, int decimals) {
    // A negative decimal count falls back to 3. Zeros are stripped only when there is a point:
    // FormatFixed(3000, 0) is "3000" and stays so, where blind stripping would leave "3". "1.330"
    // becomes "1.33", and "2.000" becomes "2".
    std::string text = platform::FormatFixed(value, decimals < 0 ? 3 : decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A small negative value that rounds to zero would read "-0" after stripping, so it is shown
    // as "0".
    return text == "-0" ? "0" : text;
}

std::string Mm(double x) { return Number(x, valuerule::kPosition.decimals) + " mm"; }

// A load in words as the load page shows it: kind, name, case and place.
std::string LoadWords(const KuormaVektori& loads, const KuormaVektori::Trimmed& t) {
    // Types 1 to 3 index this array from 0; any other type is called just "kuorma".
    const char* kinds[] = {"pistekuorma", "viivakuorma", "pintakuorma"};
    std::string words = t.type >= 1 && t.type <= 3 ? kinds[t.type - 1] : "kuorma";
    // A name of one blank counts as no name, the same as an empty one.
    if (!t.name.empty() && t.name != " ") words += " \"" + t.name + "\"";
    words += " (" + RowName(loads.cases, t.loadCase) + ", ";
    // A point load shows one position. Other loads show a range, with x1 to 3 decimals and the
    // unit written once after x2.
    words += t.type == KuormaVektori::kPoint ? "kohdassa " + Mm(t.x1) : Number(t.x1, 3) + " ... " + Mm(t.x2);
    return words + ")";
}

// A load's value in the unit the load dialog shows it.
std::string ValueWords(const KuormaVektori::Trimmed& t, double value, int extraDecimals) {
    // The value is divided by the rule's file factor to turn the stored number into the dialog's
    // unit. A rule with negative field decimals shows 3.
    const ValueRule& rule = LoadValueRule(t.type, std::abs(t.direction) > 3);
    const int decimals = rule.FieldDecimals() < 0 ? 3 : rule.FieldDecimals();
    return Number(value / rule.fileFactor, decimals + extraDecimals) + " " + rule.unit;
}

// Removal cases return at once. Only Cut falls through to the message naming the new end point and
// end value.
std::string TrimWords(const KuormaVektori& loads, const KuormaVektori::Trimmed& t, double length) {
    const std::string load = LoadWords(loads, t);
    switch (t.what) {
        case KuormaVektori::Trimmed::Beyond: return load + " poistettiin: se on kokonaan uuden pituuden ulkopuolella";
        case KuormaVektori::Trimmed::TooShort:
            return load + " poistettiin: siitä jäisi jäljelle alle 1 mm";
        case KuormaVektori::Trimmed::NothingLeft:
            return load + " poistettiin: sen arvo jäljelle jäävällä osalla on 0";
        case KuormaVektori::Trimmed::Cut: break;
    }
    std::string words = load + " katkaistiin kohtaan " + Mm(length) + "; sen loppuarvo Q2 on nyt " + ValueWords(t, t.keptQ2, 0);
    // When rounding to the stored precision changed Q2, the unrounded value is added with 3 extra
    // decimals, so the two numbers visibly differ.
    if (t.keptQ2 != t.cutQ2)
        words += " (pyöristetty tallennustarkkuuteen arvosta " + ValueWords(t, t.cutQ2, 3) + ")";
    return words;
}

// Fills one text, one double (the position) and two ints (kind, then code). It returns the index
// AddRow gives, since the table places the row in its own order rather than always last.
int AddStructureRow(RakenneVektori& st, const std::string& name, int kind, int code, double x) {
    const char* texts[] = {name.c_str()};
    const int ints[] = {kind, code};
    return st.AddRow(texts, &x, ints);
}

bool IsRow(const ZELsarakevektori& table, int row) { return row >= 0 && row < table.count; }

// The last support standing exactly at x, or -1.
int SupportAt(const RakenneVektori& st, double x) {
    int found = -1;
    for (int r = 0; r < st.count; ++r)
        if (st.GetInt(r, 0) == RakenneVektori::kSupport && st.GetDouble(r, 0) == x) found = r;
    return found;
}

// Deletes a row of a table that has a selected row; the row before it becomes the selected one.
EditOutcome DeleteSelectable(HIRVELA_data& doc, ZELsarakevektori& table, int& selected, int row, const char* missing) {
    // `selected` refers into `doc`, so the snapshot covers it too. Deleting row 0 leaves -1; for
    // the structure, the header treats -1 as the member itself.
    return Checked(doc, [&](std::string&) -> std::string {
        if (!IsRow(table, row)) return missing;
        table.DeleteRow(row);
        selected = row - 1;
        return "";
    });
}

// Exact text comparison. `except` skips the row being renamed, so keeping its own name is no
// clash; -1 checks every row.
int SameNamedCase(const ZELsarakevektori& cases, const std::string& name, int except) {
    for (int c = 0; c < cases.count; ++c)
        if (c != except && RowName(cases, c) == name) return c;
    return -1;
}

}  // namespace

// The old end counts only when a support sits at exactly the current length. RowNear with -1 then
// looks for a support near the new length.
bool AsksToMoveEndSupport(const HIRVELA_data& doc, double length) {
    const RakenneVektori& st = doc.structure;
    return SupportAt(st, st.length) >= 0 && RowNear(st, RakenneVektori::kSupport, length, -1) < 0;
}

// Only growth can ask: an equal or shorter length never does, even with full-length loads.
bool AsksToExtendLoads(const HIRVELA_data& doc, double length) {
    return doc.loads.HasFullLengthLoads(doc.structure.length) != 0 && length > doc.structure.length;
}

EditOutcome StoreMember(HIRVELA_data& doc, const MemberInput& input, bool moveEndSupport, bool extendLoads) {
    // Both questions are evaluated here, before the lambda overwrites st.length, because they
    // depend on the old length. When a question was not asked, the matching answer is ignored.
    const bool asksMove = AsksToMoveEndSupport(doc, input.length);
    const bool asksExtend = AsksToExtendLoads(doc, input.length);
    return Checked(doc, [&](std::string& told) {
        RakenneVektori& st = doc.structure;
        KuormaVektori& loads = doc.loads;
        const double L0 = st.length, L = input.length;
        const int endSupport = SupportAt(st, L0);
        st.name = input.name;
        st.length = L;
        st.angle = input.angle;
        st.ridge = input.ridge;
        st.loadWidth = input.loadWidth;
        // Rows may be deleted below and indices shift, so the selection falls back to the member.
        st.selectedRow = -1;
        std::vector<std::string> changes;
        if (asksMove) {
            // The name and code are read before DeleteRow removes the row. The name is cut to
            // namerule::kName before it goes back in.
            const std::string name = RowName(st, endSupport).substr(0, namerule::kName);
            const int code = st.GetInt(endSupport, 1);
            // A "No" on a support that is not rigid leaves it at L0. With L0 6000 and L 5000, the
            // loop below then removes it and reports "tuki ... kohdassa 6000 mm".
            if (moveEndSupport) {
                st.DeleteRow(endSupport);
                AddStructureRow(st, name, RakenneVektori::kSupport, code, L);
            } else if (code == kRigidSupportCode) {
                st.DeleteRow(endSupport);
                changes.push_back("loppupään jäykkä tuki kohdassa " + Mm(L0) + " poistettiin");
            }
        }
        // Full-length loads are extended before trimming. Trimming runs only to a length no
        // smaller than the old one, so it leaves them whole.
        if (asksExtend && extendLoads) loads.ExtendFullLengthLoads(L0, L);
        // The messages are gathered before DeleteBeyond removes the rows. The test is strictly
        // greater, so a row exactly at L stays. Any row that is not a support is reported as a
        // hinge.
        for (int r = 0; r < st.count; ++r) {
            if (st.GetDouble(r, 0) <= L) continue;
            const std::string name = RowName(st, r);
            changes.push_back(std::string(st.GetInt(r, 0) == RakenneVektori::kSupport ? "tuki" : "nivel") +
                              (name.empty() || name == " " ? "" : " \"" + name + "\"") + " kohdassa " +
                              Mm(st.GetDouble(r, 0)) + " poistettiin: se on uuden pituuden ulkopuolella");
        }
        st.DeleteBeyond(L);
        // The trimmed loads' messages need `loads` for the case names, which remain after
        // trimming.
        for (const KuormaVektori::Trimmed& t : loads.TrimToLength(L)) changes.push_back(TrimWords(loads, t, L));
        // With nothing beyond the earlier changes, the message stays empty and the caller tells
        // nothing.
        if (!changes.empty()) {
            told = "Sauvan pituus on nyt " + Mm(L) + ". Samalla muuttui:";
            for (const std::string& c : changes) told += "\n- " + c;
        }
        return std::string();
    });
}

EditOutcome StoreSupport(HIRVELA_data& doc, int row, const std::string& name, int code, double x) {
    return Checked(doc, [&](std::string&) -> std::string {
        RakenneVektori& st = doc.structure;
        // Row -1 adds a new support. Any other row must exist and be a support, so a hinge row
        // cannot be changed through this function.
        if (row >= 0 && (!IsRow(st, row) || st.GetInt(row, 0) != RakenneVektori::kSupport))
            return "Muutettavaa tukea ei ole.";
        // The 10 mm rule of the project reader, on the positions as the file keeps them.
        switch (PlaceConflict(st, RakenneVektori::kSupport, x, row)) {
            case Place::Taken: return kSupportTaken;
            case Place::TooClose: return kSupportNearHinge;
            case Place::Free: break;
        }
        // A rigid support may stand at 0 or exactly at the member's length; any place strictly
        // between is refused.
        if (code == kRigidSupportCode && x > 0.0 && x < st.length) return kRigidOnlyAtEnds;
        // A change is a delete and an add, so the row index may move; the selection takes the
        // index AddRow returns.
        if (row >= 0) st.DeleteRow(row);
        st.selectedRow = AddStructureRow(st, name, RakenneVektori::kSupport, code, x);
        return "";
    });
}

EditOutcome StoreHinge(HIRVELA_data& doc, int row, const std::string& name, double x) {
    return Checked(doc, [&](std::string&) -> std::string {
        RakenneVektori& st = doc.structure;
        if (row >= 0 && (!IsRow(st, row) || st.GetInt(row, 0) != RakenneVektori::kHinge))
            return "Muutettavaa niveltä ei ole.";
        // The row being changed is passed as the exception, so a hinge kept at its own place is
        // not a clash with itself.
        switch (PlaceConflict(st, RakenneVektori::kHinge, x, row)) {
            case Place::Taken: return kHingeTaken;
            case Place::TooClose: return kHingeNearSupport;
            case Place::Free: break;
        }
        if (row >= 0) st.DeleteRow(row);
        st.selectedRow = AddStructureRow(st, name, RakenneVektori::kHinge, kHingeRowCode, x);
        return "";
    });
}

EditOutcome DeleteStructureRow(HIRVELA_data& doc, int row) {
    // The kind is not checked, so a support or a hinge row may be deleted here alike.
    return DeleteSelectable(doc, doc.structure, doc.structure.selectedRow, row, "Poistettavaa tukea tai niveltä ei ole.");
}

EditOutcome StoreLoad(HIRVELA_data& doc, int row, const LoadInput& load) {
    return Checked(doc, [&](std::string&) -> std::string {
        KuormaVektori& k = doc.loads;
        // Only rows past the end are refused; any negative row means a new load.
        if (row >= k.count) return "Muutettavaa kuormaa ei ole.";
        const char* texts[] = {load.name.c_str()};
        const int ints[] = {load.loadCase, load.type, load.direction, load.placement};
        const double values[] = {load.q1, load.q2, load.x1, load.x2};
        if (row >= 0) {
            // Another case or type puts the load at its place among those rows.
            if (k.GetInt(row, KuormaVektori::kCase) == load.loadCase && k.GetInt(row, KuormaVektori::kType) == load.type) {
                k.SetRow(row, texts, values, ints);
            } else {
                k.DeleteRow(row);
                k.selectedRow = k.AddRow(texts, values, ints);
            }
            return "";
        }
        int last = k.AddRow(texts, values, ints);
        if (load.type == KuormaVektori::kPoint && load.copySpacing >= 100.0) {
            const double L = doc.structure.length;
            // Copies run up to the member's end. With L 6000, x1 1000 and spacing 1500, floor(5000
            // / 1500) is 3, giving copies at 2500, 4000 and 5500. An x1 beyond L gives a negative
            // count and no copies.
            const int copies = static_cast<int>(std::floor((L - load.x1) / load.copySpacing));
            for (int i = 1; i <= copies; ++i) {
                // At a place the file keeps as itself, not a sum's last bits.
                const double copy[] = {load.q1, 0.0, valuerule::kPosition.Kept(load.x1 + i * load.copySpacing), 0.0};
                last = k.AddRow(texts, copy, ints);
            }
        }
        // The selection is the last row added, the final copy when there are copies.
        k.selectedRow = last;
        return "";
    });
}

EditOutcome DeleteLoad(HIRVELA_data& doc, int row) {
    return DeleteSelectable(doc, doc.loads, doc.loads.selectedRow, row, "Poistettavaa kuormaa ei ole.");
}

EditOutcome AddLoadCase(HIRVELA_data& doc, const std::string& name, int durationClass) {
    return Checked(doc, [&](std::string&) -> std::string {
        ZELsarakevektori& cases = doc.loads.cases;
        // Row -1 means no exception, so every existing case is checked for the name.
        if (SameNamedCase(cases, name, -1) >= 0) return "Samanniminen on jo olemassa!";
        const char* texts[] = {name.c_str()};
        cases.AddRow(texts, nullptr, &durationClass);
        return "";
    });
}

EditOutcome ChangeLoadCase(HIRVELA_data& doc, int row, const std::string& name, int durationClass) {
    return Checked(doc, [&](std::string&) -> std::string {
        ZELsarakevektori& cases = doc.loads.cases;
        if (!IsRow(cases, row)) return "Muutettavaa kuormitustapausta ei ole.";
        if (SameNamedCase(cases, name, row) >= 0) return "Samanniminen on jo olemassa!";
        const char* texts[] = {name.c_str()};
        // The double values are null because case rows carry only a name and one int, the duration
        // class.
        cases.SetRow(row, texts, nullptr, &durationClass);
        return "";
    });
}

EditOutcome DeleteLoadCase(HIRVELA_data& doc, int row) {
    return Checked(doc, [&](std::string&) -> std::string {
        KuormaVektori& loads = doc.loads;
        // At least one case always remains. The count is checked before the row, so with a single
        // case even a bad row gets this message.
        if (loads.cases.count <= 1) return "Viimeistä kuormitustapausta ei voi poistaa!";
        if (!IsRow(loads.cases, row)) return "Poistettavaa kuormitustapausta ei ole.";
        // The case row goes first, then DeleteLoadCase(row) deals with its loads. The load
        // selection is cleared because load rows may go.
        loads.cases.DeleteRow(row);
        loads.DeleteLoadCase(row);
        loads.selectedRow = -1;
        // The visible case is shifted to match: with visibleCase 3 and row 1 it becomes 2, and
        // with visibleCase 1 and row 1 it becomes -1.
        if (loads.visibleCase == row) loads.visibleCase = -1;
        else if (loads.visibleCase > row) --loads.visibleCase;
        return "";
    });
}

EditOutcome AddCombination(HIRVELA_data& doc, int kind) {
    return Checked(doc, [&](std::string&) -> std::string {
        if (kind < 1 || kind > 3) return "Yhdistelmän mitoitustapa puuttuu.";
        KuormaYhdVektori& y = doc.loads.combinations;
        // The new index is the current count, so combinations stay numbered 0 to n-1. A new
        // combination starts with a limit of 0 and no factors.
        y.AddHeader(y.CountCombinations(), kind, 0.0);
        return "";
    });
}

EditOutcome ChangeCombination(HIRVELA_data& doc, int combination, int kind, double ownLimit,
                              const std::vector<double>& factors) {
    return Checked(doc, [&](std::string&) -> std::string {
        KuormaVektori& loads = doc.loads;
        KuormaYhdVektori& y = loads.combinations;
        if (combination < 0 || combination >= y.CountCombinations()) return "Muutettavaa kuormitusyhdistelmää ei ole.";
        if (kind < 1 || kind > 3) return "Yhdistelmän mitoitustapa puuttuu.";
        // There must be exactly one factor per case, in case order. Four cases with three factors
        // is refused with both counts.
        if (factors.size() != static_cast<std::size_t>(loads.cases.count))
            return "Kuormitustapauksia on " + std::to_string(loads.cases.count) + ", kertoimia " +
                   std::to_string(factors.size()) + ".";
        // The name is rebuilt from the 1-based index, so combination 0 is "KY1".
        const std::string name = "KY" + std::to_string(combination + 1);
        const char* texts[] = {name.c_str()};
        const int ints[] = {combination, kind, 0};
        // Stored negated; no own limit is a plain 0, never -0.
        const double limit = kind == 2 && ownLimit != 0.0 ? -ownLimit : 0.0;
        y.SetRow(y.FindHeader(combination), texts, &limit, ints);
        y.DeleteCombination(combination, 1);
        for (int c = 0; c < loads.cases.count; ++c)
            if (const double f = factors[static_cast<std::size_t>(c)]; f != 0.0) y.AddFactor(combination, c, f);
        return "";
    });
}

EditOutcome DeleteCombination(HIRVELA_data& doc, int combination) {
    return Checked(doc, [&](std::string&) -> std::string {
        KuormaYhdVektori& y = doc.loads.combinations;
        const int n = y.CountCombinations();
        // At least one combination always remains; the count is checked before the index.
        if (n <= 1) return "Viimeistä kuormitusyhdistelmää ei voi poistaa!";
        if (combination < 0 || combination >= n) return "Poistettavaa kuormitusyhdistelmää ei ole.";
        y.DeleteCombination(combination, 0);
        return "";
    });
}

EditOutcome StoreDesignSettings(HIRVELA_data& doc, const MitoitusAsetukset& settings) {
    return Checked(doc, [&](std::string&) -> std::string {
        // The whole settings struct is replaced. The reader's check in Checked still vets the
        // result.
        doc.settings = settings;
        return "";
    });
}

EditOutcome StoreStressFactor(HIRVELA_data& doc, double factor) {
    return Checked(doc, [&](std::string&) -> std::string {
        MateriaaliTiedot& m = doc.materials;
        (doc.designCode == 1 ? m.raising1 : doc.designCode == 3 ? m.gammaM3 : m.gammaM2) = factor;
        return "";
    });
}

EditOutcome StoreProjectTexts(HIRVELA_data& doc, const std::array<std::string, 4>& texts, int* refused) {
    return Checked(doc, [&](std::string&) -> std::string {
        for (int i = 0; i < 4; ++i) {
            const std::string& text = texts[static_cast<std::size_t>(i)];
            // Texts are set in order and the first refusal stops the loop. Any earlier text
            // already set is put back by Checked along with the rest.
            if (doc.SetProjectText(i, text) == 0) continue;
            if (refused != nullptr) *refused = i;
            // A one-line text refuses a line break; any text a line that would start a section, and
            // a letter the file's code page does not have.
            const bool lineBreak = i < 3 && text.find_first_of("\r\n") != std::string::npos;
            return std::string(kProjectTextNames[i]) + ": " +
                   (lineBreak                                                   ? "tekstissä ei voi olla rivinvaihtoa."
                    : platform::FirstNotInCodePage(text) != std::string::npos ? kNotInCodePageWords
                                                                                : "rivi ei voi alkaa merkeillä \"[ ==== \", sillä "
                                                                                  "tiedosto aloittaa niillä osan.");
        }
        return "";
    });
}

EditOutcome ChangeDesignCode(HIRVELA_data& doc, int code, const KuormaVektori& defaults) {
    return Checked(doc, [&](std::string&) -> std::string {
        // A code outside 1 to 3 is refused before anything is touched.
        if (code < 1 || code > 3) return "Laskentanormia " + std::to_string(code) + " ei ole.";
        doc.designCode = code;
        doc.loads.Clear();
        CopyRowsAsSaved(defaults.cases, doc.loads.cases);
        CopyRowsAsSaved(defaults.combinations, doc.loads.combinations);
        // All three entries are reset, not just the new code's, as the header states.
        for (int c = 0; c < 3; ++c) {
            doc.materials.serviceClass[c] = 1;
            doc.materials.material[c] = 1;
        }
        return "";
    });
}

EditOutcome TakeLibrary(HIRVELA_data& doc, const ProfiiliVektori& library, bool keepActive, const std::string* inUse) {
    return Checked(doc, [&](std::string& told) -> std::string {
        // A library without rows is refused before the document is touched.
        if (library.count == 0) return "Poikkileikkauskirjastossa ei ole yhtään poikkileikkausta.";
        // The project keeps a copy of its section's row: every row must be one its file can keep.
        for (int r = 0; r < library.count; ++r) {
            std::string why;
            // An empty line from WriteRowLine means the row cannot be written, and `why` holds the
            // reason. The first such row refuses the whole library.
            if (WriteRowLine(0, library, r, {}, why).empty()) return "Poikkileikkauskirjastoa ei otettu käyttöön: " + why + ".";
        }
        ProfiiliVektori& own = doc.profiles;
        const bool kept = keepActive && own.HasActiveRow();
        const char* activeName = kept ? own.GetText(own.activeRow, 0) : nullptr;
        // `inUse` wins over the active row's name. Without `keepActive` or an active row, the name
        // and the old row are unused.
        const std::string name = inUse != nullptr ? *inUse : activeName != nullptr ? activeName : "";
        // The active row is copied before CopyRowsAsSaved replaces the rows it lives in.
        const std::optional<ZELalkio> was = kept ? std::optional<ZELalkio>(*own.Row(own.activeRow)) : std::nullopt;
        CopyRowsAsSaved(library, own);
        own.fileName = library.fileName;
        own.fileDate = library.fileDate;
        own.unreadLink.reset();
        // Row 0 is the default, and it stays active when the section in use is not found.
        own.activeRow = 0;
        if (kept) {
            // The section in use stays in use, found by its name: an edit of the library may have
            // moved its row (the library is kept in order of width). Of several rows of its name,
            // the one with its sizes as they were, else the first.
            int found = own.RowOfSection(name, &*was, -1);
            // The fallback is the first row whose name matches exactly. A null name never matches.
            for (int r = 0; r < own.count && found < 0; ++r)
                if (const char* n = own.GetText(r, 0); n != nullptr && name == n) found = r;
            if (found >= 0) {
                own.activeRow = found;
            } else {
                // The message names the section now active, row 0, or an empty name if that row
                // has no text.
                const char* first = own.GetText(0, 0);
                told = "Poikkileikkausta \"" + name + "\" ei ole enää kirjastossa; valittu poikkileikkaus on nyt \"" +
                       (first != nullptr ? first : "") + "\".";
            }
        }
        return "";
    });
}

}  // namespace edit
