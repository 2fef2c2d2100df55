#pragma once
// The structure page of the heat and moisture program's main window: the layer grid, the
// structure-data grid (U value, surface resistances, angle, area and the totals) and the
// cross-section picture. The page's controls belong to the main window; its handlers call these
// functions with the control and the data root. Nothing is kept here: every call reads the
// structure and the vocabulary again.
//
// Layer grid: row 0 the headers, rows 1..n the layers, a last row "*" for a new layer. Columns:
// number, name, thickness, conductivity (or layer resistance), vapour value in the display unit,
// price, density, thermal bridge, included.
//
// Usage (main window):
//   InitKerrosGrid(this, KerrosTaulukko, data);           // when the window is first shown
//   EditKerros(this, KerrosTaulukko, data);               // double click: layer dialog
//   if (DeleteKerros(this, KerrosTaulukko, data)) ...     // the question was asked before
//   RakenneKuva.OnPaint = [&](platform::PaintSurface& s) { DrawStructure(&RakenneKuva, s, data); };

namespace platform {
class Canvas;
class Form;
class PaintBox;
class StringGrid;
struct PaintSurface;
}  // namespace platform
class KAIKKI_data;

int InitKerrosGrid(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data);
// Header row and hint from the structure's display units.
int SetKerrosGridHeaders(platform::StringGrid& grid, KAIKKI_data& data);
int FillKerrosGrid(platform::StringGrid& grid, KAIKKI_data& data);
// The layer dialog for a new layer, then headers and rows again.
int AddKerros(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data);
// The layer dialog for the current row's layer; on the "*" row as AddKerros.
int EditKerros(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data);
// Deletes the current row's layer with its bridge part: 1, or 0 for the header, the "*" row or a
// row past the layers.
int DeleteKerros(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data);

// The cross-section into a device rectangle of width x height pixels from (0, 0): the layers as
// bands with their styles and the two side labels. Nothing for an empty structure, a total
// thickness that is not above 0, or a rectangle 6 pixels or less in either direction.
int DrawStructure(platform::Canvas& canvas, int width, int height, KAIKKI_data& data);
// The same on the paint box's surface, from its paint handler.
int DrawStructure(platform::PaintBox* box, platform::PaintSurface& surface, KAIKKI_data& data);

int FillStructureDataGrid(platform::StringGrid& grid, KAIKKI_data& data);
// The surface-resistance dialog with field 1 (Rse) or 2 (Rsi) focused; 3 angle, 4 area.
int ShowSurfaceResistances(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data, int field);
int ShowStructureAngle(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data);
int ShowStructureArea(platform::Form* owner, platform::StringGrid& grid, KAIKKI_data& data);
// The layer dialog in material-library mode.
int EditMaterialLibrary(platform::Form* owner, KAIKKI_data& data);
