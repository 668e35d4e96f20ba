#!/usr/bin/env bash
# Rewrites the reference moments of tests/native/data/astronomy: the sun's
# from the IAU models (Debian's python3-erfa), the moon's from the pinned
# astronomy-engine, installed into DIR (default build/astronomy-reference).
set -euo pipefail
cd "$(dirname "$0")/.."
prefix="${1:-build/astronomy-reference}"
tool=tools/astronomy_reference
out=tests/native/data/astronomy

if ! /usr/bin/python3 -c 'import erfa' 2>/dev/null; then
  apt-get update >/dev/null && apt-get install -y python3-erfa >/dev/null
fi
mkdir -p "$prefix"
if ! cmp -s "$tool/package-lock.json" "$prefix/package-lock.json" ||
  [ ! -f "$prefix/node_modules/astronomy-engine/package.json" ]; then
  cp "$tool/package.json" "$tool/package-lock.json" "$prefix/"
  (cd "$prefix" && npm ci --silent --no-audit --no-fund)
fi
/usr/bin/python3 "$tool/sun_terms.py" "$out/terms.txt"
node "$tool/generate.mjs" "$prefix" "$out"
