/*
 * Builds the text of each message box the program shows about files: a read or write failure,
 * notes after an open, a table already at its limit, or lines left unread. Most read-failure
 * messages wrap a reason in platform::ReadFailureMessage and end with CodeLine, so the numeric
 * code comes last. The reason is either the reader's own words, made a sentence by Sentence, or
 * the reader's worded code. CaseFileReason serves both the climate-case message and the start-file
 * message. Listed caps the long lists of the written, read and clamped-value messages at 20
 * entries.
 */
#include "vaskila/ui/FileMessages.h"

#include "common/TextRoutines.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

// What is wrong inside a project file that opens, by the readers' codes: -1 it could not be read
// whole (too large for a project file), -3 its first number is not a project file's, -2 the layer
// or climate-case blocks end early or are damaged, any other the blocks after them (the project
// texts and settings). What keeps the file from opening at all is worded by the platform.
std::string CodeLine(int code) { return "\n\nVirhekoodi " + std::to_string(code); }

// A reader's words as a sentence of the message: ended with a full stop.
std::string Sentence(const std::string& text) {
    // An empty text stays empty rather than becoming a lone stop; "abc" becomes "abc.", while
    // "abc." is returned as it is.
    return text.empty() || text.back() == '.' ? text : text + ".";
}

// The fields of a climate-case line, in file order.
const char* const kCaseFields[] = {"nimi",
                                   "ulkolämpötila",
                                   "sisälämpötila",
                                   "ulkoilman suhteellinen kosteus",
                                   "sisäilman suhteellinen kosteus",
                                   "kesto tunteina"};


// What is wrong inside a climate-case file that opens ("" when only the file itself is wrong).
std::string CaseFileReason(int code, const CaseFileFault& fault) {
    // The first case that holds decides the wording: the reader's problem text, then a file
    // without cases, then a line and field. With none of these the reason stays empty and the
    // platform's wording stands alone.
    std::string reason;
    if (!fault.problem.empty()) {
        reason = fault.line > 0 ? "Rivi " + std::to_string(fault.line) + ": " + fault.problem + "." : fault.problem;
    } else if (fault.noCases) {
        reason = "Tiedostossa ei ole yhtään tarkasteluhetkeä.";
    } else if (fault.line > 0) {
        reason = "Rivi " + std::to_string(fault.line) + ", kenttä " + std::to_string(fault.field);
        // Fields 1 to 6 index kCaseFields from zero, so field 3 is named by kCaseFields[2]. Any
        // other field number is shown by its number only.
        if (fault.field >= 1 && fault.field <= 6)
            reason += std::string(" (") + kCaseFields[fault.field - 1] + ")";
        // This compile-time check keeps the range written in the too-large wording equal to
        // kFieldDoubleLimit. Changing the limit stops the build until this text is changed with
        // it.
        static_assert(kFieldDoubleLimit == 1e36, "the message names the limit of a number field");
        // Code -1 means the field is missing or empty. For any other code, outOfRange chooses the
        // too-large wording over the not-a-number one.
        reason += code == -1        ? ": kenttä puuttuu tai on tyhjä."
                  : fault.outOfRange ? ": luku on liian suuri; luvun on oltava väliltä -1e36...1e36."
                                     : ": arvo ei ole luku.";
        // Every line-and-field reason ends with the expected field order, which follows the order
        // of kCaseFields.
        reason += "\nRivillä on oltava nimi;ulkolämpötila;sisälämpötila;ulkoilman RH;sisäilman RH;tunnit.";
    }
    return reason;
}

}  // namespace

std::string ProjectReadMessage(const std::string& path, int code, bool startsNew, const std::string& problem) {
    // The reader's problem text, when given, replaces the reason worded from the code; the code
    // itself is still appended at the end.
    const std::string reason = problem.empty() ? KAIKKI_data::ReadReason(code) : Sentence(problem);
    std::string text = platform::ReadFailureMessage(path, reason);
    // Added only when startsNew is set, so the user learns that a new project follows the failed
    // open.
    if (startsNew) text += "\nOhjelma aloittaa uuden projektin.";
    return text + CodeLine(code);
}

std::string LibraryReadMessage(const std::string& path, int code, const std::string& problem, bool inUse) {
    // Built like the project message. With inUse false, the line saying the library in use is
    // unchanged is left out.
    const std::string reason = problem.empty() ? TKerrosVektori::LibraryReadReason(code) : Sentence(problem);
    return platform::ReadFailureMessage(path, reason) + (inUse ? "\nKäytössä oleva kirjasto on ennallaan." : "") +
           CodeLine(code);
}

std::string LibraryTextMessage(const std::string& path, int line, const std::string& problem) {
    // Starts as the no-material-lines reason, which stands whenever line is 0 or less, whatever
    // problem holds.
    std::string reason = "Tiedostossa ei ole yhtään materiaaliriviä.";
    // A line whose material breaks a rule gets that rule as its reason. A line without a problem
    // gets the missing-or-not-a-number wording and the expected field order.
    if (line > 0 && !problem.empty()) {
        reason = "Rivi " + std::to_string(line) + ": " + Sentence(problem);
    } else if (line > 0) {
        reason = "Rivi " + std::to_string(line) +
                 ": kenttä puuttuu tai ei ole luku.\nRivillä on oltava nimi;ohjetiedosto;ohjeteksti;paksuus;"
                 "lämmönjohtavuus;vesihöyrynläpäisevyys;hinta;tiheys;tyyli.";
    }
    return platform::ReadFailureMessage(path, reason) + "\nKäytössä oleva kirjasto on ennallaan.";
}

std::string SaveFailureMessage(const std::string& path, int osError, int code) {
    // The system error number goes to the platform to be worded; only the code line is added here.
    return platform::WriteFailureMessage(path, osError) + CodeLine(code);
}


std::string OlderFileNotesMessage(const std::string& path, const std::vector<std::string>& notes) {
    // Unlike the read-failure messages, this one starts with the bare path and has no code line.
    // Each note is listed exactly as given, without Sentence.
    std::string text = path + "\nVanhan muotoisen projektin kerroksista ja kylm\xE4silloista luettiin kaikki muut kuin n\xE4m\xE4:";
    for (const std::string& note : notes) text += "\n- " + note;
    return text + "\n\nKylm\xE4silta on sen kerroksen osa, jonka numeron tiedosto sille antaa.";
}

std::string ProjectOpenNotesMessage(const std::string& path, const std::vector<std::string>& notes) {
    // Returns "" rather than a heading with no entries under it.
    if (notes.empty()) return "";
    std::string text = "Tiedostosta \"" + path + "\" avattiin projekti. Huomaa:";
    for (const std::string& note : notes) text += "\n- " + Sentence(note);
    return text;
}

std::string CaseFileMessage(const std::string& path, int code, const CaseFileFault& fault) {
    // The sentence saying the climate cases are unchanged is always included, and the code line
    // follows it.
    return platform::ReadFailureMessage(path, CaseFileReason(code, fault)) + "\nTarkasteluhetket ovat ennallaan." + CodeLine(code);
}

namespace {

// The first lines of a list, one a line, and how many more there are (`more` names them).
std::string Listed(const std::vector<std::string>& lines, const char* more) {
    // At most 20 entries are shown, each made a sentence. With 23 entries the first 20 appear,
    // then a line counting the 3 others, named by `more`.
    constexpr std::size_t kListed = 20;
    std::string text;
    for (std::size_t i = 0; i < lines.size() && i < kListed; ++i) text += "\n" + Sentence(lines[i]);
    if (lines.size() > kListed) text += "\n... ja " + std::to_string(lines.size() - kListed) + " " + more + ".";
    return text;
}

}  // namespace

std::string LibraryTextNotKeptMessage(const std::string& path, const std::vector<std::string>& notKept) {
    // The parenthesis gives the precision the text file keeps; each listed material is one whose
    // values do not come back exactly.
    return "Materiaalit kirjoitettiin tiedostoon:\n" + path +
           "\n\nTekstitiedosto ei säilytä näitä materiaaleja sellaisinaan (paksuus, hinta ja tiheys kolmella "
           "desimaalilla, lämmönjohtavuus ja vesihöyrynläpäisevyys seitsemällä numerolla):" +
           Listed(notKept, "muuta materiaalia");
}

std::string LibraryTextRefusedMessage(const std::string& path, const std::string& why) {
    return "Materiaaleja ei kirjoitettu tiedostoon:\n" + path + "\n\n" + Sentence(why);
}

std::string LibraryTextDroppedMessage(const std::string& path, const std::vector<std::string>& dropped) {
    return "Materiaalit luettiin tiedostosta:\n" + path + "\n\nRiveiltä jätettiin pois tietoja:" +
           Listed(dropped, "muuta riviä");
}

std::string ClampedCasesMessage(const std::string& path, const std::vector<std::string>& lines,
                                const std::vector<std::string>& readOtherwise) {
    std::string text = path;
    // Each section is added only when its list has entries. With both lists empty, the message is
    // the bare path.
    if (!lines.empty())
        text += "\nTiedoston arvoja otettiin rajattuina: lämpötilat väliltä -50...100 °C, suhteelliset kosteudet "
                "väliltä 1...100 %." +
                Listed(lines, "muuta riviä");
    if (!readOtherwise.empty())
        text += "\nTiedoston rivejä luettiin toisin kuin ne on kirjoitettu: luku päättyy ensimmäiseen välilyöntiin, "
                "ja rivin kuudennen kentän jälkeinen teksti jätetään pois." +
                Listed(readOtherwise, "muuta riviä");
    return text;
}

std::string StartFileMessage(const std::vector<StartFileProblem>& problems) {
    std::string text = "Ohjelman omia tiedostoja ei voitu lukea; niiden tiedot puuttuvat:";
    for (const StartFileProblem& p : problems) {
        std::string reason;
        // The kind chooses a default reason; a non-empty p.reason replaces it after the switch.
        switch (p.kind) {
            case StartFileProblem::Language:
                reason = "Tiedosto ei ole kielitiedosto: siinä ei ole yhtään osaa.";
                break;
            case StartFileProblem::Cases:
                reason = CaseFileReason(p.code, p.caseFault);
                break;
            case StartFileProblem::Library:
                reason = TKerrosVektori::LibraryReadReason(p.code);
                break;
            case StartFileProblem::Saturation: {
                // The table's readers: -(101 + i) a value that is not a number from 0 to 5000 on
                // line i + 1, -(301 + i) the file ends after i lines.
                const int code = -p.code;
                if (code >= 301) {
                    reason = "Tiedosto päättyy kesken: siinä on " + std::to_string(code - 301) + " riviä, pitää olla " +
                             std::to_string(TKerrosVektori::kSaturationEntries) + ".";
                } else if (code >= 101) {
                    reason = "Rivi " + std::to_string(code - 100) + ": arvo ei ole luku väliltä 0...5000.";
                }
                break;
            }
            case StartFileProblem::RecentFiles:
                reason = "Tiedosto ei ole viimeksi käytettyjen tiedostojen luettelo.";
                break;
        }
        if (!p.reason.empty()) reason = Sentence(p.reason);
        // Each problem becomes its own paragraph, named by its path and reason.
        text += "\n\n" + platform::ReadFailureMessage(p.path, reason);
    }
    return text;
}

std::string LayerLimitMessage() {
    // The count comes from the table's constant, so the wording follows any change of the limit;
    // the case and material messages below do the same.
    const std::string n = std::to_string(TKerrosVektori::kMaxLayers);
    return "Rakenteessa on jo " + n + " kerrosta: uutta kerrosta ei lisätty.\nProjektitiedostoon mahtuu enintään " + n +
           " kerrosta.";
}

std::string CaseLimitMessage() {
    const std::string n = std::to_string(TLjaKvektori::kMaxCases);
    return "Tarkasteluhetkiä on jo " + n + ": uutta tarkasteluhetkeä ei lisätty.\nProjektitiedostoon mahtuu enintään " +
           n + " tarkasteluhetkeä.";
}

std::string MaterialLimitMessage() {
    const std::string n = std::to_string(TKerrosVektori::kMaxMaterials);
    return "Materiaalikirjastossa on jo " + n + " materiaalia: uutta materiaalia ei lisätty.\n"
           "Kirjastotiedostoon mahtuu enintään " + n + " materiaalia.";
}

std::string ProjectTooLargeMessage(const std::string& path, const std::string& why) {
    return "Tiedostoa ei voitu kirjoittaa:\n" + path + "\n\nProjektitiedosto ei pidä sitä, mitä projektissa on:\n" + why +
           "\nMitään ei kirjoitettu.";
}

std::string LinesLeftOutMessage(const std::string& path, int linesRead, int linesLeftOut, const std::string& what) {
    // The singular form is used only when exactly one line was left out.
    return "Tiedostosta luettiin vain " + std::to_string(linesRead) + " ensimmäistä riviä:\n" + path + "\n\n" +
           std::to_string(linesLeftOut) + (linesLeftOut == 1 ? " rivi jäi" : " riviä jäi") + " lukematta: " + what +
           " luetaan tiedostosta enintään " + std::to_string(linesRead) + " riviltä.";
}
