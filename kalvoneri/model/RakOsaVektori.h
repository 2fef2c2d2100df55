#pragma once
// Building components of an energy model (and, as a second table, the structure library). Each row
// is one component type of a space: U value, area and count, and for windows the solar columns
// (radiation group, orientation, g value, frame and curtain factors, shading angles). Rows stay
// ordered by component group: 1 roofs, 2 exterior walls, 3 base floors, 4 windows and doors (the
// windows are the rows with solar data), 5 other components. The input-data listing, the
// certificate export and the shipped vocabulary and templates all read the groups so.
//
// Usage:
//   RakOsaVektori components(10, 10);
//   const char* t[] = {"Ulkoseinä", "", "", "", ""};
//   double d[20] = {0.25, 100.0, 0, 0, 1.0};            // U W/(m2 K), area m2, ..., pieces
//   int i[6] = {2, 0, 1, -1, 0, 0};                      // group, space, temperature group, ...
//   components.AddRow(t, d, i);
//   int walls = components.CountInSpace(0, 2);

#include "common/ZELvektori.h"

// Column numbers of a component row (within their kind).
namespace rakosa {
enum Text { kName = 0, kPicture = 1 };
enum Int { kGroup = 0, kSpace = 1, kTemperatureGroup = 2, kSecondSpace = 3, kRadiationGroup = 4,
           kOrientation = 5 };
enum Double { kU = 0, kArea = 1, kOverhangAngle = 2, kSideFinAngle = 3, kPieces = 4, kG = 5,
              kFrameFactor = 6, kHorizonAngle = 7, kCurtainJanuary = 8 };
constexpr int kTexts = 5, kInts = 6, kDoubles = 20;
constexpr int kWindowGroup = 4;
}  // namespace rakosa

class RakOsaVektori : public ZELvektori {
public:
    RakOsaVektori(int capacity, int growth);

    // A new row goes after the last row of its component group.
    int InsertPosition(const ZELalkio& newRow) override;
    // Removes every row and resets the spare marker. Returns 0.
    int Clear();

    // Rows of the space in the component group (any group when group < 0).
    int CountInSpace(int space, int group) const;
    // Picture paths under the folder held in `name` become relative ("\rest").
    void MakePicturePathsRelative();
    // Every component of the space gets the temperature group.
    void SetTemperatureSetOfSpace(int space, int group);
    // Whether a component of the space (any space when space < 0) uses the temperature group or
    // the radiation group.
    bool UsesTemperatureSet(int space, int group) const;
    bool UsesRadiationSet(int space, int group) const;

    int spareMarker = -1;
    int lastStoredRow = -1;  // row last added or changed by the editing dialog
};

// Replaces a path under `folder` (followed by '\' or '/') by the rest beginning with the separator;
// shared by the component and appliance tables.
void MakePathRelative(ZELalkio& row, int textColumn, const std::string& folder);
