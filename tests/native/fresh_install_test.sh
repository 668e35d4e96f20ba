#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves it elsewhere and runs the
# installed tool from there with a bare environment, away from the source and
# build trees: the manual page, the completion, the data folder, ics and --version.
set -euo pipefail
build="$(cd "$1" && pwd)"
mkdir -p "$build/test-tmp"
scratch="$(mktemp -d "$build/test-tmp/install.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT
cmake --install "$build" --prefix "$scratch/staged" >/dev/null
mv "$scratch/staged" "$scratch/prefix"
prefix="$scratch/prefix"
mkdir "$scratch/home" "$scratch/work"
cd "$scratch/work"
run() { env -i HOME="$scratch/home" PATH=/usr/bin:/bin "$prefix/bin/sorvel" "$@"; }
fail() { echo "fresh install: $*" >&2; exit 1; }

[ "$(run --version)" = "sorvel 0.21a" ] || fail "--version said '$(run --version)'"
run help lunar | grep -q "^Example:" || fail "no per-command help"

man="$prefix/share/man/man1/sorvel.1.gz"
[ -s "$man" ] || fail "no manual page at $man"
page="$(zcat "$man")"
head -1 <<<"$page" | grep -q '^\.TH SORVEL 1 .*sorvel 0\.21a' || fail "manual page header: $(head -1 <<<"$page")"
for command in $(run --help | sed -n '/^Commands/,/^$/p' | sed -n 's/^  \([a-z][a-z]*\) .*/\1/p'); do
  grep -q "^\.B $command\b" <<<"$page" || fail "manual page lacks $command"
done

completion="$prefix/share/bash-completion/completions/sorvel"
[ -s "$completion" ] || fail "no completion at $completion"
words="$(env -i bash -c 'source "$1"; COMP_WORDS=(sorvel tod); COMP_CWORD=1; _sorvel; echo "${COMPREPLY[*]}"' _ "$completion")"
[ "$words" = "today" ] || fail "completion of 'tod' gave '$words'"

# The installed holiday files, read when the user has no folder of their own.
for year in 2010 2026 2040; do
  [ -s "$prefix/share/sorvel/holiday$year.ini" ] || fail "no holiday$year.ini under share/sorvel"
done
run today "2027-01-11 09:00" | grep -q '成人の日' || fail "today shows no installed holiday"
run month 2026-09 | grep -q '敬老の日' || fail "month shows no installed holiday"
run find --holiday 2026-05 | grep -q '^2026-05-06' || fail "find --holiday misses 2026-05-06"
# libical, loaded by the installed tool only when ics runs.
run ics --from 2026-01 --months 1 | grep -q '^SUMMARY:元日' || fail "ics writes no 元日"
# The example event files, read as they are.
examples="$prefix/share/sorvel/examples"
[ -s "$examples/everyYear.ini" ] || fail "no examples under share/sorvel/examples"
[ -n "$(run parse everyyear 2027 "$examples/everyYear.ini")" ] || fail "the example every-year file gives nothing"
mkdir -p "$scratch/home/.local/share/sorvel"
run today "2027-01-11 09:00" | grep -q '成人の日' && fail "the user's folder did not win over the installed one"
echo "fresh install: ok"
