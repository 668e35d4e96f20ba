#pragma once
// Moonrise and moonset: the moment the upper limb of the topocentric moon
// stands on the horizon, with 34' of refraction and the horizon's dip for the
// observer's height (as the sun's times take it). Within a minute of a modern
// ephemeris for |latitude| <= 60 (docs/astronomy.md).

struct MoonRiseSet {
  int rise;  // minute of the JST day (0..1439, truncated), -1 for none
  int set;
  double riseUt;  // the moments themselves, days from J2000.0 (universal_time.h)
  double setUt;
};

// The first rise and the first set within the JST date at latitude lat and
// east longitude lng (degrees), altitude in metres.
MoonRiseSet MoonRiseSetOfDay(int year, int month, int day, double lat, double lng, int altitude);

// The upper limb's apparent altitude above the horizon in degrees at ut
// (days from J2000.0), refraction and dip included: rise and set are its zeros.
double MoonLimbAltitude(double ut, double lat, double lng, int altitude);
