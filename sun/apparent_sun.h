#pragma once
// The sun's apparent geocentric ecliptic longitude (true equinox of date:
// VSOP87 as earth_series.h, FK5 frame, nutation, aberration) and the moments
// it reaches a given longitude. Against a modern ephemeris over 1900-2100 the
// moments are within about 30 s (docs/astronomy.md has the measured figures).

// An angle's difference in degrees brought into (-180, 180].
double AngleOffset(double x);

// Degrees in 0 <= result < 360; tt: days of TT from J2000.0.
double ApparentSunLongitude(double tt);

// The UT moment (days from J2000.0) at which the apparent longitude reaches
// lon degrees, the one nearest nearUt (which must lie within some 150 days).
double SunLongitudeMoment(double lon, double nearUt);
