// Takes the pictures of a program's user guide from the program as this build installed it: the
// program is started in a copy of its installed folder on a virtual X screen, as `make run` starts
// it, and driven by clicks to each window the guide shows; each picture is the window as the
// screen shows it, saved as <out folder>/<name>.png under the name the guide's text gives it.
//
// Usage: guidepictures <vaskila|kalvoneri|hirvela> <out folder>
//
// A window that does not come or reaches past the screen, or a picture that cannot be saved, ends
// the run with a message that names the picture and what the screen showed instead, and a
// non-zero status, so the guide is not laid out with a picture missing, cut or out of date.

#include "platform/realwindow/RealWindow.h"

#include <QImage>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using realwindow::Program;
using realwindow::Screen;

// How long a step waits for the program, ms of an idle machine: the build compiles beside it, and
// the driver stretches every wait while the machine is busy (platform::Patience).
constexpr int kPatience = 15000;
constexpr int kStartPatience = 60000;

// Where the pictures go, and what failed.
class Album {
  public:
    explicit Album(fs::path folder) : folder_(std::move(folder)) {}

    // False, with the picture and the step named on stderr and what the program's windows showed.
    bool Fail(Program& p, const std::string& picture, const std::string& step) {
        std::fprintf(stderr, "guidepictures: the picture %s was not made: %s\n%s\n%s\n", picture.c_str(),
                     step.c_str(), p.Describe().c_str(), p.Output().c_str());
        return false;
    }

    // Saves the window whose title contains `window` as it is on the screen.
    bool Save(Program& p, const std::string& picture, const std::string& window) {
        p.Settle();
        const auto w = p.FindWindow(window);
        if (!w || w->frame.rect.isEmpty()) return Fail(p, picture, "no window \"" + window + "\" to take");
        return SaveArea(p, picture, w->frame.rect);
    }

    // Saves a child window inside the frame `window`, by its caption.
    bool SaveChild(Program& p, const std::string& picture, const std::string& window,
                   const std::string& child) {
        p.Settle();
        const auto c = p.Find(window, "child", child);
        if (!c || c->rect.isEmpty()) return Fail(p, picture, "no child window \"" + child + "\" to take");
        return SaveArea(p, picture, c->rect);
    }

  private:
    bool SaveArea(Program& p, const std::string& picture, const QRect& area) {
        // A window that reaches past the screen would be pictured cut, unlike the program on a
        // person's screen.
        const QImage whole = Screen::Get().Grab();
        if (!QRect(QPoint(0, 0), whole.size()).contains(area)) {
            const QRect& a = area;
            return Fail(p, picture,
                        "the window (" + std::to_string(a.width()) + "x" + std::to_string(a.height()) +
                            " at " + std::to_string(a.x()) + "," + std::to_string(a.y()) +
                            ") reaches past the screen (" + std::to_string(whole.width()) + "x" +
                            std::to_string(whole.height()) + ")");
        }
        // The pointer off every window first (the screen's last pixel, which no window of the
        // programs reaches), so that no hover highlight, hint or tool tip is in the picture.
        Screen::Get().MoveTo(QPoint(1279, 799));
        p.Settle();
        const QImage image = Screen::Get().Grab(area);
        const fs::path png = folder_ / (picture + ".png");
        if (image.isNull() || !image.save(QString::fromStdString(png.string()), "PNG"))
            return Fail(p, picture, "cannot write " + png.string());
        return true;
    }

    fs::path folder_;
};

// Closes a dialog with its button, or with its close box when it has none of that name.
bool Close(Program& p, const std::string& dialog, const std::string& button) {
    const bool clicked =
        p.Find(dialog, "button", button) ? p.Click(dialog, "button", button) : p.CloseBox(dialog);
    return clicked && p.WaitWindowGone(dialog);
}

// The heat and moisture program on its example wall: the main window on the structure page, the
// layer dialog of the wall's first layer, the climate cases and the results.
bool Vaskila(Album& album) {
    const std::string main = "Vaskila:";
    Program p = Program::Installed("Vaskila", "Vaskila", {"esimerkit/puurunkoseina.lam"});
    if (!p.WaitWindow(main, kStartPatience))
        return album.Fail(p, "paaikkuna", "the main window did not open");
    if (!p.WaitFor(main, "cell", "~Puukuitulevy"))
        return album.Fail(p, "paaikkuna", "the example's layers are not shown");
    if (!album.Save(p, "paaikkuna", main)) return false;

    const auto layer = p.Find(main, "cell", "~Puukuitulevy");
    Screen::Get().Click(layer->Centre());
    if (!p.Click(main, "button", "Muuta kerrosta") || !p.WaitWindow("Kerroksen muutos"))
        return album.Fail(p, "kerrosikkuna", "\"Muuta kerrosta\" opened no layer dialog");
    if (!album.Save(p, "kerrosikkuna", "Kerroksen muutos")) return false;
    if (!Close(p, "Kerroksen muutos", ""))
        return album.Fail(p, "kerrosikkuna", "the layer dialog did not close");

    if (!p.SelectTab(main, "Lämpötilat ja kosteudet", kPatience))
        return album.Fail(p, "olosuhteet", "the page of climate cases did not open");
    if (!album.Save(p, "olosuhteet", main)) return false;
    // The results of the first case with the moisture in the wall drawn over it.
    const std::string content = "Rakenne ja kosteudet";
    if (!p.SelectTab(main, "Tulokset", kPatience))
        return album.Fail(p, "tulokset", "the results page did not open");
    if (!p.Click(main, "combo", "Rakenne") || !p.WaitFor("", "item", content, kPatience) ||
        !p.Click("", "item", content) || !p.WaitFor(main, "combo", content, kPatience))
        return album.Fail(p, "tulokset", "the picture's content could not be chosen");
    return album.Save(p, "tulokset", main);
}

// The energy program as `make run` starts it: the template chooser over the main window, the
// detached house with its model tree, a space's dialog, the results window with its month chart
// and the energy certificate.
bool Kalvoneri(Album& album) {
    const std::string main = "Kalvoneri -";
    const std::string house = "Omakotitalo, yksikerroksinen (energiatodistus)";
    Program p = Program::Installed("Kalvoneri", "Kalvoneri", {"mallit/omakotitalo.ene"});
    if (!p.WaitWindow("Mallipohjat", kStartPatience) || !p.WaitFor("Mallipohjat", "item", house, kPatience))
        return album.Fail(p, "mallipohjat", "the template chooser did not open");
    if (!p.Click("Mallipohjat", "item", house)) return album.Fail(p, "mallipohjat", "no template to choose");
    if (!album.Save(p, "mallipohjat", "Mallipohjat")) return false;
    if (!p.Click("Mallipohjat", "button", "Avaa") || !p.WaitWindowGone("Mallipohjat"))
        return album.Fail(p, "paaikkuna", "the template did not open");

    const std::string modelTree = "Tilat, rakenneosat, ilmanvaihto ja laitteet";
    if (!p.Find(main, "combo", modelTree) &&
        !(p.Click(main, "combo", "Lämpötila- ja säteilytiedot") && p.Click("", "item", modelTree) &&
          p.WaitFor(main, "combo", modelTree, kPatience)))
        return album.Fail(p, "paaikkuna", "the model tree was not shown");
    if (!p.WaitFor(main, "node", "Asuinkerros"))
        return album.Fail(p, "paaikkuna", "the house's space is not in the tree");
    if (!album.Save(p, "paaikkuna", main)) return false;

    if (!p.DoubleClick(main, "node", "Asuinkerros") || !p.WaitWindow("Lämmitetty tila"))
        return album.Fail(p, "tila", "a double click on the space opened no dialog");
    if (!album.Save(p, "tila", "Lämmitetty tila")) return false;
    if (!Close(p, "Lämmitetty tila", "Peruuta"))
        return album.Fail(p, "tila", "the space's dialog did not close");

    // The results window on the conduction losses, with its month chart.
    const std::string view = "Johtumislämpöhäviöt";
    if (!p.Click(main, "combo", "Kokonaisenergiankulutus") || !p.WaitFor("", "item", view, kPatience) ||
        !p.Click("", "item", view) || !p.WaitFor(main, "combo", view, kPatience))
        return album.Fail(p, "tulosikkuna", "the view \"" + view + "\" could not be chosen");
    if (!album.SaveChild(p, "tulosikkuna", main, "Tulokset")) return false;

    if (!p.Click(main, "button", "RET") || !p.WaitWindow("Energiatodistus"))
        return album.Fail(p, "energiatodistus", "\"RET\" opened no certificate dialog");
    if (!album.Save(p, "energiatodistus", "Energiatodistus")) return false;
    return Close(p, "Energiatodistus", "Peruuta") ||
           album.Fail(p, "energiatodistus", "the dialog did not close");
}

// The timber program on its example floor joist: the structure page, the dialog of the joist's
// dead load, the design page and the curves of forces and deflections.
bool Hirvela(Album& album) {
    const std::string main = "HIRVELA 2.0";
    Program p = Program::Installed("Hirvela", "Hirvela", {"esimerkit/Valipohjan_palkki.puu"});
    if (!p.WaitWindow(main, kStartPatience))
        return album.Fail(p, "paaikkuna", "the main window did not open");
    if (!p.SelectTab(main, "Rakenne", kPatience))
        return album.Fail(p, "paaikkuna", "the structure page did not open");
    if (!album.Save(p, "paaikkuna", main)) return false;

    if (!p.SelectTab(main, "Kuormitus", kPatience) || !p.Click(main, "node", "~: Omapaino") ||
        !p.Click(main, "button", "Muuta aktiivista"))
        return album.Fail(p, "kuorma", "the example's dead load could not be opened");
    // The load dialog's title names the kind of load: the window that is not the main window.
    std::string dialog;
    platform::WaitUntil(
        [&] {
            for (const realwindow::Window& w : p.Windows())
                if (w.Title().rfind(main, 0) != 0 && !w.frame.Has("popup") && !w.Title().empty())
                    dialog = w.Title();
            return !dialog.empty();
        },
        kPatience, 100);
    if (dialog.empty()) return album.Fail(p, "kuorma", "no load dialog opened");
    if (!album.Save(p, "kuorma", dialog)) return false;
    if (!Close(p, dialog, "Peruuta")) return album.Fail(p, "kuorma", "the load dialog did not close");

    if (!p.SelectTab(main, "Mitoitus", kPatience))
        return album.Fail(p, "mitoitus", "the design page did not open");
    if (!p.WaitFor(main, "label", "~Kokonaiskäyttöaste"))
        return album.Fail(p, "mitoitus", "the design page shows no utilisation");
    if (!album.Save(p, "mitoitus", main)) return false;
    if (!p.SelectTab(main, "Voimasuure ja siirtymäkäyrät", kPatience))
        return album.Fail(p, "tulokset", "the page of curves did not open");
    return album.Save(p, "tulokset", main);
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::pair<std::string, std::function<bool(Album&)>>> programs = {
        {"vaskila", Vaskila}, {"kalvoneri", Kalvoneri}, {"hirvela", Hirvela}};
    if (argc == 3) {
        for (const auto& [name, take] : programs) {
            if (name != argv[1]) continue;
            if (!Screen::Get().Ready()) {
                std::fprintf(stderr, "guidepictures: %s\n", Screen::Get().Error().c_str());
                return 1;
            }
            std::error_code ec;
            fs::create_directories(argv[2], ec);
            Album album(argv[2]);
            return take(album) ? 0 : 1;
        }
    }
    std::fprintf(stderr, "usage: guidepictures <vaskila|kalvoneri|hirvela> <out folder>\n");
    return 2;
}
