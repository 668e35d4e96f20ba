#pragma once
// The iteration that finds the JST day fraction of a sunrise or a sunset.

enum SunEvent { SunRise = 0, SunSet = 1 };

// What a solve of one event found.
enum SunEventOutcome {
  SunEventFound = 0,     // converged on a real rise or set
  SunAlwaysUp = 1,       // polar day: the sun stays above the event altitude
  SunNeverUp = 2,        // polar night: d is the sun's upper transit
  SunEventUnsettled = 3  // no convergence within SunEventMaxSteps; d is the last step
};

// The date and observer that every step of the solver reads; written by
// ComputeSunTimes.
struct SunEventInputs {
  double deltaT;     // days
  double dip;        // degrees
  double epochDays;  // EpochDays of the date
};
extern SunEventInputs SunEventContext;

constexpr double RefractionDegrees = 0.585556;  // at the horizon, 35' 8"
constexpr double ConvergenceDays = 0.00005;     // 4.32 s
// Ordinary days converge in two or three steps; this only stops the places
// and dates where the correction never settles.
constexpr int SunEventMaxSteps = 16;

// The correction in degrees (-180..180) that moves the sun's hour angle to
// the event's; the value under acos is clamped to -1..1 (and reported through
// cosine when it is given), so a polar day aims at the lower transit and a
// polar night at the upper one.
double HourAngleCorrection(double alpha, double delta, double theta, double h, double phi,
                           int event, double* cosine = nullptr);

struct SunEventSolution {
  double d;  // JST day fraction; may lie outside 0..1 far from the JST meridian
  int steps;
  SunEventOutcome outcome;
};

// Requires a valid place (IsSunPlace) and SunEventContext filled for the date.
SunEventSolution SolveSunEventDetailed(double lng, double lat, int event);
// Both events, as SolveSunEventDetailed gives them, sharing what they have in
// common (the latitude's sine and cosine, the first step's sky).
void SolveSunEvents(double lng, double lat, SunEventSolution& rise, SunEventSolution& set);

// A latitude and longitude the model can take: finite, |lat| <= 90, |lng| <= 180.
bool IsSunPlace(double lng, double lat);
