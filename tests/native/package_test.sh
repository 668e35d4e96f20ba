#!/usr/bin/env bash
# Builds the Debian package of the release tree and checks what a user gets:
# the tool, the compressed manual page, the completion, the data, the
# dependencies from the shared libraries, the version, and no lintian error.
set -euo pipefail
build="$(cd "$1" && pwd)"
fail() { echo "package: $*" >&2; exit 1; }

rm -f "$build"/sorvel_*.deb
cmake --build "$build" --target package >/dev/null
deb="$(ls "$build"/sorvel_*.deb)"
[ -f "$deb" ] || fail "no package in $build"

files="$(dpkg-deb -c "$deb" | awk '{print $6}')"
for f in ./usr/bin/sorvel ./usr/share/man/man1/sorvel.1.gz ./usr/share/bash-completion/completions/sorvel \
         ./usr/share/sorvel/holiday2026.ini ./usr/share/sorvel/examples/everyYear.ini \
         ./usr/share/doc/sorvel/copyright ./usr/share/doc/sorvel/changelog.gz; do
  grep -qx "$f" <<<"$files" || fail "no $f in the package"
done
dpkg-deb -f "$deb" Depends | grep -q 'libc6' || fail "Depends lacks the C library: $(dpkg-deb -f "$deb" Depends)"
version="$("$build/bin/sorvel" --version | cut -d' ' -f2)"
[ "$(dpkg-deb -f "$deb" Version)" = "$version" ] || fail "package version $(dpkg-deb -f "$deb" Version), tool $version"

if ! command -v lintian >/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends lintian >/dev/null
fi
errors="$(lintian "$deb" 2>/dev/null | grep '^E:' || true)"
[ -z "$errors" ] || fail "lintian: $errors"
echo "package: ok"
