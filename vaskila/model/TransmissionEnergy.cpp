#include "vaskila/model/TransmissionEnergy.h"

#include "vaskila/model/TKerrosVektori.h"
#include "vaskila/model/TLjaKvektori.h"

double TransmissionEnergy(double hours, double outdoorTemperature, double indoorTemperature,
                          double area, double uValue) {
    return hours * (area * 0.001 * uValue) * (indoorTemperature - outdoorTemperature);
}

bool CaseTransmissionEnergy(const TKerrosVektori& structure, const TLjaKvektori& cases, int index,
                            double uValue, double& energy) {
    const ZELalkio* row = cases.Row(index);
    if (!row) return false;
    const double hours = row->Double(TLjaKvektori::kDuration);
    if (!(hours > 0.0)) return false;
    energy = TransmissionEnergy(hours, row->Double(TLjaKvektori::kOutdoorTemperature),
                                row->Double(TLjaKvektori::kIndoorTemperature), structure.area,
                                uValue);
    return true;
}

double TotalTransmissionEnergy(const TKerrosVektori& structure, const TLjaKvektori& cases,
                               double uValue) {
    double total = 0.0;
    for (int k = 0; k < cases.count; ++k) {
        double e = 0.0;
        if (CaseTransmissionEnergy(structure, cases, k, uValue, e) && e > 0.0) total += e;
    }
    return total;
}
