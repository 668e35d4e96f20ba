// Writes docs/performance.md from what scripts/perf.sh measured in OUT:
//   node report.js OUT DLL_BYTES LOAD_BEFORE LOAD_AFTER
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execSync } = require('child_process');

const [out, dllBytesText, loadBefore, loadAfter] = process.argv.slice(2);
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
const dllBytes = Number(dllBytesText);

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

const lunarRatio = peers['lunar-javascript'].ns / medianNs('BM_GregorianToLunar');
const suncalcRatio = peers.suncalc.ns / medianNs('BM_ComputeSunTimes');
const astronomyRatio = peers['astronomy-engine'].ns / medianNs('BM_ComputeSunTimes');
const wholeRatio = whole['lunar-javascript'] / whole.sorvel;

// Before: this script's first run, on this machine, before any optimisation.
const goals = [
  ['`GregorianToLunar` per conversion vs lunar-javascript', '473×', lunarRatio, (r) => r >= 2000,
    ratio, '≥ 2,000×'],
  ['`ComputeSunTimes` per day vs suncalc `getTimes`', '2.71×', suncalcRatio, (r) => r >= 5, ratio, '≥ 5×'],
  ['the same vs astronomy-engine `SearchRiseSet` rise + set', '41.1×', astronomyRatio, (r) => r >= 60,
    ratio, '≥ 60×'],
  ['idle `RefreshItem`, instructions', '69', counts.RefreshItemIdle, (n) => n <= 30, int, '≤ 30'],
  ['per-minute refresh, sun bar shown, no temporal boundary, instructions', '65,232',
    counts.RefreshItemMinute, (n) => n <= 5000, int, '≤ 5,000'],
  ['`PaintItem`, defaults, instructions', '63,766', counts.PaintItemDefaults, (n) => n <= 35000, int,
    '≤ 35,000'],
  ['`RebuildListMap`, `ListMonth` 13, a year of holidays, instructions', '87,348', counts.RebuildListMap,
    (n) => n <= 50000, int, '≤ 50,000'],
  ['whole process `sorvel lunar 2010..2040`, 11,323 days, vs node + lunar-javascript', '63×', wholeRatio,
    (r) => r >= 100, ratio, '≥ 100×'],
  ['`sorvel.dll`', '1,066 KB', dllBytes, (n) => n <= 300 * 1024, (n) => `${int(n / 1024)} KB`, '≤ 300 KB'],
];

const countRows = [
  ['GregorianToLunar', 'one conversion, 2025-07-01..28'],
  ['LunarToGregorian', 'one conversion, 閏6月 2025 day 1..29'],
  ['ComputeSunTimes', 'one day, rise and set, Tokyo, every day of 2013'],
  ['RefreshItemIdle', '`RefreshItem` when nothing changed'],
  ['RefreshItemMinute', '`RefreshItem` on the next minute, defaults (sun bar shown), inside one temporal segment'],
  ['PaintItemDefaults', '`PaintItem` with the defaults and 32 holidays into a fresh paint list'],
  ['RebuildListMap', '`RebuildListMap` again on the same day, `ListMonth` 13, holidays of this year and the next'],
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
w('- Instructions: valgrind\'s callgrind on the same build, collecting only inside a loop that calls the operation many times (`tests/bench/counts_main.cpp`); the operation\'s own function\'s inclusive count (itself and all it calls) over the calls. They repeat exactly from run to run. The before column is the same count on the code as it was before this work (the lunar table already 1900..2100).');
w('- Peers: installed from npm into `build/perf` from the pinned `tools/perf/package-lock.json`, run in one warm Node.js process on the same inputs as the benchmarks, many calls a batch, the median batch (`tools/perf/peers.js`).');
w('- Whole process: `sorvel lunar 2010..2040` (all 11,323 days, one line each), against a Node.js script converting the same days with lunar-javascript and printing the same fields (`peers.js years 2010 2040`); the fastest wall time of fifteen runs each after one warm-up (the machine is shared: the slower runs carry its load), output to /dev/null. The tool carries its own C++ runtime and loads libical only when `ics` runs, so its start is little more than the system\'s own. (Given as 11,323 arguments instead, both pay some 10 ms more for the arguments alone.)');
w('- `sorvel.dll`: the file the `win32` preset links (mingw-w64, `-Os`, a section a function with the unreferenced ones dropped, stripped).');
w();
w('## Goals');
w();
w('| figure | before | now | goal | met |');
w('|---|---|---|---|---|');
for (const [name, before, value, ok, fmt, goal] of goals) {
  w(`| ${name} | ${before} | ${fmt(value)} | ${goal} | ${ok(value) ? 'yes' : 'no'} |`);
}
w();
w('## Instructions per operation (callgrind)');
w();
w('| operation | what one run does | instructions |');
w('|---|---|---|');
for (const [name, what] of countRows) w(`| \`${name}\` | ${what} | ${int(counts[name])} |`);
w();
w('## Peers on the same inputs');
w();
w('| peer | call | peer per call | sorvel | sorvel per call | ratio |');
w('|---|---|---|---|---|---|');
w(`| lunar-javascript | ${peers['lunar-javascript'].call} | ${time(peers['lunar-javascript'].ns)} | \`GregorianToLunar\` | ${time(medianNs('BM_GregorianToLunar'))} | ${ratio(lunarRatio)} |`);
w(`| suncalc | ${peers.suncalc.call} | ${time(peers.suncalc.ns)} | \`ComputeSunTimes\` | ${time(medianNs('BM_ComputeSunTimes'))} | ${ratio(suncalcRatio)} |`);
w(`| astronomy-engine | ${peers['astronomy-engine'].call} | ${time(peers['astronomy-engine'].ns)} | \`ComputeSunTimes\` | ${time(medianNs('BM_ComputeSunTimes'))} | ${ratio(astronomyRatio)} |`);
w();
w('lunar-javascript computes the Chinese calendar, whose months differ from the');
w('Japanese ones in some years; the work per conversion is what is compared.');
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
