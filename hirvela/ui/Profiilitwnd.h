#pragma once
// The cross-section library editor ("Poikkileikkauskirjastojen muokkaus"): edits a library file
// ("*.pl1") and makes new library files. Edits stay in the dialog until "OK" writes them; the file
// keeps its comment lines, its order and the number forms of every line not edited, and an edited
// row is written field by field through the library's rules, as the reader reads it (a field they
// refuse is named in a "VIRHE" box and nothing changes). "Peruuta", Escape or the close box with
// unsaved edits ask first, and "Ei" keeps the dialog open. Afterwards the document takes its own
// library again from its file, by the model's edit. The editor never changes which file the
// document's library uses.
//
// A library that cannot be read (missing, a folder, too large, a line that is no section row)
// shows a "VIRHE" box naming the file and why, and leaves the dialog as it was; an empty file is
// a library to fill. A write that fails names the file and why, and keeps the edits.
//
// Usage:
//   auto* d = platform::Form::New<TProfiilitFRM>(owner, doc);
//   d->ShowModal();                                         // frees itself on closing

#include "common/ZELalkio.h"
#include "hirvela/analysis/ProfiiliVektori.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"
#include "platform/ui/Edit.h"
#include "platform/ui/Form.h"
#include "platform/ui/GroupBox.h"
#include "platform/ui/Image.h"
#include "platform/ui/ImageList.h"
#include "platform/ui/Label.h"
#include "platform/ui/ListBox.h"
#include "platform/ui/Panel.h"

#include <memory>
#include <string>
#include <vector>

class HIRVELA_data;
class QImage;

class TProfiilitFRM : public platform::Form {
  public:
    TProfiilitFRM(platform::Form* owner, HIRVELA_data* doc);

    void FormShow();
    // With a path, Button1 shows it (shortened); the list gets every row's name and the active row.
    void FillList(const std::string* path);
    void ShowSelected();
    void ShowShapeParameters();
    void ListBox1Click();
    void ComboBox1Change();
    // The inputs as a new row: 0 valid; negative invalid (a box said why, except without a shape).
    // With keepUnchanged, a field whose text is as ShowSelected showed it for the selected row gives
    // back that row's stored value, whatever the typed rule (a stored value outside it is kept).
    int ReadInput(ZELalkio* row, bool keepUnchanged = false);
    void LisaaNappiClick();
    void MuutaNappiClick();
    void PoistaNappiClick();
    void Button1Click();
    void OKbuttonClick();
    void CANCELbuttonClick();
    void FormCloseQuery(bool& canClose);
    void FormClose(platform::CloseAction& action);
    void HELPbuttonClick();

    // The library being edited (null after closing) and whether it holds unwritten edits.
    const ProfiiliVektori* Library() const { return copy_.get(); }
    bool Modified() const { return modified_ == 1; }

    // The shape pictures of ImageList1: 0 rectangle, 1 circle.
    static QImage ShapePicture(int shape, int size);

    // Reads a library file into the table through a scratch table: false (with a "VIRHE" box
    // naming the file) when the file cannot be read whole; the table is then as it was. The main
    // window's library button reads through it too. With `tell`, a library that holds values the
    // editor would not take is told in one notice.
    static bool ReadLibrary(const std::string& path, ProfiiliVektori& table, bool tell = true);

    platform::Label Label1{this, "Aktiivinen poikkileikkauskirjasto:"};
    platform::Button Button1{this, "?"};
    platform::Label Label2{this, "Poikkileikkaukset:"};
    platform::ListBox ListBox1{this};
    platform::GroupBox GroupBox1{this, "Aktiivisen/uuden poikkileikkauksen tiedot:"};
    platform::Label Label3{&GroupBox1, "Poikkileikkauksen nimi:"};
    platform::Edit Edit1{&GroupBox1};
    platform::Label Label4{&GroupBox1, "Poikkileikkauksen muoto:"};
    platform::ComboBox ComboBox1{&GroupBox1};
    platform::Label Parametri1L{&GroupBox1};
    platform::Edit Parametri1E{&GroupBox1};
    platform::Label Parametri2L{&GroupBox1};
    platform::Edit Parametri2E{&GroupBox1};
    platform::Label Parametri3L{&GroupBox1};
    platform::Edit Parametri3E{&GroupBox1};
    platform::Label Parametri4L{&GroupBox1};
    platform::Edit Parametri4E{&GroupBox1};
    platform::Label Parametri5L{&GroupBox1};
    platform::Edit Parametri5E{&GroupBox1};
    platform::Panel KuvaPanel{&GroupBox1};
    platform::Image Image1{&KuvaPanel};
    platform::ImageList ImageList1{100, 100};
    platform::Button LisaaNappi{this, "Lisää"};
    platform::Button PoistaNappi{this, "Poista"};
    platform::Button MuutaNappi{this, "Muuta"};
    platform::Button OKbutton{this, "OK"};
    platform::Button CANCELbutton{this, "Peruuta"};
    platform::Button HELPbutton{this, "Ohje"};

  private:
    void EnableEditing(bool enabled);
    // Reads a library file into the dialog (an empty one too, to be filled): false, with the box
    // naming the file and the reason, when it cannot be read; the dialog is then as it was.
    bool OpenLibrary(const std::string& path);
    // The copy's rows again from the file's lines; the list order is the library's ordering.
    void Rebuild();
    // The copy's row made from a line of the file.
    int RowOfLine(int line) const;
    // The file line of a row, every field through the library's rules: "" (with the box naming the
    // field) when a rule refuses one.
    std::string CheckedRowLine(const ZELalkio& row);
    // True (with the box naming it) when a row of the library other than `except` is named `name`:
    // a section is found in its library by its name, so two rows may not share one.
    bool NameTaken(const std::string& name, int except);
    // Writes the file's lines to its file: false (with the box) when that failed.
    bool WriteCopy();

    HIRVELA_data* doc_;
    std::unique_ptr<ProfiiliVektori> copy_;
    // The library file as it will be written: its lines in its own order, comments and number forms
    // kept; an edit changes only the line of its section.
    std::vector<std::string> lines_;
    std::vector<int> rowLines_;  // per row of the copy, its line in lines_
    std::string path_;
    int modified_ = 0;
    // The notice of the library opened as the dialog was made, shown once the dialog shows.
    std::string openNotice_;
    // What ShowSelected showed: the row, its name and the texts of its dimensions.
    int shownRow_ = -1;
    std::string shownName_;
    std::string shownDimensions_[2];
    // The name of the document's section in use, as the edits here leave it (a rename follows it).
    std::string inUse_;
};
