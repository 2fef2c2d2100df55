/*
 * Declares the name dialog and the demonstration form. Every control is a public member, so tests
 * reach each one by name. Each control is built with its parent, which is the form itself or a
 * panel, tab sheet, menu or item declared above it, so the members must stay in that order.
 * TNimiDLG is shown modally from TDemoForm::NimiBTNClick. TDemoForm logs its handlers in events
 * and counts its paints in paints.
 */
#pragma once
// A demonstration window, not a program: one of every control kind, wired the way the programs
// wire theirs, so that the layer's event rules and seams can be shown and looked at.

#include <string>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/CheckBox.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Memo.h"
#include "platform/ui/Menu.h"
#include "platform/ui/PageControl.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RadioButton.h"
#include "platform/ui/RadioGroup.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Splitter.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/StringGrid.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TreeView.h"

namespace demo {

// A small modal dialog: a name that must not be empty.
class TNimiDLG : public platform::Form {
public:
    explicit TNimiDLG(platform::Form* owner);
    // These controls share their names with the form's NimiL and NimiE but are separate objects.
    platform::Label NimiL{this, "Nimi:"};
    platform::Edit NimiE{this};
    platform::Button okBTN{this, "OK"};
    platform::Button cancelBTN{this, "Peruuta"};
    void okBTNClick();
};

class TDemoForm : public platform::Form {
public:
    // `pictureFolder`: where the demonstration writes the small pictures it loads.
    explicit TDemoForm(const std::string& pictureFolder);

    // Menu items take their parent menu or item: Avaa1 through Lopeta1 hang under Tiedosto1, and
    // Ohje1 sits directly under MainMenu1.
    platform::MainMenu MainMenu1{this};
    platform::MenuItem Tiedosto1{MainMenu1, "Tiedosto"};
    platform::MenuItem Avaa1{Tiedosto1, "Avaa..."};
    platform::MenuItem Tallenna1{Tiedosto1, "Tallenna nimellä..."};
    platform::MenuItem Tulosta1{Tiedosto1, "Tulosta..."};
    platform::MenuItem Raportti1{Tiedosto1, "Avaa raportti"};
    platform::MenuItem N1{Tiedosto1, "-"};
    platform::MenuItem Lopeta1{Tiedosto1, "Lopeta"};
    platform::MenuItem Ohje1{MainMenu1, "Ohje"};
    // The popup menu is built without a parent, and both the grid and the paint box point to it.
    platform::PopupMenu PopupMenu1;
    platform::MenuItem Kopioi1{PopupMenu1, "Kopioi leikepöydälle"};
    platform::MenuItem Ruudukko1{PopupMenu1, "Ruudukko"};

    // The top panel's children are placed by Panel1Resize.
    platform::Panel Panel1{this};
    platform::Label Label1{&Panel1, "Laskentatapa:"};
    platform::ComboBox TapaCB{&Panel1};
    platform::SpeedButton SBTNgm3{&Panel1, "g/m³"};
    platform::SpeedButton SBTNpa{&Panel1, "Pa"};
    platform::SpeedButton SBTNrh{&Panel1, "RH %"};
    platform::Button NimiBTN{&Panel1, "Nimi..."};
    platform::Button OhjelmaBTN{&Panel1, "Käynnistä"};
    platform::StatusBar StatusBar1{this};
    platform::PageControl PageControl1{this};
    // The three tab sheets, in order.
    platform::TabSheet TabSheet1{&PageControl1, "Ohjaimet"};
    platform::TabSheet TabSheet2{&PageControl1, "Taulukko ja puu"};
    platform::TabSheet TabSheet3{&PageControl1, "Kuva ja teksti"};

    // Page 1: simple controls.
    platform::Label NimiL{&TabSheet1, "Projektin nimi:"};
    // The form's own name edit. NimiBTNClick copies it into the dialog's edit and back again.
    platform::Edit NimiE{&TabSheet1};
    platform::CheckBox KosteusCheck{&TabSheet1, "Kosteustarkastelu"};
    platform::RadioButton SisaRB{&TabSheet1, "Sisäpuoli"};
    platform::RadioButton UlkoRB{&TabSheet1, "Ulkopuoli"};
    platform::RadioGroup YksikkoRG{&TabSheet1, "Yksikkö"};
    platform::ListBox KerrosLB{&TabSheet1};
    platform::Memo LokiMemo{&TabSheet1};
    platform::Label MateriaaliL{&TabSheet1, "Materiaali:"};
    // The DropDown style lets text be typed as well as picked. It starts with no item selected.
    platform::ComboBox MateriaaliCB{&TabSheet1, platform::ComboStyle::DropDown};

    // Page 2: grid, splitter and tree.
    platform::StringGrid KerrosTaulukko{&TabSheet2};
    platform::Splitter Splitter1{&TabSheet2};
    platform::TreeView HierarkiaPuu{&TabSheet2};

    // Page 3: picture, paint box and rich text.
    platform::Panel Panel3{&TabSheet3};
    platform::Image Image1{&Panel3};
    platform::Panel Panel13{&Panel3, "(?,?)"};
    platform::PaintBox RakenneKuva{&Panel3};
    platform::RichEdit RichEdit1{&TabSheet3};

    // Holds 16 by 16 images. FormShow fills it, and the tree's image indexes refer to it.
    platform::ImageList Kuvakkeet{16, 16};
    // Has no parent control. It is switched on only at the end of FormShow and switches itself off
    // in its handler.
    platform::Timer Timer1;

    // What happened, in order, for the tests: "name" per handler run.
    std::vector<std::string> events;
    // Counts RakenneKuvaPaint calls, so a test can see that painting happened.
    int paints = 0;

    void FormShow();
    void ShowLongHint();
    void FillGrid();
    void FillTree();
    // from and to are grid rows. Only rows 1 to layers_.size() move a layer.
    void KerrosTaulukkoRowMoved(int from, int to);
    void NimiBTNClick();
    void Avaa1Click();
    void Tallenna1Click();
    void Tulosta1Click();
    void OhjelmaBTNClick();
    void Kopioi1Click();
    void Raportti1Click();
    void Panel1Resize();
    void RakenneKuvaPaint(platform::PaintSurface& surface);

private:
    // The folder given to the constructor. FormShow writes the pictures there and Raportti1Click
    // writes the report there.
    std::string pictures_;
    // The model of layers, top row first. FillGrid shows it, and row moves reorder it.
    std::vector<std::string> layers_{"Kipsilevy", "Mineraalivilla", "Tuulensuoja", "Tiiliverhous"};
};

}  // namespace demo
