#pragma once
// Gain utilisation factor of the monthly method (EN 832, EN ISO 13790): the share of the free heat
// gains that reduces the heating need, from the gain-to-loss ratio gamma and the numerical
// parameter a = a0 + tau / tau0.
//
//   eta = (1 - gamma^a) / (1 - gamma^(a + 1))     gamma != 1
//   eta = a / (a + 1)                             gamma = 1
//
// For gamma > 1 the same formula is evaluated with negative powers, which neither overflows nor
// loses the small utilisation of a summer month with large gains.
//
// Usage:
//   double a = a0 + tau / tau0;
//   double eta = GainUtilisation(gamma, a, tau);

// tau: time constant of the space, h (a tau of 0 or less gives 1.0). An infinite a (tau0 of 0) gives
// the limit: 1 for gamma <= 1, 1/gamma above. The result lies in 0..1.
double GainUtilisation(double gamma, double a, double tau);
