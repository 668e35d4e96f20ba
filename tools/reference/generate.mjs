// A second reference for the 暦注 and the moon, written from the almanac's
// rules alone and a modern ephemeris, to check `sorvel rekichu`, `sekki`,
// `kou` and `moon` against.
//
//   node generate.mjs PREFIX SUN OUTDIR [--tsv]
//
// PREFIX holds node_modules with the astronomy-engine of tools/perf's lock
// (scripts/reference.sh installs it); SUN is what sun.py writes: the sun's
// moments from the IAU models, as this library's sun strays by up to a minute
// at a 節. Writes into OUTDIR:
//   sun.txt      per year 1900-2100 a line "YEAR S0 .. S71": the UTC seconds
//                (from 1970) at which the sun's apparent longitude reaches
//                285, 290, .. 280 degrees, the 72 of the year from 小寒
//   phases.txt   "Q S" a line: phase Q (0 new, 1 first quarter, 2 full,
//                3 last quarter) at UTC seconds S, December 1899 to 2100
//   days.txt     a line a year 1900-2100, seven characters a day "CSKBBBB":
//                C the 十二直 as 'a'+n, or 'A'+n where a deciding moment lies
//                within a minute of midnight (then the day's 十二直, 九星 and
//                選日 are the ephemeris's guess); S the 二十八宿 as 'A'+n; K the
//                九星 1-9; BBBB the 選日 in hex, bit i the i-th in the printed
//                order. The 月齢 follows from phases.txt.
//   months.txt   "YYYYMMDD M": the first day of each lunar month, M its
//                number, negative for a leap month; " ?" after it when its
//                new moon lies within a minute of midnight
//   riseset.txt  "PLACE YYYYMMDD RISE SET": seconds after JST midnight of
//                the first rise and set of the upper limb that JST day, -1
//                for none, for the places below over a few years
// With --tsv it prints the days as `sorvel rekichu` would instead.
//
// The rules are the almanac's, not the item's code: a 節 day starts its
// month, the 九星 turns at the 甲子 nearest each solstice with the 閏 step,
// the lunar month holding 冬至 is the 11th and the first month without a
// 中気 in a 13-month year is the leap one.
import { readFileSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';

const args = process.argv.slice(2);
const tsv = args.includes('--tsv');
const [prefix, sunFile, outDir] = args.filter((a) => a !== '--tsv');
if (!prefix || !sunFile || (!outDir && !tsv)) {
  process.stderr.write('usage: node generate.mjs PREFIX SUN OUTDIR [--tsv]\n');
  process.exit(2);
}
const require = createRequire(path.resolve(prefix, 'package.json'));
const A = require('astronomy-engine');

const Day = 86400;
const Jst = 9 * 3600;
const unixOf = (t) => t.date.getTime() / 1000;
const timeOf = (s) => A.MakeTime(new Date(s * 1000));
const jstDay = (s) => Math.floor((s + Jst) / Day);  // days since 1970-01-01, JST
const dayOf = (y, m, d) => Date.UTC(y, m - 1, d) / 86400000;
const civil = (n) => {
  const d = new Date(n * 86400000);
  return [d.getUTCFullYear(), d.getUTCMonth() + 1, d.getUTCDate()];
};
const norm = (x) => ((x % 360) + 360) % 360;
const signed = (x) => { const d = norm(x); return d > 180 ? d - 360 : d; };

// Apparent ecliptic longitudes of date: light time, aberration, precession and
// nutation, from the library's vectors rather than its ready-made longitudes.
function eclipticLon(body, t) {
  const v = A.GeoVector(body, t, true);
  const e = A.RotateVector(A.Rotation_EQJ_ECT(t), v);
  return norm(Math.atan2(e.y, e.x) * 180 / Math.PI);
}
const sunLon = (t) => eclipticLon(A.Body.Sun, t);
const elong = (t) => norm(eclipticLon(A.Body.Moon, t) - sunLon(t));

// Successive moments f reaches start, start+step, ..., from s0 to s1.
function crossings(f, step, rate, s0, s1) {
  const out = [];
  let s = s0;
  let target = norm(Math.ceil(f(timeOf(s)) / step) * step);
  const halfWidth = (step / rate) * Day * 0.4;
  for (;;) {
    const guess = s + (norm(target - f(timeOf(s))) / rate) * Day;
    const g = (t) => signed(f(t) - target);
    const found = A.Search(g, timeOf(guess - halfWidth), timeOf(guess + halfWidth),
      { dt_tolerance_seconds: 0.01 });
    if (!found) throw new Error(`no crossing of ${target} near ${guess}`);
    const at = unixOf(found);
    if (at > s1) break;
    out.push([Math.round(target) % 360, at]);
    s = at + 3600;
    target = norm(target + step);
  }
  return out;
}

const begin = dayOf(1898, 10, 1) * Day;
const end = dayOf(2102, 2, 1) * Day;
const sunMoments = readFileSync(sunFile, 'utf8').trim().split('\n').map((l) => l.split(' ').map(Number));
const phaseMoments = crossings(elong, 90, 12.19, begin, end);

// ---- the sun: 72 moments a year from 小寒 -------------------------------------
const sunLines = [];
for (let y = 1900; y <= 2100; y++) {
  const first = sunMoments.findIndex(([lon, s]) => lon === 285 && civil(jstDay(s))[0] === y);
  const row = sunMoments.slice(first, first + 72);
  if (row.length !== 72) throw new Error(`year ${y}`);
  sunLines.push(`${y} ${row.map(([, s]) => Math.round(s)).join(' ')}`);
}

// ---- the rules ----------------------------------------------------------------
const Stems = '甲乙丙丁戊己庚辛壬癸';
const Branches = '子丑寅卯辰巳午未申酉戌亥';
const kanshiName = (k) => Stems[k % 10] + Branches[k % 12];
const kanshiOf = (name) => {
  for (let k = 0; k < 60; k++) if (kanshiName(k) === name) return k;
  throw new Error(name);
};
const jdn = (n) => n + 2440588;
const kanshi = (n) => (jdn(n) + 49) % 60;
const range = (a, b) => { const r = []; for (let k = kanshiOf(a); ; k = (k + 1) % 60) { r.push(k); if (k === kanshiOf(b)) return r; } };

const Choku = '建除満平定執破危成納開閉';
const Shuku = '角亢氐房心尾箕斗牛女虚危室壁奎婁胃昴畢觜参井鬼柳星張翼軫';
const Kyusei = ['一白', '二黒', '三碧', '四緑', '五黄', '六白', '七赤', '八白', '九紫'];
const SenNames = ['天赦日', '一粒万倍日', '大明日', '母倉日', '天恩日', '不成就日', '八専', '十方暮',
  '天一天上', '寅の日', '巳の日', '己巳の日', '甲子の日', '庚申の日'];
const ichiryu = { 2: [1, 6], 3: [9, 2], 4: [0, 3], 5: [3, 4], 6: [5, 6], 7: [9, 6], 8: [0, 7],
  9: [3, 8], 10: [6, 9], 11: [9, 10], 0: [11, 0], 1: [3, 0] };
const taimyo = new Set('己巳 庚午 辛未 壬申 癸酉 丁丑 己卯 壬午 甲申 丁亥 壬辰 乙未 壬寅 甲辰 乙巳 丙午 丁未 己酉 庚戌 辛亥 丙辰 戊午 己未 庚申 辛酉'
  .split(' ').map(kanshiOf));
const boso = (m, b) => {
  if (m === 2 || m === 3) return b === 11 || b === 0;
  if (m === 5 || m === 6) return b === 2 || b === 3;
  if (m === 8 || m === 9) return [4, 10, 1, 7].includes(b);
  if (m === 11 || m === 0) return b === 8 || b === 9;
  return b === 5 || b === 6;  // 辰 未 戌 丑
};
const tenon = new Set([...range('甲子', '戊辰'), ...range('己卯', '癸未'), ...range('己酉', '癸丑')]);
const hassen = new Set('壬子 甲寅 乙卯 丁巳 己未 庚申 辛酉 癸亥'.split(' ').map(kanshiOf));
const jippo = new Set(range('甲申', '癸巳'));
const tenichi = new Set(range('癸巳', '戊申'));
const fujoBase = [3, 2, 1, 4, 5, 6];

const first = dayOf(1900, 1, 1);
const last = dayOf(2100, 12, 31);

// The day table from the moments, each moved by `shift` seconds: a day whose
// entries change within a minute either way hangs on a moment the ephemerides
// cannot place on one side of midnight.
function rules(shift) {
  const sun = sunMoments.map(([lon, s]) => [lon, s + shift]);
  const phases = phaseMoments.map(([q, s]) => [q, s + shift]);
  // 節 days (longitude 15 mod 30) with the branch of the month they open.
  const setsu = sun.filter(([lon]) => lon % 30 === 15)
    .map(([lon, s]) => [jstDay(s), (2 + norm(lon - 315) / 30) % 12]);
  const chuki = sun.filter(([lon]) => lon % 30 === 0).map(([lon, s]) => [jstDay(s), lon]);

  // 九星 switches
  const solstices = sun.filter(([lon]) => lon === 90 || lon === 270)
    .map(([lon, s]) => [jstDay(s), lon === 270]);
  const switches = solstices.map(([d, yang]) => {
    const k = kanshi(d);
    return { day: k <= 29 ? d - k : d + 60 - k, yang };
  });
  const starts = [];  // {day, star, yang}: the first day of each 遁
  for (let i = 1; i < switches.length; i++) {
    const gap = switches[i].day - switches[i - 1].day;
    const { day, yang } = switches[i];
    if (gap === 180) starts.push({ day, star: yang ? 1 : 9, yang });
    else if (gap === 240) starts.push({ day: day - 30, star: yang ? 7 : 3, yang });
    else throw new Error(`switches ${gap} days apart at ${civil(day)}`);
  }

  // Lunar months: [first day, number, leap]
  const newMoonAt = phases.filter(([q]) => q === 0).map(([, s]) => s);
  const newMoons = newMoonAt.map(jstDay);
  const months = [];
  {
    const winter = [];  // indexes of the months holding 冬至
    const holds = (i, pred) => chuki.some(([d, lon]) => d >= newMoons[i] && d < newMoons[i + 1] && pred(lon));
    for (let i = 0; i + 1 < newMoons.length; i++) if (holds(i, (lon) => lon === 270)) winter.push(i);
    for (let w = 0; w + 1 < winter.length; w++) {
      const a = winter[w];
      const b = winter[w + 1];
      let leap = -1;
      if (b - a === 13) {
        for (let i = a + 1; i < b; i++) if (!holds(i, () => true)) { leap = i; break; }
      } else if (b - a !== 12) throw new Error('winter months');
      let number = 11;
      for (let i = a; i < b; i++) {
        if (i === leap) months.push([newMoons[i], number, true]);
        else {
          if (i !== a) number = number % 12 + 1;
          months.push([newMoons[i], number, false]);
        }
      }
    }
  }

  const days = [];
  let si = 0;
  let st = 0;
  let mi = 0;
  let ni = 0;
  for (let n = first; n <= last; n++) {
    while (setsu[si + 1][0] <= n) si++;
    while (st + 1 < starts.length && starts[st + 1].day <= n) st++;
    while (months[mi + 1][0] <= n) mi++;
    const noon = n * Day + 3 * 3600;
    while (newMoonAt[ni + 1] <= noon) ni++;
    const k = kanshi(n);
    const b = k % 12;
    const m = setsu[si][1];
    const s0 = starts[st];
    const steps = n - s0.day;
    const season = [3, 3, 0, 0, 0, 1, 1, 1, 2, 2, 2, 3][m];
    const lunarMonth = months[mi][1];
    const lunarDay = n - months[mi][0] + 1;
    const base = fujoBase[(lunarMonth - 1) % 6];
    const flags = [
      k === [14, 30, 44, 0][season],
      ichiryu[m].includes(b),
      taimyo.has(k),
      boso(m, b),
      tenon.has(k),
      lunarDay >= base && (lunarDay - base) % 8 === 0,
      hassen.has(k),
      jippo.has(k),
      tenichi.has(k),
      b === 2,
      b === 5 && k !== 5,
      k === 5,
      k === 0,
      k === 56,
    ];
    days.push({
      choku: norm((b - m) * 30) / 30,
      shuku: (jdn(n) + 11) % 28,
      star: s0.yang ? ((s0.star - 1 + steps) % 9) + 1 : ((((s0.star - 1 - steps) % 9) + 9) % 9) + 1,
      bits: flags.reduce((acc, f, i) => acc | (f ? 1 << i : 0), 0),
      // the moon's age at 12:00 JST from the last conjunction, in tenths
      age: Math.round((noon - newMoonAt[ni]) / Day * 10),
    });
  }
  return { days, months };
}

const { days, months } = rules(0);
const earlyRules = rules(-60);
const lateRules = rules(60);
const early = earlyRules.days;
const late = lateRules.days;
const monthKey = ([n, number, leap]) => `${n} ${number} ${leap}`;
const steadyMonths = new Set(earlyRules.months.map(monthKey).filter((k) => lateRules.months.map(monthKey).includes(k)));
const same = (a, b) => a.choku === b.choku && a.star === b.star && a.bits === b.bits;
const dayLines = [];
const tsvLines = [];
let line = '';
days.forEach((day, i) => {
  const sure = same(day, early[i]) && same(day, late[i]);
  const [y, mo, d] = civil(first + i);
  if (mo === 1 && d === 1 && line) { dayLines.push(line); line = ''; }
  line += String.fromCharCode((sure ? 97 : 65) + day.choku) + String.fromCharCode(65 + day.shuku) +
    day.star + day.bits.toString(16).padStart(4, '0');
  if (tsv) {
    const names = SenNames.filter((_, j) => day.bits & (1 << j));
    tsvLines.push([`${y}-${String(mo).padStart(2, '0')}-${String(d).padStart(2, '0')}`, Choku[day.choku],
      Shuku[day.shuku], Kyusei[day.star - 1], names.length ? names.join('・') : '-',
      (day.age / 10).toFixed(1) + (sure ? '' : '?')].join('\t'));
  }
});
dayLines.push(line);
// The almanac's worked dates: the reference refuses to write if its own rules
// disagree with one. Columns: date, then the fields that must match exactly
// (十二直, 二十八宿, 九星, a 選日 that must be there or, with '!', must not).
const worked = [
  ['2021-03-04', '納'], ['2021-03-05', '納'], ['2021-03-06', '開'],
  ['2022-09-07', '平'], ['2022-09-08', '平'],
  ['2010-03-17', '', '参'], ['2022-10-22', '', '氐'], ['2024-01-01', '', '畢', '一白'],
  ['2024-06-29', '', '', '九紫'], ['2020-06-19', '', '', '三碧'], ['2020-06-20', '', '', '三碧'],
  ['2020-07-20', '', '', '九紫'], ['2008-12-19', '', '', '七赤'], ['2008-12-20', '', '', '七赤'],
  ['2023-10-05', '', '', '', '一粒万倍日'], ['2023-10-15', '', '', '', '一粒万倍日'],
  ['2023-10-18', '', '', '', '一粒万倍日'], ['2023-10-27', '', '', '', '一粒万倍日'],
  ['2023-10-30', '', '', '', '一粒万倍日'], ['2023-10-17', '', '', '', '天赦日'],
  ['2022-05-04', '', '', '', '母倉日', '不成就日', '八専', '巳の日'],
  ['2022-05-11', '', '', '', '天恩日', '甲子の日'],
  ['2025-08-07', '', '', '', '不成就日'], ['2034-01-03', '', '', '', '不成就日'],
  ['2023-05-11', '', '', '', '大明日', '己巳の日', '!巳の日'],
  ['2023-05-23', '', '', '', '天恩日', '不成就日', '巳の日'],
  ['2023-04-30', '', '', '', '!八専'], ['2022-01-07', '', '', '', '八専', '庚申の日'],
];
const exact = { '2022-05-05': '大明日' };  // "大明日 only"
for (const [date, ...want] of worked) {
  const [y, m, d] = date.split('-').map(Number);
  const day = days[dayOf(y, m, d) - first];
  const names = SenNames.filter((_, j) => day.bits & (1 << j));
  const got = [Choku[day.choku], Shuku[day.shuku], Kyusei[day.star - 1]];
  want.forEach((w, i) => {
    if (!w) return;
    const ok = i < 3 ? got[i] === w : w.startsWith('!') ? !names.includes(w.slice(1)) : names.includes(w);
    if (!ok) throw new Error(`${date}: ${got.join(' ')} ${names.join('・')}, wanted ${w}`);
  });
}
for (const [date, want] of Object.entries(exact)) {
  const [y, m, d] = date.split('-').map(Number);
  const day = days[dayOf(y, m, d) - first];
  const names = SenNames.filter((_, j) => day.bits & (1 << j)).join('・');
  if (names !== want) throw new Error(`${date}: ${names}, wanted ${want}`);
}
for (const [date, tenths] of [['2022-01-07', 44], ['2022-01-17', 144], ['2025-08-25', 19]]) {
  const [y, m, d] = date.split('-').map(Number);
  if (Math.abs(days[dayOf(y, m, d) - first].age - tenths) > 1) throw new Error(`${date}: age`);
}

if (tsv) {
  process.stdout.write(tsvLines.join('\n') + '\n');
  process.exit(0);
}

// ---- rise and set ---------------------------------------------------------------
const places = [
  [35.6895, 139.6917],   // Tokyo
  [43.0621, 141.3544],   // Sapporo
  [26.2124, 127.6809],   // Naha
  [60.0, 25.0],          // 60 N
  [-45.0, 170.0],        // 45 S
];
const years = [1901, 1969, 2026, 2099];
const riseLines = [];
places.forEach(([lat, lng], p) => {
  const observer = new A.Observer(lat, lng, 0);
  for (const y of years) {
    for (let n = dayOf(y, 1, 1); n < dayOf(y + 1, 1, 1); n++) {
      const start = n * Day - Jst;
      const event = (dir) => {
        const t = A.SearchRiseSet(A.Body.Moon, observer, dir, timeOf(start), 1);
        if (!t) return -1;
        const s = unixOf(t) - start;
        return s < Day ? Math.round(s) : -1;
      };
      const [yy, mo, d] = civil(n);
      riseLines.push(`${p} ${yy * 10000 + mo * 100 + d} ${event(+1)} ${event(-1)}`);
    }
  }
});

writeFileSync(path.join(outDir, 'sun.txt'), sunLines.join('\n') + '\n');
writeFileSync(path.join(outDir, 'phases.txt'),
  phaseMoments.filter(([, s]) => s >= dayOf(1899, 12, 1) * Day - Jst && s < dayOf(2101, 1, 1) * Day - Jst)
    .map(([q, s]) => `${q / 90} ${Math.round(s)}`).join('\n') + '\n');
writeFileSync(path.join(outDir, 'days.txt'), dayLines.join('\n') + '\n');
writeFileSync(path.join(outDir, 'months.txt'), months.filter(([n]) => n >= dayOf(1899, 12, 1) && n <= last)
  .map(([n, number, leap]) => {
    const [y, m, d] = civil(n);
    const sure = steadyMonths.has(monthKey([n, number, leap]));
    return `${y * 10000 + m * 100 + d} ${leap ? -number : number}${sure ? '' : ' ?'}`;
  }).join('\n') + '\n');
writeFileSync(path.join(outDir, 'riseset.txt'), riseLines.join('\n') + '\n');
