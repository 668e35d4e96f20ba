#!/usr/bin/env bash
# Rewrites tests/native/data/reference, the second reference for the 暦注 and
# the moon: the sun from the IAU models (Debian's python3-erfa), the moon and
# the day table from astronomy-engine as pinned in tools/perf, installed into
# DIR (default build/reference).
set -euo pipefail
cd "$(dirname "$0")/.."
prefix="${1:-build/reference}"
out=tests/native/data/reference

if ! /usr/bin/python3 -c 'import erfa' 2>/dev/null; then
  apt-get update >/dev/null && apt-get install -y python3-erfa >/dev/null
fi
mkdir -p "$prefix" "$out"
if ! cmp -s tools/perf/package-lock.json "$prefix/package-lock.json" ||
  [ ! -f "$prefix/node_modules/astronomy-engine/package.json" ]; then
  cp tools/perf/package.json tools/perf/package-lock.json "$prefix/"
  (cd "$prefix" && npm ci --silent --no-audit --no-fund)
fi
/usr/bin/python3 tools/reference/sun.py "$prefix/sun.txt"
node tools/reference/generate.mjs "$prefix" "$prefix/sun.txt" "$out"
