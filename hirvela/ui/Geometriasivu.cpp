/*
 * Builds the structure page from the member table: fills a tree view with the member, its supports
 * and its hinges, and maps the tree selection back to a group and a position. The add, change and
 * delete commands open the structure dialog or call the model edit, then always rebuild the tree.
 * The picture is drawn with dimension lines and axes around the member, and mouse positions are
 * turned into model text or the nearest support or hinge. The tree selection, st.selectedRow and
 * st.filling are the state the functions share. CheckSupports tests whether the supports restrain
 * the member enough, and StructureReport writes the structure section of the printout.
 */
#include "hirvela/ui/Geometriasivu.h"

#include "common/ZELlukuvektori.h"
#include "common/draw/ZELdraw1.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "hirvela/analysis/MateriaaliTiedot.h"
#include "hirvela/analysis/ModelEdits.h"
#include "hirvela/ui/Piirtofunktiot.h"
#include "hirvela/ui/Rakennewnd.h"
#include "hirvela/ui/TextFormat.h"
#include "platform/graphics/PainterCanvas.h"
#include "platform/services/PaintSurface.h"
#include "platform/ui/Form.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/TreeView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numbers>

namespace {

// GetText may give null for a row without a name; that yields an empty string, so formatting and
// concatenation never see null.
std::string RowName(const RakenneVektori& st, int row) {
    const char* name = st.GetText(row, 0);
    return name ? name : "";
}

// Any code outside the four support types is shown as "?" rather than being refused.
const char* SupportTypeName(int code) {
    switch (code) {
        case kPinnedSupport: return "Niveltuki";
        case kRollerFreeX: return "Liukutuki X";
        case kRollerFreeY: return "Liukutuki Y";
        case kRigidSupport: return "Jäykkätuki";
        default: return "?";
    }
}

// An unknown code gives image -1, the same index the detail lines use for no image.
int SupportImage(int code) {
    switch (code) {
        case kPinnedSupport: return kImagePinned;
        case kRollerFreeX: return kImageRollerX;
        case kRollerFreeY: return kImageRollerY;
        case kRigidSupport: return kImageRigid;
        default: return -1;
    }
}

// Setting the selected image as well as the normal image keeps the icon from changing when the
// node is selected.
platform::TreeNode* AddNode(platform::TreeView* tree, platform::TreeNode* parent, const std::string& text, int image) {
    platform::TreeNode* node = tree->AddChild(parent, text);
    node->SetImageIndex(image);
    node->SetSelectedIndex(image);
    return node;
}

// The paint box is too small for a picture.
bool TooSmall(int width, int height) { return width - 1 <= 5 || height - 1 <= 5; }

}  // namespace

// Climbs to the root node, whose index plus one is the group, because FillStructureTree adds the
// roots in the order RAKENNE, TUET, NIVELET. Answers 0 for no tree or no selection.
int StructureTreeGroup(platform::TreeView* tree) {
    if (!tree) return 0;
    platform::TreeNode* node = tree->Selected();
    if (!node) return 0;
    while (node->Parent()) node = node->Parent();
    return node->Index() + 1;
}

// Counts the level-1 nodes from the top of the tree through the selected node: first the member
// node, then each support and hinge item in tree order. Example: with the second support selected,
// the member, support 1 and support 2 are counted, j is 2 and the result is 1. A detail line under
// that support gives the same 1. Selecting "RAKENNE:" gives j = -1 and so -999.
int StructureTreeIndex(platform::TreeView* tree) {
    if (!tree) return -999;
    platform::TreeNode* selected = tree->Selected();
    if (!selected) return -999;
    int j = -1;
    const int last = selected->AbsoluteIndex();
    for (int i = 0; i <= last; ++i) {
        platform::TreeNode* node = tree->Item(i);
        if (node && node->Level() == 1) ++j;
    }
    return j == -1 ? -999 : j - 1;
}

int FillStructureTree(platform::Form*, platform::TreeView* tree, HIRVELA_data* doc) {
    if (!tree || !doc) return 0;
    RakenneVektori& st = doc->structure;
    // The previous group is read before Clear, because clearing drops the selection it comes from.
    int group = StructureTreeGroup(tree);
    // The flag stays 1 while nodes are cleared and created, and is reset before SetSelected, so
    // the final selection happens with the flag at 0.
    st.filling = 1;
    tree->Clear();
    platform::TreeNode* select = nullptr;
    std::vector<platform::TreeNode*> expand;

    platform::TreeNode* top = AddNode(tree, nullptr, "RAKENNE:", kImageGroup);
    // The member name is cut to 59 characters.
    platform::TreeNode* member = AddNode(tree, top, FormatText("%.59s", st.name.c_str()), kImageMember);
    AddNode(tree, member, FormatText("Pituus = %.0f mm", st.length), -1);
    AddNode(tree, member, FormatText("Suuntakulma: %.1f astetta", st.angle), -1);
    if (st.loadWidth > 0.0)
        AddNode(tree, member, FormatText("Pintakuormien leveys: %.1f mm", st.loadWidth), -1);
    // A negative ridge position adds no line.
    if (st.ridge >= 0.0) AddNode(tree, member, FormatText("Harjan paikka: %.1f mm", st.ridge), -1);
    expand.push_back(member);
    // A selected row of -1 selects the member. Setting group to -1 stops the group fallbacks below
    // from overriding that choice.
    if (st.selectedRow == -1) {
        select = member;
        group = -1;
    }
    if (group == 1) select = top;

    // Supports are added before hinges, so their roots become groups 2 and 3.
    for (int kind : {RakenneVektori::kSupport, RakenneVektori::kHinge}) {
        const char* title = kind == RakenneVektori::kSupport ? "TUET:" : "NIVELET:";
        platform::TreeNode* groupNode =
            AddNode(tree, nullptr, FormatText("%s (%d kpl)", title, st.CountKind(kind)), kImageGroup);
        expand.push_back(groupNode);
        int number = 0;
        // Rows of the other kind are skipped, and the numbering restarts at 1 in each group.
        for (int r = 0; r < st.count; ++r) {
            if (st.GetInt(r, 0) != kind) continue;
            ++number;
            const int code = st.GetInt(r, 1);
            platform::TreeNode* item =
                AddNode(tree, groupNode, FormatText("%d: %s", number, RowName(st, r).c_str()),
                        kind == RakenneVektori::kSupport ? SupportImage(code) : kImageHinge);
            AddNode(tree, item, FormatText("x = %.0f mm", st.GetDouble(r, 0)), -1);
            if (kind == RakenneVektori::kSupport) AddNode(tree, item, SupportTypeName(code), -1);
            expand.push_back(item);
            // A table row that matches selectedRow wins over the group-node fallback, because
            // group becomes -1.
            if (r == st.selectedRow) {
                select = item;
                group = -1;
            }
        }
        // When no row matched, the root of the previously selected group is selected again.
        if ((kind == RakenneVektori::kSupport && group == 2) || (kind == RakenneVektori::kHinge && group == 3)) {
            select = groupNode;
        }
    }
    // Expansion waits until every node exists.
    for (platform::TreeNode* node : expand) node->Expand();
    top->Expand();
    // Group 0 means nothing was selected before the rebuild, so the top node is selected.
    if (group == 0) select = top;
    st.filling = 0;
    tree->SetSelected(select);
    return 0;
}

int AddStructureItem(platform::Form* owner, platform::TreeView* tree, HIRVELA_data* doc) {
    if (!tree || !doc) return 0;
    const int group = StructureTreeGroup(tree);
    // Adding is possible only under "TUET:" or "NIVELET:"; the dialog learns from the group which
    // kind to create.
    if (group != 2 && group != 3) return 0;
    auto* dialog = platform::Form::New<TRakenneFRM>(owner, -1, group, doc);
    // The dialog's result is not read, so 101 is answered even when the dialog was left without a
    // change.
    dialog->ShowModal();
    FillStructureTree(owner, tree, doc);
    return 101;
}

int ChangeStructureItem(platform::Form* owner, platform::TreeView* tree, HIRVELA_data* doc) {
    if (!tree || !doc) return 0;
    platform::TreeNode* node = tree->Selected();
    // A root node (level 0) is refused here; EditStructureItem then falls back to adding.
    if (!node || node->Level() == 0) return 0;
    int group = StructureTreeGroup(tree);
    if (group < 1 || group > 3) group = 1;
    const int row = StructureTreeIndex(tree);
    // Only -999 is refused; -1 opens the dialog on the member itself.
    if (row < -1) return 0;
    auto* dialog = platform::Form::New<TRakenneFRM>(owner, row, group, doc);
    dialog->ShowModal();
    FillStructureTree(owner, tree, doc);
    return 102;
}

int DeleteStructureItem(platform::Form* mainForm, platform::TreeView* tree, HIRVELA_data* doc) {
    if (!tree || !doc) return 0;
    const int group = StructureTreeGroup(tree);
    // The member cannot be deleted; -1 tells the caller so before any other check is made.
    if (group == 1) return -1;
    platform::TreeNode* node = tree->Selected();
    const int row = StructureTreeIndex(tree);
    // The position must be a valid table row and the selection must be an item or detail line
    // under a support or hinge root.
    if ((group != 2 && group != 3) || !node || node->Level() == 0 || row < 0 || row >= doc->structure.count) return 0;
    ShowEditOutcome(edit::DeleteStructureRow(*doc, row), platform::MessageIcon::Information);
    FillStructureTree(mainForm, tree, doc);
    // 102 is answered whatever the edit's outcome was; the outcome itself has already been shown.
    return 102;
}

// Change is tried first. Only when it did nothing does Add run. Example: with "TUET:" selected,
// Change returns 0 at the level check, and Add opens the dialog with row -1, giving 101.
int EditStructureItem(platform::Form* owner, platform::TreeView* tree, HIRVELA_data* doc) {
    const int result = ChangeStructureItem(owner, tree, doc);
    return result != 0 ? result : AddStructureItem(owner, tree, doc);
}

void StructureExtents(HIRVELA_data* doc, int withMargins, double* box, double* width, double* height) {
    MarginedMemberExtents(doc, withMargins, {0.1, 0.15, 0.15}, {0.3, 0.1, 0.1}, {0.3, 0.3, 0.3}, box, width,
                          height);
}

int DrawStructure(platform::Canvas* canvas, HIRVELA_data* doc, const StructurePicture& picture) {
    if (!canvas || !doc || TooSmall(picture.width, picture.height)) return 0;
    // The device rectangle spans the pixels from 0 to width-1 and height-1.
    int device[4] = {0, 0, picture.width - 1, picture.height - 1};
    double raw[4] = {}, ew = 0, eh = 0;
    // The box without margins places the dimension lines; the box with margins is the world
    // window.
    StructureExtents(doc, 0, raw, &ew, &eh);
    // u is 2% of the larger extent and serves as the unit for symbol sizes and offsets. Example: a
    // box 6000 wide and 800 high gives u = 120, so the lower dimension line sits 600 below ymin.
    const double u = 0.02 * std::max(ew, eh);
    double world[4] = {};
    StructureExtents(doc, 1, world, nullptr, nullptr);
    ZELdraw1 draw(canvas, canvas);
    // Begin and End bracket all drawing through draw, mapping the world box onto the device
    // rectangle.
    draw.Begin(nullptr, device, world, 0);
    const DrawOptions memberOptions{0, 0, 1, picture.highlight, 1, 1};
    const double sizes[2] = {u, u / 2};
    DrawMember(canvas, &draw, doc, &memberOptions, sizes);
    const DrawOptions running{0, 0, 0, 0, 0, 0};
    // One set of dimensions goes below and left of the member: x at xmin - 4u, y at ymin - 5u. The
    // set at 222 goes above and right: xmax + 5u, ymax + 4u.
    const double below[3] = {u, raw[0] - 4 * u, raw[1] - 5 * u};
    DrawDimensions(canvas, &draw, doc, &running, below);
    const DrawOptions chain{1, 1, 1, 0, 0, 0};
    const double above[3] = {u, raw[2] + 5 * u, raw[3] + 4 * u};
    DrawDimensions(canvas, &draw, doc, &chain, above);
    DrawAxes(canvas, &draw, doc, &u, &u);
    draw.End(nullptr);
    return 0;
}

int PaintStructure(platform::PaintBox* box, platform::PaintSurface& surface, HIRVELA_data* doc) {
    // A surface without a painter is skipped silently.
    if (!box || !doc || !surface.painter) return 0;
    platform::PainterCanvas canvas(*surface.painter);
    return DrawStructure(&canvas, doc, {surface.width, surface.height, 1});
}

int StructureMouseText(platform::PaintBox* box, int x, int y, std::string* text, HIRVELA_data* doc, double* point) {
    if (!box || !text || !doc) return 0;
    double world[4] = {};
    // The same margined extents as DrawStructure are used, so a mouse point maps to the model
    // exactly as the picture was drawn.
    StructureExtents(doc, 1, world, nullptr, nullptr);
    return MemberMouseText(box->ClientWidth(), box->ClientHeight(), world, doc->structure.angle, x, y, text, point);
}

int StructureHitTest(HIRVELA_data* doc, double x, double y) {
    if (!doc) return -1;
    const RakenneVektori& st = doc->structure;
    // Each row's x is a distance along the member from its start, so its model point is (p cos a,
    // p sin a).
    const double r = st.angle * std::numbers::pi / 180.0;
    double tolerance = 0.1 * st.length;
    int result = -1;
    for (int row = 0; row < st.count; ++row) {
        const double p = st.GetDouble(row, 0);
        const double d = std::hypot(x - p * std::cos(r), y - p * std::sin(r));
        // The tolerance shrinks to the best distance found, so the nearest row wins; on equal
        // distances the earlier row stays. Example: L = 6000, angle 0, rows at 0 and 3000, click
        // (2900, 100): d = 141 < 600, so row 1. A click at (1500, 0) is 1500 from both rows and
        // gives -1.
        if (d < tolerance) {
            result = row;
            tolerance = d;
        }
    }
    return result;
}

int CheckSupports(platform::Form*, std::string* message, HIRVELA_data* doc) {
    // A null document gives -1 with the message left untouched.
    if (!doc) return -1;
    const RakenneVektori& st = doc->structure;
    const double a = st.angle, L = st.length;
    const char* kNotEnough = "Palkkia ei ole tuettu riittävästi!";
    bool failed = false;
    // Each failure overwrites the message, so the last failed check is the one reported.
    auto fail = [&](const char* text) {
        failed = true;
        if (message) *message = text;
    };
    // nX and nY count restraints in each direction. reserve counts restraints beyond the first one
    // in each direction; each hinge uses up one of them.
    int nX = 0, nY = 0, reserve = 0, supports = 0, hinges = 0;
    for (int r = 0; r < st.count; ++r) {
        if (st.GetInt(r, 0) != RakenneVektori::kSupport) continue;
        ++supports;
        switch (st.GetInt(r, 1)) {
            case kRigidSupport:
                ++nX, ++nY, reserve += 2;
                break;
            case kPinnedSupport:
                // A pinned support adds reserve only when an earlier support already restrains Y
                // on a member that is not vertical, or X on one that is not horizontal. Example at
                // angle 0: a pin, then a roller free in X, gives reserve 1, which passes; one
                // hinge then brings it to 0 and fails at 314.
                if ((nY > 0 && a < 90.0) || (nX > 0 && a > 0.0)) ++reserve;
                ++nX, ++nY;
                break;
            case kRollerFreeX:
                if (nY > 0 && a < 90.0) ++reserve;
                ++nY;
                break;
            case kRollerFreeY:
                if (nX > 0 && a > 0.0) ++reserve;
                ++nX;
                break;
            default:
                break;
        }
    }
    if (supports == 0 || nX < 1 || nY < 1 || reserve < 1) fail(kNotEnough);

    auto rigidAt = [&](double x) {
        for (int r = 0; r < st.count; ++r) {
            if (st.GetInt(r, 0) == RakenneVektori::kSupport && st.GetInt(r, 1) == kRigidSupport && st.GetDouble(r, 0) == x) return true;
        }
        return false;
    };
    auto kindAt = [&](int kind, double x) {
        for (int r = 0; r < st.count; ++r) {
            if (st.GetInt(r, 0) == kind && st.GetDouble(r, 0) == x) return r;
        }
        return -1;
    };
    for (int r = 0; r < st.count; ++r) {
        if (st.GetInt(r, 0) != RakenneVektori::kHinge) continue;
        ++hinges;
        const double x = st.GetDouble(r, 0);
        // A hinge at either end needs a rigid support at exactly the same x, compared with ==.
        if ((x == 0.0 || x == L) && !rigidAt(x)) fail(kNotEnough);
        --reserve;
    }
    if (hinges > 0 && reserve < 1) fail(kNotEnough);

    // The position checks run only when the counts passed and there is at least one support or
    // hinge.
    if (!failed && supports + hinges > 0) {
        ZELlukuvektori positions(20, 20);
        for (int r = 0; r < st.count; ++r) positions.Add(st.GetDouble(r, 0));
        // first and last are the first and last entries of the position vector.
        const double first = positions.values[0], last = positions.values[positions.count - 1];
        if (kindAt(RakenneVektori::kHinge, first) >= 0) fail("Rakenteen alkupää tukematta!");
        if (kindAt(RakenneVektori::kHinge, last) >= 0) fail("Rakenteen loppupää tukematta!");
        if (!failed) {
            // chain counts the hinges since the last support. An inner support resets it. At the
            // last position, a rigid support resets it and any other support adds one. Example:
            // support, hinge, hinge, hinge reaches 3 and fails.
            int chain = 0;
            for (int i = 0; i < positions.count; ++i) {
                const double x = positions.values[i];
                if (kindAt(RakenneVektori::kHinge, x) >= 0) ++chain;
                const int support = kindAt(RakenneVektori::kSupport, x);
                if (support >= 0) {
                    if (i == positions.count - 1) {
                        if (st.GetInt(support, 1) == kRigidSupport) chain = 0;
                        else ++chain;
                    } else {
                        chain = 0;
                    }
                }
                if (chain >= 3) {
                    fail("Rakenteen sisällä nivelketju!");
                    break;
                }
            }
        }
    }
    return failed ? -1 : 0;
}

void StructureReport(platform::RichEdit* edit, HIRVELA_data* doc) {
    if (!edit || !doc) return;
    platform::Strings& out = edit->Lines();
    // The previous report is cleared, so each call rewrites the whole section.
    out.Clear();
    const RakenneVektori& st = doc->structure;
    const std::string rule(36, '-');
    out.Add(std::string(36, '='));
    out.Add("RAKENNETIEDOT:");
    out.Add(rule);
    if (!st.name.empty()) out.Add(FormatText("Nimi/tunnus:\t%.59s", st.name.c_str()));
    out.Add(FormatText("Pituus:\t%.0f mm", st.length));
    if (st.angle > 0.0) out.Add(FormatText("Kulma:\t%.1f astetta", st.angle));
    // The load width is printed only when there is at least one surface load to use it.
    if (st.loadWidth > 0.0 && doc->loads.Count(-1, KuormaVektori::kSurface) > 0) {
        out.Add(FormatText("Kuormitusleveys:\t%.1f mm (pintakuormille)", st.loadWidth));
    }
    const ProfiiliVektori& pr = doc->profiles;
    if (pr.HasActiveRow()) {
        const char* name = pr.GetText(pr.activeRow, 0);
        std::string line = FormatText("Poikkileikkaus:\t%.80s", name ? name : "");
        const int shape = pr.GetInt(pr.activeRow, 0);
        // Only rectangle and circle shapes add their dimensions; other shapes print the name
        // alone.
        if (shape == ProfiiliVektori::kRectangle) {
            line += FormatText("\t(Suorakaide, b = %.1f mm, h = %.1f mm)", pr.GetDouble(pr.activeRow, 0),
                               pr.GetDouble(pr.activeRow, 1));
        } else if (shape == ProfiiliVektori::kCircle) {
            line += FormatText("\t(Ympyräpoikkileikkaus, d = %.1f mm)", pr.GetDouble(pr.activeRow, 0));
        }
        out.Add(line);
    }
    const int code = doc->designCode;
    // Codes 1 to 3 index the material arrays at code-1; any other code prints service class 0 and
    // goes to the missing-table branch.
    const bool known = code >= 1 && code <= 3;
    out.Add(FormatText("Kosteusluokka:\t%d", known ? doc->materials.serviceClass[code - 1] : 0));
    if (!known || !doc->materials.HasTable(code)) {
        // Without the code's material table there is no material name and no value to print.
        out.Add("Materiaali:\tmitoitusnormin materiaalitiedot puuttuvat (" + doc->materials.MissingTableText(code) + ")");
    } else {
        std::string material;
        doc->materials.tables[code - 1].Line(21, doc->materials.material[code - 1], &material);
        out.Add("Materiaali:\t" + material);
        // Strengths are printed only for codes 2 and 3. Code 3 uses the first label of each pair.
        // The array order is f[0] Mz, f[7] My, f[1] compression, f[2] cross compression, f[3]
        // tension, f[4] Vy, f[8] Vz, f[5], f[6].
        if (code == 2 || code == 3) {
            double f[9] = {};
            doc->DesignStrengths(0, -1, f, 2);
            const bool ec = code == 3;
            out.Add(rule);
            out.Add(FormatText(ec ? "fm,k (Mz):\t%.2f MPa" : "fbk (Mz):\t%.2f MPa", f[0]));
            out.Add(FormatText(ec ? "fm,k (My):\t%.2f MPa" : "fbk (My):\t%.2f MPa", f[7]));
            out.Add(FormatText(ec ? "fc,0,k:\t%.2f MPa" : "fck:\t%.2f MPa", f[1]));
            out.Add(FormatText(ec ? "fc,90,k:\t%.2f MPa" : "fc90k:\t%.2f MPa", f[2]));
            out.Add(FormatText(ec ? "ft,0,k:\t%.2f MPa" : "ftk:\t%.2f MPa", f[3]));
            out.Add(FormatText(ec ? "fv,k (Vy):\t%.2f MPa" : "fvk (Vy):\t%.2f MPa", f[4]));
            out.Add(FormatText(ec ? "fv,k (Vz):\t%.2f MPa" : "fvk (Vz):\t%.2f MPa", f[8]));
            out.Add(FormatText(ec ? "E 0.05 (lujuus):\t%.0f MPa" : "Ek (lujuus):\t%.0f MPa", f[5]));
            out.Add(FormatText(ec ? "E 0,mean (siirtymä):\t%.0f MPa" : "E (siirtymä):\t%.0f MPa", f[6]));
        }
    }
    for (int kind : {RakenneVektori::kSupport, RakenneVektori::kHinge}) {
        const int n = st.CountKind(kind);
        // A kind with no rows prints no section at all.
        if (n == 0) continue;
        const bool supports = kind == RakenneVektori::kSupport;
        out.Add(rule);
        out.Add(FormatText("%s (%d kpl)", supports ? "TUET:" : "NIVELET:", n));
        out.Add(supports ? "Nro:\tx [mm]:\tTyyppi:" : "Nro:\tx [mm]:");
        int number = 0;
        for (int r = 0; r < st.count; ++r) {
            if (st.GetInt(r, 0) != kind) continue;
            std::string line = FormatText("%d:\t%.0f", ++number, st.GetDouble(r, 0));
            if (supports) line += std::string("\t") + SupportTypeName(st.GetInt(r, 1));
            // The row name is always appended, so an unnamed row ends with a tab.
            line += "\t" + RowName(st, r);
            out.Add(line);
        }
    }
}
