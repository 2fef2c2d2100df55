// Pictures of the timber program's design and results pages and of its two data dialogs for a
// person to look at: the check tree of a joist with everything shown, a new project whose checks
// cannot run, the design report, the force, displacement and reaction views, the section library
// editor with the shipped library and the project texts. Runs only when SUITE_SCREENSHOT_DIR
// names the folder to write the PNG files into (make screenshot runs it under a virtual display).
#include "hirvela/ui/Mitoitussivu.h"
#include "hirvela/ui/Profiilitwnd.h"
#include "hirvela/ui/Projektitiedotwnd.h"
#include "hirvela/ui/Tuloksetsivu.h"
#include "hirvela/ui/tests/DesignTestModel.h"
#include "platform/ui/tests/ScreenshotFolder.h"

#include "platform/chart/Chart.h"
#include "platform/ui/Application.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/ListBox.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <QThread>
#include <QWidget>

#include <filesystem>

namespace {

namespace fs = std::filesystem;

using suite_test::Settle;

// The form is shown and settled before the grab so layout and painting are done; a failed write is
// only an expectation, so later pictures are still taken, and hiding afterwards keeps each shot to
// its own form.
void Save(platform::Form& f, const fs::path& path) {
    f.Show();
    Settle();
    EXPECT_TRUE(suite_test::SavePng(f.Widget()->grab().toImage(), path)) << path;
    f.Hide();
}

// The design page as the main window lays it out.
struct DesignPageForm : platform::Form {
    // Fixed bounds on a 1000 x 700 client: a left column of width w = 290 with the lists and
    // lights, and the check tree from x 306 to the right edge.
    DesignPageForm() {
        SetCaption("Mitoitus");
        SetClientSize(1000, 700);
        const int w = 290;
        // Each label and combo pair is 50 high, so the three pairs start at 8, 58 and 108.
        place(MateriaaliL, MateriaaliCB, 8);
        place(KosteusL, KosteusluokkaCB, 58);
        place(ProfiiliL, ProfiiliCB, 108);
        // The list box is w - 116 = 174 wide and the section picture starts at x 190 with width
        // 108, ending at 298, inside the column.
        ProfiiliLB.SetBounds(8, 160, w - 116, 110);
        Image2.SetBounds(w - 100, 160, 108, 110);
        Image2.SetCenter(true);
        Image2.SetPixmap(QPixmap::fromImage(SectionAxesPicture(100, 100)));
        TotalValo.SetBounds(8, 284, 40, 40);
        Kokonais.SetBounds(56, 296, w - 48, 20);
        MitoitusTV.SetBounds(306, 8, 686, 684);
        // The light images are added before the tree is given the list, so the tree's nodes can
        // show them.
        AddDesignLights(&Valot);
        AddTotalLights(&TotalValot);
        MitoitusTV.SetImages(&Valot);
    }
    // Label 18 high at y, its combo 20 below it.
    void place(platform::Label& l, platform::ComboBox& c, int y) {
        l.SetBounds(8, y, 290, 18);
        c.SetBounds(8, y + 20, 290, 24);
    }
    // Combos and section info are filled before the checks run; the checks' result picks the total
    // light, which is copied into the 40 x 40 image.
    void Fill(HIRVELA_data* doc) {
        FillMaterialCombo(this, &MateriaaliCB, doc);
        FillMoistureClassCombo(this, &KosteusluokkaCB, doc);
        FillSectionCombo(this, &ProfiiliCB, doc);
        ListSectionInfo(this, &ProfiiliLB, doc);
        TotalValot.GetBitmap(TotalLight(RunDesignChecks(this, &MitoitusTV, &Kokonais, doc)), TotalValo);
    }
    // Members are built before the constructor body runs, so the constructor can set their bounds;
    // the two image lists match the tree's 16 x 16 lights and the 40 x 40 total image.
    platform::Label MateriaaliL{this, "Materiaali:"};
    platform::ComboBox MateriaaliCB{this};
    platform::Label KosteusL{this, "Käyttöluokka:"};
    platform::ComboBox KosteusluokkaCB{this};
    platform::Label ProfiiliL{this, "Poikkileikkaus:"};
    platform::ComboBox ProfiiliCB{this};
    platform::ListBox ProfiiliLB{this};
    platform::Image Image2{this};
    platform::Image TotalValo{this};
    platform::Label Kokonais{this};
    platform::TreeView MitoitusTV{this};
    platform::ImageList Valot{16, 16};
    platform::ImageList TotalValot{40, 40};
};

// The results page: the two lists, the chart or the reaction picture, and the value table.
struct ResultPageForm : platform::Form {
    // Both paint boxes share the same bounds; Show makes only one of them visible at a time.
    ResultPageForm(HIRVELA_data* d) : doc(d) {
        SetCaption("Voimasuure ja siirtymäkäyrät");
        SetClientSize(1000, 600);
        TuloslajiCB.SetBounds(8, 8, 240, 24);
        KTorKYCB.SetBounds(256, 8, 360, 24);
        KayratPB.SetBounds(0, 40, 620, 560);
        TuloskuvaPB.SetBounds(0, 40, 620, 560);
        TuloskuvaPB.SetColor(0xFFFFFF);
        TulosTaulukkoRE.SetBounds(624, 40, 376, 560);
        platform::FontSpec small;
        small.sizePt = 7.5;
        TulosTaulukkoRE.SetFont(small);
        // The chart is made once here; the paint handlers capture this, so they draw the form's
        // own chart and document.
        MakeResultChart(KayratChart);
        KayratPB.OnPaint = [this](platform::PaintSurface& s) { PaintResultChart(KayratChart, s); };
        TuloskuvaPB.OnPaint = [this](platform::PaintSurface& s) { PaintReactionPicture(s, doc); };
    }
    // The chosen entry is reset to 0 for every quantity before the lists are filled, so each shot
    // starts on the first combination or case.
    void Show(int quantity) {
        doc->chosenQuantity = quantity;
        doc->chosenEntry = 0;
        FillResultQuantityCombo(this, &TuloslajiCB, doc);
        FillResultCaseCombo(this, &KTorKYCB, doc);
        const bool diagram = IsDiagramQuantity(this, doc) == 1;
        KayratPB.SetVisible(diagram);
        TuloskuvaPB.SetVisible(!diagram);
        if (diagram) {
            DrawResultDiagram(this, &KayratChart, &TulosTaulukkoRE, doc);
            // Only the diagram path repaints here; WriteReactionTable asks its box to repaint
            // itself.
            KayratPB.Repaint();
        } else {
            WriteReactionTable(this, &TuloskuvaPB, &TulosTaulukkoRE, doc);
        }
    }
    // The document is not owned by the form; the test fixture keeps it alive.
    HIRVELA_data* doc;
    platform::ComboBox TuloslajiCB{this};
    platform::ComboBox KTorKYCB{this};
    platform::PaintBox KayratPB{this};
    platform::PaintBox TuloskuvaPB{this};
    platform::RichEdit TulosTaulukkoRE{this};
    // The chart is not a widget; it appears only through KayratPB's paint handler.
    platform::Chart KayratChart;
};

class HirvelaDesignScreenshot : public huitest::DesignModel {
  protected:
    // The base set-up runs first, then the test is skipped when no folder is given, which also
    // skips its body.
    void SetUp() override {
        DesignModel::SetUp();
        dir = suite_test::ScreenshotFolder();
        if (dir.empty()) GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
    }
    // The joist with a deflection combination of its own weight and the imposed load beside its
    // stress combination, as "48*198".
    void JoistWithDeflection() {
        Joist();
        doc->profiles.SetRowField(0, 0, "48*198", nullptr, nullptr);
        Uniform(0, 0.3);
        // Combination 1 gets header type 2, beside the existing stress combination, with factor
        // 1.0 on case 0 and 0.6 on case 2; solving afterwards makes its results available to the
        // pages.
        doc->loads.combinations.AddHeader(1, 2, 0.0);
        doc->loads.combinations.AddFactor(1, 0, 1.0);
        doc->loads.combinations.AddFactor(1, 2, 0.6);
        Solve();
    }
    fs::path dir;
};

TEST_F(HirvelaDesignScreenshot, DesignPage) {
    JoistWithDeflection();
    // The switches are set before Fill, since the checks' tree is built from them.
    doc->informationSwitch = 1;
    doc->expandAll = 1;
    doc->settings.zBuckling = 1;
    DesignPageForm page;
    page.Fill(doc.get());
    page.MitoitusTV.FullExpand();
    Save(page, dir / "design-page-joist.png");

    // A new project under code 2, whose material table is not installed: nothing is checked.
    HIRVELA_data fresh((fs::path(SUITE_INSTALL_ROOT) / "Hirvela" / "hirvela").string());
    fresh.designCode = 2;
    fresh.LoadCaseDefaults(2);
    fresh.expandAll = 1;
    fresh.informationSwitch = 1;
    const char* name[] = {" "};
    const int ints[] = {0, 2, 2, 1};
    const double line[] = {-1.0, -1.0, 0.0, 6000.0};
    fresh.loads.AddRow(name, line, ints);  // 1 kN/m of the first load case
    platform::StringList input, messages;
    WriteCalculationModel(fresh, input);
    // The solve must succeed, so an empty check tree in the picture comes from the checks and not
    // from a failed solve; the messages are printed if it fails.
    EXPECT_EQ(SolveCalculationModel(fresh, input, messages), 0) << messages.Text();
    DesignPageForm empty;
    empty.Fill(&fresh);
    empty.MitoitusTV.FullExpand();
    Save(empty, dir / "design-page-not-checked.png");
}

TEST_F(HirvelaDesignScreenshot, DesignReport) {
    JoistWithDeflection();
    doc->printout[7] = doc->printout[8] = 1;
    platform::Form f;
    f.SetCaption("Mitoitustiedot");
    f.SetClientSize(760, 900);
    platform::RichEdit report(&f);
    report.SetBounds(0, 0, 760, 900);
    report.SetTabStops({75, 125, 183, 250, 300, 350, 400});
    WriteDesignReport(&report, doc.get());
    Save(f, dir / "design-report.png");
}

TEST_F(HirvelaDesignScreenshot, ResultsPage) {
    JoistWithDeflection();
    ResultPageForm page(doc.get());
    struct Shot {
        int quantity;
        const char* name;
    };
    // One page is reused for three diagrams and one reaction table; each Show resets the lists and
    // switches which paint box is visible.
    for (const Shot s :
         {Shot{kQuantityMz, "results-mz.png"}, Shot{kQuantityVy, "results-vy.png"},
          Shot{kQuantityUy, "results-uy.png"}, Shot{kReactionsByCombination, "results-reactions.png"}}) {
        page.Show(s.quantity);
        Save(page, dir / s.name);
    }
}

TEST_F(HirvelaDesignScreenshot, Dialogs) {
    HIRVELA_data installed((fs::path(SUITE_INSTALL_ROOT) / "Hirvela" / "hirvela").string());
    installed.profiles.fileName = "?";
    TProfiilitFRM editor(nullptr, &installed);
    // The row is set before showing and then selected as a user would after the dialog is visible,
    // so the editor reacts to the selection before the grab.
    editor.ListBox1.SetItemIndex(16);
    editor.Show();
    editor.ListBox1.UserSelect(16);
    Settle();
    EXPECT_TRUE(suite_test::SavePng(editor.Widget()->grab().toImage(), dir / "section-library-editor.png"));
    editor.Hide();

    // The four project text fields are filled, the fourth with line breaks, so the dialog shows
    // multi-line text.
    installed.projectTexts[0] = "Insinööritoimisto Esimerkki Oy / M. Meikäläinen";
    installed.projectTexts[1] = "puh. 040 123 4567, laskenta@esimerkki.fi";
    installed.projectTexts[2] = "Omakotitalo, Puistotie 5, Tampere";
    installed.projectTexts[3] =
        "Välipohjan palkit 48 x 198, k600.\nKuormat RakMK B1 ja EN 1991-1-1.\nTarkastettu 14.12.";
    TProjektiTiedotFRM texts(nullptr, &installed);
    Save(texts, dir / "project-texts.png");
}

}  // namespace
