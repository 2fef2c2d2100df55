/*
 * Turns report reasons between English and Finnish. Say builds an English line from the row of a
 * Reason and the texts given for its "{}" gaps. ReportLineInFinnish reads a finished English line
 * back against those rows, runs each gap's text through itself again so that nested reasons come
 * out Finnish, and falls back to the platform's wordings. InEnglish turns a Finnish platform
 * reason into English. All of these rest on Matches, which reads the texts out of one form's gaps,
 * and Filled, which puts them into the other language's wording. In both tables the first row that
 * matches wins, so the order of the rows decides which form a line is read by.
 */
#include "sivuri/script/EnglishReasons.h"

#include <string_view>
#include <utility>
#include <vector>

namespace {

// The platform's reasons (platform/core/SafeFile.cpp) and their English; "{}" stands for a path or
// a number, given on as it is. The more particular forms come before the ones they begin like.
struct Wording {
    // The platform's Finnish text; InEnglish matches against it, and ByRows fills it.
    std::string_view finnish;
    // The form ByRows matches inside report lines; its "{}" gaps stand in the same order as the
    // Finnish form's.
    std::string_view english;
};

// A gap at the end takes the rest of the text, so order matters here. "Kansiota ei ole: {}" would
// also read "Kansiota ei ole: /a on tiedosto, ei kansio." and take "/a on tiedosto, ei kansio." as
// its path; that is why the form naming a file comes first.
constexpr Wording kWordings[] = {
    // A write.
    {"Levy on täynnä: tiedostolle ei ole tilaa.", "the disk is full: there is no room for the file"},
    {"Kansioon ei voi kirjoittaa: sinulla ei ole siihen kirjoitusoikeutta.",
     "the folder cannot be written to: you have no right to write in it"},
    {"Kansioon ei voi kirjoittaa: levy on vain luettavissa.", "the folder cannot be written to: the disk is read-only"},
    {"Tiedosto on vain luku -tiedosto, eikä sinulla ole oikeutta kirjoittaa sen päälle: {}",
     "the file is read-only, and you have no right to write over it: {}"},
    {"Kansiota ei ole: {} on tiedosto, ei kansio.", "no such folder: {} is a file, not a folder"},
    {"Kansiota ei ole.", "no such folder"},
    {"Kansiota ei ole: {}", "no such folder: {}"},
    {"Kansioon ei voi tehdä uusia tiedostoja: {}", "the folder takes no new files: {}"},
    {"Nimellä on jokin muu kuin tavallinen tiedosto (laite tai putki).",
     "the name is no regular file's (a device or a pipe has it)"},
    {"Tiedosto olisi suurempi kuin järjestelmä sallii tälle ohjelmalle (tiedostokoon raja).",
     "the file would be larger than the system lets this program write (a file-size limit)"},
    {"Samalla nimellä on jo kansio.", "a folder has that name"},
    {"Tiedoston nimi on liian pitkä: siinä on {} tavua, ja levy ottaa enintään {} (ä, ö ja muut erikoismerkit vievät kaksi tavua).",
     "the file name is too long: it has {} bytes, and the disk takes at most {} (a letter with an umlaut takes two)"},
    {"Tiedoston nimi tai polku on liian pitkä.", "the file name or its path is too long"},
    {"Symbolinen linkki kiertää kehää: nimi ei johda mihinkään tiedostoon.",
     "a symbolic link goes round in a loop: the name leads to no file"},
    {"Levylle kirjoittaminen epäonnistui (laitteen virhe).", "writing to the disk failed (a device error)"},
    {"Tiedostoa ei voitu kirjoittaa (järjestelmän virhe {}).", "the file could not be written (system error {})"},
    {"Tiedostoa ei voitu kirjoittaa.", "the file could not be written"},
    // A removal.
    {"Kansiosta ei voi poistaa: sinulla ei ole siihen kirjoitusoikeutta.",
     "nothing can be removed from the folder: you have no right to write in it"},
    {"Kansiosta ei voi poistaa: levy on vain luettavissa.", "nothing can be removed from the folder: the disk is read-only"},
    {"Tiedosto on toisen ohjelman käytössä.", "another program is using the file"},
    // A read.
    {"Tiedoston nimi puuttuu.", "the file name is missing"},
    {"Tiedostoa ei ole: {} on tiedosto, ei kansio.", "no such file: {} is a file, not a folder"},
    {"Tiedostoa ei ole.", "no such file"},
    {"Nimellä on kansio, ei tiedosto.", "the name is a folder's, not a file's"},
    {"Se ei ole tavallinen tiedosto.", "it is not a regular file"},
    {"Tiedostoa ei voi lukea: sinulla ei ole siihen lukuoikeutta.", "the file cannot be read: you have no right to read it"},
    {"Tiedostoa ei voi avata (järjestelmän virhe {}).", "the file cannot be opened (system error {})"},
    {"Tiedosto on tyhjä.", "the file is empty"},
};

// The texts that stand where the form has "{}", when the text has the form; false otherwise. A gap
// reaches to where the rest of the form begins: its last place in the text, or with `firstPlace`
// its first place after the gap; a gap at the end takes the rest.
bool Matches(std::string_view form, std::string_view text, std::vector<std::string_view>& fills, bool firstPlace = false) {
    // Each turn matches the literal before the next gap at the current place, then finds where
    // that gap ends. The fills are views into text, so they are valid only while text is.
    fills.clear();
    std::size_t at = 0;
    for (;;) {
        const std::size_t gap = form.find("{}");
        const std::string_view literal = form.substr(0, gap);
        // A literal that runs past the end of the text compares unequal, so a text shorter than
        // its form returns false here.
        if (text.compare(at, literal.size(), literal) != 0) return false;
        at += literal.size();
        // After the last literal the text must end: "no such file" matches "no such file" but not
        // "no such file here".
        if (gap == std::string_view::npos) return at == text.size();
        // The form loses the gap, while at already stands past the literal in the text, so both
        // now point at what follows the gap.
        form.remove_prefix(gap + 2);
        const std::size_t next = form.find("{}");
        const std::string_view after = form.substr(0, next);
        // With firstPlace, the form "{}, group {}, row {}: {}" reads "printout.dat, group 201, row
        // 7: Unknown function" as "printout.dat", "201", "7" and "Unknown function". Each gap
        // stops at the first place its following literal appears, and the last gap takes the rest.
        // Without firstPlace a gap reaches to the literal's last place.
        const std::size_t end = after.empty() ? text.size() : firstPlace ? text.find(after, at) : text.rfind(after);
        // rfind searches the whole text, so its last place can lie before the current one; the
        // text then has no rest of the form after the gap and does not match.
        if (end == std::string_view::npos || end < at) return false;
        fills.push_back(text.substr(at, end - at));
        at = end;
    }
}

// The report program's reasons, in the order of Reason. Every gap is given on in Finnish in turn,
// so that a form inside another ("<place>: <what>; line: <line>") and a reason in brackets are
// translated too. A gap takes the text up to the first place where the rest of the form follows.
constexpr ReasonRow kReasons[] = {
    {Reason::kAtScriptLine, "{}, group {}, row {}: {}", "{}, ryhmä {}, rivi {}: {}"},
    {Reason::kQuotedLine, "{}; line: {}", "{}; rivi: {}"},
    {Reason::kNameEmpty, "Document cannot be written: the file name is empty",
     "Asiakirjaa ei voitu kirjoittaa: tiedoston nimi on tyhjä"},
    {Reason::kNotWrittenEarlierKept,
     "Document cannot be written: {} ({}); nothing was written, the earlier file is unchanged",
     "Asiakirjaa {} ei voitu kirjoittaa ({}); mitään ei kirjoitettu, aiempi tiedosto on ennallaan"},
    {Reason::kNotWritten, "Document cannot be written: {} ({}); nothing was written",
     "Asiakirjaa {} ei voitu kirjoittaa ({}); mitään ei kirjoitettu"},
    {Reason::kRefusedQuestionMark,
     "Document refused: the name {} holds '?', which stands for a letter that Windows-1252 lacks and no Windows "
     "file name holds; nothing was written",
     "Asiakirjaa ei kirjoitettu: nimessä {} on '?', joka on Windows-1252:sta puuttuvan kirjaimen paikalla, eikä "
     "sitä voi olla Windows-tiedoston nimessä; mitään ei kirjoitettu"},
    {Reason::kRefusedCharacters, "Document refused: the name {} holds {}, which no Windows file name holds; nothing was written",
     "Asiakirjaa ei kirjoitettu: nimessä {} on {}, joita ei voi olla Windows-tiedoston nimessä; mitään ei kirjoitettu"},
    {Reason::kRefusedNoPdf, "Document refused: {} is no PDF document ({}); it is kept as it was, and nothing was written",
     "Asiakirjaa ei kirjoitettu: {} ei ole PDF-asiakirja ({}); se säilyi ennallaan, eikä mitään kirjoitettu"},
    {Reason::kRefusedOwnFile, "Document refused: {} is {}", "Asiakirjaa ei kirjoitettu: {} on {}"},
    {Reason::kTheProgramItself, "the report program itself", "tulostusohjelma itse"},
    {Reason::kTheScript, "the report script being run", "ajettava tulostuspohja"},
    {Reason::kAnIncludedFile, "a command file the script includes", "tulostuspohjan liittämä komentotiedosto"},
    {Reason::kNoPdfStart, "it does not begin with %PDF-", "se ei ala merkeillä %PDF-"},
    {Reason::kControlByte, "{} (a control byte)", "{} (ohjausmerkki)"},
    {Reason::kUndefinedByte, "{} (undefined in Windows-1252)", "{} (määrittelemätön Windows-1252:ssa)"},
    {Reason::kNoDocument, "the script wrote no PDF document", "tulostuspohja ei kirjoittanut yhtään PDF-asiakirjaa"},
    {Reason::kCutDocument,
     "the script stopped before {} was ended: it was not written, and an earlier file of that name is unchanged "
     "(it is not this run's document)",
     "tulostuspohja keskeytyi ennen asiakirjan {} loppua: sitä ei kirjoitettu, ja aiempi samanniminen tiedosto on "
     "ennallaan (se ei ole tämän ajon asiakirja)"},
    {Reason::kRowLimit, "the script stopped after {} executed rows, the last at {}; the rows after it were not run",
     "tulostuspohja keskeytyi {} suoritetun rivin jälkeen, viimeinen kohdassa {}; sen jälkeisiä rivejä ei suoritettu"},
    {Reason::kRunStoppedWhileWriting, "Run stopped: {} while {} was written",
     "Ajo keskeytyi: {}, kun asiakirjaa {} kirjoitettiin"},
    {Reason::kRunStopped, "Run stopped: {}", "Ajo keskeytyi: {}"},
    {Reason::kTheRunStopped, "the run stopped: {}", "ajo keskeytyi: {}"},
    {Reason::kTheRunStoppedBare, "the run stopped", "ajo keskeytyi"},
    {Reason::kOutOfMemory, "out of memory", "muisti loppui"},
    {Reason::kUnknownFailure, "unknown failure", "tuntematon virhe"},
    {Reason::kTextValueTooLong, "a text value would grow past {} MB, more than any report holds",
     "tekstiarvo kasvaisi yli {} Mt:n, enemmän kuin missään raportissa on"},
    {Reason::kRecordedTextTooLong, "the texts recorded for the documents would pass {} MB in all, more than any report holds",
     "asiakirjoja varten tallennetut tekstit ylittäisivät yhteensä {} Mt, enemmän kuin missään raportissa on"},
    {Reason::kNeedsScreen, "the mode for script authors (XQ_user.dat beside the program) needs a screen, and {}",
     "tulostuspohjien laatijan tila (XQ_user.dat ohjelman vieressä) tarvitsee näytön, ja {}"},
    {Reason::kNoDisplaySet, "none is open (DISPLAY is not set)", "yhtään näyttöä ei ole auki (DISPLAY puuttuu)"},
    {Reason::kDisplayNotReached, "the display {} cannot be reached", "näyttöön {} ei saada yhteyttä"},
    {Reason::kPlatformShowsNone, "the platform chosen (QT_QPA_PLATFORM={}) shows none",
     "valittu alusta (QT_QPA_PLATFORM={}) ei näytä sitä"},
    {Reason::kPlatformCannotStart, "the platform chosen (QT_QPA_PLATFORM={}) could not start one",
     "valittu alusta (QT_QPA_PLATFORM={}) ei voinut avata sitä"},
    {Reason::kOutsidePage, "Position or size too far outside the page", "Paikka tai koko on liian kaukana sivun ulkopuolella"},
    {Reason::kTextPastPaper, "Text reaches past the edge of the paper", "Teksti ulottuu paperin reunan yli"},
    {Reason::kDrawingPastPaper, "Drawing reaches past the edge of the paper", "Piirros ulottuu paperin reunan yli"},
    {Reason::kRichTextCut,
     "Rich text does not all show: its box reaches past the edge of the paper or has no room for some of its lines",
     "RTF-teksti ei näy kokonaan: sen laatikko ulottuu paperin reunan yli, tai siinä ei ole tilaa kaikille sen riveille"},
    {Reason::kTextBlanks, "Text holds bytes that print as blanks: {}", "Tekstissä on tavuja, jotka tulostuvat tyhjinä: {}"},
    {Reason::kHeaderNotEnded,
     "Header not ended (PDFEndHeader) before its document ends: what was drawn after it went into the header, on "
     "every page",
     "Ylätunnistetta ei päätetty (PDFEndHeader) ennen asiakirjan loppua: sen jälkeen piirretty meni ylätunnisteeseen, "
     "joka sivulle"},
    {Reason::kFooterNotEnded,
     "Footer not ended (PDFEndFooter) before its document ends: what was drawn after it went into the footer, on "
     "every page",
     "Alatunnistetta ei päätetty (PDFEndFooter) ennen asiakirjan loppua: sen jälkeen piirretty meni alatunnisteeseen, "
     "joka sivulle"},
    {Reason::kDrawnBeforeDocument, "Drawn before any document was begun (PDFBeginDoc): it is in no PDF",
     "Piirretty ennen kuin yhtään asiakirjaa aloitettiin (PDFBeginDoc): se ei ole missään PDF-tiedostossa"},
    {Reason::kDrawnAfterDocument, "Drawn after the document ended (PDFEndDoc): it is in no PDF",
     "Piirretty asiakirjan päätyttyä (PDFEndDoc): se ei ole missään PDF-tiedostossa"},
    {Reason::kDrawnWhileRefused, "Drawn while no document is open (the last PDFBeginDoc was refused): it is in no PDF",
     "Piirretty, kun yhtään asiakirjaa ei ollut auki (viimeistä PDFBeginDoc-asiakirjaa ei kirjoitettu): se ei ole "
     "missään PDF-tiedostossa"},
    {Reason::kFontTooLarge, "Font size must be at most {} points", "Fonttikoko saa olla enintään {} pistettä"},
    {Reason::kFontTooSmall, "Font size must be at least 1 point", "Fonttikoon on oltava vähintään 1 piste"},
    {Reason::kColourOutside, "Colour outside 0 ... 255 ({}): drawn as the nearest colour ({})",
     "Väri on välin 0 ... 255 ulkopuolella ({}): piirrettiin lähimmällä värillä ({})"},
    {Reason::kColourBelowZero, "Colour value below 0 ({}): the colour is not set and stays as it was",
     "Värin arvo on alle 0 ({}): väriä ei asetettu, ja väri pysyi ennallaan"},
    {Reason::kPolygonCut, "Polygon drawn with its first {} points only (a polygon takes at most {}); {} left out",
     "Monikulmio piirrettiin vain {} ensimmäisellä pisteellään (monikulmiossa on enintään {}); {} jäi pois"},
    {Reason::kPolygonNotDrawn, "Polygon not drawn: it takes at least four points, the last equal to the first ({} given)",
     "Monikulmiota ei piirretty: se tarvitsee vähintään neljä pistettä, viimeinen sama kuin ensimmäinen ({} annettu)"},
    {Reason::kPictureMissing, "Picture file missing: {}", "Kuvatiedostoa ei ole: {}"},
    {Reason::kPictureTooLarge, "Picture file too large: {} (at most {} pixels a side and {} pixels in all)",
     "Kuvatiedosto on liian suuri: {} (enintään {} pikseliä sivullaan ja {} pikseliä kaikkiaan)"},
    {Reason::kPictureUnreadable, "Picture file cannot be read: {} ({})", "Kuvatiedostoa {} ei voitu lukea ({})"},
    {Reason::kPictureBoxEmpty, "Picture not drawn: it is stretched to its box, which has no width or no height",
     "Kuvaa ei piirretty: se venytetään laatikkoonsa, jolla ei ole leveyttä tai korkeutta"},
    {Reason::kPixelsMissing, "its pixels are missing: the file ends before the rows its header declares",
     "sen pikselit puuttuvat: tiedosto loppuu ennen rivejä, jotka sen otsake ilmoittaa"},
    {Reason::kNotAPictureTold, "not a picture: {}", "ei ole kuva: {}"},
    {Reason::kNotAPicture, "not a picture", "ei ole kuva"},
    {Reason::kRichTextMissing, "Rich-text file missing: {}", "RTF-tiedostoa ei ole: {}"},
    {Reason::kRichTextTooLarge, "Rich-text file too large: {} (at most {} MB)", "RTF-tiedosto on liian suuri: {} (enintään {} Mt)"},
    {Reason::kRichTextUnreadable, "Rich-text file cannot be read: {} ({})", "RTF-tiedostoa {} ei voitu lukea ({})"},
    {Reason::kNotRichText, "not rich text", "ei ole RTF-tekstiä"},
    {Reason::kRichTextDamaged, "Rich-text file damaged, drawn as far as it could be read: {}",
     "RTF-tiedosto on vaurioitunut, ja se piirrettiin niin pitkälle kuin se voitiin lukea: {}"},
    {Reason::kRichTextLacksCharacters,
     "Rich-text file holds {} characters that Windows-1252 lacks, printed as ? (the first {}): {}",
     "RTF-tiedostossa on {} merkkiä, joita Windows-1252:ssa ei ole; ne tulostuivat ?-merkkeinä (ensimmäinen {}): {}"},
    {Reason::kRichTextLacksCharacter,
     "Rich-text file holds {} character that Windows-1252 lacks, printed as ? (the first {}): {}",
     "RTF-tiedostossa on {} merkki, jota Windows-1252:ssa ei ole; se tulostui ?-merkkinä ({}): {}"},
    {Reason::kRichTextPictures, "Rich-text file holds {} pictures or objects, which the report does not draw: {}",
     "RTF-tiedostossa on {} kuvaa tai objektia, joita raportti ei piirrä: {}"},
    {Reason::kRichTextPicture, "Rich-text file holds {} picture or object, which the report does not draw: {}",
     "RTF-tiedostossa on {} kuva tai objekti, jota raportti ei piirrä: {}"},
    {Reason::kRichTextBlanks, "Rich-text file holds bytes that print as blanks: {}: {}",
     "RTF-tiedostossa on tavuja, jotka tulostuvat tyhjinä: {}: {}"},
    {Reason::kIncludeNameTooLong, "Include name too long: {} characters, at most {}; the file is not loaded",
     "Liitetyn tiedoston nimi on liian pitkä: {} merkkiä, enintään {}; tiedostoa ei ladattu"},
    {Reason::kIncludeUnreadableWhy, "Included file cannot be read: {} ({})", "Liitettyä tiedostoa {} ei voitu lukea ({})"},
    {Reason::kIncludeUnreadable, "Included file cannot be read: {}", "Liitettyä tiedostoa ei voitu lukea: {}"},
    {Reason::kIncludesItself, "Included file passed over: {} (it includes itself)",
     "Liitetty tiedosto ohitettiin: {} (se liittää itsensä)"},
    {Reason::kTooManyFiles, "Included file passed over: {} (a script loads at most {} files)",
     "Liitetty tiedosto ohitettiin: {} (tulostuspohja lataa enintään {} tiedostoa)"},
    {Reason::kNotATextFile, "not a text file", "ei ole tekstitiedosto"},
    {Reason::kFileTooManyMegabytes, "the file is too large ({} MB): at most {} MB are read",
     "tiedosto on liian suuri ({} Mt): suurin luettava on {} Mt"},
    {Reason::kFileTooManyLines, "the file is too large ({} lines): at most {} lines are read",
     "tiedosto on liian suuri ({} riviä): suurin luettava on {} riviä"},
    {Reason::kCharactersLacking, "Characters that Windows-1252 lacks print as ?",
     "Merkit, joita Windows-1252:ssa ei ole, tulostuvat ?-merkkeinä"},
    {Reason::kLineTooLong, "Line longer than {} MB, passed over", "Rivi on yli {} Mt pitkä, ja se ohitettiin"},
    {Reason::kBlockNotClosed, "Block not closed: its \"}\" is missing", "Lohkoa ei suljettu: sen \"}\" puuttuu"},
    {Reason::kGroupMissing, "Group {} is empty or missing", "Ryhmä {} on tyhjä tai puuttuu"},
    {Reason::kGroupHasNoRow, "Group {} has no row {}", "Ryhmässä {} ei ole riviä {}"},
    {Reason::kUnknownFunction, "Unknown function", "Tuntematon funktio"},
    {Reason::kUnknownVariable, "Unknown variable", "Tuntematon muuttuja"},
    {Reason::kUnknownIncludedFile, "Unknown included file", "Tuntematon liitetty tiedosto"},
    {Reason::kWrongArgumentCount, "Wrong number of arguments", "Väärä määrä argumentteja"},
    {Reason::kArgumentsDoNotEvaluate, "Arguments do not evaluate", "Argumentteja ei voi laskea"},
    {Reason::kConditionDoesNotEvaluate, "Condition does not evaluate", "Ehtoa ei voi laskea"},
    {Reason::kConditionLacksOperand, "Condition lacks an operand", "Ehdosta puuttuu operandi"},
    {Reason::kExpressionDoesNotEvaluate, "Expression does not evaluate", "Lauseketta ei voi laskea"},
    {Reason::kClosingBracketMissing, "Closing bracket missing", "Sulkeva sulje puuttuu"},
    {Reason::kNotFinite, "Not a finite number in the result", "Tuloksessa on luku, joka ei ole äärellinen"},
    {Reason::kUnknownName, "Unknown name {}, left out of the result", "Tuntematon nimi {} jätettiin pois tuloksesta"},
    {Reason::kDivisionByZero, "Division by zero, left out of the result", "Jako nollalla jätettiin pois tuloksesta"},
    {Reason::kOperatorNotApplied, "Operator that could not be applied, left out of the result",
     "Operaattori, jota ei voitu soveltaa, jätettiin pois tuloksesta"},
    {Reason::kWindowsNameCharacter, "'{}'", "'{}'"},
    {Reason::kOlderForm, "{} = {}", "{} = {}"},
};

// Every reason has its row, in the enumeration's order, so that Say finds it by its number.
constexpr bool RowsInOrder() {
    // Checking each row's reason against its place, and the total against kCount, catches a
    // missing, extra or misplaced row at compile time.
    int i = 0;
    for (const ReasonRow& row : kReasons)
        if (row.reason != static_cast<Reason>(i++)) return false;
    return i == static_cast<int>(Reason::kCount);
}
// Say indexes kReasons by the enumerator's number with no bounds check; this assertion makes that
// number each row's place for every Reason below kCount.
static_assert(RowsInOrder(), "every Reason needs its row in kReasons, in the same order");

// The form's other wording with the fills in its gaps, in order.
std::string Filled(std::string_view wording, const std::vector<std::string>& fills) {
    // Walks the wording gap by gap, appending the text before each "{}" and then the next fill.
    // The fills come from matching the same row's other form, so the wording needs a gap for each
    // one. Filled("no such folder: {} is a file, not a folder", {"/a"}) gives "no such folder: /a
    // is a file, not a folder".
    std::string out;
    for (const std::string& fill : fills) {
        const std::size_t gap = wording.find("{}");
        out.append(wording.substr(0, gap)).append(fill);
        wording.remove_prefix(gap + 2);
    }
    // Whatever follows the last gap filled, such as a closing bracket or a full stop, ends the
    // text.
    return out.append(wording);
}

}  // namespace

// The rows in the enumeration's order, each with its English and Finnish wording side by side.
std::span<const ReasonRow> ReportReasons() { return kReasons; }

Said Say(Reason reason, std::initializer_list<std::string_view> fills) {
    // Found by the enumerator's number alone, which the static_assert above makes each row's
    // place.
    std::string_view wording = kReasons[static_cast<int>(reason)].english;
    std::string out;
    for (const std::string_view fill : fills) {
        const std::size_t gap = wording.find("{}");
        // Fills go into the gaps in turn. A fill beyond the last gap is dropped, and a gap left
        // with no fill stays as "{}" in the line.
        if (gap == std::string_view::npos) break;
        out.append(wording.substr(0, gap)).append(fill);
        wording.remove_prefix(gap + 2);
    }
    // Say(kNeedsScreen, {"none is open (DISPLAY is not set)"}) gives "the mode for script authors
    // (XQ_user.dat beside the program) needs a screen, and none is open (DISPLAY is not set)".
    return Said(out.append(wording));
}

namespace {

// The line by the first row it matches, its gaps in Finnish in turn; false when no row matches.
bool ByRows(const std::string& line, std::string& finnish) {
    std::vector<std::string_view> fills;
    for (const ReasonRow& w : kReasons) {
        // With firstPlace the last gap takes all the rest, so a reason nested there stays whole
        // for the call below. Because the first matching row wins, kRunStoppedWhileWriting is
        // tried before kRunStopped, whose gap would take the whole "{} while {} was written".
        if (!Matches(w.english, line, fills, true)) continue;
        std::vector<std::string> gaps;
        // Each fill goes through ReportLineInFinnish again, so a reason or a list of reasons
        // inside a gap comes out in Finnish. A fill that no row matches, such as a path or a row
        // number, is kept as it is. Each form holds literal text besides its gaps, so every fill
        // is shorter than the line and the recursion ends. "printout.dat, group 201, row 7:
        // Unknown function" becomes "printout.dat, ryhmä 201, rivi 7: Tuntematon funktio".
        for (const std::string_view fill : fills) gaps.push_back(ReportLineInFinnish(std::string(fill)));
        finnish = Filled(w.finnish, gaps);
        return true;
    }
    // A platform reason stands in brackets without its full stop.
    for (const Wording& w : kWordings) {
        // Platform forms are read with the last place, as in InEnglish. Their fills are paths or
        // numbers and are given on untranslated.
        if (!Matches(w.english, line, fills)) continue;
        finnish = Filled(w.finnish, std::vector<std::string>(fills.begin(), fills.end()));
        // "no such file" becomes "Tiedostoa ei ole." and then "Tiedostoa ei ole".
        if (!finnish.empty() && finnish.back() == '.') finnish.pop_back();
        return true;
    }
    return false;
}

}  // namespace

std::string ReportLineInFinnish(const std::string& line) {
    std::string finnish;
    // The whole line is tried first. A form whose last gap holds a list, such as kTextBlanks,
    // takes the list as one fill, and the recursive call then splits it.
    if (ByRows(line, finnish)) return finnish;
    // A list of reasons ("0x07 (a control byte), 0x81 (undefined in Windows-1252)"): each in
    // Finnish, a part without a row kept as it is.
    if (line.find(", ") == std::string::npos) return line;
    std::string out;
    std::size_t at = 0;
    for (;;) {
        const std::size_t end = line.find(", ", at);
        const std::string part = line.substr(at, end == std::string::npos ? std::string::npos : end - at);
        // "0x07 (a control byte), 0x81 (undefined in Windows-1252)" splits into two parts, each
        // matching its own row, and gives "0x07 (ohjausmerkki), 0x81 (määrittelemätön
        // Windows-1252:ssa)". A part that no row matches is copied unchanged.
        out += ByRows(part, finnish) ? finnish : part;
        // The last part ends the line; the ", " separators are put back between the parts so the
        // list keeps its shape.
        if (end == std::string::npos) return out;
        out += ", ";
        at = end + 2;
    }
}

std::string InEnglish(const std::string& platformReason) {
    std::vector<std::string_view> fills;
    // Each platform form is tried in table order with the last place, so the first, more
    // particular form that fits wins. "Kansiota ei ole: /a on tiedosto, ei kansio." becomes "no
    // such folder: /a is a file, not a folder".
    for (const Wording& w : kWordings)
        if (Matches(w.finnish, platformReason, fills)) return Filled(w.english, std::vector<std::string>(fills.begin(), fills.end()));
    // A reason that no form fits is given back unchanged.
    return platformReason;
}
