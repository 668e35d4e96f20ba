#!/usr/bin/env bash
# The lunar month table, computed by tools/lunar_table/generate.mjs.
#
#   lunar-table.sh write [DIR]   regenerate calendar/lunar_table.cpp, the
#                                generated part of docs/lunar-table.md and the
#                                digest of both with the generator's inputs
#   lunar-table.sh check [DIR]   fail when the committed files differ from what
#                                the generator writes; without node or the
#                                package, compare the digest instead
#
# DIR (default build/lunar-table) receives the pinned astronomy-engine.
set -euo pipefail
cd "$(dirname "$0")/.."

mode="${1:-}"
prefix="${2:-build/lunar-table}"
tool=tools/lunar_table
table=calendar/lunar_table.cpp
doc=docs/lunar-table.md
digest_file=$tool/digest.sha256
begin='<!-- generated: scripts/lunar-table.sh write -->'
end='<!-- end of the generated part -->'

digest() {
  sha256sum "$tool/generate.mjs" "$tool/package.json" "$tool/package-lock.json" "$table" \
    <(generated_section <"$doc") | sed "s| /dev/fd/[0-9]*$| generated notes|"
}

# The lines between the two markers of the document.
generated_section() {
  awk -v b="$begin" -v e="$end" '$0 == e {on = 0} on {print} $0 == b {on = 1}'
}

install_engine() {
  command -v node >/dev/null && command -v npm >/dev/null || return 1
  local want
  want="$(node -e 'console.log(require(process.argv[1]).packages["node_modules/astronomy-engine"].version)' \
    "$PWD/$tool/package-lock.json")"
  if [ -f "$prefix/node_modules/astronomy-engine/package.json" ] &&
    cmp -s "$tool/package-lock.json" "$prefix/package-lock.json" &&
    grep -q "\"version\": \"$want\"" "$prefix/node_modules/astronomy-engine/package.json"; then
    return 0
  fi
  mkdir -p "$prefix"
  cp "$tool/package.json" "$tool/package-lock.json" "$prefix/"
  (cd "$prefix" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error --fetch-timeout=60000 --fetch-retries=1 >/dev/null)
}

generate() {
  node "$tool/generate.mjs" "$prefix" "$1"
}

case "$mode" in
  write)
    install_engine || { echo "lunar-table: node, npm and the registry are needed to write" >&2; exit 1; }
    generate table >"$table.new"
    mv "$table.new" "$table"
    notes="$(generate notes)"
    awk -v b="$begin" -v e="$end" -v list="$notes" '
      $0 == b {print; print list; skip = 1; next}
      $0 == e {skip = 0}
      !skip {print}' "$doc" >"$doc.new"
    mv "$doc.new" "$doc"
    digest >"$digest_file"
    echo "lunar-table: wrote $table, the generated part of $doc and $digest_file"
    ;;
  check)
    if install_engine; then
      generate table | diff -u "$table" - || { echo "lunar-table: $table differs from the generator's" >&2; exit 1; }
      generate notes | diff -u <(generated_section <"$doc") - ||
        { echo "lunar-table: the generated part of $doc differs from the generator's" >&2; exit 1; }
      echo "lunar-table: the generator reproduces $table and the generated part of $doc"
    else
      echo "lunar-table: node or astronomy-engine unavailable; checking the digest only" >&2
    fi
    digest | diff -u "$digest_file" - || { echo "lunar-table: digest differs (run lunar-table.sh write)" >&2; exit 1; }
    echo "lunar-table: digest matches"
    ;;
  *)
    echo "usage: lunar-table.sh write|check [DIR]" >&2
    exit 2
    ;;
esac
