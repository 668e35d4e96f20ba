// Reference moments of the moon over 1900-2100, for the tests of moon/, from a
// modern ephemeris (the sun's moments come from sun_terms.py: this library's
// sun strays up to a minute from the IAU models).
//
//   node generate.mjs PREFIX OUTDIR
//
// PREFIX is the folder whose node_modules holds the astronomy-engine of
// package-lock.json (scripts/astronomy-reference.sh installs it there).
// Writes into OUTDIR:
//   phases.txt  "ELONGATION SECONDS": the moon's apparent longitude less the
//               sun's reaches 0, 90, 180, 270 at SECONDS (UTC, from 1970-01-01)
//   moon.txt    "PLACE KEY RISE SET": the first rise and set of the moon's
//               upper limb in the JST day KEY (YYYYMMDD), seconds after JST
//               midnight, -1 for none; PLACE indexes the places below
//
// Both longitudes are apparent (light time, aberration, nutation), as almanacs
// date the phases; the library's own phase search takes the sun without
// aberration, which puts every phase some 40 s later.
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [prefix, outDir] = process.argv.slice(2);
if (!prefix || !outDir) {
  process.stderr.write('usage: node generate.mjs PREFIX OUTDIR\n');
  process.exit(2);
}
const require = createRequire(path.resolve(prefix, 'package.json'));
const Astronomy = require('astronomy-engine');
const enginePackage = JSON.parse(
  readFileSync(path.join(path.dirname(require.resolve('astronomy-engine')), 'package.json'), 'utf8'));
const lock = JSON.parse(readFileSync(new URL('package-lock.json', import.meta.url), 'utf8'));
const pinned = lock.packages['node_modules/astronomy-engine'].version;
if (enginePackage.version !== pinned) {
  process.stderr.write(`astronomy-engine ${enginePackage.version} found, ${pinned} pinned\n`);
  process.exit(1);
}

const DayMs = 86400000;
const JstOffsetMs = 9 * 3600000;
const First = Date.UTC(1900, 0, 1) - JstOffsetMs;
const Last = Date.UTC(2101, 0, 10) - JstOffsetMs;

// (-180, 180]
function offset(x) {
  let d = x % 360;
  if (d <= -180) d += 360;
  if (d > 180) d -= 360;
  return d;
}

function seconds(time) {
  return Math.round(time.date.getTime() / 1000);
}

function sunLongitude(t) {
  return Astronomy.SunPosition(t).elon;
}

function elongation(t) {
  return Astronomy.EclipticGeoMoon(t).lon - sunLongitude(t);
}

// Every crossing of a multiple of `step` by f, which grows by about `rate`
// degrees a day, between First and Last.
function crossings(f, step, rate) {
  const lines = [];
  let t = Astronomy.MakeTime(new Date(First));
  let target = Math.ceil((((f(t) % 360) + 360) % 360) / step) * step;
  while (t.date.getTime() < Last) {
    const g = (u) => offset(f(u) - target);
    const guess = t.AddDays(offset(target - f(t)) / rate);
    const found = Astronomy.Search(g, guess.AddDays(-2 * step / rate / 5), guess.AddDays(2 * step / rate / 5),
      { dt_tolerance_seconds: 0.01 });
    if (!found) throw new Error(`no crossing of ${target} near ${guess.date.toISOString()}`);
    if (found.date.getTime() >= Last) break;
    lines.push(`${target % 360} ${seconds(found)}`);
    t = found.AddDays(0.01);
    target = (target + step) % 360;
  }
  return lines;
}

// Latitude, longitude, height in metres.
const Places = [
  [35.6895, 139.6917, 0],   // Tokyo
  [43.0642, 141.3469, 0],   // Sapporo
  [26.2124, 127.6792, 0],   // Naha
  [60.0, 25.0, 0],          // the northern limit
  [-60.0, -65.0, 0],        // the southern limit
  [0.0, -78.5, 0],          // the equator
];
// Tokyo every 13th day, the others every 61st.
const Every = [13, 61, 61, 61, 61, 61];

function moonDays() {
  const lines = [];
  Places.forEach(([lat, lng, height], place) => {
    const observer = new Astronomy.Observer(lat, lng, height);
    for (let ms = Date.UTC(1900, 0, 1); ms <= Date.UTC(2100, 11, 31); ms += Every[place] * DayMs) {
      const start = Astronomy.MakeTime(new Date(ms - JstOffsetMs));
      const d = new Date(ms);
      const key = d.getUTCFullYear() * 10000 + (d.getUTCMonth() + 1) * 100 + d.getUTCDate();
      const within = (direction) => {
        const found = Astronomy.SearchRiseSet(Astronomy.Body.Moon, observer, direction, start, 1);
        if (!found) return -1;
        const s = Math.round((found.date.getTime() - (ms - JstOffsetMs)) / 1000);
        return s < 86400 ? s : -1;
      };
      lines.push(`${place} ${key} ${within(+1)} ${within(-1)}`);
    }
  });
  return lines;
}

mkdirSync(outDir, { recursive: true });
writeFileSync(path.join(outDir, 'phases.txt'), crossings(elongation, 90, 12.19).join('\n') + '\n');
writeFileSync(path.join(outDir, 'moon.txt'), moonDays().join('\n') + '\n');
