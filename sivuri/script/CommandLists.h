#pragma once
// The three lists a script run fills with the commands it issues, in the order issued. Integer
// column 0 of every row is the command code; the other columns depend on the command. The PDF
// list is played by the PDF window; the RTF and Draw lists are only kept. The Draw list also
// keeps the bounding box of what it draws (mm).
//
// Usage:
//   PdfCmdsVektori pdf;
//   const char* t[] = {"Hello", "?", "PDFTextOut"};
//   int i[5] = {108};  double d[5] = {10, 20};
//   pdf.AddRow(t, d, i);
//   DrawCmdsVektori draw;  ...;  draw.ComputeBounds();   // draw.xMin ... draw.yMax

#include "common/ZELsarakevektori.h"

#include <string>
#include <vector>

// The script line a command was recorded from, so that a command that cannot be played (a
// missing picture) names it: where it lies ("printout.dat, group 201, row 7") and its text.
struct CommandSource {
    std::string where;
    std::string line;
};

// Column counts: texts, integers, doubles.
class PdfCmdsVektori : public ZELsarakevektori {
public:
    enum { kTexts = 3, kInts = 5, kDoubles = 5 };
    PdfCmdsVektori() : ZELsarakevektori(100, 100) { SetLayout(kTexts, kInts, kDoubles); }
    int Code(int row) const { return GetInt(row, 0); }

    // Appends a record with the line it came from.
    int AddCommand(const char* const* texts, const double* doubles, const int* integers,
                   CommandSource source);
    // The line a record came from; null for rows added without one.
    const CommandSource* Source(int row) const;
    int Clear();

  private:
    std::vector<CommandSource> sources_;  // parallel to the rows while every row has one
};

class RtfCmdsVektori : public ZELsarakevektori {
public:
    enum { kTexts = 3, kInts = 5, kDoubles = 5 };
    RtfCmdsVektori() : ZELsarakevektori(100, 100) { SetLayout(kTexts, kInts, kDoubles); }
    int Code(int row) const { return GetInt(row, 0); }
};

class DrawCmdsVektori : public ZELsarakevektori {
public:
    enum { kTexts = 1, kInts = 5, kDoubles = 10 };
    DrawCmdsVektori() : ZELsarakevektori(100, 100) { SetLayout(kTexts, kInts, kDoubles); }
    int Code(int row) const { return GetInt(row, 0); }

    // Recomputes the box from the points of the lines, rectangles, ellipses, arcs, circles,
    // polygon points, texts and dimensions; with none of them the box is empty (1e9 .. -1e9).
    void ComputeBounds();

    double xMin = -200.0, xMax = 200.0, yMin = -200.0, yMax = 200.0;
};
