/*
 * Turns the day count into a decimal year and evaluates the polynomial for that year's span; the
 * tests run upwards, so each branch relies on the earlier ones having taken the lower years.
 */
#include "sun/delta_t.h"

namespace {
constexpr double DaysPerTropicalYear = 365.24217;
}

double DeltaTSeconds(double ut) {
  // Their year 2000.0 is 2000-01-15.
  const double y = 2000 + (ut - 14) / DaysPerTropicalYear;
  if (y < 1860) {
    const double u = (y - 1820) / 100;
    return -20 + 32 * u * u;
  }
  if (y < 1900) {
    // In the polynomial branches u counts years from the fit's own origin, which need not be the
    // span's start: 1941 to 1961 counts from 1950, so u may be negative. The parabolas count
    // centuries from 1820.
    const double u = y - 1860;
    return 7.62 + u * (0.5737 + u * (-0.251754 + u * (0.01680668 + u * (-0.0004473624 + u / 233174))));
  }
  if (y < 1920) {
    const double u = y - 1900;
    return -2.79 + u * (1.494119 + u * (-0.0598939 + u * (0.0061966 - u * 0.000197)));
  }
  if (y < 1941) {
    const double u = y - 1920;
    return 21.20 + u * (0.84493 + u * (-0.076100 + u * 0.0020936));
  }
  if (y < 1961) {
    const double u = y - 1950;
    return 29.07 + u * (0.407 + u * (-1.0 / 233 + u / 2547));
  }
  if (y < 1986) {
    const double u = y - 1975;
    return 45.45 + u * (1.067 + u * (-1.0 / 260 - u / 718));
  }
  if (y < 2005) {
    const double u = y - 2000;
    return 63.86 +
           u * (0.3345 + u * (-0.060374 + u * (0.0017275 + u * (0.000651814 + u * 0.00002373599))));
  }
  if (y < 2050) {
    const double u = y - 2000;
    return 62.92 + u * (0.32217 + u * 0.005589);
  }
  const double u = (y - 1820) / 100;
  // The linear term shrinks to 0 at 2150, where both formulas give 328.48 (u = 3.3), so the curve
  // has no jump there.
  if (y < 2150) return -20 + 32 * u * u - 0.5628 * (2150 - y);
  return -20 + 32 * u * u;
}
