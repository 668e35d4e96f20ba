#!/usr/bin/python3
"""The moments the sun's apparent longitude reaches each multiple of 5 degrees
from 1900 to the first days of 2101, from the IAU's standard models (Debian's
python3-erfa: the earth by epv00, precession-nutation IAU 2006/2000A,
aberration), for the tests of sun/.

    sun_terms.py OUT     lines "LON SECONDS", SECONDS UTC from 1970-01-01

UT from TT by the polynomials of Espenak and Meeus, as sun/delta_t.cpp.
"""
import math
import sys

import erfa
import numpy as np

C_AU_PER_DAY = 173.1446326846693
J2000 = 2451545.0
UNIX_EPOCH_UT = -10957.5  # days from J2000.0


def sun_longitude(tt):
    """Apparent geocentric ecliptic longitude, true equinox of date, degrees."""
    pvh, pvb = erfa.epv00(J2000, tt)
    p = -pvh[0]
    d = np.linalg.norm(p)
    v = pvb[1] / C_AU_PER_DAY
    apparent = erfa.ab(p / d, v, d, math.sqrt(1 - v.dot(v)))
    x, y, z = erfa.pnm06a(J2000, tt) @ apparent
    _, deps = erfa.nut06a(J2000, tt)
    eps = erfa.obl06(J2000, tt) + deps
    return math.degrees(math.atan2(y * math.cos(eps) + z * math.sin(eps), x)) % 360


def delta_t(ut):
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
    u = (y - 1820) / 100
    return -20 + 32 * u * u - 0.5628 * (2150 - y)


def moment(lon, ut):
    for _ in range(12):
        off = (lon - sun_longitude(ut + delta_t(ut) / 86400) + 180) % 360 - 180
        ut += off / 0.9856
        if abs(off) < 1e-9:
            break
    return ut


def main():
    import warnings
    warnings.simplefilter('ignore')  # epv00 warns for its own range's last days
    first = UNIX_EPOCH_UT + (-2208988800 - 9 * 3600) / 86400  # 1900-01-01 0:00 JST
    last = UNIX_EPOCH_UT + (4134499200 - 9 * 3600) / 86400    # 2101-01-10 0:00 JST
    ut = first
    lon = math.ceil(sun_longitude(ut + delta_t(ut) / 86400) / 5) * 5 % 360
    lines = []
    while True:
        ut = moment(lon, ut + ((lon - sun_longitude(ut + delta_t(ut) / 86400)) % 360) / 0.9856)
        if ut >= last:
            break
        lines.append('%d %d' % (lon, round((ut - UNIX_EPOCH_UT) * 86400)))
        lon = (lon + 5) % 360
        ut += 1
    with open(sys.argv[1], 'w') as out:
        out.write('\n'.join(lines) + '\n')


main()
