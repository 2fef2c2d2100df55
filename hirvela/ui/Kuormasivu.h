#pragma once
// The load page of the timber program: a selector of the visible load case, a tree of load cases,
// load types and loads with their values, and a picture of the member with its loads; the
// commands of the page (add, change, delete, edit through the load dialog), the mouse position
// and hit test of the picture, and the loads and combinations section of the printout. Nothing is
// kept here: the selected load, the visible case and the tree-filling flag live in the load table,
// the tree is rebuilt after every change and the picture is drawn from the model on every paint.
//
// Commands answer 101 after adding, 102 after changing or deleting, 0 when nothing was done; the
// main window repaints on a result above 100.
//
// Usage (handlers of the main window):
//   FillLoadCaseCombo(this, &CBktapaukset, doc);
//   FillLoadTree(this, &KuormaPuu, doc);
//   if (AddLoad(this, &KuormaPuu, doc) > 100) PaintBox2.Repaint();
//   PaintBox2.OnPaint = [&](platform::PaintSurface& s) { PaintLoads(&PaintBox2, s, doc); };
//   LoadMouseText(&PaintBox2, x, y, &text, doc, point);
//   doc->loads.selectedRow = LoadHitTest(doc, doc->loads.visibleCase, point[0], point[1]);

#include <string>

class HIRVELA_data;
namespace platform {
class Canvas;
class ComboBox;
class Form;
class PaintBox;
class RichEdit;
class TreeView;
struct PaintSurface;
}  // namespace platform

// A picture of the loads: size in pixels and whether the selected load is highlighted.
struct LoadPicture {
    int width = 0;
    int height = 0;
    int highlight = 1;
};

// The name of a duration class (0-based) under the document's design code: the class's line of
// the code's material table; "?" when the table or the line is missing.
std::string DurationClassName(const HIRVELA_data& doc, int durationClass);
// The number of duration classes the current code's material table lists (0 without a table).
int DurationClassCount(const HIRVELA_data& doc);
// The direction name of a direction code (1..6 global, -1..-6 local) in the tree ("FX
// (pääkoord.)") or the printout ("FX"); "?" for any other code.
const char* LoadDirectionName(int direction, bool printout);

int FillLoadCaseCombo(platform::Form* mainForm, platform::ComboBox* combo, HIRVELA_data* doc);
int FillLoadTree(platform::Form* owner, platform::TreeView* tree, HIRVELA_data* doc);
int AddLoad(platform::Form* owner, platform::TreeView* tree, HIRVELA_data* doc);
int ChangeLoad(platform::Form* owner, platform::TreeView* tree, HIRVELA_data* doc);
int DeleteLoad(platform::Form* mainForm, platform::TreeView* tree, HIRVELA_data* doc);
int EditLoad(platform::Form* owner, platform::TreeView* tree, HIRVELA_data* doc);
// The selected node's load case among the shown cases (-1 none), type group (1..3; 0 at a case
// node or none) and load within its case (-1 at a case or type node, or none).
int LoadTreeCase(platform::TreeView* tree);
int LoadTreeType(platform::TreeView* tree);
int LoadTreeIndex(platform::TreeView* tree);
int PaintLoads(platform::PaintBox* box, platform::PaintSurface& surface, HIRVELA_data* doc);
int DrawLoadPicture(platform::Canvas* canvas, HIRVELA_data* doc, const LoadPicture& picture);
// box: xmin, ymin, xmax, ymax of the member with its supports, with the load picture's margins
// when withMargins is 1; width and height of the box when asked for.
void LoadExtents(HIRVELA_data* doc, int withMargins, double* box, double* width, double* height);
// The model point under a device point of the paint box: "X = %.0f" on a horizontal member,
// "Y = %.0f" on a vertical one, else "%.0f,%.0f"; point receives x and y when given.
int LoadMouseText(platform::PaintBox* box, int x, int y, std::string* text, HIRVELA_data* doc, double* point);
// The row of the visible load nearest to the model point, of the case (-1 any); -1 for none.
int LoadHitTest(HIRVELA_data* doc, int loadCase, double x, double y);
void LoadReport(platform::RichEdit* edit, HIRVELA_data* doc);
