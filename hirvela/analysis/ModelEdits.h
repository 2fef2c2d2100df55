#pragma once
// The edits the timber program's windows make to a document, each one function that the window
// calls (and the edit property test calls the same). Every edit ends with the document's whole
// check, so that no window leaves a project that saves and does not open again: an edit that would
// break a rule is refused with the reason and leaves the document as it was; one that had to change
// more than was asked (a shorter member cuts or removes loads, supports and hinges) is applied and
// says what changed, load by load.
//
// Usage:
//   const bool move = edit::AsksToMoveEndSupport(doc, 3000) && AskUser(...);
//   const EditOutcome done = edit::StoreMember(doc, {.name = "Palkki", .length = 3000}, move, false);
//   if (!done.applied) refuse(done.message); else if (!done.message.empty()) tell(done.message);

#include "common/EditProperty.h"

#include <array>
#include <string>
#include <vector>

class HIRVELA_data;
class KuormaVektori;
class MitoitusAsetukset;
class ProfiiliVektori;

namespace edit {

// The refusals of the structure dialog's place rules.
inline constexpr const char* kSupportTaken = "Kohdassa on jo tuki !";
inline constexpr const char* kSupportNearHinge = "Tuki liian lähellä niveltä!";
inline constexpr const char* kRigidOnlyAtEnds = "Jäykkä tuki vain päihin !";
inline constexpr const char* kHingeTaken = "Kohdassa on jo nivel !";
inline constexpr const char* kHingeNearSupport = "Nivel liian lähellä tukea!";

struct MemberInput {
    std::string name = "Palkki";
    double length = 6000.0;
    double angle = 0.0;
    double ridge = -1.0;      // -1 none
    double loadWidth = 0.0;   // 0: the field was not shown
};

// Whether storing the member at `length` asks to move the support at the old end (there is one, and
// no support within 10 mm of the new end), and whether it asks to lengthen the loads that span the
// whole member (there is one, and the member grows).
bool AsksToMoveEndSupport(const HIRVELA_data& doc, double length);
bool AsksToExtendLoads(const HIRVELA_data& doc, double length);
// Stores the member; `moveEndSupport` and `extendLoads` are the user's answers to the questions
// above (ignored when not asked). A "No" deletes a rigid end support. Supports, hinges and loads
// beyond a shorter member go and loads that cross its end are cut: the message names them.
EditOutcome StoreMember(HIRVELA_data& doc, const MemberInput& input, bool moveEndSupport, bool extendLoads);
// Adds (row -1) or changes a support or a hinge; the stored row becomes the selected one.
EditOutcome StoreSupport(HIRVELA_data& doc, int row, const std::string& name, int code, double x);
EditOutcome StoreHinge(HIRVELA_data& doc, int row, const std::string& name, double x);
// Deletes a support or hinge; the row before it becomes the selected one (-1 the member).
EditOutcome DeleteStructureRow(HIRVELA_data& doc, int row);

// A load as the load dialog gives it, in N and mm. `copySpacing` of 100 mm or more adds copies of a
// new point load at that spacing up to the member's end.
struct LoadInput {
    std::string name = " ";
    int loadCase = 0, type = 1, direction = -2, placement = 1;
    double q1 = 0.0, q2 = 0.0, x1 = 0.0, x2 = 0.0;
    double copySpacing = 0.0;
};
// Adds (row -1) or changes a load; the stored (last added) row becomes the selected one.
EditOutcome StoreLoad(HIRVELA_data& doc, int row, const LoadInput& load);
// Deletes a load; the row before it becomes the selected one.
EditOutcome DeleteLoad(HIRVELA_data& doc, int row);

// Load cases: the name as typed (unique, as the file keeps it) and the 0-based duration class.
EditOutcome AddLoadCase(HIRVELA_data& doc, const std::string& name, int durationClass);
EditOutcome ChangeLoadCase(HIRVELA_data& doc, int row, const std::string& name, int durationClass);
// Deletes a case with its loads and factors; later cases move down by one.
EditOutcome DeleteLoadCase(HIRVELA_data& doc, int row);

// Combinations: kind 1 stress, 2 displacement, 3 none; `ownLimit` the own allowed displacement in
// mm (0 none); one factor per load case (0: no factor row).
EditOutcome AddCombination(HIRVELA_data& doc, int kind);
EditOutcome ChangeCombination(HIRVELA_data& doc, int combination, int kind, double ownLimit,
                              const std::vector<double>& factors);
EditOutcome DeleteCombination(HIRVELA_data& doc, int combination);

// The design settings as the settings dialog leaves them; the stress check's factor of the code in
// force (code 1 the raising factor of the allowed stresses, codes 2 and 3 their partial factor).
EditOutcome StoreDesignSettings(HIRVELA_data& doc, const MitoitusAsetukset& settings);
EditOutcome StoreStressFactor(HIRVELA_data& doc, double factor);

// The project texts that head the printout, by these names; the last may have several lines. An
// empty text is kept as the file's one blank. A refusal names the text, and `refused` (when given)
// becomes its index.
inline constexpr const char* kProjectTextNames[4] = {"Laskelmien tekijä", "Yhteystiedot", "Kohde", "Muut tiedot"};
EditOutcome StoreProjectTexts(HIRVELA_data& doc, const std::array<std::string, 4>& texts, int* refused = nullptr);

// Another design code (1 ... 3): the loads go, the cases and combinations become the code's
// defaults (`defaults`, as doc.LoadCaseDefaults(code, defaults) reads them), and every code's
// material and service class become the first.
EditOutcome ChangeDesignCode(HIRVELA_data& doc, int code, const KuormaVektori& defaults);

// The document's section library replaced by the rows of `library` (another library file, or its
// own read again after the library editor), the first row active. With `keepActive` the section in
// use stays in use, found in the new rows by its name (`inUse` when given: the name an edit gave
// it); one no longer there is told. A library without rows, or with a row its file could not keep,
// is refused.
EditOutcome TakeLibrary(HIRVELA_data& doc, const ProfiiliVektori& library, bool keepActive,
                        const std::string* inUse = nullptr);

}  // namespace edit
