#include "kalvoneri/model/ModelEdits.h"

#include "kalvoneri/model/ModelCheck.h"
#include "kalvoneri/model/ReferenceRepair.h"
#include "kalvoneri/model/ValueRules.h"

#include <algorithm>

EditOutcome SetParameters(KaikkiData& data, const std::vector<std::pair<int, double>>& values) {
    const int heated = data.spaces.CountOfKind(tila::kHeated);
    for (const auto& [key, value] : values)
        if (std::string why = ParameterProblem(key, value, heated); !why.empty()) return EditOutcome::Refused(why);
    for (const auto& [key, value] : values) data.parameters.Set(key, value);
    return EditOutcome::Applied();
}

RepairAnswers FinishSpaceDeletion(KaikkiData& data, int keep, std::string* told) {
    RepairAnswers done;
    done.components = Rakosash_RepairReferences(data, keep);
    done.ventilation = Ilmastointish_RepairReferences(data, keep);
    done.appliances = Slaitesh_RepairReferences(data, keep);
    data.ResetDeletionMarkers();
    const int heated = data.spaces.CountOfKind(tila::kHeated);
    if (data.parameters.GetRounded(valuerule::kChosenSpaceKey) > std::max(heated, 1)) {
        data.parameters.Set(valuerule::kChosenSpaceKey, 0.0);
        if (told != nullptr) *told = "Energiatodistus näyttää nyt koko rakennuksen luokan.";
    }
    return done;
}

EditOutcome DeleteSpace(KaikkiData& data, int row, int keep, RepairAnswers* answers) {
    const int result = data.spaces.DeleteSpace(row);
    if (result == tila::kLastHeatedSpace) return EditOutcome::Refused("Viimeistä lämmitettyä tilaa ei voi poistaa.");
    if (result != tila::kSpaceDeleted) return EditOutcome::Refused("Tilaa ei ole.");
    std::string told;
    const RepairAnswers done = FinishSpaceDeletion(data, keep, &told);
    if (answers != nullptr) *answers = done;
    return EditOutcome::Applied(told);
}

RepairAnswers RepairAfterGroupDeletion(KaikkiData& data) {
    RepairAnswers done;
    done.components = Rakosash_RepairReferences(data, 1);
    done.ventilation = Ilmastointish_RepairReferences(data, 1);
    data.ResetDeletionMarkers();
    return done;
}

EditOutcome DeleteTemperatureGroup(KaikkiData& data, int g) {
    if (data.periods.GroupCount() < 3) return EditOutcome::Refused("Viimeistä lämpötilaryhmää ei voi poistaa.");
    if (g < 1 || g >= data.periods.GroupCount()) return EditOutcome::Refused("Lämpötilaryhmää ei ole.");
    data.periods.DeleteGroup(g);
    RepairAfterGroupDeletion(data);
    return EditOutcome::Applied();
}

EditOutcome DeleteRadiationGroup(KaikkiData& data, int b) {
    if (b < 0 || b >= data.radiation.GroupCount()) return EditOutcome::Refused("Säteilyryhmää ei ole.");
    data.radiation.DeleteGroup(b);
    RepairAfterGroupDeletion(data);
    return EditOutcome::Applied();
}
