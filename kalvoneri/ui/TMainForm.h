#pragma once
// The energy program's frame window: it owns the project, the monthly engine and the combined
// model tree, shows the results window as its child, offers the templates once after start and
// routes every edit of the user to the temperature tree (group type 1) or the combined model tree
// (group type 5); every accepted change ends in a full recalculation.
//
// Usage (kalvoneri/main.cpp):
//   TMainForm form(nullptr);   // reads the project named by the first argument, if any
//   app.Run(form);

#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/model/TEnergiaLaskenta.h"
#include "kalvoneri/ui/AllInOnePuu.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Form.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Label.h"
#include "platform/ui/Menu.h"
#include "platform/ui/Panel.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/SpeedButton.h"
#include "platform/ui/Splitter.h"
#include "platform/ui/StatusBar.h"
#include "platform/ui/Timer.h"
#include "platform/ui/TreeView.h"

#include <memory>
#include <string>
#include <vector>

class TEnerKulForm;

class TMainForm : public platform::Form {
public:
    static constexpr const char* kTitle = "KALVONERI 2.0";
    // Group types of the selector: the temperature and radiation tree, the combined model tree.
    static constexpr int kTemperatureTree = 1;
    static constexpr int kModelTree = 5;
    // The temperature groups (the base group and the heated space) and radiation groups of the
    // shipped weather files: a zone's defaults replace the weather data only of a project that
    // still holds these counts.
    static constexpr int kDefaultTemperatureGroups = 2;
    static constexpr int kDefaultRadiationGroups = 1;

    explicit TMainForm(platform::Form* owner);
    ~TMainForm() override;

    void FormCreate();
    void ShowHint();
    void FormShow();
    void Timer1Timer();
    void OpenTemplate();
    void ShowGroup(int type);
    void SelectGroup(int type);
    void AlkioRyhmaCBChange();
    void HierarkiaPuuDblClick();
    void LisaaNappiClick();
    void MuutaNappiClick();
    void PoistaNappiClick();
    void HierarkiaPuuKeyDown(int& key, platform::Shift shift);
    void Kopioiaktiivinenosa1Click();
    void Liitkopioidutosa1Click();
    void Panel2Resize();
    void Recalculate();
    void ApplyTexts();
    void UpdateCaption();
    void ApplyCalculationModel(int model);
    void FormCloseQuery(bool& canClose);
    void FormClose(platform::CloseAction& action);

    // Loads the default weather data of climate zone 1 to 4 and its design outdoor temperature;
    // with `check`, only while the project holds the default group counts. false (nothing changed,
    // the user told) when the weather file cannot be read or the check refused.
    bool LoadZoneWeather(int zone, bool check);
    // Shows what the start files the model was built from could not give, once.
    void TellStartFileProblems();
    void FileNew();
    void FileOpen();
    void FileSave();
    void TellSaveFailed(const std::string& path);
    void FileSaveAs();
    void FileExit();
    void Avaamallipohja1Click();
    void Projektinptiedot1Click();
    void SpeedButton9Click();
    void Laskentaasetukset1Click();
    void Projektintiedot1Click();
    // The default weather data of zones I to IV.
    void LataavyhykkeenIoletusstiedot1Click();
    void LataavyhykkeenIIoletusstiedot1Click();
    void LataavyhykkeenIIIoletusstiedot1Click();
    void LataavyhykkeenIVoletusstiedot1Click();
    void LaskentaMalliCBChange();
    // The tool bar's temperature data, radiation data and heated space buttons.
    void SpeedButton1Click();
    void SpeedButton2Click();
    void SpeedButton3Click();
    void Ohjelmaohjetiedosto1Click();
    void Ohjelmaversio1Click();

    std::unique_ptr<KaikkiData> data;
    std::unique_ptr<TEnergiaLaskenta> engine;
    std::unique_ptr<AllInOnePuu> puu;
    TEnerKulForm* results = nullptr;
    int groupTypes[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    int activeType = 0;
    int recalculations = 0;  // full recalculations run so far
    // Whether the model differs from what was last opened, started or saved: what "Aloita uusi",
    // "Avaa", a template and closing would throw away.
    bool HasUnsavedChanges() const { return data->ProjectText() != savedText_; }

    platform::MainMenu MainMenu{this};
    platform::MenuItem Tiedosto{MainMenu, "Tiedosto"};
    platform::MenuItem Aloitauusi1{Tiedosto, "Aloita uusi"};
    platform::MenuItem Avaamallipohja1{Tiedosto, "Avaa mallipohja..."};
    platform::MenuItem Avaavanha1{Tiedosto, "Avaa..."};
    platform::MenuItem Tallenna1{Tiedosto, "Tallenna"};
    platform::MenuItem Tallennanimell1{Tiedosto, "Tallenna nimellä..."};
    platform::MenuItem Projektinptiedot1{Tiedosto, "Projektin päätiedot..."};
    platform::MenuItem N1{Tiedosto, "-"};
    platform::MenuItem Lopeta1{Tiedosto, "Lopeta"};
    platform::MenuItem Stiedot1{MainMenu, "Säätiedot"};
    platform::MenuItem LataavyhykkeenIoletusstiedot1{Stiedot1, "Lataa vyöhykkeen I oletussäätiedot"};
    platform::MenuItem LataavyhykkeenIIoletusstiedot1{Stiedot1, "Lataa vyöhykkeen II oletussäätiedot"};
    platform::MenuItem LataavyhykkeenIIIoletusstiedot1{Stiedot1, "Lataa vyöhykkeen III oletussäätiedot"};
    platform::MenuItem LataavyhykkeenIVoletusstiedot1{Stiedot1, "Lataa vyöhykkeen IV oletussäätiedot"};
    platform::MenuItem Asetukset1{MainMenu, "Asetukset"};
    platform::MenuItem Laskentaasetukset1{Asetukset1, "Laskenta-asetukset..."};
    platform::MenuItem Tehonlaskennanasetukset1{Asetukset1, "Tehonlaskennan asetukset..."};
    platform::MenuItem Energiatodistuksenasetukset1{Asetukset1, "Energiatodistuksen asetukset..."};
    platform::MenuItem Ohje1{MainMenu, "Ohje"};
    platform::MenuItem Ohjelmaohjetiedosto1{Ohje1, "Ohjelman ohje..."};
    platform::MenuItem Ohjelmaversio1{Ohje1, "Ohjelmaversio"};

    platform::StatusBar StatusLine{this};
    platform::Panel SpeedBar{this};
    platform::SpeedButton SpeedButton4{&SpeedBar};
    platform::SpeedButton SpeedButton6{&SpeedBar};
    platform::SpeedButton SpeedButton1{&SpeedBar};
    platform::SpeedButton SpeedButton2{&SpeedBar};
    platform::SpeedButton SpeedButton3{&SpeedBar};
    platform::SpeedButton SpeedButton9{&SpeedBar, "W"};
    platform::SpeedButton SpeedButton8{&SpeedBar, "RET"};
    platform::Label Label1{&SpeedBar, "Laskentamalli:"};
    platform::ComboBox LaskentaMalliCB{&SpeedBar};
    platform::Panel Panel3{&SpeedBar};
    platform::Image Image1{&Panel3};
    platform::Panel Panel1{this};
    platform::Panel Panel2{&Panel1};
    platform::ComboBox AlkioRyhmaCB{&Panel2};
    platform::Button LisaaNappi{&Panel2, "Lisää"};
    platform::Button PoistaNappi{&Panel2, "Poista"};
    platform::Button MuutaNappi{&Panel2, "Muuta aktiivista"};
    platform::TreeView HierarkiaPuu{&Panel1};
    platform::Splitter Splitter1{this};
    platform::RichEdit RichEdit1{this};
    platform::ImageList kuvakkeet{16, 16};
    platform::PopupMenu PUMforALL;
    platform::MenuItem Kopioiaktiivinenosa1{PUMforALL, "Kopioi"};
    platform::MenuItem Liitkopioidutosa1{PUMforALL, "Liitä"};
    platform::MenuItem N2{PUMforALL, "-"};
    platform::MenuItem Lis1{PUMforALL, "Lisää..."};
    platform::MenuItem Muuta1{PUMforALL, "Muuta..."};
    platform::MenuItem Poista1{PUMforALL, "Poista"};
    platform::Timer Timer1;

private:
  // The program argument that could not be read, or that was read without some of its rows or
  // sections; the first show says so once.
  std::string rejectedArgument_;
  std::string rejectedReason_;   // why it was not read
  std::string argumentNotWhole_;
  // The model as it was last opened, started or saved (KaikkiData::ProjectText).
  std::vector<std::string> savedText_;
  void MarkSaved() { savedText_ = data->ProjectText(); }
  // true when nothing unsaved would go, or the user chose to let it go; the question's default,
  // and Escape, keep the work.
  bool MayDropChanges(const std::string& question);
  std::string Text(int section, int line) const { return data->vocabulary.Text(section, line); }
  void Message(int line);
  void CloseResults();
  void LoadZoneDefaults(int zone);
  bool HasDefaultGroupCounts() const;
  void RepairAfterTemperatureChange(int messageLine);
  // Reads a project into the model with RichEdit1 as its log; 1 when read. A file that is no
  // project is named in a message, and the open project, its name and RichEdit1 stay as they
  // were. A file that ends early is read over a new model, so that the parts it lacks start
  // from a new model's values rather than the previous project's. A project read without some
  // of its rows or sections names what it lost.
  int ReadProject(const std::string& path);
  // Which tables the last read left rows out of, and how many, and which parts the file lacks,
  // before anything is saved over the file without them. Nothing when the read was whole.
  void TellWhatWasNotRead(const std::string& path);
  // RichEdit1 shows these lists of lines, one after the other.
  void SetLines(const std::vector<const platform::StringList*>& parts);
  std::string ProjectFileName() const { return data->projectFile.fileName; }
};
