#pragma once
// The monthly energy engine of the energy program (the monthly method of EN 832), space by space:
// transmission, air leakage and ventilation with heat recovery, supply-air after-heating,
// exhaust-air heat pumps, domestic hot water, appliances, solar gains with shading and the design
// heating power; Calculate combines them month by month into the coded result rows of the
// container's two result stores (kWh and euro). The engine owns nothing and keeps no state between
// calls besides its references to the container and its tables.
//
// Usage:
//   TEnergiaLaskenta engine;
//   engine.SetData(&data);
//   engine.Calculate();
//   double out[15]; data.resultsKwh.GetRow(733, 0, out);   // heating energy of the building
//
// Spaces are row indexes of TilaVektori, m a month 1-12 or 0 for the year; energies in kWh, powers
// in W, heat-loss coefficients in W/K.

#include "kalvoneri/model/KaikkiData.h"

#include <array>
#include <vector>

// Design heating powers of a space, W: total; transmission; air leakage; ventilation; supply-air
// heating; room heating; domestic hot water; two zeros; the design efficiencies of room,
// supply-air and hot-water heating.
struct DesignPowerRecord {
    double values[12] = {};
};

class TEnergiaLaskenta {
public:
    TEnergiaLaskenta() = default;

    // Takes the container and its six model tables; nothing for a null container.
    void SetData(KaikkiData* data);
    bool IsBound() const;

    double StructureLossCoefficient(int row) const;
    double StructureTransmissionLoss(int row, int m) const;
    // Transmission of the space's components of one component group (0: every group).
    double TransmissionLoss(int space, int group, int m) const;

    double VentilationLossCoefficient(int row, int m) const;
    double VentilationRowLoss(int row, int m) const;
    double VentilationLoss(int space, int m) const;

    double SupplyAirHeatingOfMonth(int row, int m) const;
    double SupplyAirHeatingOfRow(int row, int m) const;
    double SupplyAirHeating(int space, int m) const;

    // mode 2 the heat load, any other mode the electricity.
    double ApplianceEnergy(int row, int m, int mode) const;
    double ApplianceEnergyOfSpace(int space, int m, int mode) const;

    double SolarGainOfComponent(int row, int m) const;
    // Product of the horizon, overhang and side-fin factors.
    double ShadingFactor(double overhang, double sideFin, double horizon, int orientation, int m) const;
    double SolarGain(int space, int m) const;

    // type 1 heating energy (kWh), 2 heat load (kWh), 3 hot-water volume (m3).
    double HotWaterEnergyOfRow(int row, int m, int type) const;
    double HotWaterEnergy(int space, int m, int type) const;

    // mode 0 electricity of the hot-water heat pumps, 1 of the space-heating heat pumps, 2 heat
    // delivered by the hot-water heat pumps, 3 by the space-heating heat pumps; summed over every
    // heat pump of that type in the space.
    double ExhaustHeatPumpEnergy(int space, int m, int mode) const;

    // Fills the record and returns the total design power, W.
    double DesignPower(int space, DesignPowerRecord* record) const;

    // Rebuilds both result stores from the model. Nothing happens when the engine is not bound.
    void Calculate();

private:
    // One space's balance while Calculate runs, in named steps (MonthlyBalance.cpp).
    struct SpaceBalance;

    // The figures a term takes from a row, read once so that the monthly loops work on plain
    // numbers instead of looking the row up again for every month and every term.
    struct ComponentRow {
        int group = 0, set = 0, radiationGroup = 0, orientation = 0;
        double coefficient = 0.0;  // U x area x pieces, W/K
        double area = 0.0, pieces = 0.0, g = 0.0, frame = 0.0, horizonAngle = 0.0;
        double overhangFactor = 1.0, sideFinFactor = 1.0;  // only for an orientation above 0
        double horizonFactor[13] = {};                    // months 1-12, the same
        double curtain[13] = {};                          // months 1-12
    };
    struct VentilationRow {
        int kind = 0, set = 0, type = 0;
        double volume = 0.0;  // heated air volume of the row's space, m3
        double airChangeRate = 0.0, ratio = 0.0, flow = 0.0, usage = 0.0, efficiency = 0.0;
        double setPoint = 0.0, wasteAir = 0.0, cop = 0.0;
        bool recoveryOn[13] = {};  // month flags of months 1-12
        double waterFlow = 0.0, waterRise = 0.0, waterShare = 0.0;  // hot water: m3/h, K, %
    };
    struct ApplianceRow {
        double power = 0.0;     // W, after the use code
        double heatPower = 0.0; // W of heat load
        double use = 0.0, count = 0.0;
    };
    ComponentRow ReadComponent(const ZELalkio& row) const;
    static double LossCoefficient(const ZELalkio& component);  // U x area x pieces, W/K
    VentilationRow ReadVentilation(int row) const;
    ApplianceRow ReadAppliance(const ZELalkio& row) const;

    // The terms of one row in month m (1-12; 0 the year where the term has a year of its own).
    double TransmissionOfMonth(const ComponentRow& c, int m) const;
    double SolarGainOfMonth(const ComponentRow& c, int m) const;
    double VentilationCoefficient(const VentilationRow& v, int m, double rhoC) const;
    double VentilationLossOfMonth(const VentilationRow& v, int m, double rhoC) const;
    double SupplyAirOfMonth(const VentilationRow& v, int m, double rhoC) const;
    double HeatPumpOfMonth(const VentilationRow& v, int m, int mode, double rhoC) const;
    double HotWaterOfMonth(const VentilationRow& v, int m, int type, double waterHeat) const;
    double ApplianceOfMonth(const ApplianceRow& a, int m, int mode) const;

    // Rows of each space in the component, ventilation and appliance tables, built once per
    // Calculate so that the terms of a space do not walk the whole tables: the rows of space s are
    // rows[start[s]] .. rows[start[s + 1] - 1], in table order.
    struct RowList {
        std::vector<int> rows, start;
        void Build(const ZELvektori& table, int column, int spaces);
        std::size_t Largest() const;  // the most rows of one space
    };
    struct SpaceRowIndex {
        RowList components, ventilation, appliances;
    };
    enum class Table { kComponents, kVentilation, kAppliances };
    struct RowRange {
        const int* first;
        const int* last;
        const int* begin() const { return first; }
        const int* end() const { return last; }
    };
    // The rows of the table that belong to the space, in table order. Valid until the next call.
    RowRange RowsOf(Table table, int space) const;
    // The sum of term(row) over the space's ventilation-table rows, in table order.
    template <class Term>
    double SumOfVentilation(int space, Term term) const;

    // Hours, degree hours and temperatures of every temperature group, and the radiation of every
    // radiation group, for m = 0 (all periods) and months 1-12, taken once per Calculate.
    using Months = std::array<double, 13>;
    struct GroupCache {
        std::vector<Months> hours, degreeHours, indoor, outdoor;
        std::vector<std::array<Months, 10>> radiation;  // [group][orientation][m]
    };
    double Hours(int set, int m) const;
    double DegreeHours(int set, int m) const;
    double Indoor(int set, int m) const;
    double Outdoor(int set, int m) const;
    double Radiation(int group, int orientation, int m) const;
    void BuildGroupCache(GroupCache& cache) const;

    double Parameter(int key) const;
    // The parameters of the design powers, read once per calculation.
    struct DesignParameters {
        double rhoC = 0.0, tOut = 0.0, tIn = 0.0, wasteAir = 0.0, waterHeat = 0.0, waterFlow = 0.0,
               pipePower = 0.0, e242 = 0.0, e243 = 0.0, e244 = 0.0;
    };
    DesignParameters ReadDesignParameters() const;
    double DesignPowerOf(int space, const DesignParameters& p, DesignPowerRecord& record) const;
    // Heat-recovery efficiency of a mechanical row in month m (0..1) with its month flags.
    static double RecoveryEfficiency(const VentilationRow& v, int m, bool typeZeroOnly);
    double SpaceArea(int space) const;

    KaikkiData* data_ = nullptr;
    RakOsaVektori* components_ = nullptr;
    TarkHetVektori* periods_ = nullptr;
    IvVektori* ventilation_ = nullptr;
    TilaVektori* spaces_ = nullptr;
    SateilyVektori* radiation_ = nullptr;
    SlaiteVektori* appliances_ = nullptr;
    const SpaceRowIndex* index_ = nullptr;  // set only while Calculate runs
    const GroupCache* groups_ = nullptr;    // set only while Calculate runs
    mutable std::vector<int> scratch_;
};
