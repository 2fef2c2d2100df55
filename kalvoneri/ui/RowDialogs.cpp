/*
 * Helpers shared by the component and appliance dialogs. ReadLibrary loads a library file into a
 * ZELvektori and reports failures, FillLibraryPicker lists its rows, and ChosenLibraryRow maps the
 * list selection back to a row. Picture names are resolved by ProjectPicturePath or
 * LibraryRelativePath, read or replaced by the placeholder, shown by ShowPreview, and placed by
 * FitPreview through FitPicture. Number fields use a shown text of a single '\0' to mark text that
 * OK reads as typed.
 */
#include "kalvoneri/ui/RowDialogs.h"

#include "common/KieliSanasto.h"
#include "common/NameRules.h"
#include "common/ZELvektori.h"
#include "kalvoneri/model/KaikkiData.h"
#include "kalvoneri/model/OutsideTyped.h"
#include "kalvoneri/model/SlaiteVektori.h"
#include "platform/core/Numbers.h"
#include "platform/core/Paths.h"
#include "platform/core/SafeFile.h"
#include "platform/services/Services.h"
#include "platform/ui/Image.h"

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <cstdlib>

bool FitPicture(int width, int height, int panelWidth, int panelHeight, PictureFit* fit) {
    if (width < 6 || height < 6 || panelWidth <= 10) return false;
    // The tighter of the two ratios wins: a 200 x 100 picture in a 203 x 203 panel gives
    // min(200/100, 200/200) = 1, so 200 x 100, top (203 - 100 - 2) / 2 = 50, left 1.
    double scale = std::min(static_cast<double>(panelHeight - 3) / height, static_cast<double>(panelWidth - 3) / width);
    if (scale > 1.0) scale = 1.0;
    // A panel under 3 pixels high gives a negative ratio; clamping keeps the fitted size at zero
    // rather than negative.
    if (scale < 0.0) scale = 0.0;
    fit->width = static_cast<int>(width * scale);
    fit->height = static_cast<int>(height * scale);
    // A picture that fills the panel's height or width, less the margin, is set 1 pixel in from
    // that edge.
    fit->top = fit->height < panelHeight - 3 ? static_cast<int>((panelHeight - fit->height - 2) * 0.5) : 1;
    fit->left = fit->width < panelWidth - 3 ? static_cast<int>((panelWidth - fit->width - 2) * 0.5) : 1;
    return true;
}

void ShowPreview(platform::Image& image, const QImage& picture, int* width, int* height) {
    image.SetPixmap(QPixmap::fromImage(picture));
    *width = picture.width();
    *height = picture.height();
}

void FitPreview(platform::Image& image, const platform::Control& panel, int width, int height) {
    PictureFit fit;
    if (FitPicture(width, height, panel.ClientWidth(), panel.ClientHeight(), &fit))
        image.SetBounds(fit.left, fit.top, fit.width, fit.height);
}

QImage PlaceholderPicture() {
    // A light frame crossed corner to corner: "no picture", in any language.
    QImage image(120, 90, QImage::Format_RGB32);
    image.fill(QColor(245, 245, 245));
    QPainter p(&image);
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.drawRect(0, 0, image.width() - 1, image.height() - 1);
    p.drawLine(0, 0, image.width() - 1, image.height() - 1);
    p.drawLine(0, image.height() - 1, image.width() - 1, 0);
    return image;
}

bool ReadPreviewPicture(const std::string& path, QImage& picture) {
    if (!platform::FileExists(path)) return false;
    return platform::ReadPictureFile(path, picture);
}

void TellUnreadPicture(const KieliSanasto& vocabulary, const std::string& path) {
    platform::Services().Messages().Show(
        platform::ReadFailureMessage(path, "Tiedosto ei ole kuva, jonka ohjelma osaa lukea: ohjelma lukee BMP- ja PNG-kuvia.") +
            "\n\nKuvan tilalla näytetään tyhjä kuva.",
        vocabulary.Text(21, 1), platform::MessageButtons::Ok, platform::MessageIcon::Information);
}

std::string LibraryButtonCaption(const std::string& libraryFile, const std::string& none) {
    // Names under 3 characters count as no library file.
    if (libraryFile.size() < 3) return none;
    if (libraryFile.size() <= 48) return libraryFile;
    const std::string folder = platform::FileNameOf(platform::FolderOf(libraryFile));
    // Only the last folder name and the file name are kept; a folder with an empty name leaves out
    // the middle part.
    return "... / " + (folder.empty() ? std::string() : folder + " / ") + platform::FileNameOf(libraryFile);
}

bool IsAbsoluteName(const std::string& name) {
    // Absolute means a drive letter followed by ':' or a leading '/'; a name starting with a
    // backslash does not count.
    return (name.size() > 1 && name[1] == ':') || (!name.empty() && name[0] == '/');
}

std::string LibraryRelativePath(const std::string& libraryFile, const std::string& name, bool keepAbsolute) {
    if (keepAbsolute && IsAbsoluteName(name)) return name;
    const std::string folder = platform::FolderOf(libraryFile);
    if (folder.empty()) return name;
    return platform::JoinPath(folder, name);
}

std::string ProjectPicturePath(const std::string& projectFolder, const std::string& name) {
    if (name.size() < 4 || projectFolder.size() <= 1) return name;
    // The name is appended directly, with no separator added, because stored names begin with one.
    const std::string underProject = platform::ToNativeSeparators(projectFolder + name);
    // A picture under the project folder is stored from the separator that follows the folder
    // ("/kuvat/a.bmp"), which here reads like a path from the root: it is the project's unless the
    // project folder does not hold it and the root holds its first folder.
    if (!name.empty() && platform::IsSeparator(name[0])) {
        // `first` is the name up to its second separator: "/kuvat/a.bmp" gives "/kuvat", and a
        // name with no second separator is taken whole.
        const std::string first = name.substr(0, name.find_first_of("/\\", 1));
        return platform::PathExists(underProject) || !platform::FolderExists(first) ? underProject : name;
    }
    // Names without a leading separator are kept when absolute and otherwise appended behind the
    // project folder.
    return IsAbsoluteName(name) ? name : underProject;
}

void OpenLibraryDocument(const std::string& libraryFile, const std::string& document, const std::string& context) {
    if (document.size() <= 3 || context.size() <= 1) return;
    const std::string path = LibraryRelativePath(libraryFile, document, false);
    // A document that is missing is named, as one no viewer opens.
    const long n = std::strtol(context.c_str(), nullptr, 10);
    if (n > 0 && n < 30000) platform::OpenHelpDocument(path, static_cast<int>(n));
    else platform::OpenHelpDocument(path, 0, context.size() > 2 ? context : std::string());
}

bool ReadLibrary(const KieliSanasto& vocabulary, ZELvektori& library, const std::string& path,
                 std::string& problem) {
    // An empty result means the file was read; otherwise it is the message to show.
    const std::string failed = ReadLibraryFile(library, path);
    if (failed.empty()) {
        problem.clear();
        // Values of an appliance library that its dialog would not take are kept as they are and named.
        if (dynamic_cast<const SlaiteVektori*>(&library) != nullptr)
            if (const OutsideTypedValues outside = LibraryOutsideTyped(library); !outside.Empty())
                platform::Services().Messages().Show(outside.Notice(path), vocabulary.Text(21, 1), platform::MessageButtons::Ok,
                                                     platform::MessageIcon::Information);
        return true;
    }
    // On failure `problem` is left as it was and the old rows stay in use.
    platform::Services().Messages().Show(failed + "\n\nKäytössä on edelleen aiempi kirjasto.", vocabulary.Text(21, 1),
                                         platform::MessageButtons::Ok, platform::MessageIcon::Error);
    return false;
}

void TellUnreadLibrary(const KieliSanasto& vocabulary, const std::string& problem) {
    if (problem.empty()) return;
    platform::Services().Messages().Show(problem + "\n\nKirjastoa ei ole käytössä; valitse kirjasto sen painikkeesta.",
                                         vocabulary.Text(21, 1), platform::MessageButtons::Ok,
                                         platform::MessageIcon::Error);
}

void FillLibraryPicker(platform::ComboBox& list, platform::Button& button, const ZELvektori& library, int nameColumn) {
    std::vector<std::string> names;
    names.reserve(static_cast<std::size_t>(library.RowCount()));
    for (int r = 0; r < library.RowCount(); ++r) names.emplace_back(library.GetText(r, nameColumn));
    // The list is replaced whole, so list index equals row index, which ChosenLibraryRow relies
    // on.
    list.Items().Assign(names);
    // A library without a file name (none read) keeps the button's own caption.
    if (library.fileName.size() >= 3) {
        button.SetCaption(LibraryButtonCaption(library.fileName, "?"));
        button.SetHint(library.fileName);
    }
}

int ChosenLibraryRow(const platform::ComboBox& list, const ZELvektori& library) {
    const int r = list.ItemIndex();
    // Rejects no selection (-1) and any index past the library's rows.
    return r >= 0 && r < library.RowCount() ? r : -1;
}

bool ChooseLibraryFile(const KieliSanasto& vocabulary, ZELvektori& library, platform::FileDialogRequest request,
                       const std::string& folder, std::string& problem) {
    // A library name of at least 4 characters starts the dialog in that library's folder.
    request.initialDir = library.fileName.size() >= 4 ? platform::FolderOf(library.fileName) : folder;
    request.mustExist = true;
    if (!platform::Services().FileDialogs().Open(request)) return false;
    // The result of ReadLibrary is not used: true only means a file was chosen, even when reading
    // it failed.
    ReadLibrary(vocabulary, library, request.fileName, problem);
    return true;
}

void ShowStoredNumber(NumberField& field, double stored, int decimals) {
    ShowNumber(field, stored, decimals);
    // When the field's range does not take the stored value, shown becomes a single '\0', which no
    // edit text equals, so OK reads the text as typed.
    if (!field.Holds(field.stored)) field.shown = std::string(1, '\0');
}

void ShowTypedText(NumberField& field, const std::string& text) {
    field.stored = 0.0;
    field.shown = std::string(1, '\0');  // no text of an edit: always read as typed
    field.SetText(text);
}

std::vector<std::string> NumberSteps(double first, double last, double step, int decimals) {
    std::vector<std::string> items;
    // The 1 % tolerance keeps the last step despite rounding: 0 to 0.3 by 0.1 gives 3 x 0.1 =
    // 0.30000000000000004 and still lists "0.3". The step must be positive for the loop to end.
    for (int i = 0; first + i * step <= last + step * 0.01; ++i) items.push_back(platform::FormatFixed(first + i * step, decimals));
    return items;
}
