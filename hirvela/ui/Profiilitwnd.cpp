/*
 * Edits a section library as the lines of its file: lines_ holds the file and copy_ is rebuilt
 * from it after every change, with rowLines_ giving each row of copy_ its line. The constructor
 * opens the document's own library file, or else the one in the program folder, and FormShow fills
 * the list from copy_. Add, change and delete check the inputs through ReadInput, NameTaken and
 * CheckedRowLine, change one line of lines_, then call Rebuild, set the active row, and call
 * FillList and ShowSelected in that order. Button1Click switches to another file, and
 * FormCloseQuery writes on "OK" before the document takes its library again from its file.
 */
#include "hirvela/ui/Profiilitwnd.h"

#include "common/NameRules.h"
#include "common/TextRoutines.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/ModelEdits.h"
#include "hirvela/analysis/ProjectFields.h"
#include "hirvela/ui/HirvelaHelp.h"
#include "hirvela/ui/TextFormat.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/core/TextFile.h"
#include "platform/services/FileDialogService.h"
#include "platform/services/MessageService.h"
#include "platform/services/Services.h"

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

// The only line of a new library file that Button1Click makes: one section row, so the new file
// reads back as a library of one section.
constexpr const char* kNewLibraryRow = "Esimerkki (45*95);1;45;95;0;0;0;0;0;0;0;0";
// The longest name NameRefusal accepts, taken from the typed field rule for section names.
constexpr std::size_t kMaxSectionNameLength = static_cast<std::size_t>(fieldrule::kTypedSectionName.maxLength);

// A path of three characters or fewer, such as "" or "abc", counts as no path at all.
bool HasPath(const std::string& path) { return path.size() > 3; }
bool ExistingFile(const std::string& path) { return HasPath(path) && platform::FileExists(path); }

void Box(const std::string& text, const char* caption, platform::MessageIcon icon) {
    platform::Services().Messages().Show(text, caption, platform::MessageButtons::Ok, icon);
}

// Empty without a document, so the constructor then skips the program folder's library.
std::string ProgramFolder(const HIRVELA_data* doc) {
    return doc ? platform::FolderOf(doc->programPath) : std::string();
}

// The row line of an edited section, every field written through the library's field rules (the
// reader's own): "" with `why` set when a rule refuses a field.
std::string RowLine(const ZELalkio& row, std::string& why) {
    // A one-row scratch table holds a copy of the row, so that the library's own writer formats it
    // exactly as the reader will read it back.
    ProfiiliVektori one(1, 1);
    one.AddBuiltRow(std::make_unique<ZELalkio>(row));
    return WriteRowLine(0, one, 0, {}, why);
}

}  // namespace

// Lays out the controls, connects their events and fills copy_; the event lambdas capture this,
// which lives as long as the form.
TProfiilitFRM::TProfiilitFRM(platform::Form* owner, HIRVELA_data* doc)
    : Form(owner), doc_(doc), copy_(std::make_unique<ProfiiliVektori>(20, 20)) {
    SetCaption("Poikkileikkauskirjastojen muokkaus");
    SetBorderStyle(platform::BorderStyle::Dialog);
    SetPosition(platform::FormPosition::Centered);
    SetClientSize(600, 420);
    Label1.SetBounds(8, 8, 230, 18);
    Button1.SetBounds(240, 4, 352, 26);
    Label2.SetBounds(8, 38, 200, 18);
    ListBox1.SetBounds(8, 58, 200, 316);
    GroupBox1.SetBounds(218, 38, 374, 296);
    Label3.SetBounds(12, 22, 200, 18);
    Edit1.SetBounds(12, 40, 350, 24);
    Label4.SetBounds(12, 70, 200, 18);
    ComboBox1.SetBounds(12, 88, 200, 24);
    platform::Label* labels[5] = {&Parametri1L, &Parametri2L, &Parametri3L, &Parametri4L, &Parametri5L};
    platform::Edit* edits[5] = {&Parametri1E, &Parametri2E, &Parametri3E, &Parametri4E, &Parametri5E};
    for (int i = 0; i < 5; ++i) {
        labels[i]->SetBounds(12, 122 + 34 * i, 90, 16);
        edits[i]->SetBounds(100, 118 + 34 * i, 100, 24);
    }
    KuvaPanel.SetBounds(210, 122, 152, 152);
    KuvaPanel.SetColor(0xFFFFFF);
    KuvaPanel.SetBevel(platform::Bevel::Lowered);
    Image1.SetBounds(24, 24, 104, 104);
    Image1.SetCenter(true);
    OKbutton.SetBounds(8, 384, 90, 28);
    CANCELbutton.SetBounds(106, 384, 90, 28);
    CANCELbutton.SetCancel(true);
    HELPbutton.SetBounds(502, 384, 90, 28);
    // The add, change and delete buttons sit inside the group's lower edge.
    LisaaNappi.SetBounds(230, 340, 110, 28);
    MuutaNappi.SetBounds(356, 340, 110, 28);
    PoistaNappi.SetBounds(482, 340, 110, 28);
    ComboBox1.Items().Add("Suorakaide");
    ComboBox1.Items().Add("Ympyrä");
    ImageList1.AddImage(ShapePicture(0, 100));
    ImageList1.AddImage(ShapePicture(1, 100));

    ListBox1.OnClick = [this] { ListBox1Click(); };
    ComboBox1.OnChange = [this] { ComboBox1Change(); };
    LisaaNappi.OnClick = [this] { LisaaNappiClick(); };
    MuutaNappi.OnClick = [this] { MuutaNappiClick(); };
    PoistaNappi.OnClick = [this] { PoistaNappiClick(); };
    Button1.OnClick = [this] { Button1Click(); };
    OKbutton.OnClick = [this] { OKbuttonClick(); };
    OKbutton.SetDefault(true);
    CANCELbutton.OnClick = [this] { CANCELbuttonClick(); };
    HELPbutton.OnClick = [this] { HELPbuttonClick(); };
    OnShow = [this] { FormShow(); };
    OnCloseQuery = [this](bool& canClose) { FormCloseQuery(canClose); };
    OnClose = [this](platform::CloseAction& a) { FormClose(a); };

    // The copy starts from the document's library file, else from the shipped library.
    if (doc_ && doc_->profiles.HasActiveRow()) {
        // A null name text becomes "", which matches no row when the document later takes its
        // library back.
        const char* name = doc_->profiles.GetText(doc_->profiles.activeRow, 0);
        inUse_ = name != nullptr ? name : "";
    }
    if (doc_) {
        // The document's own file wins; its active row index is carried over only when that file
        // opened, and it replaces the 0 that OpenLibrary set.
        const std::string own = doc_->LibraryPath(doc_->profiles.fileName);
        const std::string shipped = platform::JoinPath(ProgramFolder(doc_), HIRVELA_data::kLibraryName);
        if (ExistingFile(own)) {
            if (OpenLibrary(own)) copy_->activeRow = doc_->profiles.activeRow;
        } else if (!ProgramFolder(doc_).empty() && platform::FileExists(shipped)) {
            OpenLibrary(shipped);
        }
        // Told once the dialog shows, over it.
        openNotice_ = ProfiiliVektori::OpenNotice(path_, lines_);
    }
    // Nothing has been edited yet, whichever library was opened or even when none was.
    modified_ = 0;
}

bool TProfiilitFRM::OpenLibrary(const std::string& path) {
    std::vector<std::string> lines;
    // The lines are read into a scratch vector, so a failure leaves lines_, path_ and copy_ as
    // they were.
    const std::string message = ProfiiliVektori::ReadLibraryLines(path, lines, true);
    if (!message.empty()) {
        Box(message, kError, platform::MessageIcon::Error);
        return false;
    }
    lines_ = std::move(lines);
    path_ = path;
    Rebuild();
    // The first row becomes active, or -1 when the file holds no section rows.
    copy_->activeRow = copy_->count > 0 ? 0 : -1;
    modified_ = 0;
    return true;
}

// Rows reach copy_ in the library's ordering, not in the file's order; AddBuiltRow returns the
// index where each row landed.
void TProfiilitFRM::Rebuild() {
    copy_->Clear();
    rowLines_.clear();
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        // Note lines and lines that give no single row get no row, but they stay in lines_ and are
        // written back unchanged.
        if (ProfiiliVektori::IsNoteLine(lines_[i])) continue;
        ProfiiliVektori one(1, 1);
        if (one.AddFromLine(lines_[i]) < 0 || one.count != 1) continue;
        const int at = copy_->AddBuiltRow(std::make_unique<ZELalkio>(*one.Row(0)));
        rowLines_.insert(rowLines_.begin() + at, static_cast<int>(i));
    }
    // Without a path the copy is named "?".
    copy_->fileName = path_.empty() ? std::string("?") : path_;
}

int TProfiilitFRM::RowOfLine(int line) const {
    // A linear search; a line that has no row gives 0, the first row.
    for (std::size_t r = 0; r < rowLines_.size(); ++r)
        if (rowLines_[r] == line) return static_cast<int>(r);
    return 0;
}

bool TProfiilitFRM::ReadLibrary(const std::string& path, ProfiiliVektori& table, bool tell) {
    std::string notice;
    // An empty message means the whole file was read; the notice is only extra information about
    // values the editor would not take.
    const std::string message = ProfiiliVektori::ReadLibraryFile(path, table, &notice);
    if (message.empty()) {
        if (tell && !notice.empty())
            Box(notice, kNotice, platform::MessageIcon::Information);
        return true;
    }
    Box(message, kError, platform::MessageIcon::Error);
    return false;
}

bool TProfiilitFRM::WriteCopy() {
    std::string text;
    // Every line, the last one too, is written ending in "\n".
    for (const std::string& line : lines_) text += line + "\n";
    if (platform::WriteTextFile(path_, text)) {
        // The edits count as saved only once the write succeeded.
        modified_ = 0;
        return true;
    }
    Box(platform::WriteFailureMessage(path_), kError, platform::MessageIcon::Error);
    return false;
}

void TProfiilitFRM::EnableEditing(bool enabled) {
    LisaaNappi.SetEnabled(enabled);
    MuutaNappi.SetEnabled(enabled);
    PoistaNappi.SetEnabled(enabled);
}

void TProfiilitFRM::FormShow() {
    // FillList gets a copy of path_ and shows it shortened on Button1.
    const std::string path = path_;
    FillList(&path);
    ShowSelected();
    // A library file without rows can be filled; without a file there is nowhere to keep them.
    EnableEditing(HasPath(path_));
    std::string notice;
    // The swap empties openNotice_, so showing the dialog again does not repeat the notice.
    notice.swap(openNotice_);
    if (!notice.empty()) Box(notice, kNotice, platform::MessageIcon::Information);
}

void TProfiilitFRM::FillList(const std::string* path) {
    if (path) {
        std::string shown = *path;
        Button1.SetCaption(HasPath(shown) ? ShortenPathForDisplay(shown, 20) : std::string("?"));
    }
    ListBox1.Items().Clear();
    for (int r = 0; r < copy_->count; ++r) {
        const char* name = copy_->GetText(r, 0);
        ListBox1.Items().Add(name ? name : "");
    }
    if (copy_->count > 0) {
        // An out-of-range active row falls back to the first row before it is selected.
        if (!copy_->HasActiveRow()) copy_->activeRow = 0;
        ListBox1.SetItemIndex(copy_->activeRow);
    }
}

void TProfiilitFRM::ShowSelected() {
    const int row = ListBox1.ItemIndex();
    shownRow_ = -1;
    if (row >= 0 && row < copy_->count) {
        const char* name = copy_->GetText(row, 0);
        Edit1.SetText(name ? name : "");
        // The shape is stored 1-based, as kRectangle or kCircle, and the combo index is one less.
        const int shape = copy_->GetInt(row, 0);
        ComboBox1.SetItemIndex(shape - 1);
        // Stored dimensions are shown with one decimal, so the shown text may be rounded from the
        // stored value.
        char value[64];
        if (shape == ProfiiliVektori::kRectangle) {
            std::snprintf(value, sizeof value, "%.1f", copy_->GetDouble(row, 0));
            Parametri1E.SetText(value);
            std::snprintf(value, sizeof value, "%.1f", copy_->GetDouble(row, 1));
            Parametri2E.SetText(value);
        } else if (shape == ProfiiliVektori::kCircle) {
            std::snprintf(value, sizeof value, "%.1f", copy_->GetDouble(row, 0));
            Parametri1E.SetText(value);
        }
        // The shown texts are remembered so that ReadInput can tell untouched fields from typed
        // ones.
        shownRow_ = row;
        shownName_ = Edit1.Text();
        shownDimensions_[0] = Parametri1E.Text();
        shownDimensions_[1] = Parametri2E.Text();
    }
    ShowShapeParameters();
}

void TProfiilitFRM::ShowShapeParameters() {
    platform::Label* labels[5] = {&Parametri1L, &Parametri2L, &Parametri3L, &Parametri4L, &Parametri5L};
    platform::Edit* edits[5] = {&Parametri1E, &Parametri2E, &Parametri3E, &Parametri4E, &Parametri5E};
    for (int i = 0; i < 5; ++i) {
        labels[i]->SetVisible(false);
        edits[i]->SetVisible(false);
    }
    const int shape = ComboBox1.ItemIndex();
    // Only indices 0 and 1 have pictures; with no shape selected, the picture and every parameter
    // field stay hidden.
    if (shape == 0 || shape == 1) ImageList1.GetBitmap(shape, Image1);
    if (shape == 0) {
        Parametri1L.SetCaption("B [mm]:");
        Parametri2L.SetCaption("H [mm]:");
        for (int i = 0; i < 2; ++i) labels[i]->SetVisible(true), edits[i]->SetVisible(true);
    } else if (shape == 1) {
        Parametri1L.SetCaption("D [mm]:");
        Parametri1L.SetVisible(true);
        Parametri1E.SetVisible(true);
    }
}

void TProfiilitFRM::ListBox1Click() { ShowSelected(); }

void TProfiilitFRM::ComboBox1Change() { ShowShapeParameters(); }

// Returns -1 for a refused name, -3 when no shape is chosen and -2 for a refused dimension.
int TProfiilitFRM::ReadInput(ZELalkio* row, bool keepUnchanged) {
    std::string name = Edit1.Text();
    // The row as it was shown, when its fields are untouched: a stored value stays as stored.
    const int stored = keepUnchanged && shownRow_ >= 0 && shownRow_ < copy_->count && ListBox1.ItemIndex() == shownRow_
                           ? shownRow_
                           : -1;
    // The shape is unchanged when the stored shape equals the combo index + 1.
    const bool sameShape = stored >= 0 && copy_->GetInt(stored, 0) == ComboBox1.ItemIndex() + 1;
    const bool sameName = stored >= 0 && name == shownName_;
    // The library file is split at ';' and by lines, and a line beginning "//" is a comment:
    // such a name would not read back. An untouched name is the one the file gave.
    std::string why = sameName ? std::string()
                               : NameRefusal(Label3.Caption(), name == " " ? std::string() : name, kMaxSectionNameLength);
    // This check runs on an unchanged name too, since why is then empty.
    if (why.empty() && name.rfind("//", 0) == 0)
        why = "Poikkileikkauksen nimi: nimi ei voi alkaa merkeillä //, sillä kirjasto pitää sellaisen rivin huomautuksena.";
    if (!why.empty()) {
        Box("Nimi ei ole kelvollinen!\n" + why, kError, platform::MessageIcon::Error);
        Edit1.SetFocus();
        return -1;
    }
    const int shape = ComboBox1.ItemIndex();
    if (shape != 0 && shape != 1) return -3;
    // Ten values, matching the row layout; fields that are not typed stay 0 here.
    double values[10] = {};
    platform::Edit* edits[2] = {&Parametri1E, &Parametri2E};
    platform::Label* labels[2] = {&Parametri1L, &Parametri2L};
    const int fields = shape == 0 ? 2 : 1;
    // The editor's typed rules: 1 ... 10000 mm with the three decimals the file keeps.
    const ValueRule* rules[2] = {shape == 0 ? &valuerule::kSectionWidth : &valuerule::kSectionDiameter,
                                 &valuerule::kSectionHeight};
    // Example: a rectangle with B still "45.0" as shown and H typed as "100" takes B's stored
    // value and parses H.
    for (int i = 0; i < fields; ++i) {
        const std::string typed = edits[i]->Text();
        if (sameShape && typed == shownDimensions_[i]) {
            values[i] = copy_->GetDouble(stored, i);
            continue;
        }
        std::string text = typed;
        // A dimension must both parse within the rule's bounds and pass the rule's own Accepts.
        if (ParseBoundedNumber(text, &values[i], rules[i]->minimum, rules[i]->maximum) != 0 ||
            !rules[i]->Accepts(values[i])) {
            Box(RefusedNumberText(labels[i]->Caption(), typed, *rules[i]), kError, platform::MessageIcon::Question);
            edits[i]->SetFocus();
            return -2;
        }
    }
    if (row) {
        const char* texts[] = {name.c_str()};
        const int ints[] = {shape + 1};
        *row = ZELalkio(1, 10, 1, texts, values, ints);
    }
    return 0;
}

std::string TProfiilitFRM::CheckedRowLine(const ZELalkio& row) {
    std::string why;
    const std::string line = RowLine(row, why);
    // The refusal reason comes from the library's writer, through RowLine.
    if (line.empty()) Box("Poikkileikkausta ei voi tallentaa kirjastoon: " + why + ".", kError, platform::MessageIcon::Error);
    return line;
}

bool TProfiilitFRM::NameTaken(const std::string& name, int except) {
    for (int r = 0; r < copy_->count; ++r) {
        const char* n = copy_->GetText(r, 0);
        // An exact, case-sensitive match; rows without a name text and the row `except` are
        // skipped.
        if (r == except || n == nullptr || name != n) continue;
        Box("Nimi ei ole kelvollinen!\nPoikkileikkauksen nimi: kirjastossa on jo poikkileikkaus nimeltä \"" + name +
                "\". Projekti löytää poikkileikkauksensa kirjastosta nimen perusteella, joten nimen on oltava "
                "kirjastossa ainoa.",
            kError, platform::MessageIcon::Error);
        Edit1.SetFocus();
        return true;
    }
    return false;
}

void TProfiilitFRM::LisaaNappiClick() {
    ZELalkio row(1, 10, 1);
    // NameTaken is only asked once the inputs are valid, so at most one box is shown.
    if (ReadInput(&row) != 0 || NameTaken(Edit1.Text(), -1)) return;
    const std::string text = CheckedRowLine(row);
    if (text.empty()) return;
    // A new section goes after the last section row of the file, before any closing notes.
    int after = -1;
    // With no section rows, after stays -1 and the new line goes first, ahead of any notes.
    for (int line : rowLines_) after = std::max(after, line);
    const int at = after + 1;
    lines_.insert(lines_.begin() + at, text);
    Rebuild();
    // After Rebuild the new row may sit anywhere in the ordering; RowOfLine finds it by its line.
    copy_->activeRow = RowOfLine(at);
    modified_ = 1;
    FillList(nullptr);
    ShowSelected();
}

void TProfiilitFRM::MuutaNappiClick() {
    const int selected = ListBox1.ItemIndex();
    if (selected < 0 || selected >= copy_->count) return;
    ZELalkio row(1, 10, 1);
    // With keepUnchanged, untouched fields keep their stored values even when they lie outside the
    // typed rules.
    if (ReadInput(&row, true) != 0) return;
    // A rename may not take another row's name; a name left as it was stays, even one the file
    // already held twice.
    if (const char* was = copy_->GetText(selected, 0); (was == nullptr || Edit1.Text() != was) && NameTaken(Edit1.Text(), selected))
        return;
    // The values kept for later use stay as the file had them.
    const ZELalkio& old = *copy_->Row(selected);
    // Only values 0 and 1 are edited here; values 2 to 9 are copied over from the old row.
    for (int i = 2; i < 10; ++i) row.SetDouble(i, old.Double(i));
    const std::string text = CheckedRowLine(row);
    if (text.empty()) return;
    // The row's line is read before Rebuild, because Rebuild may reorder the rows.
    const int line = rowLines_[static_cast<std::size_t>(selected)];
    // A rename of the section in use: the document follows it under its new name.
    if (const char* was = copy_->GetText(selected, 0); was != nullptr && inUse_ == was) inUse_ = Edit1.Text();
    // Only this line is replaced, so comments, order and other lines stay exactly as the file had
    // them.
    lines_[static_cast<std::size_t>(line)] = text;
    Rebuild();
    copy_->activeRow = RowOfLine(line);
    modified_ = 1;
    FillList(nullptr);
    ShowSelected();
}

void TProfiilitFRM::PoistaNappiClick() {
    // A library must keep at least one section.
    if (copy_->count <= 1) {
        Box("Viimeistä ei voi poistaa", kNotice, platform::MessageIcon::Information);
        return;
    }
    const int selected = ListBox1.ItemIndex();
    if (selected < 0 || selected >= copy_->count) return;
    // Removing the line shifts every later line down by one; Rebuild then recomputes rowLines_.
    lines_.erase(lines_.begin() + rowLines_[static_cast<std::size_t>(selected)]);
    Rebuild();
    // The row before the deleted one becomes active, or the first row; for example, deleting row 3
    // selects row 2.
    copy_->activeRow = std::max(selected - 1, 0);
    modified_ = 1;
    FillList(nullptr);
    ShowSelected();
}

void TProfiilitFRM::Button1Click() {
    platform::FileDialogRequest request;
    request.title = "Profiilikirjaston avaus";
    request.filter = "Profiilikirjastot|*.pl1";
    request.defaultExt = "pl1";
    request.fileName = "*.pl1";
    request.initialDir =
        ExistingFile(copy_->fileName) ? platform::FolderOf(copy_->fileName) : ProgramFolder(doc_);
    if (!platform::Services().FileDialogs().Open(request)) return;
    const std::string chosen = request.fileName;
    // Unsaved edits go to their own file first; when that fails they stay here.
    if (modified_ == 1 && ExistingFile(path_) && !WriteCopy()) return;
    // A name that holds nothing yet is a new library; anything else there is read as a library.
    if (!platform::PathExists(chosen)) {
        // A new library is written to disk before the dialog switches to it, so a failed write
        // leaves the old library showing.
        const std::string text = std::string(kNewLibraryRow) + "\n";
        if (!platform::WriteTextFile(chosen, text)) {
            Box(platform::WriteFailureMessage(chosen), kError, platform::MessageIcon::Error);
            return;
        }
        lines_ = {kNewLibraryRow};
        path_ = chosen;
        Rebuild();
        copy_->activeRow = 0;
    } else {
        // Choosing the file already open changes nothing, although pending edits may already have
        // been written above.
        if (chosen == path_) return;
        if (!OpenLibrary(chosen)) return;
        // The dialog is visible by now, so the notice is shown at once instead of being kept for
        // FormShow.
        if (const std::string notice = ProfiiliVektori::OpenNotice(path_, lines_); !notice.empty())
            Box(notice, kNotice, platform::MessageIcon::Information);
    }
    FillList(&chosen);
    ShowSelected();
    // The new file has no unwritten edits, and editing is enabled because there is now a file to
    // keep them.
    modified_ = 0;
    EnableEditing(true);
}

void TProfiilitFRM::OKbuttonClick() { SetModalResult(platform::mrOk); }

void TProfiilitFRM::CANCELbuttonClick() { SetModalResult(platform::mrCancel); }

void TProfiilitFRM::FormCloseQuery(bool& canClose) {
    canClose = true;
    if (modified_ == 1) {
        // An "OK" result comes from OKbuttonClick; Cancel, Escape and the close box give another
        // result.
        if (ModalResult() == platform::mrOk) {
            // "OK" saves the edits; when that fails they stay in the dialog.
            if (!WriteCopy()) {
                canClose = false;
                return;
            }
        } else if (platform::Services().Messages().Show(
                       "Poikkileikkauskirjastoon tehdyt muutokset menetetään, koska niitä ei ole tallennettu.\n"
                       "Suljetaanko silti?",
                       kNotice, platform::MessageButtons::YesNo,
                       platform::MessageIcon::Question, platform::MessageDefault::Decline) != platform::AnswerYes) {
            canClose = false;
            return;
        }
    }
    // The document follows its own library file, found as the project reader finds it; one that
    // cannot be read or taken leaves it as it was. The project keeps naming it as it did.
    if (const std::string own = doc_ ? doc_->LibraryPath(doc_->profiles.fileName) : std::string(); ExistingFile(own)) {
        // A scratch table, so the document's own library stays untouched when the read fails.
        ProfiiliVektori library(20, 20);
        // What the file holds was told when the dialog opened it.
        if (ReadLibrary(own, library, false)) {
            // The table keeps the document's own file name, not the resolved path, so the project
            // keeps naming its library as it did.
            library.fileName = doc_->profiles.fileName;
            // This runs after "OK" and after a confirmed close alike; inUse_ lets the document
            // follow a renamed section.
            ShowEditOutcome(edit::TakeLibrary(*doc_, library, true, &inUse_), platform::MessageIcon::Error);
        }
    }
}

void TProfiilitFRM::FormClose(platform::CloseAction& action) {
    // After closing, Library() returns null; the Free action lets the form delete itself.
    copy_.reset();
    action = platform::CloseAction::Free;
}

void TProfiilitFRM::HELPbuttonClick() { HirvelaHelp(370); }

QImage TProfiilitFRM::ShapePicture(int shape, int size) {
    QImage image(size, size, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    QFont font = p.font();
    // The label font is a ninth of the picture size but at least 8 pixels; for example, size 100
    // gives 11 pixels.
    font.setPixelSize(std::max(8, size / 9));
    p.setFont(font);
    const double s = size;
    p.setPen(QPen(Qt::black, 1.5));
    p.setBrush(QColor(222, 184, 135));  // the colour of sawn timber
    if (shape == 0) {
        // The rectangle takes 0.36 of the width and 0.62 of the height, with its B measure line
        // below it and its H line to its right.
        const QRectF r(s * 0.32, s * 0.12, s * 0.36, s * 0.62);
        p.drawRect(r);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(r.left(), s * 0.86), QPointF(r.right(), s * 0.86));
        p.drawLine(QPointF(s * 0.82, r.top()), QPointF(s * 0.82, r.bottom()));
        p.drawText(QRectF(r.left(), s * 0.87, r.width(), s * 0.13), Qt::AlignHCenter | Qt::AlignTop, "B");
        p.drawText(QRectF(s * 0.84, r.top(), s * 0.16, r.height()), Qt::AlignLeft | Qt::AlignVCenter, "H");
    } else {
        // The circle's diameter is 0.6 of the picture, with its D measure line below it.
        const QRectF r(s * 0.2, s * 0.12, s * 0.6, s * 0.6);
        p.drawEllipse(r);
        p.setPen(QPen(Qt::black, 1));
        p.drawLine(QPointF(r.left(), s * 0.84), QPointF(r.right(), s * 0.84));
        p.drawText(QRectF(r.left(), s * 0.85, r.width(), s * 0.15), Qt::AlignHCenter | Qt::AlignTop, "D");
    }
    return image;
}
