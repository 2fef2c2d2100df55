#pragma once
// Transmission energy of the structure during the climate cases, shared by the energy table of
// the text report, the energy chart and the printed energy sheet so that all three agree.
//
// Usage:
//   const double u = structure.UValue();                 // once per recalculation
//   double e;
//   if (CaseTransmissionEnergy(structure, cases, k, u, e)) show(e);   // kWh
//   double total = TotalTransmissionEnergy(structure, cases, u);      // kWh, positive values only

class TKerrosVektori;
class TLjaKvektori;

// E = hours x (area x 0.001 x U) x (Tin - Tout) in kWh, for U in W/(m2 K), area in m2, °C.
double TransmissionEnergy(double hours, double outdoorTemperature, double indoorTemperature,
                          double area, double uValue);

// The energy of one case in kWh. false (and energy untouched) when the case does not exist or its
// duration is not positive: such a case has no energy value.
bool CaseTransmissionEnergy(const TKerrosVektori& structure, const TLjaKvektori& cases, int index,
                            double uValue, double& energy);

// Sum of the positive case energies in kWh (a case colder inside than outside adds nothing).
double TotalTransmissionEnergy(const TKerrosVektori& structure, const TLjaKvektori& cases,
                               double uValue);
