#pragma once
// Helpers of the timber program's window tests: a document without installed tables, rows and
// loads added in one call, and a recording canvas with a drawing begun on a world box.

#include "common/draw/ZELdraw1.h"
#include "hirvela/analysis/HIRVELA_data.h"
#include "platform/graphics/RecordingCanvas.h"
#include "platform/services/ScriptedServices.h"
#include "platform/ui/Form.h"
#include "platform/ui/PaintBox.h"
#include "platform/ui/RichEdit.h"
#include "platform/ui/TreeView.h"

#include <cmath>
#include <string>
#include <vector>

namespace huitest {

// The default member: 6000 mm, horizontal, pinned at 0 and 6000.
struct Doc {
    HIRVELA_data doc{"/nonexistent/hirvela/hirvela"};
    Doc() { doc.structure.Reset(); }
    int AddRow(int kind, int code, double x, const char* name = " ") {
        const char* texts[] = {name};
        const int ints[] = {kind, code};
        return doc.structure.AddRow(texts, &x, ints);
    }
    int Support(double x, int code, const char* name = " ") { return AddRow(RakenneVektori::kSupport, code, x, name); }
    int Hinge(double x, const char* name = " ") { return AddRow(RakenneVektori::kHinge, 6111110, x, name); }
    void NoRows() {
        while (doc.structure.count > 0) doc.structure.DeleteRow(0);
    }
    int Load(int loadCase, int type, int direction, double q1, double q2, double x1, double x2,
             const char* name = " ", int placement = 1) {
        const char* texts[] = {name};
        const int ints[] = {loadCase, type, direction, placement};
        const double values[] = {q1, q2, x1, x2};
        return doc.loads.AddRow(texts, values, ints);
    }
};

// A recording canvas of the given pixel size with a drawing begun on the world box.
struct Picture {
    platform::RecordingCanvas rec;
    ZELdraw1 draw{&rec, &rec};
    Picture(double xmin, double ymin, double xmax, double ymax, int width = 800, int height = 400)
        : rec({width, height}) {
        int device[4] = {0, 0, width - 1, height - 1};
        double world[4] = {xmin, ymin, xmax, ymax};
        draw.Begin(nullptr, device, world, 0);
    }
    // A world point as the logical point the canvas received.
    platform::Point L(double x, double y) const {
        draw.WorldToLogical(x, y);
        return {static_cast<int>(x), static_cast<int>(y)};
    }
    std::vector<platform::CanvasRecord> Of(platform::RecordKind kind) const { return rec.RecordsOf(kind); }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& r : rec.RecordsOf(platform::RecordKind::Text)) out.push_back(r.text);
        return out;
    }
    // Whether a line joins the two world points (either way, within a logical unit).
    bool HasLine(double x1, double y1, double x2, double y2) const {
        const platform::Point a = L(x1, y1), b = L(x2, y2);
        auto near = [](platform::Point p, platform::Point q) { return std::abs(p.x - q.x) <= 1 && std::abs(p.y - q.y) <= 1; };
        for (const auto& r : rec.RecordsOf(platform::RecordKind::Line)) {
            if ((near(r.points[0], a) && near(r.points[1], b)) || (near(r.points[0], b) && near(r.points[1], a))) return true;
        }
        return false;
    }
};

// A small stand-in for the main window's pages: a tree view, a paint box and a rich edit.
class PageForm : public platform::Form {
public:
    PageForm() {
        SetCaption("Testisivu");
        SetClientSize(1000, 600);
        Tree.SetBounds(0, 0, 300, 600);
        Picture.SetBounds(300, 0, 700, 400);
        Picture.SetColor(0xFFFFFF);
        Report.SetBounds(300, 400, 700, 200);
    }
    platform::TreeView Tree{this};
    platform::PaintBox Picture{this};
    platform::RichEdit Report{this};
    // The node texts in tree order, each indented by two blanks per level.
    std::vector<std::string> TreeTexts() const {
        std::vector<std::string> out;
        for (int i = 0; i < Tree.Count(); ++i) {
            const platform::TreeNode* n = Tree.Item(i);
            out.push_back(std::string(2 * static_cast<std::size_t>(n->Level()), ' ') + n->Text());
        }
        return out;
    }
};

// The message boxes shown so far, each as "caption: text".
inline std::vector<std::string> Boxes(const platform::ScriptedMessages& messages) {
    std::vector<std::string> out;
    for (const auto& s : messages.shown) out.push_back(s.caption + ": " + s.text);
    return out;
}

}  // namespace huitest
