#!/usr/bin/env bash
# CTest's cross-compiling emulator: wine-run.sh BUILD program.exe [args...]
#
# A test under faketime runs this script faked. Only the program may see the
# faked moment: the first Wine process of a server boots the session, and a
# boot under faketime finds the prefix's stamp wrong, rewrites the prefix and
# then kills every Wine process, the test with it, often before it wrote a
# line. So the server and its session are started here at the real time, and
# a program that ends before writing anything is started again; once it has
# written, its result counts.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
shift
# shellcheck source=wine-env.sh
. "$here/wine-env.sh" "$build"

real_time() { env -u LD_PRELOAD -u FAKETIME -u FAKETIME_SHARED "$@"; }
# The server and the services it starts outlive this script: they keep none
# of its descriptors (faketime waits for its pipe to close, CTest for ours).
detached() {
  (for fd in /proc/"$BASHPID"/fd/*; do
     fd="${fd##*/}"
     [ "$fd" -gt 2 ] && eval "exec $fd>&-"
   done
   real_time "$@")
}

if [ ! -f "$sorvel_state/display" ]; then
  detached "$here/wine-start.sh" "$build" </dev/null >/dev/null
  DISPLAY="$(cat "$sorvel_state/display")"
  export DISPLAY
fi

# wineserver -p starts a persistent server (0) or finds one running (2).
server_up() {
  local status=0
  detached wineserver -p </dev/null >/dev/null 2>&1 || status=$?
  case "$status" in
    0) detached wine wineboot </dev/null >/dev/null 2>&1 ;;
    2) ;;
    *) echo "wine-run: wineserver -p failed ($status)" >&2; return 1 ;;
  esac
}

output="$(mktemp)"
trap 'rm -f "$output"' EXIT
starts=3
for start in $(seq 1 "$starts"); do
  server_up
  status=0
  wine "$@" | tee "$output" || status="${PIPESTATUS[0]}"
  if [ "$status" -eq 0 ] || [ -s "$output" ]; then
    exit "$status"
  fi
  echo "wine-run: $1 ended ($status) before writing anything, start $start of $starts" >&2
done
exit "$status"
