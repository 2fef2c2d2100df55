// Pictures of the tree and its dialogs in real windows, for a person to look at: run under Xvfb
// with SUITE_SCREENSHOT_DIR naming the folder for the PNG files (skipped otherwise). The model is
// the shipped new model with one temperature group and one radiation group added as the program
// adds them.

#include "kalvoneri/ui/AllInOnePuu.h"
#include "kalvoneri/ui/TAsetuksetFRM.h"
#include "kalvoneri/ui/TKosteusjalampo.h"
#include "kalvoneri/ui/TLjaKryhmaDLG.h"
#include "kalvoneri/ui/TNoHeatForm.h"
#include "kalvoneri/model/TEnergiaLaskenta.h"
#include "kalvoneri/ui/TProjektiTiedotFRM.h"
#include "kalvoneri/ui/TPaaTiedotFRM.h"
#include "kalvoneri/ui/TPohjaMallitFRM.h"
#include "kalvoneri/ui/TSateily1DLG.h"
#include "kalvoneri/ui/TSunRyhmaDLG.h"
#include "kalvoneri/ui/Tarkhetsh.h"
#include "platform/services/QtServices.h"
#include "UiFixture.h"

#include <QApplication>
#include <QPainter>
#include <QPixmap>
#include <QThread>
#include <QTimer>
#include <QWidget>

#include <cstdlib>
#include <filesystem>
#include <functional>

using kalvoneri_test::TreeHost;

namespace {

class KalvoneriScreenshot : public kalvoneri_test::UiTest {
protected:
    void SetUp() override {
        const char* dir = std::getenv("SUITE_SCREENSHOT_DIR");
        if (dir == nullptr || *dir == '\0') GTEST_SKIP() << "SUITE_SCREENSHOT_DIR not set";
        folder = dir;
        std::filesystem::create_directories(folder);
        UiTest::SetUp();
        if (IsSkipped()) return;
        // One more temperature group and one more radiation group, added as the program adds them.
        services.modal.Script<TLjaKryhmaDLG>([](TLjaKryhmaDLG& d) { d.OKnappi.Click(); });
        services.modal.Script<TSunRyhmaDLG>([](TSunRyhmaDLG& d) { d.OKnappi.Click(); });
        Tarkhetsh_FillTree(&host, host.HierarkiaPuu, data);
        host.HierarkiaPuu.SetSelected(host.HierarkiaPuu.Top(0));
        Tarkhetsh_AddItem(&host, host.HierarkiaPuu, data);
        host.HierarkiaPuu.SetSelected(host.HierarkiaPuu.Top(1));
        Tarkhetsh_AddItem(&host, host.HierarkiaPuu, data);
        // From here on real windows and real message boxes.
        oldRunner = platform::Services().Install(std::unique_ptr<platform::ModalService>(new platform::QtModalRunner(true)));
        oldMessages = platform::Services().Install(std::unique_ptr<platform::MessageService>(new platform::QtMessages));
    }
    void TearDown() override {
        if (oldRunner) platform::Services().Install(std::move(oldRunner));
        if (oldMessages) platform::Services().Install(std::move(oldMessages));
        UiTest::TearDown();
    }
    void Settle() {
        for (int i = 0; i < 15; ++i) {
            platform::App().ProcessMessages();
            QThread::msleep(20);
        }
    }
    void Save(const QPixmap& picture, const char* name) {
        EXPECT_FALSE(picture.isNull()) << name;
        EXPECT_TRUE(picture.save(QString::fromStdString(folder + "/" + name), "PNG")) << name;
    }
    // Shows a dialog modally; when it is up, `whileUp` runs (or the dialog is grabbed into `name`
    // and closed as by its close box).
    void ShowAndGrab(platform::Form& dialog, const char* name, std::function<void(QWidget*)> whileUp = {}) {
        QTimer::singleShot(600, [&, name, whileUp] {
            QWidget* w = QApplication::activeModalWidget();
            ASSERT_NE(w, nullptr) << name;
            if (whileUp) {
                whileUp(w);
                return;
            }
            Save(w->grab(), name);
            w->close();
        });
        dialog.ShowModal();
    }

    std::string folder;
    TreeHost host;
    std::unique_ptr<platform::ModalService> oldRunner;
    std::unique_ptr<platform::MessageService> oldMessages;
};

}  // namespace

TEST_F(KalvoneriScreenshot, TreeAndItsDialogs) {
    // The tree in its panel, the first group of each kind opened down to its first period.
    data.radiationUnit = 2;
    Tarkhetsh_FillTree(&host, host.HierarkiaPuu, data);
    platform::TreeView& tree = host.HierarkiaPuu;
    tree.Top(0)->Item(0)->Expand();
    tree.Top(0)->Item(0)->Item(0)->Expand();
    tree.Top(1)->Item(0)->Expand();
    tree.Top(1)->Item(0)->Item(0)->Expand();
    host.Show();
    Settle();
    Save(host.Widget()->grab(), "tree.png");

    auto* group = platform::Form::New<TLjaKryhmaDLG>(&host, &data);
    group->SetGroup(&data.periods, 1, &data.radiation);
    ShowAndGrab(*group, "temperature-group.png");
    Settle();

    auto* sun = platform::Form::New<TSunRyhmaDLG>(&host, &data);
    sun->SetData(&data.radiation, &data.periods, 0);
    ShowAndGrab(*sun, "radiation-group.png");
    Settle();

    std::string rowName;
    double row[10];
    data.radiation.GetRow(data.radiation.GroupHeaderRow(0) + 6, &rowName, row);
    auto* sunRow = platform::Form::New<TSateily1DLG>(&host, &data.radiation, 0, row, &rowName, &data);
    ShowAndGrab(*sunRow, "radiation-row.png");
    Settle();

    // The period dialog in mode 0, then its refusal of an outdoor temperature of -51 C drawn over it.
    std::string periodName;
    double period[5] = {0, 0, 0, 0, 0};
    data.periods.GetPeriod(data.periods.PeriodRow(1, 1), &periodName, period);
    auto* periodDialog = platform::Form::New<TKosteusjalampo>(&host, 0, period, &periodName, &data);
    ShowAndGrab(*periodDialog, "period.png", [&](QWidget* w) {
        Save(w->grab(), "period.png");
        periodDialog->Edit2.SetText("-51");
        const QPixmap withBadValue = w->grab();
        QTimer::singleShot(600, [&, withBadValue] {
            QWidget* box = QApplication::activeModalWidget();
            ASSERT_NE(box, nullptr);
            const QPixmap boxPicture = box->grab();
            // The dialog with the bad value and its refusal box beside it.
            QPixmap both(withBadValue.width() + 20 + boxPicture.width(), std::max(withBadValue.height(), boxPicture.height()));
            both.fill(Qt::darkGray);
            QPainter p(&both);
            p.drawPixmap(0, 0, withBadValue);
            p.drawPixmap(withBadValue.width() + 20, 0, boxPicture);
            p.end();
            Save(both, "period-refused.png");
            box->close();
        });
        periodDialog->okBTN.Click();  // the refusal box is up until the timer closes it
        periodDialog->Peruuta.Click();
    });
    EXPECT_EQ(periodName, Text(202, 3));
}

TEST_F(KalvoneriScreenshot, SpaceDialogOnEachPage) {
    // The first heated space of the block-of-flats template.
    ASSERT_EQ(data.LoadProject(kalvoneri_test::kInstall + "/mallit/kerrostalo.ene", nullptr), 1);
    host.Show();
    Settle();
    const char* names[] = {"space-main.png", "space-losses.png", "space-cooling.png"};
    for (int page = 0; page < 3; ++page) {
        int request = data.spaces.FindFirstOfKind(1);
        auto* dialog = platform::Form::New<TNoHeatForm>(&host, &data, &data.spaces, &request, data.currency);
        ShowAndGrab(*dialog, names[page], [&, page](QWidget* w) {
            dialog->PageControl1.SetActivePageIndex(page);
            QTimer::singleShot(300, [&, w, page] {
                Save(w->grab(), names[page]);
                w->close();
            });
        });
        Settle();
        EXPECT_EQ(request, 0);  // closed by its close box: nothing stored
    }
}

TEST_F(KalvoneriScreenshot, CertificateDialogOnEachPage) {
    // The detached-house template, calculated, with a few remarks and savings of an existing house.
    ASSERT_EQ(data.LoadProject(kalvoneri_test::kInstall + "/mallit/omakotitalo.ene", nullptr), 1);
    TEnergiaLaskenta engine;
    engine.SetData(&data);
    engine.Calculate();
    data.projectTexts.ReplaceLine(101, 1, "Koivukuja 3");
    data.projectTexts.ReplaceLine(101, 2, "40100 Jyväskylä");
    data.projectTexts.ReplaceLine(101, 6, "Energiatodistaja Oy");
    data.projectTexts.AppendLine(201, "Ikkunat alkuperäiset, kaksilasiset.");
    data.projectTexts.AppendLine(201, "Ulkoseinien eristys vastaa rakennusvuoden määräyksiä.");
    data.projectTexts.AppendLine(301, "Ikkunoiden vaihto kolmilasisiin");
    data.parameters.Set(301, 1800);
    host.Show();
    Settle();
    auto* dialog = platform::Form::New<TProjektiTiedotFRM>(&host, &data);
    ShowAndGrab(*dialog, "certificate-main.png", [&](QWidget* w) {
        TProjektiTiedotFRM& d = *dialog;
        auto grab = [&](platform::TabSheet& page, const char* name) {
            d.PageControl1.SetActivePage(&page);
            Settle();
            Save(w->grab(), name);
        };
        EXPECT_NE(d.Label19.Caption(), "999 (Luokka G)");
        grab(d.TabSheet1, "certificate-main.png");
        grab(d.TabSheet2, "certificate-start-small-house.png");
        d.ComboBox2.UserSelect(1);
        d.PageControl2.SetActivePage(&d.TabSheet5);
        grab(d.TabSheet4, "certificate-remarks.png");
        d.ComboBox1.UserSelect(2);  // a block of flats
        d.ComboBox2b.UserSelect(2);
        grab(d.TabSheet1, "certificate-main-other.png");
        grab(d.TabSheet3, "certificate-start-other.png");
        d.PageControl3.SetActivePage(&d.TabSheet12);
        grab(d.TabSheet11, "certificate-consumption-conversion.png");
        d.PageControl3.SetActivePage(&d.TabSheet13);
        grab(d.TabSheet11, "certificate-consumption-actual.png");
        d.PeruutaBTN.Click();
    });
    Settle();
}

TEST_F(KalvoneriScreenshot, CombinedTreeAndSettingsDialogs) {
    // The block-of-flats template with a door of count 0 (shown with its warning) and a base floor
    // that belongs to no space.
    ASSERT_EQ(data.LoadProject(kalvoneri_test::kInstall + "/mallit/kerrostalo.ene", nullptr), 1);
    const char* texts[rakosa::kTexts] = {"Ulko-ovi", "?", "?", "?", "?"};
    double values[rakosa::kDoubles] = {};
    values[rakosa::kU] = 1.0;
    values[rakosa::kArea] = 2.1;
    const int door[rakosa::kInts] = {5, 0, 1, -1, 0, 0};
    data.components.AddRow(texts, values, door);
    texts[0] = "Alapohja ilman tilaa";
    values[rakosa::kPieces] = 1.0;
    const int floor[rakosa::kInts] = {3, -1, 1, -1, 0, 0};
    data.components.AddRow(texts, values, floor);

    AllInOnePuu puu;
    host.SetClientSize(300, 700);
    puu.FillTree(&host, host.HierarkiaPuu, data);
    host.HierarkiaPuu.FullExpand();
    host.Show();
    Settle();
    Save(host.Widget()->grab(), "combined-tree.png");

    ShowAndGrab(*platform::Form::New<TAsetuksetFRM>(&host, 0, &data), "calculation-settings.png");
    Settle();
    ShowAndGrab(*platform::Form::New<TPaaTiedotFRM>(&host, 1, &data), "project-texts.png");
    Settle();
    ShowAndGrab(*platform::Form::New<TPaaTiedotFRM>(&host, 2, &data), "design-conditions.png");
    Settle();
    std::string path;
    ShowAndGrab(*platform::Form::New<TPohjaMallitFRM>(&host, &path, &data), "templates.png");
    Settle();
    EXPECT_EQ(path, "");
}
