// Computes the lunar month table from the moon's and the sun's places.
//
//   node generate.mjs PREFIX table   the C++ source of calendar/lunar_table.cpp
//   node generate.mjs PREFIX notes   Markdown lists for docs/lunar-table.md: events
//                                    near a JST midnight, months holding two
//                                    principal terms, months holding none
//
// PREFIX is the folder whose node_modules holds the astronomy-engine of
// package-lock.json (scripts/lunar-table.sh installs it into the build tree).
//
// A month starts on the JST date of a new moon. A principal term (the sun's
// apparent longitude a multiple of 30°) lies in the month whose days hold its
// JST date. The month holding the winter solstice is month 11; when 13 months
// lie between two months 11, the first one after the first month 11 that holds
// no principal term is the leap month and repeats the number before it.
import { readFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const [prefix, what] = process.argv.slice(2);
if (!prefix || (what !== 'table' && what !== 'notes')) {
  process.stderr.write('usage: node generate.mjs PREFIX table|notes\n');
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

const FirstYear = 1900;
const LastYear = 2100;
const EntriesPerYear = 15;
const JstOffsetMs = 9 * 3600 * 1000;
const DayMs = 24 * 3600 * 1000;
const NearMidnightMs = 2 * 60 * 1000;

const TermNames = {
  330: '雨水', 0: '春分', 30: '穀雨', 60: '小満', 90: '夏至', 120: '大暑',
  150: '処暑', 180: '秋分', 210: '霜降', 240: '小雪', 270: '冬至', 300: '大寒',
};

// Days since 1970-01-01 of the JST calendar date, and the JST instant itself.
function jstOf(time) {
  const jstMs = time.date.getTime() + JstOffsetMs;
  return { day: Math.floor(jstMs / DayMs), ms: jstMs };
}

function dateOfDay(day) {
  const d = new Date(day * DayMs);
  return { y: d.getUTCFullYear(), m: d.getUTCMonth() + 1, d: d.getUTCDate() };
}

function dateKey(day) {
  const { y, m, d } = dateOfDay(day);
  return (y - 2000) * 10000 + m * 100 + d;
}

function pad(n, width = 2) {
  return String(n).padStart(width, '0');
}

function jstText(ms) {
  const d = new Date(ms);
  return `${d.getUTCFullYear()}-${pad(d.getUTCMonth() + 1)}-${pad(d.getUTCDate())} ` +
    `${pad(d.getUTCHours())}:${pad(d.getUTCMinutes())}:${pad(d.getUTCSeconds())}`;
}

// The events from a little before the first table's December to a little
// after the last year's twelfth month, so that every year sees the months 11
// on both sides of it.
const windowStart = Astronomy.MakeTime(new Date(Date.UTC(FirstYear - 3, 0, 1)));
const windowEnd = Astronomy.MakeTime(new Date(Date.UTC(LastYear + 3, 0, 1)));

function newMoons() {
  const moons = [];
  let t = windowStart;
  for (;;) {
    const found = Astronomy.SearchMoonPhase(0, t, 40);
    if (!found) throw new Error(`no new moon after ${t.date.toISOString()}`);
    if (found.ut > windowEnd.ut) break;
    const { day, ms } = jstOf(found);
    moons.push({ kind: '朔', day, ms });
    t = found.AddDays(20);
  }
  return moons;
}

function principalTerms() {
  const terms = [];
  // The first multiple of 30° after the window's start, then every 30°.
  let lon = Math.ceil(Astronomy.SunPosition(windowStart).elon / 30) * 30 % 360;
  let t = windowStart;
  for (;;) {
    const found = Astronomy.SearchSunLongitude(lon, t, 35);
    if (!found) throw new Error(`no solar longitude ${lon} after ${t.date.toISOString()}`);
    if (found.ut > windowEnd.ut) break;
    const { day, ms } = jstOf(found);
    terms.push({ kind: TermNames[lon], lon, day, ms });
    lon = (lon + 30) % 360;
    t = found.AddDays(20);
  }
  return terms;
}

// Months as {start, next, terms, month}; the month number is 0 where the
// window's edges leave it unknown.
function numberMonths(moons, terms) {
  const months = [];
  for (let i = 0; i + 1 < moons.length; ++i) {
    months.push({ start: moons[i].day, next: moons[i + 1].day, terms: [], month: 0 });
  }
  for (const term of terms) {
    const m = months.find((x) => x.start <= term.day && term.day < x.next);
    if (m) m.terms.push(term);
  }
  const elevens = [];
  months.forEach((m, i) => {
    if (m.terms.some((t) => t.lon === 270)) elevens.push(i);
  });
  for (let k = 0; k + 1 < elevens.length; ++k) {
    const from = elevens[k];
    const to = elevens[k + 1];
    const count = to - from;
    if (count !== 12 && count !== 13) throw new Error(`${count} months after ${dateKey(months[from].start)}`);
    let leap = -1;
    if (count === 13) {
      for (let i = from + 1; i < to; ++i) {
        if (months[i].terms.length === 0) {
          leap = i;
          break;
        }
      }
      if (leap < 0) throw new Error(`13 months without an empty one after ${dateKey(months[from].start)}`);
    }
    let number = 11;
    months[from].month = 11;
    for (let i = from + 1; i < to; ++i) {
      if (i === leap) {
        months[i].month = -number;
      } else {
        number = number % 12 + 1;
        months[i].month = number;
      }
    }
  }
  return months;
}

function dayOfDate(y, m, d) {
  return Math.floor(Date.UTC(y, m - 1, d) / DayMs);
}

// The rows of the table: for each Gregorian year, the month in progress on
// 31 December before it (so a month starting on 1 January has its
// predecessor in the row) through the twelfth month of that lunar year.
function tableRows(months) {
  const rows = [];
  for (let year = FirstYear; year <= LastYear; ++year) {
    const dec31 = dayOfDate(year - 1, 12, 31);
    const first = months.findIndex((m) => m.start <= dec31 && dec31 < m.next);
    let newYear = first;
    while (months[newYear].month !== 1) ++newYear;
    let last = newYear;
    while (months[last].month !== 12) ++last;
    if (months[last + 1].month === -12) ++last;
    const entries = [];
    const lengths = [];
    for (let i = first; i <= last; ++i) {
      if (months[i].month === 0) throw new Error(`month of ${dateKey(months[i].start)} has no number`);
      entries.push({ start: dateKey(months[i].start), month: months[i].month });
      if (i < last) lengths.push(months[i + 1].start - months[i].start);
    }
    if (entries.length > EntriesPerYear) throw new Error(`${year} has ${entries.length} months`);
    rows.push({ year, entries, lengths });
  }
  return rows;
}

function tableSource(rows) {
  const lines = [];
  lines.push('// Generated by tools/lunar_table/generate.mjs from astronomy-engine ' +
    `${enginePackage.version}; do not edit.`);
  lines.push('#include "calendar/lunar_table.h"');
  lines.push('');
  lines.push(`static_assert(LunarFirstYear == ${FirstYear} && LunarLastYear == ${LastYear}, ` +
    '"the table\'s years");');
  lines.push('');
  lines.push(`// The lunar months of each Gregorian year ${FirstYear}..${LastYear}: from the month in`);
  lines.push('// progress on 31 December before it through the twelfth month of that lunar');
  lines.push('// year, as LunarRow(start DateKey of the first, its month (negative: leap');
  lines.push('// month), the entry of the leap month after it or 0, the length of each month');
  lines.push('// but the last: L 30 days, S 29). Keys before 2000 are negative: 1900-01-01');
  lines.push('// is -999899.');
  lines.push('const LunarRowCode LunarYearTable[LunarYearCount] = {');
  for (const row of rows) {
    const leaps = [];
    row.entries.forEach((e, i) => {
      if (i > 0 && e.month < 0) leaps.push(i);
    });
    if (leaps.length > 1) throw new Error(`${row.year} has two leap months`);
    // The numbers follow from the first month and the leap: check.
    let m = row.entries[0].month;
    row.entries.forEach((e, i) => {
      if (i === 0) return;
      m = i === leaps[0] ? -Math.abs(m) : (Math.abs(m) % 12) + 1;
      if (m !== e.month) throw new Error(`${row.year}: month ${e.month} where ${m} follows`);
    });
    if (row.lengths.some((n) => n !== 29 && n !== 30)) throw new Error(`${row.year}: a month not 29 or 30 days`);
    const lengths = row.lengths.map((n) => (n === 30 ? 'L' : 'S')).join('');
    lines.push(`    /* ${row.year} */ LunarRow(${row.entries[0].start}, ${row.entries[0].month}, ` +
      `${leaps.length ? leaps[0] : 0}, "${lengths}"),`);
  }
  lines.push('};');
  return lines.join('\n') + '\n';
}

function rowsText(rows) {
  return rows.map((r) => r.entries.map((e) => `${e.start}:${e.month}`).join(' ')).join('\n');
}

// Events within two minutes of a JST midnight, inside the table's months, and
// whether putting the event on the other side of midnight changes the table.
function nearMidnight(moons, terms, rows) {
  const firstDay = dayOfDate(FirstYear - 1, 12, 1);
  const lastDay = dayOfDate(LastYear + 1, 2, 28);
  const baseline = rowsText(rows);
  const list = [];
  const events = [...moons, ...terms].sort((a, b) => a.ms - b.ms);
  for (const e of events) {
    if (e.day < firstDay || e.day > lastDay) continue;
    const intoDay = e.ms - e.day * DayMs;
    let shift = 0;
    if (intoDay < NearMidnightMs) shift = -1;
    else if (DayMs - intoDay <= NearMidnightMs) shift = 1;
    if (shift === 0) continue;
    const original = e.day;
    e.day += shift;
    const changed = rowsText(tableRows(numberMonths(moons, terms))) !== baseline;
    e.day = original;
    list.push({ e, changed, shift });
  }
  return list;
}

function dayText(day) {
  const { y, m, d } = dateOfDay(day);
  return `${y}-${pad(m)}-${pad(d)}`;
}

function monthName(month) {
  return month < 0 ? `閏${-month}月` : `${month}月`;
}

function notesText(moons, terms, months, rows) {
  const firstDay = dayOfDate(FirstYear - 1, 12, 1);
  const lastDay = dayOfDate(LastYear + 1, 2, 28);
  const inTable = (m) => m.start >= firstDay && m.start <= lastDay;
  const lines = [];
  lines.push(`Events within two minutes of a JST midnight (astronomy-engine ${enginePackage.version}), ` +
    'and what the table would do if the event fell on the other side of midnight:');
  lines.push('');
  lines.push('| event | JST | counted on | on the other side |');
  lines.push('|---|---|---|---|');
  for (const { e, changed, shift } of nearMidnight(moons, terms, rows)) {
    lines.push(`| ${e.kind} | ${jstText(e.ms)} | ${dayText(e.day)} | ` +
      `${dayText(e.day + shift)}: ${changed ? 'the table changes' : 'no change'} |`);
  }
  lines.push('');
  lines.push('Months that hold two principal terms:');
  lines.push('');
  lines.push('| month starts | month | principal terms (JST dates) |');
  lines.push('|---|---|---|');
  for (const m of months.filter((x) => inTable(x) && x.terms.length === 2)) {
    const held = m.terms.map((t) => `${t.kind} ${dayText(t.day)}`).join(', ');
    lines.push(`| ${dayText(m.start)} | ${monthName(m.month)} | ${held} |`);
  }
  lines.push('');
  lines.push('Months that hold no principal term and are not leap months (12 months between their two months 11):');
  lines.push('');
  lines.push('| month starts | month |');
  lines.push('|---|---|');
  for (const m of months.filter((x) => inTable(x) && x.terms.length === 0 && x.month > 0)) {
    lines.push(`| ${dayText(m.start)} | ${monthName(m.month)} |`);
  }
  return lines.join('\n') + '\n';
}

const moons = newMoons();
const terms = principalTerms();
const months = numberMonths(moons, terms);
const rows = tableRows(months);
if (what === 'table') {
  process.stdout.write(tableSource(rows));
} else {
  process.stdout.write(notesText(moons, terms, months, rows));
}
