#include "sivuri/script/EnglishReasons.h"

#include <string_view>
#include <vector>

namespace {

// The platform's reasons (platform/core/SafeFile.cpp) and their English; "{}" stands for a path or
// a number, given on as it is. The more particular forms come before the ones they begin like.
struct Wording {
    std::string_view finnish;
    std::string_view english;
};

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
    fills.clear();
    std::size_t at = 0;
    for (;;) {
        const std::size_t gap = form.find("{}");
        const std::string_view literal = form.substr(0, gap);
        if (text.compare(at, literal.size(), literal) != 0) return false;
        at += literal.size();
        if (gap == std::string_view::npos) return at == text.size();
        form.remove_prefix(gap + 2);
        const std::size_t next = form.find("{}");
        const std::string_view after = form.substr(0, next);
        const std::size_t end = after.empty() ? text.size() : firstPlace ? text.find(after, at) : text.rfind(after);
        if (end == std::string_view::npos || end < at) return false;
        fills.push_back(text.substr(at, end - at));
        at = end;
    }
}

// The report program's own forms and their Finnish. Every gap is given on in Finnish in turn, so
// that a form inside another ("<place>: <what>; line: <line>") and a reason in brackets are
// translated too. A gap takes the text up to the first place where the rest of the form follows.
// The more particular forms come first.
struct ReportForm {
    std::string_view english;
    std::string_view finnish;
};
constexpr ReportForm kReportForms[] = {
    {"{}, group {}, row {}: {}", "{}, ryhmä {}, rivi {}: {}"},
    {"{}; line: {}", "{}; rivi: {}"},
    {"Document cannot be written: the file name is empty", "Asiakirjaa ei voitu kirjoittaa: tiedoston nimi on tyhjä"},
    {"Document cannot be written: {} ({}); nothing was written, the earlier file is unchanged",
     "Asiakirjaa {} ei voitu kirjoittaa ({}); mitään ei kirjoitettu, aiempi tiedosto on ennallaan"},
    {"Document cannot be written: {} ({}); nothing was written", "Asiakirjaa {} ei voitu kirjoittaa ({}); mitään ei kirjoitettu"},
    {"Document refused: {}", "Asiakirjaa ei kirjoitettu: {}"},
    {"Older document cannot be removed: {} ({})", "Aiempaa asiakirjaa {} ei voitu poistaa ({})"},
    {"Run stopped: {}", "Ajo keskeytyi: {}"},
    {"Picture file missing: {}", "Kuvatiedostoa ei ole: {}"},
    {"Picture file cannot be read: {} ({})", "Kuvatiedostoa {} ei voitu lukea ({})"},
    {"Picture file too large: {}", "Kuvatiedosto on liian suuri: {}"},
    {"Rich-text file missing: {}", "RTF-tiedostoa ei ole: {}"},
    {"Rich-text file cannot be read: {} ({})", "RTF-tiedostoa {} ei voitu lukea ({})"},
    {"Rich-text file too large: {}", "RTF-tiedosto on liian suuri: {}"},
    {"Rich-text file damaged, drawn as far as it could be read: {}", "RTF-tiedosto on vaurioitunut, ja se piirrettiin niin pitkälle kuin se voitiin lukea: {}"},
    {"Included file cannot be read: {} ({})", "Liitettyä tiedostoa {} ei voitu lukea ({})"},
    {"Included file cannot be read: {}", "Liitettyä tiedostoa ei voitu lukea: {}"},
    {"Included file passed over: {}", "Liitetty tiedosto ohitettiin: {}"},
    {"Position or size too far outside the page", "Paikka tai koko on liian kaukana sivun ulkopuolella"},
    {"Text reaches past the edge of the paper", "Teksti ulottuu paperin reunan yli"},
    {"Colour outside 0 ... 255 ({}): drawn as the nearest colour ({})",
     "Väri on välin 0 ... 255 ulkopuolella ({}): piirrettiin lähimmällä värillä ({})"},
    {"Colour value below 0 ({}): the colour is not set and stays as it was",
     "Värin arvo on alle 0 ({}): väriä ei asetettu, ja väri pysyi ennallaan"},
    {"Unknown function", "Tuntematon funktio"},
    {"Unknown variable", "Tuntematon muuttuja"},
    {"Unknown included file", "Tuntematon liitetty tiedosto"},
    {"Wrong number of arguments", "Väärä määrä argumentteja"},
    {"Arguments do not evaluate", "Argumentteja ei voi laskea"},
    {"Condition does not evaluate", "Ehtoa ei voi laskea"},
    {"Condition lacks an operand", "Ehdosta puuttuu operandi"},
    {"Expression does not evaluate", "Lauseketta ei voi laskea"},
    {"Closing bracket missing", "Sulkeva sulje puuttuu"},
    {"not a picture", "ei ole kuva"},
    {"not rich text", "ei ole RTF-tekstiä"},
    {"not a text file", "ei ole tekstitiedosto"},
    {"out of memory", "muisti loppui"},
    {"{} = {}", "{} = {}"},
};

// The form's other wording with the fills in its gaps, in order.
std::string Filled(std::string_view wording, const std::vector<std::string>& fills) {
    std::string out;
    for (const std::string& fill : fills) {
        const std::size_t gap = wording.find("{}");
        out.append(wording.substr(0, gap)).append(fill);
        wording.remove_prefix(gap + 2);
    }
    return out.append(wording);
}

}  // namespace

std::string ReportLineInFinnish(const std::string& line) {
    std::vector<std::string_view> fills;
    for (const ReportForm& w : kReportForms) {
        if (!Matches(w.english, line, fills, true)) continue;
        std::vector<std::string> finnish;
        for (const std::string_view fill : fills) finnish.push_back(ReportLineInFinnish(std::string(fill)));
        return Filled(w.finnish, finnish);
    }
    // A platform reason stands in brackets without its full stop.
    for (const Wording& w : kWordings) {
        std::vector<std::string_view> gaps;
        if (!Matches(w.english, line, gaps)) continue;
        std::string reason = Filled(w.finnish, std::vector<std::string>(gaps.begin(), gaps.end()));
        if (!reason.empty() && reason.back() == '.') reason.pop_back();
        return reason;
    }
    return line;
}

std::string InEnglish(const std::string& platformReason) {
    std::vector<std::string_view> fills;
    for (const Wording& w : kWordings)
        if (Matches(w.finnish, platformReason, fills)) return Filled(w.english, std::vector<std::string>(fills.begin(), fills.end()));
    return platformReason;
}
