#!/usr/bin/env bash
# Regenerates docs/performance.md whole: Google Benchmark medians, callgrind
# instruction counts per operation, the peers (from npm, into build/perf) on
# the same inputs, whole-process runs and the size of sorvel.dll.
#   bash scripts/perf.sh            writes docs/performance.md
#   bash scripts/perf.sh --counts   prints name<TAB>instructions and stops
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
{
  count GregorianToLunar 'GregorianToLunar(NamedDate&)'
  count LunarToGregorian 'LunarToGregorian(NamedDate&)'
  count ComputeSunTimes 'ComputeSunTimes(int, int, int, double, double, int,'
  count RefreshItemIdle 'RefreshItem(SYSTEMTIME const&, int&)'
  count RefreshItemMinute 'RefreshItem(SYSTEMTIME const&, int&)'
  count PaintItemDefaults 'PaintItem(PaintInput const&,'
  count RebuildListMap 'RebuildListMap() '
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
node tools/perf/peers.js "$out" bench >"$out/peers.json"
node tools/perf/peers.js "$out" whole build/bench/bin/sorvel >"$out/whole.json"
load_after="$(cut -d' ' -f1-3 /proc/loadavg)"

cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$jobs" --target sorvel_dll >/dev/null
dll_bytes="$(stat -c %s build/win32/bin/sorvel.dll)"

node tools/perf/report.js "$out" "$dll_bytes" "$load_before" "$load_after" >docs/performance.md
echo "perf: wrote docs/performance.md" >&2
