// The floor joist of the shipped example entered through the windows of a new model: the member,
// two surface loads, C24 48*198 failing its deflection check, the section search stopping at
// 48*223; a point load at mid-span whose peak the maxima table shows; the printout saved as RTF
// and as text; the project saved, forgotten by "Uusi malli" and opened again; and a damaged
// project refused by "Avaa" with the open project kept.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "hirvela/journeys/JourneySteps.h"

namespace {

using namespace hirvelajourney;
namespace fs = std::filesystem;

// Selects the load tree's group ("PINTAKUORMAT", "PISTEKUORMAT") of a load case: the first one
// listed after the case's node.
void SelectGroup(Program& p, const std::string& caseNode, const std::string& group) {
    const std::optional<Item> c = p.Find(kMain, "node", "~" + caseNode);
    ASSERT_TRUE(c) << p.Describe();
    for (int nth = 0;; ++nth) {
        const std::optional<Item> g = p.Find(kMain, "node", "~" + group, nth);
        ASSERT_TRUE(g) << "no " << group << " under " << caseNode << "\n" << p.Describe();
        if (g->rect.top() > c->rect.top()) return Screen::Get().Click(g->Centre());
    }
}

// A new surface load of a load case over the whole member, downwards.
void AddSurfaceLoad(Program& p, const std::string& caseNode, const std::string& name, const std::string& q) {
    ASSERT_NO_FATAL_FAILURE(SelectGroup(p, caseNode, "PINTAKUORMAT"));
    ASSERT_TRUE(p.Click(kMain, "button", "Lisää"));
    const std::string dialog = WaitDialog(p);
    ASSERT_EQ(dialog, "Uuden kuorman määrittely") << p.Describe();
    ASSERT_TRUE(TypeInto(p, dialog, "Kuorman nimi/tunnus:", name, "edit")) << p.Describe();
    ASSERT_TRUE(Choose(p, dialog, "Kuorman suunta:", "Y-suunta (Pääkoordinaatisto)")) << p.Describe();
    ASSERT_TRUE(TypeInto(p, dialog, "Kuorman alku x1 [mm]:", "0"));
    ASSERT_TRUE(TypeInto(p, dialog, "Kuorman loppu x2 [mm]:", "4000"));
    ASSERT_TRUE(TypeInto(p, dialog, "Kuorman ominaisarvo Q1 [kN/m2]:", q));
    ASSERT_TRUE(TypeInto(p, dialog, "Kuorman ominaisarvo Q2 [kN/m2]:", q));
    ASSERT_TRUE(p.Click(dialog, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(dialog)) << p.Describe();
}

TEST(FloorJoistJourney, EnteredSearchedPrintedSavedAndReopened) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program hirvela = Program::Installed("Hirvela", "Hirvela", {"esimerkit/Valipohjan_palkki.puu"});
    ASSERT_TRUE(hirvela.WaitWindow(kMain)) << hirvela.Output();
    const fs::path folder = hirvela.Folder();

    // A new model under the Eurocode (a change of code resets the loads, which the program says).
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Uusi malli"));
    ASSERT_TRUE(Choose(hirvela, kMain, "Laskentanormi:", "Euronormi EC5 (ENV 1995-1-1)")) << hirvela.Describe();
    if (hirvela.WaitWindow("Laskentanormin vaihto:", 2000)) {
        ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "Laskentanormin vaihto:", "OK"));
    }
    ASSERT_TRUE(hirvela.WaitFor(kMain, "combo", "Euronormi EC5 (ENV 1995-1-1)")) << hirvela.Describe();

    // The member: 4000 mm, collecting 600 mm of the floor; the end support moves with the end.
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Rakenne"));
    ASSERT_TRUE(hirvela.Click(kMain, "node", "~Palkki")) << hirvela.Describe();
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Muuta aktiivista"));
    std::string dialog = WaitDialog(hirvela);
    ASSERT_EQ(dialog, "Palkin/pilarin tietojen muuttaminen") << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, dialog, "Pituus L [mm]:", "4000"));
    ASSERT_TRUE(TypeInto(hirvela, dialog, "Pintakuormien kerääntymisleveys [mm]:", "600"));
    hirvela.Shot("joist-member");
    ASSERT_TRUE(hirvela.Click(dialog, "button", "OK"));
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "Kyllä"));
    ASSERT_TRUE(hirvela.WaitWindowGone(dialog));

    // Two surface loads over the whole member.
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Kuormitus"));
    ASSERT_NO_FATAL_FAILURE(AddSurfaceLoad(hirvela, "Omapaino (", "Omapaino", "-0,5"));
    ASSERT_NO_FATAL_FAILURE(AddSurfaceLoad(hirvela, "Hyötykuorma (", "Hyötykuorma", "-2,0"));
    EXPECT_TRUE(hirvela.Find(kMain, "node", "1: Omapaino")) << "a typed name is stored as typed\n" << hirvela.Describe();
    hirvela.Shot("joist-loads");

    // C24 48*198 in service class 1, held against lateral buckling by the floor: the deflection
    // check fails (23.42 mm against L/200 = 20 mm).
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    EXPECT_EQ(WaitDialog(hirvela, 500), "") << "a box on entering the design page\n" << hirvela.Describe();
    ASSERT_TRUE(Choose(hirvela, kMain, "Materiaali:", "C24")) << hirvela.Describe();
    ASSERT_TRUE(Choose(hirvela, kMain, "Kosteus-/käyttöluokka:", "Käyttöluokka 1")) << hirvela.Describe();
    ASSERT_TRUE(Choose(hirvela, kMain, "Poikkileikkaus:", "48*198")) << hirvela.Describe();
    if (const auto kiepahdus = hirvela.Find(kMain, "button", "Kiepahdustarkastelu"); kiepahdus && kiepahdus->Has("checked"))
        Screen::Get().Click(kiepahdus->Centre());
    EXPECT_TRUE(hirvela.WaitFor(kMain, "label", "Kokonaiskäyttöaste = 117.1 %")) << hirvela.Describe();
    hirvela.Shot("joist-48x198");

    // The search stops at the first section that passes.
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Etsi seuraava sopiva"));
    EXPECT_TRUE(hirvela.WaitFor(kMain, "combo", "48*223")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.WaitFor(kMain, "label", "Kokonaiskäyttöaste = 82.0 %")) << hirvela.Describe();
    hirvela.Shot("joist-48x223");
    const std::string designed = LabelText(hirvela, "Kokonaiskäyttöaste");

    // Saved under a name, forgotten by a new model, opened again: the same design page.
    const fs::path saved = folder / "palkki.puu";
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Tallenna nimellä..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, saved.string()));
    ASSERT_TRUE(fs::exists(saved));
    // No zero is written with a sign ("KY2;1;2;0;-0.000").
    for (const char* zero : {";-0.000;", ";-0.000\n"}) EXPECT_EQ(ReadAll(saved).find(zero), std::string::npos) << zero;
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Uusi malli"));
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    EXPECT_EQ(WaitDialog(hirvela, 500), "") << "a box on the design page of a new model\n" << hirvela.Describe();
    EXPECT_TRUE(hirvela.WaitFor(kMain, "label", "Kokonaiskäyttöaste = ? % (Kuormia ei ole)")) << hirvela.Describe();
    hirvela.Shot("new-model-design");
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Avaa..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, saved.string()));
    ASSERT_TRUE(hirvela.WaitWindow("palkki.puu")) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    EXPECT_TRUE(hirvela.WaitFor(kMain, "combo", "48*223")) << hirvela.Describe();
    EXPECT_EQ(LabelText(hirvela, "Kokonaiskäyttöaste"), designed);

    // A damaged project through "Avaa": the message, and the open project unchanged.
    const fs::path damaged = folder / "rikki.puu";
    {
        std::string text = ReadAll(saved);
        const std::string head = "[ ==== 401 ==== ]\n";
        text.insert(text.find(head) + head.size(), "\n");
        std::ofstream(damaged, std::ios::binary) << text;
    }
    ASSERT_NO_FATAL_FAILURE(Menu(hirvela, "Tiedosto", "Avaa..."));
    ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, damaged.string()));
    ASSERT_TRUE(hirvela.WaitWindow("TIEDOSTOVIRHE")) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find("TIEDOSTOVIRHE", "label", "~tyhjä rivi (kuormitusyhdistelmän rivi) (virhenumero = 401)"))
        << hirvela.Describe();
    hirvela.Shot("damaged-project");
    ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "TIEDOSTOVIRHE", "OK"));
    EXPECT_TRUE(hirvela.FindWindow("palkki.puu")) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Mitoitus"));
    EXPECT_TRUE(hirvela.WaitFor(kMain, "combo", "48*223")) << hirvela.Describe();
    EXPECT_EQ(LabelText(hirvela, "Kokonaiskäyttöaste"), designed);

    // A point load of 2.5 kN at mid-span: its peak shows in the maxima table.
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Kuormitus"));
    ASSERT_NO_FATAL_FAILURE(SelectGroup(hirvela, "Hyötykuorma (", "PISTEKUORMAT"));
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Lisää"));
    dialog = WaitDialog(hirvela);
    ASSERT_EQ(dialog, "Uuden kuorman määrittely") << hirvela.Describe();
    ASSERT_TRUE(TypeInto(hirvela, dialog, "Kuorman nimi/tunnus:", "P1", "edit"));
    ASSERT_TRUE(TypeInto(hirvela, dialog, "Kuorman paikka x1 [mm]:", "2000"));
    ASSERT_TRUE(TypeInto(hirvela, dialog, "Kuorman ominaisarvo F [kN]:", "-2,5"));
    ASSERT_TRUE(hirvela.Click(dialog, "button", "OK"));
    ASSERT_TRUE(hirvela.WaitWindowGone(dialog)) << hirvela.Describe();
    EXPECT_TRUE(hirvela.Find(kMain, "node", "1: P1")) << hirvela.Describe();
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Voimasuure ja siirtymäkäyrät"));
    ASSERT_TRUE(hirvela.Click(kMain, "button", "Näytä vain maksimiarvot"));
    const std::optional<Item> table = hirvela.WaitFor(kMain, "text", "~X [mm]");
    ASSERT_TRUE(table) << hirvela.Describe();
    // The map shows the table's tabs as blanks: the rows 0, 2000 (the peak) and 4000 mm.
    EXPECT_NE(table->text.find(" 2000 "), std::string::npos) << table->text;
    hirvela.Shot("point-load-maxima");

    // The printout saved as RTF and as text, and read back; the editor is not asked for.
    ASSERT_NO_FATAL_FAILURE(UseMainWindow(hirvela, "Tulostiedosto"));
    for (const char* name : {"tuloste.rtf", "tuloste.txt"}) {
        ASSERT_TRUE(hirvela.Click(kMain, "button", "Tallenna tiedostoon..."));
        ASSERT_NO_FATAL_FAILURE(FileDialog(hirvela, (folder / name).string()));
        ASSERT_NO_FATAL_FAILURE(Answer(hirvela, "HUOMIO", "Ei"));
        const std::string written = ReadAll(folder / name);
        EXPECT_NE(written.find("RAKENNETIEDOT:"), std::string::npos) << name;
        EXPECT_NE(written.find("MITOITUS"), std::string::npos) << name;
        EXPECT_EQ(written.rfind("{\\rtf", 0) == 0, std::string(name).ends_with(".rtf")) << name;
    }
    hirvela.Shot("printout");
    EXPECT_TRUE(hirvela.Running());
}

}  // namespace
