#include "hirvela/analysis/ValueRules.h"

#include "hirvela/analysis/HIRVELA_data.h"

#include "hirvela/analysis/KuormaVektori.h"

namespace {

using namespace valuerule;
using D = HIRVELA_data;

// The lines a project file holds, each with the field of the document it sets. A value without a
// row here would not be read: the reader, the writer and the check of every range walk this table.
constexpr ProjectValue kValues[] = {
    {101, 1, &kDesignCode, "laskentanormi", "", 0, 0, [](const D& d) -> double { return d.designCode; },
     [](D& d, double v) { d.designCode = static_cast<int>(v); }},
    {101, 2, &kCurvePoints, "kuvaajien pisteiden määrä", "", 0, 0, [](const D& d) -> double { return d.curvePoints; },
     [](D& d, double v) { d.curvePoints = static_cast<int>(v); }},
    {101, 3, &kSwitch, "tietokytkin", "", 0, 0, [](const D& d) -> double { return d.informationSwitch; },
     [](D& d, double v) { d.informationSwitch = static_cast<int>(v); }},
    {101, 4, &kSwitch, "laajennuskytkin", "", 0, 0, [](const D& d) -> double { return d.expandAll; },
     [](D& d, double v) { d.expandAll = static_cast<int>(v); }},
    {201, 1, &kLoadWidth, "kuormitusleveys", "mm", 0, 0, [](const D& d) { return d.structure.loadWidth; },
     [](D& d, double v) { d.structure.loadWidth = v; }},
    {201, 2, &kAngle, "sauvan kaltevuuskulma", "astetta", 0, 0, [](const D& d) { return d.structure.angle; },
     [](D& d, double v) { d.structure.angle = v; }},
    {201, 3, &kLength, "sauvan pituus", "mm", 0, 0, [](const D& d) { return d.structure.length; },
     [](D& d, double v) { d.structure.length = v; }},
    {601, 1, &kCantileverFactor, "ulokkeen sallitun siirtymän korotuskerroin", "", 0, 0,
     [](const D& d) { return d.settings.cantileverFactor; }, [](D& d, double v) { d.settings.cantileverFactor = v; }},
    {602, 1, &kRelativeLimit, "ehdon 1 y-suunnan suhteellinen raja L/x", "", 0, 0,
     [](const D& d) { return d.settings.criteria[0].yRelative; }, [](D& d, double v) { d.settings.criteria[0].yRelative = v; }},
    {602, 2, &kAbsoluteLimit, "ehdon 1 y-suunnan absoluuttinen raja", "mm", 0, 0,
     [](const D& d) { return d.settings.criteria[0].yAbsolute; }, [](D& d, double v) { d.settings.criteria[0].yAbsolute = v; }},
    {602, 3, &kRelativeLimit, "ehdon 1 z-suunnan suhteellinen raja L/x", "", 0, 0,
     [](const D& d) { return d.settings.criteria[0].zRelative; }, [](D& d, double v) { d.settings.criteria[0].zRelative = v; }},
    {602, 4, &kAbsoluteLimit, "ehdon 1 z-suunnan absoluuttinen raja", "mm", 0, 0,
     [](const D& d) { return d.settings.criteria[0].zAbsolute; }, [](D& d, double v) { d.settings.criteria[0].zAbsolute = v; }},
    {603, 1, &kRelativeLimit, "ehdon 2 y-suunnan suhteellinen raja L/x", "", 0, 0,
     [](const D& d) { return d.settings.criteria[1].yRelative; }, [](D& d, double v) { d.settings.criteria[1].yRelative = v; }},
    {603, 2, &kAbsoluteLimit, "ehdon 2 y-suunnan absoluuttinen raja", "mm", 0, 0,
     [](const D& d) { return d.settings.criteria[1].yAbsolute; }, [](D& d, double v) { d.settings.criteria[1].yAbsolute = v; }},
    {603, 3, &kRelativeLimit, "ehdon 2 z-suunnan suhteellinen raja L/x", "", 0, 0,
     [](const D& d) { return d.settings.criteria[1].zRelative; }, [](D& d, double v) { d.settings.criteria[1].zRelative = v; }},
    {603, 4, &kAbsoluteLimit, "ehdon 2 z-suunnan absoluuttinen raja", "mm", 0, 0,
     [](const D& d) { return d.settings.criteria[1].zAbsolute; }, [](D& d, double v) { d.settings.criteria[1].zAbsolute = v; }},
    {604, 1, &kRelativeLimit, "ehdon 3 y-suunnan suhteellinen raja L/x", "", 0, 0,
     [](const D& d) { return d.settings.criteria[2].yRelative; }, [](D& d, double v) { d.settings.criteria[2].yRelative = v; }},
    {604, 2, &kAbsoluteLimit, "ehdon 3 y-suunnan absoluuttinen raja", "mm", 0, 0,
     [](const D& d) { return d.settings.criteria[2].yAbsolute; }, [](D& d, double v) { d.settings.criteria[2].yAbsolute = v; }},
    {604, 3, &kRelativeLimit, "ehdon 3 z-suunnan suhteellinen raja L/x", "", 0, 0,
     [](const D& d) { return d.settings.criteria[2].zRelative; }, [](D& d, double v) { d.settings.criteria[2].zRelative = v; }},
    {604, 4, &kAbsoluteLimit, "ehdon 3 z-suunnan absoluuttinen raja", "mm", 0, 0,
     [](const D& d) { return d.settings.criteria[2].zAbsolute; }, [](D& d, double v) { d.settings.criteria[2].zAbsolute = v; }},
    {605, 1, &kSwitch, "jännitystarkastelun kytkin", "", 0, 0, [](const D& d) -> double { return d.settings.stressChecks; },
     [](D& d, double v) { d.settings.stressChecks = static_cast<int>(v); }},
    {605, 2, &kSwitch, "siirtymätarkastelun kytkin", "", 0, 0,
     [](const D& d) -> double { return d.settings.displacementChecks; },
     [](D& d, double v) { d.settings.displacementChecks = static_cast<int>(v); }},
    {605, 3, &kSwitch, "nurjahdustarkastelun kytkin", "", 0, 0, [](const D& d) -> double { return d.settings.bucklingChecks; },
     [](D& d, double v) { d.settings.bucklingChecks = static_cast<int>(v); }},
    {605, 4, &kSwitch, "kiepahdustarkastelun kytkin", "", 0, 0,
     [](const D& d) -> double { return d.settings.lateralBucklingChecks; },
     [](D& d, double v) { d.settings.lateralBucklingChecks = static_cast<int>(v); }},
    {606, 1, &kSwitch, "y-suunnan nurjahduksen kytkin", "", 0, 0, [](const D& d) -> double { return d.settings.yBuckling; },
     [](D& d, double v) { d.settings.yBuckling = static_cast<int>(v); }},
    {606, 2, &kSwitch, "z-suunnan nurjahduksen kytkin", "", 0, 0, [](const D& d) -> double { return d.settings.zBuckling; },
     [](D& d, double v) { d.settings.zBuckling = static_cast<int>(v); }},
    {606, 3, &kLengthMode, "y-suunnan nurjahduspituuden tapa", "", 0, 0,
     [](const D& d) -> double { return d.settings.yLengthMode; }, [](D& d, double v) { d.settings.yLengthMode = static_cast<int>(v); }},
    {606, 4, &kLengthMode, "z-suunnan nurjahduspituuden tapa", "", 0, 0,
     [](const D& d) -> double { return d.settings.zLengthMode; }, [](D& d, double v) { d.settings.zLengthMode = static_cast<int>(v); }},
    {607, 1, &kBucklingFactor, "y-suunnan nurjahduspituuden kerroin", "", 0, 0,
     [](const D& d) { return d.settings.yLengthFactor; }, [](D& d, double v) { d.settings.yLengthFactor = v; }},
    {607, 2, &kBucklingFactor, "z-suunnan nurjahduspituuden kerroin", "", 0, 0,
     [](const D& d) { return d.settings.zLengthFactor; }, [](D& d, double v) { d.settings.zLengthFactor = v; }},
    {607, 3, &kFixedLength, "y-suunnan nurjahduspituus Lc", "mm", 0, 0, [](const D& d) { return d.settings.yFixedLength; },
     [](D& d, double v) { d.settings.yFixedLength = v; }},
    {607, 4, &kFixedLength, "z-suunnan nurjahduspituus Lc", "mm", 0, 0, [](const D& d) { return d.settings.zFixedLength; },
     [](D& d, double v) { d.settings.zFixedLength = v; }},
    {607, 5, &kEccentricity, "y-suunnan epäkeskisyyden jakaja L/x", "", 0, 0,
     [](const D& d) { return d.settings.yEccentricity; }, [](D& d, double v) { d.settings.yEccentricity = v; }},
    {607, 6, &kEccentricity, "z-suunnan epäkeskisyyden jakaja L/x", "", 0, 0,
     [](const D& d) { return d.settings.zEccentricity; }, [](D& d, double v) { d.settings.zEccentricity = v; }},
    {608, 1, &kLateralLength, "kiepahdustukien välimatka Lk", "mm", 0, 0, [](const D& d) { return d.settings.lateralLength; },
     [](D& d, double v) { d.settings.lateralLength = v; }},
    {608, 2, &kKk1, "kiepahduksen kuormitustapakerroin k_k1", "", 0, 0, [](const D& d) { return d.settings.kk1; },
     [](D& d, double v) { d.settings.kk1 = v; }},
    {608, 3, &kMRel, "kiepahduksen hoikkuuden kerroin m_rel,m", "", 0, 0, [](const D& d) { return d.settings.mRel; },
     [](D& d, double v) { d.settings.mRel = v; }},
    {609, 1, &kStressFactor, "osavarmuusluku (RakMk B10 rajatilamitoitus)", "", 0, 0, [](const D& d) { return d.materials.gammaM2; },
     [](D& d, double v) { d.materials.gammaM2 = v; }},
    {609, 2, &kStressFactor, "sallittujen jännitysten korotuskerroin (RakMk B10 sallitut jännitykset)", "", 0, 0, [](const D& d) { return d.materials.raising1; },
     [](D& d, double v) { d.materials.raising1 = v; }},
    {609, 3, &kStressFactor, "osavarmuusluku (Euronormi EC5)", "", 0, 0, [](const D& d) { return d.materials.gammaM3; },
     [](D& d, double v) { d.materials.gammaM3 = v; }},
    {701, 1, nullptr, "käyttöluokka (RakMk B10 sallitut jännitykset)", "", 11, 1, [](const D& d) -> double { return d.materials.serviceClass[0]; },
     [](D& d, double v) { d.materials.serviceClass[0] = static_cast<int>(v); }},
    {701, 2, nullptr, "käyttöluokka (RakMk B10 rajatilamitoitus)", "", 11, 2, [](const D& d) -> double { return d.materials.serviceClass[1]; },
     [](D& d, double v) { d.materials.serviceClass[1] = static_cast<int>(v); }},
    {701, 3, nullptr, "käyttöluokka (Euronormi EC5)", "", 11, 3, [](const D& d) -> double { return d.materials.serviceClass[2]; },
     [](D& d, double v) { d.materials.serviceClass[2] = static_cast<int>(v); }},
    {701, 4, nullptr, "materiaali (RakMk B10 sallitut jännitykset)", "", 21, 1, [](const D& d) -> double { return d.materials.material[0]; },
     [](D& d, double v) { d.materials.material[0] = static_cast<int>(v); }},
    {701, 5, nullptr, "materiaali (RakMk B10 rajatilamitoitus)", "", 21, 2, [](const D& d) -> double { return d.materials.material[1]; },
     [](D& d, double v) { d.materials.material[1] = static_cast<int>(v); }},
    {701, 6, nullptr, "materiaali (Euronormi EC5)", "", 21, 3, [](const D& d) -> double { return d.materials.material[2]; },
     [](D& d, double v) { d.materials.material[2] = static_cast<int>(v); }},
};

}  // namespace

std::span<const ProjectValue> ProjectValues() { return kValues; }

ValueRule RuleOf(const ProjectValue& value, const MateriaaliTiedot& materials) {
    if (value.rule != nullptr) return *value.rule;
    return materials.ChoiceRule(value.code, value.choiceSection);
}

namespace {

// The file's number of a load is N, N/mm, N/mm2, N mm, N mm/mm or N mm/mm2 (KuormaVektori's
// factors from the dialog's units).
constexpr ValueRule LoadRule(double factor, const char* unit) {
    return ValueRule{.minimum = -1000000, .maximum = 1000000, .decimals = 5, .fileFactor = factor, .what = "kuorman arvo",
                     .unit = unit};
}
constexpr ValueRule kLoadRules[3][2] = {{LoadRule(1000.0, "kN"), LoadRule(1000000.0, "kNm")},
                                        {LoadRule(1.0, "kN/m"), LoadRule(1000.0, "kNm/m")},
                                        {LoadRule(0.001, "kN/m2"), LoadRule(1.0, "kNm/m2")}};

}  // namespace

const ValueRule& LoadValueRule(int type, bool moment) {
    const int t = type == KuormaVektori::kPoint ? 0 : type == KuormaVektori::kLine ? 1 : 2;
    const ValueRule& rule = kLoadRules[t][moment ? 1 : 0];
    return rule;
}

ValueRule PositionRule(double length) {
    ValueRule rule = valuerule::kPosition;
    rule.maximum = length;
    return rule;
}
