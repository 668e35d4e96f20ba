#!/usr/bin/python3
"""Every moment the sun's apparent longitude reaches a multiple of 5 degrees,
from October 1898 to January 2102, by the IAU models of Debian's python3-erfa.

    sun.py OUT      lines "LON SECONDS", SECONDS UTC from 1970-01-01

The earth from epv00, light time and aberration with the earth's barycentric
velocity, the mean ecliptic of date from the IAU 2006 precession (ecm06), plus
the IAU 2000A nutation in longitude. UT from TT by the Espenak-Meeus
polynomials, those of the item and of astronomy-engine.
"""
import math
import sys
import warnings

import erfa
import numpy as np

J2000 = 2451545.0
C = 173.1446326846693  # AU a day
UNIX_J2000 = 10957.5    # days from 1970-01-01 00:00 UT to J2000.0


def delta_t(ut):
    """Seconds, ut in days from J2000.0."""
    y = 2000 + (ut - 14) / 365.24217
    if y < 1900:
        u = y - 1860
        return 7.62 + 0.5737 * u - 0.251754 * u**2 + 0.01680668 * u**3 - 0.0004473624 * u**4 + u**5 / 233174
    if y < 1920:
        u = y - 1900
        return -2.79 + 1.494119 * u - 0.0598939 * u**2 + 0.0061966 * u**3 - 0.000197 * u**4
    if y < 1941:
        u = y - 1920
        return 21.20 + 0.84493 * u - 0.076100 * u**2 + 0.0020936 * u**3
    if y < 1961:
        u = y - 1950
        return 29.07 + 0.407 * u - u**2 / 233 + u**3 / 2547
    if y < 1986:
        u = y - 1975
        return 45.45 + 1.067 * u - u**2 / 260 - u**3 / 718
    if y < 2005:
        u = y - 2000
        return 63.86 + 0.3345 * u - 0.060374 * u**2 + 0.0017275 * u**3 + 0.000651814 * u**4 + 0.00002373599 * u**5
    if y < 2050:
        u = y - 2000
        return 62.92 + 0.32217 * u + 0.005589 * u**2
    if y < 2150:
        return -20 + 32 * ((y - 1820) / 100) ** 2 - 0.5628 * (2150 - y)
    return -20 + 32 * ((y - 1820) / 100) ** 2


def longitude(ut):
    """Apparent longitude in degrees at ut days from J2000.0 (UT)."""
    tt = ut + delta_t(ut) / 86400
    pvh, pvb = erfa.epv00(J2000, tt)
    earth = pvb[0]
    sun = pvb[0] - pvh[0]
    tau = np.linalg.norm(sun - earth) / C
    pvh2, pvb2 = erfa.epv00(J2000, tt - tau)
    p = (pvb2[0] - pvh2[0]) - earth
    d = np.linalg.norm(p)
    v = pvb[1] / C
    q = erfa.ab(p / d, v, d, math.sqrt(1 - v.dot(v)))
    x, y, _ = erfa.ecm06(J2000, tt) @ q
    dpsi, _ = erfa.nut06a(J2000, tt)
    return math.degrees(math.atan2(y, x) + dpsi) % 360


def offset(lon, target):
    return (lon - target + 180) % 360 - 180


def main():
    # epv00 warns for the months outside 1900-2100 the day table needs
    warnings.simplefilter("ignore", erfa.ErfaWarning)
    out = []
    ut = -36981.5  # 1898-10-01
    last = 37285.5  # 2102-02-01
    target = math.ceil(longitude(ut) / 5) * 5 % 360
    while True:
        a = ut + offset(target, longitude(ut)) / 0.9856
        b = a + 0.01
        fa, fb = offset(longitude(a), target), offset(longitude(b), target)
        for _ in range(30):
            c = b - fb * (b - a) / (fb - fa)
            a, fa = b, fb
            b, fb = c, offset(longitude(c), target)
            if abs(b - a) < 1e-8:
                break
        if b > last:
            break
        out.append(f"{target} {round((b + UNIX_J2000) * 86400)}")
        ut = b + 1
        target = (target + 5) % 360
    with open(sys.argv[1], "w") as f:
        f.write("\n".join(out) + "\n")


main()
