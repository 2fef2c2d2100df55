#pragma once
// Charts set up the way the programs set theirs, for the chart tests and the picture files.

#include "platform/chart/Chart.h"

namespace platform::testing {

// Twelve months of heating energy as horizontal bars, January at the top.
Chart MonthlyEnergyChart();
// The same months as vertical bars with a colour per point.
Chart MonthlyColumnChart();
// Shares of the energy use as a pie.
Chart EnergySharePie();
// Transmission energy per climate case as hatched horizontal bars, one case negative.
Chart ClimateCaseEnergy();
// A bending-moment diagram: red curve with ordinates, blue member axis, marked extremes.
Chart MomentDiagram();

}  // namespace platform::testing
