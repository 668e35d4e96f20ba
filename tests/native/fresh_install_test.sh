#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves it elsewhere and runs the
# installed tool from there with a bare environment, away from the source and
# build trees: the manual page, the completion, the data folder and --version.
set -euo pipefail
build="$1"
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

man="$prefix/share/man/man1/sorvel.1"
[ -s "$man" ] || fail "no manual page at $man"
head -1 "$man" | grep -q '^\.TH SORVEL 1 .*sorvel 0\.21a' || fail "manual page header: $(head -1 "$man")"
for command in $(run --help | sed -n '/^Commands/,/^$/p' | sed -n 's/^  \([a-z]*\) .*/\1/p'); do
  grep -q "^\.B $command\b" "$man" || fail "manual page lacks $command"
done

completion="$prefix/share/bash-completion/completions/sorvel"
[ -s "$completion" ] || fail "no completion at $completion"
words="$(env -i bash -c 'source "$1"; COMP_WORDS=(sorvel tod); COMP_CWORD=1; _sorvel; echo "${COMPREPLY[*]}"' _ "$completion")"
[ "$words" = "today" ] || fail "completion of 'tod' gave '$words'"

# With no folder of the user's, the event files come from PREFIX/share/sorvel.
mkdir -p "$prefix/share/sorvel"
printf '[03]\n8=installed-event\n' >"$prefix/share/sorvel/user2013.ini"
run list "2013-03-05 09:00" --set ListMonth=0 | grep -q 'installed-event' || fail "share/sorvel not read"
mkdir -p "$scratch/home/.local/share/sorvel"
run list "2013-03-05 09:00" --set ListMonth=0 | grep -q 'installed-event' && fail "the user's folder did not win"
echo "fresh install: ok"
