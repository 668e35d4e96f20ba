#!/usr/bin/env bash
# Checks the Debian package of a build (cmake --build ... --target package):
# its fields, where its files go, the tool run from the unpacked tree, and
# lintian without an error.
set -euo pipefail
build="$(cd "$1" && pwd)"
fail() { echo "package: $*" >&2; exit 1; }
shopt -s nullglob
debs=("$build"/sorvel_*.deb)
[ "${#debs[@]}" -eq 1 ] || fail "expected one sorvel_*.deb in $build, found ${#debs[@]}"
deb="${debs[0]}"
mkdir -p "$build/test-tmp"
scratch="$(mktemp -d "$build/test-tmp/package.XXXXXX")"
trap 'rm -rf "$scratch"' EXIT

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = sorvel ] || fail "Package: $(field Package)"
version="$("$build/bin/sorvel" --version)"
[ "sorvel $(field Version)" = "$version" ] || fail "Version $(field Version), the tool says $version"
# The shared libraries' packages, as dpkg-shlibdeps found them.
field Depends | grep -q '^libc6 (>= ' || fail "Depends: $(field Depends)"
field Recommends | grep -q '^libical[0-9]' || fail "Recommends: $(field Recommends)"

dpkg-deb -x "$deb" "$scratch/root"
usr="$scratch/root/usr"
for file in bin/sorvel share/man/man1/sorvel.1.gz share/bash-completion/completions/sorvel \
  share/sorvel/holiday2026.ini share/sorvel/examples/everyYear.ini share/doc/sorvel/copyright \
  share/doc/sorvel/changelog.gz; do
  [ -s "$usr/$file" ] || fail "no /usr/$file"
done
[ -z "$(find "$scratch/root" -mindepth 1 -maxdepth 1 ! -name usr)" ] || fail "files outside /usr"
# The page renders without a roff warning.
warnings="$(zcat "$usr/share/man/man1/sorvel.1.gz" | groff -k -Kutf-8 -man -Tutf8 -ww -z 2>&1)"
[ -z "$warnings" ] || fail "the manual page: $warnings"

# Installed under /usr, the tool finds its data in /usr/share/sorvel.
mkdir "$scratch/home"
run() { env -i HOME="$scratch/home" PATH=/usr/bin:/bin "$usr/bin/sorvel" "$@"; }
run today "2027-01-11 09:00" | grep -q '成人の日' || fail "the unpacked tool shows no installed holiday"

# lintian's own notes (running as root, say) go to standard error.
lintian --fail-on error "$deb" 2>/dev/null >"$scratch/lintian" || fail "lintian: $(cat "$scratch/lintian")"
echo "package: ok"
