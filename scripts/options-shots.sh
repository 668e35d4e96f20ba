#!/usr/bin/env bash
# Writes the pictures of the options (the five pages of the sheet and the
# colour picker) into docs/, as todayhost.exe --options shows them on the VGA
# screen (480x640) under Xvfb: the sheet does not fit a QVGA screen, and at the
# VGA profile's 192 dpi it would be twice its size, so the pictures are taken at 96.
set -euo pipefail
cd "$(dirname "$0")/.."
repo="$PWD"
bash scripts/setup.sh
cmake --preset win32 >/dev/null
cmake --build --preset win32 -j "$(nproc)" --target todayhost >/dev/null
build="$PWD/build/win32"
export SORVEL_WINE_PROFILE=vga96
out="$(mktemp -d "$build/options-shots.XXXXXX")"
bash scripts/wine-start.sh "$build"
status=0
(cd "$build/bin" && bash "$repo/scripts/wine-run.sh" "$build" ./todayhost.exe --options \
   --shots "Z:$(echo "$out" | tr / '\\')") || status=$?
bash scripts/wine-stop.sh "$build"
[ "$status" -eq 0 ] || { echo "options-shots: todayhost failed ($status)" >&2; exit 1; }
for name in basic lunar display colour rekichu picker; do
  cp "$out/options-$name.png" docs/
done
rm -rf "$out"
echo "options-shots: docs/options-{basic,lunar,display,colour,rekichu,picker}.png"
