// iconstrip: draws a strip of small icons from a text description into a BMP file, so that no
// binary picture is kept in the sources. One icon after another, left to right; each shape is
// drawn with platform/graphics in the pixel coordinates of its icon.
//
//   iconstrip <description.txt> <out.bmp>
//
// Description lines ('#' begins a comment):
//   strip <width> <height> <count>      size of one icon and how many (first line)
//   icon <index>                        the shapes below draw into that icon
//   pen <RRGGBB|none> [width]           outline of the shapes that follow
//   brush <RRGGBB|none>                 fill of the shapes that follow
//   rect <left> <top> <right> <bottom>  right and bottom exclusive
//   ellipse <left> <top> <right> <bottom>
//   poly <x> <y> <x> <y> ...            closed and filled
//   line <x> <y> <x> <y> ...            open, pen only
//   pixel <x> <y> <RRGGBB>
// The background is white. Exit status 0, or 1 with a message naming the line that is wrong.

#include "platform/core/Numbers.h"
#include "platform/core/TextFile.h"
#include "platform/graphics/Bitmap.h"

#include <QGuiApplication>

#include <iostream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace {

bool ParseColour(const std::string& text, platform::Color& colour, bool& none) {
    none = text == "none";
    if (none) return true;
    if (text.size() != 6) return false;
    unsigned value = 0;
    for (char c : text) {
        const int digit = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (digit < 0) return false;
        value = value * 16 + static_cast<unsigned>(digit);
    }
    colour = {static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8), static_cast<std::uint8_t>(value)};
    return true;
}

bool Numbers(std::istringstream& in, std::vector<int>& out) {
    std::string word;
    while (in >> word) {
        int v = 0;
        if (!platform::ParseInt(word, v) || v < -1000 || v > 1000) return false;
        out.push_back(v);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: iconstrip <description.txt> <out.bmp>\n";
        return 1;
    }
    // The painter needs a GUI application; no window is shown.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);

    platform::LineReader reader;
    if (!reader.Open(argv[1])) {
        std::cerr << argv[1] << ": cannot be read\n";
        return 1;
    }
    std::unique_ptr<platform::Bitmap> strip;
    int width = 0, height = 0, count = 0, origin = -1, lineNo = 0;
    std::string line;
    auto fail = [&](const std::string& why) {
        std::cerr << argv[1] << ":" << lineNo << ": " << why << "\n";
        return 1;
    };
    while (reader.Next(line)) {
        ++lineNo;
        const std::size_t hash = line.find('#');
        std::istringstream in(line.substr(0, hash));
        std::string command;
        if (!(in >> command)) continue;
        std::vector<int> n;
        if (command == "strip") {
            if (strip || !Numbers(in, n) || n.size() != 3 || n[0] < 1 || n[1] < 1 || n[2] < 1 || n[0] * n[2] > 4096)
                return fail("strip <width> <height> <count> once, first");
            width = n[0], height = n[1], count = n[2];
            strip = std::make_unique<platform::Bitmap>(width * count, height, 24);
            continue;
        }
        if (!strip) return fail("the strip line must come first");
        platform::Canvas& c = strip->GetCanvas();
        if (command == "icon") {
            if (!Numbers(in, n) || n.size() != 1 || n[0] < 0 || n[0] >= count) return fail("icon <index within the strip>");
            origin = n[0] * width;
            c.ClearClip();
            c.IntersectClipRect(origin, 0, origin + width, height);
            continue;
        }
        if (origin < 0) return fail("a shape before the first icon line");
        if (command == "pen" || command == "brush" || command == "pixel") {
            std::string colourText;
            std::vector<int> xy;
            if (command == "pixel") {
                std::string x, y;
                int xi = 0, yi = 0;
                if (!(in >> x >> y >> colourText) || !platform::ParseInt(x, xi) || !platform::ParseInt(y, yi))
                    return fail("pixel <x> <y> <RRGGBB>");
                xy = {xi, yi};
            } else if (!(in >> colourText)) {
                return fail(command + " <RRGGBB|none>");
            }
            platform::Color colour;
            bool none = false;
            if (!ParseColour(colourText, colour, none)) return fail("a colour is RRGGBB or none");
            if (command == "pixel") {
                c.SetPixel(origin + xy[0], xy[1], colour);
            } else if (command == "pen") {
                std::vector<int> w;
                if (!Numbers(in, w) || w.size() > 1) return fail("pen <colour> [width]");
                c.SetPen({colour, w.empty() ? 1 : w[0], none ? platform::PenStyle::Clear : platform::PenStyle::Solid});
            } else {
                c.SetBrush({colour, none ? platform::BrushStyle::Clear : platform::BrushStyle::Solid});
            }
            continue;
        }
        if (!Numbers(in, n)) return fail("numbers expected");
        std::vector<platform::Point> points;
        for (std::size_t i = 0; i + 1 < n.size(); i += 2) points.push_back({origin + n[i], n[i + 1]});
        if (command == "rect" || command == "ellipse") {
            if (n.size() != 4) return fail(command + " <left> <top> <right> <bottom>");
            if (command == "rect")
                c.Rectangle(origin + n[0], n[1], origin + n[2], n[3]);
            else
                c.Ellipse(origin + n[0], n[1], origin + n[2], n[3]);
        } else if (command == "poly" || command == "line") {
            if (n.size() < 4 || n.size() % 2 != 0) return fail(command + " needs pairs of coordinates");
            if (command == "poly")
                c.Polygon(points);
            else
                c.Polyline(points);
        } else {
            return fail("unknown command " + command);
        }
    }
    if (!strip) return fail("no strip line");
    if (strip->SaveToFile(argv[2]) != platform::Bitmap::kOk) {
        std::cerr << argv[2] << ": cannot be written\n";
        return 1;
    }
    return 0;
}
