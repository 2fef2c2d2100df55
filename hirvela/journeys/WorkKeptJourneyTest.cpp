// What a person's work goes through besides the calculation: project texts typed into empty
// fields, saved, opened again and printed as typed; a change of the design code cancelled with
// "Peruuta" and one accepted; "Uusi malli" and "Avaa..." asking before unsaved changes are lost;
// the result chart of the 4000 mm example joist; and the "(0,0)" label beside supports at the
// origin of a beam, a column and a rafter.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "hirvela/journeys/JourneySteps.h"

namespace {

using namespace hirvelajourney;
namespace fs = std::filesystem;

std::string EditText(Program& p, const std::string& window, const std::string& label) {
    const std::optional<Item> f = Field(p, window, label, "edit");
    return f ? f->text : "<no field>";
}

// Picks a design code from the top bar's list; the question about the loads follows.
void PickDesignCode(Program& p, const std::string& code) {
    const std::optional<Item> list = Field(p, kMain, "Laskentanormi:");
    ASSERT_TRUE(list) << p.Describe();
    Screen::Get().Click(list->Centre());
    ASSERT_TRUE(p.WaitFor("", "item", code, 3000)) << p.Describe();
    ASSERT_TRUE(p.Click("", "item", code)) << p.Describe();
    ASSERT_TRUE(p.WaitWindow("Laskentanormin vaihto:")) << p.Describe();
}

// Changes the member through the structure dialog: one field typed, answered with "OK" (and the
// question about loads and supports beyond the end, where it comes, with "Kyllä").
void ChangeMember(Program& p, const std::string& label, const std::string& value) {
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(p, "Rakenne"));
    ASSERT_TRUE(p.Click(kMain, "node", "~Palkki")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Muuta aktiivista"));
    const std::string dialog = WaitDialog(p);
    ASSERT_EQ(dialog, "Palkin/pilarin tietojen muuttaminen") << p.Describe();
    ASSERT_TRUE(TypeInto(p, dialog, label, value));
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    if (p.WaitWindow("HUOMIO", 1500)) {
        ASSERT_NO_FATAL_FAILURE(Answer(p, "HUOMIO", "Kyllä"));
    }
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
}

TEST(WorkKeptJourney, ProjectTextsAreStoredAsTypedAndTheChartFitsTheMember) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {"esimerkit/Valipohjan_palkki.puu"});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path folder = hirvela.Folder();
    hirvela.Shot("structure-pinned-origin");

    // The example leaves the calculator's name empty: the field shows nothing, and a name typed
    // into it, as a person clicks and types, is the name and nothing more.
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Rakenne"));
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Projektitiedot..."));
    ASSERT_EQ(WaitDialog(hirvela), "Projektitiedot") << hirvela.Describe();
    EXPECT_EQ(EditText(hirvela, "Projektitiedot", "Laskelmien tekijä:"), "");
    EXPECT_EQ(EditText(hirvela, "Projektitiedot", "Yhteystiedot:"), "");
    const std::optional<Item> calculator = Field(hirvela, "Projektitiedot", "Laskelmien tekijä:", "edit");
    ASSERT_TRUE(calculator);
    Screen::Get().Click(calculator->Centre());
    Screen::Get().Type("Matti Meikalainen");
    hirvela.Settle();
    hirvela.Shot("project-texts-typed");
    ASSERT_TRUE(hirvela.Click("Projektitiedot", "button", "OK"));
    ASSERT_TRUE(hirvela.WaitWindowGone("Projektitiedot")) << hirvela.Describe();

    // Saved: the name as typed, the empty contact details as the file's one blank.
    const fs::path saved = folder / "tekstit.puu";
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Tallenna nimellä..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, saved.string()));
    EXPECT_NE(ReadAll(saved).find("[ ==== 102 ==== ]\nMatti Meikalainen\n \n"), std::string::npos)
        << ReadAll(saved);

    // Saved work goes without a question; opened again, the fields show it as it was typed.
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Uusi malli"));
    EXPECT_EQ(WaitDialog(hirvela, 1000), "") << "a question about saved work\n" << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Avaa..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, saved.string()));
    ASSERT_TRUE(hirvela.WaitWindow("tekstit.puu")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Projektitiedot..."));
    ASSERT_EQ(WaitDialog(hirvela), "Projektitiedot") << hirvela.Describe();
    EXPECT_EQ(EditText(hirvela, "Projektitiedot", "Laskelmien tekijä:"), "Matti Meikalainen");
    EXPECT_EQ(EditText(hirvela, "Projektitiedot", "Yhteystiedot:"), "");
    hirvela.Shot("project-texts-reopened");
    ASSERT_TRUE(hirvela.Click("Projektitiedot", "button", "Peruuta"));
    ASSERT_TRUE(hirvela.WaitWindowGone("Projektitiedot")) << hirvela.Describe();

    // Printed: the name stands in its column, with no blank in front.
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Tulostiedosto"));
    hirvela.Shot("printout-project-texts");
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Tallenna tiedostoon..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, (folder / "tuloste.txt").string()));
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "Ei"));
    EXPECT_NE(ReadAll(folder / "tuloste.txt").find("\nLaskija:\tMatti Meikalainen\n"), std::string::npos)
        << ReadAll(folder / "tuloste.txt");

    // The result chart of the 4000 mm joist: moment, shear (values at both ends) and deflection.
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Voimasuure ja siirtymäkäyrät"));
    ASSERT_TRUE(hirvela.WaitFor(kMain, "combo", "Mz (Momentti)")) << hirvela.Describe();
    hirvela.Shot("chart-4000mm-moment");
    ASSERT_TRUE(Choose(hirvela, kMain, "Tarkasteltava tulos:", "Vy (Leikkausvoima)")) << hirvela.Describe();
    hirvela.Shot("chart-4000mm-shear");
    ASSERT_TRUE(Choose(hirvela, kMain, "Tarkasteltava tulos:", "Uy (Siirtymä)")) << hirvela.Describe();
    hirvela.Shot("chart-4000mm-deflection");
    EXPECT_TRUE(hirvela.Running());
}

TEST(WorkKeptJourney, CodeChangeCancelledUnsavedWorkAskedForAndTheOriginLabelClear) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {"esimerkit/Valipohjan_palkki.puu"});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const std::string eurocode = "Euronormi EC5 (ENV 1995-1-1)";
    const std::string limitStates = "RakMk B10 rajatilamitoitus (2001)";

    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    const std::optional<Item> material = Field(hirvela, kMain, "Materiaali:");
    ASSERT_TRUE(material) << hirvela.Describe();

    // "Peruuta": the code, the loads and the material stay.
    ASSERT_NO_FATAL_FAILURE(PickDesignCode(hirvela, limitStates));
    EXPECT_TRUE(hirvela.Find("Laskentanormin vaihto:", "button", "Peruuta")) << hirvela.Describe();
    hirvela.Shot("code-change-question");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "Laskentanormin vaihto:", "Peruuta"));
    EXPECT_TRUE(hirvela.WaitFor(kMain, "combo", eurocode)) << hirvela.Describe();
    EXPECT_TRUE(hirvela.WaitFor(kMain, "combo", material->text)) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Kuormitus"));
    EXPECT_TRUE(hirvela.WaitFor(kMain, "node", "~: Omapaino")) << hirvela.Describe();

    // "OK": the new code, and the loads are gone.
    ASSERT_NO_FATAL_FAILURE(PickDesignCode(hirvela, limitStates));
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "Laskentanormin vaihto:", "OK"));
    EXPECT_TRUE(hirvela.WaitFor(kMain, "combo", limitStates)) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Kuormitus"));
    EXPECT_FALSE(hirvela.Find(kMain, "node", "~: Omapaino")) << hirvela.Describe();

    // That change is not saved: "Uusi malli" and "Avaa..." ask, and "Ei" keeps the work.
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Uusi malli"));
    ASSERT_TRUE(hirvela.WaitWindow("HUOMIO")) << hirvela.Describe();
    hirvela.Shot("unsaved-question");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "Ei"));
    EXPECT_TRUE(hirvela.FindWindow("Valipohjan_palkki.puu")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.WaitFor(kMain, "combo", limitStates)) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Avaa..."));
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "Ei"));
    EXPECT_EQ(WaitDialog(hirvela, 1000), "") << "a file dialog after \"Ei\"\n" << hirvela.Describe();
    EXPECT_TRUE(hirvela.FindWindow("Valipohjan_palkki.puu")) << hirvela.Describe();

    // "Kyllä" lets it go: a new model, which a second "Uusi malli" does not ask about.
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Uusi malli"));
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "Kyllä"));
    EXPECT_FALSE(hirvela.FindWindow("Valipohjan_palkki.puu")) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Uusi malli"));
    EXPECT_EQ(WaitDialog(hirvela, 1000), "") << "a question about a new model\n" << hirvela.Describe();

    // A rigid support at the origin of the new beam: the label stands clear of its hatch; the
    // same support under a column and a rafter of 30 degrees.
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Rakenne"));
    ASSERT_TRUE(hirvela.Click(kMain, "node", "x = 0 mm")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Muuta aktiivista"));
    const std::string dialog = WaitDialog(hirvela);
    ASSERT_EQ(dialog, "Olemassaolevan tuen muuttaminen") << hirvela.Describe();
    ASSERT_TRUE(Choose(hirvela, dialog, "Tuen tyyppi:", "Jäykkä tuki (X,Y,Z,RX,RY,RZ)"))
        << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(dialog, "button", "OK"));
    ASSERT_TRUE(hirvela.WaitWindowGone(dialog)) << hirvela.Describe();
    EXPECT_TRUE(hirvela.WaitFor(kMain, "node", "Jäykkätuki")) << hirvela.Describe();
    hirvela.Shot("structure-rigid-origin-beam");
    ASSERT_NO_FATAL_FAILURE(ChangeMember(hirvela, "Suuntakulma alfa [aste]:", "90"));
    hirvela.Shot("structure-rigid-origin-column");
    ASSERT_NO_FATAL_FAILURE(ChangeMember(hirvela, "Suuntakulma alfa [aste]:", "30"));
    hirvela.Shot("structure-rigid-origin-rafter");
    EXPECT_TRUE(hirvela.Running());
}

}  // namespace
