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
    {"Kansiota ei ole: {} on tiedosto, ei kansio.", "no such folder: {} is a file, not a folder"},
    {"Kansiota ei ole.", "no such folder"},
    {"Kansiota ei ole: {}", "no such folder: {}"},
    {"Samalla nimellä on jo kansio.", "a folder has that name"},
    {"Tiedoston nimi tai polku on liian pitkä.", "the file name or its path is too long"},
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

// The texts that stand where the form has "{}", when the text has the form; false otherwise.
bool Matches(std::string_view form, std::string_view text, std::vector<std::string_view>& fills) {
    fills.clear();
    std::size_t at = 0;
    for (;;) {
        const std::size_t gap = form.find("{}");
        const std::string_view literal = form.substr(0, gap);
        if (text.compare(at, literal.size(), literal) != 0) return false;
        at += literal.size();
        if (gap == std::string_view::npos) return at == text.size();
        form.remove_prefix(gap + 2);
        // A gap reaches to where the rest of the form begins; a gap at the end takes the rest.
        const std::size_t next = form.find("{}");
        const std::string_view after = form.substr(0, next);
        const std::size_t end = after.empty() ? text.size() : text.rfind(after);
        if (end == std::string_view::npos || end < at) return false;
        fills.push_back(text.substr(at, end - at));
        at = end;
    }
}

}  // namespace

std::string InEnglish(const std::string& platformReason) {
    std::vector<std::string_view> fills;
    for (const Wording& w : kWordings) {
        if (!Matches(w.finnish, platformReason, fills)) continue;
        std::string out;
        std::string_view english = w.english;
        for (const std::string_view fill : fills) {
            const std::size_t gap = english.find("{}");
            out.append(english.substr(0, gap)).append(fill);
            english.remove_prefix(gap + 2);
        }
        return out.append(english);
    }
    return platformReason;
}
