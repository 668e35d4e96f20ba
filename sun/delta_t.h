#pragma once
// TT - UT in seconds, from the polynomials of Espenak and Meeus (2006) for
// 1860-2150; beyond 2150 their parabola. ut: days from J2000.0 on the UT scale.
// Their fit holds to about a second over 1900-2020; later years are a forecast.
double DeltaTSeconds(double ut);
