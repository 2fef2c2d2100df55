/*
 * Adds two things to the command lists. The PDF list keeps the script line behind each row, but
 * only while every row has one. The Draw list keeps a bounding box over the points its drawing
 * commands hold.
 */
#include "sivuri/script/CommandLists.h"

#include <algorithm>

int PdfCmdsVektori::AddCommand(const char* const* texts, const double* doubles, const int* integers,
                               CommandSource source) {
    // Rows added without a source (AddRow) leave the sources behind; they are then not kept.
    if (sources_.size() != static_cast<std::size_t>(count)) sources_.clear();
    // Once sources_ has been cleared it matches only when count is 0 too, so after any row has
    // gone in by AddRow, no source is recorded again until Clear.
    const bool aligned = sources_.size() == static_cast<std::size_t>(count);
    const int row = AddRow(texts, doubles, integers);
    // A failed AddRow (a negative row) adds no source, so the two sizes stay equal.
    if (row >= 0 && aligned) sources_.push_back(std::move(source));
    return row;
}

const CommandSource* PdfCmdsVektori::Source(int row) const {
    // When the sizes differ, some row lacks its source and no row can be matched by position, so
    // each gets null.
    if (sources_.size() != static_cast<std::size_t>(count) || row < 0 || row >= count) return nullptr;
    return &sources_[static_cast<std::size_t>(row)];
}

int PdfCmdsVektori::Clear() {
    // Clearing both brings sources_ and count back to 0 together, so AddCommand records sources
    // again.
    sources_.clear();
    return ZELsarakevektori::Clear();
}

void DrawCmdsVektori::ComputeBounds() {
    // The box starts inverted so that the first point sets both ends of each axis.
    xMin = yMin = 1e9;
    xMax = yMax = -1e9;
    auto widen = [this](double x, double y) {
        xMin = std::min(xMin, x);
        xMax = std::max(xMax, x);
        yMin = std::min(yMin, y);
        yMax = std::max(yMax, y);
    };
    for (int r = 0; r < count; ++r) {
        auto d = [this, r](int c) { return GetDouble(r, c); };
        switch (Code(r)) {
        case 101:  // line, rectangle, ellipse
        case 102:
        case 103:
        case 301:  // dimension
            widen(d(0), d(1));
            widen(d(2), d(3));
            break;
        case 104:  // arc
            // An arc row holds four points in doubles 0 to 7, and each point widens the box.
            for (int c = 0; c < 8; c += 2) widen(d(c), d(c + 1));
            break;
        case 105:  // circle: centre and radius
            // Example: centre (10, 20) with radius 5 widens the box to x 5 .. 15 and y 15 .. 25.
            widen(d(0) - d(2), d(1) - d(2));
            widen(d(0) + d(2), d(1) + d(2));
            break;
        case 106:  // polygon point
        case 201:  // text
            widen(d(0), d(1));
            break;
        default:
            break;
        }
    }
}
