#!/usr/bin/env bash
# CTest's cross-compiling emulator: wine-run.sh BUILD program.exe [args...]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$1"
shift
# shellcheck source=wine-env.sh
. "$here/wine-env.sh" "$build"
if [ ! -f "$sorvel_state/display" ]; then
  "$here/wine-start.sh" "$build"
  DISPLAY="$(cat "$sorvel_state/display")"
  export DISPLAY
fi
exec wine "$@"
