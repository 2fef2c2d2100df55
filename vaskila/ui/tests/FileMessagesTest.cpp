// The words a failed save gives for the system's reasons that a test cannot bring about on this
// machine (a full disk, a folder without write permission, a read-only disk).
#include "vaskila/ui/FileMessages.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <string>

namespace {

TEST(SaveFailureMessage, NamesTheFileTheReasonAndTheCode) {
    const struct {
        int error;
        std::string reason;
    } cases[] = {
        {ENOSPC, "Levy on täynnä: tiedostolle ei ole tilaa."},
        {EDQUOT, "Levy on täynnä: tiedostolle ei ole tilaa."},
        {EACCES, "Kansioon ei voi kirjoittaa: sinulla ei ole siihen kirjoitusoikeutta."},
        {EROFS, "Kansioon ei voi kirjoittaa: levy on vain luettavissa."},
        {EIO, "Levylle kirjoittaminen epäonnistui (laitteen virhe)."},
        {EMFILE, "Tiedostoa ei voitu kirjoittaa (järjestelmän virhe " + std::to_string(EMFILE) + ")."},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(
            SaveFailureMessage("/koti/insinööri/talo.lam", c.error, -1),
            "Tiedostoa ei voitu kirjoittaa:\n/koti/insinööri/talo.lam\n\n" + c.reason +
                "\nMitään ei kirjoitettu.\n\nVirhekoodi -1")
            << c.error;
    }
}

}  // namespace
