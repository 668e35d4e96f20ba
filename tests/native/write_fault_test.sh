#!/usr/bin/env bash
# Each command that writes a file, cut off by a file-size limit at byte
# offsets across its whole output and killed with SIGKILL at random moments
# (50 times each): afterwards the target is the old file or the whole new one,
# never anything else, and the next write leaves no temporary behind.
#
#   bash tests/native/write_fault_test.sh BUILD_DIR
set -euo pipefail
build="$1"
sorvel="$build/bin/sorvel"
work="$(mktemp -d "$build/test-tmp/write-fault.XXXXXX")"
trap 'rm -rf "$work"' EXIT
export XDG_DATA_HOME="$work/no-data-home"
RANDOM=23

# name, target (relative to the work folder), command with T for the target's folder
writers=(
  "ics|out/cal.ics|ics --from 2000-01 --months 120 --rokuyo --output T/cal.ics"
  "holidays|out/h.ini|holidays 2027 --output T/h.ini"
  "install|out/holiday2027.ini|holidays --install T 2027 2027 --force"
  "export|out/s.reg|--set Gengo=令和 --set FaceName=ＭＳ明朝 settings --export T/s.reg"
)

# DTSTAMP is the moment of the run; everything else must match byte for byte.
normal() { grep -av '^DTSTAMP:' "$1" || true; }

fail=0
faults=0
kills=0
report() {
  echo "write-fault: $1" >&2
  fail=1
}

check() {  # what, target, old, new
  local got
  got="$(normal "$2" | md5sum)"
  if [ "$got" != "$(normal "$3" | md5sum)" ] && [ "$got" != "$(normal "$4" | md5sum)" ]; then
    report "$1: the target is neither the old file nor the new one ($(wc -c <"$2") bytes)"
    cp "$2" "$work/torn-$(date +%s%N)" || true
  fi
}

for entry in "${writers[@]}"; do
  IFS='|' read -r name target command <<<"$entry"
  dir="$work/$name"
  mkdir -p "$dir/out"
  old="$dir/old"
  new="$dir/new"
  printf 'the old %s file, which must survive\n' "$name" >"$old"
  # The whole new file, written without a limit.
  cp "$old" "$dir/$target"
  # shellcheck disable=SC2086
  "$sorvel" ${command//T/$dir/out} >/dev/null
  cp "$dir/$target" "$new"
  size="$(wc -c <"$new")"

  # A limit at 0, 1, 40 offsets across the file, its last byte and its size.
  limits=(0 1 $((size - 1)) "$size")
  for i in $(seq 1 40); do limits+=($((size * i / 41))); done
  for limit in "${limits[@]}"; do
    cp "$old" "$dir/$target"
    set +e
    # shellcheck disable=SC2086
    # Standard error through a pipe, which the limit does not reach.
    err="$( (trap '' XFSZ; exec prlimit --fsize="$limit:$limit" "$sorvel" ${command//T/$dir/out}) 2>&1 >/dev/null)"
    status=$?
    set -e
    faults=$((faults + 1))
    if [ "$limit" -lt "$size" ] && [ "$status" -eq 0 ]; then report "$name: limit $limit: exit 0"; fi
    if [ "$status" -ne 0 ] && [[ "$err" != *"cannot write"* ]]; then
      report "$name: limit $limit: exit $status without a word: $err"
    fi
    check "$name, limit $limit" "$dir/$target" "$old" "$new"
    leftover="$(find "$dir/out" -name '.*.sorvel-*' | head -n 1)"
    if [ -n "$leftover" ]; then report "$name: limit $limit: $leftover left behind"; fi
  done

  # How long a write takes, so that the kills fall inside it.
  start="$(date +%s%N)"
  # shellcheck disable=SC2086
  "$sorvel" ${command//T/$dir/out} >/dev/null
  span=$((($(date +%s%N) - start) / 1000))  # microseconds
  for run in $(seq 1 50); do
    cp "$old" "$dir/$target"
    # shellcheck disable=SC2086
    "$sorvel" ${command//T/$dir/out} >/dev/null 2>&1 &
    pid=$!
    delay=$((RANDOM * RANDOM % (span + 1)))
    sleep "$(printf '%d.%06d' $((delay / 1000000)) $((delay % 1000000)))"
    kill -9 "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
    kills=$((kills + 1))
    check "$name, kill $run after ${delay} µs" "$dir/$target" "$old" "$new"
  done
  # What the kills left is cleaned by the next write of the same target.
  # shellcheck disable=SC2086
  "$sorvel" ${command//T/$dir/out} >/dev/null
  leftover="$(find "$dir/out" -name '.*.sorvel-*' | head -n 1)"
  if [ -n "$leftover" ]; then report "$name: $leftover still there after the next write"; fi
  check "$name, after the kills" "$dir/$target" "$new" "$new"
done

if [ "$fail" -eq 0 ]; then
  echo "write-fault: $faults limited writes and $kills kills over ${#writers[@]} writers: the old file or the whole new one every time"
fi
exit "$fail"
