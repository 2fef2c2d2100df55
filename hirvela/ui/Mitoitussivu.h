#pragma once
// The design page of the timber program: the material, service class and cross-section choices
// of the active design code, what is known of the chosen section, and the result of every design
// check as a tree with traffic lights and a total utilisation; also the design part of the
// printout. Nothing is kept here: every call rebuilds its control from the document. The model
// must have been solved by the caller; these functions never solve it.
//
// A check that cannot run (model not solved, no material table for the code, a section without
// size, a missing design value) is never shown as a pass: its combination reads "?" with the
// reason beneath, and RunDesignChecks answers -1.
//
// Usage (handlers of the main window):
//   FillMaterialCombo(this, &MateriaaliCB, doc);
//   FillSectionCombo(this, &ProfiiliCB, doc);
//   ListSectionInfo(this, &ProfiiliLB, doc);
//   int ok = RunDesignChecks(this, &MitoitusTV, &KokonaisLabel, doc);   // 1 pass, 0 fail, -1 not checked
//   TotalValoImage.SetPicture(TotalLight(ok));
//   WriteDesignReport(&HiddenRE, doc);

class HIRVELA_data;
namespace platform {
class ComboBox;
class Form;
class ImageList;
class Label;
class ListBox;
class RichEdit;
class TreeView;
}  // namespace platform

// The names of the three design codes, for codes 1 to 3.
extern const char* const kDesignCodeNames[3];

// Images of the design tree (ValotImageList) and of the total light (TotalValoImageList).
enum DesignLight { kLightFail = 1, kLightPass = 2, kLightInformation = 3 };
enum TotalLightImage { kTotalNone = 0, kTotalFail = 1, kTotalPass = 2 };

void FillMaterialCombo(platform::Form* mainForm, platform::ComboBox* combo, HIRVELA_data* doc);
void FillMoistureClassCombo(platform::Form* mainForm, platform::ComboBox* combo, HIRVELA_data* doc);
void FillSectionCombo(platform::Form* mainForm, platform::ComboBox* combo, HIRVELA_data* doc);
void ListSectionInfo(platform::Form* mainForm, platform::ListBox* list, HIRVELA_data* doc);
// 1 when every requested check ran and the total utilisation is at most 100 %, 0 when it is
// above, -1 when a requested check could not run. label may be null.
int RunDesignChecks(platform::Form* mainForm, platform::TreeView* tree, platform::Label* label,
                    HIRVELA_data* doc);
// The total light for a result of RunDesignChecks: pass, fail, or none (not checked).
int TotalLight(int designResult);
void WriteDesignReport(platform::RichEdit* edit, HIRVELA_data* doc);

class QImage;

// The picture of the section's axes beside the section information (Image2): a rectangular
// section with its y axis (in the member's plane, up) and z axis (out of it, across).
QImage SectionAxesPicture(int width, int height);

// The light pictures, drawn here: the tree's four (0 empty, then fail, pass, information) and the
// total light's three (none, fail, pass), at the list's size.
void AddDesignLights(platform::ImageList* list);
void AddTotalLights(platform::ImageList* list);
