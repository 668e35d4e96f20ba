#!/usr/bin/env bash
# Sets everything up, builds the sorvel tool and shows today's almanac.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset native >/dev/null
cmake --build --preset native -j "$(nproc)" --target sorvel >/dev/null
build/native/bin/sorvel today
