// A floor joist from a new model to a saved project, only through the window's controls and the
// scripted dialogs: the design code, the member and its collecting width, two surface loads, the
// material, class and section, the check results, the section search, and the project read back.
//
// The same run writes the shipped example project when SUITE_HIRVELA_EXAMPLE names where to put it
// (the build's `hirvela_example` target does so): the example is what the program itself saves.
#include "hirvela/ui/Paaikkuna.h"

#include "hirvela/ui/Kuormatwnd.h"
#include "hirvela/ui/Mitoitussivu.h"
#include "hirvela/ui/Projektitiedotwnd.h"
#include "hirvela/ui/Rakennewnd.h"
#include "hirvela/ui/tests/HirvelaUiTestSupport.h"
#include "platform/core/cp1252.h"
#include "platform/services/TestServices.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QLabel>
#include <QPixmap>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

const fs::path kFolder = fs::path(SUITE_INSTALL_ROOT) / "Hirvela";
const std::string kProgram = (kFolder / "Hirvela").string();

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// The node whose text starts with `text`, after the node that starts with `after` when given.
platform::TreeNode* FindNode(const platform::TreeView& tree, const std::string& text, const std::string& after = "") {
    bool past = after.empty();
    for (int i = 0; i < tree.Count(); ++i) {
        const std::string t = tree.Item(i)->Text();
        if (!past) {
            past = t.rfind(after, 0) == 0;
            continue;
        }
        if (t.rfind(text, 0) == 0) return tree.Item(i);
    }
    return nullptr;
}

// A line of the check tree inside the branch of a combination ("KY1", "KY2") of a group.
const platform::TreeNode* CheckLine(const platform::TreeView& tree, const std::string& group,
                                    const std::string& combination, const std::string& text) {
    for (int i = 0; i < tree.Count(); ++i) {
        const platform::TreeNode* n = tree.Item(i);
        if (n->Text().find(text) == std::string::npos) continue;
        const platform::TreeNode* c = n->Parent();
        while (c != nullptr && c->Text().rfind(combination, 0) != 0) c = c->Parent();
        const platform::TreeNode* g = c != nullptr ? c->Parent() : nullptr;
        if (g != nullptr && g->Text().rfind(group, 0) == 0) return n;
    }
    return nullptr;
}

int IndexOf(const platform::ComboBox& box, const std::string& text) {
    for (int i = 0; i < box.Items().Count(); ++i)
        if (box.Items()[i] == text) return i;
    return -1;
}

// The total light now shown beside the total utilisation.
int ShownTotalLight(const TpaaikkunaFRM& f) {
    const QImage shown = static_cast<QLabel*>(f.TotalValoImage.Widget())->pixmap().toImage();
    for (int light : {kTotalNone, kTotalFail, kTotalPass})
        if (shown == f.TotalValoImageList.Pixmap(light).toImage()) return light;
    return -1;
}

std::vector<std::string> TreeTexts(const platform::TreeView& tree) {
    std::vector<std::string> out;
    for (int i = 0; i < tree.Count(); ++i) out.push_back(tree.Item(i)->Text());
    return out;
}

struct Joist {
    platform::TestServices services;
    fs::path dir;
    std::unique_ptr<TpaaikkunaFRM> form;

    Joist() {
        dir = fs::temp_directory_path() / ("hirvela-e2e-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        platform::App().SetExeName(kProgram);
        platform::App().SetParams({});
        form = std::make_unique<TpaaikkunaFRM>(nullptr);
        form->FormShow();
    }
    ~Joist() {
        form.reset();
        fs::remove_all(dir);
    }
    std::vector<std::string> Boxes() const { return huitest::Boxes(services.messages); }

    // A new surface load of a case over the whole member, downwards in kN/m2.
    void AddSurfaceLoad(const std::string& caseName, const char* name, const char* q) {
        TpaaikkunaFRM& f = *form;
        platform::TreeNode* group = FindNode(f.KuormaPuu, "PINTAKUORMAT", caseName);
        ASSERT_NE(group, nullptr) << caseName;
        f.KuormaPuu.SetSelected(group);
        services.modal.Script<TKuormatFRM>([&](TKuormatFRM& d) {
            EXPECT_EQ(d.PageControl1.ActivePageIndex(), 2);
            d.Edit21.SetText(name);
            d.ComboBox23.UserSelect(1);  // Y, the global vertical
            d.ComboBox25.SetText("0");
            d.ComboBox26.SetText("4000");
            d.ComboBox27.SetText(q);
            d.ComboBox28.SetText(q);
            d.OKbutton.Click();
        });
        f.LisaaNappi_kuorma.Click();
        platform::App().ProcessMessages();
    }

    // Enters the joist as a person would, up to the design page with 48*198 of C24 in class 1.
    void Enter() {
        TpaaikkunaFRM& f = *form;
        f.Uusimalli1.Click();
        services.messages.QueueAnswer(platform::AnswerOk);
        f.LaskentaNormiCB.UserSelect(2);
        ASSERT_EQ(Boxes().size(), 1u);
        ASSERT_EQ(Boxes()[0].rfind("Laskentanormin vaihto:: Kuormat nollataan", 0), 0u);
        ASSERT_EQ(f.LaskentaNormiCB.Text(), "Euronormi EC5 (ENV 1995-1-1)");
        services.messages.shown.clear();

        f.PageControl1.UserSelectPage(&f.RakenneTAB);
        f.GeometriaPuu.SetSelected(FindNode(f.GeometriaPuu, "Palkki"));
        services.modal.Script<TRakenneFRM>([](TRakenneFRM& d) {
            d.ComboBox2.SetText("4000");
            d.ComboBox5.SetText("600");
            d.OKbutton.Click();
        });
        services.messages.QueueAnswer(platform::AnswerYes);  // the end support moves with the end
        f.MuutaNappi_rakenne.Click();
        platform::App().ProcessMessages();
        ASSERT_EQ(Boxes(), (std::vector<std::string>{"HUOMIO: Haluatko että loppupään tukea siirretään myös ?"}));
        services.messages.shown.clear();

        services.modal.Script<TProjektiTiedotFRM>([](TProjektiTiedotFRM& d) {
            d.Edit3.SetText("Välipohjan palkki");
            d.Memo1.SetText(
                "Esimerkkiprojekti: kuormat ovat havainnollistavia, eivät minkään kohteen tai normin arvoja.");
            d.OKbutton.Click();
        });
        f.ProjektiInfoBTN.Click();
        platform::App().ProcessMessages();

        f.PageControl1.UserSelectPage(&f.KuormitusTAB);
        ASSERT_EQ(f.PageControl1.ActivePage(), &f.KuormitusTAB) << Boxes().front();
        AddSurfaceLoad("Omapaino", "Omapaino", "-0,5");
        AddSurfaceLoad("Hyötykuorma", "Hyötykuorma", "-2,0");
        ASSERT_TRUE(services.messages.shown.empty()) << Boxes().front();

        f.PageControl1.UserSelectPage(&f.MitoitusTAB);
        ASSERT_EQ(f.PageControl1.ActivePage(), &f.MitoitusTAB) << Boxes().front();
        f.MateriaaliCB_mitoitus.UserSelect(IndexOf(f.MateriaaliCB_mitoitus, "C24"));
        f.KosteusL_mitoitus.UserSelect(IndexOf(f.KosteusL_mitoitus, "Käyttöluokka 1"));
        f.PLlistaCB_mitoitus.UserSelect(IndexOf(f.PLlistaCB_mitoitus, "48*198"));
        if (f.KiepahdusCheck.Checked()) f.KiepahdusCheck.UserClick();  // the floor holds the joist
        f.KaikkiAukiBTN.Click();  // every branch of the check tree open
        ASSERT_TRUE(services.messages.shown.empty()) << Boxes().front();
    }
};

TEST(MainWindowEndToEnd, FloorJoistFromNewModelToSavedProject) {
    Joist j;
    ASSERT_NO_FATAL_FAILURE(j.Enter());
    TpaaikkunaFRM& f = *j.form;
    const HIRVELA_data& d = *f.Data;
    EXPECT_EQ(d.structure.length, 4000.0);
    EXPECT_EQ(d.structure.loadWidth, 600.0);
    EXPECT_EQ(d.loads.count, 2);
    EXPECT_EQ(d.settings.lateralBucklingChecks, 0);
    EXPECT_EQ(d.expandAll, 1);
    EXPECT_EQ(f.MateriaaliCB_mitoitus.Text(), "C24");
    EXPECT_EQ(f.PLlistaCB_mitoitus.Text(), "48*198");

    // 1.2 x 0.3 + 1.5 x 1.2 = 2.16 kN/m, Md 4.32 kNm on W 313 632 mm3 against 0.8 x 24 / 1.3.
    const platform::TreeView& tree = f.MitoitusTulokset;
    const platform::TreeNode* bending = CheckLine(tree, "JÄNNITYSTARKASTELUT", "KY1", "Taivutus = ");
    ASSERT_NE(bending, nullptr) << ::testing::PrintToString(TreeTexts(tree));
    EXPECT_EQ(bending->Text(), "Taivutus = 13.77 MPa (93 %)");
    EXPECT_EQ(bending->ImageIndex(), kLightPass);
    // (1 + 0.6) x 1.5 N/mm x 5 L^4 / (384 x 11000 x I) = 23.42 mm against L/200 = 20 mm.
    const platform::TreeNode* sag = CheckLine(tree, "SIIRTYMÄTARKASTELUT", "KY2", "Uynet,fin = ");
    ASSERT_NE(sag, nullptr) << ::testing::PrintToString(TreeTexts(tree));
    EXPECT_NE(sag->Text().find("Uynet,fin = 23.42 mm (117 %)"), std::string::npos) << sag->Text();
    EXPECT_EQ(sag->ImageIndex(), kLightFail);
    EXPECT_EQ(f.TotalKALabel.Caption(), "Kokonaiskäyttöaste = 117.1 %");
    EXPECT_EQ(ShownTotalLight(f), kTotalFail);

    // The search goes on from 48*198 to the first section that passes.
    f.EtsiBTN_mitoitus.Click();
    EXPECT_TRUE(j.services.messages.shown.empty()) << j.Boxes().front();
    EXPECT_EQ(f.PLlistaCB_mitoitus.Text(), "48*223");
    bending = CheckLine(tree, "JÄNNITYSTARKASTELUT", "KY1", "Taivutus = ");
    ASSERT_NE(bending, nullptr);
    EXPECT_EQ(bending->Text(), "Taivutus = 10.86 MPa (74 %)");  // 73.5 %
    sag = CheckLine(tree, "SIIRTYMÄTARKASTELUT", "KY2", "Uynet,fin = ");
    ASSERT_NE(sag, nullptr);
    EXPECT_NE(sag->Text().find("Uynet,fin = 16.40 mm (82 %)"), std::string::npos) << sag->Text();
    EXPECT_EQ(f.TotalKALabel.Caption(), "Kokonaiskäyttöaste = 82.0 %");
    EXPECT_EQ(ShownTotalLight(f), kTotalPass);
    const std::vector<std::string> designed = TreeTexts(tree);

    // Saved, forgotten by a new model, opened again: the same design page.
    const std::string file = (j.dir / "palkki.puu").string();
    j.services.files.QueueSave(file);
    f.Tallenna1.Click();
    ASSERT_TRUE(fs::exists(file));
    f.Uusimalli1.Click();
    EXPECT_EQ(f.Data->loads.count, 0);
    j.services.files.QueueOpen(file);
    f.Avaa1.Click();
    EXPECT_EQ(f.LaskentaNormiCB.Text(), "Euronormi EC5 (ENV 1995-1-1)");
    f.PageControl1.UserSelectPage(&f.MitoitusTAB);
    EXPECT_TRUE(j.services.messages.shown.empty()) << j.Boxes().front();
    EXPECT_EQ(f.PLlistaCB_mitoitus.Text(), "48*223");
    EXPECT_EQ(f.MateriaaliCB_mitoitus.Text(), "C24");
    EXPECT_EQ(f.KosteusL_mitoitus.Text(), "Käyttöluokka 1");
    EXPECT_FALSE(f.KiepahdusCheck.Checked());
    EXPECT_EQ(TreeTexts(tree), designed);
    EXPECT_EQ(f.TotalKALabel.Caption(), "Kokonaiskäyttöaste = 82.0 %");
    EXPECT_EQ(ShownTotalLight(f), kTotalPass);

    // Asked for: the run also writes the shipped example. The library is chosen by its name in the
    // program's folder, so that the example finds the library of whichever installation opens it
    // from there (the program starts in its own folder); elsewhere it keeps its own section.
    const char* example = std::getenv("SUITE_HIRVELA_EXAMPLE");
    if (example == nullptr || example[0] == '\0') return;
    const fs::path here = fs::current_path();
    fs::current_path(kFolder);
    j.services.files.QueueOpen("Sahattu_puutavara.pl1");
    f.PLkirjastoBTN_mitoitus.Click();
    f.PLlistaCB_mitoitus.UserSelect(IndexOf(f.PLlistaCB_mitoitus, "48*223"));
    const std::string written = (j.dir / "Valipohjan_palkki.puu").string();
    j.services.files.QueueSave(written);
    f.Tallennanimell1.Click();
    fs::current_path(here);
    ASSERT_TRUE(j.services.messages.shown.empty()) << j.Boxes().front();
    // The repository keeps its texts in UTF-8; the build turns them into Windows-1252 again.
    std::ofstream(example, std::ios::binary) << platform::Cp1252ToUtf8(ReadAll(written));
    std::cout << "Example project written: " << example << "\n";
}

// The shipped example opens on the joist as the search left it.
TEST(MainWindowEndToEnd, ShippedExampleOpensOnThePassingJoist) {
    const fs::path example = kFolder / "esimerkit" / "Valipohjan_palkki.puu";
    ASSERT_TRUE(fs::exists(example)) << example;
    platform::TestServices services;
    platform::App().SetExeName(kProgram);
    platform::App().SetParams({example.string()});
    TpaaikkunaFRM f(nullptr);
    f.FormShow();
    platform::App().SetParams({});
    EXPECT_TRUE(services.messages.shown.empty()) << huitest::Boxes(services.messages).front();
    EXPECT_NE(f.Caption().find("Valipohjan_palkki.puu"), std::string::npos);
    EXPECT_NE(f.Data->projectTexts[3].find("havainnollistavia"), std::string::npos);
    f.PageControl1.UserSelectPage(&f.MitoitusTAB);
    EXPECT_TRUE(services.messages.shown.empty()) << huitest::Boxes(services.messages).front();
    EXPECT_EQ(f.PLlistaCB_mitoitus.Text(), "48*223");
    EXPECT_EQ(f.TotalKALabel.Caption(), "Kokonaiskäyttöaste = 82.0 %");
}

}  // namespace
