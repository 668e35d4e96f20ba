#pragma once
#include <cmath>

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
inline double NormalizeDegrees(double x) {
  return x - std::floor(x * 0.002777777777777778) * 360.0;  // 1 / 360
}

// T: Julian years of 365.25 days from J2000.0. Apparent ecliptic longitude,
// not reduced (it may lie a little below 0 or above 360).
double SunLongitude(double T);

// Earth-sun distance in astronomical units.
double SunDistance(double T);

// Both at once, sharing the series' sines.
void SunPlace(double T, double& longitude, double& distance);

// Sidereal angle at east longitude lng at JST day fraction d of the date
// whose epoch days went into T; 0 <= result < 360.
inline double SiderealTime(double lng, double T, double d) {
  return NormalizeDegrees(((0.00000003879 * T + 360.007700536) * T + 360.0 * d + lng) + 325.4606);
}

void EclipticToEquatorial(double lambda, double beta, double T, EquatorialPosition& out);
// The sun's right ascension as EclipticToEquatorial gives it for beta 0, and
// the sine and cosine of its declination.
void SunEquatorial(double lambda, double T, double& alpha, double& sinDelta, double& cosDelta);

// The sun about one moment T0, for moments within SunNearYears of it: its
// right ascension, the sine of its declination and its inverse distance as
// polynomials in the time since T0 (Julian years).
struct SunNear {
  double T0;
  double alpha[6];            // degrees, u^0..u^5
  double sinDelta[6];         // u^0..u^5
  double inverseDistance[5];  // 1 / AU, u^0..u^4
};
constexpr double SunNearYears = 0.0027378507871321013;  // one day

// The place at T0 exactly as SunPlace and SunEquatorial give it, and near for
// the moments after.
void SunNearAt(double T0, SunNear& near, double& alpha, double& sinDelta, double& cosDelta, double& distance);
