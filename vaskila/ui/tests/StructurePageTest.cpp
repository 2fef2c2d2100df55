// The structure page: the layer grid in every display unit, the structure-data grid, deleting a
// layer and the cross-section picture on a recording canvas.
#include "vaskila/ui/Raksivu.h"

#include "platform/graphics/RecordingCanvas.h"
#include "vaskila/ui/GridWidths.h"
#include "vaskila/ui/tests/StructureTestSupport.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using platform::CanvasRecord;
using platform::RecordingCanvas;
using platform::RecordKind;
using vuitest::Id;

class StructurePage : public vuitest::StructureFixture {};

TEST_F(StructurePage, LayerGridShowsEachDisplayUnitAndKeepsStoredValues) {
    AddLayer("Villa", 100.0, 0.04, 7.2e-4);
    // 100 mm of 0.04 W/(m K) and 7.2e-4 g/(m h Pa): R = 2.5 m2K/W, Sd = 0.1 m; the PAM number is
    // d / (delta x 133) and the resistance factor 0.00072 / delta.
    const std::string thermal[2][2] = {{Id(211, 4), "0.0400"}, {Id(212, 1), "2.5000"}};
    const std::string vapour[6][2] = {{Id(211, 5), "7.200000e-04"}, {Id(212, 2), "2.000000e-10"},
                                      {Id(212, 3), "1.044277e+00"}, {Id(212, 4), "1.000000e-01"},
                                      {Id(212, 5), "1.000000e+00"}, {Id(212, 6), "5.000000e+08"}};
    for (int tu = 1; tu <= 2; ++tu) {
        for (int vu = 1; vu <= 6; ++vu) {
            SCOPED_TRACE("thermal " + std::to_string(tu) + ", vapour " + std::to_string(vu));
            data.structure->conductivityUnit = tu;
            data.structure->permeabilityUnit = vu;
            InitKerrosGrid(&window, grid, data);
            EXPECT_EQ(grid.Cells(3, 0), thermal[tu - 1][0]);
            EXPECT_EQ(grid.Cells(4, 0), vapour[vu - 1][0]);
            EXPECT_EQ(grid.Cells(3, 1), thermal[tu - 1][1]);
            EXPECT_EQ(grid.Cells(4, 1), vapour[vu - 1][1]);
        }
    }
    EXPECT_EQ(grid.Hint(), Id(211, 10));
    const std::vector<std::string> row = {"1", "Villa", "100.00", "2.5000", "5.000000e+08", "0.00", "0.00",
                                          Id(221, 2), Id(221, 3)};
    for (int c = 0; c < 9; ++c) EXPECT_EQ(grid.Cells(c, 1), row[static_cast<std::size_t>(c)]) << c;
    EXPECT_EQ(grid.Cells(0, 2), "*");
    EXPECT_EQ(data.structure->LayerConductivity(0), 0.04);
    EXPECT_EQ(data.structure->LayerPermeability(0), 7.2e-4);
    EXPECT_EQ(grid.ColWidths(0), 30);
    EXPECT_EQ(grid.ColWidths(1), 120);

    // A bridged, excluded layer, and a unit outside 1..6 leaves the header as it was.
    AddLayer("Runko", 50.0, 0.12, 1e-4);
    Bridge(1, 10.0, 0.12);
    data.structure->SetRowField(1, TKerrosVektori::kIncluded, nullptr, nullptr, std::vector<int>{0}.data());
    data.structure->permeabilityUnit = 9;
    InitKerrosGrid(&window, grid, data);
    EXPECT_EQ(grid.Cells(4, 0), Id(212, 6));
    EXPECT_EQ(grid.Cells(7, 2), Id(221, 1));
    EXPECT_EQ(grid.Cells(8, 2), Id(221, 4));
}

TEST_F(StructurePage, EmptyStructureHasHeaderAndNewLayerRow) {
    grid.SetRowCount(6);
    InitKerrosGrid(&window, grid, data);
    EXPECT_EQ(grid.RowCount(), 2);
    EXPECT_EQ(grid.Cells(0, 0), Id(211, 1));
    EXPECT_EQ(grid.Cells(0, 1), "*");
    EXPECT_EQ(grid.Cells(1, 1), "");
}

TEST_F(StructurePage, DataGridWithoutLayersAndWithoutIncludedLayers) {
    platform::StringGrid sheet{&window};
    data.structure->rse = 0.04;
    data.structure->rsi = 0.13;
    data.structure->angle = 90.0;
    data.structure->area = 12.5;
    FillStructureDataGrid(sheet, data);
    EXPECT_EQ(sheet.Cells(0, 0), Id(231, 1));
    EXPECT_EQ(sheet.Cells(0, 11), Id(231, 13));
    EXPECT_EQ(sheet.Hint(), Id(231, 14));
    const std::vector<std::string> empty = {"?", "0.040 m2K/W", "0.130 m2K/W", "90.000", "12.50 m2", "?", "?", "?",
                                            "?", "?", "?"};
    for (int r = 1; r <= 11; ++r) EXPECT_EQ(sheet.Cells(1, r), empty[static_cast<std::size_t>(r - 1)]) << r;

    // Layers that are all left out: the totals are unknown, weight and cost are not. 100 mm of
    // 30 kg/m3 and 60 euro/m3 on 12.5 m2: 37.5 kg and 75 euro.
    AddTo(*data.structure, "Villa", 100.0, 0.04, 7.2e-4, 60.0, 30.0, 1, 0);
    FillStructureDataGrid(sheet, data);
    for (int r : {1, 6, 7, 8, 9}) EXPECT_EQ(sheet.Cells(1, r), "?") << r;
    EXPECT_EQ(sheet.Cells(1, 10), "37.50 kg");
    EXPECT_EQ(sheet.Cells(1, 11), "75.00 euro");
}

TEST_F(StructurePage, DataGridOfWorkedExample) {
    // Plywood 10 mm (0.13 W/(m K), 3.6e-6 g/(m h Pa), 500 kg/m3, 800 euro/m3) and mineral wool
    // 150 mm (0.04, 7.2e-4, 30, 60) on 1 m2. By hand: R = 0.04 + 0.01/0.13 + 0.15/0.04 + 0.13 =
    // 3.9969 m2K/W, U = 0.2502 W/(m2 K); Z = 2777.8 + 208.3 = 2986.1 m2 h Pa/g; 9.5 kg; 17 euro.
    platform::StringGrid sheet{&window};
    AddTo(*data.structure, "Vaneri", 10.0, 0.13, 3.6e-6, 800.0, 500.0);
    AddTo(*data.structure, "Villa", 150.0, 0.04, 7.2e-4, 60.0, 30.0);
    FillStructureDataGrid(sheet, data);
    EXPECT_EQ(sheet.Cells(1, 1), "0.250 W/m2K");
    EXPECT_EQ(sheet.Cells(1, 6), "160.000 mm");
    EXPECT_EQ(sheet.Cells(1, 7), "2.986e+03 m2hPa/g");
    EXPECT_EQ(sheet.Cells(1, 8), "3.349e-04 g/m2hPa");
    EXPECT_EQ(sheet.Cells(1, 9), "3.997 m2K/W");
    EXPECT_EQ(sheet.Cells(1, 10), "9.50 kg");
    EXPECT_EQ(sheet.Cells(1, 11), "17.00 euro");
    // A layer of next to no conductivity: a resistance of twenty digits reads in exponent form.
    AddTo(*data.structure, "Tyhjiö", 20.0, 1e-20, 7.2e-4, 0.0, 0.0);
    FillStructureDataGrid(sheet, data);
    EXPECT_EQ(sheet.Cells(1, 9), "2.000e+18 m2K/W");
}

// The layer grid writes a thickness, conductivity, price or density at the file rule's end, and any
// beyond the digits a double holds exactly, in exponent form, each shown whole in its column;
// ordinary values as before.
TEST_F(StructurePage, LayerGridWritesValuesAtTheFileLimitsInExponentForm) {
    AddTo(*data.structure, "Huippu", 100.0, 1e100, 1e-4, 1e100, 0.0);
    AddTo(*data.structure, "Villa", 150.0, 0.04, 7.2e-4, 60.0, 30.0);
    AddTo(*data.structure, "Paksu", 1e100, 0.04, 7.2e-4, -1e100, 1e100);
    AddTo(*data.structure, "Kerros", 2e15, 0.04, 7.2e-4, 0.0, 0.0);
    InitKerrosGrid(&window, grid, data);
    EXPECT_EQ(grid.Cells(3, 1), "1.0000e+100");
    EXPECT_EQ(grid.Cells(5, 1), "1.00e+100");
    EXPECT_EQ(grid.Cells(2, 2), "150.00");
    EXPECT_EQ(grid.Cells(3, 2), "0.0400");
    EXPECT_EQ(grid.Cells(5, 2), "60.00");
    EXPECT_EQ(grid.Cells(2, 3), "1.00e+100");
    EXPECT_EQ(grid.Cells(5, 3), "-1.00e+100");
    EXPECT_EQ(grid.Cells(6, 3), "1.00e+100");
    EXPECT_EQ(grid.Cells(2, 4), "2.00e+15");
    for (int c = 2; c <= 6; ++c) {
        const int width = grid.ColWidths(c);
        for (int r = 1; r <= 4; ++r) vaskila_ui::WidenToFit(grid, c, grid.Cells(c, r));
        EXPECT_EQ(grid.ColWidths(c), width) << "column " << c << " does not show its cells whole";
    }
}

TEST_F(StructurePage, DeleteKerrosOnlyOnLayerRows) {
    AddLayer("Kipsi", 13.0, 0.25, 1e-4);
    AddLayer("Villa", 100.0, 0.04, 7.2e-4);
    Bridge(0, 10.0, 0.12);
    InitKerrosGrid(&window, grid, data);
    ASSERT_EQ(grid.RowCount(), 4);
    grid.SetRow(3);  // the "*" row
    EXPECT_EQ(DeleteKerros(&window, grid, data), 0);
    grid.SetRowCount(6);  // a stale grid: rows past the layers
    grid.SetRow(4);
    EXPECT_EQ(DeleteKerros(&window, grid, data), 0);
    grid.SetFixedRows(0);
    grid.SetRow(0);
    EXPECT_EQ(DeleteKerros(&window, grid, data), 0);
    EXPECT_EQ(data.structure->count, 2);

    grid.SetRow(1);
    EXPECT_EQ(DeleteKerros(&window, grid, data), 1);
    ASSERT_EQ(data.structure->count, 1);
    EXPECT_STREQ(data.structure->GetText(0, 0), "Villa");
    EXPECT_EQ(data.structure->HasBridge(0), 0);
    EXPECT_EQ(grid.RowCount(), 3);
    EXPECT_EQ(grid.Cells(1, 1), "Villa");
    EXPECT_EQ(grid.Cells(0, 2), "*");
}

// Texts drawn, in order.
std::vector<CanvasRecord> TextsOf(const RecordingCanvas& rec) { return rec.RecordsOf(RecordKind::Text); }

TEST_F(StructurePage, CrossSectionNeedsSevenPixelsAndAThickness) {
    AddLayer("Villa", 100.0, 0.04, 7.2e-4);
    struct Case {
        int width, height;
        bool drawn;
    };
    for (const Case& c : {Case{600, 6, false}, Case{600, 7, true}, Case{6, 400, false}, Case{7, 400, true}}) {
        RecordingCanvas rec({c.width, c.height});
        DrawStructure(rec, c.width, c.height, data);
        EXPECT_EQ(!rec.Records().empty(), c.drawn) << c.width << " x " << c.height;
    }
    // All layers 0 mm thick (a damaged file): nothing to fit, nothing drawn.
    data.structure->SetRowField(0, TKerrosVektori::kThickness, nullptr, std::vector<double>{0.0}.data(), nullptr);
    RecordingCanvas rec({600, 400});
    EXPECT_EQ(DrawStructure(rec, 600, 400, data), 0);
    EXPECT_TRUE(rec.Records().empty());
}

TEST_F(StructurePage, ColouredLayerLeavesBrushOfNextLayer) {
    AddTo(*data.structure, "A", 50.0, 0.1, 1e-4, 0, 0, 1);
    AddTo(*data.structure, "B", 50.0, 0.1, 1e-4, 0, 0, 12);
    AddTo(*data.structure, "C", 50.0, 0.1, 1e-4, 0, 0, 1);
    RecordingCanvas rec({600, 400});
    DrawStructure(rec, 600, 400, data);
    const std::vector<CanvasRecord> bands = rec.RecordsOf(RecordKind::Polygon);
    ASSERT_GE(bands.size(), 6u);
    EXPECT_TRUE(std::any_of(bands.begin(), bands.end(),
                            [](const CanvasRecord& r) { return r.brush.color == platform::colors::kRed; }));
    EXPECT_EQ(bands.back().brush.color, bands.front().brush.color);
    EXPECT_NE(bands.back().brush.color, platform::colors::kRed);
}

TEST_F(StructurePage, LayersTooThinForTheirPatternKeepBandAndColour) {
    // 200 layers on 600 x 400 pixels are about a pixel each: dots, circles and hatching would be
    // sub-pixel marks by the thousand.
    for (int i = 0; i < 200; ++i) AddTo(*data.structure, "L", 20.0, 0.1, 1e-4, 0, 0, i % 2 == 0 ? 3 : 12);
    RecordingCanvas rec({600, 400});
    DrawStructure(rec, 600, 400, data);
    EXPECT_TRUE(rec.RecordsOf(RecordKind::Pixel).empty());
    const std::vector<CanvasRecord> bands = rec.RecordsOf(RecordKind::Polygon);
    EXPECT_EQ(bands.size(), 200u);  // every band once, the red ones in red
    EXPECT_EQ(bands.back().brush.color, platform::colors::kRed);
    EXPECT_NE(bands.front().brush.color, platform::colors::kRed);
}

TEST_F(StructurePage, SideLabelsStandOutsideTheFirstAndLastFace) {
    AddLayer("Villa", 100.0, 0.04, 7.2e-4);
    AddLayer("Kipsi", 13.0, 0.25, 1e-4);
    for (double angle : {0.0, 30.0, 90.0}) {
        for (int inside : {1, 0}) {
            SCOPED_TRACE("angle " + std::to_string(angle) + ", inside flag " + std::to_string(inside));
            data.structure->angle = angle;
            data.structure->insideFlag = inside;
            RecordingCanvas rec({600, 400});
            DrawStructure(rec, 600, 400, data);
            const std::vector<CanvasRecord> texts = TextsOf(rec);
            ASSERT_EQ(texts.size(), 2u);
            EXPECT_EQ(texts[0].text, Id(2101, inside == 1 ? 1 : 2));
            EXPECT_EQ(texts[1].text, Id(2101, inside == 1 ? 2 : 1));
            const platform::Point a = texts[0].points[0];
            const platform::Point b = texts[1].points[0];
            const int w = rec.TextWidth(texts[0].text);
            const int h = rec.TextHeight(texts[0].text);
            if (angle == 90.0) {
                // Side by side at mid height: the first label ends where the second would start
                // if both stood at the piece's faces, and is not lifted.
                EXPECT_EQ(a.y, b.y);
                EXPECT_LT(a.x + w, b.x);
            } else if (angle == 0.0) {
                // One above the other from the middle of the length: not moved left; the first
                // label's bottom a tenth of the thickness above the piece, the second under it.
                EXPECT_EQ(a.x, b.x);
                EXPECT_GT(a.y - h, b.y);
            } else {
                EXPECT_LT(a.x + w, b.x + 1);
                EXPECT_GT(a.y - h, b.y - h);
            }
        }
    }
}

}  // namespace

// The thickest layer a file holds beside the thinnest: the cross-section fits them, the thin one a
// band of its colour, with no flood of sub-pixel marks.
TEST_F(StructurePage, CrossSectionFitsLayersAtTheFileLimits) {
    AddTo(*data.structure, "Paksu", 1e100, 0.04, 7.2e-4, 0, 0, 3);
    AddTo(*data.structure, "Ohut", 0.001, 0.2, 1e-4, 0, 0, 6);
    RecordingCanvas rec({600, 400});
    DrawStructure(rec, 600, 400, data);
    EXPECT_GE(rec.RecordsOf(RecordKind::Polygon).size(), 2u);
    EXPECT_LT(rec.Records().size(), 200000u);
}
