#!/usr/bin/env bash
# wine-device.sh BUILD: gives the profile's prefix (created) the screen of a
# device; run by wine-start.sh and by run.sh on the user's display.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
# shellcheck source=wine-env.sh
. "$here/wine-env.sh" "$1"
# The screen of a device, once per prefix: the host's "System" face as a
# proportional Japanese one (a replacement, so that "System" is still listed
# under its own name), and on the VGA profile the 192 logical pixels per inch
# of a high-resolution device (first-run adaptation takes its font size).
device_stamp="$sorvel_state/prefix-device-2"
if [ ! -f "$device_stamp" ]; then
  dpi=96
  [ "$sorvel_profile" = vga ] && dpi=192
  if wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v System /t REG_SZ \
       /d 'IPA Pゴシック' /f </dev/null >/dev/null 2>&1 &&
     wine reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f \
       </dev/null >/dev/null 2>&1; then
    touch "$device_stamp"
  fi
fi
