#!/usr/bin/env bash
# Writes what the sorvel tool prints over a fixed set of dates, times and
# settings into OUTDIR, one file per settings mix and command, so a refactor
# can be checked for unchanged output with `diff -r BEFORE AFTER`.
#
#   bash scripts/outputs.sh BUILD_DIR OUTDIR
#
# BUILD_DIR is a configured and built tree (build/native); nothing is built here.
set -euo pipefail

if [ $# -ne 2 ]; then
  echo "usage: $0 BUILD_DIR OUTDIR" >&2
  exit 2
fi
sorvel="$(cd "$1" && pwd)/bin/sorvel"
[ -x "$sorvel" ] || { echo "$0: no $sorvel (build the tree first)" >&2; exit 2; }
mkdir -p "$2"
out="$(cd "$2" && pwd)"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Event files: a holiday and a user file per year (one UTF-8, the next code
# page 932), every-year dates by the sun and by the moon, with and without a
# birth year.
data="$work/data"
mkdir -p "$data"
for year in $(seq 1930 2110); do
  if [ $((year % 2)) -eq 0 ]; then
    printf '\xEF\xBB\xBF[01]\n1=元日\n[05]\n3=憲法記念日\n[11]\n3=文化の日\n' >"$data/holiday$year.ini"
  else
    # 元日, 文化の日 in code page 932
    printf '[01]\n1=\x8C\xB3\x93\xFA\n[11]\n3=\x95\xB6\x89\xBB\x82\xCC\x93\xFA\n' >"$data/holiday$year.ini"
  fi
  printf '[%02d]\n%d=meeting %d\n[12]\n31=year end\n' $((year % 12 + 1)) $((year % 28 + 1)) "$year" \
    >"$data/user$year.ini"
done
printf '\xEF\xBB\xBF[03]\n5=every\n[06]\n1=一粒万倍日\n[07]\n7=birthday\t1970\n[-08]\n15=moon\n[-01]\n1=lunar new year\t1900\n[02]\n29=leap\n' \
  >"$data/everyYear.ini"

# Dates: every 127th day from 1935 to 2039, every 23rd over the lunar
# table's years (2009 to 2034), then the edges.
dates="$work/dates"
{
  for k in $(seq 0 299); do date -u -d "1935-01-01 + $((k * 127)) days" +%F; done
  for k in $(seq 0 399); do date -u -d "2009-01-01 + $((k * 23)) days" +%F; done
} >"$dates"
cat >>"$dates" <<'EOF'
1900-01-01
1901-02-19
1999-12-31
2000-01-01
2000-02-29
2012-04-21
2017-06-24
2023-03-22
2025-03-05
2025-07-19
2033-08-23
2033-12-31
2034-01-01
2099-12-31
2100-02-28
2100-03-01
EOF

# Settings mixes: name, then the options.
mixes=(
  "default|"
  "era|--set Gengo=平成 --set Gan=1989 --set Year=2 --set KYear=3 --set List=2 --set Sanrinbo=1 --set LRoku=1 --set Zassetsu=1 --set Everyday=1 --set ObonMonth=7 --set Shougatsu=0 --set ListMonth=2 --set LDrawSat=1 --set LDrawSun=1"
  "south|--set Lat=-33.8688 --set Lng=151.2093 --set Altitude=500 --set Watokei=1 --set SunBar=1 --set Clock=0 --set LDrawToday=0 --set ListMonth=1 --width 480 --scale 2"
  "north|--set Lat=69.65 --set Lng=18.96 --set Altitude=100 --set List=1 --set Kyureki=0 --set Watokei=0 --set LDateW=0 --width 150"
  "rekichu|--set Rekichu=127 --set LDrawRekichu=1 --set List=12 --set LDrawToday=0 --set Zassetsu=1"
)

# One command over every date: WHAT is the command, the rest of the line
# follows from DATE.
run_all() {
  local mix="$1" what="$2" opts="$3" file="$out/$1/$2.txt"
  local -a extra
  read -r -a extra <<<"$opts"
  : >"$file"
  while read -r d; do
    local -a args
    case "$what" in
      today) args=(today "$d 04:30" --no-color) ;;
      today-noon) args=(today "$d 12:00" --no-color) ;;
      today-evening) args=(today "$d 18:45" --no-color) ;;
      list) args=(list "$d 09:00") ;;
      events) args=(events "${d:0:7}" 13) ;;
      header) args=(header "$d") ;;
      lunar) args=(lunar "$d") ;;
      sun) args=(sun "$d") ;;
      sunbar) args=(sunbar "$d") ;;
      temporal) args=(temporal "$d 21:10") ;;
      month) args=(month "${d:0:7}" --rekichu) ;;
      moon) args=(moon "$d") ;;
    esac
    {
      printf '$ sorvel %s\n' "${args[*]}"
      local status=0
      "$sorvel" "${args[@]}" --data "$data" "${extra[@]}" 2>"$work/$mix-$what.err" || status=$?
      sed 's/^/! /' "$work/$mix-$what.err"
      printf '[exit %d]\n' "$status"
    } >>"$file"
  done <"$dates"
}

pids=()
for entry in "${mixes[@]}"; do
  mix="${entry%%|*}"
  opts="${entry#*|}"
  mkdir -p "$out/$mix"
  for what in today today-noon today-evening list events header lunar sun sunbar temporal month moon; do
    run_all "$mix" "$what" "$opts" &
    pids+=($!)
  done
done
# What the event-file reader gives, once.
{
  for kind in holiday user; do
    for year in 1998 1999 2000 2001 2025; do
      printf '$ sorvel parse %s %d %sYEAR.ini\n' "$kind" "$year" "$kind"
      "$sorvel" parse "$kind" "$year" "$data/$kind$year.ini" || printf '[exit %d]\n' $?
    done
  done
  for year in 1899 1970 2000 2024 2025 2100; do
    printf '$ sorvel parse everyyear %d everyYear.ini\n' "$year"
    "$sorvel" parse everyyear "$year" "$data/everyYear.ini" || printf '[exit %d]\n' $?
  done
} >"$out/parse.txt" 2>&1
for pid in "${pids[@]}"; do wait "$pid"; done
echo "$(find "$out" -name '*.txt' | wc -l) files, $(wc -l <"$dates") dates, ${#mixes[@]} settings mixes in $out"
