// The peers on the inputs sorvel's benchmarks use, each timed the way it is
// meant to run: warm, in-process, many calls a batch, the median batch.
//   node peers.js MODULES bench          -> JSON, nanoseconds per call
//   node peers.js MODULES sun            -> suncalc's sunrise and sunset in
//     Tokyo, JST, each day of 2013, like `sorvel sun 2013-01-01..2013-12-31`
//   node peers.js MODULES lunar DATE...  -> one line a date, like `sorvel lunar`
//   node peers.js MODULES years FIRST LAST -> like `sorvel lunar FIRST..LAST`
//   node peers.js MODULES whole SORVEL   -> JSON, median seconds of a whole
//     process converting every day 2010..2040: `SORVEL lunar 2010..2040`
//     against this script's years mode
'use strict';
const path = require('path');

const modules = path.resolve(process.argv[2]);
const mode = process.argv[3];
const need = (name) => require(path.join(modules, 'node_modules', name));

function lunarDays(dates) {
  const { Solar } = need('lunar-javascript');
  const lines = [];
  for (const text of dates) {
    const [y, m, d] = text.split('-').map(Number);
    const lunar = Solar.fromYmd(y, m, d).getLunar();
    lines.push(`${text}\t${lunar.getYear()}\t${lunar.getMonth()}\t${lunar.getDay()}\t${lunar.getLiuYao()}`);
  }
  process.stdout.write(lines.join('\n') + '\n');
}

// Median over batches of the nanoseconds per call of fn(i).
function measure(fn, perBatch, batches) {
  let sink = 0;
  for (let i = 0; i < perBatch * 3; ++i) sink += fn(i) ? 1 : 0;  // warm up, let the JIT settle
  const perCall = [];
  for (let b = 0; b < batches; ++b) {
    const start = process.hrtime.bigint();
    for (let i = 0; i < perBatch; ++i) sink += fn(b * perBatch + i) ? 1 : 0;
    const ns = Number(process.hrtime.bigint() - start);
    perCall.push(ns / perBatch);
  }
  perCall.sort((a, b) => a - b);
  if (sink === -1) console.error('');
  return perCall[Math.floor(perCall.length / 2)];
}

// The days of 2013 at 0:00 JST, as sorvel's sun benchmark walks them.
function days2013() {
  const days = [];
  for (let n = 0; n < 365; ++n) {
    const day = new Date(Date.UTC(2013, 0, 1 + n));
    days.push([day.getUTCFullYear(), day.getUTCMonth(), day.getUTCDate()]);
  }
  return days;
}

// Every day of 1900..2100 in the order tests/bench/shuffled_days.h gives them.
function shuffledTableDays() {
  const days = [];
  for (let t = Date.UTC(1900, 0, 1); t < Date.UTC(2101, 0, 1); t += 86400e3) {
    const d = new Date(t);
    days.push([d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()]);
  }
  const mask = (1n << 64n) - 1n;
  let state = 88172645463325252n;
  for (let i = days.length - 1; i > 0; --i) {
    state ^= (state << 13n) & mask;
    state ^= state >> 7n;
    state ^= (state << 17n) & mask;
    const j = Number(state % BigInt(i + 1));
    [days[i], days[j]] = [days[j], days[i]];
  }
  return days;
}

function sunTimes() {
  const SunCalc = need('suncalc');
  const hm = (date) => {
    const jst = new Date(date.getTime() + 9 * 3600e3);
    return `${jst.getUTCHours()}:${String(jst.getUTCMinutes()).padStart(2, '0')}`;
  };
  const lines = days2013().map(([y, m, d]) => {
    const t = SunCalc.getTimes(new Date(Date.UTC(y, m, d, 3)), 35.68, 139.75);
    const date = `${y}-${String(m + 1).padStart(2, '0')}-${String(d).padStart(2, '0')}`;
    return `${date}\t${hm(t.sunrise)}\t${hm(t.sunset)}`;
  });
  process.stdout.write(lines.join('\n') + '\n');
}

function bench() {
  const { Solar } = need('lunar-javascript');
  const SunCalc = need('suncalc');
  const Astronomy = need('astronomy-engine');
  const tokyo = { lat: 35.68, lng: 139.75 };
  const days = days2013();
  // suncalc takes the day from the instant it is given: JST noon of the date.
  const noons = days.map(([y, m, d]) => new Date(Date.UTC(y, m, d, 3)));
  // astronomy-engine searches forward from JST midnight, one day long.
  const observer = new Astronomy.Observer(tokyo.lat, tokyo.lng, 0);
  const midnights = days.map(([y, m, d]) => Astronomy.MakeTime(new Date(Date.UTC(y, m, d) - 9 * 3600e3)));
  const shuffled = shuffledTableDays();
  // Fewer batches when perf.sh alternates rounds with sorvel's own.
  const batches = Number(process.env.PEER_BATCHES || 15);

  const result = {
    node: process.version,
    'lunar-javascript': {
      call: 'Solar.fromYmd(2025, 7, day).getLunar(), day 1..28',
      ns: measure((i) => Solar.fromYmd(2025, 7, (i % 28) + 1).getLunar().getDay(), 1500, batches),
    },
    'lunar-javascript-shuffled': {
      call: 'Solar.fromYmd(y, m, d).getLunar(), every day of 1900..2100 shuffled',
      ns: measure((i) => {
        const [y, m, d] = shuffled[i % shuffled.length];
        return Solar.fromYmd(y, m, d).getLunar().getDay();
      }, 1500, batches),
    },
    suncalc: {
      call: 'getTimes(JST noon of each day of 2013, Tokyo)',
      ns: measure((i) => SunCalc.getTimes(noons[i % 365], tokyo.lat, tokyo.lng).sunset, 5000, batches),
    },
    'astronomy-engine': {
      call: 'SearchRiseSet(Sun, Tokyo, +1 and -1, JST midnight of each day of 2013, 1 day)',
      ns: measure((i) => {
        const t = midnights[i % 365];
        const rise = Astronomy.SearchRiseSet(Astronomy.Body.Sun, observer, +1, t, 1);
        const set = Astronomy.SearchRiseSet(Astronomy.Body.Sun, observer, -1, t, 1);
        return rise !== null && set !== null;
      }, 400, batches),
    },
  };
  process.stdout.write(JSON.stringify(result, null, 2) + '\n');
}

function everyDay(first, last) {
  const days = [];
  for (let t = Date.UTC(first, 0, 1); t < Date.UTC(last + 1, 0, 1); t += 86400e3) {
    days.push(new Date(t).toISOString().slice(0, 10));
  }
  return days;
}

function wholeProcess(sorvel) {
  const { spawnSync } = require('child_process');
  const days = everyDay(2010, 2040);
  const run = (command, args) => {
    const times = [];
    for (let i = 0; i < 16; ++i) {
      const start = process.hrtime.bigint();
      const r = spawnSync(command, args, { stdio: ['ignore', 'ignore', 'inherit'] });
      const s = Number(process.hrtime.bigint() - start) / 1e9;
      if (r.status !== 0) throw new Error(`${command} exited with ${r.status}`);
      if (i > 0) times.push(s);  // the first run fills the page cache
    }
    // The fastest run: on a shared machine the others carry its load.
    return Math.min(...times);
  };
  const result = {
    days: days.length,
    sorvel: run(sorvel, ['lunar', '2010..2040']),
    'lunar-javascript': run(process.execPath, [__filename, modules, 'years', '2010', '2040']),
  };
  process.stdout.write(JSON.stringify(result, null, 2) + '\n');
}

if (mode === 'whole') {
  wholeProcess(process.argv[4]);
} else if (mode === 'bench') {
  bench();
} else if (mode === 'sun') {
  sunTimes();
} else if (mode === 'years') {
  lunarDays(everyDay(Number(process.argv[4]), Number(process.argv[5])));
} else if (mode === 'lunar') {
  lunarDays(process.argv.slice(4));
} else {
  console.error('usage: node peers.js MODULES bench | lunar DATE...');
  process.exit(2);
}
