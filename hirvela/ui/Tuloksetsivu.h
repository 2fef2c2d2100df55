#pragma once
// The results page of the timber program: one result quantity of the solved member at a time, an
// internal force or a displacement as a diagram (the chart KayratChart) with its value table, or
// the support reactions as a table beside a picture of the structure; and the reaction sections of
// the printout. The chosen quantity, combination or load case and the show-all-values switch live
// in the document; every refresh rebuilds lists, chart and tables from the solved model.
//
// Results that do not exist are never drawn as values: an unsolved model, or displacements of a
// member without stiffness (no section or material values), leave the curves and tables empty and
// the chart's foot (or the table) says why.
//
// Usage (handlers of the main window):
//   MakeResultChart(KayratChart);                       // once, when the form is made
//   FillResultQuantityCombo(this, &TuloslajiCB, doc);
//   FillResultCaseCombo(this, &KTorKYCB, doc);
//   if (IsDiagramQuantity(this, doc)) DrawResultDiagram(this, &KayratChart, &TulosTaulukkoRE, doc);
//   else WriteReactionTable(this, &TuloskuvaPB, &TulosTaulukkoRE, doc);
//   KayratPB.OnPaint = [&](platform::PaintSurface& s) { PaintResultChart(KayratChart, s); };
//   TuloskuvaPB.OnPaint = [&](platform::PaintSurface& s) { PaintReactionPicture(s, doc); };

class HIRVELA_data;
namespace platform {
class Canvas;
class Chart;
class ComboBox;
class Form;
class PaintBox;
class RichEdit;
struct PaintSurface;
}  // namespace platform

// Quantity codes of the quantity list.
enum ResultQuantity {
    kQuantityMy = 2,
    kQuantityMz = 3,
    kQuantityNx = 4,
    kQuantityVy = 5,
    kQuantityVz = 6,
    kQuantityUy = 8,
    kQuantityUz = 9,
    kReactionsByCombination = 101,
    kReactionsByCase = 201
};

// The five series, axes and texts of the result chart.
void MakeResultChart(platform::Chart& chart);
int FillResultQuantityCombo(platform::Form* mainForm, platform::ComboBox* combo, HIRVELA_data* doc);
int FillResultCaseCombo(platform::Form* mainForm, platform::ComboBox* combo, HIRVELA_data* doc);
int IsDiagramQuantity(platform::Form* mainForm, HIRVELA_data* doc);
// edit may be null (no value table).
int DrawResultDiagram(platform::Form* mainForm, platform::Chart* chart, platform::RichEdit* edit,
                      HIRVELA_data* doc);
// box and edit may be null; the box is asked to repaint (its paint handler draws the picture).
int WriteReactionTable(platform::Form* mainForm, platform::PaintBox* box, platform::RichEdit* edit,
                       HIRVELA_data* doc);
int DrawStructurePicture(platform::Canvas* canvas, HIRVELA_data* doc, int width, int height);
void WriteReactionsReport(platform::RichEdit* edit, HIRVELA_data* doc);
void PaintResultChart(const platform::Chart& chart, platform::PaintSurface& surface);
void PaintReactionPicture(platform::PaintSurface& surface, HIRVELA_data* doc);
