# Sourced: the environment every Wine run of the tests and tools shares.
# $1 = the build tree; SORVEL_WINE_PROFILE picks the screen (qvga 240x320, vga 480x640
# at 192 dpi as a high-resolution device, vga96 the same screen at 96 dpi, on which
# the options sheet's 336x384 pixels fit).
# Absolute: wineserver refuses a relative WINEPREFIX.
sorvel_build="$(cd "$1" 2>/dev/null && pwd || printf %s "$1")"
sorvel_profile="${SORVEL_WINE_PROFILE:-qvga}"
case "$sorvel_profile" in
  vga|vga96) sorvel_screen="480x640x24" ;;
  *) sorvel_profile=qvga; sorvel_screen="240x320x24" ;;
esac
sorvel_state="$sorvel_build/wine/$sorvel_profile"
export WINEPREFIX="$sorvel_state/prefix"
export WINEDEBUG=-all
export WINEDLLOVERRIDES="mscoree,mshtml="
export LANG=ja_JP.UTF-8
export LC_ALL=ja_JP.UTF-8
# Tokyo unless the caller names a zone (run.sh names the user's).
export TZ="${SORVEL_WINE_TZ:-Asia/Tokyo}"
if [ -f "$sorvel_state/display" ]; then
  DISPLAY="$(cat "$sorvel_state/display")"
  export DISPLAY
fi
