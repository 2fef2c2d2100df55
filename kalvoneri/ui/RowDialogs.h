#pragma once
// What the component and appliance dialogs share: the library button's caption, file names given
// relative to a library file or to the project folder, the library's information document, the
// preview picture and its fitting into the picture panel, and number fields filled with stored
// values or with the defaults of a new row.
//
// Usage (inside a dialog):
//   BTNrakennekirjasto.SetCaption(LibraryButtonCaption(library.fileName, "?"));
//   QImage picture;
//   if (!ReadPreviewPicture(path, picture)) picture = PlaceholderPicture();
//   PictureFit fit;
//   if (FitPicture(picture.width(), picture.height(), panel.Width(), panel.Height(), &fit)) ...

#include "kalvoneri/ui/DialogFields.h"
#include "platform/services/FileDialogService.h"
#include "platform/ui/Button.h"
#include "platform/ui/ComboBox.h"

#include <string>
#include <vector>

class KieliSanasto;
class QImage;
class ZELvektori;
namespace platform {
class Control;
class Image;
}  // namespace platform

// Where a picture of natural size width x height stands in a panel: never enlarged, scaled down
// to leave a 3-pixel margin, centred. False (fit untouched) when the picture is smaller than 6
// pixels either way or the panel is 10 pixels wide or less.
struct PictureFit {
    int left = 0, top = 0, width = 0, height = 0;
};
bool FitPicture(int width, int height, int panelWidth, int panelHeight, PictureFit* fit);

// Shows the picture in the image control and gives back its natural size.
void ShowPreview(platform::Image& image, const QImage& picture, int* width, int* height);
// Places the image control on the panel by FitPicture for a picture of natural size width x height.
void FitPreview(platform::Image& image, const platform::Control& panel, int width, int height);

// The picture shown when a row names none or names a file that is not a picture we read.
QImage PlaceholderPicture();
// Reads a BMP or PNG picture; false for a missing file, another kind or one too large to read.
bool ReadPreviewPicture(const std::string& path, QImage& picture);
// Tells that a row's picture file could not be read: the file and why; the preview shows the
// placeholder instead.
void TellUnreadPicture(const KieliSanasto& vocabulary, const std::string& path);

// The library file's name for its button: `none` when it has fewer than 3 characters, the name
// itself up to 48 characters, longer ones as "... / <folder> / <file>": the folder tells libraries
// of the same name apart. The button's hint holds the whole path.
std::string LibraryButtonCaption(const std::string& libraryFile, const std::string& none);
// A name that a library row gives relative to the library file: the library's folder joined with
// it (the name alone when the library file has no folder). Absolute names stay when
// keepAbsolute is set.
std::string LibraryRelativePath(const std::string& libraryFile, const std::string& name, bool keepAbsolute);
// A picture name of a stored row: names of 4 or more characters that are not absolute are joined
// directly behind the project folder (they are stored beginning with a separator).
std::string ProjectPicturePath(const std::string& projectFolder, const std::string& name);
bool IsAbsoluteName(const std::string& name);

// Opens a library row's information document: a PDF through the shell, an old help file through
// the help service at the context number (1 to 29999) or at the keyword. Nothing for a missing
// file, another kind, or a too short document or context.
void OpenLibraryDocument(const std::string& libraryFile, const std::string& document, const std::string& context);

// Reads a library file into the table, replacing its rows, and clears `problem` (why the library
// in use could not be read). A file that cannot be read or holds no row leaves the table as it was
// and is told, naming the file and what is wrong, captioned vocabulary 21/1.
bool ReadLibrary(const KieliSanasto& vocabulary, ZELvektori& library, const std::string& path,
                 std::string& problem);
// Tells, when a dialog that uses the library opens, that the library could not be read.
void TellUnreadLibrary(const KieliSanasto& vocabulary, const std::string& problem);

// The library picker of the component and appliance dialogs: the list of the library's entries
// (their names in `nameColumn`) and the button that names the library file, when it has a name.
void FillLibraryPicker(platform::ComboBox& list, platform::Button& button, const ZELvektori& library, int nameColumn);
// The library row chosen in the list, -1 when none.
int ChosenLibraryRow(const platform::ComboBox& list, const ZELvektori& library);
// Asks for another library file with the request's title, filter and extension, starting in the
// folder of the library in use (else in `folder`), and reads it as ReadLibrary does. False when no
// file was chosen.
bool ChooseLibraryFile(const KieliSanasto& vocabulary, ZELvektori& library, platform::FileDialogRequest request,
                       const std::string& folder, std::string& problem);

// Fills a number field from a stored value ("%.*f"); the unchanged text gives back the stored
// value exactly when the project file takes it, also beyond what may be typed (else it is read as
// typed).
void ShowStoredNumber(NumberField& field, double stored, int decimals);
// Fills a number field with a text that OK reads as typed (the defaults of a new row).
void ShowTypedText(NumberField& field, const std::string& text);

// The pick list first, first + step, ... up to last, written with `decimals` decimals.
std::vector<std::string> NumberSteps(double first, double last, double step, int decimals);
