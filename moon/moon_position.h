#pragma once
// The moon's apparent geocentric place: the main periodic terms of ELP-2000/82
// as Meeus gives them (Astronomical Algorithms, 2nd ed., chapter 47: about
// 10" in longitude, 4" in latitude), plus nutation in longitude.
// T: Julian centuries of TT from J2000.0.
struct MoonPlace {
  double longitude;  // degrees, true equinox of date, 0 <= result < 360
  double latitude;   // degrees
  double distance;   // km, centre to centre
};

MoonPlace MoonPlaceAt(double T);
