/*
 * Sums trigonometric series to get the moon's longitude, latitude and distance at one instant.
 * MoonPlaceAt first turns T into a handful of base angles in degrees, then walks two constant
 * tables whose rows say how to mix those angles and how much each mix weighs. Longitude and
 * distance share a table and a loop, latitude has its own. The sums stay in the tables' small
 * units until the return statement scales them and adds the mean values. No state is kept between
 * calls, so the result depends on T alone.
 */
#include "moon/moon_position.h"

#include <cmath>

#include "sun/nutation.h"

namespace {

// Multiplies degrees into radians. Angles stay in degrees throughout and are converted only inside
// the calls to sin and cos.
constexpr double Radians = 3.14159265358979323846 / 180;

// Multiples of D, M, M', F; the sine coefficient of longitude (1e-6 degree)
// and the cosine coefficient of distance (metres).
struct LongitudeTerm {
  signed char d, m, mp, f;
  int longitude, distance;
};

// One row feeds two sums because both use the same angle. The first row adds 6.288774 degrees
// times sin(Mp) to the longitude and takes 20905.355 km times cos(Mp) from the distance. A zero
// coefficient keeps a row out of that one sum: the last row acts on distance alone.
constexpr LongitudeTerm LongitudeTerms[] = {
    {0, 0, 1, 0, 6288774, -20905355}, {2, 0, -1, 0, 1274027, -3699111}, {2, 0, 0, 0, 658314, -2955968},
    {0, 0, 2, 0, 213618, -569925},    {0, 1, 0, 0, -185116, 48888},     {0, 0, 0, 2, -114332, -3149},
    {2, 0, -2, 0, 58793, 246158},     {2, -1, -1, 0, 57066, -152138},   {2, 0, 1, 0, 53322, -170733},
    {2, -1, 0, 0, 45758, -204586},    {0, 1, -1, 0, -40923, -129620},   {1, 0, 0, 0, -34720, 108743},
    {0, 1, 1, 0, -30383, 104755},     {2, 0, 0, -2, 15327, 10321},      {0, 0, 1, 2, -12528, 0},
    {0, 0, 1, -2, 10980, 79661},      {4, 0, -1, 0, 10675, -34782},     {0, 0, 3, 0, 10034, -23210},
    {4, 0, -2, 0, 8548, -21636},      {2, 1, -1, 0, -7888, 24208},      {2, 1, 0, 0, -6766, 30824},
    {1, 0, -1, 0, -5163, -8379},      {1, 1, 0, 0, 4987, -16675},       {2, -1, 1, 0, 4036, -12831},
    {2, 0, 2, 0, 3994, -10445},       {4, 0, 0, 0, 3861, -11650},       {2, 0, -3, 0, 3665, 14403},
    {0, 1, -2, 0, -2689, -7003},      {2, 0, -1, 2, -2602, 0},          {2, -1, -2, 0, 2390, 10056},
    {1, 0, 1, 0, -2348, 6322},        {2, -2, 0, 0, 2236, -9884},       {0, 1, 2, 0, -2120, 5751},
    {0, 2, 0, 0, -2069, 0},           {2, -2, -1, 0, 2048, -4950},      {2, 0, 1, -2, -1773, 4130},
    {2, 0, 0, 2, -1595, 0},           {4, -1, -1, 0, 1215, -3958},      {0, 0, 2, 2, -1110, 0},
    {3, 0, -1, 0, -892, 3258},        {2, 1, 1, 0, -810, 2616},         {4, -1, -2, 0, 759, -1897},
    {0, 2, -1, 0, -713, -2117},       {2, 2, -1, 0, -700, 2354},        {2, 1, -2, 0, 691, 0},
    {2, -1, 0, -2, 596, 0},           {4, 0, 1, 0, 549, -1423},         {0, 0, 4, 0, 537, -1117},
    {4, -1, 0, 0, 520, -1571},        {1, 0, -2, 0, -487, -1739},       {2, 1, 0, -2, -399, 0},
    {0, 0, 2, -2, -381, -4421},       {1, 1, 1, 0, 351, 0},             {3, 0, -2, 0, -340, 0},
    {4, 0, -3, 0, 330, 0},            {2, -1, 2, 0, 327, 0},            {0, 2, 1, 0, -323, 1165},
    {1, 1, -1, 0, 299, 0},            {2, 0, 3, 0, 294, 0},             {2, 0, -1, -2, 0, 8752},
};

// Multiples of D, M, M', F; the sine coefficient of latitude (1e-6 degree).
struct LatitudeTerm {
  signed char d, m, mp, f;
  int latitude;
};

// The first row dominates: with F at 90 degrees it alone gives 5.128122 degrees of latitude. Each
// row holds an odd multiple of F, so half a turn more in F flips the sign of the table's whole
// sum.
constexpr LatitudeTerm LatitudeTerms[] = {
    {0, 0, 0, 1, 5128122}, {0, 0, 1, 1, 280602}, {0, 0, 1, -1, 277693}, {2, 0, 0, -1, 173237},
    {2, 0, -1, 1, 55413},  {2, 0, -1, -1, 46271}, {2, 0, 0, 1, 32573},   {0, 0, 2, 1, 17198},
    {2, 0, 1, -1, 9266},   {0, 0, 2, -1, 8822},   {2, -1, 0, -1, 8216},  {2, 0, -2, -1, 4324},
    {2, 0, 1, 1, 4200},    {2, 1, 0, -1, -3359},  {2, -1, -1, 1, 2463},  {2, -1, 0, 1, 2211},
    {2, -1, -1, -1, 2065}, {0, 1, -1, -1, -1870}, {4, 0, -1, -1, 1828},  {0, 1, 0, 1, -1794},
    {0, 0, 0, 3, -1749},   {0, 1, -1, 1, -1565},  {1, 0, 0, 1, -1491},   {0, 1, 1, 1, -1475},
    {0, 1, 1, -1, -1410},  {0, 1, 0, -1, -1344},  {1, 0, 0, -1, -1335},  {0, 0, 3, 1, 1107},
    {4, 0, 0, -1, 1021},   {4, 0, -1, 1, 833},    {0, 0, 1, -3, 777},    {4, 0, -2, 1, 671},
    {2, 0, 0, -3, 607},    {2, 0, 2, -1, 596},    {2, -1, 1, -1, 491},   {2, 0, -2, 1, -451},
    {0, 0, 3, -1, 439},    {2, 0, 2, 1, 422},     {2, 0, -3, -1, 421},   {2, 1, -1, 1, -366},
    {2, 1, 0, 1, -351},    {4, 0, 0, 1, 331},     {2, -1, 1, 1, 315},    {2, -2, 0, -1, 302},
    {0, 0, 1, 3, -283},    {2, 1, 1, -1, -229},   {1, 1, 0, -1, 223},    {1, 1, 0, 1, 223},
    {0, 1, -2, -1, -220},  {2, 1, -1, -1, -220},  {1, 0, 1, 1, -185},    {2, -1, -2, -1, 181},
    {0, 1, 2, 1, -177},    {4, 0, -2, -1, 176},   {4, -1, -1, -1, 166},  {1, 0, 1, -1, -164},
    {4, 0, 1, -1, 132},    {1, 0, -1, -1, -119},  {4, -1, 0, -1, 115},   {2, -2, 0, 1, 107},
};

// Brings an angle into one positive turn. fmod keeps the sign of its input, hence the added turn
// for negatives: 725 gives 5, while -30 stays -30 and then becomes 330.
double Reduced(double degrees) {
  const double r = std::fmod(degrees, 360.0);
  return r < 0 ? r + 360 : r;
}

}  // namespace

MoonPlace MoonPlaceAt(double T) {
  const double T2 = T * T, T3 = T2 * T, T4 = T3 * T;
  // Mean longitude, elongation, the sun's and the moon's anomalies, argument
  // of latitude; degrees.
  const double Lp = Reduced(218.3164477 + 481267.88123421 * T - 0.0015786 * T2 + T3 / 538841 - T4 / 65194000);
  // Dropping whole turns here is harmless because the tables multiply these angles by integers
  // only, so sine and cosine do not change. It also keeps the arguments small: the raw value grows
  // by more than 445000 degrees for each unit of T.
  const double D = Reduced(297.8501921 + 445267.1114034 * T - 0.0018819 * T2 + T3 / 545868 - T4 / 113065000);
  const double M = Reduced(357.5291092 + 35999.0502909 * T - 0.0001536 * T2 + T3 / 24490000);
  const double Mp = Reduced(134.9633964 + 477198.8675055 * T + 0.0087414 * T2 + T3 / 69699 - T4 / 14712000);
  const double F = Reduced(93.2720950 + 483202.0175233 * T - 0.0036539 * T2 - T3 / 3526000 + T4 / 863310000);
  // Venus, Jupiter and the earth's flattening.
  const double A1 = Reduced(119.75 + 131.849 * T);
  const double A2 = Reduced(53.09 + 479264.290 * T);
  const double A3 = Reduced(313.45 + 481266.484 * T);
  // The earth's orbit's eccentricity shrinks: the terms in M scale by E.
  const double E = 1 - 0.002516 * T - 0.0000074 * T2;

  double sumL = 0, sumR = 0, sumB = 0;
  for (const LongitudeTerm& t : LongitudeTerms) {
    const double arg = (t.d * D + t.m * M + t.mp * Mp + t.f * F) * Radians;
    // The power of E follows the size of the multiple of M, whatever its sign: none for 0, E for 1
    // or -1, E squared for 2 or -2. The tables hold no larger multiple; a row with 3 would wrongly
    // get E squared. At T = 1, E is 0.9974766.
    const double e = t.m == 0 ? 1 : (t.m == 1 || t.m == -1 ? E : E * E);
    sumL += t.longitude * e * std::sin(arg);
    sumR += t.distance * e * std::cos(arg);
  }
  // Same angle and same scaling by E as above, but over the latitude rows, which have no distance
  // part.
  for (const LatitudeTerm& t : LatitudeTerms) {
    const double arg = (t.d * D + t.m * M + t.mp * Mp + t.f * F) * Radians;
    const double e = t.m == 0 ? 1 : (t.m == 1 || t.m == -1 ? E : E * E);
    sumB += t.latitude * e * std::sin(arg);
  }
  // These extra terms share the tables' unit of 1e-6 degree, so they must join the sums before the
  // division by 1e6. They are not scaled by E, and the distance gets none.
  sumL += 3958 * std::sin(A1 * Radians) + 1962 * std::sin((Lp - F) * Radians) + 318 * std::sin(A2 * Radians);
  sumB += -2235 * std::sin(Lp * Radians) + 382 * std::sin(A3 * Radians) + 175 * std::sin((A1 - F) * Radians) +
          175 * std::sin((A1 + F) * Radians) + 127 * std::sin((Lp - Mp) * Radians) -
          115 * std::sin((Lp + Mp) * Radians);

  // Nutation goes into the longitude only. MoonLimbAltitude puts the same nutation into its
  // sidereal angle, so leaving it out here would set the two sides of its hour angle on different
  // equinoxes.
  const Nutation n = NutationAt(T);
  // The corrections can push the longitude past either end of the circle, so it is reduced again;
  // latitude is signed and is left as it is. Metres become kilometres: with the first distance row
  // alone and Mp at 0, 385000.56 - 20905.355 gives 364095.205 km.
  return MoonPlace{Reduced(Lp + sumL / 1e6 + n.longitude), sumB / 1e6, 385000.56 + sumR / 1000};
}
