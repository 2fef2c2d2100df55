// Files the energy program depends on, damaged, in real windows: weather data that cannot be read
// changes nothing when a new model or a zone's defaults would take it and is named; a structure
// library that cannot be read is named at start and again when the component dialog opens; Save As
// onto another project asks first and "Ei" keeps that project byte for byte; a template whose
// certificate names a building type the list does not have is refused at open, naming the key; one
// whose certificate address holds a byte the file's code page lacks is refused at open, naming the
// address line where the certificate dialog shows it.

#include "Journey.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace {

using namespace kalvoneri_journey;

std::string Bytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A template refused at open: opened from the command line, as `make run` opens it, it is refused
// at start with the message holding `part` and `also`; chosen again in the template chooser it is
// refused again, the chooser stays for another choice, and the refused template is not the open
// project.
void ExpectTemplateRefusedAtStartAndInChooser(Program& p, const std::string& part, const std::string& also, const std::string& shot) {
    Acknowledge(p, part, also, shot + "-at-start");
    ASSERT_TRUE(p.WaitWindow("Mallipohjat")) << p.Describe();
    ASSERT_TRUE(p.Click("Mallipohjat", "item", kHouse)) << p.Describe();
    ASSERT_TRUE(p.Click("Mallipohjat", "button", "Avaa"));
    Acknowledge(p, part, also, shot + "-in-chooser");
    p.Settle();
    if (p.FindWindow("Mallipohjat")) {
        Screen::Get().Key("Escape");
        ASSERT_TRUE(p.WaitWindowGone("Mallipohjat")) << p.Describe();
    }
    EXPECT_FALSE(p.FindWindow("omakotitalo.ene")) << p.Describe();
    ExpectMainWindowTakesInput(p);
}

TEST(DamagedFilesJourney, WeatherDataThatCannotBeReadChangesNothingAndIsNamed) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse);
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string results = ResultText(p);
    ASSERT_NE(Figures(results, "Vuosi"), "");

    // The weather file cut in half while the program runs.
    const std::string weather = p.Folder() + "/Saatiedot_13.dat";
    const std::string whole = Bytes(weather);
    std::ofstream(weather, std::ios::binary | std::ios::trunc) << whole.substr(0, whole.size() / 2);

    Command(p, "Tiedosto", "Aloita uusi");
    Acknowledge(p, "Uutta mallia ei aloitettu", "Saatiedot_13.dat", "weather-new-model");
    p.Settle();
    EXPECT_EQ(ModalTitle(p, 1000), "") << p.Describe();
    EXPECT_EQ(ResultText(p), results);
    ShowTree(p, true);
    EXPECT_TRUE(p.Find(kMain, "node", "Asuinkerros")) << "the open project was replaced\n" << p.Describe();

    Command(p, "Säätiedot", "Lataa vyöhykkeen III oletussäätiedot");
    Acknowledge(p, "Säätiedot ja mitoituslämpötila jäivät ennalleen", "Saatiedot_13.dat", "weather-zone");
    p.Settle();
    EXPECT_EQ(ModalTitle(p, 1000), "") << p.Describe();
    EXPECT_EQ(ResultText(p), results);
    ExpectMainWindowTakesInput(p);
}

TEST(DamagedFilesJourney, AStructureLibraryThatCannotBeReadIsToldWhenTheComponentDialogOpens) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = Program::Installed("Kalvoneri", "Kalvoneri", {"mallit/omakotitalo.ene"}, {}, [](const std::string& folder) {
        std::ofstream(folder + "/rakenteet.rak", std::ios::binary | std::ios::trunc) << std::string("\x7f" "ELF\0\1\2", 7);
    });
    const std::string library = "rakenteet.rak";
    // At start, before the template chooser.
    Acknowledge(p, "Tiedostoa ei voitu lukea", library, "library-at-start");
    ASSERT_TRUE(p.WaitWindow("Mallipohjat")) << p.Describe();
    ASSERT_TRUE(p.Click("Mallipohjat", "item", kHouse)) << p.Describe();
    ASSERT_TRUE(p.Click("Mallipohjat", "button", "Avaa"));
    ASSERT_TRUE(p.WaitWindowGone("Mallipohjat"));

    // "Muuta" on a component: the dialog that uses the library names it again.
    ShowTree(p, true);
    ASSERT_TRUE(p.Click(kMain, "node", "Ulkoseinä")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Muuta"));
    Acknowledge(p, "Tiedostoa ei voitu lukea", library, "library-in-dialog");
    ASSERT_TRUE(p.WaitWindow("Rakenneosan muuttaminen")) << p.Describe();
    EXPECT_TRUE(p.Find("Rakenneosan muuttaminen", "button", "Valitse kirjasto...")) << p.Describe();
    p.Shot("library-dialog", "Rakenneosan muuttaminen");
    ASSERT_TRUE(p.Click("Rakenneosan muuttaminen", "button", "Peruuta"));
    ASSERT_TRUE(p.WaitWindowGone("Rakenneosan muuttaminen")) << p.Describe();
    ExpectMainWindowTakesInput(p);
}

TEST(DamagedFilesJourney, SaveAsOntoAnotherProjectAsksAndEiKeepsIt) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    const std::string otherBytes = "[ ==== 1 ==== ]\n7\n[ ==== 2 ==== ]\n20\n";
    Program p = StartOn(kHouse, [&otherBytes](const std::string& folder) {
        std::ofstream(folder + "/toinen.ene", std::ios::binary) << otherBytes;
    });
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    const std::string other = p.Folder() + "/toinen.ene";

    Command(p, "Tiedosto", "Tallenna nimellä...");
    const std::string title = "Projektin tallentaminen";
    ASSERT_TRUE(p.WaitWindow(title)) << p.Describe();
    ASSERT_TRUE(p.Click(title, "edit", "~")) << p.Describe();
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type(other);
    Screen::Get().Key("Return");
    // The question names the project that would be replaced; "Ei" keeps it.
    ASSERT_TRUE(p.WaitFor("", "label", "~toinen.ene", 10000)) << p.Describe();
    p.Shot("save-as-question");
    ASSERT_TRUE(p.Click("", "button", "Ei") || p.Click("", "button", "No")) << p.Describe();
    p.Settle();
    if (p.FindWindow(title)) {
        Screen::Get().Key("Escape");
        ASSERT_TRUE(p.WaitWindowGone(title)) << p.Describe();
    }
    EXPECT_EQ(Bytes(other), otherBytes);
    EXPECT_FALSE(p.FindWindow("toinen.ene")) << "the caption names the other project\n" << p.Describe();
    ExpectMainWindowTakesInput(p);
}

TEST(DamagedFilesJourney, ATemplateOfBuildingType12IsRefusedNamingTheKey) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    // The house's building type set to 12 in its certificate data: the list has eleven.
    Program p = Program::Installed("Kalvoneri", "Kalvoneri", {"mallit/omakotitalo.ene"}, {}, [](const std::string& folder) {
        const std::string path = folder + "/mallit/omakotitalo.ene";
        std::string text = Bytes(path);
        const std::size_t at = text.find("\n201;1.00000\n");
        ASSERT_NE(at, std::string::npos);
        text.replace(at, 14, "\n201;12.00000\n");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    });
    ExpectTemplateRefusedAtStartAndInChooser(p, "rakennustyyppi on 12", "Osion 705 rivi 5", "building-type-12");
}

TEST(DamagedFilesJourney, ATemplateWithAByteOutsideTheCodePageInItsAddressIsRefusedNamingTheField) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    // The third line of the certificate's texts, the address's last line, with 0x81 (a part of
    // the UTF-8 letter "Á"), which Windows-1252 lacks.
    Program p = Program::Installed("Kalvoneri", "Kalvoneri", {"mallit/omakotitalo.ene"}, {}, [](const std::string& folder) {
        const std::string path = folder + "/mallit/omakotitalo.ene";
        std::string text = Bytes(path);
        const std::size_t section = text.find("[ ==== 704 ==== ]\n");
        ASSERT_NE(section, std::string::npos);
        std::size_t at = section;
        for (int line = 0; line < 3; ++line) at = text.find('\n', at) + 1;
        text.insert(at, "\x81");
        std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    });
    ExpectTemplateRefusedAtStartAndInChooser(p, "Osion 704 rivi 3 (Energiatodistus, ", "Osoite, rivi 3", "certificate-text");
}

}  // namespace
