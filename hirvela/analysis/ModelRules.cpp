/*
 * Holds the model rules that the dialogs and the file readers share. A reader calls ReadRowLine
 * once per line, which appends one row to the table. It then calls CopyRowsAsSaved so that the
 * values held are the values a save writes back. The *Problem checks then each return the first
 * broken rule as a RuleBreak, or an empty string or false RuleBreak when nothing breaks.
 * DialogRuleBreaks gathers every break of the softer dialog-only rules, and DialogBreaksNotice
 * turns that list into text. Positions are compared after valuerule::kPosition.Kept, so two rows
 * are judged by the values the file would keep.
 */
#include "hirvela/analysis/ModelRules.h"
#include "platform/core/cp1252.h"

#include "common/NameRules.h"
#include "common/TextRoutines.h"
#include "hirvela/analysis/KuormaVektori.h"
#include "hirvela/analysis/ProjectFields.h"
#include "hirvela/analysis/KuormaYhdVektori.h"
#include "hirvela/analysis/RakenneVektori.h"
#include "hirvela/analysis/ValueRules.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <map>
#include <memory>
#include <set>
#include <vector>

namespace {

// A null text becomes "", so a missing name reaches NameProblem as empty instead of being
// dereferenced.
std::string Text(const ZELsarakevektori& table, int row) {
    const char* text = table.GetText(row, 0);
    return text != nullptr ? text : "";
}

RuleBreak At(int row, std::string text) { return RuleBreak{row, std::move(text)}; }

// The load-case numbers a file may name (from 0).
std::string CaseRange(int cases) {
    // For example, 3 cases give the range 0...2, and 0 or a negative count gives the words that
    // there are none.
    if (cases <= 0) return "; kuormitustapauksia ei ole";
    return "; kuormitustapaukset ovat 0..." + std::to_string(cases - 1);
}

}  // namespace

// Splits the line itself so it can name the exact bad field before the table's own parser
// (AddFromLine) sees it, since that parser would take an integer part without a word. The row is
// added to `table` only after every check passes, so a failure leaves `table` as it was.
std::string ReadRowLine(ZELsarakevektori& table, const std::string& line, const char* what, int section) {
    // Only the first 60 characters of the line are quoted in every message.
    const std::string shown = std::string(what) + " \"" + line.substr(0, 60) + "\"";
    if (line.empty()) return std::string("tyhjä rivi (") + what + ")";
    std::vector<std::string> fields;
    // Keeps empty fields, including a trailing one: "a;1;" splits into "a", "1" and "". Fields
    // beyond `expected` are not refused here.
    for (std::size_t start = 0;;) {
        const std::size_t end = line.find(';', start);
        fields.push_back(line.substr(start, end == std::string::npos ? std::string::npos : end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    // Column c counts the text columns first, then the integers, then the doubles; the tests on c
    // below rely on this order.
    const int expected = table.textCount + table.intCount + table.doubleCount;
    if (static_cast<int>(fields.size()) < expected)
        return shown + " ei ole luettavissa: siinä on " + std::to_string(fields.size()) + " kenttää, pitää olla " +
               std::to_string(expected);
    // The fields' names, from the field table (a row of zeros stands for the row's kind).
    ZELsarakevektori blank(1, 1);
    blank.SetLayout(table.textCount, table.intCount, table.doubleCount);
    // Each placeholder vector gets one more element than its count, so data() has storage even
    // when a count is 0.
    const std::vector<const char*> noTexts(static_cast<std::size_t>(table.textCount) + 1, " ");
    const std::vector<double> noDoubles(static_cast<std::size_t>(table.doubleCount) + 1, 0.0);
    const std::vector<int> noInts(static_cast<std::size_t>(table.intCount) + 1, 0);
    blank.AddRow(noTexts.data(), noDoubles.data(), noInts.data());
    // Each number's text as it was read, to be judged by its rule once the row's kind is known.
    std::vector<std::string> numbers(static_cast<std::size_t>(expected));
    for (int c = 0; c < expected; ++c) {
        const std::string& field = fields[static_cast<std::size_t>(c)];
        // The field name comes from the placeholder row because the real row does not exist yet;
        // RowFieldRule takes the column as c + 1.
        const std::string name = FieldName(RowFieldRule(section, blank, 0, c + 1));
        // An empty field is refused in every column, text columns included.
        if (field.empty()) return shown + ": " + name + " puuttuu";
        if (c < table.textCount) continue;
        std::string& text = numbers[static_cast<std::size_t>(c)];
        text = field;
        double v = 0.0;
        // The bounds span all finite doubles, so a nonzero result here means the text is not a
        // number or lies outside that span.
        if (ParseBoundedNumber(text, &v, -std::numeric_limits<double>::max(), std::numeric_limits<double>::max()) != 0)
            return shown + ": " + name + " \"" + field.substr(0, 30) + "\" ei ole luku";
        // The row parser takes an integer field's integer part, which would change it without a word;
        // so would a decimal that the double drops ("1.0000000000000000001").
        static constexpr ValueRule kWholeText{.minimum = -DBL_MAX, .maximum = DBL_MAX, .decimals = 0, .whole = true};
        // "2.5" fails on floor. "1.0000000000000000001" parses to 1.0 but fails KeepsText because
        // decimals 0 cannot keep its text. The message shows the number for a fraction and the raw
        // text otherwise.
        if (c < table.textCount + table.intCount && (v != std::floor(v) || !kWholeText.KeepsText(text)))
            return shown + ": " + name + " on " + (v != std::floor(v) ? RuleNumber(v) : text) + "; siinä pitää olla kokonaisluku";
        // For example, 3000000000 is whole but above the int maximum, so the integer column could
        // not hold it.
        if (c < table.textCount + table.intCount &&
            (v < std::numeric_limits<int>::min() || v > std::numeric_limits<int>::max()))
            return shown + ": " + name + " on " + RuleNumber(v) + "; siinä pitää olla kokonaisluku " +
                   RuleNumber(std::numeric_limits<int>::min()) + " ... " + RuleNumber(std::numeric_limits<int>::max());
    }
    // The real parse goes into a scratch table with the same layout, and it must yield exactly one
    // row.
    ZELsarakevektori read(1, 1);
    read.SetLayout(table.textCount, table.intCount, table.doubleCount);
    if (read.AddFromLine(line) < 0 || read.count != 1) return shown + " ei ole luettavissa";
    // A number whose text has more decimals than its field keeps is refused as the text gives it,
    // though its double may come back from a save as itself; what the rules refuse by the value
    // the table's own checks name.
    for (int c = table.textCount + table.intCount; c < expected; ++c) {
        const FieldRuleRef rule = RowFieldRule(section, read, 0, c + 1);
        const auto* value = std::get_if<const ValueRule*>(&rule);
        const std::string& text = numbers[static_cast<std::size_t>(c)];
        // Skips a field with no ValueRule alternative or a null rule, and any text its rule keeps
        // as written.
        if (value == nullptr || *value == nullptr || (*value)->KeepsText(text)) continue;
        double v = 0.0;
        // The text is refused only when its value would be accepted. A value the rule rejects is
        // left to the table's own checks, which name it by value.
        if ((*value)->FromFile(text, v) && (*value)->Accepts(v)) return (*value)->TextProblem(text);
    }
    table.AddBuiltRow(std::make_unique<ZELalkio>(*read.Row(0)));
    return "";
}

// Formats each row as a save would and reads it back, so the held values equal what a save
// followed by a read yields. A row that does not read back as exactly one row is copied unchanged.
void CopyRowsAsSaved(const ZELsarakevektori& from, ZELsarakevektori& to) {
    to.Clear();
    std::string line;
    for (int r = 0; r < from.count; ++r) {
        from.FormatRow(r, &line);
        // Each row gets its own one-row scratch table with the source layout.
        ZELsarakevektori saved(1, 1);
        saved.SetLayout(from.textCount, from.intCount, from.doubleCount);
        // A row the rules took reads back; should one not, it is kept as it was.
        if (saved.AddFromLine(line) == 1 && saved.count == 1) to.AddBuiltRow(std::make_unique<ZELalkio>(*saved.Row(0)));
        else to.AddBuiltRow(std::make_unique<ZELalkio>(*from.Row(r)));
    }
}

// Checks run in a fixed order and the first failure wins: empty, ';', a line break, a section
// start, the code page, then the length. The length is counted in bytes (size()), and maxLength 0
// skips that check.
std::string NameProblem(const std::string& name, std::size_t maxLength) {
    if (name.empty()) return "nimi puuttuu.";
    if (name.find(';') != std::string::npos)
        return "nimessä ei voi olla puolipistettä (;), sillä tiedosto erottaa sillä kentät.";
    if (name.find_first_of("\r\n") != std::string::npos) return "nimessä ei voi olla rivinvaihtoa.";
    if (!IsStorableName(name)) return "nimi ei voi alkaa merkeillä \"[ ==== \", sillä tiedosto aloittaa niillä osan.";
    // FirstNotInCodePage gives npos when every character fits the code page.
    if (platform::FirstNotInCodePage(name) != std::string::npos)
        return "nimi sisältää merkin, jota tiedoston merkistö (Windows-1252) ei sisällä; kirjoita se toisin.";
    if (maxLength > 0 && name.size() > maxLength)
        return "nimi on liian pitkä (" + std::to_string(name.size()) + " merkkiä); enintään " + std::to_string(maxLength) +
               " merkkiä.";
    return "";
}

// Returns the first row in stored order of the same kind whose kept position is within kNearRows.
// The test is <=, so kept positions 1000 and 1010 count as near.
int RowNear(const ZELsarakevektori& structure, int kind, double x, int except) {
    const double at = valuerule::kPosition.Kept(x);
    for (int r = 0; r < structure.count; ++r) {
        if (r == except || structure.GetInt(r, 0) != kind) continue;
        if (std::fabs(valuerule::kPosition.Kept(structure.GetDouble(r, 0)) - at) <= kNearRows) return r;
    }
    return -1;
}

// A same-kind row in range returns Taken at once. An other-kind row in range but not at the same
// point sets TooClose and the scan goes on, since a later row may still be Taken. With a support
// being placed at 500, a hinge at 505 gives TooClose and a hinge at 500 leaves Free.
Place PlaceConflict(const ZELsarakevektori& structure, int kind, double x, int except, int rows) {
    const double at = valuerule::kPosition.Kept(x);
    // A negative `rows` means every row; a larger one is clamped to the count.
    const int n = rows < 0 ? structure.count : std::min(rows, structure.count);
    Place place = Place::Free;
    for (int r = 0; r < n; ++r) {
        if (r == except) continue;
        const double d = std::fabs(valuerule::kPosition.Kept(structure.GetDouble(r, 0)) - at);
        if (d > kNearRows) continue;
        if (structure.GetInt(r, 0) == kind) return Place::Taken;
        // A support and a hinge at one point are one joint; only a near miss is refused.
        if (d > 0.0) place = Place::TooClose;
    }
    return place;
}

std::string FixedLengthProblem(int axis, int lengthMode, double fixedLength) {
    // The length is refused only in mode 2 with exactly 0; any other mode, or a nonzero length,
    // passes here.
    if (lengthMode != 2 || fixedLength != 0.0) return "";
    return std::string(axis == 0 ? "y" : "z") + "-suunnan nurjahduspituus Lc on 0, vaikka sitä käytetään; sallittu on " +
           RuleNumber(valuerule::kFixedLength.minimum) + " ... " + RuleNumber(valuerule::kFixedLength.maximum) + " mm";
}

RuleBreak MemberNameProblem(const std::string& name) {
    // An empty reason yields the default RuleBreak, which converts to false.
    const std::string why = fieldrule::kMemberName.Problem(name);
    return why.empty() ? RuleBreak{} : At(-1, why);
}

// Each row is checked in stored order for kind, then name, then code, then position, and the first
// failure is returned with its row.
RuleBreak StructureProblem(const ZELsarakevektori& structure, double length) {
    for (int r = 0; r < structure.count; ++r) {
        const int kind = structure.GetInt(r, 0), code = structure.GetInt(r, 1);
        const double x = structure.GetDouble(r, 0);
        if (kind != RakenneVektori::kSupport && kind != RakenneVektori::kHinge)
            return At(r, "rivin laji " + std::to_string(kind) + " ei ole tuki (1) eikä nivel (2)");
        const bool support = kind == RakenneVektori::kSupport;
        if (const std::string why = NameProblem(Text(structure, r), namerule::kRowText); !why.empty())
            return At(r, std::string(fieldrule::kRowName.what) + (support ? " (tuki): " : " (nivel): ") + why);
        // A support code must be one of the four in kSupportCodes, and a hinge code must equal
        // kHingeRowCode.
        if (support && std::find(std::begin(kSupportCodes), std::end(kSupportCodes), code) == std::end(kSupportCodes))
            return At(r, std::string(fieldrule::kRowCode.what) + " " + std::to_string(code) +
                             " on tuntematon tuelle; tuen koodit ovat 6111000, 6011000, 6101000 ja 6111111");
        if (!support && code != kHingeRowCode)
            return At(r, std::string(fieldrule::kRowCode.what) + " " + std::to_string(code) +
                             " on tuntematon nivelelle; nivelen koodi on " + std::to_string(kHingeRowCode));
        // The position rule depends on the member length; `what` is set only so the message names
        // a support or a hinge.
        ValueRule position = PositionRule(length);
        if (!position.Accepts(x)) {
            position.what = support ? "tuen paikka" : "nivelen paikka";
            return At(r, position.Problem(x));
        }
    }
    return {};
}

RuleBreak CaseTableProblem(const ZELsarakevektori& cases, int durationClasses) {
    if (cases.count == 0) return At(-1, "kuormitustapaukset puuttuvat; mallissa on oltava vähintään yksi");
    for (int r = 0; r < cases.count; ++r) {
        const std::string name = Text(cases, r);
        // A single space counts as no name, the same as an empty text.
        if (name.empty() || name == " ") return At(r, "kuormitustapauksen nimi puuttuu");
        if (const std::string why = NameProblem(name, namerule::kRowText); !why.empty())
            return At(r, "kuormitustapauksen " + why);
        const int cls = cases.GetInt(r, 0);
        // With durationClasses <= 0, any class of 0 or more passes. With 3 classes, class 3 is
        // refused and the message gives 0...2.
        if (cls < 0 || (durationClasses > 0 && cls >= durationClasses))
            // As the file holds it: the classes are counted from 0 there.
            return At(r, "kuormitustapauksen aikaluokka " + std::to_string(cls) + " on tuntematon" +
                             (durationClasses > 0 ? "; aikaluokat ovat 0..." + std::to_string(durationClasses - 1) : ""));
    }
    return {};
}

// Rows of kind 1...3 are headers and rows of kind 0 are factor rows of the latest header.
// `headers` counts the headers seen, which gives the number the next header must carry. For
// example, a header numbered 2 right after header 0 is refused. casesOfCurrent is cleared at each
// header, so a duplicate case is refused only within one combination.
RuleBreak CombinationSetProblem(const ZELsarakevektori& y, int caseCount) {
    if (y.count == 0) return At(-1, "kuormitusyhdistelmät puuttuvat");
    int headers = 0, current = -1;
    std::set<int> casesOfCurrent;
    for (int r = 0; r < y.count; ++r) {
        const int number = y.GetInt(r, KuormaYhdVektori::kNumber), kind = y.GetInt(r, KuormaYhdVektori::kKind);
        const int loadCase = y.GetInt(r, KuormaYhdVektori::kCase);
        const double value = y.GetDouble(r, 0);
        if (const std::string why = NameProblem(Text(y, r), namerule::kRowText); !why.empty()) return At(r, "yhdistelmän " + why);
        if (kind != 0) {
            if (kind < 1 || kind > 3) return At(r, "yhdistelmän tarkastelutapa " + std::to_string(kind) +
                                                              " on tuntematon; otsikkorivin tarkastelutapa on 1 (jännitystarkastelu), "
                                                              "2 (siirtymätarkastelu) tai 3 (ei mitoitusta)");
            if (number != headers)
                return At(r, "yhdistelmän numero on " + std::to_string(number) + "; seuraavan yhdistelmän numero on " +
                                 std::to_string(headers) + " (numerot 0, 1, 2, ... järjestyksessä)");
            if (loadCase != 0) return At(r, "yhdistelmän otsikkorivin kuormitustapaus on " + std::to_string(loadCase) + "; sen pitää olla 0");
            // For a displacement combination the file stores the limit negated. A file value of
            // -20 is checked as 20, and +20 is refused outright.
            if (kind == 2) {
                // The file holds the limit negated; a positive number there is named as it stands.
                if (value > 0.0)
                    return At(r, std::string(valuerule::kFileOwnLimit.what) + " on tiedostossa " + RuleNumber(value) +
                                     "; tiedosto pitää sen negatiivisena: sallittu on 0 tai -" +
                                     RuleNumber(valuerule::kFileOwnLimit.maximum) + " ... -" +
                                     RuleNumber(valuerule::kFileOwnLimit.minimum) + " mm, enintään 3 desimaalia");
                if (!valuerule::kFileOwnLimit.Accepts(-value)) return At(r, valuerule::kFileOwnLimit.Problem(-value));
            } else if (value != 0.0) {
                return At(r, std::string(valuerule::kFileOwnLimit.what) + " on " + RuleNumber(-value) + " mm, vaikka yhdistelmä on " +
                                 (kind == 1 ? "jännitystarkastelu" : "mitoittamaton") +
                                 "; oma sallittu siirtymä on vain siirtymätarkastelulla");
            }
            current = number;
            casesOfCurrent.clear();
            ++headers;
            continue;
        }
        // A factor row before any header, or carrying a number other than the latest header's, is
        // refused.
        if (current < 0 || number != current)
            return At(r, "yhdistelmän " + std::to_string(number) + " kerroinrivillä ei ole otsikkoriviä ennen sitä");
        if (loadCase < 0 || loadCase >= caseCount)
            return At(r, "yhdistelmän kuormitustapausta " + std::to_string(loadCase) + " ei ole" + CaseRange(caseCount));
        // insert reports false when the case is already in this combination.
        if (!casesOfCurrent.insert(loadCase).second)
            return At(r, "yhdistelmällä on kuormitustapauksen " + std::to_string(loadCase) + " kerroin toiseen kertaan");
        if (!valuerule::kFileCombinationFactor.Accepts(value)) return At(r, valuerule::kFileCombinationFactor.Problem(value));
    }
    return {};
}

// Checks run in a fixed order and the first failure wins: name, case, type, direction, placement,
// start, values, end, then length or a nonzero value.
RuleBreak LoadProblem(const ZELsarakevektori& k, int row, double length, int caseCount) {
    const int loadCase = k.GetInt(row, KuormaVektori::kCase), type = k.GetInt(row, KuormaVektori::kType);
    const int direction = k.GetInt(row, KuormaVektori::kDirection);
    const int placement = k.GetInt(row, KuormaVektori::kPlacement);
    const double q1 = k.GetDouble(row, KuormaVektori::kQ1), q2 = k.GetDouble(row, KuormaVektori::kQ2);
    const double x1 = k.GetDouble(row, KuormaVektori::kX1), x2 = k.GetDouble(row, KuormaVektori::kX2);
    auto fail = [row](std::string text) { return At(row, std::move(text)); };
    if (const std::string why = NameProblem(Text(k, row), namerule::kRowText); !why.empty()) return fail("kuorman " + why);
    if (loadCase < 0 || loadCase >= caseCount)
        return fail("kuorman kuormitustapausta " + std::to_string(loadCase) + " ei ole" + CaseRange(caseCount));
    if (type < KuormaVektori::kPoint || type > KuormaVektori::kSurface)
        return fail("kuorman tyyppi " + std::to_string(type) +
                    " on tuntematon; tyyppi on 1 (pistekuorma), 2 (viivakuorma) tai 3 (pintakuorma)");
    // The direction must be ±1 ... ±6; 0 is refused.
    if (direction == 0 || direction < -6 || direction > 6)
        return fail("kuorman suunta " + std::to_string(direction) + " on tuntematon; suunta on " +
                    fieldrule::kLoadDirection.Allowed() +
                    " (1 ... 3 voima X-, Y- tai Z-suuntaan, 4 ... 6 momentti X-, Y- tai Z-akselin ympäri; "
                    "negatiivinen paikalliskoordinaatistossa)");
    const bool point = type == KuormaVektori::kPoint;
    if (placement < 1 || placement > 3)
        return fail("kuorman sijoittelu " + std::to_string(placement) +
                    " on tuntematon; sijoittelu on 1 (rakennepituutta kohden), 2 (vaakaprojektiota kohden) tai 3 "
                    "(pystyprojektiota kohden)");
    ValueRule position = PositionRule(length);
    position.what = point ? "kuorman paikka" : fieldrule::kLoadStart.what;
    if (!position.Accepts(x1)) return fail(position.Problem(x1));
    // The values in the units the load dialog shows them.
    const ValueRule& value = FileLoadValueRule(type, std::abs(direction) > 3);
    for (const double q : {q1, q2})
        if (!value.Accepts(q / value.fileFactor)) return fail(value.Problem(q / value.fileFactor));
    position.what = fieldrule::kLoadEnd.what;
    if (!position.Accepts(x2)) return fail(position.Problem(x2));
    // For a point load, x2 must lie on the member but no length is required; only q1 must be
    // nonzero.
    if (point) return q1 != 0.0 ? RuleBreak{} : fail("pistekuorman arvo on 0");
    // The test is negated so that a NaN length fails too. For example, x1 100 and x2 100.5 give
    // 0.5 < 1, which is refused.
    if (!(x2 - x1 >= kMinLoadLength))
        return fail("kuorma alkaa kohdasta " + RuleNumber(x1) + " mm ja päättyy kohtaan " + RuleNumber(x2) +
                    " mm; sen pitää olla vähintään " + RuleNumber(kMinLoadLength) + " mm pitkä");
    // A line or surface load passes when either end value is nonzero.
    return q1 != 0.0 || q2 != 0.0 ? RuleBreak{} : fail("kuorman arvot ovat 0");
}

namespace {

const char* CaseName(const ZELsarakevektori& cases, int c) {
    // An index outside the table, or a null text, gives "?".
    const char* name = c >= 0 && c < cases.count ? cases.GetText(c, 0) : nullptr;
    return name != nullptr ? name : "?";
}

}  // namespace

// Unlike the checks above, this gathers every break rather than the first. The section numbers
// 211, 301, 401 and 501 are the file sections the rows sit in.
std::vector<DialogBreak> DialogRuleBreaks(const ZELsarakevektori& structure, double length, const ZELsarakevektori& cases,
                                          const ZELsarakevektori& combinations, const ZELsarakevektori& loads) {
    std::vector<DialogBreak> breaks;
    auto add = [&breaks](DialogRule rule, int section, int row, std::string text, const char* means) {
        breaks.push_back({rule, section, row, std::move(text), means});
    };
    auto kindWord = [](int kind) { return kind == RakenneVektori::kSupport ? "tuki" : "nivel"; };
    // Each row against the rows before it in order of place (a long file is read in n log n).
    std::vector<int> byPlace(static_cast<std::size_t>(structure.count));
    for (int r = 0; r < structure.count; ++r) byPlace[static_cast<std::size_t>(r)] = r;
    auto place = [&structure](int r) { return valuerule::kPosition.Kept(structure.GetDouble(r, 0)); };
    // The sort is stable, so rows at equal kept positions stay in file order.
    std::stable_sort(byPlace.begin(), byPlace.end(), [&](int a, int b) { return place(a) < place(b); });
    for (std::size_t i = 0; i < byPlace.size(); ++i) {
        const int r = byPlace[i], kind = structure.GetInt(r, 0);
        const double x = structure.GetDouble(r, 0);
        // The nearest row before it that is too close, told once per row.
        for (std::size_t j = i; j-- > 0;) {
            // Walks back from the nearest earlier row and stops once the gap exceeds kNearRows,
            // because the order is sorted. At most one break is reported per row. For the order
            // support 0, hinge 0, hinge 5: the first hinge skips the support at the same point,
            // and the hinge at 5 is reported against the hinge at 0.
            const int o = byPlace[j], other = structure.GetInt(o, 0);
            const double d = place(r) - place(o);
            if (d > kNearRows) break;
            // A support and a hinge at one point are one joint, as the structure dialog makes them.
            if (other != kind && d == 0.0) continue;
            add(DialogRule::RowsTooClose, 211, r,
                std::string(kindWord(other)) + " kohdassa " + RuleNumber(structure.GetDouble(o, 0)) + " mm ja " + kindWord(kind) +
                    " kohdassa " + RuleNumber(x) + " mm ovat alle " + RuleNumber(kNearRows) + " mm:n päässä toisistaan",
                "malli lasketaan niin, ja niiden väli on oma aukkonsa");
            break;
        }
        // A rigid support at exactly 0 or exactly `length` is not reported; only one strictly
        // inside is.
        if (kind == RakenneVektori::kSupport && structure.GetInt(r, 1) == kRigidSupportCode && x > 0.0 && x < length)
            add(DialogRule::RigidInside, 211, r,
                "jäykkä tuki kohdassa " + RuleNumber(x) + " mm on sauvan sisällä (ikkunat sallivat sen vain päihin)",
                "malli lasketaan niin");
    }
    // The map keeps each name's first row, and every later duplicate is reported against it with
    // 1-based ordinals.
    std::map<std::string, int> named;
    for (int r = 0; r < cases.count; ++r) {
        const auto [first, added] = named.emplace(CaseName(cases, r), r);
        if (!added)
            add(DialogRule::CaseNameTwice, 301, r,
                "kuormitustapauksen nimi \"" + std::string(CaseName(cases, r)) + "\" on kahdesti (" +
                    std::to_string(first->second + 1) + ". ja " + std::to_string(r + 1) + ". tapaus)",
                "ne lasketaan erikseen, ja ne erottaa vain järjestyksestä");
    }
    bool stress = false, displacement = false;
    // Any row with 1 or 2 in column 1 sets the flag; factor rows carry 0 there.
    for (int r = 0; r < combinations.count; ++r) {
        stress = stress || combinations.GetInt(r, 1) == 1;
        displacement = displacement || combinations.GetInt(r, 1) == 2;
    }
    if (!stress)
        add(DialogRule::NoStressCombination, 401, -1,
            "kuormitusyhdistelmissä ei ole jännitystarkastelua", "jännityksiä, nurjahdusta ja kiepahdusta ei tarkasteta");
    if (!displacement)
        add(DialogRule::NoDisplacementCombination, 401, -1,
            "kuormitusyhdistelmissä ei ole siirtymätarkastelua", "taipumaa ei tarkasteta");
    for (int r = 0; r < loads.count; ++r) {
        // Only point loads (column 1) whose column 3 is other than 1 are reported.
        if (loads.GetInt(r, 1) != KuormaVektori::kPoint || loads.GetInt(r, 3) == 1) continue;
        const char* name = loads.GetText(r, 0);
        // A missing name or a lone space is left out of the message.
        const std::string named = name != nullptr && std::string(name) != " " ? " \"" + std::string(name) + "\"" : "";
        add(DialogRule::PointPlacement, 501, r,
            "pistekuorman" + named + " (" + CaseName(cases, loads.GetInt(r, 0)) + ", kohdassa " +
                RuleNumber(loads.GetDouble(r, 2)) + " mm) sijoittelu on " + std::to_string(loads.GetInt(r, 3)) +
                " (ikkunat antavat pistekuormalle vain sijoittelun 1, sauvalle)",
            "pistekuorma lasketaan sauvalle");
    }
    return breaks;
}

// At most 20 breaks are listed. For example, 25 breaks give 20 lines plus one line counting the 5
// others.
std::string DialogBreaksNotice(const std::vector<DialogBreak>& breaks) {
    if (breaks.empty()) return "";
    // A notice a person reads: the first ones, and how many more.
    constexpr std::size_t kShown = 20;
    std::string text = "Projektissa on asioita, joita ohjelman ikkunat eivät olisi sallineet:";
    for (std::size_t i = 0; i < breaks.size() && i < kShown; ++i)
        text += "\n- [ ==== " + std::to_string(breaks[i].section) + " ==== ]: " + breaks[i].text + ": " + breaks[i].means + ".";
    if (breaks.size() > kShown) text += "\n- ... ja " + std::to_string(breaks.size() - kShown) + " muuta samanlaista.";
    return text + "\nProjekti avattiin ja tallentuu sellaisenaan.";
}
