// A small program for the platform's real-window tests: a main window whose buttons open a modal
// form, ask a question (one of them before work would be dropped) and count clicks, and (with the argument "mdi") a frame with a child window
// that follows the pointer. Its windows are what the tests click through on a real X screen. The
// main window's edit, memo and editable list box show what they hold: the list box's text, and
// the bytes of the texts as the programs get them.

#include <cstdio>
#include <memory>
#include <string>

#include "platform/services/FileDialogService.h"
#include "platform/services/MessageService.h"
#include "platform/services/Services.h"
#include "platform/ui/Application.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Label.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Panel.h"

namespace {

using platform::Button;
using platform::Form;
using platform::Label;

// A text's bytes as the programs hold them, in hexadecimal ("61 09 62").
std::string Bytes(const std::string& text) {
    std::string out;
    for (const unsigned char c : text) {
        char hex[4];
        std::snprintf(hex, sizeof hex, "%02X", c);
        out += (out.empty() ? "" : " ") + std::string(hex);
    }
    return out;
}

std::string Ask(const std::string& question) {
    const int answer = platform::Services().Messages().Show(question, "Kysymys", platform::MessageButtons::YesNo,
                                                            platform::MessageIcon::Question);
    return answer == platform::AnswerYes ? "Kyllä" : "Ei";
}

// The question before unsaved work would be dropped, under the project's file name as the energy
// programs ask it: "Ei" keeps the work, so Enter answers it.
const char* const kProjectFile = "/home/suunnittelija/projektit/2026/Asuinkerrostalo_Rantakatu_12/ulkoseina_US1_lisaeristys.lam";

std::string AskToDropWork() {
    const int answer = platform::Services().Messages().Show(
        "Projektin muutoksia ei ole tallennettu.\nJatketaanko? Tallentamattomat muutokset menetetään.", kProjectFile,
        platform::MessageButtons::YesNo, platform::MessageIcon::Question, platform::MessageDefault::Decline);
    return answer == platform::AnswerYes ? "Kyllä" : "Ei";
}

// The modal form: OK and Peruuta end it by their modal results, "Valmis" sets the result in its
// handler, "Sisempi" opens a second one over it and "Kysy" shows a question box over it.
class TDialogi : public Form {
public:
    TDialogi(Form* owner, int depth) : Form(owner), depth_(depth) {
        SetCaption(depth == 0 ? "Dialogi" : "Sisempi dialogi");
        SetBorderStyle(platform::BorderStyle::Dialog);
        SetPosition(platform::FormPosition::Centered);
        SetClientSize(360, 160);
        NimiE.SetBounds(10, 10, 200, 24);
        okBTN.SetBounds(10, 50, 80, 28);
        okBTN.SetModalResult(platform::mrOk);
        cancelBTN.SetBounds(100, 50, 80, 28);
        cancelBTN.SetModalResult(platform::mrCancel);
        cancelBTN.SetCancel(true);
        valmisBTN.SetBounds(190, 50, 80, 28);
        valmisBTN.OnClick = [this] { SetModalResult(platform::mrOk); };
        sisempiBTN.SetBounds(10, 90, 80, 28);
        sisempiBTN.OnClick = [this] {
            TDialogi inner(this, depth_ + 1);
            Vastaus.SetCaption(inner.ShowModal() == platform::mrOk ? "Sisempi: OK" : "Sisempi: Peruuta");
        };
        kysyBTN.SetBounds(100, 90, 80, 28);
        kysyBTN.OnClick = [this] { Vastaus.SetCaption("Vastaus: " + Ask("Jatketaanko?")); };
        Vastaus.SetBounds(190, 96, 160, 20);
    }
    platform::Edit NimiE{this};
    Button okBTN{this, "OK"};
    Button cancelBTN{this, "Peruuta"};
    Button valmisBTN{this, "Valmis"};
    Button sisempiBTN{this, "Sisempi"};
    Button kysyBTN{this, "Kysy"};
    Label Vastaus{this, "Vastaus: -"};

private:
    int depth_;
};

class TPaaikkuna : public Form {
public:
    TPaaikkuna() {
        SetCaption("Testiohjelma");
        SetBounds(40, 40, 560, 380);
        dialogiBTN.SetBounds(10, 10, 120, 28);
        dialogiBTN.OnClick = [this] {
            TDialogi d(this, 0);
            const int r = d.ShowModal();
            Tulos.SetCaption(r == platform::mrOk ? "Dialogi: OK " + d.NimiE.Text() : "Dialogi: Peruuta");
        };
        laskeBTN.SetBounds(140, 10, 120, 28);
        laskeBTN.OnClick = [this] { Laskuri.SetCaption("Painettu: " + std::to_string(++count_)); };
        kysymysBTN.SetBounds(270, 10, 120, 28);
        kysymysBTN.OnClick = [this] { Tulos.SetCaption("Vastaus: " + Ask("Tallennetaanko muutokset?")); };
        tallennaBTN.SetBounds(400, 10, 120, 28);
        tallennaBTN.OnClick = [this] {
            platform::FileDialogRequest r;
            r.title = "Tallenna nimellä";
            r.filter = "Projektit (*.lam)|*.lam";
            r.defaultExt = "lam";
            r.initialDir = platform::App().ExeName().substr(0, platform::App().ExeName().rfind('/'));
            Tulos.SetCaption(platform::Services().FileDialogs().Save(r) ? "Tallennettu: " + r.fileName : "Ei tallennettu");
        };
        uusiBTN.SetBounds(270, 50, 120, 28);
        uusiBTN.OnClick = [this] { Tulos.SetCaption("Uusi: " + AskToDropWork()); };
        KirjoitusE.SetBounds(10, 50, 250, 24);
        KirjoitusE.OnChange = [this] {
            Kaiku.SetCaption("Kirjoitettu: " + KirjoitusE.Text());
            Tavut.SetCaption("Tavut: " + Bytes(KirjoitusE.Text()));
        };
        Laskuri.SetBounds(10, 90, 250, 20);
        Tulos.SetBounds(10, 120, 400, 20);
        Kaiku.SetBounds(10, 150, 400, 20);
        Tavut.SetBounds(10, 175, 540, 20);
        PituusCB.SetBounds(10, 205, 120, 24);
        PituusCB.Items().Assign({"1000", "500", "2400"});
        PituusCB.OnChange = [this] { Pituus.SetCaption("Pituus: " + PituusCB.Text()); };
        Pituus.SetBounds(140, 207, 250, 20);
        MuistioM.SetBounds(10, 240, 250, 80);
        MuistioM.OnChange = [this] { Tavut.SetCaption("Tavut: " + Bytes(MuistioM.Text())); };
    }
    platform::MainMenu Valikko{this};
    platform::MenuItem Tiedosto{Valikko, "Tiedosto"};
    platform::MenuItem Avaa{Tiedosto, "Avaa dialogi"};
    platform::MenuItem Viiva{Tiedosto, "-"};
    platform::MenuItem Lopeta{Tiedosto, "Lopeta"};
    Button dialogiBTN{this, "Avaa dialogi"};
    Button laskeBTN{this, "Laske"};
    Button kysymysBTN{this, "Kysymys"};
    Button tallennaBTN{this, "Tallenna..."};
    Button uusiBTN{this, "Uusi"};
    platform::Edit KirjoitusE{this};
    Label Laskuri{this, "Painettu: 0"};
    Label Tulos{this, "-"};
    Label Kaiku{this, "Kirjoitettu: "};
    Label Tavut{this, "Tavut: "};
    platform::ComboBox PituusCB{this, platform::ComboStyle::DropDown};
    Label Pituus{this, "Pituus: "};
    platform::Memo MuistioM{this};

private:
    int count_ = 0;
};

// A frame with one child window that reports where the pointer is over it.
class TLapsi : public Form {
public:
    explicit TLapsi(Form* frame) : Form(frame) {
        SetCaption("Tulokset");
        SetFormStyle(platform::FormStyle::MdiChild);
        SetBounds(20, 20, 300, 200);
        Sijainti.SetBounds(10, 10, 250, 20);
        OnMouseMove = [this](platform::Shift, int x, int y) {
            Sijainti.SetCaption("Osoitin: " + std::to_string(x) + "," + std::to_string(y));
        };
    }
    Label Sijainti{this, "Osoitin: -"};
};

class TKehys : public Form {
public:
    TKehys() {
        SetCaption("Kehys");
        SetFormStyle(platform::FormStyle::MdiFrame);
        SetBounds(40, 40, 700, 500);
        Ylapaneeli.SetAlign(platform::Dock::Top);
        Ylapaneeli.SetHeight(40);
        laskeBTN.SetBounds(10, 6, 120, 28);
        laskeBTN.OnClick = [this] { Laskuri.SetCaption("Painettu: " + std::to_string(++count_)); };
        Laskuri.SetBounds(140, 12, 200, 20);
        OnShow = [this] {
            if (!lapsi_) lapsi_ = std::make_unique<TLapsi>(this);
            lapsi_->Show();
            lapsi_->SetWindowState(platform::WindowState::Maximized);  // as the energy program's results
        };
    }
    platform::Panel Ylapaneeli{this};
    Button laskeBTN{&Ylapaneeli, "Laske"};
    Label Laskuri{&Ylapaneeli, "Painettu: 0"};

private:
    std::unique_ptr<TLapsi> lapsi_;
    int count_ = 0;
};

}  // namespace

int main(int argc, char** argv) {
    platform::Application& app = platform::App();
    app.Initialize(argc, argv);
    app.SetTitle("Demo");
    if (app.ParamStr(1) == "mdi") {
        TKehys form;
        app.Run(form);
    } else {
        TPaaikkuna form;
        app.Run(form);
    }
    app.Shutdown();
    return 0;
}
