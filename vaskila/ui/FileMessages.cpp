#include "vaskila/ui/FileMessages.h"

#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "vaskila/model/TLjaKvektori.h"

#include <cerrno>
#include <filesystem>
#include <system_error>

namespace {

namespace fs = std::filesystem;

bool IsEmptyFile(const std::string& path) {
    std::error_code ec;
    const auto size = fs::file_size(platform::NativePath(path), ec);
    return !ec && size == 0;
}

// What is wrong, by the readers' codes: -1 the file could not be opened, -3 its first number is
// not a project file's, -2 the layer or climate-case blocks end early or are damaged, any other
// the blocks after them (the project texts and settings).
std::string ReadReason(const std::string& path, int code) {
    switch (code) {
        case -1:
            return "Tiedostoa ei löydy tai sitä ei voi lukea.";
        case -3:
            return IsEmptyFile(path) ? "Tiedosto on tyhjä." : "Tiedosto ei ole Vaskilan projektitiedosto.";
        case -2:
            return "Tiedosto päättyy kesken tai sen kerros- tai laskentatapaustiedot ovat vaurioituneet.";
        default:
            return "Tiedosto päättyy kesken tai sen lisätiedot ja asetukset ovat vaurioituneet.";
    }
}

std::string CodeLine(int code) { return "\n\nErrorcode " + std::to_string(code); }

// The fields of a climate-case line, in file order.
const char* const kCaseFields[] = {"nimi",
                                   "ulkolämpötila",
                                   "sisälämpötila",
                                   "ulkoilman suhteellinen kosteus",
                                   "sisäilman suhteellinen kosteus",
                                   "kesto tunteina"};

}  // namespace

std::string ProjectReadMessage(const std::string& path, int code, bool startsNew) {
    std::string text = "Tiedostoa ei voitu avata:\n" + path + "\n\n" + ReadReason(path, code);
    if (startsNew) text += "\nOhjelma aloittaa uuden projektin.";
    return text + CodeLine(code);
}

std::string LibraryReadMessage(const std::string& path, int code) {
    std::string reason = "Tiedostoa ei löydy tai sitä ei voi lukea.";
    if (code != -1) {
        reason = IsEmptyFile(path)
                     ? "Tiedosto on tyhjä."
                     : "Tiedosto ei ole materiaalikirjasto, tai se päättyy kesken tai on vaurioitunut.";
    }
    return "Materiaalikirjastoa ei voitu avata:\n" + path + "\n\n" + reason +
           "\nKäytössä oleva kirjasto on ennallaan." + CodeLine(code);
}

std::string SaveFailureMessage(const std::string& path, int osError, int code) {
    return "Tallennus epäonnistui:\n" + path + "\n\n" + platform::WriteFailureReason(path, osError) +
           "\nMitään ei kirjoitettu; jos tiedosto oli jo olemassa, se on ennallaan." + CodeLine(code);
}

std::string CaseFileMessage(const std::string& path, int code, const CaseFileFault& fault) {
    std::string reason;
    if (fault.noCases) {
        reason = "Tiedostossa ei ole yhtään tarkasteluhetkeä.";
    } else if (fault.line > 0) {
        reason = "Rivi " + std::to_string(fault.line) + ", kenttä " + std::to_string(fault.field);
        if (fault.field >= 1 && fault.field <= 6)
            reason += std::string(" (") + kCaseFields[fault.field - 1] + ")";
        reason += code == -1 ? ": kenttä puuttuu tai on tyhjä." : ": arvo ei ole luku.";
        reason += "\nRivillä on oltava nimi;ulkolämpötila;sisälämpötila;ulkoilman RH;sisäilman RH;tunnit.";
    } else {
        reason = "Tiedostoa ei löydy tai sitä ei voi lukea.";
    }
    return "Tiedostoa ei voitu lukea:\n" + path + "\n\n" + reason + "\nTarkasteluhetket ovat ennallaan." +
           CodeLine(code);
}
