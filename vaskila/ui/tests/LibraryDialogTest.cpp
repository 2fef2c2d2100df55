// The layer dialog in material-library mode: editing and saving the library, opening libraries
// (sound and damaged), the maintainer mode with its moves and text files, the display units of
// the layer grid and the material documents.
#include "vaskila/ui/Raksivu.h"
#include "vaskila/ui/TLisaaKerrosDLG.h"

#include "platform/core/SafeFile.h"
#include "platform/core/tests/TestFiles.h"
#include "vaskila/ui/tests/StructureTestSupport.h"

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace {

using vuitest::Id;

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class LibraryDialog : public vuitest::StructureFixture {
protected:
    LibraryDialog() {
        AddTo(*data.library, "Betoni", 200.0, 1.7, 5.142857e-6, 110.0, 2400.0, 9, 1, "lahteet.pdf", "CTE-luettelo");
        AddTo(*data.library, "Mineraalivilla", 100.0, 0.037, 7.2e-4, 61.2345, 30.0, 3);
        AddTo(*data.library, "Kipsilevy", 13.0, 0.25, 6.3e-5, 12.5, 800.0, 5);
        libraryPath = PathOf("materials.mab");
        EXPECT_EQ(data.library->WriteLibrary(libraryPath.c_str()), 0);
    }
    void Maintainer() { std::ofstream(PathOf("helpedit.key")) << ""; }
    // Runs the dialog in library mode with a script.
    void Run(const std::function<void(TLisaaKerrosDLG&)>& script) {
        services.modal.Script<TLisaaKerrosDLG>(script);
        EditMaterialLibrary(&window, data);
    }
    static void ExpectSameMaterials(const TKerrosVektori& a, const TKerrosVektori& b) {
        ASSERT_EQ(a.count, b.count);
        for (int i = 0; i < a.count; ++i) {
            EXPECT_STREQ(a.GetText(i, 0), b.GetText(i, 0)) << i;
            for (int c = 0; c < 5; ++c) {
                const double x = a.GetDouble(i, c), y = b.GetDouble(i, c);
                EXPECT_LE(std::abs(x - y), 1e-9 * std::max(std::abs(x), 1e-300)) << i << ", " << c;
            }
            EXPECT_EQ(a.GetInt(i, TKerrosVektori::kStyle), b.GetInt(i, TKerrosVektori::kStyle)) << i;
        }
    }
    std::string libraryPath;
};

TEST_F(LibraryDialog, AddChangeDeleteAreWrittenByReturn) {
    Run([](TLisaaKerrosDLG& d) {
        EXPECT_EQ(d.Mode(), 3);
        EXPECT_EQ(d.Caption(), Id(1101, 3));
        EXPECT_EQ(d.LisaaOrMuuta.Caption(), Id(1102, 2));
        EXPECT_EQ(d.KerrosDLGOK.Caption(), Id(1101, 19));
        EXPECT_FALSE(d.CheckBox2.Visible());
        EXPECT_FALSE(d.TtoB.Visible());
        EXPECT_EQ(d.kerrostiedGRID.RowCount(), 7);
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 1), "Betoni");
        // Add after the chosen material.
        d.ComboBox1.UserSelect(1);
        d.kerrostiedGRID.UserEditCell(2, 1, "Puukuitulevy");
        d.kerrostiedGRID.UserEditCell(2, 5, "77.77");
        d.LisaaOrMuuta.Click();
        EXPECT_EQ(d.ComboBox1.ItemIndex(), 2);
        EXPECT_EQ(d.ComboBox1.Items().Count(), 4);
        // Change, then delete the last.
        d.ComboBox1.UserSelect(0);
        d.kerrostiedGRID.UserEditCell(2, 5, "120");
        d.MuutaForLibrary.Click();
        d.ComboBox1.UserSelect(3);
        d.PoistaForLibrary.Click();
        EXPECT_EQ(d.ComboBox1.ItemIndex(), 2);
        EXPECT_EQ(d.LibraryChanged(), 1);
        d.KerrosDLGOK.Click();
        EXPECT_EQ(d.LibraryChanged(), 0);
    });
    ASSERT_EQ(data.library->count, 3);
    EXPECT_STREQ(data.library->GetText(2, 0), "Puukuitulevy");
    EXPECT_EQ(data.library->LayerPrice(0), 120.0);
    TKerrosVektori back(15, 5);
    ASSERT_EQ(back.ReadLibrary(libraryPath), 0);
    ExpectSameMaterials(back, *data.library);
}

// After "Poista" the list and the layer page show the same material, never the deleted one: the
// one before it, the one that followed the first, nothing once the library is empty.
TEST_F(LibraryDialog, DeletingShowsTheMaterialTheListChooses) {
    const struct {
        std::vector<int> deleted;  // the items chosen and deleted in turn
        int chosen;
        const char* shown;
        int left;
    } cases[] = {
        {{1}, 0, "Betoni", 2},
        {{2}, 1, "Mineraalivilla", 2},
        {{0}, 0, "Mineraalivilla", 2},
        {{0, 0, 0}, -1, "", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        Run([this, &c](TLisaaKerrosDLG& d) {
            for (int item : c.deleted) {
                d.ComboBox1.UserSelect(item);
                d.PoistaForLibrary.Click();
            }
            EXPECT_EQ(d.ComboBox1.Items().Count(), c.left);
            EXPECT_EQ(d.ComboBox1.ItemIndex(), c.chosen);
            EXPECT_EQ(d.ComboBox1.Text(), c.shown);
            EXPECT_EQ(d.kerrostiedGRID.Cells(2, 1), c.shown);
            services.messages.QueueAnswer(platform::AnswerYes);  // closed without keeping the edits
            d.Close();
        });
        services.messages.shown.clear();
        ASSERT_EQ(data.library->ReadLibrary(libraryPath), 0);
    }
}

TEST_F(LibraryDialog, ChangeOutsideMaintainerModeKeepsDocumentAndHelpText) {
    Run([](TLisaaKerrosDLG& d) {
        d.ComboBox1.UserSelect(0);
        d.kerrostiedGRID.UserEditCell(2, 5, "99");
        d.MuutaForLibrary.Click();
        d.KerrosDLGOK.Click();
    });
    EXPECT_STREQ(data.library->GetText(0, TKerrosVektori::kInfoFile), "lahteet.pdf");
    EXPECT_STREQ(data.library->GetText(0, TKerrosVektori::kHelpText), "CTE-luettelo");
    // The price the library file's markka gives back as itself.
    const double kept = TKerrosVektori::KeptLibraryPrice(99.0, TKerrosVektori::kMarkkaPerEuro);
    EXPECT_EQ(data.library->LayerPrice(0), kept);
    EXPECT_EQ(kept * TKerrosVektori::kMarkkaPerEuro / TKerrosVektori::kMarkkaPerEuro, kept);
}

TEST_F(LibraryDialog, UnitChangesConvertOrShowUnknown) {
    Run([](TLisaaKerrosDLG& d) {
        d.ComboBox1.UserSelect(1);  // 100 mm, 7.2e-4 g/(m h Pa)
        // Units 1 and 2 do not depend on the thickness: a "?" there does not matter.
        d.kerrostiedGRID.UserEditCell(2, 2, "?");
        d.kgmsPalp1.Click();
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 4), "2.000000E-10");
        EXPECT_EQ(d.kerrostiedGRID.Cells(0, 4), Id(1105, 3));
        d.gmNhlp1.Click();
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 4), "7.200000E-04");
        // The PAM number needs it.
        d.PAMlukuvastus1.Click();
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 4), "?");
        EXPECT_EQ(d.VapourUnit(), 3);
        EXPECT_TRUE(d.PAMlukuvastus1.Checked());
        EXPECT_FALSE(d.gmNhlp1.Checked());
        // Below 1e-5 W/(m K) the value is not read; the unit switches all the same.
        d.kerrostiedGRID.UserEditCell(2, 3, "0.000001");
        d.m2KWvastus1.Click();
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 3), "?");
        EXPECT_EQ(d.ThermalUnit(), 2);
        EXPECT_EQ(d.kerrostiedGRID.Cells(1, 3), Id(1105, 2));
    });
    // The units chosen stay with the library when there is no structure.
    EXPECT_EQ(data.library->conductivityUnit, 2);
    EXPECT_EQ(data.library->permeabilityUnit, 3);
}

TEST_F(LibraryDialog, UnitRoundTripKeepsStoredValue) {
    // The change is not written: closing asks first, and "Kyllä" closes.
    services.messages.QueueAnswer(platform::AnswerYes);
    Run([](TLisaaKerrosDLG& d) {
        d.ComboBox1.UserSelect(1);
        d.Sdvastus1.Click();  // Sd = 0.1 m
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 4), "1.000000E-01");
        d.PAMlukuvastus1.Click();  // between two thickness units
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 4), "1.044277E+00");
        d.m2KWvastus1.Click();
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 3), "2.702703");
        d.MuutaForLibrary.Click();
    });
    EXPECT_EQ(data.library->LayerConductivity(1), 0.037);
    EXPECT_EQ(data.library->LayerPermeability(1), 7.2e-4);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text.find("Materiaalikirjaston muutoksia ei ole tallennettu."), 0u);
}

// Closing over library edits that are not written asks first; "Ei" keeps the dialog and the edits,
// so that "Paluu" can still write them.
TEST_F(LibraryDialog, ClosingOverUnwrittenEditsAsksAndNoKeepsThem) {
    services.messages.QueueAnswer(platform::AnswerNo);
    Run([](TLisaaKerrosDLG& d) {
        d.ComboBox1.UserSelect(0);
        d.PoistaForLibrary.Click();
        d.Close();  // as Escape, "Peruuta" or the close box
        EXPECT_EQ(d.ModalResult(), platform::mrNone);
        d.KerrosDLGOK.Click();
    });
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].buttons, platform::MessageButtons::YesNo);
    TKerrosVektori back(15, 5);
    ASSERT_EQ(back.ReadLibrary(libraryPath), 0);
    EXPECT_EQ(back.count, 2);
}

// The two modes' libraries share their file name: a long path keeps the folder that tells them apart.
TEST_F(LibraryDialog, LongLibraryPathShowsItsFolderAndFileOnTheButton) {
    for (const std::string mode : {"lamda_n", "lamda_declared"}) {
        const std::string folder = PathOf(std::string(40, 'k') + "/" + mode);
        std::filesystem::create_directories(folder);
        const std::string path = folder + "/materials.mab";
        ASSERT_EQ(data.library->WriteLibrary(path.c_str()), 0);
        Run([&](TLisaaKerrosDLG& d) {
            EXPECT_EQ(d.VaihdaKirjasto.Caption(), "... / " + mode + " / materials.mab");
            EXPECT_EQ(d.VaihdaKirjasto.Hint(), path);
        });
    }
    const std::string shortName = "/a/materials.mab";
    data.library->fileName = shortName;
    Run([&](TLisaaKerrosDLG& d) { EXPECT_EQ(d.VaihdaKirjasto.Caption(), shortName); });
}

TEST_F(LibraryDialog, MaintainerEditsDocumentsAndOrder) {
    Maintainer();
    Run([](TLisaaKerrosDLG& d) {
        EXPECT_TRUE(d.Maintainer());
        EXPECT_TRUE(d.TtoB.Visible());
        EXPECT_TRUE(d.Siirra_alas.Visible());
        ASSERT_EQ(d.kerrostiedGRID.RowCount(), 9);
        EXPECT_EQ(d.kerrostiedGRID.Cells(0, 7), Id(1102, 17));
        EXPECT_EQ(d.kerrostiedGRID.Cells(0, 8), Id(1102, 18));
        EXPECT_EQ(d.kerrostiedGRID.Cells(2, 7), "lahteet.pdf");
        d.ComboBox1.UserSelect(0);
        d.Siirra_alas.Click();
        EXPECT_EQ(d.ComboBox1.ItemIndex(), 1);
        EXPECT_EQ(d.ComboBox1.Items()[1], "Betoni");
        d.siirra_ylos.Click();  // back to first
        d.siirra_ylos.Click();  // nothing above the first
        EXPECT_EQ(d.ComboBox1.ItemIndex(), 0);
        d.ComboBox1.UserSelect(2);
        d.Siirra_alas.Click();  // nothing below the last
        EXPECT_EQ(d.ComboBox1.Items()[2], "Kipsilevy");
        d.kerrostiedGRID.UserEditCell(2, 7, "kipsi.pdf");
        d.kerrostiedGRID.UserEditCell(2, 8, "Valmistajan tiedot");
        d.MuutaForLibrary.Click();
        d.kerrostiedGRID.UserEditCell(2, 8, "Rivi;toinen");  // the library file keeps ';'
        d.MuutaForLibrary.Click();
        d.KerrosDLGOK.Click();
    });
    EXPECT_STREQ(data.library->GetText(2, TKerrosVektori::kInfoFile), "kipsi.pdf");
    EXPECT_STREQ(data.library->GetText(2, TKerrosVektori::kHelpText), "Rivi;toinen");
    EXPECT_TRUE(services.messages.shown.empty());
    // The ';'-separated text file cannot carry it: its export writes nothing and names the material.
    const std::string text = PathOf("kirjasto.txt");
    services.files.QueueSave(text);
    Run([](TLisaaKerrosDLG& d) { d.BtoT.Click(); });
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find("Materiaali 3 \"Kipsilevy\": ohjeteksti \"Rivi;toinen\" sisältää puolipisteen"),
              std::string::npos)
        << services.messages.shown[0].text;
    EXPECT_FALSE(std::filesystem::exists(text));
    TKerrosVektori back(15, 5);
    ASSERT_EQ(back.ReadLibrary(libraryPath), 0);
    ExpectSameMaterials(back, *data.library);
}

TEST_F(LibraryDialog, ImportAsksForLibraryNameAndLeavesTextFile) {
    Maintainer();
    const std::string text = PathOf("lahde.txt");
    ASSERT_EQ(data.library->ExportLibraryText(text), 0);
    const std::string before = ReadBytes(text);
    // Cancelling the name writes nothing and keeps the import marked unsaved.
    services.files.QueueOpen(text);
    services.files.QueueCancel();
    Run([](TLisaaKerrosDLG& d) {
        d.TtoB.Click();
        EXPECT_EQ(d.LibraryChanged(), 1);
        EXPECT_EQ(d.ComboBox1.ItemIndex(), 0);
        d.KerrosDLGOK.Click();
        EXPECT_EQ(d.LibraryChanged(), 1);
    });
    EXPECT_EQ(ReadBytes(text), before);
    EXPECT_EQ(services.files.requests.back().filter, Id(2003, 1));

    // The import of the first opening is still unsaved: the next import writes it first.
    const std::string target = PathOf("uusi.mab");
    services.files.QueueOpen(text);
    services.files.QueueSave(PathOf("ensin.mab"));
    services.files.QueueSave(target);
    Run([](TLisaaKerrosDLG& d) {
        d.TtoB.Click();
        d.KerrosDLGOK.Click();
    });
    EXPECT_EQ(ReadBytes(text), before);
    EXPECT_TRUE(std::filesystem::exists(PathOf("ensin.mab")));
    EXPECT_EQ(data.library->fileName, target);
    TKerrosVektori back(15, 5);
    ASSERT_EQ(back.ReadLibrary(target), 0);
    ExpectSameMaterials(back, *data.library);
}

TEST_F(LibraryDialog, FailedWriteIsReportedAndChangesStayInMemory) {
    data.library->fileName = PathOf("ei/ole/materials.mab");
    Run([](TLisaaKerrosDLG& d) {
        d.ComboBox1.UserSelect(0);
        d.PoistaForLibrary.Click();
        d.KerrosDLGOK.Click();
        EXPECT_EQ(d.LibraryChanged(), 1);
    });
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text,
              "Tiedostoa ei voitu kirjoittaa:\n" + PathOf("ei/ole/materials.mab") +
                  "\n\nKansiota ei ole: " + PathOf("ei/ole") + "\nMitään ei kirjoitettu.\n\nVirhekoodi -1");
    EXPECT_EQ(services.messages.shown[0].caption, Id(2001, 5));
    EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::Error);
    EXPECT_EQ(data.library->count, 2);

    // The edits stay marked unsaved: Escape on the next opening asks, and "Ei" keeps the dialog.
    services.messages.shown.clear();
    services.messages.QueueAnswer(platform::AnswerNo);
    services.messages.QueueAnswer(platform::AnswerYes);
    Run([](TLisaaKerrosDLG& d) {
        EXPECT_EQ(d.LibraryChanged(), 1);
        d.Close();
        EXPECT_EQ(d.ModalResult(), platform::mrNone);
        d.Close();
    });
    ASSERT_EQ(services.messages.shown.size(), 2u);
    EXPECT_EQ(services.messages.shown[0].text.find("Materiaalikirjaston muutoksia ei ole tallennettu."), 0u);
    EXPECT_EQ(services.messages.shown[0].caption, Id(2003, 2));
    EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::Question);
    EXPECT_EQ(data.library->count, 2);

    // Another library chosen in the layer dialog asks first too; "Ei" keeps the edited one.
    services.messages.shown.clear();
    services.messages.QueueAnswer(platform::AnswerNo);
    services.files.QueueOpen(libraryPath);
    services.modal.Script<TLisaaKerrosDLG>([](TLisaaKerrosDLG& d) {
        d.VaihdaKirjasto.Click();
        d.Close();
    });
    AddKerros(&window, grid, data);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].buttons, platform::MessageButtons::YesNo);
    EXPECT_EQ(data.library->count, 2);
    EXPECT_EQ(data.libraryChanged, 1);
}

TEST_F(LibraryDialog, FullLibraryTakesNoNewMaterial) {
    while (data.library->count < TKerrosVektori::kMaxMaterials) AddTo(*data.library, "M", 1.0, 1.0, 1.0);
    Run([](TLisaaKerrosDLG& d) {
        d.ComboBox1.UserSelect(0);
        d.LisaaOrMuuta.Click();
        EXPECT_EQ(d.LibraryChanged(), 0);
    });
    EXPECT_EQ(data.library->count, TKerrosVektori::kMaxMaterials);
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_EQ(services.messages.shown[0].text,
              "Materiaalikirjastossa on jo 32767 materiaalia: uutta materiaalia ei lisätty.\nKirjastotiedostoon "
              "mahtuu enintään 32767 materiaalia.");
}

TEST_F(LibraryDialog, OpeningLibrariesSoundAndDamaged) {
    const std::string good = ReadBytes(libraryPath);
    TKerrosVektori big(15, 5);
    for (int i = 0; i < 1000; ++i) AddTo(big, "Materiaali " + std::to_string(i), 10.0 + i, 0.04, 1e-4, 1.0, 2.0);
    AddTo(big, std::string(255, 'n'), 10.0, 0.04, 1e-4);
    ASSERT_EQ(big.WriteLibrary(PathOf("iso.mab").c_str()), 0);
    std::string wrongMagic = good;
    wrongMagic[0] = static_cast<char>(wrongMagic[0] + 1);
    std::ofstream(PathOf("magic.mab"), std::ios::binary) << wrongMagic;
    std::ofstream(PathOf("katkaistu.mab"), std::ios::binary) << good.substr(0, good.size() / 2);
    struct Case {
        const char* name;
        int code;  // 0 opened
        int count;
    };
    for (const Case& c : {Case{"magic.mab", -2, 3}, Case{"katkaistu.mab", -2, 3}, Case{"puuttuu.mab", -1, 3},
                          Case{"iso.mab", 0, 1001}}) {
        SCOPED_TRACE(c.name);
        services.messages.shown.clear();
        services.files.QueueOpen(PathOf(c.name));
        Run([&](TLisaaKerrosDLG& d) {
            d.VaihdaKirjasto.Click();
            EXPECT_EQ(d.ComboBox1.Items().Count(), c.count);
            EXPECT_EQ(d.ComboBox1.ItemIndex(), 0);
        });
        EXPECT_EQ(data.library->count, c.count);
        if (c.code == 0) {
            EXPECT_TRUE(services.messages.shown.empty());
            EXPECT_EQ(data.library->GetText(1000, 0), std::string(255, 'n'));
        } else {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            const std::string& text = services.messages.shown[0].text;
            EXPECT_EQ(text.find("Tiedostoa ei voitu lukea:\n" + PathOf(c.name)), 0u) << text;
            EXPECT_NE(text.find(c.code == -1 ? "Tiedostoa ei ole." : "ei ole materiaalikirjasto"), std::string::npos)
                << text;
            EXPECT_NE(
                text.find("Käytössä oleva kirjasto on ennallaan.\n\nVirhekoodi " + std::to_string(c.code)),
                std::string::npos)
                << text;
            EXPECT_STREQ(data.library->GetText(0, 0), "Betoni");
        }
    }
    // The open dialog starts in the library's folder with the library pattern.
    EXPECT_EQ(services.files.requests.back().fileName, "*.mab");
    EXPECT_EQ(services.files.requests.back().initialDir, Dir().string());
}

// A library chosen in the dialog, and one imported from its text file, with a value the dialog would
// not take as typed: kept, and told in one notice naming the file, the value's place and line.
TEST_F(LibraryDialog, AValueBeyondTheDialogIsToldAtOpenAndAtTextImport) {
    Maintainer();
    TKerrosVektori thick(15, 5);
    AddTo(thick, "Kipsilevy", 13.0, 0.25, 6.3e-5);
    AddTo(thick, "Paksu levy", 20000.0, 0.25, 6.3e-5);
    ASSERT_EQ(thick.WriteLibrary(PathOf("paksu.mab").c_str()), 0);
    std::ofstream(PathOf("paksu.txt"), std::ios::binary) << "Kipsi;;;13.000;0.25;6.3e-05;0.000;800.000;5\n"
                                                            "Paksu;;;20000.000;0.25;6.3e-05;0.000;800.000;5\n";
    struct Way {
        const char* file;
        void (*click)(TLisaaKerrosDLG&);
        const char* line;
    };
    for (const Way& way : {Way{"paksu.mab", [](TLisaaKerrosDLG& d) { d.VaihdaKirjasto.Click(); },
                               "- 101/6, rivi 2: paksuus 20000 mm; ikkunat ottavat 0.001 ... 10000 mm"},
                           Way{"paksu.txt", [](TLisaaKerrosDLG& d) { d.TtoB.Click(); },
                               "- kenttä 4, rivi 2: paksuus 20000 mm; ikkunat ottavat 0.001 ... 10000 mm"}}) {
        SCOPED_TRACE(way.file);
        services.messages.shown.clear();
        services.files.QueueOpen(PathOf(way.file));
        // An imported library is written at OK, into a library file of its own.
        if (std::string(way.file).ends_with(".txt")) services.files.QueueSave(PathOf("tuotu.mab"));
        Run([&](TLisaaKerrosDLG& d) {
            way.click(d);
            d.KerrosDLGOK.Click();
        });
        EXPECT_EQ(data.library->GetDouble(1, TKerrosVektori::kThickness), 20000.0);
        ASSERT_EQ(services.messages.shown.size(), 1u);
        const platform::ShownMessage& notice = services.messages.shown[0];
        EXPECT_NE(notice.text.find("Tiedostossa \"" + PathOf(way.file) + "\" on arvo"), std::string::npos) << notice.text;
        EXPECT_NE(notice.text.find(way.line), std::string::npos) << notice.text;
        EXPECT_EQ(notice.icon, platform::MessageIcon::Information);
    }
}

// A text file with a line that does not read is refused whole, by its line: the library in use stays.
TEST_F(LibraryDialog, TextFileWithBadLineIsNamedAndKeepsTheLibrary) {
    Maintainer();
    const std::string text = PathOf("virhe.txt");
    std::ofstream(text, std::ios::binary) << "Villa;lahteet.pdf;Ohje;100.000;3.700000e-02;7.200000e-04;0.000;30.000;3\n"
                                          << "Rikki;x;y;ei numero\n"
                                          << "Kipsi;;;13.000;2.500000e-01;6.300000e-05;0.000;800.000;5\n";
    services.files.QueueOpen(text);
    const int before = data.library->count;
    Run([](TLisaaKerrosDLG& d) {
        d.TtoB.Click();
        d.KerrosDLGOK.Click();
    });
    EXPECT_EQ(data.library->count, before);
    EXPECT_STREQ(data.library->GetText(0, 0), "Betoni");
    ASSERT_EQ(services.messages.shown.size(), 1u);
    EXPECT_NE(services.messages.shown[0].text.find(text + "\n\nRivi 2:"), std::string::npos)
        << services.messages.shown[0].text;
    // The text files' dialogs offer text files.
    EXPECT_EQ(services.files.requests.back().fileName, "*.txt");
    EXPECT_EQ(services.files.requests.back().filter.find("*.mab"), std::string::npos);
}

TEST_F(LibraryDialog, MaterialDocuments) {
    for (const char* name : {"x.pdf", "x.hlp", "x.Pdf"}) std::ofstream(PathOf(name)) << "%PDF-1.4\n";
    struct Case {
        const char* info;
        const char* help;
        bool chosen;
        std::string message;  // expected box text, or empty
        int opened;           // documents opened by the shell
        int context;          // help context, 0 none
        std::string keyword;  // help keyword, empty none
    };
    const std::vector<Case> cases = {
        {"x.pdf", "Ohje", false, Id(1104, 8), 0, 0, ""},
        {nullptr, nullptr, true, Id(1104, 6), 0, 0, ""},
        {"x.pdf", nullptr, true, Id(1104, 6), 0, 0, ""},
        {"x.pdf", "Ohje", true, "", 1, 0, ""},
        {"x.hlp", "500", true, "", 0, 500, ""},
        {"x.hlp", "30000", true, "", 0, 0, "30000"},
        {"x.Pdf", "Ohje", true, "", 1, 0, ""},
        // A document that is not there is named.
        {"puuttuu.pdf", "Ohje", true, "Ohje ei ole k\xE4ytett\xE4viss\xE4.\n" + platform::ReadFailureMessage(PathOf("puuttuu.pdf")),
         0, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.info ? c.info : "(none)") + " " + (c.help ? c.help : "(none)"));
        data.library->Clear();
        AddTo(*data.library, "Aine", 10.0, 0.1, 1e-4, 0, 0, 1, 1, c.info, c.help);
        services.messages.shown.clear();
        services.shell.opened.clear();
        services.help.requests.clear();
        Run([&](TLisaaKerrosDLG& d) {
            d.ComboBox1.SetItemIndex(c.chosen ? 0 : -1);
            d.MatInfo.Click();
        });
        if (c.message.empty()) {
            EXPECT_TRUE(services.messages.shown.empty());
        } else {
            ASSERT_EQ(services.messages.shown.size(), 1u);
            EXPECT_EQ(services.messages.shown[0].text, c.message);
            EXPECT_EQ(services.messages.shown[0].caption, c.chosen && c.info && c.help ? "Ohje" : Id(1104, 5));
            EXPECT_EQ(services.messages.shown[0].icon, platform::MessageIcon::Information);
        }
        EXPECT_EQ(static_cast<int>(services.shell.opened.size()), c.opened);
        if (c.opened) {
            EXPECT_EQ(services.shell.opened[0], PathOf(c.info));
        }
        const bool helped = c.context != 0 || !c.keyword.empty();
        ASSERT_EQ(services.help.requests.size(), helped ? 1u : 0u);
        if (c.context) {
            EXPECT_EQ(services.help.requests[0].context, c.context);
        }
        if (!c.keyword.empty()) {
            EXPECT_EQ(services.help.requests[0].keyword, c.keyword);
        }
    }
}

}  // namespace
