#!/usr/bin/env bash
# Builds the fuzz targets and runs each for a bounded time (seconds, default 30),
# all at once. Crashes are left in build/fuzz/crashes/ and fail the run.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds="${1:-30}"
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
  "$bin" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="build/fuzz/crashes/$name-" "$corpus" $seeds \
    >"build/fuzz/$name.log" 2>&1 &
  pids+=($!)
  names+=("$name")
done
failed=0
for i in "${!pids[@]}"; do
  if wait "${pids[$i]}"; then
    echo "fuzz: ${names[$i]}: clean for ${seconds}s ($(grep -c '' "build/fuzz/${names[$i]}.log") log lines)"
  else
    echo "fuzz: ${names[$i]}: FAILED, see build/fuzz/${names[$i]}.log"
    tail -n 30 "build/fuzz/${names[$i]}.log"
    failed=1
  fi
done
exit "$failed"
