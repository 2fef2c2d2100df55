#pragma once
// The structure page of the timber program: the member with its supports and hinges as a tree
// and as a picture, the commands of the page (add, change, delete, edit through the structure
// dialog), the mouse position and hit test of the picture, the check that the member is supported
// well enough, and the structure section of the printout. Nothing is kept here: the selected row
// and the tree-filling flag live in the member table, the tree is rebuilt after every change and
// the picture is drawn from the model on every paint.
//
// Commands answer 101 after adding, 102 after changing or deleting, 0 when nothing was done; the
// main window repaints on a result above 100.
//
// Usage (handlers of the main window):
//   FillStructureTree(this, &GeometriaPuu, doc);
//   if (AddStructureItem(this, &GeometriaPuu, doc) > 100) GeometriaKuva.Repaint();
//   GeometriaKuva.OnPaint = [&](platform::PaintSurface& s) { PaintStructure(&GeometriaKuva, s, doc); };
//   StructureMouseText(&GeometriaKuva, x, y, &text, doc, point);
//   std::string message; if (CheckSupports(this, &message, doc) != 0) show(message);

#include <string>

class HIRVELA_data;
namespace platform {
class Canvas;
class Form;
class PaintBox;
class RichEdit;
class TreeView;
struct PaintSurface;
}  // namespace platform

// Tree images of the structure tree (the main window's image list).
enum StructureImage { kImageGroup = 0, kImageMember = 1, kImagePinned = 2, kImageRollerX = 3, kImageRollerY = 4,
                      kImageRigid = 5, kImageHinge = 6 };

// A picture of the structure: size in pixels and whether the selected item is highlighted.
struct StructurePicture {
    int width = 0;
    int height = 0;
    int highlight = 1;
};

int FillStructureTree(platform::Form* owner, platform::TreeView* tree, HIRVELA_data* doc);
// 0 none selected; 1 "RAKENNE:", 2 "TUET:", 3 "NIVELET:" (the selected node's group).
int StructureTreeGroup(platform::TreeView* tree);
// -999 none or the "RAKENNE:" node; -1 the member; else the row of the support or hinge.
int StructureTreeIndex(platform::TreeView* tree);
int AddStructureItem(platform::Form* owner, platform::TreeView* tree, HIRVELA_data* doc);
int ChangeStructureItem(platform::Form* owner, platform::TreeView* tree, HIRVELA_data* doc);
// -1 when the member is asked to go (it cannot).
int DeleteStructureItem(platform::Form* mainForm, platform::TreeView* tree, HIRVELA_data* doc);
int EditStructureItem(platform::Form* owner, platform::TreeView* tree, HIRVELA_data* doc);
int PaintStructure(platform::PaintBox* box, platform::PaintSurface& surface, HIRVELA_data* doc);
int DrawStructure(platform::Canvas* canvas, HIRVELA_data* doc, const StructurePicture& picture);
// box: xmin, ymin, xmax, ymax of the member with its supports and hinges, with the picture's
// margins when withMargins is 1; width and height of the box when asked for.
void StructureExtents(HIRVELA_data* doc, int withMargins, double* box, double* width, double* height);
// The model point under a device point of the paint box: "X = %.0f" on a horizontal member,
// "Y = %.0f" on a vertical one, else "%.0f,%.0f"; point receives x and y when given.
int StructureMouseText(platform::PaintBox* box, int x, int y, std::string* text, HIRVELA_data* doc, double* point);
// The row of the support or hinge nearest to the model point within 0.1 L; -1 (the member).
int StructureHitTest(HIRVELA_data* doc, double x, double y);
// 0 when supported well enough; -1 with the message.
int CheckSupports(platform::Form* mainForm, std::string* message, HIRVELA_data* doc);
void StructureReport(platform::RichEdit* edit, HIRVELA_data* doc);
