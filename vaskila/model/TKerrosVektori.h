#pragma once
// The material layers of the heat and moisture program. The data root holds two of these tables:
// the structure under study (layers in order from the first face to the last, with the settings of
// the structure and the saturation table) and the material library (materials offered by the layer
// dialog). Each layer may own a thermal-bridge part: a second row of the same layout linked to it.
//
// The table also carries the whole heat and moisture calculation of the structure: layer and total
// resistances, the lower and upper limits of a bridged structure, the U value, the temperature and
// vapour profiles of the nodes, the Glaser condensation, cost and mass. Nothing is cached: every
// operation reads the current rows, so pages may call them after any edit.
//
// Nodes of a profile: a structure of n layers has n + 3 nodes, numbered from the first side:
// 0 the air, 1 the first surface, j + 2 the face after layer j, n + 2 the air on the last side.
// The first side is the outside when insideFlag is not 0.
//
// Usage:
//   TKerrosVektori s(15, 5);
//   const char* name[] = {"Mineraalivilla", nullptr, nullptr};
//   double v[] = {150.0, 0.037, 0.00065, 60.0, 30.0};  // mm, W/(m K), g/(m h Pa), euro/m3, kg/m3
//   int i[] = {5, 0, 1};                               // style, count, included
//   s.AddRow(name, v, i);
//   double u = s.UValue();                             // W/(m2 K)
//   std::vector<double> t(s.NodeCount());
//   s.TemperatureProfile(t, -20.0, 21.0);
//   std::vector<VapourPair> p(s.NodeCount()); std::vector<double> g(s.NodeCount());
//   s.VapourPressureProfile(p, t, -20.0, 21.0, 90.0, 40.0);
//   s.Condensation(p, t, g, 0, 1);                     // g/(m2 h) per node

#include "common/ZELsarakevektori.h"
#include "vaskila/model/ValueRules.h"

#include <cstddef>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// One node of a vapour profile: saturation and actual value, both contents (g/m3) or both
// pressures (Pa).
struct VapourPair {
    double saturation = 0.0;
    double actual = 0.0;
};

class BinaryReader;
class ByteWriter;

class TKerrosVektori : public ZELsarakevektori {
public:
    // Columns of a layer row (and a library material).
    enum TextColumn { kName = 0, kInfoFile = 1, kHelpText = 2 };
    enum DoubleColumn {
        kThickness = 0,     // mm
        kConductivity = 1,  // W/(m K)
        kPermeability = 2,  // g/(m h Pa)
        kPrice = 3,         // euro/m3
        kDensity = 4,       // kg/m3
    };
    enum IntColumn { kStyle = 0, kCount = 1, kIncluded = 2 };
    // Columns of a thermal-bridge part (same layout, other meaning).
    enum BridgeDoubleColumn {
        kPointConductance = 0,    // chi of one point bridge, W/K
        kBridgeConductivity = 1,  // lambda of the bridge material, W/(m K)
        kBridgeShare = 2,         // share of the layer's area, %
        kBridgePrice = 3,         // euro/m3
        kBridgeDensity = 4,       // kg/m3
    };
    enum BridgeIntColumn { kBridgeStyle = 0, kPointCount = 1 };  // point bridges per m2

    static constexpr int kTextColumns = 3;
    static constexpr int kIntColumns = 3;
    static constexpr int kDoubleColumns = 5;
    // Saturation table: vapour content in g/m3 from -50 °C to +100 °C in steps of 1 °C.
    static constexpr int kSaturationEntries = 151;
    // Markka per euro, the rate of the prices in library files.
    static constexpr double kMarkkaPerEuro = vaskila::kMarkkaPerEuro;
    // A project file holds at most this many layers. Every way of adding a layer stops here, the
    // project writer refuses a structure of more and the readers take no file of more, so that a
    // structure the program holds can always be saved and opened again.
    static constexpr int kMaxLayers = 200;
    // A material library holds at most this many materials: its file counts them in 16 bits. The
    // library dialog adds none beyond it and the reader refuses a file of more.
    static constexpr int kMaxMaterials = 32767;
    // Names of materials, layers and bridge parts are held up to this length (characters): the
    // library's readers refuse longer ones, and so does the project reader, so that a structure of
    // kMaxLayers layers stays within the block size every reader of a project file passes over.
    // The dialogs take 59 typed characters.
    static constexpr std::size_t kMaxNameLength = 255;

    TKerrosVektori(int capacity, int growth);
    ~TKerrosVektori() override;

    // ---- Rows and bridge parts ----

    // Removes every row and restores the structure's settings (see the field list); keeps the price
    // rate, the saturation table, the result humidity unit, the selected node, the display units and
    // the calculation mode. Returns 0.
    int Clear();
    // Sum of the thicknesses of all layers, included or not, in mm.
    double TotalThickness() const;
    // The next added row goes to `position` (once) when 0 <= position <= count. Returns the pending
    // position.
    int SetInsertPosition(int position);
    // Hands out the pending position once, else appends.
    int InsertPosition(const ZELalkio& newRow) override;
    // Adds a copy of a layer (with its own copy of the bridge part) at a position. 0, or -1 for a
    // bad index or position, or a table that already holds kMaxLayers rows.
    int CopyLayer(int index, int position);
    // Moves a layer with its bridge part so that it ends at index `to` (count means the last). 0/-1.
    int MoveLayer(int from, int to);
    // Copies a layer's name, its 5 doubles and its 3 integers (each output may be null). A bad index
    // copies nothing. Returns 0.
    int GetLayer(int index, std::string* name, double* values, int* ints) const;
    // The same for the layer's bridge part; nothing when it has none.
    int GetBridge(int index, std::string* name, double* values, int* ints) const;
    int HasBridge(int index) const;  // 1 or 0
    int DeleteBridge(int index);     // 0
    // Replaces the given kinds of an existing bridge part, or makes a new one from them (absent kinds
    // start empty). A bad index does nothing. Returns 0.
    int SetBridge(int index, const char* const* texts, const double* values, const int* ints);

    // ---- Per-layer values (a bad index reads 0.0, or -1 for the flag) ----

    double LayerThickness(int index) const;     // mm
    double LayerConductivity(int index) const;  // W/(m K)
    double LayerPermeability(int index) const;  // g/(m h Pa)
    double LayerPrice(int index) const;         // euro/m3
    double LayerDensity(int index) const;       // kg/m3
    int IsIncluded(int index) const;            // 1 included, 0 not, -1 no such row
    // d / lambda in m2K/W (1e9 when lambda is not positive); ignores the flag and the bridge part.
    double LayerThermalResistance(int index) const;
    // d / delta in m2 h Pa/g (1e9 when delta is not positive).
    double LayerVapourResistance(int index) const;

    // ---- Heat ----

    int NodeCount() const { return count + 3; }
    int HasIncludedLayers() const;
    double TotalVapourResistance() const;  // m2 h Pa/g over the included layers
    // Sum of the included layers' resistances plus Rse and Rsi, bridges ignored (m2K/W).
    double ThermalResistance() const;
    // Lower limit: each bridged layer with its area-weighted conductivity (m2K/W).
    double LowerLimitResistance() const;
    // One parallel path: the listed layers (row indexes) are crossed through their bridge material.
    double PathResistance(std::span<const int> bridgedLayers) const;
    // Upper limit: harmonic mean of the strips of the chosen bridge arrangement (m2K/W).
    double UpperLimitResistance() const;
    // The weighted mean of the two limits, with the U correction (m2K/W).
    double CorrectedThermalResistance() const;
    double UValue() const;  // W/(m2 K)
    double TotalCost() const;    // euro for the structure's area
    double TotalWeight() const;  // kg for the structure's area
    // Fills NodeCount() temperatures (°C) for air temperatures t1 on the first side and t2 on the
    // last side. Nothing is done for a table without rows or a too short array.
    void TemperatureProfile(std::span<double> temperatures, double t1, double t2) const;

    // Display units of a layer value. Conductivity: 1 W/(m K), 2 m2K/W. Permeability: 1 g/(m h Pa),
    // 2 kg/(m s Pa), 3 PAM number, 4 Sd in m, 5 resistance factor, 6 m2 s Pa/kg. A unit outside
    // these, or a zero where the conversion divides, gives 0.
    static double ConvertConductivity(int fromUnit, int toUnit, double value, double thicknessM);
    static double ConvertPermeability(int fromUnit, int toUnit, double value, double thicknessM);

    // ---- Moisture ----

    // Reads the 151-line saturation table (g/m3, -50..+100 °C). 0, -1 (cannot open), -(301 + i)
    // when line i + 1 is missing, -(101 + i) when it is not a number 0..5000. On any failure the
    // structure has no table.
    int ReadSaturationTable(const std::string& path);  // [file]
    // The same from the text of the table's file, read whole (DataFile.h).
    int ReadSaturationText(std::string_view text);
    bool HasSaturationTable() const { return !saturation_.empty(); }
    void DropSaturationTable() { saturation_.clear(); }
    // Saturation vapour content in g/m3 at a temperature in °C (table, or the EN ISO 13788 formula).
    double SaturationContent(double temperature) const;
    // v x 461.4 x (T + 273) x 0.001 in Pa; and back, in g/m3.
    static double PressureFromContent(double content, double temperature);
    static double ContentFromPressure(double pressure, double temperature);
    // Humidity between units 1 RH %, 2 content g/m3, 3 pressure Pa at a temperature; 0 for others.
    double ConvertHumidity(int fromUnit, int toUnit, double value, double temperature) const;
    // Fill the vapour profile (contents or pressures) for air temperatures and relative humidities
    // (%) of the two sides; `temperatures` is the matching temperature profile, or empty to have one
    // computed. Return the highest relative humidity (%) over the nodes; 0 without rows.
    double VapourContentProfile(std::span<VapourPair> profile, std::span<const double> temperatures,
                                double t1, double t2, double rh1, double rh2) const;
    double VapourPressureProfile(std::span<VapourPair> profile, std::span<const double> temperatures,
                                 double t1, double t2, double rh1, double rh2) const;
    // Glaser condensation rates in g/(m2 h) per node. accumulate 0 zeroes the rates first; pressures
    // 1 when the profile holds pressures, 0 contents. Returns 0.0.
    double Condensation(std::span<const VapourPair> profile, std::span<const double> temperatures,
                        std::span<double> rates, int accumulate, int pressures) const;

    // ---- Files ----
    // Magic numbers of the material library, the project file and the two older project files.
    static constexpr std::int32_t kLibraryMagic = 11013;
    static constexpr std::int32_t kProjectMagic = 11020;
    static constexpr std::int32_t kLegacyOnePeriod = 11001;
    static constexpr std::int32_t kLegacyTwelveMonths = 11011;

    // Writes all rows as a ".mab" library, to path when given, else to the table's file name. The
    // file is replaced only when the whole library was written, and only then does a given path
    // become the table's file name. 0, -1 when it cannot be written, -2 (nothing written) when the
    // library breaks a rule its reader keeps (vaskila::LibraryProblem says which).
    int WriteLibrary(const char* path = nullptr);
    // The bytes of the library file as they stand, checked by nothing (WriteLibrary checks first).
    std::string LibraryImage() const;
    // Replaces the rows by the materials of a ".mab" file. 0 (the file name becomes path), -1 cannot
    // open, -2 wrong magic number or a damaged or truncated file, -4 a material that breaks a rule
    // of the layer dialog (readProblem names it); on any failure the table is left as it was.
    int ReadLibrary(const std::string& path);
    // The euro price a library holds for a price in its file (markka at `rate`), and the price a
    // typed euro price becomes: one that the file's markka gives back as itself, so that a library
    // read, saved and read again holds the same prices.
    static double LibraryPrice(double markka, double rate);
    static double KeptLibraryPrice(double euro, double rate);
    // Writes the material text file (one ';' line per material, prices in markka, the format's
    // decimals). 0, -1 when it cannot be written, -2 (nothing written) for a library against its
    // rules (*problem names the material). *notKept learns each material that the written line
    // does not give back as it is, and what changes.
    int ExportLibraryText(const std::string& path, std::string* problem = nullptr,
                          std::vector<std::string>* notKept = nullptr) const;
    // Replaces the rows by the materials of a material text file. 0; -1 cannot be opened; -2 a
    // line does not read or holds a material the layer dialog refuses (its number in *badLine,
    // the field or rule in readProblem); -3 the file holds no material. On any failure
    // the table is left as it was. At most kMaxTextImportLines lines are read; *linesLeftOut
    // learns how many lines with text came after them, *dropped each line whose info file and
    // help text, or fields after the ninth, were not taken.
    int ImportLibraryText(const std::string& path, int* badLine = nullptr, int* linesLeftOut = nullptr,
                          std::vector<std::string>* dropped = nullptr);
    static constexpr int kMaxTextImportLines = 1000;
    // Reads the layers and bridge parts of an older project file (magic 11001 or 11011). 0, -1
    // cannot open, -2 no end block or damaged, -3 wrong magic, -4 a value breaks its rule
    // (readProblem); the structure is unchanged on failure.
    int ImportLegacyFile(const std::string& path);
    // The same two blocks into a file image being built.
    void AppendSaveBlocks(ByteWriter& out) const;
    // Reads blocks 101 and 111 of a project file. 0, -1, -2 (no end block, or a damaged block),
    // -3 (wrong magic); the structure is unchanged on failure. The values are checked by the data
    // root's one check of the whole project (KAIKKI_data::LoadProject).
    int ReadFromSaveFile(const std::string& path);
    // Deep copy of another table's rows and settings (not its saturation table): readers keep a
    // copy to put back when a file proves damaged.
    void CopyFrom(const TKerrosVektori& other);

    // Why the last reader refused its file, in words, when its code alone does not say it: a value
    // that breaks its rule (code -4, named with its block or material, row, value and what is
    // allowed), a limit that was passed, or a block holding more than its count. Empty otherwise.
    std::string readProblem;
    // What the older-file reader left out or replaced as the older program did, one sentence each
    // ("Kerros 2 \"Tyhjä\" jätettiin pois: paksuus 0."), and the layers the project reader dropped
    // by their style: the user is told after the file opens.
    std::vector<std::string> readNotes;
    // The record of block 111 each layer was read from (from 1), while the project file just read
    // is checked and noticed: a dropped layer leaves a gap, so a later layer is named by its place
    // in the file. Empty otherwise; a count that differs from the rows' is not used.
    std::vector<int> fileRows;
    int FileRow(int row) const {
        return fileRows.size() == static_cast<std::size_t>(count) && row >= 0 && row < count ? fileRows[row] : row + 1;
    }
    // A layer of the project file whose drawing style is this or more is left out with its bridge part.
    static constexpr int kDroppedStyle = 10000;
    static constexpr int kRefusedByRule = -4;
    // What the library reader's code says, in words, for a refusal without a readProblem.
    static std::string LibraryReadReason(int code);

    // ---- Settings of the structure ----

    double rse = 0.04;  // outside surface resistance, m2K/W
    double rsi = 0.13;  // inside surface resistance, m2K/W
    // (The file name of the structure or library is the base table's fileName, " " when new.)
    int pendingInsert = -1;
    double angle = 90.0;  // degrees: 0 horizontal (floor), 90 vertical (wall)
    // 1: the inside lies on the right (below), the first layer faces the outside; 0: the reverse.
    int insideFlag = 1;
    double area = 1.0;           // m2
    int lastInsertionPlace = 2;  // 1 the last new layer went to the start, 2 elsewhere
    double priceRate = kMarkkaPerEuro;
    int resultHumidityUnit = 1;  // 1 content g/m3, 2 pressure Pa, 3 relative humidity %
    int selectedNode = -1;
    int conductivityUnit = 1;  // display unit of conductivity (1..2)
    int permeabilityUnit = 1;  // display unit of vapour permeability (1..6)
    double deltaU = 0.0;       // U correction, W/(m2 K)
    double weightLower = 1.0;  // weight of the lower limit
    double weightUpper = 0.0;  // weight of the upper limit
    // 1 bridges at the same places (in series), 2 at different places, 3 crossing by their shares.
    int bridgeArrangement = 1;
    std::string deltaUExplanation = "?";
    int calculationMode = 1;  // 0 U value for energy calculation, 1 U value and moisture

private:
    // Each layer's thermal or vapour resistance in a profile, 0 for a layer that is not included,
    // read once into scratchSteps_; returns their sum in layer order.
    double LayerSteps(bool vapour) const;
    // The layer's resistance in the lower limit (area-weighted conductivity, point bridges).
    double LowerLimitLayer(const ZELalkio& row) const;
    // The included layers' vapour resistances summed up to each face: prefix[k] = sum over
    // included layers j < k (k = 0..count), kept in a scratch buffer that is reused between calls.
    const std::vector<double>& VapourResistancePrefix() const;
    // The settings that project and older files reset before reading.
    void ResetFileSettings();
    // Loads a binary file, checks that its magic number is one of `magics`, resets the file
    // settings and parses the rest; a parse that fails puts the table back as it was. 0, -1
    // (cannot be read), -3 (wrong magic) or the parse's code.
    int ReadBinaryFile(const std::string& path, std::initializer_list<std::int32_t> magics,
                       const std::function<int(BinaryReader& in, std::int32_t magic)>& parse);
    int ParseSaveFile(BinaryReader& in);
    int ParseLegacyFile(BinaryReader& in, int periods, bool withPrices);
    double VapourProfile(std::span<VapourPair> profile, std::span<const double> temperatures,
                         double t1, double t2, double rh1, double rh2, bool pressures) const;

    std::vector<double> saturation_;  // empty, or kSaturationEntries values in g/m3
    // Scratch buffers of the profile calculations; they keep their capacity, so a recalculation
    // of many climate cases allocates nothing after the first.
    mutable std::vector<double> scratchPrefix_;
    mutable std::vector<int> scratchCandidates_;
    mutable std::vector<double> scratchTemperatures_;
    mutable std::vector<int> scratchPath_;
    mutable std::vector<double> scratchSteps_;  // per-layer resistances of one profile
};
