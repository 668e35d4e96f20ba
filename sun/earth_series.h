#pragma once
// The earth's heliocentric place: VSOP87 (Bretagnon and Francou 1988),
// truncated as Meeus prints it (Astronomical Algorithms, 2nd ed., appendix
// III: about 1" in longitude over 1900-2100). Mean ecliptic and equinox of
// date, on the VSOP frame. tau: Julian millennia of TT from J2000.0.
struct EarthPlace {
  double longitude;  // radians, not reduced
  double latitude;   // radians
  double distance;   // AU
};

EarthPlace EarthPlaceAt(double tau);
