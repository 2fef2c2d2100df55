// The energy certificate and what a project file carries, in real windows: a new project's
// certificate texts typed, saved, opened again and exported as typed, with the validity ten years
// on; the dialog's tabs whole, its class explained and its help button answering; a project file
// cut short naming what it lacks; the summary's own headings in the printout.

#include "Journey.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace kalvoneri_journey;

const char* const kCertificate = "Energiatodistus";

// The short date the program shows, "d.M.yyyy", of today and of the same day `years` on.
std::string ShortDate(int years) {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    int day = local.tm_mday;
    const int month = local.tm_mon + 1, year = local.tm_year + 1900 + years;
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    if (month == 2 && day == 29 && !leap) day = 28;
    return std::to_string(day) + "." + std::to_string(month) + "." + std::to_string(year);
}

// The lines of every section of a sectioned file, comments and all.
std::map<int, std::vector<std::string>> Sections(const std::string& path) {
    std::map<int, std::vector<std::string>> sections;
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string>* current = nullptr;
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        int number = 0;
        if (std::sscanf(line.c_str(), "[ ==== %d ==== ]", &number) == 1)
            current = &sections[number];
        else if (current != nullptr)
            current->push_back(line);
    }
    return sections;
}

// Line `line` (1-based) of a section, or "<none>".
std::string LineOf(const std::map<int, std::vector<std::string>>& sections, int section, int line) {
    const auto s = sections.find(section);
    if (s == sections.end() || line < 1 || line > static_cast<int>(s->second.size())) return "<none>";
    return s->second[static_cast<std::size_t>(line - 1)];
}

// The edit to the right of a label, on the label's line.
std::optional<realwindow::Item> EditBeside(Program& p, const std::string& window, const std::string& label) {
    const auto l = p.Find(window, "label", label);
    const auto w = p.FindWindow(window);
    if (!l || !w) return std::nullopt;
    const int y = l->rect.center().y();
    std::optional<realwindow::Item> nearest;
    for (const auto& item : w->items)
        if (item.kind == "edit" && item.rect.left() > l->rect.left() && item.rect.top() <= y &&
            item.rect.bottom() >= y && (!nearest || item.rect.left() < nearest->rect.left()))
            nearest = item;
    return nearest;
}

// Types into the edit beside a label, replacing what it held.
void TypeBeside(Program& p, const std::string& window, const std::string& label, const std::string& text) {
    const auto edit = EditBeside(p, window, label);
    ASSERT_TRUE(edit) << label << "\n" << p.Describe();
    Screen::Get().Click(edit->Centre());
    Screen::Get().Key("ctrl+a");
    Screen::Get().Type(text);
}

// Chooses an item of a drop-down list that shows `current`.
void Choose(Program& p, const std::string& window, const std::string& current, const std::string& item) {
    ASSERT_TRUE(p.Click(window, "combo", current)) << p.Describe();
    ASSERT_TRUE(p.WaitFor("", "item", item, 3000)) << p.Describe();
    ASSERT_TRUE(p.Click("", "item", item));
    ASSERT_TRUE(p.WaitFor(window, "combo", item, 3000)) << p.Describe();
}

// Opens the certificate dialog from the tool bar.
void OpenCertificate(Program& p) {
    ASSERT_TRUE(p.Click(kMain, "button", "RET")) << p.Describe();
    ASSERT_EQ(ModalTitle(p), kCertificate) << p.Describe();
}

TEST(CertificateJourney, TextsTypedSavedReopenedAndExportedAsTypedValidTenYearsOn) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = Program::Installed("Kalvoneri", "Kalvoneri");
    ASSERT_TRUE(p.WaitWindow("Mallipohjat")) << p.Output();
    ASSERT_TRUE(p.Click("Mallipohjat", "button", "Peruuta"));
    ASSERT_TRUE(p.WaitWindowGone("Mallipohjat"));

    // A new project: no field shows the file's empty marker; issued today, valid ten years on.
    const std::string today = ShortDate(0), validUntil = ShortDate(10);
    OpenCertificate(p);
    const auto dialog = p.FindWindow(kCertificate);
    ASSERT_TRUE(dialog);
    for (const auto& item : dialog->items)
        EXPECT_TRUE(item.kind != "edit" || item.text.empty() || item.text[0] != ' ')
            << "'" << item.text << "'";
    EXPECT_EQ(EditBeside(p, kCertificate, "Todistuksen antamispäivä:")->text, today);
    EXPECT_EQ(EditBeside(p, kCertificate, "Viimeinen voimassaolopäivä:")->text, validUntil);
    EXPECT_TRUE(p.Find(kCertificate, "label", "~luokka on vain suuntaa antava")) << p.Describe();
    p.Shot("certificate-new", kCertificate);

    TypeBeside(p, kCertificate, "Osoite:", "Testikatu 5");
    TypeBeside(p, kCertificate, "Rakennustunnus:", "R-123");
    p.Shot("certificate-typed", kCertificate);
    ASSERT_TRUE(p.Click(kCertificate, "button", "OK"));
    ASSERT_TRUE(p.WaitWindowGone(kCertificate)) << p.Describe();

    // Saved: the texts as typed, the marker kept for the empty ones.
    const std::string saved = p.Folder() + "/todistus.ene";
    Command(p, "Tiedosto", "Tallenna nimellä...");
    ChooseFile(p, "Projektin tallentaminen", saved);
    ASSERT_TRUE(p.WaitWindow("todistus.ene")) << p.Describe();
    auto file = Sections(saved);
    EXPECT_EQ(LineOf(file, 704, 1), "Testikatu 5");
    EXPECT_EQ(LineOf(file, 704, 2), " ");
    EXPECT_EQ(LineOf(file, 704, 5), "R-123");
    EXPECT_EQ(LineOf(file, 704, 13), validUntil);

    // A new project is named as such; the saved one opens with the texts as typed.
    Command(p, "Tiedosto", "Aloita uusi");
    ASSERT_TRUE(p.WaitWindow("Kalvoneri - Nimetön")) << p.Describe();
    ASSERT_TRUE(p.Click(kMain, "button", "Avaa"));
    ChooseFile(p, "Projektin avaaminen", saved);
    ASSERT_TRUE(p.WaitWindow("todistus.ene")) << p.Describe();
    OpenCertificate(p);
    EXPECT_EQ(EditBeside(p, kCertificate, "Osoite:")->text, "Testikatu 5");
    EXPECT_EQ(EditBeside(p, kCertificate, "Rakennustunnus:")->text, "R-123");
    EXPECT_EQ(EditBeside(p, kCertificate, "Valmistumisvuosi:")->text, "");

    // The export writes the exchange file and says that the certificate program is not here.
    ASSERT_TRUE(p.Click(kCertificate, "button", "Luo energiatodistus (pdf)"));
    Acknowledge(p, "ei ole asennettu", "tulokset.dat", "certificate-exported");
    const auto exchange = Sections(p.Folder() + "/energiatodistus/tulokset.dat");
    EXPECT_EQ(LineOf(exchange, 201, 4), "Testikatu 5");
    EXPECT_EQ(LineOf(exchange, 201, 5), " ");
    EXPECT_EQ(LineOf(exchange, 201, 8), "R-123");
    EXPECT_EQ(LineOf(exchange, 201, 13), today);
    EXPECT_EQ(LineOf(exchange, 201, 17), validUntil);

    // Ohje opens the user guide; where the desktop has no viewer for it, the message names it.
    ASSERT_TRUE(p.Click(kCertificate, "button", "Ohje"));
    ASSERT_TRUE(p.WaitStartedProgramsEnded()) << "the desktop's opener did not end\n" << p.Describe();
    if (p.FindWindow("Tiedoston avaus")) {
        EXPECT_TRUE(p.Find("Tiedoston avaus", "label", "~Kalvoneri.pdf")) << p.Describe();
        p.Shot("certificate-guide");
        ASSERT_TRUE(p.Click("Tiedoston avaus", "button", "OK"));
        ASSERT_TRUE(p.WaitWindowGone("Tiedoston avaus"));
    }

    // An office building with remarks and consumption: every tab whole inside the dialog.
    Choose(p, kCertificate, "Erilliset pientalot", "Toimistorakennukset");
    Choose(p, kCertificate, "uudelle rakennukselle", "olemassa olevalle: huomiot ja toimenpiteet");
    const auto office = p.FindWindow(kCertificate);
    ASSERT_TRUE(office);
    std::vector<std::string> tabs;
    for (const auto& item : office->items) {
        if (item.kind != "tab") continue;
        tabs.push_back(item.text);
        EXPECT_LE(item.rect.right(), office->frame.rect.right()) << item.text;
    }
    EXPECT_EQ(tabs, (std::vector<std::string>{"Päätiedot", "Laskennan lähtötiedot",
                                              "Huomiot ja toimenpide-ehdotukset", "Kulutustiedot"}));
    p.Shot("certificate-office", kCertificate);
    const std::pair<const char*, const char*> pages[] = {
        {"Laskennan lähtötiedot", "certificate-office-starting-data"},
        {"Huomiot ja toimenpide-ehdotukset", "certificate-office-remarks"},
        {"Kulutustiedot", "certificate-office-consumption"}};
    for (const auto& [tab, shot] : pages) {
        ASSERT_TRUE(p.SelectTab(kCertificate, tab)) << p.Describe();
        p.Shot(shot, kCertificate);
        // The remark pages' own tabs are whole too.
        const auto page = p.FindWindow(kCertificate);
        ASSERT_TRUE(page);
        for (const auto& item : page->items)
            EXPECT_TRUE(item.kind != "tab" || item.rect.right() <= page->frame.rect.right()) << item.text;
    }
    ASSERT_TRUE(p.Click(kCertificate, "button", "Peruuta"));
    ASSERT_TRUE(p.WaitWindowGone(kCertificate)) << p.Describe();
    ExpectMainWindowTakesInput(p);
}

// A building started from a template is a new project: its certificate is issued today.
TEST(CertificateJourney, ATemplateIsDatedAsANewProject) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse);
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    OpenCertificate(p);
    const auto issued = EditBeside(p, kCertificate, "Todistuksen antamispäivä:");
    const auto validUntil = EditBeside(p, kCertificate, "Viimeinen voimassaolopäivä:");
    ASSERT_TRUE(issued && validUntil) << p.Describe();
    EXPECT_EQ(issued->text, ShortDate(0));
    EXPECT_EQ(validUntil->text, ShortDate(10));
    p.Shot("certificate-template", kCertificate);
    Screen::Get().Key("Escape");
    ASSERT_TRUE(p.WaitWindowGone(kCertificate)) << p.Describe();
}

TEST(CertificateJourney, AProjectCutShortNamesWhatItLacks) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse, [](const std::string& folder) {
        std::ifstream in(folder + "/mallit/omakotitalo.ene", std::ios::binary);
        std::stringstream whole;
        whole << in.rdbuf();
        const std::string text = whole.str();
        std::ofstream(folder + "/vajaa.ene", std::ios::binary)
            << text.substr(0, text.find("[ ==== 302 ==== ]"));
    });
    // A template is named as a new project is until it is saved.
    ASSERT_TRUE(p.WaitWindow("Kalvoneri - Nimetön")) << p.Describe();
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    p.Shot("template-unnamed");

    ASSERT_TRUE(p.Click(kMain, "button", "Avaa"));
    ChooseFile(p, "Projektin avaaminen", p.Folder() + "/vajaa.ene");
    const auto message = p.WaitFor("", "label", "~päättyy kesken");
    ASSERT_TRUE(message) << p.Describe();
    for (const char* part : {"vajaa.ene", "säteilyryhmät", "rakenneosat", "energiatodistuksen perustiedot",
                             "lämpötilaryhmät ja jaksot", "uuden mallin arvoista", "samalle tiedostolle"})
        EXPECT_NE(message->text.find(part), std::string::npos) << part << "\n" << message->text;
    p.Shot("project-cut-short");
    ASSERT_TRUE(p.Click("", "button", "OK"));
    p.Settle();
    EXPECT_EQ(ModalTitle(p, 1000), "") << p.Describe();
    // The file is open under its name: the components it lost are not there.
    EXPECT_TRUE(p.FindWindow("vajaa.ene")) << p.Describe();
    ShowTree(p, true);
    EXPECT_TRUE(p.Find(kMain, "node", "Asuinkerros")) << p.Describe();
    EXPECT_FALSE(p.Find(kMain, "node", "Ulkoseinä")) << p.Describe();
    ExpectMainWindowTakesInput(p);
}

TEST(CertificateJourney, SummaryHeadsHotWaterAndRoomHeatingByTheirOwnNames) {
    ASSERT_TRUE(Screen::Get().Ready()) << Screen::Get().Error();
    Program p = StartOn(kHouse);
    ASSERT_TRUE(p.WaitFor(kMain, "node", "Asuinkerros")) << p.Describe();
    Choose(p, kMain, "Kokonaisenergiankulutus", "Yhteenveto");
    const std::string shown = ResultText(p);
    for (const char* heading :
         {"Käyttöveden lämmitys lämmitysjärjestelmästä", "Huonelämmitys lämmitysjärjestelmästä"})
        EXPECT_NE(shown.find(heading), std::string::npos) << heading << "\n" << shown;
    EXPECT_EQ(shown.find("Rakennuksen energiankulutuksen yhteenveto"), std::string::npos) << shown;
    p.Shot("summary");

    // The summaries print through the first report script, into its own file.
    const std::string pdf = p.Folder() + "/previewer/energiaselvitys.pdf";
    ASSERT_TRUE(p.Click(kMain, "button", "Tulosta"));
    // The print step ends when the report program has ended and the energy program has shown what
    // it had to say about it.
    ASSERT_TRUE(p.WaitStartedProgramsEnded()) << "the report program did not end\n" << p.Describe();
    const std::string printed = realwindow::PdfText(pdf);
    ASSERT_FALSE(printed.empty()) << "no printout at " << pdf << "\n" << p.Describe();
    for (const char* heading :
         {"Käyttöveden lämmitys lämmitysjärjestelmästä", "Huonelämmitys lämmitysjärjestelmästä"})
        EXPECT_NE(printed.find(heading), std::string::npos) << heading << "\n" << printed;
    EXPECT_EQ(printed.find("Rakennuksen energiankulutuksen yhteenveto"), std::string::npos) << printed;
    // The report program asks the desktop to show the PDF; where there is no viewer the energy
    // program tells what the report program said. That message is the results journey's to check,
    // the headings are this one's.
    if (p.FindWindow("Tulostus")) {
        p.Shot("summary-printed-status");
        ASSERT_TRUE(p.Click("Tulostus", "button", "OK"));
        ASSERT_TRUE(p.WaitWindowGone("Tulostus"));
    }
    ExpectMainWindowTakesInput(p);
}

}  // namespace
