/*
 * Window edits of a project model, each run through CheckedEdit. CheckedEdit copies everything an
 * edit may touch into a ModelBackup, notes the model's problem text, runs the edit lambda, and
 * restores the copy when the edit refuses itself or when a model without problems gets one. Store
 * and StoreOrdered turn a RowValues into the arrays the tables take, then add or replace a row.
 * Edits that add or delete spaces or groups then call RepairEveryReference, so rows of other
 * tables keep pointing at the right space or group. The deletion markers and `insertedRow` on the
 * data steer that repair and are reset once it is done.
 */
#include "kalvoneri/model/ModelEdits.h"

#include "kalvoneri/model/ModelCheck.h"
#include "kalvoneri/model/ValueRules.h"

#include <algorithm>

namespace {

// Everything a window edit may change, copied before the edit so that a refused edit leaves the
// model exactly as it was.
class ModelBackup {
public:
    // Takes row copies of the six tables and plain copies of the parameter arrays, settings and
    // project text lines, so Restore needs nothing from the edited model.
    explicit ModelBackup(const KaikkiData& data)
        : spaces_(data.spaces.RowCopies()), periods_(data.periods.RowCopies()), radiation_(data.radiation.RowCopies()),
          components_(data.components.RowCopies()), ventilation_(data.ventilation.RowCopies()),
          appliances_(data.appliances.RowCopies()), parameterKeys_(data.parameters.keys),
          parameterValues_(data.parameters.values), parameterCount_(data.parameters.count), a0_(data.periods.a0),
          tau0_(data.periods.tau0), price_(data.energyPrice), efficiency_(data.heatingEfficiency), currency_(data.currency),
          texts_(data.projectTexts.lines), model_(data.calculationModel), zone_(data.climateZone) {}

    // Puts every copied member back, then rebuilds what hangs on it: the text sections are indexed
    // again because the lines were replaced, and the deletion markers and `insertedRow` are
    // cleared so a refused edit leaves no repair state behind.
    void Restore(KaikkiData& data) const {
        data.spaces.RestoreRows(spaces_);
        data.periods.RestoreRows(periods_);
        data.radiation.RestoreRows(radiation_);
        data.components.RestoreRows(components_);
        data.ventilation.RestoreRows(ventilation_);
        data.appliances.RestoreRows(appliances_);
        data.parameters.keys = parameterKeys_;
        data.parameters.values = parameterValues_;
        data.parameters.count = parameterCount_;
        data.periods.a0 = a0_;
        data.periods.tau0 = tau0_;
        data.energyPrice = price_;
        data.heatingEfficiency = efficiency_;
        data.currency = currency_;
        data.projectTexts.lines = texts_;
        data.projectTexts.IndexSections();
        data.calculationModel = model_;
        data.climateZone = zone_;
        data.ResetDeletionMarkers();
        data.spaces.insertedRow = -1;
    }

private:
    std::vector<ZELalkio> spaces_, periods_, radiation_, components_, ventilation_, appliances_;
    std::vector<int> parameterKeys_;
    std::vector<double> parameterValues_;
    int parameterCount_;
    double a0_, tau0_, price_, efficiency_;
    std::string currency_;
    platform::StringList texts_;
    int model_, zone_;
};

// The row's fields as the table's AddRow and SetRow take them; missing columns are absent texts
// and zeros.
struct RowArrays {
    std::vector<const char*> texts;
    std::vector<double> doubles;
    std::vector<int> ints;

    // Text pointers borrow from `v`'s strings, so a RowArrays must not outlive `v`; texts beyond
    // the table's textCount are dropped and missing ones stay null.
    RowArrays(const RowValues& v, const ZELvektori& table)
        : texts(static_cast<std::size_t>(table.textCount), nullptr), doubles(v.doubles), ints(v.ints) {
        for (std::size_t t = 0; t < texts.size() && t < v.texts.size(); ++t) texts[t] = v.texts[t].c_str();
        // Padding or truncating to the table's counts: a table of 4 doubles given 2 gets those 2
        // and two zeros, and given 6 keeps the first 4.
        doubles.resize(static_cast<std::size_t>(table.doubleCount), 0.0);
        ints.resize(static_cast<std::size_t>(table.intCount), 0);
    }
};

bool HasRow(const ZELvektori& table, int row) { return row >= 0 && row < table.count; }

// Adds the row (row -1) or replaces row `row`; the row stored, or -1 when there is no such row.
int Store(ZELvektori& table, int row, const RowValues& values) {
    const RowArrays a(values, table);
    if (row < 0) return table.AddRow(a.texts.data(), a.doubles.data(), a.ints.data());
    // Replacing a row that is not there leaves the table untouched and answers -1.
    if (!HasRow(table, row)) return -1;
    table.SetRow(row, a.texts.data(), a.doubles.data(), a.ints.data());
    return row;
}

// The same for a table kept ordered by one integer column (the component group, the ventilation
// row's kind): a row whose ordering value changed moves to where its new value puts it.
int StoreOrdered(ZELvektori& table, int row, const RowValues& values, int orderColumn) {
    // The row's new ordering value is 0 when `values` has too few integers to reach the column.
    const int key = orderColumn < static_cast<int>(values.ints.size()) ? values.ints[static_cast<std::size_t>(orderColumn)] : 0;
    // A changed ordering value deletes the row and stores it as a new one (row -1), so AddRow
    // places it. An unchanged value is replaced in place and keeps its index.
    if (HasRow(table, row) && table.GetInt(row, orderColumn) != key) {
        table.DeleteRow(row);
        row = -1;
    }
    return Store(table, row, values);
}

const char* const kNoRow = "Riviä ei ole.";

}  // namespace

EditOutcome CheckedEdit(KaikkiData& data, const std::function<EditOutcome()>& edit) {
    const ModelBackup backup(data);
    // An empty text means the model keeps every rule. It is taken before the edit, so the
    // comparison is against the model as it was.
    const std::string before = data.ModelProblem();
    EditOutcome outcome = edit();
    // A refusal still restores, because an edit may refuse after changing part of the model. For
    // example, SetPeriodValues refuses at a header row after the earlier rows were already set.
    if (!outcome.applied) {
        backup.Restore(data);
        return outcome;
    }
    // A model that keeps every rule must keep them after the edit. One that broke a rule already
    // (no way into a project gives such a model) is not the edit's to mend.
    if (std::string after = before.empty() ? data.ModelProblem() : std::string(); !after.empty()) {
        backup.Restore(data);
        return EditOutcome::Refused("Muutosta ei tehty, koska malli ei sen jälkeen olisi kelvollinen:\n" + after + ".");
    }
    return outcome;
}

EditOutcome SetParameters(KaikkiData& data, const std::vector<std::pair<int, double>>& values) {
    // Every value is checked before any is set, so one refused value leaves all parameters as they
    // were.
    return CheckedEdit(data, [&] {
        const int heated = data.spaces.CountOfKind(tila::kHeated);
        for (const auto& [key, value] : values)
            if (std::string why = ParameterProblem(key, value, heated); !why.empty()) return EditOutcome::Refused(why);
        for (const auto& [key, value] : values) data.parameters.Set(key, value);
        return EditOutcome::Applied();
    });
}

RepairAnswers FinishSpaceDeletion(KaikkiData& data, int keep, std::string* told) {
    const RepairAnswers done = RepairEveryReference(data, keep);
    data.ResetDeletionMarkers();
    const int heated = data.spaces.CountOfKind(tila::kHeated);
    // The chosen space may not exceed the heated spaces, with 1 always allowed. With 3 heated
    // spaces left a value of 4 is reset to 0, and with none left a value of 1 stays.
    if (data.parameters.GetRounded(valuerule::kChosenSpaceKey) > std::max(heated, 1)) {
        data.parameters.Set(valuerule::kChosenSpaceKey, 0.0);
        if (told != nullptr) *told = "Energiatodistus näyttää nyt koko rakennuksen luokan.";
    }
    return done;
}

EditOutcome DeleteSpace(KaikkiData& data, int row, int keep, RepairAnswers* answers) {
    return CheckedEdit(data, [&] {
        const int result = data.spaces.DeleteSpace(row);
        // DeleteSpace's result tells the two refusals apart; any result other than kSpaceDeleted
        // counts as a missing space.
        if (result == tila::kLastHeatedSpace) return EditOutcome::Refused("Viimeistä lämmitettyä tilaa ei voi poistaa.");
        if (result != tila::kSpaceDeleted) return EditOutcome::Refused("Tilaa ei ole.");
        std::string told;
        const RepairAnswers done = FinishSpaceDeletion(data, keep, &told);
        if (answers != nullptr) *answers = done;
        return EditOutcome::Applied(told);
    });
}

EditOutcome DeleteTemperatureGroup(KaikkiData& data, int g, RepairAnswers* answers) {
    return CheckedEdit(data, [&] {
        // A count below 3 means only the base group and one other. Deleting that one would leave
        // the base group alone.
        if (data.periods.GroupCount() < 3) return EditOutcome::Refused("Viimeistä lämpötilaryhmää ei voi poistaa.");
        // Group 0 is the base group and is never deleted here.
        if (g < 1 || g >= data.periods.GroupCount()) return EditOutcome::Refused("Lämpötilaryhmää ei ole.");
        data.periods.DeleteGroup(g);
        // Keep 1: rows on the deleted group stay, repaired rather than removed.
        const RepairAnswers done = RepairEveryReference(data, 1);
        data.ResetDeletionMarkers();
        if (answers != nullptr) *answers = done;
        return EditOutcome::Applied(SpacesMovedMessage(data, done));
    });
}

EditOutcome DeleteRadiationGroup(KaikkiData& data, int b, RepairAnswers* answers) {
    return CheckedEdit(data, [&] {
        // Radiation groups are 0-based, and any existing one may go, even the last.
        if (b < 0 || b >= data.radiation.GroupCount()) return EditOutcome::Refused("Säteilyryhmää ei ole.");
        data.radiation.DeleteGroup(b);
        const RepairAnswers done = RepairEveryReference(data, 1);
        data.ResetDeletionMarkers();
        if (answers != nullptr) *answers = done;
        return EditOutcome::Applied(RadiationGroupDeletedMessage(done));
    });
}

std::string RadiationGroupDeletedMessage(const RepairAnswers& answers) {
    if (answers.rowsOffGroup.empty()) return "Poistettua säteilyryhmää ei käyttänyt mikään rakenneosa: muut tiedot eivät muuttuneet.";
    std::string text = "Poistettu säteilyryhmä oli käytössä. Näiltä riveiltä poistettiin säteilyryhmä ja ilmansuunta, eikä "
                       "niille nyt lasketa aurinkokuormaa:";
    // A notice a person reads: the first rows, and how many more.
    constexpr std::size_t kShown = 20;
    const std::vector<std::string>& rows = answers.rowsOffGroup;
    for (std::size_t i = 0; i < rows.size() && i < kShown; ++i) text += "\n- " + rows[i];
    // With 25 rows the notice lists 20 and ends "ja 5 muuta".
    if (rows.size() > kShown) text += "\n- ja " + std::to_string(rows.size() - kShown) + " muuta";
    return text + "\n\nTarkista ne.";
}

std::string SpacesMovedMessage(const KaikkiData& data, const RepairAnswers& answers) {
    // No space moved: the caller shows nothing.
    if (answers.spacesOnGroupOne.empty()) return {};
    // Group 1's header text. When it is null the message names the group only by number.
    const char* group = data.periods.GetText(data.periods.GroupHeaderIndex(1), 0);
    // The singular text is chosen for exactly one moved space, the plural for two or more.
    std::string text = answers.spacesOnGroupOne.size() == 1 ? "Tilan lämpötilaryhmä poistettiin. Tila on nyt lämpötilaryhmässä 1"
                                                             : "Tilojen lämpötilaryhmä poistettiin. Tilat ovat nyt lämpötilaryhmässä 1";
    if (group != nullptr) text += std::string(" (") + group + ")";
    text += ":";
    for (const std::string& name : answers.spacesOnGroupOne) text += "\n- " + name;
    return text + "\n\nTarkista tilojen lämpötilaryhmät.";
}

EditOutcome StoreSpace(KaikkiData& data, int row, const RowValues& values, bool rowsFollowGroup, int* stored) {
    return CheckedEdit(data, [&] {
        if (row >= 0 && !HasRow(data.spaces, row)) return EditOutcome::Refused("Tilaa ei ole.");
        // A space keeps its kind: the rows of the model point at the spaces by their order.
        if (row >= 0 && !values.ints.empty() && values.ints[0] != data.spaces.GetInt(row, 0))
            return EditOutcome::Refused("Tilan lajia ei voi muuttaa.");
        // Store replaces an existing row in place; for row -1 the table's AddRow chooses the
        // index.
        const int at = Store(data.spaces, row, values);
        if (at < 0) return EditOutcome::Refused("Tilaa ei voitu lisätä.");
        if (row < 0) {
            // The rows of the spaces after the new one move up with their space.
            data.spaces.insertedRow = at;
            RepairEveryReference(data, 1);
            data.spaces.insertedRow = -1;
        } else if (rowsFollowGroup) {
            const int group = data.spaces.TemperatureGroup(at);
            data.components.SetTemperatureSetOfSpace(at, group);
            data.ventilation.SetTemperatureSetOfSpace(at, group);
        }
        // Set on the table as well as through `stored`, which may be null.
        data.spaces.lastStoredRow = at;
        if (stored != nullptr) *stored = at;
        return EditOutcome::Applied();
    });
}

EditOutcome StoreComponent(KaikkiData& data, int row, const RowValues& values) {
    return CheckedEdit(data, [&] {
        RakOsaVektori& components = data.components;
        if (row >= 0 && !HasRow(components, row)) return EditOutcome::Refused(kNoRow);
        // Rows stay ordered by group: a component of another group moves behind that group's rows.
        const int at = StoreOrdered(components, row, values, rakosa::kGroup);
        if (at < 0) return EditOutcome::Refused(kNoRow);
        components.lastStoredRow = at;
        return EditOutcome::Applied();
    });
}

EditOutcome StoreVentilationRow(KaikkiData& data, int row, const RowValues& values) {
    return CheckedEdit(data, [&] {
        if (row >= 0 && !HasRow(data.ventilation, row)) return EditOutcome::Refused(kNoRow);
        const int at = StoreOrdered(data.ventilation, row, values, iv::kKind);
        if (at < 0) return EditOutcome::Refused(kNoRow);
        data.ventilation.lastStoredRow = at;
        return EditOutcome::Applied();
    });
}

EditOutcome StoreAppliance(KaikkiData& data, int row, const RowValues& values) {
    return CheckedEdit(data, [&] {
        // No check for a missing row first: Store answers -1 and the edit is refused the same way.
        const int at = Store(data.appliances, row, values);
        if (at < 0) return EditOutcome::Refused(kNoRow);
        data.appliances.lastStoredRow = at;
        return EditOutcome::Applied();
    });
}

EditOutcome DeleteRow(KaikkiData& data, RowTable table, int row) {
    return CheckedEdit(data, [&] {
        // Any RowTable other than the first two selects the appliance table.
        ZELvektori& t = table == RowTable::kComponents    ? static_cast<ZELvektori&>(data.components)
                        : table == RowTable::kVentilation ? static_cast<ZELvektori&>(data.ventilation)
                                                          : static_cast<ZELvektori&>(data.appliances);
        // The table's DeleteRow answers 0 when it deleted the row; any other answer is refused.
        return t.DeleteRow(row) == 0 ? EditOutcome::Applied() : EditOutcome::Refused(kNoRow);
    });
}

EditOutcome PasteCopiedRows(KaikkiData& data, int space, const std::string& copyWord, int* pastedSpace) {
    return CheckedEdit(data, [&] {
        TilaVektori& spaces = data.spaces;
        // A copied space line that cannot be read adds no space: its rows go to `space`.
        if (const int added = data.rowClipboard.LineCount(101) == 1 ? spaces.AddFromLine(data.rowClipboard.Line(101, 1)) : -1;
            added >= 0) {
            // The copy gets the first free name "<name> (kopio n)"; the copied name when all 99 are taken.
            const char* name = spaces.GetText(added, 0);
            // A space without a name counts as "", so the candidates become " (<copyWord> n)".
            const std::string copied = name != nullptr ? name : "";
            // When all 99 candidates exist, the loop ends without renaming and the copy keeps the
            // copied name.
            for (int i = 1; i <= 99; ++i) {
                const std::string candidate = copied + " (" + copyWord + " " + std::to_string(i) + ")";
                if (spaces.FindByName(candidate.c_str()) < 0) {
                    spaces.SetRowField(added, 0, candidate.c_str(), nullptr, nullptr);
                    break;
                }
            }
            // Rows of the spaces after the new one move up with their space.
            spaces.insertedRow = added;
            RepairEveryReference(data, 1);
            spaces.insertedRow = -1;
            // From here the pasted rows belong to the new space.
            space = added;
        }
        // Each of the three clipboard sections is pasted onto `space`.
        for (int group : {401, 501, 601}) data.PasteRows(group, space);
        if (pastedSpace != nullptr) *pastedSpace = space;
        return EditOutcome::Applied();
    });
}

EditOutcome SetCalculationSettings(KaikkiData& data, double a0, double tau0, double price, const std::string& currency) {
    return CheckedEdit(data, [&] {
        // No range checks here: only the model check in CheckedEdit can refuse these values.
        data.periods.a0 = a0;
        data.periods.tau0 = tau0;
        data.energyPrice = price;
        data.currency = currency;
        return EditOutcome::Applied();
    });
}

EditOutcome AddTemperatureGroup(KaikkiData& data, const std::string& name, int* group) {
    return CheckedEdit(data, [&] {
        data.periods.CopyBaseGroup(name.c_str());
        // The copy is taken to be the last group, so its number is the count less one.
        if (group != nullptr) *group = data.periods.GroupCount() - 1;
        return EditOutcome::Applied();
    });
}

EditOutcome SetPeriodRow(KaikkiData& data, int row, const std::string& name, const double* values) {
    return CheckedEdit(data, [&] {
        if (!HasRow(data.periods, row)) return EditOutcome::Refused(kNoRow);
        // A single text, the row's name; the integers are passed as null.
        const char* t[] = {name.c_str()};
        data.periods.SetRow(row, t, values, nullptr);
        return EditOutcome::Applied();
    });
}

EditOutcome SetPeriodValues(KaikkiData& data, const std::vector<int>& rows, int column, const std::vector<double>& values) {
    return CheckedEdit(data, [&] {
        // When the lists differ in length, the extra entries of the longer one are ignored.
        for (std::size_t i = 0; i < rows.size() && i < values.size(); ++i) {
            // Header rows are refused. Rows set earlier in this loop are undone by CheckedEdit's
            // restore.
            if (!HasRow(data.periods, rows[i]) || data.periods.IsHeader(rows[i])) return EditOutcome::Refused(kNoRow);
            data.periods.SetRowField(rows[i], column, nullptr, &values[i], nullptr);
        }
        return EditOutcome::Applied();
    });
}

EditOutcome SetRadiationRow(KaikkiData& data, int row, const double* values, const std::string* name) {
    return CheckedEdit(data, [&] {
        if (!HasRow(data.radiation, row)) return EditOutcome::Refused(kNoRow);
        const char* t[] = {name != nullptr ? name->c_str() : nullptr};
        // Without a name SetRow gets no text array, only the values.
        data.radiation.SetRow(row, name != nullptr ? t : nullptr, values, nullptr);
        return EditOutcome::Applied();
    });
}

EditOutcome AddRadiationGroup(KaikkiData& data, const std::string& name, int* group) {
    return CheckedEdit(data, [&] {
        SateilyVektori& radiation = data.radiation;
        const TarkHetVektori& periods = data.periods;
        // The first value starts at -1 and the rest at zero. The header row is added with these
        // values and an integer of -1.
        double values[sateily::kDoubles] = {-1.0};
        const int none = -1;
        const char* headerText[] = {name.c_str()};
        radiation.AddRow(headerText, values, &none);
        const int base = periods.GroupHeaderIndex(0);
        // Period rows of the base group follow its header at `base + p`, p from 1. Each new row
        // takes the period's name (or "") and its duration in the first value, with the other
        // values left at zero.
        for (int p = 1; p <= periods.PeriodCount(0); ++p) {
            const char* periodName = periods.GetText(base + p, 0);
            const char* t[] = {periodName != nullptr ? periodName : ""};
            values[0] = periods.GetDouble(base + p, tarkhet::kDuration);
            radiation.AddRow(t, values, &none);
        }
        // The new group is taken as the last, its index one less than the count.
        if (group != nullptr) *group = radiation.GroupCount() - 1;
        return EditOutcome::Applied();
    });
}
