#pragma once
// The sun's apparent place and the local sidereal angle. Angles in degrees,
// time on one scale: days from J2000.0 with civil time in JST (UTC+9).

// 3.1415926535 / 180, not the exactly rounded pi / 180: every conversion
// between degrees and radians in the sun model uses this one factor.
constexpr double DegToRad = 0.017453292519444445;

// Right ascension (not reduced; between -90 and 270) and declination.
struct EquatorialPosition {
  double alpha;
  double delta;
};

// Days from J2000.0 to 0:00 JST of the date; Y is the year - 2000. Every
// fourth year is a leap year; a day past the month's end runs on.
double EpochDays(int Y, int M, int D);

// The angle in 0 <= result < 360.
double NormalizeDegrees(double x);

// T: Julian years of 365.25 days from J2000.0. Apparent ecliptic longitude,
// not reduced (it may lie a little below 0 or above 360).
double SunLongitude(double T);

// Earth-sun distance in astronomical units.
double SunDistance(double T);

// Sidereal angle at east longitude lng at JST day fraction d of the date
// whose epoch days went into T; 0 <= result < 360.
double SiderealTime(double lng, double T, double d);

void EclipticToEquatorial(double lambda, double beta, double T, EquatorialPosition& out);
// EclipticToEquatorial(lambda, 0, T, out) for a body on the ecliptic, the sun:
// the same result without the latitude's sines and cosines.
void SunEclipticToEquatorial(double lambda, double T, EquatorialPosition& out);
