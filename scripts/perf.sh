#!/usr/bin/env bash
# Regenerates docs/performance.md whole: Google Benchmark medians, callgrind
# instruction counts per operation and per whole process, the peers (from
# npm, into build/perf) on the same inputs in alternating rounds with sorvel,
# their answers beside sorvel's, whole-process runs and the size of sorvel.dll.
#   bash scripts/perf.sh            writes docs/performance.md
#   bash scripts/perf.sh --counts   prints name<TAB>value (instructions; the
#                                   invalidations of the day; the DLL in bytes) and stops
set -euo pipefail
cd "$(dirname "$0")/.."

counts_only=0
case "${1:-}" in
  --counts) counts_only=1 ;;
  "") ;;
  *) echo "usage: scripts/perf.sh [--counts]" >&2; exit 2 ;;
esac

bash scripts/setup.sh
need=()
command -v valgrind >/dev/null || need+=(valgrind)
command -v node >/dev/null || need+=(nodejs)
command -v npm >/dev/null || need+=(npm)
[ -x /usr/bin/time ] || need+=(time)
if [ "${#need[@]}" -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  echo "perf: installing ${need[*]}" >&2
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${need[@]}" >/dev/null
fi

jobs="$(nproc)"
out=build/perf
mkdir -p "$out"
cmake --preset bench >/dev/null
cmake --build --preset bench -j "$jobs" --target sorvel_bench sorvel_counts sorvel >/dev/null

# Instructions per call of each operation: callgrind collects inside the loop
# that calls it, and the operation's function's inclusive count (itself and
# what it calls) is divided by the calls.
count() {
  local name="$1" function="$2" file="$out/callgrind.$1" runs total
  runs="$(valgrind --tool=callgrind --toggle-collect=CountedLoop --callgrind-out-file="$file" \
    build/bench/bin/sorvel_counts "$name" 2>/dev/null)"
  total="$(callgrind_annotate --inclusive=yes --threshold=100 "$file" 2>/dev/null |
    awk -v f=":$function" '!done && index($0, f) { gsub(",", "", $1); print $1; done = 1 }')"
  awk -v n="$name" -v r="$runs" -v t="$total" 'BEGIN { printf "%s\t%d\n", n, t / r + 0.5 }'
}
# The tool as a new user runs it: no settings and no data of their own.
home="$out/home"
rm -rf "$home" && mkdir -p "$home"
sorvel() { HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" build/bench/bin/sorvel "$@"; }

# A whole process's instructions, from the loader's first to the exit.
process_count() {
  local name="$1" file="$out/callgrind.$1"
  shift
  HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" \
    valgrind --tool=callgrind --callgrind-out-file="$file" "$@" >/dev/null 2>"$file.log"
  awk -v n="$name" '/Collected :/ { printf "%s\t%d\n", n, $NF }' "$file.log"
}

cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs" --target sorvel_dll >/dev/null
dll_bytes="$(stat -c %s build/win32/bin/sorvel.dll)"
{
  count GregorianToLunar 'GregorianToLunar(NamedDate&)'
  count GregorianToLunarJuly 'GregorianToLunar(NamedDate&)'
  count LunarToGregorian 'LunarToGregorian(NamedDate&)'
  count ComputeSunTimes 'ComputeSunTimes(int, int, int, double, double, int,'
  count RefreshItemIdle 'RefreshItem(SYSTEMTIME const&, int&)'
  count RefreshItemMinute 'RefreshItem(SYSTEMTIME const&, int&)'
  count RefreshItemDay2s 'RefreshItem(SYSTEMTIME const&, int&)'
  printf 'InvalidationsDay2s\t%d\n' "$(build/bench/bin/sorvel_counts InvalidationsDay2s)"
  count PaintItemDefaults 'PaintItem(PaintInput const&,'
  count RebuildListMap 'RebuildListMap() '
  count RebuildListMapCold 'RebuildListMap() '
  count RebuildListMapHolidays 'RebuildListMap() '
  process_count MonthProcess build/bench/bin/sorvel month 2027-01
  # The most memory a long iCalendar file takes, in KB: every month of 1900..2099, the years computed events
  # are listed for.
  HOME="$home" XDG_DATA_HOME="$home/.local/share" XDG_CONFIG_HOME="$home/.config" /usr/bin/time -f '%M' \
    -o "$out/ics-memory.txt" build/bench/bin/sorvel ics --from 1900-01 --months 2400 --rokuyo >/dev/null
  printf 'IcsMemory1900to2099\t%d\n' "$(tail -1 "$out/ics-memory.txt")"
  printf 'sorvel.dll\t%d\n' "$dll_bytes"
} >"$out/counts.tsv"
if [ "$counts_only" -eq 1 ]; then
  cat "$out/counts.tsv"
  exit 0
fi

load_before="$(cut -d' ' -f1-3 /proc/loadavg)"
build/bench/bin/sorvel_bench --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json --benchmark_out="$out/bench.json" --benchmark_out_format=json >/dev/null

cp tools/perf/package.json tools/perf/package-lock.json "$out/"
(cd "$out" && npm ci --no-audit --no-fund --loglevel=error >/dev/null)

# Side by side: sorvel's three operations and the peers' calls in turns, so
# that a change in the machine's load falls on both sides of each ratio.
rounds=7
rm -f "$out"/round-*.json
for round in $(seq 1 "$rounds"); do
  build/bench/bin/sorvel_bench --benchmark_filter='^BM_(GregorianToLunar|GregorianToLunarShuffled|ComputeSunTimes)$' \
    --benchmark_min_time=0.2 --benchmark_format=json >"$out/round-$round-sorvel.json"
  PEER_BATCHES=5 node tools/perf/peers.js "$out" bench >"$out/round-$round-peers.json"
done
node tools/perf/peers.js "$out" bench >"$out/peers.json"
node tools/perf/peers.js "$out" whole build/bench/bin/sorvel >"$out/whole.json"
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

# Where sorvel and a peer compute the same thing, the answers side by side.
sorvel sun 2013-01-01..2013-12-31 >"$out/sun-sorvel.tsv"
node tools/perf/peers.js "$out" sun >"$out/sun-suncalc.tsv"
sorvel lunar 2010..2040 >"$out/lunar-sorvel.tsv"
node tools/perf/peers.js "$out" years 2010 2040 >"$out/lunar-peer.tsv"

node tools/perf/report.js "$out" "$rounds" "$load_before" "$load_after" >docs/performance.md
echo "perf: wrote docs/performance.md" >&2
