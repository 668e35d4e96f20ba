#!/usr/bin/env bash
# Stops the profile's Wine server, then its Xvfb (in that order: a server
# outliving its display misbehaves).
set -uo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=wine-env.sh
. "$here/wine-env.sh" "$1"
wineserver -k 2>/dev/null || true
if [ -f "$sorvel_state/xvfb.pid" ]; then
  kill "$(cat "$sorvel_state/xvfb.pid")" 2>/dev/null || true
  rm -f "$sorvel_state/xvfb.pid" "$sorvel_state/display"
fi
exit 0
