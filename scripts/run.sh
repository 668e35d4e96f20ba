#!/usr/bin/env bash
# Sets everything up, builds the sorvel tool (release build) and shows today's almanac, then
# builds sorvel.dll and shows the item on the stand-in Today screen under Wine.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
# The optimised build without sanitizers, as installed (the tests keep them).
cmake --preset release >/dev/null
cmake --build --preset release -j "$(nproc)" --target sorvel >/dev/null
# The data folder the tool reads (the user's own when there is one, else the
# one beside the program) gets Japan's public holidays; files there are kept.
data="${XDG_DATA_HOME:-$HOME/.local/share}/sorvel"
[[ "$data" == /* && -d "$data" ]] || { data="$PWD/build/release/share/sorvel"; mkdir -p "$data"; }
build/release/bin/sorvel holidays --install "$data" >/dev/null
# The terminal and the stand-in show the same moment: both in the user's zone
# (TZ, else the system's), Tokyo's when neither is set.
zone="${TZ:-}"
if [ -z "$zone" ] && [ -L /etc/localtime ]; then
  zone="$(readlink /etc/localtime | sed 's|.*/zoneinfo/||')"
fi
export TZ="${zone:-Asia/Tokyo}"
export SORVEL_WINE_TZ="$TZ"
build/release/bin/sorvel today

cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$(nproc)" --target todayhost >/dev/null
build="$PWD/build/win32"
# The item's default DataFolder "\My Documents\" is C:\My Documents to a
# program that Wine runs from drive C: the same data folder is linked in there.
link_data() {
  local docs="$WINEPREFIX/drive_c/My Documents"
  [ -e "$docs" ] || [ -L "$docs" ] || ln -s "$data" "$docs"
  cd "$WINEPREFIX/drive_c"
}
if [ -n "${DISPLAY:-}" ]; then
  # A window on the user's display; Esc or closing it ends the run.
  (user_display="$DISPLAY"
   . scripts/wine-env.sh "$build"
   export DISPLAY="$user_display"
   mkdir -p "$(dirname "$WINEPREFIX")"
   # A server left from the tests is bound to their Xvfb.
   wineserver -k 2>/dev/null || true
   [ -f "$WINEPREFIX/system.reg" ] || wineboot --init >/dev/null 2>&1
   bash scripts/wine-device.sh "$build"
   link_data
   exec wine "$build/bin/todayhost.exe")
else
  # No display: the profile's Xvfb screen, and a snapshot of it.
  profile="${SORVEL_WINE_PROFILE:-qvga}"
  png="$build/today-$profile.png"
  rm -f "$png"
  bash scripts/wine-start.sh "$build"
  (. scripts/wine-env.sh "$build"
   scripts="$PWD/scripts"
   link_data
   bash "$scripts/wine-run.sh" "$build" "$build/bin/todayhost.exe" --snapshot "$png") || true
  bash scripts/wine-stop.sh "$build"
  [ -s "$png" ] || { echo "run: no snapshot was written" >&2; exit 1; }
  echo "Today screen snapshot: $png"
fi
