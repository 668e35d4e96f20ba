#pragma once
// Nutation in longitude and obliquity and the obliquity of the ecliptic, from
// the IAU 1980 theory's terms down to 0.0015" (the neglected ones sum to some
// 0.03"). T: Julian centuries of TT from J2000.0.
struct Nutation {
  double longitude;      // degrees (delta psi)
  double obliquity;      // degrees (delta epsilon)
  double meanObliquity;  // degrees
};

Nutation NutationAt(double T);
