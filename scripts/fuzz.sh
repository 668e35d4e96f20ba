#!/usr/bin/env bash
# Builds the fuzz targets and runs them all at once, each for a bounded time
# (seconds, default 30), or with --long to at least 10 million executions
# each (the scheduled run; its figures go into docs/reliability.md).
# Crashes are left in build/fuzz/crashes/ and fail the run.
#
#   bash scripts/fuzz.sh [SECONDS | --long [RUNS]]
set -euo pipefail
cd "$(dirname "$0")/.."
limit=(-max_total_time="${1:-30}")
what="${1:-30}s"
if [ "${1:-}" = "--long" ]; then
  runs="${2:-10000000}"
  limit=(-runs="$runs")
  what="$runs runs"
fi
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j "$(nproc)" >/dev/null
mkdir -p build/fuzz/crashes
pids=()
names=()
for bin in build/fuzz/bin/*_fuzz; do
  [ -x "$bin" ] || continue
  name="$(basename "$bin")"
  corpus="build/fuzz/corpus/$name"
  mkdir -p "$corpus"
  seeds="tests/fuzz/corpus/$name"
  [ -d "$seeds" ] || seeds=""
  extra=()
  # The command runner keeps the item's process-wide state from run to run,
  # which the leak check would take for a leak and rescan the heap after each.
  [ "$name" = cli_run_fuzz ] && extra=(-detect_leaks=0)
  "$bin" "${limit[@]}" "${extra[@]}" -timeout=5 -rss_limit_mb=2048 -print_final_stats=1 \
    -artifact_prefix="build/fuzz/crashes/$name-" "$corpus" $seeds \
    >"build/fuzz/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  log="build/fuzz/${names[$i]}.log"
  if wait "${pids[$i]}"; then
    # "Done N runs in S second(s)" and the last coverage line.
    done_line="$(grep -E '^Done [0-9]+ runs' "$log" | tail -n 1 || true)"
    cov="$(grep -oE 'cov: [0-9]+ ft: [0-9]+ corp: [0-9]+' "$log" | tail -n 1 || true)"
    echo "fuzz: ${names[$i]}: clean for $what: ${done_line:-?}; ${cov:-?}"
  else
    echo "fuzz: ${names[$i]}: FAILED, see $log"
    tail -n 30 "$log"
    failed=1
  fi
done
exit "$failed"
