// Writes docs/performance.md from what scripts/perf.sh measured in OUT:
//   node report.js OUT ROUNDS LOAD_BEFORE LOAD_AFTER
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execSync } = require('child_process');

const [out, roundsText, loadBefore, loadAfter] = process.argv.slice(2);
const read = (name) => fs.readFileSync(path.join(out, name), 'utf8');
const bench = JSON.parse(read('bench.json'));
const peers = JSON.parse(read('peers.json'));
const whole = JSON.parse(read('whole.json'));
const counts = Object.fromEntries(
  read('counts.tsv').trim().split('\n').map((line) => {
    const [name, n] = line.split('\t');
    return [name, Number(n)];
  }),
);
const dllBytes = counts['sorvel.dll'];
const rounds = Number(roundsText);

// The code before this round, counted the same way (its commit's tree with
// these counts' fixtures).
const BEFORE = JSON.parse(fs.readFileSync(path.join(__dirname, 'before.json'), 'utf8'));

const toNs = { ns: 1, us: 1e3, ms: 1e6, s: 1e9 };
const medians = bench.benchmarks.filter((b) => b.aggregate_name === 'median');
const medianNs = (name) => {
  const b = medians.find((m) => m.run_name === name);
  if (!b) throw new Error(`no median for ${name}`);
  return b.real_time * toNs[b.time_unit];
};

function time(ns) {
  if (ns >= 1e6) return `${(ns / 1e6).toPrecision(3)} ms`;
  if (ns >= 1e3) return `${(ns / 1e3).toPrecision(3)} µs`;
  return `${ns.toPrecision(3)} ns`;
}
const int = (n) => Math.round(n).toLocaleString('en-US');
const ratio = (r) => `${r >= 100 ? int(r) : r.toPrecision(3)}×`;
const shell = (command) => {
  try {
    return execSync(command, { encoding: 'utf8', stdio: ['ignore', 'pipe', 'ignore'] }).trim();
  } catch (e) {
    return 'unknown';
  }
};

const cpu = (os.cpus()[0] || { model: 'unknown' }).model.trim();
const osName = shell(". /etc/os-release && echo \"$PRETTY_NAME\"");
const gxx = shell('g++ --version | head -1');

// Each round ran sorvel's operations and then the peers'; a ratio is taken
// within its round, and the median of the rounds is given with their range.
const perRound = [];
for (let r = 1; r <= rounds; ++r) {
  const sorvel = JSON.parse(read(`round-${r}-sorvel.json`)).benchmarks;
  const peer = JSON.parse(read(`round-${r}-peers.json`));
  const ns = (name) => {
    const b = sorvel.find((x) => x.name === name);
    return b.real_time * toNs[b.time_unit];
  };
  perRound.push({
    july: [peer['lunar-javascript'].ns, ns('BM_GregorianToLunar')],
    shuffled: [peer['lunar-javascript-shuffled'].ns, ns('BM_GregorianToLunarShuffled')],
    suncalc: [peer.suncalc.ns, ns('BM_ComputeSunTimes')],
    astronomy: [peer['astronomy-engine'].ns, ns('BM_ComputeSunTimes')],
  });
}
const median = (xs) => {
  const v = [...xs].sort((a, b) => a - b);
  return v[Math.floor(v.length / 2)];
};
const side = (key) => {
  const ratios = perRound.map((r) => r[key][0] / r[key][1]);
  return {
    peer: median(perRound.map((r) => r[key][0])),
    sorvel: median(perRound.map((r) => r[key][1])),
    ratio: median(ratios),
    low: Math.min(...ratios),
    high: Math.max(...ratios),
  };
};
const lunarJuly = side('july');
const lunarShuffled = side('shuffled');
const suncalcSide = side('suncalc');
const astronomySide = side('astronomy');
const wholeRatio = whole['lunar-javascript'] / whole.sorvel;

// The answers where both compute the same thing.
const rows = (name) => read(name).trim().split('\n').map((line) => line.split('\t'));
const minutes = (hm) => {
  const [h, m] = hm.split(':').map(Number);
  return h * 60 + m;
};
const sunSorvel = rows('sun-sorvel.tsv');
const sunPeer = new Map(rows('sun-suncalc.tsv').map((r) => [r[0], r]));
let sunWithin = 0;
let sunWorst = 0;
for (const r of sunSorvel) {
  const p = sunPeer.get(r[0]);
  if (!p) continue;
  const off = Math.max(Math.abs(minutes(r[1]) - minutes(p[1])), Math.abs(minutes(r[2]) - minutes(p[2])));
  sunWorst = Math.max(sunWorst, off);
  if (off <= 1) ++sunWithin;
}
const lunarSorvel = rows('lunar-sorvel.tsv');
const lunarPeer = new Map(rows('lunar-peer.tsv').map((r) => [r[0], r]));
let lunarSame = 0;
const differingMonths = new Set();
for (const r of lunarSorvel) {
  const p = lunarPeer.get(r[0]);
  if (p && p[1] === r[1] && p[2] === r[2] && p[3] === r[3]) {
    ++lunarSame;
  } else {
    differingMonths.add(`${r[1]}-${r[2]}`);
  }
}

// Before: the counts on the code as it was before this round, the ratios as
// the last round's page gave them.
const goals = [
  ['`GregorianToLunar` per conversion, shuffled days of 1900..2100, vs lunar-javascript on the same days', '—',
    lunarShuffled.ratio, (r) => r >= 6000, ratio, '≥ 6,000×'],
  ['`GregorianToLunar` per conversion, 2025-07-01..28, vs lunar-javascript', '3,084×', lunarJuly.ratio,
    (r) => r >= 6000, ratio, '≥ 6,000×'],
  ['`ComputeSunTimes` per day vs suncalc `getTimes`', '9.73×', suncalcSide.ratio, (r) => r >= 20, ratio, '≥ 20×'],
  ['the same vs astronomy-engine `SearchRiseSet` rise + set', '151×', astronomySide.ratio, (r) => r >= 250,
    ratio, '≥ 250×'],
  ['`GregorianToLunar`, shuffled days of 1900..2100, instructions', BEFORE.GregorianToLunar, counts.GregorianToLunar,
    (n) => n <= 25, int, '≤ 25'],
  ['`ComputeSunTimes`, Tokyo, instructions a day', BEFORE.ComputeSunTimes, counts.ComputeSunTimes, (n) => n <= 2500, int,
    '≤ 2,500'],
  ['`RefreshItem` every 2 s over a day, example files, mean instructions', BEFORE.RefreshItemDay2s,
    counts.RefreshItemDay2s, (n) => n <= 100, int, '≤ 100'],
  ['window invalidations in that day', BEFORE.InvalidationsDay2s, counts.InvalidationsDay2s, (n) => n <= 1440,
    int, '≤ 1,440'],
  ['idle `RefreshItem`, instructions', BEFORE.RefreshItemIdle, counts.RefreshItemIdle, (n) => n <= 30, int, '≤ 30'],
  ['`RebuildListMap`, example files, month cache warm, instructions', BEFORE.RebuildListMap,
    counts.RebuildListMap, (n) => n <= 10000, int, '≤ 10,000'],
  ['`RebuildListMap`, the first of a process, instructions', BEFORE.RebuildListMapCold,
    counts.RebuildListMapCold, (n) => n <= 20000, int, '≤ 20,000'],
  ['`PaintItem`, defaults, instructions', BEFORE.PaintItemDefaults, counts.PaintItemDefaults, (n) => n <= 20000, int,
    '≤ 20,000'],
  ['whole process `sorvel month 2027-01`, instructions', BEFORE.MonthProcess, counts.MonthProcess,
    (n) => n <= 400000, int, '≤ 400,000'],
  ['`sorvel ics`, every month of 1900..2099 with 六曜, most memory', '145 MB for 1,200 months',
    counts.IcsMemory1900to2099, (n) => n < 16 * 1024, (n) => `${(n / 1024).toFixed(1)} MB`, '< 16 MB'],
  ['whole process `sorvel lunar 2010..2040`, 11,323 days, vs node + lunar-javascript', '169×', wholeRatio,
    (r) => r >= 100, ratio, '≥ 100× (the last round\'s)'],
  ['`sorvel.dll`', `${int(Number(BEFORE['sorvel.dll'].replace(/,/g, '')) / 1024)} KB`, dllBytes, (n) => n <= 220 * 1024, (n) => `${int(n / 1024)} KB`, '≤ 220 KB'],
];

// What stands between a figure and its goal, as this round left it.
const WHY_NOT = {
  '`ComputeSunTimes` per day vs suncalc `getTimes`':
    `its instructions are under their goal (${int(counts.ComputeSunTimes)} a day); the day now takes some 400 ns and suncalc's some 8 µs, so the ratio sits near 20× and moves with the shared machine's load from round to round (the range in the table below).`,
  'the same vs astronomy-engine `SearchRiseSet` rise + set': 'the same load: see the range in the table below.',
  '`GregorianToLunar`, shuffled days of 1900..2100, instructions':
    'the quick path is three loads of the date, two range checks, one record per Gregorian month and one comparison between its two entries, and three stores; what remains beyond 25 is the addressing of the record and the checks that send days outside 1..length and months outside 1..12 to the full search.',
  '`ComputeSunTimes`, Tokyo, instructions a day':
    'the series now runs once a day and the steps after it take the sun from polynomials in the time, but each of the some six steps a day still pays an arccosine (the library\'s, some 55 instructions), the turn of the right ascension and the sidereal angle, and the once-a-day series with its cosines is some 1,000; the rest of the way needs the steps\' arccosines and sky shared between the two events.',
  '`RefreshItem` every 2 s over a day, example files, mean instructions':
    'waits on the refresh mend (a boundary inside the current minute valid until the next minute; invalidating only when the temporal text changed), which was not yet on main when this page was written.',
  'window invalidations in that day': 'the same refresh mend.',
  'idle `RefreshItem`, instructions':
    'the item\'s record has the idle path store the moment for the rest of the item and check the shown day (a new day repaints the date line where neither the temporal text nor the list would): 3 instructions more than the last round\'s 30; its checks hinted as the likely ones now run straight through, one instruction less. The rest would need the stamps folded into one window of minutes, which every place that resets a stamp (the location reload, the creation) and every change of settings would have to reset as well.',
  '`RebuildListMap`, example files, month cache warm, instructions':
    'the list is a flat array of (key, name, category) merged each day from the sources: the every-year file read once and compared with its last bytes (some 2,200), the holiday and user names from today on copied (some 1,900), the merges (some 900); the rest would need the file\'s change told without reading it.',
  '`RebuildListMap`, the first of a process, instructions':
    'a first rebuild computes 13 months of events (some 10,600, and some 1,600 to put each month in key order; a lunar date the next month asks for again is kept, not converted twice), reads and scans the every-year file (some 9,000, of which some 1,900 decode its code-page-932 names, now in one conversion), makes its entries for two years (some 7,500, of which some 4,700 build the lunar index of the year on its first use) and grows the list\'s stores for the first time (some 2,000 filling the merged runs); the counting binary binds its imports at load, as the platform binds a DLL\'s, so the dynamic linker\'s lazy binding (some 4,500) is no longer counted. The computed months and the lunar index are the calendar\'s; the rest would need the months computed only as far as the list is read, or kept between processes.',
  'whole process `sorvel month 2027-01`, instructions':
    'the lunar index built a year at a time took it to some 337,000; the tool\'s folder chain and the holidays by law where no file has the year add the law\'s holidays computed afresh (some 43,000), each event file looked for in every folder of the chain (some 62,000) and the whole string table decoded from UTF-8 on its first use (some 48,000). The days\' numbers no longer go through the formatter (some 68,000 less); the rest was not reached in this round.',
  '`PaintItem`, defaults, instructions':
    'not taken up in this round; the item\'s work merged from main this round (whole dates, the lunar line fitted to what is measured) took it from some 27,100 to this.',
  '`sorvel.dll`':
    'the runtime\'s printf, strtod and pthreads layer are no longer linked and the lunar table is 1,608 bytes; what is left is the item\'s own code and tables (some 145 KB), the C++ runtime\'s exceptions and containers (some 14 KB) and the resources (9 KB).',
};

const countRows = [
  ['GregorianToLunar', 'one conversion, every day of 1900..2100 in shuffled order'],
  ['GregorianToLunarJuly', 'one conversion, 2025-07-01..28'],
  ['LunarToGregorian', 'one conversion, 閏6月 2025 day 1..29'],
  ['ComputeSunTimes', 'one day, rise and set, Tokyo, every day of 2013'],
  ['RefreshItemIdle', '`RefreshItem` when nothing changed'],
  ['RefreshItemMinute', '`RefreshItem` on the next minute, defaults (sun bar shown), inside one temporal segment'],
  ['RefreshItemDay2s', '`RefreshItem` every 2 s from 0:00 to 23:59:58 of 2025-07-15, defaults, the example files (mean)'],
  ['InvalidationsDay2s', 'refreshes of that day that invalidated the window (a count, not instructions)'],
  ['PaintItemDefaults', '`PaintItem` with the defaults and 32 holidays into a fresh paint list'],
  ['RebuildListMap', '`RebuildListMap` again on the same day, `ListMonth` 13, the example holiday, user and every-year files'],
  ['RebuildListMapCold', 'the first `RebuildListMap` of a process, the same files'],
  ['RebuildListMapHolidays', '`RebuildListMap` again on the same day, 16 holidays a year in memory, no files (the last round\'s figure)'],
  ['MonthProcess', 'the whole process `sorvel month 2027-01`, loader included (not per call)'],
];

const lines = [];
const w = (s = '') => lines.push(s);
w('# Performance');
w();
w('Everything on this page is written by `bash scripts/perf.sh`; run it again to');
w('regenerate the page whole (`bash scripts/perf.sh --counts` prints the');
w('instruction counts alone, as `name<TAB>instructions`).');
w();
w('## Machine, load and method');
w();
w(`- Machine: ${cpu}, ${os.cpus().length} logical cores, ${int(os.totalmem() / 2 ** 30)} GiB; ${osName}; ${gxx}; Node.js ${peers.node}.`);
w(`- Load (1, 5, 15-minute averages): ${loadBefore} before the timed runs, ${loadAfter} after. The machine is shared, so times move by some per cent from run to run; the instruction counts do not.`);
w('- sorvel: the `bench` preset (Release, `-O3`, no sanitizers). Times are Google Benchmark medians of five repetitions, wall clock. On a processor with AVX2 and FMA (this one) the sun\'s series runs its build for them, chosen when the program loads; elsewhere the plain build, some 25% slower.');
w('- Instructions: valgrind\'s callgrind on the same build, collecting only inside a loop that calls the operation many times (`tests/bench/counts_main.cpp`); the operation\'s own function\'s inclusive count (itself and all it calls) over the calls. They repeat exactly from run to run. The counting binary is linked with `-z now`, its imports bound at load as the platform binds a DLL\'s, so that a first call counted (the first rebuild of a process) pays no lazy binding of the dynamic linker. A whole process (`MonthProcess`) is counted from the loader\'s first instruction to the exit, the tool run as a new user with no settings or data of their own. The before columns are the same counts on the code before this round (commit 72ae38a, with these fixtures), kept in `tools/perf/before.json`; the ratios\' before is the last round\'s page.');
w('- Peers: installed from npm into `build/perf` from the pinned `tools/perf/package-lock.json`, run in one warm Node.js process on the same inputs as the benchmarks, many calls a batch, the median batch (`tools/perf/peers.js`); for the ratios they alternate with sorvel\'s own runs round by round (below).');
w('- Whole process: `sorvel lunar 2010..2040` (all 11,323 days, one line each), against a Node.js script converting the same days with lunar-javascript and printing the same fields (`peers.js years 2010 2040`); the fastest wall time of fifteen runs each after one warm-up (the machine is shared: the slower runs carry its load), output to /dev/null. The tool carries its own C++ runtime and loads libical only when `ics` runs, so its start is little more than the system\'s own. (Given as 11,323 arguments instead, both pay some 10 ms more for the arguments alone.)');
w('- `sorvel.dll`: the file the `win32` preset links (mingw-w64, `-Os`, a section a function with the unreferenced ones dropped, stripped; C++20, the compiler\'s runtime in its Win32-threads build, the item\'s own formatter and number reader in place of the runtime\'s printf and strtod).');
w();
w('## Goals');
w();
w('| figure | before | now | goal | met |');
w('|---|---|---|---|---|');
for (const [name, before, value, ok, fmt, goal] of goals) {
  w(`| ${name} | ${before} | ${fmt(value)} | ${goal} | ${ok(value) ? 'yes' : 'no'} |`);
}
w();
const missed = goals.filter(([, , value, ok]) => !ok(value));
if (missed.length === 0) {
  w('Every goal is met.');
} else {
  w('Not met, and why:');
  w();
  for (const [name] of missed) w(`- ${name}: ${WHY_NOT[name] || 'no reason recorded.'}`);
}
w();
w('## Instructions per operation (callgrind)');
w();
w('| operation | what one run does | instructions | before this round |');
w('|---|---|---|---|');
for (const [name, what] of countRows) {
  w(`| \`${name}\` | ${what} | ${int(counts[name])} | ${BEFORE[name] || '—'} |`);
}
w();
w('## Peers on the same inputs, side by side');
w();
w(`${rounds} rounds, each timing sorvel's three operations (Google Benchmark, 0.2 s each) and then the peers' calls (five batches each); a ratio is taken within its round, and the table gives the medians of the rounds and the range of the ratios.`);
w();
w('| peer | call | peer per call | sorvel | sorvel per call | ratio (lowest..highest round) |');
w('|---|---|---|---|---|---|');
const sideRow = (peer, call, s, op) =>
  w(`| ${peer} | ${call} | ${time(s.peer)} | \`${op}\` | ${time(s.sorvel)} | ${ratio(s.ratio)} (${ratio(s.low)}..${ratio(s.high)}) |`);
sideRow('lunar-javascript', peers['lunar-javascript-shuffled'].call, lunarShuffled, 'GregorianToLunar');
sideRow('lunar-javascript', peers['lunar-javascript'].call, lunarJuly, 'GregorianToLunar');
sideRow('suncalc', peers.suncalc.call, suncalcSide, 'ComputeSunTimes');
sideRow('astronomy-engine', peers['astronomy-engine'].call, astronomySide, 'ComputeSunTimes');
w();
w('The same answers where both compute the same thing:');
w();
w(`- Sunrise and sunset in Tokyo on each day of 2013, \`sorvel sun\` against suncalc's \`sunrise\` and \`sunset\` in JST: ${sunWithin} of ${sunSorvel.length} days within a minute on both, at most ${sunWorst} minute(s) apart.`);
w(`- The lunar date of each day of 2010..2040, \`sorvel lunar\` against lunar-javascript (year, month, leap month negative, day): ${int(lunarSame)} of ${int(lunarSorvel.length)} days the same. The other days fall in ${differingMonths.size} of sorvel's lunar months, where the Japanese and the Chinese calendar begin or number the month differently.`);
w();
w('| whole process, 11,323 days | wall time | ratio |');
w('|---|---|---|');
w(`| \`sorvel lunar\` | ${time(whole.sorvel * 1e9)} | |`);
w(`| node + lunar-javascript | ${time(whole['lunar-javascript'] * 1e9)} | ${ratio(wholeRatio)} |`);
w();
w('## Google Benchmark medians');
w();
w('| benchmark | time per call | counters |');
w('|---|---|---|');
const skip = new Set(['name', 'family_index', 'per_family_instance_index', 'run_name', 'run_type', 'repetitions',
  'threads', 'aggregate_name', 'aggregate_unit', 'iterations', 'real_time', 'cpu_time', 'time_unit']);
for (const b of medians) {
  const counters = Object.keys(b).filter((k) => !skip.has(k))
    .map((k) => `${k} ${Number(b[k]).toPrecision(3)}`).join(', ');
  w(`| \`${b.run_name.replace(/^BM_/, '')}\` | ${time(b.real_time * toNs[b.time_unit])} | ${counters} |`);
}
w();
w('## sorvel.dll');
w();
w(`${int(dllBytes)} bytes (${int(dllBytes / 1024)} KB).`);
process.stdout.write(lines.join('\n') + '\n');
