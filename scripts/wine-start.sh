#!/usr/bin/env bash
# Starts the test display (Xvfb of the profile's screen size), creates the
# Wine prefix on first use, and starts its server and services detached from
# our output: services started by the first test's wine would inherit its
# pipes and keep CTest waiting.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=wine-env.sh
. "$here/wine-env.sh" "$1"
mkdir -p "$sorvel_state"

alive() { [ -f "$1" ] && kill -0 "$(cat "$1")" 2>/dev/null; }

if ! alive "$sorvel_state/xvfb.pid"; then
  rm -f "$sorvel_state/display"
  exec 3> "$sorvel_state/displayfd"
  setsid Xvfb -displayfd 3 -screen 0 "$sorvel_screen" -nolisten tcp -ac \
    </dev/null >"$sorvel_state/xvfb.log" 2>&1 &
  echo $! > "$sorvel_state/xvfb.pid"
  exec 3>&-
  for _ in $(seq 1 100); do
    [ -s "$sorvel_state/displayfd" ] && break
    sleep 0.1
  done
  [ -s "$sorvel_state/displayfd" ] || { echo "wine-start: Xvfb did not start" >&2; exit 1; }
  echo ":$(head -n 1 "$sorvel_state/displayfd")" > "$sorvel_state/display"
fi
DISPLAY="$(cat "$sorvel_state/display")"
export DISPLAY

if [ ! -f "$WINEPREFIX/system.reg" ]; then
  wineboot --init </dev/null >"$sorvel_state/wineboot.log" 2>&1
fi
# A server left over from another display would report the wrong screen.
wineserver -k 2>/dev/null || true
wineserver -p </dev/null >/dev/null 2>&1
wine wineboot </dev/null >/dev/null 2>&1

bash "$here/wine-device.sh" "$1"
# Without a window manager Wine waits 2 s on every captioned window that
# closes (the options sheet, the picker, a message box) unless it draws the
# frames itself.
if ! grep -q '^"Managed"="N"' "$WINEPREFIX/user.reg" 2>/dev/null; then
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f </dev/null >/dev/null 2>&1
fi
