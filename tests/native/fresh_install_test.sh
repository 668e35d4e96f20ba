#!/usr/bin/env bash
# Installs the build into a scratch prefix, moves it elsewhere and runs the
# installed tool from there with a bare environment, away from the source and
# build trees: the manual page, the completion, the data folder, ics and --version.
# fresh_install_test.sh BUILD [--readme]
set -euo pipefail
source_dir="$(cd "$(dirname "$0")/../.." && pwd)"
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
page="$(gzip -dc "$man")"
head -1 <<<"$page" | grep -q '^\.TH SORVEL 1 .*sorvel 0\.21a' || fail "manual page header: $(head -1 <<<"$page")"
for command in $(run --help | sed -n '/^Commands/,/^$/p' | sed -n 's/^  \([a-z][a-z]*\) .*/\1/p'); do
  grep -q "^\.B $command\b" <<<"$page" || fail "manual page lacks $command"
done
for section in ENVIRONMENT FILES "EXIT STATUS"; do
  grep -q "^\.SH $section\$" <<<"$page" || fail "manual page lacks $section"
done

completion="$prefix/share/bash-completion/completions/sorvel"
[ -s "$completion" ] || fail "no completion at $completion"
words="$(env -i bash -c 'source "$1"; COMP_WORDS=(sorvel tod); COMP_CWORD=1; _sorvel; echo "${COMPREPLY[*]}"' _ "$completion")"
[ "$words" = "today" ] || fail "completion of 'tod' gave '$words'"

# With --readme (the release build): the README's install section as written,
# from the source tree into a scratch HOME, then every README example.
if [ "${2:-}" = --readme ]; then
  readme="$source_dir/README.md"
  user_home="$scratch/readme-home"
  mkdir -p "$user_home"
  as_user() { env -i HOME="$user_home" PATH="$user_home/.local/bin:/usr/bin:/bin" "$@"; }
  # The section's code blocks before its first example; apt-get is not run
  # here: what it names must be installed already, or built.
  section="$(sed -n '/^## Installing the sorvel command/,/^## /p' "$readme" | sed '/^    \$ /,$d')"
  [ -n "$section" ] || fail "README.md has no install section"
  while IFS= read -r line; do
    case "$line" in
      "sudo apt-get install "*)
        for item in ${line#sudo apt-get install }; do
          if [[ "$item" == ./* ]]; then
            [ -s "$source_dir/$item" ] || fail "README: $item was not built"
          else
            dpkg-query -W -f='${Status}' "$item" 2>/dev/null | grep -q "install ok installed" ||
              fail "README: $item is not installed"
          fi
        done ;;
      "source "*)
        as_user bash -c "$line && complete -p sorvel" | grep -q -- '-F _sorvel' || fail "README: '$line' gives no completion" ;;
      *)
        output="$(cd "$source_dir" && HOME="$user_home" bash -c "$line" 2>&1)" || fail "README: '$line' failed: $output" ;;
    esac
  done < <(sed -n 's/^    //p' <<<"$section")
  [ "$(as_user sorvel --version)" = "sorvel 0.21a" ] || fail "README: no sorvel in ~/.local/bin"
  [ "$(as_user man -w sorvel)" = "$user_home/.local/share/man/man1/sorvel.1.gz" ] ||
    fail "README: man -w sorvel gave '$(as_user man -w sorvel)'"
  # bash-completion finds it in ~/.local/share as it does in /usr/share.
  loader=/usr/share/bash-completion/bash_completion
  as_user bash -c "source $loader && __load_completion sorvel && complete -p sorvel" | grep -q -- '-F _sorvel' ||
    fail "README: bash-completion does not load the completion from ~/.local"
  # Each example runs as written; one the README shows output for prints some.
  mkdir "$scratch/readme-work"
  while IFS=$'\t' read -r example shown; do
    output="$(cd "$scratch/readme-work" && as_user bash -c "$example" 2>&1)" || fail "README: '$example' failed: $output"
    [ "$shown" = 0 ] || [ -n "$output" ] || fail "README: '$example' printed nothing"
  done < <(awk '/^    \$ sorvel /{ if (cmd != "") print cmd "\t" shown; cmd = substr($0, 7); shown = 0; next }
                cmd != "" && /^    / { shown = 1; next }
                cmd != "" { print cmd "\t" shown; cmd = "" }
                END { if (cmd != "") print cmd "\t" shown }' "$readme")
fi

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
# Years no holiday file covers have the holidays by law (1973-04-30, the first 振替休日).
run month 2045-01 | grep -q '元日' || fail "month 2045-01 has no 元日"
run find --holiday 1973-04 | grep -q '^1973-04-30' || fail "find --holiday misses 1973-04-30"
# A user's file hides only its own year and kind.
user="$scratch/home/.local/share/sorvel"
mkdir -p "$user"
printf '[01]\n11=mine\n' >"$user/user2027.ini"
run today "2027-01-11 09:00" | grep -q '成人の日' || fail "a user2027.ini hid the installed holidays"
run today "2027-01-11 09:00" | grep -q 'mine' || fail "the user's own file was not read"
printf '[01]\n12=own holiday\n' >"$user/holiday2027.ini"
run today "2027-01-11 09:00" | grep -q '成人の日' && fail "the user's holiday2027.ini did not replace the installed one"
echo "fresh install: ok"
