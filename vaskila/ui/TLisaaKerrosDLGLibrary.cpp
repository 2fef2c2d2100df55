// The material-library side of the layer dialog: the material list and its file, opening another
// library, the material documents, library editing with its save, the maintainer's moves and text
// files, and the display units of the layer grid.
#include "vaskila/ui/TLisaaKerrosDLG.h"

#include "common/TextRoutines.h"
#include "common/ZELalkio.h"
#include "vaskila/model/ValueRules.h"
#include "platform/core/Paths.h"
#include "platform/services/FileDialogService.h"
#include "platform/services/HelpService.h"
#include "platform/services/MessageService.h"
#include "platform/services/Services.h"
#include "platform/services/ShellService.h"
#include "vaskila/model/BinaryIO.h"
#include "vaskila/model/Edits.h"
#include "vaskila/model/KAIKKI_data.h"
#include "vaskila/model/OutsideTyped.h"
#include "vaskila/ui/DialogChecks.h"
#include "vaskila/ui/FileMessages.h"

#include <cstdlib>
#include <string>
#include <vector>

namespace {

// Library file names this long or longer show shortened on the button.
constexpr std::size_t kLongLibraryName = 45;

bool IsLibraryFile(const std::string& path) {
    std::string extension = platform::ExtensionOf(path);
    for (char& c : extension) c = static_cast<char>(c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c);
    return extension == ".mab";
}

// Vapour units whose value depends on the layer's thickness: PAM number, Sd and m2 s Pa/kg.
bool ThicknessDependent(int vapourUnit) { return vapourUnit == 3 || vapourUnit == 4 || vapourUnit == 6; }

void ShowError(const KAIKKI_data& data, const std::string& text) {
    platform::Services().Messages().Show(text, data.vocabulary->Text(2001, 5), platform::MessageButtons::Ok,
                                         platform::MessageIcon::Error);
}

void ShowWriteError(const KAIKKI_data& data, const std::string& path, int code) {
    ShowError(data, SaveFailureMessage(path, LastWriteError(), code));
}

}  // namespace

void TLisaaKerrosDLG::FillLibraryCombo() {
    if (library_->count < 1) return;
    ComboBox1.Items().Clear();
    for (int i = 0; i < library_->count; ++i) {
        const char* name = library_->GetText(i, TKerrosVektori::kName);
        ComboBox1.Items().Add(name ? name : "");
    }
    const std::string& file = library_->fileName;
    // A long path shows its end: the library's folder (which tells the libraries of the two
    // calculation modes apart) and its file. The whole path is the button's hint.
    std::string shown = file;
    if (file.size() >= kLongLibraryName) {
        const std::string folder = platform::FileNameOf(platform::FolderOf(file));
        shown = "... / " + (folder.empty() ? std::string() : folder + " / ") + platform::FileNameOf(file);
    }
    VaihdaKirjasto.SetCaption(shown);
    VaihdaKirjasto.SetHint(file);
}

std::string TLisaaKerrosDLG::DialogFolder() const {
    const std::string& file = library_->fileName;
    return platform::FolderOf(file.size() > 3 ? file : data_->programFileName);
}

platform::FileDialogRequest TLisaaKerrosDLG::LibraryFileRequest(const char* pattern, bool open) const {
    platform::FileDialogRequest request;
    request.title = Text(2003, 2);
    // The material text files are text: their dialogs offer text files, not libraries.
    const bool text = std::string(pattern) == "*.txt";
    request.filter = text ? std::string("Tekstitiedostot (*.txt)|*.txt|Kaikki tiedostot (*.*)|*.*") : Text(2003, 1);
    request.filterIndex = 1;
    request.initialDir = DialogFolder();
    request.fileName = pattern;
    // Opened files must exist.
    request.mustExist = open;
    if (!open) request.defaultExt = std::string(pattern).substr(2);
    return request;
}

bool TLisaaKerrosDLG::SaveLibrary() {
    std::string chosen;
    if (!IsLibraryFile(library_->fileName)) {
        // After a text import the library's name is the text file: writing the binary library
        // there would destroy the maintainer's source.
        platform::FileDialogRequest request = LibraryFileRequest("*.mab", false);
        if (!platform::Services().FileDialogs().Save(request)) return false;
        chosen = request.fileName;
        if (!IsLibraryFile(chosen)) chosen += ".mab";
    }
    const int result = library_->WriteLibrary(chosen.empty() ? nullptr : chosen.c_str());
    if (result != 0) {
        // The library keeps its name: the next save asks for one again.
        ShowWriteError(*data_, chosen.empty() ? library_->fileName : chosen, result);
        return false;
    }
    libraryChanged_ = 0;
    FillLibraryCombo();
    return true;
}

void TLisaaKerrosDLG::OpenLibrary() {
    platform::FileDialogRequest request = LibraryFileRequest("*.mab", true);
    if (!platform::Services().FileDialogs().Open(request)) return;
    // Changes not saved are not dropped by the new library: the editor writes them first (and a
    // failed write keeps them), the layer dialog asks.
    if (libraryChanged_ == 1 && (mode_ == 3 ? !SaveLibrary() : !MayDropLibraryEdits(*data_))) return;
    const int result = library_->ReadLibrary(request.fileName);
    if (result != 0) {
        ShowError(*data_, LibraryReadMessage(request.fileName, result, library_->readProblem));
        return;
    }
    libraryChanged_ = 0;
    FillLibraryCombo();
    ShowStoredValuesNotice(vaskila::LibraryOutsideTyped(*library_), request.fileName);
}

void TLisaaKerrosDLG::SelectAndShow(int item) {
    ComboBox1.SetItemIndex(item);
    LoadRow(1, item);
}

void TLisaaKerrosDLG::VaihdaKirjastoClick() {
    OpenLibrary();
    if (mode_ == 3 && ComboBox1.Items().Count() > 0) SelectAndShow(0);
}

void TLisaaKerrosDLG::MatInfoClick() {
    platform::MessageService& messages = platform::Services().Messages();
    if (ComboBox1.ItemIndex() < 0) {
        messages.Show(Text(1104, 8), Text(1104, 5), platform::MessageButtons::Ok, platform::MessageIcon::Information);
        return;
    }
    const char* info = layerRow_->Text(TKerrosVektori::kInfoFile);
    const char* help = layerRow_->Text(TKerrosVektori::kHelpText);
    if (!info || !help) {
        messages.Show(Text(1104, 6), Text(1104, 5), platform::MessageButtons::Ok, platform::MessageIcon::Information);
        return;
    }
    const std::string path = platform::JoinPath(data_->ProgramFolder(), info);
    // A document that is missing is named, as one no viewer opens.
    const long context = std::strtol(help, nullptr, 10);
    if (context >= 1 && context <= 29999) platform::OpenHelpDocument(path, static_cast<int>(context));
    else platform::OpenHelpDocument(path, 0, std::string(help).size() > 2 ? help : "");
}

void TLisaaKerrosDLG::MuutaForLibraryClick() {
    if (ReadLayerGrid() != 0) return;
    const int item = ComboBox1.ItemIndex();
    if (item < 0 || item >= library_->count) return;
    if (!StoreRow(1, item)) return;
    libraryChanged_ = 1;
    FillLibraryCombo();
    SelectAndShow(item);
}

void TLisaaKerrosDLG::PoistaForLibraryClick() {
    const int item = ComboBox1.ItemIndex();
    if (item < 0 || item >= library_->count) return;
    if (!ShowIfRefused(vaskila::DeleteLayer(*library_, item), Text(1104, 1))) return;
    libraryChanged_ = 1;
    // The list and the layer page never show a deleted material: the one before it is chosen, or
    // the one that followed the first; a library left empty shows an empty list and an empty page.
    if (library_->count > 0) {
        FillLibraryCombo();
        SelectAndShow(item > 0 ? item - 1 : 0);
        return;
    }
    ComboBox1.Items().Clear();
    ComboBox1.SetItemIndex(-1);
    const char* none[] = {"", nullptr, nullptr};
    const double zero[5] = {};
    const int ints[3] = {1, 0, 1};
    layerRow_->SetAll(none, zero, ints);
    ShowLayer();
    TyylinKuva.Repaint();
}

void TLisaaKerrosDLG::KerrosDLGOKClick() {
    // A failed or refused save keeps the changes in memory; the dialog closes all the same.
    if (mode_ == 3 && libraryChanged_ == 1) SaveLibrary();
    SetModalResult(platform::mrOk);
}

void TLisaaKerrosDLG::Siirra_alasClick() {
    const int item = ComboBox1.ItemIndex();
    if (item < 0 || item > library_->count - 2) return;
    if (!ShowIfRefused(vaskila::MoveLayer(*library_, item, item + 1, false), Text(1104, 1))) return;
    libraryChanged_ = 1;
    FillLibraryCombo();
    ComboBox1.SetItemIndex(item + 1);
}

void TLisaaKerrosDLG::siirra_ylosClick() {
    const int item = ComboBox1.ItemIndex();
    if (item < 1 || item > library_->count - 1) return;
    if (!ShowIfRefused(vaskila::MoveLayer(*library_, item, item - 1, false), Text(1104, 1))) return;
    libraryChanged_ = 1;
    FillLibraryCombo();
    ComboBox1.SetItemIndex(item - 1);
}

void TLisaaKerrosDLG::TtoBClick() {
    platform::FileDialogRequest request = LibraryFileRequest("*.txt", true);
    if (platform::Services().FileDialogs().Open(request)) {
        if (libraryChanged_ == 0 || SaveLibrary()) {
            int badLine = 0, leftOut = 0;
            std::vector<std::string> dropped;
            const int result = library_->ImportLibraryText(request.fileName, &badLine, &leftOut, &dropped);
            if (result == 0) {
                // The imported materials are not in any library file yet.
                libraryChanged_ = 1;
                FillLibraryCombo();
                if (!dropped.empty()) {
                    platform::Services().Messages().Show(LibraryTextDroppedMessage(request.fileName, dropped),
                                                         Text(2003, 2), platform::MessageButtons::Ok,
                                                         platform::MessageIcon::Information);
                }
                if (leftOut > 0) {
                    platform::Services().Messages().Show(
                        LinesLeftOutMessage(request.fileName, TKerrosVektori::kMaxTextImportLines, leftOut,
                                            "Materiaalit"),
                        Text(2003, 2), platform::MessageButtons::Ok, platform::MessageIcon::Information);
                }
                ShowStoredValuesNotice(vaskila::LibraryOutsideTyped(*library_, vaskila::LibrarySource::kTextFile),
                                       request.fileName);
            } else if (result == -1) {
                ShowError(*data_, LibraryReadMessage(request.fileName, result));
            } else {
                ShowError(*data_, LibraryTextMessage(request.fileName, badLine, library_->readProblem));
            }
        }
    }
    if (ComboBox1.Items().Count() > 0) SelectAndShow(0);
}

void TLisaaKerrosDLG::BtoTClick() {
    platform::FileDialogRequest request = LibraryFileRequest("*.txt", false);
    if (!platform::Services().FileDialogs().Save(request)) return;
    std::string problem;
    std::vector<std::string> notKept;
    const int result = library_->ExportLibraryText(request.fileName, &problem, &notKept);
    if (result == 0 && !notKept.empty()) {
        platform::Services().Messages().Show(LibraryTextNotKeptMessage(request.fileName, notKept), Text(2003, 2),
                                             platform::MessageButtons::Ok, platform::MessageIcon::Information);
    } else if (result == -2 && !problem.empty()) {
        ShowError(*data_, LibraryTextRefusedMessage(request.fileName, problem));
    } else if (result != 0) {
        ShowWriteError(*data_, request.fileName, result);
    }
}

void TLisaaKerrosDLG::SetThermalUnit(int unit) {
    WmK1.SetChecked(unit == 1);
    m2KWvastus1.SetChecked(unit == 2);
    thermalUnit_ = unit;
}

void TLisaaKerrosDLG::SetVapourUnit(int unit) {
    platform::MenuItem* items[] = {&gmNhlp1, &kgmsPalp1, &PAMlukuvastus1, &Sdvastus1, &Suhdeilmanvastusarvoon1,
                                   &m2sPakgvastus1};
    for (int i = 0; i < 6; ++i) items[i]->SetChecked(unit == i + 1);
    vapourUnit_ = unit;
}

double TLisaaKerrosDLG::ConvertThermal(int fromUnit, int toUnit, double value, double thicknessM) const {
    return TKerrosVektori::ConvertConductivity(fromUnit, toUnit, value, thicknessM);
}

double TLisaaKerrosDLG::ConvertVapour(int fromUnit, int toUnit, double value, double thicknessM) const {
    return TKerrosVektori::ConvertPermeability(fromUnit, toUnit, value, thicknessM);
}

void TLisaaKerrosDLG::ConvertUnitRow(int row, const ValueRule& shownRule, bool needThickness, int fromUnit,
                                     int toUnit, double stored, const char* format,
                                     double (TLisaaKerrosDLG::*convert)(int, int, double, double) const) {
    Shown& shown = layerShown_[row];
    const bool untouched = shown.set && kerrostiedGRID.Cells(2, row) == shown.text &&
                           kerrostiedGRID.Cells(2, 2) == layerShown_[2].text;
    double value = 0.0, thickness = 0.0;
    if (ReadValue(kerrostiedGRID, row, shown, shownRule, value) &&
        (!needThickness || ReadValue(kerrostiedGRID, 2, layerShown_[2], vaskila::kLayerThickness, thickness))) {
        // Back in unit 1 an untouched value is the stored one again.
        ShowValue(kerrostiedGRID, row, shown, format,
                  untouched && toUnit == 1 ? stored : (this->*convert)(fromUnit, toUnit, value, thickness * 0.001));
        // A typed value is converted from what was typed; only an untouched one keeps its source.
        shown.set = untouched;
    } else {
        kerrostiedGRID.SetCells(2, row, "?");
        shown.set = false;
    }
}

void TLisaaKerrosDLG::ThermalUnitClick(int unit) {
    if (unit == thermalUnit_) return;
    SetThermalRowTexts(unit);
    static constexpr ValueRule kShownThermal{.minimum = 1e-5, .maximum = 10000};
    ConvertUnitRow(3, kShownThermal, true, thermalUnit_, unit, shownLambda_, "%.6f", &TLisaaKerrosDLG::ConvertThermal);
    SetThermalUnit(unit);
}

void TLisaaKerrosDLG::VapourUnitClick(int unit) {
    SetVapourRowTexts(unit);
    if (unit == vapourUnit_) return;
    // The conversion goes through unit 1: a thickness-dependent unit on either side needs the
    // thickness (between two such units it cancels only when it is known).
    const bool needThickness = ThicknessDependent(vapourUnit_) || ThicknessDependent(unit);
    static constexpr ValueRule kShownVapour{.minimum = 1e-20, .maximum = 1e20};
    ConvertUnitRow(4, kShownVapour, needThickness, vapourUnit_, unit, shownDelta_, "%E", &TLisaaKerrosDLG::ConvertVapour);
    SetVapourUnit(unit);
}
