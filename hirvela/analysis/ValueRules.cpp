#include "hirvela/analysis/ValueRules.h"

#include "hirvela/analysis/HIRVELA_data.h"

#include "hirvela/analysis/KuormaVektori.h"

namespace {

using namespace valuerule;
using D = HIRVELA_data;

// The lines a project file holds, each with the field of the document it sets. A value without a
// row here would not be read: the reader, the writer and the check of every range walk this table.
// A rule under the name its field has in messages (the unit is the rule's own).
constexpr ValueRule Named(ValueRule rule, const char* what) {
    rule.what = what;
    return rule;
}

// The material and service-class choices: a line of the material table of their design code.
constexpr ReferenceRule kChoice701_1{.what = "käyttöluokka (RakMk B10 sallitut jännitykset)", .rows = "käyttöluokkia"};
constexpr ReferenceRule kChoice701_2{.what = "käyttöluokka (RakMk B10 rajatilamitoitus)", .rows = "käyttöluokkia"};
constexpr ReferenceRule kChoice701_3{.what = "käyttöluokka (Euronormi EC5)", .rows = "käyttöluokkia"};
constexpr ReferenceRule kChoice701_4{.what = "materiaali (RakMk B10 sallitut jännitykset)", .rows = "materiaaleja"};
constexpr ReferenceRule kChoice701_5{.what = "materiaali (RakMk B10 rajatilamitoitus)", .rows = "materiaaleja"};
constexpr ReferenceRule kChoice701_6{.what = "materiaali (Euronormi EC5)", .rows = "materiaaleja"};

// What a project's settings (sections 601 ... 609) may hold: 0 ... 100000 with the decimals the
// file writes, whatever the dialog offers; each engine check copes with any of them (a 0 switches
// its limit or factor off, or the check says why it could not run).
constexpr ValueRule FileRange(ValueRule typed) {
    typed.minimum = 0;
    typed.maximum = 100000;
    typed.step = 0;
    typed.zeroNotGiven = false;
    return typed;
}

constexpr ProjectValue kValues[] = {
    {101, 1, Named(kDesignCode, "laskentanormi"), nullptr, 0, 0, [](const D& d) -> double { return d.designCode; },
     [](D& d, double v) { d.designCode = static_cast<int>(v); }},
    {101, 2, Named(kCurvePoints, "kuvaajien pisteiden määrä"), nullptr, 0, 0, [](const D& d) -> double { return d.curvePoints; },
     [](D& d, double v) { d.curvePoints = static_cast<int>(v); }},
    {101, 3, Named(kSwitch, "tietokytkin"), nullptr, 0, 0, [](const D& d) -> double { return d.informationSwitch; },
     [](D& d, double v) { d.informationSwitch = static_cast<int>(v); }},
    {101, 4, Named(kSwitch, "laajennuskytkin"), nullptr, 0, 0, [](const D& d) -> double { return d.expandAll; },
     [](D& d, double v) { d.expandAll = static_cast<int>(v); }},
    {201, 1, Named(kFileLoadWidth, "kuormitusleveys"), nullptr, 0, 0, [](const D& d) { return d.structure.loadWidth; },
     [](D& d, double v) { d.structure.loadWidth = v; }, &kLoadWidth},
    {201, 2, Named(kAngle, "sauvan kaltevuuskulma"), nullptr, 0, 0, [](const D& d) { return d.structure.angle; },
     [](D& d, double v) { d.structure.angle = v; }},
    {201, 3, Named(kFileLength, "sauvan pituus"), nullptr, 0, 0, [](const D& d) { return d.structure.length; },
     [](D& d, double v) { d.structure.length = v; }, &kLength},
    {601, 1, Named(FileRange(kCantileverFactor), "ulokkeen sallitun siirtymän korotuskerroin"), nullptr, 0, 0,
     [](const D& d) { return d.settings.cantileverFactor; }, [](D& d, double v) { d.settings.cantileverFactor = v; }, &kCantileverFactor},
    {602, 1, Named(FileRange(kRelativeLimit), "ehdon 1 y-suunnan suhteellinen raja L/x"), nullptr, 0, 0,
     [](const D& d) { return d.settings.criteria[0].yRelative; }, [](D& d, double v) { d.settings.criteria[0].yRelative = v; }, &kRelativeLimit},
    {602, 2, Named(FileRange(kAbsoluteLimit), "ehdon 1 y-suunnan absoluuttinen raja"), nullptr, 0, 0,
     [](const D& d) { return d.settings.criteria[0].yAbsolute; }, [](D& d, double v) { d.settings.criteria[0].yAbsolute = v; }, &kAbsoluteLimit},
    {602, 3, Named(FileRange(kRelativeLimit), "ehdon 1 z-suunnan suhteellinen raja L/x"), nullptr, 0, 0,
     [](const D& d) { return d.settings.criteria[0].zRelative; }, [](D& d, double v) { d.settings.criteria[0].zRelative = v; }, &kRelativeLimit},
    {602, 4, Named(FileRange(kAbsoluteLimit), "ehdon 1 z-suunnan absoluuttinen raja"), nullptr, 0, 0,
     [](const D& d) { return d.settings.criteria[0].zAbsolute; }, [](D& d, double v) { d.settings.criteria[0].zAbsolute = v; }, &kAbsoluteLimit},
    {603, 1, Named(FileRange(kRelativeLimit), "ehdon 2 y-suunnan suhteellinen raja L/x"), nullptr, 0, 0,
     [](const D& d) { return d.settings.criteria[1].yRelative; }, [](D& d, double v) { d.settings.criteria[1].yRelative = v; }, &kRelativeLimit},
    {603, 2, Named(FileRange(kAbsoluteLimit), "ehdon 2 y-suunnan absoluuttinen raja"), nullptr, 0, 0,
     [](const D& d) { return d.settings.criteria[1].yAbsolute; }, [](D& d, double v) { d.settings.criteria[1].yAbsolute = v; }, &kAbsoluteLimit},
    {603, 3, Named(FileRange(kRelativeLimit), "ehdon 2 z-suunnan suhteellinen raja L/x"), nullptr, 0, 0,
     [](const D& d) { return d.settings.criteria[1].zRelative; }, [](D& d, double v) { d.settings.criteria[1].zRelative = v; }, &kRelativeLimit},
    {603, 4, Named(FileRange(kAbsoluteLimit), "ehdon 2 z-suunnan absoluuttinen raja"), nullptr, 0, 0,
     [](const D& d) { return d.settings.criteria[1].zAbsolute; }, [](D& d, double v) { d.settings.criteria[1].zAbsolute = v; }, &kAbsoluteLimit},
    {604, 1, Named(FileRange(kRelativeLimit), "ehdon 3 y-suunnan suhteellinen raja L/x"), nullptr, 0, 0,
     [](const D& d) { return d.settings.criteria[2].yRelative; }, [](D& d, double v) { d.settings.criteria[2].yRelative = v; }, &kRelativeLimit},
    {604, 2, Named(FileRange(kAbsoluteLimit), "ehdon 3 y-suunnan absoluuttinen raja"), nullptr, 0, 0,
     [](const D& d) { return d.settings.criteria[2].yAbsolute; }, [](D& d, double v) { d.settings.criteria[2].yAbsolute = v; }, &kAbsoluteLimit},
    {604, 3, Named(FileRange(kRelativeLimit), "ehdon 3 z-suunnan suhteellinen raja L/x"), nullptr, 0, 0,
     [](const D& d) { return d.settings.criteria[2].zRelative; }, [](D& d, double v) { d.settings.criteria[2].zRelative = v; }, &kRelativeLimit},
    {604, 4, Named(FileRange(kAbsoluteLimit), "ehdon 3 z-suunnan absoluuttinen raja"), nullptr, 0, 0,
     [](const D& d) { return d.settings.criteria[2].zAbsolute; }, [](D& d, double v) { d.settings.criteria[2].zAbsolute = v; }, &kAbsoluteLimit},
    {605, 1, Named(FileRange(kSwitch), "jännitystarkastelun kytkin"), nullptr, 0, 0, [](const D& d) -> double { return d.settings.stressChecks; },
     [](D& d, double v) { d.settings.stressChecks = static_cast<int>(v); }, &kSwitch},
    {605, 2, Named(FileRange(kSwitch), "siirtymätarkastelun kytkin"), nullptr, 0, 0,
     [](const D& d) -> double { return d.settings.displacementChecks; },
     [](D& d, double v) { d.settings.displacementChecks = static_cast<int>(v); }, &kSwitch},
    {605, 3, Named(FileRange(kSwitch), "nurjahdustarkastelun kytkin"), nullptr, 0, 0, [](const D& d) -> double { return d.settings.bucklingChecks; },
     [](D& d, double v) { d.settings.bucklingChecks = static_cast<int>(v); }, &kSwitch},
    {605, 4, Named(FileRange(kSwitch), "kiepahdustarkastelun kytkin"), nullptr, 0, 0,
     [](const D& d) -> double { return d.settings.lateralBucklingChecks; },
     [](D& d, double v) { d.settings.lateralBucklingChecks = static_cast<int>(v); }, &kSwitch},
    {606, 1, Named(FileRange(kSwitch), "y-suunnan nurjahduksen kytkin"), nullptr, 0, 0, [](const D& d) -> double { return d.settings.yBuckling; },
     [](D& d, double v) { d.settings.yBuckling = static_cast<int>(v); }, &kSwitch},
    {606, 2, Named(FileRange(kSwitch), "z-suunnan nurjahduksen kytkin"), nullptr, 0, 0, [](const D& d) -> double { return d.settings.zBuckling; },
     [](D& d, double v) { d.settings.zBuckling = static_cast<int>(v); }, &kSwitch},
    {606, 3, Named(FileRange(kLengthMode), "y-suunnan nurjahduspituuden tapa"), nullptr, 0, 0,
     [](const D& d) -> double { return d.settings.yLengthMode; }, [](D& d, double v) { d.settings.yLengthMode = static_cast<int>(v); }, &kLengthMode},
    {606, 4, Named(FileRange(kLengthMode), "z-suunnan nurjahduspituuden tapa"), nullptr, 0, 0,
     [](const D& d) -> double { return d.settings.zLengthMode; }, [](D& d, double v) { d.settings.zLengthMode = static_cast<int>(v); }, &kLengthMode},
    {607, 1, Named(FileRange(kBucklingFactor), "y-suunnan nurjahduspituuden kerroin"), nullptr, 0, 0,
     [](const D& d) { return d.settings.yLengthFactor; }, [](D& d, double v) { d.settings.yLengthFactor = v; }, &kBucklingFactor},
    {607, 2, Named(FileRange(kBucklingFactor), "z-suunnan nurjahduspituuden kerroin"), nullptr, 0, 0,
     [](const D& d) { return d.settings.zLengthFactor; }, [](D& d, double v) { d.settings.zLengthFactor = v; }, &kBucklingFactor},
    {607, 3, Named(FileRange(kFixedLength), "y-suunnan nurjahduspituus Lc"), nullptr, 0, 0, [](const D& d) { return d.settings.yFixedLength; },
     [](D& d, double v) { d.settings.yFixedLength = v; }, &kFixedLength},
    {607, 4, Named(FileRange(kFixedLength), "z-suunnan nurjahduspituus Lc"), nullptr, 0, 0, [](const D& d) { return d.settings.zFixedLength; },
     [](D& d, double v) { d.settings.zFixedLength = v; }, &kFixedLength},
    {607, 5, Named(FileRange(kEccentricity), "y-suunnan epäkeskisyyden jakaja L/x"), nullptr, 0, 0,
     [](const D& d) { return d.settings.yEccentricity; }, [](D& d, double v) { d.settings.yEccentricity = v; }, &kEccentricity},
    {607, 6, Named(FileRange(kEccentricity), "z-suunnan epäkeskisyyden jakaja L/x"), nullptr, 0, 0,
     [](const D& d) { return d.settings.zEccentricity; }, [](D& d, double v) { d.settings.zEccentricity = v; }, &kEccentricity},
    {608, 1, Named(FileRange(kLateralLength), "kiepahdustukien välimatka Lk"), nullptr, 0, 0, [](const D& d) { return d.settings.lateralLength; },
     [](D& d, double v) { d.settings.lateralLength = v; }, &kLateralLength},
    {608, 2, Named(FileRange(kKk1), "kiepahduksen kuormitustapakerroin k_k1"), nullptr, 0, 0, [](const D& d) { return d.settings.kk1; },
     [](D& d, double v) { d.settings.kk1 = v; }, &kKk1},
    {608, 3, Named(FileRange(kMRel), "kiepahduksen hoikkuuden kerroin m_rel,m"), nullptr, 0, 0, [](const D& d) { return d.settings.mRel; },
     [](D& d, double v) { d.settings.mRel = v; }, &kMRel},
    {609, 1, Named(FileRange(kStressFactor), "osavarmuusluku (RakMk B10 rajatilamitoitus)"), nullptr, 0, 0, [](const D& d) { return d.materials.gammaM2; },
     [](D& d, double v) { d.materials.gammaM2 = v; }, &kStressFactor},
    {609, 2, Named(FileRange(kStressFactor), "sallittujen jännitysten korotuskerroin (RakMk B10 sallitut jännitykset)"), nullptr, 0, 0, [](const D& d) { return d.materials.raising1; },
     [](D& d, double v) { d.materials.raising1 = v; }, &kStressFactor},
    {609, 3, Named(FileRange(kStressFactor), "osavarmuusluku (Euronormi EC5)"), nullptr, 0, 0, [](const D& d) { return d.materials.gammaM3; },
     [](D& d, double v) { d.materials.gammaM3 = v; }, &kStressFactor},
    {701, 1, {}, &kChoice701_1, 11, 1, [](const D& d) -> double { return d.materials.serviceClass[0]; },
     [](D& d, double v) { d.materials.serviceClass[0] = static_cast<int>(v); }},
    {701, 2, {}, &kChoice701_2, 11, 2, [](const D& d) -> double { return d.materials.serviceClass[1]; },
     [](D& d, double v) { d.materials.serviceClass[1] = static_cast<int>(v); }},
    {701, 3, {}, &kChoice701_3, 11, 3, [](const D& d) -> double { return d.materials.serviceClass[2]; },
     [](D& d, double v) { d.materials.serviceClass[2] = static_cast<int>(v); }},
    {701, 4, {}, &kChoice701_4, 21, 1, [](const D& d) -> double { return d.materials.material[0]; },
     [](D& d, double v) { d.materials.material[0] = static_cast<int>(v); }},
    {701, 5, {}, &kChoice701_5, 21, 2, [](const D& d) -> double { return d.materials.material[1]; },
     [](D& d, double v) { d.materials.material[1] = static_cast<int>(v); }},
    {701, 6, {}, &kChoice701_6, 21, 3, [](const D& d) -> double { return d.materials.material[2]; },
     [](D& d, double v) { d.materials.material[2] = static_cast<int>(v); }},
};

}  // namespace

std::span<const ProjectValue> ProjectValues() { return kValues; }

ValueRule RuleOf(const ProjectValue& value, const MateriaaliTiedot& materials) {
    if (value.choice == nullptr) return value.rule;
    ValueRule rule = materials.ChoiceRule(value.code, value.choiceSection);
    rule.what = value.choice->what;
    return rule;
}

namespace {

// The file's number of a load is N, N/mm, N/mm2, N mm, N mm/mm or N mm/mm2 (KuormaVektori's
// factors from the dialog's units).
constexpr ValueRule LoadRule(double factor, const char* unit, double limit = 1000000) {
    return ValueRule{.minimum = -limit, .maximum = limit, .decimals = 5, .fileFactor = factor, .what = "kuorman arvo",
                     .unit = unit};
}
// A point moment is kept in N mm with 5 decimals: up to 1000 kNm (1e9 N mm) a double tells every
// decimal the file writes, and one more, so a value just outside the rule is never taken as inside.
constexpr ValueRule kLoadRules[3][2] = {{LoadRule(1000.0, "kN"), LoadRule(1000000.0, "kNm", 1000)},
                                        {LoadRule(1.0, "kN/m"), LoadRule(1000.0, "kNm/m")},
                                        {LoadRule(0.001, "kN/m2"), LoadRule(1.0, "kNm/m2")}};
// A file's load: whatever a row's "%.5f" number keeps as the number read (1e10 N, N/mm, N mm ...:
// FixedTextMaximum), in the dialog's unit. The calculation model carries a surface load times the
// load width (up to 100000 mm) as a number of its own row, far inside what that row takes.
constexpr double kLoadKept = FixedTextMaximum(5);
constexpr ValueRule kFileLoadRules[3][2] = {
    {LoadRule(1000.0, "kN", kLoadKept / 1000.0), LoadRule(1000000.0, "kNm", kLoadKept / 1000000.0)},
    {LoadRule(1.0, "kN/m", kLoadKept), LoadRule(1000.0, "kNm/m", kLoadKept / 1000.0)},
    {LoadRule(0.001, "kN/m2", kLoadKept * 1000.0), LoadRule(1.0, "kNm/m2", kLoadKept)}};
static_assert(kFileLoadRules[1][0].maximum == kLoadKept, "a line load takes what a row's number keeps");
static_assert(kLoadKept * 100000.0 < kFieldDoubleLimit, "a surface load times the load width fits a row of the model");

int LoadIndex(int type) { return type == KuormaVektori::kPoint ? 0 : type == KuormaVektori::kLine ? 1 : 2; }

}  // namespace

const ValueRule& LoadValueRule(int type, bool moment) { return kLoadRules[LoadIndex(type)][moment ? 1 : 0]; }

const ValueRule& FileLoadValueRule(int type, bool moment) { return kFileLoadRules[LoadIndex(type)][moment ? 1 : 0]; }

ValueRule PositionRule(double length) {
    ValueRule rule = valuerule::kPosition;
    rule.maximum = length;
    return rule;
}
